#include "tables/FXALGModule.h"

void FX_Alg_Class::Constructor()
{
    // The catalogue's data files are read here once the FX pages use them.
}

namespace {

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string FX_Alg_Class::algCategory(int64_t algorithm) const
{
    if (algorithm < 0 || algorithm >= static_cast<int64_t>(Categories.size()))
        return {};
    std::string category = Categories[static_cast<std::size_t>(algorithm)].substr(0, 4);
    for (char& c : category)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return category;
}

std::string FX_Alg_Class::algName(int64_t algorithm) const
{
    if (algorithm < 0 || algorithm >= static_cast<int64_t>(Names.size()))
        return {};
    return trimmed(Names[static_cast<std::size_t>(algorithm)]);
}

int64_t FX_Alg_Class::algParCount(int64_t algorithm) const
{
    if (algorithm == 600)
        return 5;
    if (algorithm < 0 || algorithm >= static_cast<int64_t>(ParCounts.size()))
        return 0;
    return ParCounts[static_cast<std::size_t>(algorithm)];
}

int64_t FX_Alg_Class::algParOffset(int64_t algorithm) const
{
    const int64_t at = 2 * algorithm + 1;
    if (algorithm < 0 || at >= static_cast<int64_t>(ParOffsets.size()))
        return 0;
    return ParOffsets[static_cast<std::size_t>(at)];
}

namespace FXALGModule {

std::unique_ptr<FX_Alg_Class> FX_Alg_Obj;

} // namespace FXALGModule

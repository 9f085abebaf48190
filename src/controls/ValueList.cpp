#include "controls/ValueList.h"

#include <cctype>

namespace controls {

void ValueList::clear()
{
    texts_.clear();
    values_.clear();
}

bool ValueList::add(const std::string& text, Int value)
{
    if (text.empty())
        return false;
    addAlways(text, value);
    return true;
}

void ValueList::addAlways(const std::string& text, Int value)
{
    texts_.push_back(text);
    values_.push_back(value);
}

std::string ValueList::normalise(const std::string& typed)
{
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    std::size_t b = 0;
    std::size_t e = typed.size();
    while (b < e && blank(static_cast<unsigned char>(typed[b])))
        ++b;
    while (e > b && blank(static_cast<unsigned char>(typed[e - 1])))
        --e;
    std::string t = typed.substr(b, e - b);
    if (!t.empty() && t.front() == '.')
        t.insert(t.begin(), '0');
    return t;
}

namespace {
bool beginsWith(const std::string& entry, const std::string& prefix)
{
    if (prefix.size() > entry.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Case folding of ASCII letters only: the texts are bytes, not necessarily UTF-8.
        const auto a = static_cast<unsigned char>(entry[i]);
        const auto b = static_cast<unsigned char>(prefix[i]);
        if (a != b && std::tolower(a) != std::tolower(b))
            return false;
    }
    return true;
}
} // namespace

std::optional<std::size_t> ValueList::findIndex(const std::string& typed, Matching how,
                                                const std::function<void()>& afterMiss) const
{
    const std::string t = normalise(typed);
    if (t.empty())
        return std::nullopt;
    const auto missed = [&afterMiss] {
        if (afterMiss)
            afterMiss();
    };
    if (how == Matching::FirstBeginning) {
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            if (beginsWith(texts_[i], t))
                return i;
            missed();
        }
        return std::nullopt;
    }
    // A whole word wins over the beginning of a longer one: in -64..63 typing -6 means -6, not
    // -64, and in a dB list it means "-6 dB", not "-69 dB" (the first entry beginning with the
    // text would set a value other than the one whose text was typed in full). Otherwise the
    // first entry that begins with the text.
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        if (beginsWith(texts_[i], t) && (texts_[i].size() == t.size() || texts_[i][t.size()] == ' '))
            return i;
        missed();
    }
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        if (beginsWith(texts_[i], t))
            return i;
        missed();
    }
    return std::nullopt;
}

std::optional<ValueList::Int> ValueList::match(const std::string& typed, Matching how,
                                               const std::function<void()>& afterMiss) const
{
    auto i = findIndex(typed, how, afterMiss);
    if (!i || values_[*i] == kNoValue)
        return std::nullopt;
    return values_[*i];
}

} // namespace controls

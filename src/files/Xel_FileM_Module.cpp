#include "files/Xel_FileM_Module.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"

#include <QFileInfo>
#include <algorithm>
#include <cctype>

namespace Xel_FileM_Module {

std::string FILEMANData;
std::string FILEMANFileName;
std::string FILEMANDialogTitle;
std::string DefExt;

namespace {

struct FileTypeRow {
    int number;
    const DocumentType& (*type)();
};

constexpr FileTypeRow kFileTypes[] = {
    {1, &FileTypes_Vor::F_BelmarAlgBank},
    {2, &FileTypes_Vor::F_BelmarAlg},
    {3, &FileTypes_Vor::F_BelmarFXChainBank},
    {4, &FileTypes_Vor::F_BelmarFXPresetBank},
    {5, &FileTypes_Vor::F_BelmarFXChain},
    {6, &FileTypes_Vor::F_BelmarZuvProgram},
    {7, &FileTypes_Vor::F_BelmarAllData},
    {8, &FileTypes_Vor::F_BelmarMixerLibrary},
    {9, &FileTypes_Vor::F_BelmarProgramArrang},
    {10, &FileTypes_Vor::F_BelmarProgramBank},
    {11, &FileTypes_Vor::F_BelmarProgramLayer},
    {12, &FileTypes_Vor::F_BelmarProgramLibrary},
    {13, &FileTypes_Vor::F_BelmarProgram},
    {14, &FileTypes_Vor::F_BelmarMultiArrang},
    {15, &FileTypes_Vor::F_BelmarMultiBank},
    {16, &FileTypes_Vor::F_BelmarMulti},
    {17, &FileTypesObj::KeyMapBankData},
    {18, &FileTypesObj::IntonationBankData},
    {19, &FileTypesObj::ShiftPatternBankData},
    {20, &FileTypesObj::VelocityPatternBankData},
    {21, &FileTypesObj::SongBankData},
    {22, &FileTypesObj::SampleBankData},
    {195, &FileTypesObj::ArpPresetBankData},
    {197, &FileTypesObj::CCSeqPresetBankData},
};

// The earlier family's extensions, taken as already present on a chosen save path.
constexpr const char* kKnownExtensions[] = {
    ".tmt", ".mpb", ".mpr", ".mab", ".mxb", ".mfx", ".msb", ".mss",
    ".mag", ".mxf", ".zuv", ".mly", ".mprl", ".mmix", ".mstp", ".mprg",
};

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string fileNameOf(const std::string& path)
{
    std::string name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    return name.empty() ? path : name;
}

} // namespace

const DocumentType* documentTypeFor(int64_t fileType)
{
    for (const FileTypeRow& row : kFileTypes)
        if (row.number == fileType)
            return &row.type();
    return nullptr;
}

bool SetFileDial(int64_t fileType, int64_t mode, const std::string& suggestedName)
{
    return SetFileDial_Vor(fileType, mode, suggestedName);
}

bool SetFileDial_Vor(int64_t fileType, int64_t mode, const std::string& suggestedName)
{
    const DocumentType* type = documentTypeFor(fileType);
    if (!type)
        throw platform::NilObjectException("no document type for file type " + std::to_string(fileType));
    DefExt = type->extension;
    FILEMANFileName = suggestedName;

    if (mode == 2) {
        FILEMANDialogTitle = "Save " + type->name + " " + "As...";
        if (!ShowMeOpen(2, *type, suggestedName))
            return false;
        return writeFileReporting(FILEMANFileName, FILEMANData);
    }
    if (mode == 1) {
        FILEMANDialogTitle = "Load " + type->name;
        FILEMANData.clear();
        if (!ShowMeOpen(1, *type, ""))
            return false;
        std::optional<std::string> content = readFile(FILEMANFileName);
        if (!content) {
            platform::messageBox(cannotReadMessage(FILEMANFileName));
            return false;
        }
        FILEMANData = std::move(*content);
        return true;
    }
    return false;
}

bool ShowMeOpen(int64_t mode, const DocumentType& type, const std::string& suggestedName)
{
    if (mode != 1 && mode != 2)
        return false;
    platform::FileDialogRequest request;
    request.save = mode == 2;
    request.title = FILEMANDialogTitle;
    request.typeName = type.name;
    request.extension = type.extension;
    request.suggestedName = mode == 2 ? GetRidOdWildCh(suggestedName) : suggestedName;
    std::optional<std::string> chosen = platform::chooseFile(request);
    if (!chosen || chosen->empty())
        return false;
    FILEMANFileName = *chosen;
    if (mode == 2 && !DefExt.empty()) {
        // Append the default extension unless the path already ends in it or in an extension
        // of the earlier family's documents of the same length.
        std::size_t n = DefExt.size();
        std::string tail = FILEMANFileName.size() >= n ? FILEMANFileName.substr(FILEMANFileName.size() - n) : "";
        if (!equalsIgnoringCase(tail, DefExt) && !CheckExtensions(tail))
            FILEMANFileName += DefExt;
    }
    return true;
}

std::string GetRidOdWildCh(const std::string& name)
{
    std::string out = name;
    for (char& c : out)
        if (c == '/' || c == '\\' || c == ',' || c == '.' || c == ';' || c == ':' || c == '\'' || c == '?' ||
            c == '*')
            c = ' ';
    return out;
}

bool CheckExtensions(const std::string& extension)
{
    if (extension.empty())
        return false;
    for (const char* known : kKnownExtensions)
        if (equalsIgnoringCase(extension, known))
            return true;
    return false;
}

std::optional<std::string> readFile(const std::string& path)
{
    if (path.empty() || !platform::fileExists(path))
        return std::nullopt;
    return platform::readWholeFile(path);
}

std::string Load_File(const std::string& path) { return readFile(path).value_or(std::string()); }

bool writeFileReporting(const std::string& path, const std::string& bytes)
{
    if (!path.empty() && platform::writeWholeFile(path, bytes))
        return true;
    platform::messageBox("The file \"" + fileNameOf(path) + "\" could not be written. The previous file, if any, is unchanged.");
    return false;
}

std::string cannotReadMessage(const std::string& path)
{
    return "The file \"" + fileNameOf(path) + "\" could not be read.";
}

} // namespace Xel_FileM_Module

#include "files/Xel_FileM_Module.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "files/FileLimits.h"
#include "files/ProgramLibraryFile.h"
#include "model/MixerImage.h"

#include <QFileInfo>
#include <algorithm>
#include <cctype>

namespace Xel_FileM_Module {

FileBuffer FILEMANData;
std::string FILEMANFileName;
std::string FILEMANDialogTitle;
std::string DefExt;

namespace {

// Each file type with the largest file of its form (FileLimits.h): a file a user opens that is
// larger is refused by its size before a byte of it is read.
//  - a bank (1, 3, 4, 10, 15, 17-22, 195, 197): one bank text;
//  - the all-data file (7): the eleven banks;
//  - one object (2, 5, 6, 11, 13, 16): a single object's text is its chunk, with a layer, a
//    program's organ part or a multi held as their images, all smaller than a program; taken as
//    four chunks for the name and markers around them;
//  - an arrangement (9, 14): a multi or program with the programs, FX chains, algorithms and
//    key maps it uses, at most the objects of an all-data file;
//  - the mixer library (8): its text (MixerImage::kMaxTextSize);
//  - the program library (12): Lib_Prg_Module::kLargestLibraryFile.
constexpr std::size_t kBank = FileLimits::kLargestBankText, kAllData = FileLimits::kLargestAllDataText,
                      kOneObject = 4 * FileLimits::kLargestChunkText,
                      kLibrary = Lib_Prg_Module::kLargestLibraryFile;

struct FileTypeRow {
    int number;
    const DocumentType& (*type)();
    std::size_t largest;
};

constexpr FileTypeRow kFileTypes[] = {
    {1, &FileTypes_Vor::F_BelmarAlgBank, kBank},
    {2, &FileTypes_Vor::F_BelmarAlg, kOneObject},
    {3, &FileTypes_Vor::F_BelmarFXChainBank, kBank},
    {4, &FileTypes_Vor::F_BelmarFXPresetBank, kBank},
    {5, &FileTypes_Vor::F_BelmarFXChain, kOneObject},
    {6, &FileTypes_Vor::F_BelmarZuvProgram, kOneObject},
    {7, &FileTypes_Vor::F_BelmarAllData, kAllData},
    {8, &FileTypes_Vor::F_BelmarMixerLibrary, MixerImage::kMaxTextSize},
    {9, &FileTypes_Vor::F_BelmarProgramArrang, kAllData},
    {10, &FileTypes_Vor::F_BelmarProgramBank, kBank},
    {11, &FileTypes_Vor::F_BelmarProgramLayer, kOneObject},
    {12, &FileTypes_Vor::F_BelmarProgramLibrary, kLibrary},
    {13, &FileTypes_Vor::F_BelmarProgram, kOneObject},
    {14, &FileTypes_Vor::F_BelmarMultiArrang, kAllData},
    {15, &FileTypes_Vor::F_BelmarMultiBank, kBank},
    {16, &FileTypes_Vor::F_BelmarMulti, kOneObject},
    {17, &FileTypesObj::KeyMapBankData, kBank},
    {18, &FileTypesObj::IntonationBankData, kBank},
    {19, &FileTypesObj::ShiftPatternBankData, kBank},
    {20, &FileTypesObj::VelocityPatternBankData, kBank},
    {21, &FileTypesObj::SongBankData, kBank},
    {22, &FileTypesObj::SampleBankData, kBank},
    {195, &FileTypesObj::ArpPresetBankData, kBank},
    {197, &FileTypesObj::CCSeqPresetBankData, kBank},
};

const FileTypeRow* rowOf(int64_t fileType)
{
    for (const FileTypeRow& row : kFileTypes)
        if (row.number == fileType)
            return &row;
    return nullptr;
}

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
    const FileTypeRow* row = rowOf(fileType);
    return row ? &row->type() : nullptr;
}

std::size_t largestFile(int64_t fileType)
{
    const FileTypeRow* row = rowOf(fileType);
    return row ? row->largest : 0;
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
        // A file that cannot be read (or is larger than any file of its type) is refused and said
        // here, not handed on as empty data: every caller would take that for an empty file,
        // telling the user so or loading nothing without a word.
        std::string why;
        std::optional<std::string> content = readFile(FILEMANFileName, fileType, &why);
        if (!content) {
            platform::messageBox(why);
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
        // A name without an extension has the type's already (chooseFile); any other gets the
        // default extension unless the path already ends in it or in an extension of the
        // earlier family's documents of the same length. A path that ends in the default
        // extension keeps it as chosen: "Keys.tmap" written as "Keys.tmap.tmap" would leave the
        // file the user agreed to replace as it was, and each later save of it would write yet
        // another file.
        std::size_t n = DefExt.size();
        std::string tail = FILEMANFileName.size() >= n ? FILEMANFileName.substr(FILEMANFileName.size() - n) : "";
        if (!equalsIgnoringCase(tail, DefExt) && !CheckExtensions(tail))
            FILEMANFileName += DefExt;
        if (!platform::mayReplace(*chosen, FILEMANFileName))
            return false;
    }
    return true;
}

std::string GetRidOdWildCh(const std::string& name)
{
    std::string out = name;
    // Every path separator becomes a space, so a suggested name never points into another
    // folder.
    for (char& c : out)
        if (c == '/' || c == '\\')
            c = ' ';
    // Of the other characters only the first occurrence is replaced (the apostrophe's first
    // two), in this order.
    for (char c : {',', '.', ';', ':', '\'', '\'', '?', '*'}) {
        const std::size_t at = out.find(c);
        if (at != std::string::npos)
            out[at] = ' ';
    }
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

std::optional<std::string> readFile(const std::string& path, int64_t fileType, std::string* why)
{
    const FileTypeRow* row = rowOf(fileType);
    if (!row)
        throw platform::NilObjectException("no document type for file type " + std::to_string(fileType));
    return platform::readFileWithin(path, row->largest, row->type().name + " file", why);
}

std::string Load_File(const std::string& path)
{
    // Any failure (nothing at the path, a folder, a read error) gives empty text, unreported.
    return platform::readWholeFile(path).value_or(std::string());
}

bool writeFileReporting(const std::string& path, const std::string& bytes)
{
    // A failed write is said: most saves are not looked at after the dialog, so a quiet false
    // would leave the user believing the file was saved.
    if (!path.empty() && platform::writeWholeFile(path, bytes))
        return true;
    platform::messageBox("The file \"" + fileNameOf(path) + "\" could not be written. The previous file, if any, is unchanged." +
                         (platform::lastWriteProblem().empty() ? std::string() : " " + platform::lastWriteProblem()));
    return false;
}

std::string cannotReadMessage(const std::string& path)
{
    return "The file \"" + fileNameOf(path) + "\" could not be read.";
}

std::string emptyFileMessage(const std::string& path)
{
    return "The file \"" + fileNameOf(path) + "\" is empty. Nothing was changed.";
}

} // namespace Xel_FileM_Module

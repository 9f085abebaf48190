#pragma once
// The one place where the editor asks the user for a file to open or save. A caller names a
// file-type number (1..16 the main documents, 17..22, 195 and 197 the bank-data documents), a
// mode (1 open, 2 save) and a suggested name. A save writes FILEMANData, which the caller filled
// first; an open leaves the chosen file's bytes in FILEMANData.
//
// A file that cannot be read or written is reported to the user here and the request answers
// false, so no caller ever takes a failed read for an empty file or a failed write for success.
#include "files/DocumentTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Xel_FileM_Module {

// The exchange buffer: the bytes of the file last opened, or of the file to save. It reads as a
// string; a load that keeps the store's objects where they stand in the file's text shares the
// text itself (shared()) rather than a copy of it. Filling the buffer again gives it a new text:
// a text shared before stays as it was.
class FileBuffer {
public:
    FileBuffer& operator=(std::string bytes)
    {
        text_ = std::make_shared<const std::string>(std::move(bytes));
        return *this;
    }
    FileBuffer& operator=(const char* bytes) { return *this = std::string(bytes); }
    operator const std::string&() const { return text_ ? *text_ : empty_; }
    const std::string& text() const { return *this; }
    // The text as it stands now, to be read after the buffer is filled again.
    std::shared_ptr<const std::string> shared() const
    {
        return text_ ? text_ : std::make_shared<const std::string>();
    }
    bool empty() const { return !text_ || text_->empty(); }
    std::size_t size() const { return text_ ? text_->size() : 0; }
    void clear() { text_.reset(); }
    friend bool operator==(const FileBuffer& a, const std::string& b) { return a.text() == b; }

private:
    std::shared_ptr<const std::string> text_;
    static inline const std::string empty_;
};

extern FileBuffer FILEMANData;        // the exchange buffer, raw bytes
extern std::string FILEMANFileName;   // suggested name, then the chosen path
extern std::string FILEMANDialogTitle;
extern std::string DefExt;            // default extension of the latest request

// The document type of a file-type number, or nullptr for a number outside the table.
const DocumentType* documentTypeFor(int64_t fileType);

// Raises NilObjectException for a file-type number outside the table (no dialog, nothing set).
bool SetFileDial(int64_t fileType, int64_t mode, const std::string& suggestedName);
bool SetFileDial_Vor(int64_t fileType, int64_t mode, const std::string& suggestedName);
bool ShowMeOpen(int64_t mode, const DocumentType& type, const std::string& suggestedName);

// The suggested save name with every path separator made a space, and the first of each other
// troublesome character (, . ; : ? * and the first two apostrophes).
std::string GetRidOdWildCh(const std::string& name);
// True for an extension of the earlier family's documents (letter case ignored).
bool CheckExtensions(const std::string& extension);

// The largest file of a file type's form (0 for a number outside the table).
std::size_t largestFile(int64_t fileType);
// The whole file a user opens as a file of fileType, or nothing when it is not a file, is larger
// than any file of its type can be (judged by its size before a byte is read) or cannot be read,
// with the sentence saying which in *why. An empty file gives empty text. Raises
// NilObjectException for a file-type number outside the table.
std::optional<std::string> readFile(const std::string& path, int64_t fileType, std::string* why);

// The whole file at path as raw bytes; empty text for a path that names nothing, an empty file or
// any failure to read it (nothing is reported).
std::string Load_File(const std::string& path);

// Writes bytes to path through a temporary file; on failure the old file stays and the user is
// told. Answers whether the file was written.
bool writeFileReporting(const std::string& path, const std::string& bytes);
// The text shown when a file cannot be read.
std::string cannotReadMessage(const std::string& path);
// The text shown when a file opened to be loaded is empty (the open itself takes it as read).
std::string emptyFileMessage(const std::string& path);

} // namespace Xel_FileM_Module

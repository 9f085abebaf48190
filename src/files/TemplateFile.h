#pragma once
// The template file of the template kit: one panel as a tagged text with no header and no
// line breaks. Each control is a record "<ControlNNN" ... "Control>NNN" holding its caption,
// range, place, size, kind and binding count, then one block "<ParameterNNN" ... "Parameter>NNN"
// per binding (parameter, layer, range, on/off). Numbers in tags have at least three digits.
//
// Texts are written with '&', '<' and '>' as "&amp;", "&lt;" and "&gt;", so no caption can end
// a field or open another; files written before that read the same unless they hold such
// sequences. A file is read whole before anything of it is used: a record begun and not closed,
// text after the last whole record, more controls than the kit holds or a binding count above
// 401 refuse the whole file (a file cut short is damaged, never a smaller panel); a width or
// height past kMaxSize and a binding's layer past 31 take the nearest bound. Every other value is
// taken as the file gives it.
#include "files/DocumentTypes.h"
#include "model/KitControlContent.h"

#include <optional>
#include <string>
#include <vector>

namespace TemplateFile {

struct Record {
    kit::KitContent content;
    kit::Int left = 0, top = 0, width = 59, height = 100;
};

// Bounds of what a file may hold.
inline constexpr size_t kMaxControls = 4096;
inline constexpr long long kMaxFileBytes = 16LL * 1024 * 1024;
inline constexpr kit::Int kMaxSize = 4000;      // width and height 0..this
inline constexpr kit::Int kLayers = 32;         // a binding's layer 0..31

// The template document type (".mtt").
const DocumentType& fileType();

// The whole panel as template text (empty for no controls).
std::string write(const std::vector<Record>& panel);
// One control's record.
std::string writeRecord(size_t index, const Record& record);

// The value between the first open tag and the first close tag (looked for from the fifth byte
// on); empty when either is missing or the close tag does not stand after the open tag.
std::string field(const std::string& openTag, const std::string& closeTag, const std::string& data);

// Reads a panel: records 000, 001, ... up to the first missing one, which must leave nothing but
// blanks after the records read. Nothing, with the reason in error, when the text is damaged or
// anything of it is out of bounds. A blank text is a panel of no controls.
std::optional<std::vector<Record>> read(const std::string& text, std::string& error);

// Reads and writes files. load refuses a file that is missing, too long, unreadable or damaged
// (with the reason); an empty file loads as no panel. save writes through a temporary file.
std::optional<std::vector<Record>> load(const std::string& path, std::string& error);
bool save(const std::string& path, const std::vector<Record>& panel, std::string& error);

// The name a chosen save name is written under: ".mtt" appended unless it ends so in any case.
std::string withExtension(const std::string& path);
bool hasExtension(const std::string& path);

} // namespace TemplateFile

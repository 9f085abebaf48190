// The program as one chunk of the editor's tagged-text form: every part in its packed dump form
// between its own pair of section tags. Written for single-program files, the program clipboard
// and the program loader; read back from them, from the initial-program texts and from older
// program-library files.
#include "model/MtnProgClass.h"

#include "tables/Mtn_File_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "platform/Exceptions.h"

#include <cstdio>

namespace {

std::string digits(int64_t n, int width)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(n));
    return text;
}

constexpr const char* kChunkOpen = "Prog*Dat*>";
constexpr const char* kChunkClose = "<Prog*Dat*";
constexpr const char* kCommonOpen = "Prog*Comm>";
constexpr const char* kCommonClose = "<Prog*Comm";
constexpr const char* kOrganOpen = "Zuv**Data>";
constexpr const char* kOrganClose = "<Zuv**Data";
constexpr const char* kLayerOpen = "Layer*Dat>";
constexpr const char* kLayerClose = "<Layer*Dat";
// The info and table sections open with the tag that begins with "<".
constexpr const char* kInfoOpen = "<InfoPages";
constexpr const char* kInfoClose = "InfoPages>";
constexpr const char* kTableOpen = "<VirParTab";
constexpr const char* kTableClose = "VirParTab>";

// The body of a section; empty when the section is absent or empty. A section that opens but
// never closes is a text cut short, refused before anything changes.
std::string section(const std::string& open, const std::string& close, const std::string& text, const char* what)
{
    const std::string body = Mtn_File_Module::GET_DATA_FROM_FILE(open, close, text);
    if (!body.empty())
        return body;
    const std::size_t at = text.find(open);
    if (at != std::string::npos && text.find(close, at + open.size()) == std::string::npos)
        throw platform::FormatException(std::string("program text refused: ") + what + " has no closing tag " + close);
    return body;
}

} // namespace

std::string MtnProgClass::Format_PRG(Int number)
{
    const std::string n = digits(number, 4);
    std::string text = kChunkOpen + n;
    text += kCommonOpen + PackCommon() + kCommonClose;
    if (!DAT_K.empty())
        text += std::string(kOrganOpen) + "000" + PackZuv() + kOrganClose + "000";
    // Every layer the count names; a count past the layer objects fails (out of bounds) at the
    // first one the buffer does not hold, and no chunk is returned.
    const Int count = ProgramLayerNo;
    // Written straight through without a turn of the event loop between layers: a timer run in
    // between (a deferred send, a part taken in) could change the buffer while it is written out,
    // and the chunk would hold layers of two different moments.
    for (Int i = 0; i < count; ++i) {
        const std::string ii = digits(i, 3);
        text += kLayerOpen + ii + PackLayer(i) + kLayerClose + ii;
    }
    text += kInfoOpen + Pack_Info() + kInfoClose;
    text += kTableOpen + Pack_VPS() + kTableClose;
    text += kChunkClose + n;
    return text;
}

void MtnProgClass::U_Format_PRG(const std::string& text)
{
    using Mtn_File_Module::GET_DATA_FROM_FILE;
    using Mtn_File_Module::GET_DATA_FROM_FILE_fast;

    const std::string common = section(kCommonOpen, kCommonClose, text, "the common section");
    if (common.empty())
        return;

    // Every section is taken apart and checked on a scratch buffer first, so a text that does
    // not hold a whole program changes nothing here.
    auto scratch = std::make_unique<MtnProgClass>();
    MtnProgClass& read = *scratch;
    read.Unpack_Common(common);
    const std::string organ =
        section(std::string(kOrganOpen) + "000", std::string(kOrganClose) + "000", text, "the organ section");
    if (!organ.empty())
        read.Unpack_Zuv(organ);
    else
        read.DAT_K = DAT_K;

    // Layer sections in ascending order from a position of this reader's own: resetting the
    // shared search position of the bank readers would make a bank reader that hands a program
    // body here lose its place in the bank. A section that is not found ahead is looked for from
    // the start: a layer whose section stands out of order would otherwise keep the image of the
    // program held before, and the loaded program would mix two programs' layers.
    int64_t position = 0;
    // Every layer the count names; a count past the layer objects fails (out of bounds) here,
    // before anything of this buffer changes.
    const Int count = read.ProgramLayerNo;
    // A layer without a section keeps the image it has here. The sections are read straight
    // through without a turn of the event loop: a layer this buffer took in during such a turn
    // would be put back to the image copied here before it.
    for (Int i = 0; i < count; ++i)
        read.layerAt(i).MLbL = layerAt(i).MLbL;
    for (Int i = 0; i < count; ++i) {
        const std::string open = kLayerOpen + digits(i, 3), close = kLayerClose + digits(i, 3);
        std::string body = GET_DATA_FROM_FILE_fast(open, close, text, position);
        if (body.empty())
            body = section(open, close, text, "a layer section");
        if (!body.empty())
            read.Unpack_Layer(i, body);
    }
    read.Unpack_Info(section(kInfoOpen, kInfoClose, text, "the info section"));
    read.Unpack_VPTB(section(kTableOpen, kTableClose, text, "the virtual parameter table section"));

    pName = read.pName;
    DAT_C = read.DAT_C;
    SetCommonEXP();
    DAT_K = read.DAT_K;
    for (Int i = 0; i < count; ++i)
        CopyFrom_Layer(i, read.layerAt(i).MLbL);
    DAT_I = read.DAT_I;
    DAT_VPS = read.DAT_VPS;
}

void MtnProgClass::U_Format_PRG_no(const std::string& text, Int number)
{
    const std::string n = digits(number, 4);
    const std::string body = Mtn_File_Module::GET_DATA_FROM_FILE(kChunkOpen + n, kChunkClose + n, text);
    if (!body.empty())
        U_Format_PRG(body);
}

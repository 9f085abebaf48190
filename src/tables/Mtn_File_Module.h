#pragma once
// The tagged-text format of every file the editor writes about instrument objects (bank files,
// the all-data file, single-object files, the object data files, the factory files) and the
// searches that cut one section out of such a text.
//
// A text is a string of bytes with no encoding, no length fields and no escaping. Markers are
// fixed 10-byte literals; an object number is the ID as four decimal digits. A chunk is
// opening marker + number + body + closing marker + number; a bank is the bank's opening
// marker, the chunks in ascending ID order and the closing marker. Positions handed around
// here are 1-based byte positions, 0 meaning "not found" / "from the start".
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Mtn_File_Module {

// Saved position of the forward search (GET_DATA_FROM_FILE_fast). A reader of a bank sets it
// to 0 before its first search of a run.
extern int64_t PosInString;

// The bytes strictly between the first opening marker (searched from byte 1) and the first
// closing marker that starts at byte 15 or later; empty when either is missing or the closing
// marker does not lie after the opening one.
std::string GET_DATA_FROM_FILE(std::string_view open, std::string_view close, std::string_view text);

// Where a file of one object, made of chunks each between its opening and closing marker one
// after the other, was cut: "the file is cut short: it ends at byte N, ..." when it stops inside
// an opening marker, before a closing one or right after a whole chunk that has a next; empty when
// every chunk is whole or the file is of no such form at all.
struct Markers {
    std::string_view open, close;
};
std::string cutShortReason(std::initializer_list<Markers> chunks, std::string_view text);

// The same, searching the opening marker from PosInString and the closing marker from
// PosInString + 15. A hit moves PosInString to the closing marker's position; a miss leaves it.
std::string GET_DATA_FROM_FILE_fast(std::string_view open, std::string_view close, std::string_view text);

// The same forward search with a position of the caller's own, so a reader that must not share
// the module position (one run nested in another) can keep its own.
std::string GET_DATA_FROM_FILE_fast(std::string_view open, std::string_view close, std::string_view text,
                                    int64_t& position);

// The four-digit object number behind the first occurrence of marker; 0 when it is absent or
// the four bytes do not begin with a number.
int64_t Get_ID_Nu_File(std::string_view text, std::string_view marker);

// The three-digit bank number behind "Prog*Bank>"; -1 when the text has no such marker.
int64_t Get_File_Bank_No(std::string_view text);

// "D_a_t_a-->" + payload + "<--D_a_t_a" for a payload longer than 20 bytes, else empty.
std::string Format_DATA(std::string_view payload);
// The payload of the first wrapper in text (empty when there is none).
std::string U_Format_DATA(std::string_view text);

// The ID with the mask "0000" (at least four digits, leading zeros).
std::string objectNumber(int64_t id);
// opening marker + number + body + closing marker + number.
std::string formatChunk(std::string_view open, std::string_view close, int64_t id, std::string_view body);
// The same appended to out, the body given in parts (a section marker, the image, ...).
void appendChunk(std::string& out, std::string_view open, std::string_view close, int64_t id,
                 std::initializer_list<std::string_view> body);

// The markers of each object kind, by the kind's transfer type code.
struct BankKind {
    int typeCode;
    const char* name;        // the kind's name, for messages
    const char* bankOpen;    // empty for a kind without bank (samples)
    const char* bankClose;
    const char* chunkOpen;
    const char* chunkClose;
};

inline constexpr int kTypeProgram = 138;
inline constexpr int kTypeMulti = 155;
inline constexpr int kTypeFXChain = 156;
inline constexpr int kTypeAlg = 149;
inline constexpr int kTypeSong = 112;
inline constexpr int kTypeKeyMap = 133;
inline constexpr int kTypePatVel = 164;
inline constexpr int kTypePatShift = 163;
inline constexpr int kTypePatInt = 103;
inline constexpr int kTypeArp = 168;
inline constexpr int kTypeCCS = 174;
inline constexpr int kTypeFXPreset = 151;
inline constexpr int kTypeSample = 158;
inline constexpr int kTypeFXAlg = 157;

inline constexpr BankKind kBankKinds[] = {
    {kTypeProgram, "program", "Prog*Bank>", "<Prog*Bank", "Prog*Dat*>", "<Prog*Dat*"},
    {kTypeMulti, "multi", "Set**Bank>", "<Set**Bank", "Set**Dat*>", "<Set**Dat*"},
    {kTypeFXChain, "FX chain", "FX***Bank>", "<FX***Bank", "FX***Data>", "<FX***Data"},
    {kTypeAlg, "algorithm", "Alg**Bank>", "<Alg**Bank", "Alg**Data>", "<Alg**Data"},
    {kTypeSong, "song", "Song*Bank>", "<Song*Bank", "Song*Dat*>", "<Song*Dat*"},
    {kTypeKeyMap, "key map", "KeyM*Bank>", "<KeyM*Bank", "KeyM*Dat*>", "<KeyM*Dat*"},
    {kTypePatVel, "velocity pattern", "PatV*Bank>", "<PatV*Bank", "PatV*Dat*>", "<PatV*Dat*"},
    {kTypePatShift, "shift pattern", "PatS*Bank>", "<PatS*Bank", "PatS*Dat*>", "<PatS*Dat*"},
    {kTypePatInt, "intonation table", "IntT*Bank>", "<IntT*Bank", "IntT*Dat*>", "<IntT*Dat*"},
    {kTypeArp, "arpeggiator preset", "Arp *Bank>", "<Arp *Bank", "Arp *Dat*>", "<Arp *Dat*"},
    {kTypeCCS, "CC-sequencer preset", "CCS *Bank>", "<CCS *Bank", "CCS *Dat*>", "<CCS *Dat*"},
    {kTypeFXPreset, "FX preset", "FXpr*Bank>", "<FXpr*Bank", "FXps*Dat*>", "<FXps*Dat*"},
    {kTypeSample, "sample", "", "", "Samp*Dat*>", "<Samp*Dat*"},
};

// The row of a type code, or nullptr for a code without markers.
const BankKind* bankKind(int typeCode);

// Inner sections of the stored-object chunk bodies of programs, multis and FX chains.
inline constexpr const char* kProgImageOpen = "Prog_Dat*>";
inline constexpr const char* kProgImageClose = "<Prog_Dat*";
inline constexpr const char* kSetImageOpen = "Set*-Dat*>";
inline constexpr const char* kSetImageClose = "<Set*-Dat*";
inline constexpr const char* kFXImageOpen = "FX*-*Data>";
inline constexpr const char* kFXImageClose = "<FX*-*Data";

// The user program bank: these markers, each followed by a three-digit bank number.
inline constexpr const char* kUserBankOpen = "ProgUBank>";
inline constexpr const char* kUserBankClose = "<ProgUBank";

inline constexpr const char* kDataOpen = "D_a_t_a-->";
inline constexpr const char* kDataClose = "<--D_a_t_a";

} // namespace Mtn_File_Module

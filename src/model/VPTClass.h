#pragma once
// The info-page object of one MIDI channel: the virtual-parameter table of the program in that
// channel's edit buffer (entries that tie a control number and a MIDI controller number to a
// subsystem of the program, with a value), the program's info entries (control number, value,
// text), the info entries of its insert and two aux FX chains, and the organ control map.
//
// Blocks (all multi-byte fields big-endian):
//   table block  version 2, count N 2, then N x (subsystem, control, value 0-127 or 255, MIDI cc)
//   info block   version 2, count N 2, then N entries: system 2, control 2, value 2 (65535 none),
//                text length L 2, L text bytes
// The FX info blocks of the chains have the info block's layout.
//
// Every decoder checks the whole block before it changes anything: an announced count or length
// that runs past the block's end, or more entries than the lists hold, is refused with a
// FormatException and the object keeps what it held. Bytes after the last entry are ignored.
// The writers write every count and length in both bytes of its field, refuse what the fields
// cannot carry, and what they write reads back the same.
#include "model/PVP_Class.h"
#include "platform/ByteBuffer.h"
#include "tables/MenuTree.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class VPTClass {
public:
    using Int = int64_t;
    static constexpr int kEntries = 257;     // every entry list holds entries 0..256
    static constexpr int kTableControls = 101; // table entries 0..100 have a value control (200 + i)
    static constexpr int kOrganMap = 101;    // organ parameters 0..100
    // The longest description an info entry takes, in bytes, when it is added, renamed or written.
    static constexpr std::size_t kMaxText = 256;
    // The most info entries a program holds (the stored program's count is one byte).
    static constexpr Int kMaxInfoEntries = 255;

    template <typename T>
    using List = std::array<T, kEntries>;

    VPTClass() = default;

    // ---- Fields ----
    platform::ByteBuffer Data_IP;
    List<Int> ip_Cnt_No{};
    List<Int> ip_Cnt_Val{}; // 0..127, -1 for no value
    List<std::string> ip_String{};
    std::optional<platform::ByteBuffer> Data_VP;
    std::optional<platform::ByteBuffer> Data_FX_INS;
    List<Int> fx_ins_Cnt_No{};
    List<Int> fx_aux1_Cnt_Val{};
    List<std::string> fx_aux2_String{};
    std::optional<platform::ByteBuffer> Data_FX_AUX1;
    std::optional<platform::ByteBuffer> Data_FX_AUX2;
    List<Int> fx_aux1_Cnt_No{};
    List<Int> fx_aux2_Cnt_No{};
    List<Int> fx_aux2_Cnt_Val{};
    List<Int> fx_ins_Cnt_Val{};
    List<std::string> fx_ins_String{};
    List<std::string> fx_aux1_String{};
    // Organ parameter n -> the table entry whose control 200 + entry carries it.
    std::array<Int, kOrganMap> Zuv_Control{};
    PVP_Class PVP;

    // ---- Info block and FX info blocks ----
    // Why an info block received from the instrument cannot be held, as a sentence; empty when
    // it can (an empty block holds no entries). Its entry count is at most kMaxInfoEntries and
    // every entry lies inside the block; bytes after the last entry are allowed.
    static std::string infoBlockProblem(const platform::ByteBuffer& block);
    // An info block up to one past its last entry (bytes after it belong to no entry); the whole
    // block when its entries do not fit it or its end cuts the last text short.
    static platform::ByteBuffer infoEntries(const platform::ByteBuffer& block);
    // The same of a table block: its entry count at most kEntries, and the block exactly its
    // 4-byte header and 4 bytes an entry.
    static std::string tableBlockProblem(const platform::ByteBuffer& block);
    void Decode_IP(const platform::ByteBuffer& block);
    void Decode_FX_INS(const platform::ByteBuffer& block);
    void Decode_FX_AUX1(const platform::ByteBuffer& block);
    void Decode_FX_AUX2(const platform::ByteBuffer& block);
    // The info block of the entries; FormatException (nothing changed) for a text over kMaxText
    // bytes or more entries than kMaxInfoEntries.
    platform::ByteBuffer Collect_IP() const;
    bool OK_IP() const { return !Data_IP.empty(); }
    bool ItemExists_IP(Int n) const { return n >= 0 && n < PVP.Item_Count_IP; }

    // ---- Table block ----
    // Also gives the value controls of entries 0..100 their values and rebuilds the organ map.
    void Decode_VP(const platform::ByteBuffer& block);
    // Raises Version_VP to 3 when lower; FormatException for a field outside its byte.
    platform::ByteBuffer Collect_VP();
    // Takes a table block and does nothing with it: the table is set through Decode_VP.
    void Set_Table(const platform::ByteBuffer&) {}

    // ---- Menus (as data) and membership ----
    // The numbers 1..127 in thirteen range submenus, those in use left out, headed "MIDII CC#"
    // or "Control In"; the header's number is MenuTree::kNoChoice.
    MenuTree::Node Pop_MidiCC_VP() const;
    MenuTree::Node Pop_ControlID_VP() const;
    MenuTree::Node Pop_Add_Parameter() const;
    // The parameter types 1..12 (the part of the program an entry belongs to) by name.
    static MenuTree::Node Pop_Add_Parameter_Type();
    bool NotAlreadyExist_MidiC_VP(Int n) const;
    bool NotAlreadyExist_CntrID_VP(Int n) const;
    bool NotAlreadyExist_Cntr_IP(Int n) const;
    // Why a description cannot be stored ("" when it can): longer than kMaxText, or holding a
    // control character, which the instrument's display would show as garbage and which would
    // end the line of the bank text the program is saved in.
    static std::string TextRefusal(const std::string& text);
    // Why an entry would be refused ("" when it would be added).
    std::string AddRefusal(const std::string& text, Int control) const;
    // Appends an info entry with value 0; false (nothing changed) when AddRefusal names a reason.
    // The table's largest count follows, so the new entry is in view of every reader of the table.
    bool Add_Parameter(const std::string& text, Int control);

    // ---- Descriptions and value texts ----
    std::string Get_vpValue(Int n) const;
    std::string Get_SubSystem(Int n) const;
    std::string Get_ip_Cnt_Val(Int i) const;
    std::string Description_Info(Int n) const;
    // Where table entry n's description comes from: the list and the index within it.
    enum class InfoList { None, Program, Insert, Aux1, Aux2 };
    struct DescriptionSource {
        InfoList list = InfoList::None;
        Int index = 0;
    };
    DescriptionSource Description_Source(Int n) const;
    // The index alone (0 also when nothing was found; see Description_Source).
    Int Description_Row_Info(Int n) const { return Description_Source(n).index; }
    Int Parameter_Value(Int n) const;
    std::string Description_Value(Int n) const;
    std::string Description_CntAssign(Int n) const;
    std::string Description_CntInput(Int n) const;
    std::string Control_Description(Int c) const;
    static std::string VP_Param_Caption(Int) { return {}; }
    static std::string FilterOut(const std::string& text);

    // ---- Sends ----
    // One change of table entry p - 200: kind 1 its value (-1 none), 2 its MIDI controller.
    // An entry outside the table raises (OutOfBoundsException); false (nothing sent) for a
    // channel outside 0-15 or a byte that is no MIDI data byte.
    bool Send_NRPN_VPT(Int channel, Int parameter, Int value, Int kind) const;
    // A plain controller message on the entry's controller, when flag is 1 and it is 1..127
    // (an entry outside the table raises).
    bool Send_VP_CC(Int channel, Int parameter, Int value, Int flag) const;

    // ---- FX info of the program's chains ----
    // The insert, aux 1 and aux 2 chains of the channel's edit buffer (IDs 1..8191) decoded into
    // the three FX lists; a chain that is skipped or refused keeps its list.
    void Get_Program_FX_Prg(Int channel);
    void Get_Program_FX_ob(Int unused, const class ObjProgramClass& program);

    // ---- Organ control map ----
    void Set_Zuv_Map();
    // Element n (0-100) of the organ control map: the table entry carrying organ parameter n (0 for
    // a parameter no entry can carry); a number outside the map raises (OutOfBoundsException).
    Int organEntry(Int organParameter) const;

    // ---- The value controls 200..300 that mirror table entries 0..100 ----
    // Installed by the program pages; unset, decoding sets no control.
    static std::function<void(Int entry, Int value)>& tableControlSink();

private:
    void decodeFX(const platform::ByteBuffer& block, std::optional<platform::ByteBuffer>& copy, Int& version,
                  Int& count, List<Int>& numbers, List<Int>& values, List<std::string>& texts, Int* system);
    void lookUpChains(Int insert, Int aux1, Int aux2);
    MenuTree::Node numberMenu(const char* header, const char* prefix, bool (VPTClass::*isFree)(Int) const) const;
};

#pragma once
// The stored program: one instrument program as the instrument's own bytes (the program image),
// taken apart into its sections and put together again without an edit buffer.
//
// Program image (offsets from 0, multi-byte fields big-endian):
//   0    20   name, zero-padded
//   20    5   header stamp "Mtn", 4, 5
//   25  133   common part (bytes 25-157); stamp "Mtn", 3, 3 at 25-29; byte 60 layer count
//   157  92   organ segment (157-248); byte 157 is shared with the common part, 120 marks an
//             organ program
//   249 + 318 i   layer block i, i < layer count
//   then one spacer byte, present only when the layer count is not 32
//   info block, virtual-parameter table, arpeggiator block, pad block (22 bytes)
// Every offset is computed from the image on each call; nothing is cached.
//
// Input from outside (chunks, packed sections, blocks) is checked before the image changes: a
// section that is cut short or does not add up raises FormatException and the program keeps the
// image it had. Reads past the end of a short image answer the neutral value.
#include "model/StoredObject.h"

#include <cstdint>
#include <string>
#include <vector>

class MtnProgClass;

// The edit buffer's copy from a stored program uses the section getters declared here.
#define EDITBUF_PROGRAM_ACCESSORS 1

class ObjProgramClass final : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{138, "Prog*Dat*>", "<Prog*Dat*", "Program: "};
    const StoredObjectKind& Kind() const override { return kKind; }

    static constexpr std::size_t kCommonOffset = 25;
    static constexpr std::size_t kCommonSize = 133;
    static constexpr std::size_t kOrganOffset = 157;
    static constexpr std::size_t kOrganSize = 92;
    static constexpr std::size_t kFirstLayer = 249;
    static constexpr std::size_t kLayerSize = 318;
    static constexpr Int kMaxLayers = 32;
    static constexpr std::size_t kArpSize = 74;
    static constexpr std::size_t kPadSize = 22;
    static constexpr int kOrganMarker = 120;
    static constexpr std::size_t kMaxBlock = 65535; // what a section's 2-byte length header states

    // The second image, filled only by mCopyFrom (sending all user data keeps it there).
    platform::SpareBuffer mDATA;
    // (ROM, the factory-program mark, is the stored objects' common flag.)

    // ---- Image, name, categories, flags ----------------------------------------------------------
    platform::ByteBuffer Empty() const { return {}; }
    void mCopyFrom(const platform::ByteBuffer& block) { mDATA = block; }
    Int CatM() const;
    Int CatS() const;
    void ReCatM(Int value);
    void ReCatS(Int value);
    bool Zuvon() const;
    Int FUN_Layer_Count() const;
    bool GlobalsON() const;
    void Set_GlobalsON(bool on);
    Int File_Version() const { return 0; }
    // A fresh program: a copy of stored program 2047 named "INITIAL". When 2047 holds no
    // complete program, a built-in one-layer program of zeros with empty tail sections: a
    // damaged 2047 copied as it is would give a new program whose sections run past its end.
    void NEW_Program();
    // The built-in initial program image.
    static platform::ByteBuffer InitialImage();
    // True when the image holds every section its layout names (up to the pad block).
    bool Complete() const;

    static Int OF_Layer(Int layer) { return static_cast<Int>(kFirstLayer + kLayerSize * layer); }
    Int OF_Info() const;
    Int OF_VPS() const;
    Int OF_ARP() const;
    Int OF_PAD() const;

    // ---- Common part, layers, organ segment -----------------------------------------------------------
    platform::ByteBuffer GET_Common() const;
    platform::ByteBuffer EXPORT_Common() const;
    void IMPORT_Common(const platform::ByteBuffer& block);
    void SET_Common(const std::string& name, const platform::ByteBuffer& block);
    void Stamp_Version();
    platform::ByteBuffer GET_Zuv() const;
    platform::ByteBuffer EXPORT_Zuv() const;
    void IMPORT_Zuv(const platform::ByteBuffer& packed);
    void SET_Zuv(const platform::ByteBuffer& block);
    void Stamp_Version_Zuv() {}
    platform::ByteBuffer GET_Layer(Int layer) const;
    platform::ByteBuffer EXPORT_Layer(Int layer) const;
    void IMPORT_Layer(Int layer, const platform::ByteBuffer& packed);
    void SET_Layer(Int layer, const platform::ByteBuffer& block);
    void Stamp_Version_Layer(Int) {}
    std::string Name_Layer(Int layer) const;
    void ReName_Layer(Int layer, const platform::ByteBuffer& name);
    Int CatM_Layer(Int layer) const;
    void Change_Layer_Count(Int count);

    // ---- Parameters by number ---------------------------------------------------------------------------
    Int PAR_GET_Common(Int parameter) const;
    void PAR_SET_Common(Int parameter, Int value);
    Int PAR_GET_Zuv(Int parameter) const;
    void PAR_SET_Zuv(Int parameter, Int value, bool send);

    // ---- References and dependencies ---------------------------------------------------------------------
    Int FUN_FX_Layer_ID(Int layer) const;
    Int FUN_FX_Layer_Type(Int layer) const;
    Int FUN_FX_Layer_Route(Int layer) const;
    bool FUN_FX_Layer_ON(Int layer) const { return FUN_FX_Layer_Type(layer) == 1; }
    Int FUN_Alg_Layer_ID(Int layer) const;
    void Change_Insert(Int id);
    void Change_AUX1(Int id);
    void Change_AUX2(Int id);
    void Change_LayInsert(Int layer, Int id);
    void Change_LayAlg(Int layer, Int id);
    std::vector<Int> Get_ObjDep_PrgFX() const;
    std::vector<Int> Get_ObjDep_PrgAlg() const;
    bool is_FM(Int layer) const;
    Int get_ArpType() const { return 0; }
    std::string get_ARP_Type() const;

    // ---- Layer modulation boxes, loading into an edit buffer ------------------------------------------------
    Int get_Mod_A_Box(Int layer, Int field) const;
    Int get_Mod_B_Box(Int layer, Int field) const;
    Int get_Mod_C_Box(Int layer, Int field) const;
    Int get_Mod_D_Box(Int layer, Int field) const;
    void Mod_Program_Obj(Int channel, Int unused);

    // ---- Info block -----------------------------------------------------------------------------------------
    Int Len_Info() const;
    platform::ByteBuffer GET_Info() const;
    platform::ByteBuffer PACK_Info_Data() const;
    platform::ByteBuffer EXPORT_info() const { return PACK_Info_Data(); }
    void IMPORT_Info(const platform::ByteBuffer& packed);
    void SET_Info(const platform::ByteBuffer& block);
    void Stamp_Version_Info();
    Int VP_Version_IP() const;
    Int VP_Item_Count_IP() const;
    Int VP_ip_Cnt_No(Int entry) const;
    Int VP_ip_Cnt_Val(Int entry) const;
    std::string VP_ip_String(Int entry) const;
    // Raises FormatException unless block is an info block whose entries add up to its size.
    static void checkInfoBlock(const platform::ByteBuffer& block);

    // ---- Virtual-parameter table, arpeggiator and pad blocks ------------------------------------------------
    Int Len_VPS() const;
    platform::ByteBuffer GET_VPS() const;
    platform::ByteBuffer PACK_VirTable_Data() const;
    void IMPORT_VirPar(const platform::ByteBuffer& packed);
    Int VP_Version_VP() const;
    Int VP_Item_Count_VP() const;
    Int VP_vp_subsystem(Int entry) const;
    Int VP_vp_control_id(Int entry) const;
    Int VP_vp_value(Int entry) const;
    Int VP_vp_midi_cc(Int entry) const;
    Int VP_MostCount() const;
    Int Len_ARP() const;
    platform::ByteBuffer GET_ARP() const;
    platform::ByteBuffer PACK_Arp_Data(bool on) const;
    Int Len_PAD() const { return static_cast<Int>(kPadSize); }
    platform::ByteBuffer GET_PAD() const;
    // The arpeggiator block where the image holds it whole; nothing else.
    platform::ByteBuffer WholeArp() const;
    // The pads as the instrument sends them (the image's last section, rendered from an edit
    // buffer that held the instrument's pads), where the image holds them whole. The short pad
    // block of an image made elsewhere holds none of the settings the pads page reads.
    platform::ByteBuffer WholePads() const;
    static void checkVirtualTable(const platform::ByteBuffer& table);

    // ---- Bank-file chunk and library record ------------------------------------------------------------------
    // Raises FormatException for an image the chunk could not bring back whole.
    std::string Format_PRG(Int id) const;
    // Reads a raw or sectioned chunk (whole or its body). A text under 100 bytes changes nothing;
    // a chunk that is cut short or malformed raises FormatException and changes nothing.
    void U_Format_PRG(const platform::ByteBuffer& text);
    std::string Format_LIB(Int record) const;
    // The member set's chunk of a program is the program chunk.
    std::string Format_ME(Int id) const override { return Format_PRG(id); }
    void U_Format_ME(const platform::ByteBuffer& text) override { U_Format_PRG(text); }
    // The older reader of a sectioned chunk: name, stamp, common part, organ segment and the
    // layers, nothing after them. A text under 100 bytes, a raw chunk or a common section under
    // 100 bytes changes nothing; a malformed section raises FormatException and changes nothing.
    void U_Format_PRG_Old(const platform::ByteBuffer& text);

    // ---- Dump messages, writes and object transfer -------------------------------------------------------------
    void Spool_PRG(Int id, Int slot) const;
    void Send_EDIT(Int slot) const;
    void Spool_Object(Int id, bool onlyIfChanged) override { Spool_Object(id, false, onlyIfChanged); }
    void Spool_Object(Int id, bool redraw, bool onlyIfChanged);
    void Spool_Object_USER(Int id);
    void Send_ROM(Int id, bool freshSpool);
    void SendMe(Int id) override { Send_ROM(id, true); }
    void Write_ProgCom(Int id, bool unused = false) const;
    void Write_Prog_Info(Int id, const platform::ByteBuffer& packedInfo);
    std::string Write_Zuv(Int id, bool unused = false) const;
    void Send_NRPN_Zuv(Int channel, Int parameter, Int value) const;

    // ---- Properties, editor, layers -------------------------------------------------------------------------------
    void DisplayProgramProperty(Int id);
    // Fills this program from the edit buffer (its stored-program rendering).
    void Convert(MtnProgClass& editBuffer);
    void Bring_Program_Obj(Int channel, Int unused);
    // True, and said in one notice, when the image names more layers than a program holds (a
    // damaged image from the instrument or a file): no edit buffer takes it. Bring_Program_Obj
    // and Mod_Program_Obj then change nothing. The stored copy itself is kept as it came.
    bool RefusedForEditBuffer(Int channel) const;
    void Layer_Insert(Int position);
    void Layer_Delete(Int position);

    // Texts of the properties display, built without a window.
    struct PropertyTexts {
        std::vector<std::string> captions; // five display captions
        std::vector<std::string> usedIn;   // where-used lines
        std::vector<std::string> routing;  // FX and algorithm routing lines
    };
    PropertyTexts ProgramPropertyTexts(Int id) const;

private:
    int at(std::size_t offset) const { return offset < DATA.size() ? DATA.byte(offset) : 0; }
    int atOrNone(Int offset) const { return offset >= 0 ? at(static_cast<std::size_t>(offset)) : 0; }
    bool holds(Int offset) const { return offset >= 0 && static_cast<std::size_t>(offset) < DATA.size(); }
    void need(Int offset, std::size_t length, const char* what) const;
    void write16(std::size_t high, std::size_t low, Int value);
    Int modBox(Int layer, Int field, Int codeOffset) const;
    // The image with the block from offset (old length oldLength) replaced by block.
    void replaceSection(Int offset, Int oldLength, const platform::ByteBuffer& block);
    void applyLayerName(platform::ByteBuffer& layer) const;
};

// The windows a stored program reaches: the main window's program grid, the properties window,
// the program-common window's layer strip, the info-page model and the where-used search
// (category names come from the tables of model/Program_Banks_Module.h). Windows register with
// ViewHub<StoredProgramViews> while open (model/ViewHub.h); every member does nothing by default.
class StoredProgramViews {
public:
    using Int = int64_t;
    virtual ~StoredProgramViews() = default;
    // Stands for every registered view (never nullptr; with none, the defaults answer).
    static StoredProgramViews* current();
    // Replaces the one registration install keeps (nullptr removes it).
    static void install(StoredProgramViews* views);

    virtual void redrawProgramGrid() {}
    // A stored program came in from the instrument (a receive, a read back): the views that name
    // it show what it now holds.
    virtual void programReceived(Int) {}
    // Appends one line per multi zone that plays the program.
    virtual void findProgramInSetups(Int, std::vector<std::string>&) {}
    // Fills the properties window and shows it modally.
    virtual void showProgramProperties(Int, const ObjProgramClass::PropertyTexts&) {}
    // The info-page model of a channel decodes the program's info block and table.
    virtual void infoModelLoad(Int, const platform::ByteBuffer&, const platform::ByteBuffer&) {}
    // The program-common window's layer strip shows tiles 0 to last (only while it is open).
    virtual void layerStrip(Int) {}
};

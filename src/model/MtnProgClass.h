#pragma once
// The program edited on one MIDI channel (one buffer per channel in
// Program_Banks_Module::MtnEDIT, plus short-lived scratch buffers): the program's parts as the
// instrument sends them (common image, organ segment, up to 32 layer images, info page,
// virtual-parameter table, arpeggiator, extra and pads blocks), the values decoded from them for
// the editor's pages, the layer objects and the FM and CC-sequencer data.
//
// The program's parts come in through the Unpack_ operations (SysEx payloads from the receive dispatcher),
// from bank-file text (U_Format_PRG) or from a stored program (CopyFrom_Obj); they go out as a
// dump (Spool / Send), as bank-file text (Format_PRG) or as a stored program image (Render_Obj).
// Display operations refresh the value caches and the open windows through ProgramViews.
//
// Everything from outside is checked before it replaces a part: a layer image must be 318
// bytes, a common image 133 bytes, an organ segment 92 bytes; anything else raises
// FormatException and the buffer keeps what it held.
#include "model/ContentOrigin.h"
#include "model/LayerIntClass.h"
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FM_Class;
class CCS_Class;
class ObjProgramClass;
class STCollection;

class MtnProgClass {
public:
    using Int = int64_t;
    static constexpr int kLayerSlots = 33;       // layer objects 0..32
    static constexpr int kMaxLayers = 32;
    static constexpr int kCommonSize = 133;
    static constexpr int kOrganSize = 92;
    static constexpr int kCommonEntries = 403;   // program-common parameter numbers 0..402

    MtnProgClass();
    ~MtnProgClass();
    MtnProgClass(const MtnProgClass&) = delete;
    MtnProgClass& operator=(const MtnProgClass&) = delete;
    void Constructor();

    // ---- Properties ---------------------------------------------------------------------------
    std::string Notes;
    // Set by every edit stored in this buffer (program-common, layer and organ parameters);
    // cleared when a stored program is brought in and when the instrument confirms a write of it.
    // Choosing another program, and quitting, ask first while it is set.
    bool UnsavedEdits = false;
    // Counts the edits stored in this buffer (as UnsavedEdits is set), never cleared: code that
    // took the count knows later whether the buffer was edited meanwhile.
    uint64_t EditCount = 0;
    // Marks this buffer edited (UnsavedEdits, EditCount): every edit stored in it comes through
    // here, whichever part it changes (common, layers, organ, FM, arpeggiator, pads, sequencer).
    void NoteEdit()
    {
        UnsavedEdits = true;
        ++EditCount;
        Origin.edited();
    }
    // Where the buffer's content came from (model/ContentOrigin.h): read when the instrument gave
    // the common part and every layer it counts, made when a stored program, a paste or a file
    // came in whole; not known from the start, and while a read of it is incomplete.
    ContentOrigin Origin;
    Int ProgramLayerNo = 0;
    Int ProgramCatS = 0;
    Int ProgramCatM = 0;
    std::array<Int, kCommonEntries> CMN_E{};
    platform::ByteBuffer DAT_C;                    // common image, without the name
    std::array<std::string, kLayerSlots> Alg_Data;
    bool Zuvon = false;
    platform::ByteBuffer Zuv_Data;
    bool GlobalsON = false;
    platform::ByteBuffer DAT_K;                    // organ segment
    platform::ByteBuffer DAT_I;                    // info block
    Int ID_Aux1 = 0;
    Int ID_Aux2 = 0;
    Int ID_Insert = 0;
    std::array<Int, kLayerSlots> ID_LayInsert{};
    std::array<Int, kLayerSlots> ID_Alg{};
    Int P_VersionMj = 0;
    Int P_VersionMn = 0;
    std::string pName;
    std::array<LayerIntClass, kLayerSlots> LAY_X;
    platform::ByteBuffer DAT_VPS;                  // virtual-parameter table block
    platform::ByteBuffer DAT_ARP;                  // arpeggiator block
    std::optional<platform::ByteBuffer> DAT_EX;    // extra block; unset until the first arrives
    std::array<std::unique_ptr<FM_Class>, 9> L_FM; // 0..7 made, 8 stays empty
    std::unique_ptr<CCS_Class> CC_S;
    platform::ByteBuffer EDIT_DATA;
    platform::ByteBuffer DAT_PAD;                  // pads block

    // The layer object of slot n (0..32); OutOfBoundsException otherwise.
    LayerIntClass& layerAt(Int n);
    const LayerIntClass& layerAt(Int n) const;
    // The MIDI channel whose edit buffer this is; a scratch buffer answers the current channel.
    Int ownChannel() const;
    // True for the edit buffer of the current channel, the one the windows show.
    bool isShownProgram() const;
    // True once the program's common part has arrived (133 bytes); an edit buffer nothing was
    // received into holds no program to store, copy a layer into or change.
    bool holdsProgram() const;
    // True when it holds a program with edits not yet written: the channel plays something the
    // store's copy of the program does not hold.
    bool holdsEdit() const { return UnsavedEdits && holdsProgram(); }

    // ---- Name and plain block copies ------------------------------------------------------------
    std::string ProgramName() const;
    void Rename(const std::string& name);
    void SetAlgData(Int layer, const std::string& data);
    void CopyFrom_Zuv(const platform::ByteBuffer& block) { DAT_K = block; }
    void CopyFrom_Info(const platform::ByteBuffer& block) { DAT_I = block; }
    void CopyFrom_VPS(const platform::ByteBuffer& block) { DAT_VPS = block; }
    void CopyFrom_ARP(const platform::ByteBuffer& block) { DAT_ARP = block; }
    void CopyFrom_PAD(const platform::ByteBuffer& block) { DAT_PAD = block; }
    // The parts a stored program does not hold (the FM parts of its layers, the CC sequencer) as
    // a new buffer holds them, until the instrument sends those of the program it now plays: the
    // previous program's, or an edit of them given up, are no part of it.
    void ForgetInstrumentParts();

    // ---- Common part ----------------------------------------------------------------------------
    void Unpack_Common(const std::string& data);
    void SetCommonEXP();
    void CollectCommon();
    std::string PackCommon() const;
    // A program-common edit: the value table takes the value and, when the buffer holds a whole
    // common image, the image is collected at once, so the edit is in every later save, copy or
    // dump. Returns true when the image was brought up to date.
    bool Store_CommonParameter(Int parameter, Int value);

    // ---- FX and algorithm references --------------------------------------------------------------
    void Change_Insert(Int id);
    void Change_AUX1(Int id);
    void Change_AUX2(Int id);
    void Change_LayInsert(Int layer, Int id);
    void Change_LayAlg(Int layer, Int id);

    // ---- Organ segment ----------------------------------------------------------------------------
    void Unpack_Zuv(const std::string& data);
    std::string PackZuv() const;
    // Stores one organ parameter edited in the organ window and, when send is set, sends it on
    // this buffer's own channel.
    void UpDateZuv(Int parameter, Int value, bool send);
    void Display_Zuv(Int channel);

    // ---- Layers ---------------------------------------------------------------------------------
    std::string PackLayer(Int layer);
    void Set_Layer(Int layer, const platform::ByteBuffer& image);
    void Unpack_Layer(Int layer, const std::string& packed);
    void Set_LayerDataEXP(Int layer);
    // A layer parameter edit: the layer's table and its image take the value (the image is what
    // is saved, copied and sent as a whole).
    bool Store_LayerParameter(Int layer, Int parameter, Int value);

    // ---- Info page and virtual-parameter table ------------------------------------------------------
    void Unpack_Info(const std::string& payload);
    // True when a transport-form payload (info page, virtual-parameter table) holds its whole
    // block: its 4-byte header and at least as many bytes as the header says (an empty block is
    // the header saying 0; a part without the header is cut short).
    static bool TransportBlockComplete(const std::string& payload);
    std::string Pack_Info() const;
    // DAT_I up to the end of its last entry (whole when its entries do not fit in it): the form
    // a stored program image holds, which finds the info block's end by walking its entries.
    platform::ByteBuffer InfoEntries() const;
    void Unpack_VPTB(const std::string& payload);
    std::string Pack_VPS() const;
    void Display_VPT(Int channel);
    void Get_Mod_Source() {}
    Int VP_Version_IP() const;
    Int VP_Item_Count_IP() const;
    Int VP_Version_VP() const;
    Int VP_Item_Count_VP() const;
    Int VP_vp_subsystem(Int n) const;
    Int VP_vp_control_id(Int n) const;
    Int VP_vp_midi_cc(Int n) const;
    Int VP_ip_Cnt_No(Int n) const;
    std::string VP_ip_String(Int n) const;
    Int VP_ip_Cnt_Val(Int n) const;
    Int VP_MostCount() const;

    // ---- Arpeggiator, extra, pads, FM and CC-sequencer parts -----------------------------------------
    void Unpack_Arp(const std::string& payload);
    void Display_Arp();
    void Unpack_Extra(const std::string& payload);
    void Display_Extra();
    void Unpack_Pads(const std::string& payload);
    void Display_Pads();
    // The FM part of a layer as the instrument sends it: refused whole (false, nothing changed)
    // for a layer without FM data (8 and above) or a part of the wrong size; the open FM page
    // shows it when it is the shown layer of this buffer.
    bool Unpack_FM(Int channel, Int layer, const std::string& payload);
    // The FM data of layer slot 0..7; nullptr for any other layer (it has none).
    FM_Class* FM(Int layer);
    const FM_Class* FM(Int layer) const;
    // zoneBlocks: a setup's part, of which the block of zone `channel` is taken.
    void Unpack_CCS(Int channel, const std::string& payload, bool zoneBlocks = false);
    bool is_FML(Int layer) const;

    // ---- Display --------------------------------------------------------------------------------
    void Display_Layer(Int channel, Int layer);
    void Set_Summary(Int channel, Int layer);
    void Display_Common(Int channel);
    // The main window's name display of the current program shows this buffer under the channel's
    // current ID (told for any channel; the display takes only the current one's).
    void Display_Name(Int channel) const;
    void Bring_Program(Int channel);

    // ---- Dump and transmission ----------------------------------------------------------------------
    struct DumpMessage {
        std::string message;
        std::string status;
        Int kind; // 0 common, 1 layer, 2 organ segment, 4 info, 5 table, 6 arpeggiator, 11 pads,
                  // -1 placeholder
    };
    // The dumps that give the edit buffer of a channel a program's own arpeggiator and pads,
    // each where its block is whole (an empty or short block adds no dump and leaves the
    // instrument's as it is).
    static std::vector<DumpMessage> BlockDumps(Int channel, const platform::ByteBuffer& arp, const platform::ByteBuffer& pads);
    // The messages of the whole program in sending order: ID 0 to the edit buffer of the channel
    // (with its arpeggiator and pads, BlockDumps), another ID to that stored program.
    std::vector<DumpMessage> DumpMessages(Int id, Int channel);
    // Appends them to the transmit spool.
    void Spool(Int id, Int channel);
    // Queues the program on a fresh spool (or behind the spool there) and starts sending.
    void Send(Int channel, Int id, bool freshSpool);

    // ---- Bank-file text -------------------------------------------------------------------------------
    std::string Format_PRG(Int number);
    void U_Format_PRG(const std::string& text);
    void U_Format_PRG_no(const std::string& text, Int number);

    // ---- Copies and the stored program image ------------------------------------------------------------
    void CopyFrom_Common(const std::string& name, const platform::ByteBuffer& common);
    void CopyFrom_Layer(Int layer, const platform::ByteBuffer& image);
    void CopyFrom_MtnProgClass(const MtnProgClass& source);
    void CopyFrom_Obj(const ObjProgramClass& source);
    platform::ByteBuffer Render_Obj();

    // ---- Property listing -----------------------------------------------------------------------------
    // Appends the listing's entries, one per line, after those already there.
    void GetProgramProperty(STCollection& collection);
    void GetProgramProperty(std::vector<std::string>& lines);
};

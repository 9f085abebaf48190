#pragma once
// The stored FX chain: one instrument FX chain as the instrument's own bytes (the chain image),
// read box by box without the FX chain editor.
//
// Chain image (offsets from 0, multi-byte fields big-endian; p is the base position, the first
// byte 20 from offset 20 on that two zero bytes precede):
//   0    20   name
//   20    2   chain header (bytes 0-1 of the chain base)
//   p   350   chain base bytes 2-351: LFO, ASR and function settings, 30 modulation records of
//             10 bytes from base byte 50, the box count at base byte 351 (image p + 349)
//   p + 350   box images: preset ID, 2 bytes, algorithm, value count N, N 16-bit values
//   then the FX info block to the end of the image
//
// The box walk is bounds-checked: a chain whose boxes run past its image raises FormatException
// and the box table keeps what it held.
#include "model/StoredObject.h"

#include <array>
#include <memory>
#include <string>

class ObjFXChainClass final : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{156, "FX***Data>", "<FX***Data", "FX Chain: "};
    const StoredObjectKind& Kind() const override { return kKind; }

    static constexpr int kBoxSlots = 33;     // box table entries 0-32
    static constexpr int kAlgSlots = 31;     // FXAlg entries 0-30
    static constexpr int kCaptionSlots = 17; // chain-map captions 0-16
    static constexpr int kParSlots = 71;     // values per box 0-70
    static constexpr int kMaxBoxes = 16;     // boxes a valid chain holds
    static constexpr int kModRecords = 30;
    static constexpr std::size_t kBaseSize = 384;

    ObjFXChainClass() = default;
    ObjFXChainClass(const ObjFXChainClass& other);
    ObjFXChainClass& operator=(const ObjFXChainClass& other);
    ObjFXChainClass(ObjFXChainClass&&) = default;
    ObjFXChainClass& operator=(ObjFXChainClass&&) = default;

    platform::SpareBuffer mDATA;
    // The box table as the last walk left it.
    Int Box_Count = 0;
    Int OFF_INFO = 0;

    // ---- Per-box tables (0 or empty text until filled) ----------------------------------------------
    Int FXAlg(Int box) const;
    Int NoOfBoxParam(Int box) const;
    std::string AlgCat(Int box) const;
    std::string ChainMap_Caption(Int box) const;
    Int FBX_PAR(Int box, Int value) const;
    Int Box_Offset(Int box) const;
    Int Box_Len(Int box) const;
    Int Box_IDno(Int box) const;

    // ---- Image -----------------------------------------------------------------------------------------
    void mCopyFrom(const platform::ByteBuffer& block) { mDATA = block; }
    // Only a chain with an image is renamed.
    void ReName(const platform::ByteBuffer& name) override;
    Int OFS_BASE() const;
    Int FUN_Box_Count();
    platform::ByteBuffer GET_BASE();
    platform::ByteBuffer GET_MODS();
    platform::ByteBuffer GET_BOX(Int box);
    Int FXID(Int) const { return 0; }
    std::string FXBOXNAME(Int box) const;
    void SetChainBox(const platform::ByteBuffer& unused, Int box, bool unusedFlag) const;
    platform::ByteBuffer GET_INFO();
    platform::ByteBuffer z_GET_INFO(Int unused = 0);
    Int z_Len_Info() const;
    Int VP_Version();
    Int VP_Item_Count_FX();
    Int VP_fx_Cnt_No(Int entry);
    Int VP_fx_Cnt_Val(Int entry);
    std::string VP_fx_String(Int entry);

    // ---- Bank-file chunk and transfer ------------------------------------------------------------------
    // Raises FormatException for an image the chunk could not bring back whole.
    std::string Format_FXC(Int id) const;
    // A text under 100 bytes or without the image tag changes nothing; an image without its
    // closing tag raises FormatException and changes nothing.
    void U_Format_FXC(const platform::ByteBuffer& text);
    // The member set's chunk of a chain is the chain chunk.
    std::string Format_ME(Int id) const override { return Format_FXC(id); }
    void U_Format_ME(const platform::ByteBuffer& text) override { U_Format_FXC(text); }
    void Spool_Object_USER(Int id);
    void Send_ROM(Int id, bool freshSpool);
    platform::ByteBuffer PACK_Box(Int) const { return {}; }
    void Spool_Edit(Int id, Int unused) const;

    // ---- Parameter access ----------------------------------------------------------------------------
    void Set_Par_Obj();
    void z_Set_Par_Obj();
    void Set_Par_Box(Int box);
    void Set_Par_Box_src(Int box);
    void PAR_SET_Chain(Int offset, Int value);
    Int PAR_GET_Chain(Int number) const;

    // ---- Modulation decoding -------------------------------------------------------------------------
    std::string FX_MODX();

private:
    struct Tables {
        std::array<Int, kAlgSlots> fxAlg{};
        std::array<Int, kBoxSlots> parCount{};
        std::array<std::string, kBoxSlots> algCat{};
        std::array<std::string, kCaptionSlots> caption{};
        std::array<std::array<Int, kParSlots>, kBoxSlots> values{};
        std::array<Int, kBoxSlots> offset{};
        std::array<Int, kBoxSlots> length{};
        std::array<Int, kBoxSlots> preset{};
    };
    // Made on first use: most of the store's 8192 chains are never walked.
    Tables& tables();
    const Tables* tablesIfAny() const { return tables_.get(); }
    void walk(bool clearWithoutBase);
    Int baseByteOffset(Int offset) const;
    std::unique_ptr<Tables> tables_;
};

// The windows a stored FX chain reaches: the FX chain editor's box racks and the value texts of
// the FX modulation rows. Windows register one implementation; by default nothing is shown and
// a value reads as its decimal number.
class StoredFXChainViews {
public:
    using Int = int64_t;
    virtual ~StoredFXChainViews() = default;
    static StoredFXChainViews* current();
    static void install(StoredFXChainViews* views);

    // Rack box of the FX chain editor (only while FXWin_Win) and of the extra box window (only
    // while FXMore_Win) lays itself out for an algorithm.
    virtual void selectBox(Int, Int, Int, const std::string&) {}
    virtual void selectExtraBox(Int, Int, const std::string&) {}
    // Text of one field of a modulation row: 0 box, 1 parameter, 2 adjust, 3 source, 4 depth.
    virtual std::string modulationValueText(Int, Int value, Int) { return std::to_string(value); }
};

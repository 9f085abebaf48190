#pragma once
// A stored multi (setup) as the instrument keeps it under an ID: its whole image, name first.
// Besides the stored-object member set it finds its way through the image: the version bytes
// choose one of two layouts, and the offsets of every zone and of the sections inside a zone are
// computed from the image on every zone read.
//
// Counts and sizes come from outside: a walk whose counts or sizes point past the end of the
// image ends out of bounds (OutOfBoundsException), the entries computed before it kept; a zone of
// no length is refused (FormatException) and the zone tables keep what they held. A zone count
// above 17 ends the walk out of bounds at zone 17, with zones 0-16 in the tables. Zone numbers at
// or above the zone count are refused (OutOfBoundsException).
#include "model/StoredObject.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ObjMultiClass final : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{155, "Set**Dat*>", "<Set**Dat*", "Multi: "};
    static constexpr std::string_view kInnerStart = "Set*-Dat*>";
    static constexpr std::string_view kInnerEnd = "<Set*-Dat*";
    static constexpr int kZoneSlots = 17;
    static constexpr std::size_t kBaseStart = 23;
    static constexpr std::size_t kBaseLength = 45;
    static constexpr std::size_t kFXStart = 50;
    static constexpr std::size_t kFXLength = 319;

    const StoredObjectKind& Kind() const override { return kKind; }

    // ---- Image, versions and zone offsets ----
    platform::ByteBuffer Empty() const { return {}; }
    void Version_Multi() const;
    Int Offset_ZoneNo() const;
    Int Offset_Zone_One() const;
    void Calculate_Offsets() const;
    // The steps of the walk, one per section of zone z, each given the section's start o: they
    // record the section's offsets for z in the zone tables and return where the next section
    // begins (the image read as the walk reads it).
    Int Calc_Zone_Base(Int zone, Int o) const;
    Int Calc_Zone_Controls(Int zone, Int o) const;
    Int Calc_Zone_Switches(Int zone, Int o) const;
    Int Calc_Zone_DrumPads(Int zone, Int o) const;
    Int Calc_Zone_FX(Int zone, Int o) const;
    Int Calc_Zone_ARP(Int zone, Int o) const;
    Int Calc_Zone_RIFF(Int zone, Int o) const;
    Int Calc_Zone_Program(Int zone, Int o) const;
    Int Calc_Zone_EntryExit(Int zone, Int o) const;
    // The arpeggiator's five step patterns (pattern form): where the next pattern begins after
    // the one at q. The zone is not used.
    Int Calc_Pattern_0(Int zone, Int q) const;
    Int Calc_Pattern_1(Int zone, Int q) const;
    Int Calc_Pattern_2(Int zone, Int q) const;
    Int Calc_Pattern_3(Int zone, Int q) const;
    Int Calc_Pattern_4(Int zone, Int q) const;
    std::string Write_offsets(Int) const { return {}; }
    Int FUN_Zone_Count() const;
    // Why the multi's zones cannot be walked (its counts or sizes point past the image, or it has
    // more zones than the tables), or "" when they can; an image too short to hold zones has none
    // to walk.
    std::string readProblem() const;
    // The one message a pick of this multi (stored as id) gives when it cannot be read, or "".
    std::string pickRefusal(Int id) const;
    Int FUN_Zone_Program(Int zone) const;
    Int Zone_Version(Int zone) const;
    // Program ID high and low byte, lowest key, highest key, MIDI channel of the zone.
    std::array<Int, 5> ZoneSumValues(Int zone) const;
    // The program of every zone, in zone order, zones 0-15.
    std::vector<Int> Get_ObjDep_Setup() const;
    platform::ByteBuffer GET_BASE() const;
    platform::ByteBuffer GET_FXData() const;
    platform::ByteBuffer GET_ZONE(Int zone) const;

    // ---- Zones, import, export and sending ----
    void ReName(const platform::ByteBuffer& name) override;
    void mCopyFrom(const platform::ByteBuffer& source) { mDATA = source; }
    std::string Format_STP(Int id) const;
    // Reads the image between the tags Format_STP wrote, from the whole chunk or from its body
    // alone (the text between the outer tags and their digits). A text without them is refused
    // (FormatException) and the image kept: a damaged chunk must not wipe the multi.
    void U_Format_STP(const platform::ByteBuffer& text);
    std::string Format_ME(Int id) const override { return Format_STP(id); }
    void U_Format_ME(const platform::ByteBuffer& text) override { U_Format_STP(text); }
    // Name and base from a packed base block (20-byte name, packed base, F7). A block or image
    // too short for the base is refused (OutOfBoundsException) before any byte is copied, so the
    // image is never left half-written with its old name.
    void IMPORT_Base(const platform::ByteBuffer& block);
    // Zone z from a packed zone block; refused whole, like the base, when the unpacked zone or
    // the image is too short for it.
    void IMPORT_Zone(Int zone, const platform::ByteBuffer& block);
    platform::ByteBuffer EXPORT_Base() const;
    platform::ByteBuffer EXPORT_FXData() const;
    // A program ID outside 0-8191 names no program: it is refused (OutOfBoundsException) before
    // the image changes, so no multi is filed or sent with a zone playing it.
    void Change_Zone_Prg(Int zone, Int program);
    void New_Setup();
    void Stamp_Version() {}
    void Stamp_Version_Zone(Int) {}
    void Spool_Object(Int id, bool onlyIfChanged) override;
    void Spool_Object_USER(Int id);
    void Send_ROM(Int id, bool freshSpool);
    void SendMe(Int id) override { Send_ROM(id, true); }
    void Bring_Multi_Obj(Int unused);
    void SetV_SetupSum() const;

    platform::SpareBuffer mDATA;
    mutable Int Version_Mj = 0;
    mutable Int Version_Mn = 0;
    mutable bool Ob_New = false;

    // The zone tables of the last walk (Calculate_Offsets): where each zone and its sections
    // start. All zero until a walk has filled them.
    using Table = std::array<Int, kZoneSlots>;
    struct ZoneTables {
        Table offset{}, length{}, status{}, channel{}, lowKey{}, highKey{}, velMin{}, velMax{}, program{},
            arpOffset{}, arpLen{}, entryExit{};
    };
    const Table& Zone_Offset() const { return tables().offset; }
    const Table& Zone_Length() const { return tables().length; }
    const Table& Ob_Zone_Status() const { return tables().status; }
    const Table& Ob_Zone_Channel() const { return tables().channel; }
    const Table& Ob_Zone_LowKey() const { return tables().lowKey; }
    const Table& Ob_Zone_HighKey() const { return tables().highKey; }
    const Table& Ob_Zone_Vel_min() const { return tables().velMin; }
    const Table& Ob_Zone_Vel_max() const { return tables().velMax; }
    const Table& Ob_Zone_program() const { return tables().program; }
    const Table& Ob_Zone_Arp_Offset() const { return tables().arpOffset; }
    const Table& Ob_Zone_Arp_Len() const { return tables().arpLen; }
    const Table& Zone_EntryExit_Offset() const { return tables().entryExit; }

    ObjMultiClass() = default;
    ObjMultiClass(const ObjMultiClass& other);
    ObjMultiClass& operator=(const ObjMultiClass& other);
    ObjMultiClass(ObjMultiClass&&) noexcept = default;
    ObjMultiClass& operator=(ObjMultiClass&&) noexcept = default;
    ~ObjMultiClass() override = default;

private:
    // Zone z must lie below the zone count; the offsets are computed afresh.
    void checkZone(Int zone) const;
    // The tables, made by the first walk: a store holds 8,192 multis, and most are never walked.
    const ZoneTables& tables() const;
    ZoneTables& ownTables() const;
    // The walk's tables become the object's.
    void commitTables(const ZoneTables& t) const;
    static std::size_t tableEntry(Int zone);
    mutable std::unique_ptr<ZoneTables> tables_;
};

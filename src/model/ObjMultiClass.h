#pragma once
// A stored multi (setup) as the instrument keeps it under an ID: its whole image, name first.
// Besides the stored-object member set it finds its way through the image: the version bytes
// choose one of two layouts, and the offsets of every zone and of the sections inside a zone are
// computed from the image on every zone read.
//
// Counts and sizes come from outside: a walk whose counts or sizes point past the end of the
// image, or a zone count above 17, is refused (FormatException) and the zone tables keep what
// they held; zone numbers at or above the zone count are refused (OutOfBoundsException).
#include "model/StoredObject.h"

#include <array>
#include <cstdint>
#include <vector>

class ObjMultiClass : public StoredObject {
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
    std::string Write_offsets(Int) const { return {}; }
    Int FUN_Zone_Count() const;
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
    void U_Format_STP(const platform::ByteBuffer& text);
    std::string Format_ME(Int id) const override { return Format_STP(id); }
    void U_Format_ME(const platform::ByteBuffer& text) override { U_Format_STP(text); }
    // Name and base from a packed base block (20-byte name, packed base, F7).
    void IMPORT_Base(const platform::ByteBuffer& block);
    // Zone z from a packed zone block.
    void IMPORT_Zone(Int zone, const platform::ByteBuffer& block);
    platform::ByteBuffer EXPORT_Base() const;
    platform::ByteBuffer EXPORT_FXData() const;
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

    platform::ByteBuffer mDATA;
    mutable Int Version_Mj = 0;
    mutable Int Version_Mn = 0;
    mutable bool Ob_New = false;

    using Table = std::array<Int, kZoneSlots>;
    mutable Table Zone_Offset{}, Zone_Length{};
    mutable Table Ob_Zone_Status{}, Ob_Zone_Channel{}, Ob_Zone_LowKey{}, Ob_Zone_HighKey{};
    mutable Table Ob_Zone_Vel_min{}, Ob_Zone_Vel_max{}, Ob_Zone_program{};
    mutable Table Ob_Zone_Arp_Offset{}, Ob_Zone_Arp_Len{}, Zone_EntryExit_Offset{};

private:
    // Zone z must lie below the zone count; the offsets are computed afresh.
    void checkZone(Int zone) const;
};

#pragma once
// The parsed view of one program's info page: the counts and versions of its table, info and FX
// info blocks, the IDs of its three FX chains, and for every table row its subsystem, control
// number, value and MIDI controller number with a short and a long description.
//
// Every info-page object (VPTClass) keeps one for its channel's edit buffer, whose decoders write
// the counts, versions and rows. Set_Program fills one from a stored program and builds each
// row's descriptions from the program's info entries and the FX info of its chains.
#include <array>
#include <cstdint>
#include <string>

class ObjProgramClass;

class PVP_Class {
public:
    using Int = int64_t;
    static constexpr int kRows = 257; // rows 0..256

    template <typename T>
    using Rows = std::array<T, kRows>;

    Rows<Int> vp_control_id{};
    Rows<std::string> vp_DescriptionLg{};
    Rows<Int> vp_subsystem{};
    Rows<Int> vp_midi_cc{};
    Rows<Int> vp_value{};
    Int MostCount = 0;
    Int IDP_Ins = 0;
    Int IDP_Aux1 = 0;
    Int IDP_Aux2 = 0;
    Int Item_Count_IP = 0;
    Int Item_Count_VP = 0;
    Rows<std::string> vp_DescriptionSh{};
    Int Version_IP = 0;
    Int Version_VP = 0;
    Int Version_FX_aux1 = 0;
    Int Version_FX_aux2 = 0;
    Int Version_FX_ins = 0;
    Int Item_Count_FX_ins = 0;
    Int Item_Count_FX_aux1 = 0;
    Int Item_Count_FX_aux2 = 0;
    Int Subsystem_ins = 0;

    // Fills the view from a stored program (nullptr changes nothing) and builds the descriptions.
    // Counts are limited to the rows the view holds: a count past them would have every reader of
    // the rows (the info page, the look-ups below) index past the arrays.
    void Set_Program(const ObjProgramClass* program);
    // The same, for a program handed over as it is.
    void Set_ProgramPN(const ObjProgramClass* program) { Set_Program(program); }
    // Rebuilds the descriptions of rows 0..MostCount-1. The program's own info texts are there only
    // while Set_Program runs (the view keeps no reference to a program it may outlive); called
    // on its own it adds the FX info texts alone.
    void Description_Infos();
    // Adds the program's info texts that name the row's control to the row's descriptions. A row
    // outside 0-256 raises (OutOfBoundsException).
    void Description_PRG(Int row);
    // Adds the FX info texts of one chain (kind 4 insert, 2 aux 1, 3 aux 2) to the row's
    // descriptions; the short one only where the row belongs to that chain's subsystem. A chain
    // below 1 adds nothing; one above 8191 or a row outside 0-256 raises (OutOfBoundsException),
    // and so does a missing object store (NilObjectException).
    void Description_FX(Int chain, Int row, Int kind);
    // The short and long descriptions of the first row below MostCount that answers to the MIDI
    // controller number; the empty text when none does.
    std::string VP_DestinationSh(Int controller) const;
    std::string VP_DestinationLG(Int controller) const;

private:
    const ObjProgramClass* program_ = nullptr; // the program of the last Set_Program, for the descriptions
    Int rowsShown() const;
};

#pragma once
// The info-page object of one MIDI channel: the program's virtual-parameter table and the info
// entries of its info page and FX that describe what a control number moves.
//
// This holds only the part of the parsed view that control descriptions read: the count of the
// virtual-parameter table and the four lists of described controls. The block decoders fill
// them; until a program's blocks have been decoded the object is empty and describes nothing.
#include <cstdint>
#include <string>
#include <vector>

class VPTClass {
public:
    struct InfoEntry {
        int64_t Cnt_No = 0;  // control number the entry describes
        std::string String;  // the description text
    };

    VPTClass() = default;

    // Entries of the virtual-parameter table. With none, nothing is described.
    int64_t Item_Count_VP = 0;
    std::vector<InfoEntry> FX_ins;   // insert FX info entries
    std::vector<InfoEntry> FX_aux1;  // aux 1 FX info entries
    std::vector<InfoEntry> FX_aux2;  // aux 2 FX info entries
    std::vector<InfoEntry> IP;       // the program's own info-page entries

    // The text of the first entry describing control c, searching the insert, aux 1, aux 2 and
    // info-page lists in that order; the empty text when none does or the table is empty.
    std::string Control_Description(int64_t c) const;
};

#pragma once
// How the instrument reads an FM parameter message (class 22): the section (controller 112),
// operator (113) and code (114) name one FM setting, held either in the layer's FM part (a byte
// offset of the 2000-byte block) or in the layer image. Written from the instrument's side, one
// section at a time, so it shares nothing with the editor's address tables: a wrong address
// there lands on another setting here, or on none.
namespace testsupport::simfm {

enum class Place { None, FMPart, LayerImage };

enum class Take {
    Byte,        // the value's low byte
    PlusSeven,   // the value + 7 (operator detune, -7..7)
    Frequency,   // one byte in ratio mode, two (high byte first, ending at the offset) in fixed mode
    Cents,       // a frequency-modulation depth in cents, held as its step -123..123
    SourceLayer, // 0 none (held as 127), else the layer + 1
};

struct Setting {
    Place place = Place::None;
    int offset = -1;
    Take take = Take::Byte;
};

Setting decode(int section, int op, int code);

// The step of a frequency-modulation depth in cents, or false for cents no step gives.
bool stepOfCents(int cents, int& step);

} // namespace testsupport::simfm

#pragma once
// The pads page of the program window: the panel of the settings common to the pads at the top,
// the sixteen pad panels in a grid of four by four below it and four row buttons ("1 - 4" ..
// "13 - 16") that bring a row of pads to the top. It keeps no program data: every value lives in
// its control, which reads it from the current channel's edit buffer and sends its own edits.
// The page arranges what shows by the common settings:
//   - the pads and the row buttons show only while the pads play notes or chords ("Note/Chords");
//   - then the channel, velocity mode and single pad mode show, and the program too unless the
//     pads play on the current channel;
//   - each pad's velocity column shows only while each key has its own velocity ("PER NOTE").
// A click on a key or velocity box without moving opens the value pop-up beside it.
#include <QWidget>

#include <array>
#include <cstdint>

class Button_Class;
class QvrCont;

namespace pads {

class Pad_Cntrol;
class Pad_CommonCon;

class PadsCon : public QWidget {
public:
    using Int = int64_t;
    static constexpr int kPads = 16;

    explicit PadsCon(QWidget* parent = nullptr);

    Pad_CommonCon& PadCom() const { return *padCom_; }
    Pad_Cntrol& Pad(Int index) const { return *pads_.at(static_cast<std::size_t>(index)); }
    Button_Class& ButP(Int index) const { return *rowButtons_.at(static_cast<std::size_t>(index)); }
    Int padTop() const { return padTop_; }

    // Loads every setting and pad from the current channel's edit buffer and arranges the page.
    void set_AllPads();
    // Brings the page in line with common setting which (0..4) after its value changed.
    void setCommParameters(Int which);
    // Shows (negative mode) or hides every pad's velocity column.
    void setVeloMode(Int mode);
    // Puts row (0..3) of pads at the top of the grid; any other row moves nothing.
    void PadsPosition(Int row);
    // Opens the value pop-up over a key or velocity box of one of this page's pads; false when the
    // control is not one of them.
    bool Pad_Pop_Control(QvrCont& control);

private:
    Pad_CommonCon* padCom_ = nullptr;
    std::array<Pad_Cntrol*, kPads> pads_{};
    std::array<Button_Class*, 4> rowButtons_{};
    Int padTop_ = 0;
    bool padsShown_ = false;
};

} // namespace pads

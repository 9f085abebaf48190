/*
 * Builds the pads page and keeps its layout in step with the common settings. A changed common
 * setting arrives through the settingChanged callback, and setCommParameters then decides what
 * shows. A full refresh first loads the common panel and the pads, then ends in the same function.
 * The row buttons only move panels: the pads keep their column and change height.
 */
#include "editors/program/pads/PadsCon.h"

#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/ControlLog.h"
#include "controls/PadValuePopup.h"
#include "controls/QvrCont.h"
#include "controls/SchemeButton.h"
#include "editors/program/pads/PadPanels.h"


namespace pads {

namespace {

// Shared by the constructor and PadsPosition, so the grid keeps its spacing when rows move.
constexpr int kGap = 6;
constexpr int kPopupWidth = 80;
constexpr PadsCon::Int kNoteChords = 2;
// Rows above the chosen one are parked far above the page, out of sight.
constexpr int kParked[3] = {-1000, -600, -2060};

} // namespace

PadsCon::PadsCon(QWidget* parent) : QWidget(parent)
{
    padCom_ = new Pad_CommonCon(this);
    padCom_->move(10, 0);
    padCom_->settingChanged = [this](Int which) { setCommParameters(which); };
    for (int i = 0; i < kPads; ++i) {
        auto* p = new Pad_Cntrol(i, this);
        // Column is i % 4 and row is i / 4: pad index 5 lands in column 1, row 1.
        p->move(6 + (Pad_Cntrol::kWidth + kGap) * (i % 4), 87 + (Pad_Cntrol::kHeight + kGap) * (i / 4));
        // Starts hidden to match padsShown_ being false; the first switch to notes or chords shows
        // it.
        p->hide();
        pads_[static_cast<std::size_t>(i)] = p;
    }
    static const char* const captions[4] = {"1 - 4", "5 - 8", "9 - 12", "13 - 16"};
    for (int k = 0; k < 4; ++k) {
        Button_Class* b = controls::schemeButton(this, captions[k], QRect(696 + 56 * k, 56, 54, 20), QColor(15, 30, 50),
                                                 10, 3);
        b->Click = [this, k] { PadsPosition(k); };
        b->hide();
        rowButtons_[static_cast<std::size_t>(k)] = b;
    }
}

void PadsCon::set_AllPads()
{
    padCom_->get_Values();
    for (Pad_Cntrol* p : pads_)
        p->get_Values();
    // Must follow the loading above, because the arrangement reads the loaded values. This case
    // does not call setParValue, unlike the others.
    setCommParameters(Pad_CommonCon::kControl);
}

void PadsCon::setCommParameters(Int which)
{
    Pad_CommonCon& com = *padCom_;
    const auto value = [&](Int entry) { return com.PadPar(entry).mValue; };
    switch (which) {
    case Pad_CommonCon::kControl: {
        const bool notes = value(Pad_CommonCon::kControl) >= kNoteChords;
        com.PadPar(Pad_CommonCon::kChannel).Visible = notes;
        com.PadPar(Pad_CommonCon::kProgram).Visible = notes && value(Pad_CommonCon::kChannel) >= 0;
        com.PadPar(Pad_CommonCon::kVelocityMode).Visible = notes;
        com.PadPar(Pad_CommonCon::kSinglePad).Visible = notes;
        com.repaintAll();
        // Visibility is touched only when the state flips, so padsShown_ must always match what
        // the pads and row buttons really show.
        if (notes != padsShown_) {
            padsShown_ = notes;
            for (Pad_Cntrol* p : pads_)
                p->setVisible(notes);
            for (Button_Class* b : rowButtons_)
                b->setVisible(notes);
        }
        // Outside the flip test, since a refresh can bring a new velocity mode while the pads are
        // already showing.
        if (notes)
            setVeloMode(value(Pad_CommonCon::kVelocityMode));
        return;
    }
    case Pad_CommonCon::kChannel:
        // The program is the channel's own while the pads play on the current channel. This
        // looks at the channel alone; the pads control's own arrangement (which a refresh ends
        // with) hides the program again under "Switch", "Arp" and "CC Sequencer".
        com.setParValue(which);
        com.PadPar(Pad_CommonCon::kProgram).Visible = value(Pad_CommonCon::kChannel) >= 0;
        com.repaintAll();
        return;
    case Pad_CommonCon::kVelocityMode:
        com.setParValue(which);
        setVeloMode(value(Pad_CommonCon::kVelocityMode));
        return;
    default: com.setParValue(which); return;
    }
}

void PadsCon::setVeloMode(Int mode)
{
    for (Pad_Cntrol* p : pads_)
        p->setVeloMode(mode);
}

void PadsCon::PadsPosition(Int row)
{
    // The constructor's layout already is row 0, so asking for row 0 first moves nothing.
    if (row == padTop_)
        return;
    padTop_ = row;
    if (row < 0 || row > 3)
        return;
    const int step = pads_[0]->height() + kGap;
    const int top0 = padCom_->height() + 2;
    // With row 2, rows 0 and 1 go to -1000 and -600, row 2 to top0 and row 3 to top0 + step.
    for (int r = 0; r < 4; ++r) {
        const int top = r < row ? kParked[r] : top0 + step * (r - static_cast<int>(row));
        for (int i = 4 * r; i < 4 * r + 4; ++i)
            pads_[static_cast<std::size_t>(i)]->move(pads_[static_cast<std::size_t>(i)]->x(), top);
    }
}

bool PadsCon::Pad_Pop_Control(QvrCont& c)
{
    if (c.Instance < 0 || c.Instance >= kPads)
        return false;
    Pad_Cntrol& panel = Pad(c.Instance);
    // The index is checked before PadPar uses it. The address comparison then rejects a control
    // from elsewhere that merely carries the same Instance and xIndex.
    if (c.xIndex < 0 || c.xIndex > panel.CntPCount() || &panel.PadPar(c.xIndex) != &c) {
        controls::logLine("pads page: control \"" + c.caption + "\" is none of its pads' boxes; no pop-up");
        return false;
    }
    // Level with the box, its right edge where the box's value field begins.
    const QPoint at = panel.mapToGlobal(
        QPoint(static_cast<int>(c.Left + c.width - c.ValueLabWidth - kPopupWidth), static_cast<int>(c.Top)));
    // Takes screen coordinates, hence mapToGlobal. With Left 100, width 90 and ValueLabWidth 30,
    // the pop-up starts at panel x 80 and ends at 160.
    controls::Cnt_STPOP_nor::instance().Show_Me(&c, 0, 0, c.mValue, at.x(), at.y(), kPopupWidth);
    return true;
}

} // namespace pads

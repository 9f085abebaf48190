#include "app/mainwin/ZoneArrayCont.h"

#include "controls/ColourScheme.h"
#include "controls/LscrollClass.h"
#include "controls/ZoneSummaryClass.h"
#include "editors/midi/MIDI_IO.h"
#include "model/MacModule.h"

#include <QPainter>

#include <algorithm>

ZoneArrayCont::ZoneArrayCont(QWidget* parent) : QWidget(parent)
{
    resize(731, 481);
    for (int i = 0; i < kRows; ++i) {
        auto* row = new ZoneSummaryClass(this);
        row->Index = i;
        row->setGeometry(0, kRowStep * i, ZoneSummaryClass::kWidth, ZoneSummaryClass::kHeight);
        row->hide();
        row->Click = [this, i] {
            if (ZoneClicked)
                ZoneClicked(i);
        };
        rows_[std::size_t(i)] = row;
    }
    scroll_ = new LscrollClass(this);
    scroll_->Orient = 0;
    scroll_->Max = kScrollPositions;
    scroll_->LargeChange = 4;
    scroll_->setGeometry(kScrollerLeft, 0, 16, 474);
    scroll_->Changed = [this] { PosZones(-kRowStep * scroll_->Value); };
    scroll_->hide();
    // In multi mode the notes played are marked on the rows of their channel.
    MIDI_IO::setNoteIndicator(3, {[this](Int channel, Int note) {
                                      for (ZoneSummaryClass* r : rows_)
                                          if (r->Chan == channel)
                                              r->SetKeyNoteSm(note, true);
                                  },
                                  [this] {
                                      for (ZoneSummaryClass* r : rows_)
                                          r->ResetKeys();
                                  }});
}

ZoneArrayCont::~ZoneArrayCont() { MIDI_IO::setNoteIndicator(3, {}); }

ZoneSummaryClass* ZoneArrayCont::ZoneSum(Int index) const
{
    return index >= 0 && index < kRows ? rows_[std::size_t(index)] : nullptr;
}

void ZoneArrayCont::ArrZones(Int count, const std::function<std::array<Int, 5>(Int zone)>& values)
{
    const Int before = shown_;
    const Int top = ZoneTop;
    shown_ = std::clamp<Int>(count, 0, kRows);
    // Each row draws itself again only when its zone shows something else.
    for (Int i = 0; i < shown_; ++i)
        rows_[std::size_t(i)]->SetZone(values ? values(i) : std::array<Int, 5>{});
    // The rows start from the top again; the scroller's thumb stays where it was, and the rows
    // follow it again at its next change.
    PosZones(0);
    for (Int i = 0; i < kRows; ++i)
        rows_[std::size_t(i)]->setVisible(i < shown_);
    // The strip's ground is painted again (and every row over it) only when the rows shown or
    // their places changed; the rows that moved, showed or hid bring their own repaints.
    if (shown_ != before || top != 0)
        update();
}

void ZoneArrayCont::PosZones(Int offset)
{
    ZoneTop = offset;
    for (Int i = 0; i < kRows; ++i)
        rows_[std::size_t(i)]->move(0, int(kRowStep * i + offset));
    // The scroller shows when the last row's top, unscrolled, reaches the strip's bottom edge;
    // its nine positions are the same for any number of zones.
    const Int last = NoOfZones();
    const bool needed = last >= 0 && last * kRowStep >= height();
    scroll_->setVisible(needed);
    scroll_->reDraw(false);
}

void ZoneArrayCont::resizeEvent(QResizeEvent*)
{
    // As high as the strip on the macOS build, 16 pixels short of its foot elsewhere.
    scroll_->setGeometry(kScrollerLeft, 0, 16, std::max(1, MacModule::MACX ? height() : height() - 16));
    // The rows start from the top again, the thumb staying where it was (as after a fill). Which
    // rows show stays as the last fill left it: a strip never filled shows no row, rather than an
    // empty row 0 standing for a zone no multi has.
    PosZones(0);
}

void ZoneArrayCont::paintEvent(QPaintEvent*)
{
    // The strip's own ground, in the main window's colour; the rows and the scroller lie over it.
    QPainter p(this);
    Global_Module::PaintBackground_MAIN(p, width(), height());
}

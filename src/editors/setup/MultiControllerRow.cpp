#include "editors/setup/MultiControllerRow.h"

#include "controls/CanvasSupport.h"
#include "controls/ControlSlots.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/setup/New_SetupModule.h"
#include "model/Declaration_Module.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "tables/AuxFXDescriptors.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <QPainter>
#include <QMouseEvent>
#include <QWheelEvent>

#include <optional>

namespace S = New_SetupModule;
using Int = MultiControllerRow::Int;

namespace {

// One field of a row: descriptor (caption, range, message index, value-text kind) and place.
struct FieldRow {
    int offset;
    const char* caption;
    int min, max, nrpnP, textKind;
    int left, top, width, height;
    bool visible;
    int cntType, valueLabWidth, align;
    bool bevel;
    int slider;
};

constexpr FieldRow kContinuous[] = {
    {0, "Destination", -1, 181, 0, 188, 204, 24, 190, 22, true, 0, 190, 1, false, 0},
    {2, "Scale", -300, 300, 1, 19, 426, 24, 50, 22, true, 5, 50, 1, true, 140},
    {3, "Add", -128, 127, 2, 0, 500, 24, 50, 22, true, 5, 50, 1, true, 140},
    {4, "Entry", -1, 127, 5, 37, 710, 24, 50, 22, true, 5, 50, 1, true, 140},
    {5, "Exit", -1, 127, 6, 37, 790, 24, 50, 22, true, 5, 50, 1, true, 140},
    {6, "Curve", 1, 9, 7, 14, 570, 24, 100, 22, true, 0, 100, 1, false, 0},
    {7, "Mode", -1, 0, 14, 67, 104, 24, 80, 22, true, 0, 80, 1, false, 0},
};

constexpr FieldRow kSwitch[] = {
    {0, "Destination", -1, 181, 0, 188, 283, 6, 190, 32, true, 0, 190, 0, false, 0},
    {2, "ON Value", -1, 127, 2, 37, 522, 6, 60, 32, true, 5, 60, 0, true, 140},
    {3, "OFF Value", -1, 127, 3, 37, 522, 48, 60, 32, true, 5, 60, 0, true, 140},
    {4, "Entry State", -1, 1, 4, 26, 618, 6, 60, 32, true, 0, 60, 0, false, 0},
    {5, "Exit State", -1, 1, 5, 26, 618, 48, 60, 32, true, 0, 60, 0, false, 0},
    {6, "Type", 0, 1, 6, 25, 133, 48, 90, 32, true, 0, 90, 0, false, 0},
    {7, "Mode", -1, 1, 17, 67, 133, 6, 90, 32, true, 0, 90, 0, false, 0},
    {18, "Velocity", -1, 127, 20, 302, 280, 6, 70, 32, false, 5, 70, 0, true, 140},
};

constexpr FieldRow kKey[] = {
    {0, "Destination", -1, 181, 0, 188, 339, 22, 190, 32, true, 0, 190, 0, false, 0},
    {2, "ON Value", -1, 127, 2, 37, 548, 10, 120, 20, true, 5, 60, 1, true, 140},
    {3, "OFF Value", -1, 127, 3, 37, 548, 36, 120, 20, true, 5, 60, 1, true, 140},
    {4, "Entry State", -1, 1, 4, 26, 682, 10, 132, 20, true, 0, 60, 1, false, 0},
    {5, "Exit State", -1, 1, 5, 26, 682, 36, 132, 20, true, 0, 60, 1, false, 0},
    {6, "Type", 0, 1, 6, 25, 79, 36, 124, 20, true, 0, 88, 1, false, 0},
    {7, "Mode", -1, 1, 17, 67, 79, 10, 124, 20, true, 0, 88, 1, false, 0},
    {8, "Key", -1, 127, 19, 1000, 223, 37, 96, 20, true, 5, 70, 1, true, 0},
    {9, "Do", 0, 1, 18, 303, 223, 10, 96, 20, true, 0, 70, 1, false, 0},
    {18, "Velocity", -1, 127, 20, 302, 199, 62, 120, 32, false, 5, 70, 1, true, 140},
};

const std::string kKeyCaptions[8] = {"Key 1", "Key 2", "Key 3", "Key 4", "Key 5", "Key 6", "Key 7", "Key 8"};

Int zoneNow() { return Declaration_Module::CUR_CHANNEL; }

} // namespace

MultiControllerRow::MultiControllerRow(Kind kind, QWidget* parent) : ControlHost(parent), kind_(kind)
{
    setFocusPolicy(Qt::NoFocus);
    // A value a control changes comes back through the page's own repaint of it; after a press
    // the host copies only the face a pressed LED or button drew itself.
    setInputDrawing(InputDrawing::PressedLedOrButton);
    setMouseTracking(true);
    resize(kWidth, kind == Kind::Continuous ? 54 : 90);
}

MultiControllerRow::~MultiControllerRow() { releaseControls(); }

Int MultiControllerRow::layer() const { return zoneNow(); }

QvrVirPRGCont& MultiControllerRow::field(Int offset) const
{
    const Int p = SW_Index + offset;
    return kind_ == Kind::Continuous ? S::MLT_CNT.ref(p, "MLT_CNT") : S::MLT_SW.ref(p, "MLT_SW");
}

void MultiControllerRow::Construct_Me(Int group, Int base, const std::string& caption, Int top, Int height)
{
    SW_Group = group;
    SW_Index = base;
    SW_Name = caption;
    setGeometry(0, int(top), kWidth, int(height));
    CntP.clear();
    if (kind_ == Kind::Switch)
        SW_MODE = 1;
    switch (kind_) {
    case Kind::Continuous: describeContinuous(); break;
    case Kind::Switch: describeSwitch(); break;
    case Kind::Key: describeKey(); break;
    }
    std::vector<QvrVirPRGCont*> own;
    for (Int p : CntP)
        own.push_back(&(kind_ == Kind::Continuous ? S::MLT_CNT.ref(p, "MLT_CNT") : S::MLT_SW.ref(p, "MLT_SW")));
    setControls(std::move(own));
    setVisible(true);
}

void MultiControllerRow::describeContinuous()
{
    const Int page = SW_Index / 10;
    // Three passes, each over every field: the descriptors, then the places (which make the
    // pictures), then the looks (drawn into them with the ranges and captions set before).
    for (const FieldRow& r : kContinuous)
        field(r.offset).SetCont(SW_Index + r.offset, r.caption, r.min, r.max, descriptors::kDomainSetup, SW_Group, 2,
                                page, r.nrpnP, r.textKind);
    for (const FieldRow& r : kContinuous)
        field(r.offset).InitBounds(r.left, r.top, r.width, r.height, r.visible, 1);
    for (const FieldRow& r : kContinuous)
        field(r.offset).InitApear(r.cntType, r.valueLabWidth, r.align, r.bevel, false, r.slider);
    for (Int k : {7, 2, 3, 4, 5, 6, 0})
        CntP.push_back(SW_Index + k);
}

namespace {

// The fields of a switch or trigger-key row by offset: the table's rows, the eight chord keys
// (10-17) and the eight per-key velocities (20-27) at their places.
const FieldRow* switchFieldRow(MultiControllerRow::Kind kind, Int offset)
{
    static const auto build = [](const FieldRow* rows, std::size_t n, int keyLeft, int keyStep, int keyTop) {
        std::array<FieldRow, 28> all{};
        std::array<bool, 28> has{};
        for (std::size_t i = 0; i < n; ++i) {
            all[std::size_t(rows[i].offset)] = rows[i];
            has[std::size_t(rows[i].offset)] = true;
        }
        for (int i = 0; i < 8; ++i) {
            all[std::size_t(10 + i)] = FieldRow{10 + i, "", -1, 127, 21 + i, 1000, keyLeft + keyStep * i, keyTop, 46, 32,
                                                false, 5, 46, 0, true, 140};
            all[std::size_t(20 + i)] = FieldRow{20 + i, "", 0, 127, 31 + i, 0, keyLeft + keyStep * i, 48, 46, 32,
                                                true, 5, 46, 0, true, 140};
            has[std::size_t(10 + i)] = has[std::size_t(20 + i)] = true;
        }
        return std::pair{all, has};
    };
    static const auto sw = build(kSwitch, std::size(kSwitch), 370, 56, 6);
    static const auto key = build(kKey, std::size(kKey), 360, 60, 10);
    const auto& t = kind == MultiControllerRow::Kind::Key ? key : sw;
    return offset >= 0 && offset < 28 && t.second[std::size_t(offset)] ? &t.first[std::size_t(offset)] : nullptr;
}

std::string switchCaption(const FieldRow& r)
{
    if (r.offset >= 10 && r.offset <= 17)
        return kKeyCaptions[r.offset - 10];
    if (r.offset >= 20 && r.offset <= 27)
        return "Velocity";
    return r.caption;
}

} // namespace

void MultiControllerRow::describeField(Int offset, Int group)
{
    const FieldRow& r = *switchFieldRow(kind_, offset);
    field(offset).SetCont(SW_Index + offset, switchCaption(r), r.min, r.max, descriptors::kDomainSetup, group, 3,
                          SW_Index / 100, r.nrpnP, r.textKind);
}

void MultiControllerRow::placeField(Int offset)
{
    const FieldRow& r = *switchFieldRow(kind_, offset);
    field(offset).InitBounds(r.left, r.top, r.width, r.height, r.visible, 1);
}

void MultiControllerRow::lookField(Int offset)
{
    const FieldRow& r = *switchFieldRow(kind_, offset);
    field(offset).InitApear(r.cntType, r.valueLabWidth, r.align, r.bevel, true, r.slider);
}

void MultiControllerRow::describeSwitch()
{
    auto describe = [&](Int offset) { describeField(offset, SW_Group); };
    auto place = [&](Int offset) { placeField(offset); };
    auto look = [&](Int offset) { lookField(offset); };
    // Every descriptor first; then the places and looks of the controller fields, of the chord
    // keys, of the chord velocity and of the per-key velocities.
    for (Int k : {0, 2, 3, 4, 5, 6, 7})
        describe(k);
    for (Int k = 10; k <= 18; ++k)
        describe(k);
    for (Int k = 20; k <= 27; ++k)
        describe(k);
    for (Int k : {0, 2, 3, 4, 5, 6, 7})
        place(k);
    for (Int k : {0, 2, 3, 4, 5, 6, 7})
        look(k);
    for (Int k = 10; k <= 17; ++k) {
        place(k);
        look(k);
    }
    place(18);
    look(18);
    for (Int k = 20; k <= 27; ++k) {
        place(k);
        look(k);
    }
    for (Int k : {7, 0, 2, 3, 4, 5, 6})
        CntP.push_back(SW_Index + k);
    for (Int k = 10; k <= 18; ++k)
        CntP.push_back(SW_Index + k);
    AddPCount = Int(CntP.size()) - 1;
    for (Int k = 20; k <= 27; ++k)
        CntP.push_back(SW_Index + k);
}

void MultiControllerRow::describeKey()
{
    // Every field of a trigger key carries the trigger-key group, the per-key velocities too, so
    // their edits come back to this page.
    auto describe = [&](Int offset) { describeField(offset, 111); };
    auto place = [&](Int offset) { placeField(offset); };
    auto look = [&](Int offset) { lookField(offset); };
    // The descriptors 0, 2-18; the places, then the looks, of the fields that stand alone; the
    // per-key velocities' descriptors; then the chord keys' places and looks, and the velocities'.
    describe(0);
    for (Int k = 2; k <= 18; ++k)
        describe(k);
    for (Int k : {0, 2, 3, 4, 5, 6, 7, 8, 9, 18})
        place(k);
    for (Int k : {0, 2, 3, 4, 5, 6, 7, 8, 9, 18})
        look(k);
    for (Int k = 20; k <= 27; ++k)
        describe(k);
    for (Int k = 10; k <= 17; ++k) {
        place(k);
        look(k);
    }
    for (Int k = 20; k <= 27; ++k) {
        place(k);
        look(k);
    }
    for (Int k : {7, 0, 2, 3, 4, 5, 6, 8, 9})
        CntP.push_back(SW_Index + k);
    for (Int k = 10; k <= 18; ++k)
        CntP.push_back(SW_Index + k);
    AddPCount = Int(CntP.size()) - 1;
    for (Int k = 20; k <= 27; ++k)
        CntP.push_back(SW_Index + k);
}

bool MultiControllerRow::zoneHolds(Kind kind, Int zone, Int index)
{
    MultiClass* m = Program_Banks_Module::MtnSET.get();
    if (!m || zone < 0 || zone >= m->read_ZONE_COUNT())
        return false;
    try {
        return kind == Kind::Continuous ? m->has_ZONE_Control(zone, index) : m->has_ZONE_Switch(zone, index);
    } catch (const platform::RuntimeException&) {
        return false;
    }
}

bool MultiControllerRow::held() const
{
    return zoneHolds(kind_, zoneNow(), kind_ == Kind::Continuous ? SW_Index / 10 : SW_Index / 100);
}

void MultiControllerRow::applyMode()
{
    if (!held()) {
        for (Int p : CntP)
            (kind_ == Kind::Continuous ? S::MLT_CNT.ref(p, "MLT_CNT") : S::MLT_SW.ref(p, "MLT_SW")).Visible = false;
        return;
    }
    const Int mode = field(kModeOffset).getValue(0, zoneNow());
    auto show = [this](std::initializer_list<Int> offsets, bool on) {
        for (Int k : offsets)
            field(k).Visible = on;
    };
    if (kind_ == Kind::Continuous) {
        if (mode == -1 || mode == 1)
            show({0, 2, 3, 4, 5, 6}, false);
        else if (mode == 0)
            show({0, 2, 3, 4, 5, 6}, true);
        field(kModeOffset).Visible = true;
        return;
    }
    // A switch row shows or hides its chord fields and per-key velocities one at a time, with a
    // turn of the event loop after each (paints and timers only: input, the instrument's answers
    // and window closes wait until the loop has ended); a trigger-key row sets them straight.
    std::optional<platform::LongLoop> loop;
    if (kind_ == Kind::Switch)
        loop.emplace();
    auto range = [this, &loop](Int first, Int last, bool on) {
        for (Int k = first; k <= last; ++k) {
            field(k).Visible = on;
            if (loop && loop->accepted())
                loop->yield();
        }
    };
    const bool key = kind_ == Kind::Key;
    field(6).Visible = true; // "Type" shows in every mode
    switch (mode) {
    case -1:
        range(10, 18, false);
        range(20, 27, false);
        show({0, 2, 3, 4, 5}, false);
        if (key)
            show({8, 9}, false);
        break;
    case 0:
        range(10, 18, false);
        range(20, 27, false);
        show({0, 2, 3, 4, 5}, true);
        if (key)
            show({8, 9}, true);
        break;
    case 1:
        show({0, 2, 3, 4, 5}, false);
        if (key)
            show({8, 9}, true);
        range(10, 18, true);
        // The chord velocity is read for the zone shown, not taken as the field last held it:
        // that value is another zone's after a zone change (the field is drawn only after the
        // row is arranged), and the row would show per-key velocities the zone does not use, or
        // hide the ones it does.
        range(20, 27, field(kVelocityOffset).getValue(0, zoneNow()) < 0);
        break;
    default: break;
    }
    field(kModeOffset).Visible = true;
}

void MultiControllerRow::Update_SW()
{
    applyMode();
    repaintAll();
}

void MultiControllerRow::Par_SetValueS(Int param, bool redraw)
{
    // The mode (and, on rows with chords, the chord velocity) decides which fields show: the
    // row is arranged and drawn again at once. Clearing only the picture and leaving the whole
    // redraw to the zone's next arrival would leave hidden fields on screen that no click
    // reaches, and show newly shown fields only once the instrument answers (for the chord
    // velocity, which asks nothing, only when the page or the zone is shown again). Without
    // redraw the row's picture is drawn and the screen shows it at its next paint.
    if (param == SW_Index + kModeOffset || (kind_ != Kind::Continuous && param == SW_Index + kVelocityOffset)) {
        applyMode();
        if (redraw)
            repaintAll();
        else
            repaintArea(rect(), false);
        return;
    }
    QvrVirPRGCont& c = kind_ == Kind::Continuous ? S::MLT_CNT.ref(param, "MLT_CNT") : S::MLT_SW.ref(param, "MLT_SW");
    if (!c.Visible)
        return;
    repaintControl(&c, redraw);
}

bool MultiControllerRow::is_PerKey() const
{
    if (kind_ == Kind::Continuous)
        return false;
    // The value the field holds, as last read: in the chord mode the row's arrangement has just
    // read it for the zone shown.
    return field(kVelocityOffset).mValue < 0;
}

void MultiControllerRow::Update_ADDP()
{
    if (kind_ == Kind::Continuous)
        return;
    // The per-key velocities in use are drawn into the row's picture, with a turn of the event
    // loop after each (paints and timers; the instrument's input and closes wait), then the row
    // is shown again.
    if (is_PerKey()) {
        platform::LongLoop turns;
        for (std::size_t i = std::size_t(AddPCount + 1); i < CntP.size(); ++i) {
            Par_SetValueS(CntP[i], false);
            turns.yield();
        }
    }
    update();
}

void MultiControllerRow::paintBackground(QPainter& g) { g.fillRect(rect(), QColor::fromRgb(kBackground)); }

void MultiControllerRow::drawLabel(QPainter& g, const char* text, Int offset, int y) const
{
    const QvrVirPRGCont& c = field(offset);
    const QString t = QString::fromUtf8(text);
    const int w = QFontMetrics(g.font()).horizontalAdvance(t);
    g.drawText(int(c.Left + (double(c.width) - w) / 2), y, t);
}

void MultiControllerRow::paintOverlay(QPainter& g)
{
    g.save();
    if (kind_ == Kind::Continuous && held()) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(11);
        g.setFont(f);
        g.setPen(QColor(0xCF, 0xCF, 0xCF));
        const int y = int(field(kModeOffset).Top) - 8;
        drawLabel(g, "Mode", kModeOffset, y);
        if (field(kModeOffset).getValue(0, zoneNow()) == 0) {
            drawLabel(g, "Destination", 0, y);
            drawLabel(g, "Scale", 2, y);
            drawLabel(g, "Offset", 3, y);
            drawLabel(g, "Entry Position", 4, y);
            drawLabel(g, "Exit Value", 5, y);
            drawLabel(g, "Curve", 6, y);
        }
    }
    g.setPen(QColor::fromRgb(kLineColour));
    g.drawLine(2, 0, 840, 0);
    if (BottomLine)
        g.drawLine(2, height() - 1, 840, height() - 1);
    QFont caption(QStringLiteral("Arial"));
    caption.setPixelSize(12);
    caption.setBold(true);
    g.setFont(caption);
    g.setPen(QColor(0xF4, 0xF4, 0xF4));
    g.drawText(20, int(height() / 2.0 + 6), QString::fromStdString(SW_Name));
    g.restore();
}

void MultiControllerRow::mousePressEvent(QMouseEvent* event)
{
    QvrVirPRGCont* c = controlAt(CanvasSupport::pixelAt(event).point());
    ControlHost::mousePressEvent(event);
    // A press that "Mode" did not keep opened its menu (or was a contextual click): the zone is
    // asked for again, so the instrument's own layout of the controller's record comes back.
    if (c && c->caption == "Mode" && !pressedControl() && Program_Banks_Module::MtnSET)
        Program_Banks_Module::MtnSET->Request_Current_Zone();
}

void MultiControllerRow::wheelEvent(QWheelEvent* event)
{
    if (controlAt(CanvasSupport::pixelAt(event).point()) == &field(kModeOffset)) {
        event->accept(); // the wheel never changes a row's mode
        return;
    }
    ControlHost::wheelEvent(event);
}

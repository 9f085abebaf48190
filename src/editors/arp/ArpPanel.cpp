#include "editors/arp/ArpPanel.h"
#include "midi/InstrumentPresence.h"
#include "editors/write/WritePresets.h"

#include "controls/Button_Class.h"
#include "controls/CanvasSupport.h"
#include "controls/ControlDomains.h"
#include "controls/LCDClass.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/SchemeButton.h"
#include "controls/ZoneKeyClass.h"
#include "editors/select/ArpSelect.h"
#include "editors/setup/NoteCatch.h"
#include "midi/DumpReq_Module.h"
#include "model/Arp_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/EventLoop.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace D = Declaration_Module;

namespace {

using Int = ControlHost::Int;

struct Place {
    Int n, left, top, width, kind, valueWidth;
    bool bevel;
    Int slider;
};
// The first column, the same in both domains. The key zone's two controls lie left of the
// panel: the key-zone bar shows and sets them.
constexpr Place kFirst[] = {
    {16, 90, 2, 50, 1, 86, false, 0},    {9, 390, 2, 140, 0, 100, false, 0},
    {7, 40, 62, 184, 0, 100, false, 0},  {14, 40, 90, 184, 0, 100, true, 198},
    {10, 40, 90, 336, 2, 50, true, 198}, {12, 40, 118, 336, 2, 50, true, 198},
    {15, 40, 118, 248, 0, 164, false, 0}, {19, 40, 146, 184, 0, 100, false, 0},
    {20, 40, 174, 336, 2, 50, true, 198}, {21, 40, 174, 248, 0, 164, false, 0},
    {3, 40, 202, 184, 0, 100, true, 198}, {2, 40, 230, 336, 2, 50, true, 198},
    {4, 40, 230, 248, 0, 164, false, 0},  {6, -815, 96, 54, 5, 50, true, 0},
    {5, -815, 119, 54, 5, 50, true, 0},
};
// The second column: top in a program, top in a zone (-1 not placed).
struct Second {
    Int n, left, topProgram, topZone, width, kind, valueWidth;
    bool bevel;
    Int slider;
};
constexpr Second kSecond[] = {
    {23, 460, -1, 34, 184, 0, 100, false, 0},  {17, 460, 62, -1, 336, 2, 66, true, 198},
    {18, 460, 90, -1, 336, 2, 50, true, 198},  {8, 460, 118, 62, 184, 0, 100, false, 0},
    {1, 460, 146, 90, 336, 2, 50, true, 198},  {13, 460, 174, 118, 336, 2, 50, true, 198},
    {11, 460, 202, 146, 184, 0, 100, false, 0},
};

constexpr const char* kTitle = "Arp Settings";
constexpr const char* kZoneModeRefused = "The Arp Mode cannot be changed here. Select Arp Presets instead.";

Button_Class* button(QWidget* parent, const char* caption, QRect at, const char* tip)
{
    Button_Class* b = controls::schemeButton(parent, caption, at, QColor(35, 35, 35), 10, 3);
    b->setToolTip(QString::fromLatin1(tip));
    return b;
}

} // namespace

ArpPanel::ArpPanel(QWidget* parent) : ControlHost(parent)
{
    // A value a control changes comes back through the page's own repaint of it; after a press
    // the host copies only the face a pressed LED or button drew itself.
    setInputDrawing(InputDrawing::PressedLedOrButton);
    ParKZ = new ZoneKeyClass(this);
    ParKZ->setGeometry(96, 31, 336, 18);
    ParKZ->hide();
    KeyLab = new QLabel(QStringLiteral("Key Zone:"), this);
    KeyLab->setGeometry(40, 29, 54, 18);
    KeyLab->setFont(CanvasSupport::arial(11));
    KeyLab->setStyleSheet(QStringLiteral("color: #E8E8E8; background: transparent;"));
    KeyLab->hide();
    ParKZ->ValueChangedL = [this](Int key) {
        if (QvrVirPRGCont* c = control(6))
            c->PutValue(channel(), layer(), key);
    };
    ParKZ->ValueChangedR = [this](Int key) {
        if (QvrVirPRGCont* c = control(5))
            c->PutValue(channel(), layer(), key);
    };
    ParKZ->MoveL = [this](Int, Int) {
        controls::QVRACT = control(6);
        controls::ACT_READY = controls::QVRACT != nullptr;
    };
    ParKZ->MoveR = [this](Int, Int) {
        controls::QVRACT = control(5);
        controls::ACT_READY = controls::QVRACT != nullptr;
    };
    ParKZ->Click = [this] {
        const std::string tag = ModeX == Arp_Module::kZone ? "S432" : "P432";
        NoteCatch::instance().ShowMe(tag, 0, layer(), ParKZ->mValueL, ParKZ->mValueR);
    };

    aLCD = new LCDClass(this);
    aLCD->setGeometry(150, 1, 220, 20);
    aLCD->style = 0;
    aLCD->Add_Label(0, 0, 220, 20, false, 13, true, Qt::white);
    aLCD->SetCaption(0, "Edited Arp", 0, 0);
    aLCD->Click = [this](Int) {
        if (Arp_Module::ArpLib_on && copyClose)
            copyClose();
        if (QvrVirPRGCont* c = control(22))
            ArpSelect::instance().ShowArpSelect(33, c);
    };
    aLCD->installEventFilter(this);

    ButWRITE = button(this, "Save Arp", QRect(561, -31, 60, 20), "Save ARP settings");
    ButWRITE->hide();
    // Saves the preset the instrument holds under the name the display shows.
    ButWRITE->Click = [this] { WriteARP::instance().ShowWrite(WriteARP::kArpPreset, aLCD->Caption[0]); };
    ButCOPY = button(this, "Copy From", QRect(622, 1, 74, 20), "Copy Arp from other Programs");
    ButMD = button(this, "Mode", QRect(696, 1, 54, 20), "Select Sequencer Step change mode");
    ButRQ = button(this, "Receive", QRect(750, 1, 54, 20), "Receive current Arp settings");
    ButCOPY->Click = [this] {
        if (D::ArpSelect_win)
            ArpSelect::ifOpen([](ArpSelect& w) { w.close(); });
        if (copyFrom)
            copyFrom();
    };
    ButMD->Click = [this] { showModeMenu(); };
    // The button asks the instrument: off line that is refused at once in one line.
    ButRQ->Click = [this] {
        if (!InstrumentPresence::refuseOffLine("receiving the arpeggiator"))
            Request();
    };

    TimerReqArp.setSingleShot(true);
    TimerReqArp.setInterval(kRequestMs);
    QObject::connect(&TimerReqArp, &QTimer::timeout, this, [this] { Request(); });
}

ArpPanel::~ArpPanel() { releaseControls(); }

QvrVirPRGCont* ArpPanel::control(Int n) const { return n >= 1 && n <= 23 ? par_[static_cast<size_t>(n)].get() : nullptr; }

void ArpPanel::Initilize(Int domain)
{
    ModeX = domain;
    releaseControls();
    const bool zone = domain == Arp_Module::kZone;
    // A zone has no "Copy From": the remaining buttons close up on the (hidden) "Save Arp".
    ButCOPY->setVisible(!zone);
    if (zone) {
        ButMD->move(ButWRITE->x() + ButWRITE->width(), ButMD->y());
        ButRQ->move(ButMD->x() + ButMD->width(), ButRQ->y());
    } else {
        ButMD->move(696, ButMD->y());
        ButRQ->move(750, ButRQ->y());
    }
    // The key-zone bar goes with the controls: left standing, it would show the key zone of the
    // arpeggiator shown before until the new one's data is laid out.
    ParKZ->hide();
    KeyLab->hide();
    Initialize_QVRPRG_ini_Arp(domain);
    Initialize_QVRPRG_IF_Arp(domain);
    // Hit-testing and painting run in parameter order: 1 to 21 in a program, 1 to 16, 19 to 21
    // and 23 in a zone.
    std::vector<QvrVirPRGCont*> list;
    for (Int n = 1; n <= 23; ++n)
        if (n != 22 && (zone ? n != 17 && n != 18 : n != 23))
            list.push_back(par_[static_cast<size_t>(n)].get());
    setControls(list);
    repaintAll();
}

void ArpPanel::Initialize_QVRPRG_ini_Arp(Int domain)
{
    releaseControls();
    for (auto& p : par_)
        p.reset();
    // Slots 0 and 24 to 50 stay empty (nothing uses them); the event loop has its turn after each
    // of the 51 slots all the same.
    platform::LoopTurns turns(nullptr);
    for (Int n = 0; n <= 50; ++n) {
        if (n >= 1 && n <= 23) {
            const auto& p = Arp_Module::parameter(n);
            auto c = std::make_unique<QvrVirPRGCont>();
            const auto a = Arp_Module::address(domain, n);
            c->SetCont(n, p.caption, p.min, p.max, domain, 470, a[0], a[1], a[2], p.labelCode);
            par_[static_cast<size_t>(n)] = std::move(c);
        }
        turns.yield();
    }
}

void ArpPanel::Initialize_QVRPRG_IF_Arp(Int domain)
{
    const bool zone = domain == Arp_Module::kZone;
    auto place = [&](Int n, Int left, Int top, Int width, Int kind, Int valueWidth, bool bevel, Int slider) {
        QvrVirPRGCont& c = *par_[static_cast<size_t>(n)];
        c.InitBounds(left, top, width, 24, n == 9, 1);
        c.InitApear(kind, valueWidth, 1, bevel, true, slider);
    };
    for (const Place& p : kFirst)
        place(p.n, p.left, p.top, p.width, p.kind, p.valueWidth, p.bevel, p.slider);
    for (const Second& s : kSecond) {
        const Int top = zone ? s.topZone : s.topProgram;
        if (top >= 0)
            place(s.n, s.left, top, s.width, s.kind, s.valueWidth, s.bevel, s.slider);
        else
            par_[static_cast<size_t>(s.n)]->Visible = false; // not placed in this domain
    }
    // The preset number: no place of its own, the preset display stands for it.
    par_[22]->Visible = false;
}

Int ArpPanel::FindControl(Int x, Int y) const
{
    const QvrVirPRGCont* c = controlAt(QPoint(int(x), int(y)));
    return c ? c->xIndex : -1;
}

void ArpPanel::reDrawRect(Int x, Int y, Int w, Int h, bool) { repaintArea(QRect(int(x), int(y), int(w), int(h))); }

void ArpPanel::RestoreMe()
{
    move(110, 270);
    resize(786, 420);
    setVisible(true);
}

void ArpPanel::HideMe()
{
    setVisible(false);
    move(50, -1001);
    resize(20, 10);
}

void ArpPanel::Par_SetValueS(Int n)
{
    if (QvrVirPRGCont* c = control(n); c && c->Visible)
        repaintControl(c);
}

void ArpPanel::Par_SetVisibleS(Int n, bool visible)
{
    QvrVirPRGCont* c = control(n);
    if (!c)
        return;
    c->Visible = visible;
    repaintArea(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
}

void ArpPanel::UpdateARP(const std::array<Int, 24>& v)
{
    values_ = v;
    switch (v[9]) {
    case -1: Mode_0(); break;
    case 1: Mode_2(); break;
    // A mode this panel does not offer (the block may hold any byte) still shows the block's own
    // values: in the classic layout, "Mode" showing the number as it came. Left as it was, the
    // panel would show the values of the arpeggiator shown before.
    default:
    case 0: Mode_1(); break;
    }
    repaintAll();
}

namespace {
void showAll(ArpPanel& panel, std::initializer_list<Int> ns, bool on)
{
    for (Int n : ns)
        panel.Par_SetVisibleS(n, on);
}
} // namespace

void ArpPanel::Mode_0()
{
    ParKZ->setVisible(false);
    KeyLab->setVisible(false);
    showAll(*this, {1, 2, 3, 4, 6, 5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 19, 21, 20}, false);
    if (ModeX == Arp_Module::kZone)
        showAll(*this, {23}, false);
    else
        showAll(*this, {17, 18}, false);
}

void ArpPanel::Mode_1()
{
    const std::array<Int, 24>& v = values_;
    ParKZ->Set_Zone(v[6], v[5]);
    ParKZ->setVisible(true);
    KeyLab->setVisible(true);
    placeLimitOption(false);
    showAll(*this, {6, 5, 16}, true);
    showAll(*this, {10}, false);
    showAll(*this, {7}, true);
    if (ModeX == Arp_Module::kZone) {
        showAll(*this, {23}, true);
    } else {
        showAll(*this, {17}, true);
        showAll(*this, {18}, v[17] >= 20);
    }
    showAll(*this, {8, 1, 13, 14}, true);
    if (v[14] == 0 || v[14] == 1) {
        showAll(*this, {12}, v[14] == 0);
        showAll(*this, {15}, v[14] == 1);
        showAll(*this, {11}, v[14] == 0);
    }
    showAll(*this, {19}, true);
    showAll(*this, {20}, v[19] == 5);
    showAll(*this, {21}, v[19] == 6);
    showAll(*this, {3}, true);
    if (v[3] == 0 || v[3] == 1) {
        showAll(*this, {2}, v[3] == 0);
        showAll(*this, {4}, v[3] == 1);
    }
}

void ArpPanel::Mode_2()
{
    const std::array<Int, 24>& v = values_;
    ParKZ->Set_Zone(v[6], v[5]);
    ParKZ->setVisible(true);
    KeyLab->setVisible(true);
    showAll(*this, {6, 5, 16, 7, 10}, true);
    if (ModeX == Arp_Module::kZone) {
        showAll(*this, {23}, true);
    } else {
        showAll(*this, {17}, true);
        showAll(*this, {18}, v[17] >= 20);
    }
    placeLimitOption(true);
    showAll(*this, {8}, true);
    showAll(*this, {1, 11, 12, 13, 14, 15, 19, 21, 20, 2, 3, 4}, false);
}

void ArpPanel::placeLimitOption(bool stepMode)
{
    // A program's "Limit Option" sits under "Fraction", at top 118. The step mode shows it, but
    // cuts the panel to the 122 pixels above the grid (the grid starts at 115): left there, the
    // setting would lie under the grid, shown as editable yet out of the musician's reach. In
    // that mode it moves up beside "Latch", inside the panel.
    QvrVirPRGCont* c = control(8);
    if (!c || ModeX != Arp_Module::kProgram)
        return;
    const Int left = stepMode ? 236 : 460, top = stepMode ? 62 : 118;
    if (c->Left == left && c->Top == top)
        return;
    Par_SetVisibleS(8, false);
    c->Left = left;
    c->Top = top;
}

void ArpPanel::Changed_StepNumber() { TimerReqArp.start(); }

void ArpPanel::Request()
{
    if (ModeX == Arp_Module::kProgram)
        DumpReq_Module::ASK_PROGRAM_ARP(0, layer());
    else if (ModeX == Arp_Module::kZone)
        DumpReq_Module::ASK_SETUP_ZONE(0, layer());
}

void ArpPanel::setTitle(const QString& text)
{
    if (QWidget* w = window(); w && w != this)
        w->setWindowTitle(text);
}

void ArpPanel::showModeMenu()
{
    MenuTree::Node root = MenuTree::Node::submenu("");
    MenuTree::Node slider = MenuTree::Node::leaf("Slider", 200), draw = MenuTree::Node::leaf("Draw", 500);
    slider.checked = !Arp_Module::SeqDrawSteps;
    draw.checked = Arp_Module::SeqDrawSteps;
    root.add(slider);
    root.add(draw);
    const QPoint below = ButMD->mapToGlobal(QPoint(0, ButMD->height()));
    const auto chosen = PopupMenu::choose(root, below.x(), below.y());
    if (chosen && *chosen == 200)
        Arp_Module::SeqDrawSteps = false;
    else if (chosen && *chosen == 500)
        Arp_Module::SeqDrawSteps = true;
}

void ArpPanel::mousePressEvent(QMouseEvent* e)
{
    QvrVirPRGCont* c = controlAt(CanvasSupport::pixelAt(e).point());
    Cur_Cnt = c ? c->xIndex : -1;
    zoneModePress_ = false;
    if (Cur_Cnt == 9 && ModeX == Arp_Module::kZone) {
        // A zone's mode comes with its preset: the control gets nothing, whichever button
        // pressed it, and nothing is asked of the instrument.
        zoneModePress_ = true;
        setTitle(QString::fromLatin1(kZoneModeRefused));
        e->accept();
        return;
    }
    ControlHost::mousePressEvent(e);
    // The menu of "Mode" has done its work by now; the instrument's answer lays the steps out.
    if (Cur_Cnt == 9)
        Changed_StepNumber();
}

void ArpPanel::mouseReleaseEvent(QMouseEvent* e)
{
    if (zoneModePress_) {
        zoneModePress_ = false;
        setTitle(ownTitle ? ownTitle() : QString::fromLatin1(kTitle));
        // A click is over before the title could be read: the line stays at the box until the
        // pointer moves on.
        QToolTip::showText(e->globalPosition().toPoint(), QString::fromLatin1(kZoneModeRefused), this);
        e->accept();
        return;
    }
    // Only a press the control took ends in a release of its own: one on the caption of "Number
    // Steps" changed nothing and asks for nothing.
    if (Cur_Cnt == 10 && pressedControl())
        Changed_StepNumber();
    ControlHost::mouseReleaseEvent(e);
}

void ArpPanel::wheelEvent(QWheelEvent* e)
{
    QvrVirPRGCont* c = controlAt(CanvasSupport::pixelAt(e).point());
    const Int n = c ? c->xIndex : -1;
    if (n == 9) {
        e->accept(); // the wheel never changes the mode
        return;
    }
    ControlHost::wheelEvent(e);
    if (n == 10)
        Changed_StepNumber();
}

bool ArpPanel::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == aLCD && e->type() == QEvent::Wheel) {
        presetWheel(static_cast<QWheelEvent*>(e));
        return true;
    }
    return ControlHost::eventFilter(watched, e);
}

void ArpPanel::presetWheel(QWheelEvent* e)
{
    e->accept();
    QvrVirPRGCont* c = control(22);
    const int down = CanvasSupport::wheelDown(e);
    const Int step = CanvasSupport::wheelStep(CanvasSupport::kLoneControl, down);
    if (!c || step == 0)
        return;
    const Int v = c->mValue + step;
    if (v < c->Min || v > c->Max)
        return;
    // The number is sent; a preset the editor holds under it is shown at once.
    c->PutValue(channel(), layer(), v);
}

void ArpPanel::paintOverlay(QPainter& painter)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(QColor(0xF4, 0xF4, 0xF4));
    painter.drawText(40, 15, QStringLiteral("Arp"));
}

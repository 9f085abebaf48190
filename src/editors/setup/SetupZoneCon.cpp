#include "editors/setup/SetupZoneCon.h"

#include "controls/Button_Class.h"
#include "controls/ControlSlots.h"
#include "controls/Graphics_Module.h"
#include "controls/LCDClass.h"
#include "controls/NoteIndClass.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ZoneKeyClass.h"
#include "controls/ZoneVelClass.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/NoteCatch.h"
#include "editors/setup/VeloCatch.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "model/SetupValueLabels.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cstdio>

namespace S = New_SetupModule;
using Int = SetupZoneCon::Int;

namespace {

QvrVirPRGCont& zone(Int p) { return S::MLT_ZONE.ref(p, "MLT_ZONE"); }
Int current() { return Declaration_Module::CUR_CHANNEL; }
bool multiThere() { return bool(Program_Banks_Module::MtnSET); }

// The controls that exist only to carry a value the bars and the display edit.
constexpr Int kCarriers[] = {17, 18, 34, 35, 93};

} // namespace

SetupZoneCon::SetupZoneCon(QWidget* parent) : ControlHost(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // A value a control changes comes back through the page's own repaint of it; after a press
    // the host copies only the face a pressed LED or button drew itself.
    setInputDrawing(InputDrawing::PressedLedOrButton);
    resize(kWidth, kHeight);
    S::Initialize_QVRSTP_IF_Zone();

    LCD = new LCDClass(this);
    LCD->setGeometry(16, 14, 206, 33);
    LCD->style = 0;
    // One caption slot: the program's number and name (the other captions are kept, not drawn).
    LCD->Add_Label(2, 16, 40, 15, false, 10, false, QColor(0xE9, 0xE9, 0xE9));
    LCD->Click = [](Int slot) {
        // The program chooser of the zone ("Program Assign" shows the program selector).
        if (slot == 0)
            zone(93).Show_Menu(0, current(), 0, 0);
    };
    LCD->installEventFilter(this);

    ButP = new Button_Class(this);
    ButP->setGeometry(131, 54, 92, 18);
    ButP->Caption = "Edit Program";
    ButP->FontSize = 10;
    ButP->TextColor = QColor(0xDD, 0xDD, 0xDD);
    ButP->RC = 15;
    ButP->GC = 25;
    ButP->BC = 35;
    ButP->Style = 0;
    ButP->setFocusPolicy(Qt::NoFocus);
    ButP->Click = [this] {
        if (!multiThere() || !EditProgram)
            return;
        // The zone's edit buffer is the one numbered like the zone, whatever MIDI channel the
        // zone plays on.
        const Int z = current();
        if (z < 0 || z > 15)
            return;
        EditProgram(z, Program_Banks_Module::MtnSET().read_ZONE_Common_Program(z));
    };

    ZoneKey = new ZoneKeyClass(this);
    ZoneKey->setGeometry(417, 12, 336, 18);
    ZoneKey->ValueChangedL = [](Int v) { zone(17).PutValue(0, current(), v); };
    ZoneKey->ValueChangedR = [](Int v) { zone(18).PutValue(0, current(), v); };
    ZoneKey->MoveL = [](Int, Int) {
        controls::QVRACT = &zone(17);
        controls::ACT_READY = true;
    };
    ZoneKey->MoveR = [](Int, Int) {
        controls::QVRACT = &zone(18);
        controls::ACT_READY = true;
    };
    ZoneKey->Click = [this] { NoteCatch::instance().ShowMe("Szone", 0, current(), ZoneKey->mValueL, ZoneKey->mValueR); };

    NoteInd = new NoteIndClass(this);
    NoteInd->setGeometry(449, 32, 307, 5);

    VelZone = new ZoneVelClass(this);
    VelZone->setGeometry(784, 16, 55, 150);
    VelZone->Caption = "Vel Zone";
    VelZone->ValueChangedB = [](Int v) { zone(34).PutValue(0, current(), v); };
    VelZone->ValueChangedT = [](Int v) { zone(35).PutValue(0, current(), v); };
    VelZone->Click = [this] { VeloCatch::instance().ShowMe("Szone", 0, current(), VelZone->mValueB, VelZone->mValueT); };

    QImage skin(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    Graphics_Module::PunchGroupSkin(skin);
    std::vector<QvrVirPRGCont*> own;
    for (Int p : kControls)
        own.push_back(&zone(p));
    setControls(std::move(own));
    setGlazedSkin(skin);
}

SetupZoneCon::~SetupZoneCon() { releaseControls(); }

Int SetupZoneCon::layer() const { return current(); }

bool SetupZoneCon::valuesHeld() const
{
    // Before a multi came (off line) or with fewer zones than the shown one, every zone control's
    // read would fail at every repaint of the window.
    return multiThere() && Program_Banks_Module::MtnSET->zoneHeld(current());
}

void SetupZoneCon::RestoreMe()
{
    setGeometry(110, 55, kWidth, kHeight);
    setVisible(true);
}

void SetupZoneCon::HideMe()
{
    setVisible(false);
    move(110, -1000);
}

std::vector<std::string> SetupZoneCon::programCaptions(Int n)
{
    std::vector<std::string> c(5);
    c[0] = Setup_Module::programText(n);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04lld", static_cast<long long>(n));
    c[1] = digits;
    if (Declaration_Module::MtnOBJ && n >= 0 && n < MtnClass::kSlots) {
        const auto& p = Declaration_Module::MtnOBJ->Program[n];
        if (p.OK()) {
            c[2] = Program_Banks_Module::categoryMain(p.CatM());
            c[3] = Program_Banks_Module::categorySub(p.CatM(), p.CatS());
        }
    }
    return c;
}

bool SetupZoneCon::zoneActive() const
{
    // Read from the zone shown, never from a value the control kept for another zone.
    return multiThere() && zone(2).getValue(0, current()) == 2;
}

void SetupZoneCon::UpdateZN(Int z)
{
    if (!multiThere())
        return;
    MultiClass& m = Program_Banks_Module::MtnSET();
    RepaintBatch batch;
    const Int program = m.read_ZONE_Common_Program(z);
    LCD->SetCaptions(programCaptions(program), 0, 0);
    // The zone's program is not copied into the zone's edit buffer here: the strip is filled at
    // every showing and for every zone the instrument sends, and the copy would throw away an
    // unsaved edit in that buffer without a word. "Edit Program" brings it.
    // The arrow keys over the display step the zone's program from the one it shows.
    zone(93).mValue = program;
    ZoneKey->Set_Zone(m.read_ZONE_Common_Key_Zone_Low(z), m.read_ZONE_Common_Key_Zone_High(z));
    VelZone->Set_Zone(m.read_ZONE_Common_Velocity_Low(z), m.read_ZONE_Common_Velocity_High(z));
    for (Int p : kControls)
        Par_SetValueZn(p, false);
    set_muted();
}

void SetupZoneCon::applyVelocityMode(bool repaint)
{
    // The mode of the zone shown, read from the multi (a control keeps the last zone's value).
    const bool fixed = zone(37).getValue(0, current()) != 0;
    zone(38).Visible = fixed;
    for (Int p : {36, 31, 33})
        zone(p).Visible = !fixed;
    if (repaint)
        repaintArea(velocityArea());
}

void SetupZoneCon::Par_SetValueZn(Int param, bool repaint)
{
    if (param == 37 && zoneActive()) {
        applyVelocityMode(repaint);
        if (!repaint)
            return;
    }
    // A parameter without its control raises (NilObjectException).
    QvrVirPRGCont& c = zone(param);
    if (!c.Visible)
        return;
    repaintControl(&c);
}

void SetupZoneCon::Update_Additional(Int z)
{
    if (z == current())
        Par_SetValueZn(96, true);
}

void SetupZoneCon::set_muted()
{
    const bool active = zoneActive();
    for (Int p : kControls)
        zone(p).Visible = active;
    VelZone->setVisible(active);
    ButP->setVisible(active);
    zone(2).Visible = true;
    if (active)
        applyVelocityMode(false);
    repaintAll();
}

bool SetupZoneCon::eventFilter(QObject* watched, QEvent* event)
{
    // While the pointer rests on the display, the arrow keys step the zone's program.
    if (watched == LCD && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)) {
        controls::QVRACT = &zone(93);
        controls::ACT_READY = true;
    }
    return ControlHost::eventFilter(watched, event);
}

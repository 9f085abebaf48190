#include "editors/select/PatternSelectors.h"

#include "controls/Button_Class.h"
#include "controls/LibControl.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/arp/ArpEdit.h"
#include "editors/master/New_MasterControls.h"
#include "editors/patterns/PattShiftControl.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/IOClass.h"
#include "midi/IncomingViews.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/StepPattern.h"
#include "model/StoredObjectLists.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"
#include "model/Win_Manage_Module.h"

#include <QCloseEvent>

namespace D = Declaration_Module;
using Int = PatternSelector::Int;

namespace {

constexpr QColor kBackground(0x32, 0x34, 0x38);
constexpr Int kArpShiftParameter = 15;
constexpr Int kArpVelocityParameter = 21;
constexpr Int kIntonationMapControl = 400;
constexpr Int kMasterIntonationControl = 12;
constexpr Int kLastIntonationTable = 132;

const PatternSelector::Family kShift{
    .typeCode = 163,
    .title = "Shift Pattern Select",
    .size = {360, 472},
    .minimum = {360, 428},
    .allHeading = "All Patterns:",
    .sortedCaption = "A...Z",
    .lastId = StoredObjectLists::kLastId,
    .grid = {0, 22, 193, 440},
    .ok = {287, 434, 52, 18},
    .selectNone = {244, 404, 95, 18},
    .library = {-512, 2, 600, 465},
    .selectNoneAboveOK = true,
    .viewMenu = false,
};
const PatternSelector::Family kVelocity{
    .typeCode = 164,
    .title = "Velocity Pattern Select",
    .size = {843, 428},
    .minimum = {384, 428},
    .allHeading = "All Patterns:",
    .sortedCaption = "Sorted A...Z",
    .lastId = StoredObjectLists::kLastId,
    .grid = {0, 22, 193, 386},
    .ok = {771, 400, 52, 18},
    .selectNone = {222, 400, 95, 18},
    .library = {-512, -18, 600, 465},
    .selectNoneAboveOK = false,
    .viewMenu = true,
};
const PatternSelector::Family kIntonation{
    .typeCode = 103,
    .title = "Intonation Select",
    .size = {384, 400},
    .minimum = {384, 400},
    .allHeading = "All Tables:",
    .sortedCaption = "A...Z",
    .lastId = kLastIntonationTable,
    .grid = {0, 22, 193, 364},
    .ok = {321, 368, 52, 18},
    .selectNone = {214, 368, 95, 18},
    .library = {-512, 32, 600, 465},
    .selectNoneAboveOK = false,
    .viewMenu = false,
};

const StoredObject* storedAt(Int typeCode, Int id)
{
    if (!D::MtnOBJ || id < 1 || id > StoredObjectLists::kLastId)
        return nullptr;
    const StoredObject& o = D::MtnOBJ->ObjectOf(typeCode, id);
    return o.OK() ? &o : nullptr;
}

// The arpeggiator control of an opening, while the arpeggiator window still shows that domain.
// A pick goes to the channel and layer the window was opened for, not to whatever the current
// channel or the arpeggiator window shows by then: the window stays open while the instrument
// may change the current channel, and a pick would then overwrite the pattern of a program or
// zone the musician did not open it for.
QvrVirPRGCont* arpControl(Int parameter, Int domain)
{
    if (!D::ArpEdit_ON)
        return nullptr;
    ArpEdit* w = ArpEdit::existing();
    if (!w || w->DomainType != domain)
        return nullptr;
    return w->control(parameter);
}

} // namespace

// ---- The frame the three share ----

PatternSelector::PatternSelector(const Family& family)
    : ObjectSelector(family.typeCode, family.allHeading, kBackground), family_(family)
{
    setWindowTitle(family.title);
    followsWrites = true;
    setMinimumSize(family.minimum);
    setMaximumSize(2000, 2000);
    resize(family.size);
    listLast = family.lastId;

    Grid->setGeometry(family.grid);
    Grid->Initialize(40, 130, 0, 2, QColor(0x14, 0x16, 0x18));
    Grid->SetCustomColors(9, false);
    ExitC->setGeometry(family.ok);
    ExitC->Bold = family.viewMenu;
    ButSelNone = makeButton("SELECT NONE ", family.selectNone, 11, 95);
    ButSelNone->RC = 80;
    ButSelNone->GC = 20;
    ButSelNone->BC = 60;
    ButSelNone->Bold = family.viewMenu;
    ButSelNone->Click = [this] {
        SelectObject(0);
        close();
    };
    ButView->setGeometry(131, 2, 62, 18);
    if (!family.viewMenu)
        ButView->Click = [this] { GridShow_Type(GridMode % 4 + 1); };
    libraryPlace_ = family.library;

    GridShow_Type(kFound);
}

PatternSelector::~PatternSelector() = default;

std::string PatternSelector::buttonCaption(Int view) const
{
    switch (view) {
    case kSorted: return family_.sortedCaption;
    default: return shortViewCaption(view);
    }
}

void PatternSelector::SelectObject(Int id)
{
    // Any ID is recorded; the control takes only what lies in its range. An empty slot is applied like any other: the control takes its ID. Choosing none keeps
    // the intonation selector's last choice.
    if (id > 0 || family_.typeCode != kIntonation.typeCode) {
        MBn = id / 128;
        MPr = id - 128 * MBn;
        Cur_Obj = id;
    }
    apply(id);
}

void PatternSelector::ResizeMe()
{
    const int H = height(), W = width();
    Grid->ResizeMe(H - Grid->y(), Grid->width());
    ExitC->move(W - 60, H - 40);
    ButSelNone->move(ButSelNone->x(), family_.selectNoneAboveOK ? ExitC->y() - 30 : ExitC->y());
    if (libraryOpen()) {
        LibC->setGeometry(0, 0, W, H);
        LibC->ResizeMe();
    }
    Grid->PaintMe();
}

void PatternSelector::libraryShown(bool shown)
{
    ObjectSelector::libraryShown(shown);
    ButSelNone->setVisible(!shown);
}

void PatternSelector::open()
{
    libraryColour_ = background_;
    Grid->PaintMe();
    show();
    raise();
    activateWindow();
}

void PatternSelector::closeEvent(QCloseEvent* e)
{
    ObjectSelector::closeEvent(e);
}

// ---- Shift patterns ----

PatShiftEdit::PatShiftEdit() : PatternSelector(kShift)
{
    attachWindow(this, {.openFlag = nullptr, .openCount = &D::PatShiftEdit_win, .closesOnModeChange = true, .modeCloseOrder = 6,
                        .frontEditorCode = 0, .editCommands = {}});
    // The panel is never shown here; with its key entry on it still takes notes from the instrument.
    PSC = new PattShiftControl(this);
    PSC->setGeometry(197, 2, 1039, 390);
    PSC->hide();
    keyViews_ = std::make_unique<IncomingViews::Views>();
    keyViews_->shiftPatternKey = [this](Int note) {
        if (PSC->acceptArpKey())
            PSC->SetByKey(note);
    };
    keyRegistration_ = std::make_unique<ViewRegistration<IncomingViews::Views>>(keyViews_.get());
    ButLib->raise();
}

PatShiftEdit::~PatShiftEdit() = default;

void PatShiftEdit::ShowMe(Int kind, Int domain, Int channel, Int layer)
{
    DomX = kind;
    Domain = domain;
    Channel = channel;
    Layer = layer;
    open();
}

void PatShiftEdit::apply(Int id)
{
    if (QvrVirPRGCont* c = arpControl(kArpShiftParameter, Domain))
        c->PutValue(Channel, Layer, id);
}

void PatShiftEdit::closeEvent(QCloseEvent* e)
{
    keyRegistration_.reset();
    forgetInstance();
    PatternSelector::closeEvent(e);
}

// ---- Velocity patterns ----

PatVelEdit::PatVelEdit() : PatternSelector(kVelocity)
{
    attachWindow(this, {.openFlag = nullptr, .openCount = &D::PatVelEdit_win, .closesOnModeChange = true, .modeCloseOrder = 5,
                        .frontEditorCode = 0, .editCommands = {}});
    PSC = new PattShiftControl(this);
    PSC->setGeometry(197, 2, 1039, 386);
    PSC->SetPatType(StepPattern::kVelocityPatternType);
    ButLib->raise();
}

void PatVelEdit::ShowMe(Int kind, Int domain, Int channel, Int layer)
{
    DomX = kind;
    Domain = domain;
    Channel = channel;
    Layer = layer;
    open();
}

void PatVelEdit::SelectObject(Int id)
{
    // In song mode there is no arpeggiator to set: the choice is only recorded.
    if (Win_Manage_Module::Mtn_Mode != 0 && Win_Manage_Module::Mtn_Mode != 1) {
        MBn = id / 128;
        MPr = id - 128 * MBn;
        Cur_Obj = id;
        return;
    }
    PatternSelector::SelectObject(id);
}

void PatVelEdit::apply(Int id)
{
    if (QvrVirPRGCont* c = arpControl(kArpVelocityParameter, Domain))
        c->PutValue(Channel, Layer, id);
    // The editor shows the chosen pattern; "none" leaves it as it is. The window keeps the size
    // the musician gave it.
    if (const StoredObject* o = storedAt(kVelocity.typeCode, id))
        PSC->SetPattern(id, static_cast<const ObjPatVelClass*>(o)->Get_Data(), o->Name());
}

void PatVelEdit::libraryShown(bool shown)
{
    PatternSelector::libraryShown(shown);
    PSC->setVisible(!shown);
}

void PatVelEdit::closeEvent(QCloseEvent* e)
{
    forgetInstance();
    PatternSelector::closeEvent(e);
}

// ---- Intonation tables ----

PatIntEdit::PatIntEdit() : PatternSelector(kIntonation)
{
    attachWindow(this, {.openFlag = nullptr, .openCount = &D::PatIntEdit_win, .closesOnModeChange = true, .modeCloseOrder = 4,
                        .frontEditorCode = 0, .editCommands = {}});
    ButLib->raise();
}

void PatIntEdit::ShowMe(Int kind, Int domain, Int channel)
{
    DomX = kind;
    ModeX = domain;
    // The program page names its channel; a pick goes to that program even when the current
    // channel changes while the window is open (the instrument may change it), rather than
    // overwriting the intonation map of a program the musician did not open the window for.
    Channel = channel >= 0 && channel <= 15 ? channel : D::CUR_CHANNEL;
    open();
}

void PatIntEdit::SelectObject(Int id)
{
    if (id == 0) {
        // "None" keeps the last chosen table on record.
        apply(0);
        return;
    }
    PatternSelector::SelectObject(id);
}

void PatIntEdit::apply(Int id)
{
    QvrVirPRGCont* c = nullptr;
    if (ModeX == 711)
        c = New_MasterModule::MSTPAR(kMasterIntonationControl);
    else if (ModeX == 701)
        c = New_ProgramModule::QVRCOM(kIntonationMapControl);
    // A table outside the control's range (above the master's 2048) is not applied.
    if (!c || id < c->Min || id > c->Max)
        return;
    if (ModeX == 711)
        c->PutValue(0, 0, id);
    else
        c->PutValue(Channel, 0, id);
}

void PatIntEdit::closeEvent(QCloseEvent* e)
{
    forgetInstance();
    PatternSelector::closeEvent(e);
}

// ---- Openers ----

namespace PatternSelectors {

void install()
{
    ProgramPageHooks::hooks().PatIntEdit_ShowMe = [](Int channel) { PatIntEdit::instance().ShowMe(14, 701, channel); };
    // The global settings' "Intonation" (master control 12) chooses the master's table.
    New_MasterModule::settingsWindowHooks().intonationSelector = [] { PatIntEdit::instance().ShowMe(14, 711); };
    // An object received or saved while a selector is open lists that view again rather than
    // only redrawing its rows: a redraw alone would leave an object that arrived in an empty slot
    // missing from the "Found", "A...Z" and "User" lists (and a deleted one still listed).
    TransferHooks::setListChanged("PatternSelectors", [](Int typeCode) {
        auto relist = [](auto& w) { w.GridShow_Type(w.GridMode); };
        if (typeCode == kShift.typeCode)
            PatShiftEdit::ifOpen(relist);
        else if (typeCode == kVelocity.typeCode)
            PatVelEdit::ifOpen(relist);
        else if (typeCode == kIntonation.typeCode)
            PatIntEdit::ifOpen(relist);
    });
    // After a delete the open selector of that kind lists every slot, the emptied one among them.
    TransferHooks::setObjectDeleted("PatternSelectors", [](Int typeCode) {
        auto listAll = [](auto& w) { w.GridShow_Type(ObjectSelector::kAll); };
        if (typeCode == kShift.typeCode)
            PatShiftEdit::ifOpen(listAll);
        else if (typeCode == kVelocity.typeCode)
            PatVelEdit::ifOpen(listAll);
        else if (typeCode == kIntonation.typeCode)
            PatIntEdit::ifOpen(listAll);
    });
}

bool openForArpeggiator(Int parameter, Int domain, Int channel, Int layer)
{
    if (parameter == kArpShiftParameter)
        PatShiftEdit::instance().ShowMe(9, domain, channel, layer);
    else if (parameter == kArpVelocityParameter)
        PatVelEdit::instance().ShowMe(10, domain, channel, layer);
    else
        return false;
    return true;
}

} // namespace PatternSelectors

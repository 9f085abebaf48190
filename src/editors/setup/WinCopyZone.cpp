/*
 * Copies one zone of a stored multi into the edit multi and then waits for the instrument's
 * answer. A row chosen in the grid goes to GridAction, which records the source in FromPN and
 * labels the zone buttons; a button click goes to paste, which changes the edit multi, sets
 * Pending and starts the two-second timer. While the window stays open, an acknowledgement, a
 * refusal or the timeout ends that wait, each through endWait. Closing must detach the two
 * ReceiveHooks listeners, because they hold a pointer to the window.
 */
#include "editors/setup/WinCopyZone.h"
#include "editors/shell/WindowKeyEvent.h"

#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/LayButtonClass.h"
#include "controls/QvrGridControl.h"
#include "controls/ZoneSumClass.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "midi/ReceiveHooks.h"
#include "midi/Speech_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/ObjMultiClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace D = Declaration_Module;
using Int = WinCopyZone::Int;

namespace {

// The tops fall into four groups of four, with a step of 25 between groups (115 to 140, for
// example) and 22 or 23 inside them. The last button ends at 417, above the OK button at 428.
constexpr int kZoneTops[16] = {48, 70, 92, 115, 140, 163, 186, 209, 234, 257, 280, 303, 328, 351, 374, 397};

// The order of the tests matters: the store must exist and id must lie in 1 to kSlots - 1 before
// Multi is indexed. Id 0 never counts as stored.
bool storedMulti(Int id) { return D::MtnOBJ && id >= 1 && id < MtnClass::kSlots && D::MtnOBJ->Multi[id].OK(); }

} // namespace

WinCopyZone::WinCopyZone() : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(472, 458);
    attachWindow(this, {.openFlag = &D::WinCopyZone_Win, .closesOnModeChange = true, .modeCloseOrder = 17});

    StatCompleted = new QLabel(this);
    StatCompleted->setGeometry(14, 4, 100, 20);
    StatCompleted->setStyleSheet(QStringLiteral("QLabel { color: #000000; background: transparent; font-size: 11px; }"));
    StatCompleted->setVisible(false);

    ZoneS = new ZoneSumClass(this);
    ZoneS->setGeometry(123, 4, 336, 38);
    ZoneS->setVisible(false);

    ButF = new Button_Class(this);
    ButF->setGeometry(14, 24, 60, 18);
    ButF->Caption = "Found";
    ButF->FontSize = 10;
    ButF->OpenMe = [this] {
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(92);
        ButF->Style = s.style;
        ButF->TextColor = QColor::fromRgb(s.textColor);
    };
    // GridMode holds the view the next click will show, not the one on screen: after the
    // constructor's GridShow_Type(1) it is 2, so the first click sorts by name.
    ButF->Click = [this] { GridShow_Type(GridMode); };

    SpGrid = new QvrGridControl(this);
    SpGrid->setGeometry(14, 46, 227, 400);
    SpGrid->Initialize(40, 170, 100, 2, QColor(0x14, 0x16, 0x18));
    SpGrid->SetCustomColors(2, false);
    SpGrid->DisplayType = 2;
    SpGrid->HeadHeight = 24;
    SpGrid->RowHeight = 20;
    SpGrid->TextSize = 12;
    SpGrid->ColorHeadFore = QColor(226, 226, 226);
    SpGrid->MultiSelect = SpGrid->MultiSelectON = SpGrid->DragON = false;
    SpGrid->setFocusPolicy(Qt::StrongFocus);
    SpGrid->iTalk = "Select Setup Zones";
    // The All view also lists slots without a stored multi; those rows get their number and an
    // empty name.
    SpGrid->GetCaption = [](Int value, Int column) -> std::string {
        if (column == 0)
            return std::to_string(value);
        if (column == 1 && storedMulti(value))
            return D::MtnOBJ->Multi[value].Name();
        return {};
    };
    SpGrid->ValueChanged = [this](Int value, Int) { GridAction(value); };

    for (int j = 0; j < 16; ++j) {
        auto* b = new LayButtonClass(this);
        b->setGeometry(255, kZoneTops[j], 203, 20);
        b->NotCentered = true;
        b->RC = 11;
        b->GC = 24;
        b->BC = 38;
        b->iTalk = "Zone";
        b->setVisible(false);
        b->Click = [this, j] { paste(j); };
        ButL[std::size_t(j)] = b;
    }

    ExitC = new Button_Class(this);
    ExitC->setGeometry(406, 428, 52, 18);
    ExitC->Caption = "OK";
    ExitC->FontSize = 11;
    ExitC->OpenMe = [this] {
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(5);
        ExitC->Style = s.style;
        ExitC->TextColor = QColor::fromRgb(s.textColor);
    };
    ExitC->Click = [this] { close(); };

    TimerComplete.setSingleShot(true);
    TimerComplete.setInterval(2000);
    connect(&TimerComplete, &QTimer::timeout, this, [this] { TimerComplete_Action(); });
    TimerComp.setSingleShot(true);
    TimerComp.setInterval(1200);
    connect(&TimerComp, &QTimer::timeout, this, [this] { TimerComp_Action(); });

    // The size test comes first so that bytes 4 and 8 can be read from a short message without
    // running past its end. Pending keeps answers to zone messages sent from elsewhere from
    // changing the status here.
    ReceiveHooks::acknowledgementListener = [this](const std::string& text) {
        // An acknowledgement of a multi (11) zone (part 2) message.
        if (Pending && text.size() >= 11 && uint8_t(text[4]) == 11 && uint8_t(text[8]) == 2)
            completed();
    };
    ReceiveHooks::refusalListener = [this](const std::string& text) {
        // The instrument refused a multi (11) zone (part 2) message: that ends the paste at once,
        // its line already shown.
        if (Pending && text.size() >= 11 && uint8_t(text[4]) == 11 && uint8_t(text[8]) == 2)
            notConfirmed();
    };
    // Comes last because it uses both SpGrid and ButF.
    GridShow_Type(1);
}

void WinCopyZone::ShowMeType(Int zone)
{
    ToZone = zone;
    setWindowTitle(QStringLiteral("Paste to Zone %1 From...").arg(zone + 1));
    show();
    raise();
    activateWindow();
    SpGrid->setFocus();
}

// Views 1, 2 and 4 pass an explicit id list, view 3 just the highest slot number. The count passed
// leaves out entry 0: stored multis 3 and 7 give the list 0, 3, 7 and the count 2. An unknown view
// changes nothing.
void WinCopyZone::GridShow_Type(Int view)
{
    std::vector<Int> ids{0}; // the grid's list carries an unused entry 0
    const Int first = view == 4 ? 4096 : 1;
    if (view == 1 || view == 2 || view == 4) {
        for (Int id = first; id < MtnClass::kSlots; ++id)
            if (storedMulti(id))
                ids.push_back(id);
        // Sorting starts after entry 0 so that it keeps its place, and being stable it leaves
        // multis of the same name in id order. The store is dereferenced without a test because
        // storedMulti has accepted each id compared.
        if (view == 2)
            std::stable_sort(ids.begin() + 1, ids.end(),
                             [](Int a, Int b) { return D::MtnOBJ->Multi[a].Name() < D::MtnOBJ->Multi[b].Name(); });
    }
    switch (view) {
    case 1:
        SpGrid->ChangeMode(1, ids, Int(ids.size()) - 1, "Found:");
        ButF->SetCaption("Found");
        GridMode = 2;
        break;
    case 2:
        SpGrid->ChangeMode(1, ids, Int(ids.size()) - 1, "Sorted A...Z:");
        ButF->SetCaption("A...Z");
        GridMode = 3;
        break;
    case 3:
        SpGrid->ChangeMode(0, {}, MtnClass::kSlots - 1, "All Setups:");
        ButF->SetCaption("All");
        GridMode = 4;
        break;
    case 4:
        SpGrid->ChangeMode(1, ids, Int(ids.size()) - 1, "User:");
        ButF->SetCaption("User");
        GridMode = 1;
        break;
    default: return;
    }
    ButF->PicUP();
}

// Zone index 0 with program 12 named "Piano" reads "1    0012  Piano". A program outside the store
// or not stored keeps its number and has no name.
std::string WinCopyZone::zoneCaption(Int j, Int program)
{
    char id[16];
    std::snprintf(id, sizeof id, "%04lld", static_cast<long long>(program));
    std::string name;
    if (D::MtnOBJ && program >= 0 && program < MtnClass::kSlots && D::MtnOBJ->Program[program].OK())
        name = D::MtnOBJ->Program[program].Name();
    return std::to_string(j + 1) + "    " + id + "  " + name;
}

void WinCopyZone::GridAction(Int id)
{
    // An id below 1 leaves the earlier choice and its buttons as they were.
    if (id < 1)
        return;
    FromPN = id;
    // The pressed button marks a zone of the multi chosen before, so it is released before the new
    // zones appear.
    for (LayButtonClass* b : ButL)
        if (b->mValue)
            b->SetValue(false);
    if (!storedMulti(id)) {
        for (LayButtonClass* b : ButL)
            b->setVisible(false);
        return;
    }
    const ObjMultiClass& m = D::MtnOBJ->Multi[id];
    Speech_Module::Talk("Multi " + std::to_string(id) + "  " + m.Name());
    // The count comes from the stored image (a file may say more than 16): one button per zone.
    const Int n = std::clamp<Int>(m.FUN_Zone_Count(), 0, 16);
    for (Int j = 0; j < 16; ++j) {
        LayButtonClass* b = ButL[std::size_t(j)];
        if (j < n) {
            b->setCaption(zoneCaption(j, m.FUN_Zone_Program(j)));
            b->setVisible(true);
        } else {
            b->setVisible(false);
        }
    }
}

void WinCopyZone::paste(Int k)
{
    // FromPN stays 0 until a row has been chosen.
    if (FromPN == 0) {
        platform::messageBox("Select Multi from the List");
        return;
    }
    // Makes the sixteen buttons act as one group with only button k pressed; SetValue is called
    // just where the state differs.
    for (Int j = 0; j < 16; ++j) {
        LayButtonClass* b = ButL[std::size_t(j)];
        if (b->mValue != (j == k))
            b->SetValue(j == k);
    }
    // MtnSET raises when there is no edit multi, which leaves Pending unset and the buttons
    // enabled. The target zone is read at the click, not taken from ToZone, which ShowMeType uses
    // for the title.
    MultiClass& m = Program_Banks_Module::MtnSET();
    const Int zone = D::CUR_CHANNEL;
    // Nothing was pasted or sent then: the model says why where the multi or zone is unfit, and an
    // empty slot or a missing zone is left without its word.
    if (!m.Function_Paste_Zone_From(FromPN, k, zone)) {
        setStatus(QStringLiteral("Not pasted."), true);
        return;
    }
    // The listeners do not check which zone an answer belongs to, so the buttons stay disabled
    // until endWait and only one paste from here is awaited at a time.
    Pending = true;
    setStatus(QStringLiteral("Sending..."), false);
    TimerComplete.start();
    for (LayButtonClass* b : ButL)
        b->setEnabled(false);
    ZoneS->SetZone(m.ZoneSumValues(zone));
    ZoneS->setVisible(true);
    // The zone plays the program it names now, as a zone pasted from the clipboard does.
    Setup_Menu_Module::ZonePasted();
}

void WinCopyZone::TimerComplete_Action()
{
    if (Pending)
        notConfirmed();
}

void WinCopyZone::TimerComp_Action() { StatCompleted->setVisible(false); }

// Clearing Pending makes the listeners ignore later answers, and stopping the timer keeps an
// answered paste from being reported as unconfirmed.
void WinCopyZone::endWait()
{
    Pending = false;
    TimerComplete.stop();
    for (LayButtonClass* b : ButL)
        b->setEnabled(true);
}

void WinCopyZone::completed()
{
    endWait();
    setStatus(QStringLiteral("Completed."), true);
}

void WinCopyZone::notConfirmed()
{
    // The instrument refused the zone or did not answer in time: the editor's copy holds it, the
    // instrument may not.
    endWait();
    setStatus(QStringLiteral("Not confirmed."), false);
}

// With hideSoon the line disappears after 1.2 seconds. Otherwise the hide timer is stopped, or one
// left running by an earlier "Completed." would wipe out "Sending..." too early.
void WinCopyZone::setStatus(const QString& text, bool hideSoon)
{
    StatCompleted->setText(text);
    StatCompleted->setVisible(true);
    if (hideSoon)
        TimerComp.start();
    else
        TimerComp.stop();
}

// The window is deleted after closing, so the listeners that captured it are cleared and the
// single instance is forgotten here. A paste still waiting gets no status any more, but the edit
// multi keeps the zone.
void WinCopyZone::closeEvent(QCloseEvent* e)
{
    TimerComplete.stop();
    TimerComp.stop();
    ReceiveHooks::acknowledgementListener = nullptr;
    ReceiveHooks::refusalListener = nullptr;
    forgetInstance();
    QWidget::closeEvent(e);
}

void WinCopyZone::keyPressEvent(QKeyEvent* e)
{
    // Escape and Ctrl+W close, Return and Enter are left to the focused control, and every other
    // key plays on the computer-keyboard piano.
    // Closing is not counted as handling the key.
    if (WindowKeyEvent::asksClose(e)) {
        close();
        e->ignore();
        return;
    }
    const int code = Win_Manage_Module::keyCode(e->key(), e->text().toStdString());
    // A key without a code never reaches Select_Key. A result of 999 closes the window, 100 passes
    // the key to QWidget, and other results play a note.
    const Int selected = code == 0 ? 0 : D::Select_Key(std::string(1, char(code)));
    if (selected == 999) {
        close();
        e->ignore();
        return;
    }
    if (code == 0 || selected == 100) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (Win_Manage_Module::PlayNoteON)
        Win_Manage_Module::PlayNoteON(std::string(1, char(code)));
    // The key counts as handled even when no PlayNoteON is installed, so it does not travel on to
    // a parent.
    e->accept();
}

void WinCopyZone::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x44, 0x47, 0x4D));
}

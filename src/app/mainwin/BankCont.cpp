#include "app/mainwin/BankCont.h"

#include "controls/CategoryControl.h"

#include <QPointer>
#include "model/ObjectNameTexts.h"
#include "editors/shell/ProgramReplace.h"

#include "app/CommandModule.h"
#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "app/Mtn_Program_Setup_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/BankLists.h"
#include "controls/ButtonFrame.h"
#include "controls/ColourScheme.h"
#include "controls/ControlPictures.h"
#include "controls/GlassDimmer.h"
#include "app/mainwin/ChannelCon.h"
#include "app/mainwin/MainFunctions.h"
#include "app/mainwin/MultiBankMenu.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "controls/Button_Class.h"
#include "controls/ButtonChanClass.h"
#include "controls/LCDClass.h"
#include "platform/Exceptions.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/ZoneSummaryClass.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/RenWin.h"
#include "midi/IOClass.h"
#include "midi/ReceiveHooks.h"
#include "midi/Write_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace D = Declaration_Module;
namespace T = TMAIN_Module;

namespace {

// The front panel: the aluminium band (its picture is this wide, and stretched in a wider
// browser), its top and height, and the metal bars above and below it.
constexpr int kBandWidth = 1030;
constexpr int kBandTop = 17;
constexpr int kBandHeight = 116;
constexpr int kBarStep = 360;
constexpr int kBottomBarTop = 132;
constexpr int kFrameLeftPrg = 440;
constexpr int kFrameLeftMlt = 398;
constexpr int kFrameWidth = 416;
constexpr int kZoneStripLeft = 256;
constexpr int kZoneStripTop = 310;
constexpr int kCatsTop = 306;

void setupDisplay(LCDClass& lcd)
{
    lcd.style = 1;
    lcd.Add_Label(4, 21, 280, 20, false, 12, true, Qt::white);                 // number and name
    lcd.Add_Label(4, -1, 87, 15, false, 9, false, QColor(0xE9, 0xE9, 0xE9));  // main category
    lcd.Add_Label(1, 70, 107, 15, false, 9, false, QColor(0xE9, 0xE9, 0xE9)); // sub category
    lcd.Add_Label(80, 70, 81, 15, false, 9, false, QColor(0xE9, 0xE9, 0xE9)); // layers / -Zuv-
    // A fifth text "FM" has no slot: the display draws it as its own white mark.
}

} // namespace

BankCont::BankCont(QWidget* parent) : QWidget(parent)
{
    captions_.bank = this;
    multiLines_.bank = this;
    storedPrograms_.bank = this;
    resize(1202, 528);
    // The user level's change asks the browser standing last for its repaint.
    Global_Module::BankViewRedraw = [self = QPointer<BankCont>(this)] {
        if (self)
            self->reDraw();
    };
    listenToStoredObjectReplies();

    LCD_prg = new LCDClass(this);
    LCD_prg->setGeometry(134, 34, 150, 82);
    LCD_prg->Cat_Type = 0;
    setupDisplay(*LCD_prg);
    LCD_mlt = new LCDClass(this);
    LCD_mlt->setGeometry(160, 34, 150, 82);
    LCD_mlt->hide();
    LCD_mlt->Cat_Type = 1;
    LCD_mlt->style = 1;
    // The multi display has the name line alone: its other lines are kept but not drawn.
    LCD_mlt->Add_Label(4, 21, 280, 20, false, 12, true, Qt::white);
    LCD_prg->Click = [this](Int slot) {
        // Held to the 16 channels: a current channel outside them would read past the programs.
        if (slot == 0 && D::CUR_Prg[std::size_t(std::clamp<Int>(D::CUR_CHANNEL, 0, 15))] > 4095)
            RenameProgramHere_prg();
    };
    LCD_mlt->Click = [this](Int slot) {
        if (slot == 0 && D::CUR_SetNo > 4095)
            RenameSetupHere_mlt();
    };

    ButPRG = makeButton("PROGRAM", "Program Mode", 330, 33);
    ButMLT = makeButton("MULTI", "Multi Mode", 330, 64);
    ButGLB = makeButton("GLOBAL", "Master and MIDI settings", 420, 33);
    ButMix = makeButton("MIXER", "", 510, 33);
    ButCC = makeButton("CONTROLS", "", 510, 65);
    ButCHN = makeButton("CHANNEL", "Select Program Channel", 16, 34);
    ButINFO = makeButton("PARAMS", "", 16, 64);
    ButEDIT = makeButton("EDIT", "Edit Current Program", 16, 96);
    mButFILE = makeButton("FILE", "", 410, 170, 88);
    mButMIDI = makeButton("MIDI", "", 506, 170, 88);
    mButWRITE = makeButton("WRITE", "Save/Write Current Program", 602, 170, 88);
    mButLIB = makeButton("LIBRARIAN", "", 698, 170, 88);
    ButFX = makeButton("EFFECT", "", 522, -34);
    ButSONG = makeButton("SONG", "Song Mode", 330, 96);
    ButSONG->hide(); // a click on it does nothing
    ButCHN->FunctionType = 0;
    ButEDIT->FunctionType = 1;
    mButFILE->FunctionType = 2;
    mButMIDI->FunctionType = 3;
    mButWRITE->FunctionType = 4;
    mButLIB->FunctionType = 4; // not used: its click opens the librarian in every mode
    ButPRG->Click = [] { T::Belmar_SelectMode(1); };
    ButMLT->Click = [] { T::Belmar_SelectMode(0); };
    ButGLB->Click = [] { T::Belmar_SelectMode(3); };
    ButFX->Click = [] { T::Belmar_SelectMode(5); };
    ButMix->Click = [] { T::BarButClick(0); };
    ButCC->Click = [] { T::open("controls"); };
    ButINFO->Click = [] { T::open("info"); };
    mButLIB->Click = [] { T::open("librarian"); };
    // Hover: the mode buttons answer while enabled, the window buttons and SONG always (the Hesta
    // face draws its caption in its own colour, so the stored text colour does not show).
    const auto hover = [](Button_Class* b, bool onlyEnabled) {
        const auto tint = [b, onlyEnabled](QColor colour) {
            if (onlyEnabled && !b->isEnabled())
                return;
            b->TextColor = colour;
            b->PicUP();
        };
        b->MouseEnter = [tint] { tint(QColor(221, 255, 255)); };
        b->MouseExit = [tint] { tint(QColor(255, 255, 255)); };
    };
    for (Button_Class* b : {ButPRG, ButMLT, ButGLB, ButFX})
        hover(b, true);
    for (Button_Class* b : {ButMix, ButINFO, ButCC, ButSONG})
        hover(b, false);
    for (Button_Class* b : {ButCHN, ButEDIT, mButFILE, mButMIDI, mButWRITE})
        b->Click = [this, b] { T::FunctionButton(*this, b->FunctionType, b->x(), b->y(), b->height()); };
    // CHANNEL, EDIT, FILE and MIDI take the keyboard focus and are reached with Tab.
    for (Button_Class* b : {ButCHN, ButEDIT, mButFILE, mButMIDI})
        b->setFocusPolicy(Qt::StrongFocus);

    PRGGrid = new QvrPrgGridControl(this);
    PRGGrid->setGeometry(16, 155, 362, 424);
    PRGGrid->Initialize(40, 46, 144, 120, 4, QColor(0x03, 0x04, 0x05));
    PRGGrid->SetCustomColors(1, false);
    // The pointer entering a list puts its view frame's search box away.
    PRGGrid->MouseEnter = [this] { FrameView_prg->hideSearch(); };
    // An ID outside the store names no stored object: read, it would take the caption from memory
    // past the store's ends.
    PRGGrid->GetCaption = [](Int id, Int column) -> std::string {
        if (id < 0 || id >= MtnClass::kSlots || !D::MtnOBJ)
            return {};
        const ObjProgramClass& p = D::MtnOBJ->Program[std::size_t(id)];
        switch (column) {
        // The grid asks 0 for the number, 1 for the name and 2 for the category's name.
        case 0: return std::to_string(id);
        case 1: return p.Name();
        // A slot without data has main category 0, named like any other.
        case 2: return Program_Banks_Module::categoryMain(p.CatM());
        default: return {};
        }
    };
    PRGGrid->GetCatM = [](Int id) -> Int {
        return id >= 0 && id < MtnClass::kSlots && D::MtnOBJ ? D::MtnOBJ->Program[std::size_t(id)].CatM() : 0;
    };
    PRGGrid->GetCatS = [](Int id) -> Int {
        return id >= 0 && id < MtnClass::kSlots && D::MtnOBJ ? D::MtnOBJ->Program[std::size_t(id)].CatS() : 0;
    };
    PRGGrid->ValueChanged = [this](Int id, Int) {
        const Int ch = D::CUR_CHANNEL;
        // The program being edited, clicked again (a double click's first press): it already
        // plays, and its edits stay.
        if (ProgramReplace::editing(ch, id))
            return;
        if (!T::Select_Program(ch, id))
            PRGGrid->SetValue(D::CUR_Prg[std::size_t(ch)], false); // the list shows what still plays
    };
    PRGGrid->PopHeader = [this](Int) { SETCHANNEL->ShowMe(); };
    // The first press of a double click selected the program; the second opens its editor.
    PRGGrid->Double_Click = [] { T::open("edit-program"); };
    PRGGrid->Pop = [this](Int id, Int column, Int x, Int y) {
        const QPoint g = PRGGrid->mapToGlobal(QPoint(int(x), int(y)));
        T::PRGGridPop_prg(*this, id, column, g.x(), g.y());
    };
    PRGGrid->setFocusPolicy(Qt::StrongFocus);

    SpGrid = new QvrGridControl(this);
    SpGrid->setGeometry(160, 155, 227, 404);
    SpGrid->Initialize(40, 170, 100, 2, QColor(0x03, 0x04, 0x05));
    SpGrid->SetCustomColors(1, false);
    SpGrid->setRows(2048); // IDs 1-2048 until a view lists others
    SpGrid->MouseEnter = [this] {
        if (FrameView_mlt->searchVisible())
            T::Show_Search_Box_mlt(false);
    };
    SpGrid->GetCaption = [](Int id, Int column) -> std::string {
        if (id < 0 || id >= MtnClass::kSlots || !D::MtnOBJ)
            return {};
        // 0 the number, 1 the name; the list asks for nothing else.
        switch (column) {
        case 0: return std::to_string(id);
        case 1: return D::MtnOBJ->Multi[std::size_t(id)].Name();
        default: return {};
        }
    };
    SpGrid->ValueChanged = [this](Int id, Int) {
        if (T::Select_Setup(id))
            showMulti(id);
    };
    SpGrid->Double_Click = [] { T::open("edit-multi"); };
    // A contextual click in the number or name column: the multi's own menu (the list has made it
    // current).
    SpGrid->Pop = [this](Int id, Int column, Int x, Int y) {
        if (column > 1)
            return;
        const QPoint g = SpGrid->mapToGlobal(QPoint(int(x), int(y)));
        Menu_Module::PopUpSetupInBank(id, g.x(), g.y());
    };
    SpGrid->setFocusPolicy(Qt::StrongFocus);

    FrameView_prg = new ButtonFrame("VIEW", this);
    FrameView_prg->setGeometry(410, 190, kFrameWidth, 96);
    FrameView_prg->addButton("USER", "", 12, 24, 92, [this] { T::Org_User_Prg(*this); });
    FrameView_prg->addButton("A...Z", "", 112, 24, 92, [this] { T::BOrgClick_prg(*this, 1); });
    FrameView_prg->addButton("By Name", "Search by Name", 212, 24, 92, [this] { T::BOrgClick_prg(*this, 3); });
    FrameView_prg->addButton("By ID", "Search by ID#", 312, 24, 92, [this] { T::BOrgClick_prg(*this, 4); });
    FrameView_prg->addButton("All Programs", "", 12, 60, 92, [this] { T::AllPrograms(*this); });
    FrameView_prg->addButton("Found", "", 112, 60, 92, [this] { T::BOrgClick_prg(*this, 2); });
    FrameView_prg->searchBox(212, 60, 191);
    FrameView_prg->SearchResult = [this](Int id) {
        if (!ProgramReplace::editing(D::CUR_CHANNEL, id) && !T::Select_Program(D::CUR_CHANNEL, id))
            return;
        // Every program has its row while the search box is open: it is selected where it stands.
        PRGGrid->SetValue(id, false);
    };

    // The frame's clicks list the category in this browser's program grid (the frame asks no
    // location of it: 0, the main window's).
    CategoryControl::mainWindowList() = [bank = QPointer<BankCont>(this)](Int n) {
        if (bank)
            T::FillList_Category(*bank, n);
    };
    FrameCats = new CategoryControl(this, 410, 280);

    FrameView_mlt = new ButtonFrame("VIEW", this);
    FrameView_mlt->setGeometry(467, 190, kFrameWidth, 96);
    // USER puts a shown search box away first, as every button of the frame does; the user view
    // itself (also asked for by the writers) leaves the box as it stands.
    FrameView_mlt->addButton("USER", "", 12, 24, 92, [this] {
        T::Show_Search_Box_mlt(false);
        T::Org_User_Mlt(*this);
    });
    FrameView_mlt->addButton("A...Z", "", 112, 24, 92, [this] { T::BOrgClick_mlt(*this, 1); });
    FrameView_mlt->addButton("By Name", "Search by Name", 212, 24, 92, [this] { T::BOrgClick_mlt(*this, 3); });
    FrameView_mlt->addButton("By ID", "Search by ID#", 312, 24, 92, [this] { T::BOrgClick_mlt(*this, 4); });
    FrameView_mlt->addButton("All Multis", "", 12, 60, 92, [this] { T::BOrgClick_mlt(*this, 0); });
    FrameView_mlt->addButton("Found", "", 112, 60, 92, [this] { T::BOrgClick_mlt(*this, 2); });
    FrameView_mlt->searchBox(212, 60, 191);
    // A multi the store cannot put on the instrument is refused by the selection (said once): made
    // the list's current row it would name as current a multi the instrument was never told to
    // play and the display does not show, so the list is left as it is.
    FrameView_mlt->SearchResult = [this](Int id) {
        if (T::Select_Setup(id)) {
            showMulti(id);
            SpGrid->SetValue(id, true);
        }
    };

    ZoneArr = new ZoneArrayCont(this);
    // Made at the top the multi arrangement gives it, not 31 pixels higher: a resize in program
    // mode fits the hidden strip's height from its top, and from the higher top it would come
    // out 31 pixels too tall, its scroller's end and its last rows below the window's edge until
    // the window was resized again.
    ZoneArr->setGeometry(kZoneStripLeft, kZoneStripTop, 731, 481);
    ZoneArr->hide();
    // A click on a zone's row opens the multi editor on that zone: the zone becomes current (the
    // channel multi mode keeps), then the editors are opened.
    ZoneArr->ZoneClicked = [](Int zone) {
        D::CUR_CHANNEL = zone;
        Mtn_Program_Setup_Module::zCUR_CHANNEL = zone;
        T::open("edit-multi");
        T::open("edit-zone", zone);
    };

    SETCHANNEL = new ChannelCon(this);
    SETCHANNEL->ShownChanged = [this](bool shown) {
        FrameCats->setEnabled(!shown);
        FrameView_prg->setEnabled(!shown);
    };
    orderTabs();
    // The opening step: the function buttons' top for good, and their first width. The places
    // above are the browser's as made; the main window then applies the program arrangement.
    for (Button_Class* b : {mButFILE, mButMIDI, mButWRITE, mButLIB})
        b->move(b->x(), 160);
    for (Button_Class* b : {mButFILE, mButMIDI, mButWRITE, mButLIB})
        b->resize(72, b->height());
}

void BankCont::orderTabs()
{
    // Tab goes through the browser in the order of its form (hidden controls are passed over):
    // the multi view frame, the program list, FILE, MIDI, the multi list, the category and
    // program view frames, the channel picker, CHANNEL, EDIT and the zone strip. A frame's own
    // controls keep their order inside it; the lists of the search boxes' pop-ups are windows of
    // their own and not in the chain.
    std::vector<QWidget*> chain;
    const auto taken = [&chain](const QWidget* w) {
        return std::any_of(chain.begin(), chain.end(), [w](const QWidget* t) { return t == w || t->isAncestorOf(w); });
    };
    const auto take = [&](QWidget* w) {
        std::vector<QWidget*> all{w};
        for (QWidget* c : w->findChildren<QWidget*>())
            all.push_back(c);
        for (QWidget* c : all)
            if ((c->focusPolicy() & Qt::TabFocus) && !c->focusProxy() && c->window() == window() && !taken(c))
                chain.push_back(c);
    };
    // The view frames' own orders, then their search boxes: the multi frame A...Z, Found,
    // By Name, All Multis, By ID, USER; the program frame All Programs, A...Z, Found, By Name,
    // By ID, USER.
    const auto takeFrame = [&](ButtonFrame* frame, std::initializer_list<const char*> captions) {
        for (const char* caption : captions)
            if (Button_Class* b = frame->button(caption))
                take(b);
        take(frame);
    };
    takeFrame(FrameView_mlt, {"A...Z", "Found", "By Name", "All Multis", "By ID", "USER"});
    for (QWidget* w : std::initializer_list<QWidget*>{FrameView_mlt, mButLIB, LCD_prg, ButMLT, ButPRG, ButGLB, LCD_mlt,
                                                      PRGGrid, mButWRITE, mButFILE, mButMIDI, SpGrid, FrameCats,
                                                      FrameView_prg, SETCHANNEL, ButMix, ButINFO, ButCHN, ButEDIT,
                                                      ZoneArr, ButCC}) {
        if (w == FrameView_prg)
            takeFrame(FrameView_prg, {"All Programs", "A...Z", "Found", "By Name", "By ID", "USER"});
        else
            take(w);
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

Button_Class* BankCont::makeButton(const std::string& caption, const std::string& tooltip, int left, int top,
                                   int width)
{
    auto* b = new Button_Class(this);
    b->Caption = caption;
    b->FontSize = 10;
    b->Style = 102;
    b->setGeometry(left, top, width, 25);
    if (!tooltip.empty())
        b->setToolTip(QString::fromStdString(tooltip));
    return b;
}

void BankCont::Arrange_Me(Int mode)
{
    if (mode == 1)
        Arrange_Mlt();
    else if (mode == 0)
        Arrange_Prg();
    else
        return;
    mode_ = mode;
    // The painting's places of the function buttons, given with the repaint asked for here.
    placeFunctionButtons();
    update();
}

// Each arrangement sets only what it names: a control it hides is also parked far to the left
// (CHANNEL and PARAMS keep their places), and one it shows gets its place back.
void BankCont::Arrange_Prg()
{
    const auto left = [](QWidget* w, int x) { w->move(x, w->y()); };
    LCD_mlt->hide();
    left(LCD_mlt, -1010);
    left(LCD_prg, 134);
    LCD_prg->show();
    ButCHN->show();
    ButINFO->show();
    SpGrid->hide();
    left(SpGrid, -1016);
    PRGGrid->show();
    left(PRGGrid, 16);
    FrameView_mlt->hide();
    left(FrameView_mlt, -1410);
    left(mButFILE, 410);
    left(mButMIDI, 510);
    left(mButWRITE, 610);
    left(mButLIB, 710);
    mButMIDI->show();
    mButLIB->show();
    left(FrameView_prg, kFrameLeftPrg);
    left(FrameCats, kFrameLeftPrg);
    FrameView_prg->move(FrameView_prg->x(), 196);
    FrameCats->move(FrameCats->x(), kCatsTop);
    FrameCats->show();
    FrameView_prg->show();
    ZoneArr->hide();
    left(ZoneArr, -2256);
}

void BankCont::Arrange_Mlt()
{
    const auto left = [](QWidget* w, int x) { w->move(x, w->y()); };
    LCD_prg->hide();
    left(LCD_prg, -1000);
    LCD_mlt->show();
    left(LCD_mlt, 134);
    ButCHN->hide();
    ButINFO->hide();
    PRGGrid->hide();
    left(PRGGrid, -2000);
    left(SpGrid, 16);
    SpGrid->show();
    mButMIDI->hide();
    left(mButMIDI, -200);
    left(mButFILE, 410);
    left(mButWRITE, 510);
    left(mButLIB, -200);
    mButLIB->hide();
    FrameCats->hide();
    left(FrameCats, -1410);
    FrameView_prg->hide();
    left(FrameView_prg, -1410);
    FrameView_mlt->move(kFrameLeftMlt, 196);
    ZoneArr->move(ZoneArr->x(), kZoneStripTop);
    FrameView_mlt->show();
    left(ZoneArr, kZoneStripLeft);
    ZoneArr->show();
}

void BankCont::placeFunctionButtons()
{
    // The front panel has the four function buttons in a row at 452 to 752, each 92 wide, in every
    // mode (the multi arrangement hides MIDI and LIBRARIAN). In multi mode at user level 1 the
    // multi arrangement's own places stand instead: FILE at 410 and WRITE at 510.
    const bool ownPlaces = Win_Manage_Module::Mtn_Mode == 1 && Global_Module::USER_TYPE_ADV == 1;
    const auto place = [](Button_Class* b, int left) { b->setGeometry(left, 160, 92, b->height()); };
    if (!ownPlaces) {
        place(mButFILE, 452), place(mButMIDI, 552), place(mButWRITE, 652), place(mButLIB, 752);
    } else if (mode_ == 1) {
        place(mButFILE, 410), place(mButWRITE, 510); // MIDI and LIBRARIAN are hidden
    } else {
        // The program arrangement's row, until the multi arrangement follows the mode change.
        place(mButFILE, 410), place(mButMIDI, 510), place(mButWRITE, 610), place(mButLIB, 710);
    }
}

void BankCont::ResizeMe()
{
    T::ResizeGrids_mlt(*this);
    T::ResizeGrids_prg(*this);
    if (Win_Manage_Module::Mtn_Mode == 0 && SETCHANNEL->isVisible())
        SETCHANNEL->setGeometry(0, 0, width(), height());
}

void BankCont::resizeEvent(QResizeEvent*) { ResizeMe(); }

QRect BankCont::frontPanelRect() const
{
    // The front is painted in program mode only, where the category frame stands at its
    // program place; the multi arrangement parks the frame, and the program backdrop drawn
    // ahead of time in multi mode still takes the place it will have.
    const QImage& front = ControlPictures::picture("Vorlan_front_440.png");
    return QRect(kFrameLeftPrg, kCatsTop + FrameCats->height(), front.width(), front.height());
}

QRect BankCont::displayFrameRect() const
{
    const QRect lcd = LCD_prg->geometry();
    return QRect(104, lcd.top() - 10, lcd.width() + 60, lcd.height() + 20);
}

void BankCont::CleanLogo()
{
    // Called once the new mode is set: outside program mode the front picture's place is painted
    // again (without it), and the function buttons take the new mode's places.
    placeFunctionButtons();
    if (Win_Manage_Module::Mtn_Mode != 0)
        update(frontPanelRect());
}

void BankCont::reDraw()
{
    placeFunctionButtons();
    update();
}

void BankCont::showChannel(Int channel)
{
    // Every button takes its look from the channel shown, whichever was lit before: turning off
    // only the previous current channel's button would leave a button lit that a change of the
    // current channel elsewhere (a zone made current in multi mode) left on, two channels shown
    // as current.
    for (Int ch = 0; ch < 16; ++ch) {
        ButtonChanClass* b = SETCHANNEL->ChanBut(ch);
        if (!b)
            continue;
        const bool now = ch == channel;
        b->RC = now ? 31 : 21, b->GC = now ? 31 : 21, b->BC = now ? 40 : 30;
        b->Selected = now;
        b->Bold = now;
        b->reDraw(false);
    }
    PRGGrid->Heading = "Channel: " + std::to_string(channel + 1);
    PRGGrid->reDraw(false);
}

void BankCont::listenToStoredObjectReplies()
{
    // Replies about single stored objects (a stored program's common part or summary, a stored
    // or the edited multi's zone summary, a confirmed deletion) reach the browser standing last.
    const QPointer<BankCont> self(this);
    ReceiveHooks::programListRepaint = [self] {
        if (self && self->PRGGrid)
            self->PRGGrid->PaintMe();
    };
    ReceiveHooks::currentProgramShown = [self](const std::vector<std::string>& captions, Int main, Int sub) {
        if (self && self->LCD_prg)
            self->LCD_prg->SetCaptions(captions, main, sub);
    };
    ReceiveHooks::programPropertiesShown = [](Int id) {
        if (D::MtnOBJ && id >= 0 && id < MtnClass::kSlots)
            D::MtnOBJ->Program[std::size_t(id)].DisplayProgramProperty(id);
    };
    // A deletion the instrument confirmed repaints the list of its kind.
    TransferHooks::setObjectDeleted("main window", [self](int64_t typeCode) {
        if (!self)
            return;
        if (typeCode == ObjProgramClass::kKind.typeCode && self->PRGGrid)
            self->PRGGrid->PaintMe();
        else if (typeCode == ObjMultiClass::kKind.typeCode && self->SpGrid)
            self->SpGrid->PaintMe();
    });
    storedObjects_.multiGridRedraw = [self] {
        if (self && self->SpGrid)
            self->SpGrid->reDraw(false);
    };
    storedObjects_.zoneStrip = [self](Int lastZone) {
        if (self && self->ZoneArr)
            self->ZoneArr->ArrZones(lastZone + 1, {});
    };
    storedObjects_.zoneTile = [self](Int zone, const std::array<Int, 5>& values) {
        if (!self || !self->ZoneArr)
            return;
        if (ZoneSummaryClass* tile = self->ZoneArr->ZoneSum(zone))
            tile->SetZone(values);
    };
    ReceiveHooks::zoneStripShown = [self](int last, const std::vector<ReceiveHooks::ZoneSummary>& zones) {
        if (!self || !self->ZoneArr)
            return;
        self->ZoneArr->ArrZones(Int(last) + 1, [&zones](Int zone) -> std::array<Int, 5> {
            if (zone < 0 || zone >= Int(zones.size()))
                return {};
            const ReceiveHooks::ZoneSummary& z = zones[std::size_t(zone)];
            return {z.program / 256, z.program % 256, z.lowKey, z.highKey, z.channel};
        });
    };
}

void BankCont::StoredPrograms::redrawProgramGrid()
{
    if (bank->PRGGrid)
        bank->PRGGrid->reDraw(false);
    // The zone rows name stored programs too (a zone given an ID that then took a written
    // program).
    zonesAgain();
}

void BankCont::StoredPrograms::programReceived(Int id)
{
    bank->showReceivedProgram(id);
    // A zone of the edit multi on the ID names what came (its row named nothing, or the program
    // the store held there before). Only then: a bank receive brings thousands.
    MultiClass* multi = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET.get() : nullptr;
    if (Win_Manage_Module::Mtn_Mode != 1 || !multi || !multi->Calculate_Offsets())
        return;
    const Int zones = std::clamp<Int>(multi->read_ZONE_COUNT(), 0, 16);
    for (Int zone = 0; zone < zones; ++zone)
        if (multi->read_ZONE_Common_Program(zone) == id) {
            zonesAgain();
            return;
        }
}

void BankCont::StoredPrograms::zonesAgain()
{
    // The zone rows, and the multi window's zone display, in multi mode: drawn again once, after
    // the stores of this turn.
    if (Win_Manage_Module::Mtn_Mode == 1 && !zonesPending) {
        zonesPending = true;
        QTimer::singleShot(0, bank, [this] {
            zonesPending = false;
            if (Win_Manage_Module::Mtn_Mode != 1)
                return;
            bank->showEditMulti();
            MultiClass* multi = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET.get() : nullptr;
            const Int zone = D::CUR_CHANNEL;
            if (SetupWin* w = SetupWin::existing(); w && w->isVisible() && w->ZonePanel && w->ZonePanel->LCD && multi &&
                                                    multi->Calculate_Offsets() && zone >= 0 && zone < multi->read_ZONE_COUNT())
                w->ZonePanel->LCD->SetCaptions(SetupZoneCon::programCaptions(multi->read_ZONE_Common_Program(zone)), 0, 0);
        });
    }
}

void BankCont::ChannelCaptions::channelButtonCaption(Int channel, const std::string& caption)
{
    bank->setChannelCaption(channel, caption);
}

void BankCont::setChannelCaption(Int channel, const std::string& caption)
{
    if (ButtonChanClass* b = SETCHANNEL ? SETCHANNEL->ChanBut(channel) : nullptr) {
        b->setCaption(caption);
        b->reDraw(false);
    }
    // An open layer window names the current channel's program in its title as the button does.
    if (channel == D::CUR_CHANNEL)
        LAYR::ifOpen([](LAYR& w) { w.showTitle(); });
    // The name display shows the current channel's program as its edit buffer holds it (an
    // edited name, its layers), told whenever the buffer shows its program.
    if (channel != D::CUR_CHANNEL || Win_Manage_Module::Mtn_Mode != 0)
        return;
    const auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
    if (!buffer || !buffer->holdsProgram())
        return;
    const auto captions = Mtn_Program_Setup_Module::bufferCaptions(channel);
    LCD_prg->SetCaptions(std::vector<std::string>(captions.begin(), captions.end()), buffer->ProgramCatM,
                               buffer->ProgramCatS);
}

void BankCont::ChannelCaptions::currentProgramDisplay(Int channel, const std::vector<std::string>& captions, Int main,
                                                      Int sub)
{
    if (channel == D::CUR_CHANNEL && bank->LCD_prg)
        bank->LCD_prg->SetCaptions(captions, main, sub);
}

void BankCont::showProgram(Int channel, Int id, const std::array<std::string, 5>& captions, Int catM, Int catS)
{
    // The name display and the list's selected row are the current channel's: when the
    // instrument reports the programs of all sixteen channels, the others change only their
    // buttons, or the display would end on the last channel reported.
    if (channel == D::CUR_CHANNEL)
        LCD_prg->SetCaptions(std::vector<std::string>(captions.begin(), captions.end()), catM, catS);
    if (ButtonChanClass* b = SETCHANNEL->ChanBut(channel)) {
        b->setCaption(Mtn_Program_Setup_Module::channelCaption(channel, id));
        b->reDraw(false);
    }
    if (channel == D::CUR_CHANNEL) {
        PRGGrid->SetValue(id, false);
        LAYR::ifOpen([](LAYR& w) { w.showTitle(); });
    }
}

void BankCont::showStoredProgram()
{
    const Int channel = std::clamp<Int>(D::CUR_CHANNEL, 0, 15);
    const Int id = D::CUR_Prg[std::size_t(channel)];
    if (Win_Manage_Module::Mtn_Mode != 0 || id < 1 || id >= MtnClass::kSlots || !D::MtnOBJ ||
        !D::MtnOBJ->Program[std::size_t(id)].OK() || ProgramReplace::editing(channel, id))
        return;
    const ObjProgramClass& p = D::MtnOBJ->Program[std::size_t(id)];
    showProgram(channel, id, Mtn_Program_Setup_Module::programCaptions(id), p.CatM(), p.CatS());
}

void BankCont::showMulti(Int id)
{
    if (id < 1 || id >= MtnClass::kSlots || !D::MtnOBJ)
        return;
    D::CUR_SetNo = id;
    const ObjMultiClass& m = D::MtnOBJ->Multi[std::size_t(id)];
    // Choosing a stored multi brings it into the edit multi: the zones shown are the edit
    // multi's as they stand, with the edits of the multi window. An ID the store holds no multi
    // under leaves the edit multi as it was, and so does the instrument: its zones go on playing
    // and are shown, under its name. Without an edit multi the stored one is shown.
    MultiClass* edit = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET.get() : nullptr;
    if (edit && !edit->Calculate_Offsets())
        edit = nullptr;
    const Int zones = edit ? edit->read_ZONE_COUNT() : m.OK() ? m.FUN_Zone_Count() : 0;
    // The name as it is shown, its blanks trimmed: the store holds the instrument's 20 bytes, a
    // name typed into the write dialog comes into the edit multi as typed.
    const std::string name = ObjectNames::shownName(m.OK() || !edit ? m.Name() : edit->getName());
    LCD_mlt->SetCaptions({Mtn_Program_Setup_Module::BANKNOPROGNO(id) + name, "MULTI", "",
                          "Zones: " + std::to_string(std::clamp<Int>(zones, 0, 16))},
                         0, 0);
    if (edit)
        ZoneArr->ArrZones(zones, [edit](Int zone) { return edit->ZoneSumValues(zone); });
    else
        ZoneArr->ArrZones(zones, [&m](Int zone) { return m.ZoneSumValues(zone); });
    SpGrid->SetValue(id, false);
}

void BankCont::showEditMulti()
{
    MultiClass* edit = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET.get() : nullptr;
    if (!edit || !edit->Calculate_Offsets())
        return;
    const Int zones = std::clamp<Int>(edit->read_ZONE_COUNT(), 0, 16);
    const std::string name = ObjectNames::shownName(edit->getName());
    LCD_mlt->SetCaptions({Mtn_Program_Setup_Module::BANKNOPROGNO(D::CUR_SetNo) + name, "MULTI", "",
                          "Zones: " + std::to_string(zones)},
                         0, 0);
    if (ZoneArr->isVisible())
        ZoneArr->ArrZones(zones, [edit](Int zone) { return edit->ZoneSumValues(zone); });
}

namespace {
// The rename box's look over the main window's name displays.
constexpr int64_t kRenameTextSize = 13;
constexpr uint32_t kRenameBackground = 0x848ADD; // RGB 132, 138, 221
constexpr uint32_t kRenameText = 0xFFFFFF;
constexpr int64_t kRenameHeight = 25;
} // namespace

void BankCont::openRename(LCDClass& display, const std::string& kind, Int id, const std::string& name)
{
    // Over the display's top-left, as wide as the display.
    const QPoint at = display.mapToGlobal(QPoint(0, 0));
    RenWin& box = RenWin::instance();
    // Once the box has applied a name (it closes then), both displays and lists show it: else
    // they would go on naming the object by the name it no longer has.
    if (watchedRenameBox_ != &box) {
        watchedRenameBox_ = &box;
        QObject::connect(&box, &QObject::destroyed, this, [self = QPointer<BankCont>(this)] {
            if (self)
                self->showRenamed();
        });
    }
    box.ShowMe(kind, id, name, kRenameTextSize, kRenameBackground, kRenameText, at.x(), at.y(), display.width(),
               kRenameHeight);
}

void BankCont::showRenamed()
{
    const Int channel = std::clamp<Int>(D::CUR_CHANNEL, 0, 15);
    const Int id = D::CUR_Prg[std::size_t(channel)];
    const auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
    if (Win_Manage_Module::Mtn_Mode == 0 && buffer && buffer->holdsProgram()) {
        // In program mode the channel plays its edit buffer, which took the new name where it
        // plays the stored program: the display and the button name the buffer, and keep its
        // own layout and layers where the ID was written over from another channel meanwhile.
        setChannelCaption(channel, Mtn_Program_Setup_Module::bufferChannelCaption(channel));
    } else if (id >= 0 && id < MtnClass::kSlots && D::MtnOBJ) {
        const ObjProgramClass& p = D::MtnOBJ->Program[std::size_t(id)];
        showProgram(channel, id, Mtn_Program_Setup_Module::programCaptions(id), p.CatM(), p.CatS());
    }
    if (D::CUR_SetNo >= 1 && D::CUR_SetNo < MtnClass::kSlots)
        showMulti(D::CUR_SetNo);
    PRGGrid->reDraw(false);
    SpGrid->reDraw(false);
}

void BankCont::showReceivedProgram(Int id)
{
    if (id < 0 || id >= MtnClass::kSlots || !D::MtnOBJ || !D::MtnOBJ->Program[std::size_t(id)].OK())
        return;
    for (Int channel = 0; channel < 16; ++channel) {
        if (D::CUR_Prg[std::size_t(channel)] != id)
            continue;
        const auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
        const bool edited = buffer && buffer->UnsavedEdits;
        // A channel whose buffer holds another program than the one now stored under its ID
        // (the ID written over from another channel) goes on playing its buffer: its button
        // and display keep the buffer's name. A button that did not name the buffer (the ID
        // alone, of a program the editor had not received) names what came.
        ButtonChanClass* button = SETCHANNEL ? SETCHANNEL->ChanBut(channel) : nullptr;
        const std::string bufferName = buffer && buffer->holdsProgram() ? ObjectNames::shownName(buffer->ProgramName()) : "";
        if (!edited && !bufferName.empty() && button && button->Caption().find(bufferName) != std::string::npos &&
            bufferName != ObjectNames::shownName(D::MtnOBJ->Program[std::size_t(id)].Name()))
            continue;
        if (channel == D::CUR_CHANNEL && !edited) {
            const ObjProgramClass& p = D::MtnOBJ->Program[std::size_t(id)];
            auto captions = Mtn_Program_Setup_Module::programCaptions(id);
            // The stored name is padded with blanks; the display shows the name as the edit
            // buffer names it.
            while (captions[0].size() > Mtn_Program_Setup_Module::BANKNOPROGNO(id).size() && captions[0].back() == ' ')
                captions[0].pop_back();
            showProgram(channel, id, captions, p.CatM(), p.CatS());
        } else if (ButtonChanClass* b = button) {
            // The channel plays what its edit buffer holds (an edit, or a copy taken before this
            // one came in, which the instrument's channel still plays): its button names that.
            b->setCaption(buffer && buffer->holdsProgram() ? Mtn_Program_Setup_Module::bufferChannelCaption(channel)
                                                           : Mtn_Program_Setup_Module::channelCaption(channel, id));
            b->reDraw(false);
        }
    }
}

void BankCont::RenameProgramHere_prg()
{
    if (D::CUR_CHANNEL < 0 || D::CUR_CHANNEL > 15)
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(D::CUR_CHANNEL));
    const Int id = D::CUR_Prg[std::size_t(D::CUR_CHANNEL)];
    // No box where a typed name cannot be kept: 0 is no object, and an ID the store holds no
    // program under has an empty image without a name field (the rename would fail on it and
    // the typed name would be lost without a word).
    if (id < 1 || id >= MtnClass::kSlots || !D::MtnOBJ || !D::MtnOBJ->Program[std::size_t(id)].OK())
        return;
    openRename(*LCD_prg, "ProgComRom", id, shownName(*LCD_prg, id, D::MtnOBJ->Program[std::size_t(id)].Name()));
}

std::string BankCont::shownName(const LCDClass& display, Int id, const std::string& stored)
{
    // The box offers the name the display shows (the edit buffer's, where the channel plays
    // one), past the number and its three spaces; a line that does not start with them falls
    // back to the stored name: cut at a fixed place, an empty line would offer an empty box, and
    // confirming it unchanged would blank the name.
    const std::string lead = std::to_string(id) + "   ";
    const std::string& line = display.Caption[0];
    return line.compare(0, lead.size(), lead) == 0 ? line.substr(lead.size()) : stored;
}

void BankCont::RenameSetupHere_mlt()
{
    const Int id = D::CUR_SetNo;
    // As for a program: no box where a typed name cannot be kept.
    if (id < 1 || id >= MtnClass::kSlots || !D::MtnOBJ || !D::MtnOBJ->Multi[std::size_t(id)].OK())
        return;
    openRename(*LCD_mlt, "SetupRom", id, shownName(*LCD_mlt, id, D::MtnOBJ->Multi[std::size_t(id)].Name()));
}

void BankCont::mousePressEvent(QMouseEvent* e)
{
    FrameView_prg->hideSearch();
    if (FrameView_mlt->searchVisible())
        T::Show_Search_Box_mlt(false);
    // The ground has nothing to press: the press is not taken, so it goes on to the window and
    // no release comes back to the browser.
    e->ignore();
}

bool BankCont::backdropStale(bool program) const
{
    const Backdrop& backdrop = backdrops_[program ? 1 : 0];
    return backdrop.picture.picture().size() != size() || backdrop.front != frontPanelRect() ||
           backdrop.display != displayFrameRect() || backdrop.pictures != ControlPictures::generation();
}

void BankCont::composeBackdrop(bool program)
{
    if (!backdropStale(program))
        return;
    const QRect front = frontPanelRect();
    const QRect display = displayFrameRect();
    Backdrop& backdrop = backdrops_[program ? 1 : 0];
    QImage picture(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter b(&picture);
    drawBackdrop(b, program);
    b.end();
    backdrop.picture.set(picture);
    backdrop.front = front;
    backdrop.display = display;
    backdrop.pictures = ControlPictures::generation();
}

void BankCont::paintEvent(QPaintEvent* e)
{
    const bool program = Win_Manage_Module::Mtn_Mode == 0;
    composeBackdrop(program);
    // The backdrop is the whole browser: its ground, the band, the display frame and the front
    // picture; only the area asked for is laid.
    QPainter p(this);
    backdrops_[program ? 1 : 0].picture.draw(p, e->rect());
    if (!otherBackdropPending_ && backdropStale(!program)) {
        otherBackdropPending_ = true;
        QTimer::singleShot(0, this, [this] {
            otherBackdropPending_ = false;
            composeBackdrop(Win_Manage_Module::Mtn_Mode != 0);
        });
    }
}

void BankCont::drawBackdrop(QPainter& p, bool program)
{
    const int w = width();
    const auto picture = [](const char* name) -> const QImage& { return ControlPictures::picture(name); };
    // The browser's ground, in the main window's colour, under everything else.
    Global_Module::PaintBackground_MAIN(p, w, height());
    // The aluminium band: in its own size in a narrow browser, stretched across a wide one.
    const QImage& band = picture("BlackBrushedAluminum.png");
    if (w < kBandWidth)
        p.drawImage(0, kBandTop, band);
    else
        p.drawImage(QRect(0, kBandTop, w, kBandHeight), band, QRect(0, 0, kBandWidth, kBandHeight));
    // The bars above and below it, tiled.
    for (int x = 0; x <= w; x += kBarStep) {
        p.drawImage(x, 0, picture("AlumBar_t.bmp"));
        p.drawImage(x, kBottomBarTop, picture("AlumBar_b.bmp"));
    }
    // The display frame round the name display, under glass; then the sheen over the top of the
    // panel, at least 1000 pixels wide.
    const QRect frame = displayFrameRect();
    p.fillRect(frame, Qt::black);
    Global_Module::SetGlass_1(p, frame.x(), frame.y(), frame.width(), frame.height(), 60);
    Global_Module::SetGlass_1(p, 0, 0, std::max(w, 1000), 140, 100);
    p.drawImage(620, 30, picture("Talmero_Logo_350.png"));
    p.drawImage(810, 84, picture("Vorlan_logo160.png"));
    // The instrument's front below the category frame, in program mode only.
    if (program)
        p.drawImage(frontPanelRect().topLeft(), picture("Vorlan_front_440.png"));
}

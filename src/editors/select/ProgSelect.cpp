#include "editors/select/ProgSelect.h"

#include "controls/CategoryControl.h"

#include <QPointer>
#include "platform/Exceptions.h"

#include "controls/Button_Class.h"
#include "controls/ButtonFrame.h"
#include "controls/LibControl.h"
#include "controls/QvrCont.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/VIMSearchCombo.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/shell/MainWindowSeam.h"
#include "editors/shell/ProgramReplace.h"
#include "editors/shell/WindowKeyEvent.h"
#include "midi/DumpReq_Module.h"
#include "midi/IOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "model/StoredObjectLists.h"
#include "platform/EventLoop.h"
#include "model/Win_Manage_Module.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace D = Declaration_Module;
using Int = ProgSelect::Int;

namespace {

// The main (or sub) category number of a program, 0 for an ID without data.
Int categoryOf(Int id, bool main)
{
    if (!D::MtnOBJ || id < 1 || id > StoredObjectLists::kLastId)
        return 0;
    const ObjProgramClass& p = D::MtnOBJ->Program[id];
    return main ? p.CatM() : p.CatS();
}

} // namespace

std::function<void()>& ProgSelect::openLibrarian()
{
    static std::function<void()> fn;
    return fn;
}

void ProgSelect::install()
{
    controls::padControlHooks().programSelector = [](QvrCont& control, int64_t channel) {
        ProgSelect& w = instance();
        w.forPadControl(&control);
        w.ShowMe("Pad", channel, 0);
    };
    // The pads' program control it was opened for went with its window: the chooser, whose picks
    // were that control's, closes with it and keeps no pointer to it.
    controls::padControlHooks().controlGone = [](QvrCont& control) {
        ProgSelect* w = existing();
        if (!w || w->padControl_ != &control)
            return;
        w->padControl_ = nullptr;
        if (w->isVisible())
            w->close();
    };
    TransferHooks::setListChanged("ProgSelect", [](int64_t typeCode) {
        if (typeCode == ObjProgramClass::kKind.typeCode)
            ifOpen([](ProgSelect& w) { w.PRGSGrid->PaintMe(); });
    });
}

ProgSelect::ProgSelect()
    : ObjectSelector(ObjProgramClass::kKind.typeCode, "All Programs:", QColor(0x32, 0x34, 0x38), new QvrPrgGridControl)
{
    // The programs are listed as in the main window: number, category picture, name, category.
    PRGSGrid = static_cast<QvrPrgGridControl*>(List);
    setWindowTitle("Program Select");
    setMinimumSize(320, 64);
    setMaximumSize(790, 32000);
    resize(790, 430);
    // A floating window: the programs are tried while playing.
    setWindowModality(Qt::NonModal);
    // Close and minimise boxes; no maximise box, as only the list's height follows the window.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    attachWindow(this, {.openFlag = nullptr, .openCount = nullptr, .closesOnModeChange = false, .frontEditorCode = 0, .editCommands = {}});

    PRGSGrid->setGeometry(3, 27, 310, 390);
    PRGSGrid->Initialize(40, 46, 144, 120, 4, QColor(0x03, 0x04, 0x05));
    PRGSGrid->SetCustomColors(1, false);
    PRGSGrid->ColorHeadFore = QColor(0xE2, 0xE2, 0xE2);
    PRGSGrid->GetCatM = [](Int id) { return categoryOf(id, true); };
    PRGSGrid->GetCatS = [](Int id) { return categoryOf(id, false); };
    ButView->hide();
    ButView->move(-200, -200);

    BBuser = makeButton("USER", QRect(332, 29, 88, 20), 10, 95);
    BBuser->Click = [this] {
        // As the main window's user list does, this list puts the main window's program search
        // box away; the chooser's own search box stays as it is.
        MainWindowSeam::hideProgramSearch();
        GridShow_Type(kUser);
    };
    BBank3 = makeButton("All Programs", QRect(332, 58, 88, 20), 10, 95);
    BBank3->Click = [this] { GridShow_Type(kAll); };
    BAZ = makeButton("A...Z", QRect(429, 29, 88, 20), 11, 95);
    BAZ->Click = [this] { ListFromEveryId(kSorted); };
    BFound = makeButton("Found", QRect(429, 58, 88, 20), 11, 95);
    BFound->Click = [this] { ListFromEveryId(kFound); };
    BByName = makeButton("By Name", QRect(526, 29, 88, 20), 11, 95);
    BByName->setToolTip("Search by Name");
    BByName->Click = [this] {
        hideSearch();
        PrepareSearch(false);
    };
    BByID = makeButton("By ID", QRect(526, 58, 88, 20), 11, 95);
    BByID->setToolTip("Search by ID");
    BByID->Click = [this] {
        hideSearch();
        PrepareSearch(true);
    };
    // The search box is made by the first search: it is hidden until then, and most openings
    // are a pick that never searches.
    // The search box goes when the pointer moves into the list.
    PRGSGrid->MouseEnter = [this] { hideSearch(); };
    for (Button_Class* b : {BAZ, BFound, BByName, BByID})
        b->installEventFilter(this);
    // The six view buttons' captions in a softer white than the window's other buttons.
    for (Button_Class* b : {BBuser, BBank3, BAZ, BFound, BByName, BByID})
        b->OpenMe = [b, open = b->OpenMe] {
            if (open)
                open();
            b->TextColor = QColor(0xE1, 0xE1, 0xE1);
        };
    BLib = makeButton("LIBRARIAN", QRect(621, 29, 88, 20), 10, 95);
    BLib->Click = [] {
        if (openLibrarian())
            openLibrarian()();
    };
    ButLib->hide();
    ButLib->move(-200, -200);

    StatPN = new QLabel("-", this);
    StatPN->setGeometry(13, 4, 389, 20);
    StatPN->setStyleSheet("QLabel { color: rgb(150, 200, 255); background: transparent; font-size: 14px; font-weight: bold; }");

    ExitC->setGeometry(636, 392, 52, 18);
    ButNONE = makeButton("NONE", QRect(553, 392, 58, 18), 11, 5);
    ButNONE->Click = [this] {
        SelectObject(0);
        close();
    };
    // The category frame, as in the main window: a category's programs (or the FM programs).
    CategoryControl::chooserList() = [chooser = QPointer<ProgSelect>(this)](Int n) {
        if (chooser)
            chooser->FillList_Category(n);
    };
    // The chooser answers the frame's opening with its location, 1.
    FrameCats = new CategoryControl(this, 334, 156, [] { return Int(1); });
    fillYields = true;
    SearC = new QComboBox(this);
    SearC->setGeometry(356, -51, 183, 20);
    SearC->hide();
    SearC->installEventFilter(this);
    connect(SearC, &QComboBox::currentIndexChanged, this, [this](int) { SelectBy(SearC->currentIndex() + 1); });
    connect(SearC, &QComboBox::currentTextChanged, this, [this](const QString&) { SelectBy(SearC->currentIndex() + 1); });
    // A new window lists the first twenty banks' IDs, stored or not.
    GridMode = kAll;
    PRGSGrid->ChangeMode(0, {}, kFirstRows, {});
    PRGSGrid->setRow(-1);
}

void ProgSelect::ListFromEveryId(Int view)
{
    hideSearch();
    // Only the view of every ID is narrowed to the stored programs; a list already shown stays.
    if (PRGSGrid->ModeX == 0)
        GridShow_Type(view);
}

bool ProgSelect::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == SearC && (e->type() == QEvent::KeyPress || e->type() == QEvent::FocusOut))
        SelectBy(SearC->currentIndex() + 1);
    if (e->type() == QEvent::Enter || e->type() == QEvent::Leave)
        for (Button_Class* b : {BAZ, BFound, BByName, BByID})
            if (b == watched) {
                b->TextColor = e->type() == QEvent::Enter ? QColor(0xF4, 0xF4, 0xF4) : QColor(0xE5, 0xE5, 0xE5);
                b->PicUP();
            }
    return ObjectSelector::eventFilter(watched, e);
}

std::string ProgSelect::viewHeading(Int) const
{
    // The chooser's views carry no heading; a category names itself.
    return {};
}

void ProgSelect::hideSearch()
{
    if (SearchB)
        SearchB->hide();
}

void ProgSelect::PrepareSearch(bool byNumber)
{
    if (!SearchB) {
        SearchB = new VIMSearchCombo(this);
        SearchB->setGeometry(526, 90, 183, 20);
        SearchB->SearchResult = [this](Int id) { SelectObject(id); };
        // Where a box made with the window stood: after "By ID", before the category buttons.
        standAfter(SearchB, BByID);
    }
    SearchB->PREPARESEARCH(D::MtnOBJ.get(), ObjProgramClass::kKind.typeCode, byNumber);
}

void ProgSelect::FillList_Category(Int category)
{
    // A turn of the event loop after every ID looked at, as the main window's category list.
    StoredObjectLists::Rows rows;
    if (D::MtnOBJ) {
        platform::LongLoop turns;
        rows = StoredObjectLists::programsOfCategory(*D::MtnOBJ, category, &turns);
    }
    PRGSGrid->ChangeMode(1, StoredObjectLists::gridIds(rows), Int(rows.size()), StoredObjectLists::categoryHeading(category));
    PRGSGrid->setRow(-1);
    PRGSGrid->PaintMe();
}

void ProgSelect::ShowMe(const std::string& key, Int channel, Int)
{
    TypeX = key;
    // A mixer strip's channel (or, in multi mode, zone) is the one the strip stands for; a zone's
    // program ("Szone") goes to the current zone when it is chosen.
    MyChan = channel;
    if (key != "Pad")
        padControl_ = nullptr;
    ButNONE->setVisible(key == "Szone");
    // The list, its view, its chosen row and the status line stay as the last use left them.
    show();
    raise();
    activateWindow();
    PRGSGrid->PaintMe();
}

std::string ProgSelect::rowCaption(Int id, Int column) const
{
    if (column == 0)
        return std::to_string(id);
    if (!D::MtnOBJ || id < 1 || id > StoredObjectLists::kLastId)
        return {};
    const ObjProgramClass& p = D::MtnOBJ->Program[id];
    if (column == 1)
        return p.Name();
    // A program without data stands in category 0 and shows that category's name.
    if (column == 2)
        return Program_Banks_Module::categoryMain(p.CatM());
    return {};
}

void ProgSelect::SelectObject(Int id)
{
    // An ID past the store is the out-of-bounds failure, raised before anything is sent: a
    // mixer channel would be told to play a program the instrument cannot hold (a negative one
    // in bytes of 128 and more) before the status line reads it from the store.
    if (id < 0 || id > StoredObjectLists::kLastId)
        throw platform::OutOfBoundsException("program ID " + std::to_string(id));
    Cur_Obj = id;
    if (TypeX == "CMix") {
        if (Win_Manage_Module::Mtn_Mode == 0) {
            // A channel always plays a program: "none" changes nothing in program mode.
            if (id >= 1) {
                // Off line an ID the store holds no program under has nothing to play: the
                // channel keeps its program, and the musician is told.
                if (InstrumentPresence::offLine() && !(D::MtnOBJ && D::MtnOBJ->Program[id].OK())) {
                    InstrumentPresence::sayPassedOver({{MyChan, id}});
                    showChosen(D::CUR_Prg[std::size_t(MyChan)]);
                    return;
                }
                if (!ProgramReplace::mayReplace(MyChan)) {
                    // Declined: the channel keeps its program, and the list shows that one.
                    showChosen(D::CUR_Prg[std::size_t(MyChan)]);
                    return;
                }
                Master_Module::COM_ChangeProgram(MyChan, id, true);
                // The common part of what the channel now plays; a stored copy no buffer takes
                // has had the channel's program asked for whole already.
                if (!DumpReq_Module::blockAwaited(MyChan, 0, 0))
                    DumpReq_Module::ASK_PROGRAM_COMM(0, MyChan);
            }
        } else {
            // The zone's program control asks before its edit buffer takes another program.
            zoneProgram(MyChan, id);
            return;
        }
    } else if (TypeX == "Szone") {
        // The chooser stays open through a change of mode and when the multi window closes, and a
        // zone's pick follows the moment: in program mode with no multi window shown, the current
        // channel is no zone of a multi the musician sees, and a zone's program given then would
        // load into that channel's edit buffer and be shown as the channel's program while the
        // instrument's channel keeps playing its own, with the multi marked edited. Nothing
        // changes then, and the label keeps what it said. While the multi window is open in
        // program mode, however the chooser was opened, the zone it shows takes its program.
        if (Win_Manage_Module::Mtn_Mode == 0 && !D::Setup_Win)
            return;
        // The zone the multi window shows now (the current channel), whichever zone it showed
        // when the chooser opened: the chooser stays open while the user moves between zones.
        // The zone's channel takes the zone's new program into its edit buffer (its program
        // control asks first).
        zoneProgram(D::CUR_CHANNEL, id);
        return;
    } else if (TypeX == "Pad") {
        if (!padControl_)
            throw platform::NilObjectException("pads program control");
        padControl_->set_Value(id);
    }
    showChosen(id);
}

void ProgSelect::SelectBy(Int n)
{
    if (n <= 0)
        return;
    if (n >= Int(SC.size()))
        throw platform::OutOfBoundsException("combo row " + std::to_string(n));
    const Int id = SC[std::size_t(n)];
    if (id == selBy)
        return;
    selBy = id;
    SelectObject(id);
}

void ProgSelect::zoneProgram(Int zone, Int id)
{
    // A declined change puts the zone's program back: the list shows the one the zone plays.
    MultiClass* multi = Program_Banks_Module::MtnSET.get();
    if (!New_SetupModule::putZoneProgram(zone, id) && multi && multi->zoneHeld(zone) &&
        multi->read_ZONE_Common_Program(zone) != id) {
        showChosen(multi->read_ZONE_Common_Program(zone));
        return;
    }
    showChosen(id);
}

void ProgSelect::showChosen(Int id)
{
    Cur_Obj = id;
    if (PRGSGrid->GetValue() != id) {
        PRGSGrid->SetValue(id, false);
        PRGSGrid->PaintMe();
    }
    const std::string name = D::MtnOBJ && id >= 0 && id <= StoredObjectLists::kLastId ? D::MtnOBJ->Program[id].Name()
                                                                                        : std::string();
    const std::string text = "ID# " + std::to_string(id) + "  " + name;
    StatPN->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

void ProgSelect::ResizeMe()
{
    if (libraryOpen()) {
        ObjectSelector::ResizeMe();
        return;
    }
    // Only the list follows the height, in whole rows; OK and NONE keep their places.
    const int free = height() - PRGSGrid->y() - 30;
    PRGSGrid->ResizeMe(Int(free / 20) * 20 + 24, PRGSGrid->width());
}

void ProgSelect::paintEvent(QPaintEvent* e)
{
    ObjectSelector::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The view buttons' frame; the category frame carries its own "CATEGORY" band and needs none.
    const QRect frame(325, 21, 403, 65);
    p.setPen(QColor(0x4A, 0x4E, 0x60));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame.adjusted(0, 0, -1, -1), 8, 8);
    // The frame's "View:" at (14, 21) in it, in the editor's 11 of Arial.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(0xCE, 0xCE, 0xCE));
    p.drawText(frame.left() + 14, frame.top() + 21, QStringLiteral("View:"));
}

void ProgSelect::mousePressEvent(QMouseEvent* e)
{
    // A click on the window's ground puts the search box away.
    hideSearch();
    ObjectSelector::mousePressEvent(e);
}

void ProgSelect::keyPressEvent(QKeyEvent* e)
{
    e->ignore();
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    std::string key = WindowKeyEvent::text(e);
    if (key.empty() && WindowKeyEvent::code(e) > 0)
        key = std::string(1, char(WindowKeyEvent::code(e)));
    if (Win_Manage_Module::PlayNoteON)
        Win_Manage_Module::PlayNoteON(key);
}

void ProgSelect::closeEvent(QCloseEvent* e)
{
    padControl_ = nullptr;
    forgetInstance();
    ObjectSelector::closeEvent(e);
}

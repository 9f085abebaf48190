#include "librarian/Prg_LIB.h"
#include "platform/Sentences.h"
#include "editors/shell/WindowKeyEvent.h"

#include "controls/ArrowPictures.h"
#include "controls/Button_Class.h"
#include "controls/QvrGridControl.h"
#include "controls/RenameContainer.h"
#include "editors/midi/MIDI_IO.h"
#include "editors/midi/M_REC.h"
#include "editors/midi/M_REC_SM.h"
#include "editors/midi/M_TRN.h"
#include "editors/shell/MainWindowSeam.h"
#include "editors/shell/ProgramReplace.h"
#include "editors/shell/WrittenOver.h"
#include "files/BankLoaders.h"
#include "files/BankWriters.h"
#include "files/LibraryImport.h"
#include "files/ProgramLibraryFile.h"
#include "files/Xel_FileM_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "editors/setup/New_SetupModule.h"
#include "model/Declaration_Module.h"
#include "model/Win_Manage_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MacModule.h"
#include "model/MixerViews.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Patch_Obj.h"
#include "model/ObjectNameTexts.h"
#include "model/ProgramSelection.h"
#include "model/ProgramViews.h"
#include "model/Program_Banks_Module.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Notice.h"
#include "platform/Exceptions.h"
#include "controls/KeptMenuBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <set>

namespace L = Lib_Prg_Module;
namespace D = Declaration_Module;

namespace {

using Int = Prg_LIB::Int;

constexpr QColor kBack(0x03, 0x04, 0x05);
constexpr QRgb kLabel = 0xE2E2E2;
constexpr int kCategoryTop = 46;
constexpr int kCategoryPitch = 20;
const char* const kBankDrag = "Bank Preset";
const char* const kLibDrag = "Lib Panel";

std::string trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string categoryName(Int c)
{
    const std::string name = Program_Banks_Module::categoryMain(c);
    // The library has 21 categories; those the instrument gives no name are numbered.
    return name.empty() && c >= 0 && c < Prg_LIB::kCategories ? "Category " + std::to_string(c) : name;
}

const char* dragType() { return MacModule::MACX ? "Panel" : "Text"; }

Button_Class* makeButton(QWidget* parent, const char* caption, QRect at, Int style)
{
    auto* b = new Button_Class(parent);
    b->Caption = caption;
    b->FontSize = 10;
    b->TextColor = Qt::white;
    b->RC = b->GC = b->BC = 96;
    b->Style = style;
    b->setGeometry(at);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The text colour, size and weight are set as the label's own palette and font (no style sheet:
// a style-sheet label is styled again at every paint, which made the window's repaint slow).
void setLabelLook(QLabel* l, int points, bool bold, QRgb colour, bool centred)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(colour | 0xFF000000u));
    pal.setColor(QPalette::Text, QColor::fromRgb(colour | 0xFF000000u));
    l->setPalette(pal);
    QFont f = l->font();
    f.setPixelSize(points);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    l->setFont(f);
    l->setAutoFillBackground(false);
    l->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

// The menu bar, as rows: the menu it belongs to, the item's name, caption and shortcut.
struct MenuRow {
    const char* menu;
    const char* name;
    const char* caption;
    const char* shortcut;
};
constexpr MenuRow kMenuBar[] = {
    {"FileMenu", "FileSeparator2", "-", ""},
    {"FileMenu", "FileQuit", "Exit", ""},
    {"BankMenu", "mnuBankCopy", "Copy", "Cmd+C"},
    {"BankMenu", "mnuBankPaste", "Paste", "Cmd+V"},
    {"BankMenu", "mnuBankRename", "Rename", "Cmd+N"},
    {"BankMenu", "UntitledSeparator", "-", ""},
    {"BankMenu", "mnuBankSelectAll", "Select All", "Cmd+A"},
    {"BankMenu", "UntitledSeparator0", "-", ""},
    {"BankMenu", "mnuBankDelete", "Delete", "Cmd+D"},
    {"BankMenu", "mnuBankEdit", "Edit Program From Bank", "Cmd+E"},
    {"BankMenu", "SpacerMenu1", "-", ""},
    {"BankMenu", "mnuBankLoadUserBank", "Load User Bank Data", "Cmd+Shift+O"},
    {"BankMenu", "mnuBankSaveUserBank", "Save User Bank Data As", "Cmd+Shift+S"},
    {"LibrarianMenu", "mnuLibCopy", "Copy", "Cmd+Shift+Option+C"},
    {"LibrarianMenu", "mnuLibPaste", "Paste", "Cmd+Shift+Option+V"},
    {"LibrarianMenu", "mnuLibCut", "Cut", "Cmd+Shift+Option+X"},
    {"LibrarianMenu", "mnuLibDelete", "Delete", "Cmd+Shift+Option+D"},
    {"LibrarianMenu", "UntitledSeparator1", "-", ""},
    {"LibrarianMenu", "mnuLibSelectAll", "Select All", "Cmd+Shift+A"},
    {"LibrarianMenu", "UntitledSeparator3", "-", ""},
    {"LibrarianMenu", "mnuLibEdit", "Edit Program From Lib", "Cmd+Shift+Option+E"},
    {"LibrarianMenu", "mnuLibRename", "Rename Program", "Cmd+Shift+Option+N"},
    {"LibrarianMenu", "UntitledMenu3", "-", ""},
    {"LibrarianMenu", "mnuLibNew", "New Library", ""},
    {"LibrarianMenu", "UntitledMenu2", "-", ""},
    {"LibrarianMenu", "mnuLibClearCat", "Clear Category", ""},
    {"LibrarianMenu", "UntitledMenu1", "-", ""},
    {"LibrarianMenu", "mnuLibLoad", "Load Library File", ""},
    {"LibrarianMenu", "mnuLibSave", "Save Library File As", ""},
    {"LibrarianMenu", "UntitledMenu0", "-", ""},
    {"LibrarianMenu", "mnuLibLoadFromBank", "Load From User Bank Data", ""},
    {"LibrarianMenu", "mnuLibImportFromFile", "Import From Program Bank File", ""},
    {"MIDIMenu", "MidiReceiveUserBank", "Receive User Bank", "Cmd+R"},
    {"MIDIMenu", "MidiTransmitUserBank", "Transmit User Bank", "Cmd+T"},
    {"MIDIMenu", "UntitledSeparator2", "-", ""},
    {"MIDIMenu", "MIDIMidiSetup", "MIDI Setup", "Cmd+M"},
    {"Options", "OptionsPiano", "Mouse Piano", "Cmd+P"},
    {"HelpMenu", "HelpHelpOnLine", "Help On-Line", ""},
};
struct TopMenu {
    const char* name;
    const char* caption;
};
constexpr TopMenu kTopMenus[] = {{"FileMenu", "File"},      {"BankMenu", "&Bank"}, {"LibrarianMenu", "Librarian"},
                                 {"MIDIMenu", "MIDI"},      {"Options", "Options"}, {"HelpMenu", "Help"}};
// The items the bank display hides while the ROM bank is shown.
constexpr const char* kUserBankItems[] = {"mnuBankLoadUserBank", "mnuBankSaveUserBank", "MidiTransmitUserBank",
                                          "SpacerMenu1", "MidiReceiveUserBank", "mnuBankDelete",
                                          "mnuBankPaste", "mnuBankRename"};

std::string lowered(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

QKeySequence shortcutOf(const std::string& text)
{
    std::string t = text;
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"Cmd", "Ctrl"}, {"Option", "Alt"}}) {
        const auto at = t.find(from);
        if (at != std::string::npos)
            t.replace(at, from.size(), to);
    }
    return QKeySequence(QString::fromStdString(t));
}

// A typed name as a program's name field holds it, cleaned as every rename cleans it.
platform::ByteBuffer nameBytes(const std::string& text)
{
    return platform::ByteBuffer::fromString(MacModule::TypedName(text, Prg_LIB::kNameLength));
}

} // namespace

Prg_LIB::Hooks& Prg_LIB::hooks()
{
    static Hooks h;
    return h;
}

std::function<Int(const Prg_LIB::MenuEntries&)>& Prg_LIB::menuRunner()
{
    static std::function<Int(const MenuEntries&)> runner;
    return runner;
}

Prg_LIB::Prg_LIB()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Vorlan Programs Manager");
    storedPrograms_.window = this;
    selection_.programShown = [this](Int channel, Int) {
        if (channel == D::CUR_CHANNEL)
            ShowChannelProgram();
    };
    attachWindow(this, {.openFlag = nullptr, .openCount = &L::Win_Lib, .closesOnModeChange = false,
                        .frontEditorCode = 0, .editCommands = {}});
    setMenuBar(new KeptMenuBar(this));
    buildMenus();
    Content = new QWidget(this);
    Content->setAutoFillBackground(true);
    QPalette pal = Content->palette();
    pal.setColor(QPalette::Window, kBack);
    Content->setPalette(pal);
    Content->installEventFilter(this);
    Content->setMouseTracking(false);
    setCentralWidget(Content);
    // The sizes are those of the content, below the menu bar.
    const int menuHeight = menuBar()->sizeHint().height();
    setMinimumSize(200, 100 + menuHeight);
    setMaximumSize(1000, 3200 + menuHeight);
    resize(901, 566 + menuHeight);

    for (Int i = 0; i < kCategories; ++i) {
        const int top = kCategoryTop + kCategoryPitch * int(i);
        auto* name = new QLabel("-", Content);
        name->setGeometry(405, top, 100, 15);
        setLabelLook(name, 13, i == 0, kLabel, false);
        auto* count = new QLabel("-", Content);
        count->setGeometry(512, top, 40, 15);
        setLabelLook(count, 11, false, 0xC0C0C0, true);
        for (QLabel* l : {name, count}) {
            l->setProperty("category", qlonglong(i));
            l->setAcceptDrops(true);
            l->installEventFilter(this);
        }
        CatN[std::size_t(i)] = name;
        CatNu[std::size_t(i)] = count;
    }
    const char* libCaptions[] = {"New", "Load", "Save"};
    const int libLefts[] = {599, 665, 729};
    for (int i = 0; i < 3; ++i) {
        Libbut[std::size_t(i)] = makeButton(Content, libCaptions[i], QRect(libLefts[i], 3, 60, 20), 100);
    }
    Libbut[1]->setToolTip("Load Librarian file");
    Libbut[2]->setToolTip("Save Librarian");
    Libbut[0]->Click = [this] { Libra_NewLibrary(); };
    Libbut[1]->Click = [this] { F_Load_Library_As(); };
    Libbut[2]->Click = [this] { F_Save_Library_As({}); };

    auto pictured = [](Button_Class* b, const char* picture) {
        b->OpenMe = [b, picture] {
            b->Image = ArrowPictures::picture(picture);
            b->HasPicture = true;
        };
    };
    MoveToCatBut = makeButton(Content, "->->->", QRect(552, 48, 30, 14), 0);
    MoveToCatBut->setToolTip("Move selected Programs to another Category");
    pictured(MoveToCatBut, "ArrowRedLeft.png");
    MoveToCatBut->Click = [this] { Move_LibToCat(Cur_MoveTo); };
    MoveToLibBut = makeButton(Content, "->->->", QRect(332, 74, 38, 95), 0);
    MoveToLibBut->setToolTip("Add Selected Programs to Library");
    pictured(MoveToLibBut, "Arrowright.png");
    // Each selected bank program goes into the library category its own image names.
    MoveToLibBut->Click = [this] { Move_BankToLib(); };
    MoveToBankBut = makeButton(Content, "->->->", QRect(332, 186, 38, 95), 0);
    MoveToBankBut->setToolTip("Write selected programs to banks");
    pictured(MoveToBankBut, "Arrowleft.png");
    MoveToBankBut->Click = [this] { Move_LibToBank(); };

    auto grid = [this](QRect at, Int width2) {
        auto* g = new QvrGridControl(Content);
        g->setGeometry(at);
        g->RowHeight = 20;
        g->HeadHeight = 24;
        g->TextSize = 12;
        g->DisplayType = 2;
        g->MultiSelect = true;
        g->Initialize(40, 160, width2, 3, QColor(0x14, 0x16, 0x18));
        g->SetCustomColors(1, false);
        g->setAcceptDrops(true);
        g->installEventFilter(this);
        return g;
    };
    PRGGrid = grid(QRect(6, 32, 310, 519), 100);
    LIBGrid = grid(QRect(601, 32, 280, 519), 70);
    PRGGrid->GetCaption = [this](Int id, Int column) { return PRGGrid_GetCaption(id, column); };
    LIBGrid->GetCaption = [this](Int n, Int column) { return LIBGrid_GetCaption(n, column); };
    PRGGrid->GetDragType = [] { return std::string(kBankDrag); };
    LIBGrid->GetDragType = [] { return std::string(kLibDrag); };
    PRGGrid->ValueChanged = [this](Int id, Int) {
        // The program being edited, clicked again, keeps its edits; a channel that keeps its
        // edited program on another click: the list shows what still plays. A row the bank
        // holds no program under is only chosen (the place a paste or a move writes to): there
        // is nothing on it to play, and the channel keeps its program.
        UpdateMenus();
        if (id < 1 || ProgramReplace::editing(D::CUR_CHANNEL, id))
            return;
        if (const ObjProgramClass* p = bankProgram(id); !p || !p->OK())
            return;
        if (hooks().selectProgram && !hooks().selectProgram(D::CUR_CHANNEL, id))
            ShowChannelProgram();
    };
    LIBGrid->ValueChanged = [this](Int n, Int column) {
        UpdateMenus();
        if (n < 1)
            return;
        Change_LibSelection(n - 1, column >= 2);
    };
    PRGGrid->Pop = [this](Int, Int column, Int x, Int y) { PRGGrid_Pop(column, x, y); };
    LIBGrid->Pop = [this](Int, Int column, Int x, Int y) { LIBGrid_Pop(column, x, y); };
    PRGGrid->PopHeader = [this](Int) { PRGGrid_PopHeader(); };
    PRGGrid->Double_Click = [this] { MenuFunctions_Bank(11, 0); };
    LIBGrid->Double_Click = [this] { MenuFunctions_Lib(11, 0); };

    AddCur = makeButton(Content, "Add Current Program", QRect(413, 3, 120, 20), 100);
    AddCur->Click = [this] { Libra_AddCurrent(); };
    PushEditBut = makeButton(Content, "Edit", QRect(341, 3, 60, 20), 100);
    PushEditBut->Click = [this] { MenuFunctions_Bank(15, 0); };
    ButBankF = makeButton(Content, "Bank A", QRect(6, 5, 120, 20), 100);
    ButBankF->Click = [this] { ButBankF_Click(); };
    CatArr = new QLabel(Content);
    CatArr->setGeometry(389, 49, 12, 11);
    CatArr->setPixmap(QPixmap::fromImage(ArrowPictures::picture("Arrowright_Lib.png")));
    RenameCon = new RenameContainer(Content);
    RenameCon->setGeometry(-306, -72, 285, 46);
    RenameCon->hide();
    RenameCon->RenameObj = [this](const std::string& key, Int number, const std::string& text) {
        RenameCon_RenameObj(key, number, text);
    };
}

// ---- Menu bar ---------------------------------------------------------------------------------------

void Prg_LIB::buildMenus()
{
    std::map<std::string, QMenu*> menus;
    for (const TopMenu& t : kTopMenus) {
        QMenu* m = menuBar()->addMenu(t.caption);
        m->setObjectName(t.name);
        connect(m, &QMenu::aboutToShow, this, [this] { UpdateMenus(); });
        menus[t.name] = m;
    }
    for (const MenuRow& r : kMenuBar) {
        QMenu* m = menus[r.menu];
        QAction* a = std::string(r.caption) == "-" ? m->addSeparator() : m->addAction(r.caption);
        a->setObjectName(r.name);
        if (*r.shortcut)
            a->setShortcut(shortcutOf(r.shortcut));
        items_[lowered(r.name)] = a;
        if (std::string(r.caption) != "-")
            connect(a, &QAction::triggered, this, [this, name = std::string(r.name)] { menuItemChosen(name); });
    }
    auto bind = [this](const char* name, std::function<bool()> fn) { handlers_[lowered(name)] = std::move(fn); };
    auto done = [](auto fn) {
        return [fn] {
            fn();
            return true;
        };
    };
    bind("FileQuit", done([this] { close(); }));
    bind("CloseMenu", done([this] { close(); }));
    bind("mnuBankCopy", done([this] { MenuFunctions_Bank(1, 0); }));
    bind("mnuBankPaste", done([this] { MenuFunctions_Bank(7, 0); }));
    bind("mnuBankRename", done([this] { MenuFunctions_Bank(11, 0); }));
    bind("mnuBankSelectAll", done([this] { PRGGrid->SelectAll(); }));
    bind("mnuBankDelete", done([this] { MenuFunctions_Bank(5, PRGGrid->GetValue()); }));
    bind("mnuBankEdit", done([this] { MenuFunctions_Bank(15, 0); }));
    bind("mnuBankEditProgram", done([this] { MenuFunctions_Bank(15, 0); }));
    bind("mnuBankLoadUserBank", done([this] {
             Mtn_File_Module::LoadTo_Bank_Program_USER(true, {}, true);
             Bank_DisplayAllx(LibCur_objBank);
         }));
    // The save suggests the bank-name table's name of the bank shown, as the main window's
    // program-bank File menu does for its bank.
    bind("mnuBankSaveUserBank", done([this] {
             Mtn_File_Module::Save_Bank_Program_USER(true, Program_Banks_Module::BankNameLG(LibCur_objBank));
         }));
    bind("mnuLibCopy", done([this] { MenuFunctions_Lib(1, 0); }));
    bind("mnuLibPaste", done([this] { MenuFunctions_Lib(7, 0); }));
    bind("mnuLibCut", done([this] { MenuFunctions_Lib(3, 0); }));
    bind("mnuLibDelete", done([this] { MenuFunctions_Lib(5, L::Cur_LPrgCat); }));
    bind("mnuLibSelectAll", done([this] { LIBGrid->SelectAll(); }));
    bind("mnuLibEdit", done([this] { MenuFunctions_Lib(15, 0); }));
    bind("mnuLibRename", done([this] { MenuFunctions_Lib(11, 0); }));
    bind("mnuLibNew", done([this] { Libra_NewLibrary(); }));
    bind("mnuLibClearCat", done([this] {
             if (LIBGrid->Rows > 0)
                 Libra_ClearCat(L::Cur_LPrgCat);
         }));
    bind("EditClearCategory", [] { return true; });
    bind("mnuLibLoad", done([this] { F_Load_Library_As(); }));
    bind("mnuLibSave", done([this] { F_Save_Library_As({}); }));
    bind("mnuLibLoadFromBank", done([this] { MenuFunctions_Lib(17, LibCur_objBank); }));
    bind("mnuLibImportFromFile", [this] { return ImportFromProgramBankFile(); });
    auto other = [this](std::function<void()>& hook, const char* what) {
        return [this, &hook, what] {
            if (hook)
                hook();
            else
                say(std::string(what) + " is not installed.");
            return true;
        };
    };
    bind("MidiReceiveUserBank", done([this] { M_Receive_Bank(LibCur_objBank); }));
    bind("MidiTransmitUserBank", done([this] { M_Transmit_Bank(LibCur_objBank); }));
    bind("MIDIMIDISetup", done([this] { LShow_MIDI_Setup(); }));
    bind("OptionsPiano", done([this] { ShowPiano(); }));
    bind("HelpHelpOnLine", other(hooks().help, "The on-line help"));
}

bool Prg_LIB::menuItemChosen(const std::string& name)
{
    const auto it = handlers_.find(lowered(name));
    return it != handlers_.end() && it->second();
}

QAction* Prg_LIB::menuItem(const std::string& name) const
{
    const auto it = items_.find(lowered(name));
    return it == items_.end() ? nullptr : it->second;
}

void Prg_LIB::UpdateMenus()
{
    const bool filled = !LIB_COPY.empty();
    for (const char* n : {"mnuBankPaste", "mnuLibPaste"})
        if (QAction* a = menuItem(n))
            a->setEnabled(filled);
    // Nothing else is enabled or disabled here: the row commands stay offered with no row
    // chosen, and then do nothing.
}

// ---- Opening, display -------------------------------------------------------------------------------

void Prg_LIB::Show_Me()
{
    if (!isVisible()) {
        for (Int c = 0; c < kCategories; ++c)
            CatN[std::size_t(c)]->setText(QString::fromStdString(categoryName(c)));
        if (!L::LIB_PRG_On)
            OK_L = L::LoadSavedLibrary();
        L::windowHooks().displayCategory = [this](Int c) { Libra_DisplayCat(c); };
        L::windowHooks().displayCounts = [this] { Libra_DispNumsInCat(); };
        L::windowHooks().countLabel = [this](Int c) { CountLabel(c); };
        show();
        Libra_DispNumsInCat();
        Libra_DisplayCat(L::Cur_LPrgCat);
        ResizeMe();
        UpdateMenus();
    }
    Bank_DisplayAllx(LibCur_objBank);
    raise();
    activateWindow();
}

void Prg_LIB::Bank_DisplayAllx(Int bank)
{
    LibCur_objBank = bank == 0 ? 0 : 1;
    const std::string title = Program_Banks_Module::BankNameLGx(LibCur_objBank);
    const Int first = LibCur_objBank == 0 ? 1 : 4096;
    std::vector<Int> ids{0};
    {
        // The list is built whole before the grid gets it, with a turn of the event loop after
        // every ID put in.
        platform::LongLoop turns;
        for (Int id = first; id <= UpperLimit(); ++id) {
            ids.push_back(id);
            turns.yield();
        }
    }
    PRGGrid->ChangeMode(1, ids, Int(ids.size()) - 1, title);
    ShowChannelProgram();
    ButBankF->SetCaption(title);
    const bool user = LibCur_objBank != 0;
    for (const char* n : kUserBankItems)
        if (QAction* a = menuItem(n))
            a->setVisible(user);
    if (user) {
        menuItem("mnuBankLoadUserBank")->setText("Load to USER Bank ");
        menuItem("mnuBankSaveUserBank")->setText("Save USER Bank");
        menuItem("MidiTransmitUserBank")->setText("Send USER Bank");
        menuItem("MidiReceiveUserBank")->setText("Receive USER Bank");
    }
}

void Prg_LIB::ShowChannelProgram()
{
    if (PRGGrid && D::CUR_CHANNEL >= 0 && D::CUR_CHANNEL < Int(D::CUR_Prg.size()))
        PRGGrid->SetValue(D::CUR_Prg[std::size_t(D::CUR_CHANNEL)], false);
}

void Prg_LIB::CountLabel(Int c)
{
    if (c < 0 || c >= kCategories)
        return;
    const Int n = L::LIB_PRG_SIZE[std::size_t(c)];
    CatNu[std::size_t(c)]->setText(n > 0 ? QString("(%1)").arg(n) : QString("-"));
}

void Prg_LIB::Libra_DisplayCat(Int c)
{
    if (c < 0 || c >= kCategories)
        return;
    L::Cur_LPrgCat = c;
    for (Int i = 0; i < kCategories; ++i)
        setLabelLook(CatN[std::size_t(i)], i == c ? 13 : 12, i == c, kLabel, false);
    CatArr->move(CatArr->x(), CatN[std::size_t(c)]->y() + 4);
    CountLabel(c);
    LIBGrid->ChangeMode(0, {}, L::LIB_PRG_SIZE[std::size_t(c)], categoryName(c));
}

void Prg_LIB::Libra_DispNumsInCat()
{
    for (Int c = 0; c < kCategories; ++c)
        CountLabel(c);
}

void Prg_LIB::ResizeMe() { ResizeGrids(); }

void Prg_LIB::ResizeGrids()
{
    const Int h = Content->height() - PRGGrid->y() - 5;
    PRGGrid->ResizeMe(h, PRGGrid->width());
    LIBGrid->ResizeMe(h, LIBGrid->width());
}

void Prg_LIB::INIT_WinMenu() {}

void Prg_LIB::Change_LibSelection(Int index, bool send)
{
    if (index < 0 || LIBGrid->Rows == 0)
        return;
    Cur_InLib = index;
    if (!send)
        return;
    // The list's send column plays the library program on the channel: a library program is
    // none the instrument holds, so it reaches the channel only in the dump sent now. Off line
    // that send would go nowhere while the channel took the program, so it is refused at once in
    // one line and the channel keeps what it plays. (Edit Program From Lib takes the program into
    // the editor off line too, and says it was not sent.)
    if (ObjProgramClass* p = libProgram(Cur_InLib); p && p->OK() &&
        !InstrumentPresence::refuseOffLine("sending a library program to channel " + std::to_string(D::CUR_CHANNEL + 1)))
        putOnChannel(*p, 0);
}

void Prg_LIB::ChooseMoveTarget(Int c)
{
    if (c < 0 || c >= kCategories)
        return;
    MoveToCatBut->move(MoveToCatBut->x(), CatNu[std::size_t(c)]->y());
    Cur_MoveTo = c;
}

const ObjProgramClass* Prg_LIB::bankProgram(Int id) const { return const_cast<Prg_LIB*>(this)->bankProgram(id); }

ObjProgramClass* Prg_LIB::bankProgram(Int id)
{
    if (!D::MtnOBJ || id < 0 || id >= MtnClass::kSlots)
        return nullptr;
    ObjProgramClass& stored = D::MtnOBJ->Program[id];
    // A program put into the view holds only while the store's program under the ID is the one
    // it replaced: once the store holds another there (a write, a receive), the view showing,
    // copying and sending the replacement would name a program the bank no longer holds.
    if (const auto it = viewed_.find(id); it != viewed_.end()) {
        if (stored.DATA == it->second.storedThen)
            return &it->second.shown;
        viewed_.erase(it);
    }
    return &stored;
}

ObjProgramClass* Prg_LIB::libProgram(Int position)
{
    const Int c = L::Cur_LPrgCat;
    if (position < 0 || position >= L::LIB_PRG_SIZE[std::size_t(c)])
        return nullptr;
    return &L::Entry(c, position);
}

std::string Prg_LIB::PRGGrid_GetCaption(Int id, Int column) const
{
    const ObjProgramClass* p = bankProgram(id);
    switch (column) {
    case 0: return std::to_string(id);
    case 1: return p ? p->Name() : std::string();
    case 2: return p ? categoryName(p->CatM()) : std::string();
    case 3: return "  Select";
    default: return {};
    }
}

std::string Prg_LIB::LIBGrid_GetCaption(Int n, Int column) const
{
    switch (column) {
    case 0: return std::to_string(n);
    case 1: {
        const Int c = L::Cur_LPrgCat;
        return n >= 1 && n <= L::LIB_PRG_SIZE[std::size_t(c)] ? L::Entry(c, n - 1).Name() : std::string();
    }
    case 2: return "  SEND";
    default: return {};
    }
}

void Prg_LIB::say(const std::string& text) { platform::notice(text); }

void Prg_LIB::sayCopied(bool full)
{
    if (full)
        platform::messageBox("Only the first " + std::to_string(kClipboardCapacity) + " programs were copied.");
}

std::vector<Int> Prg_LIB::selectedLibRows() const
{
    std::vector<Int> rows;
    for (Int v : LIBGrid->Selected())
        if (v >= 1 && v <= L::LIB_PRG_SIZE[std::size_t(L::Cur_LPrgCat)])
            rows.push_back(v - 1);
    return rows;
}

// ---- Writing into the bank --------------------------------------------------------------------------

void Prg_LIB::StoredPrograms::redrawProgramGrid()
{
    if (window->PRGGrid)
        window->PRGGrid->PaintMe();
}

bool Prg_LIB::refusedOffLine()
{
    // Only the instrument writes its bank: off line that is said at once, before any question.
    return InstrumentPresence::refuseOffLine("writing programs into the bank");
}

Int Prg_LIB::writeToBank(const std::vector<std::pair<Int, platform::ByteBuffer>>& items,
                         const std::function<void(Int id)>& taken)
{
    Int written = 0;
    std::vector<RunReport::Item> missing;
    std::string why;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& [id, image] = items[i];
        ObjProgramClass copy;
        copy.DATA = image;
        bool arrived = false;
        if (D::MtnOBJ && copy.OK()) {
            Write_Module::SendSpool = std::make_unique<SpoolClass>();
            // The spool's stop is said here, with every program not written.
            Write_Module::SendSpool->OwnerTellsStop = true;
            if (copy.Spool_Confirmed(id, false)) {
                Write_Module::SendSpool->Start(1);
                arrived = D::MtnOBJ->Program[id].DATA == copy.HeldImage();
                if (!arrived && Write_Module::SendSpool)
                    why = Write_Module::SendSpool->StopReason();
            }
        }
        if (!arrived) {
            // The rest is not sent: the instrument refused or did not answer this one. Sent on,
            // each program would wait out its own time-out for an instrument that stopped
            // answering, and the report could not say where the bank stopped taking them.
            for (std::size_t k = i; k < items.size(); ++k) {
                ObjProgramClass p;
                p.DATA = items[k].second;
                missing.push_back({"program", items[k].first, trimmed(p.Name())});
            }
            break;
        }
        ++written;
        // A program written over the one stored under the ID is another: the channels that played
        // the ID leave it. A rename (`taken`) is the same program: its channels keep the ID.
        if (taken)
            taken(id);
        else
            WrittenOver::leaveTheID(id);
        // Each program the store took shows at once: in every list of stored programs, and in the
        // main window's list of user programs and its display, as after every write.
        StoredProgramViews::current()->redrawProgramGrid();
        MainWindowSeam::storedProgramsWritten();
    }
    PRGGrid->PaintMe();
    if (!missing.empty())
        platform::messageBox("The instrument did not take every program" + (why.empty() ? std::string(". ") : ": " + why + " ") +
                             "These were not written: " + RunReport::listed(missing) + ". The bank keeps what it held there.");
    return written;
}

// ---- Clipboard, pastes and moves --------------------------------------------------------------------

// The copies and the moves give the event loop a turn after every selected row (a selection may
// hold a whole bank); each row's program is read before its turn, never through a pointer taken
// before one.

void Prg_LIB::CopyFromBank()
{
    // A selection that holds no stored program leaves the clipboard empty.
    LIB_COPY.clear();
    bool full = false;
    platform::LongLoop loop;
    for (Int id : PRGGrid->Selected()) {
        if (const ObjProgramClass* p = bankProgram(id); p && p->OK()) {
            if (Int(LIB_COPY.size()) >= kClipboardCapacity) {
                full = true;
                break;
            }
            LIB_COPY.emplace_back();
            LIB_COPY.back().CopyFrom(p->DATA);
        }
        loop.yield();
    }
    sayCopied(full);
}

void Prg_LIB::CopyFromLibrary()
{
    if (LIBGrid->GetValue() < 1 || LIBGrid->Rows == 0)
        return;
    LIB_COPY.clear();
    const std::vector<Int> rows = selectedLibRows();
    bool full = false;
    {
        platform::LongLoop loop;
        for (Int r : rows) {
            if (Int(LIB_COPY.size()) >= kClipboardCapacity) {
                full = true;
                break;
            }
            LIB_COPY.emplace_back();
            LIB_COPY.back().CopyFrom(L::Entry(L::Cur_LPrgCat, r).DATA);
            loop.yield();
        }
    }
    sayCopied(full);
}

void Prg_LIB::Paste_ToBank()
{
    const Int start = PRGGrid->GetValue();
    // Nothing on the clipboard, or no bank place chosen: nothing to do.
    if (LIB_COPY.empty() || !LIB_COPY[0].OK() || start < 1)
        return;
    if (L::is_ROM(start) || refusedOffLine())
        return;
    if (!D::MtnOBJ)
        throw platform::NilObjectException("object store");
    const Int count = Int(LIB_COPY.size());
    const Int last = count == 1 ? start : std::min(start + count - 1, UpperLimit());
    auto name = [this](Int id) { return trimmed(bankProgram(id)->Name()); };
    const std::string question = count == 1 ? "Write/Replace Program: " + name(start) + " with " +
                                                  trimmed(LIB_COPY[0].Name()) + "?"
                                            : "Write/Replace Programs: " + name(start) + "..." + name(last) +
                                                  " in the Bank?";
    // Yes writes; No and Cancel change nothing, in the editor or on the instrument. No walks the
    // IDs, a turn each, and shows the bank again.
    const int answer = platform::askBox(question, {"Yes", "No", "Cancel"}, 0);
    if (answer != 0) {
        if (answer == 1)
            walkUnwritten(last - start + 1);
        return;
    }
    std::vector<std::pair<Int, platform::ByteBuffer>> items;
    for (Int id = start, k = 0; id <= last && k < count; ++id, ++k)
        items.emplace_back(id, LIB_COPY[std::size_t(k)].DATA);
    writeToBank(items);
}

void Prg_LIB::walkUnwritten(Int count)
{
    {
        platform::LongLoop loop;
        for (Int i = 0; i < count; ++i)
            loop.yield();
    }
    PRGGrid->PaintMe();
}

void Prg_LIB::Paste_ToLib()
{
    // The event loop has a turn after every program of the clipboard (a close a turn delivers waits
    // for the loop's end); the programs and the category are taken first, so the loop holds
    // nothing a turn could move.
    const std::vector<ObjProgramClass> programs = LIB_COPY;
    const Int category = L::Cur_LPrgCat;
    // A program the category holds already is not added again.
    platform::LongLoop loop;
    for (const ObjProgramClass& p : programs) {
        L::Libra_Program_AddItem(p, category);
        loop.yield();
    }
}

void Prg_LIB::Move_LibToBank()
{
    const Int start = PRGGrid->GetValue();
    // No library program or no bank place chosen: nothing to do.
    if (LIBGrid->GetValue() < 1 || LIBGrid->Rows == 0 || start < 1)
        return;
    if (L::is_ROM(start) || refusedOffLine())
        return;
    const std::vector<Int> rows = selectedLibRows();
    const Int n = Int(rows.size());
    {
        // The count of the selected rows, a turn after each.
        platform::LongLoop loop;
        for (std::size_t i = 0; i < rows.size(); ++i)
            loop.yield();
    }
    // Closed during the count (a close a turn delivers is carried out once the loop ended): nothing
    // is asked and nothing written for a window that is gone. The window is deleted at its close:
    // asked on, its question would stand over no window and a Yes would go on reading the grids
    // of a window being deleted.
    if (!isVisible())
        return;
    if (!D::MtnOBJ)
        throw platform::NilObjectException("object store");
    const Int last = n == 1 ? start : std::min(start + n - 1, UpperLimit());
    auto name = [this](Int id) { return trimmed(bankProgram(id)->Name()); };
    const std::string question = n == 1 ? "Write/Replace Program:  " + name(start) + " " + " in the Bank?"
                                        : "Write/Replace Programs:  " + name(start) + "..." + name(last) + " " +
                                              " in the Bank?";
    // Yes writes; No and Cancel change nothing. Taken into the bank on No, unsent, the editor's
    // store would hold under those IDs programs the instrument does not have, and a later save
    // of the bank or an edit from it would pass them off as the instrument's. No walks the rows, a
    // turn each, and shows the bank again.
    const int answer = platform::askBox(question, {"Yes", "No", "Cancel"}, 0);
    if (answer != 0) {
        if (answer == 1)
            walkUnwritten(std::min(n, last - start + 1));
        return;
    }
    std::vector<std::pair<Int, platform::ByteBuffer>> items;
    for (Int k = 0; k < n && start + k <= last; ++k)
        items.emplace_back(start + k, L::Entry(L::Cur_LPrgCat, rows[std::size_t(k)]).DATA);
    writeToBank(items);
}

void Prg_LIB::Move_BankToLib()
{
    {
        platform::LongLoop loop;
        for (Int id : PRGGrid->Selected()) {
            if (const ObjProgramClass* p = bankProgram(id); p && p->OK())
                L::AddPresetToLibLg(*p, L::FileCategory(p->CatM()));
            loop.yield();
        }
    }
    Libra_DispNumsInCat();
    Libra_DisplayCat(L::Cur_LPrgCat);
    L::Changed();
}

void Prg_LIB::Move_BankToCat(Int c)
{
    // The window lists categories 0-20; the library files any other number under category 0, so
    // another number would put the programs where they were not asked to go.
    if (c < 0 || c >= kCategories)
        throw platform::OutOfBoundsException("library category " + std::to_string(c));
    {
        platform::LongLoop loop;
        for (Int id : PRGGrid->Selected()) {
            if (const ObjProgramClass* p = bankProgram(id); p && p->OK())
                L::AddPresetToLibLg(*p, c);
            loop.yield();
        }
    }
    Libra_DispNumsInCat();
    Libra_DisplayCat(L::Cur_LPrgCat);
    L::Changed();
}

namespace {

// Removes rows of a category; the others close up in their order.
void removeRows(Int c, const std::set<Int>& rows)
{
    std::vector<platform::ByteBuffer> kept;
    const Int n = L::LIB_PRG_SIZE[std::size_t(c)];
    for (Int j = 0; j < n; ++j)
        if (!rows.count(j))
            kept.push_back(L::Entry(c, j).DATA);
    for (std::size_t i = 0; i < kept.size(); ++i)
        L::Entry(c, Int(i)).DATA = kept[i];
    L::LIB_PRG_SIZE[std::size_t(c)] = Int(kept.size());
}

} // namespace

void Prg_LIB::Move_LibToCat(Int c)
{
    const Int cur = L::Cur_LPrgCat;
    // The category shown, or no library program chosen: nothing to do.
    if (c == cur || LIBGrid->GetValue() < 1 || LIBGrid->Rows == 0)
        return;
    // A category without a count label is refused before anything moves: moved first, its number
    // would stand in the programs' category byte while the library files them under category 0.
    if (c < 0 || c >= kCategories)
        throw platform::OutOfBoundsException("library category " + std::to_string(c));
    // Only what now stands in c leaves the current category; a program c could not take (one
    // without an image, or a full category) stays, with its own category: deleted with the
    // others, it would be lost from the library.
    std::set<Int> placed;
    {
        platform::LongLoop loop;
        for (Int r : selectedLibRows()) {
            ObjProgramClass moved;
            moved.CopyFrom(L::Entry(cur, r).DATA);
            moved.ReCatM(c);
            if (L::AddPresetToLibLg(moved, c) || L::Already_In_Lib(moved, c))
                placed.insert(r);
            loop.yield();
        }
    }
    CountLabel(c);
    removeRows(cur, placed);
    Libra_DisplayCat(cur);
    L::Changed();
}

// ---- Delete, rename, housekeeping -------------------------------------------------------------------

void Prg_LIB::Delete_FromLib(Int c)
{
    if (LIBGrid->GetValue() < 1 || LIBGrid->Rows == 0)
        return;
    // The grid's selected rows are taken out of category c (every caller passes the category the
    // grid shows), the others close up; the grid then shows the current category again.
    const std::vector<Int> rows = selectedLibRows();
    removeRows(c, std::set<Int>(rows.begin(), rows.end()));
    Libra_DisplayCat(L::Cur_LPrgCat);
    L::Changed();
}

void Prg_LIB::Delete_FromBank(Int id)
{
    if (id < 1)
        return;
    if (L::is_ROM(id))
        return;
    Master_Module::COM_Delete_OBJ(138, id);
    PRGGrid->PaintMe();
}

void Prg_LIB::Rename_Bank()
{
    const Int v = PRGGrid->GetValue();
    if (v < 1)
        return;
    if (L::is_ROM(v))
        return;
    const ObjProgramClass* p = bankProgram(v);
    if (!p || p->DATA.size() < 20) {
        say("Program " + std::to_string(v) + " is empty: there is no name to change.");
        return;
    }
    if (refusedOffLine())
        return;
    RenameCon->ShowMe("Bank", p->Name(), 0, 0, Content->width(), Content->height(), v, 290);
    RenameCon->field()->setMaxLength(kNameLength);
}

void Prg_LIB::Rename_Lib()
{
    const Int v = LIBGrid->GetValue();
    if (v < 1 || LIBGrid->Rows == 0)
        return;
    const ObjProgramClass* p = libProgram(v - 1);
    if (!p)
        return;
    RenameCon->ShowMe("Lib", p->Name(), 0, 0, Content->width(), Content->height(), v - 1, 290);
    RenameCon->field()->setMaxLength(kNameLength);
}

void Prg_LIB::RenameCon_RenameObj(const std::string& key, Int number, const std::string& text)
{
    if (key == "Bank") {
        const ObjProgramClass* p = bankProgram(number);
        if (!p || p->DATA.size() < 20 || number < L::kFirstWritableProgram)
            return;
        ObjProgramClass renamed;
        renamed.CopyFrom(p->DATA);
        // Named as the instrument will hold and answer it (16 bytes padded with blanks).
        renamed.ReName(platform::ByteBuffer::fromString(Write_Module::HeldNameOfWritten(nameBytes(text).toString())));
        // The channels that play the program go on playing it under its new name.
        const std::string name = nameBytes(text).toString();
        writeToBank({{number, renamed.DATA}}, [&name](Int id) { Write_Module::Rename_ChannelsPlaying(id, name); });
    } else if (key == "Lib") {
        if (ObjProgramClass* p = libProgram(number)) {
            p->ReName(nameBytes(text));
            L::EntriesChanged(L::Cur_LPrgCat);
            L::Changed();
            LIBGrid->PaintMe();
        }
    }
}

void Prg_LIB::Libra_AddCurrent()
{
    M_REC_SM::instance().ShowMe("AddLib", 205, D::CUR_CHANNEL, 0, 0);
    L::LIB_PRG_On = true; // the add, when the program has come, is the change
}

void Prg_LIB::Libra_ClearCat(Int c)
{
    if (c < 0 || c >= kCategories)
        throw platform::OutOfBoundsException("library category " + std::to_string(c));
    L::LIB_PRG_SIZE[std::size_t(c)] = 0;
    CatNu[std::size_t(c)]->setText("-");
    Libra_DisplayCat(c);
    L::Changed();
}

void Prg_LIB::Libra_NewLibrary()
{
    if (L::TotalPrograms() > 0) {
        const int answer = platform::askBox("Save changes to the library?", {"Yes", "No", "Cancel"}, 0);
        if (answer == 2)
            return;
        // A save that did not happen keeps the library as it is.
        if (answer == 0 && !F_Save_Library_As({}))
            return;
    }
    L::ClearLibrary();
    Libra_DispNumsInCat();
    LIBGrid->ChangeMode(0, {}, 0, categoryName(L::Cur_LPrgCat));
}

bool Prg_LIB::F_Save_Library_As(const std::string& name)
{
    OK_L = L::TotalPrograms() > 0;
    if (!OK_L) {
        platform::messageBox("Nothing in the Library!");
        return false;
    }
    std::string text;
    try {
        text = L::F_Collect_Library_Program();
    } catch (const platform::FormatException& e) {
        platform::messageBox(platform::afterColon("The library was not saved", e.what()));
        return false;
    }
    if (text.size() < 23) {
        platform::messageBox("Nothing to save...");
        return false;
    }
    Xel_FileM_Module::FILEMANData = text;
    return Xel_FileM_Module::SetFileDial(12, 2, name);
}

void Prg_LIB::F_Load_Library_As()
{
    Xel_FileM_Module::FILEMANData.clear();
    OK_L = Xel_FileM_Module::SetFileDial(12, 1, {});
    if (Xel_FileM_Module::FILEMANData.empty()) {
        if (OK_L) // a file was chosen, and it holds nothing
            platform::messageBox(Xel_FileM_Module::emptyFileMessage(Xel_FileM_Module::FILEMANFileName));
        OK_L = false;
        return;
    }
    // The file's programs are added to what the library holds, as they stand in the file.
    const L::LoadReport report = L::LoadLibraryText(Xel_FileM_Module::FILEMANData.shared());
    OK_L = report.read;
    if (report.read)
        L::Changed();
    if (const std::string message = L::ReportText(report, "The library file"); !message.empty())
        platform::messageBox(message);
}

void Prg_LIB::Load_LibFromBank(Int bank)
{
    const bool own = platform::askBox("Sort bank programs into corresponding library categories?", {"OK", "Cancel"},
                                      0) == 0;
    const Int first = bank == 0 ? 1 : 4096, last = bank == 0 ? 4095 : 8191;
    // The event loop has a turn after every program ID, added or not (a long loop's: no user input
    // and no MIDI input is taken until it ends).
    platform::LongLoop loop;
    for (Int id = first; id <= last; ++id) {
        const ObjProgramClass* p = bankProgram(id);
        if (p && p->OK())
            L::AddPresetToLibLg(*p, own ? L::FileCategory(p->CatM()) : L::Cur_LPrgCat);
        loop.yield();
    }
    if (own)
        Libra_DispNumsInCat();
    Libra_DisplayCat(L::Cur_LPrgCat);
    LIBGrid->PaintMe();
    // What was sorted in is kept: a change, written to the library file soon.
    L::Changed();
}

bool Prg_LIB::ImportFromProgramBankFile()
{
    Xel_FileM_Module::FILEMANData.clear();
    if (!Xel_FileM_Module::SetFileDial(10, 1, {}))
        return false;
    if (Xel_FileM_Module::FILEMANData.empty()) {
        platform::messageBox(Xel_FileM_Module::emptyFileMessage(Xel_FileM_Module::FILEMANFileName));
        return false;
    }
    Mtn_File_Module::ProgramLibraryAccess access{
        [] { return L::Cur_LPrgCat; },
        [](Int c, const platform::ByteBuffer& image) { return L::AppendImage(L::FileCategory(c), image); },
        [this] { Libra_DispNumsInCat(); }, [this](Int c) { Libra_DisplayCat(c); }};
    if (Mtn_File_Module::LoadTo_Bank_Program_Data_To_Lib(access))
        L::Changed();
    return true;
}

// ---- Instrument actions -----------------------------------------------------------------------------

void Prg_LIB::Edit_BankProg()
{
    const Int id = PRGGrid->GetValue();
    ObjProgramClass* p = bankProgram(id);
    if (id < 1 || !p || !p->OK() || !putOnChannel(*p, id))
        return;
    if (hooks().editProgram)
        hooks().editProgram(D::CUR_CHANNEL);
}

void Prg_LIB::Edit_LibProg()
{
    const Int row = LIBGrid->GetValue() - 1;
    if (row < 0 || LIBGrid->Rows == 0)
        return;
    if (ObjProgramClass* p = libProgram(row); p && p->OK() && !putOnChannel(*p, 0))
        return;
    hide();
}

bool Prg_LIB::putOnChannel(ObjProgramClass& p, Int id)
{
    const Int channel = D::CUR_CHANNEL;
    // A program naming more layers than a program holds (as a bank or library file may hold it)
    // goes to no channel: sent, its dump would fail part-way; taken, the edit buffer would fail
    // in every stored image made of it. Said once, before any question or message goes.
    if (p.RefusedForEditBuffer(channel))
        return false;
    // In multi mode the current channel is the current zone: a bank program becomes the zone's
    // program, in the edit multi as in the zone's edit buffer, by the zone's own road.
    if (Win_Manage_Module::Mtn_Mode == 1 && id >= 1)
        return New_SetupModule::putZoneProgram(channel, id);
    if (!ProgramReplace::mayReplace(channel))
        return false;
    // The editor's copy of the edit buffer takes the same program, so its windows show what the
    // instrument now holds. A bank program is then the channel's current one. A library program
    // is none of the store's: the channel plays no stored ID (0) from here on, so its displays
    // name the program it holds, the lists highlight none, a later pick of any stored program
    // (the one it played before too) brings that program, and nothing meant for the stored
    // program under an ID (an info page's write) lands on one the channel no longer plays.
    // Off line the program is taken into the editor's copy all the same; nothing goes out, and
    // one line says what was done (a program brought while off line is not sent later either).
    const bool offLine = InstrumentPresence::offLine();
    if (id >= 1) {
        if (!offLine)
            p.Send_EDIT(channel);
        D::CUR_Prg[std::size_t(channel)] = id;
        ProgramSelection::Select_Prg_Program(channel, id);
        p.Bring_Program_Obj(channel, 0);
    } else {
        WrittenOver::putUnstoredProgram(channel, p);
    }
    if (offLine)
        platform::notice(std::string(Win_Manage_Module::Mtn_Mode == 1 ? "Zone " : "Channel ") +
                         std::to_string(channel + 1) + " now holds \"" + trimmed(p.Name()) +
                         "\" in the editor; off line, it was not sent to the instrument.");
    return true;
}

void Prg_LIB::ButBankF_Click() { Bank_DisplayAllx(LibCur_objBank == 0 ? 1 : 0); }

void Prg_LIB::LShow_MIDI_Setup()
{
    // Brought in front from behind another window, it takes the keyboard too, as every window
    // the menus open does.
    MIDI_IO::instance().show();
    MIDI_IO::instance().raise();
    MIDI_IO::instance().activateWindow();
}

void Prg_LIB::M_Receive_Bank(Int) { M_REC::instance().ShowMe(1); }

void Prg_LIB::M_Transmit_Bank(Int) { M_TRN::instance().ShowMe(1); }

void Prg_LIB::ShowPiano()
{
    if (hooks().piano)
        hooks().piano();
    else
        say("The mouse piano is not installed.");
}

void Prg_LIB::LSelectPrg(Int bank, Int n)
{
    if (hooks().selectProgram)
        hooks().selectProgram(D::CUR_CHANNEL, bank * 128 + n + 1);
    else
        say("Selecting a program is not installed.");
}

namespace {

// The program a bank-file text holds, read into a fresh edit buffer; nullptr for an empty text
// or one that holds no program's common section: an edit buffer that read nothing holds no
// program, and sending it would put an empty program over the stored one (or over the
// channel's edit buffer). A text whose sections do not add up raises as the reader does.
std::unique_ptr<MtnProgClass> patchProgram(const Patch_Obj& program)
{
    if (program.Data.empty() || !program.Exist())
        return nullptr;
    auto edit = std::make_unique<MtnProgClass>();
    edit->U_Format_PRG(program.Data);
    return edit;
}

} // namespace

void Prg_LIB::LibSend_Write_Patch(const Patch_Obj& program, Int bank, Int n)
{
    if (auto edit = patchProgram(program))
        edit->Send(0, bank * 128 + n + 1, true);
}

void Prg_LIB::LibSend_Edit_Patch(const Patch_Obj& program, bool)
{
    if (auto edit = patchProgram(program))
        edit->Send(D::CUR_CHANNEL, 0, true);
}

void Prg_LIB::UpdatePatch(Int id, const ObjProgramClass& program)
{
    if (!D::MtnOBJ || id < 0 || id >= MtnClass::kSlots)
        throw platform::OutOfBoundsException("program ID " + std::to_string(id) + " outside 0-8191");
    ViewedProgram& v = viewed_[id];
    v.shown = ObjProgramClass();
    v.shown.CopyFrom(program.DATA);
    v.storedThen = D::MtnOBJ->Program[id].DATA;
    PRGGrid->PaintMe();
}

// ---- Dispatch and context menus ---------------------------------------------------------------------

void Prg_LIB::MenuFunctions_Bank(Int code, Int n)
{
    switch (code) {
    case 1: CopyFromBank(); break;
    case 5: Delete_FromBank(n); break;
    case 7: Paste_ToBank(); break;
    case 9:
        if (const ObjProgramClass* p = bankProgram(n))
            ObjProgramClass(*p).DisplayProgramProperty(n);
        break;
    case 11: Rename_Bank(); break;
    case 13: PRGGrid->SelectAll(); break;
    case 15: Edit_BankProg(); break;
    case 17: Load_LibFromBank(LibCur_objBank); break;
    default: break;
    }
    UpdateMenus();
}

void Prg_LIB::MenuFunctions_Lib(Int code, Int n)
{
    switch (code) {
    case 1: CopyFromLibrary(); break;
    case 3:
        CopyFromLibrary();
        Delete_FromLib(L::Cur_LPrgCat); // the programs are on the clipboard
        break;
    case 5: Delete_FromLib(L::Cur_LPrgCat); break;
    case 7: Paste_ToLib(); break;
    case 9:
        if (ObjProgramClass* p = libProgram(n - 1))
            ObjProgramClass(*p).DisplayProgramProperty(0);
        break;
    case 11: Rename_Lib(); break;
    case 13: LIBGrid->SelectAll(); break;
    case 15: Edit_LibProg(); break;
    case 17: Load_LibFromBank(LibCur_objBank); break;
    default: break;
    }
    UpdateMenus();
}

namespace {

struct Names {
    std::string first, last;
    int valid = 0;
};

// The event loop has a turn after every selected row: a selection may hold a whole bank. Each
// row's program is read before its turn, never through a pointer taken before one.
template <class Program>
Names selectionNames(const std::vector<Int>& values, Program program)
{
    Names n;
    platform::LongLoop loop;
    for (Int v : values) {
        if (const ObjProgramClass* p = program(v); p && p->OK()) {
            ++n.valid;
            const std::string t = trimmed(std::to_string(v) + " " + p->Name());
            (n.first.empty() ? n.first : n.last) = t;
        }
        loop.yield();
    }
    return n;
}

void add(Prg_LIB::MenuEntries& m, const std::string& caption, Int code)
{
    m.captions.push_back(caption);
    m.codes.push_back(code);
}

std::string pasteCaption(const std::vector<ObjProgramClass>& clip)
{
    std::string t = "Paste " + trimmed(clip.front().Name());
    if (clip.size() > 1)
        t += " ... " + trimmed(clip.back().Name());
    return t;
}

} // namespace

Prg_LIB::MenuEntries Prg_LIB::BankMenuEntries() const
{
    MenuEntries m;
    const std::vector<Int> selected = PRGGrid->Selected();
    const Names names = selectionNames(selected, [this](Int id) { return bankProgram(id); });
    const bool user = LibCur_objBank != 0;
    if (!names.first.empty())
        add(m, "Copy: " + names.first + (names.last.empty() ? "" : " ... " + names.last), 1);
    if (user && !LIB_COPY.empty()) {
        add(m, pasteCaption(LIB_COPY), 7);
        if (LIB_COPY.size() > 1)
            add(m, "-", 100);
    }
    add(m, "Select All", 13);
    add(m, "-", 100);
    const bool one = selected.size() == 1 && names.valid == 1;
    if (user && one) {
        add(m, "Rename " + names.first, 11);
        add(m, "Delete " + names.first, 5);
    }
    if (one) {
        add(m, "-", 100);
        add(m, "Program Property", 9);
    }
    return m;
}

Prg_LIB::MenuEntries Prg_LIB::LibMenuEntries() const
{
    MenuEntries m;
    if (LIBGrid->Rows == 0) {
        if (!LIB_COPY.empty())
            add(m, pasteCaption(LIB_COPY), 7);
        return m;
    }
    const std::vector<Int> selected = LIBGrid->Selected();
    const Int c = L::Cur_LPrgCat;
    const Names names = selectionNames(selected, [c](Int v) -> const ObjProgramClass* {
        return v >= 1 && v <= L::LIB_PRG_SIZE[std::size_t(c)] ? &L::Entry(c, v - 1) : nullptr;
    });
    if (!names.first.empty())
        add(m, "Copy: " + names.first + (names.last.empty() ? "" : " ... " + names.last), 1);
    if (!LIB_COPY.empty()) {
        add(m, pasteCaption(LIB_COPY), 7);
        if (LIB_COPY.size() > 1)
            add(m, "-", 100);
    }
    if (!names.first.empty()) {
        add(m, "Cut " + names.first + (names.last.empty() ? "" : " ... " + names.last), 3);
        add(m, "-", 100);
    }
    add(m, "Select All", 13);
    add(m, "-", 100);
    if (selected.size() == 1 && names.valid == 1) {
        add(m, "Rename " + names.first, 11);
        add(m, "Delete " + names.first, 5);
        add(m, "-", 100);
        add(m, "Program Property", 9);
    }
    return m;
}

Int Prg_LIB::runMenu(const MenuEntries& entries, QPoint at, bool turns)
{
    if (entries.captions.empty())
        return -1;
    // With `turns` the event loop has a turn after every entry taken into the menu.
    QMenu menu;
    {
        std::optional<platform::LongLoop> loop;
        if (turns)
            loop.emplace();
        const auto turn = [&loop] {
            if (loop)
                loop->yield();
        };
        for (std::size_t i = 0; i < entries.captions.size(); ++i, turn()) {
            const std::string& c = entries.captions[i];
            if (c == "-")
                menu.addSeparator();
            else if (c == " ")
                continue;
            else if (c.empty())
                break;
            else
                menu.addAction(QString::fromStdString(c))->setData(qlonglong(entries.codes[i]));
        }
    }
    if (!isVisible())
        return -1; // closed meanwhile (a close a turn delivers is carried out once the loop ended)
    if (menuRunner())
        return menuRunner()(entries);
    const QAction* chosen = menu.exec(at);
    const Int code = chosen ? chosen->data().toLongLong() : 0;
    return code == 0 ? -1 : code;
}

void Prg_LIB::PRGGrid_Pop(Int column, Int x, Int y)
{
    const Int v = PRGGrid->GetValue();
    if (column > 1 || v < 1)
        return;
    const Int r = runMenu(BankMenuEntries(), PRGGrid->mapToGlobal(QPoint(int(x), int(y))));
    if (r >= 0)
        MenuFunctions_Bank(r, v);
}

void Prg_LIB::LIBGrid_Pop(Int column, Int x, Int y)
{
    const QPoint at = LIBGrid->mapToGlobal(QPoint(int(x), int(y)));
    if (LIBGrid->Rows == 0) {
        if (runMenu(LibMenuEntries(), at) == 7)
            Paste_ToLib();
        return;
    }
    const Int v = LIBGrid->GetValue();
    if (column > 1 || v < 1)
        return;
    const Int r = runMenu(LibMenuEntries(), at);
    if (r >= 0)
        MenuFunctions_Lib(r, v);
}

void Prg_LIB::PRGGrid_PopHeader()
{
    MenuEntries m;
    add(m, Program_Banks_Module::BankNameLGx(0), 1);
    add(m, Program_Banks_Module::BankNameLGx(1), 2);
    // Its two fixed items are put in without a turn of the event loop, unlike the context menus'.
    const Int t = runMenu(m, PRGGrid->mapToGlobal(QPoint(0, int(PRGGrid->RowHeight))), false);
    if (t == 1 || t == 2)
        Bank_DisplayAllx(t - 1);
}

// ---- Drag and drop, labels, keys --------------------------------------------------------------------

void Prg_LIB::DropText(Int target, const std::string& text)
{
    if (target == -1) {
        if (text == kLibDrag)
            Move_LibToBank();
    } else if (target == -2) {
        if (text == kBankDrag)
            Move_BankToLib();
    } else if (target >= 0 && target < kCategories) {
        // A drop on a category acts only while the library list shows programs, from either list.
        if (LIBGrid->Rows <= 0)
            return;
        if (text == kBankDrag)
            Move_BankToCat(target);
        else if (text == kLibDrag)
            Move_LibToCat(target);
    }
}

bool Prg_LIB::DragProgram(const ObjProgramClass& program)
{
    if (!program.OK() || DRAG_LIB_Count >= kDragLibSlots)
        return false;
    DRAG_LIB.emplace_back().CopyFrom(program.DATA);
    ++DRAG_LIB_Count;
    return true;
}

bool Prg_LIB::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    const QEvent::Type t = event->type();
    // A click or a key in a list has chosen its rows by its release: the menus offer what works
    // on them (their keys too).
    if ((t == QEvent::MouseButtonRelease || t == QEvent::KeyRelease) && (watched == PRGGrid || watched == LIBGrid))
        UpdateMenus();
    if (t == QEvent::DragEnter || t == QEvent::DragMove) {
        auto* e = static_cast<QDropEvent*>(event);
        if (e->mimeData() && e->mimeData()->hasFormat(dragType())) {
            e->acceptProposedAction();
            // A drag over a category name lights it white in its own look: the current category
            // stays larger and bold.
            if (t == QEvent::DragEnter && watched->property("category").isValid() &&
                std::find(CatN.begin(), CatN.end(), w) != CatN.end()) {
                const bool current = watched->property("category").toLongLong() == L::Cur_LPrgCat;
                setLabelLook(static_cast<QLabel*>(w), current ? 13 : 12, current, 0xFFFFFF, false);
            }
            return true;
        }
    }
    if (t == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(event);
        const std::string text = e->mimeData() ? e->mimeData()->data(dragType()).toStdString() : std::string();
        Int target = -3;
        if (watched == PRGGrid)
            target = -1;
        else if (watched == LIBGrid)
            target = -2;
        else if (watched->property("category").isValid())
            target = watched->property("category").toLongLong();
        if (target != -3) {
            e->acceptProposedAction();
            // The highlight goes; the lists keep their selections, which the move takes.
            for (Int c = 0; c < kCategories; ++c)
                setLabelLook(CatN[std::size_t(c)], c == L::Cur_LPrgCat ? 13 : 12, c == L::Cur_LPrgCat, kLabel, false);
            DropText(target, text);
            return true;
        }
    }
    if (watched->property("category").isValid()) {
        const Int c = watched->property("category").toLongLong();
        const bool isName = CatN[std::size_t(c)] == w;
        if (t == QEvent::MouseButtonPress) {
            if (isName)
                Libra_DisplayCat(c);
            else
                ChooseMoveTarget(c);
            return true;
        }
        if (isName && (t == QEvent::Enter || t == QEvent::Leave || t == QEvent::DragLeave) &&
            (t == QEvent::DragLeave || !RenameCon->isVisible())) {
            const bool current = c == L::Cur_LPrgCat;
            setLabelLook(CatN[std::size_t(c)], current ? 13 : 12, current, t == QEvent::Enter ? 0xFFFFFF : kLabel,
                         false);
        }
    }
    if (watched == Content && (t == QEvent::MouseButtonPress || t == QEvent::MouseMove)) {
        const auto* e = static_cast<QMouseEvent*>(event);
        const int x = int(e->position().x()), y = int(e->position().y());
        const bool inColumn = x > MoveToCatBut->x() && x < MoveToCatBut->x() + MoveToCatBut->width();
        if (t == QEvent::MouseButtonPress)
            moveColumnPressed_ = inColumn;
        // Only a press in the column chooses, and only its drag goes on choosing (anywhere).
        if (!moveColumnPressed_)
            return false;
        for (Int c = 0; c < kCategories; ++c) {
            const int top = CatNu[std::size_t(c)]->y();
            if (y > top && y < top + 16) {
                ChooseMoveTarget(c);
                break;
            }
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Prg_LIB::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QMainWindow::keyPressEvent(e);
}

void Prg_LIB::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (PRGGrid)
        ResizeMe();
}

void Prg_LIB::closeEvent(QCloseEvent* e)
{
    L::windowHooks() = {};
    forgetInstance();
    QMainWindow::closeEvent(e);
}

#include "editors/loader/Mtn_Loader.h"

#include "editors/loader/MtnLoadCont.h"
#include "editors/loader/SelectLoadALL.h"
#include "editors/shell/WindowKeyEvent.h"
#include "editors/shell/WrittenOver.h"
#include "files/ArrangementFiles.h"
#include "files/ObjectDataFiles.h"
#include "files/ObjectLoaderData.h"
#include "files/Xel_FileM_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "tables/ObjectLoaderMenu.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

namespace D = Declaration_Module;
using Int = Mtn_Loader::Int;

namespace {
constexpr int kWidth = 960;
constexpr int kHeight = 368;
constexpr int kPanelTop = 20;
const QColor kBackground(13, 23, 30);

// The user programs of the loaded file went into the instrument under their own IDs: each ID is
// one written over for the channels that played it.
void leaveTheIDsWrittenOver(const MtnClass& sent)
{
    for (Int id = 1; id < MtnClass::kSlots; ++id) {
        const ObjProgramClass& program = sent.Program[std::size_t(id)];
        if (program.OK() && !program.ROM)
            WrittenOver::leaveTheID(id);
    }
}
} // namespace

Mtn_Loader::Mtn_Loader()
{
    attachWindow(this, {});
    setAttribute(Qt::WA_DeleteOnClose); // the loader's store goes with the window
    setWindowTitle("Object Loader");
    content_ = new QWidget(this);
    content_->setAutoFillBackground(false);
    setCentralWidget(content_);
    content_->installEventFilter(this);
    buildMenuBar();
    MtnPrgC = new MtnLoadCont(content_);
    MtnPrgC->setGeometry(4, kPanelTop, kWidth, 340);
    PathL = new QLabel(":", content_);
    PathL->setGeometry(13, 0, 946, 18);
    QFont f = PathL->font();
    f.setPixelSize(11);
    PathL->setFont(f);
    PathL->setStyleSheet("color: rgb(230,230,230); background: transparent;");
    pbAR = new QProgressBar(content_);
    pbAR->setGeometry(533, 6, 335, 6);
    pbAR->setRange(0, 8191);
    pbAR->setValue(0);
    pbAR->setTextVisible(false);
    pbAR->setStyleSheet("QProgressBar { background: rgb(3,107,105); border: none; }"
                        "QProgressBar::chunk { background: rgb(5,169,165); }");
    // Shown from the start at 0; a send or a report with dependents shows it again as it walks the
    // IDs and hides it when done.
    AddMenuHandlers();
    // Ctrl+W closes the window also where the focus is in a list or chooser that would take the
    // key as typed text: the window's own shortcut sees it first (Escape reaches keyPressEvent).
    auto* closing = new QAction(this);
    closing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    closing->setShortcutContext(Qt::WindowShortcut);
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);
    setMinimumSize(kWidth, 64 + menuBar_->sizeHint().height());
    resize(kWidth, kHeight + menuBar_->sizeHint().height());
    ResizeMe();
}

bool Mtn_Loader::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::Resize)
        ResizeMe();
    return QMainWindow::eventFilter(watched, event);
}

void Mtn_Loader::buildMenuBar()
{
    menuBar_ = new QMenuBar(this);
    setMenuBar(menuBar_);
    std::map<std::string, QMenu*> menus;
    for (const auto& m : ObjectLoaderMenu::kMenus) {
        QMenu* menu = menuBar_->addMenu(m.caption);
        menu->setObjectName(m.name);
        menu->menuAction()->setObjectName(m.name);
        menus[m.name] = menu;
    }
    for (const auto& item : ObjectLoaderMenu::kItems) {
        QMenu* menu = menus.at(item.menu);
        QAction* action = std::string_view(item.caption) == "-" ? menu->addSeparator() : menu->addAction(item.caption);
        action->setObjectName(item.name);
        if (*item.shortcut)
            action->setShortcut(QKeySequence(item.shortcut));
        const std::string name = item.name;
        connect(action, &QAction::triggered, this, [this, name] { runMenuCommand(name); });
    }
    // An item is enabled exactly while the window has a command of its name.
    for (auto& [name, menu] : menus)
        connect(menu, &QMenu::aboutToShow, this, [this, m = menu] {
            for (QAction* a : m->actions())
                if (!a->isSeparator())
                    a->setEnabled(handlesMenuCommand(a->objectName().toStdString()));
        });
}

void Mtn_Loader::AddMenuHandlers()
{
    auto store = [this]() -> MtnClass& { return MtnPrgC->MtnmOBJ(); };
    using namespace Write_Module;
    // Every send needs the instrument: off line it is refused at once in one line, before the
    // sweep over the IDs (a sweep that found nothing to queue would otherwise say nothing at all).
    // A send whose walk meets an ID outside the store (a zone program or a layer algorithm past
    // 8191 in damaged data) ends there, before anything is sent: said in one box naming it.
    auto send = [this](std::function<void()> spool) -> std::function<bool()> {
        return [this, spool = std::move(spool)] {
            if (InstrumentPresence::refuseOffLine("sending to the instrument"))
                return true;
            try {
                spool();
            } catch (const platform::OutOfBoundsException& e) {
                if (pbAR)
                    pbAR->setVisible(false);
                platform::messageBox(std::string("Nothing was sent: ") + e.what() + ".");
            }
            return true;
        };
    };
    handlers_ = {
        {"FileQuit", [this] { close(); return true; }},
        {"FileLoadMtnData", [this] {
             if (LoadTo_ALLarr(true, {}))
                 MtnPrgC->DisplayObj(0);
             return true;
         }},
        {"FileSaveMtnData", [this] { saveEditorData(); return true; }},
        {"MIDISendAllDatatoMtn", send([store] { Spool_ALL(store(), true); })},
        {"MIDISendAllFXChains", send([store] { SpoolFXChain_ALL(store(), 1, 8191, true); })},
        {"MIDISendAllProgram_wdo", send([this, store] { SpoolProgram_ALL_obj(store(), pbAR, true); })},
        {"MIDISendAllAlgorithms", send([store] { SpoolAlg_ALL(store(), 1, 8191, true); })},
        {"MIDISendSetup_wdo", send([this, store] { SpoolSetup_ALL_obj(store(), pbAR, true); })},
        {"ProgramsSendAllPrograms", send([store] { SpoolProgram_ALL(store(), 1, 8191, true); })},
        {"DisplayProgramsDependencies", [this] { showReport(false); return true; }},
        {"DisplaySetupDependencies", [this] { showReport(true); return true; }},
        {"SetupsSendAllSetups", send([store] { SpoolSetup_ALL(store(), 1, 8191, true); })},
        // Kinds no menu item offers; velocity patterns and intonation tables over IDs 1-132.
        {"MIDISendShiftPattern", send([store] { SpoolPattShift_ALL(store(), 1, lastIdOf(163), true); })},
        {"MIDISendVelocityPatterndata", send([store] { SpoolPattVel_ALL(store(), 1, 132, true); })},
        {"MIDISendIntonationPatternData", send([store] { SpoolPattInt_ALL(store(), 1, lastIdOf(103), true); })},
        {"MIDISendAllKeymaps", send([store] { SpoolKeyMap_ALL(store(), 1, lastIdOf(133), true); })},
        {"MIDISendAllSongs", send([store] { SpoolSong_ALL(store(), 1, lastIdOf(112), true); })},
        {"MIDISendArpPreset", send([store] { SpoolArp_ALL(store(), 1, lastIdOf(168), true); })},
    };
}

bool Mtn_Loader::handlesMenuCommand(const std::string& itemName) const { return handlers_.count(itemName) > 0; }

bool Mtn_Loader::runMenuCommand(const std::string& itemName)
{
    auto it = handlers_.find(itemName);
    if (it == handlers_.end())
        return false;
    // The command may close (and so end) the window: it runs on a copy.
    const std::function<bool()> command = it->second;
    return command();
}

std::unique_ptr<MtnClass> Mtn_Loader::readFile(bool ask, const std::string& path, std::string* shownPath)
{
    namespace X = Xel_FileM_Module;
    std::string text;
    if (ask || path.empty()) {
        if (!X::SetFileDial(7, 1, path))
            return nullptr; // cancelled, or unreadable (said by the dialog)
        text = X::FILEMANData;
        *shownPath = X::FILEMANFileName;
    } else {
        std::string why;
        std::optional<std::string> content = X::readFile(path, 7, &why);
        if (!content) {
            platform::messageBox(why);
            return nullptr;
        }
        text = std::move(*content);
        *shownPath = path;
    }
    // The store keeps the file's text: its objects are read where they stand in it.
    std::string why;
    auto store = ObjectLoaderData::readAllData(std::make_shared<const std::string>(std::move(text)),
                                               ArrangementFiles::factoryStore(), &why);
    if (!store)
        platform::messageBox(why);
    return store;
}

std::unique_ptr<MtnClass> Mtn_Loader::mergedWith(const MtnClass& file) const
{
    // A file read into the loader never empties it: the file's objects take their IDs' places.
    auto merged = std::make_unique<MtnClass>(MtnPrgC->MtnmOBJ());
    ObjectLoaderData::mergeFile(*merged, file);
    return merged;
}

void Mtn_Loader::apply(std::unique_ptr<MtnClass> store, const std::string& shownPath)
{
    MtnPrgC->replaceStore(std::move(store));
    MtnPrgC->Loaded = true;
    PathL->setText(QString::fromLocal8Bit(shownPath.data(), int(shownPath.size())));
}

bool Mtn_Loader::LoadTo_ALLarr(bool ask, const std::string& path)
{
    std::string shown;
    auto store = readFile(ask, path, &shown);
    if (!store)
        return false;
    apply(mergedWith(*store), shown);
    return true;
}

void Mtn_Loader::ShowMe()
{
    std::string shown;
    std::unique_ptr<MtnClass> file = readFile(true, {}, &shown);
    if (!file) {
        // Cancelled or refused: the window goes, an open one with its objects.
        close();
        return;
    }
    std::unique_ptr<MtnClass> store = mergedWith(*file);
    file.reset();
    SelectLoadALL& mode = SelectLoadALL::instance();
    const MtnClass& pending = *store;
    Int userObjects = 0;
    for (Int row : SelectLoadALL::kRows) {
        const Int count = ObjectLoaderData::countUser(pending, SelectLoadALL::typeOfRow(row));
        mode.setCount(row, count);
        userObjects += count;
    }
    // Only built-in objects: "Send to original locations" would queue nothing and close the
    // window without a word, as though the file had gone out; it is not offered, and the status
    // line says why the counts are zero (they do not read as a failed load either).
    if (QPushButton* send = mode.PushB(SelectLoadALL::kSendToOriginal))
        send->setEnabled(userObjects > 0);
    mode.entriesOf = [&pending](Int type) {
        std::vector<std::string> entries;
        for (const auto& e : ObjectLoaderData::userObjects(pending, type))
            entries.push_back(e.menuText());
        return entries;
    };
    const Int answer = mode.SelectMode(
        2, userObjects > 0 ? std::string()
                           : "The file holds no user objects: every object in it is one of the built-in ones.");
    switch (answer) {
    case SelectLoadALL::kCustom:
        apply(std::move(store), shown);
        MtnPrgC->DisplayObj(0);
        show();
        raise();
        activateWindow();
        break;
    case SelectLoadALL::kSendToOriginal:
        apply(std::move(store), shown);
        MtnPrgC->DisplayObj(0);
        Write_Module::Spool_USER_ALL(MtnPrgC->MtnmOBJ());
        leaveTheIDsWrittenOver(MtnPrgC->MtnmOBJ());
        close();
        break;
    default:
        // Cancel: the window goes with the objects it holds.
        close();
        break;
    }
}

bool Mtn_Loader::saveEditorData()
{
    // The command saves the editor's own objects, never the file this window shows; the dialog
    // says so, and suggests "Untitled", not the shown file's name.
    namespace X = Xel_FileM_Module;
    const DocumentType* type = X::documentTypeFor(7);
    if (!type || !D::MtnOBJ)
        return false;
    X::FILEMANData = Mtn_File_Module::allDataText(D::MtnOBJ(), true);
    X::DefExt = type->extension;
    X::FILEMANDialogTitle = "Save the Editor's Data (not the loaded file) As...";
    if (!X::ShowMeOpen(2, *type, "Untitled"))
        return false;
    return X::writeFileReporting(X::FILEMANFileName, X::FILEMANData);
}

void Mtn_Loader::showReport(bool multi)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MtnPrgC->HideForReport();
    const MtnClass& store = MtnPrgC->MtnmOBJ();
    const std::vector<std::string> lines =
        multi ? Write_Module::DisplaylSetup_ALL_obj(store, pbAR) : Write_Module::DisplayProgram_ALL_obj(store, pbAR);
    MtnPrgC->ShowReport(lines, multi);
    QApplication::restoreOverrideCursor();
}

void Mtn_Loader::ResizeMe()
{
    if (!MtnPrgC || !content_)
        return;
    MtnPrgC->resize(content_->width(), std::max(0, content_->height() - MtnPrgC->y() - 20));
}

void Mtn_Loader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
}

void Mtn_Loader::keyPressEvent(QKeyEvent* event)
{
    if (WindowKeyEvent::asksClose(event)) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The program loader on the simulated instrument: a program saved with its chains and algorithm,
// loaded back from the program-common File menu in each loading mode, given destinations by hand
// and automatically and sent, so the instrument holds the program and its objects under the
// chosen IDs with the references pointing there and plays the written program; cancelled dialogs
// and refused files change nothing; the destination dialog's list and answers.
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/DependencyTable.h"
#include "controls/LCDClass.h"
#include "controls/PopupMenu.h"
#include "editors/loader/ObjSelect.h"
#include "editors/loader/ProgCont.h"
#include "editors/loader/ProgramLoader.h"
#include "editors/loader/SelectLoad.h"
#include "editors/loader/SelectLoadALL.h"
#include "editors/midi/M_REC_SM.h"
#include "editors/program/Program_Menu_Module.h"
#include "editors/write/WritePRG.h"
#include "files/ArrangementFiles.h"
#include "midi/FIFOClass.h"
#include "midi/IOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/ObjectModule.h"
#include "midi/Write_Module.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"
#include "platform/Notice.h"
#include "support/ArrangementImages.h"
#include "support/CloseDuringTurns.h"
#include "support/ListRows.h"
#include "support/LoaderRig.h"
#include "support/MenuClicks.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>

namespace D = Declaration_Module;
using testsupport::clickCell;
using testsupport::clickWidget;
using testsupport::WhileOpen;
namespace rows = testsupport::listrows;

namespace {

// The instrument stops at the first layer of a channel's edit program: it answers the request with
// an error reply of *code, or (code 0) not at all.
class LayerRequestStopper : public testsupport::SimHandler {
public:
    LayerRequestStopper(int channel, const int* code) : channel_(channel), code_(code) {}
    bool handle(testsupport::SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        auto b = [&](std::size_t i) { return i < m.size() ? int(uint8_t(m[i])) : -1; };
        if (m.size() != h.size() + 8 || m.compare(0, h.size(), h) != 0)
            return false;
        const std::size_t f = h.size();
        if (b(f) != 2 || b(f + 1) != 0 || b(f + 2) != 0 || b(f + 3) != channel_ || b(f + 4) != 1 || b(f + 6) != 0)
            return false;
        if (*code_ > 0)
            sim.send(h + platform::bytesToString({2, 0, 0, channel_, 1, b(f + 5), *code_, 0xF7}));
        return true;
    }

private:
    int channel_;
    const int* code_;
};

class ProgramLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        ObjectModule::Chunk_Size_OUT = 512;
        auto& sim = editor.sim();
        using namespace testsupport;
        holdEverywhere(sim, 156, 4200, chainImage("Big Hall", 2));
        holdEverywhere(sim, 156, 4201, chainImage("Plate", 3));
        holdEverywhere(sim, 156, 4202, chainImage("Tape Echo", 4));
        holdEverywhere(sim, 149, 1100, algImage(6));
        holdEverywhere(sim, 138, 4100,
                       programImage("Pad Stack", 4200, 4202, 0, {{1, 4201, 1100}, {0, 0, 0}, {0, 0, 0}}, 4));
        path = editor.folders().path("Pad Stack.vorlan_prg");
    }
    void save()
    {
        files.answers = {path};
        ProgramLoader::instance().SaveProgram(4100, 2);
    }
    void loadFromProgramMenu(const std::string& file, SelectLoad::Int button, std::string* line = nullptr)
    {
        files.answers = {file};
        D::CUR_CHANNEL = 2;
        D::CUR_Prg[2] = 4100;
        WhileOpen<SelectLoad> mode([&](SelectLoad& d) {
            if (line)
                *line = d.StatO->text().toStdString();
            clickWidget(*d.PushB(button));
        });
        Program_Menu_Module::otherCommand()("Load", 2);
        EXPECT_TRUE(mode.ran());
    }
    testsupport::EditorOnSimulator editor;
    testsupport::FileAnswers files;
    std::string path;
};

} // namespace

TEST_F(ProgramLoaderTest, SavedAndLoadedBackWithDestinationsChosenTheProgramGoesThereAndPlays)
{
    auto& sim = editor.sim();
    save();
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], "Program Arrangement saved!");
    testsupport::shownMessages().clear();
    EXPECT_FALSE(ProgramLoader::exists() && ProgramLoader::isOpen());
    EXPECT_EQ(files.requests.at(0).suggestedName.rfind("Pad Stack", 0), 0u);

    std::string line;
    loadFromProgramMenu(path, SelectLoad::kCustom, &line);
    EXPECT_EQ(line, "Pad Stack     ( Org ID 4100 )");
    ASSERT_TRUE(ProgramLoader::isOpen());
    ProgramLoader& w = ProgramLoader::instance();
    ProgCont& panel = *w.ArrPrgC;
    DependencyTable& list = *panel.DepList;
    EXPECT_TRUE(panel.ImpType);
    EXPECT_EQ(panel.mCHAN, 2);
    EXPECT_EQ(w.ButtonO->geometry(), QRect(831, 4, 65, 18)) << "a step left of the multi loader's";
    EXPECT_EQ(panel.LCD->Caption[0], "Pad Stack");
    EXPECT_EQ(panel.LCD->Caption[3], "Layers:3");
    // The name: 280 x 20 at the display's corner, 14 points, centred, not bold, white.
    EXPECT_EQ(panel.LCD->Count, 4);
    EXPECT_EQ(QRect(int(panel.LCD->CapLeft[0]), int(panel.LCD->capTop[0]), int(panel.LCD->CapWidth[0]),
                    int(panel.LCD->CapHeight[0])),
              QRect(0, 0, 280, 20));
    EXPECT_EQ(panel.LCD->FontSize[0], 14);
    EXPECT_TRUE(panel.LCD->Centered[0]);
    EXPECT_FALSE(panel.LCD->Bold[0]);
    EXPECT_EQ(panel.LCD->TextColors[0], QColor(255, 255, 255));
    const std::vector<std::string> kinds{"INSRT", "AUX1", "Lr INS 1", "Lr ALG 1"};
    ASSERT_EQ(list.rowCount(), int(kinds.size()));
    for (int r = 0; r < list.rowCount(); ++r)
        EXPECT_EQ(list.cellText(r, 1), kinds[std::size_t(r)]);
    EXPECT_EQ(list.cellText(0, 2), "4200");

    // Automatically for the chains (from the dialog), by hand for the algorithm.
    WhileOpen<ObjSelect> all([&](ObjSelect& d) { clickWidget(*d.SeqUU); });
    clickCell(list, 1, 3);
    ASSERT_TRUE(all.ran());
    SetupArrangeClass& a = *panel.SA();
    const int64_t insert = a.nIDP_Ins[2], aux = a.nIDP_Aux1[2], layer = a.nIDL_Ins[2][0];
    for (int64_t id : {insert, aux, layer}) {
        EXPECT_GT(id, 0);
        EXPECT_FALSE(D::MtnOBJ->FXXChain[id].OK()) << id;
    }
    EXPECT_EQ(list.cellText(0, 3), StoredObjects::fourDigits(insert));
    EXPECT_TRUE(list.cellText(3, 3).empty());
    WhileOpen<ObjSelect> pick([&](ObjSelect& d) {
        EXPECT_EQ(rows::text(*d.ListB, 1099, 1), "Alg 1100");
        d.EFT->clear();
        testsupport::typeText(*d.EFT, "1200");
        clickWidget(*d.SelP);
    });
    clickCell(list, 3, 3);
    ASSERT_TRUE(pick.ran());
    EXPECT_EQ(list.cellText(3, 3), "1200");

    sim.transferObjects.clear();
    sim.programChanges.clear();
    WhileOpen<WritePRG> write([&](WritePRG& d) {
        d.EFT->setText("4600");
        d.NameText->setText("Pad Copy");
        // The third main category, picked by keys: it goes with the program.
        d.CatMainMenu->setFocus();
        d.CatMainMenu->setCurrentIndex(0);
        ctl::key(*d.CatMainMenu, Qt::Key_Down);
        ctl::key(*d.CatMainMenu, Qt::Key_Down);
        EXPECT_EQ(d.CatMainMenu->currentIndex(), 2);
        clickWidget(*d.WriteB);
    });
    clickWidget(*w.ButtF(3));
    ASSERT_TRUE(write.ran());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    std::set<std::pair<int, int>> sent;
    for (const auto& [key, object] : sim.transferObjects)
        sent.insert(key);
    EXPECT_EQ(sent, (std::set<std::pair<int, int>>{{138, 4600}, {156, int(insert)}, {156, int(aux)},
                                                   {156, int(layer)}, {149, 1200}}));
    const ObjProgramClass p = testsupport::sentProgram(sim, 4600);
    EXPECT_EQ(p.PAR_GET_Common(84), insert);
    EXPECT_EQ(p.PAR_GET_Common(96), aux);
    EXPECT_EQ(p.FUN_FX_Layer_ID(0), layer);
    EXPECT_EQ(p.FUN_Alg_Layer_ID(0), 1200);
    EXPECT_EQ(ObjectNames::shownName(D::MtnOBJ->Program[4600].Name()), "Pad Copy");
    // The store holds the name field the instrument holds and answers.
    EXPECT_EQ(D::MtnOBJ->Program[4600].DATA.mid(0, 20).toString(), (sim.transferObjects[{138, 4600}].name));
    EXPECT_EQ(p.CatM(), 3);
    EXPECT_EQ(D::MtnOBJ->Program[4600].CatM(), 3);
    // The written program plays on the current channel.
    ASSERT_FALSE(sim.programChanges.empty());
    EXPECT_EQ(sim.programChanges.back(), std::make_pair(2, 4600));
}

// The program window's File menu, "Save Program : ... As...", saves the channel's current program
// as the program bank's Save does: through the loader, which gathers it with the chains and the
// algorithm it uses, saves them and says so.
TEST_F(ProgramLoaderTest, TheProgramWindowsFileMenuSavesTheChannelsProgramThroughTheLoader)
{
    D::CUR_CHANNEL = 2;
    D::CUR_Prg[2] = 4100;
    files.answers = {path};
    testsupport::shownMessages().clear();
    PopupMenu::setPopper([](const MenuTree::Node&, int64_t, int64_t) { return int64_t(1); });
    Program_Menu_Module::PopProgComFile(2, 0, 0);
    PopupMenu::setPopper({});
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], "Program Arrangement saved!");
    EXPECT_FALSE(ProgramLoader::exists() && ProgramLoader::isOpen());
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].suggestedName.rfind("Pad Stack", 0), 0u);

    const std::optional<std::string> text = platform::readWholeFile(path);
    ASSERT_TRUE(text) << "nothing was saved";
    EXPECT_EQ(text->compare(0, 14, "Prog*Dat*>4100"), 0) << text->substr(0, 14);
    std::string why;
    auto a = ArrangementFiles::ProgramFromText(*text, 2, &why, nullptr);
    ASSERT_TRUE(a) << why;
    EXPECT_EQ(ObjectNames::shownName(a->ObjPrg(2).Name()), "Pad Stack");
    EXPECT_EQ(a->IDP_Ins[2], 4200);
    EXPECT_EQ(a->ObjFXins(2).DATA, D::MtnOBJ->FXXChain[4200].DATA);
    EXPECT_EQ(a->IDL_Alg[2][0], 1100);
}

// The same save on and off line. A program without chains or algorithms is saved as its program
// chunk alone. An edit program whose receive was cancelled saves nothing (never the program the
// loader listed before) and leaves the loader as it was. Off line the editor's copy is saved
// without a word about the instrument, the channel's edit program under ID 0, and a program the
// editor holds no copy of is refused in one line; nothing waits and nothing goes out.
TEST_F(ProgramLoaderTest, TheFileMenusSaveOnAndOffLine)
{
    auto& sim = editor.sim();
    testsupport::holdEverywhere(sim, 138, 4106, testsupport::programImage("Plain", 0, 0, 0, {{0, 0, 0}}, 8));
    save(); // the loader has listed Pad Stack
    ASSERT_FALSE(ProgramLoader::isOpen());
    ASSERT_FALSE(D::MtnOBJ->Program[4105].OK());
    struct Case {
        const char* what;
        bool offLine;
        int64_t program; // the channel's current program (0: its edit program)
        std::vector<std::string> messages;
        const char* saved; // the saved file's program chunk opening, or null: no file
        const char* name;  // the saved program's name
        bool chunkAlone;   // the file is the program chunk alone
    };
    const std::string saved = "Program Arrangement saved!";
    const std::vector<Case> cases{
        {"the edit program's receive cancelled", false, 0, {}, nullptr, nullptr, false},
        {"a program without dependents", false, 4106, {saved}, "Prog*Dat*>4106", "Plain", true},
        {"off line, a program the editor holds", true, 4100, {saved}, "Prog*Dat*>4100", "Pad Stack", false},
        {"off line, the channel's edit program", true, 0, {saved}, "Prog*Dat*>0000", "Pad Stack", false},
        {"off line, a program the editor does not hold", true, 4105,
         {InstrumentPresence::offLineText("saving program 4105, which the editor holds no copy of,")}, nullptr, nullptr,
         false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.offLine) {
            InstrumentPresence::waitTimedOut("a test's wait");
            ObjProgramClass(D::MtnOBJ->Program[4100]).Bring_Program_Obj(2, 0); // the channel plays Pad Stack
        }
        platform::closeNotice();
        testsupport::shownMessages().clear();
        const std::string file = editor.folders().path("Saved " + std::to_string(++n) + ".vorlan_prg");
        files.answers = {file};
        files.requests.clear();
        D::CUR_CHANNEL = 2;
        D::CUR_Prg[2] = c.program;
        const std::size_t sent = sim.received().size();
        bool cancelled = false;
        if (!c.offLine && c.program == 0)
            testsupport::whenShown<M_REC_SM>([](M_REC_SM& d) { clickWidget(*d.StartCom); }, cancelled);
        testsupport::ShowWatch<M_REC_SM> waits;
        PopupMenu::setPopper([](const MenuTree::Node&, int64_t, int64_t) { return int64_t(1); });
        Program_Menu_Module::PopProgComFile(2, 0, 0);
        PopupMenu::setPopper({});
        EXPECT_EQ(testsupport::shownMessages(), c.messages);
        EXPECT_EQ(files.requests.size(), c.saved ? 1u : 0u) << "a save dialog";
        const std::optional<std::string> text = platform::readWholeFile(file);
        ASSERT_EQ(text.has_value(), c.saved != nullptr);
        if (c.saved) {
            EXPECT_TRUE(files.requests[0].save);
            EXPECT_EQ(files.requests[0].extension, ".vorlan_prg");
            EXPECT_EQ(text->compare(0, 14, c.saved), 0) << text->substr(0, 14);
            EXPECT_EQ(ObjectNames::shownName(text->substr(24, 20)), c.name);
            const std::size_t alone = D::MtnOBJ->Program[std::size_t(c.program)].DATA.size() + 48;
            EXPECT_EQ(text->size() == alone, c.chunkAlone) << text->size();
        }
        if (c.offLine) {
            EXPECT_EQ(sim.received().size(), sent) << "something went out off line";
            EXPECT_EQ(waits.shown(), 0) << "a wait for the instrument";
        } else if (c.program == 0) {
            EXPECT_TRUE(cancelled);
            EXPECT_FALSE(ProgramLoader::isOpen()) << "the loader shows the program listed before";
            EXPECT_EQ(ProgramLoader::instance().ArrPrgC->mPrgID, 4100);
        }
        if (ProgramLoader::isOpen())
            ProgramLoader::instance().close();
    }
    platform::closeNotice();
}

// A close of the loader that the event loop delivers while it saves (writing the file gives the
// event loop a turn after every layer slot; gathering waits for the instrument) waits until the
// save is done: the arrangement is never deleted under it. The Save button's file is written
// whole; the File menu's save, asked to close while it gathers, saves nothing. Then the window
// closes.
TEST_F(ProgramLoaderTest, ALoaderClosedWhileItSavesClosesOnceTheSaveIsDone)
{
    const struct {
        const char* what;
        std::function<void()> save;
        bool written;
    } cases[] = {
        {"the window's Save button", [] { ctl::click(*ProgramLoader::instance().ButtF(2), 5, 5); }, true},
        {"the File menu's Save Program",
         [] {
             PopupMenu::setPopper([](const MenuTree::Node&, int64_t, int64_t) { return int64_t(1); });
             Program_Menu_Module::PopProgComFile(2, 0, 0);
             PopupMenu::setPopper({});
         },
         false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        D::CUR_CHANNEL = 2;
        D::CUR_Prg[2] = 4100;
        ProgramLoader::instance().ShowMeX(2, 4100);
        ASSERT_EQ(ProgramLoader::instance().ArrPrgC->DepList->rowCount(), 4);
        const std::string file = editor.folders().path("Closed " + std::to_string(++n) + ".vorlan_prg");
        files.answers = {file};
        const testsupport::CloseDuringTurns closing = testsupport::closeDuringTurns(&ProgramLoader::instance(), c.save);
        EXPECT_TRUE(closing.asked) << "no turn of the event loop";
        EXPECT_FALSE(closing.deletedInALoop) << "the window went while the save used its arrangement";
        EXPECT_TRUE(closing.gone) << "the window did not close";
        const std::optional<std::string> text = platform::readWholeFile(file);
        ASSERT_EQ(text.has_value(), c.written);
        if (text) {
            std::string why;
            auto a = ArrangementFiles::ProgramFromText(*text, 2, &why, nullptr);
            ASSERT_TRUE(a) << why;
            EXPECT_EQ(a->IDL_Alg[2][0], 1100);
            EXPECT_EQ(a->ObjFXins(2).DATA, D::MtnOBJ->FXXChain[4200].DATA);
        }
    }
}

// Shown for a channel's program (the program bank's "Program Object Loader "), the loader shows
// that program with its objects, also when it was listing an arrangement read from a file: the
// window never names one program while its list holds another.
TEST_F(ProgramLoaderTest, ShownForAProgramTheLoaderListsItInPlaceOfAFilesArrangement)
{
    auto& sim = editor.sim();
    save();
    testsupport::shownMessages().clear();
    loadFromProgramMenu(path, SelectLoad::kCustom);
    ASSERT_TRUE(ProgramLoader::isOpen());
    ProgramLoader& w = ProgramLoader::instance();
    ProgCont& panel = *w.ArrPrgC;
    ASSERT_TRUE(panel.ImpType);
    ASSERT_EQ(panel.LCD->Caption[0], "Pad Stack");
    testsupport::holdEverywhere(sim, 138, 4105, testsupport::programImage("Plain", 0, 0, 0, {{0, 0, 0}}, 8));
    w.ShowMeX(1, 4105);
    EXPECT_EQ(panel.mCHAN, 1);
    EXPECT_EQ(panel.mPrgID, 4105);
    EXPECT_FALSE(panel.ImpType);
    EXPECT_EQ(panel.LCD->Caption[0], "Plain");
    EXPECT_EQ(panel.DepList->rowCount(), 0);
}

TEST_F(ProgramLoaderTest, SendProposesTheChannelsProgramNotTheFirstUserId)
{
    save();
    testsupport::shownMessages().clear();
    // The first user ID holds a program; the channel plays 4105.
    D::MtnOBJ->Program[4096].CopyFrom(testsupport::programImage("Occupied", 0, 0, 0, {{0, 0, 0}}, 3));
    files.answers = {path};
    D::CUR_CHANNEL = 2;
    D::CUR_Prg[2] = 4105;
    WhileOpen<SelectLoad> mode([&](SelectLoad& d) { clickWidget(*d.PushB(SelectLoad::kCustom)); });
    Program_Menu_Module::otherCommand()("Load", 2);
    ASSERT_TRUE(mode.ran());
    ASSERT_TRUE(ProgramLoader::isOpen());
    WhileOpen<WritePRG> write([&](WritePRG& d) {
        EXPECT_EQ(d.heldId(), 4105);
        EXPECT_EQ(d.EFT->text().toStdString(), "4105");
        EXPECT_EQ(d.DestID->text().toStdString(), "As ID# 4105");
        clickWidget(*d.CancelB);
    });
    editor.sim().transferObjects.clear();
    clickWidget(*ProgramLoader::instance().ButtF(3));
    ASSERT_TRUE(write.ran());
    EXPECT_TRUE(editor.sim().transferObjects.empty()); // left with Cancel
}

// A program without a category sent with the category menus left as they are keeps having none:
// the menus hold no row for it, and the first category shown in its place is nobody's choice.
TEST_F(ProgramLoaderTest, SentWithTheCategoryMenusUntouchedTheProgramKeepsItsCategories)
{
    auto& sim = editor.sim();
    ObjProgramClass plain;
    plain.CopyFrom(testsupport::programImage("Plain", 0, 0, 0, {{0, 0, 0}}, 8));
    plain.ReCatM(0);
    plain.ReCatS(0);
    testsupport::holdEverywhere(sim, 138, 4105, plain.DATA);
    ProgramLoader& w = ProgramLoader::instance();
    w.ShowMeX(0, 4105);
    WhileOpen<WritePRG> write([&](WritePRG& d) {
        EXPECT_EQ(d.CatMainMenu->currentIndex(), 0);
        d.EFT->setText("4800");
        clickWidget(*d.WriteB);
    });
    clickWidget(*w.ButtF(3));
    ASSERT_TRUE(write.ran());
    ASSERT_TRUE(sim.transferObjects.count({138, 4800}));
    EXPECT_EQ(testsupport::sentProgram(sim, 4800).CatM(), 0);
    EXPECT_EQ(D::MtnOBJ->Program[4800].CatM(), 0);
}

TEST_F(ProgramLoaderTest, SendToOriginalLocationsAndCancelledOrRefusedLoads)
{
    auto& sim = editor.sim();
    save();
    testsupport::shownMessages().clear();
    // Cancel in the loading mode dialog, and a cancelled open dialog: no window.
    loadFromProgramMenu(path, SelectLoad::kCancel);
    EXPECT_FALSE(ProgramLoader::exists() && ProgramLoader::isOpen());
    files.answers.clear();
    Program_Menu_Module::otherCommand()("Load", 2);
    EXPECT_FALSE(ProgramLoader::exists() && ProgramLoader::isOpen());

    // "Write Program" left: nothing goes, and the window goes with the arrangement.
    ASSERT_TRUE(testsupport::pumpUntil([] { return !ProgramLoader::exists(); }));
    sim.transferObjects.clear();
    {
        WhileOpen<WritePRG> leave([&](WritePRG& d) { clickWidget(*d.CancelB); });
        loadFromProgramMenu(path, SelectLoad::kSendToOriginal);
        ASSERT_TRUE(leave.ran());
    }
    EXPECT_TRUE(sim.transferObjects.empty());
    EXPECT_FALSE(ProgramLoader::exists() && ProgramLoader::isOpen()) << "the window stayed";
    // The closed window goes before the next load makes a new one (the event loop would see to
    // it between two menu commands).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(ProgramLoader::exists());
    loadFromProgramMenu(path, SelectLoad::kCustom);
    ASSERT_TRUE(ProgramLoader::isOpen());
    ProgCont& panel = *ProgramLoader::instance().ArrPrgC;
    const SetupArrangeClass* shown = panel.SA();
    ASSERT_EQ(panel.DepList->rowCount(), 4);

    // A file that holds no program, a damaged one, a cancel: the window keeps what it shows.
    const std::string multi = editor.folders().path("A chain.vorlan_prg");
    ASSERT_TRUE(platform::writeWholeFile(multi, D::MtnOBJ->FXXChain[4200].Format_FXC(4200)));
    const std::string text = *platform::readWholeFile(path);
    const std::string damaged = editor.folders().path("Damaged.vorlan_prg");
    ASSERT_TRUE(platform::writeWholeFile(damaged, text.substr(0, text.size() / 2)));
    const std::string empty = editor.folders().path("Empty.vorlan_prg");
    ASSERT_TRUE(platform::writeWholeFile(empty, ""));
    for (const std::string& file : {multi, damaged, empty}) {
        files.answers = {file};
        Program_Menu_Module::otherCommand()("Load", 2);
        ASSERT_EQ(testsupport::shownMessages().size(), 1u) << file;
        if (file == empty)
            EXPECT_EQ(testsupport::shownMessages()[0], "The file \"Empty.vorlan_prg\" is empty. Nothing was changed.");
        testsupport::shownMessages().clear();
        EXPECT_TRUE(ProgramLoader::isOpen());
        EXPECT_EQ(panel.SA(), shown);
        EXPECT_EQ(panel.DepList->rowCount(), 4);
    }

    // Sent where the file had its objects; the program under the ID chosen in "Write Program".
    WhileOpen<WritePRG> write([&](WritePRG& d) {
        d.EFT->setText("4700");
        clickWidget(*d.WriteB);
    });
    loadFromProgramMenu(path, SelectLoad::kSendToOriginal);
    ASSERT_TRUE(write.ran());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    std::set<std::pair<int, int>> sent;
    for (const auto& [key, object] : sim.transferObjects)
        sent.insert(key);
    EXPECT_EQ(sent, (std::set<std::pair<int, int>>{{138, 4700}, {156, 4200}, {156, 4201}, {156, 4202}, {149, 1100}}));
    EXPECT_EQ(testsupport::sentProgram(sim, 4700).PAR_GET_Common(84), 4200);
    EXPECT_FALSE(ProgramLoader::exists() && ProgramLoader::isOpen());
}

TEST_F(ProgramLoaderTest, TheEditProgramOfAChannelAndAProgramWithoutDependents)
{
    auto& sim = editor.sim();
    // A program that needs nothing else is still sent.
    testsupport::holdEverywhere(sim, 138, 4105, testsupport::programImage("Plain", 0, 0, 0, {{0, 0, 0}}, 8));
    ProgramLoader& w = ProgramLoader::instance();
    w.ShowMeX(0, 4105);
    ProgCont& panel = *w.ArrPrgC;
    EXPECT_EQ(panel.DepList->rowCount(), 0);
    EXPECT_TRUE(panel.DepList->isVisible());
    EXPECT_EQ(panel.LCD->Caption[0], "Plain");
    sim.transferObjects.clear();
    WhileOpen<WritePRG> write([&](WritePRG& d) {
        d.EFT->setText("4800");
        clickWidget(*d.WriteB);
    });
    clickWidget(*w.ButtF(3));
    ASSERT_TRUE(write.ran());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_EQ(sim.transferObjects.size(), 1u);
    EXPECT_TRUE(sim.transferObjects.count({138, 4800}));
    // A click in "Data - Reload" of a row fetches that object again (program 4100's chains).
    testsupport::holdEverywhere(sim, 138, 4100,
                                testsupport::programImage("Pad Stack", 4200, 4202, 0, {{1, 4201, 1100}}, 4));
    testsupport::holdEverywhere(sim, 156, 4200, testsupport::chainImage("Big Hall", 2));
    testsupport::holdEverywhere(sim, 156, 4201, testsupport::chainImage("Plate", 3));
    testsupport::holdEverywhere(sim, 149, 1100, testsupport::algImage(6));
    w.ShowMeX(0, 4100);
    EXPECT_EQ(panel.LCD->Caption[0], "Pad Stack");
    ASSERT_EQ(panel.DepList->rowCount(), 4);
    testsupport::holdEverywhere(sim, 156, 4202, testsupport::chainImage("Long Echo", 9));
    D::MtnOBJ->FXXChain[4202].CopyFrom(testsupport::chainImage("Tape Echo", 4));
    panel.DepList->item(0, 0)->setCheckState(Qt::Unchecked);
    ASSERT_FALSE(panel.SA()->okIDP_Ins[std::size_t(panel.mCHAN)]);
    clickCell(*panel.DepList, 1, 5);
    EXPECT_EQ(panel.DepList->cellText(1, 4).rfind("      - Long Echo", 0), 0u) << panel.DepList->cellText(1, 4);
    // The list is gathered anew: the box cleared before is ticked again, the object sent again.
    EXPECT_EQ(panel.DepList->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_TRUE(panel.SA()->okIDP_Ins[std::size_t(panel.mCHAN)]);
    // "Import Current Program": the edit program of the current channel, as the instrument has it.
    // A layer the instrument can send and an empty tail (info block and the tables after it), so
    // the whole program comes: the channel's edit buffer holds a program of its own from the start.
    platform::ByteBuffer live = testsupport::programImage("Live Edit", 4201, 0, 0, {{0, 0, 0}}, 5);
    const platform::ByteBuffer layer = D::MtnOBJ->Program[1].GET_Layer(0);
    ASSERT_EQ(layer.size(), 318u);
    for (std::size_t i = 0; i < layer.size(); ++i)
        live.setByte(249 + i, layer.byte(i));
    for (std::size_t i : {158u, 160u, 276u, 277u})
        live.setByte(249 + i, 0);
    for (std::size_t i = 249 + 318 + 1; i < live.size(); ++i)
        live.setByte(i, 0);
    sim.editPrograms[3] = live;
    D::CUR_CHANNEL = 3;
    ASSERT_TRUE(w.runMenuCommand("EditImportCurrentSetup"));
    EXPECT_EQ(panel.mCHAN, 3);
    EXPECT_EQ(panel.mPrgID, 0);
    EXPECT_EQ(panel.LCD->Caption[0], "Live Edit");
    ASSERT_EQ(panel.DepList->rowCount(), 1);
    EXPECT_EQ(panel.DepList->cellText(0, 2), "4201");

    // The instrument now plays another program, but its receive stops at the layer (an error
    // reply, then no answer at all): the import is refused with one message, and neither the
    // loader nor the channel's edit buffer holds any of the other program's parts.
    platform::ByteBuffer other = live;
    const std::string otherName = "Other Edit";
    for (std::size_t i = 0; i < 20; ++i)
        other.setByte(i, i < otherName.size() ? uint8_t(otherName[i]) : 0);
    other.setByte(20 + 5 + 5, (live.byte(30) + 1) % 16); // another main category
    sim.editPrograms[3] = other;
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[3]();
    const platform::ByteBuffer before = edit.Render_Obj();
    ASSERT_EQ(edit.ProgramName(), "Live Edit");
    int errorCode = 5;
    sim.addHandlerFirst(std::make_unique<LayerRequestStopper>(3, &errorCode));
    FIFOClass::setReplyTimeoutForTests(200);
    for (int code : {5, 0}) {
        SCOPED_TRACE(code);
        errorCode = code;
        testsupport::shownMessages().clear();
        ASSERT_TRUE(w.runMenuCommand("EditImportCurrentSetup"));
        EXPECT_EQ(testsupport::shownMessages().size(), 1u);
        EXPECT_EQ(edit.Render_Obj(), before);
        EXPECT_EQ(edit.ProgramName(), "Live Edit");
        EXPECT_EQ(panel.LCD->Caption[0], "Live Edit");
        EXPECT_EQ(panel.mPrgID, 0);
        ASSERT_EQ(panel.DepList->rowCount(), 1);
    }
    FIFOClass::setReplyTimeoutForTests(0);
}

TEST(DestinationDialog, ListsAnswersAndSearchField)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    D::MtnOBJ->Program[42].CopyFrom(testsupport::programImage("Forty Two", 0, 0, 0, {}, 1));
    D::MtnOBJ->Program[12].CopyFrom(testsupport::programImage("Twelve", 0, 0, 0, {}, 2));
    SetupArrangeClass a;
    a.IDP_PN[0] = 12;
    a.IDP_PN[1] = 42;
    a.nIDP_PN[1] = 300;
    // Zone 2 holds no program but a new ID left over for 12: it must not blank the mark of 12.
    a.nIDP_PN[2] = 12;
    struct Case {
        std::function<void(ObjSelect&)> act;
        int64_t answer;
    };
    const std::vector<Case> cases{
        {[](ObjSelect& d) { clickWidget(*d.SelP); }, 42},
        {[](ObjSelect& d) { d.close(); }, 42},
        {[](ObjSelect& d) { clickWidget(*d.CanP); }, -1},
        // A double click answers the row it chose; the keys choose the row Select answers.
        {[](ObjSelect& d) { EXPECT_TRUE(rows::doubleClick(*d.ListB, 40, 1)); }, 41},
        {[](ObjSelect& d) {
             d.ListB->setFocus();
             ctl::key(*d.ListB, Qt::Key_Down);
             ctl::key(*d.ListB, Qt::Key_Down);
             EXPECT_EQ(d.EFT->text(), "44");
             EXPECT_EQ(d.NewD->text().left(4), "0044");
             ctl::key(*d.ListB, Qt::Key_End, QString(), Qt::ControlModifier);
             EXPECT_EQ(d.EFT->text(), "8191");
             ctl::key(*d.ListB, Qt::Key_PageUp);
             EXPECT_LT(d.NewDest, 8191);
             EXPECT_EQ(rows::selected(*d.ListB), d.NewDest - 1);
             const auto [top, bottom] = rows::inView(*d.ListB);
             EXPECT_TRUE(top <= d.NewDest - 1 && d.NewDest - 1 <= bottom);
             ctl::key(*d.ListB, Qt::Key_Home, QString(), Qt::ControlModifier);
             ctl::key(*d.ListB, Qt::Key_Down);
             clickWidget(*d.SelP);
         },
         2},
        {[](ObjSelect& d) { clickWidget(*d.SeqUU); }, 777777},
        {[](ObjSelect& d) {
             d.EFT->setText("200");
             clickWidget(*d.SeqP);
         },
         10200},
        {[](ObjSelect& d) {
             for (const char* t : {"0", "-5", "word", "9000"}) {
                 d.EFT->setText(t);
                 EXPECT_EQ(d.NewDest, 42) << t;
             }
             d.EFT->setText("12.7");
             EXPECT_EQ(d.NewDest, 12);
             EXPECT_EQ(d.EFT->text(), "12.7");
             ctl::key(d, Qt::Key_Escape); // presses no button
             EXPECT_TRUE(d.isVisible());
             ctl::key(d, Qt::Key_Return);
         },
         12},
    };
    for (const Case& c : cases) {
        WhileOpen<ObjSelect> run([&](ObjSelect& d) {
            EXPECT_EQ(d.windowTitle(), "Select new destination...");
            EXPECT_EQ(rows::count(*d.ListB), 8191);
            EXPECT_EQ(rows::selected(*d.ListB), 41);
            {
                const auto [top, bottom] = rows::inView(*d.ListB);
                EXPECT_TRUE(top <= 41 && 41 <= bottom) << top << " to " << bottom;
            }
            EXPECT_EQ(d.NewD->text(), "0042    Forty Two");
            EXPECT_EQ(d.CurD->text(), "0042    T");
            EXPECT_EQ(d.NewD->geometry(), QRect(3, 0, 384, 16));
            EXPECT_EQ(d.CurD->geometry(), QRect(3, 28, 384, 16));
            EXPECT_EQ(d.NewD->font().bold(), d.CurD->font().bold());
            EXPECT_EQ(d.EFT->text(), "42");
            EXPECT_TRUE(d.EFT->placeholderText().isEmpty());
            // Where the arrangement's programs go: 12 stays, 42 goes to 300; the empty zone's
            // leftover new ID marks nothing over 12.
            EXPECT_EQ(rows::text(*d.ListB, 11, 2), "Twelve");
            EXPECT_TRUE(rows::italic(*d.ListB, 11, 2));
            EXPECT_EQ(rows::text(*d.ListB, 299, 2), "Forty Two");
            EXPECT_TRUE(rows::italic(*d.ListB, 299, 2));
            EXPECT_TRUE(rows::text(*d.ListB, 41, 2).isEmpty());
            EXPECT_FALSE(rows::italic(*d.ListB, 11, 1));
            // Rows 0, 2, 4 ... are light blue, rows 1, 3, 5 ... white.
            const QImage shown = d.ListB->viewport()->grab().toImage();
            const int first = d.ListB->rowAt(2) + 1;
            for (int r : {first, first + 1, first + 2}) {
                if (r == 41)
                    continue; // the selected row
                const QRect cell = d.ListB->visualRect(d.ListB->model()->index(r, 2));
                EXPECT_TRUE(shown.rect().contains(cell.center())) << r;
                EXPECT_EQ(shown.pixelColor(cell.right() - 3, cell.center().y()),
                          r % 2 ? QColor(Qt::white) : QColor(0xF1, 0xF6, 0xFE)) << r;
            }
            c.act(d);
        });
        EXPECT_EQ(ObjSelect::Choose(a, SetupArrangeClass::kProgram, 42, "T"), c.answer);
        EXPECT_TRUE(run.ran());
    }
}

// A stored program the instrument answers while the dialog is open: its row, the chosen row's
// caption above the list and the mark of the row it goes to show the new name; the choice stays
// on the same ID.
TEST(DestinationDialog, TheChosenIdStaysAndShowsANameTheInstrumentAnswers)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    D::MtnOBJ->Program[42].CopyFrom(testsupport::programImage("Forty Two", 0, 0, 0, {}, 1));
    const platform::ByteBuffer renamed = testsupport::programImage("Renamed", 0, 0, 0, {}, 5);
    editor.sim().transferObjects[{138, 42}] = {"Renamed", renamed.mid(20, renamed.size() - 20)};
    SetupArrangeClass a;
    a.IDP_PN[0] = 42;
    a.nIDP_PN[0] = 300;
    WhileOpen<ObjSelect> run([&](ObjSelect& d) {
        ASSERT_EQ(rows::selected(*d.ListB), 41);
        ASSERT_EQ(d.NewD->text(), "0042    Forty Two");
        ASSERT_EQ(rows::text(*d.ListB, 299, 2), "Forty Two");
        const rows::RowsTold told(*d.ListB);
        ObjectModule::I_O_I().REQUEST_ROM_ONE(138, 42, 42, 0, 0);
        ASSERT_TRUE(testsupport::pumpUntil([] {
            return ObjectNames::shownName(D::MtnOBJ->Program[42].Name()) == "Renamed" &&
                   !ObjectModule::I_O_I().Receive_ON;
        }));
        EXPECT_TRUE(testsupport::pumpUntil([&] { return told.told(41); }));
        // One answer is one tell, though it comes as the transfer's list change and the
        // received program.
        testsupport::settle();
        EXPECT_EQ(told.times(41), 1);
        EXPECT_EQ(told.resets(), 0);
        EXPECT_EQ(rows::text(*d.ListB, 41, 1), "Renamed");
        EXPECT_EQ(rows::selected(*d.ListB), 41);
        EXPECT_EQ(d.NewDest, 42);
        EXPECT_EQ(d.EFT->text(), "42");
        EXPECT_EQ(d.NewD->text(), "0042    Renamed");
        EXPECT_TRUE(told.told(299));
        EXPECT_EQ(rows::text(*d.ListB, 299, 2), "Renamed");
        clickWidget(*d.SelP);
    });
    EXPECT_EQ(ObjSelect::Choose(a, SetupArrangeClass::kProgram, 42, "T"), 42);
    EXPECT_TRUE(run.ran());
}

// The list of 8,191 rows makes its rows as it draws them; its fill still gives the event loop a
// turn for each row of its two passes (the IDs, then what the store holds under them).
TEST(DestinationDialog, TheListsFillGivesATurnForEachRowOfItsTwoPasses)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    SetupArrangeClass a;
    a.IDP_PN[0] = 12;
    // Turns counted while the dialog stands made but not yet shown.
    int whileFilling = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&whileFilling] {
        if (ObjSelect* d = ObjSelect::existing(); d && !d->isVisible())
            ++whileFilling;
    });
    turns.start();
    platform::setYieldEnabled(true);
    WhileOpen<ObjSelect> user([](ObjSelect& d) { clickWidget(*d.SelP); });
    const int64_t answer = ObjSelect::Choose(a, SetupArrangeClass::kProgram, 42, "T");
    platform::setYieldEnabled(false);
    turns.stop();
    ASSERT_TRUE(user.ran());
    EXPECT_EQ(answer, 42);
    EXPECT_GE(whileFilling, 2 * 8191);
    EXPECT_LE(whileFilling, 2 * 8191 + 2);
}

TEST_F(ProgramLoaderTest, TheWindowsFormPlacesEveryControl)
{
    // A new window, as the form makes it.
    if (ProgramLoader* shown = ProgramLoader::existing())
        shown->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(ProgramLoader::exists());
    ProgramLoader& w = ProgramLoader::instance();
    EXPECT_EQ(w.windowTitle(), "Program Loader");
    ProgCont& panel = *w.ArrPrgC;
    // The panel and its list keep their left, top and width; their heights follow the window.
    EXPECT_EQ(QRect(panel.pos(), QSize(panel.width(), 0)), QRect(7, 28, 890, 0));
    EXPECT_EQ(QRect(panel.DepList->pos(), QSize(panel.DepList->width(), 0)), QRect(354, 1, 536, 0));
    EXPECT_EQ(panel.LCD->geometry(), QRect(36, 0, 293, 38));
    // The list's columns; the kind column is as wide as "PROG_16" needs, 60 at least.
    for (auto [column, width] : {std::pair{0, 50}, {2, 50}, {3, 50}, {4, 200}, {5, 100}})
        EXPECT_EQ(panel.DepList->columnWidth(column), width) << column;
    EXPECT_GE(panel.DepList->columnWidth(1), 60);
    EXPECT_FALSE(panel.DepList->horizontalHeader()->sectionsClickable());
    EXPECT_EQ(panel.DepList->horizontalHeader()->sectionResizeMode(4), QHeaderView::Fixed);
    EXPECT_EQ(w.SetLab->geometry(), QRect(373, 6, 245, 18));
    EXPECT_EQ(w.SetLab->text(), "Program object dependencies:");
    EXPECT_EQ(w.ButtonO->geometry(), QRect(831, 4, 65, 18));
    EXPECT_EQ(w.ButtonO->Caption, "Options");
    EXPECT_FALSE(w.ButtonO->isVisibleTo(&w));
    struct Button {
        int index;
        const char* caption;
        int left;
        int r, g, b;
    };
    const Button buttons[] = {{0, "Import", 9, 35, 35, 35},  {1, "Load", 74, 35, 35, 35},
                              {2, "Save", 139, 35, 35, 35},  {3, "Send", 215, 100, 20, 50},
                              {4, "Audition", 280, 30, 60, 50}};
    for (const Button& b : buttons) {
        Button_Class* button = w.ButtF(b.index);
        ASSERT_TRUE(button) << b.index;
        EXPECT_EQ(button->Caption, b.caption);
        EXPECT_EQ(button->geometry(), QRect(b.left, 4, 65, 18)) << b.caption;
        EXPECT_EQ((std::array<Button_Class::Int, 3>{button->RC, button->GC, button->BC}),
                  (std::array<Button_Class::Int, 3>{b.r, b.g, b.b}))
            << b.caption;
    }
}

TEST_F(ProgramLoaderTest, ReloadAllAsksAgainForEveryRowOfAUserObject)
{
    auto& sim = editor.sim();
    // Chain 4200 is the program's insert chain and its first layer's chain: two rows, two reads.
    testsupport::holdEverywhere(sim, 138, 4110, testsupport::programImage("Shared", 4200, 0, 0, {{1, 4200, 1100}}, 4));
    const int hallReads = testsupport::transferOpens(sim, 156, 4200);
    const int algReads = testsupport::transferOpens(sim, 149, 1100);
    ProgramLoader& w = ProgramLoader::instance();
    w.ShowMeX(0, 4110);
    ASSERT_EQ(w.ArrPrgC->DepList->rowCount(), 3);
    EXPECT_EQ(w.ArrPrgC->DepList->cellText(0, 2), "4200");
    EXPECT_EQ(w.ArrPrgC->DepList->cellText(1, 2), "4200");
    EXPECT_EQ(testsupport::transferOpens(sim, 156, 4200), hallReads + 2);
    EXPECT_EQ(testsupport::transferOpens(sim, 149, 1100), algReads + 1);
    // An activation takes the keyboard focus from the list to the window.
    w.ArrPrgC->DepList->setFocus();
    ASSERT_EQ(w.focusWidget(), w.ArrPrgC->DepList);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_EQ(w.focusWidget(), &w);
    // No lines between the rows; dotted ones between the columns.
    const testsupport::GridSample grid = testsupport::gridSample(*w.ArrPrgC->DepList);
    ASSERT_GT(grid.rowLineLength, 100);
    EXPECT_EQ(grid.rowLine, 0);
    ASSERT_GT(grid.columnLineLength, 10);
    EXPECT_GT(grid.columnLine, 0);
    EXPECT_LT(grid.columnLine, grid.columnLineLength);
}

TEST(LoadingModeDialog, ReturnChoosesCustomAndEscapeNothing)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    WhileOpen<SelectLoad> run([](SelectLoad& d) {
        EXPECT_EQ(d.size(), QSize(294, 193));
        EXPECT_EQ(d.StatO->text(), "Split     ( ID# 0 )");
        ctl::key(d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        ctl::key(d, Qt::Key_Return);
    });
    EXPECT_EQ(SelectLoad::instance().SelectMode(0, "Split     ( ID# 0 )"), SelectLoad::kCustom);
    EXPECT_TRUE(run.ran());
}

using testsupport::events::tabToAndReturn;

// Return presses the button that has the focus: Cancel reached with Tab answers Cancel in the
// loading-mode dialogs and the destination chooser, never their default.
TEST(LoadingModeDialog, ReturnOnCancelReachedWithTabAnswersCancel)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    bool reached = false;
    {
        WhileOpen<SelectLoad> run([&](SelectLoad& d) {
            reached = tabToAndReturn(d, d.PushB(SelectLoad::kSendToOriginal), d.PushB(SelectLoad::kCancel));
            if (d.isVisible())
                d.reject();
        });
        EXPECT_EQ(SelectLoad::instance().SelectMode(0, "Split     ( ID# 0 )"), SelectLoad::kCancel);
        EXPECT_TRUE(reached);
    }
    {
        reached = false;
        WhileOpen<SelectLoadALL> run([&](SelectLoadALL& d) {
            reached = tabToAndReturn(d, d.PushB(SelectLoadALL::kSendToOriginal), d.PushB(SelectLoadALL::kCancel));
            if (d.isVisible())
                d.reject();
        });
        EXPECT_EQ(SelectLoadALL::instance().SelectMode(0, "All Data"), SelectLoadALL::kCancel);
        EXPECT_TRUE(reached);
    }
    {
        reached = false;
        D::MtnOBJ->Program[42].CopyFrom(testsupport::programImage("Forty Two", 0, 0, 0, {}, 1));
        SetupArrangeClass a;
        a.IDP_PN[0] = 42;
        WhileOpen<ObjSelect> run([&](ObjSelect& d) {
            reached = tabToAndReturn(d, d.SelP, d.CanP);
            if (d.isVisible())
                d.reject();
        });
        EXPECT_EQ(ObjSelect::Choose(a, SetupArrangeClass::kProgram, 42, "T"), -1);
        EXPECT_TRUE(reached);
    }
}

// Off line "Import" of the stored program the window shows fetches nothing: it says so in one
// line and the list keeps its rows.
TEST_F(ProgramLoaderTest, OffLineImportOfAStoredProgramIsRefusedInOneLine)
{
    ProgramLoader& w = ProgramLoader::instance();
    w.ShowMeX(2, 4100);
    ASSERT_EQ(w.ArrPrgC->DepList->rowCount(), 4);
    ASSERT_TRUE(editor.goOffLine());
    const std::size_t sent = editor.sim().received().size();
    clickWidget(*w.ButtF(0));
    ASSERT_EQ(testsupport::shownMessages(),
              (std::vector<std::string>{InstrumentPresence::offLineText("importing program 4100")}));
    EXPECT_EQ(editor.sim().received().size(), sent);
    EXPECT_EQ(w.ArrPrgC->DepList->rowCount(), 4);
    platform::closeNotice();
}

// Off line the MIDI menu's "Reload All Program Objects" reads nothing from the instrument: chosen
// by the mouse it is refused at once in one line, for a stored program with user objects and for
// the channel's own program alike, nothing is asked and the list keeps its rows.
TEST_F(ProgramLoaderTest, OffLineReloadAllIsRefusedAtOnceInOneLine)
{
    ProgramLoader& w = ProgramLoader::instance();
    w.ShowMeX(2, 4100);
    ASSERT_EQ(w.ArrPrgC->DepList->rowCount(), 4);
    ASSERT_TRUE(editor.goOffLine());
    for (int64_t program : {int64_t(4100), int64_t(0)}) {
        SCOPED_TRACE(program);
        if (program == 0)
            w.ShowMeX(2, 0);
        const int rows = w.ArrPrgC->DepList->rowCount();
        platform::closeNotice();
        testsupport::shownMessages().clear();
        const std::size_t sent = editor.sim().received().size();
        ASSERT_TRUE(testsupport::chooseFromMenu(*w.loaderMenuBar(), "MIDIMenu", "MIDIReloadAllSetupObjects"));
        EXPECT_EQ(testsupport::shownMessages(),
                  (std::vector<std::string>{InstrumentPresence::offLineText("reloading the program's objects")}));
        EXPECT_EQ(editor.sim().received().size(), sent);
        EXPECT_EQ(w.ArrPrgC->DepList->rowCount(), rows);
    }
    platform::closeNotice();
}

// The list opens with the current destination's row in the middle of the view; a double click on
// a row far from the middle answers that row.
TEST(DestinationDialog, TheOpeningRowStandsCentredAndADoubleClickAnswersTheRowClicked)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    SetupArrangeClass a;
    a.IDP_PN[0] = 12;
    WhileOpen<ObjSelect> run([&](ObjSelect& d) {
        QTableView& list = *d.ListB;
        ASSERT_EQ(rows::selected(list), 4999);
        const auto off = rows::offCentre(list, 4999);
        ASSERT_TRUE(off.has_value()) << "the opening's row is out of view";
        EXPECT_LE(std::abs(*off), list.verticalHeader()->defaultSectionSize() / 2 + 1)
            << "the opening's row stands " << *off << " pixels from the middle";
        rows::showAtTop(list, 3000);
        ASSERT_EQ(rows::inView(list).first, 3000);
        EXPECT_TRUE(rows::doubleClickWhereItStands(list, 3000, 1));
    });
    EXPECT_EQ(ObjSelect::Choose(a, SetupArrangeClass::kProgram, 5000, "T"), 3001);
    EXPECT_TRUE(run.ran());
}

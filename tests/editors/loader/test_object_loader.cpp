// The object loader on the simulated instrument: the editor's own data file saved, the objects
// changed, the file opened again in the loader and sent back to where it came from, or picked in
// the panel and sent to new places; a second file joining the first; refused files; a send
// that finds data missing.
#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "app/App.h"
#include "editors/loader/MtnLoadCont.h"
#include "editors/loader/ProgCont.h"
#include "editors/loader/SetProgCont.h"
#include "editors/loader/Mtn_Loader.h"
#include "editors/loader/SelectLoadALL.h"
#include "editors/loader/ObjSelect.h"
#include "editors/write/WriteAlg.h"
#include "editors/write/WriteFX.h"
#include "editors/write/WritePRG.h"
#include "editors/write/WriteSTP.h"
#include "files/ArrangementFiles.h"
#include "files/ObjectDataFiles.h"
#include "files/ROM_Obj_Module.h"
#include "files/Xel_FileM_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/StepPattern.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"
#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Notice.h"
#include "platform/Paths.h"
#include "support/ArrangementImages.h"
#include "support/CloseDuringTurns.h"
#include "support/EditorOnSimulator.h"
#include "support/ListRows.h"
#include "support/MenuClicks.h"
#include "tables/ObjectLoaderMenu.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace D = Declaration_Module;
using platform::ByteBuffer;
using testsupport::bodyOf;

namespace {

using testsupport::WhileOpen;

void clickWidget(QWidget& w) { ctl::click(w, w.width() / 2, w.height() / 2); }

void clickRow(QTableView& list, int row, Qt::KeyboardModifiers m = {})
{
    EXPECT_TRUE(testsupport::listrows::click(list, row, 0, m)) << "row " << row;
}

std::string text(const QTableView& list, int row, int column) { return testsupport::listrows::bytes(list, row, column); }

class ObjectLoader : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        ObjectModule::Chunk_Size_OUT = 512;
        MtnClass& store = D::MtnOBJ();
        // The user's work: two programs sharing a chain, with a layer algorithm, and a multi.
        store.FXXChain[4200].CopyFrom(testsupport::chainImage("Big Hall", 2));
        store.FXXChain[4201].CopyFrom(testsupport::chainImage("Plate", 3));
        store.Alg[1100].CopyFrom(testsupport::algImage(6));
        store.Program[4100].CopyFrom(testsupport::programImage("Pad Stack", 4200, 0, 0, {{1, 4201, 1100}}, 4));
        store.Program[4101].CopyFrom(testsupport::programImage("Bass Split", 4200, 0, 0, {}, 5));
        store.Multi[4400].CopyFrom(testsupport::multiImage("Live Set", {4100, 4101}));
        for (auto key : keys())
            saved[key] = store.ObjectOf(key.first, key.second).DATA;
        path = editor.folders().path("Mine.mtn");
        ASSERT_TRUE(Mtn_File_Module::Save_All_As(false, path));
        // Then changed, in the editor and on the instrument alike.
        for (auto key : keys()) {
            ByteBuffer changed = saved[key];
            changed.setByte(changed.size() - 1, (changed.byte(changed.size() - 1) + 1) & 0x7F);
            store.ObjectOf(key.first, key.second).DATA = changed;
        }
        platform::setFileDialogHandler([this](const platform::FileDialogRequest& r) -> std::optional<std::string> {
            requests.push_back(r);
            if (answers.empty())
                return std::nullopt;
            std::string a = answers.front();
            answers.erase(answers.begin());
            return a;
        });
    }
    void TearDown() override
    {
        platform::setFileDialogHandler({});
        // The loader's store goes with its window: the next test opens a new one, empty.
        if (Mtn_Loader* w = Mtn_Loader::existing())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::vector<std::pair<int, int>> keys()
    {
        return {{155, 4400}, {138, 4100}, {138, 4101}, {156, 4200}, {156, 4201}, {149, 1100}};
    }
    // Opens the loader through the application's menu command; `button` of the load mode dialog.
    void openWith(const std::string& file, SelectLoadALL::Int button, std::function<void(SelectLoadALL&)> look = {})
    {
        answers = {file};
        WhileOpen<SelectLoadALL> mode([&](SelectLoadALL& d) {
            if (look)
                look(d);
            clickWidget(*d.PushB(button));
        });
        ASSERT_TRUE(App::instance().menuItemChosen("FileLoadMtn"));
        ASSERT_TRUE(mode.ran());
    }

    testsupport::EditorOnSimulator editor;
    std::string path;
    std::map<std::pair<int, int>, ByteBuffer> saved;
    std::vector<std::string> answers;
    std::vector<platform::FileDialogRequest> requests;
};

} // namespace

// Each loader panel builds the built-in store of factory algorithms and FX chains as it opens,
// once per process: the next panel finds it ready.
TEST(LoaderPanels, EachBuildsTheBuiltInStoreAsItOpens)
{
    platform::setResourcesFolderOverride(VORLAN_SOURCE_RESOURCES);
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> panels{
        {"program loader", [] { return std::make_unique<ProgCont>(nullptr); }},
        {"multi loader", [] { return std::make_unique<SetProgCont>(nullptr); }},
        {"object loader", [] { return std::make_unique<MtnLoadCont>(nullptr); }},
    };
    for (std::size_t i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(panels[i].first);
        ROM_Obj_Module::resetForTests();
        EXPECT_THROW(ROM_Obj_Module::store(), platform::NilObjectException);
        const auto panel = panels[i].second();
        ASSERT_NO_THROW(ROM_Obj_Module::store());
        const MtnClass* built = &ROM_Obj_Module::store();
        EXPECT_TRUE(built->Alg[16].OK());
        EXPECT_TRUE(built->FXXChain[5].OK());
        const auto next = panels[(i + 1) % panels.size()].second();
        EXPECT_EQ(&ROM_Obj_Module::store(), built);
    }
    ROM_Obj_Module::resetForTests();
    platform::setResourcesFolderOverride("");
}

TEST_F(ObjectLoader, SendToOriginalLocationsPutsBackWhatTheFileHeld)
{
    auto& sim = editor.sim();
    openWith(path, SelectLoadALL::kSendToOriginal, [](SelectLoadALL& d) {
        EXPECT_EQ(d.NObj(0)->text(), "(1)");
        EXPECT_EQ(d.NObj(1)->text(), "(2)");
        EXPECT_EQ(d.NObj(2)->text(), "(2)");
        EXPECT_EQ(d.NObj(9)->text(), "(1)");
        // Its texts at 11, the "i" buttons at 10.
        for (QWidget* w : {static_cast<QWidget*>(d.Stat(0)), static_cast<QWidget*>(d.NObj(9)),
                           static_cast<QWidget*>(d.PushB(SelectLoadALL::kCustom)), static_cast<QWidget*>(d.StatO)})
            EXPECT_EQ(w->font().pixelSize(), 11);
        EXPECT_EQ(d.BevB(0)->font().pixelSize(), 10);
        // The top line dark blue, or light blue where the window is dark.
        const bool darkWindow = d.palette().color(QPalette::Window).lightness() < 128;
        EXPECT_EQ(d.StatO->palette().color(QPalette::WindowText), darkWindow ? QColor(150, 200, 255) : QColor(0, 0, 64));
        // The "i" list of the programs, then of an empty kind.
        clickWidget(*d.BevB(1));
        ASSERT_TRUE(d.PopM->isVisibleTo(&d));
        EXPECT_EQ(d.PopM->count(), 2);
        EXPECT_EQ(d.PopM->itemText(0).toStdString(), "4100 Pad Stack");
        EXPECT_EQ(d.PopM->y(), d.BevB(1)->y());
    });
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_FALSE(Mtn_Loader::exists() && Mtn_Loader::isOpen());
    MtnClass& store = D::MtnOBJ();
    for (auto key : keys()) {
        ASSERT_TRUE(sim.transferObjects.count(key)) << key.first << " " << key.second;
        // An algorithm travels whole; the other kinds without their 20-byte name.
        EXPECT_EQ(sim.transferObjects[key].data, key.first == 149 ? saved[key] : bodyOf(saved[key]))
            << key.first << " " << key.second;
        // Confirmed by the instrument: the editor's store holds the file's object again, named as
        // the instrument holds it.
        EXPECT_EQ(store.ObjectOf(key.first, key.second).DATA,
                  key.first == 149 ? saved[key] : testsupport::heldImage(saved[key]))
            << key.first << " " << key.second;
    }
    EXPECT_EQ(sim.transferObjects.size(), keys().size());
}

// The channels that played the file's IDs: one playing another program than the file's under
// its ID goes on playing it, as the instrument's channel does, on no stored ID; one with an edit,
// and one holding the file's program, keep the ID.
TEST_F(ObjectLoader, SendToOriginalLocationsLeavesTheChannelsOnAnIDItWroteOver)
{
    struct Channel {
        int channel, id;
        const char* holds;
        bool edited;
        int after;
    };
    const Channel channels[] = {
        {0, 4100, "Was Here", false, 0},
        {1, 4100, "Was Here", true, 4100},
        {2, 4101, "Bass Split", false, 4101},
    };
    for (const Channel& c : channels) {
        ObjProgramClass held;
        held.CopyFrom(testsupport::programImage(c.holds, 4200, 0, 0, {}, 7));
        held.Bring_Program_Obj(c.channel, 0);
        D::CUR_Prg[std::size_t(c.channel)] = c.id;
        Program_Banks_Module::MtnEDIT[std::size_t(c.channel)]->UnsavedEdits = c.edited;
    }
    openWith(path, SelectLoadALL::kSendToOriginal);
    for (const Channel& c : channels) {
        EXPECT_EQ(D::CUR_Prg[std::size_t(c.channel)], c.after) << "channel " << c.channel + 1;
        const auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(c.channel)];
        EXPECT_EQ(buffer->ProgramName(), c.holds) << "channel " << c.channel + 1;
        EXPECT_EQ(buffer->UnsavedEdits, c.edited) << "channel " << c.channel + 1;
    }
}

TEST_F(ObjectLoader, AFileOfBuiltInObjectsOnlySaysSoAndOffersNothingToSend)
{
    // The editor's data with only the factory set in it, saved as an all-data file.
    MtnClass& store = D::MtnOBJ();
    for (auto key : keys())
        store.ObjectOf(key.first, key.second).DATA = ByteBuffer();
    const std::string factory = editor.folders().path("Factory.mtn");
    ASSERT_TRUE(Mtn_File_Module::Save_All_As(false, factory));
    std::string said;
    bool sendOffered = true;
    openWith(factory, SelectLoadALL::kCancel, [&](SelectLoadALL& d) {
        for (SelectLoadALL::Int row : SelectLoadALL::kRows)
            EXPECT_EQ(d.NObj(row)->text(), "(0)") << row;
        said = d.StatO->text().toStdString();
        sendOffered = d.PushB(SelectLoadALL::kSendToOriginal)->isEnabled();
    });
    EXPECT_EQ(said, "The file holds no user objects: every object in it is one of the built-in ones.");
    EXPECT_FALSE(sendOffered);
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(ObjectLoader, CustomShowsAMultiWithItsDependenciesAndSendsItToFreeIds)
{
    auto& sim = editor.sim();
    openWith(path, SelectLoadALL::kCustom);
    ASSERT_TRUE(Mtn_Loader::isOpen());
    Mtn_Loader& w = Mtn_Loader::instance();
    MtnLoadCont& panel = *w.MtnPrgC;
    EXPECT_EQ(w.PathL->text().toStdString(), path);
    // The path line with the progress bar over its right part, shown at 0 before anything walks.
    EXPECT_EQ(w.PathL->geometry(), QRect(13, 0, 946, 18));
    EXPECT_EQ(w.pbAR->geometry(), QRect(533, 6, 335, 6));
    EXPECT_TRUE(w.pbAR->isVisibleTo(w.content()));
    EXPECT_EQ(w.pbAR->value(), 0);
    EXPECT_EQ(panel.pos(), QPoint(4, 20));
    EXPECT_EQ(panel.SelectObj->currentText(), "Multi");
    ASSERT_EQ(testsupport::listrows::count(*panel.ListObj), 1);
    EXPECT_EQ(text(*panel.ListObj, 0, 0), "4400");
    EXPECT_EQ(text(*panel.ListObj, 0, 1), "Live Set");

    clickRow(*panel.ListObj, 0);
    ASSERT_TRUE(panel.DependList->isVisibleTo(&panel));
    EXPECT_TRUE(panel.ButtonO->isVisibleTo(&panel));
    EXPECT_EQ(panel.ButtonC->pos(), QPoint(552, 0));
    // The list's columns keep the form's widths; the kind column is as wide as "Lr INS 12" needs.
    for (auto [column, width] : {std::pair{0, 40}, {2, 50}, {3, 50}, {4, 190}, {5, 40}})
        EXPECT_EQ(panel.DependList->columnWidth(column), width) << column;
    EXPECT_GE(panel.DependList->columnWidth(1), 50);
    // Zone 1: program, insert chain, layer chain, layer algorithm; zone 2: program, insert chain.
    const std::vector<std::string> kinds{"PROG_1", "INSRT", "Lr INS 1", "Lr ALG 1", "PROG_2", "INSRT"};
    ASSERT_EQ(panel.DependList->rowCount(), int(kinds.size()));
    for (int r = 0; r < int(kinds.size()); ++r) {
        EXPECT_EQ(text(*panel.DependList, r, 1), kinds[std::size_t(r)]);
        EXPECT_EQ(panel.DependList->item(r, 0)->checkState(), Qt::Checked);
        EXPECT_TRUE(panel.DependList->item(r, 0)->textAlignment() & Qt::AlignRight) << "the Send column stands right";
        EXPECT_EQ(text(*panel.DependList, r, 5), "USER");
        EXPECT_EQ(panel.DependList->item(r, 1)->background().color(), r % 2 ? QColor(Qt::white) : QColor(0xF1, 0xF6, 0xFE));
    }
    EXPECT_EQ(text(*panel.DependList, 0, 2), "4100");
    EXPECT_EQ(text(*panel.DependList, 1, 4), "      - Big Hall");

    // New places for everything, chosen where the instrument has room.
    panel.OptionsCommand(3);
    std::map<std::string, std::string> newIds;
    for (int r = 0; r < panel.DependList->rowCount(); ++r) {
        EXPECT_FALSE(text(*panel.DependList, r, 3).empty()) << r;
        newIds[text(*panel.DependList, r, 1) + "/" + text(*panel.DependList, r, 2)] = text(*panel.DependList, r, 3);
    }
    SetupArrangeClass& a = *panel.SAX();
    // The chain both programs use gets a new place for each of them.
    const int64_t prog1 = a.nIDP_PN[0], prog2 = a.nIDP_PN[1], chain = a.nIDP_Ins[0], layerChain = a.nIDL_Ins[0][0],
                  alg = a.nIDL_Alg[0][0], chain2 = a.nIDP_Ins[1];
    for (int64_t id : {prog1, prog2})
        EXPECT_FALSE(D::MtnOBJ->Program[id].OK()) << id;

    sim.transferObjects.clear();
    WhileOpen<WriteSTP> write([&](WriteSTP& d) {
        d.EFT->setText("4500");
        d.NameText->setText("Live Set B");
        clickWidget(*d.WriteB);
    });
    clickWidget(*panel.ButtonC);
    ASSERT_TRUE(write.ran());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();

    // The instrument holds the set under its new IDs, pointing at each other there.
    std::set<std::pair<int, int>> sent;
    for (const auto& [key, object] : sim.transferObjects)
        sent.insert(key);
    const std::set<std::pair<int, int>> expected{{155, 4500}, {138, int(prog1)}, {138, int(prog2)}, {156, int(chain)},
                                                 {156, int(layerChain)}, {149, int(alg)},
                                                 {156, int(chain2)}};
    EXPECT_EQ(sent, expected);
    ObjProgramClass program;
    program.CopyFrom(ByteBuffer(20));
    program.DATA.append(sim.transferObjects[{138, int(prog1)}].data);
    EXPECT_EQ(program.PAR_GET_Common(84), chain);
    EXPECT_EQ(program.FUN_FX_Layer_ID(0), layerChain);
    EXPECT_EQ(program.FUN_Alg_Layer_ID(0), alg);
    const std::pair<int, int> algKey{149, int(alg)}, chainKey{156, int(chain)};
    EXPECT_EQ(sim.transferObjects[algKey].data, saved[std::make_pair(149, 1100)]);
    EXPECT_EQ(sim.transferObjects[chainKey].data, bodyOf(saved[std::make_pair(156, 4200)]));
    // Confirmed by the instrument: the editor's store holds what the instrument holds.
    for (const auto& [key, object] : sim.transferObjects) {
        const ByteBuffer& kept = D::MtnOBJ->ObjectOf(key.first, key.second).DATA;
        EXPECT_EQ(key.first == 149 ? kept : bodyOf(kept), object.data) << key.first << " " << key.second;
    }
    EXPECT_EQ(D::MtnOBJ->Multi[4500].Name(), "Live Set B          "); // as the instrument holds it
    EXPECT_EQ(D::MtnOBJ->Multi[4500].FUN_Zone_Program(1), prog2);
    // The list is built again from the file: its own IDs, no new ones.
    ASSERT_EQ(panel.DependList->rowCount(), int(kinds.size()));
    EXPECT_TRUE(text(*panel.DependList, 0, 3).empty());

    // The multi report of the file names each object under the multi and program that use it.
    ASSERT_TRUE(w.runMenuCommand("DisplaySetupDependencies"));
    ASSERT_TRUE(panel.DisList->isVisibleTo(&panel));
    EXPECT_FALSE(panel.DependList->isVisibleTo(&panel));
    EXPECT_FALSE(panel.ButtonC->isVisibleTo(&panel));
    const std::vector<std::array<std::string, 3>> rows{{"1", "4400", "Live Set"}, {"2", "4100", "Pad Stack"},
                                                       {"3", "4200", "Big Hall"}, {"4", "4201", "Plate"},
                                                       {"5", "1100", ""},          {"6", "4101", "Bass Split"},
                                                       {"7", "4200", "Big Hall"}};
    const int columns[] = {1, 3, 5, 5, 7, 3, 5};
    ASSERT_EQ(panel.DisList->rowCount(), int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        EXPECT_EQ(text(*panel.DisList, r, 0), rows[std::size_t(r)][0]);
        EXPECT_EQ(text(*panel.DisList, r, columns[r]), rows[std::size_t(r)][1]) << r;
        EXPECT_EQ(text(*panel.DisList, r, columns[r] + 1), rows[std::size_t(r)][2]) << r;
    }
    EXPECT_FALSE(panel.DisList->isColumnHidden(1));
    // While the next report is worked out (its progress bar showing), the shown report stays,
    // and so do the object list, the kind selector and the caption; only the single-object view
    // is hidden.
    struct WhileWorking : QObject {
        MtnLoadCont& p;
        bool seen = false, reportShown = false, objectViewShown = true;
        explicit WhileWorking(MtnLoadCont& panel) : p(panel) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Show && !seen) {
                seen = true;
                reportShown = p.DisList->isVisibleTo(&p);
                objectViewShown = false;
                for (QWidget* c : std::initializer_list<QWidget*>{p.DependList, p.LCDp, p.LCDs, p.ButtonC, p.ButtonO})
                    objectViewShown = objectViewShown || c->isVisibleTo(&p);
            }
            return false;
        }
    } working(panel);
    const bool captionShown = panel.SetLab->isVisibleTo(&panel), listShown = panel.ListObj->isVisibleTo(&panel);
    w.pbAR->installEventFilter(&working);
    ASSERT_TRUE(w.runMenuCommand("DisplayProgramsDependencies"));
    w.pbAR->removeEventFilter(&working);
    ASSERT_TRUE(working.seen);
    EXPECT_TRUE(working.reportShown);
    EXPECT_FALSE(working.objectViewShown);
    EXPECT_EQ(panel.SetLab->isVisibleTo(&panel), captionShown);
    EXPECT_EQ(panel.ListObj->isVisibleTo(&panel), listShown);
    EXPECT_TRUE(panel.DisList->isColumnHidden(1));
    EXPECT_EQ(text(*panel.DisList, 0, 3), "4100");
    // Choosing a kind hides the report again.
    panel.SelectObj->setCurrentIndex(1);
    EXPECT_FALSE(panel.DisList->isVisibleTo(&panel));
    EXPECT_EQ(testsupport::listrows::count(*panel.ListObj), 2);
}

TEST_F(ObjectLoader, SeveralSelectedProgramsGoUnderTheirOwnIdsWithoutADialog)
{
    auto& sim = editor.sim();
    openWith(path, SelectLoadALL::kCustom);
    MtnLoadCont& panel = *Mtn_Loader::instance().MtnPrgC;
    panel.SelectObj->setCurrentIndex(1);
    ASSERT_EQ(testsupport::listrows::count(*panel.ListObj), 2);
    clickRow(*panel.ListObj, 1);
    EXPECT_EQ(panel.ButtonC->pos(), QPoint(608, 10));
    EXPECT_EQ(panel.mPrgId, 4101);
    // With several rows selected the first of them is the picked one.
    clickRow(*panel.ListObj, 0, Qt::ControlModifier);
    EXPECT_EQ(panel.mPrgId, 4100);
    sim.transferObjects.clear();
    clickWidget(*panel.ButtonC);
    EXPECT_FALSE(WriteSTP::exists());
    ASSERT_EQ(sim.transferObjects.size(), 2u);
    for (int id : {4100, 4101}) {
        const std::pair<int, int> key{138, id};
        EXPECT_EQ(sim.transferObjects[key].data, bodyOf(saved[key]));
        EXPECT_EQ(D::MtnOBJ->Program[id].DATA, testsupport::heldImage(saved[key]));
    }
}

TEST_F(ObjectLoader, SeveralSelectedMultisTheInstrumentHoldsAsTheyAreGoNoSecondTime)
{
    auto& sim = editor.sim();
    MtnClass file;
    file.Program[4100].CopyFrom(saved[{138, 4100}]);
    file.Program[4101].CopyFrom(saved[{138, 4101}]);
    file.Multi[4500].CopyFrom(testsupport::multiImage("Stage A", {4100}));
    file.Multi[4501].CopyFrom(testsupport::multiImage("Stage B", {4101}));
    for (int id : {4500, 4501})
        D::MtnOBJ->Multi[id].CopyFrom(file.Multi[id].DATA);
    const std::string multis = editor.folders().path("Multis.mtn");
    ASSERT_TRUE(platform::writeWholeFile(multis, Mtn_File_Module::allDataText(file)));
    openWith(multis, SelectLoadALL::kCustom);
    MtnLoadCont& panel = *Mtn_Loader::instance().MtnPrgC;
    ASSERT_EQ(testsupport::listrows::count(*panel.ListObj), 2);
    clickRow(*panel.ListObj, 0);
    clickRow(*panel.ListObj, 1, Qt::ControlModifier);
    ASSERT_EQ(panel.ListObj->selectionModel()->selectedRows().size(), 2);
    // Both as the editor's store holds them: nothing is queued.
    sim.transferObjects.clear();
    clickWidget(*panel.ButtonC);
    EXPECT_TRUE(sim.transferObjects.empty());
    // One of them changed in the editor's store: that one goes, and the main window's multi list
    // is redrawn once the store holds it again, so it names the multi the instrument now holds.
    D::MtnOBJ->Multi[4501].CopyFrom(testsupport::multiImage("Stage C", {4101}));
    StoredObjectViews::Views spy;
    std::vector<bool> heldWhenRedrawn;
    const ByteBuffer held = testsupport::heldImage(file.Multi[4501].DATA);
    spy.multiGridRedraw = [&] { heldWhenRedrawn.push_back(D::MtnOBJ->Multi[4501].DATA == held); };
    ViewRegistration<StoredObjectViews::Views> listening{&spy};
    clickWidget(*panel.ButtonC);
    ASSERT_EQ(sim.transferObjects.size(), 1u);
    EXPECT_EQ(sim.transferObjects.begin()->first, (std::pair<int, int>{155, 4501}));
    EXPECT_EQ(sim.transferObjects.begin()->second.data, bodyOf(file.Multi[4501].DATA));
    EXPECT_EQ(D::MtnOBJ->Multi[4501].DATA, held);
    EXPECT_EQ(heldWhenRedrawn, std::vector<bool>{true});
}

TEST_F(ObjectLoader, ASecondFileJoinsTheFirstAndTheApplicationsCommandCancelledClosesTheWindow)
{
    openWith(path, SelectLoadALL::kCustom);
    Mtn_Loader& w = Mtn_Loader::instance();
    MtnLoadCont& panel = *w.MtnPrgC;
    // Another file with one new program and one that takes the place of the first file's 4101.
    MtnClass other;
    other.Program[4102].CopyFrom(testsupport::programImage("Other", 0, 0, 0, {}, 9));
    other.Program[4101].CopyFrom(testsupport::programImage("Replaced", 0, 0, 0, {}, 9));
    const std::string second = editor.folders().path("Other.mtn");
    ASSERT_TRUE(platform::writeWholeFile(second, Mtn_File_Module::allDataText(other)));

    // Cancelled in the window's own menu: window, path and lists stay.
    answers.clear();
    ASSERT_TRUE(w.runMenuCommand("FileLoadMtnData"));
    EXPECT_TRUE(Mtn_Loader::isOpen());
    EXPECT_EQ(w.PathL->text().toStdString(), path);
    EXPECT_EQ(testsupport::listrows::count(*panel.ListObj), 1);

    answers = {second};
    ASSERT_TRUE(w.runMenuCommand("FileLoadMtnData"));
    EXPECT_EQ(w.PathL->text().toStdString(), second);
    EXPECT_EQ(testsupport::listrows::count(*panel.ListObj), 1) << "the first file's multi stays";
    panel.SelectObj->setCurrentIndex(1);
    ASSERT_EQ(testsupport::listrows::count(*panel.ListObj), 3);
    EXPECT_EQ(text(*panel.ListObj, 2, 0), "4102");
    EXPECT_EQ(panel.MtnmOBJ().Program[4100].Name(), "Pad Stack");
    EXPECT_EQ(panel.MtnmOBJ().Program[4101].Name(), "Replaced");
    EXPECT_EQ(panel.MtnmOBJ().FXXChain[4200].DATA, (saved[{156, 4200}]));
    // "Send Programs" sends what the loader holds and the editor does not.
    auto& sim = editor.sim();
    sim.transferObjects.clear();
    ASSERT_TRUE(w.runMenuCommand("ProgramsSendAllPrograms"));
    EXPECT_EQ(sim.transferObjects.size(), 3u);
    EXPECT_TRUE(sim.transferObjects.count({138, 4102}));
    // Again at once: equal to the editor's store now, nothing goes.
    sim.transferObjects.clear();
    ASSERT_TRUE(w.runMenuCommand("ProgramsSendAllPrograms"));
    EXPECT_TRUE(sim.transferObjects.empty());

    // A damaged file is refused with the reason and changes nothing.
    const std::string damaged = editor.folders().path("Damaged.mtn");
    std::string bytes = Mtn_File_Module::allDataText(other);
    ASSERT_TRUE(platform::writeWholeFile(damaged, bytes.substr(0, bytes.find("<Prog*Bank"))));
    answers = {damaged};
    ASSERT_TRUE(w.runMenuCommand("FileLoadMtnData"));
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("damaged"), std::string::npos) << testsupport::shownMessages()[0];
    EXPECT_EQ(w.PathL->text().toStdString(), second);
    EXPECT_EQ(panel.MtnmOBJ().Program[4102].Name(), "Other");

    // The application's command, cancelled while the window is open: the window goes with its objects.
    answers.clear();
    ASSERT_TRUE(App::instance().menuItemChosen("FileLoadMtn"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !Mtn_Loader::exists(); }));
}

TEST_F(ObjectLoader, AMultiWhoseProgramIsMissingSendsNothingAndSelectsNothing)
{
    MtnClass other;
    other.Multi[4401].CopyFrom(testsupport::multiImage("Half Set", {4105}));
    other.Program[4096].CopyFrom(testsupport::programImage("Padding", 0, 0, 0, {}, 9)); // the file's size
    const std::string file = editor.folders().path("Half.mtn");
    ASSERT_TRUE(platform::writeWholeFile(file, Mtn_File_Module::allDataText(other)));
    openWith(file, SelectLoadALL::kCustom);
    MtnLoadCont& panel = *Mtn_Loader::instance().MtnPrgC;
    clickRow(*panel.ListObj, 0);
    ASSERT_EQ(panel.DependList->rowCount(), 1);
    EXPECT_EQ(text(*panel.DependList, 0, 5), "!");
    auto& sim = editor.sim();
    const std::size_t before = sim.received().size();
    WhileOpen<WriteSTP> write([&](WriteSTP& d) { clickWidget(*d.WriteB); });
    clickWidget(*panel.ButtonC);
    ASSERT_TRUE(write.ran());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("Missing object data: PROG_1 4105"), std::string::npos);
    EXPECT_EQ(sim.received().size(), before); // no object, no change of multi
}

TEST_F(ObjectLoader, TheCommandsNoMenuOffersSendPatternsAndTablesOverTheirOwnIdRanges)
{
    openWith(path, SelectLoadALL::kCustom);
    Mtn_Loader& w = Mtn_Loader::instance();
    MtnClass& store = w.MtnPrgC->MtnmOBJ();
    const int64_t steps[] = {10, -10, 20};
    for (int64_t id : {132, 133, 8191}) {
        store.Patt_Vel[id].CopyFrom(StepPattern::image("Vel", steps, 3));
        store.Patt_Shift[id].CopyFrom(StepPattern::image("Shift", steps, 3));
    }
    struct Case {
        const char* command;
        int type;
        int lastSent;
    };
    for (const Case& c : {Case{"MIDISendVelocityPatterndata", 164, 132}, Case{"MIDISendShiftPattern", 163, 8191}}) {
        auto& sim = editor.sim();
        sim.transferObjects.clear();
        ASSERT_TRUE(w.runMenuCommand(c.command));
        for (int id : {132, 133, 8191})
            EXPECT_EQ(sim.transferObjects.count({c.type, id}), id <= c.lastSent ? 1u : 0u) << c.command << " " << id;
    }
}

// A multi of the loaded data whose zone names a program past 8191: its send with dependencies
// sends nothing and says so in one box naming the multi and the program.
TEST_F(ObjectLoader, ASendWithDependenciesMeetingAnIdPastTheStoreSendsNothingAndSaysSo)
{
    openWith(path, SelectLoadALL::kCustom);
    Mtn_Loader& w = Mtn_Loader::instance();
    MtnClass& store = w.MtnPrgC->MtnmOBJ();
    ObjMultiClass& multi = store.Multi[1];
    multi.CopyFrom(testsupport::multiImage("Damaged", {1}));
    multi.Get_ObjDep_Setup(); // its zones found: the table of their program fields filled
    multi.DATA.setUInt16(std::size_t(multi.Ob_Zone_program()[0]), 9000);
    auto& sim = editor.sim();
    sim.transferObjects.clear();
    testsupport::shownMessages().clear();
    ASSERT_TRUE(w.runMenuCommand("MIDISendSetup_wdo"));
    EXPECT_TRUE(sim.transferObjects.empty());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0],
              "Nothing was sent: multi 1 names program 9000, outside the store's IDs 0-8191.");
}

TEST_F(ObjectLoader, TheMenuBarHoldsItsCommandsAndTheSaveSaysWhatItSaves)
{
    openWith(path, SelectLoadALL::kCustom);
    Mtn_Loader& w = Mtn_Loader::instance();
    QMenuBar* bar = w.loaderMenuBar();
    std::vector<std::string> names;
    for (QAction* top : bar->actions())
        for (QAction* a : top->menu()->actions()) {
            names.push_back(a->objectName().toStdString());
            if (!a->isSeparator()) {
                EXPECT_TRUE(w.handlesMenuCommand(a->objectName().toStdString())) << names.back();
                EXPECT_EQ(a->text().toStdString(), [&] {
                    for (const auto& item : ObjectLoaderMenu::kItems)
                        if (names.back() == item.name)
                            return std::string(item.caption);
                    return std::string();
                }());
            }
        }
    ASSERT_EQ(names.size(), ObjectLoaderMenu::kItems.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], ObjectLoaderMenu::kItems[i].name);
    EXPECT_EQ(bar->findChild<QAction*>("FileLoadMtnData")->shortcut(), QKeySequence("Ctrl+L"));
    EXPECT_EQ(bar->findChild<QAction*>("FileSaveMtnData")->shortcut(), QKeySequence("Ctrl+S"));

    // Save All Data As saves the editor's data, and its dialog says so.
    const std::string out = editor.folders().path("Saved.mtn");
    answers = {out};
    requests.clear();
    ASSERT_TRUE(w.runMenuCommand("FileSaveMtnData"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].title.find("Editor's Data (not the loaded file)"), std::string::npos);
    EXPECT_NE(requests[0].suggestedName, path);
    EXPECT_EQ(requests[0].suggestedName.substr(0, 8), "Untitled");
    auto written = platform::readWholeFile(Xel_FileM_Module::FILEMANFileName);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, Mtn_File_Module::allDataText(D::MtnOBJ()));

    // The window's resize rule.
    w.resize(1000, 500 + bar->height());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.content()->height() == 500 && w.content()->width() == 1000; }))
        << "the content keeps its size " << w.content()->width() << " x " << w.content()->height();
    const int h = w.content()->height();
    EXPECT_EQ(w.MtnPrgC->width(), w.content()->width());
    EXPECT_EQ(w.MtnPrgC->height(), h - 40);
    EXPECT_EQ(w.MtnPrgC->DependList->width(), w.MtnPrgC->width() - 285);

    ASSERT_TRUE(w.runMenuCommand("FileQuit"));
    EXPECT_FALSE(Mtn_Loader::isOpen());
}

TEST_F(ObjectLoader, AnUntickedDependencyStaysBehindAndAChainGoesAloneToTheChosenId)
{
    auto& sim = editor.sim();
    openWith(path, SelectLoadALL::kCustom);
    MtnLoadCont& panel = *Mtn_Loader::instance().MtnPrgC;
    panel.SelectObj->setCurrentIndex(1);
    clickRow(*panel.ListObj, 0); // program 4100: insert chain, layer chain, layer algorithm
    ASSERT_EQ(panel.DependList->rowCount(), 3);
    ASSERT_EQ(text(*panel.DependList, 2, 1), "Lr ALG 1");
    // Untick the algorithm's box with the mouse.
    QTableWidgetItem* box = panel.DependList->item(2, 0);
    const QRect r = panel.DependList->visualItemRect(box);
    QStyleOptionViewItem option;
    option.initFrom(panel.DependList);
    option.rect = r;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect check = panel.DependList->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option,
                                                                   panel.DependList);
    ctl::click(*panel.DependList->viewport(), check.center().x(), check.center().y());
    ASSERT_EQ(box->checkState(), Qt::Unchecked);
    EXPECT_FALSE(panel.SAX()->okIDL_Alg[std::size_t(panel.SAX()->mCHAN)][0]);
    // A program past the store, or a current channel past the sixteen, is the out-of-bounds
    // failure of the gathering; the arrangement shown stays.
    {
        const SetupArrangeClass* shown = panel.SAX();
        const auto kept = panel.mPrgId;
        panel.mPrgId = 8192;
        EXPECT_THROW(panel.Internal_Load_PROGRAM(), platform::OutOfBoundsException);
        panel.mPrgId = kept;
        const auto channel = D::CUR_CHANNEL;
        D::CUR_CHANNEL = 16;
        EXPECT_THROW(panel.Internal_Load_PROGRAM(), platform::OutOfBoundsException);
        D::CUR_CHANNEL = channel;
        EXPECT_EQ(panel.SAX(), shown);
    }

    sim.transferObjects.clear();
    WhileOpen<WritePRG> write([&](WritePRG& d) {
        d.EFT->setText("4600");
        clickWidget(*d.WriteB);
    });
    clickWidget(*panel.ButtonC);
    ASSERT_TRUE(write.ran());
    EXPECT_TRUE(sim.transferObjects.count({138, 4600}));
    EXPECT_TRUE(sim.transferObjects.count({156, 4200}));
    EXPECT_FALSE(sim.transferObjects.count({149, 1100}));

    // An FX chain alone, to the ID its dialog proposes from its own on.
    panel.SelectObj->setCurrentIndex(2);
    ASSERT_EQ(testsupport::listrows::count(*panel.ListObj), 2);
    clickRow(*panel.ListObj, 1); // 4201
    EXPECT_EQ(panel.ButtonC->pos(), QPoint(290, 30));
    sim.transferObjects.clear();
    int64_t proposed = 0;
    WhileOpen<WriteFX> dest([&](WriteFX& d) {
        proposed = d.heldId();
        clickWidget(*d.WriteB);
    });
    clickWidget(*panel.ButtonC);
    ASSERT_TRUE(dest.ran());
    EXPECT_EQ(proposed, 4202); // 4201 holds the user's chain in the editor's store

    ASSERT_EQ(sim.transferObjects.size(), 1u);
    const std::pair<int, int> key{156, int(proposed)};
    EXPECT_EQ(sim.transferObjects[key].data, bodyOf(saved[std::make_pair(156, 4201)]));
    // Cancelled: nothing goes.
    sim.transferObjects.clear();
    WhileOpen<WriteFX> cancel([&](WriteFX& d) { clickWidget(*d.CancelB); });
    clickWidget(*panel.ButtonC);
    EXPECT_TRUE(sim.transferObjects.empty());
    EXPECT_EQ(panel.FXcID_DST, -1);

    // An algorithm alone, to the ID its dialog offers: the first user ID that holds none.
    panel.SelectObj->setCurrentIndex(3);
    ASSERT_EQ(testsupport::listrows::count(*panel.ListObj), 1);
    clickRow(*panel.ListObj, 0); // 1100
    WhileOpen<WriteAlg> alg([&](WriteAlg& d) {
        EXPECT_EQ(d.DestID->text(), "ID# 4096");
        clickWidget(*d.WriteB);
    });
    clickWidget(*panel.ButtonC);
    ASSERT_TRUE(alg.ran());
    EXPECT_EQ(panel.algcID_DST, 4096);
    ASSERT_EQ(sim.transferObjects.size(), 1u);
    EXPECT_TRUE((sim.transferObjects.count({149, 4096})));
    // Escape: nothing goes.
    sim.transferObjects.clear();
    WhileOpen<WriteAlg> escape([&](WriteAlg& d) { ctl::key(d, Qt::Key_Escape); });
    clickWidget(*panel.ButtonC);
    ASSERT_TRUE(escape.ran());
    EXPECT_TRUE(sim.transferObjects.empty());
    EXPECT_EQ(panel.algcID_DST, -1);
}

TEST_F(ObjectLoader, ReturnAnswersCustomAndEscapeAnswersNothing)
{
    answers = {path};
    WhileOpen<SelectLoadALL> mode([&](SelectLoadALL& d) {
        ctl::key(d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        // With the focus on "Send to original locations", Return still answers "Custom".
        QPushButton& send = *d.PushB(SelectLoadALL::kSendToOriginal);
        ASSERT_TRUE(send.isEnabled());
        send.setFocus();
        ctl::key(send, Qt::Key_Return);
    });
    ASSERT_TRUE(App::instance().menuItemChosen("FileLoadMtn"));
    ASSERT_TRUE(mode.ran());
    EXPECT_TRUE(Mtn_Loader::isOpen());
    EXPECT_TRUE(editor.sim().transferObjects.empty()) << "nothing goes to the instrument";
    // Cancel on a first opening closes the window with its file.
    Mtn_Loader::instance().close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !Mtn_Loader::exists(); })) << "the closed window is not destroyed";
    openWith(path, SelectLoadALL::kCancel);
    EXPECT_FALSE(Mtn_Loader::exists() && Mtn_Loader::isOpen());
}

TEST_F(ObjectLoader, ANewIdCellChoosesThatObjectsDestinationInTheDestinationDialog)
{
    openWith(path, SelectLoadALL::kCustom);
    MtnLoadCont& panel = *Mtn_Loader::instance().MtnPrgC;
    clickRow(*panel.ListObj, 0);
    ASSERT_EQ(text(*panel.DependList, 1, 1), "INSRT");
    int64_t opened = 0;
    WhileOpen<ObjSelect> pick([&](ObjSelect& d) {
        opened = d.NewDest;
        // Tab goes from field to field, round the list too, and never moves the destination.
        int inListInARow = 0;
        bool reachedList = false;
        testsupport::events::tabAround(d, d.EFT, 12, [&](QWidget* focus) {
            reachedList = reachedList || focus == d.ListB;
            inListInARow = focus == d.ListB ? inListInARow + 1 : 0;
            EXPECT_LT(inListInARow, 2) << "Tab stayed in the destination list";
            EXPECT_EQ(d.NewDest, opened) << "Tab moved the destination";
        });
        EXPECT_TRUE(reachedList);
        d.EFT->setText("4300");
        clickWidget(*d.SelP);
    });
    const QRect r = panel.DependList->visualItemRect(panel.DependList->item(1, 3));
    ctl::click(*panel.DependList->viewport(), r.center().x(), r.center().y());
    ASSERT_TRUE(pick.ran());
    EXPECT_EQ(opened, 4200);
    EXPECT_EQ(text(*panel.DependList, 1, 3), "4300");
    EXPECT_EQ(panel.SAX()->nIDP_Ins[0], 4300);
    // Cancelled: the choice stays.
    WhileOpen<ObjSelect> cancel([&](ObjSelect& d) { clickWidget(*d.CanP); });
    ctl::click(*panel.DependList->viewport(), r.center().x(), r.center().y());
    ASSERT_TRUE(cancel.ran());
    EXPECT_EQ(text(*panel.DependList, 1, 3), "4300");
}

// Off line a send of the panel's object needs the instrument: each kind is refused at once in one
// line, before its write dialog, and nothing goes out.
TEST_F(ObjectLoader, OffLineEachKindsSendIsRefusedBeforeItsWriteDialog)
{
    openWith(path, SelectLoadALL::kCustom);
    ASSERT_TRUE(Mtn_Loader::isOpen());
    MtnLoadCont& panel = *Mtn_Loader::instance().MtnPrgC;
    editor.sim().setSilent(true);
    InstrumentPresence::waitTimedOut("a test's wait");
    ASSERT_TRUE(InstrumentPresence::offLine());
    bool dialog = false;
    auto cancel = [&dialog](auto& d) {
        dialog = true;
        d.reject();
    };
    const std::vector<std::pair<int, std::string>> kinds{{0, "sending the multi"},
                                                         {1, "sending the program"},
                                                         {2, "sending the FX chain"},
                                                         {3, "sending the algorithm"}};
    for (const auto& [kind, what] : kinds) {
        SCOPED_TRACE(what);
        panel.SelectObj->setCurrentIndex(kind);
        ASSERT_GT(testsupport::listrows::count(*panel.ListObj), 0);
        clickRow(*panel.ListObj, 0);
        platform::closeNotice();
        testsupport::shownMessages().clear();
        const std::size_t sent = editor.sim().received().size();
        dialog = false;
        WhileOpen<WriteSTP> multi(cancel);
        WhileOpen<WritePRG> program(cancel);
        WhileOpen<WriteFX> chain(cancel);
        WhileOpen<WriteAlg> alg(cancel);
        clickWidget(*panel.ButtonC);
        EXPECT_FALSE(dialog) << "a write dialog opened";
        ASSERT_EQ(testsupport::shownMessages().size(), 1u);
        EXPECT_EQ(testsupport::shownMessages()[0], InstrumentPresence::offLineText(what));
        EXPECT_EQ(editor.sim().received().size(), sent);
    }
    platform::closeNotice();
}

// Off line every item of the Send Objects menu needs the instrument: chosen by the mouse, each is
// refused at once in one line, whether the loader holds objects that differ from the editor's or
// only what the editor holds already (nothing to queue), nothing goes out and the editor's store
// keeps what it held.
TEST_F(ObjectLoader, OffLineEverySendOfTheMenuIsRefusedAtOnceInOneLine)
{
    openWith(path, SelectLoadALL::kCustom);
    ASSERT_TRUE(Mtn_Loader::isOpen());
    Mtn_Loader& w = Mtn_Loader::instance();
    editor.sim().setSilent(true);
    InstrumentPresence::waitTimedOut("a test's wait");
    ASSERT_TRUE(InstrumentPresence::offLine());
    for (bool same : {false, true}) {
    SCOPED_TRACE(same ? "the editor holds the file's objects" : "the file's objects differ from the editor's");
    // The second time round the editor holds what the file holds, as after a send.
    if (same)
        for (auto key : keys())
            D::MtnOBJ().ObjectOf(key.first, key.second).DATA = saved[key];
    std::map<std::pair<int, int>, ByteBuffer> held;
    for (auto key : keys())
        held[key] = D::MtnOBJ().ObjectOf(key.first, key.second).DATA;
    int sends = 0;
    for (const auto& item : ObjectLoaderMenu::kItems) {
        if (std::string_view(item.menu) != "SetupsMenu" || std::string_view(item.caption) == "-")
            continue;
        SCOPED_TRACE(item.caption);
        ++sends;
        platform::closeNotice();
        testsupport::shownMessages().clear();
        const std::size_t sent = editor.sim().received().size();
        ASSERT_TRUE(testsupport::chooseFromMenu(*w.loaderMenuBar(), item.menu, item.name));
        ASSERT_EQ(testsupport::shownMessages().size(), 1u);
        EXPECT_EQ(testsupport::shownMessages()[0], InstrumentPresence::offLineText("sending to the instrument"));
        EXPECT_EQ(editor.sim().received().size(), sent);
        for (auto key : keys())
            EXPECT_EQ(D::MtnOBJ().ObjectOf(key.first, key.second).DATA, held[key]) << key.first << " " << key.second;
    }
    EXPECT_EQ(sends, 7);
    }
    platform::closeNotice();
}

// The object list in the shared list colours: light, every cell black with gold IDs, white names
// and the first selected row's text black; dark, the list's own ground.
TEST(ObjectLoaderList, TheObjectListPaintsItsCellsInTheListColours)
{
    MtnLoadCont panel;
    panel.resize(960, 340);
    for (int64_t id : {4100, 4101}) {
        panel.MtnmOBJ().Program[std::size_t(id)].CopyFrom(ObjProgramClass::InitialImage());
        panel.MtnmOBJ().Program[std::size_t(id)].ReName(ByteBuffer::fromString("WWWWWWWWWW"));
    }
    panel.DisplayObj(1);
    QTableView& list = *panel.ListObj;
    ASSERT_EQ(testsupport::listrows::count(list), 2);
    const auto cell = [&](int row, int column) { return list.visualRect(list.model()->index(row, column)); };
    // The colours found in a cell, as the list paints it.
    const auto colours = [&](int row, int column) {
        const QImage shot = list.viewport()->grab().toImage();
        std::set<QRgb> found;
        const QRect r = cell(row, column).adjusted(1, 1, -1, -1);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                found.insert(shot.pixel(x, y) & 0xFFFFFF);
        return found;
    };
    Migration_Module::forceDarkAppearance(0);
    const QRect ground = cell(1, 2);
    EXPECT_EQ(colours(1, 2), std::set<QRgb>{0x000000}) << ground.x() << "," << ground.y();
    EXPECT_TRUE(colours(1, 1).count(0xFFFFFF)) << "a white name";
    EXPECT_TRUE(colours(1, 0).count(0xD3A412)) << "a gold ID";
    list.selectRow(1);
    EXPECT_FALSE(colours(1, 1).count(0xFFFFFF)) << "the selected row's text is black";
    EXPECT_FALSE(colours(1, 0).count(0xD3A412));
    Migration_Module::forceDarkAppearance(1);
    EXPECT_NE(colours(0, 2), std::set<QRgb>{0x000000}) << "the list keeps its own ground";
    Migration_Module::forceDarkAppearance(-1);
}

// The panel's multi saver, which no command of the window reaches: the picked multi with the
// programs its zones play goes into a multi arrangement file; without a picked multi, or with the
// save dialog cancelled, nothing is written.
TEST_F(ObjectLoader, ThePanelsMultiSaverWritesThePickedMultiAndNothingWithoutOne)
{
    openWith(path, SelectLoadALL::kCustom);
    MtnLoadCont& panel = *Mtn_Loader::instance().MtnPrgC;
    const std::string target = editor.folders().path("Live Set.vorlan_mlt");
    requests.clear();

    // Nothing picked yet, then a program picked: no multi to save, and nothing is said.
    EXPECT_FALSE(panel.Save_Setup_Arrangements(false, target));
    panel.SelectObj->setCurrentIndex(1);
    clickRow(*panel.ListObj, 0);
    ASSERT_EQ(panel.mPrgId, 4100);
    ASSERT_TRUE(panel.SAX());
    EXPECT_FALSE(panel.Save_Setup_Arrangements(false, target));
    EXPECT_FALSE(platform::fileExists(target));
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();

    panel.SelectObj->setCurrentIndex(0);
    clickRow(*panel.ListObj, 0);
    ASSERT_EQ(panel.mSetID, 4400);

    // With ask the save dialog of the multi arrangement type comes up; cancelled, nothing is written.
    EXPECT_FALSE(panel.Save_Setup_Arrangements(true, target));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(requests[0].title, "Save Vorlan Multi Arrangement As...");
    EXPECT_FALSE(platform::fileExists(target));

    // Given the path, written there without a dialog, and read back the same.
    ASSERT_TRUE(panel.Save_Setup_Arrangements(false, target));
    EXPECT_EQ(requests.size(), 1u);
    std::string why;
    auto back = ArrangementFiles::MultiFromFile(target, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->SetID, 4400);
    EXPECT_EQ(back->ObjSet().DATA, panel.MtnmOBJ().Multi[4400].DATA);
    EXPECT_EQ(back->ObjPrg(0).DATA, panel.MtnmOBJ().Program[4100].DATA);
    EXPECT_EQ(back->ObjPrg(1).DATA, panel.MtnmOBJ().Program[4101].DATA);
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
}

// A close of the object loader that the event loop delivers while its multi saver writes the file
// (a turn after every zone and layer slot) waits until it is written: the arrangement is never
// deleted under the writer, and then the window closes.
TEST_F(ObjectLoader, ALoaderClosedWhileItsMultiSaverWritesClosesOnceItIsWritten)
{
    openWith(path, SelectLoadALL::kCustom);
    MtnLoadCont& panel = *Mtn_Loader::instance().MtnPrgC;
    panel.SelectObj->setCurrentIndex(0);
    clickRow(*panel.ListObj, 0);
    ASSERT_EQ(panel.mSetID, 4400);
    const std::string target = editor.folders().path("Closed.vorlan_mlt");
    bool saved = false;
    const testsupport::CloseDuringTurns closing = testsupport::closeDuringTurns(
        &Mtn_Loader::instance(), [&] { saved = panel.Save_Setup_Arrangements(false, target); });
    EXPECT_TRUE(closing.asked) << "no turn of the event loop";
    EXPECT_FALSE(closing.deletedInALoop) << "the window went while the writer used its arrangement";
    EXPECT_TRUE(closing.gone) << "the window did not close";
    EXPECT_TRUE(saved);
    std::string why;
    EXPECT_TRUE(ArrangementFiles::MultiFromFile(target, &why)) << why;
}

// A close of the object loader that the event loop delivers while a file is read into it (a turn
// after every ID of each kind) waits until the file is read, and then the window closes. A file
// that held objects too short to be one says which were passed over.
TEST_F(ObjectLoader, ALoaderClosedWhileAFileIsReadClosesOnceItIsReadAndTheObjectsPassedOverAreNamed)
{
    openWith(path, SelectLoadALL::kCustom);
    MtnClass other;
    other.Program[4102].CopyFrom(testsupport::programImage("Other", 0, 0, 0, {}, 9));
    other.Program[4103].CopyFrom(ByteBuffer::fromString(std::string(50, 'p')));
    const std::string second = editor.folders().path("Short.mtn");
    ASSERT_TRUE(platform::writeWholeFile(second, Mtn_File_Module::allDataText(other)));
    answers = {second};
    testsupport::shownMessages().clear();
    bool loaded = false;
    const testsupport::CloseDuringTurns closing = testsupport::closeDuringTurns(
        &Mtn_Loader::instance(), [&] { loaded = Mtn_Loader::instance().runMenuCommand("FileLoadMtnData"); });
    EXPECT_TRUE(closing.asked) << "no turn of the event loop";
    EXPECT_FALSE(closing.deletedInALoop) << "the window went while the file was read into it";
    EXPECT_TRUE(closing.gone) << "the window did not close";
    EXPECT_TRUE(loaded);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], "Some programs were not read from the file: 4103 (too short to be an "
                                               "object). Those objects keep what they held; the others were read.");
}

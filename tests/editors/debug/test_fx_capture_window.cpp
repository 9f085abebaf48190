// The FX catalogue capture window on the simulated instrument, driven with real clicks: a run asks
// for every ID in turn as the replies come, the files it saves are the instrument's catalogue in
// the bundle's layouts and read back, a failed save says so, and the running catalogue stays as
// it was.
#include "editors/debug/DebugWindows.h"
#include "editors/debug/GetFXAlg.h"
#include "model/Declaration_Module.h"
#include "files/FXCatalogueFiles.h"
#include "files/FactoryCatalogue.h"
#include "midi/InstrumentIds.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiInputHandlers.h"
#include "midi/Model_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/Global_Module.h"
#include "model/MacModule.h"
#include "platform/Files.h"
#include "platform/Notice.h"
#include "support/EditorPorts.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "tables/FXALGModule.h"
#include "controls/ControlEvents.h"

#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

using testsupport::pumpFor;
using testsupport::pumpUntil;

namespace {

void click(QWidget* w) { ctl::click(*w, w->width() / 2, w->height() / 2); }

void clickRow(QListWidget& list, int row)
{
    list.scrollToItem(list.item(row), QAbstractItemView::PositionAtTop);
    const QRect r = list.visualItemRect(list.item(row));
    ctl::click(*list.viewport(), r.center().x(), r.center().y());
}

std::map<std::string, std::string> bundleFiles()
{
    std::map<std::string, std::string> files;
    for (const auto& [name, text] : FactoryCatalogue::files())
        files[name] = text;
    return files;
}

class CaptureWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetEditorState();
        testsupport::connectEditorPorts(sim);
        ASSERT_FALSE(HasFailure());
        DebugWindows::install();
        // The running catalogue: the bundle's, except that algorithm 1 is said to have 2 parameters.
        auto files = bundleFiles();
        files[FXALGModule::kParamNumFile][1] = 2;
        FX_Alg_Class::Texts t{files[FXALGModule::kCategoriesFile], files[FXALGModule::kParamNumFile],
                              files[FXALGModule::kNamesFile],      files[FXALGModule::kParOffsetFile],
                              files[FXALGModule::kPresetNamesFile], files[FXALGModule::kParametersFile]};
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>();
        FXALGModule::FX_Alg_Obj->Constructor(t);
    }
    void TearDown() override
    {
        ReceiveHooks::fxPresetReplyOpener = nullptr;
        // The window goes with its run and its timers, so no test inherits them.
        if (GetFXAlg* w = GetFXAlg::existing())
            w->close();
        EXPECT_TRUE(pumpUntil([] { return !GetFXAlg::exists(); })) << "the closed window is not destroyed";
        sim.transport().setInputHandler(nullptr);
        FXALGModule::FX_Alg_Obj.reset();
        testsupport::resetEditorState();
    }
    // The type-12 requests sent from index `from` on, as (ID, part, sub).
    std::vector<std::array<int, 3>> requestsSince(std::size_t from) const
    {
        std::vector<std::array<int, 3>> out;
        const auto& all = sim.received();
        for (std::size_t i = from; i < all.size(); ++i) {
            const std::string& m = all[i];
            if (m.size() == 13 && uint8_t(m[5]) == 12)
                out.push_back({int(uint8_t(m[6])) * 128 + int(uint8_t(m[7])), int(m[9]), int(m[10])});
        }
        return out;
    }
    // Every answer the instrument sent has been taken, and what it brought has run.
    bool lastReplyTaken()
    {
        return pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle();
    }
    std::string saved(const std::string& name) const
    {
        return platform::readWholeFile(folders.prefs() + "/Vorlan Editor/" + name).value_or("<none>");
    }
    testsupport::TempFolders folders;
    testsupport::SimulatedInstrument sim;
};

} // namespace

TEST_F(CaptureWindow, InformationRunAsksEveryIdInTurnAndItsFilesAreTheInstrumentsCatalogue)
{
    ASSERT_TRUE(DebugWindows::open("ReceiveDataGetFXAlgParam"));
    GetFXAlg& w = GetFXAlg::instance();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Get Algs");
    EXPECT_EQ(w.List1->count(), 1501);
    EXPECT_FALSE(w.BevelButton3->isEnabled());

    const std::size_t from = sim.received().size();
    click(w.BevelButton1);
    ASSERT_TRUE(pumpUntil([&] { return w.statA->text() == "1499 Empty "; }, 30000)) << w.statA->text().toStdString();
    ASSERT_TRUE(lastReplyTaken());
    pumpFor(50); // and no request follows the last ID's
    const auto asked = requestsSince(from);
    ASSERT_EQ(asked.size(), 1500u);
    for (std::size_t i = 0; i < asked.size(); ++i)
        ASSERT_EQ(asked[i], (std::array<int, 3>{int(i) + 1, 0, 0})) << i;
    EXPECT_EQ(w.List1->item(1)->text().left(11), "Hall Reverb");
    EXPECT_EQ(w.List1->item(2)->text().left(12), "Plate Reverb");
    EXPECT_EQ(w.List1->item(37)->text(), "37") << "an ID the instrument lacks keeps its row";
    // No notice for the instrument's refusals of IDs it lacks: the window shows them.
    EXPECT_FALSE(platform::noticeOpen());

    // The instrument's count reaches the running catalogue at once, and so does an ID it lacks.
    EXPECT_EQ(w.capture().parameterCount(1), 7);
    EXPECT_EQ(FXALGModule::FX_Alg_Obj->algParCount(1), 7);
    EXPECT_EQ(FXALGModule::FX_Alg_Obj->algParCount(37), 0);

    // The running catalogue reads its offsets from the table saved.
    FXALGModule::FX_Alg_Obj->fx_alg_param_pOffset.assign(3000, '\x7f');
    click(w.BevelButton10);
    EXPECT_EQ(FXALGModule::FX_Alg_Obj->fx_alg_param_pOffset.size(), 3000u);
    EXPECT_EQ(FXALGModule::FX_Alg_Obj->algParOffset(1), w.capture().algorithms[1].Para_Offset_2);
    EXPECT_EQ(FXALGModule::FX_Alg_Obj->algParOffset(37), 0);
    const auto bundle = bundleFiles();
    for (const char* name : {FXALGModule::kParamNumFile, FXALGModule::kCategoriesFile, FXALGModule::kNamesFile,
                             FXALGModule::kParOffsetFile})
        EXPECT_EQ(saved(name), bundle.at(name)) << name;
    const std::string status = w.SaveStat->text().toStdString();
    EXPECT_NE(status.find("FXAlg_Names.bin written (30020 bytes) and read back."), std::string::npos) << status;
    EXPECT_EQ(std::count(status.begin(), status.end(), '.'), 4 * 2) << status;

    // A row of the list shows its record in the text field.
    clickRow(*w.List1, 5);
    EXPECT_EQ(w.Text1->text().left(13), "Stereo Chorus");
}

TEST_F(CaptureWindow, ParameterAndPresetRunsFromAChosenRowAndTheirFiles)
{
    DebugWindows::open("ReceiveDataGetFXAlgParam");
    GetFXAlg& w = GetFXAlg::instance();

    // Parameters from algorithm 36 on: its records, then algorithm 600's five (the count the
    // catalogue gives 600), a record every 100 ms, and the IDs without records at once.
    const std::size_t p36 = FactoryCatalogue::parametersOf(36).size();
    const std::size_t expected = p36 + 5 + (1500 - 36 + 1 - 2);
    std::size_t from = sim.received().size();
    clickRow(*w.List2, 36);
    EXPECT_EQ(w.Seg, 1);
    ASSERT_TRUE(pumpUntil([&] { return requestsSince(from).size() >= expected; }, 30000))
        << requestsSince(from).size() << " requests; " << w.statA->text().toStdString();
    ASSERT_TRUE(lastReplyTaken());
    pumpFor(50); // and no request follows the last ID's
    auto asked = requestsSince(from);
    ASSERT_EQ(asked.size(), expected);
    EXPECT_EQ(asked[0], (std::array<int, 3>{36, 1, 0}));
    EXPECT_EQ(asked[p36 - 1], (std::array<int, 3>{36, 1, int(p36) - 1}));
    EXPECT_EQ(asked[p36], (std::array<int, 3>{37, 1, 0}));
    EXPECT_EQ(asked.back(), (std::array<int, 3>{1500, 1, 0}));
    EXPECT_EQ(w.StatB->toPlainText().count(','), 20);

    click(w.BevelButton5);
    const std::string params = saved(FXALGModule::kParametersFile);
    const std::string bundle = bundleFiles().at(FXALGModule::kParametersFile);
    const std::size_t at = bundle.find("<FXP036");
    ASSERT_NE(at, std::string::npos);
    const std::string block36 = bundle.substr(at, bundle.find(">FXP036") + 7 - at);
    EXPECT_EQ(params.substr(0, block36.size()), block36);
    EXPECT_EQ(params.substr(block36.size(), 7), "<FXP600");
    EXPECT_EQ(params.size(), block36.size() + 7 + 5 * 42 + 7);
    EXPECT_NE(w.SaveStat->text().indexOf("and read back"), -1) << w.SaveStat->text().toStdString();

    // Preset names from preset 30 on; "Save Alg Presets" stays disabled, the names are saved by
    // the routine behind it.
    EXPECT_FALSE(w.BevelButton9->isEnabled());
    from = sim.received().size();
    clickRow(*w.List3, 30);
    EXPECT_EQ(w.Seg, 2);
    ASSERT_TRUE(pumpUntil([&] { return requestsSince(from).size() >= 1500 - 29; }, 30000));
    ASSERT_TRUE(lastReplyTaken());
    EXPECT_EQ(w.List3->item(31)->text().left(13), "Spring Reverb");
    EXPECT_EQ(w.List3->item(29)->text(), "29");
    EXPECT_FALSE(w.BevelButton9->isEnabled());
    ASSERT_TRUE(FXCatalogueFiles::save(w.capture(), FXCatalogueFiles::File::PresetNames).ok);
    const std::string names = saved(FXALGModule::kPresetNamesFile);
    const std::string bundleNames = bundleFiles().at(FXALGModule::kPresetNamesFile);
    ASSERT_EQ(names.size(), 30020u);
    EXPECT_EQ(names.substr(30 * 20), bundleNames.substr(30 * 20));
    EXPECT_EQ(names.substr(0, 30 * 20), std::string(30 * 20, ' '));

    // The developer's copy of the preset names: the reminder each time, then the same table.
    for (int run = 0; run < 2; ++run) {
        testsupport::shownMessages().clear();
        w.Save_AlgPresetNames();
        ASSERT_EQ(testsupport::shownMessages().size(), 1u);
        EXPECT_EQ(testsupport::shownMessages().back(), "Receive FX PRESET OBJECTS First");
        EXPECT_EQ(saved("FXAlgPreset_Names.bin"), names);
        EXPECT_NE(w.SaveStat->text().indexOf("FXAlgPreset_Names.bin written (30020 bytes)"), -1)
            << w.SaveStat->text().toStdString();
    }
}

TEST_F(CaptureWindow, AFailedSaveIsReportedAndAReplyAfterClosingOpensTheWindowAgain)
{
    DebugWindows::open("ReceiveDataGetFXAlgParam");
    GetFXAlg& w = GetFXAlg::instance();
    ASSERT_TRUE(platform::createFolder(folders.prefs() + "/Vorlan Editor/FXAlg_Names.bin"));
    click(w.BevelButton7);
    EXPECT_NE(w.SaveStat->text().indexOf("FXAlg_Names.bin could not be written"), -1)
        << w.SaveStat->text().toStdString();

    // The description of algorithm 1 from the running catalogue.
    // Each line ends with the editor's line end.
    const std::string nl = Declaration_Module::NL;
    Declaration_Module::NL = "|";
    const std::string described = GetFXAlg::algorithmDescription(1);
    EXPECT_EQ(described.substr(0, 34), "1  Hall Reverb|Paramerer count: 2|");
    Declaration_Module::NL = "\n";
    click(w.BevelButton11);
    Declaration_Module::NL = nl;
    const QStringList lines = w.EditField1->toPlainText().split('\n');
    ASSERT_GE(lines.size(), 3 + 2 * 5);
    EXPECT_EQ(lines[0], "1  Hall Reverb");
    EXPECT_EQ(lines[1], "Paramerer count: 2");
    EXPECT_EQ(lines[3], "Wet/Dry");
    EXPECT_EQ(lines[4], "     min:  0");
    EXPECT_EQ(lines[5], "     max:  100");

    // Closed during a run: the next reply opens a new window, with empty tables, which takes
    // the reply and asks for the next ID.
    sim.setSilent(true);
    click(w.BevelButton1);
    w.close();
    ASSERT_TRUE(pumpUntil([] { return !GetFXAlg::exists(); })) << "the closed window is not destroyed";
    EXPECT_FALSE(ReceiveHooks::fxPresetReplyListener);
    const std::size_t from = sim.received().size();
    sim.send(platform::bytesToString({0xF0, InstrumentIds::kManufacturerId, InstrumentIds::kDefaultFamilyId,
                                      InstrumentIds::kDefaultModelId, 0, 12, 0, 1, 0, 0, 0, 2, 0xF7}));
    ASSERT_TRUE(pumpUntil([] { return GetFXAlg::isOpen(); })) << "the reply opened no window";
    ASSERT_TRUE(pumpUntil([&] { return !requestsSince(from).empty(); }));
    EXPECT_EQ(requestsSince(from), (std::vector<std::array<int, 3>>{{2, 0, 0}}));
    GetFXAlg& again = GetFXAlg::instance();
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.List1->item(5)->text(), "5");
    EXPECT_EQ(again.List3->item(30)->text(), "30");
}

// After a parameter record the reply's handling waits its 100 ms and sends the next request
// itself: by the time the window shows the record, the request has gone, and a close that follows
// cannot stand between them.
TEST_F(CaptureWindow, ThePauseOfAParameterRunIsWaitedOutBeforeTheRecordShows)
{
    DebugWindows::open("ReceiveDataGetFXAlgParam");
    GetFXAlg& w = GetFXAlg::instance();
    const std::size_t from = sim.received().size();
    // The answer to the second request stays on its way: the run waits there.
    sim.holdBack([](const std::string& m) {
        return m.size() > 13 && uint8_t(m[5]) == 12 && uint8_t(m[9]) == 1 && uint8_t(m[10]) == 1;
    });
    clickRow(*w.List2, 1); // algorithm 1 has 2 parameters here
    ASSERT_TRUE(pumpUntil([&] { return !w.statA->text().isEmpty(); })) << "no reply to parameter 0";
    EXPECT_EQ(requestsSince(from), (std::vector<std::array<int, 3>>{{1, 1, 0}, {1, 1, 1}}));
    w.close();
    ASSERT_TRUE(pumpUntil([] { return !GetFXAlg::exists(); })) << "the closed window is not destroyed";
    EXPECT_EQ(requestsSince(from), (std::vector<std::array<int, 3>>{{1, 1, 0}, {1, 1, 1}}));
    sim.setSilent(true);
    sim.releaseHeld();
}

// Algorithm 12's parameter records are logged, each line ending with the editor's line end.
TEST_F(CaptureWindow, AlgorithmTwelvesParameterRecordsAreLoggedLineByLine)
{
    DebugWindows::open("ReceiveDataGetFXAlgParam");
    GetFXAlg& w = GetFXAlg::instance();
    const std::string nl = Declaration_Module::NL;
    Declaration_Module::NL = "\n";
    // The run waits at algorithm 13.
    sim.holdBack([](const std::string& m) {
        return m.size() > 13 && uint8_t(m[5]) == 12 && uint8_t(m[9]) == 1 && uint8_t(m[6]) * 128 + uint8_t(m[7]) == 13;
    });
    const std::size_t from = sim.received().size();
    clickRow(*w.List2, 12);
    ASSERT_TRUE(pumpUntil([&] {
        const auto asked = requestsSince(from);
        return !asked.empty() && asked.back()[0] == 13;
    })) << "the run did not reach algorithm 13";
    testsupport::settle();
    Declaration_Module::NL = nl;
    const std::size_t records = requestsSince(from).size() - 1;
    ASSERT_GE(records, 1u);
    const QString log = w.statC->toPlainText();
    EXPECT_EQ(log.count('\n'), int(records));
    EXPECT_TRUE(log.endsWith('\n'));
    EXPECT_TRUE(log.startsWith("12 0 out of ")) << log.toStdString();
    sim.setSilent(true);
    sim.releaseHeld();
}

// The controls outside the window work all the same: "Start" asks from ID 1 for the part last
// chosen in a list, the scroll bar asks for the chosen parameter row again, the timer steps the
// preset-name list a row a second.
TEST_F(CaptureWindow, TheControlsOutsideTheWindowAskAsTheirListsDo)
{
    DebugWindows::open("ReceiveDataGetFXAlgParam");
    GetFXAlg& w = GetFXAlg::instance();
    const QRect inside = w.rect();
    for (QWidget* c : std::initializer_list<QWidget*>{w.BevelButton7, w.Command1, w.Command8, w.Instance, w.StatB})
        EXPECT_FALSE(inside.intersects(c->geometry())) << c->metaObject()->className() << " " << c->x();
    EXPECT_EQ(w.List3->geometry(), QRect(796, 410, 100, 252));
    EXPECT_EQ(w.BevelButton2->geometry(), QRect(123, 312, 100, 22));
    sim.setSilent(true); // one request for each action, no run behind it

    std::size_t from = sim.received().size();
    click(w.Command1);
    EXPECT_EQ(w.List1->currentRow(), 1);
    EXPECT_EQ(w.Text1->text(), "1");
    EXPECT_EQ(requestsSince(from), (std::vector<std::array<int, 3>>{{1, 0, 0}}));

    clickRow(*w.List2, 7);
    from = sim.received().size();
    ctl::click(*w.Instance, w.Instance->width() - 3, w.Instance->height() / 2); // its step arrow
    EXPECT_EQ(w.Label1->text(), "1");
    EXPECT_EQ(w.Instance->value(), 0);
    EXPECT_EQ(requestsSince(from), (std::vector<std::array<int, 3>>{{7, 1, 0}}));

    from = sim.received().size();
    click(w.Command8);
    ASSERT_TRUE(pumpUntil([&] { return w.List3->currentRow() == 1; })) << w.List3->currentRow();
    EXPECT_EQ(w.Seg, 2);
    EXPECT_EQ(w.Instance->value(), 1);
    EXPECT_EQ(w.Label1->text(), "1");
    EXPECT_EQ(requestsSince(from), (std::vector<std::array<int, 3>>{{0, 2, 0}, {1, 2, 0}}));
}

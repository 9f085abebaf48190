// The channel mixer in multi mode, as a musician uses it: opened with the main window's MIXER in
// multi mode, off line and on the simulated instrument. A mixer file saved there and loaded again
// puts its programs on the zones and its levels on the zones' programs.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/Button_Class.h"
#include "controls/ChanButClass.h"
#include "controls/ControlEvents.h"
#include "controls/MixComp.h"
#include "controls/QvrBut.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "midi/InstrumentPresence.h"
#include "midi/Mix_Module.h"
#include "model/Declaration_Module.h"
#include "model/MixerImage.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Notice.h"
#include "platform/Paths.h"
#include "support/BusyMachine.h"
#include "support/EditorOnSimulator.h"
#include "support/JourneyHelpers.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <QApplication>

#include <string>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace MI = MixerImage;
using testsupport::clickButton;
using Int = int64_t;

namespace {

enum class Line { Off, OnSimulator };

class MixerInMultiMode : public ::testing::TestWithParam<Line> {
protected:
    void SetUp() override
    {
        D::CUR_CHANNEL = 0;
        if (offLine())
            editor.sim().setSilent(true);
        editor.start();
        if (!offLine())
            ASSERT_TRUE(editor.identify());
        main = &TMAIN::instance();
        main->showMe();
        if (offLine())
            ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::noAnswer(); },
                                               InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs));
        bank = main->BankCnt;
        ASSERT_TRUE(testsupport::settle());
        platform::closeNotice();
        clickButton(*bank->ButMLT);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
        platform::closeNotice();
        testsupport::shownMessages().clear();
        clickButton(*bank->ButMix);
        ASSERT_TRUE(MixerP::isOpen());
        if (!offLine())
            ASSERT_TRUE(testsupport::pumpUntil([&] { return editor.sim().transport().pending() == 0; }, 30000));
        ASSERT_TRUE(testsupport::settle());
        platform::closeNotice();
        testsupport::shownMessages().clear();
    }
    void TearDown() override
    {
        platform::setFileDialogHandler(nullptr);
        if (MixerP::exists())
            MixerP::instance().close();
        testsupport::EditorOnSimulator::closeWindows();
    }
    bool offLine() const { return GetParam() == Line::Off; }
    MixerMtnClass& mix() { return MixerP::instance().Mix(); }
    MultiClass& multi() { return Program_Banks_Module::MtnSET(); }
    MtnProgClass& editBuffer(Int channel) { return Program_Banks_Module::MtnEDIT[std::size_t(channel)](); }
    void tool(int index)
    {
        QvrBut& b = *mix().ToolB(index);
        ctl::click(b, 10, 7);
        ASSERT_TRUE(testsupport::settle());
    }
    // The file dialogs choose this file.
    std::string chooseFile()
    {
        const std::string path = platform::preferencesFolder() + "/zones.vorlan_mix";
        platform::setFileDialogHandler([path](const platform::FileDialogRequest&) -> std::optional<std::string> { return path; });
        return path;
    }
    // A stored program other than the one the zone plays.
    Int otherStoredProgram(Int playing)
    {
        for (Int id = 1; id < 4096; ++id)
            if (id != playing && D::MtnOBJ->Program[std::size_t(id)].OK())
                return id;
        return 0;
    }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

} // namespace

// Saved with the toolbar's Save, changed (zone 1 on another program, its pan), loaded with Load:
// zone 1 plays the file's program with the file's pan, on the instrument too when it is there.
TEST_P(MixerInMultiMode, ASavedMixerFileLoadedPutsItsProgramsOnTheZones)
{
    ASSERT_TRUE(multi().zoneHeld(0));
    const Int playing = multi().read_ZONE_Common_Program(0);
    const std::string path = chooseFile();
    tool(3); // Save
    const auto saved = platform::readWholeFile(path);
    ASSERT_TRUE(saved && saved->size() == MI::kBlockSize) << "the save wrote no mixer file";
    auto m = MI::readMixer(*saved, 0, nullptr);
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)[0].program, playing) << "the file holds what zone 1 plays";
    const Int other = otherStoredProgram(playing);
    ASSERT_GE(other, 1);
    // The instrument holds it under the same ID.
    editor.sim().objects[{2, int(other)}] = D::MtnOBJ->Program[std::size_t(other)].DATA;
    (*m)[0].program = other;
    (*m)[0].values[11] = 20; // output pan
    ASSERT_TRUE(platform::writeWholeFile(path, MI::packMixer(0, *m)));

    testsupport::shownMessages().clear();
    tool(2); // Load
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(multi().read_ZONE_Common_Program(0), other) << "zone 1 does not play the loaded program";
    EXPECT_EQ(mix().ChanBut(0)->xNum, std::to_string(other));
    EXPECT_EQ(mix().ChnV(0)->Par_Value[11], 20);
    EXPECT_EQ(editBuffer(0).ProgramName(), D::MtnOBJ->Program[std::size_t(other)].Name());
    if (!offLine())
        EXPECT_TRUE(testsupport::pumpUntil([&] {
            return testsupport::nameOf(editor.sim().editPrograms[0]) == D::MtnOBJ->Program[std::size_t(other)].Name();
        })) << "the instrument's zone 1 does not play it";
}

INSTANTIATE_TEST_SUITE_P(Journey, MixerInMultiMode, ::testing::Values(Line::Off, Line::OnSimulator),
                         [](const ::testing::TestParamInfo<Line>& info) {
                             return std::string(info.param == Line::Off ? "OffLine" : "OnSimulator");
                         });

// The file saved, loaded again with only its levels changed: every zone keeps its program, and
// zone 1's program takes the file's pan.
TEST_P(MixerInMultiMode, ASavedMixerFileLoadedBackPutsItsLevelsOnTheZonesPrograms)
{
    const std::string path = chooseFile();
    tool(3); // Save
    const auto saved = platform::readWholeFile(path);
    ASSERT_TRUE(saved && saved->size() == MI::kBlockSize) << "the save wrote no mixer file";
    auto m = MI::readMixer(*saved, 0, nullptr);
    ASSERT_TRUE(m);
    // Every zone's channel holds what the zone plays.
    for (Int z = 0; z < 16; ++z)
        if (multi().zoneHeld(z))
            EXPECT_EQ((*m)[std::size_t(z)].program, multi().read_ZONE_Common_Program(z)) << "zone " << z + 1;
    (*m)[0].values[11] = 20; // output pan
    ASSERT_TRUE(platform::writeWholeFile(path, MI::packMixer(0, *m)));
    testsupport::shownMessages().clear();
    tool(2); // Load
    EXPECT_EQ(mix().ChnV(0)->Par_Value[11], 20);
    EXPECT_EQ(editBuffer(0).CMN_E[58], 20) << "zone 1's program does not take the loaded pan";
    EXPECT_EQ(testsupport::allShown(), "");
}

// A file whose channel 1 names no stored program (it played a library program) and whose other
// channels have no zone in the multi: nothing can be loaded, and the Load says so in one line.
TEST_P(MixerInMultiMode, AFileNoZoneCanTakeSaysInOneLineThatNothingWasLoaded)
{
    ASSERT_TRUE(multi().zoneHeld(0));
    ASSERT_FALSE(multi().zoneHeld(1)) << "the multi must leave channel 2 without a zone";
    const std::string path = chooseFile();
    MI::Mixer m;
    for (Int ch = 1; ch < 16; ++ch)
        if (!multi().zoneHeld(ch))
            m[std::size_t(ch)].program = otherStoredProgram(0);
    m[0].values[11] = 20;
    ASSERT_TRUE(platform::writeWholeFile(path, MI::packMixer(0, m)));
    const Int playing = multi().read_ZONE_Common_Program(0);
    const auto common = editBuffer(0).CMN_E;
    testsupport::shownMessages().clear();
    tool(2); // Load
    EXPECT_EQ(multi().read_ZONE_Common_Program(0), playing);
    EXPECT_EQ(editBuffer(0).CMN_E, common);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u) << testsupport::allShown();
    EXPECT_NE(testsupport::shownMessages()[0].find("Nothing was loaded"), std::string::npos) << testsupport::allShown();
}

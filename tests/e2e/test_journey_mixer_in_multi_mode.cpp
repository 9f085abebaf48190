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
#include "controls/PopupMenu.h"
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
#include "support/HostDriver.h"
#include "support/JourneyHelpers.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <QApplication>

#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace MI = MixerImage;
using testsupport::clickButton;
using Int = int64_t;

namespace {

enum class Line { Off, OnSimulator };
void PrintTo(Line l, std::ostream* os) { *os << (l == Line::Off ? "off line" : "on the simulated instrument"); }

// The editor started (off line or on the simulated instrument), in multi mode, with the mixer
// opened by the main window's MIXER.
class MixerOpenInMultiMode {
public:
    void openInMultiMode(Line line)
    {
        line_ = line;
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
    void closeAll()
    {
        PopupMenu::setChooser(nullptr);
        platform::setFileDialogHandler(nullptr);
        if (MixerP::exists())
            MixerP::instance().close();
        testsupport::EditorOnSimulator::closeWindows();
    }
    bool offLine() const { return line_ == Line::Off; }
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
    // The mixer saved by the toolbar's Save into the chosen file, read back.
    std::optional<MI::Mixer> savedMixer(const std::string& path)
    {
        tool(3); // Save
        const auto saved = platform::readWholeFile(path);
        EXPECT_TRUE(saved && saved->size() == MI::kBlockSize) << "the save wrote no mixer file";
        if (!saved || saved->size() != MI::kBlockSize)
            return std::nullopt;
        return MI::readMixer(*saved, 0, nullptr);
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
    Line line_ = Line::Off;
};

class MixerInMultiMode : public ::testing::TestWithParam<Line>, protected MixerOpenInMultiMode {
protected:
    void SetUp() override { openInMultiMode(GetParam()); }
    void TearDown() override { closeAll(); }
};

} // namespace

// Saved with the toolbar's Save, changed (zone 1 on another program, its pan), loaded with Load:
// zone 1 plays the file's program with the file's pan, on the instrument too when it is there.
TEST_P(MixerInMultiMode, ASavedMixerFileLoadedPutsItsProgramsOnTheZones)
{
    ASSERT_TRUE(multi().zoneHeld(0));
    const Int playing = multi().read_ZONE_Common_Program(0);
    const std::string path = chooseFile();
    auto m = savedMixer(path);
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
    auto m = savedMixer(path);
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

// ---- Every command of the mixer in multi mode, off line ----

namespace {

// What a command must answer off line: its work done on the editor's copy and nothing said, or
// one line, saying it needs the instrument (or, for a command that cannot apply, why).
enum class Answer { Work, NeedsInstrument, SaysWhy };

class MixerCommandsOffLine;

struct Command {
    const char* name;
    Answer answer;
    // The command pressed (a pop-up item it opens answered `choice`).
    std::function<void(MixerCommandsOffLine&)> press;
    std::optional<int64_t> choice = std::nullopt;
    // Set up before (what the command works on), not judged.
    std::function<void(MixerCommandsOffLine&)> prepare = {};
    // What the one line says, where the row asks for it.
    const char* said = nullptr;
};

void PrintTo(const Command& c, std::ostream* os) { *os << c.name; }

// What a command may change: the edit buffers, the edit multi, the mixer's clipboards and strips,
// the current channel, the windows shown and the mixer file.
struct Shown {
    std::array<std::string, 16> buffers;
    std::string multi, copyAll, copyChannel, file;
    std::array<std::array<Int, 13>, 16> strips{};
    Int channel = -1;
    std::set<QWidget*> windows;
    bool operator==(const Shown&) const = default;
};

class MixerCommandsOffLine : public ::testing::TestWithParam<Command>, public MixerOpenInMultiMode {
public:
    void SetUp() override
    {
        openInMultiMode(Line::Off);
        path = chooseFile();
        PopupMenu::setChooser([this](const MenuTree::Node&, int64_t, int64_t) { return GetParam().choice; });
    }
    void TearDown() override { closeAll(); }

    Shown shown()
    {
        Shown s;
        for (std::size_t ch = 0; ch < 16; ++ch) {
            if (auto& e = Program_Banks_Module::MtnEDIT[ch]) {
                s.buffers[ch] = e->ProgramName();
                for (Int v : e->CMN_E)
                    s.buffers[ch] += "," + std::to_string(v);
            }
            for (std::size_t k = 0; k < 13; ++k)
                s.strips[ch][k] = mix().ChnV(Int(ch))->Par_Value[k];
        }
        s.multi = multi().DATA.toString();
        s.copyAll = Mix_Module::COPY_MIXER;
        s.copyChannel = Mix_Module::COPY_MIXER_CH;
        s.file = platform::readWholeFile(path).value_or("");
        s.channel = D::CUR_CHANNEL;
        // The windows (not the line a command says).
        QWidget* notice = platform::noticeOpen() ? platform::noticeWindow() : nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != notice && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
                s.windows.insert(w);
        return s;
    }
    MixComp& strip(int ch) { return *mix().ChnV(ch); }
    // Channel 1's pan dragged up on its strip.
    void panUp()
    {
        testsupport::HostDriver drive(strip(0));
        drive.dragFromTo(strip(0).control(11), 20, 20, 25, 10, 3);
    }
    // A block (or channel image) of the mixer as it stands, with channel 1's pan at 20.
    std::string withPan(bool whole)
    {
        const std::string block = mix().PackMixer(0);
        auto m = MI::readMixer(block, 0, nullptr);
        (*m)[0].values[11] = 20;
        const std::string changed = MI::packMixer(0, *m);
        return whole ? changed : changed.substr(15, 100);
    }
    std::string path;
};

const Command kCommands[] = {
    {"Load", Answer::Work, [](MixerCommandsOffLine& t) { t.tool(2); }, std::nullopt,
     [](MixerCommandsOffLine& t) { ASSERT_TRUE(platform::writeWholeFile(t.path, t.withPan(true))); }},
    // A file no zone can take (channel 1 names no stored program, the other channels have no
    // zone in the multi): the Load says so.
    {"LoadAFileNoZoneTakes", Answer::SaysWhy, [](MixerCommandsOffLine& t) { t.tool(2); }, std::nullopt,
     [](MixerCommandsOffLine& t) {
         MI::Mixer m;
         for (std::size_t ch = 1; ch < 16; ++ch)
             m[ch].program = t.multi().zoneHeld(Int(ch)) ? 0 : 1;
         ASSERT_TRUE(platform::writeWholeFile(t.path, MI::packMixer(0, m)));
     },
     "Nothing was loaded"},
    {"Save", Answer::Work, [](MixerCommandsOffLine& t) { t.tool(3); }},
    {"CopyChannel1", Answer::Work, [](MixerCommandsOffLine& t) { t.tool(4); }, 1},
    {"CopyAllChannels", Answer::Work, [](MixerCommandsOffLine& t) { t.tool(4); }, 17},
    {"PasteToChannel1", Answer::Work, [](MixerCommandsOffLine& t) { t.tool(5); }, 1,
     [](MixerCommandsOffLine& t) { Mix_Module::COPY_MIXER_CH = t.withPan(false); }},
    {"PasteToAllChannels", Answer::Work, [](MixerCommandsOffLine& t) { t.tool(5); }, 17,
     [](MixerCommandsOffLine& t) { Mix_Module::COPY_MIXER = t.withPan(true); }},
    // A copied mixer no zone can take (channel 1 names no stored program and brings none, the
    // other channels have no zone in the multi): the paste says so.
    {"PasteToAllChannelsNoZoneTakes", Answer::SaysWhy, [](MixerCommandsOffLine& t) { t.tool(5); }, 17,
     [](MixerCommandsOffLine& t) {
         MI::Mixer m;
         for (std::size_t ch = 1; ch < 16; ++ch)
             m[ch].program = t.multi().zoneHeld(Int(ch)) ? 0 : 1;
         Mix_Module::COPY_MIXER = MI::packMixer(0, m);
         Mix_Module::COPY_MIXER_PROGRAMS = {};
         Mix_Module::COPY_MIXER_PROGRAMS_EDITED = {};
     },
     "Nothing was pasted"},
    // Channel 2 has no zone in the multi: the paste says so.
    {"PasteToChannel2WithoutAZone", Answer::SaysWhy, [](MixerCommandsOffLine& t) { t.tool(5); }, 2,
     [](MixerCommandsOffLine& t) { Mix_Module::COPY_MIXER_CH = t.withPan(false); }},
    {"ReceiveAllChannels", Answer::NeedsInstrument, [](MixerCommandsOffLine& t) { t.tool(6); }, 1},
    {"SendChannel1", Answer::NeedsInstrument, [](MixerCommandsOffLine& t) { t.tool(6); }, 101},
    {"SendAllChannels", Answer::NeedsInstrument, [](MixerCommandsOffLine& t) { t.tool(6); }, 117},
    {"InitializeChannel1", Answer::Work, [](MixerCommandsOffLine& t) { t.tool(7); }, 1,
     [](MixerCommandsOffLine& t) { t.panUp(); }},
    {"InitializeAllChannels", Answer::Work, [](MixerCommandsOffLine& t) { t.tool(7); }, 17,
     [](MixerCommandsOffLine& t) { t.panUp(); }},
    {"Effect", Answer::Work, [](MixerCommandsOffLine& t) { clickButton(*t.mix().ButFX()); }},
    {"ControlsChannel1", Answer::Work, [](MixerCommandsOffLine& t) { clickButton(*t.mix().ButCN()); }, 1},
    {"HeaderProgramChooser", Answer::Work,
     [](MixerCommandsOffLine& t) { ctl::click(*t.mix().ChanBut(0), 10, t.mix().ChanBut(0)->height() / 2); }},
    {"HeaderCornerProgramEditor", Answer::Work, [](MixerCommandsOffLine& t) { t.mix().ChanBut_showEdit(0); }},
    {"Channel1NumberWithChannel2Current", Answer::Work,
     [](MixerCommandsOffLine& t) { ctl::click(*t.mix().ButCH(0), 20, 7); },
     std::nullopt, [](MixerCommandsOffLine&) { D::CUR_CHANNEL = 1; }},
    {"StripSwitch", Answer::Work,
     [](MixerCommandsOffLine& t) {
         testsupport::HostDriver drive(t.strip(0));
         drive.click(t.strip(0).control(0), 5, 5);
     }},
    {"StripPanKnob", Answer::Work, [](MixerCommandsOffLine& t) { t.panUp(); }},
    {"StripFader", Answer::Work,
     [](MixerCommandsOffLine& t) {
         testsupport::HostDriver drive(t.strip(0));
         drive.dragFromTo(t.strip(0).control(12), 9, 60, 9, 7, 4);
     }},
    {"StripChainField", Answer::Work,
     [](MixerCommandsOffLine& t) {
         testsupport::HostDriver drive(t.strip(0));
         drive.click(t.strip(0).control(1), 5, 5);
     }},
};

} // namespace

TEST_P(MixerCommandsOffLine, DoesItsWorkOrSaysInOneLineThatItNeedsTheInstrument)
{
    const Command& c = GetParam();
    if (c.prepare)
        c.prepare(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::settle());
    platform::closeNotice();
    testsupport::shownMessages().clear();
    const Shown before = shown();
    c.press(*this);
    ASSERT_TRUE(testsupport::settle());
    const bool worked = !(shown() == before);
    const auto& lines = testsupport::shownMessages();
    switch (c.answer) {
    case Answer::Work:
        EXPECT_TRUE(worked) << "it did nothing";
        EXPECT_TRUE(lines.empty()) << testsupport::allShown();
        break;
    case Answer::NeedsInstrument:
    case Answer::SaysWhy:
        EXPECT_FALSE(worked) << "it changed what it should not";
        ASSERT_EQ(lines.size(), 1u) << testsupport::allShown();
        if (c.answer == Answer::NeedsInstrument)
            EXPECT_NE(lines[0].find("needs the instrument"), std::string::npos) << lines[0];
        if (c.said)
            EXPECT_NE(lines[0].find(c.said), std::string::npos) << lines[0];
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, MixerCommandsOffLine, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<Command>& info) { return std::string(info.param.name); });

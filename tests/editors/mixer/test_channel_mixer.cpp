// The channel mixer on the simulated instrument, driven with real events: opening it receives
// the sixteen channels one after the other; dragging a strip's send and pan knobs and fader,
// clicking its switches, copying and pasting a channel, initialising a channel, saving and loading
// a mixer file each land in the channel's edit buffer and on the instrument alike; a cut or
// hostile mixer file changes nothing and sends nothing.
#include "../ProgramPagesBench.h"

#include "app/Mtn_Program_Setup_Module.h"
#include "controls/Button_Class.h"
#include "controls/PBarClass.h"
#include "controls/ChanButClass.h"
#include "controls/ControlLog.h"
#include "controls/MixComp.h"
#include "controls/PopupMenu.h"
#include "controls/QvrBut.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/program/ProgComm_Module.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "editors/shell/Openers.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentIds.h"
#include "midi/InstrumentPresence.h"
#include "midi/Mix_Module.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "model/ObjectNameTexts.h"
#include "model/EditBufferTestImages.h"
#include "model/Global_Module.h"
#include "model/MasterClass.h"
#include "midi/RunWatchdog.h"
#include "model/MixerImage.h"
#include "model/MixerViews.h"
#include "model/MultiTestImages.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/PadBlock.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "controls/MixCatClass.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"
#include "support/HostDriver.h"
#include "support/TestEnvironment.h"
#include "../../controls/ControlEvents.h"

#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QTemporaryDir>

#include <tuple>

using namespace programbench;
namespace D = Declaration_Module;
namespace MI = MixerImage;

namespace {

class ChannelMixer : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        // The programs are shown from the object store, as the started editor has it.
        if (!D::MtnOBJ)
            D::MtnOBJ.create();
        ProgComm_Module::install();
        ProgramViews::install(nullptr);
        New_ProgramModule::installProgramViews();
        NRPN_Module::Reset_NRPNs();
        Mix_Module::stop();
        Mix_Module::COPY_MIXER.clear();
        Mix_Module::COPY_MIXER_CH.clear();
        connectInput();
        for (int ch = 0; ch < 16; ++ch) {
            platform::ByteBuffer image = editbuftest::commonImage(1, ch + 2);
            const std::string common = editbuftest::commonPart("Prog " + std::to_string(ch + 1), image);
            sim.dumps[{2, 0, ch, 0, 0}] = common.substr(0, common.size() - 1);
            // And its one layer, so a buffer read from it holds the instrument's program whole.
            const std::string layer = editbuftest::packed(editbuftest::layerImage(ch));
            sim.dumps[{2, 0, ch, 1, 0}] = layer.substr(0, layer.size() - 1);
        }
        PopupMenu::setChooser([this](const MenuTree::Node& menu, int64_t, int64_t) -> std::optional<int64_t> {
            menus.push_back(menu);
            return choice;
        });
    }
    void TearDown() override
    {
        PopupMenu::setChooser(nullptr);
        platform::setFileDialogHandler(nullptr);
        if (MixerP::exists())
            delete MixerP::existing();
        Mix_Module::stop();
        sim.transport().setInputHandler(nullptr);
        Global_Module::offline = false;
        Bench::TearDown();
    }
    void connectInput()
    {
        Global_Module::offline = true; // the connection flag: the instrument answered
        Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
        Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
        Model_Module::Device_ID = InstrumentIds::kDefaultDeviceId;
        sim.transport().openInput(platform::MidiInputRole::Instrument, 0);
        sim.transport().setInputHandler([](platform::MidiInputRole role, const std::string& bytes) {
            if (role == platform::MidiInputRole::Instrument)
                Mtn_MIDI_Module::SysexFilter(bytes);
        });
    }
    // Opens the mixer and waits for the sixteen channels.
    void openAndReceive()
    {
        MixerP::open();
        ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }, 30000));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle())
            << "the window's requests still wait";
        sim.transport().clearSent();
        sim.parameterMessages.clear();
    }
    MixerMtnClass& mix() { return MixerP::instance().Mix(); }
    MixComp& strip(int ch) { return *mix().ChnV(ch); }
    Int edit(int ch, int p) { return program(ch).CMN_E[std::size_t(p)]; }
    // The instrument's last program-common value of a channel's parameter, as the messages set it.
    std::optional<int> instrument(int ch, int p)
    {
        const auto a = NRPN_Module::Get_Prog_NRPN(p);
        std::optional<int> v;
        for (const auto& m : sim.parameterMessages)
            if (m.channel == ch && m.msgClass == 1 && m.address1 == 0 && m.address2 == a[0] && m.address3 == a[1] &&
                m.parameter == a[2])
                v = m.value;
        return v;
    }
    // Presses and releases a toolbar button (its command's menu answers `choice`).
    void tool(int index)
    {
        QvrBut* b = mix().ToolB(index);
        ctl::click(*b, 10, 7);
    }

    std::vector<MenuTree::Node> menus;
    std::optional<int64_t> choice;
};

TEST_F(ChannelMixer, OpeningReceivesTheSixteenChannelsOneAfterTheOtherAndShowsThem)
{
    MixerP::open();
    ASSERT_EQ(D::MixerP_Win, 1);
    const Qt::WindowFlags flags = MixerP::instance().windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << "no maximise box";
    // The window's activation asks for the volume/pan section and channel 1 first; each reply
    // brings the next request.
    ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }, 30000));
    int commonRequests = 0;
    for (const auto& m : sim.received())
        if (m.size() == 13 && uint8_t(m[5]) == 2 && uint8_t(m[9]) == 0)
            ++commonRequests;
    EXPECT_EQ(commonRequests, 16);
    EXPECT_FALSE(Mix_Module::receiving());
    // The panel's progress bar stays hidden, with its colours and step width.
    const PBarClass& bar = *mix().pbAR();
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(bar.BAckColor, QColor(0x00, 0x80, 0xC0));
    EXPECT_EQ(bar.Forecolor, QColor(0x00, 0xE1, 0xE1));
    EXPECT_EQ(bar.Multip, 6);
    for (int ch = 0; ch < 16; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(mix().ChanBut(ch)->nCaption, "Prog " + std::to_string(ch + 1));
        for (int k = 0; k < MI::kControls; ++k) {
            const auto r = MI::rangeOf(k);
            const Int p = MI::kParameters[std::size_t(k)];
            EXPECT_EQ(strip(ch).Par_Value[std::size_t(k)], std::clamp(edit(ch, int(p)), r.min, r.max)) << p;
        }
    }
    EXPECT_TRUE(mix().statusText().empty());
}

TEST_F(ChannelMixer, ItsActivationAsksTheOpeningsFirstTooAndEveryReturnAsksOnceMore)
{
    auto count = [&](int type, int part) {
        int n = 0;
        for (const auto& m : sim.received())
            n += m.size() == 13 && uint8_t(m[5]) == type && uint8_t(m[9]) == part;
        return n;
    };
    const int volp = 4, common = 2;
    MixerP::open();
    MixerP& w = MixerP::instance();
    // Nothing goes out before the window comes to the front: its activation asks.
    EXPECT_TRUE(sim.transport().sent().empty());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }, 30000));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return count(common, 0) == 16 && !Mix_Module::receiving(); }, 30000));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(count(volp, 3), 1);
    EXPECT_EQ(count(common, 0), 16);

    // Another window in front, then the mixer again: one more volume/pan request and round.
    QWidget other(nullptr, Qt::Window);
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return other.isActiveWindow(); }, 30000));
    w.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }, 30000));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return count(common, 0) == 32 && !Mix_Module::receiving(); }, 30000));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(count(volp, 3), 2);
    EXPECT_EQ(count(common, 0), 32);
}

TEST_F(ChannelMixer, TheToolbarButtonsStandWithTheirCaptionsAndCommands)
{
    MixerP::open();
    struct Tool {
        int index;
        const char* caption;
        Int command, captionLeft;
        int left;
    };
    for (const Tool& t : {Tool{2, "Load", 80, 7, 19}, Tool{3, "Save", 81, 7, 59}, Tool{4, "Copy", 82, 6, 103},
                          Tool{5, "Paste", 83, 6, 143}, Tool{6, "MIDI", 84, 8, 187}, Tool{7, "Init", 85, 10, 231}}) {
        const QvrBut* b = mix().ToolB(t.index);
        ASSERT_NE(b, nullptr) << t.index;
        EXPECT_EQ(b->Caption, t.caption);
        EXPECT_EQ(b->CommandFlag, t.command);
        EXPECT_EQ(b->leftOffset, t.captionLeft);
        EXPECT_EQ(b->geometry(), QRect(t.left, 15, 36, 14));
        EXPECT_EQ(b->FontSize, 11) << "the mixer sets the justification (36, 11)";
        EXPECT_EQ(b->Justific, 36);
    }
}

TEST_F(ChannelMixer, TheEffectAndControlsButtonsTakeTheFocusByTab)
{
    MixerP::open();
    for (Button_Class* b : {mix().ButFX(), mix().ButCN()}) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->focusPolicy(), Qt::StrongFocus) << b->Caption;
    }
}

TEST_F(ChannelMixer, TheVolumePanSectionGivesEachHeaderItsProgramNumber)
{
    if (!D::MtnMASTER)
        D::MtnMASTER.create();
    for (int ch = 0; ch < 16; ++ch)
        sim.channelPrograms[ch] = 1000 + 7 * ch;
    openAndReceive();
    for (int ch = 0; ch < 16; ++ch) {
        EXPECT_EQ(D::CUR_Prg[std::size_t(ch)], 1000 + 7 * ch) << ch;
        EXPECT_EQ(mix().ChanBut(ch)->xNum, std::to_string(1000 + 7 * ch)) << ch;
    }
    // The channel image records the program the instrument plays.
    EXPECT_EQ(MI::readChannelImage(mix().ChannelGet(2))->program, 1014);
}

TEST_F(ChannelMixer, DraggingKnobsAndFaderSendsEachStepAndTheEditBufferAndInstrumentAgree)
{
    openAndReceive();
    controls::clearLog();
    const int ch = 3;
    testsupport::HostDriver drive(strip(ch));
    // Pan: ten pixels up, five right from the press point raise it by 15 (clamped at 64).
    const Int pan = strip(ch).Par_Value[11];
    drive.dragFromTo(strip(ch).control(11), 20, 20, 25, 10, 3);
    const Int expected = std::clamp<Int>(pan + 15, -64, 64);
    EXPECT_EQ(strip(ch).Par_Value[11], expected);
    EXPECT_EQ(edit(ch, 58), expected);
    EXPECT_EQ(instrument(ch, 58), expected);
    // The fader: its top gives 24 dB.
    drive.dragFromTo(strip(ch).control(12), 9, 60, 9, 7, 4);
    EXPECT_EQ(strip(ch).Par_Value[12], 24);
    EXPECT_EQ(edit(ch, 55), 24);
    EXPECT_EQ(instrument(ch, 55), 24);
    // The send knob of aux 1 to its end: no further message once the end is reached.
    drive.dragFromTo(strip(ch).control(4), 20, 20, 20, -300, 3);
    const Int top = New_ProgramModule::PRG_COM_MAX_86[ch];
    EXPECT_EQ(edit(ch, 86), top);
    EXPECT_TRUE(instrument(ch, 86));
    const auto before = sim.parameterMessages.size();
    drive.dragFromTo(strip(ch).control(4), 20, 20, 20, -100, 2);
    EXPECT_EQ(sim.parameterMessages.size(), before);
    // Other channels are untouched.
    EXPECT_FALSE(instrument(2, 58));
    // The strip paints its controls itself: none of them looked for a picture of its own.
    for (const std::string& line : controls::loggedLines())
        EXPECT_EQ(line.find("has no picture"), std::string::npos) << line;
}

TEST_F(ChannelMixer, ClickingTheSwitchesTogglesThemAndAReleaseElsewhereDoesNothing)
{
    openAndReceive();
    const int ch = 5;
    testsupport::HostDriver drive(strip(ch));
    for (int k : {0, 6, 10}) {
        SCOPED_TRACE(k);
        const Int p = MI::kParameters[std::size_t(k)];
        const Int v = strip(ch).Par_Value[std::size_t(k)];
        drive.click(strip(ch).control(k), 5, 5);
        EXPECT_EQ(strip(ch).Par_Value[std::size_t(k)], v == 0 ? 1 : 0);
        EXPECT_EQ(edit(ch, int(p)), v == 0 ? 1 : 0);
        EXPECT_FALSE(sim.transport().sent().empty()); // a message, or the common part as a dump
        sim.transport().clearSent();
    }
    // A press on the LED released on the pan knob is cancelled.
    const auto before = sim.parameterMessages.size();
    const Int led = strip(ch).Par_Value[0];
    drive.press(strip(ch).control(0), 5, 5);
    drive.release(strip(ch).control(11), 20, 20);
    EXPECT_EQ(strip(ch).Par_Value[0], led);
    EXPECT_EQ(sim.parameterMessages.size(), before);
}

TEST_F(ChannelMixer, APressedButtonAndTheLitMeterSurviveAFullRepaint)
{
    openAndReceive();
    MixComp& s = strip(2);
    testsupport::HostDriver drive(s);
    drive.dragFromTo(s.control(12), 9, 60, 9, 7, 3); // 24 dB: eleven LEDs lit
    drive.press(s.control(6), 5, 5);
    s.repaintAll();
    const QImage& buffer = s.backBuffer();
    // The top LED of the meter (x 41..46, y 408 + 15 + 6) is lit green, the PRE/POST face dark.
    const QColor led = buffer.pixelColor(43, 408 + 15 + 10);
    EXPECT_GT(led.green(), 120);
    EXPECT_LT(buffer.pixelColor(12, 168).lightness(), 40);
    drive.release(s.control(6), 5, 5);
}

TEST_F(ChannelMixer, CopyAChannelAndPasteItToAnotherSendsItThereAndLeavesTheSourceAlone)
{
    openAndReceive();
    // Copy Channel 3.
    choice = 3;
    tool(4);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].children.size(), 18u);
    EXPECT_EQ(menus[0].children[2].caption, "Copy Channel 3  Prog 3");
    ASSERT_EQ(Mix_Module::COPY_MIXER_CH.size(), MI::kImageSize);
    D::CUR_Prg[2] = 300;
    Mix_Module::COPY_MIXER_CH = mix().ChannelGet(2);
    // Paste to Channel 9: the program select and the fifteen values, in order.
    choice = 9;
    const auto source = mix().channelState(2);
    tool(5);
    EXPECT_EQ(sim.programChanges.back(), std::make_pair(8, 300));
    for (int k = 0; k < MI::kControls; ++k) {
        const Int p = MI::kParameters[std::size_t(k)];
        EXPECT_EQ(edit(8, int(p)), source.values[std::size_t(k)]) << p;
        EXPECT_FALSE(instrument(2, int(p))) << p;
    }
    EXPECT_EQ(mix().channelState(8).values, source.values);
}

TEST_F(ChannelMixer, InitialisingAChannelZeroesItsSendsGainAndPanOnly)
{
    openAndReceive();
    choice = 3;
    const Int globals = edit(2, 100);
    tool(7);
    for (int p : {86, 87, 55, 58}) {
        EXPECT_EQ(edit(2, p), 0) << p;
        EXPECT_TRUE(instrument(2, p)) << p;
    }
    EXPECT_EQ(edit(2, 100), globals);
    ASSERT_EQ(sim.parameterMessages.size(), 4u);
    // In the order aux 1 send, aux 2 send, gain, pan.
    std::vector<int> order;
    for (const auto& m : sim.parameterMessages)
        for (int p : {86, 87, 55, 58})
            if (const auto a = NRPN_Module::Get_Prog_NRPN(p); m.address2 == a[0] && m.address3 == a[1] && m.parameter == a[2])
                order.push_back(p);
    EXPECT_EQ(order, (std::vector<int>{86, 87, 55, 58}));
    // A channel without a strip raises.
    EXPECT_THROW(mix().initChannel(16), platform::NilObjectException);
}

// The MIDI menu's send entries put the channel's edit buffer, as the editor holds it, into the
// instrument's channel; off line the one refusal line says so and nothing goes out.
TEST_F(ChannelMixer, SendChannelPutsTheChannelsBufferOnTheInstrumentAndOffLineSaysSo)
{
    openAndReceive();
    auto chooseCaption = [this](const std::string& caption) {
        PopupMenu::setChooser([this, caption](const MenuTree::Node& menu, int64_t, int64_t) -> std::optional<int64_t> {
            menus.push_back(menu);
            const MenuTree::Node* entry = menu.child(caption);
            return entry ? entry->tag : std::nullopt;
        });
    };
    // The name of the program the instrument's channel holds.
    auto nameOn = [this](int ch) {
        ObjProgramClass stored;
        stored.CopyFrom(sim.editPrograms[ch]);
        return stored.Name();
    };
    // The instrument's channels hold the next channel's program, the editor's its own.
    for (int ch = 0; ch < 16; ++ch)
        sim.editPrograms[ch] = program((ch + 1) % 16).Render_Obj();
    ASSERT_EQ(nameOn(2), "Prog 4");

    chooseCaption("Send Channel 3");
    tool(6);
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].children.size(), 20u);
    EXPECT_EQ(menus[0].children[2].caption, "Send Channel 1");
    EXPECT_EQ(menus[0].children[19].caption, "Send All Channels ");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return nameOn(2) == "Prog 3"; }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle());
    EXPECT_EQ(nameOn(3), "Prog 5") << "only channel 3 was sent";

    chooseCaption("Send All Channels ");
    tool(6);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return nameOn(15) == "Prog 16"; }));
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ(nameOn(ch), "Prog " + std::to_string(ch + 1)) << ch;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle());

    // No instrument answers: one line, nothing sent.
    InstrumentPresence::answerTimedOut();
    ASSERT_TRUE(InstrumentPresence::noAnswer());
    sim.transport().clearSent();
    std::vector<std::string> notices;
    platform::setNoticeObserver([&](const std::string& text, int) { notices.push_back(text); });
    chooseCaption("Send Channel 3");
    tool(6);
    testsupport::settle();
    platform::setNoticeObserver(nullptr);
    EXPECT_TRUE(sim.transport().sent().empty());
    EXPECT_EQ(notices, std::vector<std::string>{InstrumentPresence::offLineText("sending channel 3")});
}

TEST_F(ChannelMixer, SavedThenLoadedMixerFileRestoresEveryChannelAndHostileFilesChangeNothing)
{
    openAndReceive();
    for (int ch = 0; ch < 16; ++ch)
        D::CUR_Prg[std::size_t(ch)] = 100 + ch;
    QTemporaryDir dir;
    const std::string path = dir.filePath("mix.vorlan_mix").toStdString();
    std::vector<platform::FileDialogRequest> asked;
    platform::setFileDialogHandler([&](const platform::FileDialogRequest& r) -> std::optional<std::string> {
        EXPECT_EQ(r.extension, ".vorlan_mix");
        asked.push_back(r);
        return path;
    });
    tool(3);
    // The save dialog of the mixer library, suggesting no name (the save names no file).
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].title, "Save Vorlan Mixer Library As...");
    EXPECT_EQ(asked[0].suggestedName, "");
    const auto saved = platform::readWholeFile(path);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), MI::kBlockSize);
    EXPECT_EQ(saved->substr(0, 15), "<MtnMixerCh0000");

    // Hostile files: cut after eight channels, a program ID beyond the store, no end marker, huge.
    std::string cut = saved->substr(0, 15 + 800);
    std::string badId = *saved;
    badId[15 + 300 + 6] = char(0x40); // channel 4: ID 16384 + ...
    std::string noEnd = *saved;
    noEnd[1615] = 'x';
    std::string huge(MI::kMaxTextSize + 10, 'a');
    huge.replace(100, saved->size(), *saved);
    for (const std::string* bad : {&cut, &badId, &noEnd, &huge}) {
        ASSERT_TRUE(platform::writeWholeFile(path, *bad));
        sim.transport().clearSent();
        testsupport::shownMessages().clear();
        const auto before = program(3).CMN_E;
        tool(2);
        EXPECT_TRUE(sim.transport().sent().empty());
        EXPECT_EQ(program(3).CMN_E, before);
        EXPECT_EQ(testsupport::shownMessages().size(), 1u);
    }

    // The saved file, loaded: every channel's select and values, sent in channel order.
    ASSERT_TRUE(platform::writeWholeFile(path, *saved));
    sim.programChanges.clear();
    sim.parameterMessages.clear();
    testsupport::shownMessages().clear();
    tool(2);
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    ASSERT_EQ(sim.programChanges.size(), 16u);
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ(sim.programChanges[std::size_t(ch)], std::make_pair(ch, 100 + ch));
    EXPECT_FALSE(MixerP::instance().LoadON);
}

TEST_F(ChannelMixer, TheChannelImageKeepsTheWholeSendRangeAndOneSignedByteRule)
{
    openAndReceive();
    program(4).CMN_E[86] = 110;
    mix().xMIX_Parameter(4, 86, 110, false);
    EXPECT_EQ(strip(4).Par_Value[4], 110);
    mix().xMIX_Parameter(4, 58, -64, false);
    mix().xMIX_Parameter(4, 55, -96, false);
    D::CUR_Prg[4] = 8191;
    const std::string image = mix().ChannelGet(4);
    EXPECT_EQ(uint8_t(image[17]), 110);
    EXPECT_EQ(uint8_t(image[25]), 192);
    EXPECT_EQ(uint8_t(image[26]), 160);
    EXPECT_EQ(uint8_t(image[6]), 31);
    EXPECT_EQ(uint8_t(image[7]), 255);
    const auto back = MI::readChannelImage(image);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->values[11], -64);
    EXPECT_EQ(back->values[12], -96);
    EXPECT_EQ(back->values[4], 110);
}

TEST_F(ChannelMixer, AProgramIdOfZeroSelectsNothingAndSendsNothing)
{
    openAndReceive();
    const Int shownPan = strip(6).Par_Value[11], bufferPan = edit(6, 58), playing = D::CUR_Prg[6];
    MI::Channel c;
    c.values[11] = shownPan == 20 ? 21 : 20;
    const std::string image = MI::channelImage(6, c);
    ASSERT_TRUE(mix().ChannelSet(6, image, true));
    EXPECT_TRUE(sim.transport().sent().empty());
    EXPECT_TRUE(sim.programChanges.empty());
    // The channel stays on its program, and its strip shows what its buffer holds.
    EXPECT_EQ(D::CUR_Prg[6], playing);
    EXPECT_EQ(strip(6).Par_Value[11], shownPan);
    EXPECT_EQ(edit(6, 58), bufferPan);
}

TEST_F(ChannelMixer, TheReceiveChainRetriesThenSaysSoAndIgnoresRepliesForOtherChannels)
{
    sim.setSilent(true);
    MixerP::open();
    ASSERT_TRUE(testsupport::pumpUntil([] { return MixerP::instance().isActiveWindow(); }, 30000));
    ASSERT_TRUE(Mix_Module::receiving());
    EXPECT_EQ(Mix_Module::waitingFor(), 0);
    // A reply for another channel (asked elsewhere) does not move it on.
    Mix_Module::commonPartStored(5);
    EXPECT_EQ(Mix_Module::waitingFor(), 0);
    sim.transport().clearSent();
    for (int i = 0; i < Mix_Module::kRetries; ++i)
        Mix_Module::timedOut();
    EXPECT_EQ(sim.transport().sent().size(), std::size_t(Mix_Module::kRetries));
    Mix_Module::timedOut();
    EXPECT_FALSE(Mix_Module::receiving());
    EXPECT_NE(mix().statusText().find("did not answer for channel 1"), std::string::npos);
    // Off line it says so at once and asks nothing.
    Global_Module::offline = false;
    sim.transport().clearSent();
    Mix_Module::Start_Request_Mixer();
    EXPECT_TRUE(sim.transport().sent().empty());
    EXPECT_NE(mix().statusText().find("Off line"), std::string::npos);
}

// Each try for a channel is a wait on the run watchdog; the last left unanswered stops the chain.
// After a silence it names the channel left unanswered; when the instrument said other things
// meanwhile it is there, so the line blames no silence and the editor stays on line.
TEST_F(ChannelMixer, AChannelLeftUnansweredSaysWhetherTheInstrumentSpokeMeanwhile)
{
    struct Case {
        const char* name;
        bool spoke;
        const char* said;
    };
    for (const Case& c : {Case{"silent", false, "did not answer for channel 1"},
                          Case{"it spoke", true, "did not send channel 1, though it said other things"}}) {
        SCOPED_TRACE(c.name);
        InstrumentPresence::reset();
        Mix_Module::stop();
        sim.setSilent(true);
        MixerP::open();
        ASSERT_TRUE(testsupport::pumpUntil([] { return MixerP::instance().isActiveWindow(); }, 30000));
        ASSERT_EQ(Mix_Module::waitingFor(), 0);
        // Each try left unanswered (a busy machine's own time-out may have ended one already).
        for (int i = 0; i <= Mix_Module::kRetries && Mix_Module::receiving(); ++i) {
            if (c.spoke)
                InstrumentPresence::heard();
            ASSERT_EQ(RunWatchdog::expireNow(RunWatchdog::Kind::Mixer), 1);
        }
        ASSERT_FALSE(Mix_Module::receiving());
        EXPECT_NE(mix().statusText().find(c.said), std::string::npos) << mix().statusText();
        if (c.spoke)
            EXPECT_EQ(mix().statusText().find("did not answer"), std::string::npos) << mix().statusText();
        delete MixerP::existing();
        ASSERT_TRUE(testsupport::settle());
    }
}

// The instrument goes away while the chain runs or before the window asks: a silence (the first
// channel's request unanswered, so the editor goes off line before the chain's next try) or its
// ports gone. The status line names the channel left unanswered, never a request that "could not
// be sent", or says the editor is off line; once the instrument answers again the chain runs anew
// and the line no longer says it is away.
TEST_F(ChannelMixer, AChainTheInstrumentLeftSaysSoAndRunsAgainWhenItIsBack)
{
    struct Case {
        const char* name;
        bool silence;
        const char* said;
    };
    for (const Case& c : {Case{"a silence", true, "did not answer for channel 1"},
                          Case{"the ports gone", false, "Off line"}}) {
        SCOPED_TRACE(c.name);
        InstrumentPresence::reset();
        Mix_Module::stop();
        connectInput();
        if (c.silence) {
            sim.setSilent(true);
        } else {
            InstrumentPresence::portsGone("Vorlan In / Vorlan Out", false);
        }
        MixerP::open();
        ASSERT_TRUE(testsupport::pumpUntil([] { return MixerP::instance().isActiveWindow(); }, 30000));
        if (c.silence) {
            ASSERT_EQ(Mix_Module::waitingFor(), 0);
            // The request's watchdog runs out before the chain's own: the editor is off line when
            // the chain tries the channel again.
            InstrumentPresence::waitTimedOut("the request for channel 1's program");
            for (int i = 0; i <= Mix_Module::kRetries && Mix_Module::receiving(); ++i)
                Mix_Module::timedOut();
        }
        ASSERT_FALSE(Mix_Module::receiving());
        EXPECT_NE(mix().statusText().find(c.said), std::string::npos) << mix().statusText();
        EXPECT_EQ(mix().statusText().find("could not be sent"), std::string::npos) << mix().statusText();
        // The instrument answers again.
        sim.setSilent(false);
        Global_Module::offline = true;
        InstrumentPresence::identified();
        ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }, 30000))
            << mix().statusText();
        ASSERT_TRUE(testsupport::pumpUntil([] { return !Mix_Module::receiving(); }));
        EXPECT_EQ(mix().statusText(), "");
        delete MixerP::existing();
        ASSERT_TRUE(testsupport::settle());
    }
}

// What the status line says stands whole between the EFFECT/CONTROLS frame and the logo: the
// off-line line and a channel that did not answer, each laid out in the line's own font.
TEST_F(ChannelMixer, TheStatusLineShowsItsWholeTextClearOfTheLogo)
{
    const auto fitsWhole = [](const std::string& text) {
        SCOPED_TRACE(text);
        ASSERT_FALSE(text.empty());
        const QRect room = MixerMtnClass::kStatusLine;
        const QRect needed = QFontMetrics(MixerMtnClass::statusFont())
                                 .boundingRect(room, MixerMtnClass::kStatusFlags, QString::fromStdString(text));
        EXPECT_TRUE(room.contains(needed)) << needed.x() << "," << needed.y() << " " << needed.width() << "x"
                                           << needed.height();
        EXPECT_LT(needed.right(), MixerMtnClass::kLogoAt.x()) << "the text runs under the logo";
        EXPECT_GT(needed.left(), 439) << "the text runs into the EFFECT/CONTROLS frame";
    };
    sim.setSilent(true);
    MixerP::open();
    ASSERT_TRUE(testsupport::pumpUntil([] { return MixerP::instance().isActiveWindow(); }, 30000));
    for (int i = 0; i <= Mix_Module::kRetries; ++i)
        Mix_Module::timedOut();
    ASSERT_FALSE(Mix_Module::receiving());
    fitsWhole(mix().statusText());
    // A channel the instrument left unsent while it said other things, the longest channel number.
    Mix_Module::Start_Request_Mixer();
    for (int ch = 0; ch < 15; ++ch)
        Mix_Module::commonPartStored(ch);
    ASSERT_EQ(Mix_Module::waitingFor(), 15);
    for (int i = 0; i <= Mix_Module::kRetries && Mix_Module::receiving(); ++i)
        Mix_Module::timedOut(RunWatchdog::Left::Unconfirmed);
    ASSERT_NE(mix().statusText().find("channel 16, though"), std::string::npos) << mix().statusText();
    fitsWhole(mix().statusText());
    Global_Module::offline = false;
    Mix_Module::Start_Request_Mixer();
    ASSERT_NE(mix().statusText().find("Off line"), std::string::npos);
    fitsWhole(mix().statusText());
    // The line is drawn: its colour shows inside its room.
    const QImage shot = mix().grab().toImage();
    bool drawn = false;
    for (int y = MixerMtnClass::kStatusLine.top(); y <= MixerMtnClass::kStatusLine.bottom() && !drawn; ++y)
        for (int x = MixerMtnClass::kStatusLine.left(); x <= MixerMtnClass::kStatusLine.right() && !drawn; ++x)
            drawn = shot.pixelColor(x, y).red() > 200 && shot.pixelColor(x, y).blue() < 80;
    EXPECT_TRUE(drawn);
}

TEST_F(ChannelMixer, ComingBackFromTheProgramEditorOrADialogAsksOnlyWhatItShould)
{
    openAndReceive();
    // From the program-common or organ window: the volume/pan section only.
    MixerViews::programEditorActivated();
    MixerP::instance().Event_Activate();
    ASSERT_EQ(sim.transport().sent().size(), 1u);
    EXPECT_EQ(uint8_t(sim.transport().sent()[0][5]), 4);
    EXPECT_FALSE(Mix_Module::receiving());
    // After a window or dialog the mixer opened: nothing at all.
    sim.transport().clearSent();
    MixerP::instance().LoadON = true;
    MixerP::instance().Event_Activate();
    EXPECT_TRUE(sim.transport().sent().empty());
    // Otherwise every channel again.
    MixerP::instance().Event_Activate();
    EXPECT_TRUE(Mix_Module::receiving());
    // A header's corner opens the program editor: back from it, the volume/pan section only.
    mix().ChanBut_showEdit(2);
    EXPECT_TRUE(MixerP::instance().DISREC);
    EXPECT_FALSE(MixerP::instance().LoadON);
}

TEST_F(ChannelMixer, TheOpenersOpenTheMixerOrOnlyReceiveTheChannels)
{
    MixerP::install();
    // The channel bar's second button receives every channel and opens no window.
    ASSERT_TRUE(TMAIN_Module::open("mixer-receive"));
    EXPECT_FALSE(MixerP::exists());
    ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }, 30000));
    EXPECT_EQ(program(9).ProgramName().substr(0, 7), "Prog 10");
    // The main window's MIXER (and the menu item) open it.
    ASSERT_TRUE(TMAIN_Module::open("mixer"));
    EXPECT_TRUE(MixerP::isOpen());
    EXPECT_EQ(MixerP::instance().windowTitle(), "Channel Mixer");
    EXPECT_EQ(MixerP::instance().size(), QSize(984, 740));
}

TEST_F(ChannelMixer, EscapeClosesTheWindowAndLaterEditsNoLongerReachIt)
{
    openAndReceive();
    ctl::key(MixerP::instance(), Qt::Key_Escape);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !MixerP::isOpen(); })) << "Escape leaves the window open";
    EXPECT_EQ(D::MixerP_Win, 0);
    EXPECT_FALSE(MixerP::isOpen());
    // An edit of the common page still goes to the instrument.
    New_ProgramModule::QVRCOM(58)->PutValue(3, 0, 7);
    EXPECT_EQ(instrument(3, 58), 7);
}

} // namespace

TEST_F(ChannelMixer, AStoredProgramPutOnAMultiZoneShowsOnThatChannelsHeader)
{
    openAndReceive();
    Program_Banks_Module::MtnSET.create();
    std::vector<multitest::Zone> zones;
    for (int i = 0; i < 6; ++i)
        zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
    Program_Banks_Module::MtnSET->DATA = multitest::makeImage(zones);
    ASSERT_TRUE(Program_Banks_Module::MtnSET->Calculate_Offsets());
    New_SetupModule::Initialize_QVRSTP();
    if (!D::MtnOBJ)
        D::MtnOBJ.create();
    ObjProgramClass& p = D::MtnOBJ->Program[4300];
    p.CopyFrom(ObjProgramClass::InitialImage());
    p.ReName(platform::ByteBuffer::fromString("Zone Choice"));
    p.ReCatM(3);
    const std::string keptCategory = Program_Banks_Module::CategoryPrg_M[3];
    Program_Banks_Module::CategoryPrg_M[3] = "Zone Cat";
    program(4).ProgramCatM = 1;
    const std::string before = mix().ChanBut(5)->nCaption;

    Setup_Menu_Module::SelectPrgForSetup(4, 4300);
    EXPECT_EQ(mix().ChanBut(4)->xNum, "4300");
    EXPECT_EQ(mix().ChanBut(4)->nCaption, p.Name());
    // The stored program's main category, whatever the channel's edit buffer held before.
    EXPECT_EQ(mix().MixCat(4)->CatCap, "Zone Cat");
    EXPECT_EQ(mix().ChanBut(5)->nCaption, before);
    Program_Banks_Module::CategoryPrg_M[3] = keptCategory;
    Program_Banks_Module::MtnSET.clear();
}

namespace {
// The stored program under id: the initial program under the given name.
ObjProgramClass& storedInitialProgram(Int id, const char* name)
{
    if (!D::MtnOBJ)
        D::MtnOBJ.create();
    ObjProgramClass& stored = D::MtnOBJ->Program[id];
    stored.CopyFrom(ObjProgramClass::InitialImage());
    stored.ReName(platform::ByteBuffer::fromString(name));
    return stored;
}
} // namespace

// Back in program mode a channel's header shows the buffer it plays, whatever multi mode showed
// in that place of the zone there (the stored program under the ID, renamed since the edit
// began): program mode's own edit kept, or program mode's edit back from a zone on another ID;
// and where a zone edited its program in that place, program mode's program again.
TEST_F(ChannelMixer, BackInProgramModeAChannelShowsTheEditItsBufferHoldsOnItsHeader)
{
    constexpr int kChannel = 2;
    constexpr Int kId = 4096;
    openAndReceive();
    ObjProgramClass& stored = storedInitialProgram(kId, "Take 15");
    MtnProgClass programMode;
    programMode.CopyFrom_MtnProgClass(program(kChannel));
    const Int programModeId = D::CUR_Prg[kChannel];
    // The channel's buffer holds an edit of the stored program under its name before the rename.
    const auto holdAnEdit = [&] {
        D::CUR_Prg[kChannel] = kId;
        program(kChannel).pName = "User Lead";
        program(kChannel).UnsavedEdits = true;
    };
    struct Case {
        const char* what;
        bool editedInProgramMode;
        Int zoneId; // the ID the place's zone plays in multi mode
    };
    // A zone's edit made in multi mode stays with the zone: the place shows program mode's
    // program again, unedited.
    const Case cases[] = {{"program mode's own edit kept", true, kId},
                          {"a zone's edit made in the place left with the zone", false, kId},
                          {"program mode's edit back from a zone on another ID", true, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program(kChannel).CopyFrom_MtnProgClass(programMode);
        program(kChannel).UnsavedEdits = false;
        D::CUR_Prg[kChannel] = programModeId;
        if (c.editedInProgramMode)
            holdAnEdit();
        ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(1));
        if (!c.editedInProgramMode)
            holdAnEdit();
        if (c.zoneId != kId) {
            // The zone's buffer took the instrument's copy of what it plays there.
            D::CUR_Prg[kChannel] = c.zoneId;
            program(kChannel).UnsavedEdits = false;
        }
        // As the zones' buffers moving up show each place's program.
        MixerViews::programSelected(kChannel, c.zoneId);
        ASSERT_EQ(mix().ChanBut(kChannel)->xNum, std::to_string(c.zoneId));

        ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(0));
        ASSERT_TRUE(testsupport::settle());
        if (!c.editedInProgramMode) {
            ASSERT_EQ(D::CUR_Prg[kChannel], programModeId);
            ASSERT_EQ(program(kChannel).ProgramName(), programMode.ProgramName());
            EXPECT_FALSE(program(kChannel).UnsavedEdits);
            EXPECT_EQ(mix().ChanBut(kChannel)->xNum, std::to_string(programModeId));
            EXPECT_EQ(ObjectNames::shownName(mix().ChanBut(kChannel)->nCaption),
                      ObjectNames::shownName(programMode.ProgramName()));
            continue;
        }
        ASSERT_EQ(D::CUR_Prg[kChannel], kId);
        ASSERT_EQ(program(kChannel).ProgramName(), "User Lead");
        EXPECT_EQ(mix().ChanBut(kChannel)->xNum, "4096");
        EXPECT_EQ(mix().ChanBut(kChannel)->nCaption, "User Lead");
    }
}

TEST_F(ChannelMixer, PastingWithNothingCopiedDoesNothing)
{
    openAndReceive();
    for (int64_t target : {4, 17}) {
        SCOPED_TRACE(target);
        testsupport::shownMessages().clear();
        choice = target; // "Paste to Channel 4", then "Paste to All Channels"
        tool(5);
        EXPECT_TRUE(testsupport::shownMessages().empty());
        EXPECT_TRUE(sim.transport().sent().empty());
        EXPECT_TRUE(sim.programChanges.empty());
    }
}

TEST_F(ChannelMixer, AChannelPlayingAnotherProgramBringsItsArpeggiatorAndPadsToo)
{
    // Channel 4's edit buffer holds an earlier program with its own arpeggiator and pads; the
    // instrument plays "Prog 4" there, with another arpeggiator and other pads.
    auto block = [](std::size_t size, int first, int second) {
        platform::ByteBuffer b(size);
        b.setByte(4, first);
        b.setByte(5, second);
        b.setByte(19, 2);
        return b;
    };
    const int ch = 3;
    program(ch).Unpack_Common(editbuftest::commonPart("Old Keys", editbuftest::commonImage(1, 40)));
    program(ch).DAT_ARP = block(74, 10, 20);
    program(ch).DAT_PAD = block(PadBlock::kMinSize, 11, 21);
    sim.arpBlocks[ch] = block(74, 36, 96);
    sim.padBlocks[ch] = block(PadBlock::kMinSize, 12, 22);
    // Channel 6 already holds the program the instrument plays: nothing more is asked of it.
    program(5).Unpack_Common(editbuftest::commonPart("Prog 6", editbuftest::commonImage(1, 7)));
    program(5).Set_Layer(0, editbuftest::layerImage(0));
    program(5).Origin.read();
    const platform::ByteBuffer arp5 = block(74, 1, 2);
    program(5).DAT_ARP = arp5;
    sim.arpBlocks[5] = block(74, 3, 4);

    openAndReceive();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle());
    EXPECT_EQ(program(ch).ProgramName(), "Prog 4");
    EXPECT_EQ(program(ch).DAT_ARP, sim.arpBlocks[ch]);
    EXPECT_EQ(program(ch).DAT_PAD, sim.padBlocks[ch]);
    EXPECT_EQ(program(5).DAT_ARP, arp5);
}

// A strip's chain field opens the FX chain chooser for its own slot and channel, on the chain
// the slot holds (opened on chain 0 it would show another chain's boxes as the slot's); nothing
// is applied or sent until a chain is chosen there.
TEST_F(ChannelMixer, AChainFieldOpensTheChooserForItsSlotOnTheChainItHoldsAndSendsNothing)
{
    openAndReceive();
    const int ch = 4;
    testsupport::HostDriver drive(strip(ch));
    const struct {
        int control;
        int mode;
    } cases[] = {{1, 503}, {3, 501}, {7, 502}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        calls.clear();
        const Int chain = strip(ch).Par_Value[std::size_t(c.control)];
        const Int held = edit(ch, int(MI::kParameters[std::size_t(c.control)]));
        drive.click(strip(ch).control(c.control), 5, 5);
        EXPECT_EQ(starting("fx select"),
                  std::vector<std::string>{"fx select " + std::to_string(c.mode) + " 4/0 chain " + std::to_string(chain)});
        EXPECT_EQ(edit(ch, int(MI::kParameters[std::size_t(c.control)])), held);
    }
    EXPECT_TRUE(sim.transport().sent().empty());
    EXPECT_TRUE(sim.parameterMessages.empty());
}

// A strip's chain boxes show the stored chain's own name, whatever it is: a chain the store
// holds no data for shows an empty box, chain 0 included.
TEST_F(ChannelMixer, AChainBoxShowsTheStoredChainsNameAndAnEmptyOneForAChainWithoutData)
{
    if (!D::MtnOBJ)
        D::MtnOBJ.create();
    std::string image = "Hall Chain";
    image.resize(20, '\0');
    image += std::string("\x05\x06\x00\x00\x14", 5) + std::string(349, '\0');
    D::MtnOBJ->FXXChain[4150].CopyFrom(platform::ByteBuffer::fromString(image));
    D::MtnOBJ->FXXChain[77].CopyFrom(platform::ByteBuffer());
    MixComp& s = strip(2);
    for (const auto& [box, chain, name] : std::vector<std::tuple<int, Int, std::string>>{
             {1, 4150, "Hall Chain"}, {3, 77, ""}, {7, 0, ""}}) {
        SCOPED_TRACE(box);
        s.Par_mValue[std::size_t(box)] = 999;
        s.ValueChanged_Hesta(box, chain);
        EXPECT_EQ(s.Caption[std::size_t(box)], name);
    }
}

// A channel number button and a header's top-right corner choose the channel as the main
// window's channel bar does: the channel becomes current and its program-common part is asked
// for, once.
TEST_F(ChannelMixer, ChoosingAChannelInTheMixerAsksForItsCommonPartAsTheChannelBarDoes)
{
    openAndReceive();
    const struct {
        const char* what;
        int channel;
        std::function<void(int)> choose;
    } cases[] = {
        {"number button", 5, [this](int ch) { ctl::click(*mix().ButCH(ch), 20, 7); }},
        {"header corner", 9, [this](int ch) { mix().ChanBut_showEdit(ch); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim.transport().clearSent();
        c.choose(c.channel);
        EXPECT_EQ(D::CUR_CHANNEL, c.channel);
        const std::string common = DumpReq_Module::requestMessage(0, 2, c.channel, 0, 0);
        const auto& sent = sim.transport().sent();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), common), 1);
    }
}

// The volume/pan section asked for after the return (and at every activation) names the
// programs the channels play: a channel found on the program its header names keeps on its
// header the edit its buffer holds, not the stored program's name since a rename, whether or not
// it is the current channel (which the section's reply also shows on the main window).
TEST_F(ChannelMixer, BackInProgramModeTheVolumePanSectionLeavesTheEditABufferHoldsOnItsHeader)
{
    constexpr int kChannel = 2;
    constexpr Int kId = 4096;
    if (!D::MtnMASTER)
        D::MtnMASTER.create();
    openAndReceive();
    ObjProgramClass& stored = storedInitialProgram(kId, "Take 15");
    for (const bool current : {false, true}) {
        SCOPED_TRACE(current ? "the current channel" : "another channel");
        Mtn_Program_Setup_Module::pCUR_CHANNEL = current ? kChannel : 0;
        D::CUR_CHANNEL = Mtn_Program_Setup_Module::pCUR_CHANNEL;
        D::CUR_Prg[kChannel] = kId;
        program(kChannel).pName = "User Lead";
        program(kChannel).UnsavedEdits = true;
        // The instrument's channels play what the editor's channels name, and do again once
        // program mode is back.
        sim.channelPrograms.clear();
        for (int ch = 0; ch < 16; ++ch)
            sim.channelPrograms[ch] = int(D::CUR_Prg[std::size_t(ch)]);
        ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(1));
        MixerViews::programSelected(kChannel, kId);
        ASSERT_EQ(mix().ChanBut(kChannel)->nCaption, "Take 15");
        D::MtnMASTER->ChannelProgram[kChannel] = 0;

        ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(0));
        ASSERT_TRUE(testsupport::pumpUntil([] { return D::MtnMASTER->ChannelProgram[kChannel] == kId; }));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle());
        ASSERT_EQ(program(kChannel).ProgramName(), "User Lead");
        EXPECT_EQ(mix().ChanBut(kChannel)->xNum, "4096");
        EXPECT_EQ(mix().ChanBut(kChannel)->nCaption, "User Lead");
    }
}

namespace {

TEST_F(ChannelMixer, TheToolbarCodesWithoutAButtonRunTheirCommands)
{
    openAndReceive();
    struct Case {
        int64_t code;
        bool loadON;
        int dialogs;
    };
    int dialogs = 0;
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) -> std::optional<std::string> {
        ++dialogs;
        return std::nullopt;
    });
    MixerP& w = MixerP::instance();
    for (const Case& c : {Case{80, false, 1}, Case{87, true, 0}, Case{100, false, 0}, Case{99, false, 0}}) {
        SCOPED_TRACE(c.code);
        dialogs = 0;
        w.LoadON = false;
        menus.clear();
        mix().ToolB_QvrButAct(c.code, 5, -3);
        EXPECT_EQ(w.LoadON, c.loadON);
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_TRUE(menus.empty());
        EXPECT_TRUE(sim.transport().sent().empty());
    }
    // The same commands by their names.
    w.LoadON = false;
    mix().CommandMenuEQC();
    EXPECT_TRUE(w.LoadON);
    w.LoadON = false;
    mix().showFileMenu();
    EXPECT_FALSE(w.LoadON);
    dialogs = 0;
    mix().CommandMenuLoad(0, 0);
    EXPECT_EQ(dialogs, 1);
}

TEST_F(ChannelMixer, OneStepOfTheReceiveChainAsksItsChannelOnlyWhileTheChainRuns)
{
    openAndReceive();
    auto commonRequests = [&] {
        std::vector<int> asked;
        for (const auto& m : sim.transport().sent())
            if (m.size() == 13 && uint8_t(m[5]) == 2 && uint8_t(m[9]) == 0)
                asked.push_back(uint8_t(m[8]));
        return asked;
    };
    // Not running: nothing.
    Mix_Module::Request_Mixer(4);
    EXPECT_TRUE(commonRequests().empty());
    EXPECT_FALSE(Mix_Module::receiving());
    // Running: the step asks for its channel and waits for it; past channel 15 the chain ends.
    sim.transport().setInputHandler(nullptr);
    Mix_Module::Start_Request_Mixer();
    ASSERT_EQ(commonRequests(), std::vector<int>{0});
    Mix_Module::Request_Mixer(9);
    EXPECT_EQ(commonRequests(), (std::vector<int>{0, 9}));
    EXPECT_EQ(Mix_Module::waitingFor(), 9);
    Mix_Module::Request_Mixer(16);
    EXPECT_FALSE(Mix_Module::receiving());
    EXPECT_FALSE(Mix_Module::progress().running);
    EXPECT_EQ(commonRequests().size(), 2u);
    // The window's own hooks for the lists take them and show nothing of them.
    const std::string header = mix().ChanBut(3)->xNum;
    MixerP::instance().UpdateVolpT(std::vector<int64_t>(201, 7));
    MixerP::instance().UpdateEditT(std::vector<int64_t>(201, 7));
    EXPECT_EQ(mix().ChanBut(3)->xNum, header);
}

TEST_F(ChannelMixer, EscapeClosesTheWindowWithoutTakingTheKey)
{
    openAndReceive();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QCoreApplication::sendEvent(&MixerP::instance(), &escape);
    EXPECT_FALSE(escape.isAccepted());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !MixerP::isOpen(); }));
}

} // namespace

namespace {

// A channel outside the sixteen, or a strip control past the thirteen, raises; the unused FX
// refresh changes nothing.
TEST_F(ChannelMixer, AChannelOrStripControlThatIsNotThereRaises)
{
    openAndReceive();
    EXPECT_THROW(mix().xMIX_Parameter(16, 86, 5, false), platform::NilObjectException);
    EXPECT_THROW(mix().UpChannel(-1), platform::NilObjectException);
    EXPECT_THROW(mix().SetPrgChannel(16, 5), platform::NilObjectException);
    strip(2).Param = 13;
    strip(2).CallType = MixComp::kToggled;
    EXPECT_THROW(mix().ChnV_QvrMixCompAct(strip(2)), platform::OutOfBoundsException);
    const std::string before = mix().PackMixer(0);
    mix().UpdateFX();
    EXPECT_EQ(mix().PackMixer(0), before);
    EXPECT_TRUE(sim.transport().sent().empty());
}

} // namespace

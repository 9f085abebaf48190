// The organ editor as a musician uses it, on the simulated instrument: an organ program chosen on
// channel 3 and opened with EDIT comes up in "Zuv Edit", which asks the instrument for the
// program and shows what arrives; a drawbar dragged, an EQ knob turned, a percussion switch
// clicked, a function slider moved and two knobs turned quickly one after the other each reach
// the instrument byte for byte, and the instrument's copy agrees with the editor's.
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/HSlider.h"
#include "controls/LCDClass.h"
#include "controls/PopupMenu.h"
#include "controls/LscrollClass.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/FunWinCon.h"
#include "editors/organ/OrganPanels.h"
#include "editors/organ/ZuvWin.h"
#include "editors/organ/Zv_BoundsModule.h"
#include "editors/program/CMN_FXCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "app/CommandModule.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "model/Declaration_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace NP = New_ProgramModule;
using Int = int64_t;

namespace {

constexpr int kChannel = 2;
constexpr int kOrganId = 4300;
constexpr int kStandardId = 4301;

// An organ program made from the neutral factory program: drawbars 888000000 (positions from the
// instrument's bytes), the EQ's low gain at +2.0 dB, percussion off.
platform::ByteBuffer organImage(const char* name, bool organ)
{
    return editbuftest::programFrom(
        D::MtnOBJ->Program[1], name,
        [organ](platform::ByteBuffer& common) {
            common.setByte(35, 1);
            if (organ)
                common.setByte(132, 120);
        },
        [](platform::ByteBuffer& seg) {
            seg.setByte(8, 255); // nine-step drawbars
            for (int n = 72; n <= 80; ++n)
                seg.setByte(std::size_t(n), n <= 74 ? 127 : 0); // 16', 5 1/3', 8' pulled out
            seg.setByte(28, 10); // low shelf gain
            seg.setByte(43, 0);  // percussion off
        });
}

// The bytes of one organ parameter message after the address cache was reset.
std::string organMessage(int channel, int segment, int parameter, int value)
{
    const int st = 0xB0 + channel, v = value + 8192;
    return platform::bytesToString({st, 110, 3, st, 111, 0, st, 112, segment, st, 113, 0, st, 114, parameter, st, 118,
                                    v >> 7, st, 119, v & 127});
}

class OrganEditorJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        for (auto [id, organ] : {std::pair{kOrganId, true}, std::pair{kStandardId, false}}) {
            const platform::ByteBuffer image = organImage(organ ? "Tonewheel B" : "Plain Piano", organ);
            D::MtnOBJ->Program[std::size_t(id)].CopyFrom(image);
            sim().objects[{2, id}] = image;
        }
        TMAIN::instance().showMe();
    }
    void TearDown() override
    {
        if (ZuvWin* w = ZuvWin::existing())
            delete w;
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }
    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    MtnProgClass& editBuffer() { return Program_Banks_Module::MtnEDIT[kChannel](); }

    // The organ program on channel 3, opened with the main window's EDIT button; returns when the
    // instrument's answers (common part, organ part, layer 0, table) have been shown.
    ZuvWin& openOrgan()
    {
        CommandModule::Select_ProgramChannel(kChannel);
        CommandModule::Select_Program(kChannel, kOrganId);
        EXPECT_TRUE(testsupport::settle()) << "the program's selection never finished";
        Button_Class& edit = *TMAIN::instance().BankCnt->ButEDIT;
        ctl::click(edit, edit.width() / 2, edit.height() / 2);
        EXPECT_TRUE(testsupport::pumpUntil([] { return ZuvWin::isOpen(); }));
        ZuvWin& w = ZuvWin::instance();
        // The window stays in front for its activation's requests.
        w.activateWindow();
        EXPECT_TRUE(testsupport::pumpUntil([&] { return !w.requestChainRunning() && D::ZuvWin_win; }, 30000));
        // Once the window is settled in front, no late activation asks again during the test.
        EXPECT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); })) << "the organ window never came in front";
        EXPECT_TRUE(testsupport::settle()); // what its activation deferred has run
        EXPECT_TRUE(testsupport::pumpUntil([&] { return !w.requestChainRunning(); }, 30000));
        sim().parameterMessages.clear();
        sim().transport().clearSent();
        NRPN_Module::NRPN_1 = 0;
        return w;
    }
    std::vector<std::string> sentSince(std::size_t from)
    {
        const auto& all = sim().received();
        return {all.begin() + std::ptrdiff_t(std::min(from, all.size())), all.end()};
    }
    std::string joined(std::size_t from)
    {
        // The parameter messages only: the window's program requests may come between them.
        std::string s;
        for (const std::string& m : sentSince(from))
            if (!m.empty() && uint8_t(m[0]) != 0xF0)
                s += m;
        return s;
    }
    int organAt(int parameter) { return sim().organParameters[{kChannel, parameter}]; }
    int organMessages()
    {
        int n = 0;
        for (const auto& m : sim().parameterMessages)
            n += m.msgClass == 3;
        return n;
    }
    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(OrganEditorJourney, EditOpensTheOrganWindowWhichShowsWhatTheInstrumentSent)
{
    ZuvWin& w = openOrgan();
    EXPECT_TRUE(D::ZuvWin_win);
    EXPECT_FALSE(PrgCOMM::isOpen());
    EXPECT_EQ(w.windowTitle(), "Zuv Edit");
    EXPECT_EQ(w.LCD->Caption[0].substr(0, 11), "Tonewheel B");
    // The organ part arrived: nine-step drawbars with 16', 5 1/3' and 8' out, the low gain.
    EXPECT_EQ(NP::PRG_Zuv[kChannel][8], 1);
    EXPECT_EQ(NP::organControl(72).Max, 8);
    EXPECT_EQ(NP::organControl(72).mValue, NP::PRG_Zuv[kChannel][72]);
    EXPECT_EQ(NP::organControl(28).mValue, 10);
    EXPECT_EQ(NP::organControl(28).ValueLabel, "2.0 dB");
    // The shared controls wear the organ layout.
    EXPECT_TRUE(NP::Initialize_QVRLAY_Zuv_OK);
    EXPECT_EQ(NP::layerControl(228).caption, "Hz");
    EXPECT_EQ(NP::commonControl(100).Group, 101);
    // Rows in their design places: tone wheels at the top, the functions page far below.
    EXPECT_EQ(w.ZvC_ToneWh->y(), 62);
    EXPECT_EQ(w.ZvC_EQ->geometry(), QRect(398, 62, 610, 210));
    EXPECT_EQ(w.ZvC_DrawBar->geometry(), QRect(264, 387, 740, 280));
    EXPECT_EQ(w.LRC_Fun->y(), int(Zv_BoundsModule::ZvC_Y[8]));
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(OrganEditorJourney, ADraggedDrawbarGoesOutAtOnceByteForByte)
{
    ZuvWin& w = openOrgan();
    QvrVirPRGCont& bar = NP::organControl(76); // 2 2/3'
    const Int before = bar.mValue;
    const std::size_t from = sim().received().size();
    testsupport::HostDriver(*w.ZvC_DrawBar).dragFromTo(bar, 20, 30, 20, 140, 6); // pulled out
    const Int after = NP::PRG_Zuv[kChannel][76];
    ASSERT_NE(after, before);
    EXPECT_EQ(bar.mValue, after);
    // One message per drag step that changed the value, the last with the final value.
    ASSERT_GE(organMessages(), 1);
    EXPECT_EQ(organAt(76), after);
    const std::string bytes = joined(from);
    const std::string last = organMessage(kChannel, 1, 34, int(after)).substr(15);
    EXPECT_EQ(bytes.substr(bytes.size() - last.size()), last);
    EXPECT_EQ(bytes.substr(0, 15), organMessage(kChannel, 1, 34, 0).substr(0, 15)); // the whole address first
    // The instrument keeps the drawbar in its segment's nine-step scale, as the edit buffer does.
    ObjProgramClass playing;
    playing.CopyFrom(sim().editPrograms.at(kChannel));
    EXPECT_EQ(playing.GET_Zuv().byte(76), editBuffer().DAT_K.byte(76));
    EXPECT_EQ(playing.GET_Zuv().mid(1, MtnProgClass::kOrganSize - 1), editBuffer().DAT_K.mid(1, MtnProgClass::kOrganSize - 1));
    // The drawbar was not held back.
    EXPECT_EQ(w.pendingSends(), 0u);
}

TEST_F(OrganEditorJourney, AnEqKnobTurnedIsSentOnceWhenTheHandLetsGo)
{
    ZuvWin& w = openOrgan();
    QvrVirPRGCont& gain = NP::organControl(30); // first mid band
    ASSERT_TRUE(gain.BlockDragSend);
    testsupport::HostDriver drive(*w.ZvC_EQ);
    drive.hover(gain, 30, 30);
    // Towards the user: three notches up ("Scroll Down to Increase values").
    drive.wheel(gain, 30, 30, -1);
    drive.wheel(gain, 30, 30, -1);
    drive.wheel(gain, 30, 30, -1);
    const Int v = NP::PRG_Zuv[kChannel][30];
    EXPECT_EQ(v, 3);
    EXPECT_EQ(editBuffer().DAT_K.byte(30), 3); // stored at once
    EXPECT_EQ(organMessages(), 0);           // sent later
    EXPECT_EQ(w.pendingSends(), 1u);
    const std::size_t from = sim().received().size();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return organMessages() > 0; }, 30000));
    ASSERT_TRUE(testsupport::settle());
    testsupport::pumpFor(150); // no second message may follow
    EXPECT_EQ(organMessages(), 1);
    EXPECT_EQ(joined(from), organMessage(kChannel, 0, 28, 3));
    EXPECT_EQ(organAt(30), 3);
    ObjProgramClass held;
    held.CopyFrom(sim().editPrograms[kChannel]);
    EXPECT_EQ(held.GET_Zuv().byte(30), editBuffer().DAT_K.byte(30));
    EXPECT_EQ(gain.ValueLabel, "0.6 dB");
}

TEST_F(OrganEditorJourney, TwoKnobsTurnedWithinOnePeriodBothReachTheInstrument)
{
    ZuvWin& w = openOrgan();
    testsupport::HostDriver eq(*w.ZvC_EQ);
    QvrVirPRGCont& low = NP::organControl(28);
    QvrVirPRGCont& high = NP::organControl(36);
    eq.hover(low, 30, 30);
    eq.wheel(low, 30, 30, -1); // towards the user: up
    eq.hover(high, 30, 30);
    eq.wheel(high, 30, 30, 1); // away: down
    EXPECT_EQ(w.pendingSends(), 2u);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return organMessages() >= 2; }, 30000));
    ASSERT_TRUE(testsupport::settle());
    testsupport::pumpFor(150); // no third message may follow
    EXPECT_EQ(organMessages(), 2);
    EXPECT_EQ(organAt(28), 11);
    EXPECT_EQ(organAt(36), NP::PRG_Zuv[kChannel][36]);
    EXPECT_EQ(NP::PRG_Zuv[kChannel][28], 11);
}

TEST_F(OrganEditorJourney, APercussionSwitchClickedOnItsPanel)
{
    ZuvWin& w = openOrgan();
    ctl::click(*w.ButCT(3), 20, 8); // "Perc Click"
    EXPECT_EQ(w.ScrollMe->Value, 3);
    EXPECT_EQ(w.ZvC_Percus->y(), 62);
    EXPECT_EQ(w.ZvC_ToneWh->y(), ZuvWin::kOut);
    QvrVirPRGCont& perc = NP::organControl(43);
    ASSERT_EQ(NP::PRG_Zuv[kChannel][43], 0);
    // The LED of "Percussion On/Off" lies at the right of its caption.
    testsupport::HostDriver(*w.ZvC_Percus).click(perc, int(perc.KnLeft + 8), int(perc.KnTop + 6));
    EXPECT_EQ(NP::PRG_Zuv[kChannel][43], 1);
    EXPECT_EQ(editBuffer().DAT_K.byte(43), 1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return organMessages() > 0; }, 30000));
    ASSERT_TRUE(testsupport::settle());
    testsupport::pumpFor(150); // no second message may follow
    EXPECT_EQ(organMessages(), 1); // the press and the release hand it over once
    EXPECT_EQ(organAt(43), 1);
    EXPECT_EQ(perc.ValueLabel, "ON");
}

TEST_F(OrganEditorJourney, AFunctionSliderWritesTheLayerInputAtOnce)
{
    ZuvWin& w = openOrgan();
    ctl::click(*w.ButCT(6), 20, 8); // "Functions"
    EXPECT_EQ(w.LRC_Fun->y(), 62);
    HSlider* s = w.LRC_Fun->SliD(112);
    ASSERT_NE(s, nullptr);
    const int before = int(sim().parameterMessages.size());
    ctl::press(*s, 10, s->height() / 2);
    ctl::drag(*s, s->width() / 2, s->height() / 2);
    ctl::drag(*s, s->width() - 3, s->height() / 2);
    ctl::release(*s, s->width() - 3, s->height() / 2);
    const Int v = NP::PRG_LAY[kChannel][0][112];
    EXPECT_GE(v, 200);
    EXPECT_EQ(editBuffer().LAY_X[0].DAT_L[112], v);
    ASSERT_GT(int(sim().parameterMessages.size()), before);
    EXPECT_EQ(sim().parameterMessages.back().msgClass, 2);
    EXPECT_EQ(sim().parameterMessages.back().value, v);
}

TEST_F(OrganEditorJourney, ValueMenuAndArrowKeyEditsAreSentToo)
{
    ZuvWin& w = openOrgan();
    // "Organ Map" from its value menu: the third entry.
    PopupMenu::setChooser([](const MenuTree::Node& root, int64_t, int64_t) -> std::optional<int64_t> {
        return root.children.size() == 4 ? std::optional<int64_t>(2) : std::nullopt;
    });
    struct Restore {
        ~Restore() { PopupMenu::setChooser({}); }
    } restore;
    QvrVirPRGCont& map = NP::organControl(13);
    NP::ZuvL_ShowMenu(kChannel, 13, 0, 0);
    EXPECT_EQ(NP::PRG_Zuv[kChannel][13], 2);
    EXPECT_EQ(map.ValueLabel, "Dribo's");
    // "Leakage" stepped with the arrow key while the pointer rests on it.
    ctl::click(*w.ButCT(0), 20, 8);
    w.ArrControls(4);
    QvrVirPRGCont& leak = NP::organControl(12);
    testsupport::HostDriver misc(*w.ZvC_Misc);
    misc.hover(leak, 30, 30);
    const Int leakBefore = NP::PRG_Zuv[kChannel][12];
    misc.key(Qt::Key_Up);
    EXPECT_EQ(NP::PRG_Zuv[kChannel][12], leakBefore + 1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return organMessages() >= 2; }, 30000));
    ASSERT_TRUE(testsupport::settle()) << "the organ's deferred sends never finished";
    EXPECT_EQ(organAt(13), 2);
    EXPECT_EQ(organAt(12), leakBefore + 1);
}

TEST_F(OrganEditorJourney, DrawbarsMovedOnTheInstrumentAreRepaintedTogether)
{
    ZuvWin& w = openOrgan();
    // The instrument's sliders 3 and 5 (controllers 22 and 24) move drawbars 74 and 76.
    const int st = 0xB0 + kChannel;
    sim().send(platform::bytesToString({st, static_cast<int>(Mtn_MIDI_Module::CNT_Slider[2] & 127), 127}));
    sim().send(platform::bytesToString({st, static_cast<int>(Mtn_MIDI_Module::CNT_Slider[4] & 127), 60}));
    ASSERT_TRUE(testsupport::pumpUntil([] { return NP::PRG_Zuv[kChannel][76] == 4; }));
    EXPECT_EQ(NP::PRG_Zuv[kChannel][74], 8);
    // Repainted once the 10 ms timer has run.
    ASSERT_TRUE(testsupport::pumpUntil([] { return NP::organControl(76).mValue == 4; }, 30000));
    EXPECT_EQ(NP::organControl(74).mValue, 8);
    EXPECT_EQ(organMessages(), 0); // nothing goes back
    (void)w;
}

TEST_F(OrganEditorJourney, EveryActivationAsksAgainAndLiveModeHidesTheDrawbars)
{
    ZuvWin& w = openOrgan();
    const std::size_t from = sim().received().size();
    sim().setSilent(true);
    w.Event_Activate();
    w.Event_Activate(); // asked again, though the first's answers have not come
    int requests = 0;
    for (const std::string& m : sentSince(from))
        requests += m.size() == 13 && uint8_t(m[5]) == 2 && uint8_t(m[9]) == 0;
    EXPECT_EQ(requests, 2);
    sim().setSilent(false);
    // "Mode" LIVE: the drawbars leave the panel, the knobs under them stay.
    NP::PRG_Zuv[kChannel][7] = 1;
    w.Par_SetValueK(7);
    EXPECT_FALSE(NP::organControl(72).Visible);
    EXPECT_TRUE(NP::organControl(14).Visible);
    QvrVirPRGCont& bar = NP::organControl(72);
    EXPECT_EQ(w.ZvC_DrawBar->FindControl(bar.Left + 20, bar.Top + 20), -1);
    NP::PRG_Zuv[kChannel][7] = 0;
    w.Par_SetValueK(7);
    EXPECT_TRUE(NP::organControl(72).Visible);
}

TEST_F(OrganEditorJourney, AStandardProgramClosesTheOrganWindow)
{
    openOrgan();
    CommandModule::Select_Program(kChannel, kStandardId);
    EXPECT_TRUE(testsupport::pumpUntil([] { return !D::ZuvWin_win; }));
    EXPECT_FALSE(D::Zuv_MODE[kChannel]);
    EXPECT_FALSE(NP::Initialize_QVRLAY_Zuv_OK);
    EXPECT_EQ(NP::layerControl(228).caption, "Output");
}

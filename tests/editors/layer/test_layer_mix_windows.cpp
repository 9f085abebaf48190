// The layer mix window and the layer arrangement window on the simulated instrument, through
// real mouse and key events: the group control moves the levels of all layers, each keeping its
// distance; the arrangement window shows and edits one chosen parameter for every layer, its
// key-map page the stereo switches, key maps, mute and solo of all 32 layers. Every edit goes
// out byte for byte and the instrument's copy, the edit buffer and the rows agree.
#include "editors/layer/MixerOnInstrument.h"

#include "app/mainwin/MainFunctions.h"
#include "controls/ParameterLAYM.h"
#include "editors/layer/LRARR.h"
#include "editors/layer/LRMAKE.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "editors/keymap/KeyMSel.h"

#include "platform/Exceptions.h"
#include "support/LoopTurns.h"

#include <QLabel>
#include <QStackedWidget>

using namespace mixertest;

namespace {

class LayerMixWindows : public LayerMixerOnInstrument {
protected:
    // Layer n of the program (in the editor and on the instrument) gets parameter p = v.
    void setLayer(int n, int p, Int v)
    {
        ObjProgramClass stored;
        stored.CopyFrom(sim().editPrograms[kChannel]);
        LayerIntClass l;
        l.MLbL = stored.GET_Layer(n);
        l.SetParameter(p, v);
        stored.SET_Layer(n, l.MLbL);
        sim().editPrograms[kChannel] = stored.DATA;
        editBuffer().CopyFrom_Obj(stored);
    }
    // Layer n of the instrument's program alone gets parameter p = v.
    void setInstrumentLayer(int n, int p, Int v)
    {
        ObjProgramClass stored;
        stored.CopyFrom(sim().editPrograms[kChannel]);
        LayerIntClass l;
        l.MLbL = stored.GET_Layer(n);
        l.SetParameter(p, v);
        stored.SET_Layer(n, l.MLbL);
        sim().editPrograms[kChannel] = stored.DATA;
    }
    // The layer mix window from its opener, its receive run ended.
    LRMAKE& openMix()
    {
        // The instrument is new: the address cache of an earlier test would leave addresses out.
        NRPN_Module::Reset_NRPNs();
        TMAIN_Module::open("layer-mix", 0, 0);
        EXPECT_TRUE(LRMAKE::isOpen());
        EXPECT_EQ(D::LRMake_Win, 1);
        EXPECT_TRUE(receiveRunEnded()) << "the window's receive run ends";
        return *LRMAKE::existing();
    }
    // Drags the group knob by `pixels` upwards (2 pixels a step).
    void dragKnob(ParameterLAYM& knob, int pixels)
    {
        const int x = int(knob.KnLeft) + 25;
        ctl::press(knob, x, 40);
        ctl::drag(knob, x, 40 - pixels);
        ctl::release(knob, x, 40 - pixels);
        EXPECT_TRUE(testsupport::settle()) << "what the drag set going has run";
    }
    std::vector<Int> levels(int layers)
    {
        std::vector<Int> v;
        for (int n = 0; n < layers; ++n)
            v.push_back(dat(n, 76));
        return v;
    }
    std::vector<Int> simLevels(int layers)
    {
        std::vector<Int> v;
        for (int n = 0; n < layers; ++n)
            v.push_back(simDat(n, 76));
        return v;
    }
    std::vector<Int> simLevelsSoon(const std::vector<Int>& want)
    {
        testsupport::pumpUntil([&] { return simLevels(int(want.size())) == want; });
        return simLevels(int(want.size()));
    }
    std::vector<std::string> controllerMessages()
    {
        std::vector<std::string> cc;
        for (const auto& m : sim().transport().sent())
            if (m.size() == 3 && (uint8_t(m[0]) & 0xF0) == 0xB0)
                cc.push_back(m);
        return cc;
    }
    LRARR& arrangement() { return *LRARR::existing(); }
    // The instrument's last parameter message was a layer parameter of this layer (for the
    // settings it keeps packed, whose value its copy does not take apart).
    bool sentToLayer(int layer)
    {
        const auto& m = sim().parameterMessages;
        return testsupport::pumpUntil([&] {
            return !m.empty() && m.back().msgClass == 2 && m.back().channel == kChannel && m.back().address1 == layer;
        });
    }
    // The instrument's copy of a setting, once the messages have arrived.
    Int simDatSoon(int layer, int p, Int want)
    {
        testsupport::pumpUntil([&] { return simDat(layer, p) == want; });
        return simDat(layer, p);
    }
};

using V = std::vector<Int>;

} // namespace

TEST_F(LayerMixWindows, TheGroupControlMovesEveryLayerAndEachKeepsItsDistance)
{
    hold(3);
    setLayer(0, 76, -10);
    setLayer(1, 76, 0);
    setLayer(2, 76, 20);
    LRMAKE& w = openMix();
    EXPECT_EQ(w.windowTitle(), "Untitled");
    EXPECT_EQ(w.size(), QSize(LRMAKE::kWidth, LRMAKE::kHeight));
    EXPECT_EQ(w.CCount, 2);
    ParameterLAYM& knob = *w.ParLM(0);
    EXPECT_EQ(knob.ParamType, 76);
    EXPECT_EQ(knob.Value(), 0);
    EXPECT_EQ(knob.CntType, 3);
    // Beside the mix control the window shows only its own colour.
    const QImage shot = w.grab().toImage();
    for (int y = 30; y < 110; y += 2)
        for (int x = 140; x < 540; x += 3)
            ASSERT_EQ(shot.pixelColor(x, y), QColor(0x19, 0x1A, 0x1C)) << x << "," << y;

    // Six steps up: every layer 6 dB louder, the loudest held at 24, one message per layer.
    NRPN_Module::Reset_NRPNs();
    sim().transport().clearSent();
    dragKnob(knob, 12);
    EXPECT_EQ(knob.Value(), 6);
    // The mix control's value text is the form's, empty: the knob alone shows the move.
    EXPECT_EQ(knob.ValueLabel, "");
    EXPECT_EQ(levels(3), (V{-4, 6, 24}));
    EXPECT_EQ(simLevelsSoon(V{-4, 6, 24}), (V{-4, 6, 24}));
    const int b0 = 0xB0 | kChannel;
    auto value = [&](Int v) {
        const int wire = int(v + 8192);
        return std::vector<std::string>{platform::bytesToString({b0, 118, wire / 128}),
                                        platform::bytesToString({b0, 119, wire % 128})};
    };
    std::vector<std::string> expected = {platform::bytesToString({b0, 110, 2}), platform::bytesToString({b0, 111, 0}),
                                         platform::bytesToString({b0, 112, 11}), platform::bytesToString({b0, 113, 0}),
                                         platform::bytesToString({b0, 114, 1})};
    for (int layer = 0; layer < 3; ++layer) {
        // A new layer sends its whole address again.
        if (layer > 0)
            for (int c : {111, 112, 113, 114})
                expected.push_back(platform::bytesToString({b0, c, c == 111 ? layer : c == 112 ? 11 : c == 113 ? 0 : 1}));
        for (const auto& m : value(V{-4, 6, 24}[std::size_t(layer)]))
            expected.push_back(m);
    }
    EXPECT_EQ(controllerMessages(), expected);

    // Back to 0: the layer held at 24 regains its distance.
    dragKnob(knob, -12);
    EXPECT_EQ(knob.Value(), 0);
    EXPECT_EQ(levels(3), (V{-10, 0, 20}));
    EXPECT_EQ(simLevelsSoon(V{-10, 0, 20}), (V{-10, 0, 20}));
    // All the way down and back.
    dragKnob(knob, -200);
    EXPECT_EQ(knob.Value(), -96);
    EXPECT_EQ(levels(3), (V{-96, -96, -76}));
    dragKnob(knob, 192);
    EXPECT_EQ(levels(3), (V{-10, 0, 20}));
    EXPECT_EQ(simLevelsSoon(V{-10, 0, 20}), (V{-10, 0, 20}));

    // A level changed in the layer window meanwhile is kept: the next move starts from it.
    New_ProgramModule::QVRLAY(76)->PutValue(kChannel, 1, -30);
    EXPECT_EQ(dat(1, 76), -30);
    dragKnob(knob, 4);
    EXPECT_EQ(levels(3), (V{-8, -28, 22}));
    EXPECT_EQ(simLevelsSoon(V{-8, -28, 22}), (V{-8, -28, 22}));
    EXPECT_TRUE(testsupport::shownMessages().empty());

    // The window closes with the program window.
    CommandModule::Edit_Program(kChannel, true);
    EXPECT_TRUE(testsupport::settle()) << "the program window's own requests";
    ASSERT_TRUE(PrgCOMM::isOpen());
    PrgCOMM::instance().close();
    EXPECT_TRUE(testsupport::pumpUntil([] { return !LRMAKE::isOpen(); })) << "the mix window goes with the program window";
    EXPECT_EQ(D::LRMake_Win, 0);
}

TEST_F(LayerMixWindows, TheArrangementWindowShowsAndEditsOneParameterForEveryLayer)
{
    hold(3);
    setLayer(0, 76, -10);
    setLayer(1, 76, 0);
    setLayer(2, 76, 20);
    LRMAKE& mix = openMix();
    ctl::click(*mix.ButC(3), 20, 9); // "Control"
    ASSERT_TRUE(LRARR::isOpen());
    EXPECT_EQ(D::LRARR_Win, 1);
    LRARR& w = arrangement();
    EXPECT_EQ(w.size(), QSize(LRARR::kWidth, LRARR::kHeight));
    EXPECT_EQ(w.windowTitle(), "Untitled");
    EXPECT_EQ(w.page(), 1);
    EXPECT_EQ(w.PARANO, 76);
    EXPECT_EQ(w.ButC(1)->Caption, "Level");
    EXPECT_EQ(w.LabP->ValueLabel, "Level");
    EXPECT_EQ(w.ST->text(), "76");
    for (Int r = 0; r < 32; ++r) {
        ParameterLAY& row = *w.ParV(r);
        EXPECT_EQ(row.ParamType, 76) << r;
        EXPECT_EQ(row.isVisibleTo(&w), r < 3) << r;
    }
    ParameterLAY& row0 = *w.ParV(0);
    EXPECT_EQ(row0.CntType, 5);
    EXPECT_TRUE(row0.HasBevel);
    EXPECT_EQ(row0.ValueLabWidth, 50);
    EXPECT_EQ((V{w.ParV(0)->Value(), w.ParV(1)->Value(), w.ParV(2)->Value()}), (V{-10, 0, 20}));
    // The rows do not cover each other.
    EXPECT_LE(w.ParV(0)->geometry().bottom(), w.ParV(1)->geometry().top() - 1);

    // The group control's moves show on the rows.
    dragKnob(*mix.ParLM(0), 4);
    EXPECT_EQ((V{w.ParV(0)->Value(), w.ParV(1)->Value(), w.ParV(2)->Value()}), (V{-8, 2, 22}));

    // Row 1 stepped with the arrow key after the pointer passed over it.
    enter(*w.ParV(1));
    EXPECT_EQ(w.ActCnt, 1001);
    sim().transport().clearSent();
    ctl::key(w, Qt::Key_Up);
    EXPECT_TRUE(testsupport::settle()) << "what the key set going has run";
    EXPECT_EQ(dat(1, 76), 3);
    EXPECT_EQ(simDatSoon(1, 76, 3), 3);
    EXPECT_EQ((sim().layerParameters[{kChannel, 1, 11, 0, 1}]), 3);
    EXPECT_EQ(w.ParV(1)->Value(), 3);

    // "Opaque" from the chooser: every row a switch.
    bool chosen = false;
    chooseInNextMenu("LAYER", "Opaque", chosen);
    ctl::click(*w.LabP, 70, 9);
    ASSERT_TRUE(chosen);
    // The chooser prepares the rows and names the number; the window's parameter and its page
    // button stay those it was brought up with.
    EXPECT_EQ(w.PARANO, 76);
    EXPECT_EQ(w.ST->text(), "21");
    EXPECT_EQ(w.LabP->Value(), 21);
    EXPECT_EQ(w.ButC(1)->Caption, "Level");
    EXPECT_EQ(row0.CntType, 1);
    EXPECT_EQ(row0.Max, 1);
    const Int opaque = dat(0, 21);
    ctl::click(row0, int(row0.KnLeft) + 8, int(row0.KnTop) + 5);
    EXPECT_TRUE(testsupport::settle()) << "what the click set going has run";
    EXPECT_EQ(dat(0, 21), 1 - opaque);
    EXPECT_TRUE(sentToLayer(0)); // a packed setting on the instrument
    EXPECT_EQ(row0.Value(), 1 - opaque);

    // Back to "Level" in one preparation: the rows take the level's range, not the switch's.
    chosen = false;
    chooseInNextMenu("AMP", "Level", chosen);
    ctl::click(*w.LabP, 70, 9);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(row0.CntType, 5);
    EXPECT_EQ(row0.Min, -96);
    EXPECT_EQ(row0.Max, 24);
    EXPECT_EQ(row0.Value(), -8);

    // "Layer Trigger" (0 or 1, a menu box): a click toggles it without a menu, and the row
    // shows the value sent.
    w.LabP->PutValue(13);
    ParameterLAY& row2 = *w.ParV(2);
    EXPECT_EQ(row2.CntType, 0);
    const Int trigger = dat(2, 13);
    ctl::click(row2, row2.width() - 10, 9);
    EXPECT_TRUE(testsupport::settle()) << "what the click set going has run";
    EXPECT_EQ(dat(2, 13), 1 - trigger);
    EXPECT_TRUE(sentToLayer(2));
    EXPECT_EQ(row2.Value(), 1 - trigger);

    // "Playback Mode" from its value menu, built for the row's layer.
    w.LabP->PutValue(8);
    std::vector<std::string> captions;
    PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) -> std::optional<int64_t> {
        for (const auto& c : root.children)
            captions.push_back(c.caption);
        return 2;
    });
    ctl::click(row0, row0.width() - 10, 9);
    PopupMenu::setChooser({});
    EXPECT_TRUE(testsupport::settle()) << "what the choice set going has run";
    EXPECT_EQ(captions.size(), 4u);
    EXPECT_EQ(dat(0, 8), 2);
    EXPECT_TRUE(sentToLayer(0));
    EXPECT_EQ(row0.Value(), 2);

    // "Key Map 1" (0 to 999): the menu's 999 reads as dismissed and changes nothing.
    w.LabP->PutValue(0);
    const Int keyMap = dat(0, 0);
    const std::size_t messages = sim().parameterMessages.size();
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 999; });
    w.Showpopup(0, 0, 0, 0, row0.Value());
    PopupMenu::setChooser({});
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(dat(0, 0), keyMap);
    EXPECT_EQ(sim().parameterMessages.size(), messages);

    // ASR 2 belongs to the program while its Globals are on: a row edit sends nothing.
    editBuffer().GlobalsON = true;
    w.LabP->PutValue(93);
    enter(*w.ParV(0));
    const Int delay = dat(0, 93);
    sim().transport().clearSent();
    ctl::key(w, Qt::Key_Up);
    EXPECT_TRUE(sim().transport().sent().empty());
    EXPECT_EQ(dat(0, 93), delay);
    EXPECT_EQ(w.ParV(0)->Value(), delay) << "a row never shows a value it did not apply";
    // A row of two states is toggled from its menu all the same: the toggle is no value edit.
    w.ParV(0)->SetMinMax(0, 1, false);
    const Int toggled = w.ParV(0)->Value() == 0 ? 1 : 0;
    w.ParV_ShowMenu(0);
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(dat(0, 93), toggled);
    w.LabP->PutValue(93);
    sim().transport().clearSent();
    editBuffer().GlobalsON = false;

    // On the key-map page the value row the pointer passed last is out of sight: the arrow keys
    // edit and send nothing the musician cannot see.
    ctl::click(*w.ButC(0), 20, 9);
    ASSERT_EQ(w.page(), 0);
    EXPECT_EQ(w.ActCnt, 1000);
    const Int unseen = dat(0, 93);
    ctl::key(w, Qt::Key_Up);
    EXPECT_TRUE(testsupport::settle()) << "what the key set going has run";
    EXPECT_TRUE(sim().transport().sent().empty());
    EXPECT_EQ(dat(0, 93), unseen);

    // Escape closes the arrangement window alone.
    ctl::key(w, Qt::Key_Escape);
    EXPECT_TRUE(testsupport::pumpUntil([] { return !LRARR::isOpen(); })) << "Escape closes the arrangement window";
    EXPECT_EQ(D::LRARR_Win, 0);
    EXPECT_TRUE(LRMAKE::isOpen());
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(LayerMixWindows, TheKeyMapPageReachesAll32LayersAndShowsTheirMuteAndSolo)
{
    hold(32);
    // Layer 5 muted before the window opens.
    Layer_Module::MuteLayer(kChannel, 5, 2);
    LRMAKE& mix = openMix();
    EXPECT_EQ(mix.CCount, 31);
    ctl::click(*mix.ButC(2), 20, 9); // "Keymaps"
    ASSERT_TRUE(LRARR::isOpen());
    LRARR& w = arrangement();
    EXPECT_EQ(w.page(), 0);
    const int pageHeight = w.PageP->height();
    for (Int r = 0; r < 32; ++r) {
        ParameterLAY& k1 = *w.ParK1(r);
        EXPECT_TRUE(k1.isVisibleTo(&w)) << r;
        EXPECT_LE(k1.geometry().bottom(), pageHeight - 1) << r;
        EXPECT_LE(w.MuteL(r)->geometry().bottom(), pageHeight - 1) << r;
        EXPECT_EQ(k1.Value(), dat(int(r), 0)) << r;
        EXPECT_EQ(w.MuteL(r)->Value, r == 5 ? 1 : 0) << r;
        if (r > 0)
            EXPECT_GE(k1.geometry().top(), w.ParK1(r - 1)->geometry().bottom() + 1) << r;
    }

    // Row 0 of the key-map page: the Stereo switch on the line of the boxes, the LEDs 8 lower.
    const QPoint page = w.PageP->widget(0)->mapTo(&w, QPoint(0, 0));
    EXPECT_EQ(w.ParS(0)->geometry().translated(page), QRect(218, 56, 24, 14));
    EXPECT_EQ(w.MuteL(0)->geometry().translated(page).topLeft(), QPoint(8, 64));
    EXPECT_EQ(w.SoloL(0)->geometry().translated(page).topLeft(), QPoint(26, 64));
    EXPECT_EQ(w.MuteL(7)->toolTip(), "Mute Layer");
    EXPECT_EQ(w.SoloL(7)->toolTip(), "Solo Layer");
    EXPECT_EQ(w.ParS(7)->toolTip(), "");

    // Brought up for 32 rows, every row shows its key map 2 box, whatever its Stereo.
    ParameterLAY& stereo = *w.ParS(31);
    ASSERT_EQ(dat(31, 6), 0);
    EXPECT_TRUE(w.ParK2(31)->isVisibleTo(&w));
    // Stereo on for layer 31, then off: the message reached the instrument, and with the layer
    // mix window open the box follows the switch.
    ctl::click(stereo, int(stereo.KnLeft) + 5, int(stereo.KnTop) + 4);
    EXPECT_TRUE(testsupport::settle()) << "what the click set going has run";
    EXPECT_EQ(dat(31, 6), 1);
    EXPECT_TRUE(sentToLayer(31));
    EXPECT_TRUE(w.ParK2(31)->isVisibleTo(&w));
    ctl::click(stereo, int(stereo.KnLeft) + 5, int(stereo.KnTop) + 4);
    EXPECT_TRUE(testsupport::settle()) << "what the click set going has run";
    EXPECT_EQ(dat(31, 6), 0);
    EXPECT_FALSE(w.ParK2(31)->isVisibleTo(&w));
    ctl::click(stereo, int(stereo.KnLeft) + 5, int(stereo.KnTop) + 4);
    EXPECT_TRUE(testsupport::settle()) << "what the click set going has run";
    EXPECT_TRUE(w.ParK2(31)->isVisibleTo(&w));

    // Key map 1 of layer 30 stepped with the arrow key.
    enter(*w.ParK1(30));
    EXPECT_EQ(w.ActCnt, 130);
    const Int km = dat(30, 0);
    ctl::key(w, Qt::Key_Up);
    EXPECT_TRUE(testsupport::settle()) << "what the key set going has run";
    EXPECT_EQ(dat(30, 0), km + 1);
    EXPECT_EQ(simDatSoon(30, 0, km + 1), km + 1);

    // A click on layer 31's key map 2 box opens the key map selector for it.
    ParameterLAY& km2 = *w.ParK2(31);
    ctl::click(km2, 100, 9);
    ASSERT_TRUE(KeyMSel::isOpen());
    EXPECT_EQ(KeyMSel::existing()->windowTitle(), "Layer: 32 Keymap: 2");
    KeyMSel::existing()->close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !KeyMSel::isOpen(); })) << "the key map selector closes";

    // A dark mute LED mutes its layer (mode 2), a lit one unmutes that layer alone (mode 1).
    const std::string h = sim().header();
    sim().transport().clearSent();
    ctl::click(*w.MuteL(28), 5, 5);
    ctl::click(*w.MuteL(5), 5, 5);
    EXPECT_EQ(sim().transport().sent(), (std::vector<std::string>{h + platform::bytesToString({0x21, kChannel, 28, 2, 0xF7}),
                                                                   h + platform::bytesToString({0x21, kChannel, 5, 1, 0xF7})}));
    EXPECT_TRUE(testsupport::settle()) << "what the clicks set going has run";
    EXPECT_EQ(w.MuteL(28)->Value, 1);
    EXPECT_EQ(w.MuteL(5)->Value, 0);
    EXPECT_EQ((sim().layerMuted[{kChannel, 28}]), 1);
    EXPECT_EQ((sim().layerMuted[{kChannel, 5}]), 0);

    // One solo at a time.
    ctl::click(*w.SoloL(3), 5, 5);
    ctl::click(*w.SoloL(29), 5, 5);
    EXPECT_TRUE(testsupport::settle()) << "what the clicks set going has run";
    EXPECT_EQ(w.SoloL(3)->Value, 0);
    EXPECT_EQ(w.SoloL(29)->Value, 1);
    EXPECT_EQ((sim().layerSoloed[{kChannel, 29}]), 1);
    EXPECT_EQ((sim().layerSoloed[{kChannel, 3}]), 0);

    // The page buttons switch the pages; "Control" from the mix window opens the controls page.
    ctl::click(*w.ButC(1), 20, 9);
    EXPECT_EQ(w.page(), 1);
    ctl::click(*w.ButC(0), 20, 9);
    EXPECT_EQ(w.page(), 0);
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(LayerMixWindows, BroughtUpForOneRowTheOtherRowsHideButTheProgramsValueRowsArePreparedShown)
{
    hold(3);
    LRMAKE& mix = openMix();
    ctl::click(*mix.ButC(3), 20, 9); // "Control"
    ASSERT_TRUE(LRARR::isOpen());
    LRARR& w = arrangement();
    w.ShowMe(0, 76);
    EXPECT_EQ(w.CCount, 0);
    for (Int r = 1; r < 32; ++r) {
        for (QWidget* c : {static_cast<QWidget*>(w.ParK1(r)), static_cast<QWidget*>(w.ParK2(r)),
                           static_cast<QWidget*>(w.ParS(r)), static_cast<QWidget*>(w.MuteL(r)),
                           static_cast<QWidget*>(w.SoloL(r))})
            EXPECT_TRUE(c->isHidden()) << r;
        // The value rows are prepared after the rows were hidden: the program's layers show.
        EXPECT_EQ(w.ParV(r)->isHidden(), r >= 3) << r;
    }
    EXPECT_FALSE(w.ParK1(0)->isHidden());
    EXPECT_EQ(w.ButC(1)->Caption, "Level");

    // A parameter number outside 0-500 or a row outside 0-31 fails at the first table read.
    EXPECT_THROW(w.PrepareMix(0, 0, 501), platform::OutOfBoundsException);
    EXPECT_THROW(w.PrepareMix(0, 32, 76), platform::OutOfBoundsException);
    EXPECT_THROW(w.SetParamet(-1), platform::OutOfBoundsException);
    EXPECT_THROW(w.LabP_ValueChanged(600), platform::OutOfBoundsException);

    // The last row is kept as given; one past 31 shows every row, a negative one acts as 0.
    w.ShowMe(40, 76);
    EXPECT_EQ(w.CCount, 40);
    EXPECT_FALSE(w.ParK2(31)->isHidden());
    w.ShowMe(-3, 76);
    EXPECT_EQ(w.CCount, -3);
    EXPECT_TRUE(w.ParK1(1)->isHidden());
    // A turn after each row of both passes (31 rows shown or hidden, 32 rows of LEDs), then after
    // each row of the parameter's two preparations (32 each).
    EXPECT_EQ(testsupport::turnsDuring([&] { w.ShowMe(31, 76); }), 31 + 32 + 32 + 32);
}

TEST_F(LayerMixWindows, SetValuesAndKeyMapTopsFollowTheirRules)
{
    hold(3);
    setLayer(1, 7, 5);
    setLayer(1, 2, 12);
    setLayer(1, 290, 1);
    setLayer(1, 76, 20);
    LRMAKE& mix = openMix();
    ctl::click(*mix.ButC(2), 20, 9); // "Keymaps"
    ASSERT_TRUE(LRARR::isOpen());
    LRARR& w = arrangement();
    ParameterLAY& c = *w.ParV(1);

    // "XPose": the range centred on the timbre shift, then the value.
    w.SetValues(c, 1, 2);
    EXPECT_EQ(c.Min, -123);
    EXPECT_EQ(c.Max, 132);
    EXPECT_EQ(c.Value(), 12);
    // An aux send in %: the range 0 to 100, the value left alone.
    w.SetValues(c, 1, 278);
    EXPECT_EQ(c.Min, 0);
    EXPECT_EQ(c.Max, 100);
    EXPECT_EQ(c.Value(), 12);
    // A plain number takes the layer's value; a number without a rule changes nothing.
    w.SetValues(c, 1, 76);
    EXPECT_EQ(c.Value(), 20);
    w.SetValues(c, 1, 91);
    EXPECT_EQ(c.Value(), 20);

    // The key-map rows stacked at pitch 26, in window coordinates.
    w.KeyMapTops(7, 26);
    EXPECT_EQ(w.MostTop, 7);
    const QPoint page = w.PageP->widget(0)->mapTo(&w, QPoint(0, 0));
    auto top = [&](QWidget* c) { return c->geometry().translated(page).top(); };
    EXPECT_EQ(top(w.ParS(0)), 32);
    EXPECT_EQ(top(w.ParK1(0)), 48);
    EXPECT_EQ(top(w.MuteL(0)), 64);
    EXPECT_EQ(top(w.SoloL(0)), 64);
    EXPECT_EQ(top(w.ParK2(0)), 72);
    EXPECT_EQ(top(w.ParS(31)), 838);
    EXPECT_EQ(top(w.ParK1(31)), 854);
    EXPECT_EQ(top(w.MuteL(31)), 870);
    EXPECT_EQ(top(w.ParK2(31)), 878);
}

TEST_F(LayerMixWindows, AReceiveTakesANewSnapshotAtTheControlsPresentValue)
{
    hold(2);
    setLayer(0, 76, 0);
    setLayer(1, 76, -20);
    LRMAKE& w = openMix();
    ParameterLAYM& knob = *w.ParLM(0);
    dragKnob(knob, 12);
    EXPECT_EQ(knob.Value(), 6);
    // The mix control's value text is the form's, empty: the knob alone shows the move.
    EXPECT_EQ(knob.ValueLabel, "");
    EXPECT_EQ(levels(2), (V{6, -14}));
    // Layer 1 went back to 0 on the instrument; "Receive" brings it in.
    setInstrumentLayer(0, 76, 0);
    ctl::click(*w.ButC(0), 20, 9);
    EXPECT_TRUE(testsupport::pumpUntil([] { return M_REC_SM::exists() && M_REC_SM::instance().isVisible(); }, 30000));
    EXPECT_TRUE(receiveRunEnded()) << "the receive run ends";
    EXPECT_EQ(levels(2), (V{0, -14}));
    EXPECT_EQ(knob.Value(), 6);
    // Two steps more: each layer 2 dB up from what it has now.
    dragKnob(knob, 4);
    EXPECT_EQ(knob.Value(), 8);
    EXPECT_EQ(levels(2), (V{2, -12}));
    EXPECT_EQ(simLevelsSoon(V{2, -12}), (V{2, -12}));
}

TEST_F(LayerMixWindows, ALayerAddedFromTheProgramWindowIsMovedToo)
{
    // It once kept the layer count it opened with, and after Program Common's Add moved 1 layer
    // of the program's 2.
    hold(1);
    CommandModule::Edit_Program(kChannel, true);
    EXPECT_TRUE(testsupport::settle()) << "the program window's own requests";
    ASSERT_TRUE(PrgCOMM::isOpen());
    LRMAKE& w = openMix();
    EXPECT_EQ(w.CCount, 0);
    Layer_Menu_Module::setChooser([](const Layer_Menu_Module::Menu&, Int, Int) -> std::optional<Int> { return 1; });
    Button_Class& add = *PrgCOMM::instance().ButC(6);
    ctl::click(add, add.width() / 2, add.height() / 2);
    Layer_Menu_Module::setChooser({});
    ASSERT_TRUE(testsupport::pumpUntil([this] { return editBuffer().ProgramLayerNo == 2; }, 30000))
        << "the instrument's added layer reaches the edit buffer";
    EXPECT_TRUE(testsupport::settle()) << "what the add set going has run";
    ASSERT_TRUE(LRMAKE::isOpen());
    EXPECT_EQ(w.CCount, 1);
    // Its move now reaches both layers.
    const V before = levels(2);
    dragKnob(*w.ParLM(0), 4);
    EXPECT_EQ(levels(2), (V{before[0] + 2, before[1] + 2}));
    EXPECT_EQ(simLevelsSoon(levels(2)), levels(2));

    // Another channel with one layer: the window moves that channel's one layer.
    ASSERT_EQ(Program_Banks_Module::MtnEDIT[0]().ProgramLayerNo, 1);
    CommandModule::Select_ProgramChannel(0);
    EXPECT_TRUE(testsupport::settle()) << "the channel's program shown";
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    EXPECT_EQ(w.CCount, 0);
}

// The follow-up of a layer mixer receive gives a turn after each of the five columns, whether
// the layer mixer is open or not.
TEST_F(LayerMixWindows, TheLayerMixersFollowUpGivesATurnAfterEachColumn)
{
    ASSERT_TRUE(M_REC_SM::KeywordActions().count("LMix"));
    M_REC_SM& w = M_REC_SM::instance();
    w.FunctionX = "LMix";
    w.RecType = 205;
    EXPECT_EQ(testsupport::turnsDuring([&] { w.Actions(); }), 5);
    EXPECT_FALSE(w.isVisible());
}

// The opening reads each layer's Level, and a move sends each layer's value, with a turn of the
// event loop after it (timers and repaints run; no user input is taken meanwhile).
TEST_F(LayerMixWindows, TheOpeningAndAMoveGiveATurnAfterEachLayer)
{
    hold(3);
    LRMAKE& w = openMix();
    const int opening = testsupport::turnsDuring([&] { w.ShowSelf(2); });
    std::array<Int, LRMAKE::kLayers> values{};
    values.fill(-20);
    const int move = testsupport::turnsDuring([&] { w.ParLM_GroupChanged(values); });
    EXPECT_GE(opening, 3) << "a turn after each of the three layers read";
    EXPECT_GE(move, 3) << "a turn after each of the three layers sent";
    EXPECT_TRUE(receiveRunEnded());
    EXPECT_EQ(levels(3), V({-20, -20, -20}));
}

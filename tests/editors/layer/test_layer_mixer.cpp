// The layer mixer on the simulated instrument, through real mouse and key events: opened from
// the program window's button, its rows follow the program's layers (32 and 1), a column's
// parameter is chosen from the header's menu, a cell is dragged, a row muted and soloed; each
// message goes out byte for byte, and the instrument's copy, the edit buffer, the layer window's
// control and the mixer's cells agree.
#include "platform/Exceptions.h"
#include "editors/layer/MixerOnInstrument.h"
#include "support/PixelCompare.h"

#include <QScreen>

using namespace mixertest;

TEST_F(LayerMixerOnInstrument, ThirtyTwoLayersChooseAColumnDragACellMuteAndSolo)
{
    hold(32);
    LayMix& w = openMixer();
    EXPECT_EQ(w.windowTitle(), "Layer Mixer");
    EXPECT_EQ(w.width(), LayMix::kWidth);
    // The default columns, every row of the 32 shown.
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (std::array<Int, 5>{2, 3, 4, 5, 7}));
    for (Int r = 0; r < 32; ++r) {
        EXPECT_TRUE(w.ParL(0, r)->isVisibleTo(&w)) << r;
        EXPECT_TRUE(w.MuteL(r)->isVisibleTo(&w)) << r;
    }
    EXPECT_EQ(w.ScrollB->maximum(), 31);

    // Column 1 takes "Level" from its header's menu: every row shows its layer's level.
    bool chosen = false;
    chooseInNextMenu("AMP", "Level", chosen);
    ParameterLAY& header = *w.LabP(1);
    ctl::click(header, header.width() / 2, 8);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[1], 76);
    EXPECT_EQ(header.Value(), 76);
    EXPECT_EQ(header.ValueLabel, "Level");
    EXPECT_EQ(w.CTM[1], 3); // the level is a knob in the mixer
    for (Int r = 0; r < 32; ++r) {
        ParameterLAY& c = *w.ParL(1, r);
        EXPECT_EQ(c.ParamType, 76);
        EXPECT_EQ(c.CntType, 3);
        EXPECT_EQ(c.Min, -96);
        EXPECT_EQ(c.Max, 24);
        EXPECT_EQ(c.Value(), dat(int(r), 76));
    }

    // Row 20's level dragged 10 pixels up: 2 pixels a step, +5.
    const int row = 20;
    w.ScrollB->setValue(18);
    ParameterLAY& cell = *w.ParL(1, row);
    ASSERT_TRUE(cell.isVisibleTo(&w));
    EXPECT_EQ(cell.y(), (row - 18) * 90 + 18);
    const Int before = cell.Value();
    NRPN_Module::Reset_NRPNs();
    sim().transport().clearSent();
    const int x = int(cell.KnLeft) + 25;
    ctl::press(cell, x, 40);
    ctl::drag(cell, x, 30);
    ctl::release(cell, x, 30);
    const Int v = before + 5;
    EXPECT_TRUE(testsupport::settle()) << "what the drag set going has run";
    // The edit went out once, as one layer parameter message: class 2, layer 20, the level's address.
    const int b0 = 0xB0 | kChannel;
    const int wire = int(v + 8192);
    const std::vector<std::string> expected = {
        platform::bytesToString({b0, 110, 2}),        platform::bytesToString({b0, 111, row}),
        platform::bytesToString({b0, 112, 11}),       platform::bytesToString({b0, 113, 0}),
        platform::bytesToString({b0, 114, 1}),        platform::bytesToString({b0, 118, wire / 128}),
        platform::bytesToString({b0, 119, wire % 128}),
    };
    std::vector<std::string> cc;
    for (const auto& m : sim().transport().sent())
        if (m.size() == 3 && (uint8_t(m[0]) & 0xF0) == 0xB0)
            cc.push_back(m);
    EXPECT_EQ(cc, expected);
    EXPECT_EQ((sim().layerParameters[{kChannel, row, 11, 0, 1}]), v);
    // Edit buffer, instrument's copy, the program pages' cache and the mixer agree.
    EXPECT_EQ(dat(row, 76), v);
    EXPECT_EQ(simDat(row, 76), v);
    EXPECT_EQ(New_ProgramModule::PRG_LAY[kChannel][row][76], v);
    EXPECT_EQ(cell.Value(), v);

    // Mute row 20: the LED lights and the layer is muted (mode 2); dark again unmutes it alone.
    sim().transport().clearSent();
    LEDClass& mute = *w.MuteL(row);
    ctl::click(mute, 5, 5);
    const std::string h = sim().header();
    EXPECT_EQ(sim().transport().sent(), (std::vector<std::string>{h + platform::bytesToString({0x21, kChannel, row, 2, 0xF7})}));
    EXPECT_EQ(mute.Value, 1);
    EXPECT_EQ(Layer_Module::MuteL_ON[kChannel][row], 1);
    EXPECT_TRUE(testsupport::settle()) << "what the click set going has run";
    EXPECT_EQ((sim().layerMuted[{kChannel, row}]), 1);
    ctl::click(*w.MuteL(3), 5, 5);
    sim().transport().clearSent();
    ctl::click(mute, 5, 5);
    EXPECT_EQ(sim().transport().sent(), (std::vector<std::string>{h + platform::bytesToString({0x21, kChannel, row, 1, 0xF7})}));
    EXPECT_TRUE(testsupport::settle()) << "what the click set going has run";
    EXPECT_EQ((sim().layerMuted[{kChannel, row}]), 0);
    EXPECT_EQ((sim().layerMuted[{kChannel, 3}]), 1); // only that layer was unmuted
    EXPECT_EQ(w.MuteL(3)->Value, 1);

    // Solo row 19, then row 21: one solo at a time, on the instrument as on the LEDs.
    ctl::click(*w.SoloL(19), 5, 5);
    sim().transport().clearSent();
    ctl::click(*w.SoloL(21), 5, 5);
    EXPECT_EQ(sim().transport().sent(), (std::vector<std::string>{h + platform::bytesToString({0x22, kChannel, 21, 1, 0xF7})}));
    EXPECT_TRUE(testsupport::settle()) << "what the click set going has run";
    EXPECT_EQ(w.SoloL(19)->Value, 0);
    EXPECT_EQ(w.SoloL(21)->Value, 1);
    EXPECT_EQ((sim().layerSoloed[{kChannel, 19}]), 0);
    EXPECT_EQ((sim().layerSoloed[{kChannel, 21}]), 1);
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(LayerMixerOnInstrument, OneLayerProgramShowsOneRowAndTheLayerWindowAgrees)
{
    hold(1);
    // Slot 1, past the count, still holds a stereo layer with its key maps.
    platform::ByteBuffer stale = editBuffer().LAY_X[0].MLbL;
    editBuffer().Set_Layer(1, stale);
    ASSERT_TRUE(editBuffer().LAY_X[1].SetParameter(6, 1));
    ASSERT_TRUE(editBuffer().LAY_X[1].SetParameter(0, 21));
    ASSERT_TRUE(editBuffer().LAY_X[1].SetParameter(1, 22));
    ASSERT_EQ(editBuffer().LAY_X[1].valueOf(6), 1);
    CommandModule::Edit_Program(kChannel, true);
    EXPECT_TRUE(testsupport::settle()) << "the program window's own requests";
    CommandModule::Edit_Layer(kChannel, 0, true);
    EXPECT_TRUE(testsupport::settle()) << "the layer window's own requests";
    ASSERT_TRUE(D::LAYR_Win);
    LayMix& w = openMixer();
    // Row 0 only: the other rows, their LEDs and cells are hidden and take no keys.
    EXPECT_TRUE(w.ParL(0, 0)->isVisibleTo(&w));
    for (Int r = 1; r < 32; ++r) {
        EXPECT_FALSE(w.ParL(0, r)->isVisibleTo(&w)) << r;
        EXPECT_FALSE(w.MuteL(r)->isVisibleTo(&w)) << r;
        EXPECT_FALSE(w.ParK1(r)->isVisibleTo(&w)) << r;
    }
    EXPECT_EQ(w.ScrollB->maximum(), 0);
    // A row past the last layer keeps its controls as they were made, whatever its slot holds.
    EXPECT_EQ(w.ParS(1)->Value(), 0);
    EXPECT_EQ(w.ParK1(1)->Value(), 0);
    EXPECT_EQ(w.ParK2(1)->Value(), 0);

    // Column 0 ("XPose", a value box): the arrow keys step the cell last entered.
    ParameterLAY& cell = *w.ParL(0, 0);
    ASSERT_EQ(cell.ParamType, 2);
    const Int before = dat(0, 2);
    enter(cell);
    EXPECT_EQ(w.ActCnt, 1000);
    sim().transport().clearSent();
    ctl::key(w, Qt::Key_Right);
    EXPECT_TRUE(testsupport::settle()) << "what the key set going has run";
    EXPECT_EQ(dat(0, 2), before + 1);
    EXPECT_EQ(simDat(0, 2), before + 1);
    EXPECT_EQ(cell.Value(), before + 1);
    // The layer window shows layer 1 and agrees.
    QvrVirPRGCont* layerControl = New_ProgramModule::QVRLAY(2);
    ASSERT_NE(layerControl, nullptr);
    EXPECT_EQ(layerControl->mValue, before + 1);

    // Return opens the typed-value pop-up over the cell.
    ctl::key(w, Qt::Key_Return);
    ASSERT_TRUE(controls::CntCnt::exists());
    EXPECT_TRUE(controls::CntCnt::instance().isVisible());
    ASSERT_NE(controls::CntCnt::instance().Combo, nullptr);
    EXPECT_EQ(controls::CntCnt::instance().Combo->PLMP->Max, cell.Max);
    controls::CntCnt::instance().hide();

    // A cell of a layer the program does not have is hidden and takes no keys.
    enter(*w.ParL(0, 5));
    const std::size_t sent = sim().transport().sent().size();
    ctl::key(w, Qt::Key_Right);
    EXPECT_EQ(sim().transport().sent().size(), sent);

    // Mute and solo on the one layer.
    sim().transport().clearSent();
    ctl::click(*w.MuteL(0), 5, 5);
    ctl::click(*w.SoloL(0), 5, 5);
    const std::string h = sim().header();
    EXPECT_EQ(sim().transport().sent(), (std::vector<std::string>{h + platform::bytesToString({0x21, kChannel, 0, 2, 0xF7}),
                                                                   h + platform::bytesToString({0x22, kChannel, 0, 1, 0xF7})}));
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

namespace {

// A program whose layers differ in FX mode (0, 1, 2, 3), send type and timbre shift.
void varyLayers(MtnProgClass& program, testsupport::SimulatedInstrument& sim, int layers)
{
    ObjProgramClass stored;
    stored.CopyFrom(sim.editPrograms[kChannel]);
    for (int n = 0; n < layers; ++n) {
        LayerIntClass l;
        l.MLbL = stored.GET_Layer(n);
        l.SetParameter(280, n % 4);
        l.SetParameter(290, n % 2);
        l.SetParameter(278, 50 + n);
        l.SetParameter(7, n == 1 ? 10 : 0);
        l.SetParameter(6, n == 2 ? 1 : 0);
        stored.SET_Layer(n, l.MLbL);
    }
    sim.editPrograms[kChannel] = stored.DATA;
    program.CopyFrom_Obj(stored);
}

} // namespace

TEST_F(LayerMixerOnInstrument, CellsFollowTheLayersFxModeStereoAndTimbreShift)
{
    hold(4);
    varyLayers(editBuffer(), sim(), 4);
    LayMix& w = openMixer();
    w.ApplyARR(GEN_StrLayer_Module::Favourite{280, 281, 278, 277, 2});
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (std::array<Int, 5>{280, 281, 278, 277, 2}));
    auto shown = [&](Int c, Int r) { return w.ParL(c, r)->isVisibleTo(&w); };
    // Mode 0: no FX cells; 1: own FX and sends; 2: the other layer's FX; 3: 281 and own FX.
    EXPECT_FALSE(shown(1, 0) || shown(2, 0) || shown(3, 0));
    EXPECT_TRUE(shown(2, 1) && shown(3, 1) && !shown(1, 1));
    EXPECT_TRUE(shown(1, 2) && !shown(2, 2) && !shown(3, 2));
    EXPECT_TRUE(shown(1, 3) && shown(3, 3) && !shown(2, 3));
    EXPECT_EQ(w.ParL(2, 1)->Max, 100); // layer 2's send in percent
    EXPECT_EQ(w.ParL(2, 1)->Value(), 51);
    // XPose follows the timbre shift of its own layer.
    EXPECT_EQ(w.ParL(4, 1)->Min, 10 - 128);
    EXPECT_EQ(w.ParL(4, 0)->Min, -128);
    // The stereo layer alone shows its key map 2 box.
    EXPECT_TRUE(w.ParK2(2)->isVisibleTo(&w));
    EXPECT_FALSE(w.ParK2(1)->isVisibleTo(&w));

    // Layer 1's FX mode chosen from its cell's menu: its sends and insert chain appear.
    PopupMenu::setChooser([](const MenuTree::Node& root, int64_t, int64_t) -> std::optional<int64_t> {
        const MenuTree::Node* one = root.leafWithTag(1);
        return one ? std::optional<int64_t>(1) : std::nullopt;
    });
    ParameterLAY& mode = *w.ParL(0, 0);
    ctl::click(mode, int(mode.width()) / 2, 20);
    PopupMenu::setChooser({});
    EXPECT_TRUE(testsupport::settle()) << "what the choice set going has run";
    EXPECT_EQ(dat(0, 280), 1);
    EXPECT_EQ(simDat(0, 280), 1);
    EXPECT_TRUE(shown(2, 0) && shown(3, 0) && !shown(1, 0));
    EXPECT_EQ(w.ParL(2, 0)->Value(), 50);

    // A value menu's 999 (the last key map of a Key Map list) reads as dismissed: nothing is written.
    const Int keyMap = dat(0, 0);
    const std::size_t messages = sim().parameterMessages.size();
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 999; });
    w.Showpopup(0, 0, 0, 0, keyMap);
    PopupMenu::setChooser({});
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(dat(0, 0), keyMap);
    EXPECT_EQ(sim().parameterMessages.size(), messages);

    // The stereo switch of layer 1 turned on shows its key map 2 box.
    ParameterLAY& stereo = *w.ParS(1);
    ctl::click(stereo, int(stereo.KnLeft) + 5, int(stereo.KnTop) + 4);
    EXPECT_TRUE(testsupport::settle()) << "what the click set going has run";
    EXPECT_EQ(dat(1, 6), 1);
    ASSERT_FALSE(sim().parameterMessages.empty());
    // Layer 2's stereo switch reached the instrument (a bit of a packed setting there).
    EXPECT_EQ(sim().parameterMessages.back().address1, 1);
    EXPECT_TRUE(w.ParK2(1)->isVisibleTo(&w));

    // Showing rows 0..1 hides rows 2 and 3, and showing all again brings back only what applies.
    w.ShowMe(1);
    EXPECT_FALSE(w.MuteL(2)->isVisibleTo(&w));
    EXPECT_FALSE(shown(1, 2));
    w.ShowMe(31);
    EXPECT_TRUE(shown(1, 2));
    EXPECT_FALSE(shown(2, 2)); // mode 2 keeps its sends hidden
    EXPECT_FALSE(w.ParK2(3)->isVisibleTo(&w));
}

TEST_F(LayerMixerOnInstrument, TransposeAndPitchRangesMoveWithTheTimbreShiftAndAnUnlistedNumberKeepsItsValue)
{
    hold(2);
    LayMix& w = openMixer();
    struct Case {
        Int shift, parameter, min, max;
    };
    for (const Case c : {Case{10, 2, -118, 137}, Case{10, 218, -138, 117}, Case{-60, 2, -188, 67},
                         Case{-60, 218, -68, 187}}) {
        editBuffer().LAY_X[0].SetParameter(7, c.shift);
        w.PrepareMix(D::CUR_CHANNEL, 0, c.parameter, 1);
        EXPECT_EQ(w.ParL(1, 0)->Min, c.min) << c.shift << " " << c.parameter;
        EXPECT_EQ(w.ParL(1, 0)->Max, c.max) << c.shift << " " << c.parameter;
        EXPECT_TRUE(w.ParL(1, 0)->isVisibleTo(&w));
    }
    // The values are those of the channel asked for; the layer count stays the current one's.
    {
        const std::size_t other = (static_cast<std::size_t>(D::CUR_CHANNEL) + 1) % 16;
        ASSERT_TRUE(Program_Banks_Module::MtnEDIT[other]);
        MtnProgClass& elsewhere = Program_Banks_Module::MtnEDIT[other]();
        const Int keptShift = elsewhere.LAY_X[0].valueOf(7), keptPose = elsewhere.LAY_X[0].valueOf(2);
        elsewhere.LAY_X[0].SetParameter(7, 20);
        elsewhere.LAY_X[0].SetParameter(2, 33);
        w.PrepareMix(Int(other), 0, 2, 1);
        EXPECT_EQ(w.ParL(1, 0)->Min, -108);
        EXPECT_EQ(w.ParL(1, 0)->Max, 147);
        EXPECT_EQ(w.ParL(1, 0)->Value(), 33);
        EXPECT_TRUE(w.ParL(1, 0)->isVisibleTo(&w));
        elsewhere.LAY_X[0].SetParameter(7, keptShift);
        elsewhere.LAY_X[0].SetParameter(2, keptPose);
    }
    // 150 is in no table: range 0 to 0, the cell keeps what it showed.
    const Int before = w.ParL(1, 0)->Value();
    // A cell or parameter outside the tables fails.
    EXPECT_THROW(w.PrepareMix(D::CUR_CHANNEL, 0, 501, 1), platform::OutOfBoundsException);
    EXPECT_THROW(w.PrepareMix(D::CUR_CHANNEL, 32, 2, 1), platform::OutOfBoundsException);
    EXPECT_THROW(w.PrepareMix(D::CUR_CHANNEL, 0, 2, 5), platform::OutOfBoundsException);
    for (Int row : {Int(-1), Int(32)})
        EXPECT_THROW(w.UpdateOther(0, row, 7, 0), platform::OutOfBoundsException) << row;
    w.PrepareMix(D::CUR_CHANNEL, 0, 150, 1);
    EXPECT_EQ(w.ParL(1, 0)->Min, 0);
    EXPECT_EQ(w.ParL(1, 0)->Max, 0);
    EXPECT_EQ(w.ParL(1, 0)->Value(), before);
    // A row at or beyond the layer count stays hidden.
    w.PrepareMix(D::CUR_CHANNEL, 2, 2, 1);
    EXPECT_FALSE(w.ParL(1, 2)->isVisibleTo(&w));

    // Under the program's FX an own-FX cell takes its value though hidden; a send keeps its own.
    editBuffer().LAY_X[0].SetParameter(280, 0);
    editBuffer().LAY_X[0].SetParameter(277, 3);
    editBuffer().LAY_X[0].SetParameter(278, 77);
    w.PrepareMix(D::CUR_CHANNEL, 0, 277, 1);
    EXPECT_EQ(w.ParL(1, 0)->Value(), 3);
    EXPECT_FALSE(w.ParL(1, 0)->isVisibleTo(&w));
    w.PrepareMix(D::CUR_CHANNEL, 0, 278, 1);
    EXPECT_EQ(w.ParL(1, 0)->Value(), 3);
    EXPECT_FALSE(w.ParL(1, 0)->isVisibleTo(&w));
}

TEST_F(LayerMixerOnInstrument, LoadedValuesAndAnUndefinedFxMode)
{
    hold(2);
    LayMix& w = openMixer();
    LayerIntClass& layer = editBuffer().LAY_X[0];
    // A cell loaded on its own: 4 takes the value, 112 and 218 keep what the cell showed.
    ParameterLAY& c = *w.ParL(2, 0);
    layer.SetParameter(4, 9);
    layer.SetParameter(112, 3);
    layer.SetParameter(218, 5);
    w.SetValues(c, 0, 4);
    EXPECT_EQ(c.Value(), 9);
    w.SetValues(c, 0, 112);
    EXPECT_EQ(c.Value(), 9);
    w.SetValues(c, 0, 218);
    EXPECT_EQ(c.Value(), 9);

    // The FX mode column set up for a mode the instrument does not define leaves the other
    // columns' routing cells as they were; mode 2 then shows "Use FX From Layer".
    layer.SetParameter(280, 1);
    w.ApplyARR(GEN_StrLayer_Module::Favourite{281, 278, 280, 3, 4});
    ASSERT_FALSE(w.ParL(0, 0)->isVisibleTo(&w));
    ASSERT_TRUE(w.ParL(1, 0)->isVisibleTo(&w));
    layer.SetParameter(280, 3);
    ASSERT_EQ(layer.valueOf(280), 3);
    w.PrepareMix(D::CUR_CHANNEL, 0, 280, 2);
    EXPECT_FALSE(w.ParL(0, 0)->isVisibleTo(&w));
    EXPECT_TRUE(w.ParL(1, 0)->isVisibleTo(&w));
    layer.SetParameter(280, 2);
    w.PrepareMix(D::CUR_CHANNEL, 0, 280, 2);
    EXPECT_TRUE(w.ParL(0, 0)->isVisibleTo(&w));
    EXPECT_FALSE(w.ParL(1, 0)->isVisibleTo(&w));
}

TEST_F(LayerMixerOnInstrument, KeysBeforeAnyControlIsNamedAndKeyMap2NamedOnLeaving)
{
    hold(2);
    LayMix& w = openMixer();
    ASSERT_EQ(w.ActCnt, 0);
    sim().transport().clearSent();
    // Arrows are handled and change nothing; Return and Enter open nothing and are not handled;
    // Tab is never handled.
    for (int code : {28, 29, 30, 31})
        EXPECT_TRUE(w.Event_KeyDown(code, std::string(1, char(code)), false)) << code;
    for (int code : {3, 13, 9})
        EXPECT_FALSE(w.Event_KeyDown(code, std::string(1, char(code)), false)) << code;
    EXPECT_TRUE(sim().transport().sent().empty());
    EXPECT_FALSE(controls::CntCnt::exists() && controls::CntCnt::instance().isVisible());
    // Key map 2 names itself when the pointer leaves it, not when it enters.
    editBuffer().LAY_X[1].SetParameter(6, 1);
    w.applyRowVisibility(1);
    ParameterLAY& k2 = *w.ParK2(1);
    ASSERT_TRUE(k2.isVisibleTo(&w));
    QEvent in(QEvent::Enter), out(QEvent::Leave);
    QApplication::sendEvent(&k2, &in);
    EXPECT_EQ(w.ActCnt, 0);
    QApplication::sendEvent(&k2, &out);
    EXPECT_EQ(w.ActCnt, 201);
}

// A two-state cell's menu toggles its layer's value whatever the parameter: an ASR 2 cell given
// the range 0 to 1 is toggled with the program's Globals on, which holds back its drags.
TEST_F(LayerMixerOnInstrument, ATwoStateCellsMenuTogglesItsLayerWhateverTheParameter)
{
    hold(2);
    LayMix& w = openMixer();
    w.ApplyARR(GEN_StrLayer_Module::Favourite{92, 2, 76, 4, 7});
    editBuffer().GlobalsON = true;
    ParameterLAY& cell = *w.ParL(0, 1);
    cell.SetMinMax(0, 1, false);
    const Int toggled = cell.Value() == 0 ? 1 : 0;
    w.ParV_ShowMenu(0, 1);
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(dat(1, 92), toggled);
    EXPECT_EQ(simDat(1, 92), toggled);
    editBuffer().GlobalsON = false;
}

TEST_F(LayerMixerOnInstrument, RefusedEditsLeaveTheCellShowingTheLayer)
{
    hold(2);
    LayMix& w = openMixer();
    w.ApplyARR(GEN_StrLayer_Module::Favourite{93, 301, 76, 4, 7});
    // With the program's Globals on, ASR 2 is the program's: a drag sends nothing.
    editBuffer().GlobalsON = true;
    ParameterLAY& asr = *w.ParL(0, 1);
    ASSERT_EQ(asr.CntType, 3);
    const Int before = asr.Value();
    sim().transport().clearSent();
    const int x = int(asr.KnLeft) + 25;
    ctl::press(asr, x, 40);
    ctl::drag(asr, x, 20);
    ctl::release(asr, x, 20);
    EXPECT_TRUE(sim().transport().sent().empty());
    EXPECT_EQ(asr.Value(), before);
    EXPECT_EQ(dat(1, 93), before);
    editBuffer().GlobalsON = false;

    // A step of the alternative input's cell is refused too; its value box shows what it holds.
    ParameterLAY& alt = *w.ParL(1, 0);
    enter(alt);
    ctl::key(w, Qt::Key_Right);
    EXPECT_TRUE(sim().transport().sent().empty());
    EXPECT_EQ(alt.Value(), dat(0, 301));

    // A favourite in the stored byte form, and parameter numbers above 255 kept whole.
    w.ApplyARR(std::string("\x4C\x02", 2));
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (std::array<Int, 5>{76, 2, 76, 4, 7}));
    w.ApplyARR(GEN_StrLayer_Module::Favourite{300, 326, 277, 323, 281});
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (std::array<Int, 5>{300, 326, 277, 323, 281}));
    EXPECT_EQ(w.LabP(1)->ValueLabel, "Out Pan");
    w.ApplyARR(std::string());
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[0], 300);
    // A number past the header's range is stored for its column, which is not set up again.
    w.ApplyARR(GEN_StrLayer_Module::Favourite{300, 326, 600, 323, 281});
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[2], 600);
    EXPECT_EQ(w.LabP(2)->Value(), 277);
    EXPECT_EQ(w.ParL(2, 0)->ParamType, 277);
    w.ApplyARR(GEN_StrLayer_Module::Favourite{300, 326, 277, 323, 281});

    // A column's look by its parameter: a slider becomes a knob; a number without a look keeps
    // the previous one; a column outside 0..4 changes nothing.
    w.SetParLayControl(0, 15);
    EXPECT_EQ(w.CTM[0], 3);
    EXPECT_TRUE(w.HB[0]);
    EXPECT_EQ(w.LW[0], 60);
    w.SetParLayControl(3, 2);
    w.SetParLayControl(3, 200);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[3], 200);
    EXPECT_EQ(w.CTM[3], 5);
    EXPECT_EQ(w.LW[3], 60);
    const auto columns = GEN_StrLayer_Module::PARAMLAY;
    w.SetParLayControl(7, 76);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, columns);
}

TEST_F(LayerMixerOnInstrument, ClosingWhileAColumnIsSetUpOrTheProgramIsReceived)
{
    hold(8);
    LayMix& w = openMixer();
    QPointer<LayMix> mixer(&w);
    // The column set-up yields after each row; the window closed meanwhile closes once that
    // column is set up, and the columns after it are not. The set-up runs from an event, as a
    // favourite chosen in the organiser does.
    const auto before = GEN_StrLayer_Module::PARAMLAY;
    platform::setYieldEnabled(true);
    QTimer::singleShot(0, &w, [&w] {
        QTimer::singleShot(0, &w, [&w] { w.close(); });
        w.ApplyARR(GEN_StrLayer_Module::Favourite{76, 79, 2, 3, 4});
    });
    EXPECT_TRUE(testsupport::pumpUntil([&] { return mixer.isNull(); })) << "the mixer closed meanwhile goes";
    platform::setYieldEnabled(false);
    EXPECT_EQ(D::LayMix_Win, 0);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[0], 76);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[1], before[1]) << "no column is set up after the close";

    // A receive whose window closes before the program has arrived sets nothing up.
    LayMix& again = openMixer();
    GEN_StrLayer_Module::PARAMLAY[0] = 278;
    ctl::click(*again.ButC(0), 5, 5);
    again.close();
    EXPECT_TRUE(receiveRunEnded()) << "the receive run ends";
    testsupport::pumpFor(30); // nothing the run left may make a mixer again
    EXPECT_FALSE(LayMix::exists());
}

TEST_F(LayerMixerOnInstrument, StoredColumnsStayUnlessTheFirstIsZeroAndTheHeaderWrapsToXPose)
{
    hold(2);
    GEN_StrLayer_Module::PARAMLAY = {326, 0, 0, 0, 0};
    LayMix& w = openMixer();
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (std::array<Int, 5>{326, 0, 0, 0, 0}));
    // Stepping up from the last number that names a parameter starts again at "XPose".
    ParameterLAY& header = *w.LabP(0);
    ctl::wheel(header, 60, 8, Win_Manage_Module::Pref_Control[0] > 0);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[0], 2);
    EXPECT_EQ(header.ValueLabel, "XPose");
    w.close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !LayMix::exists(); }));
    GEN_StrLayer_Module::PARAMLAY = {0, 9, 9, 9, 9};
    openMixer();
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (std::array<Int, 5>{2, 3, 4, 5, 7}));
}

TEST_F(LayerMixerOnInstrument, HeaderWheelAndResizing)
{
    hold(3);
    LayMix& w = openMixer();
    // The wheel over a header steps to the next number that names a parameter: 7 -> 8.
    ParameterLAY& header = *w.LabP(4);
    ASSERT_EQ(header.Value(), 7);
    ctl::wheel(header, 60, 8, Win_Manage_Module::Pref_Control[0] > 0);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[4], 8);
    EXPECT_EQ(header.ValueLabel, "Playback Mode");
    EXPECT_EQ(w.ParL(4, 0)->ParamType, 8);
    // Wider and taller: the scroll bar follows the right edge, nothing else moves; never narrower.
    const QPoint cell = w.ParL(2, 1)->pos();
    w.resize(1300, 700);
    EXPECT_EQ(w.ScrollB->x(), 1300 - w.ScrollB->width());
    EXPECT_EQ(w.ScrollB->height(), 700);
    EXPECT_EQ(w.ParL(2, 1)->pos(), cell);
    EXPECT_EQ(w.minimumWidth(), LayMix::kWidth);
    EXPECT_EQ(w.minimumHeight(), 64);

    // Tab walks the form's order: buttons, headers, then row 0's LEDs, stereo switch, key map
    // boxes and cells, then row 1's; the scroll bar takes no focus.
    std::vector<QWidget*> expected = {w.ButC(0), w.ButC(2), w.ButC(3)};
    for (Int c = 0; c < 5; ++c)
        expected.push_back(w.LabP(c));
    for (Int r = 0; r < 2; ++r) {
        expected.insert(expected.end(), {w.MuteL(r), w.SoloL(r), w.ParS(r), w.ParK1(r), w.ParK2(r)});
        for (Int c = 0; c < 5; ++c)
            expected.push_back(w.ParL(c, r));
    }
    std::vector<QWidget*> walked = {expected.front()};
    for (QWidget* x = expected.front()->nextInFocusChain(); walked.size() < expected.size() && x != expected.front();
         x = x->nextInFocusChain())
        if (x->focusPolicy() & Qt::TabFocus)
            walked.push_back(x);
    EXPECT_EQ(walked, expected);
    EXPECT_FALSE(w.ScrollB->focusPolicy() & Qt::TabFocus);
}

TEST_F(LayerMixerOnInstrument, AValueAndANameReceivedShowAtOnceOnTheKeptFacesAndRows)
{
    hold(2);
    LayMix& w = openMixer();
    ParameterLAY& cell = *w.ParL(0, 0);
    ParameterLAY& other = *w.ParL(0, 1);
    ASSERT_EQ(cell.ParamType, 2); // "XPose", a value box
    const Int old = dat(0, 2);
    const Int now = old == 5 ? -7 : 5;
    const QImage cellBefore = cell.grab().toImage();
    const QImage otherBefore = other.grab().toImage();
    const QImage windowBefore = w.grab().toImage();
    // The name stands at the left of the first row, right of "L.1:".
    const QRect nameArea(60, 24, 120, 16);

    // The instrument's copy changes behind the editor's back; the mixer's Receive brings it in.
    ObjProgramClass stored;
    stored.CopyFrom(sim().editPrograms[kChannel]);
    LayerIntClass l;
    l.MLbL = stored.GET_Layer(0);
    l.SetParameter(2, now);
    l.RenameLayer("Brass Swell");
    stored.SET_Layer(0, l.MLbL);
    sim().editPrograms[kChannel] = stored.DATA;
    ctl::click(*w.ButC(0), 5, 5);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return dat(0, 2) == now && cell.Value() == now; }, 30000));
    ASSERT_TRUE(receiveRunEnded()) << "the receive run ends";

    const QImage cellAfter = cell.grab().toImage();
    EXPECT_GT(testsupport::pixelsApart(cellBefore, cellAfter, cellAfter.rect()), 10);
    EXPECT_EQ(cell.ValueLabel.find(std::to_string(now)) != std::string::npos, true) << cell.ValueLabel;
    EXPECT_EQ(other.grab().toImage(), otherBefore);
    const QImage windowAfter = w.grab().toImage();
    EXPECT_GT(testsupport::pixelsApart(windowBefore, windowAfter, nameArea), 10);
    // Painted again with nothing changed, both stay as they are.
    EXPECT_EQ(cell.grab().toImage(), cellAfter);
    EXPECT_EQ(testsupport::pixelsApart(w.grab().toImage(), windowAfter, nameArea), 0);
}

namespace {

// What the screen shows of the window: its backing store, after the events that are due ran.
QImage onScreen(QWidget& w)
{
    QApplication::processEvents();
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint centreOf(const QWidget& control) { return control.geometry().center(); }

} // namespace

TEST_F(LayerMixerOnInstrument, TheWindowIsOneCanvasThatShowsWhatIsReceivedAndTakesThePointer)
{
    hold(2);
    LayMix& w = openMixer();
    ParameterLAY& cell = *w.ParL(0, 0);
    ParameterLAY& other = *w.ParL(0, 1);
    ASSERT_EQ(cell.ParamType, 2); // "XPose", a value box
    // The controls are drawn by the window itself: no child widget stands over a cell, an LED or
    // a button; only the scroll bar is a widget of its own.
    for (QWidget* c : std::initializer_list<QWidget*>{&cell, w.MuteL(0), w.ButC(0), w.LabP(0), w.ParK1(1)})
        EXPECT_EQ(w.childAt(centreOf(*c)), nullptr);
    EXPECT_EQ(w.childAt(w.ScrollB->geometry().center()), w.ScrollB);

    // A value and a name changed in the instrument, brought in by a click on Receive at its place
    // in the window: the screen shows both at once, the other row's cell stays as it was.
    const QImage before = onScreen(w);
    const Int old = dat(0, 2);
    const Int now = old == 5 ? -7 : 5;
    ObjProgramClass stored;
    stored.CopyFrom(sim().editPrograms[kChannel]);
    LayerIntClass l;
    l.MLbL = stored.GET_Layer(0);
    l.SetParameter(2, now);
    l.RenameLayer("Brass Swell");
    stored.SET_Layer(0, l.MLbL);
    sim().editPrograms[kChannel] = stored.DATA;
    ctl::click(w, centreOf(*w.ButC(0)).x(), centreOf(*w.ButC(0)).y());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return cell.Value() == now; }, 30000));
    ASSERT_TRUE(receiveRunEnded()) << "the receive run ends";
    const QImage after = onScreen(w);
    const QRect nameArea(60, 24, 120, 16);
    EXPECT_GT(testsupport::pixelsApart(before, after, cell.geometry()), 10);
    EXPECT_GT(testsupport::pixelsApart(before, after, nameArea), 10);
    EXPECT_EQ(testsupport::pixelsApart(before, after, other.geometry()), 0);
    // The telling pixels are the cell's own: where its face is opaque, the screen shows it.
    const QImage face = cell.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0, same = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (qAlpha(face.pixel(x, y)) == 255) {
                ++opaque;
                same += (face.pixel(x, y) & 0xFFFFFF) == (after.pixel(cell.x() + x, cell.y() + y) & 0xFFFFFF);
            }
    EXPECT_GT(opaque, 100);
    EXPECT_EQ(same, opaque);

    // The pointer on the window reaches the control under it: a drag on row 1's level knob steps
    // the layer's level, as a drag on the knob itself does.
    w.ApplyARR(GEN_StrLayer_Module::Favourite{76, 3, 4, 5, 7});
    ParameterLAY& level = *w.ParL(0, 1);
    ASSERT_EQ(level.CntType, 3);
    const Int was = dat(1, 76);
    const QPoint knob = level.pos() + QPoint(int(level.KnLeft) + 25, 40);
    ctl::press(w, knob.x(), knob.y());
    EXPECT_EQ(w.ActCnt, 1001); // entered on the way
    ctl::drag(w, knob.x(), knob.y() - 10);
    ctl::release(w, knob.x(), knob.y() - 10);
    EXPECT_TRUE(testsupport::settle()) << "what the drag set going has run";
    EXPECT_EQ(dat(1, 76), was + 5);
    EXPECT_EQ(simDat(1, 76), was + 5);
    EXPECT_EQ(level.Value(), was + 5);
    // Hovering another cell names it for the keys; a click on a mute LED mutes its layer.
    const QPoint xpose = centreOf(*w.ParL(4, 0));
    ctl::hover(w, xpose.x(), xpose.y());
    EXPECT_EQ(w.ActCnt, 5000);
    ctl::click(w, centreOf(*w.MuteL(1)).x(), centreOf(*w.MuteL(1)).y());
    EXPECT_EQ(w.MuteL(1)->Value, 1);
    EXPECT_EQ(Layer_Module::MuteL_ON[kChannel][1], 1);
    // A press on a header through the window opens its menu, which takes the release; the
    // pointer moving on then names the cell under it, and the next press reaches that cell.
    bool chosen = false;
    chooseInNextMenu("AMP", "Level", chosen);
    const QPoint menuBox = w.LabP(2)->pos() + QPoint(w.LabP(2)->width() / 2, 8);
    ctl::press(w, menuBox.x(), menuBox.y());
    if (!chosen)
        ctl::release(w, menuBox.x(), menuBox.y());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[2], 76);
    const QPoint row0 = centreOf(*w.ParL(3, 0));
    ctl::hover(w, row0.x(), row0.y());
    EXPECT_EQ(w.ActCnt, 4000);
    ctl::click(w, centreOf(*w.MuteL(0)).x(), centreOf(*w.MuteL(0)).y());
    EXPECT_EQ(w.MuteL(0)->Value, 1);
    // The wheel over a header steps its column's parameter.
    const QPoint header = w.LabP(4)->pos() + QPoint(60, 8);
    ctl::wheel(w, header.x(), header.y(), Win_Manage_Module::Pref_Control[0] > 0);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[4], 8);
    EXPECT_TRUE(testsupport::settle()) << "what the wheel set going has run";
    // Each of those shows on the screen as on the control itself.
    const QImage shown = onScreen(w);
    for (QWidget* c : std::initializer_list<QWidget*>{&level, w.MuteL(1), w.LabP(4)}) {
        const QImage own = c->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        int differ = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                if (qAlpha(own.pixel(x, y)) == 255)
                    differ += (own.pixel(x, y) & 0xFFFFFF) != (shown.pixel(c->x() + x, c->y() + y) & 0xFFFFFF);
        EXPECT_EQ(differ, 0) << c->geometry().x() << "," << c->geometry().y();
    }
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(LayerMixerOnInstrument, AnFxModeColumnShowsTheSendsOfItsRowWithTheRangeOfTheirType)
{
    hold(2);
    LayMix& w = openMixer();
    LayerIntClass& layer = editBuffer().LAY_X[0];
    // The send column set up under the program's FX: hidden, with its default range.
    layer.SetParameter(280, 0);
    layer.SetParameter(290, 1);
    layer.SetParameter(278, 40);
    w.PrepareMix(D::CUR_CHANNEL, 0, 278, 1);
    ASSERT_FALSE(w.ParL(1, 0)->isVisibleTo(&w));
    ASSERT_EQ(w.ParL(1, 0)->Max, 120);
    // The layer's own FX arrive with the send in percent; the mode column brings the send back
    // with the range of percent, not the one it was set up with.
    layer.SetParameter(280, 1);
    w.PrepareMix(D::CUR_CHANNEL, 0, 280, 0);
    EXPECT_TRUE(w.ParL(1, 0)->isVisibleTo(&w));
    EXPECT_EQ(w.ParL(1, 0)->Min, 0);
    EXPECT_EQ(w.ParL(1, 0)->Max, 100);
    EXPECT_EQ(w.ParL(1, 0)->Value(), 40);
}

TEST_F(LayerMixerOnInstrument, EveryRowFromTheTopRowOnStandsInItsSlotAndResizingMovesNoRow)
{
    hold(32);
    LayMix& w = openMixer();
    ASSERT_LT(w.height(), 32 * 90) << "rows past the window's foot";
    // The top of each of a row's controls, from the top of its cells: cells, stereo switch, key
    // map 1, the two LEDs, key map 2.
    auto expectRowAt = [&w](Int r, int top, const char* when) {
        for (Int k = 0; k < LayMix::kColumns; ++k)
            EXPECT_EQ(w.ParL(k, r)->y(), top) << when << ": row " << r << ", column " << k;
        EXPECT_EQ(w.ParS(r)->y(), top + 14) << when << ": row " << r;
        EXPECT_EQ(w.ParK1(r)->y(), top + 30) << when << ": row " << r;
        EXPECT_EQ(w.MuteL(r)->y(), top + 46) << when << ": row " << r;
        EXPECT_EQ(w.SoloL(r)->y(), top + 46) << when << ": row " << r;
        EXPECT_EQ(w.ParK2(r)->y(), top + 54) << when << ": row " << r;
    };
    for (Int r = 0; r < 32; ++r)
        expectRowAt(r, int(r * 90 + 18), "opened");
    w.ScrollB->setValue(5);
    for (Int r = 0; r < 32; ++r)
        expectRowAt(r, int(r < 5 ? r * 90 - 4000 : (r - 5) * 90 + 18), "scrolled to 5");
    // A taller window moves no row: the rows past its old foot already stand in their slots.
    w.resize(w.width(), w.height() + 400);
    for (Int r = 0; r < 32; ++r)
        expectRowAt(r, int(r < 5 ? r * 90 - 4000 : (r - 5) * 90 + 18), "taller");
    w.ScrollB->setValue(0);
    for (Int r = 0; r < 32; ++r)
        expectRowAt(r, int(r * 90 + 18), "scrolled back to 0");
}

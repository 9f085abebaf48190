// Where a control's changes, menu requests, releases and contextual clicks go by domain and
// group; what a domain not built yet does; the value each domain's store gives a control; and
// the control's own parameter message, byte for byte on the MIDI output.
#include "ControlTestBench.h"

#include "platform/Exceptions.h"

#include "controls/QvrVirFXMCont.h"

#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "platform/ByteBuffer.h"
#include "support/SimulatedInstrument.h"

using namespace testsupport;
using controls::Limit;
using controls::Route;
using controls::Source;

namespace {

// Routing tests read page->calls, where the bench records the route, the control and the arguments
// of a call, so they check where a request went without needing a working page.
class ControlRouting : public ControlTestBench {
protected:
    // Builds a 0 to 127 control unless told otherwise, and hands ownership to the caller. The
    // parameters run domain, group, index, whereas InitParams takes the index first and the group
    // next to last, so swapping two numbers here compiles and silently tests another route.
    std::unique_ptr<QvrVirPRGCont> control(int64_t domainType, int64_t group, int64_t index, int64_t min = 0,
                                           int64_t max = 127)
    {
        auto c = std::make_unique<QvrVirPRGCont>();
        c->InitBounds(0, 0, 80, 78, true, 0);
        c->InitParams(index, "p", domainType, min, max, -1, 5555, 0, 0, group, 1111);
        c->InitApear(3, 50, 0, false, true, 0);
        return c;
    }
};

} // namespace

TEST_F(ControlRouting, ValueChangesGoToThePageCallOfTheirDomainAndGroup)
{
    // A number used nowhere else in the test, so a chain of 17 in the recorded arguments can only
    // have come from Cur_Chain. BoxNo 6 below serves the same way for the box.
    ObjectModule::Cur_Chain = 17;
    struct Case {
        // Domain alone does not settle the route: 701 splits by group into ARP (470), EXTRA (480)
        // and PCMN (112), and 713 goes to ARP for group 470 but to STP for group 43. Domains 705
        // and 703 share one FX call.
        int64_t domainType, group, index;
        Route route;
    } cases[] = {
        {709, 10, 5, Route::LAYR_ValueChanged},   {709, 379, 505, Route::LAYR_ValueChangedM},
        {701, 470, 3, Route::ARP_ValueChanged},   {701, 480, 3, Route::EXTRA_ValueChanged},
        {701, 112, 37, Route::PCMN_ValueChanged}, {707, 1, 40, Route::ZuvL_ValueChanged},
        {711, 31, 6, Route::MST_ValueChanged},    {713, 470, 16, Route::ARP_ValueChanged},
        {713, 43, 93, Route::STP_ValueChanged},   {705, 1, 4, Route::FX_ValueChanged},
        {703, 3, 112, Route::FX_ValueChanged},    {799, 0, 250, Route::Send_NRPN_VPT},
    };
    for (const auto& c : cases) {
        auto ctl = control(c.domainType, c.group, c.index);
        ctl->MixP = 1;
        ctl->BoxNo = 6;
        // The record keeps growing, so without this the second case would already find two calls
        // and fail the count.
        page->calls.clear();
        ctl->CEXE_ValueChanged(4, 2, c.index, 20);
        ASSERT_EQ(page->calls.size(), 1u) << c.domainType;
        const auto& a = page->calls[0].args;
        EXPECT_EQ(page->calls[0].route, c.route) << c.domainType << "/" << c.group;
        EXPECT_EQ(a.value, 20);
        EXPECT_EQ(page->calls[0].control, ctl.get());
        // Index 505 of group 379 does not arrive whole: the page gets block 1 and field 5.
        if (c.route == Route::LAYR_ValueChangedM) {
            EXPECT_EQ(a.block, 1);
            EXPECT_EQ(a.field, 5);
        }
        // The FX call has to say which chain and box it means. Neither is an argument of
        // CEXE_ValueChanged; they are taken from the global current chain and the control's own
        // BoxNo.
        if (c.route == Route::FX_ValueChanged) {
            EXPECT_EQ(a.chain, 17);
            EXPECT_EQ(a.box, 6);
        }
    }
}

// The FX modulation cell set up as an info-table value reports as its table entry too.
TEST_F(ControlRouting, AModulationCellOfTheInfoTableGoesOutAsItsTableEntry)
{
    // The cell is a QvrVirFXMCont but is given domain 799, and that domain decides the route. Both
    // the call during a drag and the one at its end must take it, hence the loop over changing.
    QvrVirFXMCont cell;
    cell.InitBounds(0, 0, 80, 78, true, 0);
    cell.InitParams(250, "p", 799, -1, 127, -1, 5555, 0, 0, 0, 0);
    for (bool changing : {false, true}) {
        page->calls.clear();
        if (changing)
            cell.CEXE_ValueChanging(4, 2, 250, 20);
        else
            cell.CEXE_ValueChanged(4, 2, 250, 20);
        ASSERT_EQ(page->calls.size(), 1u) << changing;
        EXPECT_EQ(page->calls[0].route, Route::Send_NRPN_VPT) << changing;
        EXPECT_EQ(page->calls[0].args.value, 20);
    }
}

TEST_F(ControlRouting, MenusOpenSelectorsForTheParametersThatNameObjects)
{
    // Chain 9 and box 4 are set for every case, yet only the 705 row expects them. The 703 row
    // opens the same FX menu with both left at 0, unlike a value change, where 703 passes them on.
    ObjectModule::Cur_Chain = 9;
    struct Case {
        // Neighbouring indices differ on purpose: 277 opens the FX selector while 278 of the same
        // group gets the plain layer menu, and 93 opens the program selector while 94 gets the
        // setup menu.
        int64_t domainType, group, index;
        Route route;
        int64_t chain, box;
    } cases[] = {
        {709, 363, 277, Route::FXSelect_ShowMe, 0, 0}, {709, 363, 278, Route::LAYR_ShowMenu, 0, 0},
        {713, 43, 93, Route::ProgSelect_ShowMe, 0, 0}, {713, 43, 94, Route::STP_ShowMenu, 0, 0},
        {713, 470, 2, Route::ARP_ShowMenu, 0, 0},      {701, 480, 2, Route::EXTRA_ShowMenu, 0, 0},
        {701, 1, 2, Route::PCMN_ShowMenu, 0, 0},       {707, 1, 2, Route::ZuvL_ShowMenu, 0, 0},
        {711, 31, 6, Route::MST_ShowMenu, 0, 0},       {705, 1, 3, Route::FX_ShowMenu, 9, 4},
        {703, 7, 3, Route::FX_ShowMenu, 0, 0},
    };
    for (const auto& c : cases) {
        auto ctl = control(c.domainType, c.group, c.index);
        ctl->BoxNo = 4;
        page->calls.clear();
        ctl->CEXE_Show_Menu(3, 1, c.index, 12, -5, 7);
        ASSERT_EQ(page->calls.size(), 1u);
        const auto& a = page->calls[0].args;
        EXPECT_EQ(page->calls[0].route, c.route) << c.domainType << "/" << c.index;
        EXPECT_EQ(a.chain, c.chain);
        EXPECT_EQ(a.box, c.box);
        if (c.route == Route::FXSelect_ShowMe)
            EXPECT_EQ(a.mode, 504);
        // The program selector is told what it chooses for: layer 1 is the second argument of
        // CEXE_Show_Menu and value 12 the fourth.
        if (c.route == Route::ProgSelect_ShowMe) {
            EXPECT_EQ(a.key, "Szone");
            EXPECT_EQ(a.layer, 1);
            EXPECT_EQ(a.value, 12);
        }
    }
    // An info-table control reports value changes but has no menu, so the request must leave no
    // call behind.
    auto info = control(799, 0, 250);
    page->calls.clear();
    info->CEXE_Show_Menu(0, 0, 250, 1, 0, 0);
    EXPECT_TRUE(page->calls.empty());
}

TEST_F(ControlRouting, ReleasesAndContextualClicksHaveTheirOwnHooks)
{
    // Group and index stay fixed at 1 and 8, so the domain alone varies. Route::None marks domains
    // where neither a release nor a contextual click may reach the page.
    struct Case {
        int64_t domainType;
        Route up, right;
    } cases[] = {
        {709, Route::LAYR_Par_MouseUp, Route::LAYR_RightClick}, {703, Route::FX_Par_MouseUp, Route::FX_RightClick},
        {701, Route::PCMN_Par_MouseUp, Route::PCMN_RightClick}, {707, Route::ZuvL_Par_MouseUp, Route::ZuvL_RightClick},
        {711, Route::MST_Par_MouseUp, Route::MST_RightClick},   {713, Route::STP_Par_MouseUp, Route::STP_RightClick},
        {705, Route::None, Route::None},                        {799, Route::None, Route::None},
    };
    for (const auto& c : cases) {
        auto ctl = control(c.domainType, 1, 8);
        page->calls.clear();
        ctl->CEXE_MouseUp(0, 0, 8, 3);
        ctl->CEXE_RightClick(0, 0, 8, 3);
        if (c.up == Route::None) {
            EXPECT_TRUE(page->calls.empty()) << c.domainType;
            continue;
        }
        // The release was sent first, so it must be entry 0 and the click entry 1.
        ASSERT_EQ(page->calls.size(), 2u);
        EXPECT_EQ(page->calls[0].route, c.up);
        EXPECT_EQ(page->calls[1].route, c.right);
        EXPECT_EQ(page->calls[1].args.value, 0); // the value is not passed on with a click
    }
}

TEST_F(ControlRouting, ShowMenuOpensAtTheValueFieldOfTheRightEdge)
{
    // The control is 90 wide with a 70 wide value field against its right edge, so the field
    // starts at x 20 and y 14. The offsets are relative to the click at (30, 5): 90 - 70 - 30 =
    // -10 and 14 - 5 = 9, which lead from the click to that corner.
    auto box = make({0, 0, 90, 30, 1, 44, "Transpose", 701, -48, 48, -1, 0, 0, 10, 5, 70, 1, true, true, 50});
    box->Show_Menu(0, 0, 30, 5);
    ASSERT_EQ(page->calls.size(), 1u);
    EXPECT_EQ(page->calls[0].args.dx, 90 - 70 - 30);
    EXPECT_EQ(page->calls[0].args.dy, 14 - 5);
}

TEST_F(ControlRouting, ADomainNotBuiltYetLogsAndDoesNothingAndItsValueCannotBeRead)
{
    // With the domain's page taken away, sending and reading part ways: a change is logged and
    // dropped, while a read has no value to give and throws. The 4 must survive both, so neither
    // the 5 that was sent nor the failed read may touch mValue.
    controls::setDomain(711, nullptr);
    auto ctl = control(711, 31, 6);
    ctl->mValue = 4;
    ctl->CEXE_ValueChanged(0, 0, 6, 5);
    EXPECT_TRUE(logged("no page module for domain 711"));
    EXPECT_THROW(ctl->getValue(0, 0), platform::NilObjectException);
    EXPECT_EQ(ctl->mValue, 4);
    EXPECT_TRUE(page->calls.empty());
    // Codes the control does not know: stored only, nothing routed or logged as a failure.
    auto other = control(901, 0, 1);
    other->CEXE_ValueChanged(0, 0, 1, 2);
    other->SetValue(0, 0, 9);
    EXPECT_EQ(other->mValue, 9);
    other->ValueLab("x");
    EXPECT_EQ(other->ValueLabel, "x");
    EXPECT_TRUE(page->calls.empty());
}

TEST_F(ControlRouting, GetValueReadsEachDomainsStoreAndFollowsItsLimits)
{
    // The arguments after the source are the two keys given to getValue, the parameter index and
    // the stored value; an FX entry adds its box at the end.
    page->set(Source::PRG_LAY, 5, 3, 40, 77);
    auto layer = control(709, 10, 40);
    EXPECT_EQ(layer->getValue(5, 3), 77);
    EXPECT_EQ(layer->ValueLabel, "77");

    page->set(Source::PRG_LAY, 5, 3, 2, 4);
    page->limits[Limit::PRG_LAY_MIN_2] = -12;
    page->limits[Limit::PRG_LAY_MAX_2] = 12;
    // Created with 0 to 127 but read as -12 to 12: for this index the read also replaces the range
    // with the store's limits.
    auto xpose = control(709, 10, 2, 0, 127);
    EXPECT_EQ(xpose->getValue(5, 3), 4);
    EXPECT_EQ(xpose->Min, -12);
    EXPECT_EQ(xpose->Max, 12);

    page->set(Source::PRG_COM, 1, 0, 87, 3);
    page->limits[Limit::PRG_COM_MAX_87] = 9;
    auto c87 = control(701, 1, 87, 5, 20);
    c87->getValue(1, 0);
    EXPECT_EQ(c87->Min, 0); // 0, not Min
    EXPECT_EQ(c87->Max, 9);

    page->limits[Limit::PRG_Zuv_MAX_8] = 127;
    page->set(Source::PRG_Zuv, 1, 0, 71, 2);
    // Both controls start with the range 0 to 8 and the store offers 127 as limit. Index 71 must
    // keep its 8 and index 72 must take the 127, which pins the border between the two rules.
    page->set(Source::PRG_Zuv, 1, 0, 72, 2);
    auto o71 = control(707, 1, 71, 0, 8);
    auto o72 = control(707, 1, 72, 0, 8);
    o71->getValue(1, 0);
    o72->getValue(1, 0);
    EXPECT_EQ(o71->Max, 8);
    EXPECT_EQ(o72->Max, 127);

    page->set(Source::QVR_FXR, 0, 0, 7, 55, 3);
    // The entry lies under keys 0, 0, yet the read with 9, 9 finds it: an FX control is looked up
    // by its index and BoxNo, not by the arguments.
    auto fx = control(705, 1, 7);
    fx->BoxNo = 3;
    EXPECT_EQ(fx->getValue(9, 9), 55);

    page->set(Source::QVR_FXM, 0, 0, 4 + 60, 21);
    auto cell = control(703, 7, 4);
    // With Param 503, cell 4 reads entry 4 + 60 = 64, so Param shifts the index. Param 600 below
    // selects no entry, and the cell returns its own value, 8.
    cell->Param = 503;
    EXPECT_EQ(cell->getValue(0, 0), 21);
    cell->Param = 600;
    cell->mValue = 8;
    EXPECT_EQ(cell->getValue(0, 0), 8);

    page->set(Source::Setup, 0, 6, 12, 33);
    auto setup = control(713, 43, 12);
    EXPECT_EQ(setup->getValue(0, 6), 33);
    // Same domain as the setup control above, but group 470 reads the arpeggiator store. Its entry
    // lies under 0, 0 and is still found with 6 as second argument, which the setup store does
    // use.
    page->set(Source::ARP_VAL, 0, 0, 16, 1);
    auto arp = control(713, 470, 16);
    EXPECT_EQ(arp->getValue(0, 6), 1);

    auto info = control(799, 0, 250);
    info->mValue = 6;
    EXPECT_EQ(info->getValue(0, 0), 6);
}

TEST_F(ControlRouting, PedalParametersComeFromTheEditBuffer)
{
    // The two stores hold different values for the same parameter, so reading the wrong one gives
    // 99 instead of 1.
    page->set(Source::PRG_LAY, 0, 1, 25, 99); // not read for a pedal parameter
    page->set(Source::LayerPedal, 0, 1, 25, 1);
    auto pedal = control(709, 10, 25, 0, 1);
    EXPECT_EQ(pedal->getValue(0, 1), 1);
    EXPECT_EQ(pedal->ValueLabel, "1");
}

TEST_F(ControlRouting, AMissingStoreEntryFailsAndKeepsTheValueAndRange)
{
    auto layer = control(709, 10, 40);
    layer->mValue = 12;
    // Taken before the failing read, since a read may also replace the limits; the failure must
    // come before value or range is changed.
    const int64_t min = layer->Min, max = layer->Max;
    EXPECT_THROW(layer->getValue(15, 32), platform::OutOfBoundsException);
    EXPECT_EQ(layer->mValue, 12);
    EXPECT_EQ(layer->Min, min);
    EXPECT_EQ(layer->Max, max);
}

TEST_F(ControlRouting, PictureRequestRepaintsOnlyWhenTheValueChanged)
{
    page->set(Source::PRG_LAY, 0, 0, 40, 10);
    auto knob = make(knobRow(709));
    // This refers to the control's own picture and is not a copy, so the pixel scribbled into
    // ImageQ below shows through it.
    const QImage& first = knob->f_Image_X(0, 0);
    EXPECT_EQ(knob->iValue, 10);
    // Scribble on the picture: an unchanged value must not repaint over it.
    knob->ImageQ.setPixelColor(40, 40, QColor(255, 0, 255));
    knob->f_Image_X(0, 0);
    EXPECT_EQ(first.pixelColor(40, 40), QColor(255, 0, 255));
    // Moving the stored value from 10 to 11 makes it differ from iValue, the value last drawn, and
    // that forces the repaint that wipes the scribble.
    page->set(Source::PRG_LAY, 0, 0, 40, 11);
    knob->f_Image_X(0, 0);
    EXPECT_NE(knob->ImageQ.pixelColor(40, 40), QColor(255, 0, 255));
}

TEST_F(ControlRouting, ExceptionCodesComeFromTheModulatedParametersTypes)
{
    auto cell = control(703, 7, 0);
    struct Case {
        // The same display and unit types give different codes by Param: 90/26 is 1020 for 505 and
        // 1010 for 503, and 2/2 is 822 and 22. Types 0/7 count only for 505, and Params 501 and
        // 504 give 0.
        int64_t param, display, unit, code;
    } cases[] = {{505, 0, 7, 1030}, {505, 90, 26, 1020}, {505, 2, 2, 822}, {503, 90, 26, 1010},
                 {503, 2, 2, 22},   {503, 0, 7, 0},     {501, 90, 26, 0}, {504, 2, 2, 0}};
    for (const auto& c : cases) {
        cell->Param = c.param;
        cell->Display_Type = c.display;
        cell->Unit_type = c.unit;
        EXPECT_EQ(cell->FXM_Exceptions(), c.code) << c.param << " " << c.display << "/" << c.unit;
    }
    cell->Param = 505;
    cell->Display_Type = 0;
    // Unit type 8 gives the same 1030 as unit type 7 in the table. The code is worked out during
    // the change itself and travels with the call.
    cell->Unit_type = 8;
    page->calls.clear();
    cell->CEXE_ValueChanged(0, 0, 0, 5);
    EXPECT_EQ(page->calls[0].args.exceptionCode, 1030);
}

namespace {

// Runs the MIDI output against a simulated instrument, so a test can compare the bytes a control
// sends. The instrument is a member and is destroyed after TearDown, so it outlives the MIDI
// shutdown there.
class ControlMessages : public ControlTestBench {
protected:
    void SetUp() override
    {
        ControlTestBench::SetUp();
        MIDI_Module::resetState();
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        // The output is chosen before it is activated. If it does not open, the ASSERT ends SetUp
        // and the test body is skipped.
        MIDI_Module::MIDI_OUT_NUMBER = 0;
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        ASSERT_TRUE(sim.transport().outputOpen());
        // Forgets the address sent last, so the first message of a test carries all of it.
        // Clearing the record afterwards drops whatever the set-up itself sent.
        NRPN_Module::Reset_NRPNs();
        sim.transport().clearSent();
    }
    void TearDown() override
    {
        MIDI_OSX_Module::KillMIDI_OSX();
        ControlTestBench::TearDown();
    }
    // Joins the messages since the last call as hex, parted by bars, and empties the record, so
    // consecutive checks do not see each other's bytes.
    std::string sent()
    {
        std::string out;
        for (const auto& m : sim.transport().sent())
            out += (out.empty() ? "" : " | ") + platform::hexString(m);
        sim.transport().clearSent();
        return out;
    }
    // The control comes without an address of its own; a test gives it one through set_NRPN or
    // SetCont.
    std::unique_ptr<QvrVirPRGCont> control_for_master()
    {
        auto c = std::make_unique<QvrVirPRGCont>();
        c->InitBounds(0, 0, 90, 30, true, 1);
        c->InitParams(6, "Transpose", 711, -128, 100, 1, 5555, 0, 203, 31, 1111);
        c->InitApear(5, 70, 1, true, true, 50);
        return c;
    }
    SimulatedInstrument sim;
};

} // namespace

TEST_F(ControlMessages, OwnAddressGoesOutOnControllers110To119)
{
    auto transpose = control_for_master();
    // The five numbers become controllers 110 to 114 in this order: 14 is 0E on 6E, 1 is 01 on 71
    // and 29 is 1D on 72.
    transpose->set_NRPN(14, 0, 0, 1, 29);
    transpose->send_NRPN(0, -5);
    // value + 8192 = 8187: high 7 bits 63, low 7 bits 123
    EXPECT_EQ(sent(), "B0 6E 0E | B0 6F 00 | B0 70 00 | B0 71 01 | B0 72 1D | B0 76 3F | B0 77 7B");
    // The address is unchanged, so only its last part, controller 114, is repeated before the
    // value. 6 + 8192 = 8198 is 64 * 128 + 6, hence 40 and 06.
    transpose->send_NRPN(0, 6);
    EXPECT_EQ(sent(), "B0 72 1D | B0 76 40 | B0 77 06");
}

TEST_F(ControlMessages, AControlWithoutAnAddressSendsClassZeroToAddressZero)
{
    auto c = control_for_master();
    EXPECT_FALSE(c->hasAddress());
    // Sending is not refused: the five address controllers go out as 0, and 5 + 8192 = 8197 splits
    // into 64 and 5.
    c->send_NRPN(0, 5);
    EXPECT_EQ(sent(), "B0 6E 00 | B0 6F 00 | B0 70 00 | B0 71 00 | B0 72 00 | B0 76 40 | B0 77 05");
    // SetCont gives the address of an arpeggiator control.
    c->SetCont(16, "State", 0, 1, 713, 470, 5, 0, 2, 30);
    EXPECT_TRUE(c->hasAddress());
    // The first argument is the channel counted from 0, so 2 turns the status byte B0 into B2. The
    // 5, 0, 2 given to SetCont appear on controllers 112 to 114.
    c->send_NRPN(2, 1);
    EXPECT_EQ(sent(), "B2 6E 00 | B2 6F 00 | B2 70 05 | B2 71 00 | B2 72 02 | B2 76 40 | B2 77 01");
}

// The master control table on its own: the page rows as the four pages need them, the
// value-change dispatch (own address, the master object's sender, the power-off minutes, the
// controls that stand for nothing) on the simulated instrument, and which presses toggle and
// which open a menu.
#include "controls/QvrVirPRGCont.h"
#include "editors/global/MasterPage.h"
#include "editors/master/New_MasterControls.h"
#include "editors/select/SetupSel.h"
#include "model/MtnClass.h"
#include "midi/NRPN_Module.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"
#include "platform/Exceptions.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "tables/MasterPageDescriptors.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

namespace D = Declaration_Module;
namespace M = New_MasterModule;
using Int = int64_t;

namespace {

class MasterTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.transport().openOutput(0));
        if (!D::MtnMASTER)
            D::MtnMASTER.create();
        M::Initialize_MSTPAR();
        // A new instrument's address registers start at 0: the first message sends every one.
        NRPN_Module::Reset_NRPNs();
    }
    int sent(std::array<int, 6> address)
    {
        auto it = sim.parameterMemory.find(address);
        return it == sim.parameterMemory.end() ? -1000 : it->second;
    }
    testsupport::SimulatedInstrument sim;
};

// Dismisses the next pop-up menu; records that one opened, and in looked that it has looked.
void dismissNextMenu(bool& opened, bool* looked = nullptr)
{
    QTimer::singleShot(0, [&opened, looked] {
        if (looked)
            *looked = true;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = true;
            menu->close();
        }
    });
}

} // namespace

TEST_F(MasterTable, EveryPageRowFitsItsPageAndTheAddressesAreWhereTheyBelong)
{
    struct Page {
        int group, width, height;
        std::span<const int> list;
    };
    const Page pages[] = {{31, 246, 534, descriptors::main1Controls()},
                          {32, 240, 460, descriptors::main2Controls()},
                          {33, 260, 460, descriptors::midiControls()},
                          {35, 246, 460, descriptors::audioControls()}};
    const std::set<Int> withoutAddress = {43, 58, 400, 401, 206, 207, 242, 243, 209, 210};
    const std::set<Int> modal = {4, 6, 503, 505};
    for (const Page& pg : pages) {
        SCOPED_TRACE(pg.group);
        std::vector<QRect> places;
        for (int n : pg.list) {
            const QvrVirPRGCont& c = M::control(n);
            EXPECT_EQ(c.Group, pg.group) << n;
            EXPECT_EQ(c.xIndex, n);
            EXPECT_EQ(c.DomainType, 711);
            EXPECT_LE(c.Left + c.width, pg.width) << n;
            EXPECT_LE(c.Top + c.Height, pg.height) << n;
            EXPECT_EQ(c.NRPN_d == 0, withoutAddress.count(n) == 1) << n;
            EXPECT_EQ(c.popmode_modal, modal.count(n) == 1) << n;
            const QRect r(int(c.Left), int(c.Top), int(c.width), int(c.Height));
            for (const QRect& o : places)
                EXPECT_FALSE(r.intersects(o)) << n;
            places.push_back(r);
        }
    }
    // Every control of a page group is on its page.
    for (const auto& row : descriptors::masterPageRows())
        EXPECT_TRUE(descriptors::findMasterPageRow(row.control.index) == &row);
    EXPECT_EQ(M::control(211).NRPN_i, 1);
    EXPECT_EQ(M::control(14).Left, 176);
    EXPECT_EQ(M::control(400).Min, 20);
    EXPECT_EQ(M::control(400).Max, 320);
    EXPECT_EQ(M::control(400).CntType, 2);
    EXPECT_EQ(M::control(508).NRPN_d, 15);
    // The domain column as the rows give it: the synth destinations 1, the other audio rows 0.
    for (auto [n, domain] : std::vector<std::pair<int, Int>>{{500, 1}, {501, 1}, {502, 0}, {513, 0}, {59, 1}, {43, 0}})
        EXPECT_EQ(M::control(n).Domain, domain) << n;
    EXPECT_NE(M::MSTPAR(350), nullptr);
    EXPECT_NE(M::MSTPAR(520), nullptr);
    EXPECT_EQ(M::MSTPAR(351), nullptr);
    EXPECT_NE(M::MSTPAR(3162), nullptr) << "the FX rows are in the same table";
    // The FX routing blocks: 126 controls, the whole override block 3162-3175 among them.
    int held = 0;
    for (int base : {3000, 3100, 3200, 3300, 3400, 3500, 3600})
        for (int k = 0; k < 16; ++k)
            held += M::MSTPAR(base + k) != nullptr;
    for (int index = 3162; index <= 3175; ++index)
        held += M::MSTPAR(index) != nullptr;
    EXPECT_EQ(held, 126);
    EXPECT_EQ(M::control(3307).Left, 9 + 59 * 7);
    EXPECT_EQ(M::control(3307).Top, 7);
    EXPECT_EQ(M::control(3171).Left, 466);
    EXPECT_EQ(M::control(3173).Top, 250);
}

TEST_F(MasterTable, EditsGoByTheirOwnAddressOrThroughTheMasterObject)
{
    MasterClass& m = D::MtnMASTER();
    // Power-off time: the index stays in the master object, the minutes go out.
    for (auto [index, minutes] : std::vector<std::pair<Int, int>>{{3, 120}, {5, 480}, {0, 15}}) {
        M::control(106).PutValue(0, 0, index);
        EXPECT_EQ(m.read_Master(106), index);
        EXPECT_EQ(sent({0, 14, 0, 0, 0, 25}), minutes);
    }
    // Out of range: ignored.
    M::control(6).PutValue(0, 0, 101);
    M::control(6).PutValue(0, 0, -129);
    EXPECT_EQ(sent({0, 14, 0, 0, 0, 2}), -1000);
    M::control(6).PutValue(0, 0, -128);
    EXPECT_EQ(sent({0, 14, 0, 0, 0, 2}), -128);
    EXPECT_EQ(m.read_Master(6), -128);
    // A switch override and the tempo: the master object's sender.
    M::control(242).PutValue(0, 0, 1);
    EXPECT_EQ(m.read_Master(242), 1);
    EXPECT_NE(sent({0, 14, 0, 0, 2, 28}), -1000);
    M::control(400).PutValue(0, 0, 133);
    M::control(401).PutValue(0, 0, 7);
    EXPECT_EQ(sent({0, 5, 0, 5, 0, 24}), 133);
    EXPECT_EQ(sent({0, 5, 0, 5, 0, 25}), 7);
    EXPECT_EQ(m.r_MASTER_TEMPO_bpm(), 133);
    EXPECT_EQ(m.r_MASTER_TEMPO_Fraction(), 7);
    // A control that stands for nothing sends nothing.
    const std::size_t before = sim.received().size();
    M::control(3500).PutValue(0, 0, 1);
    EXPECT_EQ(sim.received().size(), before);
    // The refresh of a number that has no control raises, on the page too; a page draws any
    // master control it is given.
    EXPECT_THROW(M::MST_Update(450), platform::NilObjectException);
    MasterPage page(MasterPage::Kind::Main1);
    EXPECT_THROW(page.Par_SetValue(450), platform::NilObjectException);
    EXPECT_NO_THROW(page.Par_SetValue(8));
}

TEST_F(MasterTable, PressesToggleOrOpenTheValueMenu)
{
    MasterClass& m = D::MtnMASTER();
    // Main 1, range 0 to 1: toggled at once, no menu.
    m.write_Master(140, 0);
    M::control(140).mValue = 0;
    bool opened = false;
    bool looked = false;
    dismissNextMenu(opened, &looked);
    M::MST_ShowMenu(M::control(140), 140, 0, 0);
    EXPECT_EQ(m.read_Master(140), 1);
    // No menu ran its loop: the closer runs once the test's loop turns, and finds no menu.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return looked; })) << "the menu closer never ran";
    EXPECT_FALSE(opened);
    // "Key Velocity Map" (Main 2) and "Change Multi" (MIDI): a menu, dismissed, changes nothing.
    for (Int p : {241, 301, 340}) {
        SCOPED_TRACE(p);
        const Int before = m.read_Master(p);
        opened = false;
        dismissNextMenu(opened);
        M::MST_ShowMenu(M::control(p), p, 0, 0);
        EXPECT_TRUE(opened);
        EXPECT_EQ(m.read_Master(p), before);
    }
}

TEST_F(MasterTable, TheMultiSettingOfTheMIDIGroupOpensTheMultiSelector)
{
    if (!D::MtnOBJ)
        D::MtnOBJ.create();
    // No row describes a control 42; one of the MIDI group would pick a multi in the selector.
    QvrVirPRGCont& c = M::control(42);
    c.Group = descriptors::kGroupMidi;
    M::MST_ShowMenu(c, 42, 0, 0);
    ASSERT_TRUE(SetupSel::isOpen());
    EXPECT_EQ(SetupSel::existing()->TypeX, "M");
    SetupSel::existing()->close();
}

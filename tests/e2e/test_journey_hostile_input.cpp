// Malformed replies from the instrument while the editor runs with its windows open: master
// sections of the wrong length, program info and virtual-parameter parts cut short (down to one
// septet), arpeggiator, pads, FM and CC-sequencer blocks cut short or run long, a common part of
// the wrong length, and a flood of 2,000 error replies. The object
// store, the master and every channel's edit buffer stay exactly as they were; no modal box opens
// while the input is handled, and the one notice window counts what came.
#include "app/CommandModule.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "app/TMAIN.h"
#include "editors/layer/LAYR.h"
#include "editors/program/PrgCOMM.h"
#include "files/ObjectDataFiles.h"
#include "model/MasterClass.h"
#include "model/MtnClass.h"
#include "midi/MIDI_codec_Module.h"
#include "model/CCS_Class.h"
#include "model/FM_Class.h"
#include "model/MtnProgClass.h"
#include "platform/Notice.h"
#include "support/EditorOnSimulator.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace D = Declaration_Module;

namespace {

struct Snapshot {
    std::string store;
    std::vector<platform::ByteBuffer> master;
    std::vector<std::string> masterTexts;
    std::vector<int64_t> masterLists;
    std::vector<std::string> editBuffers;

    static Snapshot take()
    {
        Snapshot s;
        s.store = Mtn_File_Module::allDataText(*D::MtnOBJ);
        const MasterClass& m = D::MtnMASTER();
        s.master = {m.DAT_M, m.DAT_F, m.DAT_E, m.DAT_MESS};
        s.masterTexts = {m.Master_MIDI, m.FXData, m.VolpData};
        s.masterLists = m.V;
        s.masterLists.insert(s.masterLists.end(), m.ChannelProgram.begin(), m.ChannelProgram.end());
        s.masterLists.insert(s.masterLists.end(), D::CUR_Prg.begin(), D::CUR_Prg.end());
        s.masterLists.push_back(D::CUR_MULTI);
        for (int c = 0; c < 16; ++c) {
            MtnProgClass& p = Program_Banks_Module::MtnEDIT[std::size_t(c)]();
            std::string blocks = p.DAT_ARP.toString() + "|" + p.DAT_PAD.toString() + "|" +
                                 (p.CC_S ? p.CC_S->Data.toString() : std::string());
            for (int layer = 0; layer < 8; ++layer)
                blocks += "|" + (p.FM(layer) ? p.FM(layer)->DATA.toString() : std::string());
            s.editBuffers.push_back(p.DAT_I.toString() + "|" + p.DAT_VPS.toString() + "|" + p.Format_PRG(0) + "|" + blocks);
        }
        return s;
    }
};

int openMessageBoxes()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<QMessageBox*>(w) && w->isVisible();
    return n;
}

} // namespace

TEST(HostileInput, MalformedRepliesChangeNothingAndAFloodOfErrorsMakesOneNotice)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    auto& sim = editor.sim();
    TMAIN::instance().showMe();
    // Channel 1 edits the factory's first program.
    D::CUR_CHANNEL = 0;
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[0]();
    edit.CopyFrom_Obj(D::MtnOBJ->Program[1]);
    CommandModule::Edit_Program(0, true);
    ASSERT_TRUE(PrgCOMM::isOpen());
    CommandModule::Edit_Layer(0, 0, true);
    ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
    ASSERT_TRUE(testsupport::settle()); // the windows' own requests and their answers
    sim.setSilent(true);                // from here on only what the test sends arrives
    ASSERT_TRUE(testsupport::settle()); // what was still under way has run out
    // Every channel holds an info page and a parameter table that a cut part must not empty.
    for (int c = 0; c < 16; ++c) {
        Program_Banks_Module::MtnEDIT[std::size_t(c)]().CopyFrom_Info(platform::ByteBuffer::fromBytes({0, 1, 0, 0}));
        Program_Banks_Module::MtnEDIT[std::size_t(c)]().CopyFrom_VPS(platform::ByteBuffer::fromBytes({0, 1, 0, 0}));
    }
    const Snapshot before = Snapshot::take();
    const int modalBefore = testsupport::modalBoxesShown();

    auto dump = [&](int type, int id, int slot, int part, int sub, int mode, const std::string& data) {
        std::string m = sim.header() + platform::bytesToString({type, id / 128, id % 128, slot, part, sub, mode});
        return m + data + char(0xF7);
    };
    auto septets = [](std::size_t n, int value) { return std::string(n, char(value)); };
    std::vector<std::string> hostile;
    // Master sections of every wrong length, down to nothing and a lone septet.
    for (int part : {0, 1, 2, 5})
        for (std::size_t n : {std::size_t(1), std::size_t(7), std::size_t(46), std::size_t(228), std::size_t(230),
                              std::size_t(1200)})
            hostile.push_back(dump(4, 0, 0, part, 0, 1, septets(n, part + 1)));
    hostile.push_back(dump(4, 0, 0, 3, 0, 1, septets(20, 9))); // volume/pan without every channel
    hostile.push_back(dump(4, 0, 0, 3, 0, 1, septets(1, 9)));
    // Info page and parameter table parts without their whole block, on every channel.
    for (int channel = 0; channel < 16; ++channel)
        for (int part : {4, 5}) {
            hostile.push_back(dump(2, 0, channel, part, 0, 1, septets(1, 5)));
            hostile.push_back(dump(2, 0, channel, part, 0, 1, std::string("\x00\x00\x00\x28\x01\x02\x03", 7)));
        }
    // Blocks of a fixed length cut short or run long, on every channel: the arpeggiator's (a
    // classic block is 74 bytes behind its 4-byte header), the pads' (292), a layer's FM data
    // (1054) and a CC-sequencer block (its step count at byte 27 of the block).
    auto packedBytes = [](std::size_t n, int value) {
        platform::ByteBuffer b(n);
        for (std::size_t i = 0; i < n; ++i)
            b.setByte(i, value);
        const std::string p = MIDI_codec_Module::Data_Pack(b).toString();
        return p.substr(0, p.size() - 1);
    };
    for (int channel = 0; channel < 16; ++channel) {
        for (std::size_t n : {std::size_t(4 + 46), std::size_t(4 + 73), std::size_t(4 + 75)})
            hostile.push_back(dump(2, 0, channel, 6, 0, 1, packedBytes(n, 0)));
        hostile.push_back(dump(2, 0, channel, 11, 0, 1, packedBytes(291, 0)));
        hostile.push_back(dump(2, 0, channel, 9, 0, 1, packedBytes(1053, 1)));
        hostile.push_back(dump(2, 0, channel, 10, 0, 1, packedBytes(200, 1)));
    }
    // A common part of the wrong length.
    hostile.push_back(dump(2, 0, 0, 0, 0, 1, septets(10, 3)));
    for (const std::string& m : hostile)
        sim.send(m);
    // And the flood: error replies, of every code and for many objects.
    constexpr int kFlood = 2000;
    for (int i = 0; i < kFlood; ++i)
        sim.send(dump(2, 1 + i % 8191, 0, 0, 0, 2 + i % 126, "")); // 1 would be a data reply
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }, 30000));
    ASSERT_TRUE(testsupport::settle()); // what the replies set off has run
    testsupport::pumpFor(50);           // and a moment more, in which nothing may change

    const Snapshot after = Snapshot::take();
    EXPECT_TRUE(after.store == before.store) << "the object store changed";
    EXPECT_EQ(after.master, before.master);
    EXPECT_EQ(after.masterTexts, before.masterTexts);
    EXPECT_EQ(after.masterLists, before.masterLists);
    for (int c = 0; c < 16; ++c)
        EXPECT_TRUE(after.editBuffers[c] == before.editBuffers[c]) << "edit buffer of channel " << c + 1 << " changed";
    // No modal box; one notice window that counted the replies.
    EXPECT_EQ(testsupport::modalBoxesShown(), modalBefore);
    EXPECT_EQ(openMessageBoxes(), 1);
    ASSERT_TRUE(platform::noticeOpen());
    EXPECT_GE(platform::noticeCount(), kFlood);
    EXPECT_NE(platform::noticeCaption().find("messages; this is the latest"), std::string::npos);
    // The windows are still there for the musician.
    EXPECT_TRUE(PrgCOMM::isOpen());
    EXPECT_TRUE(LAYR::exists() && LAYR::instance().isVisible());
    if (LAYR::exists())
        delete &LAYR::instance();
    if (TMAIN* w = TMAIN::existing())
        delete static_cast<QWidget*>(w);
}

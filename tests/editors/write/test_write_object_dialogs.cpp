// The write dialogs of FX chains, algorithms, arpeggiator and CC-sequencer presets and the minor
// objects, on the whole editor and the simulated instrument, driven by real mouse and key events:
// an ID chosen, a name typed, Write pressed; the messages byte for byte, the instrument's copy and
// the editor's store agree. The same with the instrument refusing and not answering (the store
// keeps what it had), and names with letters outside ASCII.
#include "app/TMAIN.h"
#include "controls/ControlEvents.h"
#include "editors/write/WriteAlg.h"
#include "editors/write/WriteCommands.h"
#include "editors/write/WriteFX.h"
#include "editors/write/WriteObj.h"
#include "editors/write/WritePRG.h"
#include "editors/write/WritePresets.h"
#include "editors/write/WriteSTP.h"
#include "files/Default_Module.h"
#include "files/FileLimits.h"
#include "files/ObjectDataFiles.h"
#include "midi/ObjectModule.h"
#include "midi/PendingWrite.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"
#include "model/Win_Manage_Module.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"
#include "platform/Notice.h"
#include "platform/Timer.h"
#include "support/EditorOnSimulator.h"
#include "support/JourneyHelpers.h"
#include "support/ListRows.h"
#include "support/TestEnvironment.h"
#include "support/TextFit.h"
#include "support/WhileOpen.h"
#include "WriteDialogTabs.h"
#include "tables/FX_Module.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace D = Declaration_Module;
using testsupport::WhileOpen;

namespace {

using testsupport::clickButton;

using ctl::typeInto;

// Write in the save dialog of minor objects, and the wait for the write it defers: the dialog
// has closed, or the write has run and kept it open (a refused transfer).
bool writeMinorObject()
{
    clickButton(*WriteObj::existing()->WriteB);
    return testsupport::pumpUntil([] {
        WriteObj* d = WriteObj::existing();
        return !d || !d->isVisible() || d->TimerStart->mode() == platform::Timer::Mode::Off;
    });
}

namespace rows = testsupport::listrows;

std::string trimmed(std::string name)
{
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0'))
        name.pop_back();
    return name;
}

std::string nameField(const std::string& name)
{
    std::string n = name.substr(0, 16);
    n.resize(18, '\0');
    return n;
}

platform::ByteBuffer body(int seed, std::size_t size)
{
    platform::ByteBuffer b(size);
    for (std::size_t i = 0; i < size; ++i)
        b.setByte(i, uint8_t((seed + int(i) * 7) % 128));
    return b;
}

platform::ByteBuffer named(const std::string& name, const platform::ByteBuffer& rest)
{
    std::string n = name;
    n.resize(20, '\0');
    platform::ByteBuffer image = platform::ByteBuffer::fromString(n);
    image.append(rest);
    return image;
}

// The destination list's four columns: ID, name and the two empty ones, 60, 160 and 100 wide.
void expectFourColumns(const QTableView& list)
{
    EXPECT_EQ(rows::columns(list), 4);
    for (int c = 0; c < 4; ++c)
        EXPECT_FALSE(list.isColumnHidden(c)) << "column " << c;
    EXPECT_EQ(list.columnWidth(0), 60);
    EXPECT_EQ(list.columnWidth(1), 160);
    EXPECT_EQ(list.columnWidth(2), 100);
    // The list ends on a whole row: the lowest row in view is not cut at the bottom edge.
    const int inside = list.viewport()->height();
    EXPECT_GT(inside, 0);
    EXPECT_EQ(inside % list.verticalHeader()->defaultSectionSize(), 0) << "list inside " << inside;
}

// Every SysEx byte between F0 and F7 is 7-bit.
bool sevenBit(const std::string& m)
{
    for (std::size_t i = 1; i + 1 < m.size(); ++i)
        if (uint8_t(m[i]) >= 0x80)
            return false;
    return true;
}

class WriteObjectDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        WriteCommands::install();
    }
    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    std::string msg(std::initializer_list<int> bytes, const std::string& tail = {})
    {
        std::string m = sim().header();
        for (int b : bytes)
            m.push_back(char(b));
        m += tail;
        m.push_back(char(0xF7));
        return m;
    }
    std::vector<std::string> sentSince(std::size_t from)
    {
        const auto& all = sim().received();
        return {all.begin() + std::ptrdiff_t(std::min(from, all.size())), all.end()};
    }
    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(WriteObjectDialogs, AlgorithmWriteOffersTheFirstFreeIdAndStoresTheLayersAlgorithmThere)
{
    D::MtnOBJ->Alg[4096].CopyFrom(body(1, 24));
    D::MtnOBJ->Alg[4097].CopyFrom(body(2, 24));
    const platform::ByteBuffer edited = body(9, 24);
    sim().editAlgorithms[{0, 0}] = edited;
    std::vector<std::string> notes;
    Win_Manage_Module::PlayNoteON = [&](const std::string& key) { notes.push_back(key); };
    std::size_t opened = 0;
    WhileOpen<WriteAlg> user([&](WriteAlg& d) {
        opened = sim().received().size();
        EXPECT_EQ(d.windowTitle(), "Write Algorithm");
        expectFourColumns(*d.BankList);
        EXPECT_EQ(d.size(), QSize(454, 202));
        EXPECT_FALSE(d.EFT->isVisible());
        EXPECT_FALSE(d.NameText->isVisible());
        EXPECT_EQ(d.DestCap->text(), "Save alg as:");
        // The caption and the destination side by side, right of the list.
        EXPECT_EQ(d.DestID->y(), d.DestCap->y());
        EXPECT_GT(d.DestCap->x(), d.BankList->geometry().right());
        EXPECT_GT(d.DestID->x(), d.DestCap->geometry().right());
        EXPECT_EQ(testsupport::textCut(*d.DestCap), "");
        EXPECT_EQ(rows::text(*d.BankList, 0, 1), "Alg # 4096");
        EXPECT_EQ(rows::text(*d.BankList, 1, 1), "Alg # 4097");
        EXPECT_EQ(d.DestID->text(), "ID# 4098");
        EXPECT_EQ(rows::selected(*d.BankList), -1);
        // A letter plays a note and leaves the destination alone.
        d.BankList->setFocus();
        ctl::key(*d.BankList, Qt::Key_Z, "z");
        EXPECT_EQ(d.heldId(), 4098);
        clickButton(*d.WriteB);
    });
    TMAIN_Module::open("write-alg");
    ASSERT_TRUE(user.ran());
    EXPECT_EQ(notes, std::vector<std::string>{"z"});
    EXPECT_FALSE(WriteAlg::exists());
    // The save command for the layer went out; the instrument holds the algorithm under 4098 and
    // the editor's store takes it from the read-back.
    ASSERT_TRUE(testsupport::pumpUntil([] { return D::MtnOBJ->Alg[4098].OK(); }));
    EXPECT_EQ((sim().objects[{5, 4098}]), edited);
    EXPECT_EQ(D::MtnOBJ->Alg[4098].DATA, edited);
    bool saved = false;
    for (const auto& p : sim().parameterMessages)
        saved = saved || (p.msgClass == 11 && p.parameter == 7 && p.value == 4098);
    EXPECT_TRUE(saved);
    // The layer now plays the algorithm under its new ID.
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().layerAt(0).valueOf(300), 4098);
    for (const std::string& m : sentSince(opened))
        EXPECT_TRUE(sevenBit(m));
    EXPECT_FALSE(PendingWrite::waiting()); // the stored algorithm's arrival confirmed the save
    Win_Manage_Module::PlayNoteON = nullptr;

    // No instrument answering: whether it stored the algorithm is not known (its save has no
    // answer of its own), which is said, and the store keeps what it had; asked again once the
    // instrument answers, an algorithm it holds none of is said not written.
    sim().setSilent(true);
    WhileOpen<WriteAlg> silent([&](WriteAlg& d) {
        EXPECT_EQ(d.DestID->text(), "ID# 4099");
        clickButton(*d.WriteB);
    });
    TMAIN_Module::open("write-alg");
    ASSERT_TRUE(silent.ran());
    ASSERT_TRUE(PendingWrite::waiting());
    PendingWrite::timedOut();
    EXPECT_FALSE(D::MtnOBJ->Alg[4099].OK());
    EXPECT_NE(platform::noticeText().find("No instrument answered after the save of algorithm 4099 went: whether the "
                                          "instrument stored it is known once its copy is read back"),
              std::string::npos)
        << platform::noticeText();
    EXPECT_EQ(platform::noticeText().find("was not written"), std::string::npos) << platform::noticeText();
    sim().setSilent(false);
    sim().dumpErrors[{5, 4099, 32, 0, 0}] = testsupport::SimulatedInstrument::kNotPresentCode;
    platform::closeNotice();
    PendingWrite::askUnreadAgain();
    ASSERT_TRUE(testsupport::pumpUntil([] { return platform::noticeText().find("was not written") != std::string::npos; }))
        << platform::noticeText();
    EXPECT_NE(platform::noticeText().find("Algorithm 4099 was not written: the instrument holds none under its ID"),
              std::string::npos)
        << platform::noticeText();
    EXPECT_FALSE(D::MtnOBJ->Alg[4099].OK());
}

// The turns of the event loop while a dialog stands made but not yet shown: its list's fill.
template <class Dialog>
int turnsWhileFilling(const std::function<void()>& open)
{
    int whileFilling = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&whileFilling] {
        if (Dialog* d = Dialog::existing(); d && !d->isVisible())
            ++whileFilling;
    });
    turns.start();
    platform::setYieldEnabled(true);
    WhileOpen<Dialog> user([](Dialog& d) { clickButton(*d.CancelB); });
    open();
    platform::setYieldEnabled(false);
    turns.stop();
    EXPECT_TRUE(user.ran());
    return whileFilling;
}

// A dialog's list is filled in a pass over its rows, the rows made as the list draws them: the
// pass gives the event loop a turn for each row (the CC-sequencer preset dialog's none).
TEST_F(WriteObjectDialogs, EachListsFillGivesTheEventLoopATurnForEachRow)
{
    struct Case {
        const char* dialog;
        int turns;
        int rows;
    };
    const Case cases[] = {
        {"program", turnsWhileFilling<WritePRG>([] { WritePRG::instance().ShowMe(4100, 987, "Loaded", 1, 0); }), 4096},
        {"multi", turnsWhileFilling<WriteSTP>([] { WriteSTP::instance().ShowMe(0, 988, "Loaded", 0); }), 4096},
        {"algorithm", turnsWhileFilling<WriteAlg>([] { WriteAlg::instance().ShowMe(0, WriteAlg::kLoaderMode); }), 4096},
        {"FX chain", turnsWhileFilling<WriteFX>([] { WriteFX::instance().ShowMe(4096, WriteFX::kWriteEdited, 0, "Chain"); }),
         4096},
        {"arp preset", turnsWhileFilling<WriteARP>([] { WriteARP::instance().ShowWrite(WriteARP::kArpPreset, "Arp"); }),
         4096},
        {"velocity pattern",
         turnsWhileFilling<WriteObj>([] { WriteObj::ShowMe(100, 164, 0, named("Old", body(5, 60)), "Old"); }), 4096},
        {"CC sequencer preset",
         turnsWhileFilling<WriteCCS>([] { WriteCCS::instance().ShowWrite(WriteCCS::kCCSPreset, "Seq"); }), 0},
    };
    for (const Case& c : cases) {
        EXPECT_GE(c.turns, c.rows) << c.dialog;
        EXPECT_LE(c.turns, c.rows + 2) << c.dialog;
    }
}

TEST_F(WriteObjectDialogs, AlgorithmWriteKeepsAClickedOccupiedRowAndEscapeWritesNothing)
{
    D::MtnOBJ->Alg[4096].CopyFrom(body(1, 24));
    const platform::ByteBuffer old = D::MtnOBJ->Alg[4096].DATA;
    WhileOpen<WriteAlg> loader([&](WriteAlg& d) {
        rows::click(*d.BankList, 0);
        EXPECT_EQ(d.heldId(), 4096); // occupied, and kept
        EXPECT_EQ(d.DestID->text(), "As ID# 4096");
        EXPECT_EQ(testsupport::textCut(*d.DestID), "");
        clickButton(*d.WriteB);
    });
    const WriteChoice chosen = WriteAlg::instance().ShowMe(1100, WriteAlg::kLoaderMode);
    ASSERT_TRUE(loader.ran());
    EXPECT_TRUE(chosen.written);
    EXPECT_EQ(chosen.id, 4096);
    EXPECT_EQ(D::MtnOBJ->Alg[4096].DATA, old); // the loader's mode sends nothing itself

    const std::size_t before = sim().received().size();
    WhileOpen<WriteAlg> escape([&](WriteAlg& d) { ctl::key(*d.BankList, Qt::Key_Escape); });
    const WriteChoice none = WriteAlg::instance().ShowMe(0, WriteAlg::kWriteEdited);
    ASSERT_TRUE(escape.ran());
    EXPECT_FALSE(none.written);
    EXPECT_EQ(sim().received().size(), before);
}

namespace {

struct FXWrite : WriteObjectDialogs {
    void SetUp() override
    {
        WriteObjectDialogs::SetUp();
        ObjectModule::Cur_Chain = 32;
        chainBody = D::MtnOBJ->FXXChain[1].DATA.mid(20, D::MtnOBJ->FXXChain[1].DATA.size() - 20);
        ASSERT_GT(chainBody.size(), 0u);
        sim().editChainBodies[32] = chainBody;
        for (int id = 5000; id <= 5002; ++id)
            D::MtnOBJ->FXXChain[std::size_t(id)].CopyFrom(named("Used " + std::to_string(id), chainBody));
        FX_Module::FXCHANGED = true;
    }
    platform::ByteBuffer chainBody;
};

} // namespace

// A click on a row that holds a chain chooses the first free ID from there on: that row, far below
// the clicked one, is brought into view, so what Write stores under is seen selected.
TEST_F(FXWrite, AClickedOccupiedRowMovesOnToAFreeRowInView)
{
    for (int id = 5000; id <= 5040; ++id)
        D::MtnOBJ->FXXChain[std::size_t(id)].CopyFrom(named("Used " + std::to_string(id), chainBody));
    WhileOpen<WriteFX> user([&](WriteFX& d) {
        rows::showAtTop(*d.BankList, 5000 - 4096);
        ASSERT_TRUE(rows::click(*d.BankList, 5000 - 4096, 1));
        EXPECT_EQ(d.heldId(), 5041);
        EXPECT_EQ(rows::selected(*d.BankList), 5041 - 4096);
        const auto [top, bottom] = rows::inView(*d.BankList);
        EXPECT_TRUE(top <= 5041 - 4096 && 5041 - 4096 <= bottom) << top << " to " << bottom;
        clickButton(*d.CancelB);
    });
    const WriteChoice choice = WriteFX::instance().ShowMe(12, WriteFX::kWriteEdited, 0, "Chain");
    ASSERT_TRUE(user.ran());
    EXPECT_FALSE(choice.written);
}

TEST_F(FXWrite, ATypedOccupiedIdMovesOnAndTheChainIsReadBackOnceStored)
{
    std::size_t opened = 0;
    WriteFX* dialog = nullptr;
    WhileOpen<WriteFX> user([&](WriteFX& d) {
        dialog = &d;
        opened = sim().received().size();
        EXPECT_EQ(d.windowTitle(), "Save FX Chain");
        expectFourColumns(*d.BankList);
        // The chosen ID in the header row before the typed ID; the right column from the top:
        // status line, bar, name caption, name.
        EXPECT_EQ(d.DestID->y(), d.DestCap->y());
        EXPECT_LT(d.DestID->geometry().right(), d.EFT->x());
        EXPECT_LT(d.Stat->geometry().bottom(), d.PBar->y());
        EXPECT_LT(d.PBar->geometry().bottom(), d.NameCap->y());
        EXPECT_LT(d.NameCap->geometry().bottom(), d.NameText->y());
        EXPECT_LT(d.NameText->geometry().bottom(), d.WriteB->y());
        EXPECT_EQ(d.heldId(), 4096); // a factory chain's ID starts the walk at the user area
        typeInto(*d.EFT, "5000");
        EXPECT_EQ(d.heldId(), 5003);
        EXPECT_EQ(d.EFT->text(), "5003");
        EXPECT_EQ(rows::selected(*d.BankList), 5003 - 4096);
        typeInto(*d.NameText, QString::fromUtf8("Hall \u00e9t\u00e9"));
        clickButton(*d.WriteB);
        EXPECT_TRUE(d.Stat->isVisible());
        EXPECT_TRUE(d.PBar->isVisible());
        EXPECT_EQ(d.Stat->text(), "-");
        const std::size_t afterWrite = sim().received().size();
        clickButton(*d.WriteB); // again while it waits: nothing more goes out
        EXPECT_EQ(sim().received().size(), afterWrite);
        // Open until the stored chain has been read back.
        ASSERT_TRUE(testsupport::pumpUntil([] { return !WriteFX::isOpen(); }, 30000));
    });
    // The last chain choice was channel 1's insert: the written chain takes that place.
    D::Cur_LayerPlus = 503;
    D::Cur_FXChannel = 0;
    Program_Banks_Module::MtnEDIT[0]().CMN_E[84] = 12;
    const WriteChoice choice = WriteFX::instance().ShowMe(12, WriteFX::kWriteEdited, 0, "Chain");
    ASSERT_TRUE(user.ran());
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().CMN_E[84], 5003);
    EXPECT_TRUE(choice.written);
    EXPECT_EQ(choice.id, 5003);
    const auto sent = sentSince(opened);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), msg({13, 39, 11, 0, 0, 32, 17}, nameField("Hall ete")));
    for (const std::string& m : sent)
        EXPECT_TRUE(sevenBit(m));
    ASSERT_TRUE((sim().transferObjects.count({156, 5003})));
    EXPECT_EQ(trimmed(D::MtnOBJ->FXXChain[5003].Name()), "Hall ete");
    EXPECT_EQ(D::MtnOBJ->FXXChain[5003].DATA.mid(20, chainBody.size()), chainBody);
    EXPECT_FALSE(FX_Module::FXCHANGED);
    EXPECT_EQ(D::Cur_FXChain, 5003);
}

TEST_F(FXWrite, ARefusedOrUnansweredWriteIsSaidAndTheStoreAndChangedMarkStay)
{
    sim().saveAsRefusals[{13, 4096}] = 5;
    WhileOpen<WriteFX> refused([&](WriteFX& d) {
        clickButton(*d.WriteB);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return d.Stat->text().contains("did not store"); }));
        EXPECT_EQ(testsupport::textCut(*d.Stat), "");
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(D::MtnOBJ->FXXChain[4096].OK());
        EXPECT_TRUE(FX_Module::FXCHANGED);
        // No answer at all: said too, and the dialog stays to write again or cancel.
        sim().saveAsRefusals.clear();
        sim().setSilent(true);
        clickButton(*d.WriteB);
        ASSERT_TRUE(PendingWrite::waiting());
        PendingWrite::timedOut();
        EXPECT_TRUE(d.Stat->text().contains("No instrument answered"));
        EXPECT_TRUE(d.isVisible());
        // The status line shows the whole reason, to its last line, and covers nothing beside it
        // (the progress bar's place included, though it hides once the write failed).
        EXPECT_EQ(testsupport::textCut(*d.Stat), "");
        EXPECT_EQ(testsupport::overlappedSiblings(*d.Stat), "");
        EXPECT_FALSE(d.Stat->geometry().intersects(d.PBar->geometry()));
        clickButton(*d.CancelB);
    });
    const WriteChoice choice = WriteFX::instance().ShowMe(4096, WriteFX::kWriteEdited, 0, "Chain");
    ASSERT_TRUE(refused.ran());
    EXPECT_FALSE(choice.written);
    EXPECT_FALSE(D::MtnOBJ->FXXChain[4096].OK());
    EXPECT_TRUE(FX_Module::FXCHANGED);
    EXPECT_NE(platform::noticeText().find("No instrument answered"), std::string::npos);
}

TEST_F(WriteObjectDialogs, PresetWritesSendOneSaveAsAndTheStoreTakesThePresetOnlyOnceConfirmed)
{
    struct Case {
        int dumpKind, transferType;
        std::function<WriteChoice(const std::string&)> open;
        platform::ByteBuffer* held;
        const char* title;
        int64_t firstId; // the first writable ID of the kind
    };
    const Case cases[] = {
        {6, 168, [](const std::string& n) { return WriteARP::instance().ShowWrite(WriteARP::kArpPreset, n); },
         &sim().editArpPreset, "Write Arp Preset", 4096},
        {15, 174, [](const std::string& n) { return WriteCCS::instance().ShowWrite(WriteCCS::kCCSPreset, n); },
         &sim().editCCSPreset, "Write CC Sequencer Preset", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        for (int64_t id = 1; id <= 4097; ++id)
            D::MtnOBJ->ObjectOf(c.transferType, id).Constructor();
        StoredObject& first = D::MtnOBJ->ObjectOf(c.transferType, c.firstId);
        first.CopyFrom(named("Taken", body(3, 40)));
        *c.held = body(c.dumpKind, 40);
        std::size_t opened = 0;
        auto drive = [&](WriteDialogFrame& d) {
            opened = sim().received().size();
            EXPECT_EQ(d.windowTitle(), c.title);
            EXPECT_EQ(d.heldId(), c.firstId + 1); // the first free ID
            EXPECT_EQ(rows::text(*d.BankList, 0, 1), "Taken");
            typeInto(*d.EFT, "5000");
            typeInto(*d.NameText, QString::fromUtf8("Gr\u00fcn \u2192 Up"));
            clickButton(*d.WriteB);
        };
        std::unique_ptr<WhileOpen<WriteARP>> arp;
        std::unique_ptr<WhileOpen<WriteCCS>> ccs;
        if (c.dumpKind == 6)
            arp = std::make_unique<WhileOpen<WriteARP>>([&](WriteARP& d) { drive(d); });
        else
            ccs = std::make_unique<WhileOpen<WriteCCS>>([&](WriteCCS& d) { drive(d); });
        const WriteChoice choice = c.open("Proposed");
        ASSERT_TRUE(arp ? arp->ran() : ccs->ran());
        EXPECT_TRUE(choice.written);
        const auto sent = sentSince(opened);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front(), msg({c.dumpKind, 39, 8, 0, 0, 0, 17}, nameField("Grun ? Up")));
        // Stored on the instrument; the editor's store takes it from the read-back.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return D::MtnOBJ->ObjectOf(c.transferType, 5000).OK(); }));
        // Both hold the name field as the instrument answers it: padded with blanks.
        const std::string held = "Grun ? Up" + std::string(11, ' ');
        EXPECT_EQ((sim().transferObjects[{c.transferType, 5000}].name), held);
        EXPECT_EQ(D::MtnOBJ->ObjectOf(c.transferType, 5000).DATA.mid(0, 20).toString(), held);
        EXPECT_EQ(D::MtnOBJ->ObjectOf(c.transferType, 5000).DATA.mid(20, 40), *c.held);

        // Refused, and unanswered: said, and the store keeps what it had.
        sim().saveAsRefusals[{c.dumpKind, c.firstId + 1}] = 3;
        platform::closeNotice();
        if (c.dumpKind == 6)
            arp = std::make_unique<WhileOpen<WriteARP>>([&](WriteARP& d) { clickButton(*d.WriteB); });
        else
            ccs = std::make_unique<WhileOpen<WriteCCS>>([&](WriteCCS& d) { clickButton(*d.WriteB); });
        c.open("Refused");
        ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
        EXPECT_FALSE(D::MtnOBJ->ObjectOf(c.transferType, c.firstId + 1).OK());
        EXPECT_NE(platform::noticeText().find("did not store"), std::string::npos);
        sim().saveAsRefusals.clear();
        sim().setSilent(true);
        if (c.dumpKind == 6)
            arp = std::make_unique<WhileOpen<WriteARP>>([&](WriteARP& d) { clickButton(*d.WriteB); });
        else
            ccs = std::make_unique<WhileOpen<WriteCCS>>([&](WriteCCS& d) { clickButton(*d.WriteB); });
        c.open("Silent");
        ASSERT_TRUE(PendingWrite::waiting());
        PendingWrite::timedOut();
        EXPECT_FALSE(D::MtnOBJ->ObjectOf(c.transferType, c.firstId + 1).OK());
        EXPECT_NE(platform::noticeText().find("No instrument answered"), std::string::npos);
        sim().setSilent(false);
    }
}

TEST_F(WriteObjectDialogs, PresetDialogsRefuseTheFactoryAreaAndOtherTypes)
{
    std::size_t opened = sim().received().size();
    WhileOpen<WriteARP> user([&](WriteARP& d) {
        typeInto(*d.EFT, "200");
        EXPECT_EQ(d.heldId(), 4096); // below the user area: the choice stays
        clickButton(*d.WriteB);
        EXPECT_TRUE(d.isVisible()); // Write does nothing
        clickButton(*d.CancelB);
    });
    EXPECT_FALSE(WriteARP::instance().ShowWrite(WriteARP::kArpPreset, "x").written);
    ASSERT_TRUE(user.ran());
    // Another type shows nothing.
    EXPECT_FALSE(WriteARP::instance().ShowWrite(12, "x").written);
    EXPECT_FALSE(WriteARP::isOpen());
    for (const std::string& m : sentSince(opened))
        EXPECT_NE(uint8_t(m[0]), 0xF0);
}

// However the arpeggiator preset dialog closes (Write, Cancel, its close box), it leaves the
// program write dialog's flag off, as the program dialog's own closing does.
TEST_F(WriteObjectDialogs, ClosingTheArpPresetDialogClearsTheProgramWriteFlag)
{
    struct Way {
        const char* name;
        std::function<void(WriteARP&)> close;
    };
    const Way ways[] = {
        {"Write", [](WriteARP& d) { clickButton(*d.WriteB); }},
        {"Cancel", [](WriteARP& d) { clickButton(*d.CancelB); }},
        {"close box", [](WriteARP& d) { d.close(); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        Win_Manage_Module::Write_Prog_ON = true;
        bool flagWhileOpen = false;
        WhileOpen<WriteARP> user([&](WriteARP& d) {
            flagWhileOpen = Win_Manage_Module::Write_Prog_ON;
            w.close(d);
        });
        WriteARP::instance().ShowWrite(WriteARP::kArpPreset, "Arp");
        ASSERT_TRUE(user.ran());
        EXPECT_TRUE(flagWhileOpen); // opening leaves it alone
        EXPECT_FALSE(Win_Manage_Module::Write_Prog_ON);
        EXPECT_FALSE(WriteARP::isOpen());
        ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    }
}

// Tab goes from field to field in every other write dialog of the family too (algorithms, FX
// chains, both preset kinds, the minor objects): it never moves the destination nor scrolls the
// list sideways.
TEST_F(WriteObjectDialogs, TabGoesFromFieldToFieldAndNeverMovesTheDestination)
{
    const auto walk = [](WriteDialogFrame& d) {
        writetabs::tabsKeepTheChoice(d, d.windowTitle().toStdString().c_str());
        clickButton(*d.CancelB);
    };
    WhileOpen<WriteAlg> alg([&](WriteAlg& d) { walk(d); });
    TMAIN_Module::open("write-alg");
    EXPECT_TRUE(alg.ran());
    WhileOpen<WriteFX> fx([&](WriteFX& d) { walk(d); });
    WriteFX::instance().ShowMe(4096, WriteFX::kWriteEdited, 0, "Chain");
    EXPECT_TRUE(fx.ran());
    WhileOpen<WriteARP> arp([&](WriteARP& d) { walk(d); });
    WriteARP::instance().ShowWrite(WriteARP::kArpPreset, "Arp");
    EXPECT_TRUE(arp.ran());
    WhileOpen<WriteCCS> ccs([&](WriteCCS& d) { walk(d); });
    WriteCCS::instance().ShowWrite(WriteCCS::kCCSPreset, "Seq");
    EXPECT_TRUE(ccs.ran());
    WhileOpen<WriteObj> obj([&](WriteObj& d) { walk(d); });
    WriteObj::ShowMe(100, 164, 0, named("Old", body(5, 60)), "Old");
    EXPECT_TRUE(obj.ran());
}

TEST_F(WriteObjectDialogs, CCSequencerPresetsAreWrittenUnderAnyIdFromOne)
{
    for (int64_t id = 1; id <= 8191; ++id)
        D::MtnOBJ->ObjectOf(174, id).Constructor();
    for (int64_t id = 1; id <= 4; ++id)
        D::MtnOBJ->ObjectOf(174, id).CopyFrom(named("Taken " + std::to_string(id), body(int(id), 40)));
    std::size_t opened = 0;
    WhileOpen<WriteCCS> user([&](WriteCCS& d) {
        opened = sim().received().size();
        EXPECT_EQ(rows::count(*d.BankList), 8191);
        expectFourColumns(*d.BankList);
        EXPECT_EQ(rows::text(*d.BankList, 0, 0), "1");
        EXPECT_EQ(d.heldId(), 5); // the first free ID
        EXPECT_EQ(d.DestID->text(), "As ID# 5");
        typeInto(*d.EFT, "200");
        EXPECT_EQ(d.heldId(), 200);
        typeInto(*d.NameText, "Pulse");
        clickButton(*d.WriteB);
    });
    EXPECT_TRUE(WriteCCS::instance().ShowWrite(WriteCCS::kCCSPreset, "x").written);
    ASSERT_TRUE(user.ran());
    const auto sent = sentSince(opened);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), msg({15, 1, 72, 0, 0, 0, 17}, nameField("Pulse")));
}

TEST_F(WriteObjectDialogs, MinorObjectsAreStoredOnlyWhenConfirmedAndEveryCloseRewritesTheDataFile)
{
    const std::string file = Default_Module::PREFER_FOLDER() + Mtn_File_Module::get_obj_data_file_name(164);
    QFile::remove(QString::fromStdString(file));
    auto fileText = [&] { return platform::readWholeFile(file).value_or(std::string()); };
    std::vector<std::pair<int64_t, int64_t>> chosen;
    StoredObjectViews::Views selector;
    selector.objectWritten = [&](int64_t type, int64_t id) { chosen.push_back({type, id}); };
    ViewRegistration<StoredObjectViews::Views> registration(&selector);

    const platform::ByteBuffer pattern = named("Old", body(5, 60));
    // Cancel: nothing sent, nothing stored; the data file is rewritten from the store.
    const std::size_t sentBefore = sim().received().size();
    WhileOpen<WriteObj> cancel([&](WriteObj& d) { clickButton(*d.CancelB); });
    EXPECT_FALSE(WriteObj::ShowMe(100, 164, 0, pattern, "Old").written);
    ASSERT_TRUE(cancel.ran());
    EXPECT_EQ(sim().received().size(), sentBefore);
    EXPECT_FALSE(D::MtnOBJ->Patt_Vel[4096].OK());
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(file)));
    const std::string asStored = fileText();

    // Refused by the instrument: the store and the file stay as they were; the dialog stays open.
    sim().transferRefusals[{164, 4096}] = 4;
    WhileOpen<WriteObj> refused([&](WriteObj& d) {
        EXPECT_EQ(d.windowTitle(), "Save Velocity Pattern");
        expectFourColumns(*d.BankList);
        EXPECT_EQ(d.heldId(), 4096); // ID 100 lies below the user area
        ASSERT_TRUE(writeMinorObject());
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(D::MtnOBJ->Patt_Vel[4096].OK());
        clickButton(*d.CancelB);
    });
    EXPECT_FALSE(WriteObj::ShowMe(100, 164, 0, pattern, "Old").written);
    ASSERT_TRUE(refused.ran());
    EXPECT_EQ(fileText(), asStored);
    sim().transferRefusals.clear();

    // Written: the instrument holds it, the store takes it, the file is rewritten, the selector
    // hears of it.
    const std::string longName = "Velocity curve of 25 bytes"; // shown whole
    WhileOpen<WriteObj> user([&](WriteObj& d) {
        EXPECT_EQ(d.NameText->text().toStdString(), longName);
        typeInto(*d.EFT, "5100");
        typeInto(*d.NameText, QString::fromUtf8("Velocity \u00e0 twenty-five"));
        ASSERT_TRUE(writeMinorObject());
    });
    const WriteChoice choice = WriteObj::ShowMe(100, 164, 0, pattern, longName);
    ASSERT_TRUE(user.ran());
    EXPECT_TRUE(choice.written);
    ASSERT_TRUE((sim().transferObjects.count({164, 5100})));
    EXPECT_EQ((sim().transferObjects[{164, 5100}].data), body(5, 60));
    // The store holds the name as the instrument does, which is sent its first 16 bytes (7-bit)
    // and answers them padded with blanks.
    EXPECT_EQ(D::MtnOBJ->Patt_Vel[5100].Name(), "Velocity a twent    ");
    EXPECT_EQ((sim().transferObjects[{164, 5100}].name), "Velocity a twent    ");
    EXPECT_EQ(D::MtnOBJ->Patt_Vel[5100].DATA.mid(20, 60), body(5, 60));
    EXPECT_NE(fileText(), asStored);
    EXPECT_EQ(chosen, (std::vector<std::pair<int64_t, int64_t>>{{164, 5100}}));
}

// Write arms a one-shot timer: the write runs a tenth of a second later, after the button's event
// has returned, once however often Write is pressed meanwhile, with the name and the destination
// as they read then.
TEST_F(WriteObjectDialogs, TheMinorObjectWriteRunsOnceWhenItsTimerFiresAfterTheButtonsEvent)
{
    std::vector<std::pair<int64_t, int64_t>> chosen;
    StoredObjectViews::Views selector;
    selector.objectWritten = [&](int64_t type, int64_t id) { chosen.push_back({type, id}); };
    ViewRegistration<StoredObjectViews::Views> registration(&selector);
    WhileOpen<WriteObj> user([&](WriteObj& d) {
        typeInto(*d.EFT, "5200");
        clickButton(*d.WriteB);
        // Nothing yet: the dialog waits for its timer.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.TimerStart->mode(), platform::Timer::Mode::Single);
        EXPECT_FALSE(D::MtnOBJ->Patt_Vel[5200].OK());
        EXPECT_TRUE(chosen.empty());
        // Pressed again: the timer is armed anew, and the write still runs once.
        clickButton(*d.WriteB);
        typeInto(*d.NameText, "Later name");
        typeInto(*d.EFT, "5300");
        EXPECT_EQ(d.TimerStart->mode(), platform::Timer::Mode::Single);
        ASSERT_TRUE(testsupport::pumpUntil([] { return !WriteObj::existing() || !WriteObj::existing()->isVisible(); }));
    });
    const WriteChoice choice = WriteObj::ShowMe(100, 164, 0, named("Old", body(5, 60)), "Old");
    ASSERT_TRUE(user.ran());
    EXPECT_TRUE(choice.written);
    EXPECT_EQ(choice.id, 5300);
    EXPECT_EQ(chosen, (std::vector<std::pair<int64_t, int64_t>>{{164, 5300}}));
    EXPECT_FALSE(D::MtnOBJ->Patt_Vel[5200].OK());
    EXPECT_EQ(D::MtnOBJ->Patt_Vel[5300].Name().substr(0, 10), "Later name");
    EXPECT_EQ(D::MtnOBJ->Patt_Vel[5300].DATA.mid(20, 60), body(5, 60));
}

// Cancel while the write waits for its timer: nothing is written or sent.
TEST_F(WriteObjectDialogs, ACancelBeforeTheMinorObjectsTimerFiresWritesNothing)
{
    const std::size_t before = sim().received().size();
    WhileOpen<WriteObj> user([&](WriteObj& d) {
        typeInto(*d.EFT, "5201");
        clickButton(*d.WriteB);
        clickButton(*d.CancelB);
    });
    EXPECT_FALSE(WriteObj::ShowMe(100, 164, 0, named("Old", body(5, 60)), "Old").written);
    ASSERT_TRUE(user.ran());
    // Longer than the timer's tenth of a second: a write left armed would have run by then.
    testsupport::pumpFor(300);
    EXPECT_FALSE(D::MtnOBJ->Patt_Vel[5201].OK());
    EXPECT_EQ(sentSince(before).size(), 0u);
}

// A data file there at start-up that could not be read holds the user's objects while the factory
// set stands in for them: a confirmed write stores the object but never writes over that file,
// and says so once.
TEST_F(WriteObjectDialogs, AConfirmedWriteKeepsADataFileThatCouldNotBeReadAtStartUp)
{
    const std::string name = Mtn_File_Module::get_obj_data_file_name(164);
    const std::string file = Default_Module::PREFER_FOLDER() + name;
    const std::string head = "the user's own velocity patterns";
    QFile::remove(QString::fromStdString(file));
    ASSERT_TRUE(Default_Module::Save_PREFER(name, head));
    // Larger than any bank: refused unread (sparse, nothing of it is written).
    const auto length = std::uintmax_t(FileLimits::kLargestBankText + 1);
    std::filesystem::resize_file(file, length);
    Mtn_File_Module::loadDataFiles(*D::MtnOBJ);
    platform::closeNotice();
    testsupport::shownMessages().clear();

    const platform::ByteBuffer pattern = named("Kept", body(9, 60));
    for (const char* id : {"5100", "5101"}) {
        WhileOpen<WriteObj> write([&](WriteObj& d) {
            typeInto(*d.EFT, id);
            ASSERT_TRUE(writeMinorObject());
        });
        EXPECT_TRUE(WriteObj::ShowMe(100, 164, 0, pattern, "Kept").written) << id;
        ASSERT_TRUE(write.ran()) << id;
        EXPECT_EQ(D::MtnOBJ->Patt_Vel[std::atoi(id)].DATA.mid(20, 60), body(9, 60)) << id;
    }
    // A Cancel, which rewrites the file from the store, keeps it too.
    WhileOpen<WriteObj> cancel([&](WriteObj& d) { clickButton(*d.CancelB); });
    EXPECT_FALSE(WriteObj::ShowMe(100, 164, 0, pattern, "Kept").written);
    ASSERT_TRUE(cancel.ran());
    EXPECT_EQ(std::filesystem::file_size(file), length);
    std::ifstream in(file, std::ios::binary);
    std::string start(head.size(), '\0');
    in.read(start.data(), std::streamsize(start.size()));
    EXPECT_EQ(start, head);
    const std::string said = "The object data file " + file +
                             " was not written: it could not be read at start-up, and it keeps its earlier content.";
    EXPECT_EQ(std::count(testsupport::shownMessages().begin(), testsupport::shownMessages().end(), said), 1);
    platform::closeNotice();
    std::filesystem::remove(file);
}

TEST_F(WriteObjectDialogs, IntonationTablesUseIdsOneTo132)
{
    WhileOpen<WriteObj> user([&](WriteObj& d) {
        EXPECT_EQ(d.windowTitle(), "Save Intonation Table");
        EXPECT_EQ(rows::count(*d.BankList), 132);
        EXPECT_EQ(rows::text(*d.BankList, 0, 0), "1");
        EXPECT_EQ(rows::text(*d.BankList, 131, 0), "132");
        EXPECT_EQ(d.heldId(), 1); // ID 0: the first of the range
        typeInto(*d.EFT, "200");
        EXPECT_EQ(d.heldId(), 132);
        EXPECT_EQ(d.EFT->text(), "132");
        rows::click(*d.BankList, 9);
        EXPECT_EQ(d.heldId(), 10);
        clickButton(*d.CancelB);
    });
    WriteObj::ShowMe(0, 103, 0, named("Table", body(1, 30)), "Table");
    ASSERT_TRUE(user.ran());
}

// The CC-sequencer preset dialog's general write of a minor object, which no command reaches: the
// image goes under the ID with the name field's name; an ID below 1 sends nothing.
TEST_F(WriteObjectDialogs, TheCCSequencerDialogsGeneralWriteSendsTheImageUnderTheNameFieldsName)
{
    WriteCCS& d = WriteCCS::instance();
    d.NameText->setText("Field Name");
    d.WriteComn(164, 0, "Not Used", named("Old", body(5, 60)));
    EXPECT_FALSE((sim().transferObjects.count({164, 0})));
    WriteCCS::instance().NameText->setText("Field Name");
    WriteCCS::instance().WriteComn(164, 5200, "Not Used", named("Old", body(5, 60)));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transferObjects.count({164, 5200}) > 0; }));
    EXPECT_EQ((sim().transferObjects[{164, 5200}].data), body(5, 60));
    EXPECT_EQ((sim().transferObjects[{164, 5200}].name).substr(0, 10), "Field Name");
}

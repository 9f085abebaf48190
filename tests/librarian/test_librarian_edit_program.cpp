// "Edit Program From Bank" and "Edit Program From Lib" of the program librarian on the simulated
// instrument: the chosen program goes into the edit buffer of the current channel; from the bank
// the program editor opens and the librarian stays, from the library the librarian hides and no
// editor opens; with no row, or a slot without data, nothing is sent.
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/QvrGridControl.h"
#include "editors/midi/M_REC.h"
#include "editors/midi/M_TRN.h"
#include "editors/program/PrgCOMM.h"
#include "librarian/Prg_LIB.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Patch_Obj.h"
#include "platform/Exceptions.h"
#include "support/EditorOnSimulator.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace L = Lib_Prg_Module;
using platform::ByteBuffer;
using controltest::click;

namespace {

// A well-formed program: the initial program under a name and a category.
ByteBuffer program(const std::string& name, int category)
{
    ByteBuffer b = ObjProgramClass::InitialImage();
    for (std::size_t i = 0; i < 20; ++i)
        b.setByte(i, i < name.size() ? uint8_t(name[i]) : 0);
    b.setByte(30, category);
    return b;
}

QPoint rowAt(const QvrGridControl& g, int row) { return QPoint(30, int(g.HeadHeight + g.RowHeight * row + 10)); }

class LibrarianEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        L::ClearLibrary();
        L::Cur_LPrgCat = 0;
        Write_Module::SpoolTimeoutMs = 400;
        D::MtnOBJ->Program[4096].CopyFrom(program("Bank One", 3));
        D::MtnOBJ->Program[4097].CopyFrom(program("Bank Two", 4));
        D::CUR_CHANNEL = 2;
        // The instrument acknowledges program dumps; channels 0 and 2 play a program of their own.
        editor.sim().editPrograms[0] = program("Playing", 1);
        editor.sim().editPrograms[2] = program("Playing", 1);
        Prg_LIB::instance().Show_Me();
        w = &Prg_LIB::instance();
        ASSERT_TRUE(w->isVisible());
        // The user bank.
        click(w->ButBankF, QPoint(5, 5));
        ASSERT_EQ(w->LibCur_objBank, 1);
    }
    void TearDown() override
    {
        Write_Module::SpoolTimeoutMs = 8000;
        PrgCOMM::ifOpen([](PrgCOMM& p) { p.close(); });
        if (Prg_LIB* open = Prg_LIB::existing())
            open->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        L::ClearLibrary();
    }
    // The name of the program the instrument holds in a channel's edit buffer ("" for none).
    std::string editBufferName(int channel)
    {
        const auto it = editor.sim().editPrograms.find(channel);
        if (it == editor.sim().editPrograms.end())
            return {};
        ObjProgramClass p;
        p.CopyFrom(it->second);
        return p.Name();
    }
    void choose(const char* item) { w->menuItem(item)->trigger(); }

    testsupport::EditorOnSimulator editor;
    Prg_LIB* w = nullptr;
};

TEST_F(LibrarianEdit, ABankProgramGoesToTheCurrentChannelAndTheEditorOpens)
{
    ASSERT_EQ(w->menuItem("mnuBankEdit")->text(), "Edit Program From Bank");
    // No row chosen: nothing is sent, no editor opens.
    w->PRGGrid->setRow(-1);
    std::size_t before = editor.sim().received().size();
    choose("mnuBankEdit");
    EXPECT_EQ(editor.sim().received().size(), before);
    EXPECT_FALSE(PrgCOMM::isOpen());
    // A slot without data: the same.
    click(w->PRGGrid, rowAt(*w->PRGGrid, 5));
    ASSERT_EQ(w->PRGGrid->GetValue(), 4101);
    before = editor.sim().received().size();
    choose("mnuBankEdit");
    EXPECT_EQ(editor.sim().received().size(), before);
    EXPECT_FALSE(PrgCOMM::isOpen());

    click(w->PRGGrid, rowAt(*w->PRGGrid, 1));
    ASSERT_EQ(w->PRGGrid->GetValue(), 4097);
    choose("mnuBankEdit");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editBufferName(2) == "Bank Two"; }));
    EXPECT_TRUE(PrgCOMM::isOpen()) << "the program editor opens on the channel";
    EXPECT_EQ(D::CUR_CHANNEL, 2);
    EXPECT_TRUE(w->isVisible()) << "the librarian stays";
    EXPECT_EQ(editBufferName(0), "Playing") << "no other channel";
}

TEST_F(LibrarianEdit, ALibraryProgramGoesToTheCurrentChannelAndTheLibrarianHides)
{
    ASSERT_EQ(w->menuItem("mnuLibEdit")->text(), "Edit Program From Lib");
    ObjProgramClass entry;
    entry.CopyFrom(program("Lib Pad", 0));
    ASSERT_TRUE(L::Libra_Program_AddItem(entry, 0)); // the librarian shows it in category 0
    ASSERT_GE(w->LIBGrid->getRows(), 1);
    // No row chosen: nothing is sent, but the librarian stays.
    w->LIBGrid->setRow(-1);
    const std::size_t before = editor.sim().received().size();
    choose("mnuLibEdit");
    EXPECT_EQ(editor.sim().received().size(), before);
    EXPECT_TRUE(w->isVisible());

    click(w->LIBGrid, rowAt(*w->LIBGrid, 0));
    ASSERT_EQ(w->LIBGrid->GetValue(), 1);
    choose("mnuLibEdit");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editBufferName(2) == "Lib Pad"; }));
    EXPECT_FALSE(w->isVisible()) << "the librarian hides";
    EXPECT_TRUE(Prg_LIB::exists());
    EXPECT_FALSE(PrgCOMM::isOpen()) << "no editor opens";
}

// A program held as bank-file text: the name and category head, then the program's chunk.
Patch_Obj patchOf(const std::string& name)
{
    ObjProgramClass stored;
    stored.CopyFrom(program(name, 2));
    MtnProgClass edit;
    edit.CopyFrom_Obj(stored);
    std::string head = name;
    head.resize(20, '\0');
    Patch_Obj p;
    p.Data = head + std::string(1, char(2)) + edit.Format_PRG(0);
    return p;
}

TEST_F(LibrarianEdit, TheWindowSelectsSendsAndTakesProgramsGivenByBankNumberOrAsText)
{
    // Bank 32, number 1: program 32 x 128 + 2 on the current channel.
    D::MtnOBJ->Program[4098].CopyFrom(program("Bank Three", 5));
    editor.sim().objects[{2, 4098}] = D::MtnOBJ->Program[4098].DATA;
    w->LSelectPrg(32, 1);
    EXPECT_EQ(D::CUR_Prg[2], 4098);

    // Written into stored program 33 x 128 + 3.
    editor.sim().objects[{2, 4227}] = program("Before", 1);
    const Patch_Obj text = patchOf("As Text");
    ASSERT_TRUE(text.Exist());
    w->LibSend_Write_Patch(text, 33, 2);
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        const auto it = editor.sim().objects.find({2, 4227});
        if (it == editor.sim().objects.end())
            return false;
        ObjProgramClass p;
        p.CopyFrom(it->second);
        return p.Name().rfind("As Text", 0) == 0;
    }));
    // Into the current channel's edit buffer.
    w->LibSend_Edit_Patch(patchOf("Into Edit"), false);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editBufferName(2).rfind("Into Edit", 0) == 0; }));
    // An empty text, or one holding no program, sends nothing.
    const std::size_t before = editor.sim().received().size();
    w->LibSend_Edit_Patch(Patch_Obj{}, false);
    w->LibSend_Write_Patch(Patch_Obj{std::string(30, 'x')}, 33, 3);
    EXPECT_EQ(editor.sim().received().size(), before);

    // The bank view's program under an ID becomes a copy of the given program; the store keeps
    // the program the instrument holds. Edit sends the view's program.
    const platform::ByteBuffer stored = D::MtnOBJ->Program[4096].DATA;
    ObjProgramClass other;
    other.CopyFrom(program("Replaced", 6));
    w->UpdatePatch(4096, other);
    EXPECT_EQ(w->PRGGrid_GetCaption(4096, 1), "Replaced");
    EXPECT_EQ(D::MtnOBJ->Program[4096].DATA, stored);
    click(w->PRGGrid, rowAt(*w->PRGGrid, 0));
    ASSERT_EQ(w->PRGGrid->GetValue(), 4096);
    w->MenuFunctions_Bank(15, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editBufferName(2) == "Replaced"; }));
    // Once the store holds another program under the ID, the view shows that one.
    D::MtnOBJ->Program[4096].CopyFrom(program("Written", 1));
    EXPECT_EQ(w->PRGGrid_GetCaption(4096, 1), "Written");
    EXPECT_THROW(w->UpdatePatch(8192, other), platform::OutOfBoundsException);
}

TEST_F(LibrarianEdit, TheBulkDialogsOpenOnTheUserProgramsWhateverBankIsGiven)
{
    // The range each modal dialog shows once it is up; closing it ends the modal run.
    auto rangeOf = [](auto& dialog) {
        return dialog.E_From->text().toStdString() + "-" + dialog.E_To->text().toStdString();
    };
    for (const Prg_LIB::Int bank : {0, 1, 7}) {
        std::string received, sent;
        QTimer::singleShot(0, [&] {
            if (M_REC::exists()) {
                received = rangeOf(M_REC::instance());
                M_REC::instance().close();
            }
        });
        w->M_Receive_Bank(bank);
        QTimer::singleShot(0, [&] {
            if (M_TRN::exists()) {
                sent = rangeOf(M_TRN::instance());
                M_TRN::instance().close();
            }
        });
        w->M_Transmit_Bank(bank);
        QApplication::processEvents();
        EXPECT_EQ(received, "4096-8191") << bank;
        EXPECT_EQ(sent, "4096-8191") << bank;
    }
}

} // namespace

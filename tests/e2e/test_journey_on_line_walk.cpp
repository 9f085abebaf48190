// On line with the whole editor and the simulated instrument, as a musician goes: the CC step
// sequencer's preset written from its window, checked in the instrument's own store byte for
// byte against what was edited there.
#include "controls/Button_Class.h"
#include "controls/CCSeqWidgets.h"
#include "controls/ControlEvents.h"
#include "editors/ccseq/ccsWin.h"
#include "editors/shell/Openers.h"
#include "editors/write/WritePresets.h"
#include "midi/PendingWrite.h"
#include "model/CCS_Class.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/TestEnvironment.h"
#include "support/WhileOpen.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace D = Declaration_Module;

namespace {

constexpr int kChannel = 2;

void clickButton(QWidget& b) { ctl::click(b, b.width() / 2, b.height() / 2); }

void typeInto(QLineEdit& field, const QString& text)
{
    field.setFocus();
    ctl::key(field, Qt::Key_A, QString(), Qt::ControlModifier);
    ctl::key(field, Qt::Key_Backspace);
    for (const QChar c : text)
        ctl::key(field, int(c.toUpper().unicode()), QString(c));
}

std::string nameField(const std::string& name)
{
    std::string n = name;
    n.resize(18, '\0');
    return n;
}

} // namespace

TEST(OnLineWalk, ASequencerEditedInItsWindowIsWhatTheInstrumentStoresAsItsPreset)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    auto& sim = editor.sim();
    D::CUR_CHANNEL = kChannel;
    Win_Manage_Module::Mtn_Mode = 0;
    sim.ccsPrograms[kChannel] = testsupport::ccsBlock(12);
    ASSERT_TRUE(TMAIN_Module::open("program-cc-seq"));
    ccsWin* w = ccsWin::existing();
    ASSERT_NE(w, nullptr);
    w->Event_Activate();
    auto& data = *Program_Banks_Module::MtnEDIT[kChannel]().CC_S;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return data.get_StepNo() == 12; }));

    // Step 3 of lane 0 dragged to the top: the instrument's sequencer takes it.
    ctl::press(*w->lane(0), 28 * 3 + 10, 100);
    ctl::drag(*w->lane(0), 28 * 3 + 10, 5);
    ctl::release(*w->lane(0), 28 * 3 + 10, 5);
    const std::size_t step3 = 52 + 44 + 4 * 3 + 3;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.ccsPrograms[kChannel].byte(step3) == 127; }));
    const platform::ByteBuffer edited = data.Data.mid(0, std::size_t(CCS_Class::blockSize(12)));
    ASSERT_EQ(edited, sim.ccsPrograms[kChannel]);

    // Write, under 4100 as "Riser": the instrument stores its own sequencer under that ID.
    ASSERT_FALSE(D::MtnOBJ->ObjectOf(174, 4100).OK());
    testsupport::WhileOpen<WriteCCS> dialog([&](WriteCCS& d) {
        typeInto(*d.EFT, "4100");
        typeInto(*d.NameText, "Riser");
        clickButton(*d.WriteB);
    });
    ctl::click(*w->writeButton(), 10, 10);
    ASSERT_TRUE(dialog.ran());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return D::MtnOBJ->ObjectOf(174, 4100).OK(); }))
        << "the instrument never confirmed the preset";
    ASSERT_TRUE((sim.transferObjects.count({174, 4100})));
    const auto& stored = sim.transferObjects[{174, 4100}];
    EXPECT_EQ(stored.name, nameField("Riser"));
    EXPECT_EQ(stored.data, edited) << "the instrument stored something other than the edited sequencer";
    // The editor's store holds what the instrument stored.
    EXPECT_EQ(D::MtnOBJ->ObjectOf(174, 4100).DATA.mid(20, edited.size()), edited);
    EXPECT_FALSE(PendingWrite::waiting());
    w->close();
    QApplication::processEvents();
    testsupport::resetEditorState();
}

#include "editors/arp/ArpLib.h"
#include "platform/Sentences.h"

#include "controls/Button_Class.h"
#include "controls/ControlLog.h"
#include "controls/QvrGridControl.h"
#include "midi/InstrumentPresence.h"
#include "midi/PendingWrite.h"
#include "midi/Sent_Module.h"
#include "model/Arp_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/StoredObjectLists.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"

#include <QCloseEvent>
#include <QPointer>

#include <algorithm>

namespace D = Declaration_Module;
using Int = ArpLib::Int;

namespace {
constexpr Int kProgramType = 138;   // the object store's programs
constexpr Int kProgramDump = 2;     // the dump type of an edit buffer's arpeggiator
} // namespace

ArpLib::ArpLib() : ObjectSelector(kProgramType, "All Presets:", QColor(0x32, 0x34, 0x38))
{
    setWindowTitle("Arp");
    // It floats beside the arpeggiator window, which stays usable.
    setWindowModality(Qt::NonModal);
    setWindowFlag(Qt::Tool, true);
    setMinimumSize(360, 428);
    setMaximumSize(2000, 2000);
    resize(360, 472);
    attachWindow(this, {.openFlag = &Arp_Module::ArpLib_on, .openCount = nullptr, .closesOnModeChange = true, .modeCloseOrder = 8,
                        .frontEditorCode = 0, .editCommands = {}});
    Grid->setGeometry(0, 22, 290, 440);
    Grid->Initialize(40, 124, 100, 3, QColor(0x32, 0x34, 0x38));
    Grid->SetCustomColors(9, false);
    Grid->ColorForeCatM = QColor(0xC1, 0x61, 0x00);
    // A contextual click chooses its row like a plain click; the list offers no object menu.
    Grid->Pop = nullptr;
    ButView->setGeometry(131, 2, 62, 18);
    // "MANAGER" stands on the form; this window keeps to its list and says so.
    managerOpensElsewhere();
    ExitC->setGeometry(300, 434, 52, 18);
    // The list views are filled as the main window's program lists: the event loop has a turn
    // after every ID put into the list.
    fillYields = true;
    GridShow_Type(kFound);
}

void ArpLib::open()
{
    ArpLib& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

std::string ArpLib::rowCaption(Int id, Int column) const
{
    if (column == 2 && D::MtnOBJ && id >= 1 && id <= StoredObjectLists::kLastId)
        return D::MtnOBJ->Program[id].get_ARP_Type();
    return ObjectSelector::rowCaption(id, column);
}

void ArpLib::SelectObject(Int id)
{
    Cur_Obj = id;
    // An ID outside the store raises (OutOfBoundsException), as does a store not made yet; the
    // ID is the window's all the same.
    if (!D::MtnOBJ)
        throw platform::NilObjectException("no object store");
    if (id < 0 || id >= MtnClass::kSlots)
        throw platform::OutOfBoundsException("no stored program " + std::to_string(id));
    if (D::MtnOBJ->Program[id].GET_ARP().size() < 10)
        return; // nothing to copy
    if (waiting_) {
        next_ = id; // sent when the instrument has answered the copy before it
        return;
    }
    send(id);
}

void ArpLib::send(Int id)
{
    const ObjProgramClass& source = D::MtnOBJ->Program[id];
    const Int channel = D::CUR_CHANNEL;
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("no edit buffer for channel " + std::to_string(channel));
    const std::string what = "the arpeggiator of program " + std::to_string(id);
    if (InstrumentPresence::refuseOffLine("Copying " + what))
        return;
    // One write waits at a time: a copy started now would replace the wait of the write before
    // it, whose answer would then be taken for this copy's.
    if (PendingWrite::waiting()) {
        platform::notice(platform::afterColon("Another write waits for the instrument", what + " was not copied.") + " Try again in a moment.");
        return;
    }
    // A running arpeggiator keeps running with the copied settings.
    const bool on = Arp_Module::values(Arp_Module::kProgram, channel)[16] == 1;
    platform::ByteBuffer segment = source.GET_ARP();
    if (on && segment.size() > 6)
        segment.setByte(6, 1);
    // The edit buffer takes the copy when the instrument confirms it, not from the message as
    // sent: a copy the instrument refused or never received would be shown as taken.
    waiting_ = true;
    const MtnProgClass* buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)].get();
    const platform::ByteBuffer before = buffer ? buffer->DAT_ARP : platform::ByteBuffer();
    // The answer may come after the window has closed: the copy is taken all the same.
    QPointer<ArpLib> self(this);
    PendingWrite::waitFor(kProgramDump, 0, what,
                          {.confirmed =
                               [self, channel, segment, before] {
                                   confirmed(channel, segment, before);
                                   if (self)
                                       self->answered();
                               },
                           .failed =
                               [self](const std::string&) {
                                   if (self)
                                       self->answered();
                               }});
    Sent_Module::Send_Edit_Prog_Arp(channel, source.PACK_Arp_Data(on), 1, false);
}

void ArpLib::confirmed(Int channel, const platform::ByteBuffer& segment, const platform::ByteBuffer& before)
{
    MtnProgClass* program = Program_Banks_Module::MtnEDIT[std::size_t(channel)].get();
    if (!program)
        return;
    // The instrument holds the copy: the edit buffer takes it and the open window shows it. An
    // edit made while the copy waited went to the instrument after the copy, so it stays.
    platform::ByteBuffer taken = segment;
    const platform::ByteBuffer& now = program->DAT_ARP;
    if (now.size() == before.size())
        for (std::size_t i = 0; i < std::min(now.size(), taken.size()); ++i)
            if (now.byte(i) != before.byte(i))
                taken.setByte(i, now.byte(i));
    program->DAT_ARP = taken;
    program->Display_Arp();
}

void ArpLib::answered()
{
    waiting_ = false;
    const Int next = next_;
    next_ = 0;
    if (next > 0 && isVisible())
        SelectObject(next);
}

void ArpLib::closeEvent(QCloseEvent* e)
{
    next_ = 0;
    forgetInstance();
    ObjectSelector::closeEvent(e);
}

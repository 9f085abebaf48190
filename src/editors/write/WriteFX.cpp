#include "editors/write/WriteFX.h"

#include "editors/select/SelectTargets.h"

#include "midi/DumpReq_Module.h"
#include "midi/FIFOClass.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/ObjectModule.h"
#include "midi/PendingWrite.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "platform/Fonts.h"
#include "platform/Timer.h"
#include "tables/FX_Module.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace {
namespace D = Declaration_Module;

// The save-as of an FX chain is acknowledged under this dump type.
constexpr int64_t kFXChainDump = 13;

std::string storedChainName(int64_t id)
{
    if (!D::MtnOBJ || id < 1 || id >= MtnClass::kSlots)
        return {};
    return D::MtnOBJ->FXXChain[std::size_t(id)].Name();
}
} // namespace

WriteFX::WriteFX() : WriteDialogFrame("Save FX Chain", WriteDestination::kUserRange)
{
    attachWindow(this, {});
    setFixedSize(603, 202);
    CancelB->move(CancelB->x(), 172);
    WriteB->move(WriteB->x(), 172);
    BankList->resize(BankList->width(), 146); // nine whole rows, none cut at the bottom

    // The chosen ID stands in the header row between "Destination:" and the typed ID; the right
    // column holds, from the top, the status line, the bar, the name caption and the name. The
    // status line (seen once a write is under way) has room for the five lines of the longest
    // reason a write can fail for.
    DestID->setGeometry(95, 9, 157, 20);
    NameCap->setGeometry(373, 108, 166, 20);
    NameText->setGeometry(373, 130, 222, 22);
    Stat = new QLabel("-", this);
    Stat->setGeometry(373, 8, 222, 80);
    Stat->setFont(platform::sansFont(11));
    Stat->setWordWrap(true);
    Stat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Stat->hide();
    PBar = new QProgressBar(this);
    PBar->setGeometry(373, 92, 222, 10);
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);
    PBar->hide();

    TimerReq = new platform::Timer(this, kRequestDelayMs);
    TimerReq->setAction([this] { TimerReq_Action(); });
    TimerClose = new platform::Timer(this, kCloseDelayMs);
    TimerClose->setAction([this] { TimerClose_Action(); });
}

WriteChoice WriteFX::ShowMe(Int id, Int mode, Int layer, const std::string& name)
{
    TypeX = mode;
    PNX = id;
    showName(name);
    C_Layer = layer;
    FXChain_Edit();
    WriteChoice choice;
    runModal(&choice);
    return choice;
}

void WriteFX::FXChain_Edit()
{
    showRows(ObjFXChainClass::kKind.typeCode, [](Int n) -> Row { return {std::to_string(n), storedChainName(n), {}, {}}; });
    AssertObj(PNX);
    PNX = heldId();
}

WriteFX::Int WriteFX::settle(Int clamped)
{
    // The first ID from the request up that holds no chain; the request itself when all do.
    for (Int id = clamped; id <= range().last; ++id)
        if (storedChainName(id).empty())
            return PNX = id;
    return PNX = clamped;
}

void WriteFX::showStatus(const std::string& text)
{
    Stat->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
    Stat->show();
}

void WriteFX::writeAction(Int id, const std::string& name)
{
    PNX = id;
    if (TypeX == kLoaderMode) {
        finish(id, name); // the loader sends the chain itself
        return;
    }
    // One write at a time: Write again while the instrument has not answered does nothing.
    if (TypeX != kWriteEdited || writing_)
        return;
    writing_ = true;
    written_ = name;
    PBar->setValue(0);
    PBar->show();
    // The status line comes into view as the form holds it; the read-back writes into it.
    showStatus("-");
    D::Cur_FXChain = id;
    QPointer<WriteFX> self(this);
    PendingWrite::waitFor(kFXChainDump, id, "FX chain " + std::to_string(id),
                          {[self, name, id] {
                               // Stored: the chain being edited is the written chain, under its
                               // new name; it is read back into the editor's store once the
                               // instrument has settled. Closed meanwhile (Cancel), the dialog
                               // paces nothing: the chain is read back at once all the same.
                               const Int edited = ObjectModule::Cur_Chain;
                               if (edited >= 0 && edited < D::kFXChainSlots && D::MtnChain[std::size_t(edited)])
                                   D::MtnChain[std::size_t(edited)]->Rename(name);
                               if (self)
                                   self->TimerReq->setMode(platform::Timer::Mode::Single);
                               else
                                   DumpReq_Module::ASK_ROM_FXCHAIN_WRITE(id, nullptr, nullptr, nullptr);
                           },
                           [self](const std::string& why) {
                               if (!self)
                                   return;
                               self->writing_ = false;
                               self->PBar->hide();
                               self->showStatus(why);
                           }});
    Write_Module::Write_FXChain_Obj(name, id, ObjectModule::Cur_Chain);
}

void WriteFX::TimerReq_Action()
{
    TimerReq->setMode(platform::Timer::Mode::Off);
    // The instrument holds the chain now. Cleared at Write, before it answered, a write it refused
    // would leave the edited chain marked saved, and closing the editor would drop the edits
    // without asking.
    FX_Module::FXCHANGED = false;
    Mtn_MIDI_Declarations_Module::Reset_FIFO();
    D::Cur_FXChain = PNX;
    DumpReq_Module::ASK_ROM_FXCHAIN_WRITE(PNX, Stat, PBar, TimerClose);
}

void WriteFX::TimerClose_Action()
{
    TimerClose->setMode(platform::Timer::Mode::Off);
    if (auto& fifo = Mtn_MIDI_Declarations_Module::FIFO) {
        fifo->RecType = 0;
        fifo->TIMR_ON = false;
        fifo->FON = false;
    }
    D::Cur_FXChain = PNX;
    // The written chain takes the place of the last chain choice (the program's insert or aux
    // slot, the layer's chain, the multi's or master's override).
    SelectTargets::SelectChain(D::Cur_LayerPlus, D::Cur_FXChannel, C_Layer, D::Cur_FXChain);
    finish(PNX, written_);
}

WriteFX::InstrumentWrite WriteFX::instrumentWrite(Int id) const
{
    if (TypeX != kWriteEdited)
        return {};
    return {"FX chain " + std::to_string(id), "The editor keeps the chain as it was edited."};
}

void WriteFX::refusedOffLine(const std::string& line) { showStatus(line); }

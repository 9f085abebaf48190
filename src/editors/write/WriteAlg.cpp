#include "editors/write/WriteAlg.h"

#include "midi/FIFOClass.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/PendingWrite.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/Win_Manage_Module.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
namespace D = Declaration_Module;

constexpr int64_t kAlgorithmDump = 5;

bool holdsAlgorithm(int64_t id)
{
    return D::MtnOBJ && id >= 1 && id < MtnClass::kSlots && D::MtnOBJ->Alg[std::size_t(id)].OK();
}
} // namespace

WriteAlg::WriteAlg() : WriteDialogFrame("Write Algorithm", WriteDestination::kUserRange)
{
    attachWindow(this, {});
    setFixedSize(454, 202);
    // Only the list chooses: no typed ID and no name.
    EFT->hide();
    NameCap->hide();
    NameText->hide();
    BankList->setGeometry(13, 13, 262, 178); // eleven whole rows
    DestCap->setText("Save alg as:");
    // "Save alg as:" and the destination side by side at the top of the right side.
    DestCap->setGeometry(290, 13, 72, 20);
    DestID->setGeometry(364, 13, 86, 20);
    DestID->setText("ID# 1");
    CancelB->move(292, 172);
    WriteB->move(371, 172);
    BankList->installEventFilter(this);
}

WriteChoice WriteAlg::ShowMe(Int, Int mode)
{
    TypeX = mode;
    ToAlg = -1;
    savedChannel_ = D::CUR_CHANNEL;
    savedLayer_ = D::CUR_LAYER;
    // The proposal: the first ID that holds no algorithm (none when every one does).
    for (Int id = range().first; id <= range().last && ToAlg == -1; ++id)
        if (!holdsAlgorithm(id))
            ToAlg = id;
    showRows(ObjAlgClass::kKind.typeCode, [](Int id) -> Row {
        if (holdsAlgorithm(id))
            return {std::to_string(id), "Alg # " + std::to_string(id), {}, {}};
        return {std::to_string(id), {}, {}, {}};
    });
    // The proposal is shown, not selected: Write stores there unless a row is chosen.
    DestID->setText("ID# " + QString::number(ToAlg));
    holdUnselected(ToAlg);
    WriteChoice choice;
    runModal(&choice);
    return choice;
}

bool WriteAlg::mayWrite() const { return heldId() >= 1 && heldId() <= 8191; }

void WriteAlg::writeAction(Int id, const std::string&)
{
    ToAlg = id;
    if (TypeX == kWriteEdited) {
        // The save command, the layer's algorithm control and the read-back of the stored
        // algorithm: the store takes what the instrument answers with, and that answer is the
        // save's confirmation (the command itself has none). A refusal is said; a read back an
        // unplug or a silence cut is said as not known and asked for again at the return, for the
        // store alone (the layer took the ID already, and may be edited meanwhile).
        PendingWrite::waitForReadBack(kAlgorithmDump, id, "algorithm " + std::to_string(id), [id] {
            if (Mtn_MIDI_Declarations_Module::FIFO)
                Mtn_MIDI_Declarations_Module::FIFO->RequestStoredAlgorithm(id, -1, -1);
        });
        Write_Module::Write_Alg_As(savedChannel_, savedLayer_, id);
        finish(id, {});
    } else if (TypeX == kLoaderMode) {
        finish(id, {}); // the loader sends the algorithm itself
    }
}

bool WriteAlg::pianoKey(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    const std::string key = e->text().toStdString();
    if (key.empty() || e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    if (Win_Manage_Module::PlayNoteON)
        Win_Manage_Module::PlayNoteON(key);
    return true;
}

void WriteAlg::keyPressEvent(QKeyEvent* e)
{
    if (pianoKey(e))
        return;
    QDialog::keyPressEvent(e);
}

bool WriteAlg::eventFilter(QObject* watched, QEvent* event)
{
    // The list would take letters for its own search; here they play notes instead.
    if (watched == BankList && event->type() == QEvent::KeyPress && pianoKey(static_cast<QKeyEvent*>(event)))
        return true;
    return WriteDialogFrame::eventFilter(watched, event);
}

WriteAlg::InstrumentWrite WriteAlg::instrumentWrite(Int id) const
{
    if (TypeX != kWriteEdited)
        return {};
    return {"algorithm " + std::to_string(id), "The layer keeps its algorithm."};
}

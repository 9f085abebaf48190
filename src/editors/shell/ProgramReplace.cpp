#include "editors/shell/ProgramReplace.h"

#include "editors/shell/MainWindowSeam.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "midi/PendingWrite.h"
#include "midi/ReceiveHooks.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/ObjectNameTexts.h"
#include "model/ProgramSelection.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Notice.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ProgramReplace {

namespace {

// Keep: Cancel; Written: Write, the write dialog opened (and closed again) for the channel.
enum class Answer { Replace, Keep, Written };

MtnProgClass* editedBuffer(Int channel)
{
    if (channel < 0 || channel > 15)
        return nullptr;
    const auto& edit = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
    return edit && edit->UnsavedEdits ? &edit() : nullptr;
}

// The question for one edited channel; Write opens the write dialog and keeps the program.
// `kept` runs when the edits are kept: on Cancel, and on Write before the dialog opens.
Answer ask(Int channel, const MtnProgClass& edit, const std::function<void()>& kept = {})
{
    const std::string name = ObjectNames::shownName(edit.ProgramName());
    const int answer = platform::askBox("The program \"" + name + "\" on channel " + std::to_string(channel + 1) +
                                            " has unsaved edits. Write them before choosing another program?",
                                        {"Write", "Discard", "Cancel"}, 2);
    if (answer == 1)
        return Answer::Replace;
    if (kept)
        kept();
    if (answer != 0)
        return Answer::Keep;
    if (channel != Declaration_Module::CUR_CHANNEL)
        MainWindowSeam::selectChannel(channel);
    Win_Manage_Module::Write_Program();
    return Answer::Written;
}

// A channel the instrument changed the program of while its buffer held unsaved edits: the last
// program it was changed to, how many changes came, how many of them the last send back covered,
// whether the question is on its way or up, and whether the editor put the instrument's channel
// on another program since the last change came (a send back, a write).
struct Played {
    Int id = 0;
    uint64_t arrivals = 0, sentBackAt = 0;
    bool asking = false;
    bool movedSince = false;
};

std::array<Played, 16>& played()
{
    static std::array<Played, 16> channels;
    return channels;
}

// The edits stay: the instrument's channel goes back to the program the edit belongs to (the
// editor's ID for the channel), and the buffer goes whole to it, so the instrument plays the
// edited program again under that number, and a later write on either side goes to the program
// the edit belongs to (the replies asked before answer from before the send).
void sendBack(Int channel)
{
    Played& p = played()[std::size_t(channel)];
    p.sentBackAt = p.arrivals;
    // The edits held while the question was coming that the whole send does not carry go after it.
    const auto held = std::make_shared<std::vector<std::function<void()>>>(
        InstrumentPresence::takeHeldForQuestion(std::size_t(channel)));
    const auto sendHeld = [held] {
        for (const auto& send : std::exchange(*held, {}))
            send();
    };
    // Answered: edits from now on belong to the program the channel is sent back to.
    InstrumentPresence::setQuestionComing(std::size_t(channel), false);
    InstrumentPresence::changeAnswered(std::size_t(channel));
    // A channel on no stored ID (a library program sent to it) has no number to go back to. Off
    // line the program change is kept for the instrument's return, where it goes ahead of the
    // buffers sent whole.
    if (const Int own = Declaration_Module::CUR_Prg[std::size_t(channel)]; own >= 1)
        Master_Module::COM_PlayProgram(channel, own);
    p.movedSince = true;
    if (InstrumentPresence::offLine()) {
        // The instrument's channel still plays what its panel put there, and the edit the
        // musician kept may have been made before the instrument was last heard: the buffer goes
        // whole at the return after that program change, not only where it was edited since
        // (left to the edits made off line, nothing went, or the buffer went under the panel's
        // program). The held edits go as edits made off line do.
        InstrumentPresence::sendWholeAtReturn(std::size_t(channel));
        sendHeld();
        return;
    }
    // Stopped short at a silence (its own, or that of a send it went behind), the buffer goes
    // again at the return; the edits held go with it, kept as edits made off line are (not given
    // up with the send that was to carry them).
    InstrumentPresence::sendChannels(
        {std::size_t(channel)}, sendHeld, held->empty() ? std::string() : "the edits made before the answer",
        [sendHeld] {
            if (InstrumentPresence::offLine())
                sendHeld();
        });
}

void askLater(Int channel);

void askPlayed(Int channel)
{
    // A question asked in an earlier run (a restart forgot its record) is not this run's.
    if (!played()[std::size_t(channel)].asking)
        return;
    // Not inside a long loop's turn: the box would take the turns the loop gives.
    if (platform::longLoopRunning() || platform::mustHold()) {
        platform::holdUntilLongLoopEnds([channel] { askPlayed(channel); });
        return;
    }
    // Not while a write of the channel's program waits for the instrument: its answer decides
    // whether the edits are still unsaved.
    if (PendingWrite::waiting()) {
        PendingWrite::whenDecided([channel] { askPlayed(channel); });
        return;
    }
    Played& p = played()[std::size_t(channel)];
    // In multi mode the channels play the zones' programs, which the mode change sent.
    if (Win_Manage_Module::Mtn_Mode != 0) {
        p.asking = false;
        // What was held for the answer the buffer's send does not carry has no program to go to
        // now: said once, not given up without a word.
        if (!InstrumentPresence::takeHeldForQuestion(std::size_t(channel)).empty())
            platform::notice("Channel " + std::to_string(channel + 1) +
                             ": the edits of its FX chains, algorithm or parts made while the instrument played "
                             "another program there were not sent (multi mode began before the question over them).");
        InstrumentPresence::setQuestionComing(std::size_t(channel), false);
        return;
    }
    Answer answer = Answer::Replace;
    if (const MtnProgClass* edit = editedBuffer(channel))
        answer = ask(channel, *edit, [channel] { sendBack(channel); });
    InstrumentPresence::setQuestionComing(std::size_t(channel), false);
    // A write moves the instrument's channel to the written program.
    if (answer == Answer::Written)
        p.movedSince = true;
    p.asking = false;
    if (answer == Answer::Replace) {
        if (MtnProgClass* edit = editedBuffer(channel))
            edit->UnsavedEdits = false;
        // The instrument's channel was put on another program since it played this one (the edit
        // sent back, a write): it plays the program the buffer takes again.
        if (p.movedSince && !InstrumentPresence::offLine())
            Master_Module::COM_PlayProgram(channel, p.id);
        p.movedSince = false;
        ProgramSelection::Select_Prg_Program(channel, p.id);
        Master_Module::takePlayedProgram(channel, p.id);
    } else if (p.arrivals != p.sentBackAt) {
        // The instrument was changed again while the write dialog was up: asked again once, after
        // the write (if one was made) is decided; a write that stored the edit leaves nothing to
        // ask, and the program played last comes in.
        askLater(channel);
    }
}

void askLater(Int channel)
{
    Played& p = played()[std::size_t(channel)];
    if (p.asking)
        return;
    p.asking = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [channel] { askPlayed(channel); });
}

} // namespace

bool mayReplace(Int channel) { return mayReplaceAll({channel}); }

bool editing(Int channel, Int id)
{
    return editedBuffer(channel) && Declaration_Module::CUR_Prg[std::size_t(channel)] == id;
}

bool mayReplaceAll(const std::vector<Int>& channels)
{
    // The edits are given up only once every channel may change: a later Cancel keeps them all.
    std::vector<Int> discarded;
    for (Int channel : channels)
        if (MtnProgClass* edit = editedBuffer(channel)) {
            // The instrument's panel or keyboard put the channel on another program (not the one
            // the musician picks now) and the question over that change is not on its way: kept,
            // the edit goes back to the channel as that question's answer sends it, or later edits
            // would go to the program the panel put there.
            const bool playsAnother = Win_Manage_Module::Mtn_Mode == 0 &&
                                      InstrumentPresence::playsAnother(std::size_t(channel)) &&
                                      !played()[std::size_t(channel)].asking;
            if (ask(channel, *edit, playsAnother ? std::function<void()>([channel] { sendBack(channel); })
                                                 : std::function<void()>()) != Answer::Replace)
                return false;
            discarded.push_back(channel);
        }
    for (Int channel : discarded) {
        editedBuffer(channel)->UnsavedEdits = false;
        // The edits held for a question over them are given up with the rest.
        InstrumentPresence::takeHeldForQuestion(std::size_t(channel));
    }
    return true;
}

void clearRecords() { played().fill(Played{}); }

bool recordsClear()
{
    return std::all_of(played().begin(), played().end(), [](const Played& p) {
        return p.id == 0 && p.arrivals == 0 && p.sentBackAt == 0 && !p.asking && !p.movedSince;
    });
}

void installPlayedProgramQuestion()
{
    ReceiveHooks::programPlayedOverEdits = [](Int channel, Int id) {
        if (channel < 0 || channel > 15)
            return;
        Played& p = played()[std::size_t(channel)];
        p.id = id;
        ++p.arrivals;
        p.movedSince = false;
        askLater(channel);
    };
}

} // namespace ProgramReplace

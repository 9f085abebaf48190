#pragma once
// The random musician's rows that play the instrument's side (on the instrument only): the
// instrument falls silent with its ports still listed, or is unplugged, before or during one of
// the musician's own actions (or after one, which is the next action's before), and comes back
// some actions later; its answers are held on their way while the musician goes on and edits,
// and come late; it refuses what an action asks; a program change is made on its panel or on
// the control keyboard. After each the musician's checks compare every window and buffer with
// what the instrument holds.
#include <functional>
#include <string>

namespace testsupport {
class RandomMusician;
class SimulatedInstrument;
}

namespace testsupport::musicianinstrument {

// Silent (its ports still listed) or unplugged, at once or at the first message of one of the
// musician's actions: the editor notices and works off line until the instrument comes back.
std::string goesAway(RandomMusician& m);
std::string comesBack(RandomMusician& m);
// The instrument silent (or unplugged), and the editor made to notice: an unplug by the port
// watch, a silence by the request ask sends, left unanswered (nothing is asked off line).
void takeAway(SimulatedInstrument& sim, bool unplug, const std::function<void()>& ask);
// The instrument answering again, the port watch finding it, and what was kept for it sent.
void bringBack(SimulatedInstrument& sim);
std::string heldAnswers(RandomMusician& m);
// With the algorithm window open, an edit of its layer whose algorithm answer is held while
// another channel (zone) is chosen and its own answers come: the held answer comes last, and
// must not be shown as the new channel's layer.
std::string lateAlgorithmAnswerOfTheChannelLeft(RandomMusician& m);
std::string refusedRequests(RandomMusician& m);
std::string programChange(RandomMusician& m);
// The same on a channel not shown whose buffer holds a program, to another stored program.
std::string programChangeOnAChannelNotShown(RandomMusician& m);
// With Program Common open, its dumps held over a switch of channel (or zone), whose request of
// the new channel's common part they answer, and an edit in Program Common of that part: the
// late answer must not take the edit back.
std::string lateAnswerOverAnEditOfTheSamePart(RandomMusician& m);

// Silent at the first whole program dump it is sent: off line, as it comes back (the return's send
// of what was edited meanwhile cut short); on line, over one of the musician's actions that may
// send a buffer whole (a mode switch, a program under no stored ID, a paste).
std::string goesAwayAtAWholeSend(RandomMusician& m);
// A program change on its panel on the current channel, which holds an edit, and while the
// question over it is up another one, on the same channel or on one not shown; the question is
// then answered as drawn (with the away row on, now and then with the instrument unplugged first).
std::string programChangeWhileAsked(RandomMusician& m);
// Called by the musician's answerer as a question over unsaved edits comes: a change armed for
// it is made on the panel now, and the answer follows once the editor has it.
void beforeAnswering(RandomMusician& m, const std::string& question);

// Its dumps held on the wire from now on (not its acknowledgements, so what the editor sends
// goes on), until the instrument releases them.
void holdDumps(SimulatedInstrument& sim);

} // namespace testsupport::musicianinstrument

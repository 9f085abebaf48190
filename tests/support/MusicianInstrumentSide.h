#pragma once
// The random musician's rows that play the instrument's side (on the instrument only): the
// instrument falls silent with its ports still listed, or is unplugged, before or during one of
// the musician's own actions (or after one, which is the next action's before), and comes back
// some actions later; its answers are held on their way while the musician goes on and edits,
// and come late; it refuses what an action asks; a program change is made on its panel or on
// the control keyboard. After each the musician's checks compare every window and buffer with
// what the instrument holds.
#include <string>

namespace testsupport {
class RandomMusician;
}

namespace testsupport::musicianinstrument {

// Silent (its ports still listed) or unplugged, at once or at the first message of one of the
// musician's actions: the editor notices and works off line until the instrument comes back.
std::string goesAway(RandomMusician& m);
std::string comesBack(RandomMusician& m);
std::string heldAnswers(RandomMusician& m);
std::string refusedRequests(RandomMusician& m);
std::string programChange(RandomMusician& m);

} // namespace testsupport::musicianinstrument

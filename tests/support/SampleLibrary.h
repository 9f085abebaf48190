#pragma once
// A musician's library around the factory set (which holds few programs and no multi): 30
// programs with names and categories of their own, from ID 10 in steps of 7, and four multis of
// three zones at IDs 1, 2, 5 and 300. Needs the object store (after the editor has started).

namespace testsupport {

void addSampleLibrary();

} // namespace testsupport

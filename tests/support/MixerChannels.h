#pragma once
// Sixteen channels holding programs of their own, as the channel mixer's pictures and benchmark
// show them: names of one and two lines, sends, pans and gains that differ, the globals LED on
// some channels and POST on some sends, each program in a named main category.

namespace testsupport {

// Loads the category names, makes each channel's edit buffer when needed, fills it and sets its
// program number; the mixer shows them once each channel is brought up (MixerMtnClass::UpChannel).
void holdSixteenPrograms();

} // namespace testsupport

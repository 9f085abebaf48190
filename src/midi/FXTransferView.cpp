/*
 * Holds the installed view without owning it and returns it while RecFX_ON is set.
 */
#include "midi/FXTransferView.h"

#include "model/New_FXModule.h"

namespace {
FXTransferView* g_view = nullptr;
}

FXTransferView* FXTransferView::current() { return New_FXModule::RecFX_ON ? g_view : nullptr; }
void FXTransferView::install(FXTransferView* view) { g_view = view; }

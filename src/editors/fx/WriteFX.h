#pragma once
// "Save FX Chain": chooses a user FX chain ID (4096-8191) and a name for the chain being edited
// and stores it in the instrument (the chain's save-as). A write clears the chain's changed mark.
#include "editors/write/WriteDialogFrame.h"
#include "platform/SingleWindow.h"

class WriteFX : public WriteDialogFrame, public SingleWindow<WriteFX> {
    friend class SingleWindow<WriteFX>;

public:
    using Int = int64_t;
    // Proposes id when it lies in the user range, else the first user ID without a chain.
    WriteChoice ShowMe(Int id, Int objectType, Int layer, const std::string& name);

protected:
    void writeAction(Int id, const std::string& name) override;

private:
    WriteFX();
};

#pragma once
// The destination of one FX chain or algorithm the object loader sends alone: "Save FX Chain"
// proposes the first user ID at or above the chain's own whose chain in the editor's store has
// no name, "Write Algorithm" the first user ID that holds no algorithm. Write only hands the
// chosen ID back (nothing is written by the dialog itself).
#include "platform/SingleWindow.h"
#include "editors/write/WriteDialogFrame.h"

class LoaderDestination : public WriteDialogFrame, public SingleWindow<LoaderDestination> {
    friend class SingleWindow<LoaderDestination>;

public:
    using Int = int64_t;
    // typeCode 156 (FX chain) or 149 (algorithm); the ID the object has in the file. Answers the
    // chosen ID once the dialog has closed, or -1 when it was cancelled.
    static Int Choose(Int typeCode, Int sourceId, const std::string& name);

protected:
    void writeAction(Int id, const std::string& name) override;

private:
    LoaderDestination();
    Int typeCode_ = 156;
};

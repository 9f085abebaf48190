#pragma once
// "Write Multi": chooses a user multi ID (4096-8191) and a name for the multi being edited and
// stores it in the instrument (mode 11): the save-as message, the change to that multi and the
// fetch of the stored multi, then the main window's multi list shows it. For the multi and object
// loaders (modes 987 and 988) Write only hands the choice back. The proposal is always the first
// user ID that holds no multi.
#include "platform/SingleWindow.h"
#include "editors/write/WriteDialogFrame.h"

class WriteSTP : public WriteDialogFrame, public SingleWindow<WriteSTP> {
    friend class SingleWindow<WriteSTP>;

public:
    using Int = int64_t;

    // The ID and the category are not used; the dialog proposes the first free ID.
    WriteChoice ShowMe(Int id, Int mode, const std::string& name, Int category);

    Int TypeX = 0;
    Int C_SetNo = 0;

protected:
    void writeAction(Int id, const std::string& name) override;
    InstrumentWrite instrumentWrite(Int id) const override;

private:
    WriteSTP();
};

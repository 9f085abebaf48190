#pragma once
// "CC Sequencer": the list the sequencer window's "Copy From" opens, beside the window. It lists
// the stored CC-sequencer presets (Found, A...Z, All); choosing one in the list (a click, or the
// arrow keys) copies its settings and steps into the current channel's sequencer one parameter
// message at a time, leaving its preset number as it is; "OK" and a double click close the list.
// It writes no stored object and sends nothing of any other kind.
#include "editors/select/ObjectSelector.h"
#include "platform/SingleWindow.h"

class CCSLib : public ObjectSelector, public SingleWindow<CCSLib> {
    friend class SingleWindow<CCSLib>;

public:
    // Shows the window without modality (the list as it was when it is already open).
    void showLib();
    void SelectObject(Int id) override;
    // Copies the marked preset; false when nothing was copied.
    bool CopySelected();
    std::string rowCaption(Int id, Int column) const override;

protected:
    std::string buttonCaption(Int view) const override { return shortViewCaption(view); }
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    CCSLib();
};

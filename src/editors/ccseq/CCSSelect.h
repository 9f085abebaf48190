#pragma once
// "CC Seq Preset Select": chooses a stored CC-sequencer preset for the sequencer's preset
// control. The list shows ID, name and mode; the view button cycles Found, A...Z, All and User.
// Clicking or moving through the list only marks a preset; "Load" (or a double click) puts its
// number into the preset control (stored and sent) and takes the preset's settings and steps
// into the current channel's sequencer, shown in the open window. Nothing is loaded by browsing.
#include "editors/select/ObjectSelector.h"
#include "platform/SingleWindow.h"

class QvrVirCCSCont;

class CCSSelect : public ObjectSelector, public SingleWindow<CCSSelect> {
    friend class SingleWindow<CCSSelect>;

public:
    // Opens the window for the control (the mode is kept); it stays in front of the editor.
    void ShowCCSSelect(Int mode, QvrVirCCSCont* control);
    // Marks a preset.
    void SelectObject(Int id) override;
    // Loads the marked preset (nothing when none is marked or the slot holds no data); false
    // when nothing was loaded.
    bool LoadSelected();
    std::string rowCaption(Int id, Int column) const override;

    Int DomX = 0;
    QvrVirCCSCont* CCS_PST = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    CCSSelect();
};

#pragma once
// "CC Seq Preset Select": chooses a stored CC-sequencer preset for the sequencer's preset
// control. The list shows ID, name and mode; the view button cycles Found, A...Z and All.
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
    std::string buttonCaption(Int view) const override { return shortViewCaption(view); }
    // The grid takes the whole rows that fit above the window's foot with 5 pixels to spare;
    // the button stands 60 pixels from the right edge and 40 from the bottom.
    void ResizeMe() override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    CCSSelect();
};

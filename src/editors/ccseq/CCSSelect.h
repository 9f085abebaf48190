#pragma once
// "CC Seq Preset Select": chooses a stored CC-sequencer preset for the sequencer's preset
// control. The list shows ID, name and mode; the view button cycles Found, A...Z and All.
// Each preset chosen in the list (a click, an arrow key, a paste) is loaded at once: its settings
// and steps become the current channel's sequencer, shown in the open window, and its number goes
// into the preset control (stored and sent). OK and a double click close the window.
#include "editors/select/ObjectSelector.h"
#include "platform/SingleWindow.h"

class QvrVirCCSCont;

class CCSSelect : public ObjectSelector, public SingleWindow<CCSSelect> {
    friend class SingleWindow<CCSSelect>;

public:
    // Opens the window for the control (the mode is kept); it stays in front of the editor.
    void ShowCCSSelect(Int mode, QvrVirCCSCont* control);
    // Loads a preset (nothing more than marking it while the window serves no control).
    void SelectObject(Int id) override;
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

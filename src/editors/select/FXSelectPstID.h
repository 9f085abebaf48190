#pragma once
// "FX Preset Select": puts a stored FX preset into one box of the FX chain being edited. The list
// shows the stored FX presets as preset plates ("All": those stored, by ID; "A - Z": by name; the
// hidden view button also offers every ID); a click loads the preset into the box on the
// instrument at once and shows its algorithm above the list. When the window closes, the FX
// chain editor asks the instrument for the changed chain.
#include "editors/select/ObjectSelector.h"
#include "platform/SingleWindow.h"

class QLabel;

class FXSelectPstID : public ObjectSelector, public SingleWindow<FXSelectPstID> {
    friend class SingleWindow<FXSelectPstID>;

public:
    // Opens the window for box `box` of chain slot `chain`.
    void ShowMe(Int chain, Int box);
    void SelectObject(Int id) override;
    std::string rowCaption(Int id, Int column) const override;
    // The plate picture of a row (185 x 20): the preset's name and algorithm category; an empty
    // picture for an ID without a stored preset.
    static QImage plate(Int id, bool pressed);

    Int LayerPlus = 0;
    Int Box_pos = 0;
    QLabel* ST = nullptr;
    Button_Class* ButFound = nullptr;
    Button_Class* ButAZ = nullptr;
    // "Show All", parked above the top edge with nothing to do: the views are "All" and "A - Z".
    Button_Class* ButC = nullptr;

protected:
    QWidget* opener() const override;
    // The view button names its view shortly: "Found", "A...Z", "All".
    std::string buttonCaption(Int view) const override { return shortViewCaption(view); }
    void closeEvent(QCloseEvent* e) override;

private:
    FXSelectPstID();
};

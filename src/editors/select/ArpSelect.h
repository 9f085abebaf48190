#pragma once
// "Arp Preset Select": chooses a stored arpeggiator preset for an arpeggiator preset control. The
// list shows ID, name and mode; the view button cycles Found, A...Z, All and User; a click puts
// the preset's ID into the control at once and shows the preset in the open arpeggiator editor.
#include "editors/select/ObjectSelector.h"
#include "platform/SingleWindow.h"

class QvrVirPRGCont;

class ArpSelect : public ObjectSelector, public SingleWindow<ArpSelect> {
    friend class SingleWindow<ArpSelect>;

public:
    // Opens the window for the control (its page passes its domain, kept).
    void ShowArpSelect(Int domain, QvrVirPRGCont* control);
    void SelectObject(Int id) override;
    std::string rowCaption(Int id, Int column) const override;

    Int DomX = 0;
    QvrVirPRGCont* APR_PST = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    ArpSelect();
};

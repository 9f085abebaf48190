#pragma once
// "Arp Preset Select": chooses a stored arpeggiator preset for an arpeggiator preset control. The
// list shows ID, name and mode; the view button cycles Found, A...Z, All and User; a click puts
// the preset's ID into the control at once and shows the preset in the open arpeggiator editor.
#include "editors/select/ObjectSelector.h"
#include "platform/SingleWindow.h"

#include <memory>

class PattShiftControl;
class QvrVirPRGCont;
template <class Views>
class ViewRegistration;
namespace IncomingViews {
struct Views;
}

class ArpSelect : public ObjectSelector, public SingleWindow<ArpSelect> {
    friend class SingleWindow<ArpSelect>;

public:
    // Opens the window for the control (its page passes its domain, kept).
    void ShowArpSelect(Int domain, QvrVirPRGCont* control);
    void SelectObject(Int id) override;
    std::string rowCaption(Int id, Int column) const override;

protected:
    // "Found", "A...Z", "All", "User"; the user presets' list is headed "Found:" like the first.
    std::string buttonCaption(Int view) const override { return shortViewCaption(view); }
    std::string viewHeading(Int view) const override;

public:

    Int DomX = 0;
    QvrVirPRGCont* APR_PST = nullptr;
    // A step-pattern editor that is never shown; with its key entry on it takes notes from the
    // instrument.
    PattShiftControl* PSC = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    ArpSelect();
    ~ArpSelect() override;
    std::unique_ptr<IncomingViews::Views> keyViews_;
    std::unique_ptr<ViewRegistration<IncomingViews::Views>> keyRegistration_;
};

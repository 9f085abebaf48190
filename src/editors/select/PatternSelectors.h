#pragma once
// The pattern and intonation selectors: "Shift Pattern Select" and "Velocity Pattern Select" for
// the arpeggiator's Shift Pattern and Velocity Pattern controls, "Intonation Select" for a
// program's intonation map or the master's intonation. Each lists the stored objects of its kind
// (Found, A...Z, All, User) and applies a click on a row at once to the control it was opened for;
// "SELECT NONE " applies 0 and closes. A slot that holds nothing is applied by its ID. The velocity selector shows the chosen pattern in its step-pattern editor; the shift
// selector carries one that stays hidden but takes notes from the instrument when its key entry
// is on.
#include "editors/select/ObjectSelector.h"
#include "platform/SingleWindow.h"

#include <memory>

class PattShiftControl;
template <class Views>
class ViewRegistration;
namespace IncomingViews {
struct Views;
}
namespace StoredObjectViews {
struct Views;
}

class PatternSelector : public ObjectSelector {
public:
    // What differs between the three windows.
    struct Family {
        Int typeCode;         // 163, 164, 103
        const char* title;
        QSize size, minimum;
        const char* allHeading;
        const char* sortedCaption; // the view button in view 2
        Int lastId;           // the highest ID of the Found, Sorted and User views
        QRect grid, ok, selectNone, library;
        bool selectNoneAboveOK;
        bool viewMenu;        // the view button opens the view menu (else it steps through the views)
    };

    ~PatternSelector() override;

    // Applies an ID to the control of this opening: 0 is "none"; a slot without an object is
    // applied like any other (the velocity editor keeps its pattern). Every ID is recorded
    // (Cur_Obj, MBn, MPr); one outside the control's range is not taken by the control.
    void SelectObject(Int id) override;

    Int MPr = 0, MBn = 0, DomX = 0;
    Button_Class* ButSelNone = nullptr;
    PattShiftControl* PSC = nullptr;
    const Family& family() const { return family_; }

protected:
    explicit PatternSelector(const Family& family);
    // Puts the ID into the control this opening belongs to.
    virtual void apply(Int id) = 0;
    void ResizeMe() override;
    void libraryShown(bool shown) override;
    std::string buttonCaption(Int view) const override;
    void closeEvent(QCloseEvent* e) override;
    void open();

private:
    const Family& family_;
};

// "Shift Pattern Select" (kind 9) and "Velocity Pattern Select" (kind 10): opened by the
// arpeggiator's control of parameter 15 or 21 for its channel (program) or zone (multi).
class PatShiftEdit : public PatternSelector, public SingleWindow<PatShiftEdit> {
    friend class SingleWindow<PatShiftEdit>;

public:
    void ShowMe(Int kind, Int domain, Int channel, Int layer);
    Int Domain = 0, Channel = 0, Layer = 0;

protected:
    void apply(Int id) override;
    void closeEvent(QCloseEvent* e) override;

private:
    PatShiftEdit();
    ~PatShiftEdit() override;
    std::unique_ptr<IncomingViews::Views> keyViews_;
    std::unique_ptr<ViewRegistration<IncomingViews::Views>> keyRegistration_;
};

class PatVelEdit : public PatternSelector, public SingleWindow<PatVelEdit> {
    friend class SingleWindow<PatVelEdit>;

public:
    void ShowMe(Int kind, Int domain, Int channel, Int layer);
    // The velocity selector applies only in program and multi mode.
    void SelectObject(Int id) override;
    Int Domain = 0, Channel = 0, Layer = 0;

protected:
    void apply(Int id) override;
    void libraryShown(bool shown) override;
    void closeEvent(QCloseEvent* e) override;

private:
    PatVelEdit();
};

// "Intonation Select" (kind 14): domain 701 sets the intonation map (control 400) of the program
// on the channel it was opened for, 711 the master's intonation (master control 12).
class PatIntEdit : public PatternSelector, public SingleWindow<PatIntEdit> {
    friend class SingleWindow<PatIntEdit>;

public:
    // Domain 701 applies to the program on the channel (the current channel when not given).
    void ShowMe(Int kind, Int domain, Int channel = -1);
    void SelectObject(Int id) override;
    Int ModeX = 0, Channel = 0;

protected:
    void apply(Int id) override;
    void closeEvent(QCloseEvent* e) override;

private:
    PatIntEdit();
};

namespace PatternSelectors {
using Int = int64_t;
// Installs the openers: the program-common "Intonation" control (parameter 400).
void install();
// The arpeggiator's value menu for its parameter 15 (shift pattern) or 21 (velocity pattern):
// opens the selector for the control's domain and the channel and layer of its call; false for
// any other parameter.
bool openForArpeggiator(Int parameter, Int domain, Int channel, Int layer);
} // namespace PatternSelectors

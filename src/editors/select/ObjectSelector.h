#pragma once
// What the object selectors share (FX chains, songs, FX presets, arpeggiator presets):
// a list of the stored objects of one kind with the views "Found" (by ID), "Sorted A...Z", "All"
// (every ID 1-8191) and "User" (from 4096), a right-click menu to copy, paste and delete, the
// library manager panel for the kind, "OK" and the keys that close the window.
//
// A click or an arrow key on a row applies that object at once to the target the window was
// opened for; OK, a double click, Escape and Command-W only close the window. Each opening names
// its own target, so nothing of an earlier opening decides where a later pick lands.
#include <QColor>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class Button_Class;
class LibControl;
class QLabel;
class QvrGridBase;
class QvrGridControl;
template <class Views>
class ViewRegistration;
namespace StoredObjectViews {
struct Views;
}

class ObjectSelector : public QWidget {
public:
    using Int = int64_t;
    enum View : Int { kFound = 1, kSorted = 2, kAll = 3, kUser = 4 };

    // The window of an object-transfer type code; the heading of the "All" view names its kind
    // ("All FX:", "All Songs:"). The list is the plain list grid unless the window brings a grid
    // of its own (the program chooser lists in the program grid, with its category pictures).
    ObjectSelector(Int typeCode, const std::string& allHeading, QColor background, QvrGridBase* list = nullptr);
    ~ObjectSelector() override;

    // Fills the list in a view (1-4); any other number changes nothing. No row is selected.
    void GridShow_Type(Int view);
    // Opens (true) or closes (false) the library manager panel over the window.
    void ShowLib(bool show);
    // Whether the library manager panel shows.
    bool libraryOpen() const;
    // Applies the object to the target of this opening (a negative ID applies nothing).
    virtual void SelectObject(Int id) = 0;
    // The row captions: the ID and the stored object's name.
    virtual std::string rowCaption(Int id, Int column) const;
    // Selects the row of an ID in the list shown, when it is there.
    void selectRowOf(Int id);

    // Shown, the window stands for the window it was opened from (opener()): the window system
    // keeps it above that window while it is up, and a click on a window behind raises neither
    // over the other.
    void setVisible(bool visible) override;

    Int typeCode() const { return typeCode_; }
    Int Cur_Obj = 0;
    Int GridMode = kFound;

    // The list, whichever grid it is.
    QvrGridBase* List = nullptr;
    // The list as the plain list grid; null in a window that lists in a grid of its own.
    QvrGridControl* Grid = nullptr;
    Button_Class* ExitC = nullptr;
    Button_Class* ButLib = nullptr;
    Button_Class* ButView = nullptr;
    // The library manager panel; made when it first opens (nullptr until then): most openings of
    // a selector are a pick that never shows it.
    LibControl* LibC = nullptr;

    // The view menu below the view button: "Found" 1, "Sorted A...Z" 2, "All" 3, "User" 4; -1
    // when dismissed.
    static Int SearchObjPop(Int x, Int y);
    // The caption the view button shows for a view.
    static std::string viewCaption(Int view, const std::string& allHeading);
    // The shorter captions of the preset selectors' view buttons: "Found", "A...Z", "All", "User".
    static std::string shortViewCaption(Int view);

protected:
    // The window this one is opened from: the window the user works in (the modal window, else
    // the active one); nullptr keeps the one it stood for before.
    virtual QWidget* opener() const;
    // Lays the window out for its size; the base fits the grid to whole rows above the foot.
    virtual void ResizeMe();
    // The view button's caption for a view.
    virtual std::string buttonCaption(Int view) const { return viewCaption(view, allHeading_); }
    // The list's heading in a view: "Found:", "Sorted A...Z:", the kind's "All" heading, "User:".
    virtual std::string viewHeading(Int view) const;
    // Hides and shows the window's own controls around the library panel.
    virtual void libraryShown(bool shown);
    // Called when a paste reached the instrument: the list and the target follow.
    virtual void pasted(Int id);

    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

    // For the lists that keep no library panel: "MANAGER" stays on the form and says in one line
    // where the library manager opens instead of opening nothing.
    void managerOpensElsewhere();
    // Puts a widget made after the window where one made right after `anchor` with the window
    // would stand: just above the anchor in the stacking order, and its focus takers right after
    // those before the anchor in the Tab order.
    void standAfter(QWidget* made, QWidget* anchor);
    // Makes a button of the selectors' look, colour scheme given.
    Button_Class* makeButton(const char* caption, QRect at, int fontSize, Int scheme);
    // The window's keys go through the editors' shared window key handler (Return, Enter and the
    // arrows to the parameter control under the pointer). Unset, Return, Enter and the arrows
    // do nothing here; Escape and Command-W still close and other keys still play notes.
    bool sharedWindowKeys = true;
    // Set by the selectors of the kinds the save dialog of minor objects writes (patterns,
    // intonation tables, arpeggiator and CC-sequencer presets): a written object of the kind is
    // listed with every ID and chosen.
    bool followsWrites = false;
    // The highest ID the Found, Sorted and User views list (the "All" view lists 1-8191).
    Int listLast = 8191;
    // Set by the program chooser, whose list views are filled as the main window's program
    // lists: the event loop has a turn after every ID put into the list.
    bool fillYields = false;
    QColor background_;
    // The library panel's colour; the window's own unless the window paints another ground.
    QColor libraryColour_;
    // Where the library panel stands while hidden (its width is the one it opens with).
    QRect libraryPlace_ = QRect(-512, 22, 600, 465);

private:
    void Grid_ValueChanged(Int value);
    void Grid_Pop(Int value, Int x, Int y);

    Int typeCode_;
    std::string allHeading_;
    std::unique_ptr<StoredObjectViews::Views> storeViews_;
    std::unique_ptr<ViewRegistration<StoredObjectViews::Views>> storeRegistration_;
};

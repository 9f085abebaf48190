#pragma once
// "Program Select": chooses the program of one target — the program a mixer channel plays
// ("CMix"; in multi mode the program of that zone), the program of a multi zone ("Szone") or the
// pads' program ("Pad"). The view buttons list the user programs, every ID, the stored programs
// by name or by ID; a click applies the program at once and the label above the list names it.
// "NONE" (for a zone) applies program 0 and closes; OK, Escape and a double click only close.
#include "editors/select/ObjectSelector.h"
#include "platform/SingleWindow.h"

#include <functional>
#include <array>
#include <optional>
#include <vector>

class ButtonFrame;
class CategoryControl;
class QComboBox;
class QLabel;
class QvrCont;
class QvrPrgGridControl;
class VIMSearchCombo;

class ProgSelect : public ObjectSelector, public SingleWindow<ProgSelect> {
    friend class SingleWindow<ProgSelect>;

public:
    // Installs the pads' program selector.
    static void install();

    // Opens the window for a caller key and its channel (or zone).
    void ShowMe(const std::string& key, Int channel, Int number);
    // The pads' program control the "Pad" key writes to (set by the pads' hook before ShowMe).
    void forPadControl(QvrCont* control) { padControl_ = control; }
    void SelectObject(Int id) override;
    // The program of row n (from 1) of the hidden combo: SC's entry, applied as a pick when it is
    // not the one applied last (selBy). Nothing fills SC, so in practice nothing is applied; a row
    // 0 or below does nothing, one past 9000 raises OutOfBoundsException.
    void SelectBy(Int n);
    std::array<Int, 9001> SC{};
    Int selBy = 0;
    // The combo box SC's rows stand for: hidden above the window's top edge, and nothing fills
    // it. Its change, its text change, its loss of focus and every key in it pick its row + 1 by
    // SelectBy (with no row chosen, SelectBy(0) does nothing); a key goes on.
    QComboBox* SearC = nullptr;
    // A category button: the category's programs (1-13, 14 the FM programs), nothing applied.
    void FillList_Category(Int category);
    // "By Name" / "By ID": the search box over the stored programs; a hit is applied like a click.
    void PrepareSearch(bool byNumber);
    // "A...Z" / "Found": hide the search box; with every ID shown, list the stored programs
    // (by name or by ID); with a list shown, change nothing.
    void ListFromEveryId(Int view);
    std::string viewHeading(Int view) const override;
    static constexpr Int kFirstRows = 2560;
    std::string rowCaption(Int id, Int column) const override;

    std::string TypeX;
    Int MyChan = 0;
    // The program list (the window's List), in the program grid.
    QvrPrgGridControl* PRGSGrid = nullptr;
    QLabel* StatPN = nullptr;
    Button_Class* BBuser = nullptr;
    Button_Class* BBank3 = nullptr;
    Button_Class* BAZ = nullptr;
    Button_Class* BFound = nullptr;
    Button_Class* BLib = nullptr;
    Button_Class* BByName = nullptr;
    Button_Class* BByID = nullptr;
    // The search box; made by the first search (nullptr until then).
    VIMSearchCombo* SearchB = nullptr;
    Button_Class* ButNONE = nullptr;
    CategoryControl* FrameCats = nullptr;

    // The program librarian's opener (the application installs it).
    static std::function<void()>& openLibrarian();

protected:
    void ResizeMe() override;
    // The view buttons (A...Z, Found, By Name, By ID) light up under the pointer.
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    // Escape closes; every other key, Return, the arrows and Command-W too, goes to the
    // computer-keyboard piano. No key is taken.
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    ProgSelect();
    // The chooser lists in the program grid (PRGSGrid): the plain list grid is not there.
    using ObjectSelector::Grid;
    QvrCont* padControl_ = nullptr;
    // A zone's program from the list (through the zone's program control, which may decline).
    void zoneProgram(Int zone, Int id);
    // Puts the search box away, when there is one.
    void hideSearch();
    // The program the opening's target now has: its row in the list and the status line.
    void showChosen(Int id);
};

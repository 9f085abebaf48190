#pragma once
// The multi window's controller pages: wheels, sliders, switches, switch pedals, continuous
// pedals, trigger keys, pressure, knobs and pads. Each is a column of controller rows
// (MultiControllerRow) for the current zone; the switches, trigger keys and pads pages keep
// their rows in groups shown one at a time by buttons above them ("Switches 1-5", "Keys 5 - 8",
// "Pads 9 - 12" ...). A short page lies below the zone strip, a tall one takes its place.
//
// A switch-type page asks the instrument for the zone's additional data (the per-key
// velocities) at every refresh in which a row plays a chord with "PER NOTE" velocities; the
// continuous-pedal and pads pages ask at every refresh.
#include "editors/setup/MultiControllerRow.h"

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class Button_Class;
class MultiPadBank;

class MultiControllerPage : public QWidget {
public:
    using Int = int64_t;

    struct RowLayout {
        const char* caption;
        Int base;
        int top;
        bool bottomLine;
        int group; // which group button shows it (0 when the page has none)
    };
    struct GroupButton {
        const char* caption;
        int left, top, width;
    };
    struct PageLayout {
        Int code;  // the page code of SetupWin::DisplayCon
        Int group; // the setup control group of its rows
        MultiControllerRow::Kind kind;
        bool tall;
        Int span; // the parameter window of a row: base .. base + span - 1
        std::vector<RowLayout> rows;
        std::vector<GroupButton> buttons;
    };
    // The page of a page code (1-5, 20-22, 24), or nullptr.
    static const PageLayout* layoutFor(Int code);
    // The page code that shows a group's controllers (45 for pads), or -1.
    static Int codeForGroup(Int group);

    MultiControllerPage(const PageLayout& layout, QWidget* parent);

    Int code() const { return layout_.code; }
    bool tall() const { return layout_.tall; }
    void RestoreMe();
    void HideMe();
    // Every row from the current zone; asks for the additional data when a row needs it.
    void Update_Controls();
    // One parameter of the page's group again.
    void Update_Param(Int param);
    // The per-key velocities again, after the zone's additional data came.
    void Update_Addition();
    // Shows the rows of one group (the index of its button); on the pads page, the bank (ShowPad).
    void showGroup(int group);
    int shownGroup() const { return group_; }
    // The pads page: the four banks of four pads, one shown at a time. ShowPad(n) sets PadActive
    // to n and, for a bank 0-3, hides the other three in the order A-D, then shows bank n; for
    // another n it changes nothing else. RestoreMe shows the bank PadActive names first.
    void ShowPad(int bank);
    int PadActive = 0;
    MultiPadBank* PadA() const { return pad(0); }
    MultiPadBank* PadB() const { return pad(1); }
    MultiPadBank* PadC() const { return pad(2); }
    MultiPadBank* PadD() const { return pad(3); }
    MultiPadBank* pad(int bank) const;

    // The per-model hooks the switches page carries beside its own build: they are empty, and
    // nothing calls them (the page is built the same whatever the instrument model).
    void init_Blm() {}
    void init_Bvs() {}
    void init_Lumo() {}
    void init_Hvs() {}
    void init_Hesta() {}

    MultiControllerRow* row(int index) const;
    int rowCount() const { return int(rows_.size()); }
    Button_Class* groupButton(int index) const;

private:
    PageLayout layout_;
    std::vector<MultiControllerRow*> rows_;
    std::vector<Button_Class*> buttons_;
    std::vector<MultiPadBank*> banks_; // the pads page's, A-D; empty on the other pages
    int group_ = 0;
};

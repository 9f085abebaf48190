#pragma once
// What the program loader's and the multi loader's panels share: the arrangement shown (an
// arrangement engine, model/SetupArrangeClass), its dependency list with the "Send " boxes, the
// display that names it, the Options menu and the choice of one object's destination.
//
// Where the arrangement came from decides what a click does: on an arrangement read from a file
// a click in "New ID" opens the destination dialog; on one gathered from the instrument a click in
// "Data - Reload" fetches that object again. Every gathering builds the arrangement afresh: new
// IDs chosen before are cleared and every row is ticked.
#include "model/SetupArrangeClass.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class DependencyTable;
class LCDClass;

class ArrangementPanel : public QWidget {
public:
    using Int = int64_t;

    // What the panels ask of the rest of the editor; unset members do nothing.
    struct Hooks {
        // Puts a stored program on a MIDI channel (after a program was written).
        std::function<void(Int channel, Int id)> selectProgram;
    };
    static Hooks& hooks();

    // The arrangement shown; null before the first load.
    SetupArrangeClass* SA() const { return sa_.get(); }
    // True while the arrangement shown was read from a file.
    bool ImpType = false;

    LCDClass* LCD = nullptr;
    DependencyTable* DepList = nullptr;
    // The window's Options button follows the list: shown once a list is built.
    std::function<void(bool shown)> optionsShown;

    // The Options menu's commands by tag: 1 clear every new ID, 3 free IDs for every object,
    // 4 tick every row, 5 untick every row.
    void OptionsCommand(Int tag);
    // Pops the Options menu at a screen point and runs the choice.
    void OptionMenu(Int x, Int y);
    // "Select Destination ID" on the selected row ("Select an object from the list!" without one).
    void SelectDestinationID();
    // The destination dialog for one row, on its new ID or, without one, its current ID.
    void destinationFor(int row);
    void ResizeMe();

    // Writes a multi arrangement file of `a` with its multi under multiId: through the save dialog
    // with ask or an empty path (path the suggested name), else to path. False, with nothing
    // written, without an arrangement holding a multi and its list, when its check fails, when the
    // dialog is cancelled or the file cannot be written. Both multi panels save through it.
    static bool saveMultiArrangement(SetupArrangeClass* a, Int multiId, bool ask, const std::string& path);

protected:
    ArrangementPanel(QWidget* parent, QRect display, QRect list);
    // A click in "Data - Reload" of an arrangement gathered from the instrument.
    virtual void reloadRow(int row) = 0;

    // Hides the list and the Options button (a gathering begins).
    void beginGathering();
    // Shows `a` (its rows ticked by its builder) and makes it the panel's arrangement.
    void install(std::unique_ptr<SetupArrangeClass> a, bool fromFile);
    // Shows the rows of the arrangement again.
    void showRows();
    // "Curr ID" or "New ID" of a row as a number (0 when it reads as none).
    Int idIn(int row, int column) const;
    // Reads again from the instrument the object a row names.
    void reloadObjectOf(int row);
    // Reads again from the instrument every object of the user bank (or without data) that the
    // rows name, row by row: with eachOnce an object several rows name is read once.
    void reloadUserObjects(bool eachOnce);
    // The text of an arrangement file of the dialog type: chosen in the file dialog (ask, or no
    // path), else read from path (an unreadable file is said). Empty: nothing to read.
    static std::string arrangementText(int dialogType, bool ask, const std::string& path);
    // A save to a named file ended: false, and the reason shown, when nothing was saved.
    static bool saved(bool ok, const std::string& why);

    void resizeEvent(class QResizeEvent*) override;

    std::unique_ptr<SetupArrangeClass> sa_;
    bool boxRightAligned_ = false;

private:
    void cellClicked(int row, int column);
    void boxToggled(int row, bool on);
};

#pragma once
// The object loader's panel: the loaded file's multis, programs, FX chains or algorithms, one kind
// at a time as the chooser says; for a picked multi or program the objects it depends on, with
// their current and new IDs and whether each is built-in, the user's or missing; and "Send
// Selected", which writes the picked objects into the instrument. The panel owns the loader's
// object store, separate from the editor's own.
#include "model/SetupArrangeClass.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Button_Class;
class LCDClass;
class MtnClass;
class QComboBox;
class QLabel;
class DrawnRowsModel;
class QTableView;
class QTableWidget;

class MtnLoadCont : public QWidget {
public:
    using Int = int64_t;
    explicit MtnLoadCont(QWidget* parent = nullptr);
    ~MtnLoadCont() override;

    LCDClass* LCDs = nullptr;
    LCDClass* LCDp = nullptr;
    QTableWidget* DependList = nullptr;
    Button_Class* ButtonC = nullptr;
    QTableView* ListObj = nullptr; // its rows made as it draws them (DrawnRowsModel)
    QLabel* SetLab = nullptr;
    Button_Class* ButtonO = nullptr;
    QComboBox* SelectObj = nullptr;
    QTableWidget* DisList = nullptr;

    // The loader's store; never null. A newly read file is merged into a copy of it, which then
    // takes its place (replaceStore).
    MtnClass& MtnmOBJ() { return *store_; }
    void replaceStore(std::unique_ptr<MtnClass> store);
    // The arrangement of the picked multi or program; null before the first pick.
    SetupArrangeClass* SAX() { return sax_.get(); }

    Int ModeP = 0;
    Int mSetID = 0, mPrgId = 0, mFXcID = 0, mAlgID = 0;
    bool Loaded = false;

    void ResizeMe();
    // Lists the store's user objects of a kind (0 multis, 1 programs, 2 FX chains, 3 algorithms;
    // -1 none) and hides the dependency area.
    void DisplayObj(Int kind);
    // Picks an object of the listed kind: a multi or program shows its dependencies.
    void LoadObject(Int id);
    void Internal_Load_SETUP();
    void Internal_Load_PROGRAM();
    // Writes the picked multi's arrangement as a multi arrangement file with the multi under
    // mSetID: through the save dialog with ask or an empty path (path the suggested name), else to
    // path. False, with nothing written, while no multi is picked.
    bool Save_Setup_Arrangements(bool ask, const std::string& path);
    // One selected row: the write dialog of the kind chooses the destination, then the object
    // (with its ticked dependents) goes out. Several selected rows: each under its own ID.
    void SendSelected();
    // The Options menu's commands by their numbers (1 clear new IDs, 3 assign free IDs, 4 select
    // all, 5 deselect all).
    void OptionsCommand(Int tag);
    void ButtonO_Click();
    // Shows a report's lines in DisList (13 columns); program report or multi report widths.
    void ShowReport(const std::vector<std::string>& lines, bool multi);
    // Hides the single-object view and the report.
    void HideObjectView();
    // Hides what a report takes the place of: the dependency list, both displays and the two
    // buttons. The object list, the kind selector, the caption and the report shown before stay
    // until the new report replaces it.
    void HideForReport();

    // Destination answers of the FX chain and algorithm dialogs; -1 while none was given.
    Int FXcID_DST = -1;
    Int algcID_DST = -1;

protected:
    void paintEvent(class QPaintEvent*) override;
    void resizeEvent(class QResizeEvent*) override;

private:
    void finishList();
    void showRows();
    void ListObj_Change();
    void DependList_CellChanged(int row, int column);
    void DependList_NewIdClick(int row);
    std::vector<Int> selectedIds() const;
    void sendSeveral(const std::vector<Int>& ids);
    void sendMulti();
    void sendProgram();
    void sendSingle(Int typeCode, Int sourceId);

    std::unique_ptr<MtnClass> store_;
    std::unique_ptr<SetupArrangeClass> sax_;
    bool filling_ = false;
    DrawnRowsModel* objectRows_ = nullptr;
};

#pragma once
// "Write Program": chooses a user program ID (4096-8191) and a name for the program of the current
// channel's edit buffer, shows and changes its main and sub category, and stores it in the
// instrument (mode 2): the save-as message, the change-program command and the fetch of the
// stored program, then the main window's user program list. For the program and object loaders
// (modes 987 and 988) Write only hands the choice back. The Usage area lists the multi zones that
// play the program now stored under the chosen ID.
//
// In mode 2 the category menus change the edit buffer at once (and the instrument's); Cancel and
// the close box put back the categories it had: a dialog left without writing must not leave the
// program changed, in the editor and in the instrument, by a choice the musician threw away. In
// the loaders' modes the menus change only the choice: the loader gives the categories to the
// program it sends, and the channel's edit buffer is left alone.
#include "platform/SingleWindow.h"
#include "editors/write/WriteDialogFrame.h"
#include "model/ProgramViews.h"
#include "model/ViewHub.h"

class PBarClass;
class QComboBox;
class QPlainTextEdit;

class WritePRG : public WriteDialogFrame, public SingleWindow<WritePRG>, private ProgramViews {
    friend class SingleWindow<WritePRG>;

public:
    using Int = int64_t;

    // Fills the dialog and shows it modally; returns the choice once it has closed.
    WriteChoice ShowMe(Int id, Int mode, const std::string& name, Int mainCategory, Int subCategory);
    // The category menus show these (the program's own), without a change of their own.
    void Prog_Set(Int mainCategory, Int subCategory);
    // The usage area for a program ID (only while it is open).
    void DisplayProp(Int id);
    void MoreB_Action();
    void RefreshB_Action();

    QLabel* CatMainCap = nullptr;
    QComboBox* CatMainMenu = nullptr;
    QLabel* CatSubCapA = nullptr;
    QComboBox* CatSubMenu = nullptr;
    QPushButton* MoreB = nullptr;
    QPushButton* RefreshB = nullptr;
    QLabel* StatCap1 = nullptr;
    QPlainTextEdit* EditF = nullptr;
    PBarClass* pbAR = nullptr;

    Int TypeX = 0;
    Int C_PrgNo = 0;
    Int C_pCat = 0;
    Int C_pSubCat = 0;
    bool Usage = false;
    Int LastChecked = 0;
    bool noGo_List = false;

    static constexpr int kClosedHeight = 214;
    static constexpr int kUsageHeight = 488;

protected:
    void writeAction(Int id, const std::string& name) override;
    InstrumentWrite instrumentWrite(Int id) const override;
    void rowChosen(Int id) override;
    void undoChanges() override;

private:
    WritePRG();
    void Prog_Edit_DRV();
    void Load_Category();
    void Load_CategorySub();
    void CatMainMenu_Change();
    void CatSubMenu_Change();
    // ProgramViews: the edit buffer's common display reaches the open dialog.
    bool writeDialogShown() override;
    void writeDialogSet(Int channel, const std::string& name, Int mainCategory, Int subCategory) override;

    bool loaderMode() const { return TypeX == 987 || TypeX == 988; }
    void keepCategories();
    // The save-as: the menus' categories go to the channel's edit buffer where it holds others.
    void sendChosenCategories();
    // What the menus last set in the channel's edit buffer: Cancel gives back the categories it
    // held before only while it holds these (not another program the instrument answered since).
    void noteCategoriesSet();
    Int setCatM_ = 0;
    Int setCatS_ = 0;

    ViewRegistration<ProgramViews> views_{this};
    // The edit buffer's categories before the first menu change, put back by Cancel (mode 2); in
    // a loader's modes, the program's own, kept when no menu is changed.
    Int openedCatM_ = 0;
    Int openedCatS_ = 0;
    bool categoriesChanged_ = false;
    // The channel whose program the save-as dialog writes (mode 2: the current one when it opened,
    // though the current channel changes while it is open), and whether the name was typed in it
    // since it opened: a display of that channel's program shows its name only until then, and
    // its categories only until a menu was changed.
    Int writtenChannel_ = 0;
    bool nameTyped_ = false;
};

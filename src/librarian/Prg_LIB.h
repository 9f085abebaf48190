#pragma once
// The program librarian window "Vorlan Programs Manager": one bank of the editor's programs (the
// ROM bank 1-4095 or the USER bank 4096-8191) beside one of the program library's 21 categories.
// Programs are copied, cut, pasted, moved, renamed and deleted between the bank, the library and
// its categories by the window's menu bar, the lists' pop-up menus, the move buttons and drag and
// drop; writes into the bank go to the instrument one program at a time, and the editor's store
// takes each program once the instrument has confirmed it. The window also starts a new library,
// loads and saves library files, sorts the bank into the library, imports program bank files and
// sends a program to the current channel's edit buffer.
//
// The bank list always shows the editor's store itself. Questions come before anything is lost:
// a write over bank programs, a delete, clearing a category and a new library.
#include "model/ObjProgramClass.h"
#include "model/ProgramSelection.h"
#include "model/ViewHub.h"
#include "platform/SingleWindow.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class Button_Class;
class Patch_Obj;
class QLabel;
class QvrGridControl;
class RenameContainer;
class QAction;

class Prg_LIB : public QMainWindow, public SingleWindow<Prg_LIB> {
    friend class SingleWindow<Prg_LIB>;

public:
    using Int = int64_t;
    static constexpr Int kClipboardCapacity = 10001;
    static constexpr Int kCategories = 21;
    // A program's name holds 20 characters; the rename field takes no more.
    static constexpr int kNameLength = 20;

    // What the window asks of the application: selecting and editing a program on a channel,
    // and the piano and help it opens (the application installs them). Unset, a command says in
    // the status line that it is not installed. selectProgram answers false when the channel
    // keeps its program (its unsaved edits kept).
    struct Hooks {
        std::function<bool(Int channel, Int id)> selectProgram;
        std::function<void(Int channel)> editProgram;
        std::function<void()> piano, help;
    };
    static Hooks& hooks();

    // Opens the window (or brings it to the front) and shows the bank it shows.
    void Show_Me();

    // ---- Display -------------------------------------------------------------------------------------
    void Bank_DisplayAllx(Int bank);
    // The bank list highlights the current channel's program (nothing when the bank shown does
    // not hold it).
    void ShowChannelProgram();
    Int UpperLimit() const { return LibCur_objBank == 0 ? 4095 : 8191; }
    void Libra_DisplayCat(Int category);
    void Libra_DispNumsInCat();
    void CountLabel(Int category);
    void ResizeMe();
    // Both grids fitted to the window's height in whole rows.
    void ResizeGrids();
    // The window menu: nothing to set up.
    void INIT_WinMenu();
    // A click on library row index (from 0): it becomes the library selection, and with send the
    // program plays on the current channel.
    void Change_LibSelection(Int index, bool send);
    void UpdateMenus();
    std::string PRGGrid_GetCaption(Int id, Int column) const;
    std::string LIBGrid_GetCaption(Int n, Int column) const;
    void ChooseMoveTarget(Int category);

    // ---- Commands ------------------------------------------------------------------------------------
    void CopyFromBank();
    void CopyFromLibrary();
    void Paste_ToBank();
    void Paste_ToLib();
    void Move_LibToBank();
    void Move_BankToLib();
    void Move_BankToCat(Int category);
    void Move_LibToCat(Int category);
    // Removes the selected rows of the current category; ask puts the question first.
    void Delete_FromLib(Int category);
    void Delete_FromBank(Int id);
    void Rename_Bank();
    void Rename_Lib();
    void RenameCon_RenameObj(const std::string& key, Int number, const std::string& text);
    void Libra_AddCurrent();
    void Libra_ClearCat(Int category);
    void Libra_NewLibrary();
    // False when nothing was saved (empty library, dialog cancelled, write failed).
    bool F_Save_Library_As(const std::string& name);
    void F_Load_Library_As();
    void Load_LibFromBank(Int bank);
    bool ImportFromProgramBankFile();
    void Edit_BankProg();
    void Edit_LibProg();
    void ButBankF_Click();
    // The instrument's windows the menu bar opens: the MIDI setup, the bulk receive and transmit
    // of the user programs 4096-8191 (whatever bank is given) and the mouse piano.
    void LShow_MIDI_Setup();
    void M_Receive_Bank(Int bank);
    void M_Transmit_Bank(Int bank);
    void ShowPiano();
    // Selects program bank x 128 + n + 1 on the current channel (128 programs a bank).
    void LSelectPrg(Int bank, Int n);
    // A program given as bank-file text: written into stored program bank x 128 + n + 1, or sent
    // into the current channel's edit buffer (the flag is not read), each on a fresh spool.
    void LibSend_Write_Patch(const Patch_Obj& program, Int bank, Int n);
    void LibSend_Edit_Patch(const Patch_Obj& program, bool flag);
    // The bank view's program under id becomes a copy of the given program (the store keeps its
    // own: it holds what the instrument holds); the bank list is repainted. The list, its
    // commands and Edit take the copy while the store's program under id stays as it was then.
    // An id outside the store raises OutOfBoundsException.
    void UpdatePatch(Int id, const ObjProgramClass& program);
    void MenuFunctions_Bank(Int code, Int n);
    void MenuFunctions_Lib(Int code, Int n);
    // The context menus: the captions and codes they would offer now (separators "-").
    struct MenuEntries {
        std::vector<std::string> captions;
        std::vector<Int> codes;
    };
    MenuEntries BankMenuEntries() const;
    MenuEntries LibMenuEntries() const;
    void PRGGrid_Pop(Int column, Int x, Int y);
    void LIBGrid_Pop(Int column, Int x, Int y);
    void PRGGrid_PopHeader();
    // Runs the menu bar command of that item name (names compare without case).
    bool menuItemChosen(const std::string& name);
    QAction* menuItem(const std::string& name) const;
    // A drop of a drag text on the bank (target -1), the library (-2) or a category (0-20).
    void DropText(Int target, const std::string& text);
    // Keeps a copy of a program that holds an image in DRAG_LIB; false, keeping nothing, for a
    // program without one or once all kDragLibSlots are filled. Nothing reads the copies.
    bool DragProgram(const ObjProgramClass& program);

    // How the pop-up menus run (tests answer them): the entries, the code chosen or -1.
    static std::function<Int(const MenuEntries&)>& menuRunner();

    // ---- State ---------------------------------------------------------------------------------------
    Int LibCur_objBank = 0;
    Int Cur_MoveTo = 0;
    // A press in the move button's column, whose drag goes on choosing the target.
    bool moveColumnPressed_ = false;
    Int Cur_InLib = 0;
    bool OK_L = false;
    std::vector<ObjProgramClass> LIB_COPY;
    static constexpr Int kDragLibSlots = 1001;
    std::vector<ObjProgramClass> DRAG_LIB;
    Int DRAG_LIB_Count = 0;

    QWidget* Content = nullptr;
    QvrGridControl* PRGGrid = nullptr;
    QvrGridControl* LIBGrid = nullptr;
    std::array<QLabel*, kCategories> CatN{};
    std::array<QLabel*, kCategories> CatNu{};
    QLabel* CatArr = nullptr;
    std::array<Button_Class*, 3> Libbut{};
    Button_Class* MoveToCatBut = nullptr;
    Button_Class* MoveToLibBut = nullptr;
    Button_Class* MoveToBankBut = nullptr;
    Button_Class* AddCur = nullptr;
    Button_Class* PushEditBut = nullptr;
    Button_Class* ButBankF = nullptr;
    RenameContainer* RenameCon = nullptr;

protected:
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Prg_LIB();
    void buildMenus();
    // Off line, said in one line: a write into the bank is refused before anything is asked.
    static bool refusedOffLine();
    // Writes images into the bank; stops at the first the instrument does not take and says
    // which did not arrive. Answers how many were written.
    // Channels that played an ID written over leave it; with `taken` (a rename of the program they
    // play) that is told each ID once the store took its program instead, and they keep the ID.
    Int writeToBank(const std::vector<std::pair<Int, platform::ByteBuffer>>& items,
                    const std::function<void(Int id)>& taken = nullptr);
    // A write into the bank answered No: a turn for each of the `count` places, then the bank
    // grid shown again; nothing is written.
    void walkUnwritten(Int count);
    std::vector<Int> selectedLibRows() const;
    const ObjProgramClass* bankProgram(Int id) const;
    ObjProgramClass* bankProgram(Int id);
    // Programs of the bank view that UpdatePatch replaced, with the store's image under that ID
    // at the time.
    struct ViewedProgram {
        ObjProgramClass shown;
        platform::ByteBuffer storedThen;
    };
    std::map<Int, ViewedProgram> viewed_;
    // Sends the program into the current channel's edit buffer and puts it into the editor's copy
    // (id: its bank ID, 0 for a library program), once unsaved edits there may go; false when
    // the channel keeps them.
    bool putOnChannel(ObjProgramClass& program, Int id);
    ObjProgramClass* libProgram(Int position);
    // Shows a menu of the entries at `at` and answers the chosen code, or -1; with `turns` the
    // event loop has a turn after every entry put in.
    Int runMenu(const MenuEntries& entries, QPoint at, bool turns = true);
    // What the window has to say, in the notice.
    void say(const std::string& text);
    // After a copy that filled the clipboard: that the rest was not copied, in a box. A copy
    // says nothing else: what it took shows in the Paste items it offers.
    void sayCopied(bool full);
    // Hears of every program a channel takes, whichever window chose it.
    ProgramSelection::Views selection_;
    ViewRegistration<ProgramSelection::Views> selectionRegistration_{&selection_};
    // Repaints the bank list whenever stored programs were written, whichever window wrote them.
    struct StoredPrograms : StoredProgramViews {
        Prg_LIB* window = nullptr;
        void redrawProgramGrid() override;
    };
    StoredPrograms storedPrograms_;
    ViewRegistration<StoredProgramViews> storedProgramsRegistration_{&storedPrograms_};
    std::map<std::string, std::function<bool()>> handlers_;
    std::map<std::string, QAction*> items_;
};

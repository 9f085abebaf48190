#pragma once
// The info page window: the virtual-parameter table and the descriptions of the program in one
// MIDI channel's edit buffer, in the grid IPT (control number, description, subsystem, the
// physical control it answers to, its MIDI controller, its value slider). A value drag and a
// controller choice go to the instrument at once; renamed descriptions, added entries and the
// table go back with Write (into the stored program, or through the write dialog for a program
// of the first bank) or with an added entry (into the edit buffer), through the transmit spool.
//
// Opening shows the page the edit buffer holds and asks the instrument for the program again;
// the replies refresh the window. Closing with descriptions not sent asks first.
#include "platform/ByteBuffer.h"
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class Button_Class;
class ModEditCont;
class MtnProgClass;
class QLabel;
class QPainter;
class RenameContainer;
class VPTClass;
class VPaddCont;
class VptGridControl;

class VinfoP : public QWidget, public SingleWindow<VinfoP> {
    friend class SingleWindow<VinfoP>;

public:
    using Int = int64_t;
    static constexpr int kWidth = 882;
    static constexpr int kHeight = 580;
    static constexpr int kValueOffset = 140; // the value cell shows the slider from this x on

    // The openers "info" and "program-params" (this window) and "program-mods" (the modulation
    // panel over the program window), the organ map and value hooks of the program pages, the
    // value controls' mirror of the table and the dispatcher's refreshes. Run once at start-up.
    static void install();

    Int C_CHAN = 0;
    Int PNO = 0;
    Int Cur_R = 0;

    // Opens for the program selected on the channel. With none, nothing is filled or asked for;
    // a window just made for the call shows empty, titled "0.", not modal.
    void ShowMePrg(Int channel);
    // Opens on the channel for the stored program id (its name titles the window).
    void ShowMeObj(Int id, Int channel);
    void Display_IP_FromDump();
    void Display_VP_FromDump();
    void ResizeMe();
    // Repaints a rectangle of the window (erased first when erase is true).
    void reDrawRect(Int left, Int top, Int width, Int height, bool erase);
    // A dump text of a block for diagnostics: one line per byte, its index in decimal, six
    // blanks and its value in upper-case hexadecimal, each line ended by the platform's line end.
    // The event loop turns after each byte.
    static std::string GetHEX(const platform::ByteBuffer& block);

    // ---- Grid handlers ----
    std::string IPT_GetVPCaption(Int row, Int column) const;
    void IPT_GetPicture(QPainter& g, Int column, Int row);
    void IPT_PopCell(Int row, Int column, Int rowTop);
    void IPT_Mouse_Down(Int row, Int column, Int cellX, Int cellY);
    void IPT_Mouse_Drag(Int row, Int column, Int cellX, Int cellY);
    void IPT_Mouse_Up(Int row, Int column, Int cellX, Int cellY);

    // ---- Commands ----
    // True when the blocks went into the spool (or, for a first-bank program, the write dialog ran).
    bool Function_Write();
    bool Function_SendBuffer();
    void Function_Add();
    void Function_EditMods();
    void RenameCon_OnShow();
    void RenameCon_OnHide();
    void RenameCon_RenameObj(const std::string& kind, Int index, const std::string& text);
    void VPadd_OnShow();
    void VPadd_OnHide();
    void ModEdit_OnShow();
    void ModEdit_OnHide();
    // Adds the entry, sends the page into the edit buffer and asks for the channel's program
    // again; false when the page did not go out (a channel without a program closes the window
    // with its message; off line nothing changes and nothing is asked for).
    bool VPadd_AddVP(const std::string& description, Int control);
    // Descriptions renamed since the page was last sent or written.
    bool hasUnsentChanges() const { return unsent_; }
    // Closes without the question (another program took the channel).
    void closeWithoutAsking();

    // ---- For the tests and the screenshots ----
    VptGridControl* grid() const { return IPT; }
    RenameContainer* renamePanel() const { return RenameCon; }
    VPaddCont* addPanel() const { return VPadd; }
    ModEditCont* modulationPanel() const { return ModEdit; }
    Button_Class* functionButton(int index) const { return ButF[std::size_t(index)]; }
    Button_Class* okButton() const { return ExitC; }
    QWidget* leftBar() const { return FBar; }
    QWidget* rightBar() const { return DBar; }
    QLabel* columnHeading(int index) const { return Cap[std::size_t(index)]; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void changeEvent(QEvent*) override;

private:
    VinfoP();
    VPTClass* model() const;
    MtnProgClass* editBuffer() const;
    void IPT_Open();
    void repaintValueCell(Int row, Int column);
    // The value cell of a row with a table entry: "NONE" on the dark fill, or the slider's picture
    // (framed in the grid colour when asked) under its value text.
    void paintValueCell(QPainter& g, Int column, Int row, bool framed);
    // The edit buffer's blocks replaced by the page's; false (with the reason shown) when the
    // page cannot be written or the buffer holds no program (the window then closes).
    bool collectBlocks();
    // A value or controller of the table changed on the page (and sent to the instrument): the
    // edit buffer's table block takes the page's table at once and the buffer is marked edited.
    void storeTableEdit();
    void ButF_Click(int index);
    void Event_Activate();

    QWidget* DBar;
    Button_Class* ExitC;
    std::array<Button_Class*, 6> ButF{};
    QWidget* FBar;
    VptGridControl* IPT;
    std::array<QLabel*, 6> Cap{};
    RenameContainer* RenameCon;
    VPaddCont* VPadd;
    ModEditCont* ModEdit;
    Button_Class* bReqGB;
    Button_Class* bReqGR;
    Button_Class* bReqSB;

    // The list and entry the rename panel was opened for.
    int renameList_ = 0;
    Int renameIndex_ = -1;
    Int renameControl_ = 0;
    bool unsent_ = false;
    bool asked_ = false;
    // Descriptions or entries changed on the page and not sent yet: the edit buffer is marked
    // edited when the page is sent into it.
    bool entriesChanged_ = false;
};

#pragma once
// The program properties window "Properties": one stored program on an imitation of the
// instrument's display (number and name, sub and main category), its structure (FX chains,
// layers with their FX and algorithms) on the left and, under "Used in Setups:", every multi
// zone that plays it on the right, with a progress marker while that search runs. Reset makes
// the search scan every multi again; OK closes the window.
//
// The stored program's property display fills the window and shows it modally; install()
// registers the window's part of the stored-program views once at start-up.
#include "platform/SingleWindow.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Button_Class;
class LCDClass;
class MtnClass;
class MtnProgClass;
class PBarClass;
class QLabel;
class QPlainTextEdit;

class ProgProp : public QDialog, public SingleWindow<ProgProp> {
    friend class SingleWindow<ProgProp>;

public:
    using Int = int64_t;

    ~ProgProp() override;

    static void install();

    // Fills the window for program id (0 for a library program) and shows it modally; while it
    // is open a further display refills the same window.
    void Display(Int id, const std::vector<std::string>& captions, const std::vector<std::string>& usedIn,
                 const std::vector<std::string>& routing);
    void ResetB_Click();
    // Keeps the flag in ROM; without it, loads the program given as bank-file text into a buffer
    // of the window's own (PCR); then shows the window modally. The number is not used. A text
    // the buffer cannot read is logged and leaves PCR as the reader left it.
    void ShowProgramProp(Int number, const std::string& text, bool rom);
    // Opens the rename box over the display for the current channel's program, with the name the
    // display's first line shows (without its number, an organ program's "-Zuv-" and blanks).
    void RenameProgHere();
    // The name part of the display's first line: the leading program number and the three
    // spaces after it dropped, then a trailing "-Zuv-", then blanks at both ends.
    static std::string NameFromCaption(const std::string& caption);

    // The where-used search over the stored multis (model/ProgramUsage): one line
    // "0012  Name:  Zone 3" per zone that plays the program, read from the store at every search.
    static std::vector<std::string> FindProgramInSetups(const MtnClass& store, Int id, PBarClass* bar);

    Int LAstChecked = 0;
    bool ROM = false;
    std::unique_ptr<MtnProgClass> PCR;
    QPlainTextEdit* EditF = nullptr;
    QPlainTextEdit* EditP = nullptr;
    Button_Class* ExitO = nullptr;
    Button_Class* ResetB = nullptr;
    QLabel* StatCap1 = nullptr;
    PBarClass* pbAR = nullptr;
    LCDClass* LCD = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    ProgProp();
    // Runs the window modally over the window it was opened from.
    void runOverOpener();
};

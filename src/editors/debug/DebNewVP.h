#pragma once
// The virtual parameter monitor: walks through the stored programs, one program ID a second
// after "Start", from the ID after the last one it looked at (210 first in a run of the editor).
// For each program that holds data it loads the program into the current channel's info-page
// view, lists the view's entries and shows the program in the Info window. "Compare" checks the
// listed entries' short descriptions against those the channel's info page gives and says the
// outcome as the window's title ("OK n" or "BAD  n i", i the first entry that differs).
//
// The walk stops by itself past the last stored program, when the window closes, and
// when the Info window holds descriptions not sent yet (it is never closed over them).
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ObjProgramClass;
class PVP_Class;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
class VPTClass;

class DebNewVP : public QWidget, public SingleWindow<DebNewVP> {
    friend class SingleWindow<DebNewVP>;

public:
    using Int = int64_t;
    static constexpr int kColumns = 6;
    static constexpr const char* kTitle = "Untitled";
    using Row = std::array<std::string, kColumns>;

    // The program ID the last tick looked at; the run's first tick looks at 210.
    static Int& counter();

    // The listing's rows: number, control id, short description, value, subsystem, MIDI
    // controller. Rows the view's table does not fill show the number and the description only.
    static std::vector<Row> listRows(const PVP_Class& view);
    // The title Compare gives: "OK " + number, or "BAD  " + number + " " + the first entry whose
    // descriptions differ (white space at the ends and letter case not counted).
    static std::string compareTitle(const PVP_Class& view, const VPTClass& model, Int number);

    // Loads the program into the view and lists it.
    void pvpDebug(const ObjProgramClass& program, PVP_Class& view);
    // Lists the view's entries.
    void showRows(const PVP_Class& view);
    // Compares the current channel's view with its info page and sets the title.
    void Compare(Int number);
    // One step of the walk (the timer's action).
    void Timer1_Action();

    QTableWidget* LIST;
    QPushButton* BevelButton1; // Start
    QPushButton* CompareButton;
    QLabel* Status;
    QTimer* Timer1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DebNewVP();
    void stop(const std::string& why);
    Int listed_ = -1; // the program last listed
};

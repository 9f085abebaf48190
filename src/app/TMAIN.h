#pragma once
// The main window: title "Vorlan Editor", the application's menu bar, the bank browser (program
// or multi arrangement) above a thin bottom bar with four status fields. Each activation tells
// the instrument the editor's mode and makes it the front editor. Closing it asks whether to
// exit and then quits the application, except inside a restart, where it closes quietly and
// the editor goes on.
#include "app/App.h"
#include "platform/SingleWindow.h"
#include "app/mainwin/MainFunctions.h"

#include <QMainWindow>

#include <cstdint>

class BankCont;
class StatClass;

class QPainter;

class TMAIN : public QMainWindow, public MenuCommandWindow, public SingleWindow<TMAIN> {
    friend class SingleWindow<TMAIN>;

public:
    // instance(): the single main window, made on first use (showMe shows it), anew after it was
    // closed. It is front editor 1 for the Edit menu while active.
    ~TMAIN() override;
    // The main window that stands whole: none while it is being taken down (its windows hide
    // as it goes, and a window that hands the keyboard on must not reach a half-gone one).
    static TMAIN* standing();

    void showMe();
    // Shows the current mode: the bank browser's arrangement and the mode buttons.
    void refresh();
    // Lays the browser and the bottom bar out for the window's size.
    void ResizeMe();
    // Paints the window's background (under the browser and the bar): RGB 35, 35, 35 over the
    // whole of it.
    void PaintBack(QPainter& g);

    bool handlesMenuCommand(const std::string& itemName) const override;
    bool runMenuCommand(const std::string& itemName) override;

    BankCont* BankCnt = nullptr;
    QWidget* BottomBar = nullptr;
    StatClass *Stat = nullptr, *StatC = nullptr, *StatP = nullptr, *StatO = nullptr;
    // Set just before a pop-up of the program bank: the activation it causes sends nothing.
    bool NoDump = false;
    bool JustQuit = false;
    // The window's size at creation, its smallest and its largest size, without a menu bar
    // inside it.
    static constexpr int kWidth = 1009, kHeight = 640, kMinWidth = 560, kMinHeight = 590, kMaxSize = 32000;
    // The height a menu bar inside the window takes (0 for the system's own menu bar).
    int menuBarInside() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMAIN();
    void Event_Open();
    void Event_Activate();
    // Sizes and limits the window so its contents keep their sizes under a menu bar inside it.
    void fitToMenuBar();
    QWidget* central_ = nullptr;
    bool sized_ = false;
    bool placed_ = false; // the first showing has placed the window
    int barHeight_ = 0;
};

namespace TMAIN_Module {
// The titled band of a frame ("VIEW" red, otherwise green), drawn across width.
void Vor_Frame_It(class QPainter& g, int width, int height, const std::string& caption);
} // namespace TMAIN_Module

#pragma once
// The template kit window: the kit canvas above, the property panel below, a scroll bar
// for panels taller than the window, and its own File, Edit and View menus. There is one
// window for the whole run; closing it hides it with everything in it.
#include "model/ProgramViews.h"
#include "model/ViewHub.h"

#include <QMainWindow>

class QAction;
class QScrollBar;
class TKitCon;
class TKitProp;

class TKit : public QMainWindow, private ProgramViews {
public:
    // The one window, made on first use.
    static TKit& instance();
    // Shows the window in front (the application's menu item).
    static void showKit();
    // Destroys the window (the application quits, tests).
    static void discard();

    TKitCon* KitC() const { return canvas_; }
    TKitProp* TKitP() const { return panel_; }
    QScrollBar* ScrollB() const { return scroll_; }
    QAction* action(const char* name) const;

    void ResizeMe();
    void togglePanel();
    // Every control of the panel takes the value its bound parameter holds now.
    void followParameters();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TKit();
    void buildMenus();
    void scrolled(int value);
    // A layer of the current channel's program arrived or was shown anew.
    void applyStdLayer(Int channel, Int layer, const std::array<Int, 501>& values) override;

    QWidget* area_;
    TKitCon* canvas_;
    TKitProp* panel_;
    QScrollBar* scroll_;
    ViewRegistration<ProgramViews> programViews_{this};
};

#pragma once
// The frame the multi loader and the program loader share: a row of function buttons over the
// panel, the caption, the Options button (shown once a dependency list is built), a menu bar of
// File and MIDI commands run by item name, the dark background and the resize rule (the panel
// ends 20 points above the window's bottom). Escape and Ctrl+W close the window; an activation
// takes the keyboard focus from the controls.
#include "tables/ArrangementLoaderMenu.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class ArrangementPanel;
class Button_Class;
class QLabel;
class QMenuBar;

class ArrangementLoaderWindow : public QMainWindow {
public:
    using Int = int64_t;

    QWidget* content() const { return content_; }
    QMenuBar* loaderMenuBar() const { return menuBar_; }
    // The function button of an index (nullptr for none).
    Button_Class* ButtF(Int index) const;
    QLabel* SetLab = nullptr;
    Button_Class* ButtonO = nullptr;

    // The window's commands by item name (its menu items and the ones no item offers).
    bool handlesMenuCommand(const std::string& itemName) const;
    bool runMenuCommand(const std::string& itemName);
    void ResizeMe();

protected:
    struct FunctionButton {
        Int index;
        const char* caption;
        int left;
        int r, g, b;
    };
    // The dependency label stands at (labelLeft, labelTop), the Options button at optionsLeft.
    ArrangementLoaderWindow(const char* title, const char* label, int labelLeft, int labelTop, int optionsLeft);
    // Places the panel and builds the buttons and the menu bar; the buttons run `function`.
    void frame(ArrangementPanel* panel, const std::vector<FunctionButton>& buttons,
               const std::array<ArrangementLoaderMenu::Item, 7>& items, std::function<void(Int)> function);
    std::map<std::string, std::function<bool()>> handlers_;
    // What the chosen loading mode does with an arrangement read from a file: "custom" shows it
    // (install), "send to original locations" takes it and sends it to the ID it came from, then
    // the window closes (also when the write dialog was left without writing), anything else
    // drops it (a window that was closed stays so).
    void takeLoaded(Int mode, bool wasOpen, Int fileId, const std::function<void()>& install,
                    const std::function<void()>& send);

    // Each activation gives the keyboard focus to the window itself, so no control keeps it.
    bool event(class QEvent* event) override;
    void paintEvent(class QPaintEvent*) override;
    void keyPressEvent(class QKeyEvent*) override;
    bool eventFilter(QObject* watched, class QEvent* event) override;

private:
    int optionsLeft_;
    QWidget* content_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    ArrangementPanel* panel_ = nullptr;
    std::map<Int, Button_Class*> buttons_;
};

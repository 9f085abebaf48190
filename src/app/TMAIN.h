#pragma once
// The main window: title "Vorlan Editor", the application's menu bar and the editor's current
// mode and channel. Closing it asks whether to exit and then quits the application, except
// inside a restart, where it closes quietly and the editor goes on.
#include "app/App.h"

#include <QMainWindow>

#include <cstdint>

class QLabel;

class TMAIN : public QMainWindow, public MenuCommandWindow {
public:
    // The single main window, made (and opened) on first use, anew after it was closed.
    static TMAIN& instance();
    static bool exists();
    ~TMAIN() override;

    void showMe();
    // Shows the current mode and channel.
    void refresh();

    bool handlesMenuCommand(const std::string& itemName) const override;
    bool runMenuCommand(const std::string& itemName) override;

    QLabel* ModeLab = nullptr;
    QLabel* ChannelLab = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TMAIN();
    void Event_Open();
    bool confirmed_ = false;
};

namespace TMAIN_Module {

// The main window's mode switch: 0 multi, 1 program, 2 song mode; 3 and 4 the global-settings
// window, 5 the master auxiliary-FX window.
void Belmar_SelectMode(int64_t mode);

} // namespace TMAIN_Module

#pragma once
// The main window: title "Vorlan Editor", the application's menu bar and the editor's current
// mode and channel. Closing it asks whether to exit and then quits the application, except
// inside a restart, where it closes quietly and the editor goes on.
#include "app/App.h"
#include "app/SingleWindow.h"

#include <QMainWindow>

#include <cstdint>

class QLabel;

class TMAIN : public QMainWindow, public MenuCommandWindow, public SingleWindow<TMAIN> {
    friend class SingleWindow<TMAIN>;

public:
    // instance(): the single main window, made on first use (showMe shows it), anew after it was
    // closed. It is front editor 1 for the Edit menu while active.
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

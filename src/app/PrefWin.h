#pragma once
// "Preferences": how the self-drawn value controls answer the mouse wheel and a knob drag, the
// label-slider resolution, the value-entry method and the start-up and exit choices. The window
// keeps no data of its own: each choice goes at once into Win_Manage_Module::Pref_Control or
// Pref_StartUp, which the controls read on every event and the settings file keeps between runs
// (written when the editor quits, through a temporary file). Each activation shows the stored
// values (the value-entry method excepted: it keeps the row it had since the window was made),
// and a control that changes as it shows one stores what it shows, as a choice does.
//
// File -> Preferences and Help -> Version open it (App menu commands); OK, Escape and the close
// button close it.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

class PrefWin : public QWidget, public SingleWindow<PrefWin> {
    friend class SingleWindow<PrefWin>;

public:
    static constexpr int kWidth = 492, kHeight = 311;

    // Shows the window (made on first use) and brings it to the front.
    static void ShowMe();

    QTabWidget* TabPanel1 = nullptr;
    // ECcom 0 wheel, 1 resolution, 2 knob; SUCom 0 start screen (hidden); SUBox 1 USB, 2 exit
    // prompt; VMcom 0 value-entry method.
    std::array<QComboBox*, 3> ECcom{};
    QComboBox* SUCom = nullptr;
    std::array<QCheckBox*, 3> SUBox{};
    QComboBox* VMcom = nullptr;
    // Captions 4 to 8 of the pages.
    std::array<QLabel*, 9> ST{};
    QPushButton* PushButton1 = nullptr;

    // Shows the stored values (each activation).
    void showStoredValues();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PrefWin();
    void ECcom_Change(int member, int row);
    void SUCom_Change(int row);
    void SUBox_Action(int member, bool checked);
    void VMcom_Change(int row);
};

#pragma once
// "Paste to Zone n From...": pastes a zone of a multi in the object store over the current zone
// of the multi being edited, and sends it to the instrument at once. A list of the stored multis
// (its view button cycles Found, A...Z, All, User), a column of the chosen multi's zones (number,
// program ID and name); a click on a zone pastes it. The status says "Sending..." until the
// instrument confirms the zone, then "Completed."; a paste that could not be made, or that the
// instrument refused or did not confirm within two seconds, says so ("Not pasted." /
// "Not confirmed."); a refusal ends the wait at once.
#include "platform/SingleWindow.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class Button_Class;
class LayButtonClass;
class QLabel;
class QvrGridControl;
class ZoneSumClass;

class WinCopyZone : public QWidget, public SingleWindow<WinCopyZone> {
    friend class SingleWindow<WinCopyZone>;

public:
    using Int = int64_t;

    // Titles the window for zone index 0-15 and shows it with the list focused.
    void ShowMeType(Int zone);
    // Fills the list with view 1 Found, 2 A...Z, 3 All, 4 User.
    void GridShow_Type(Int view);
    // Shows the zones of stored multi id.
    void GridAction(Int id);
    // Pastes zone k of the chosen multi over the current zone.
    void paste(Int k);
    // The instrument confirmed the zone.
    void completed();
    // The instrument refused the zone, or did not confirm it in time: the paste ends unconfirmed.
    void notConfirmed();
    // The wait for the instrument ends: the zone buttons take clicks again.
    void endWait();
    // Two seconds after a paste: a zone still unconfirmed ends the wait unconfirmed.
    void TimerComplete_Action();
    // Hides the status line.
    void TimerComp_Action();

    Int ToZone = 0;
    Int FromPN = 0;
    Int GridMode = 1;
    bool Pending = false;

    QLabel* StatCompleted = nullptr;
    ZoneSumClass* ZoneS = nullptr;
    Button_Class* ButF = nullptr;
    QvrGridControl* SpGrid = nullptr;
    std::array<LayButtonClass*, 16> ButL{};
    Button_Class* ExitC = nullptr;
    QTimer TimerComplete;
    QTimer TimerComp;

    // The caption of zone button j for a stored program ID.
    static std::string zoneCaption(Int j, Int program);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    WinCopyZone();
    void setStatus(const QString& text, bool hideSoon);
};

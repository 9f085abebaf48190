#pragma once
// "Master FX": the auxiliary-FX part of the instrument's global settings. Per MIDI channel the
// FX allocation (the strip at the top), the aux 1 and aux 2 send levels (two knob rows) and
// their send points (a button under each knob); per send the override, its chain, its
// modulation override (controls the window hosts) and the override chain's output (a button).
//
// No element keeps a value: an edit goes to the master control of its parameter
// (New_MasterModule), which writes the master object, sends the change and has the window show
// the stored value again. Each activation asks the instrument for the master FX section; its
// reply refreshes every element (UpdateAFX). Off line the status line under the rows says that the
// values are the editor's own, not the instrument's.
#include "controls/ControlHost.h"
#include "platform/SingleWindow.h"

#include <array>
#include <cstdint>

class Button_Class;
class ButtonComClass;
class CMN_MSTfxallocCon;
class ParControlRow;
class QLabel;

class Master_AFX : public ControlHost, public SingleWindow<Master_AFX> {
    friend class SingleWindow<Master_AFX>;

public:
    static constexpr int kWidth = 952, kHeight = 405;

    // The opener "aux-fx" (main window mode 5) and the Effects menu's settings item.
    static void install();
    // Shows the window (made on first use) and brings it to the front.
    static void ShowMe();

    // Every element from the master object.
    void UpdateAFX();
    // One element (a knob, a button or a hosted control) from the master object.
    void Par_SetValueM(Int p);
    // A send point of AUX 1 or AUX 2 (index 0-15) or an override chain's output (171, 173) was
    // set: the master control 3100, 3200 or 3000 + index takes the value.
    void ParPA1_ChangeValue(Int index, Int value);
    void ParPA2_ChangeValue(Int index, Int value);
    void ParO_ChangeValue(Int index, Int value);
    // Shows or hides a hosted control (the override chains).
    void Par_SetVisibleM(Int p, bool visible);
    // Lists the hosted controls: 3162, 3164, 3167, 3169, 3174, 3175.
    void Initilize();

    ParControlRow* ParAux1 = nullptr;
    ParControlRow* ParAux2 = nullptr;
    std::array<ButtonComClass*, 16> ParPA1{};
    std::array<ButtonComClass*, 16> ParPA2{};
    ButtonComClass* ParO171 = nullptr;
    ButtonComClass* ParO173 = nullptr;
    ButtonComClass* ParO(Int index) const { return index == 171 ? ParO171 : index == 173 ? ParO173 : nullptr; }
    Button_Class* ExitC = nullptr;
    QLabel* ST1 = nullptr;
    QLabel* Aux1Cap = nullptr;
    QLabel* Aux2Cap = nullptr;
    QLabel* Status = nullptr; // empty on line; off line says that nothing came from the instrument
    CMN_MSTfxallocCon* CMN_MSTfxalloc = nullptr;

    ~Master_AFX() override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Master_AFX();
    void buildRow(ParControlRow*& row, int top, Int base, Int mode);
    void Event_Activate();
    void showPresence();
};

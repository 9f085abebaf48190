#pragma once
// "Multi FX": the auxiliary-FX settings of the multi being edited, on one page (Multi_FXCon): the
// FX allocation of every zone (the strip at the top), the aux 1 and aux 2 send level of every
// zone (two knob rows), the overrides of both sends ("Override", "Chain", "Output",
// "Mod Override") and the "AUX FX Channel". The page's controls are the multi's FX controls
// (New_SetupModule::MLT_MFX); an edit goes through them to the setup dispatch, which stores,
// sends and has the page show the stored value again.
//
// The setup window opens it for its "MULTI FX" page (the opener "multi-fx"): the page is filled
// from the edit multi and the multi's FX section is asked for; its reply refreshes the page.
#include "controls/ControlHost.h"
#include "model/MultiViews.h"
#include "model/ViewHub.h"
#include "platform/SingleWindow.h"

#include <QWidget>

#include <memory>

class CMN_STPfxallocCon;
class ParControlRow;
class QLabel;
class QPushButton;

class Multi_FXCon : public ControlHost {
public:
    static constexpr int kWidth = 952, kHeight = 454;
    explicit Multi_FXCon(QWidget* parent = nullptr);
    ~Multi_FXCon() override;

    // The whole page from the edit multi.
    void UpdateAFX();
    // One parameter of the page from the edit multi (redraw: on the screen now too).
    void Par_SetValueS(Int param, bool redraw);
    void Par_SetVisibleS(Int param, bool visible);
    // Lists the page's own controls: 3162, 3164, 3167, 3169, 3174, 3175, 3171, 3173, 1022.
    void Initilize();
    // Fits the allocation strip and the rows to the multi's zone count.
    void Open_Hesta();
    // Asks the instrument for the multi's FX section.
    void BevelButton1_Action();
    // Parks the page out of sight (hidden, above the window, 20 x 10) and brings it back
    // (shown at (110, 250), 860 x 454).
    void HideMe();
    void RestoreMe();

    ParControlRow* ParAux1 = nullptr;
    ParControlRow* ParAux2 = nullptr;
    QLabel* ST1 = nullptr;
    QLabel* ST2 = nullptr;
    QLabel* ST3 = nullptr;
    CMN_STPfxallocCon* CMN_STPfxalloc = nullptr;
    QPushButton* BevelButton1 = nullptr; // "Request", parked above the page

protected:
    // Every paint draws the page's own controls over the places it shows from the edit multi's
    // values of the moment, so a value that changed without Par_SetValueS is right again at once.
    void paintEvent(QPaintEvent* event) override;

private:
    ParControlRow* makeRow(int top, Int base, Int auxNo);
};

class MultiFX : public QWidget, public SingleWindow<MultiFX> {
    friend class SingleWindow<MultiFX>;

public:
    // The opener "multi-fx".
    static void install();
    // Shows the window (made on first use), fills its page and asks for the multi's FX section.
    static void ShowMe();

    Multi_FXCon* Multi_AFX = nullptr;
    ~MultiFX() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    MultiFX();
    class Views;
    std::unique_ptr<Views> views_;
    std::unique_ptr<ViewRegistration<MultiViews>> viewsReg_;
};

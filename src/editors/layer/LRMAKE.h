#pragma once
// The layer mix window: one group control that moves the Level of every layer of the program
// edited on the current channel at once, each layer keeping its distance to the others (a
// layer held at the end of the range regains its distance when the control moves back), and
// four buttons: receive the program's layers, write the program, and the layer arrangement
// window on its key-map or controls page. Each move goes through the program editor's layer
// control, layer by layer, to the edit buffer and the instrument.
#include "model/ProgramViews.h"
#include "model/ViewHub.h"
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class Button_Class;
class ParameterLAYM;

class LRMAKE : public QWidget, public SingleWindow<LRMAKE> {
    friend class SingleWindow<LRMAKE>;

public:
    using Int = int64_t;
    static constexpr int kWidth = 561, kHeight = 505;
    static constexpr int kLayers = 32;

    // The opener "layer-mix", the closing with the program window; run once at start-up.
    static void install();

    // Opens the window for layers 0..last of the current program (limited to 0..31): the
    // control at 0, the layers' Levels as the snapshot, then a receive of the program.
    void ShowSelf(Int last);
    // Asks the instrument for the current channel's program through the program-action window.
    void ReceiveData();
    // A received layer: its Level joins a new snapshot at the control's present value.
    void UpdateControls(Int layer);

    void ButC_Click(Int index);
    void ParLM_ValueChanged(Int value);
    void ParLM_GroupChanged(const std::array<Int, kLayers>& values);

    Button_Class* ButC(Int index) const;
    ParameterLAYM* ParLM(Int index) const;
    Int CCount = 0;
    Int CurrentControl = 0;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void changeEvent(QEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    LRMAKE();
    ~LRMAKE() override;
    // A layer changed elsewhere since the last move keeps that change: its snapshot entry is
    // moved so that the control's present value gives the layer's present value. Moved from the
    // old snapshot, the next move would overwrite a Level the musician had just set in the layer
    // window, and the edit would be lost.
    void adoptOutsideEdits();
    // Layers 0..last of the current channel's program as the control's new snapshot, at 0.
    void takeLayers(Int last);
    // The program was shown again with layers 0..last: a new snapshot when the count or the
    // channel changed.
    void follow(Int last);
    Int channel_ = -1;

    std::array<Button_Class*, 4> butC_{};
    ParameterLAYM* parLM_ = nullptr;
    // The control's value of the last move, to tell layers changed elsewhere since.
    Int lastControlValue_ = 0;

    class Views;
    std::unique_ptr<Views> views_;
    std::unique_ptr<ViewRegistration<ProgramViews>> programViews_;
};

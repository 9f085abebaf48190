#pragma once
// The algorithm window ("Algorithm Edit"): edits, live on the instrument, the algorithm of the
// current layer of the current channel's edit program. Opening it puts the instrument into
// algorithm editing for the layer; every change goes out at once as a remote step command, is
// applied to the editor's diagram model so the diagram follows without delay, and is followed by
// a request of the layer's algorithm, whose reply settles the diagram, the selectors and the
// connection bars on what the instrument really holds. A request left unanswered is said in
// the window's status line. Closing ends the algorithm editing; when the algorithm was edited
// the write dialog is offered first (not while the application is quitting).
#include "model/ProgramSelection.h"
#include "model/ProgramViews.h"
#include "model/ViewHub.h"
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class AlgClass;
class AlgGridClass;
class AlgGroupButton;
class Button_Class;
class ButtonInOutClass;
class QLabel;
class QScrollBar;
namespace platform {
class Timer;
}

class AlgWin : public QWidget, public SingleWindow<AlgWin> {
    friend class SingleWindow<AlgWin>;

public:
    ~AlgWin() override;
    using Int = int64_t;

    // What the window reaches outside itself; tests replace members.
    struct Hooks {
        // True while the application quits or restarts: no modal dialog is opened then.
        std::function<bool()> quitting;
        // Offers to store the edited algorithm (by default the "write-alg" opener).
        std::function<void()> writeAlgorithm;
        // Pops the function menu of a block at a screen point (by default the layer's menu).
        std::function<void(Int block, Int x, Int y)> functionMenu;
    };
    static Hooks& hooks();

    // Opens the window for the current channel and layer, or brings it to the front; the enter
    // command goes out only when it was not open.
    static void ShowMe();
    // Installs the opener "algorithm-window" and the reply hook that shows arriving algorithms.
    static void install();

    // The reply of the layer's algorithm (already in Alg_Fun_Module::AlgCnt): selectors, bars
    // and diagram follow it, and the status line clears.
    void ShowAlgorithm();
    // The instrument is back after an off-line spell: what the window sent meanwhile went nowhere,
    // and its layer's algorithm there may not be the one shown (the channel may play another
    // program by now). An open window enters the layer's algorithm editing again and asks for it;
    // the answer shows.
    void instrumentBack();

    // How long a request may go unanswered before the status line says so.
    static constexpr int kAnswerMs = 1500;

    // The form.
    QWidget* Canvas1 = nullptr;
    AlgClass* AlgC = nullptr;
    std::array<ButtonInOutClass*, 5> INNO{};
    std::array<ButtonInOutClass*, 4> OUTNO{};
    std::array<AlgGroupButton*, 8> AlgB{};
    // The captions "Inputs:" and "Outputs:" beside a block column's selectors.
    std::array<QWidget*, 4> Sti{};
    std::array<QWidget*, 4> Sto{};
    std::array<QLabel*, 4> Stc{};
    QLabel* Stoc = nullptr;
    QLabel* StcOut = nullptr;
    std::array<QScrollBar*, 5> CSS_0{};
    std::array<QScrollBar*, 5> CSS_1{};
    // The algorithm list of the form: it lies right of the content, so it is never seen; it
    // holds the current row.
    AlgGridClass* AlgGrid = nullptr;
    Button_Class* ButOK = nullptr;
    QLabel* Status = nullptr;

    bool Edited = false;
    // A change went out and its algorithm request is not answered yet.
    bool awaitingAnswer() const { return awaiting_; }
    platform::Timer& answerTimer() { return *answerTimer_; }

    // The handlers (public so that the receive path and tests reach them as events do).
    void AlgC_SetEvent(bool b1, bool b2, bool b3);
    void AlgC_ShowMenu(Int x, Int box);
    void INNO_ChangeValue(Int index, Int value);
    void OUTNO_ChangeValue(Int index, Int value);
    void CSS_ValueChanged(Int stage, Int input);
    void AlgB_MouseUp(Int index, Int x, Int y);
    // Rebuilds the picture of grouping button index (0..7); with refresh it is repainted at once.
    void DrawAB(Int index, bool refresh);
    void Event_Activate();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;

private:
    AlgWin();
    void build();
    // Sets every bar's maximum and value from the model without raising their events.
    void syncBars();
    void askAlgorithm();
    void noAnswer();
    // The buttons and the diagram from the model, as they stand.
    void showModel();
    // The current channel (or its layer) changed while the window is open: the instrument leaves
    // the algorithm editing of the layer entered and enters the current one, and the window
    // shows that layer's algorithm (from the edit buffer at once, the instrument's when it
    // answers), so its buttons never act on one layer while showing another's.
    void followCurrentLayer();
    void layerShownAgain();

    std::unique_ptr<platform::Timer> answerTimer_;
    bool awaiting_ = false;
    bool entered_ = false;
    bool shownActivation_ = false;
    bool askSoon_ = false;
    Int channel_ = 0;
    Int layer_ = 0;
    ProgramSelection::Views selection_;
    std::unique_ptr<ViewRegistration<ProgramSelection::Views>> selectionReg_;
    // The current layer's program shown again (the layer page's diagram takes the layer's stored
    // algorithm until the instrument answers): the window asks the instrument for the layer's
    // algorithm, which its edits changed, and shows the answer (off line, the diagram's).
    class Views;
    std::unique_ptr<Views> views_;
    std::unique_ptr<ViewRegistration<ProgramViews>> viewsReg_;
};

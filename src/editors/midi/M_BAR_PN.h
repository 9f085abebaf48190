#pragma once
// The receive-progress window: a small modal window with one status line and a progress bar.
// Operations named by code fetch an object from the instrument (a receive run of the receive
// dispatcher, or a one-object read of the object transfer) and end with an end action; the
// transmit spool shows its small lists in it too.
//
// Escape or a mouse click closes it and cancels the work under way: the dispatcher's run and
// the object transfer let go of the window's controls, so a later reply never writes into the
// closed window. It keeps no give-up time of its own: the engines end work left unanswered.
//
// A spool and the window's own operation may share the window (the zones sent again while a
// written multi is read back): whichever ends first leaves the window to the other, and the last
// one to end closes it. A second operation asked for while the window's own runs waits for it;
// when it cannot start (the editor went off line, the window closed or its own work stopped) one
// notice names what was not done.
#include "platform/SingleWindow.h"
#include "editors/midi/ProgressDialog.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class M_BAR_PN : public ProgressDialog, public SingleWindow<M_BAR_PN> {
    Q_OBJECT
    friend class SingleWindow<M_BAR_PN>;

public:
    using Int = int64_t;

    // instance(): the single window, made on first use; closing the window destroys it.

    // Starts operation code with its numbers and shows the window modally; returns when it has
    // closed. Asked for while the window's own operation runs, it starts when that one has ended
    // (and returns at once): a second fetch would take the dispatcher and the object transfer from
    // the first, which would never end.
    void ShowRecR(Int functionX, Int recType, Int chanX, Int layerX, Int prNo);
    // The end action of the operation, run by the close timer.
    void Actions();
    // Whether a spool sends in this window (it began while the window received, or the window's
    // operation began while the spool sent in it).
    bool ridingSpool() const;
    // Whether the window's own operation runs (started and its end action not yet run).
    bool receiving() const { return receiving_; }

    // End actions that belong to other windows' data (clipboard, program library), by operation
    // code; they are registered by their owners and run before the window closes.
    static std::map<Int, std::function<void(M_BAR_PN&)>>& EndActions();

    Int FunctionX = 0;
    Int RecType = 0;
    Int ChanX = 0;
    Int LayerX = 0;
    Int PrNo = 0;

protected:
    // Becoming active, the window takes the keyboard itself, so Escape reaches it.
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool carriesSpool() const override { return ridingSpool(); }
    void ownWorkStopped() override;
    // The window closes, or its own work stopped: the operations asked for meanwhile never start.
    void releaseMore() override { dropAsked(); }

private:
    M_BAR_PN();
    ~M_BAR_PN() override;

    bool receiving_ = false;
    // Operations asked for while the window's own operation ran, started in turn at its end.
    struct Asked {
        Int functionX, recType, chanX, layerX, prNo;
    };
    std::vector<Asked> asked_;
    // Forgets the operations asked for and not started, naming them in one notice ("Not done: ...").
    void dropAsked();
};

#pragma once
// "Arp Settings": the arpeggiator of the program on the current channel (domain 701) or of the
// current multi zone (713). The panel holds the 23 parameter controls (group 470), laid out by
// the arpeggiator's mode; in the step-sequencer mode the step grid below it shows and edits the
// note, velocity, duration and beat of every step. Each activation asks the instrument for the
// arpeggiator of the current channel's edit program (program mode) or the current zone (multi
// mode); a reply arranges the window when it is the block of the channel or zone it shows.
// Arranging a program's block sends the step values that change in the grid, a zone's sends
// nothing; every edit is cached for that channel or zone, stored in its image (the edit buffer's
// block, the edit multi's zone) and sent at once.
#include "model/MultiViews.h"
#include "model/ProgramSelection.h"
#include "model/ProgramViews.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"
#include "platform/ByteBuffer.h"
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

namespace Arp_Module {
// The value menu of an arpeggiator parameter: one item per value from first to last, its text
// by the value-text code (a value without text gets none), tagged with the value, shown at the
// screen point (x, y); the event loop has a turn after each item made. The value chosen, or 999
// when none is.
int64_t PopMenuArpPar(int64_t code, int64_t first, int64_t last, int64_t x, int64_t y);
} // namespace Arp_Module

class ArpPanel;
class Button_Class;
class QvrVirPRGCont;
class SeqClass;
class QLabel;

class ArpEdit : public QWidget, public SingleWindow<ArpEdit> {
    friend class SingleWindow<ArpEdit>;

public:
    using Int = int64_t;
    static constexpr int kWidth = 828, kHeight = 700;
    static constexpr int kGridTop = 115;

    // The domain of the arpeggiator controls, the note-catch targets and the program window's
    // closing; once at start-up.
    static void install();
    // Opens (or switches) the window for domain 701 or 713 and brings it to the front.
    static void open(Int domain);

    void ShowMe(Int domain);
    // Each activation: the address cache is reset and the arpeggiator of the current channel's
    // edit program (program mode) or the current zone (multi mode) is asked for.
    void Event_Activate();
    // Back on line: a window that says nothing of its arpeggiator came asks the instrument again.
    void askAgainIfNothingCame();
    // Shows a program's or preset's block. A block the reader refuses changes nothing (false).
    bool Arrange_Arp_Prg(const platform::ByteBuffer& block);
    // Shows zone `zone` of the edit multi (0-based).
    bool Arrange_Arp_Mlt(Int zone);
    // After parameter p changed: its control and the controls that depend on it.
    void Update_ARP_Par(Int p);
    // The mode layout of the panel by the cached Mode.
    void UpdateARP();
    void ResizeMe();

    Int DomainType = 701;
    // While true, an activation asks the instrument for nothing (nothing sets it).
    bool NoDump = false;
    // The channel (program) or zone whose arpeggiator the window shows.
    Int target() const { return target_; }
    // The window's title: "Arp Settings", for a zone "Arp Settings - Zone n".
    QString title() const;
    ArpPanel* ArpX() const { return panel_; }
    SeqClass* ArpSeq() const { return grid_; }
    Button_Class* ExitCC() const { return exit_; }
    QvrVirPRGCont* control(Int p) const;
    // The line that says the window holds nothing of the arpeggiator yet (hidden once a block or
    // a zone with a beat count and a duration came, the edit buffer holds one, or the window's
    // own edits gave it both).
    QLabel* missingLine() const { return missing_; }
    static constexpr const char* kMissingText =
        "Nothing of this arpeggiator has come from the instrument yet: its settings show once it answers.";

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void changeEvent(QEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    ArpEdit();
    ~ArpEdit() override;
    // The grid shown with the steps (Mode 1) or hidden under a tall panel.
    void layoutFor(Int mode);
    // stepByStep: each step's four rows before the next step (a zone), else row after row.
    void fillSteps(Int count, const std::array<std::vector<Int>, 4>& rows, bool stepByStep);
    void stepEdited(Int row, Int step, Int value);
    void showStoredPreset(Int id);

    ArpPanel* panel_ = nullptr;
    SeqClass* grid_ = nullptr;
    Button_Class* exit_ = nullptr;
    QLabel* missing_ = nullptr;
    Int target_ = 0;
    // Shows or hides the missing line.
    void setHeld(bool held);
    // A program's arpeggiator as the edit buffer holds it, or the missing line.
    void showEditorsCopy();
    void showBuffersSteps();
    // The zone's arpeggiator as the edit multi holds it, or the missing line.
    void showZoneCopy();
    // Another channel (a zone in multi mode) made current: the window shows that channel's
    // program's or that zone's arpeggiator, as Program Common shows its program and the multi
    // window its zone, and its title names it.
    void followCurrentChannel();
    // While the window fills its grid from data, the grid's change events store nothing (and in
    // a zone send nothing).
    bool arranging_ = false;
    // While a key is handed to the panel, one it passes on is not handed again.
    bool handingOn_ = false;

    class Views;
    class Zones;
    std::unique_ptr<Views> views_;
    std::unique_ptr<Zones> zones_;
    std::unique_ptr<ViewRegistration<ProgramViews>> programViews_;
    std::unique_ptr<ViewRegistration<MultiViews>> multiViews_;
    ProgramSelection::Views selection_;
    std::unique_ptr<ViewRegistration<ProgramSelection::Views>> selectionReg_;
    StoredObjectViews::Views presetViews_;
    std::unique_ptr<ViewRegistration<StoredObjectViews::Views>> presetReg_;
};

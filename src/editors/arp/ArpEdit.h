#pragma once
// "Arp Settings": the arpeggiator of the program on the current channel (domain 701) or of the
// current multi zone (713). Its panel holds the 23 parameter controls (group 470), laid out by
// the arpeggiator's mode; the OK button closes it. Each activation asks the instrument for the
// arpeggiator of the current channel's edit program; a reply arranges the panel when it is the
// block of the channel the window shows. Edits are cached for that channel, stored in its edit
// buffer's block and sent at once (Arp_Module).
#include "model/ProgramViews.h"
#include "model/ViewHub.h"
#include "platform/ByteBuffer.h"
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ArpPanel;
class Button_Class;
class QvrVirPRGCont;

class ArpEdit : public QWidget, public SingleWindow<ArpEdit> {
    friend class SingleWindow<ArpEdit>;

public:
    using Int = int64_t;
    // Until the step grid lands the window holds the panel alone.
    static constexpr int kWidth = 828, kHeight = 340;

    // The domain of the arpeggiator controls and the program window's closing; once at start-up.
    static void install();
    // Opens (or switches) the window for domain 701 or 713 and brings it to the front.
    static void open(Int domain);

    void ShowMe(Int domain);
    // Each activation: the address cache is reset and the arpeggiator of the current channel's
    // edit program (program mode) or the current zone (multi mode) is asked for.
    void Event_Activate();
    // Shows a program's or preset's block for the channel the window shows. A block the reader
    // refuses changes nothing (false).
    bool Arrange_Arp_Prg(const platform::ByteBuffer& block);
    // After parameter p changed: its control and the controls that depend on it.
    void Update_ARP_Par(Int p);
    // The mode layout of the panel by the cached Mode.
    void UpdateARP();

    Int DomainType = 701;
    // The channel (program) or zone whose arpeggiator the window shows.
    Int target() const { return target_; }
    ArpPanel* ArpX() const { return panel_; }
    Button_Class* ExitCC() const { return exit_; }
    QvrVirPRGCont* control(Int p) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void changeEvent(QEvent*) override;

private:
    ArpEdit();
    ~ArpEdit() override;
    void setVisibleP(Int p, bool visible);

    ArpPanel* panel_ = nullptr;
    Button_Class* exit_ = nullptr;
    Int target_ = 0;

    class Views;
    std::unique_ptr<Views> views_;
    std::unique_ptr<ViewRegistration<ProgramViews>> programViews_;
};

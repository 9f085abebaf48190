#pragma once
// The arpeggiator panel: the parameter controls 1..23 of one domain (701 a program, 713 a zone),
// placed in two columns, laid out by mode, over the editor background with its title "Arp".
#include "controls/ControlHost.h"

#include <array>
#include <memory>

class QvrVirPRGCont;

class ArpPanel : public ControlHost {
public:
    static constexpr int kWidth = 812;

    explicit ArpPanel(QWidget* parent);
    ~ArpPanel() override;

    // Builds the controls of the domain anew; only "Mode" is visible until the first layout.
    void Initilize(Int domain);
    Int ModeX = 701;

    // Control of parameter n (1..23), or nullptr.
    QvrVirPRGCont* control(Int n) const;
    // Repaints control n with its current value when it is visible.
    void Par_SetValueS(Int n);
    void Par_SetVisibleS(Int n, bool visible);
    // The mode layout by the value of "Mode" in values (-1 off, 0 classic, 1 step sequencer).
    void UpdateARP(const std::array<Int, 24>& values);

protected:
    void paintOverlay(QPainter& painter) override;

private:
    std::array<std::unique_ptr<QvrVirPRGCont>, 24> par_;
};

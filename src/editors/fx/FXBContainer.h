#pragma once
// The FX chain editor's rack of box slots: sixteen one-box panels, FXRack00 to FXRack15, one per
// box slot of a chain (slot n shows box n). The rack only makes the panels with their starting
// places (the first five 103 pixels apart from the top, FXRack00 alone shown) and hands them out
// by slot; the editor window gives each its box and does all showing, hiding and stacking.
#include <QWidget>

#include <array>

class FXRackCon;

class FXBContainer : public QWidget {
public:
    static constexpr int kSlots = 16;
    static constexpr int kPitch = 103;
    explicit FXBContainer(QWidget* parent = nullptr);

    FXRackCon* FXRack00() const { return slots_[0]; }
    FXRackCon* FXRack01() const { return slots_[1]; }
    FXRackCon* FXRack02() const { return slots_[2]; }
    FXRackCon* FXRack03() const { return slots_[3]; }
    FXRackCon* FXRack04() const { return slots_[4]; }
    FXRackCon* FXRack05() const { return slots_[5]; }
    FXRackCon* FXRack06() const { return slots_[6]; }
    FXRackCon* FXRack07() const { return slots_[7]; }
    FXRackCon* FXRack08() const { return slots_[8]; }
    FXRackCon* FXRack09() const { return slots_[9]; }
    FXRackCon* FXRack10() const { return slots_[10]; }
    FXRackCon* FXRack11() const { return slots_[11]; }
    FXRackCon* FXRack12() const { return slots_[12]; }
    FXRackCon* FXRack13() const { return slots_[13]; }
    FXRackCon* FXRack14() const { return slots_[14]; }
    FXRackCon* FXRack15() const { return slots_[15]; }

private:
    std::array<FXRackCon*, kSlots> slots_{};
};

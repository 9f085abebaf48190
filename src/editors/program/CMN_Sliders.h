#pragma once
// The program's controller sliders: "Mod Wh", "Breath", the nine numbered controller sliders
// (lettered A to I on a strip under them) and "Switch 2", over the group skin, for the current
// channel.
#include "controls/ControlHost.h"

class CMN_Sliders : public ControlHost {
public:
    explicit CMN_Sliders(QWidget* parent = nullptr);

    static const std::vector<Int>& hostedParameters();
    // Builds the skin with its lettered strip at the panel's size and hands it to the sliders.
    void Event_Open();
    void Par_SetValueC(Int parameter);

    Int channel() const override;
    Int layer() const override { return 0; }

protected:
    // The panel draws only its skin and its controls: a whole repaint lays again what changed.
    QRegion overlayArea() const override { return QRegion(); }
};

#pragma once
// The program-common window's page of general common parameters: "Globals", the mono and
// portamento switches, portamento rate, bend ranges, output gain and pan, drum remap, intonation
// map and key. A host of the shared program-common controls, always for the current channel.
#include "controls/ControlHost.h"

class CMN_ComCon : public ControlHost {
public:
    explicit CMN_ComCon(QWidget* parent = nullptr);

    // The hosted parameter numbers, in painting order.
    static const std::vector<Int>& hostedParameters();
    // Rebuilds the control list (the shared controls can be made anew by a restart).
    void Event_Open();
    // Repaints one control of the set at its place. A program-common control the page does not
    // list (the arpeggiator preset, 400's neighbour in the extra group) is not drawn: it would
    // stand in the page as a ghost that takes no press and goes at the next resize.
    void Par_SetValue(Int parameter);
    // After the caller set the control's Visible: draws it, or clears its place.
    void Par_SetVisible(Int parameter, bool show);
    // The page punches nothing out of its ground: kept for the hosts that share its calls.
    void Punch(Int, Int, bool) {}

    Int channel() const override;
    Int layer() const override { return 0; }

protected:
    void paintBackground(QPainter& painter) override;
    // The page draws only its ground and its controls: a whole repaint lays again what changed.
    QRegion overlayArea() const override { return QRegion(); }
};

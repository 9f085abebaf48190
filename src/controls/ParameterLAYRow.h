#pragma once
// The value row of the layer arrangement window: the layer-mix canvas without a caption line,
// its menu box, value box or LED standing at the top, so that rows follow each other 20 pixels
// apart without covering one another.
#include "controls/ParameterLAY.h"

class ParameterLAYRow : public ParameterLAY {
public:
    explicit ParameterLAYRow(QWidget* parent = nullptr);

protected:
    void layOut() override;
};

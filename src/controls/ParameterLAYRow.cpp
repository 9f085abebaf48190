#include "controls/ParameterLAYRow.h"

ParameterLAYRow::ParameterLAYRow(QWidget* parent) : ParameterLAY(parent)
{
    labelBoxTop_ = 0;
    valueBoxTop_ = -2;
}

void ParameterLAYRow::layOut()
{
    ParameterLAY::layOut();
    // The LED of a centred switch stands in the row, not below a caption.
    if (CntType == 1 && Align == 0)
        KnTop = (height() - ledHeight()) / 2;
}

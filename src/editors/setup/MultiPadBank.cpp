/*
 * Runs one bank of four pad rows as a hidden child widget that is filled in, shown and refreshed
 * as a unit. The constructor makes placeholder rows; Event_Open must then give them their real
 * parameter bases and fields before updates can reach the right pad. Updates go to the rows in
 * order, and showing or hiding refreshes no values.
 */
#include "editors/setup/MultiPadBank.h"

#include "platform/Exceptions.h"

#include <string>

using Int = MultiPadBank::Int;

namespace {
// The rows' tops before the bank opens, by bank (never shown: the opening places them).
constexpr int kInitialTops[4][4] = {{14, 63, 112, 161}, {14, 60, 109, 158}, {14, 64, 109, 158}, {14, 64, 109, 158}};
} // namespace

MultiPadBank::MultiPadBank(int bank, QWidget* parent) : QWidget(parent), bank_(bank)
{
    // Transparent: everything the bank shows is its rows'.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    // The bank is each row's Qt parent and deletes it. Until Event_Open, all four share base 3000
    // and have empty field lists.
    for (int i = 0; i < 4; ++i) {
        auto* row = new MultiControllerRow(MultiControllerRow::Kind::Switch, this);
        row->setGeometry(0, kInitialTops[bank][i], 318, 37);
        row->SW_Group = 0;
        row->SW_Index = 3000;
        row->SW_Name = "Pad 1";
        row->AddPCount = 0;
        row->BottomLine = false;
        rows_[std::size_t(i)] = row;
    }
    setGeometry(0, 0, 20, 10);
    hide();
}

MultiControllerRow* MultiPadBank::MLT_Switch(Int index) const
{
    if (index < 0 || index > 3)
        throw platform::OutOfBoundsException("pad row " + std::to_string(index));
    return rows_[std::size_t(index)];
}

void MultiPadBank::Event_Open()
{
    // Pads count from 1 across banks: bank 2, row 1 gets base 3000 + 800 + 100 = 3900 and the
    // caption "Pad 10".
    const int first = 4 * bank_ + 1;
    for (Int i = 0; i < 4; ++i)
        MLT_Switch(i)->Construct_Me(kGroup, 3000 + 400 * bank_ + 100 * i, "Pad " + std::to_string(first + i), 90 * i,
                                    90);
    MLT_Switch(3)->BottomLine = true;
}

void MultiPadBank::RestoreMe()
{
    setGeometry(0, 40, 860, 670);
    setVisible(true);
}

void MultiPadBank::HideMe()
{
    setVisible(false);
    setGeometry(50, -2001, 20, 10);
}

void MultiPadBank::Update_Controls()
{
    for (Int i = 0; i < 4; ++i)
        MLT_Switch(i)->Update_SW();
}

void MultiPadBank::Update_Param(Int param)
{
    for (Int i = 0; i < 4; ++i) {
        MultiControllerRow* row = MLT_Switch(i);
        // Bases lie 100 apart, so at most one opened row matches; 3927, the last velocity of base
        // 3900, fits the window, while 3950 is ignored.
        if (row->SW_Index <= param && param <= row->SW_Index + 49)
            row->Par_SetValueS(param, true);
    }
}

void MultiPadBank::Update_Addition()
{
    for (Int i = 0; i < 4; ++i)
        MLT_Switch(i)->Update_ADDP();
}

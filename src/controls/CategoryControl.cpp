/*
 * Lays out a frame of twenty category buttons, showing the first fourteen, and turns a click into
 * a category number. The constructor makes the buttons, passes each through BCat_OpenMe and then
 * runs Event_Open, which asks the host for the location type and replaces the first sizes and
 * places. A click looks its button up in bcat_ and hands the number to the list function of that
 * location. Those two functions are static, so all frames share them.
 */
#include "controls/CategoryControl.h"

#include "controls/Button_Class.h"
#include "model/Program_Banks_Module.h"
#include "platform/Exceptions.h"

#include <string>

CategoryControl::CategoryControl(QWidget* parent, int left, int top, std::function<Int()> openMe)
    : ButtonFrame("CATEGORY", parent), OpenMe(std::move(openMe))
{
    move(left, top);
    resize(384, 188);
    // The twenty buttons as made: four to a row, 88 x 20, the category look of the frame.
    for (Int i = 1; i <= 20; ++i) {
        const int x = int((i - 1) % 4) * 96, y = 30 + int((i - 1) / 4) * 30;
        Button_Class* b = i <= 14 ? addButton("", "", x, y, 88, {}) : new Button_Class(this);
        b->Caption.clear();
        b->setGeometry(x, y, 88, 20);
        b->Style = 100;
        b->FontSize = 11;
        b->RC = 21;
        b->GC = 36;
        b->BC = 42;
        b->setFocusPolicy(Qt::StrongFocus);
        b->Click = [this, b] { BCat_Click(*b); };
        b->OpenMe = [this, b] { BCat_OpenMe(*b); };
        // Slots match the category numbers, so slot 0 stays null.
        bcat_[std::size_t(i)] = b;
    }
    // The buttons open before the frame, so the frame's sizes and places are the ones shown.
    for (Int i = 1; i <= 20; ++i)
        BCat_OpenMe(*bcat_[std::size_t(i)]);
    Event_Open();
}

Button_Class* CategoryControl::BCat(Int index) const
{
    if (index < 1 || index > 20)
        throw platform::OutOfBoundsException("category button " + std::to_string(index));
    return bcat_[std::size_t(index)];
}

void CategoryControl::BCat_OpenMe(Button_Class& button)
{
    button.Style = 102;
    button.resize(button.width(), 25);
}

void CategoryControl::Event_Open()
{
    LocationType = OpenMe ? OpenMe() : 0;
    for (Int i = 1; i <= 20; ++i)
        BCat(i)->Caption = Program_Banks_Module::categoryMain(i);
    for (Int i = 1; i <= 13; ++i) {
        Button_Class& b = *BCat(i);
        b.Style = 102;
        b.resize(92, 25);
    }
    for (Int i = 14; i <= 20; ++i)
        BCat(i)->hide();
    resize(416, 168);
    // Category 13 takes cell 13, which is column 1 of row 3, at 112, 132. Cell 12, at 12, 132, is
    // left free for button 14.
    for (Int i = 1; i <= 13; ++i) {
        // Four columns, four rows; the last row has MISC at column 2, its column 1 is FM's.
        const Int cell = i == 13 ? 13 : i - 1;
        BCat(i)->move(12 + 100 * int(cell % 4), 24 + 36 * int(cell / 4));
    }
    // Button 14 was hidden with the spare ones above and comes back here. It keeps its width of
    // 88, as only 1 to 13 were widened to 92.
    Button_Class& fm = *BCat(14);
    fm.Caption = "FM";
    fm.show();
    fm.move(12, 132);
    update();
}

void CategoryControl::BCat_Click(Button_Class& button)
{
    Int n = 0;
    for (Int i = 1; i <= 20; ++i)
        if (bcat_[std::size_t(i)] == &button)
            n = i;
    std::function<void(Int)>* list = LocationType == 0 ? &mainWindowList()
                                     : LocationType == 1 ? &chooserList()
                                                         : nullptr;
    // A list function that no host has installed is empty and is passed over.
    if (list && *list)
        (*list)(n);
}

std::function<void(CategoryControl::Int)>& CategoryControl::mainWindowList()
{
    static std::function<void(Int)> list;
    return list;
}

std::function<void(CategoryControl::Int)>& CategoryControl::chooserList()
{
    static std::function<void(Int)> list;
    return list;
}

#pragma once
// The "CATEGORY" frame of the main window's bank browser and of the program chooser: a button for
// each of the thirteen program categories and "FM" (14); a click lists the stored programs of
// that category in the program grid of the window the frame sits in.
#include "controls/ButtonFrame.h"

#include <array>
#include <functional>

class Button_Class;

class CategoryControl : public ButtonFrame {
public:
    // Made and opened at (left, top); `openMe` is the host's answer to the frame's opening (its
    // location type), none for 0.
    CategoryControl(QWidget* parent, int left, int top, std::function<Int()> openMe = {});

    // Where the frame sits: 0 the main window's bank browser, 1 the program chooser; another
    // value makes the clicks do nothing.
    Int LocationType = 0;
    // Raised once at the frame's opening; the host answers the location type.
    std::function<Int()> OpenMe;

    // The button of a category, 1 to 20 (15 to 20 are never shown).
    Button_Class* BCat(Int index) const;
    // A click of a category button: the category's programs in the grid of the frame's window.
    void BCat_Click(Button_Class& button);
    // The opening of one button: the look and height the frame's buttons are shown in.
    void BCat_OpenMe(Button_Class& button);
    // The frame's opening: its location type, the captions, sizes and places of the buttons.
    void Event_Open();

    // Where a click lists a category's programs: the main window's bank browser (location 0,
    // which also hides its program search box) and the program chooser (location 1). Each host
    // installs its own.
    static std::function<void(Int category)>& mainWindowList();
    static std::function<void(Int category)>& chooserList();

private:
    std::array<Button_Class*, 21> bcat_{};
};

#pragma once
// A window with menu commands of its own: when it is in front, its handler for an item name
// runs instead of the application's (app/App.h runs the chosen item).
#include <string>

class MenuCommandWindow {
public:
    virtual ~MenuCommandWindow() = default;
    // True when the window took the command.
    virtual bool handlesMenuCommand(const std::string& itemName) const = 0;
    virtual bool runMenuCommand(const std::string& itemName) = 0;
};

#pragma once
// A push button that takes one of the editor's button colour schemes when it opens
// (Global_Module::Set_But_RGB: style, caption colour and height), with its caption, font size,
// face colour and place; it takes no keyboard focus.
#include <QColor>
#include <QRect>

#include <cstdint>

class Button_Class;
class QWidget;

namespace controls {
Button_Class* schemeButton(QWidget* parent, const char* caption, QRect place, QColor face, int64_t fontSize,
                           int64_t scheme);
} // namespace controls

/*
 * Builds a button from its place, caption and face colour and hands it to its parent; the scheme
 * waits for OpenMe, which then replaces the height given in the rectangle.
 */
#include "controls/SchemeButton.h"

#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"

namespace controls {

Button_Class* schemeButton(QWidget* parent, const char* caption, QRect place, QColor face, int64_t fontSize,
                           int64_t scheme)
{
    auto* b = new Button_Class(parent);
    b->Caption = caption;
    b->FontSize = fontSize;
    b->RC = face.red();
    b->GC = face.green();
    b->BC = face.blue();
    b->setGeometry(place);
    b->setFocusPolicy(Qt::NoFocus);
    b->OpenMe = [b, scheme] {
        // Looked up at each opening, not once at creation.
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(scheme);
        b->Style = s.style;
        b->TextColor = QColor::fromRgb(s.textColor);
        b->resize(b->width(), int(s.height));
    };
    return b;
}

} // namespace controls

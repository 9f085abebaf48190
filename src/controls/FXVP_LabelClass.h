#pragma once
// The caption plate of a modulation row: the text of the row's FX info entry on an LCD strip, or,
// hidden, a patch of the page's brushed metal over its place. A plain object with its own
// picture; the modulation page paints it into its back buffer and hit-tests its rectangle.
#include <QImage>

#include <cstdint>
#include <string>

class QPainter;

class FXVP_LabelClass {
public:
    using Int = int64_t;

    // Makes the plate's picture of w x h (replacing an earlier one); run before the first Paint.
    void Initialize(Int w, Int h);
    // Renders the plate by Visible (text unused when hidden) and copies it to (x, y).
    void Paint(QPainter& target, const std::string& text, Int x, Int y);

    QImage PB;
    Int Width = 0;
    Int Height = 0;
    bool Visible = false;
};

#pragma once
// A button that shows one FX box as a small rack plate with two texts: the caption (the box's
// FX preset name) and the type caption (its algorithm's category). The pressed look shows while
// the mouse is held on it or while its value is set; a release raises Click, as do Return and
// Enter. The host switches the value with SetValue. FXP_PicUp / FXP_PicDn draw the two looks
// (185 x 20) for any host that lists FX presets.
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QPainter;

namespace FXPresetNamesModule {
void FXP_PicUp(QPainter& g, const std::string& caption, const std::string& typeCaption);
void FXP_PicDn(QPainter& g, const std::string& caption, const std::string& typeCaption);
// The plate picture (drawn in code once).
const QImage& nRack();
} // namespace FXPresetNamesModule

class FxbButtonClass : public QWidget {
public:
    using Int = int64_t;
    explicit FxbButtonClass(QWidget* parent = nullptr);

    std::string mCaption;
    std::string mTypeCaption;
    Int CapLeft = 0;
    bool NotCentered = false;
    bool mValue = false;
    bool mDown = false;
    std::function<void()> Click;

    void setCaption(const std::string& text);
    void setTypeCaption(const std::string& text) { mTypeCaption = text; }
    void SetValue(bool value);
    void reDraw(bool erase);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
};

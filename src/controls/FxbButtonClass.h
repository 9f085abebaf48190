#pragma once
// A button that shows one FX box as a small rack plate with two texts: the caption (the box's
// FX preset name) and the type caption (its algorithm's category). The pressed look shows while
// the mouse is held on it or while its value is set; a release raises Click, as do Return and
// Enter. The host switches the value with SetValue. FXP_PicUp / FXP_PicDn draw the two looks
// (185 x 20) for any host that lists FX presets.
#include <QColor>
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
    // Set by the hosts; the drawing uses none of them (the looks are the preset pictures').
    QColor TextColor;
    Int FontSize = 0;
    Int CapLeft = 0;
    bool NotCentered = false;
    Int RC = 0, GC = 0, BC = 0;
    bool mValue = false;
    Int FondOffset = 0;
    // Free for the host.
    std::string DATA;
    std::string iTalk;
    std::string mTypeCaption;
    bool mDown = false;
    std::function<void()> Click;

    const std::string& Caption() const { return mCaption; }
    // Stores the caption, places it (6 when not centred) and repaints.
    void setCaption(const std::string& text);
    const std::string& TypeCaption() const { return mTypeCaption; }
    // Stores the type caption; the next repaint shows it.
    void setTypeCaption(const std::string& text) { mTypeCaption = text; }
    void SetValue(bool value);
    // Does nothing: the button shows no focus of its own.
    void InFocus() {}
    void reDraw(bool erase);
    // The released and the pressed look, with the two texts.
    void Pic_Up(QPainter& g) const { FXPresetNamesModule::FXP_PicUp(g, mCaption, mTypeCaption); }
    void Pic_Dn(QPainter& g) const { FXPresetNamesModule::FXP_PicDn(g, mCaption, mTypeCaption); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
};

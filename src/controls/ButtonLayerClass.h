#pragma once
// The layer summary tile of the program window: label, name, two key maps, level, key range,
// a thumbnail of the two ASR envelopes and the mute and solo LEDs of one layer. It keeps the
// values it was last given; a click opens the layer, the marks mute and solo it, a contextual
// click asks for the layer's menu.
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QPainter;

class ButtonLayerClass : public QWidget {
public:
    using Int = int64_t;
    explicit ButtonLayerClass(QWidget* parent = nullptr);

    Int RC = 10, GC = 10, BC = 28;
    std::array<QImage, 2> LabP;
    bool DraG = false;
    Int KeyL = 0, KeyR = 127;
    std::string CapCat, CapName, CapGain, CapPan;
    std::array<Int, 15> AX1{}, AX2{};
    std::array<std::string, 2> CapKeyMap;
    bool MDown = false;
    Int Mute = 0, Solo = 0;
    Int Layer_FX_Mode = 0, Layer_Alt = 0;
    bool MouseC = false;
    QColor EnvColor_D, EnvColor_F;
    std::string mCapName;
    // The tile's position in its host's set of tiles (0 for the first); negative for a tile that
    // stands alone, which shows no layer label.
    Int Index = -1;

    std::function<void()> Click;
    std::function<void(Int x, Int y)> Pop;
    std::function<void(Int value)> PopMute;
    std::function<void(Int value)> PopSolo;

    void Set_KeyZone(Int low, Int high);
    void Set_NameCap(const std::string& text);
    void Set_Gain(const std::string& text);
    void Set_ASR(Int delay1, Int attack1, Int release1, Int delay2, Int attack2, Int release2);
    void Set_KeyMap(Int line, Int id);
    void HideMe();
    void ShowMe();
    void Set_Solo(Int value);
    void Set_Mute(Int value);
    void Set_Pan(const std::string&) {}
    void reDraw(bool erase = false);
    void reDrawRect(Int x, Int y, Int w, Int h, bool erase = false);
    // Makes the placeholders and the gain badge's bevel; the first show calls it.
    void Open();

    // Picture builders: each returns a new picture and changes nothing.
    QImage f_SetNameCap() const;
    QImage f_SetKeyMap(Int line) const;
    QImage f_SetASR() const;
    QImage f_SetGain() const;
    QImage f_MakeLayer() const;
    QImage f_SetKeyZone() const;

    // The point list of one ASR shape (element 0 unused); peakY is 1 for ASR 1, 0 for ASR 2.
    static std::array<Int, 15> asrPoints(Int delay, Int attack, Int release, Int peakY);
    // The face as composed by the last paint or entry point.
    const QImage& buffer() const { return BUFF; }
    // Composes the released face into the buffer (what every paint does first).
    void compose();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void Pic_Up();
    void PicDn();
    void drawArea(const QImage& pic, Int x, Int y);
    // The mute LED (mute set, by Mute) at (10, 20) and the solo LED (solo set, by Solo) at
    // (35, 20) of the layer frame; a value without a picture draws nothing.
    void drawMarks(QPainter& p) const;
    QImage BUFF;
    QImage BG;
    Int gwidth = 0, gHeight = 0;
    bool opened_ = false;
};

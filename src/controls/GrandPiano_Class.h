#pragma once
// The self-drawn piano keyboard of the on-screen piano: up to 128 keys from key pictures and a
// status strip below them. It knows nothing of MIDI: it works in key indices 0-127 (index 0 the
// leftmost key, a C) and tells its window through Key_ON (a press, or a new key reached by
// dragging) and Key_OFF (for every key down when the mouse is released). The window lights and
// releases keys for notes from elsewhere with Paint_KeyDN / Paint_KeyUP.
//
// The picture follows the canvas's size: a wider canvas shows more keys, and only keys it shows
// answer the mouse, so every key that plays is seen.
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class GrandPiano_Class : public QWidget {
public:
    using Int = int64_t;
    explicit GrandPiano_Class(QWidget* parent = nullptr);

    static constexpr int kStatusTop = 96;
    static constexpr int kHeight = 108;
    static constexpr QRgb kBackground = 0xFF0B131A;
    static constexpr QRgb kStatusColour = 0xFFFF9D3C;

    // Dragging across the keys plays them (the piano window sets it).
    bool DragMe = false;
    std::function<void(Int index)> Key_ON, Key_OFF, Key_Over;

    void Paint_KeyDN(Int n);
    void Paint_KeyUP(Int n);
    void Paint_KeyALL();
    void SetParamerStat(const std::string& text);
    // The key index under a point, by the keys' geometry alone, or -1 where no key lies: the
    // status strip, points past the canvas's width and indexes above 127 answer too.
    Int PianoZone(Int x, Int y) const;

    bool keyDown(Int n) const { return n >= 0 && n <= 127 && KON[std::size_t(n)]; }
    static Int kLeft(Int n);
    const std::string& status() const { return status_; }
    const QImage& picture() const { return BUFF; }
    // The highest key index whose key lies wholly inside the canvas's width.
    Int lastWholeKey() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void drawKey(Int n);
    void drawStatus();
    bool playable(Int x, Int y) const;

    QImage BUFF;
    std::array<bool, 128> KON{};
    Int LastN = -1;
    Int xqx = 0;
    bool pressed_ = false;
    std::string status_;
};

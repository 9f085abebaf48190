#pragma once
// The read-only zone summary row: program number, name, category and MIDI channel in a
// display-style field, then the key range on the keyboard picture between its two note names,
// all on one line.
// It draws everything into its own picture when given a zone's values; a press sinks it and the
// release raises Click.
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class ZoneSumClass : public QWidget {
public:
    using Int = int64_t;
    static constexpr int kWidth = 700, kHeight = 24;
    static constexpr int kDisplayWidth = 360, kCategoryLeft = 232, kChannelLeft = 300, kKeysLeft = 398;
    explicit ZoneSumClass(QWidget* parent = nullptr);

    Int MvalueR = 0, MvalueL = 0;
    QImage LabP;
    Int KeyL = 0, KeyR = 0;
    QImage IMG;
    std::string mChan, mProgName, mBnPr, mCatM, mCatS;
    bool mDown = false;
    // The zone's MIDI channel 0-15 (-1 before the first fill): notes of that channel are marked.
    Int Chan = -1;
    // Notes marked since the last ResetKeys.
    std::array<bool, 128> KeysOn{};

    std::function<void()> Click;
    std::function<void()> Pop;

    // Values: program number high and low byte, low key, high key, MIDI channel. They come from
    // a stored multi (possibly from a file): a program number outside the store's IDs shows no
    // name and no category.
    void SetZone(const std::array<Int, 5>& values);
    void reDraw(bool erase = false);
    void Open();
    // Marks a played note (0-127) on the keyboard, inside the range or not; redraw: only the
    // mark's place now. ResetKeyNoteSm takes one mark away, ResetKeys every mark (one repaint).
    void SetKeyNoteSm(Int note, bool redraw);
    void ResetKeyNoteSm(Int note, bool redraw);
    void ResetKeys();
    // The place of a note's mark in the row.
    static QRect markRect(Int note);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    QImage filled_; // the row as the last fill drew it, under the marks
};

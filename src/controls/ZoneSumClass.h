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

    std::function<void()> Click;
    std::function<void()> Pop;

    // Values: program number high and low byte, low key, high key, MIDI channel. They come from
    // a stored multi (possibly from a file): a program number outside the store's IDs shows no
    // name and no category.
    void SetZone(const std::array<Int, 5>& values);
    void reDraw(bool erase = false);
    void Open();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void showEvent(QShowEvent*) override;
};

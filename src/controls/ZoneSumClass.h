#pragma once
// The read-only zone summary strip, 336 x 38: an upper row in the look of the instrument's
// display with the zone's program number, name, category and MIDI channel, and a lower row with
// the zone's key range on the keyboard picture (at 33, 19) between the names of its two ends.
// The zone copy window and the loader's multi import show it.
//
// It draws everything into its own picture when given a zone's values; a press sinks it and the
// release raises Click. The main window's one-line zone rows are ZoneSummaryClass, which keeps
// the same values and input and draws them in a row of its own.
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QPainter;

class ZoneSumClass : public QWidget {
public:
    using Int = int64_t;
    static constexpr int kWidth = 336, kHeight = 38;
    static constexpr int kKeysLeft = 33, kKeysTop = 19;
    explicit ZoneSumClass(QWidget* parent = nullptr);

    Int MvalueR = 0, MvalueL = 0;
    QImage LabP;
    Int KeyL = 0, KeyR = 0;
    QImage IMG;
    std::string mChan, mProgName, mBnPr, mCatM, mCatS;
    bool mDown = false;
    // The zone's MIDI channel less one (0-15 for the channels 1-16; 0 before the first fill): notes
    // of that channel are marked.
    Int Chan = 0;

    std::function<void()> Click;
    std::function<void()> Pop;

    // Values: program number high and low byte, low key, high key, MIDI channel. They come from
    // a stored multi (possibly from a file): a program number past the store's IDs shows itself
    // in decimal as the name, with no category.
    // A zone given the values, name and category its picture shows already is not drawn again.
    void SetZone(const std::array<Int, 5>& values);
    // How many times SetZone has drawn the picture.
    Int drawings() const { return drawings_; }
    void reDraw(bool erase = false);
    void Open();

protected:
    // The picture's size, and the drawing of the texts and keys into it (already filled with the
    // ground colour; the texts and keys are set).
    virtual QSize imageSize() const { return {kWidth, kHeight}; }
    virtual void drawZone(QPainter& p, Int program);
    // Called when SetZone has drawn the picture.
    virtual void zoneDrawn() {}
    // Whether the picture is still as SetZone drew it (nothing drawn on it since, nothing it
    // draws from changed but the zone's values).
    virtual bool pictureAsDrawn() const { return true; }

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    // What the picture was drawn from.
    struct Drawn {
        Int program;
        std::string name, category, channel;
        Int low, high;
        std::string bankText;
        bool operator==(const Drawn&) const = default;
    };
    std::optional<Drawn> drawn_;
    Int drawings_ = 0;
};

#pragma once
// The channel mixer's channel header: the number of the program playing on the column's channel
// and its name split over two lines, on a plate with a small edit button at its top right. A
// click on the plate raises showPRBanks (choose the channel's program), a click on the edit
// button showEdit (open the channel's program editor); a release outside the header raises
// nothing. Its picture is kept between paints and drawn again only when what it shows changed
// (its size, texts, font, colour, pressed parts or plate).
#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class ChanButClass : public QWidget {
public:
    using Int = int64_t;
    explicit ChanButClass(QWidget* parent = nullptr);

    Int ChanNo = 0;
    std::string xNum, nCaption, xCaptionT, xCaptionB;
    std::string TextFont = "Arial";
    Int FontSize = 11;
    bool Bold = false;
    QColor ForeColor = QColor(0xDD, 0xF8, 0xF8);
    bool DownAOn = false;
    bool DownBOn = false;

    std::function<void(ChanButClass&)> showPRBanks;
    std::function<void(ChanButClass&)> showEdit;

    // Keeps the font, size, colour and bold flag (the caption and justification are not used).
    void InitializeMe(const std::string& caption, const std::string& font, Int size, const QColor& colour, bool bold,
                      Int justification);
    // The number in decimal and the trimmed name split onto two lines; repaints.
    void SetCaptions(Int number, const std::string& name);
    // Splits a name into xCaptionT and xCaptionB by the header's rules (widths in its font).
    void FilterText(const std::string& name);
    // Draws the header (the plain paint the kept picture is made of).
    void PaintMe(QPainter& p);
    void reDraw() { update(); }
    // The picture a paint shows, drawn again first when what it shows changed.
    const QImage& keptFace();
    // How many times the picture was drawn.
    int drawings() const { return drawings_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    int textWidth(const std::string& text) const;
    QFont font_() const;
    // Everything PaintMe reads, as it stands now.
    struct FaceKey {
        QSize size;
        qreal ratio = 1;
        std::string number, top, bottom, font;
        Int fontSize = 0;
        bool bold = false, downA = false, downB = false;
        QRgb colour = 0;
        qint64 plate = 0, button = 0;
        bool operator==(const FaceKey&) const = default;
    };
    FaceKey faceKey() const;
    QImage face_;
    FaceKey faceKey_;
    int drawings_ = 0;
};

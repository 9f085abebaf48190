#pragma once
// The channel mixer's category label: a category name centred over a small dark plate. The plate
// with its name is kept between paints and drawn again only when the name, the width or the plate
// changed.
#include <QImage>
#include <QWidget>

#include <string>

class MixCatClass : public QWidget {
public:
    explicit MixCatClass(QWidget* parent = nullptr);

    std::string CatCap;
    void SetCatCap(const std::string& caption);
    void reDraw(bool erase);
    void DrawMe(QPainter& p);
    // Where the caption starts for the current text (centred by its drawn width).
    int captionX() const;
    // The plate with the name, as a paint lays it.
    const QImage& keptLabel();
    // How many times it was drawn.
    int drawings() const { return drawings_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage kept_;
    std::string keptCaption_;
    int keptWidth_ = -1;
    qint64 keptPlate_ = 0;
    int drawings_ = 0;
};

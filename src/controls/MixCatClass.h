#pragma once
// The channel mixer's category label: a category name centred over a small dark plate.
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

protected:
    void paintEvent(QPaintEvent*) override;
};

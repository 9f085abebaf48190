#pragma once
// The application's menu bar, painted as Qt's own menu bar paints itself, but kept as a picture
// between paints: it is drawn again only when something it shows changed (its size, look, font,
// an item's text, icon, state, place or highlight), so a repaint of the window under it copies it.
#include <QImage>
#include <QMenuBar>

class QPainter;

#include <string>

class KeptMenuBar : public QMenuBar {
public:
    using QMenuBar::QMenuBar;
    // The picture the last paint showed.
    const QImage& picture() const { return kept_; }
    // How many times the picture was drawn again.
    int drawings() const { return drawings_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // Everything Qt's menu bar paint reads, as it stands now.
    std::string drawnKey() const;
    void drawItems(QPainter& p);
    QImage kept_;
    std::string keptKey_;
    int drawings_ = 0;
};

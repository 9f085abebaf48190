#pragma once
// A kept picture of a widget's ground that is transparent in most places (a band and a few panels
// over the window's own background): made once, it is cut into its shown parts, so that a paint
// copies each opaque part as it stands, blends only the parts with partly transparent pixels and
// skips the transparent rest. What it lays is exactly what drawing the whole picture lays.
#include <QImage>
#include <QRect>

#include <vector>

class QPainter;

class SparsePicture {
public:
    // Takes picture (premultiplied) and cuts it into its parts.
    void set(const QImage& picture);
    const QImage& picture() const { return picture_; }
    bool isNull() const { return picture_.isNull(); }
    // Lays the picture with its top left corner at (0, 0), only within area.
    void draw(QPainter& p, const QRect& area) const;
    // The parts (for tests): each rectangle and whether all its pixels are opaque.
    struct Part {
        QRect place;
        bool opaque = false;
        QImage pixels; // opaque parts without their alpha, so they are copied
    };
    const std::vector<Part>& parts() const { return parts_; }

private:
    QImage picture_;
    std::vector<Part> parts_;
};

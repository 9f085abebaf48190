#pragma once
// One opaque picture of a part of a window: its ground with the kept pictures of the controls
// standing on it composed once, so that a paint of that part is one plain copy. Brought up to date
// before each use: only the places where a control's picture, place or shown state changed since
// (or the whole picture when its size or ground changed) are composed again, so a control that
// changed from outside, also while its part was not shown, shows the next time the part is laid.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class QPainter;
class QWidget;

class ComposedPicture {
public:
    // The ground of the picture under its controls, in picture coordinates; the painter is
    // clipped to what is composed again, whose bounding rectangle is given.
    using Ground = std::function<void(QPainter& painter, const QRect& area)>;
    // A control's picture as its window shows it (a null picture: nothing drawn).
    using PictureOf = std::function<const QImage&(QWidget* control)>;

    // The picture of size (logical pixels) whose top left corner stands at origin in the window,
    // holding controls (children of one parent at the window's origin, in stacking order) over
    // its ground; groundKey changes whenever the ground would be laid differently.
    const QImage& update(QSize size, qreal ratio, QPoint origin, qint64 groundKey, const std::vector<QWidget*>& controls,
                         const PictureOf& pictureOf, const Ground& ground);

    const QImage& picture() const { return picture_; }
    // How many times a part of the picture was composed again (the whole picture counts once).
    qint64 compositions() const { return compositions_; }
    // The picture is composed again as a whole at its next update.
    void invalidate() { picture_ = QImage(); }

private:
    struct Part {
        const QWidget* control = nullptr;
        qint64 key = 0;
        QRect place; // in picture coordinates; empty when hidden or outside the picture
        bool operator==(const Part&) const = default;
    };
    QImage picture_;
    qint64 groundKey_ = 0;
    std::vector<Part> parts_;
    std::vector<Part> next_;
    std::vector<const QImage*> pictures_;
    qint64 compositions_ = 0;
};

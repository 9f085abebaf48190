/*
 * Keeps one composed image and redraws only what changed. Each update records place and picture
 * key per control, compares them with the previous record by position in the list, and repaints
 * the ground and the controls within the differing areas.
 */
#include "controls/ComposedPicture.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

const QImage& ComposedPicture::update(QSize size, qreal ratio, QPoint origin, qint64 groundKey,
                                      const std::vector<QWidget*>& controls, const PictureOf& pictureOf, const Ground& ground)
{
    const QRect bounds(QPoint(0, 0), size);
    next_.clear();
    pictures_.clear();
    for (QWidget* c : controls) {
        Part part{c, 0, QRect()};
        const QImage* shown = nullptr;
        if (!c->isHidden()) {
            part.place = c->geometry().translated(-origin) & bounds;
            if (!part.place.isEmpty()) {
                // The address is kept for the drawing loop below, so pictureOf must return a
                // reference that stays valid until update returns.
                shown = &pictureOf(c);
                part.key = shown->isNull() ? 0 : shown->cacheKey();
            }
        }
        // All empty places become the same rectangle, so a control moving about outside the
        // picture compares equal and causes no repaint.
        if (part.place.isEmpty())
            part.place = QRect();
        next_.push_back(part);
        pictures_.push_back(shown);
    }

    const QSize device = size * ratio;
    QRegion dirty;
    if (picture_.size() != device || picture_.devicePixelRatio() != ratio || groundKey != groundKey_ ||
        next_.size() != parts_.size()) {
        // A new QImage holds undefined pixels, so the whole area is marked and ground has to cover
        // it.
        picture_ = QImage(device, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(ratio);
        dirty = bounds;
    } else {
        for (std::size_t i = 0; i < next_.size(); ++i)
            if (!(next_[i] == parts_[i]))
                dirty += parts_[i].place.united(next_[i].place);
    }
    // From here parts_ is the new record, matching pictures_ index by index.
    std::swap(parts_, next_);
    groundKey_ = groundKey;
    if (dirty.isEmpty())
        return picture_;

    ++compositions_;
    QPainter p(&picture_);
    p.setClipRegion(dirty);
    const QRect area = dirty.boundingRect();
    ground(p, area);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const Part& part = parts_[i];
        if (pictures_[i] && part.key != 0 && dirty.intersects(part.place)) {
            // Placed by the control's own corner: a control only partly inside is clipped.
            const QPoint at = parts_[i].control->geometry().topLeft() - origin;
            p.drawImage(at, *pictures_[i]);
        }
    }
    return picture_;
}

#pragma once
// The painter one drawing step of a parameter control draws its picture with. A whole redraw
// (QvrVirPRGCont::f_ImageX) holds one painter open on the picture for all its steps, so the
// picture is begun once per redraw instead of once per step; a step then works on that painter
// with its state saved, and gives the state back when it ends, so every step starts from a
// fresh painter's state as it would on a painter of its own. A step outside a whole redraw
// opens a painter of its own.
#include <QImage>
#include <QPainter>

#include <optional>

class PicturePainter {
public:
    // shared: the painter the whole redraw holds open on picture, or nullptr.
    PicturePainter(QImage& picture, QPainter* shared)
    {
        if (shared) {
            shared->save();
            painter_ = shared;
        } else {
            own_.emplace(&picture);
            painter_ = &*own_;
        }
    }
    ~PicturePainter()
    {
        if (!own_)
            painter_->restore();
    }
    PicturePainter(const PicturePainter&) = delete;
    PicturePainter& operator=(const PicturePainter&) = delete;

    QPainter& painter() { return *painter_; }

private:
    std::optional<QPainter> own_;
    QPainter* painter_ = nullptr;
};

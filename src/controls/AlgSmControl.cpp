#include "controls/AlgSmControl.h"

#include "controls/ControlDrawing.h"

#include <QPainter>

namespace {

QColor colour(uint32_t v) { return controls::rgb(v); }

} // namespace

AlgSmControl::AlgSmControl() : AlgPipeDrawing(AlgGeometry::thumbnail()) { Initialize(); }

void AlgSmControl::Initialize()
{
    PipeSMV = QImage(1, 100, QImage::Format_RGB16);
    PipeSMV.fill(colour(kPipe));
    PipeSMH = QImage(100, 1, QImage::Format_RGB16);
    PipeSMH.fill(colour(kPipe));
    pipeColour_ = colour(kPipe);
    GG = QImage(static_cast<int>(geometry.pictureWidth()), static_cast<int>(geometry.pictureHeight()),
                QImage::Format_RGB32);
    GG.fill(colour(kBackground));
}

bool AlgSmControl::SetMe(const std::string& image)
{
    // No image at all: the thumbnail and its fields stay as they are.
    if (image.empty())
        return false;
    const AlgWiring::Decoded d = AlgWiring::decodeImage(image);
    if (!d.ok()) {
        problem_ = d.problem;
        drawUnknown();
        return false;
    }
    // A stage with one input has no input-B source in the image: it keeps the one held before.
    AlgWiring::AlgFields fields = d.fields;
    for (std::size_t s = 0; s < fields.ConnectIN.size(); ++s)
        if (fields.NoIns[s] == 0)
            fields.ConnectIN[s][1] = ConnectIN[s][1];
    // A grouping outside the eight reads no output byte: the output kinds stay as they were.
    if (!AlgWiring::isGrouping(fields.AlgTypeNo))
        fields.NoOuts = NoOuts;
    static_cast<AlgWiring::AlgFields&>(*this) = fields;
    problem_.clear();
    SetAlg();
    return true;
}

void AlgSmControl::SetAlg()
{
    // Whatever the fields hold is drawn as the driver lays it out: a grouping outside the eight
    // gives block 1 and the output stage with no box, an input or output kind other than one or
    // two gives that side no stubs and no wires.
    QPainter p(&GG);
    p.fillRect(GG.rect(), colour(kBackground));
    drawAlgorithm(p);
}

void AlgSmControl::drawUnknown()
{
    forgetAnchors();
    QPainter p(&GG);
    p.fillRect(GG.rect(), colour(kBackground));
    p.setFont(controls::controlFont(9));
    p.setPen(colour(0x9A9A9A));
    p.drawText(GG.rect(), Qt::AlignCenter, QStringLiteral("unknown"));
}

QImage AlgSmControl::paint(const std::string& image)
{
    SetMe(image);
    return GG;
}

void AlgSmControl::drawPipe(QPainter& p, bool horizontal, const QRectF& r)
{
    // The pipe pictures are plain white: filling the rectangle gives the same pixels as
    // stretching them into it, at a fraction of the cost for a grid of thousands of thumbnails.
    (void)horizontal;
    p.fillRect(r.toRect(), pipeColour_);
}

void AlgSmControl::MakeBox(Int first, Int extra)
{
    const QRect box = placeBox(first, extra);
    QPainter* p = painter();
    if (!p)
        return;
    const int x = box.x(), y = box.y(), w = box.width();
    const int h = box.height();
    p->fillRect(x, y, w, h, colour(kBox));
    const QColor frame = colour(kFrame);
    p->fillRect(x, y, w, 1, frame);
    p->fillRect(x, y + h - 1, w, 1, frame);
    p->fillRect(x, y, 1, h, frame);
    p->fillRect(x + w - 1, y, 1, h, frame);
}

QImage AlgSmControl::thumbnailOf(const std::string& image)
{
    AlgSmControl thumbnail;
    thumbnail.SetMe(image);
    return thumbnail.GG;
}

void AlgSmControl::installThumbnails()
{
    AlgGridClass::thumbnailFactory = [] { return std::make_unique<AlgSmControl>(); };
}

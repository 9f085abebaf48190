#include "controls/AlgControlPicture.h"

#include "controls/AlgClass.h"
#include "controls/ControlDrawing.h"
#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"
#include "platform/Exceptions.h"

#include <QPainter>

#include <map>

namespace {

using Int = AlgPipeDrawing::Int;

QColor colour(uint32_t v) { return controls::rgb(v); }

// A pipe: light in the middle, shaded at both edges; `along` pixels long, 3 across.
QImage pipePicture(bool horizontal, int along)
{
    static constexpr std::array<uint32_t, 3> kAcross{0x9AA2AC, 0xF4F6F8, 0x6C737C};
    QImage img(horizontal ? along : 3, horizontal ? 3 : along, QImage::Format_RGB32);
    for (int a = 0; a < along; ++a)
        for (int c = 0; c < 3; ++c) {
            const QRgb v = colour(kAcross[static_cast<std::size_t>(c)]).rgb();
            if (horizontal)
                img.setPixel(a, c, v);
            else
                img.setPixel(c, a, v);
        }
    return img;
}

// The body of a box, one column: a raised plate, lighter at the top.
QRgb bodyShade(int row)
{
    if (row == 0)
        return colour(0x8893A3).rgb();
    if (row == 21)
        return colour(0x101317).rgb();
    const int t = 0x56 - row * 2;
    return qRgb(t - 6, t, t + 10);
}

QImage boxPiece(int width, int kind)
{
    QImage img(width, 22, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < 22; ++y)
            img.setPixel(x, y, bodyShade(y));
    QPainter p(&img);
    if (kind == 0) { // left end: a dark edge with its corners cut
        p.setPen(colour(0x101317));
        p.drawLine(0, 1, 0, 20);
        p.setPen(colour(0x8893A3));
        p.drawLine(1, 1, 1, 20);
        img.setPixel(0, 0, qRgba(0, 0, 0, 0));
        img.setPixel(0, 21, qRgba(0, 0, 0, 0));
    } else if (kind == 2) { // right end
        p.setPen(colour(0x2A2F36));
        p.drawLine(width - 2, 1, width - 2, 20);
        p.setPen(colour(0x101317));
        p.drawLine(width - 1, 1, width - 1, 20);
        img.setPixel(width - 1, 0, qRgba(0, 0, 0, 0));
        img.setPixel(width - 1, 21, qRgba(0, 0, 0, 0));
    }
    return img;
}

std::map<std::string, QImage> makeBundle()
{
    return {
        {"PipeH.bmp", pipePicture(true, 16)},
        {"PipeV.bmp", pipePicture(false, 16)},
        {"AlgBoxLeft.bmp", boxPiece(6, 0)},
        {"AlgBoxMid.bmp", boxPiece(70, 1)},
        {"AlgBoxRight.bmp", boxPiece(4, 2)},
    };
}

// The canvases' view of the editor's model: repainted whenever the model holds another
// algorithm or other captions than at the last painting.
class CurrentDiagram : public AlgDiagram {
public:
    QImage picture() const override
    {
        refresh();
        return picture_.GG;
    }
    int64_t blockAt(int64_t x, int64_t y) const override { return model().GetBox(x, y); }
    std::array<bool, 4> blocks() const override
    {
        const AlgControl& m = model();
        std::array<bool, 4> b{};
        for (Int k = 0; k < 4; ++k)
            b[static_cast<std::size_t>(k)] = AlgWiring::beginsBox(m.AlgTypeNo, k);
        return b;
    }

private:
    // The full-size algorithm model every picture shows; the start makes it before any window.
    static const AlgControl& model()
    {
        const AlgControl* m = Alg_Fun_Module::AlgCnt.get();
        if (!m)
            throw platform::NilObjectException("no algorithm model to show");
        return *m;
    }
    void refresh() const
    {
        const AlgControl& m = model();
        const AlgWiring::AlgFields& f = m;
        if (hadModel_ && f == fields_ && m.Caption == captions_)
            return;
        picture_.SetAlg(m);
        fields_ = f;
        captions_ = m.Caption;
        hadModel_ = true;
    }

    mutable AlgControlPicture picture_;
    mutable AlgWiring::AlgFields fields_;
    mutable std::array<std::string, 4> captions_{};
    mutable bool hadModel_ = false;
};

} // namespace

AlgControlPicture::AlgControlPicture() : AlgPipeDrawing(AlgGeometry::diagram()) { Initialize(); }

void AlgControlPicture::Initialize()
{
    GG = QImage(static_cast<int>(geometry.pictureWidth()), static_cast<int>(geometry.pictureHeight()),
                QImage::Format_RGB32);
    GG.fill(colour(kBackground));
}

const QImage& AlgControlPicture::bundlePicture(const std::string& name)
{
    static const std::map<std::string, QImage> bundle = makeBundle();
    static const QImage none;
    const auto it = bundle.find(name);
    return it == bundle.end() ? none : it->second;
}

Int AlgControlPicture::pipeHeight() const { return bundlePicture("PipeH.bmp").height(); }

void AlgControlPicture::drawPipe(QPainter& p, bool horizontal, const QRectF& r)
{
    const QImage& pic = bundlePicture(horizontal ? "PipeH.bmp" : "PipeV.bmp");
    p.drawImage(r, pic, QRectF(pic.rect()));
}

void AlgControlPicture::SetAlg(const AlgControl& model)
{
    static_cast<AlgWiring::AlgFields&>(*this) = model;
    AlgWiring::clearJoinedOutputs(*this);
    Caption = model.Caption;
    SetAlg();
}

void AlgControlPicture::SetAlg()
{
    QPainter p(&GG);
    p.fillRect(GG.rect(), colour(kBackground));
    problem_ = AlgWiring::shapeProblem(*this);
    // A grouping or a kind outside its coding comes from a damaged algorithm: drawn as far as the
    // fields go, the picture would show the block 1 and output wires with no boxes, or boxes with
    // sides missing, an algorithm the layer does not have. It says so instead.
    if (!problem_.empty()) {
        forgetAnchors();
        p.setFont(controls::controlFont(11));
        p.setPen(colour(0x8A8F96));
        p.drawText(GG.rect(), Qt::AlignCenter, QStringLiteral("Unknown algorithm"));
        return;
    }
    drawAlgorithm(p);
}

void AlgControlPicture::MakeBox(Int first, Int extra)
{
    const QRect box = placeBox(first, extra);
    QPainter* p = painter();
    if (!p)
        return;
    const int x = box.x(), y = box.y(), w = box.width();
    p->save();
    // The caption is clipped to the box: nothing of it reaches the gap or the next box.
    p->setClipRect(QRect(x, y, w, 22));
    const QImage& mid = bundlePicture("AlgBoxMid.bmp");
    for (int off = 0; off < w; off += mid.width())
        p->drawImage(x + off, y, mid);
    p->drawImage(x, y, bundlePicture("AlgBoxLeft.bmp"));
    p->drawImage(x + w - 4, y, bundlePicture("AlgBoxRight.bmp"));
    p->setPen(colour(kCaption));
    p->setFont(controls::controlFont(11));
    p->drawText(QPointF(x + 8, y + 15), controls::toQt(Caption[static_cast<std::size_t>(first)]));
    p->restore();
}

void AlgControlPicture::installDiagram()
{
    static CurrentDiagram diagram;
    AlgClass::diagram = &diagram;
}

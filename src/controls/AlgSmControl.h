#pragma once
// The algorithm thumbnail: a small twin of the algorithm diagram (110 x 22) drawn from a stored
// algorithm's 24-byte image, for algorithm lists and grids: the blocks from left to right as grey
// boxes (joined blocks as one box), the two algorithm inputs entering at the left edge and white
// pipes from every source to the input it feeds, up to the output at the right edge. A plain
// object: one instance can draw any number of images into its one picture GG.
//
// An image that is not a whole, well-formed algorithm (AlgWiring::decodeImage) is refused: the
// fields keep the last algorithm drawn and GG shows "unknown", so a list row never shows the
// picture of the row before it.
#include "controls/AlgGridClass.h"
#include "controls/AlgPipeDrawing.h"

#include <QImage>

#include <string>

class QPainter;

class AlgSmControl : public AlgPipeDrawing, public AlgThumbnailPainter {
public:
    AlgSmControl(); // runs Initialize

    // The geometry, the pipe pictures and a cleared GG.
    void Initialize();
    // Decodes the image into the fields and redraws GG. False when the image is refused: the
    // fields are unchanged and GG shows "unknown"; problem() says why. An empty image changes
    // nothing and returns false.
    bool SetMe(const std::string& image);
    // Redraws GG from the fields, whatever they hold.
    void SetAlg();

    // AlgThumbnailPainter: the thumbnail of the image (the unknown picture for a refused one).
    QImage paint(const std::string& image) override;

    QImage GG;
    QImage PipeSMH; // 100 x 1, white
    QImage PipeSMV; // 1 x 100, white
    const std::string& problem() const { return problem_; }

    static constexpr uint32_t kBackground = 0x0B0B0B;
    static constexpr uint32_t kPipe = 0xFFFFFF;
    static constexpr uint32_t kBox = 0x808080;
    static constexpr uint32_t kFrame = 0x000000;

    // The picture of a stored algorithm, made by an object of its own (what a list cell or a
    // stored algorithm keeps): the unknown picture for a refused image.
    static QImage thumbnailOf(const std::string& image);
    // Makes every algorithm grid draw its rows' thumbnails with an AlgSmControl.
    static void installThumbnails();

protected:
    void drawPipe(QPainter& painter, bool horizontal, const QRectF& r) override;
    void MakeBox(Int first, Int extra) override;
    Int pipeHeight() const override { return PipeSMH.height(); }
    // The thumbnail's vertical pipes are three pixels wide, whatever its pictures' sizes.
    Int verticalPipeWidth() const override { return 3; }

private:
    void drawUnknown();
    std::string problem_;
    QColor pipeColour_;
};

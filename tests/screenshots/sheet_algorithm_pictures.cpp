// A contact sheet of the two algorithm pictures for every grouping: the editor's diagram and the
// list thumbnail (as drawn, and three times enlarged) of one stored algorithm image per grouping,
// then the unknown pictures and an algorithm grid holding a damaged algorithm.
#include "ScreenshotRegistry.h"

#include "model/Declaration_Module.h"
#include "controls/AlgControlPicture.h"
#include "controls/AlgGridClass.h"
#include "controls/AlgSmControl.h"
#include "model/AlgControl.h"
#include "model/MtnClass.h"

#include <QPainter>

#include <string>
#include <vector>

using screenshots::SheetCell;

namespace {

struct Sample {
    int grouping;
    const char* title;
    std::vector<std::pair<int, int>> bytes; // offset, value
    std::array<int64_t, 4> codes;
};

// An image: the join bytes of the grouping, every source the top input (10), then the bytes.
std::string image(const Sample& s)
{
    std::string img(24, '\0');
    img[1] = static_cast<char>((s.grouping & 1) ? 2 : 0);
    img[2] = static_cast<char>((s.grouping & 2) ? 2 : 0);
    img[3] = static_cast<char>((s.grouping & 4) ? 2 : 0);
    for (int o = 5; o <= 13; o += 2)
        img[std::size_t(o)] = 10;
    for (auto [o, v] : s.bytes)
        img[std::size_t(o)] = static_cast<char>(v);
    return img;
}

// Sources by the image's numbers: 10 the top input, 1 the middle input, 2n (and 2n + 1 for
// output B) the output of the box that ends at block n. Bytes 5-14 feed blocks 1-4 and the
// output (A, B); bytes 20-23 are the blocks' output kinds.
const std::vector<Sample> kSamples{
    {0, "1111: a chain, block 3 mixing block 2 with block 1 led over it",
     {{7, 2}, {9, 4}, {10, 2}, {11, 6}, {13, 8}}, {15, 19, 75, 20}},
    {0, "1111: two paths, block 1 over block 2 into block 3, block 4 mixing blocks 3 and 2",
     {{7, 2}, {9, 2}, {11, 6}, {12, 4}, {13, 8}}, {15, 16, 20, 75}},
    {1, "211: a panner of two blocks, output B under block 3 to block 4, a stereo output",
     {{21, 1}, {9, 4}, {11, 5}, {13, 6}, {14, 8}}, {93, 0, 15, 16}},
    {2, "121: an oscillator into a filter of two blocks, then distortion",
     {{7, 2}, {11, 6}, {13, 8}}, {70, 2, 0, 20}},
    {3, "31: the middle input into an equaliser of three blocks, the output from both boxes",
     {{5, 1}, {11, 6}, {13, 8}, {14, 6}}, {94, 0, 0, 19}},
    {4, "112: balance and width of two blocks fed by block 2 and block 1",
     {{7, 2}, {9, 4}, {10, 2}, {23, 1}, {13, 8}, {14, 9}}, {72, 15, 81, 0}},
    {5, "22: a band pass into a panner, a stereo output",
     {{9, 4}, {23, 1}, {13, 8}, {14, 9}}, {3, 0, 93, 0}},
    {6, "13: both inputs crossfaded into a resonant bass of three blocks",
     {{5, 10}, {6, 1}, {7, 2}, {13, 8}}, {75, 95, 0, 0}},
    {7, "4: the middle input through one filter of four blocks",
     {{5, 1}, {13, 8}}, {65, 0, 0, 0}},
};

QImage enlarged(const QImage& img, int factor)
{
    return img.scaled(img.width() * factor, img.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The diagram and the thumbnail side by side on the editor's dark panel.
QImage pair(const QImage& diagram, const QImage& thumb)
{
    QImage out(diagram.width() + 30 + thumb.width() * 3 + 20 + thumb.width(), diagram.height() + 8,
               QImage::Format_RGB32);
    out.fill(QColor(0x22, 0x24, 0x28));
    QPainter p(&out);
    p.drawImage(4, 4, diagram);
    const int x = diagram.width() + 20;
    p.drawImage(x, 4, thumb);
    p.drawImage(x + thumb.width() + 14, 4, enlarged(thumb, 3));
    return out;
}

void algorithmPicturesSheet(const screenshots::Output& out)
{
    std::vector<SheetCell> cells;
    for (const Sample& s : kSamples) {
        const std::string img = image(s);
        const AlgWiring::Decoded d = AlgWiring::decodeImage(img);
        AlgControl model;
        static_cast<AlgWiring::AlgFields&>(model) = d.fields;
        model.ALGTYPECONFIG(s.codes[0], s.codes[1], s.codes[2], s.codes[3]);
        AlgControlPicture diagram;
        diagram.SetAlg(model);
        AlgSmControl thumb;
        thumb.SetMe(img);
        QString title = QString::fromLatin1(s.title);
        if (!d.ok())
            title += QStringLiteral(" (refused: %1)").arg(QString::fromStdString(d.problem));
        cells.push_back({title, pair(diagram.GG, thumb.GG)});
    }
    {
        AlgControl model;
        model.AlgTypeNo = 9;
        AlgControlPicture diagram;
        diagram.SetAlg(model);
        AlgSmControl thumb;
        thumb.SetMe(std::string(10, '\x02'));
        cells.push_back({"A grouping outside 0..7, and a 10-byte image: unknown", pair(diagram.GG, thumb.GG)});
    }
    out.save("algorithm-pictures.png", screenshots::contactSheet("Algorithm diagram and thumbnail", cells, 1));

    // An algorithm grid as the algorithm bank lists them, with a damaged algorithm in row 3.
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    for (std::size_t i = 0; i < kSamples.size(); ++i)
        Declaration_Module::MtnOBJ->Alg[int64_t(i) + 1].DATA = platform::ByteBuffer::fromString(image(kSamples[i]));
    Declaration_Module::MtnOBJ->Alg[3].DATA = platform::ByteBuffer::fromString(std::string(12, '\x03'));
    auto factory = AlgGridClass::thumbnailFactory;
    AlgSmControl::installThumbnails();
    {
        AlgGridClass grid;
        grid.resize(185, 250);
        grid.Open();
        grid.setListIndex(1);
        std::vector<SheetCell> gridCells{{"Row 3: 12 bytes", grid.listPicture()}};
        out.save("algorithm-grid.png", screenshots::contactSheet("Algorithm grid", gridCells, 1));
    }
    AlgGridClass::thumbnailFactory = factory;
    Declaration_Module::MtnOBJ.clear();
}

screenshots::Sheet sheet("algorithm-pictures", algorithmPicturesSheet);

} // namespace

// A contact sheet of the two algorithm pictures for every grouping: the editor's diagram and the
// list thumbnail (as drawn, and three times enlarged) of one stored algorithm image per grouping,
// then the unknown pictures and an algorithm grid holding a damaged algorithm.
#include "ScreenshotRegistry.h"

#include "app/Declaration_Module.h"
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
    {0, "1111: block 2 dual into block 3, block 1 over to the output",
     {{7, 2}, {21, 1}, {9, 4}, {10, 5}, {11, 6}, {13, 8}, {14, 2}}, {2, 3, 4, 7}},
    {0, "1111: single outputs, block 1 over block 2 into block 3, block 2 over to the output",
     {{7, 2}, {9, 2}, {11, 6}, {13, 4}}, {2, 3, 4, 7}},
    {1, "211: a dual box of two, its output B under block 3 to block 4",
     {{21, 1}, {9, 4}, {11, 5}, {13, 8}}, {9, 0, 15, 16}},
    {2, "121: a dual box of two into block 4, block 1 over to the output",
     {{7, 2}, {22, 1}, {11, 6}, {12, 7}, {13, 8}, {14, 2}}, {2, 9, 0, 19}},
    {3, "31: the middle input into three joined blocks, two ways out",
     {{5, 1}, {11, 6}, {13, 8}, {14, 6}}, {20, 0, 0, 4}},
    {4, "112: the top input and block 2 into a dual box of two",
     {{7, 2}, {9, 4}, {10, 10}, {13, 8}}, {2, 3, 27, 0}},
    {5, "22: both inputs into the first box, the output from both boxes",
     {{5, 10}, {6, 1}, {9, 4}, {13, 8}, {14, 4}}, {9, 0, 9, 0}},
    {6, "13: block 1 dual, its output B under the box of three",
     {{20, 1}, {7, 2}, {13, 8}, {14, 3}}, {7, 20, 0, 0}},
    {7, "4: one box of four with a dual output",
     {{5, 1}, {23, 1}, {13, 8}, {14, 9}}, {28, 0, 0, 0}},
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

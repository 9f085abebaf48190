// The thumbnails of 8,191 stored algorithms (every grouping, output pattern and source mix) drawn
// as the algorithm grid draws them, one AlgSmControl decoding each image and its picture copied
// into a row, against one plain fill of the same 8,191 pictures into the same rows, in the same
// run. A screenful of the grid is a dozen rows; the whole store shows what a scroll through every
// algorithm costs.
#include "BenchSupport.h"

#include "controls/AlgSmControl.h"
#include "model/AlgWiring.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kAlgorithms = 8191;

// Stored algorithm images in the instrument's numbering: 10 the top input, 1 the middle input,
// 2n and 2n + 1 the outputs of the box that ends at block n.
std::vector<std::string> makeImages()
{
    std::vector<std::string> images;
    images.reserve(kAlgorithms);
    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int i = 0; i < kAlgorithms; ++i) {
        const int g = i % 8;
        std::string img(24, '\0');
        img[1] = static_cast<char>((g & 1) ? 2 : 0);
        img[2] = static_cast<char>((g & 2) ? 2 : 0);
        img[3] = static_cast<char>((g & 4) ? 2 : 0);
        const AlgWiring::Boxes boxes = AlgWiring::boxesOf(g);
        for (const AlgWiring::Box& b : boxes)
            img[std::size_t(20 + b.last())] = static_cast<char>(next(2));
        for (int stage = 0; stage <= 4; ++stage) {
            if (!AlgWiring::stageIsWired(g, stage))
                continue;
            std::vector<int> sources{10, 1};
            for (const AlgWiring::Box& b : boxes) {
                if (stage < 4 && b.last() >= stage)
                    break;
                sources.push_back(2 * (b.last() + 1));
                if (img[std::size_t(20 + b.last())] != 0)
                    sources.push_back(2 * (b.last() + 1) + 1);
            }
            img[std::size_t(5 + 2 * stage)] = static_cast<char>(sources[next(uint32_t(sources.size()))]);
            if (next(2) == 1)
                img[std::size_t(6 + 2 * stage)] = static_cast<char>(sources[next(uint32_t(sources.size()))]);
        }
        images.push_back(img);
    }
    return images;
}

const std::vector<std::string>& images()
{
    static const std::vector<std::string> all = makeImages();
    return all;
}

// Rows of the grid: the thumbnails stand 4 pixels into 30-pixel rows; a screenful of 12 rows is
// painted over and over, as a scroll through the list repaints it.
constexpr int kRowHeight = 30;
constexpr int kRowsShown = 12;

void BM_ThumbnailsOfEveryStoredAlgorithm(benchmark::State& state)
{
    const auto& all = images();
    AlgSmControl thumbnail;
    QImage rows(120, kRowHeight * kRowsShown, QImage::Format_ARGB32_Premultiplied);
    int refused = 0;
    for (auto _ : state) {
        QPainter p(&rows);
        for (int i = 0; i < kAlgorithms; ++i) {
            refused += thumbnail.SetMe(all[std::size_t(i)]) ? 0 : 1;
            p.drawImage(4, (i % kRowsShown) * kRowHeight + 4, thumbnail.GG);
        }
        p.end();
        benchmark::DoNotOptimize(rows.constBits());
    }
    if (refused)
        state.SkipWithError("an image was refused");
    state.SetItemsProcessed(state.iterations() * kAlgorithms);
}

void BM_PlainFillOfTheSamePictures(benchmark::State& state)
{
    QImage rows(120, kRowHeight * kRowsShown, QImage::Format_ARGB32_Premultiplied);
    const QColor fill(0x0B, 0x0B, 0x0B);
    for (auto _ : state) {
        QPainter p(&rows);
        for (int i = 0; i < kAlgorithms; ++i)
            p.fillRect(4, (i % kRowsShown) * kRowHeight + 4, 110, 22, fill);
        p.end();
        benchmark::DoNotOptimize(rows.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kAlgorithms);
}

} // namespace

BENCHMARK(BM_ThumbnailsOfEveryStoredAlgorithm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFillOfTheSamePictures)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }

// The algorithm window on a chain of four blocks, and on a grouping of two blocks then two
// single ones with the stereo output mode and block 3 taking two inputs.
#include "ScreenshotRegistry.h"

#include "AlgorithmSampleImages.h"

#include "controls/AlgControlPicture.h"
#include "editors/algorithm/AlgWin.h"
#include "model/AlgControl.h"
#include "model/AlgWiring.h"
#include "model/Alg_Fun_Module.h"

#include <QApplication>

namespace {

using screenshots::algorithmImage;

void show(const screenshots::Output& out, const char* file, const std::string& img, std::array<int64_t, 4> codes)
{
    auto model = std::make_shared<AlgControl>();
    static_cast<AlgWiring::AlgFields&>(*model) = AlgWiring::decodeImage(img).fields;
    model->ALGTYPECONFIG(codes[0], codes[1], codes[2], codes[3]);
    Alg_Fun_Module::AlgCnt = model;
    AlgWin& w = AlgWin::instance();
    w.show();
    w.ShowAlgorithm();
    QApplication::processEvents();
    out.saveWidget(file, w);
}

screenshots::Sheet sheet("algorithm-window", [](const screenshots::Output& out) {
    AlgControlPicture::installDiagram();
    show(out, "algorithm-window.png", algorithmImage(0, {{5, 1}, {7, 2}, {9, 4}, {10, 2}, {17, 1}, {11, 6}, {13, 8}}), {15, 19, 75, 20});
    show(out, "algorithm-window-211-stereo.png",
         algorithmImage(1, {{21, 1}, {9, 4}, {10, 5}, {17, 1}, {11, 6}, {13, 8}, {14, 6}, {19, 1}}), {93, 0, 15, 16});
    if (AlgWin* w = AlgWin::existing())
        w->close();
    Alg_Fun_Module::AlgCnt.reset();
});

} // namespace

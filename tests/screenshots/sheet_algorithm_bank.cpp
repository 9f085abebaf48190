// The algorithm bank window with a few stored algorithms, one picked, and the usage panel open
// listing the program layers that use it.
#include "ScreenshotRegistry.h"

#include "AlgorithmSampleImages.h"

#include "model/Declaration_Module.h"
#include "controls/AlgGridClass.h"
#include "controls/AlgSmControl.h"
#include "controls/Button_Class.h"
#include "editors/algorithm/AlgBank.h"
#include "model/AlgorithmUsage.h"
#include "model/MtnClass.h"

#include <QApplication>

namespace {

namespace D = Declaration_Module;

using screenshots::algorithmImage;

// Fills the algorithm store, points the first layer of three programs at algorithm 4098, then
// opens the shared bank window on that algorithm and saves it twice, before and after the usage
// panel opens. The programs must be in place before the usage data is reset and the panel is asked
// for. A store created here is cleared at the end, while one that already existed stays.
screenshots::Sheet sheet("algorithm-bank", [](const screenshots::Output& out) {
    const bool hadStore = static_cast<bool>(D::MtnOBJ);
    if (!hadStore)
        D::MtnOBJ.create();
    AlgSmControl::installThumbnails();
    const std::vector<std::string> images = {
        algorithmImage(0, {{7, 2}, {9, 4}, {10, 2}, {11, 6}, {13, 8}}), algorithmImage(1, {{21, 1}, {9, 4}, {11, 5}, {13, 6}, {14, 8}}),
        algorithmImage(3, {{5, 1}, {11, 6}, {13, 8}, {14, 6}}),       algorithmImage(5, {{9, 4}, {23, 1}, {13, 8}, {14, 9}}),
        algorithmImage(7, {{5, 1}, {13, 8}})};
    // Twelve slots, 4096 to 4107, share five images in turn: the picked 4098 has i = 2 and gets
    // the third, and 4101 starts again with the first.
    for (std::size_t i = 0; i < 12; ++i)
        D::MtnOBJ->Alg[4096 + i].CopyFrom(platform::ByteBuffer::fromString(images[i % images.size()]));
    for (int p : {12, 57, 300}) {
        ObjProgramClass& program = D::MtnOBJ->Program[std::size_t(p)];
        // The initial image replaces the whole program, so it has to come before the name and the
        // layer's algorithm are written.
        program.CopyFrom(ObjProgramClass::InitialImage());
        program.ReName(platform::ByteBuffer::fromString(p == 12 ? "Warm Pad" : p == 57 ? "Glass Bells" : "Dark Drone"));
        program.Change_LayAlg(0, 4098);
    }
    AlgorithmUsage::reset();
    AlgBank& w = AlgBank::instance();
    w.C_Layer = 0;
    w.setWindowTitle("Algorithm Bank (Layer 1)");
    w.show();
    // Row 4095 on top leaves the picked row 4098 three rows further down.
    w.AlgGrid->TopIndex(4095, true);
    w.AlgGrid->setListIndex(4098);
    QApplication::processEvents();
    out.saveWidget("algorithm-bank.png", w);
    w.cur_Obj = 4098;
    w.ButU_Click();
    QApplication::processEvents();
    out.saveWidget("algorithm-bank-usage.png", w);
    w.close();
    AlgorithmUsage::reset();
    if (!hadStore)
        D::MtnOBJ.clear();
});

} // namespace

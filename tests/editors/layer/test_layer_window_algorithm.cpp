// The layer window's ALGORITHM page shows the editor's algorithm diagram beside its two panels,
// and follows the model when another algorithm arrives.
#include "editors/layer/LayerWindowBench.h"

#include "controls/AlgClass.h"
#include "controls/AlgControlPicture.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/host/LayerContainer.h"
#include "model/AlgControl.h"
#include "model/ProgramViews.h"
#include "model/Alg_Fun_Module.h"

using namespace layertest;

namespace {

class LayerWindowAlgorithm : public LayerWindowBench<> {
protected:
    void SetUp() override
    {
        LayerWindowBench<>::SetUp();
        Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
        Alg_Fun_Module::AlgCnt->AlgTypeNo = 7;
        Alg_Fun_Module::AlgCnt->ALGTYPECONFIG(2, 0, 0, 0);
        AlgControlPicture::installDiagram();
    }
    void TearDown() override
    {
        AlgClass::diagram = nullptr;
        Alg_Fun_Module::AlgCnt.reset();
        LayerWindowBench<>::TearDown();
    }
    static QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
};

} // namespace

TEST_F(LayerWindowAlgorithm, TheAlgorithmPageShowsTheDiagramOfTheModel)
{
    LAYR& w = openWindow(0, false);
    ASSERT_NE(w.pages, nullptr);
    AlgClass* alg = w.pages->AlgC;
    EXPECT_EQ(alg->parentWidget(), w.pages->LRC_ALGP);
    EXPECT_EQ(alg->geometry(), QRect(217, 20, 440, 90));
    // The picture stands 4 right and 3 down in the canvas's frame: one box of four blocks covers
    // what would be the gap between blocks 1 and 2.
    QImage shown = alg->grab().toImage();
    EXPECT_NE(at(shown, 4 + 115, 3 + 36), 0x0B0B0Bu);
    // Another algorithm arrives: four boxes, the gap is background again.
    auto next = std::make_shared<AlgControl>();
    next->ALGTYPECONFIG(2, 3, 4, 5);
    Alg_Fun_Module::AlgCnt = next;
    ProgramViews::current()->algorithmTypeConfig(2, 3, 4, 5);
    shown = alg->grab().toImage();
    EXPECT_EQ(at(shown, 4 + 115, 3 + 36), 0x0B0B0Bu);
    EXPECT_NE(at(shown, 4 + 160, 3 + 36), 0x0B0B0Bu);
}

// The layer window's ALGORITHM page shows the editor's algorithm diagram beside its two panels,
// and follows the model when another algorithm arrives; the block page below it shows a badge for
// each block source that is a MIDI controller, also when the layer was shown out of sight.
#include "editors/layer/LayerWindowBench.h"

#include "controls/AlgClass.h"
#include "controls/AlgControlPicture.h"
#include "controls/ControlEvents.h"
#include "controls/QvrCCont.h"
#include "editors/layer/LRC_QuironCon.h"
#include "editors/layer/LayerBarButton.h"
#include "model/ModToVP_module.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/host/LayerContainer.h"
#include "model/AlgControl.h"
#include "model/ProgramViews.h"
#include "model/Alg_Fun_Module.h"
#include "support/JourneyHelpers.h"
#include "support/HostDriver.h"
#include "editors/layer/AlgBlockEdit.h"
#include "editors/layer/FunWinCon.h"
#include "model/Win_Manage_Module.h"
#include "tables/LayerBoundsModule.h"

using namespace layertest;

namespace {

using testsupport::clickButton;

// The layer pages' dispatch, with the values the controls show read from the layer cache, as the
// program pages' module reads them.
class CachedLayerDispatch : public LayerDispatch {
public:
    std::optional<Int> readValue(const QvrVirPRGCont&, const controls::ValueQuery& q) override
    {
        if (q.source != controls::Source::PRG_LAY || q.channel < 0 || q.channel > 15 || q.layer < 0 ||
            q.layer >= New_ProgramModule::kCacheLayers || q.index < 0 || q.index >= New_ProgramModule::kLayerSlots)
            return std::nullopt;
        return New_ProgramModule::PRG_LAY[std::size_t(q.channel)][std::size_t(q.layer)][std::size_t(q.index)];
    }
};

template <class Domain = LayerDispatch>
class AlgorithmWindowBench : public LayerWindowBench<Domain> {
protected:
    void SetUp() override
    {
        LayerWindowBench<Domain>::SetUp();
        // The pages' rectangles, as start-up lays them before any window: the block page opens
        // at its row of them.
        LayerBoundsModule::MakeLayerBounds();
        Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
        Alg_Fun_Module::AlgCnt->AlgTypeNo = 7;
        Alg_Fun_Module::AlgCnt->ALGTYPECONFIG(2, 0, 0, 0);
        AlgControlPicture::installDiagram();
    }
    void TearDown() override
    {
        for (auto* t : {&ModToVP_module::Mod_A_Box, &ModToVP_module::Mod_B_Box, &ModToVP_module::Mod_C_Box,
                        &ModToVP_module::Mod_D_Box})
            *t = ModToVP_module::BoxTable{};
        AlgClass::diagram = nullptr;
        Alg_Fun_Module::AlgCnt.reset();
        LayerWindowBench<Domain>::TearDown();
    }
    static QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
};
using LayerWindowAlgorithm = AlgorithmWindowBench<>;
using LayerWindowBlockPage = AlgorithmWindowBench<CachedLayerDispatch>;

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

TEST_F(LayerWindowBlockPage, TheBlockPageShowsTheBadgesOfTheLayersControllerSourcesWhenScrolledTo)
{
    // Block A plays a function whose first source is in use, with the mod wheel as that source;
    // block B's depth control is MIDI controller 7. The window opens on its first page, so the
    // block page is out of sight while the layer is shown.
    for (auto* t : {&ModToVP_module::Mod_A_Box, &ModToVP_module::Mod_B_Box, &ModToVP_module::Mod_C_Box,
                    &ModToVP_module::Mod_D_Box})
        (*t)[0][14] = 72;
    ModToVP_module::Mod_A_Box[0][4] = 1;
    ModToVP_module::Mod_B_Box[0][6] = 7;
    Alg_Fun_Module::AlgCnt->AlgTypeNo = 0; // four blocks in a row
    for (std::size_t b = 0; b < 4; ++b)
        Alg_Fun_Module::AlgCnt->NoIns[b] = Alg_Fun_Module::AlgCnt->NoOuts[b] = 0;
    LAYR& w = openWindow(0, false);
    ASSERT_NE(w.algorithmPage, nullptr);
    w.resize(1024, 740);
    clickButton(*w.ButF(0)); // "ALG"
    QApplication::processEvents();
    LRC_QuironCon& page = *w.algorithmPage;
    ASSERT_TRUE(page.isVisible());
    EXPECT_TRUE(page.badge(0).Visible);
    EXPECT_EQ(page.badge(0).caption, "Mod Wheel");
    EXPECT_TRUE(page.badge(5).Visible);
    EXPECT_EQ(page.badge(5).CC_NO, 7);
    int shown = 0;
    for (int k = 0; k < 12; ++k)
        shown += page.badge(k).Visible ? 1 : 0;
    EXPECT_EQ(shown, 2);
    // The badge row is not an empty row of cells: the mod wheel's badge, its caption and knob, is
    // on the screen, where the hidden badge beside it shows the background.
    const QImage seen = page.grab().toImage();
    auto light = [&seen](const QvrCCont& b) {
        int n = 0;
        for (int x = int(b.Left); x < int(b.Left + b.width); ++x)
            for (int y = int(b.Top); y < int(b.Top + b.Height); ++y) {
                const QColor c = seen.pixelColor(x, y);
                n += (c.red() > 90 && c.green() > 90 && c.blue() > 90) ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(light(page.badge(0)), light(page.badge(1)) + 40);
}

// A block knob dragged, turned or stepped by a key is drawn by the page's repaint of the block
// value alone (the block edit and the layer window route it back to the page): the page draws
// nothing of its own after the press, the drag, the release, the turn or the key, and then looks
// as drawn whole from the values.
TEST_F(LayerWindowBlockPage, ABlockKnobIsDrawnByThePagesRepaintOfItsValueAlone)
{
    for (auto* t : {&ModToVP_module::Mod_A_Box, &ModToVP_module::Mod_B_Box, &ModToVP_module::Mod_C_Box,
                    &ModToVP_module::Mod_D_Box})
        (*t)[0][14] = 72;
    Alg_Fun_Module::AlgCnt->AlgTypeNo = 0;
    for (std::size_t b = 0; b < 4; ++b)
        Alg_Fun_Module::AlgCnt->NoIns[b] = Alg_Fun_Module::AlgCnt->NoOuts[b] = 0;
    LAYR& w = openWindow(0, false);
    // The program pages' own dispatch and the block edit, which route an edited block value back
    // to the window.
    New_ProgramModule::installDomains();
    AlgBlockEdit::install();
    Win_Manage_Module::Pref_Control[0] = 1; // a step of one a notch
    w.resize(1024, 740);
    clickButton(*w.ButF(0)); // "ALG"
    QApplication::processEvents();
    LRC_QuironCon& page = *w.algorithmPage;
    ASSERT_TRUE(page.isVisible());
    QvrVirPRGCont* knob = nullptr;
    for (Int n : page.hosted()) {
        QvrVirPRGCont* c = New_ProgramModule::QVRLAY(n);
        if (c->Visible && c->CntType == 3) {
            knob = c;
            break;
        }
    }
    ASSERT_NE(knob, nullptr) << "a block knob shows";
    const Int ch = Declaration_Module::CUR_CHANNEL;
    auto value = [&] { return New_ProgramModule::PRG_LAY[std::size_t(ch)][0][std::size_t(knob->xIndex)]; };
    // What the road back to the page draws for one new value.
    int drawn = page.drawings();
    knob->PutValue(ch, 0, value() + 1);
    const int road = page.drawings() - drawn;
    ASSERT_GT(road, 0);

    testsupport::HostDriver drive(page);
    const int cx = int(knob->KnLeft) + 25, cy = int(knob->KnTop) + 20;
    auto asDrawnWhole = [&](const char* what) {
        const QImage shown = page.backBuffer().copy();
        page.repaintAll();
        EXPECT_EQ(page.backBuffer(), shown) << what;
    };
    drive.hover(*knob, cx, cy);
    drawn = page.drawings();
    Int before = value();
    drive.wheel(*knob, cx, cy, -1);
    ASSERT_NE(value(), before) << "the turn stepped the value";
    EXPECT_EQ(page.drawings(), drawn + road) << "the wheel";
    asDrawnWhole("the wheel");

    drawn = page.drawings();
    before = value();
    drive.key(Qt::Key_Up);
    ASSERT_NE(value(), before) << "the key stepped the value";
    EXPECT_EQ(page.drawings(), drawn + road) << "the key";
    asDrawnWhole("the key");

    drawn = page.drawings();
    drive.press(*knob, cx, cy);
    EXPECT_EQ(page.drawings(), drawn) << "the press";
    before = value();
    drive.drag(*knob, cx, cy - 1);
    ASSERT_NE(value(), before) << "the drag changed the value";
    EXPECT_EQ(page.drawings(), drawn + road) << "the drag";
    drive.release(*knob, cx, cy - 1);
    EXPECT_EQ(page.drawings(), drawn + road) << "the release";
    asDrawnWhole("the drag");
}

// A function turned or stepped by a key on the FUNCTIONS page is drawn by the page's repaint of
// the layer value alone (the layer window routes it back): the page draws nothing of its own
// after the turn or the key, and then looks as drawn whole from the values.
TEST_F(LayerWindowBlockPage, AFunctionIsDrawnByThePagesRepaintOfItsValueAlone)
{
    LAYR& w = openWindow(0, false);
    New_ProgramModule::installDomains();
    Win_Manage_Module::Pref_Control[0] = 1; // a step of one a notch
    w.resize(1024, 740);
    for (Int i = 0; i < 3; ++i)
        if (w.ButF(i) && w.ButF(i)->caption() == QLatin1String("FUNCTIONS"))
            clickButton(*w.ButF(i));
    QApplication::processEvents();
    FunWinCon& page = *w.functionsPage;
    ASSERT_FALSE(page.visibleRegion().isEmpty()) << "the page is in sight";
    QvrVirPRGCont* function = New_ProgramModule::QVRLAY(120);
    const Int ch = Declaration_Module::CUR_CHANNEL;
    auto value = [&] { return New_ProgramModule::PRG_LAY[std::size_t(ch)][0][120]; };
    int drawn = page.drawings();
    function->PutValue(ch, 0, value() + 1);
    const int road = page.drawings() - drawn;
    ASSERT_GT(road, 0) << "the road back to the page draws the new value";

    testsupport::HostDriver drive(page);
    const int cx = int(function->width / 2), cy = int(function->Height / 2);
    drive.hover(*function, cx, cy);
    drawn = page.drawings();
    Int before = value();
    drive.wheel(*function, cx, cy, -1);
    ASSERT_NE(value(), before) << "the turn stepped the value";
    EXPECT_EQ(page.drawings(), drawn + road) << "the wheel";
    drawn = page.drawings();
    before = value();
    drive.key(Qt::Key_Up);
    ASSERT_NE(value(), before) << "the key stepped the value";
    EXPECT_EQ(page.drawings(), drawn + road) << "the key";
    const QImage shown = page.backBuffer().copy();
    page.repaintAll();
    EXPECT_EQ(page.backBuffer(), shown);
}

// The value pop-ups as a musician meets them: opened over a few parameter controls, empty, with a
// typed text completed from the list, with the list open, the modal one, the one embedded in a
// settings window and the value-entry window of a canvas control.
#include "ScreenshotRegistry.h"

#include "controls/CntCnt.h"
#include "controls/CntCombo.h"
#include "controls/Cnt_Combo.h"
#include "controls/Cnt_POP_mod.h"
#include "controls/Cnt_POP_nor.h"
#include "controls/Cntrol_POP_class.h"
#include "controls/Combo_POP_class.h"
#include "controls/ControlDomains.h"
#include "controls/ControlHost.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ValuePopups.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

using Int = int64_t;

// Opens the value pop-ups over hand-described controls, types into them through key events and
// gathers the pictures in one contact sheet. Labels come from a small provider, and the domains
// swallow what the controls route. Provider, domains and pop-ups are global: they are installed
// before the first control opens one and cleared at the end, so that later sheets do not inherit
// them.
class SheetLabels : public controls::LabelProvider {
public:
    std::string Let_Layer_Label(Int, Int, Int p, Int v) override
    {
        if (p == 12)
            return std::to_string(v * 100) + " Hz";
        return std::to_string(v);
    }
    std::string Let_FX_VALUELAB(Int, Int, Int v) override
    {
        const int ms = static_cast<int>(v);
        return std::to_string(ms / 10) + "." + std::to_string(std::abs(ms % 10)) + " ms";
    }
    // Only values above zero get a plus sign: 1 reads "+1 cents", 0 reads "0 cents" and -64 reads
    // "-64 cents".
    std::string Let_MASTER_Label(Int, Int v) override { return (v > 0 ? "+" : "") + std::to_string(v) + " cents"; }
};

// Takes the routed calls and does nothing, so a value chosen in a pop-up has no effect outside its
// control.
class Quiet : public controls::ParameterDomain {
public:
    void route(QvrVirPRGCont&, const controls::RouteCall&) override {}
};

void describe(QvrVirPRGCont& c, Int domainType, Int min, Int max, Int index, Int param, Int group, Int kind)
{
    c.InitBounds(20, 10, 60, 30, true, 0);
    c.InitParams(index, "Cap", domainType, min, max, 0, 0, 0, param, group, 0);
    c.InitApear(kind, 40, 0, false, false, 0);
    // Starts at the lowest value of the range, so each pop-up opens from a known state.
    c.mValue = min;
}

// Sends real key presses because QLineEdit completes on typed input, while setText() would bypass
// that.
void typeInto(QLineEdit* e, const QString& text)
{
    for (QChar ch : text) {
        // The line edit inserts the event's text, so the same key code serves digits and signs
        // alike.
        QKeyEvent k(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(e, &k);
    }
}

QImage grabWindow(QWidget& w)
{
    screenshots::waitShown(w);
    return w.grab().toImage();
}

// The pop-up with its list open below it, as one picture.
QImage withList(QWidget& window, QComboBox& combo)
{
    combo.showPopup();
    // A combo box shows its list in a separate top-level window, which a grab of the pop-up would
    // miss; the two are therefore grabbed apart and stacked.
    QWidget* list = combo.view()->window();
    screenshots::waitShown(*list);
    const QImage top = window.grab().toImage();
    const QImage below = list->grab().toImage();
    // As wide as the wider part and as high as both together; the white fill shows beside the
    // narrower one.
    QImage img(std::max(top.width(), below.width()), top.height() + below.height(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.drawImage(0, 0, top);
    p.drawImage(0, top.height(), below);
    p.end();
    // The list is hidden only after both grabs are done.
    combo.hidePopup();
    return img;
}

screenshots::Sheet sheet("value-popups", [](const screenshots::Output& out) {
    controls::setLabelProvider(std::make_shared<SheetLabels>());
    for (Int d : {701, 703, 705, 707, 709, 711, 713})
        controls::setDomain(d, std::make_shared<Quiet>());
    controls::installValuePopups();
    std::vector<screenshots::SheetCell> cells;

    QvrVirPRGCont cutoff;
    // Index and parameter are both 12, which takes the Hz branch of SheetLabels: value 45 reads
    // "4500 Hz", the only label in 0 to 127 that begins with 45.
    describe(cutoff, controls::kLayer, 0, 127, 12, 12, 0, 5);
    cutoff.CEXE_PopCnt(0, 0, cutoff.xIndex, cutoff.mValue);
    controls::Cnt_POP_nor& nor = controls::Cnt_POP_nor::instance();
    cells.push_back({"layer: opened (empty)", grabWindow(nor)});
    typeInto(nor.Combo->lineEdit(), "45");
    cells.push_back({"layer: typed 45", grabWindow(nor)});
    cells.push_back({"layer: list open", withList(nor, *nor.Combo)});
    nor.close();

    QvrVirPRGCont delay;
    // The range holds 65535 + 32535 + 1 = 98071 values, which shows the list and its completion at
    // a very large size.
    describe(delay, controls::kFxBox, -32535, 65535, 4, 0, 0, 3);
    delay.CEXE_PopCnt(0, 0, delay.xIndex, delay.mValue);
    controls::Cnt_POP_nor& fx = controls::Cnt_POP_nor::instance();
    typeInto(fx.Combo->lineEdit(), "-12");
    cells.push_back({"FX box (98071 values): typed -12", withList(fx, *fx.Combo)});
    fx.close();

    QvrVirPRGCont common;
    describe(common, controls::kCommon, -1, 3, 20, 0, 0, 5);
    // Set after describe(), on top of what that set up; 99 is not among the ids given a Quiet
    // domain above.
    common.Domain = 99;
    common.CEXE_PopCnt(0, 0, common.xIndex, common.mValue);
    controls::Cnt_POP_nor& com = controls::Cnt_POP_nor::instance();
    cells.push_back({"common NONE/0..3: list open", withList(com, *com.Combo)});
    com.close();

    QvrVirPRGCont tune;
    describe(tune, controls::kMaster, -64, 63, 4, 203, 33, 0);
    // Has to be set before the pop-up opens, as it selects the modal window fetched below instead
    // of the ordinary one.
    tune.popmode_modal = true;
    tune.CEXE_PopCnt(0, 0, tune.xIndex, tune.mValue);
    controls::Cnt_POP_mod& mod = controls::Cnt_POP_mod::instance();
    typeInto(mod.Combo->lineEdit(), "+1");
    cells.push_back({"master Tune (modal): typed +1", grabWindow(mod)});
    mod.close();

    // Embedded in a settings window beside a control.
    QWidget window;
    window.resize(360, 120);
    QPalette dark = window.palette();
    dark.setColor(QPalette::Window, QColor(0x3a, 0x3a, 0x3a));
    window.setPalette(dark);
    window.setAutoFillBackground(true);
    // The parent window owns the pop-up and deletes it, so there is no delete here.
    controls::Cntrol_POP_class* embedded = new controls::Cntrol_POP_class(&window);
    window.show();
    QvrVirPRGCont level;
    describe(level, controls::kMaster, 0, 127, 503, 503, 35, 0);
    embedded->Show_QvrVir(&level, 0, 0, 0, 150, 40, 67);
    typeInto(embedded->Combo->lineEdit(), "9");
    // The pop-up is a child widget here, so the picture is of the whole settings window.
    cells.push_back({"embedded in settings window", grabWindow(window)});

    struct Canvas : controls::ParameterSetControl {
        // Just stores the value, which is all the entry window needs from a canvas control here.
        void PutValue(Int v) override { mValue = v; }
    } canvas;
    canvas.CntType = 3;
    canvas.ValueLabWidth = 60;
    canvas.Min = 0;
    canvas.Max = 127;
    canvas.DB_ON = true;
    controls::CntCnt::openOver(canvas, controls::CntCnt::CallerKind::LayerMix, 290, 100, 100, nullptr);
    controls::CntCnt& cnt = controls::CntCnt::instance();
    typeInto(cnt.Combo->lineEdit(), "-6");
    cells.push_back({"layer-mix level (dB): typed -6", withList(cnt, *cnt.Combo)});
    cnt.close();

    out.save("value-popups.png", screenshots::contactSheet("Value pop-ups", cells, 3));
    controls::setValuePopup(nullptr);
    controls::setLabelProvider(nullptr);
    controls::clearDomains();
});

} // namespace

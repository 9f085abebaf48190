#include "editors/program/pads/PadPanels.h"

#include "controls/ColourScheme.h"
#include "controls/Graphics_Module.h"
#include "controls/QvrCont.h"
#include "model/PadBlock.h"
#include "platform/Exceptions.h"

#include <QFont>
#include <QPainter>

namespace pads {

namespace {

constexpr PadPanel::Int kPadGroup = 457;
constexpr PadPanel::Int kCommonGroup = 456;

void drawTitle(QImage& skin, const QString& title)
{
    QPainter p(&skin);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QColor::fromRgb(Global_Module::GetGrpCaptionColor()));
    p.drawText(22, 20, title);
}

} // namespace

// ---- what both panels share -------------------------------------------------------------------

PadPanel::PadPanel(QWidget* parent) : ControlHost(parent) {}

PadPanel::~PadPanel() { releaseControls(); }

QvrCont& PadPanel::addPadControl(Int left, Int top, Int width, Int height)
{
    auto c = std::make_unique<QvrCont>();
    c->InitBounds(left, top, width, height, true, 0);
    controls_.push_back(std::move(c));
    return *controls_.back();
}

void PadPanel::layGlass(QImage skin)
{
    std::vector<QvrVirPRGCont*> shown;
    for (auto& c : controls_)
        shown.push_back(c.get());
    setControls(std::move(shown));
    setGlazedSkin(std::move(skin));
}

void PadPanel::get_Values()
{
    for (auto& c : controls_)
        c->Put_Value();
}

void PadPanel::setParValue(Int index)
{
    if (index < 0 || index > CntPCount())
        throw platform::OutOfBoundsException("no pad control " + std::to_string(index));
    QvrCont& c = PadPar(index);
    if (!c.Visible)
        return;
    repaintControl(&c);
}

// ---- a pad ------------------------------------------------------------------------------------

Pad_Cntrol::Pad_Cntrol(Int pad, QWidget* parent) : PadPanel(parent), pad_(pad)
{
    // A value a control changes comes back through the page's own repaint of it: the host draws
    // nothing after the input it forwards.
    setInputDrawing(InputDrawing::Nothing);
    resize(kWidth, kHeight);
    setContext(0, 0);
    for (Int j = 0; j < 8; ++j) {
        const Int top = 32 + 30 * j;
        QvrCont& key = addPadControl(10, top, 76, 24);
        key.InitParams(j, "Key " + std::to_string(j + 1), 0, -1, 127, 0, 0, 0, PadBlock::kPadKey, kPadGroup, pad);
        key.InitApear(5, 40, 1, false, true, 100);
    }
    for (Int j = 0; j < 8; ++j) {
        const Int top = 32 + 30 * j;
        QvrCont& velocity = addPadControl(94, top, 86, 24);
        velocity.InitParams(8 + j, "Velocity ", 0, 1, 127, 0, 0, 0, PadBlock::kPadVelocity, kPadGroup, pad);
        velocity.InitApear(5, 40, 1, false, true, 100);
    }
    for (auto& c : controls_)
        c->refreshHost = [this](QvrCont& self) { setParValue(self.xIndex); };
    QImage skin(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    Graphics_Module::PunchGroupSkin(skin);
    drawTitle(skin, QStringLiteral("PAD %1").arg(pad + 1));
    layGlass(std::move(skin));
}

void Pad_Cntrol::setParValue(Int index, Int) { setParValue(index); }

void Pad_Cntrol::setPadParameters()
{
    for (Int i = 0; i <= CntPCount(); ++i)
        setParValue(i, PadPar(i).mValue);
}

void Pad_Cntrol::setVeloMode(Int mode)
{
    const bool show = mode < 0;
    if (PadPar(8).Visible != show)
        for (Int i = 8; i < 16; ++i)
            PadPar(i).Visible = show;
    repaintAll();
}

bool Pad_Cntrol::velocitiesShown() const { return PadPar(8).Visible; }

// ---- the common settings ------------------------------------------------------------------------

Pad_CommonCon::Pad_CommonCon(QWidget* parent) : PadPanel(parent)
{
    // A value a control changes comes back through the page's own repaint of it; after a press
    // the host copies only the face a pressed LED or button drew itself.
    setInputDrawing(InputDrawing::PressedLedOrButton);
    resize(kWidth, kHeight);
    setContext(0, 0);
    static const struct {
        const char* caption;
        Int left, top, width, min, max, param, valueWidth;
    } rows[] = {
        {"Pads Control", 12, 32, 170, -1, 2, PadBlock::kControl, 84},
        {"Pads Channel", 12, 56, 170, -1, 16, PadBlock::kChannel, 84},
        {"Pads Program", 202, 32, 250, 0, 8191, PadBlock::kProgram, 160},
        {"Velocity Mode", 472, 32, 170, -1, 127, PadBlock::kVelocityMode, 70},
        {"Single Pad Mode", 472, 56, 170, 0, 1, PadBlock::kSinglePadMode, 70},
    };
    Int index = 0;
    for (const auto& r : rows) {
        QvrCont& c = addPadControl(r.left, r.top, r.width, 24);
        c.InitParams(index++, r.caption, 711, r.min, r.max, 1, 0, 0, r.param, kCommonGroup, 0);
        c.InitApear(0, r.valueWidth, 1, true, true, 100);
        c.refreshHost = [this](QvrCont& self) {
            if (settingChanged)
                settingChanged(self.xIndex);
            else
                setParValue(self.xIndex);
        };
    }
    for (Int i = 1; i <= 4; ++i)
        PadPar(i).Visible = false;
    QImage skin(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    skin.fill(QColor(20, 22, 24));
    drawTitle(skin, QStringLiteral("PAD CONTROLS"));
    layGlass(std::move(skin));
}

void Pad_CommonCon::setParValue(Int index)
{
    // A setting the panel does not have raises (OutOfBoundsException).
    if (index < 0 || index > CntPCount())
        throw platform::OutOfBoundsException("no pad setting " + std::to_string(index));
    if (!PadPar(index).Visible) {
        // The buffer is laid anew, so a setting just hidden leaves no picture in it; the page
        // shows the panel again itself once it has arranged its settings.
        rebuildBuffer();
        return;
    }
    PadPanel::setParValue(index);
}

} // namespace pads

#include "editors/layer/pages/LayerPages.h"

#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "model/MtnProgClass.h"
#include "platform/Exceptions.h"
#include "controls/ColourScheme.h"
#include "controls/Graphics_Module.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageAccess.h"
#include "tables/ProgramDescriptors.h"

#include <QPainter>

namespace layerpages {

namespace NP = New_ProgramModule;

namespace {

QFont boldFont(int size)
{
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(size);
    return f;
}

QColor captionColour()
{
    const auto rgb = Global_Module::GetGrpCaptionColor();
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

std::vector<PageEntry> concat(std::vector<PageEntry> a, const std::vector<PageEntry>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<PageEntry> commonList(std::initializer_list<Int> numbers)
{
    std::vector<PageEntry> out;
    for (Int n : numbers)
        out.push_back({ControlSet::Common, n});
    return out;
}

} // namespace

// ---- Two-set pages ----

void TwoSetPage::open()
{
    // The flag of the current channel's program: a channel outside 0-15 is the out-of-bounds
    // failure and one without its edit buffer the nil-object failure (the sixteen buffers are
    // made at start-up, before any window).
    const bool program = NP::access::editBuffer(Declaration_Module::CUR_CHANNEL).GlobalsON;
    if (takesSetAfterSkin())
        LayerPage::open();
    // A control of the set that does not exist ends the taking of the set there, as any failure
    // ends the event it happens in; it does not end the opening of the window that holds the page.
    try {
        if (program)
            InitializeC();
        else
            InitializeL();
    } catch (const platform::NilObjectException&) {
    }
    if (!takesSetAfterSkin())
        LayerPage::open();
}

void TwoSetPage::InitializeL()
{
    program_ = false;
    setEntries(layerSet());
}

void TwoSetPage::InitializeC()
{
    program_ = true;
    setEntries(programSet());
}

void TwoSetPage::selectProgramSet(bool program)
{
    if (program)
        InitializeC();
    else
        InitializeL();
    if (!skin().isNull())
        applyGlass();
    update_Group();
}

// ---- The pages ----

LRC_KeyMap::LRC_KeyMap(QWidget* parent) : LayerPage(0, QStringLiteral("KEYMAP"), parent)
{
    setEntries(layerList({6, 0, 1, 2, 7, 8, 9, 3, 4, 5}));
    setInputDrawing(InputDrawing::PressedLedOrButton);
}

LRC_LayerCom::LRC_LayerCom(QWidget* parent) : LayerPage(1, QStringLiteral("LAYER"), parent)
{
    setEntries(layerRange(12, 27));
    // Its LEDs show at once that they took the press.
    setInputDrawing(InputDrawing::PressedLedOrButton);
}

bool LRC_LayerCom::releaseReaches(const QvrVirPRGCont& control) const { return &control != NP::QVRLAY(22); }

LRC_OutPutCon::LRC_OutPutCon(QWidget* parent) : LayerPage(2, QStringLiteral("OUTPUT"), parent)
{
    setEntries(layerList({302, 79, 80, 83, 84, 85, 320, 323, 325, 326, 275}));
}

LRC_FXcon::LRC_FXcon(QWidget* parent) : LayerPage(3, QStringLiteral("LAYER FX"), parent)
{
    setEntries(layerList({277, 278, 279, 280, 281, 282, 283, 290, 291, 292, 293}));
}

// The seventh level (parameter 144) has no control here: the envelope graphic shows and edits it,
// and the place under the Release 3 time knob stays bare.
LRC_ENV1P::LRC_ENV1P(QWidget* parent) : LayerPage(4, QStringLiteral("AMP ENVELOPE"), parent)
{
    setEntries(layerRange(28, 43));
}

LRC_ENVCNTcon::LRC_ENVCNTcon(QWidget* parent) : LayerPage(5, QStringLiteral("AMP ENVELOPE CONTROLS"), parent)
{
    drawHiddenOnWholeRepaint();
    setEntries(layerRange(124, 143));
}

void LRC_ENVCNTcon::decorateSkin(QImage& skin) const
{
    drawCaption(skin);
    QPainter p(&skin);
    p.setFont(boldFont(textSize_));
    p.setPen(QColor(212, 212, 212));
    const std::pair<const char*, int> rows[] = {{"ATTACK", 65}, {"DECAY", 150}, {"RELEASE", 235}, {"IMPACT", 320}};
    for (const auto& [text, y] : rows)
        p.drawText(160, y, QString::fromLatin1(text));
    const std::pair<const char*, int> columns[] = {
        {"Adjust", 285}, {"Key Track", 364}, {"Vel Track", 455}, {"Source", 578}, {"Depth", 694}};
    for (const auto& [text, x] : columns)
        p.drawText(x, 20, QString::fromLatin1(text));
    p.setPen(QColor(192, 192, 192));
    for (Int n : {124, 125, 126, 127}) {
        const QvrVirPRGCont* c = existingControl({ControlSet::Layer, n});
        p.drawLine(int(c->Left), int(c->Top - 1), 760, int(c->Top - 1));
    }
}

LRC_ENV2P::LRC_ENV2P(QWidget* parent) : LayerPage(6, QStringLiteral("ENVELOPE 2"), parent)
{
    setObjectName(QStringLiteral("LRC_ENV2P"));
    drawHiddenOnWholeRepaint();
    setEntries(layerRange(44, 59));
}

LRC_ENV3P::LRC_ENV3P(QWidget* parent) : LayerPage(7, QStringLiteral("ENVELOPE 3"), parent)
{
    setObjectName(QStringLiteral("LRC_ENV3P"));
    drawHiddenOnWholeRepaint();
    setEntries(layerRange(60, 75));
}

LRC_ASRPCon::LRC_ASRPCon(QWidget* parent) : TwoSetPage(8, QString(), parent)
{
    setEntries(layerSet());
}

std::vector<PageEntry> LRC_ASRPCon::layerSet() const { return layerRange(86, 95); }
std::vector<PageEntry> LRC_ASRPCon::programSet() const
{
    return concat(layerRange(86, 90), commonList({61, 62, 63, 64, 65}));
}

QImage LRC_ASRPCon::makeSkin(int w, int h) const
{
    QImage half(500, std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    Graphics_Module::PunchGroupSkin(half);
    QImage pic(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    pic.fill(QColor(0x14, 0x16, 0x18));
    QPainter p(&pic);
    p.drawImage(0, 0, half);
    p.drawImage(504, 0, half);
    return pic;
}

LRC_LFO1P::LRC_LFO1P(QWidget* parent) : LayerPage(9, QStringLiteral("LFO 1"), parent)
{
    drawHiddenOnWholeRepaint();
    setEntries(layerRange(96, 100));
}

LRC_LFO2P::LRC_LFO2P(QWidget* parent) : TwoSetPage(10, QStringLiteral("LFO 2"), parent)
{
    setEntries(layerSet());
}

void LRC_LFO2P::InitializeL()
{
    TwoSetPage::InitializeL();
    AddGlass_L();
}

void LRC_LFO2P::InitializeC()
{
    TwoSetPage::InitializeC();
    AddGlass_C();
}

void LRC_LFO2P::AddGlass_L()
{
    for (const PageEntry& e : entries())
        existingControl({ControlSet::Layer, e.number})->SetParamGlass(skin());
}

void LRC_LFO2P::AddGlass_C()
{
    for (const PageEntry& e : entries())
        existingControl({ControlSet::Common, e.number})->SetParamGlass(skin());
}

std::vector<PageEntry> LRC_LFO2P::layerSet() const { return layerRange(101, 105); }
std::vector<PageEntry> LRC_LFO2P::programSet() const { return commonList({71, 72, 73, 74, 75}); }

LRC_ALGPCon::LRC_ALGPCon(QWidget* parent) : LayerPage(12, QStringLiteral("ALGORITHM"), parent)
{
    // The page hides nothing: it draws both its controls whether they show or not, and only its
    // hit test passes a hidden one over.
    setDrawsHiddenControls(true);
    setEntries(layerList({300, 301}));
}

LRC_BARcon::LRC_BARcon(QWidget* parent) : LayerPage(-1, QString(), parent)
{
    // As the layer window places it; it draws no caption, so the caption's place and size show
    // nothing.
    setGeometry(2, 6, 1024, 103);
    capLeft_ = 10;
    capTop_ = 20;
    textSize_ = 16;
    // Only the window's layer chooser takes the keyboard focus; the bar has no keys of its own,
    // so a press on one of its controls neither asks for the focus nor frames the control.
    setFocusPolicy(Qt::NoFocus);
    setFramesFocus(false);
    drawHiddenOnWholeRepaint();
    setEntries(layerList({10, 11}));
}

void LRC_BARcon::open()
{
    // Its own size (the place stays where the window put it) and text size, then the frame's.
    resize(1004, 103);
    textSize_ = 12;
    LayerPage::open();
}

// ---- DSP page ----

LRC_DSPCon::LRC_DSPCon(QWidget* parent) : LayerPage(11, QString(), parent), level_(std::make_unique<QvrVirPRGCont>())
{
    // The knob takes the OUTPUT page's "Level" description (parameter 76), as a knob in the
    // output amp group, left of the key-track knob and as wide as the "Coarse" knob.
    if (const auto* row = descriptors::findRow(descriptors::outputPageRows(), 302)) {
        descriptors::ControlDescriptor r = *row;
        const QvrVirPRGCont* coarse = NP::QVRLAY(218);
        const QvrVirPRGCont* track = NP::QVRLAY(210);
        r.left = coarse ? int(coarse->Left) : 80;
        r.top = track ? int(track->Top) : 174;
        r.width = coarse ? int(coarse->width) : 74;
        r.height = 80;
        r.visible = true;
        r.backStyle = 2;
        r.cntType = 3;
        r.valueLabWidth = 60;
        // A knob's look: no bevel round its value, no slider length.
        r.hasBevel = false;
        r.sliderSize = 0;
        const descriptors::ControlDescriptor rows[] = {r};
        descriptors::applyRows(rows, [this](int) { return level_.get(); });
        level_->KnobType = 1;
    }
    auto list = layerRange(210, 228);
    list.push_back({ControlSet::Layer, kLevel});
    setEntries(std::move(list));
}

LRC_DSPCon::~LRC_DSPCon() { releaseControls(); }

QvrVirPRGCont* LRC_DSPCon::controlOf(const PageEntry& e) const
{
    if (e.set == ControlSet::Layer && e.number == kLevel)
        return level_.get();
    return LayerPage::controlOf(e);
}

void LRC_DSPCon::Par_SetValueDSP(Int parameter) { Par_SetValueL(parameter); }

bool LRC_DSPCon::takesGlass(const QvrVirPRGCont& control) const
{
    // The page's own "Level" knob keeps the brushed-metal ground its back style gave it.
    return &control != level_.get();
}

QImage LRC_DSPCon::makeSkin(int w, int h) const
{
    QImage pic = LayerPage::makeSkin(w, h);
    Graphics_Module::PunchSectionDivider(pic, 132, 1004);
    QPainter p(&pic);
    p.setFont(boldFont(12));
    p.setPen(captionColour());
    p.drawText(20, 20, QStringLiteral("KEYMAP PITCH CONTROL"));
    p.drawText(520, 20, QStringLiteral("KEYMAP PITCH MODULATION"));
    p.drawText(20, 156, QStringLiteral("LAYER OUTPUT AMP CONTROL"));
    p.drawText(520, 156, QStringLiteral("LAYER OUTPUT AMP MODULATION"));
    return pic;
}

} // namespace layerpages

#include "editors/setup/SetupRiffCon.h"

#include "controls/ControlDomains.h"
#include "controls/ControlSlots.h"
#include "controls/Graphics_Module.h"
#include "controls/ParameterSTP.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ZoneKeyClass.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/NoteCatch.h"
#include "model/Declaration_Module.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"

#include <QLabel>
#include <QPainter>

namespace S = New_SetupModule;

namespace {

// The hit list, in the order the page hit-tests and paints.
constexpr S::Int kHitList[] = {257, 260, 262, 263, 264, 270, 271, 272, 273, 278, 288,
                               290, 291, 276, 265, 266, 267, 268, 269, 274, 275};
// What HideCnt shows and hides, besides the bars, fields and labels.
constexpr S::Int kFollowActive[] = {262, 270, 271, 272, 273, 263, 264, 290, 291, 278, 288, 276, 274, 275};

constexpr int kTicksPerBeat = 960, kTicksPerBar = 3840;

QvrVirPRGCont& riff(S::Int p) { return S::MLT_RIFF.ref(p, "MLT_RIFF"); }

S::Int stored(S::Int zone, S::Int p)
{
    return Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET->r_MULTI_PAR_VALUE(35, zone, p) : 0;
}

S::Int zoneNow() { return Declaration_Module::CUR_CHANNEL; }

// A field shows a value with its number as the value text.
void showValue(ParameterSTP* f, S::Int v)
{
    f->SetValue(v);
    f->ValueLabel = std::to_string(f->mValue);
    f->reDraw(false);
}

QLabel* makeLabel(QWidget* parent, const char* text, QRect place)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setGeometry(place);
    QFont f = l->font();
    f.setPixelSize(11);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #E4E4E4; background: transparent;"));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

SetupRiffCon::SetupRiffCon(QWidget* parent) : ControlHost(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(kWidth, kHeight);
    ParZT = makeBar(56, 266, 267, "S466");
    STT[0] = makeLabel(this, "Trigger:", QRect(100, 56, 54, 18));
    STT[1] = makeLabel(this, "Release:", QRect(100, 87, 54, 18));
    ParZR = makeBar(86, 268, 269, "S468");
    ParRN = makeBar(135, 265, 265, "S463");
    // Up to the bar, so "Root Note:" shows its colon like the two captions above it.
    STT[2] = makeLabel(this, "Root Note:", QRect(100, 135, 59, 18));
    parW1_ = makeField(QRect(350, 234, 361, 24), 2, 20, 400, "", 60, 280);
    ParSTART[0] = makeField(QRect(185, 260, 80, 24), 5, 1, 100, "Start", 40, 0);
    ParSTART[1] = makeField(QRect(270, 260, 40, 24), 5, 1, 4, "", 40, 0);
    ParSTART[2] = makeField(QRect(315, 260, 40, 24), 5, 0, 959, "", 40, 0);
    ParSTOP[0] = makeField(QRect(185, 286, 80, 24), 5, 1, 100, "Stop", 40, 0);
    ParSTOP[1] = makeField(QRect(270, 286, 40, 24), 5, 1, 4, "", 40, 0);
    ParSTOP[2] = makeField(QRect(315, 286, 40, 24), 5, 0, 959, "", 40, 0);
    parW2_ = makeField(QRect(717, 234, 41, 24), 5, 0, 99, "", 40, 280);
    parW2_->setToolTip(QStringLiteral("Fractional"));
    // Each field carries its index in its set (ParW 1 and 2, ParSTART and ParSTOP 0 to 2).
    parW1_->ControlIndex = 1;
    parW2_->ControlIndex = 2;
    for (int i = 0; i < 3; ++i) {
        ParSTART[i]->ControlIndex = i;
        ParSTOP[i]->ControlIndex = i;
    }
    parW1_->setVisible(false);
    parW2_->setVisible(false);
    parW1_->ValueChanged = [this](Int v) { ParW_ValueChanged(1, v); };
    parW2_->ValueChanged = [this](Int v) { ParW_ValueChanged(2, v); };
    for (int i = 0; i < 3; ++i) {
        ParSTART[i]->ValueChanged = [this, i](Int v) { position_ValueChanged(true, i, v); };
        ParSTOP[i]->ValueChanged = [this, i](Int v) { position_ValueChanged(false, i, v); };
    }

    S::Initialize_QVRSTP_IF_riff();
    riff(290).SliderColor = 0x141618;
    riff(288).SliderColor = 0x141618;
    Initilize();
}

SetupRiffCon::~SetupRiffCon() { releaseControls(); }

void SetupRiffCon::Initilize()
{
    std::vector<QvrVirPRGCont*> own;
    for (Int p : kHitList)
        own.push_back(&riff(p));
    setControls(std::move(own));
}

SetupRiffCon::Int SetupRiffCon::FindControl(Int x, Int y) const
{
    const QvrVirPRGCont* c = controlAt(QPoint(int(x), int(y)));
    return c ? c->xIndex : -1;
}

void SetupRiffCon::reDraw(bool) { update(); }

void SetupRiffCon::reDrawRect(Int x, Int y, Int width, Int height, bool)
{
    update(QRect(int(x), int(y), int(width), int(height)));
}

void SetupRiffCon::init_BUFF()
{
    if (backBuffer().size() != size())
        PaintBack();
}

ParameterSTP* SetupRiffCon::ParW(int index) const { return index == 1 ? parW1_ : index == 2 ? parW2_ : nullptr; }

SetupRiffCon::Int SetupRiffCon::layer() const { return zoneNow(); }

ZoneKeyClass* SetupRiffCon::makeBar(int top, Int lowParam, Int highParam, const char* tag)
{
    auto* bar = new ZoneKeyClass(this);
    bar->setGeometry(159, top, 336, 20);
    bar->ValueChangedL = [lowParam](Int key) { riff(lowParam).PutValue(0, zoneNow(), key); };
    bar->ValueChangedR = [highParam](Int key) { riff(highParam).PutValue(0, zoneNow(), key); };
    bar->MoveL = [lowParam](Int, Int) {
        controls::QVRACT = &riff(lowParam);
        controls::ACT_READY = true;
    };
    bar->MoveR = [highParam](Int, Int) {
        controls::QVRACT = &riff(highParam);
        controls::ACT_READY = true;
    };
    const std::string t = tag;
    bar->Click = [this, bar, t] { NoteCatch::instance().ShowMe(t, 0, ZIndex, bar->mValueL, bar->mValueR); };
    return bar;
}

ParameterSTP* SetupRiffCon::makeField(QRect place, int kind, Int min, Int max, const char* caption, int labelWidth,
                                      int slider)
{
    auto* f = new ParameterSTP(this);
    f->setGeometry(place);
    f->ControlIndex = 0;
    f->CntType = kind;
    f->Align = 1;
    f->HasBevel = true;
    f->SliderColor = QColor(20, 20, 22);
    f->ValueLabWidth = labelWidth;
    f->SliderSize = slider;
    f->Caption = caption;
    // The caption and the value text drawn light (the control face as the slider colour): left at
    // their black defaults they would not be seen on the page's dark ground.
    f->LayParCaptionColor = QColor(228, 228, 228);
    f->LayParCntColor = QColor(20, 20, 22);
    f->LayParLabColor = Qt::white;
    f->SetMinMax(min, max, false);
    return f;
}

void SetupRiffCon::RestoreMe()
{
    setGeometry(110, 250, kWidth, kHeight);
    setVisible(true);
}

void SetupRiffCon::HideMe()
{
    setVisible(false);
    setGeometry(70, -1001, 20, 10);
}

void SetupRiffCon::Par_SetValueS(Int param)
{
    QvrVirPRGCont& c = riff(param);
    if (!c.Visible)
        return;
    repaintControl(&c);
    if (param == 257)
        drawFrameArea();
}

void SetupRiffCon::Par_SetVisible_S(Int param, bool show)
{
    QvrVirPRGCont& c = riff(param);
    c.Visible = show;
    // Hidden, the control's own place shows the page again (background, frame, title): left
    // undrawn, its last picture would stay on the page, looking live while it takes no press.
    // Nothing else on the page is erased.
    repaintArea(QRect(int(c.Left), int(c.Top), int(c.width), int(c.Height)));
}

void SetupRiffCon::HideCnt(bool show)
{
    ParZT->setVisible(show);
    ParZR->setVisible(show);
    ParRN->setVisible(show);
    for (Int p : kFollowActive)
        riff(p).Visible = show;
    for (int j = 0; j < 3; ++j) {
        STT[j]->setVisible(show);
        ParSTART[j]->setVisible(show);
        ParSTOP[j]->setVisible(show);
    }
    // Switching the riff off hides the tempo slider and its hundredths together; switching it on
    // shows them only while the tempo is a BPM of the riff's own.
    const Int t = stored(zoneNow(), 276);
    tempoBoxes(show && !(t >= -2 && t <= 0), t / 100, t > 0 ? t % 100 : 0);
    // One rebuild of the page: background, the controls that show, frame and title.
    repaintAll();
}

void SetupRiffCon::UpdateRF(Int zone)
{
    auto r = [zone](Int p) { return stored(zone, p); };
    const bool on = r(257) != 0;
    HideCnt(on);
    ParZT->Set_Zone(r(266), r(267));
    ParZR->Set_Zone(r(268), r(269));
    ParRN->Set_Zone(r(265), r(265));
    // The tempo boxes follow the tempo alone: shown whenever the riff has a BPM of its own,
    // riff on or off.
    const Int t = r(276);
    tempoBoxes(!(t >= -2 && t <= 0), t / 100, t > 0 ? t % 100 : 0);
    // The start and stop fields show the zone's start and stop positions.
    for (bool start : {true, false}) {
        const Int p = r(start ? 281 : 285);
        positionPart(start, 0, p / kTicksPerBar + 1);
        positionPart(start, 1, (p % kTicksPerBar) / kTicksPerBeat + 1);
        positionPart(start, 2, p % kTicksPerBeat);
    }
    stopBarRange(r(281) / kTicksPerBar + 1, 100);
    repaintAll();
}

void SetupRiffCon::keyBar(int bar, Int low, Int high)
{
    ZoneKeyClass* b = bar == 0 ? ParZT : bar == 1 ? ParZR : ParRN;
    b->Set_Zone(low < 0 ? b->mValueL : low, high < 0 ? b->mValueR : high);
}

void SetupRiffCon::tempoBoxes(bool shown, Int bpm, Int fraction)
{
    parW1_->setVisible(shown);
    parW2_->setVisible(shown);
    if (shown) {
        showValue(parW1_, bpm);
        showValue(parW2_, fraction);
    }
}

void SetupRiffCon::positionPart(bool start, int part, Int value)
{
    if (part < 0 || part > 2)
        return;
    showValue((start ? ParSTART : ParSTOP)[part], value);
}

void SetupRiffCon::stopBarRange(Int min, Int max) { ParSTOP[0]->SetMinMax(min, max, false); }

void SetupRiffCon::ParW_ValueChanged(int member, Int value)
{
    const Int zone = zoneNow();
    if (member == 1) {
        showValue(parW1_, value);
        parW2_->setVisible(parW1_->isVisible());
        riff(292).PutValue(0, zone, value);
    } else if (member == 2) {
        showValue(parW2_, value);
        // No edited multi raises (NilObjectException).
        MultiClass& m = Program_Banks_Module::MtnSET();
        // The hundredths are kept in the multi's riff tempo, so the next whole-BPM change sends
        // them again, and sent at once (kept out of the multi, the next whole-BPM change would
        // send the old hundredths back to the instrument).
        m.w_MULTI_PAR_VALUE(35, zone, 277, value);
        const QvrVirPRGCont& c = riff(277);
        m.Upd_Zone(zone, 277, value, c.NRPN_s, c.NRPN_i, c.NRPN_p);
    }
    Win_Manage_Module::noteSetupEdit();
}

void SetupRiffCon::position_ValueChanged(bool start, int part, Int value)
{
    if (part < 0 || part > 2)
        return;
    riff((start ? 250 : 253) + part).PutValue(0, zoneNow(), value);
}

void SetupRiffCon::controlHandled(QvrVirPRGCont* control)
{
    ControlHost::controlHandled(control);
    if (control == &riff(257))
        drawFrameArea();
}

void SetupRiffCon::drawFrameArea() { repaintArea(activeFrame().adjusted(-2, -4, 2, 4)); }

void SetupRiffCon::paintOverlay(QPainter& g)
{
    if (riff(257).mValue > 0) {
        g.save();
        g.setRenderHint(QPainter::Antialiasing, true);
        g.setPen(QColor(0x4A, 0x4E, 0x60));
        g.setBrush(Qt::NoBrush);
        g.drawRoundedRect(activeFrame(), 8, 8);
        g.restore();
    }
    g.drawImage(20, 10, Graphics_Module::f_DrawMltLabelLg("Riff", 76));
}

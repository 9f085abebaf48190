/*
 * Puts five controls of the shared common table on one page and paints the tempo readout over
 * them. No value is kept here: a refresh only draws again, and the readout takes the tempo from
 * the edited multi at that moment. The clock source decides both whether the readout has text and
 * whether the tempo sliders show. Par_SetValueS leaves visibility alone, so DisplayTEMPO must run
 * for the sliders to follow a changed clock source.
 */
#include "editors/setup/SetupCommonCon.h"

#include "controls/ColourScheme.h"
#include "controls/ControlSlots.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/setup/New_SetupModule.h"
#include "midi/DumpReq_Module.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace S = New_SetupModule;

namespace {

constexpr S::Int kHosted[] = {1024, 1025, 1026, 1027, 1029};
const QColor kBackground(20, 22, 24);

QvrVirPRGCont& control(S::Int p) { return S::MLT_COMM.ref(p, "MLT_COMM"); }

} // namespace

SetupCommonCon::SetupCommonCon(QWidget* parent) : ControlHost(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(kWidth, kHeight);
    setContext(0, 0);
    // The host gets pointers to the table's own entries, not copies, so a visibility set here is
    // set in the shared table.
    std::vector<QvrVirPRGCont*> own;
    for (Int p : kHosted)
        own.push_back(&control(p));
    setControls(std::move(own));
}

SetupCommonCon::~SetupCommonCon() { releaseControls(); }

bool SetupCommonCon::hosts(Int param) const
{
    for (Int p : kHosted)
        if (p == param)
            return true;
    return false;
}

void SetupCommonCon::UpdateCM() { Par_SetValueS(1024); }

void SetupCommonCon::RestoreMe()
{
    setGeometry(110, 250, kWidth, kHeight);
    setVisible(true);
    DumpReq_Module::ASK_SETUP_BASE(0);
}

void SetupCommonCon::HideMe()
{
    setVisible(false);
    setGeometry(80, -1001, 20, 10);
}

// Visibility is set before the last two redraws because Par_SetValueS skips a hidden control;
// sliders that were hidden until now are drawn only by that second pass.
void SetupCommonCon::DisplayTEMPO()
{
    for (Int p : {1025, 1026, 1027})
        Par_SetValueS(p);
    // No edited multi raises (NilObjectException).
    const bool internal = Program_Banks_Module::MtnSET().read_TEMPO_ClockSource() == 0;
    Par_SetVisibleS(1025, internal);
    Par_SetVisibleS(1027, internal);
    if (internal) {
        Par_SetValueS(1025);
        Par_SetValueS(1027);
    }
}

void SetupCommonCon::Par_SetValueS(Int param)
{
    if (!hosts(param))
        return;
    QvrVirPRGCont& c = control(param);
    if (c.Visible)
        repaintControl(&c);
    // 1026 counts too, since the clock source decides whether the readout is empty.
    if (param == 1025 || param == 1026 || param == 1027)
        repaintArea(readoutArea());
}

void SetupCommonCon::Par_SetVisibleS(Int param, bool visible)
{
    if (!hosts(param))
        return;
    QvrVirPRGCont& c = control(param);
    c.Visible = visible;
    // Hidden, the control's place shows the page background.
    repaintArea(QRect(int(c.Left), int(c.Top), int(c.width), int(c.Height)));
}

std::string SetupCommonCon::tempoText(Int bpm, Int hundredths)
{
    // The added zero keeps two digits: 98 and 7 give "98.07", 98 and 50 give "98.50".
    return std::to_string(bpm) + (hundredths >= 10 ? "." : ".0") + std::to_string(hundredths);
}

std::string SetupCommonCon::readout() const
{
    // No edited multi raises (NilObjectException).
    MultiClass& m = Program_Banks_Module::MtnSET();
    if (m.read_TEMPO_ClockSource() != 0)
        return {};
    return tempoText(m.read_TEMPO_BPM(), m.read_TEMPO_Fract());
}

void SetupCommonCon::paintOverlay(QPainter& g)
{
    g.setPen(QColor::fromRgb(Global_Module::GetGrpCaptionColor()));
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(12);
    title.setBold(true);
    g.setFont(title);
    g.drawText(21, 22, QStringLiteral("Common"));

    // Cleared before the empty test, so the old digits vanish when the clock becomes external.
    g.fillRect(readoutArea(), kBackground);
    const std::string text = readout();
    if (text.empty())
        return;
    QFont label(QStringLiteral("Arial"));
    label.setPixelSize(11);
    g.setFont(label);
    g.drawText(100, 178, QStringLiteral("Tempo:"));
    QFont digits(QStringLiteral("Arial"));
    digits.setPixelSize(20);
    g.setFont(digits);
    g.setPen(Qt::white);
    const QString t = QString::fromStdString(text);
    const int w = QFontMetrics(digits).horizontalAdvance(t);
    // Centres the number in the 100 pixels right of the label: a text 60 wide starts at x 180.
    g.drawText(160 + (100 - w) / 2, 166 + 20, t);
}

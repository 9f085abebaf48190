#include "editors/setup/SetupRibbonCon.h"

#include "controls/CanvasSupport.h"
#include "controls/ControlSlots.h"
#include "controls/Graphics_Module.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/setup/MultiControllerPage.h"
#include "editors/setup/MultiControllerRow.h"
#include "editors/setup/New_SetupModule.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Exceptions.h"
#include "tables/AuxFXDescriptors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <string>

namespace S = New_SetupModule;
using Int = ControlHost::Int;

namespace {

QvrVirPRGCont& common(Int p) { return S::MLT_COMM.ref(p, "MLT_COMM"); }

const QColor kBackground(0x14, 0x16, 0x18);
constexpr int kCaptionTop = 30;

// The section's controls in painting and hit-testing order: its settings (configuration, spring,
// center), then its controller fields (destination, scale, add, entry, exit, curve).
std::array<Int, 9> sectionControls(int n)
{
    const Int b = 1003 + 4 * (n - 1), c = 100 + 10 * n;
    return {b, b + 1, b + 2, c, c + 2, c + 3, c + 4, c + 5, c + 6};
}

// The captions in the order they are drawn, each with the index of its field in sectionControls.
struct Label {
    const char* text;
    std::size_t field;
};
constexpr Label kLabels[9] = {{"Configuration", 0}, {"Spring", 1}, {"Center", 2}, {"Destination", 3}, {"Scale", 4},
                              {"Add", 5},           {"Curve", 8},  {"Entry", 6},  {"Exit", 7}};
// The first of sectionControls' entries that belong to the controller record.
constexpr std::size_t kFirstControllerField = 3;

} // namespace

// ---- A section panel ------------------------------------------------------------------------------

RibbonSectionCon::RibbonSectionCon(int section, QWidget* parent) : ControlHost(parent), section_(section)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // A value a field changes comes back through the setup dispatch's repaint of it
    // (Par_SetValueS): the panel draws nothing of its own after a press, drag, release, wheel
    // turn or key.
    setInputDrawing(InputDrawing::Nothing);
    std::vector<QvrVirPRGCont*> own;
    for (Int p : sectionControls(section))
        own.push_back(&common(p));
    setControls(std::move(own));
}

RibbonSectionCon::~RibbonSectionCon() { releaseControls(); }

void RibbonSectionCon::Par_SetValueS(Int param)
{
    if (param < 0 || param > S::Table::kLast)
        throw platform::OutOfBoundsException("MLT_COMM(" + std::to_string(param) + ")");
    QvrVirPRGCont& c = common(param);
    if (c.Visible)
        repaintControl(&c);
}

void RibbonSectionCon::UpdateFROMbase()
{
    const Int b = 1003 + 4 * (section_ - 1);
    for (Int p : {b, b + 1, b + 2})
        Par_SetValueS(p);
}

bool RibbonSectionCon::held() const
{
    return MultiControllerRow::zoneHolds(MultiControllerRow::Kind::Continuous, 0, 10 + section_);
}

bool RibbonSectionCon::showHeldFields()
{
    const bool shown = held();
    const auto ps = sectionControls(section_);
    for (std::size_t i = kFirstControllerField; i < ps.size(); ++i)
        common(ps[i]).Visible = shown;
    if (shown == fieldsShown_)
        return false;
    fieldsShown_ = shown;
    repaintAll(); // the fields come or go
    return true;
}

void RibbonSectionCon::UpdateFROMZone()
{
    if (showHeldFields())
        return;
    const auto ps = sectionControls(section_);
    for (std::size_t i = kFirstControllerField; i < ps.size(); ++i)
        Par_SetValueS(ps[i]);
}

void RibbonSectionCon::paintBackground(QPainter& g) { g.fillRect(rect(), kBackground); }

void RibbonSectionCon::paintOverlay(QPainter& g)
{
    g.save();
    // The outer sections are set off by a grey line along their top and bottom rows.
    if (section_ != 2) {
        g.setPen(QColor(0x80, 0x80, 0x80));
        g.drawLine(2, 0, 826, 0);
        g.drawLine(2, height() - 1, 826, height() - 1);
    }
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(12);
    title.setBold(true);
    g.setFont(title);
    g.setPen(QColor(0xF4, 0xF4, 0xF4));
    g.drawText(10, 20, QStringLiteral("SECTION %1").arg(section_));
    // Each field's caption, centred over its width in the row between the title and the fields,
    // shown or not.
    const auto ps = sectionControls(section_);
    for (const Label& l : kLabels) {
        const QvrVirPRGCont& c = common(ps[l.field]);
        g.drawImage(int(c.Left), kCaptionTop, Graphics_Module::f_DrawMltLabelSmCnt(l.text, c.width));
    }
    g.restore();
}

// ---- The page -------------------------------------------------------------------------------------

SetupRibbonCon::SetupRibbonCon(QWidget* parent) : ControlHost(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // "Number of sections:" comes back through the setup dispatch's repaint of it
    // (Par_SetValueS): the page draws nothing of its own after the input it forwards.
    setInputDrawing(InputDrawing::Nothing);
    resize(kWidth, kHeight);
    S::Initialize_QVRSTP_ini_Ribbon();
    QvrVirPRGCont& n = common(1015);
    n.SetCont(1015, "Number of sections:", 0, 1, descriptors::kDomainSetup, 372, 0, 0, 0, 24);
    n.InitBounds(100, 10, 255, 22, true, 1);
    n.InitApear(0, 120, 1, false, true, 0);
    setControls({&n});
    const int tops[3] = {64, 174, 284};
    const int heights[3] = {110, 100, 101};
    for (int i = 0; i < 3; ++i) {
        rib_[std::size_t(i)] = new RibbonSectionCon(i + 1, this);
        rib_[std::size_t(i)]->setGeometry(3, tops[i], 863, heights[i]);
    }
}

SetupRibbonCon::~SetupRibbonCon() { releaseControls(); }

RibbonSectionCon* SetupRibbonCon::Rib(int section) const
{
    return section >= 1 && section <= 3 ? rib_[std::size_t(section - 1)] : nullptr;
}

void SetupRibbonCon::RestoreMe()
{
    setGeometry(110, 55, kWidth, kHeight);
    setVisible(true);
}

void SetupRibbonCon::HideMe()
{
    setVisible(false);
    setGeometry(50, -1001, 20, 10);
}

void SetupRibbonCon::sectionsVisible(bool three)
{
    rib_[1]->setVisible(three);
    rib_[2]->setVisible(three);
}

void SetupRibbonCon::Par_SetValueS(Int param)
{
    QvrVirPRGCont* c = S::MLT_COMM.at(param);
    if (c && c->Visible)
        repaintControl(c);
    if (Program_Banks_Module::MtnSET)
        sectionsVisible(Program_Banks_Module::MtnSET->read_BASE_Rib_Config() != 0);
}

void SetupRibbonCon::UpdateRBN_FROMBase()
{
    Par_SetValueS(1015);
    for (RibbonSectionCon* r : rib_)
        r->UpdateFROMbase();
}

void SetupRibbonCon::UpdateRBN_FROMzone()
{
    for (RibbonSectionCon* r : rib_)
        r->UpdateFROMZone();
}

void SetupRibbonCon::showHeldFields()
{
    for (RibbonSectionCon* r : rib_)
        r->showHeldFields();
}

void SetupRibbonCon::init_BUFF()
{
    if (width() == gwidth && height() == gHeight)
        return;
    gwidth = width();
    gHeight = height();
    PaintBack();
}

void SetupRibbonCon::PaintBack() { repaintAll(); }

void SetupRibbonCon::resizeEvent(QResizeEvent*) { init_BUFF(); }

void SetupRibbonCon::paintBackground(QPainter& g)
{
    g.fillRect(rect(), kBackground);
}


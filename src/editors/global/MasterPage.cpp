#include "editors/global/MasterPage.h"

#include "platform/Exceptions.h"

#include "controls/CanvasSupport.h"
#include "controls/ColourScheme.h"
#include "controls/ControlLog.h"
#include "controls/Graphics_Module.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/master/New_MasterControls.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"
#include "tables/MasterPageDescriptors.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using Int = MasterPage::Int;

namespace {

struct PageShape {
    const char* caption;
    int width, height;
    std::span<const int> controls;
    std::vector<Int> popups;
};

PageShape shapeOf(MasterPage::Kind kind)
{
    switch (kind) {
    case MasterPage::Kind::Main1: return {"Main 1", 246, 534, descriptors::main1Controls(), {4, 6}};
    case MasterPage::Kind::Main2: return {"Main 2", 240, 460, descriptors::main2Controls(), {}};
    case MasterPage::Kind::Midi: return {"MIDI", 260, 460, descriptors::midiControls(), {}};
    case MasterPage::Kind::Audio: return {"Audio I/O", 246, 460, descriptors::audioControls(), {503, 505}};
    }
    return {"", 0, 0, {}, {}};
}

// The page texts in the editor's text sizes: a size of n is n pixels, as on every other panel.
QFont captionFont(int size, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

Int master(Int p) { return Declaration_Module::MtnMASTER ? Declaration_Module::MtnMASTER->read_Master(p) : 0; }

} // namespace

MasterPage::MasterPage(Kind kind, QWidget* parent) : ControlHost(parent), kind_(kind)
{
    const PageShape s = shapeOf(kind);
    caption_ = s.caption;
    popups_ = s.popups;
    setFixedSize(s.width, s.height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::ClickFocus);
    // A value a control changes comes back through the page's own repaint of it; after a press
    // the host copies only the face a pressed LED or button drew itself.
    setInputDrawing(InputDrawing::PressedLedOrButton);

    // The group panel with the page's caption (and the MIDI page's tempo caption).
    QImage pic(s.width, s.height, QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::black);
    Graphics_Module::PunchGroupSkin(pic);
    {
        QPainter p(&pic);
        p.setPen(QColor::fromRgb(Global_Module::GetGrpCaptionColor()));
        p.setFont(captionFont(12, true));
        p.drawText(22, 20, QString::fromStdString(caption_));
        if (kind == Kind::Midi) {
            p.setFont(captionFont(11, false));
            p.drawText(26, 390, QStringLiteral("Tempo:"));
        }
    }

    std::vector<QvrVirPRGCont*> list;
    // Every control of the page is made at start-up, before any window opens: one missing is the
    // nil-object failure.
    for (int n : s.controls) {
        cntP_.push_back(n);
        list.push_back(&New_MasterModule::control(n));
    }
    setControls(std::move(list));
    if (kind == Kind::Audio)
        applyAnalogInFX();
    // Every hosted control takes the page's skin, also one hidden now: the Audio I/O page's
    // followers of "Analog In FX" would otherwise appear on a black ground when it is turned on.
    setGlazesHiddenControls(true);
    setGlazedSkin(pic);
}

MasterPage::~MasterPage() { releaseControls(); }

bool MasterPage::hosts(Int p) const { return std::find(cntP_.begin(), cntP_.end(), p) != cntP_.end(); }

bool MasterPage::isPopupControl(Int p) const { return std::find(popups_.begin(), popups_.end(), p) != popups_.end(); }

void MasterPage::applyAnalogInFX()
{
    const bool on = master(508) != 0;
    for (Int p : {509, 510, 511})
        if (QvrVirPRGCont* c = New_MasterModule::MSTPAR(p))
            c->Visible = on;
}

void MasterPage::Par_SetValue(Int p)
{
    // Any master control is drawn at its place, whether this page lists it or not; a number of
    // no control raises.
    QvrVirPRGCont* c = New_MasterModule::MSTPAR(p);
    if (!c)
        throw platform::NilObjectException("no master control " + std::to_string(p));
    if (kind_ == Kind::Audio && p == 508) {
        // Its followers appear or go: the whole page is drawn again.
        applyAnalogInFX();
        repaintAll();
        return;
    }
    if (c->Visible)
        repaintControl(c);
    if (kind_ == Kind::Midi && (p == 400 || p == 401))
        repaintArea(tempoArea());
}

void MasterPage::reDrawAll()
{
    if (kind_ == Kind::Audio)
        applyAnalogInFX();
    repaintAll();
}

std::string MasterPage::tempoText(Int bpm, Int hundredths)
{
    if (bpm < kSlowestTempo)
        return "--.--";
    return std::to_string(bpm) + (hundredths < 10 ? ".0" : ".") + std::to_string(hundredths);
}

std::string MasterPage::shownTempo() const
{
    const MasterClass* m = Declaration_Module::MtnMASTER.get();
    return m ? tempoText(m->r_MASTER_TEMPO_bpm(), m->r_MASTER_TEMPO_Fraction()) : tempoText(0, 0);
}

void MasterPage::paintOverlay(QPainter& painter)
{
    if (kind_ != Kind::Midi)
        return;
    painter.save();
    painter.setPen(Qt::white);
    painter.setFont(captionFont(20, false));
    // Centred across the strip by its width (whole pixels), its baseline on the strip's foot, cut
    // to the strip.
    const QRect strip = tempoArea();
    const QString text = QString::fromStdString(shownTempo());
    const int x = (strip.width() - QFontMetrics(painter.font()).horizontalAdvance(text)) / 2;
    painter.setClipRect(strip);
    painter.drawText(QPoint(strip.left() + x, strip.top() + strip.height()), text);
    painter.restore();
}

void MasterPage::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    QvrVirPRGCont* c = event->button() == Qt::LeftButton ? controlAt(pos) : nullptr;
    if (!c || !isPopupControl(c->xIndex) || !PopCombo) {
        ControlHost::mousePressEvent(event);
        return;
    }
    // A value box that hands its release to the window: the page follows this press itself, so
    // a drag still changes the value, and the release, wherever it is, opens the pop-up.
    catchUp();
    box_ = c->EH_MouseDown(channel(), layer(), pos.x(), pos.y()) ? c : nullptr;
    inputHandled(c, Forwarded::Press, box_ != nullptr);
    event->setAccepted(box_ != nullptr);
}

void MasterPage::mouseMoveEvent(QMouseEvent* event)
{
    if (!box_ || !(event->buttons() & Qt::LeftButton)) {
        ControlHost::mouseMoveEvent(event);
        return;
    }
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    box_->EH_MouseDrag(channel(), layer(), pos.x(), pos.y());
    inputHandled(box_, Forwarded::Drag, true);
}

void MasterPage::mouseReleaseEvent(QMouseEvent* event)
{
    QvrVirPRGCont* c = box_;
    box_ = nullptr;
    if (!c) {
        ControlHost::mouseReleaseEvent(event);
        return;
    }
    // The box itself gets no release: the window's value pop-up opens beside it.
    PopCombo(*this, c->xIndex);
}

#include "editors/layer/KeyZones.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "tables/NoteNames.h"
#include "editors/shell/WindowKeyEvent.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/KeyZoneStrip.h"
#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "editors/program/New_ProgramModule.h"
#include "model/MtnProgClass.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace D = Declaration_Module;

namespace {
const QColor kBackground(0x19, 0x1A, 0x1C);

MtnProgClass* currentProgram()
{
    const auto ch = D::CUR_CHANNEL;
    if (ch < 0 || ch > 16)
        return nullptr;
    auto& ref = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(ch)];
    return ref ? ref.get() : nullptr;
}
} // namespace

KeyZones::KeyZones() : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Key Zones");
    setFixedSize(837, 483);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openCount = &D::KeyZones_Win, .closesOnModeChange = true, .modeCloseOrder = 19});
    // The editors' OK button: bold, on the dark bar face with a white caption.
    ExitC = new Button_Class(this);
    ExitC->Caption = "OK";
    ExitC->Bold = true;
    ExitC->FontSize = 10;
    ExitC->RC = ExitC->GC = ExitC->BC = 35;
    const Global_Module::ButtonScheme scheme = Global_Module::Set_But_RGB(5);
    ExitC->Style = scheme.style;
    ExitC->TextColor = QColor::fromRgb(0xFF000000u | scheme.textColor);
    ExitC->setGeometry(515, 401, 52, static_cast<int>(scheme.height));
    ExitC->setFocusPolicy(Qt::NoFocus); // the keys stay with the window
    ExitC->Click = [this] { close(); };
}

void KeyZones::ShowMe(const std::string& kind)
{
    Typex = kind;
    if (QString::fromStdString(kind).compare("L", Qt::CaseInsensitive) == 0) {
        MtnProgClass* p = currentProgram();
        CCount = p ? std::clamp<Int>(p->ProgramLayerNo, 0, MtnProgClass::kMaxLayers) : 0;
        for (KeyZoneStrip* r : rows)
            delete r;
        rows.clear();
        for (Int i = 0; i < CCount; ++i) {
            auto* row = new KeyZoneStrip(this);
            row->setCompact(true);
            row->setGeometry(kStripLeft, kRowsTop + static_cast<int>(i) * kRowHeight, kStripWidth, kRowHeight - 1);
            row->onLowChanged = [this, i](Int key) { applyKey(i, 106, key); };
            row->onHighChanged = [this, i](Int key) { applyKey(i, 107, key); };
            row->show();
            rows.push_back(row);
        }
        refreshRows();
        stripWidth_ = kStripWidth;
        stripHeight_ = static_cast<int>(CCount) * kRowHeight + 42;
    }
    // Any other kind loads nothing, and the window keeps to the strip as it stands.
    setFixedSize(stripWidth_ + kStripLeft, stripHeight_ + 46);
    ExitC->move(515, stripHeight_ + 14);
    update();
    show();
    raise();
}

void KeyZones::refreshRows()
{
    MtnProgClass* p = currentProgram();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!p)
            break;
        // The range the layer's tile shows: read from the layer's image, since the parameter
        // table is decoded only for the layer being edited.
        const auto& l = p->LAY_X[i];
        if (l.MLbL.size() == LayerIntClass::kImageSize)
            rows[i]->setRange(l.lprm_106_KeyZoneL(), l.lprm_107_KeyZoneR());
        else
            rows[i]->setRange(l.DAT_L[106], l.DAT_L[107]);
    }
}

void KeyZones::applyKey(Int row, Int parameter, Int key)
{
    if (QString::fromStdString(Typex).compare("L", Qt::CaseInsensitive) != 0)
        return;
    // Through the layer control: stored, shown and sent like any layer edit.
    if (QvrVirPRGCont* c = New_ProgramModule::QVRLAY(parameter))
        c->PutValue(D::CUR_CHANNEL, row, key);
}

void KeyZones::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    QFont f("Arial");
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(0xB6, 0xB6, 0xB6));
    for (Int i = 0; i < CCount; ++i)
        p.drawText(7, static_cast<int>(i) * kRowHeight + 52, QString("%1.").arg(i + 1));
    if (rows.empty())
        return;
    // Octave marks above the rows.
    for (int octave = 0; octave <= 10; ++octave) {
        const int x = kStripLeft + rows.front()->keyX(octave * 12);
        p.drawText(x, kRowsTop - 6, QString::fromStdString(NoteNames::keyName(octave * 12)));
        p.setPen(QColor(60, 62, 70));
        p.drawLine(x, kRowsTop - 3, x, kRowsTop - 1);
        p.setPen(QColor(0xB6, 0xB6, 0xB6));
    }
}

void KeyZones::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QWidget::keyPressEvent(e);
}

void KeyZones::changeEvent(QEvent* e)
{
    // The window itself takes the keys, not a row that held the focus.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
    QWidget::changeEvent(e);
}

void KeyZones::closeEvent(QCloseEvent* e)
{
    forgetInstance();
    QWidget::closeEvent(e);
}

VelZones::VelZones() : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Velocity Zones");
    setFixedSize(499, 373);
    attachWindow(this, {.openCount = &D::VelZones_Win, .closesOnModeChange = true, .modeCloseOrder = 21});
}

void VelZones::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
}

void VelZones::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QWidget::keyPressEvent(e);
}

void VelZones::closeEvent(QCloseEvent* e)
{
    forgetInstance();
    QWidget::closeEvent(e);
}

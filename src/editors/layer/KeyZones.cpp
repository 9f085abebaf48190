#include "editors/layer/KeyZones.h"

#include "model/Declaration_Module.h"
#include "editors/shell/WindowKeyEvent.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/KeyZoneClass.h"
#include "controls/Button_Class.h"
#include "controls/ButtonLayerClass.h"
#include "editors/layer/host/LayerSumCon.h"
#include "editors/program/PrgCOMM.h"
#include "controls/ColourScheme.h"
#include "editors/program/New_ProgramModule.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace D = Declaration_Module;

namespace {
const QColor kBackground(0x19, 0x1A, 0x1C);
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
    // The strip; the row numbers stand left of it.
    KeyZ = new KeyZoneClass(this);
    KeyZ->setObjectName("KeyZ");
    KeyZ->ChannelCount = 0;
    KeyZ->NN = 0;
    KeyZ->setGeometry(kStripLeft, 0, 752, 338);
    // The strip opens with the window, so a kind that loads no row sizes the window to it.
    KeyZ->Initialize();
    // A row the strip does not hold would read past the ends of its key arrays.
    KeyZ->ValueChangedL = [this](Int row) {
        if (row >= 0 && row < KeyZoneClass::kMaxRows)
            applyKey(row, 106, KeyZ->ValueL[static_cast<std::size_t>(row)]);
    };
    KeyZ->ValueChangedR = [this](Int row) {
        if (row >= 0 && row < KeyZoneClass::kMaxRows)
            applyKey(row, 107, KeyZ->ValueR[static_cast<std::size_t>(row)]);
    };
    ExitC->raise();
}

void KeyZones::ShowMe(const std::string& kind)
{
    Typex = kind;
    if (kind == "L") {
        // As many rows as the program-common window's strip has layer tiles in use.
        CCount = PrgCOMM::instance().LSUM().L_Count + 1;
        KeyZ->ChannelCount = CCount;
        KeyZ->Initialize();
        fillRows();
    }
    // Any other kind loads nothing, and the window keeps to the strip as it stands.
    setFixedSize(KeyZ->width() + kStripLeft, KeyZ->height() + 46);
    ExitC->move(515, KeyZ->height() + 14);
    update();
    show();
    raise();
}

void KeyZones::fillRows()
{
    // Each row shows the range its layer's tile shows (the high key goes first).
    PrgCOMM& common = PrgCOMM::instance();
    for (Int i = 0; i < CCount; ++i) {
        const ButtonLayerClass& tile = common.tile(i);
        KeyZ->SetValueLR(i, tile.KeyR, tile.KeyL);
    }
}

void KeyZones::applyKey(Int row, Int parameter, Int key)
{
    if (Typex != "L")
        return;
    // Through the layer control: stored, shown and sent like any layer edit.
    if (QvrVirPRGCont* c = New_ProgramModule::QVRLAY(parameter))
        c->PutValue(D::CUR_CHANNEL, row, key);
}

void KeyZones::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    // The row numbers, each on its row's line, in the default font.
    p.setPen(QColor(0xB6, 0xB6, 0xB6));
    for (Int i = 0; i < CCount; ++i)
        p.drawText(7, static_cast<int>(i) * 17 + 52, QString("%1.").arg(i + 1));
}

void KeyZones::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QWidget::keyPressEvent(e);
}

void KeyZones::changeEvent(QEvent* e)
{
    // The window itself takes the keys, not a control that held the focus.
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

#include "editors/setup/VeloCatch.h"

#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/ControlSlots.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ZoneVelClass.h"
#include "editors/setup/New_SetupModule.h"
#include "midi/NRPN_Module.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cctype>

namespace D = Declaration_Module;

namespace {

bool isZoneTag(const std::string& tag)
{
    std::string s = tag;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s == "szone";
}

Button_Class* makeButton(QWidget* parent, const char* caption, int left, int top)
{
    auto* b = new Button_Class(parent);
    b->Caption = caption;
    b->FontSize = 11;
    b->setGeometry(left, top, 52, 18);
    b->OpenMe = [b] {
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(5);
        b->Style = s.style;
        b->TextColor = QColor(0xEF, 0xEF, 0xEF);
        b->resize(b->width(), static_cast<int>(s.height));
    };
    b->TextColor = QColor(0xEF, 0xEF, 0xEF);
    return b;
}

} // namespace

VeloCatch::VeloCatch() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(201, 167);
    setWindowTitle(QString());
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openCount = &D::VeloCatch_Win});

    VelZone = new ZoneVelClass(this);
    VelZone->setGeometry(5, 2, 55, 163);
    VelZone->Caption = "Vel Zone";
    VelZone->setAttribute(Qt::WA_TransparentForMouseEvents); // a display only

    StatUse = new QLabel(QStringLiteral("Use keyboard keys to set the note velocity zone range"), this);
    StatUse->setGeometry(67, 14, 124, 71);
    StatUse->setWordWrap(true);
    StatUse->setStyleSheet(QStringLiteral("QLabel { color: #ffffff; background: transparent; font-size: 12px; }"));

    StatV = new QLabel(QStringLiteral("-"), this);
    StatV->setGeometry(67, 127, 56, 20);
    StatV->setAlignment(Qt::AlignCenter);
    StatV->setStyleSheet(QStringLiteral("QLabel { color: #00ff00; background: transparent; font-size: 12px; }"));

    ButCancel = makeButton(this, "Cancel", 139, 110);
    ButOK = makeButton(this, "OK", 139, 136);
    ButOK->Click = [this] {
        CloseMe();
        close();
    };
    ButCancel->Click = [this] { close(); };

    Timer1.setSingleShot(true);
    Timer1.setInterval(200);
    connect(&Timer1, &QTimer::timeout, this, [this] { close(); });

    incoming_.veloCatch = [this](Int v) {
        if (isVisible())
            SetValue(v);
    };
}

void VeloCatch::ShowMe(const std::string& tag, Int first, Int second, Int low, Int high)
{
    TypeX = tag;
    CIndex = first;
    LIndex = second;
    ValueL = low;
    ValueH = high;
    VelZone->Set_Zone(low, high);
    StatUse->setVisible(!isZoneTag(tag));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
}

void VeloCatch::SetValue(Int v)
{
    // A note-on with velocity 0 is the end of a note, not a velocity played.
    if (v <= 0 || v > 127)
        return;
    ValueN[std::size_t(INCR)] = v;
    if (INCR == 0) {
        StatV->setText(QStringLiteral("Low %1").arg(v));
        ValueN[1] = ValueN[0];
    } else {
        ValueN[1] = std::max(ValueN[1], ValueN[0]);
        StatV->setText(QStringLiteral("Hi %1").arg(v));
    }
    INCR = 1 - INCR;
    ValueL = ValueN[0];
    ValueH = ValueN[1];
    VelZone->Set_Zone(ValueL, ValueH);
}

void VeloCatch::CloseMe()
{
    if (!isZoneTag(TypeX) || LIndex < 0 || LIndex > 15 || !Program_Banks_Module::MtnSET)
        return;
    // Through the zone's controls: the multi keeps the range, the instrument gets it, the strip's
    // bar shows it. Low and high are put in order first.
    const Int low = std::clamp<Int>(std::min(ValueL, ValueH), 1, 127);
    const Int high = std::clamp<Int>(std::max(ValueL, ValueH), 1, 127);
    New_SetupModule::MLT_ZONE.ref(34, "MLT_ZONE").PutValue(0, LIndex, low);
    New_SetupModule::MLT_ZONE.ref(35, "MLT_ZONE").PutValue(0, LIndex, high);
}

void VeloCatch::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            wasActive_ = true;
            setFocus();
            NRPN_Module::NRPN_1 = 0;
        } else if (wasActive_ && isVisible() && !Timer1.isActive()) {
            Timer1.start();
        }
    }
    QWidget::changeEvent(e);
}

void VeloCatch::closeEvent(QCloseEvent* e)
{
    Timer1.stop();
    forgetInstance();
    QWidget::closeEvent(e);
}

void VeloCatch::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        CloseMe();
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void VeloCatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x19, 0x1A, 0x1C));
}

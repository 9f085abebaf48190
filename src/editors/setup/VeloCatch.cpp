#include "editors/setup/VeloCatch.h"
#include "editors/shell/WindowKeyEvent.h"

#include "controls/Button_Class.h"
#include "controls/ControlSlots.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ZoneVelClass.h"
#include "editors/setup/New_SetupModule.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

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

} // namespace

VeloCatch::VeloCatch() : CatchWindow(201, 167)
{
    attachWindow(this);
    catchWhileActive(&D::VeloCatch_Win);

    VelZone = new ZoneVelClass(this);
    VelZone->setGeometry(5, 2, 55, 163);
    VelZone->Caption = "Vel Zone";
    // A display only: dragged, the bar would show a range other than the one OK applies.
    VelZone->setAttribute(Qt::WA_TransparentForMouseEvents);

    StatUse = new QLabel(QStringLiteral("Use keyboard keys to set the note velocity zone range"), this);
    StatUse->setGeometry(67, 14, 124, 71);
    StatUse->setWordWrap(true);
    StatUse->setStyleSheet(QStringLiteral("QLabel { color: #ffffff; background: transparent; font-size: 12px; }"));

    StatV = new QLabel(QStringLiteral("-"), this);
    StatV->setGeometry(67, 127, 56, 20);
    StatV->setAlignment(Qt::AlignCenter);
    StatV->setStyleSheet(QStringLiteral("QLabel { color: #00ff00; background: transparent; font-size: 12px; }"));

    ButCancel = makeButton("Cancel", 139, 110);
    ButOK = makeButton("OK", 139, 136);
    connectButtons();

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
    showCentred();
}

void VeloCatch::SetValue(Int v)
{
    // A note-on with velocity 0 is the end of a note, not a velocity played: taken as one, the
    // release of the first key would become the high end on an instrument that ends its notes so,
    // and no range wider than one velocity could ever be caught.
    if (v == 0)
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
    if (!isZoneTag(TypeX))
        return;
    // The multi holds sixteen zones: a range for a zone past them would be stored nowhere and
    // sent for a zone the instrument does not have.
    if (LIndex < 0 || LIndex > 15)
        return;
    // No edited multi raises (NilObjectException).
    Program_Banks_Module::MtnSET();
    // Through the zone's controls, so that the multi keeps what the instrument gets (sent alone,
    // the range would be lost at the next send of the multi) and the strip's bar shows it. The
    // range goes as it stands (the one opened with, when nothing was played); a control drops a
    // value outside its own range.
    New_SetupModule::MLT_ZONE.ref(34, "MLT_ZONE").PutValue(0, LIndex, ValueL);
    New_SetupModule::MLT_ZONE.ref(35, "MLT_ZONE").PutValue(0, LIndex, ValueH);
}

void VeloCatch::keyPressEvent(QKeyEvent* e)
{
    // Return and Enter go to the parameter control under the pointer: only OK applies the range.
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QWidget::keyPressEvent(e);
}

void VeloCatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x19, 0x1A, 0x1C));
}

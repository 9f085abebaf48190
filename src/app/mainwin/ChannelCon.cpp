/*
 * Lays a channel picker over the whole main window. The constructor builds the panel, its buttons
 * and OK and leaves the widget hidden; ShowMe fits them to the host at each opening, and HideMe
 * parks the widget again. Both call ShownChanged before the visibility changes, while a channel
 * click goes straight on to the program's channel selection.
 */
#include "app/mainwin/ChannelCon.h"

#include "app/CommandModule.h"
#include "app/mainwin/MainFunctions.h"

#include "controls/Button_Class.h"
#include "controls/ButtonChanClass.h"
#include "controls/CanvasSupport.h"
#include "controls/GlassDimmer.h"
#include "controls/Graphics_Module.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kBarTop = 115, kBarW = 267, kBarH = 454;
// The "OK" button stands beside the bar, 12 pixels to its right, level with its last channels.
constexpr int kOkGap = 12, kOkTop = 517;
}

ChannelCon::ChannelCon(QWidget* parent) : QWidget(parent)
{
    bar_ = new QWidget(this);
    bar_->setGeometry(8, kBarTop, kBarW, kBarH);
    skin_ = QImage(kBarW, kBarH, QImage::Format_ARGB32_Premultiplied);
    Graphics_Module::PunchGroupSkin(skin_);
    // A plain QWidget paints its palette's Window brush only with auto-fill on; without this the
    // skin would not show.
    bar_->setAutoFillBackground(true);
    QPalette pal = bar_->palette();
    pal.setBrush(QPalette::Window, QBrush(skin_));
    bar_->setPalette(pal);
    label_ = new QLabel("Select Channel:", bar_);
    label_->setGeometry(21, 7, 183, 18);
    label_->setStyleSheet("color: rgb(209,209,209); font-family: Arial; font-size: 11px; background: transparent;");
    for (int n = 0; n < 16; ++n) {
        auto* b = new ButtonChanClass(bar_);
        b->Index = n;
        // Every fourth button is followed by 3 extra pixels: button 3 lies at 105, button 4 at
        // 133, and button 15 at 414 ends at 434, within the bar's 454.
        b->setGeometry(15, 30 + 25 * n + 3 * (n / 4), 237, 20);
        b->Click = [this, n] { ChanButClick(n); };
        buttons_[std::size_t(n)] = b;
        // Each button opens with the bar: captioned from its channel's program, the current
        // channel's button pressed on the common base until the first change of channel.
        b->Open();
    }
    exit_ = new Button_Class(this);
    exit_->Caption = "OK";
    exit_->FontSize = 11;
    exit_->RC = exit_->GC = exit_->BC = 35;
    exit_->Style = 100;
    exit_->TextColor = Qt::white;
    exit_->setGeometry(302, kOkTop, 52, 20);
    exit_->Click = [this] { HideMe(); };
    hide();
}

ButtonChanClass* ChannelCon::ChanBut(Int index) const
{
    return index >= 0 && index < 16 ? buttons_[std::size_t(index)] : nullptr;
}

void ChannelCon::ChanButClick(Int channel) { CommandModule::Select_ProgramChannel(channel); }

void ChannelCon::BarButClick(Int code) { TMAIN_Module::BarButClick(code); }

void ChannelCon::ShowMe()
{
    QWidget* host = parentWidget();
    if (host)
        setGeometry(0, 0, host->width(), host->height());
    if (ShownChanged)
        ShownChanged(true);
    // A host 1200 wide gives 466, so OK lands at 745; one 800 wide gives 266, raised to 320.
    const int L = std::max(320, (width() - kBarW) / 2);
    bar_->move(L, kBarTop);
    exit_->move(L + kBarW + kOkGap, kOkTop);
    exit_->raise();
    show();
    raise();
}

void ChannelCon::HideMe()
{
    // Parked or shown, the frames behind the bar take their input back.
    setGeometry(-100, -100, 90, 90);
    if (ShownChanged)
        ShownChanged(false);
    hide();
}

void ChannelCon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Global_Module::f_MakeDimmer(width(), height(), 127));
}

void ChannelCon::mousePressEvent(QMouseEvent* e)
{
    const QPoint at = CanvasSupport::pixelAt(e).point();
    const int x = at.x(), y = at.y();
    const QRect r = bar_->geometry();
    // Presses on the bare panel arrive here too, since plain child widgets pass them to their
    // parent. The comparison is strict: the panel's leftmost column and top row count as outside.
    const bool inside = x > r.left() && x < r.left() + r.width() && y > r.top() && y < r.top() + r.height();
    if (!inside)
        HideMe();
    e->accept();
}

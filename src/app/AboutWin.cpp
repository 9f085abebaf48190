/*
 * Draws a frameless window over a backdrop picture and scrolls lines of text through one part of
 * it. The constructor builds labels and timers and then calls Event_Open, which loads the picture,
 * fixes the final size and centres the window. From then on each tick of Timer2 renders a frame
 * into P and requests a repaint, and paintEvent only copies the backdrop and P to the screen. The
 * scroll offset g3 and the lines in NSS belong to the window, so a newly made one starts from the
 * top.
 */
#include "app/AboutWin.h"

#include "app/App.h"
#include "app/BundlePictures.h"
#include "app/Intr.h"
#include "editors/shell/WindowKeyEvent.h"
#include "platform/Exceptions.h"
#include "platform/Timer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

// An empty family keeps the widget's default font. The text is italic in every case, and vertical
// centring is added to the alignment given.
QLabel* label(QWidget* parent, const QRect& r, int size, bool bold, Qt::Alignment align, const QColor& colour,
              const QString& family = {})
{
    auto* l = new QLabel(parent);
    l->setGeometry(r);
    QFont f = l->font();
    if (!family.isEmpty())
        f.setFamily(family);
    f.setPixelSize(size);
    f.setItalic(true);
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    return l;
}

} // namespace

// Built on the first call and kept for the rest of the run, so the reference stays valid. The
// number of lines also sets how far the scroll runs.
const std::vector<std::string>& AboutWin::creditLines()
{
    // Each line fits the part of the credits area inside the window.
    static const std::vector<std::string> lines = {
        "Vorlan Editor",
        "Editor, librarian",
        "and loader",
        "",
        "Program editing",
        "Layers, FM, organ",
        "FX chains",
        "Multis and zones",
        "",
        "Librarian",
        "Banks, data files",
        "Object loader",
        "",
        "MIDI",
        "RtMidi: ALSA, JACK",
        "",
        "User interface",
        "Qt 6 Widgets",
        "",
        "Thanks to all",
        "who tried it",
        "and told us",
        "Have fun!",
    };
    return lines;
}

void AboutWin::ShowMe()
{
    AboutWin& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

AboutWin::AboutWin() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AboutWin"));
    // Closing destroys the window, so nothing may use it after close() beyond the current event.
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setWindowTitle(QString());
    setFixedSize(kWidth, kHeight);
    Regfff = label(this, QRect(367, 96, 61, 16), 11, false, Qt::AlignLeft, QColor(251, 243, 219), QStringLiteral("Arial"));
    Regfff->setText(QStringLiteral("Credits:"));
    VerLab = label(this, QRect(9, 7, 204, 16), 11, false, Qt::AlignLeft, Qt::white);
    VerLab->setText(QStringLiteral("Version"));
    Footer1 = label(this, QRect(184, 315, 306, 16), 11, false, Qt::AlignHCenter, QColor(229, 229, 229), QStringLiteral("Arial"));
    Footer1->setText(QString::fromLatin1(Intr::kCreditLine1));
    Footer2 = label(this, QRect(184, 335, 305, 16), 12, true, Qt::AlignHCenter, QColor(229, 229, 229), QStringLiteral("Arial"));
    Footer2->setText(QString::fromLatin1(Intr::kCreditLine2));
    Timer2 = new platform::Timer(this, kTickMs, platform::Timer::Mode::Multiple);
    Timer2->setAction([this] { Timer2_Action(); });
    // Stays off until changeEvent sees the window lose activation.
    TimerClose = new platform::Timer(this, kCloseMs, platform::Timer::Mode::Off);
    TimerClose->setAction([this] { close(); });
    // Comes last because it changes the labels made above.
    Event_Open();
}

AboutWin::~AboutWin() = default;

void AboutWin::Event_Open()
{
    g3 = 0;
    for (const std::string& line : creditLines())
        NSS.push_back(line);
    // Without its picture the window keeps its own size on a plain backdrop.
    bool pictured = false;
    // The flag is set last, so it is true only when the picture was loaded and the window resized
    // to it.
    platform::guardEvent("about picture", [this, &pictured] {
        backdrop_ = BundlePictures::picture(Intr::kPictureFile);
        setFixedSize(backdrop_.size());
        pictured = true;
    });
    VerLab->setText(QString::fromStdString("Version " + App::shortVersion()));
    for (QLabel* l : {Footer1, Footer2})
        l->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    // The footers stand under the picture's own lines; on the plain backdrop, which is lower,
    // inside the window.
    const int top = pictured ? 342 : std::min(342, height() - 35);
    // Without a picture the height is 359, so top is min(342, 324) = 324 and the second footer
    // ends at 355, inside the window.
    Footer1->move(Footer1->x(), top);
    Footer2->move(Footer2->x(), top + 15);
    QFont f = Footer2->font();
    f.setBold(false);
    Footer2->setFont(f);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Uses the size left by the picture, if any. On an area 1920 wide starting at 0, a window
        // 509 wide goes to x = 705.
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void AboutWin::Timer2_Action()
{
    // The whole credits area, also where it reaches past a smaller picture: the window cuts it at
    // its edge when it is painted.
    QImage picture(kCredits.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the part of kCredits beyond the backdrop receives
    // none from drawImage, so it has to start transparent.
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        if (!backdrop_.isNull())
            p.drawImage(QPoint(0, 0), backdrop_, kCredits);
        else
            p.fillRect(picture.rect(), QColor(0x20, 0x20, 0x28));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(13);
        f.setItalic(true);
        p.setFont(f);
        p.setPen(Qt::white);
        for (std::size_t i = 0; i < NSS.size(); ++i)
            p.drawText(10, int(25 + 16 * int64_t(i) - g3), QString::fromStdString(NSS[i]));
    }
    // The painter has ended by now, so P can share the pixels without a deep copy.
    P = picture;
    update(QRect(kCredits.topLeft(), P.size()));
    ++g3;
    // NSS starts with one entry, so size() - 1 cannot wrap. With 24 entries the offset runs from 0
    // to 345, where the last line stands at 48, then starts again.
    if (g3 > 15 * int64_t(NSS.size() - 1))
        g3 = 0;
}

void AboutWin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!backdrop_.isNull())
        p.drawImage(0, 0, backdrop_);
    else
        p.fillRect(rect(), QColor(0x20, 0x20, 0x28));
    // P is null until the first tick. It goes on after the backdrop, which would otherwise cover
    // it.
    if (!P.isNull())
        p.drawImage(kCredits.topLeft(), P);
}

void AboutWin::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    close();
}

void AboutWin::keyPressEvent(QKeyEvent* event)
{
    if (!WindowKeyEvent::handle(this, 0, 0, event))
        QWidget::keyPressEvent(event);
}

void AboutWin::changeEvent(QEvent* event)
{
    // This event arrives on both gaining and losing activation, hence the test. Taking the focus
    // lets key presses reach keyPressEvent.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            setFocus();
        else
            TimerClose->setMode(platform::Timer::Mode::Single);
    }
    QWidget::changeEvent(event);
}

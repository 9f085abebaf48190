/*
 * Draws the splash and carries the start-up along on timer ticks. The constructor builds the timer
 * and labels first, because Event_Open uses them all: it loads the picture, places the window and
 * starts the timer. Timer3_Action then counts ticks in g3 until the main window takes over.
 */
#include "app/Intr.h"

#include "app/App.h"
#include "app/BundlePictures.h"
#include "app/TMAIN.h"
#include "files/ObjectDataFiles.h"
#include "platform/Exceptions.h"
#include "platform/Timer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>


namespace {

QLabel* makeLabel(QWidget* parent, int x, int y, int w, int h, int size, bool bold, Qt::Alignment align,
                  const char* colour)
{
    auto* label = new QLabel(parent);
    label->setGeometry(x, y, w, h);
    QFont font = label->font();
    font.setPixelSize(size);
    font.setItalic(true);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(align);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet(QString("color: #%1; background: transparent;").arg(colour));
    return label;
}
} // namespace

Intr& Intr::instance()
{
    // Asked before the base call, which creates the window; a later call returns the splash
    // without showing it again.
    const bool fresh = !exists();
    Intr& splash = SingleWindow<Intr>::instance();
    if (fresh)
        splash.show();
    return splash;
}

Intr::Intr() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setFixedSize(500, 377);
    Timer3 = new platform::Timer(this, 180, platform::Timer::Mode::Off);
    Timer3->setAction([this] { Timer3_Action(); });
    LabCp = makeLabel(this, 179, 360, 305, 16, 11, true, Qt::AlignHCenter, "E2B11D");
    LabCp->setText(kCreditLine2);
    LabelDS = makeLabel(this, 169, 342, 305, 16, 11, false, Qt::AlignHCenter, "E2B11D");
    LabelDS->setText(kCreditLine1);
    VerLab = makeLabel(this, 10, 0, 204, 16, 12, false, Qt::AlignLeft, "FFFFFF");
    VerLab->setText("Ver");
    Event_Open();
}

// Qt deletes the child labels, but a QImage has no parent and must be freed here; null is fine.
Intr::~Intr() { delete backdrop_; }

void Intr::Event_Open()
{
    // Without its picture the splash keeps its own size and a plain backdrop, and still
    // finishes the start-up: the editor must never be left without a window.
    platform::guardEvent("splash picture", [this] {
        // If this throws, backdrop_ stays null and paintEvent fills the window with a plain
        // colour.
        const QImage& picture = BundlePictures::picture(kPictureFile);
        backdrop_ = new QImage(picture);
        setFixedSize(picture.size());
    });
    for (QLabel* label : {LabelDS, LabCp})
        label->setStyleSheet("color: #FFFFFF; background: transparent;");
    LabelDS->move(LabelDS->x(), 342);
    // Ends at 342 + 15 = 357, not the 360 given at construction.
    LabCp->move(LabCp->x(), LabelDS->y() + 15);
    QFont font = LabCp->font();
    font.setBold(false);
    LabCp->setFont(font);
    VerLab->setText(QString::fromStdString("Version " + App::shortVersion()));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Needs the final size, so it follows the picture: 500 wide on a 1920 screen leaves (1920
        // - 500) / 2 = 710 on the left.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    Timer3->setMode(platform::Timer::Mode::Multiple);
}

void Intr::Timer3_Action()
{
    ++g3;
    if (g3 == 1) {
        Mtn_File_Module::PreLoad_Mtn();
    } else if (g3 == 7) {
        // The seventh tick comes after about 7 x 180 = 1260 ms. The main window is shown before
        // the splash closes, since Qt by default quits when its last visible window closes.
        TMAIN::instance().showMe();
        Timer3->setMode(platform::Timer::Mode::Off);
        close();
    }
}

void Intr::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (backdrop_)
        p.drawImage(0, 0, *backdrop_);
    else
        p.fillRect(rect(), QColor(0x20, 0x20, 0x28));
}

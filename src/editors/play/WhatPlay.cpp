/*
 * Keeps the whole monitor as one off-screen image: the layout is drawn into it once at
 * construction, each note paints over parts of it, and painting the window only copies it. Every
 * note also restarts a single-shot timer, whose timeout wipes the marks while leaving numbers,
 * outlines and keyboard picture alone. The row coordinates set up with the layout are shared by
 * the lighting and the clearing, so both hit the same rectangles.
 */
#include "editors/play/WhatPlay.h"
#include "platform/Exceptions.h"

#include "controls/ButtonLayerClass.h"
#include "controls/PlayPictures.h"
#include "editors/layer/host/LayerSumCon.h"
#include "editors/midi/MIDI_IO.h"
#include "editors/program/PrgCOMM.h"
#include "editors/shell/WindowKeyEvent.h"
#include "model/Declaration_Module.h"

#include <QKeyEvent>
#include <QPainter>

#include <typeinfo>

namespace D = Declaration_Module;

void WhatPlay::install()
{
    // Both callbacks go through ifOpen, so a note or a closing program window acts only on a
    // monitor that is already up.
    PrgCOMM::closesWithMe(PrgCOMM::Dependent::NoteMonitor, [] { ifOpen([](WhatPlay& w) { w.close(); }); });
    MIDI_IO::setNoteIndicator(MIDI_IO::kNoteActivity,
                              {[](Int channel, Int note) { ifOpen([&](WhatPlay& w) { w.SetKeyNoteSm(channel, note); }); },
                               {}});
}

void WhatPlay::open()
{
    WhatPlay& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

WhatPlay::WhatPlay() : QWidget(nullptr, Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Layer Monitor"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openCount = &D::WhatPlay_Win, .closesOnModeChange = true, .modeCloseOrder = 25});
    timerNT_.setSingleShot(true);
    timerNT_.setInterval(1000);
    connect(&timerNT_, &QTimer::timeout, this, [this] { clearMarks(); });
    drawLayout();
}

void WhatPlay::drawLayout()
{
    GGG = QImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&GGG);
    p.fillRect(QRect(0, 0, kWidth, kHeight), QColor::fromRgb(kBackground));
    p.drawImage(0, 7, PlayPictures::picture("uOct127"));
    // Two columns of 16 rows, 12 pixels apart: index 0 is at 30,45 and index 16 at 160,45; the
    // last row of each starts at 225.
    for (int i = 0; i < 16; ++i) {
        CL[std::size_t(i)] = 30;
        CL[std::size_t(i + 16)] = 160;
        CT[std::size_t(i)] = CT[std::size_t(i + 16)] = 45 + 12 * i;
    }
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(Qt::white);
    for (int r = 0; r < 32; ++r)
        p.drawText(int(CL[std::size_t(r)]) - 18, int(CT[std::size_t(r)]) + 8, QString::number(r + 1) + QLatin1Char('.'));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x6C, 0x6C, 0x6C));
    p.setBrush(Qt::NoBrush);
    for (int r = 0; r < 32; ++r)
        p.drawRoundedRect(QRectF(CL[std::size_t(r)] + 0.5, CT[std::size_t(r)] + 0.5, 99, 7), 2, 2);
    // Up to here the arrays hold the outlines' corners; from now on they hold the bars' corners.
    // Row 0 moves from 30,45 to 33,47, so a 94 by 4 bar stays inside its outline.
    for (int r = 0; r < 32; ++r) {
        CL[std::size_t(r)] += 3;
        CT[std::size_t(r)] += 2;
    }
}

WhatPlay::Int WhatPlay::tickX(Int note)
{
    static constexpr Int kOffsets[12] = {0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 25};
    // A negative remainder would index before the table.
    if (note < 0)
        throw platform::OutOfBoundsException("note " + std::to_string(note));
    // Note 61 gives 5 * 25 + 3 = 128; note 127 gives 265, still inside the 270-pixel width.
    return (note / 12) * 25 + kOffsets[note % 12];
}

void WhatPlay::SetKeyNoteSm(Int, Int note)
{
    // Computed before the painter opens, so a note that raises leaves the image untouched.
    const Int x = tickX(note);
    QPainter p(&GGG);
    p.fillRect(QRect(int(x), 0, 2, 5), QColor::fromRgb(kTick));
    PrgCOMM::ifOpen([&](PrgCOMM& page) {
        layerhost::LayerSumCon& strip = page.LSUM();
        // L_Count serves as the last index, capped at 31 because there are 32 bars.
        const Int last = std::min<Int>(strip.L_Count, 31);
        for (Int i = 0; i <= last; ++i) {
            const ButtonLayerClass* tile = strip.LYR(i);
            if (!tile)
                continue;
            const bool takes = tile->KeyL <= note && note <= tile->KeyR;
            // Bars follow the latest note alone, while ticks of earlier notes stay until the
            // timeout.
            p.fillRect(QRect(int(CL[std::size_t(i)]), int(CT[std::size_t(i)]), 94, 4),
                       QColor::fromRgb(takes ? kLit : kBackground));
        }
    });
    p.end();
    update();
    timerNT_.start();
}

void WhatPlay::clearMarks()
{
    QPainter p(&GGG);
    p.fillRect(QRect(0, 0, kWidth, 6), QColor::fromRgb(kCleared));
    update(QRect(0, 0, kWidth, 6));
    for (int r = 0; r < 32; ++r) {
        const QRect bar(int(CL[std::size_t(r)]), int(CT[std::size_t(r)]), 94, 4);
        p.fillRect(bar, QColor::fromRgb(kCleared));
        update(bar);
    }
}

void WhatPlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(kBackground));
    p.drawImage(0, 0, GGG);
}

void WhatPlay::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QWidget::keyPressEvent(e);
}

#include "editors/midi/MidiListClass.h"

#include "controls/CanvasSupport.h"
#include "midi/MIDI_Module.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/PathTexts.h"
#include "platform/Paths.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

MidiListClass::MidiListClass(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::Box);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::ClickFocus);
    verticalScrollBar()->setSingleStep(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
    Event_Open();
}

void MidiListClass::Event_Open() { rowHeight_ = 22; }

const QImage& MidiListClass::MoLCD_sm()
{
    static QImage picture = [] {
        QImage img = platform::pictureFile(platform::joinPath(platform::resourcesFolder(), "MoLCD_sm.png"));
        if (!img.isNull() && img.width() >= 240)
            return img;
        // A dark display face: deep blue-grey with a faint sheen at the top.
        QImage drawn(240, 22, QImage::Format_RGB32);
        QPainter p(&drawn);
        QLinearGradient g(0, 0, 0, 22);
        g.setColorAt(0, QColor(0x2C, 0x33, 0x3A));
        g.setColorAt(0.5, QColor(0x16, 0x1B, 0x20));
        g.setColorAt(1, QColor(0x0E, 0x11, 0x14));
        p.fillRect(drawn.rect(), g);
        return drawn;
    }();
    return picture;
}

void MidiListClass::DeleteAllRows()
{
    rows_ = 0;
    selected_ = -1;
    updateScrollBar();
    viewport()->update();
}

void MidiListClass::add_Row(const std::string& name)
{
    // More ports than the list can name: the rest are not shown (a name stored past the array
    // would be written out of its bounds).
    if (rows_ >= kNameSlots)
        return;
    ++rows_;
    PortName[std::size_t(rows_ - 1)] = name;
    updateScrollBar();
    viewport()->update();
}

void MidiListClass::Set_Ports_In()
{
    DeleteAllRows();
    // A count beyond the name array (65 entries) would read names that are not there.
    for (int64_t i = 1; i <= MIDI_Module::MIDIPORT_IN_COUNT && i < int64_t(MIDI_Module::MIDIPORT_IN_NAME.size()); ++i)
        add_Row(MIDI_Module::MIDIPORT_IN_NAME[std::size_t(i)]);
}

void MidiListClass::Set_Ports_Out()
{
    DeleteAllRows();
    for (int64_t i = 1; i <= MIDI_Module::MIDIPORT_OUT_COUNT && i < int64_t(MIDI_Module::MIDIPORT_OUT_NAME.size()); ++i)
        add_Row(MIDI_Module::MIDIPORT_OUT_NAME[std::size_t(i)]);
}

void MidiListClass::setListIndex(int row)
{
    if (row < -1 || row >= rows_)
        row = -1;
    if (row == selected_)
        return;
    selected_ = row;
    viewport()->update();
    if (Change)
        platform::guardEvent("port list", Change);
}

void MidiListClass::ROW_DRAW(bool selected, int64_t row, QPainter& g, int w, int h)
{
    QFont f = font();
    f.setPixelSize(12);
    QString number = QString::number(row + 1);
    QString name = row >= 0 && row < kNameSlots ? QString::fromStdString(PortName[std::size_t(row)]) : QString();
    if (selected) {
        g.fillRect(QRect(0, 0, w, h), QColor(0x00, 0x78, 0xD7));
        f.setBold(true);
        g.setFont(f);
        g.setPen(QColor(0xF0, 0xC6, 0x46));
        g.drawText(4, 15, number);
        g.setPen(QColor(0xFF, 0xFF, 0xFE));
        g.drawText(30, 15, name);
    } else {
        const QImage& pic = MoLCD_sm();
        g.drawImage(QRect(0, 0, w, h), pic, QRect(0, 0, 240, h));
        f.setBold(false);
        g.setFont(f);
        g.setPen(QColor(0xEC, 0xB6, 0x13));
        g.drawText(4, 15, number);
        g.setPen(QColor(0xF4, 0xF4, 0xF4));
        g.drawText(30, 15, name);
    }
    g.setPen(QColor(0x8F, 0x8F, 0x8F));
    g.drawLine(0, h - 1, w, h - 1);
}

void MidiListClass::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    int w = viewport()->width();
    int first = verticalScrollBar()->value();
    p.fillRect(viewport()->rect(), Qt::black);
    for (int row = first, y = 0; row < rows_ && y < viewport()->height(); ++row, y += rowHeight_) {
        p.save();
        p.translate(0, y);
        p.setClipRect(0, 0, w, rowHeight_);
        ROW_DRAW(row == selected_, row, p, w, rowHeight_);
        p.restore();
    }
}

void MidiListClass::mousePressEvent(QMouseEvent* e)
{
    int row = verticalScrollBar()->value() + static_cast<int>(CanvasSupport::pixelAt(e).y) / rowHeight_;
    if (row < 0 || row >= rows_)
        return;
    // A click chooses the row, the chosen one too: its port is opened again (after a device was
    // plugged in again, the row shows chosen while its port is not connected).
    if (row == selected_) {
        if (Change)
            platform::guardEvent("port list", Change);
        return;
    }
    setListIndex(row);
}

void MidiListClass::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBar();
}

void MidiListClass::updateScrollBar()
{
    int visible = std::max(1, viewport()->height() / rowHeight_);
    verticalScrollBar()->setRange(0, std::max(0, rows_ - visible));
    verticalScrollBar()->setPageStep(visible);
}

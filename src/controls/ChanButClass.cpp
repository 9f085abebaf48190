/*
 * Shows a channel's program number and name, and reports clicks on its two parts. SetCaptions
 * trims the name and lets FilterText split it by measured width; the resulting lines are what
 * PaintMe draws. Painting goes through keptFace, which compares a key of everything drawn with the
 * key of the kept picture and calls PaintMe only on a difference. A press sets DownAOn or DownBOn,
 * and the release raises the matching event before clearing both.
 */
#include "controls/ChanButClass.h"

#include "controls/CanvasSupport.h"
#include "controls/ControlDrawing.h"
#include "controls/MixerPictures.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

ChanButClass::ChanButClass(QWidget* parent) : QWidget(parent)
{
    // PaintMe fills the whole rectangle first, so Qt need not erase the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(58, 44);
}

// Neither splits the name again nor repaints. Set the font before SetCaptions, or the lines stay
// split by the widths of the earlier font.
void ChanButClass::InitializeMe(const std::string&, const std::string& font, Int size, const QColor& colour, bool bold,
                                Int)
{
    TextFont = font;
    FontSize = size;
    ForeColor = colour;
    Bold = bold;
}

QFont ChanButClass::font_() const
{
    QFont f(QString::fromStdString(TextFont));
    f.setPixelSize(int(FontSize));
    f.setBold(Bold);
    return f;
}

// Widths are always measured in the header's own font, also before its first paint: measured in
// some other font (a painter's default), a name set before the header first shows would split
// where its drawn lines do not fit, or fail to split where they would.
int ChanButClass::textWidth(const std::string& text) const
{
    return QFontMetrics(font_()).horizontalAdvance(QString::fromLatin1(text.data(), int(text.size())));
}

void ChanButClass::SetCaptions(Int number, const std::string& name)
{
    const auto first = name.find_first_not_of(" \t\r\n");
    const auto last = name.find_last_not_of(" \t\r\n");
    // A name of nothing but blanks gives an empty caption.
    nCaption = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    FilterText(nCaption);
    xNum = std::to_string(number);
    reDraw();
}

void ChanButClass::FilterText(const std::string& name)
{
    xCaptionT = name;
    xCaptionB.clear();
    if (textWidth(name) < 51)
        return;
    const auto s = name.find(' ');
    if (s != std::string::npos) {
        // A first space at the sixth character or later ends the top line: a too wide "GRAND
        // PIANO" has pos 6 and becomes "GRAND " and "PIANO".
        const std::size_t pos = s + 1; // counted from 1
        if (pos >= 6) {
            xCaptionT = name.substr(0, pos);
            xCaptionB = name.substr(pos);
            return;
        }
        // The first word is short, so the top line tries to take two words: "THE OLD ONE" becomes
        // "THE OLD " and "ONE" if the first part is under 53 pixels. If it is wider, the name
        // stays whole in xCaptionT and is left to the wrapping in PaintMe.
        const auto s2 = name.find(' ', s + 1);
        if (s2 == std::string::npos) {
            xCaptionT = name.substr(0, pos);
            xCaptionB = name.substr(pos);
        } else if (textWidth(name.substr(0, s2 + 1)) < 53) {
            xCaptionT = name.substr(0, s2 + 1);
            xCaptionB = name.substr(s2 + 1);
        }
        return;
    }
    // Without a space the cut falls before a capital, as in "SuperLead", which gives "Super" and
    // "Lead". Starting at index 2 keeps at least two characters on top; with no such capital the
    // name stays whole.
    for (std::size_t i = 2; i < name.size(); ++i) {
        if (name[i] >= 'A' && name[i] <= 'Z') {
            xCaptionT = name.substr(0, i);
            xCaptionB = name.substr(i);
            return;
        }
    }
}

void ChanButClass::PaintMe(QPainter& p)
{
    const int W = width(), H = height();
    p.fillRect(rect(), QColor(0x12, 0x22, 0x2B));
    p.drawImage(QPoint(0, 0), MixerPictures::picture("MixLab"));
    p.drawImage(QPoint(W - 15, 0), MixerPictures::picture("Edsmbut"));
    // Dark lines at the top and left with light ones at the bottom and right make the part look
    // sunken.
    auto bevel = [&](int x0, int y0, int x1, int y1) {
        p.setPen(QColor(0, 0, 0));
        p.drawLine(x0 + 1, y0, x1, y0);
        p.drawLine(x0, y0 + 1, x0, y1);
        p.setPen(QColor(0xCC, 0xCC, 0xCC));
        p.drawLine(x0 + 1, y1, x1, y1);
        p.drawLine(x1, y0 + 1, x1, y1 + 1);
    };
    if (DownBOn)
        bevel(W - 15, 0, W - 1, 15);
    if (DownAOn)
        bevel(0, 0, W - 1, H - 1);
    p.setFont(font_());
    const QFontMetrics m(p.font());
    const QString top = QString::fromLatin1(xCaptionT.data(), int(xCaptionT.size()));
    const QString bottom = QString::fromLatin1(xCaptionB.data(), int(xCaptionB.size()));
    p.setPen(QColor(0xEA, 0xEA, 0xEA));
    if (DownAOn) {
        // Pressed: one pixel lower, each line whole.
        p.drawText(QPoint(4, 13), QString::fromStdString(xNum));
        p.setPen(ForeColor);
        p.drawText(QPoint(4, 26), top);
        p.drawText(QPoint(4, 39), bottom);
    } else {
        p.drawText(QPoint(4, 12), QString::fromStdString(xNum));
        p.setPen(ForeColor);
        // The top line wraps at 50 pixels, its first baseline at 25.
        p.drawText(QRect(4, 25 - m.ascent(), 50, H), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, top);
        if (!bottom.isEmpty()) {
            if (m.horizontalAdvance(bottom) < 52)
                p.drawText(QPoint(4, 38), bottom);
            else
                p.drawText(QPoint(4, 39), m.elidedText(bottom, Qt::ElideRight, 50));
        }
    }
}

ChanButClass::FaceKey ChanButClass::faceKey() const
{
    // Whatever PaintMe reads must also be listed here, or a change to it would keep showing the
    // old picture. The cache keys of the two images make a replaced image count as a change.
    return {size(),
            devicePixelRatioF(),
            xNum,
            xCaptionT,
            xCaptionB,
            TextFont,
            FontSize,
            Bold,
            DownAOn,
            DownBOn,
            ForeColor.rgba(),
            MixerPictures::picture("MixLab").cacheKey(),
            MixerPictures::picture("Edsmbut").cacheKey()};
}

const QImage& ChanButClass::keptFace()
{
    FaceKey key = faceKey();
    if (face_.isNull() || !(key == faceKey_)) {
        face_ = controls::drawnPicture(size(), key.ratio, [this](QPainter& p) { PaintMe(p); });
        faceKey_ = std::move(key);
        ++drawings_;
    }
    return face_;
}

void ChanButClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, keptFace());
}

void ChanButClass::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = CanvasSupport::pixelAt(e).point();
    // The edit button's area is the last 15 columns and the top 16 rows: in a header 58 wide, x
    // from 43 and y up to 15.
    if (pt.x() > width() - 16 && pt.y() < 16)
        DownBOn = true;
    else
        DownAOn = true;
    reDraw();
}

void ChanButClass::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pt = CanvasSupport::pixelAt(e).point();
    // Row 0 and column 0 count as outside, so a release there raises nothing.
    const bool inside = pt.x() > 0 && pt.x() < width() && pt.y() > 0 && pt.y() < height();
    if (inside) {
        // The events go out while the header still shows itself pressed; a handler may close the
        // mixer and take the header with it, and what is gone is then neither released nor drawn.
        const QPointer<ChanButClass> self(this);
        if (DownAOn && showPRBanks)
            showPRBanks(*this);
        if (!self)
            return;
        if (DownBOn && showEdit)
            showEdit(*this);
        if (!self)
            return;
    }
    // Reached after a release outside too, so the header never stays pressed.
    DownAOn = DownBOn = false;
    reDraw();
}

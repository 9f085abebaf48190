#include "controls/KeptMenuBar.h"

#include <QAction>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>

namespace {
void keyNumber(std::string& key, qint64 n) { key.append(reinterpret_cast<const char*>(&n), sizeof n); }
void keyText(std::string& key, const QString& text)
{
    keyNumber(key, text.size());
    key.append(reinterpret_cast<const char*>(text.constData()), std::size_t(text.size()) * sizeof(QChar));
}
void keyRect(std::string& key, const QRect& r)
{
    for (int n : {r.x(), r.y(), r.width(), r.height()})
        keyNumber(key, n);
}
} // namespace

std::string KeptMenuBar::drawnKey() const
{
    std::string key;
    key.reserve(512);
    keyRect(key, rect());
    keyNumber(key, qint64(devicePixelRatioF() * 1000));
    keyNumber(key, qint64(reinterpret_cast<quintptr>(style())));
    keyNumber(key, palette().cacheKey());
    keyNumber(key, isActiveWindow());
    keyNumber(key, isEnabled());
    keyNumber(key, hasFocus());
    keyNumber(key, layoutDirection());
    keyText(key, font().key());
    for (QAction* a : actions()) {
        keyNumber(key, a->isVisible());
        if (!a->isVisible())
            continue;
        // What the item is drawn from: the style option Qt's paint makes of it, and its place.
        QStyleOptionMenuItem opt;
        initStyleOption(&opt, a);
        keyRect(key, actionGeometry(a));
        keyNumber(key, qint64(opt.state));
        keyNumber(key, opt.menuItemType);
        keyNumber(key, opt.checkType);
        keyNumber(key, opt.checked);
        keyText(key, opt.text);
        keyNumber(key, opt.icon.cacheKey());
        keyNumber(key, opt.palette.cacheKey());
        keyText(key, opt.font.key());
        keyNumber(key, a->isSeparator());
    }
    return key;
}

void KeptMenuBar::drawItems(QPainter& p)
{
    // As Qt's menu bar paints itself: each item in its place, the panel's frame, then the empty
    // rest of the bar.
    QRegion emptyArea(rect());
    for (QAction* a : actions()) {
        const QRect place = actionGeometry(a);
        if (!a->isVisible() || place.isEmpty())
            continue;
        emptyArea -= place;
        QStyleOptionMenuItem opt;
        initStyleOption(&opt, a);
        opt.rect = place;
        p.setClipRect(place);
        style()->drawControl(QStyle::CE_MenuBarItem, &opt, &p, this);
    }
    if (const int fw = style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this)) {
        QRegion border;
        border += QRect(0, 0, fw, height());
        border += QRect(width() - fw, 0, fw, height());
        border += QRect(0, 0, width(), fw);
        border += QRect(0, height() - fw, width(), fw);
        p.setClipRegion(border);
        emptyArea -= border;
        QStyleOptionFrame frame;
        frame.rect = rect();
        frame.palette = palette();
        frame.state = QStyle::State_None;
        frame.lineWidth = fw;
        frame.midLineWidth = 0;
        style()->drawPrimitive(QStyle::PE_PanelMenuBar, &frame, &p, this);
    }
    p.setClipRegion(emptyArea);
    QStyleOptionMenuItem menuOpt;
    menuOpt.palette = palette();
    menuOpt.state = QStyle::State_None;
    menuOpt.menuItemType = QStyleOptionMenuItem::EmptyArea;
    menuOpt.checkType = QStyleOptionMenuItem::NotCheckable;
    menuOpt.rect = rect();
    menuOpt.menuRect = rect();
    style()->drawControl(QStyle::CE_MenuBarEmptyArea, &menuOpt, &p, this);
}

void KeptMenuBar::paintEvent(QPaintEvent* e)
{
    // The bar's items are drawn over the window's ground, which the window lays under the bar
    // before it paints; the picture is laid on that same ground, so it is opaque and shows what
    // the bar drawn there shows. A ground that is not one colour is left to Qt's own paint.
    const QWidget* w = window();
    const QBrush ground = w->palette().brush(w->backgroundRole());
    // A bar too narrow for its items hides some behind its extension button: Qt's own paint
    // knows which.
    const auto* extension = findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"), Qt::FindDirectChildrenOnly);
    if (ground.style() != Qt::SolidPattern || !ground.isOpaque() || (w != this && w->autoFillBackground()) ||
        autoFillBackground() || isRightToLeft() || (extension && extension->isVisible())) {
        QMenuBar::paintEvent(e);
        return;
    }
    std::string key = drawnKey();
    keyNumber(key, qint64(ground.color().rgba()));
    const qreal ratio = devicePixelRatioF();
    if (kept_.isNull() || key != keptKey_) {
        kept_ = QImage(size().expandedTo(QSize(1, 1)) * ratio, QImage::Format_ARGB32_Premultiplied);
        kept_.setDevicePixelRatio(ratio);
        kept_.fill(ground.color());
        QPainter k(&kept_);
        k.setFont(font());
        drawItems(k);
        k.end();
        keptKey_ = std::move(key);
        ++drawings_;
    }
    QPainter p(this);
    p.drawImage(0, 0, kept_);
}

#pragma once
// Shared picture painters: the brushed-metal panel skin (many panels' back buffers) and the two
// label pictures of the setup pages.
#include <QImage>
#include <QString>

#include <functional>

class QPainter;

#include <cstdint>
#include <string>

namespace Graphics_Module {

// Paints the skin over the whole target: bands of aluminium every 115 rows (stretched across
// targets 1030 pixels or wider), a shading line down the left and a one-pixel frame.
void PunchGroupSkin(QImage& target);
// A page's ground of a size: black, the group skin over it and what `draw` paints on that, drawn
// once a run and shared under `kind` (it changes with the skin's picture), kept as the page keeps
// it: without alpha where it is opaque.
QImage keptGroupGround(const QString& kind, QSize size, const std::function<void(QPainter&)>& draw);
// The sunken divider between the two sections of a tall group panel: a black line at y, a dark
// band under it and a light line 5 pixels lower, across the given width.
void PunchSectionDivider(QImage& target, int y, int width);
// The same skin for the FX chain editor's rack panels.
void PunchFxcSkin(QImage& target);
// "Riff"-style title: bold 12 on the label ground, width x 14.
QImage f_DrawMltLabelLg(const std::string& text, int64_t width);
// A centred column caption, 11, width x 13.
QImage f_DrawMltLabelSmCnt(const std::string& text, int64_t width);

} // namespace Graphics_Module

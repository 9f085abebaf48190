// Value texts as they read on screen: a master value menu and a column of sample texts (degree
// sign, accented letter, signed and masked numbers).
#include "ScreenshotRegistry.h"

#include "tables/FXBoxValueTexts.h"
#include "tables/LayerValueTexts.h"
#include "model/MasterValueTexts.h"
#include "tables/SetupValueTexts.h"

#include <QFont>
#include <QMenu>
#include <QPainter>

namespace {

// Draws captions and their value texts in two columns, and builds menus from the value lists of
// given codes. The texts come straight from the table functions with fixed arguments, so the
// pictures depend on no stored object or open editor.
QImage sampleTexts()
{
    using namespace Mtn_Labels_Module;
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"LFO phase (other platforms)", PEPLFOPhase(2, false)},
        {"LFO phase (macOS)", PEPLFOPhase(2, true)},
        {"Pad parameter 23", SEP_PadParam(23)},
        {"Key tracking 113 / -113", PEP1KeyTrk(113) + "   " + PEP1KeyTrk(-113)},
        {"Envelope level adjust -3", PEPEnvDBAdj(-3)},
        {"Envelope time 2 / 3", PEPASR(2) + "   " + PEPASR(3)},
        {"FX gain -127 / -128", FX_Module::Let_FX_VALUELAB(49, 0, -127) + "   " + FX_Module::Let_FX_VALUELAB(49, 0, -128)},
        {"FX fine tune -5", FX_Module::Let_FX_VALUELAB(4, 0, -5)},
        {"FX room size 45", FX_Module::Let_FX_VALUELAB(13, 11, 45)},
    };
    // Each row takes 24 pixels, with 16 to spare: nine rows give a height of 232.
    QImage img(520, 24 * static_cast<int>(rows.size()) + 16, QImage::Format_ARGB32);
    img.fill(QColor(32, 32, 32));
    QPainter p(&img);
    QFont font("Arial");
    font.setPixelSize(12);
    p.setFont(font);
    // drawText takes the baseline, not the top. The first row sits at 24 and the ninth at 216,
    // which leaves 16 pixels below it.
    int y = 24;
    for (const auto& [caption, text] : rows) {
        p.setPen(QColor(160, 160, 160));
        p.drawText(12, y, caption);
        p.setPen(QColor(232, 232, 232));
        // fromStdString reads UTF-8, so the degree sign and accented letters have to arrive in
        // that encoding.
        p.drawText(260, y, QString::fromStdString(text));
        y += 24;
    }
    return img;
}

void menuOf(const screenshots::Output& out, const QString& file, int64_t code, int64_t first, int64_t last)
{
    QMenu menu;
    // Only the captions are used; the menu is there to be pictured, so its actions are connected
    // to nothing.
    for (const auto& item : Mtn_MIDI_MODE_Module::ValueMenuItems(code, first, last))
        menu.addAction(QString::fromStdString(item.caption));
    out.saveWidget(file, menu);
}

screenshots::Sheet sheet("value-texts", [](const screenshots::Output& out) {
    out.save("value-texts-samples.png", sampleTexts());
    menuOf(out, "value-texts-menu-poweroff.png", 233, 0, 5);
    menuOf(out, "value-texts-menu-switch.png", 240, -1, 8);
});

} // namespace

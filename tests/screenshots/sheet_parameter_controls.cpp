// Contact sheet of the parameter control: every kind in every domain's look preset, each at its
// minimum, middle and maximum, drawn into its own picture as a page would show it.
#include "ScreenshotRegistry.h"

#include "model/MacModule.h"
#include "controls/ColourScheme.h"
#include "controls/ControlDomains.h"
#include "controls/QvrVirPRGCont.h"
#include "support/ControlRows.h"

#include <QPainter>

namespace {

using testsupport::ControlRow;

// Value texts a musician would see, so the sheet reads like a panel rather than raw numbers.
class SheetLabels : public controls::LabelProvider {
public:
    // Layer and common texts pass their parameter number on to text(), which picks the wording.
    // The other arguments are ignored, so a label depends on nothing but the parameter and its
    // value.
    std::string Let_Layer_Label(int64_t, int64_t, int64_t p, int64_t v) override { return text(p, v); }
    std::string Let_PrgCommon_Label(int64_t, int64_t p, int64_t v) override { return text(p, v); }
    std::string Let_Zuv_Label(int64_t, int64_t, int64_t v) override { return std::to_string(v); }
    // Master, setup and arpeggiator labels pass 40, a number text() has no special case for, so
    // their values come out as plain numbers.
    std::string Let_MASTER_Label(int64_t, int64_t v) override { return text(40, v); }
    std::string Let_Setup_Label(int64_t, int64_t v) override { return text(40, v); }
    std::string Let_Arp_Label(int64_t, int64_t v) override { return text(40, v); }
    std::string Let_FX_VALUELAB(int64_t, int64_t, int64_t v) override { return std::to_string(v) + "%"; }
    std::string Let_FXMOD_VALUELAB(int64_t, int64_t, int64_t, int64_t, int64_t v, int64_t) override
    {
        return std::to_string(v);
    }

private:
    // Chooses the wording by parameter number. For 42 the sign decides: -64 gives "L64", 0 gives
    // "C" and 64 gives "R64". For 45, 0 is "Poly", 49 is still "Mono" and 50 is already "Legato".
    // Other numbers print the value itself.
    static std::string text(int64_t p, int64_t v)
    {
        if (p == 43)
            return v ? "ON" : "OFF";
        if (p == 45)
            return v == 0 ? "Poly" : (v < 50 ? "Mono" : "Legato");
        if (p == 42)
            return v == 0 ? "C" : (v < 0 ? "L" + std::to_string(-v) : "R" + std::to_string(v));
        return std::to_string(v);
    }
};

// Gives an answer for whatever it is asked, never an empty optional: number 0 returns the Wet/Dry
// entry, any other number the Mode entry. The first argument plays no part.
class SheetCatalogue : public controls::FxCatalogue {
public:
    std::optional<controls::FxParameter> parameter(int64_t, int64_t n) override
    {
        if (n == 0)
            return controls::FxParameter{"Wet/Dry", 0, 100, 0, 3};
        return controls::FxParameter{"Mode", 0, 2, 5, 0};
    }
};

// Joins a caption to the function that builds the row. The functions below share this one
// signature, so the sheet can call them in a loop. The name is also compared as text there, so
// renaming "drawbar" or "button" would switch off the rule that leaves them out of some domains.
struct Kind {
    const char* name;
    ControlRow (*row)(int64_t domainType);
};

ControlRow knob(int64_t d) { return testsupport::knobRow(d); }
ControlRow vslider(int64_t d) { return testsupport::vSliderRow(d); }
ControlRow hslider(int64_t d) { return testsupport::hSliderRow(d); }
ControlRow led(int64_t d) { return testsupport::ledRow(d); }
ControlRow box(int64_t d) { return testsupport::valueBoxRow(d); }
ControlRow panel(int64_t d) { return testsupport::panelRow(d); }
// The row builder for drawbars is not given a domain here, so the domain is written into the
// finished row.
ControlRow drawbar(int64_t d)
{
    auto row = testsupport::drawbarRow(0, 0, 74);
    row.domainType = d;
    return row;
}
ControlRow button(int64_t d) { return testsupport::buttonRow(d, d == 709 ? 275 : 83); }

// Three states of one control side by side on the editor background.
QImage states(const ControlRow& row, bool fx, bool modulated)
{
    // Gaps of 8 pixels lie between the states but not after the last: a row 80 wide gives a strip
    // of 3 * 88 - 8 = 256, with pictures at 0, 88 and 176.
    const int w = static_cast<int>(row.width), h = static_cast<int>(row.height);
    QImage strip(3 * (w + 8) - 8, h, QImage::Format_ARGB32);
    strip.fill(QColor::fromRgb(Global_Module::GetColor_EDIT()));
    QPainter p(&strip);
    for (int i = 0; i < 3; ++i) {
        // Each state gets a new control, so nothing from the previous value can remain in the next
        // picture.
        std::unique_ptr<QvrVirPRGCont> c;
        if (fx) {
            // In the FX case the control is not built from the row. The row supplies only the
            // strip's size and, through cntType, the parameter number, 1 for kind 5 and 0
            // otherwise.
            c = std::make_unique<QvrVirPRGCont>();
            c->InitFXR(0, 0, 80, 78);
            c->FXMoD = modulated;
            c->InitializeFX(1, row.cntType == 5 ? 1 : 0);
            c->InitializeFX(1, row.cntType == 5 ? 1 : 0);
        } else {
            c = testsupport::make(row);
        }
        // The middle is rounded up: 0 to 127 gives 64, and -64 to 63 gives 0. With a range of 0 to
        // 1 the middle is already 1, so the second and third pictures show the same value.
        const int64_t values[3] = {c->Min, c->Min + (c->Max - c->Min + 1) / 2, c->Max};
        c->SetValue(0, 0, values[i]);
        c->Repaint();
        p.drawImage(i * (w + 8), 0, c->ImageQ);
    }
    return strip;
}

} // namespace

static screenshots::Sheet sheet("parameter-controls", [](const screenshots::Output& out) {
    MacModule::MACX = true;
    // Both providers are global and are set before the first control is made, so the value texts
    // come from the classes above.
    controls::setLabelProvider(std::make_shared<SheetLabels>());
    controls::setFxCatalogue(std::make_shared<SheetCatalogue>());
    const Kind kinds[] = {{"knob", knob},     {"vertical slider", vslider}, {"horizontal slider", hslider},
                          {"LED", led},       {"value box", box},           {"panel", panel},
                          {"drawbar", drawbar}, {"button", button}};
    const struct {
        int64_t domainType;
        const char* name;
    } domains[] = {{709, "layer"},  {701, "common"},         {707, "organ"},          {711, "master"},
                   {713, "setup"}, {703, "FX modulation"}, {799, "info page"}};
    std::vector<screenshots::SheetCell> cells;
    for (const auto& d : domains) {
        std::vector<screenshots::SheetCell> domainCells;
        for (const auto& k : kinds) {
            const bool drawbarKind = std::string(k.name) == "drawbar";
            const bool buttonKind = std::string(k.name) == "button";
            // With these two rules the layer and organ domains show seven kinds, the common domain
            // all eight and the other four domains six each. That makes 46 cells, and the three FX
            // cells bring the last sheet to 49.
            if (drawbarKind && d.domainType != 707 && d.domainType != 701)
                continue;
            if (buttonKind && d.domainType != 709 && d.domainType != 701)
                continue;
            // The row is a fresh value in each pass, so the group changes below affect this one
            // cell only.
            ControlRow row = k.row(d.domainType);
            if (d.domainType == 703 && row.cntType != 11)
                row.group = 3; // function controls: they show the layer's function texts
            if (d.domainType == 711)
                row.group = 31; // global settings: the master value texts
            domainCells.push_back({QString("%1 %2 (min, mid, max)").arg(d.name, k.name), states(row, false, false)});
        }
        out.save(QString("parameter-controls-%1.png").arg(d.domainType),
                 screenshots::contactSheet(QString("Parameter controls: %1 look").arg(d.name), domainCells, 3));
        cells.insert(cells.end(), domainCells.begin(), domainCells.end());
    }
    std::vector<screenshots::SheetCell> fxCells = {
        {"FX box knob (min, mid, max)", states(testsupport::knobRow(705), true, false)},
        {"FX box value box (min, mid, max)", states(testsupport::valueBoxRow(705), true, false)},
        {"FX box modulated", states(testsupport::knobRow(705), true, true)}};
    out.save("parameter-controls-705.png", screenshots::contactSheet("Parameter controls: FX box look", fxCells, 3));
    cells.insert(cells.end(), fxCells.begin(), fxCells.end());
    out.save("parameter-controls.png", screenshots::contactSheet("Parameter controls by domain look", cells, 4));
    // Takes the sheet's providers out again, so that controls drawn later in the same process do
    // not get these invented texts.
    controls::setLabelProvider(nullptr);
    controls::setFxCatalogue(nullptr);
});

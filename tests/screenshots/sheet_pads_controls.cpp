// Contact sheet of the pads control: a pad panel's sixteen key and velocity boxes and the five
// common pads settings as their panels set them up, loaded from a pads block; then every kind of
// the control at its minimum, middle and maximum, and every button face released and pressed.
#include "ScreenshotRegistry.h"

#include "controls/ColourScheme.h"
#include "controls/ControlHost.h"
#include "controls/QvrCont.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/PadBlock.h"
#include "model/Program_Banks_Module.h"

#include <QPainter>

#include <memory>
#include <vector>

namespace {

using Int = int64_t;

struct Look {
    Int kind, width, height, valueLabWidth, align;
    bool bevel;
    Int sliderSize, backStyle;
};

std::unique_ptr<QvrCont> make(Int left, Int top, Int index, const char* caption, Int domainType, Int min, Int max,
                              Int param, Int group, Int pad, const Look& look)
{
    auto c = std::make_unique<QvrCont>();
    c->InitBounds(left, top, look.width, look.height, true, look.backStyle);
    c->InitParams(index, caption, domainType, min, max, group == 457 ? 0 : 1, 5555, 0, param, group, pad);
    c->InitApear(look.kind, look.valueLabWidth, look.align, look.bevel, true, look.sliderSize);
    return c;
}

// A panel ground: the edit colour with a lighter rim, as the pads panels lay their skin.
QImage panelSkin(int w, int h, const char* title)
{
    QImage skin(w, h, QImage::Format_ARGB32);
    skin.fill(QColor::fromRgb(Global_Module::GetColor_EDIT()));
    QPainter p(&skin);
    p.setPen(QColor(0x40, 0x44, 0x48));
    p.drawRect(0, 0, w - 1, h - 1);
    p.setPen(QColor(0xCB, 0xCB, 0xCB));
    QFont f("Arial");
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.drawText(10, 18, title);
    return skin;
}

// Hosts the controls on a panel skin and returns the host's picture.
QImage hosted(int w, int h, const char* title, std::vector<std::unique_ptr<QvrCont>>& controls)
{
    ControlHost host;
    host.resize(w, h);
    host.setSkin(panelSkin(w, h, title));
    std::vector<QvrVirPRGCont*> list;
    for (auto& c : controls)
        list.push_back(c.get());
    host.setControls(list);
    for (auto& c : controls)
        c->Put_Value();
    host.applyGlass();
    host.repaintAll();
    return host.backBuffer().copy();
}

// Three values of one control side by side on the edit colour.
QImage states(const std::function<std::unique_ptr<QvrCont>()>& build)
{
    auto probe = build();
    const int w = int(probe->width), h = int(probe->Height);
    QImage strip(3 * (w + 8) - 8, h, QImage::Format_ARGB32);
    strip.fill(QColor::fromRgb(Global_Module::GetColor_EDIT()));
    QPainter p(&strip);
    for (int i = 0; i < 3; ++i) {
        auto c = build();
        const Int values[3] = {c->Min, c->Min + (c->Max - c->Min + 1) / 2, c->Max};
        c->SetValue(values[i]);
        c->Repaint();
        p.drawImage(i * (w + 8), 0, c->ImageQ);
    }
    return strip;
}

// Every value of a button, its released face above its pressed face.
QImage faces(Int domainType, Int index, Int max)
{
    const int w = 34, h = 11;
    const int n = int(max) + 1;
    QImage strip(n * (w + 8) - 8, 2 * h + 4, QImage::Format_ARGB32);
    strip.fill(QColor::fromRgb(Global_Module::GetColor_EDIT()));
    QPainter p(&strip);
    for (int v = 0; v < n; ++v) {
        auto c = make(0, 0, index, "", domainType, 0, max, 103, 456, 0, {11, w, h, 0, 0, false, 0, 1});
        c->SetValue(v);
        p.drawImage(v * (w + 8), 0, c->ImageQ);
        c->PicDn();
        p.drawImage(v * (w + 8), h + 4, c->ImageQ);
    }
    return strip;
}

platform::ByteBuffer samplePads()
{
    platform::ByteBuffer pads(PadBlock::kMinSize);
    pads.setByte(19, 2);   // Note/Chords
    pads.setByte(22, 0);   // program 0: the current program
    pads.setByte(23, 0);
    pads.setByte(27, 10);  // channel 10
    pads.setByte(287, 0);  // velocity mode Auto
    pads.setByte(291, 1);  // single pad mode on
    const int chord[8] = {60, 64, 67, 71, 74, 255, 255, 255}; // pad 0: Cmaj9 and three empty keys
    for (int k = 0; k < 8; ++k) {
        pads.setByte(28 + k, chord[k]);
        pads.setByte(156 + k, 127 - 12 * k);
    }
    return pads;
}

} // namespace

static screenshots::Sheet sheet("pads-controls", [](const screenshots::Output& out) {
    Declaration_Module::CUR_CHANNEL = 0;
    auto& edit = Program_Banks_Module::MtnEDIT[0];
    const bool made = !edit;
    if (made)
        edit.create();
    edit->DAT_PAD = samplePads();

    // A pad panel: key k at (10, 32 + 30k), velocity k at (94, 32 + 30k).
    std::vector<std::unique_ptr<QvrCont>> pad;
    for (Int k = 0; k < 8; ++k) {
        const std::string key = "Key " + std::to_string(k + 1);
        pad.push_back(make(10, 32 + 30 * k, k, key.c_str(), 0, -1, 127, 107, 457, 0, {5, 76, 24, 40, 1, false, 100, 0}));
        pad.push_back(make(94, 32 + 30 * k, k + 8, "Velocity ", 0, 1, 127, 106, 457, 0, {5, 86, 24, 40, 1, false, 100, 0}));
    }
    const QImage padPanel = hosted(190, 280, "Pad 1", pad);
    out.save("pads-pad-panel.png", padPanel);

    // The common pads panel.
    const struct {
        const char* caption;
        Int param, min, max, valueWidth;
    } commons[] = {{"Pads Control", 103, -1, 2, 84},   {"Pads Channel", 102, -1, 16, 84}, {"Pads Program", 104, 0, 8191, 160},
                   {"Velocity Mode", 101, -1, 127, 70}, {"Single Pad Mode", 105, 0, 1, 70}};
    std::vector<std::unique_ptr<QvrCont>> shared;
    for (Int i = 0; i < 5; ++i) {
        const auto& r = commons[i];
        shared.push_back(make(10, 32 + 26 * i, i, r.caption, 711, r.min, r.max, r.param, 456, 0,
                              {0, 260, 18, r.valueWidth, 1, true, 100, 0}));
    }
    const QImage commonPanel = hosted(280, 172, "Pads", shared);
    out.save("pads-common-panel.png", commonPanel);

    // Every kind, on the velocity of pad 0 (1..127) and the velocity mode (-1..127).
    auto kind = [](Look look, Int param) {
        return [look, param] {
            return param == 106 ? make(0, 0, 8, "Velocity", 0, 1, 127, 106, 457, 0, look)
                                : make(0, 0, 3, "Vel Mode", 711, -1, 127, 101, 456, 0, look);
        };
    };
    std::vector<screenshots::SheetCell> cells = {
        {"pad panel (pad 1)", padPanel},
        {"common pads panel", commonPanel},
        {"value box (min, mid, max)", states(kind({5, 86, 24, 40, 1, false, 100, 1}, 106))},
        {"panel (min, mid, max)", states(kind({0, 150, 18, 70, 1, true, 100, 1}, 101))},
        {"knob (min, mid, max)", states(kind({3, 80, 78, 50, 0, false, 0, 2}, 106))},
        {"knob, bevel (min, mid, max)", states(kind({3, 80, 78, 64, 0, true, 0, 1}, 101))},
        {"horizontal slider (min, mid, max)", states(kind({2, 240, 34, 40, 0, true, 150, 1}, 106))},
        {"vertical slider (min, mid, max)", states(kind({4, 60, 150, 40, 0, true, 0, 1}, 106))},
        {"vertical slider, no bevel (min, mid, max)", states(kind({4, 60, 150, 40, 0, false, 0, 1}, 101))},
        {"LED (off, on, on)", states([] {
             return make(0, 0, 4, "Single Pad", 711, 0, 1, 105, 456, 0, {1, 90, 20, 40, 1, false, 0, 1});
         })},
        {"drawbar geometry, takes no press (min, mid, max)", states(kind({77, 40, 164, 30, 0, true, 0, 1}, 106))},
        {"faces 709/275 Main, Sub (up, down)", faces(709, 275, 1)},
        {"faces 709/292 Post, Pre (up, down)", faces(709, 292, 1)},
        {"faces 701/2 Auto, Main, Sub (up, down)", faces(701, 2, 2)},
        {"faces 701/3 Prg, Post, Pre (up, down)", faces(701, 3, 2)},
    };
    out.save("pads-controls.png", screenshots::contactSheet("Pads controls: panels, kinds and faces", cells, 3));
    if (made)
        edit.clear();
    else
        edit->DAT_PAD = {};
});

// Contact sheets of the self-drawn buttons, tiles, zone bars, progress feedback and algorithm
// grid, each widget in its states, on the dark backdrop of the windows that host them.
#include "ScreenshotRegistry.h"

#include "model/Declaration_Module.h"
#include "controls/AlgClass.h"
#include "controls/AlgGridClass.h"
#include "controls/ButtonChanClass.h"
#include "controls/ButtonInOutClass.h"
#include "controls/ButtonLayerClass.h"
#include "controls/KeyRangePicture.h"
#include "controls/Button_Class.h"
#include "controls/LayButtonClass.h"
#include "controls/NoteIndClass.h"
#include "controls/PBarClass.h"
#include "controls/ProgramCategoryNames.h"
#include "controls/ZoneKeyClass.h"
#include "controls/ZoneSumClass.h"
#include "controls/ZoneVelClass.h"
#include "model/MtnClass.h"

#include <QPainter>

namespace {

using screenshots::SheetCell;

// The widget drawn on a dark panel with a margin, as it stands in its window.
QImage onPanel(QWidget& w, QColor back = QColor(0x1E, 0x1F, 0x23))
{
    QWidget panel;
    panel.setAutoFillBackground(true);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, back);
    panel.setPalette(pal);
    // The 16 extra pixels are the 8 pixel margin on both sides: an 88 by 20 button gives a 104 by
    // 36 picture.
    panel.resize(w.width() + 16, w.height() + 16);
    QWidget* oldParent = w.parentWidget();
    w.setParent(&panel);
    w.move(8, 8);
    // Qt hides a widget when its parent changes, so it must be shown again before the panel is
    // grabbed.
    w.show();
    QImage img = panel.grab().toImage();
    w.hide();
    // The callers' widgets are local objects. Left under the panel, they would be deleted by its
    // destructor and then destroyed a second time by their own scope.
    w.setParent(oldParent);
    return img;
}

// Puts named programs and key maps into the store under the numbers that the channel buttons and
// layer tiles below refer to. An existing store is kept and only these entries are overwritten.
void fillStore()
{
    if (!Declaration_Module::MtnOBJ)
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    // Builds a 64 byte image with the name in front and the category in byte 30. The resize comes
    // first because the names are shorter than 30 characters and byte 30 would not exist yet; a
    // longer name would be overwritten there.
    auto program = [](int id, const std::string& name, int cat) {
        std::string img = name;
        img.resize(64, '\0');
        img[30] = static_cast<char>(cat);
        Declaration_Module::MtnOBJ->Program[id].DATA = platform::ByteBuffer::fromString(img);
    };
    program(12, "Grand Piano Concert", 1);
    program(258, "Warm Analog Pad", 3);
    program(40, "Fretless Bass", 2);
    std::string km = "Strings Ens";
    km.resize(22, '\0');
    Declaration_Module::MtnOBJ->KeyMap[12].DATA = platform::ByteBuffer::fromString(km);
    std::string km2 = "Violins Marcato";
    km2.resize(22, '\0');
    Declaration_Module::MtnOBJ->KeyMap[31].DATA = platform::ByteBuffer::fromString(km2);
    // Numbers 0 to 4 have a name and others give an empty string, so program 12 with category 1
    // reads Piano and program 40 with category 2 reads Bass. The range is tested before the table
    // is indexed.
    ProgramCategoryNames::install([](int64_t n) {
        static const char* const names[] = {"None", "Piano", "Bass", "Pad", "Lead"};
        return n >= 0 && n < 5 ? std::string(names[n]) : std::string();
    });
}

// Draws one button with a fixed dark face and light caption, so that the cells differ just in
// style, caption, width and pressed state. Style 102 is 25 pixels high whatever h says. The
// pressed look comes from setting mValue directly, without a mouse event.
QImage generalButton(long long style, const std::string& caption, bool pressed, int w = 88, int h = 20)
{
    Button_Class b;
    b.resize(w, style == 102 ? 25 : h);
    b.Style = style;
    b.Caption = caption;
    b.RC = b.GC = b.BC = 35;
    b.TextColor = QColor(235, 235, 235);
    b.FontSize = 11;
    b.mValue = pressed;
    return onPanel(b);
}

// Builds five contact sheets one after another, each from its own list of cells. The store is
// filled first, since later widgets refer to its programs and key maps by number. Many widgets are
// reused for several cells, which works because onPanel returns a finished image and gives the
// widget back to its old parent.
screenshots::Sheet buttons("buttons-tiles", [](const screenshots::Output& out) {
    fillStore();
    std::vector<SheetCell> cells;
    cells.push_back({"normal", generalButton(0, "Write", false)});
    cells.push_back({"normal pressed", generalButton(0, "Write", true)});
    {
        // Set up by hand because generalButton fixes the colours and leaves the caption centred.
        Button_Class b;
        b.resize(88, 20);
        b.RC = 96;
        b.GC = 96;
        b.BC = 96;
        b.Caption = "Category";
        b.NotCentered = true;
        b.FontSize = 11;
        b.TextColor = QColor(20, 20, 20);
        cells.push_back({"normal grey, left", onPanel(b)});
    }
    cells.push_back({"Belmar 100", generalButton(100, "Cancel", false)});
    cells.push_back({"Belmar 100 pressed", generalButton(100, "Cancel", true)});
    cells.push_back({"Belmar 101", generalButton(101, "OK", false)});
    cells.push_back({"Belmar 101 pressed", generalButton(101, "OK", true)});
    cells.push_back({"Belmar narrow", generalButton(100, "Go", false, 36)});
    cells.push_back({"Hesta", generalButton(102, "Multi", false)});
    cells.push_back({"Hesta pressed", generalButton(102, "Multi", true)});
    cells.push_back({"Hesta narrow", generalButton(102, "Edit", false, 44)});
    cells.push_back({"long caption", generalButton(100, "A caption far too long", false, 60)});
    // The states count from 0 but the titles from 1; each state is drawn released and then with
    // mDown set.
    for (int state = 0; state < 2; ++state) {
        ButtonInOutClass io;
        io.SetValue(state);
        cells.push_back({QString("in/out %1").arg(state + 1), onPanel(io)});
        io.mDown = true;
        cells.push_back({QString("in/out %1 pressed").arg(state + 1), onPanel(io)});
    }
    for (int state = 0; state < 2; ++state) {
        ButtonInOutClass io;
        io.resize(60, 12);
        io.OutMod = true;
        io.SetValue(state);
        cells.push_back({state ? "mode S" : "mode N", onPanel(io)});
    }
    out.save("buttons-small.png", screenshots::contactSheet("General and in/out buttons", cells, 6));

    std::vector<SheetCell> lists;
    // Channel 0 gets Grand Piano Concert and channel 1 Fretless Bass; the third button's channel
    // is not assigned a program here.
    Declaration_Module::CUR_Prg[0] = 12;
    Declaration_Module::CUR_Prg[1] = 40;
    Declaration_Module::CUR_CHANNEL = 0;
    for (int ch = 0; ch < 3; ++ch) {
        ButtonChanClass b;
        b.Index = ch;
        b.Open();
        // The current channel's colour and selection are set on the button itself, after Open.
        if (ch == 0) {
            b.RC = 31;
            b.GC = 31;
            b.BC = 40;
            b.Selected = true;
        }
        lists.push_back({ch == 0 ? "channel, current" : "channel", onPanel(b)});
    }
    {
        ButtonChanClass b;
        b.Index = 5;
        b.Open();
        b.mDown = true;
        lists.push_back({"channel pressed", onPanel(b)});
    }
    for (int i = 0; i < 3; ++i) {
        LayButtonClass b;
        b.resize(160, 20);
        b.setCaption(std::to_string(i + 1) + "   " + (i == 1 ? "Violins Marcato" : "Layer name"));
        b.SetValue(i == 1);
        lists.push_back({i == 1 ? "layer selector on" : "layer selector", onPanel(b)});
    }
    {
        PBarClass bar;
        bar.resize(237, 6);
        bar.Multip = 3;
        // The value climbs one step at a time, as it would during a running transfer, instead of
        // jumping to 40.
        for (int v = 1; v <= 40; ++v)
            bar.SetValue(v);
        lists.push_back({"progress, Multip 3", onPanel(bar)});
        PBarClass bar2;
        bar2.resize(237, 6);
        bar2.Multip = 2;
        bar2.Forecolor = QColor(5, 169, 165);
        bar2.BAckColor = QColor(3, 107, 105);
        for (int v = 1; v <= 70; ++v)
            bar2.SetValue(v);
        lists.push_back({"progress, Multip 2", onPanel(bar2)});
    }
    {
        NoteIndClass strip;
        strip.resize(237, 5);
        strip.Open();
        // Counting 60 as C4, note 36 is C2 (36 / 12 - 1 = 2) and 84 is C6.
        for (int n : {36, 48, 60, 64, 67, 72, 84})
            strip.set_Left(n);
        lists.push_back({"note marks C2..C6", onPanel(strip)});
    }
    out.save("buttons-lists.png", screenshots::contactSheet("Channel and layer buttons, progress, notes", lists, 2));

    std::vector<SheetCell> tiles;
    {
        // One tile serves all three pictures, so what is not set again carries over: the second
        // keeps the gain, key maps and envelope of the first, and the third keeps the blank name
        // and the index of the second. Reordering the blocks changes the pictures.
        ButtonLayerClass tile;
        tile.Index = 0;
        tile.Open();
        tile.Set_KeyMap(0, 12);
        tile.Set_KeyMap(1, 31);
        tile.Set_NameCap("Strings Layer");
        tile.Set_Gain("-3.0 dB");
        tile.Set_KeyZone(36, 96);
        tile.Set_ASR(40, 120, 200, 10, 60, 249);
        tiles.push_back({"layer tile", onPanel(tile)});
        // The index counts from 0, so 9 is the tile titled 10.
        tile.Index = 9;
        tile.Set_Mute(1);
        tile.Set_Solo(1);
        tile.Set_NameCap("   ");
        tile.Set_KeyZone(60, 60);
        tiles.push_back({"layer tile 10, muted and soloed, blank name", onPanel(tile)});
        tile.Set_Mute(2);
        tile.Set_Solo(0);
        // Key map number 0 empties the second slot and leaves just Strings Ens from slot 0.
        tile.Set_KeyMap(1, 0);
        tile.Set_Gain("0.0 dB");
        tile.Set_ASR(0, 0, 0, 0, 0, 0);
        tile.Set_KeyZone(0, 127);
        tiles.push_back({"layer tile, one key map, full range", onPanel(tile)});
    }
    out.save("tiles-layer.png", screenshots::contactSheet("Layer summary tiles", tiles, 1));

    std::vector<SheetCell> zones;
    {
        ZoneKeyClass bar;
        bar.Open();
        bar.Set_Zone(36, 96);
        zones.push_back({"key range C2-C7", onPanel(bar)});
        bar.Set_Zone(60, 60);
        zones.push_back({"key range one key", onPanel(bar)});
        bar.Set_Zone(0, 127);
        zones.push_back({"key range full", onPanel(bar)});
        // The low key lies above the high key, which stands for a range without keys.
        bar.Set_Zone(70, 60);
        zones.push_back({"key range empty", onPanel(bar)});
    }
    {
        ZoneSumClass strip;
        strip.Open();
        strip.SetZone({1, 2, 36, 96, 3});
        zones.push_back({"zone summary", onPanel(strip)});
        strip.mDown = true;
        zones.push_back({"zone summary pressed", onPanel(strip)});
        // Released again, because the strip is reused and the next cell shows the normal state.
        strip.mDown = false;
        strip.SetZone({255, 255, 48, 71, 16});
        zones.push_back({"zone summary, unknown program", onPanel(strip)});
    }
    // This is a picture and not a widget, so it needs no panel. Enlarging 269 by 18 three times
    // gives 807 by 54 pixels, and Qt's default fast scaling keeps the pixel edges sharp.
    zones.push_back({"keyboard C2-B4 at 3x", KeyRangePicture::build(36, 71).scaled(269 * 3, 18 * 3)});
    out.save("tiles-zones.png", screenshots::contactSheet("Zone key bars and summaries", zones, 2));

    std::vector<SheetCell> misc;
    // The pairs cover a wide range, a partial one, a single velocity, and one whose bottom (90)
    // lies above its top (20).
    for (auto [b, t] : std::vector<std::pair<int, int>>{{1, 127}, {40, 100}, {64, 64}, {90, 20}}) {
        ZoneVelClass vel;
        vel.Open();
        vel.Set_Zone(b, t);
        misc.push_back({QString("vel %1-%2").arg(b).arg(t), onPanel(vel)});
    }
    {
        AlgGridClass grid;
        grid.resize(185, 240);
        grid.Rows = 2560;
        grid.Open();
        grid.setListIndex(3);
        misc.push_back({"algorithm grid", onPanel(grid)});
        // The pick moves to 2560, equal to Rows, and with 2552 on top it sits eight rows further
        // down.
        grid.TopIndex(2552, false);
        grid.setListIndex(2560);
        misc.push_back({"grid at the end", onPanel(grid)});
    }
    {
        // The picture gets a size and nothing else, so the cell shows how it looks without an
        // algorithm.
        AlgClass pic;
        pic.resize(464, 90);
        misc.push_back({"algorithm picture (no diagram)", onPanel(pic)});
    }
    out.save("grid-velocity.png", screenshots::contactSheet("Velocity bars, algorithm grid and picture", misc, 4));
});

} // namespace

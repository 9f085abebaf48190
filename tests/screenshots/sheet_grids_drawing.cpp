// Contact sheets of the grids, scroll bars, envelope graphics, key-range strips, sliders, labels,
// displays and the small buttons, each filled as its host fills it.
#include "ScreenshotRegistry.h"

#include "controls/ButtonComClass.h"
#include "controls/EnvASRClass.h"
#include "controls/EnvClass.h"
#include "controls/EnvFMClass.h"
#include "controls/HSlider.h"
#include "controls/KeyZoneClass.h"
#include "controls/LCDClass.h"
#include "controls/LEDClass.h"
#include "controls/LabelClass.h"
#include "controls/LscrollClass.h"
#include "controls/MChannelClass.h"
#include "controls/MSButton.h"
#include "controls/MixCatClass.h"
#include "controls/MoonPanelClass.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/RenameContainer.h"
#include "controls/SMSlidVClass.h"
#include "controls/StatClass.h"
#include "controls/msCheckClass.h"

#include <QApplication>
#include <QPainter>

using screenshots::SheetCell;

namespace {

// Holds 24 names. The caption callbacks pick one by remainder with a literal 24, so adding or
// removing a name means changing that number in each of them.
const char* const kNames[] = {"Warm Analog Pad", "Concert Grand",  "Tine Dreams",    "Funky Clav",
                              "Full Drawbars",   "Silk Strings",   "Glass Choir",    "Saw Lead 5th",
                              "Deep Sub Bass",   "Brass Section",  "Orchestra Hit",  "Hybrid Motion",
                              "Fretless Bass",   "Steel Guitar",   "Acoustic Kit",   "Marimba Roll",
                              "Noise Sweep FX",  "Bright Upright", "Suitcase Mk I",  "Jet Organ",
                              "Cello Ensemble",  "Arctic Pad",     "Mono Squelch",   "Wobble Bass"};
// Holds 14 categories, indexed by remainder with a literal 14 in the same way.
const char* const kCats[] = {"Unassigned", "Piano",  "E.Piano", "Clav",   "Organ",     "Strings",    "Pad",
                             "Synth",      "Brass",  "Ensemble", "Hybrid", "Guitar/Bass", "Drums/Perc", "Misc"};

// The widget drawn on a dark panel, as the windows' transparent canvases show it.
QImage onPanel(QWidget& w, QColor panel = QColor(0x22, 0x24, 0x28))
{
    // The widgets drawn here are mostly never shown, so the style has to be applied by hand before
    // rendering. The picture takes the widget's current size, which must therefore be set before
    // the call.
    w.ensurePolished();
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(panel);
    QPainter p(&img);
    // Passing DrawChildren alone leaves out Qt's default DrawWindowBackground flag, so the panel
    // colour stays visible wherever the widget paints nothing.
    w.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// Supplies the grid's texts and category numbers by formula, so thousands of rows need no stored
// data. Row 4003 gives "Jet Organ" (4003 % 24 = 19) and "Ensemble" (20015 % 14 = 9). Row numbers
// must not be negative.
void fillProgramGrid(QvrPrgGridControl& g)
{
    g.GetCaption = [](int64_t v, int64_t kind) -> std::string {
        if (kind == 0)
            return std::to_string(v);
        if (kind == 1)
            return kNames[v % 24];
        if (kind == 2)
            return kCats[(v * 5) % 14];
        return "";
    };
    // Uses the same formula as the category text above, so number and text agree; change both
    // together. Since 5 and 14 share no factor, 14 consecutive rows go through all the categories.
    g.GetCatM = [](int64_t v) { return (v * 5) % 14; };
    g.GetCatS = [](int64_t v) { return v % 4; };
}

void gridsSheet(const screenshots::Output& out)
{
    std::vector<SheetCell> cells;

    QvrPrgGridControl prg;
    prg.resize(362, 424);
    prg.Initialize(40, 46, 144, 120, 4, QColor(0x03, 0x04, 0x05));
    prg.SetCustomColors(1, false);
    prg.ColorHeadFore = QColor(0xD1, 0xD1, 0xD1);
    fillProgramGrid(prg);
    prg.ChangeMode(0, {}, 8191, "All Programs:");
    prg.SetValue(4003, true);
    // The grids are drawn explicitly and their own buffer is taken, unlike the other widgets,
    // which go through onPanel. Callbacks, mode and selection are all set before this call.
    prg.DrawMe();
    cells.push_back({"Program grid: row 4,003 of 8,191 selected", prg.buffer()});

    QvrGridControl list;
    list.resize(300, 424);
    list.Initialize(40, 160, 100, 3, QColor(0x14, 0x16, 0x18));
    list.SetCustomColors(8, false);
    list.MultiSelect = true;
    list.GetCaption = [](int64_t v, int64_t c) -> std::string {
        if (c == 0)
            return std::to_string(v);
        // The offset of 5 makes this list start with "Silk Strings", so it differs from the
        // program grid beside it.
        if (c == 1)
            return kNames[(v + 5) % 24];
        return kCats[v % 14];
    };
    list.ChangeMode(0, {}, 2560, "Bank 2:");
    // Rows count from zero here, so 3 to 6 are the rows 4 to 7 named in the cell's title. The
    // selection is set directly, without mouse input.
    list.Row = 3;
    list.RowSel = 6;
    list.MultiSelectON = true;
    list.DrawMe();
    cells.push_back({"List grid, scheme 8, rows 4-7 selected", list.buffer()});

    QvrGridControl few;
    few.resize(300, 424);
    few.Initialize(40, 200, 0, 2, QColor(0x14, 0x16, 0x18));
    few.SetCustomColors(2, false);
    few.GetCaption = [](int64_t v, int64_t c) -> std::string {
        return c == 0 ? std::to_string(v) : std::string("Setup ") + kNames[v % 24];
    };
    // The list carries a leading 0 before the eight numbers 12 to 19, and the count passed is 8.
    // The value selected next, 15, is one of those numbers; its caption is "Setup Marimba Roll".
    few.ChangeMode(1, {0, 12, 13, 14, 15, 16, 17, 18, 19}, 8, "Multi Selector:");
    few.SetValue(15, false);
    few.DrawMe();
    cells.push_back({"List grid, scheme 2, all rows fit", few.buffer()});

    LscrollClass v;
    v.resize(16, 300);
    v.Max = 40;
    v.Value = 12;
    LscrollClass h;
    h.Orient = 1;
    h.resize(300, 16);
    h.Max = 100;
    h.Value = 60;
    h.GetCaption = [] { return std::string("60"); };
    // Sized to hold both bars: the vertical one ends at y 306 of 320, the horizontal one at x 328
    // of 330.
    QImage bars(330, 320, QImage::Format_ARGB32_Premultiplied);
    bars.fill(QColor(0x22, 0x24, 0x28));
    {
        QPainter p(&bars);
        p.drawImage(6, 6, onPanel(v));
        p.drawImage(28, 150, onPanel(h));
    }
    cells.push_back({"Drawn scroll bars", bars});

    out.save("grids_drawing-grids.png", screenshots::contactSheet("Grids and scroll bars", cells, 4));
}

// Puts each envelope, key-range strip and slider into a typical state by setting its fields
// directly, then renders it. Every widget is local, so no state carries from one cell to the next.
void envelopesSheet(const screenshots::Output& out)
{
    std::vector<SheetCell> cells;

    EnvClass amp;
    amp.resize(446, 100);
    amp.MaxX = 255;
    amp.MaxY = 100;
    amp.Event_Open();
    const int times[] = {0, 30, 60, 45, 90, 40, 70, 120};
    const int ampLevels[] = {0, 100, 80, 65, 60, 55, 40, 0};
    // Points count from 1, so entry 0 of both arrays is never read; the arrays need eight entries
    // for seven points.
    for (int k = 1; k <= 7; ++k) {
        amp.SetValueX(k, times[k]);
        amp.SetValueY(k, ampLevels[k]);
    }
    // Down and DownIndex imitate a point held by the mouse. They are set before Paint_Me so that
    // the drawing can show it.
    amp.Down = true;
    amp.DownIndex = 3;
    amp.Paint_Me(false);
    cells.push_back({"Amplitude envelope, breakpoint 3 held", onPanel(amp)});

    EnvClass env2;
    env2.resize(446, 100);
    env2.MaxX = 255;
    env2.MaxY = 200;
    env2.Event_Open();
    // With MaxY at 200 the middle is 100, so 180 lies 80 above the centre line and 60 lies 40
    // below it.
    const int bipolar[] = {100, 180, 60, 140, 100, 20, 110, 100};
    for (int k = 1; k <= 7; ++k) {
        env2.SetValueX(k, 25 + 20 * k);
        env2.SetValueY(k, bipolar[k]);
    }
    env2.Down = true;
    env2.DownIndex = 5;
    env2.Paint_Me(false);
    cells.push_back({"Envelope 2 (bipolar), breakpoint 5 held", onPanel(env2)});

    EnvASRClass asr;
    asr.resize(205, 48);
    asr.Event_Open();
    asr.SetValueX(1, 40);
    asr.SetValueX(2, 90);
    asr.SetValueX(3, 150);
    asr.Down = true;
    asr.DownIndex = 2;
    asr.Paint_Me(false);
    cells.push_back({"ASR envelope, attack held", onPanel(asr)});

    EnvFMClass fm;
    fm.Event_Open();
    const int rates[] = {0, 80, 45, 30, 60}, fmLevels[] = {0, 99, 70, 55, 0};
    for (int k = 1; k <= 4; ++k) {
        // The horizontal value is the rate turned round, so a faster rate gives a shorter segment:
        // rate 80 becomes 19, rate 30 becomes 69.
        fm.SetValueX(k, 99 - rates[k]);
        fm.SetValueY(k, fmLevels[k]);
    }
    fm.Down = true;
    fm.DownIndex = 2;
    fm.Paint_Me(false);
    cells.push_back({"FM operator envelope, point 2 held", onPanel(fm)});

    KeyZoneClass one;
    one.ChannelCount = 1;
    one.Initialize();
    // The upper key comes before the lower one: 84 is C6 and 36 is C2.
    one.SetValueLR(0, 84, 36);
    cells.push_back({"Key range: C2 to C6", onPanel(one)});

    KeyZoneClass many;
    many.ChannelCount = 4;
    many.Initialize();
    // The first three zones meet without gap or overlap over 0 to 127. The fourth covers the
    // single key 72, inside the second zone, which shows a one-key range and an overlap.
    many.SetValueLR(0, 59, 0);
    many.SetValueLR(1, 96, 60);
    many.SetValueLR(2, 127, 97);
    many.SetValueLR(3, 72, 72);
    // Counts from zero, so 1 is the layer 2 of the title.
    many.CurIndex = 1;
    cells.push_back({"Key zones of four layers, layer 2 current", onPanel(many)});

    QImage sliders(460, 130, QImage::Format_ARGB32_Premultiplied);
    sliders.fill(QColor(0x22, 0x24, 0x28));
    {
        // The enclosing block ends the painter before the finished image is put into a cell; the
        // composed images further down follow the same pattern.
        QPainter p(&sliders);
        SMSlidVClass hs;
        hs.CntType = 1;
        hs.resize(424, 10);
        hs.Min = 0;
        hs.Max = 103;
        hs.Event_Open();
        hs.SetValue(40);
        p.drawImage(10, 10, onPanel(hs));
        SMSlidVClass vs;
        vs.resize(10, 100);
        vs.Min = -100;
        vs.Max = 100;
        vs.Event_Open();
        // On a range of -100 to 100, a value of 50 lies three quarters of the way along.
        vs.SetValue(50);
        p.drawImage(10, 26, onPanel(vs));
        for (int i = 0; i < 3; ++i) {
            HSlider s;
            s.resize(130, 12);
            s.setMin(133);
            s.setMax(251);
            // Gives 133, 173 and 213, which puts the three sliders at the minimum and at about 34
            // and 68 percent of the range 133 to 251.
            s.SetValue(133 + 40 * i);
            p.drawImage(40, 30 + 20 * i, onPanel(s));
        }
    }
    cells.push_back({"Thin sliders and small horizontal sliders", sliders});

    out.save("grids_drawing-envelopes.png", screenshots::contactSheet("Envelopes, key ranges, sliders", cells, 2));
}

// Collects the small widgets, several of them composed onto one image per cell where a cell of
// their own would be mostly empty.
void smallSheet(const screenshots::Output& out)
{
    std::vector<SheetCell> cells;

    QImage leds(200, 40, QImage::Format_ARGB32_Premultiplied);
    leds.fill(QColor(0x22, 0x24, 0x28));
    {
        QPainter p(&leds);
        int x = 8;
        // The order 5, 4, 2 matches the mute, solo and green of the cell's title, each off and
        // then on. Six LEDs at steps of 22 from x 8 leave the held one at x 140.
        for (int type : {5, 4, 2}) {
            for (int value : {0, 1}) {
                LEDClass l;
                l.Typex = type;
                l.SetValue(value);
                p.drawImage(x, 14, onPanel(l));
                x += 22;
            }
        }
        LEDClass held;
        held.mDown = true;
        p.drawImage(x, 14, onPanel(held));
    }
    cells.push_back({"Mute, solo and green LEDs off/on; held", leds});

    QImage routing(180, 40, QImage::Format_ARGB32_Premultiplied);
    routing.fill(QColor(0x22, 0x24, 0x28));
    {
        QPainter p(&routing);
        int x = 6;
        // Each column shows one value in both button types, type 3 above type 2. After three steps
        // of 40 the held button lands at x 126.
        for (int v = 0; v < 3; ++v) {
            ButtonComClass b;
            b.TypeX = 3;
            b.SetValue(v);
            p.drawImage(x, 6, onPanel(b));
            ButtonComClass c;
            c.TypeX = 2;
            c.SetValue(v);
            p.drawImage(x, 22, onPanel(c));
            x += 40;
        }
        ButtonComClass d;
        d.mDown = true;
        p.drawImage(x, 6, onPanel(d));
    }
    cells.push_back({"FX routing buttons", routing});

    LCDClass prgDisplay;
    prgDisplay.resize(150, 82);
    prgDisplay.style = 1;
    // The labels exist before SetCaptions fills them. The large name label is added first, as the
    // name leads the caption list, though the small label at y -1 sits above it.
    prgDisplay.Add_Label(4, 21, 280, 20, false, 12, true, Qt::white);
    prgDisplay.Add_Label(4, -1, 87, 15, false, 9, false, QColor(0xE9, 0xE9, 0xE9));
    prgDisplay.Add_Label(1, 70, 107, 15, false, 9, false, QColor(0xE9, 0xE9, 0xE9));
    prgDisplay.Add_Label(80, 70, 81, 15, false, 9, false, QColor(0xE9, 0xE9, 0xE9));
    prgDisplay.SetCaptions({"4003 Saw Lead", "Synth", "Lead", "Layers: 2", "FM"}, 7, 2);
    cells.push_back({"Main window program display", onPanel(prgDisplay)});

    LCDClass common;
    common.resize(270, 38);
    common.Add_Label(0, 0, 280, 20, false, 14, true, Qt::white);
    common.Add_Label(3, 21, 87, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    common.Add_Label(93, 21, 107, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    common.Add_Label(206, 21, 81, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    common.SetCaptions({"Concert Grand", "Piano", "Grand", "Layers: 4"}, 1, 2);
    cells.push_back({"Program common display", onPanel(common)});

    LabelClass chord;
    chord.resize(74, 16);
    chord.Centered = true;
    chord.TextColor = Qt::white;
    chord.BackColor = Qt::black;
    chord.FontSize = 10;
    chord.HasBorder = true;
    chord.setCaption("Cmaj7");
    LabelClass read;
    read.resize(192, 18);
    read.TextColor = Qt::white;
    read.HasBackGround = true;
    read.setCaption("Repaints: 240");
    StatClass stat;
    stat.resize(190, 15);
    stat.setCaption("Program 4003 received");
    MixCatClass cat;
    cat.SetCatCap("Strings");
    QImage labels(220, 90, QImage::Format_ARGB32_Premultiplied);
    labels.fill(QColor(0x22, 0x24, 0x28));
    {
        QPainter p(&labels);
        p.drawImage(6, 6, onPanel(chord));
        p.drawImage(6, 28, onPanel(read));
        p.drawImage(6, 50, onPanel(stat));
        p.drawImage(100, 6, onPanel(cat));
    }
    cells.push_back({"Chord label, read-out, status text, mixer category", labels});

    MoonPanelClass moon;
    moon.resize(420, 56);
    moon.Caption = "PROGRAM COMMON";
    // Size and caption are in place before this call, the last one before the panel's picture is
    // read.
    moon.Event_Open();
    cells.push_back({"Title panel", moon.picture()});

    QWidget host;
    host.resize(700, 260);
    host.setStyleSheet("background: #3A3D44;");
    // Declared after its parent on purpose of lifetime: it is destroyed first and leaves the
    // host's child list, so the host does not try to delete an object that lives on the stack.
    RenameContainer rename(&host);
    // The host must be visible for its child panel to appear on screen, and the event pass below
    // completes the showing before the grab.
    host.show();
    rename.ShowMe("Bank", "Warm Analog Pad", 0, 0, 700, 260, 4200, 290);
    QApplication::processEvents();
    // Grabbing the host takes its children along, so the panel appears in place over the
    // background.
    cells.push_back({"Rename panel over its host", host.grab().toImage()});

    QImage midi(430, 60, QImage::Format_ARGB32_Premultiplied);
    midi.fill(QColor(0x2C, 0x2E, 0x33));
    {
        QPainter p(&midi);
        MSButton b;
        b.resize(198, 16);
        b.Style = 16;
        b.Caption = "MIDI PORT CONNECTIONS";
        b.topOffset = 0;
        p.drawImage(6, 6, onPanel(b));
        MSButton d;
        d.resize(198, 16);
        d.Style = 16;
        d.Caption = "SYSEX BUFFER SIZE";
        d.topOffset = 0;
        d.Down = true;
        p.drawImage(210, 6, onPanel(d));
        // The first check keeps its initial state and the second is switched on, which gives the
        // off and on pair.
        msCheckClass off, on;
        on.SetValue(true);
        p.drawImage(6, 32, onPanel(off));
        p.drawImage(30, 32, onPanel(on));
        MChannelClass ch;
        ch.SetChannel(9);
        p.drawImage(60, 33, onPanel(ch));
    }
    cells.push_back({"MIDI setup: silver buttons (up, held), LED check, channel", midi});

    out.save("grids_drawing-small.png", screenshots::contactSheet("Small widgets", cells, 2));
}

// Widgets are created only when the function runs, because this object is built during static
// initialisation, before a QApplication exists. The three sheets share nothing but the constant
// name tables, so their order does not matter.
screenshots::Sheet sheet("grids_drawing", [](const screenshots::Output& out) {
    gridsSheet(out);
    envelopesSheet(out);
    smallSheet(out);
});

} // namespace

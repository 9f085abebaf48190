// Contact sheets of the parameter canvases: the setup canvas in each kind, the layer-mix
// control, the FX-send rows, the layer and zone chooser and the mixer toolbar buttons.
#include "ScreenshotRegistry.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/JustCont.h"
#include "controls/ParControlRow.h"
#include "controls/ParameterLAY.h"
#include "controls/ParameterSTP.h"
#include "controls/QvrBut.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"

#include <QPainter>

namespace {

using screenshots::SheetCell;

// Draws a widget on a temporary panel with a margin of 8 pixels on each side, so an 80 by 24
// control gives a panel of 96 by 40. The widget is only borrowed: it keeps its size, but its
// position becomes 8, 8, and it goes back to the parent it had before.
QImage onPanel(QWidget& w, QColor back = QColor(0x1E, 0x1F, 0x23))
{
    QWidget panel;
    panel.setAutoFillBackground(true);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, back);
    panel.setPalette(pal);
    panel.resize(w.width() + 16, w.height() + 16);
    QWidget* oldParent = w.parentWidget();
    w.setParent(&panel);
    w.move(8, 8);
    // Changing the parent hides a widget in Qt, so it has to be shown again or the grab would hold
    // just the empty panel.
    w.show();
    QImage img = panel.grab().toImage();
    // The widget must leave the panel before the panel is destroyed. A QWidget deletes its
    // children, and the controls passed in here live on the caller's stack, so they would be
    // destroyed twice.
    w.setParent(oldParent);
    return img;
}

// Works for both ParameterSTP and ParameterLAY, which need only share these field names. It must
// run before Open(), as each caller below does; the value and its text are then given after
// Open().
template <class C>
void prepare(C& c, int w, int h, long long kind, long long align, long long min, long long max, long long vlw)
{
    c.resize(w, h);
    c.CntType = kind;
    c.Align = align;
    c.Min = min;
    c.Max = max;
    c.ValueLabWidth = vlw;
}

screenshots::Sheet sheet("parameter-canvases", [](const screenshots::Output& out) {
    std::vector<SheetCell> stp;
    {
        ParameterSTP s;
        prepare(s, 361, 24, 2, 1, 20, 400, 60);
        s.HasBevel = true;
        s.SliderSize = 280;
        s.Open();
        s.SetValue(180);
        s.ValueLabel = "180";
        stp.push_back({"riff slider 180", onPanel(s)});
        // The same control is drawn a second time, so its range, width and bevel carry over. The
        // held look comes from setting DownB directly, with no mouse event. The first picture is
        // already a finished image and does not change with it.
        s.DownB = 1;
        s.SetValue(20);
        s.ValueLabel = "20";
        stp.push_back({"riff slider at Min, held", onPanel(s)});
    }
    // Both boxes have the range 1 to 100, so Stop stands exactly at its maximum while Start shows
    // a value near the low end.
    for (auto [caption, value] : std::vector<std::pair<std::string, long long>>{{"Start", 12}, {"Stop", 100}}) {
        ParameterSTP b;
        prepare(b, 80, 24, 5, 1, 1, 100, 40);
        b.HasBevel = true;
        b.Caption = caption;
        b.Open();
        b.SetValue(value);
        b.ValueLabel = std::to_string(value);
        stp.push_back({QString::fromStdString("value box " + caption), onPanel(b)});
    }
    {
        ParameterSTP m;
        prepare(m, 120, 34, 0, 0, 0, 5, 100);
        m.Caption = "Mode";
        m.Open();
        m.ValueLabel = "Chord";
        stp.push_back({"menu box", onPanel(m)});
        for (int v = 0; v < 2; ++v) {
            ParameterSTP led;
            prepare(led, 60, 34, 1, 0, 0, 1, 40);
            led.Caption = "Latch";
            led.Open();
            led.SetValue(v);
            stp.push_back({v ? "LED on" : "LED off", onPanel(led)});
        }
        // The two ends and the middle of the range 0 to 127. The LL suffixes make the loop
        // variable a long long, the type that the kind and range arguments of prepare also have.
        for (long long v : {0LL, 64LL, 127LL}) {
            ParameterSTP k;
            prepare(k, 60, 80, 3, 0, 0, 127, 50);
            k.HasBevel = true;
            k.Caption = "Level";
            k.Open();
            k.SetValue(v);
            k.ValueLabel = std::to_string(v);
            stp.push_back({QString("knob %1").arg(v), onPanel(k)});
        }
        ParameterSTP v;
        prepare(v, 50, 170, 4, 0, 0, 127, 40);
        v.HasBevel = true;
        v.Caption = "Vel";
        v.Open();
        v.SetValue(100);
        v.ValueLabel = "100";
        stp.push_back({"vertical slider", onPanel(v)});
    }
    out.save("parameter-setup.png", screenshots::contactSheet("Setup parameter canvas", stp, 4));

    std::vector<SheetCell> lay;
    {
        ParameterLAY h;
        prepare(h, 130, 19, 0, 2, 0, 500, 130);
        h.Domain = 99;
        h.Open();
        h.ValueLabel = "Filter Cutoff";
        lay.push_back({"column header", onPanel(h)});
        ParameterLAY k1;
        prepare(k1, 171, 19, 0, 1, 0, 999, 170);
        k1.Open();
        k1.ValueLabel = "12 Strings Ens";
        lay.push_back({"key map box", onPanel(k1)});
        ParameterLAY led;
        prepare(led, 81, 14, 1, 1, 0, 1, 120);
        led.ParamType = 6;
        led.Open();
        led.SetValue(1);
        lay.push_back({"Stereo on", onPanel(led)});
        ParameterLAY k;
        prepare(k, 150, 78, 3, 0, 0, 127, 100);
        k.HasBevel = true;
        k.ParamType = 76;
        k.Open();
        k.SetValue(90);
        k.ValueLabel = "-3.0 dB";
        lay.push_back({"knob column", onPanel(k)});
        ParameterLAY b;
        prepare(b, 100, 30, 5, 0, 0, 100, 60);
        b.Open();
        b.SetValue(15);
        b.ValueLabel = "15";
        lay.push_back({"value box", onPanel(b)});
    }
    {
        // An edit program for channel 0 is put in place before the choosers are set up. One that
        // already exists is kept, as create() runs only on an empty slot.
        if (!Program_Banks_Module::MtnEDIT[0])
            Program_Banks_Module::MtnEDIT[0].create();
        JustCont c;
        c.resize(90, 20);
        c.ValueLabWidth = 80;
        c.CommandType = 1;
        c.Init();
        // The range is given after Init() and before the value, and the chosen 2 lies within 0 to
        // 3. The zone chooser further down is given no range of its own.
        c.SetMinMax(0, 3, false);
        c.SetValue(2);
        lay.push_back({"layer chooser", onPanel(c)});
        JustCont z;
        z.resize(70, 20);
        z.ValueLabWidth = 70;
        z.CommandType = 2;
        z.Init();
        z.SetValue(0);
        lay.push_back({"zone chooser", onPanel(z)});
    }
    {
        QWidget bar;
        bar.resize(270, 30);
        struct B {
            const char* caption;
            int command, offset, left;
        };
        // The bar is the parent of these buttons, yet the vector owns them. Being declared after
        // the bar, the vector is destroyed first, and each button then removes itself from the
        // bar. In the reverse order the bar would delete the buttons and the vector would delete
        // them again.
        std::vector<std::unique_ptr<QvrBut>> buttons;
        for (B b : {B{"Load", 80, 7, 19}, B{"Save", 81, 7, 59}, B{"Copy", 82, 6, 103}, B{"Paste", 83, 6, 143},
                    B{"MIDI", 84, 8, 187}, B{"Init", 85, 10, 231}}) {
            // Created as a child of the bar before the bar is shown, so the button appears
            // together with it when onPanel shows the bar, and no show() is needed here.
            auto q = std::make_unique<QvrBut>(&bar);
            q->Initialize(b.caption, b.command, QColor(70, 70, 70), QColor(32, 32, 32), QColor(255, 194, 0),
                          QColor(115, 115, 115), QColor(0, 0, 0), 0);
            q->leftOffset = b.offset;
            q->move(b.left, 8);
            buttons.push_back(std::move(q));
        }
        // Index 3 is Paste only because of the order of the list above; if the list is reordered,
        // this index and the caption below must follow.
        buttons[3]->Down = true;
        // The bar paints no background of its own, so the lighter colour passed here shows between
        // the buttons.
        lay.push_back({"mixer toolbar (Paste held)", onPanel(bar, QColor(40, 40, 44))});
    }
    out.save("parameter-layer-mix.png", screenshots::contactSheet("Layer-mix controls, choosers, mixer buttons", lay, 3));

    std::vector<SheetCell> rows;
    {
        if (!Declaration_Module::MtnOBJ)
            Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        for (auto [id, name] : std::vector<std::pair<int, std::string>>{{0, "Hall Rev"}, {1, "Tape Dly"}, {2, "Chorus"}}) {
            std::string image = name;
            // Pads the name with zero bytes to the full base size, so the chain data is a complete
            // block and not just a few letters long.
            image.resize(ObjFXChainClass::kBaseSize, '\0');
            Declaration_Module::MtnOBJ->FXXChain[id].DATA = platform::ByteBuffer::fromString(image);
        }
        ParControlRow row;
        row.resize(944, 114);
        row.Caption = "Send";
        row.Min = -1;
        row.Max = 120;
        // The function is set before Initialize() and gives the row a plain dark LabP of the
        // requested size. It refers to the row itself, which holds it, so the reference lasts as
        // long as it is needed there.
        row.MakeEraser = [&row](long long w, long long h) {
            row.LabP = QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32);
            row.LabP.fill(QColor(24, 24, 26));
        };
        row.Initialize();
        // Values climb by 8, from 0 to 120 at index 15, which is exactly Max; index 3 gets -1,
        // which is Min. The FX numbers run 0, 1, 2, 0 and so on, so they stay on the three chains
        // filled above.
        for (int i = 0; i <= 15; ++i) {
            row.SetValue(i, i == 3 ? -1 : i * 8);
            row.FXVal[static_cast<std::size_t>(i)] = i % 3;
        }
        rows.push_back({"aux send row (FX captions, 16 knobs)", onPanel(row)});
        row.hasFx = false;
        row.CaptionType = 69;
        for (int i = 0; i <= 15; ++i) {
            // Puts the stored value outside the range first, so that it differs from the new one
            // in each position. Control 0 would otherwise already hold its new value, since 0 * 8
            // and 0 * 6 are both 0.
            row.nValue[static_cast<std::size_t>(i)] = -999;
            row.SetValue(i, i * 6);
        }
        rows.push_back({"setup aux send row (percent, no FX captions)", onPanel(row)});
    }
    {
        ParControlRow sl;
        sl.resize(360, 160);
        sl.CntType = 4;
        sl.NumbOfControls = 5;
        sl.Caption = "Lvl";
        sl.Min = 0;
        sl.Max = 127;
        sl.HasBevel = true;
        sl.ParamType = 0;
        sl.Initialize();
        // Values rise in steps of 25, so index 5 gets 125, still within Max.
        for (int i = 0; i <= 5; ++i)
            sl.SetValue(i, i * 25);
        sl.DownB = 1;
        rows.push_back({"slider row", onPanel(sl)});
    }
    out.save("parameter-rows.png", screenshots::contactSheet("FX-send knob rows", rows, 1));
});

} // namespace

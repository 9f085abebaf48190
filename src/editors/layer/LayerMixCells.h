#pragma once
// What the layer mix windows (the layer mixer, the layer mix window and the layer arrangement
// window) share about one cell of one layer: reading the layer's value from the current
// channel's edit buffer, the rules that keep an edit from being applied, the FX mode a cell
// needs, the aux send ranges, applying an edit through the program editor's layer control,
// the value choices of a cell and how a cell shows a value.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class LEDClass;
class QObject;
class MtnProgClass;
class ParameterLAY;
class QKeyEvent;
class QPoint;
class QWidget;

namespace LayerMixCells {

using Int = int64_t;

// The current channel's edit buffer, or nullptr.
MtnProgClass* currentProgram();
// Its layer count, 0..32.
Int layerCount();
// Parameter p of layer row in the current channel's edit buffer (read from the layer image, so
// every layer answers, not only the decoded one); 0 without a program or outside the tables.
Int layerValue(Int row, Int p);

// ASR 2 and LFO 2 (91-95, 101-105) belong to the whole program while its Globals are on.
bool globalsGuarded(Int p);
bool globalsOn();
// Whether an edit of p is applied to a layer now: never for 301, not for the guarded numbers
// while the Globals are on.
bool editApplies(Int p);

// Whether parameter p is used under FX mode m of its layer (own-FX parameters in mode 1 or an
// unknown mode, aux sends in mode 1, "Use FX From Layer" in mode 2 or an unknown mode).
bool appliesInFxMode(Int p, Int m);
// The range of aux send 278 or 279 by its type (0 dB 0..120, 1 percent 0..100); nothing for
// another type.
std::optional<std::pair<Int, Int>> auxSendRange(Int p, Int row);

// Puts the value into the program editor's layer control of p for layer row of the current
// channel: the layer window's edit path (cache, edit buffer, views, parameter message).
void putLayerValue(Int p, Int row, Int v);

// The value choice of a cell: the FX chain selector (277), the algorithm bank (300), else the
// parameter's value menu built for the row's own layer at the screen point; a choice goes
// through putLayerValue unless the Globals guard refuses it or the choice is 999, which reads as
// the menu dismissed.
void chooseValue(Int p, Int row, Int x, Int y, Int value);

// Shows a value on a cell, key map box or switch of layer row, with its text.
void showValue(ParameterLAY& control, Int row, Int value);

// The keys a layer mix window takes for the control the pointer passed last (nullptr: none):
// Enter and Return open its value pop-up and count as not handled, the arrows step it and
// count as handled, with a control or without. Nothing for any other key.
std::optional<bool> controlKey(int code, ParameterLAY* target, const std::function<void(ParameterLAY&)>& popup);
// A window's key press: the codes in `own` go to handler (true: handled), every other key to
// the shared window key handler; a key neither takes is left to the window's parent.
void keyPress(QWidget& window, QKeyEvent* e, std::initializer_list<int> own, const std::function<bool(int code)>& handler);

// ---- The cells of a layer's row, as the layer mixer and the layer arrangement window make them ----
// Each takes a control the window has made and placed, and gives it what every window's cell of
// that kind has: its kind, limits, label widths and the row as its control index.
// A value cell: a slider with its caption and a 100-pixel value text.
ParameterLAY& valueCell(ParameterLAY& cell, Int row);
// A key map box of slot 0 or 1: the key map's ID and name, right-aligned, choosing from 0-999.
ParameterLAY& keyMapBox(ParameterLAY& box, Int slot, Int row);
// The Stereo switch of the row's layer.
ParameterLAY& stereoSwitch(ParameterLAY& control, Int row);
// The mute (red) and solo LEDs of a row at their place, with their tool tips; click gets the
// LED's new value.
LEDClass* muteLed(QWidget* parent, Int row, int left, int top, std::function<void(Int)> click);
LEDClass* soloLed(QWidget* parent, Int row, int left, int top, std::function<void(Int)> click);

// A click on a row's LED: a lit mute LED mutes the layer, a dark one unmutes it; a lit solo LED
// solos it. Rows without a layer (exists false) change nothing.
void muteClicked(Int row, Int lit, bool exists);
void soloClicked(Int row, Int lit, bool exists);
// The state the current channel's layer of row now has (0 without a channel).
Int muteState(Int row);
Int soloState(Int row);

// Opens the key map selector for slot's key map of the row's layer, at the screen point.
void chooseKeyMap(Int slot, Int row, const ParameterLAY& box, const QPoint& at);

// The cells of a window that the pointer names: each has a code; the pointer entering a cell
// names its code (a second key map box names itself on leaving, as it shows its name then). The
// window keeps the code last named (its ActCnt); the keys go to that code's cell while it shows.
class PointedCells {
public:
    void add(ParameterLAY* cell, Int code, bool namedOnLeaving = false);
    // Follows an Enter or Leave event of watched: code becomes the cell's code when it names it.
    void follow(const QObject* watched, bool entered, Int& code) const;
    // The cell of code while it is shown (not on another page, not a layer the program lacks):
    // a key stepping a cell out of sight would edit and send a value the musician cannot see, or
    // write a layer the program does not have.
    ParameterLAY* shown(Int code) const;

private:
    struct Entry {
        ParameterLAY* cell;
        Int code;
        bool namedOnLeaving;
    };
    std::vector<Entry> cells_;
};

} // namespace LayerMixCells

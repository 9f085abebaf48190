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

class MtnProgClass;
class ParameterLAY;
class QKeyEvent;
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
// through putLayerValue unless the Globals guard refuses it.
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

} // namespace LayerMixCells

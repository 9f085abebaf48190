#pragma once
// The control of the template kit: the shared parameter canvas, showing one value
// as a menu box, LED, horizontal slider, knob, vertical slider or value box, whose every change
// drives the layer parameters bound to it. Its content (caption, range, kind, bindings) is a
// kit::KitContent that the canvas, the property panel and the template reader fill; Init lays
// the control out for it.
//
// A press with Shift or Alt held is left to the canvas (which moves a control pressed with
// both); every press first raises MouseIn, so the canvas can show the control in its panel.
#include "controls/ParameterCanvas.h"
#include "model/KitControlContent.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ParameterKIT : public ParameterCanvas {
public:
    explicit ParameterKIT(QWidget* parent = nullptr);

    kit::KitContent content;

    // Raised at the start of every press, before the control handles it.
    std::function<void()> MouseIn;
    // Raised by every value change, before the bindings are driven.
    std::function<void(Int value)> ValueChange;

    // Takes range, kind and caption from the content and lays the control out again.
    void Init();
    // Stores the value, shows it and drives the active bindings.
    void valueChanged(Int v);
    void SetMinMax(Int min, Int max, bool redraw) override;

    // Where a binding's value goes: layer parameter, layer (from 0) and value, on the editor's
    // current MIDI channel. The kit window installs the program editor's layer controls here.
    using BindingDriver = std::function<void(Int parameter, Int layer, Int value)>;
    static void setBindingDriver(BindingDriver driver);
    // What a bound parameter holds now: layer parameter, layer (from 0) on the current channel,
    // or nothing when there is no such layer. The kit window installs the edit buffer's values.
    using BindingReader = std::function<std::optional<Int>(Int parameter, Int layer)>;
    static void setBindingReader(BindingReader reader);

    // The control stands where its parameter stands: when the first active binding whose
    // parameter can be read does not receive that parameter's value from the control's value,
    // the control takes the value that maps nearest onto it, shown and not reported. True when
    // the value changed. Run by Init, before every press and step, and by the kit window
    // whenever the edit buffer may have changed, so a step moves the parameter from where it is
    // by one step of the mapping.
    bool followBindings();
    // A step starts from the bound parameter's value.
    void Increment(Int step) override;

    // Raised at the release that ends a value box's drag, with the value it ended on (the kit
    // gives it no handler).
    std::function<void(Int value)> Mouse_UP;

    // The focus frame: the control the property panel shows is framed in violet.
    bool InFocus = false;
    void FocusSet(bool on);
    // Takes the focus frame away and asks for a repaint.
    void FocusOut();
    // Nothing to make or set: the value area's picture comes with the layout, and a kit control
    // has no menus of its own.
    void MakeBevel() {}
    // Replaces the value area's picture by a new bevel of that size.
    void DrawBevel(Int width, Int height) { LabP = bevel(width, height); }
    void SetMenus() {}
    // True while the canvas moves the control; the control's release clears it.
    bool Moving = false;

    // The properties every kit control starts with: 59 x 100, bevelled, slider 100 long,
    // value area 100 wide.
    void applyStartingProperties();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void release(Int x, Int y) override;
    void paintEvent(QPaintEvent* e) override;
    void Repaint(QPainter& g) override;
    void SetCaption(QPainter& g, const std::string& text) override;
    void ValueLab(QPainter& g, const std::string& text) override;

private:
    void driveBindings(Int v);
    // The caption kept as drawn on a clear picture of the face's size, and what it was drawn
    // from: the face is drawn on a clear picture with its caption first, so a new value lays
    // the caption's ink from here instead of shaping the caption again.
    QImage captionLayer_;
    QRect captionInk_;
    std::vector<Int> captionNumbers_;
    std::string captionText_;
};

#pragma once
// The key-zone window: one keyboard row per layer of the current channel's program, each with
// the layer's key range; dragging a row's low or high key is a layer edit of parameter 106 or
// 107 through the layer controls, as on the layer window. Kind "S" (setup zones) shows nothing.
// Its velocity twin VelZones is an empty window that nothing opens. Both keep their open flags
// (KeyZones_Win, VelZones_Win) at 1 exactly while shown and close on a mode change.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class KeyZoneStrip;
class Button_Class;

class KeyZones : public QWidget, public SingleWindow<KeyZones> {
    friend class SingleWindow<KeyZones>;

public:
    using Int = int64_t;

    void ShowMe(const std::string& kind);
    // Reads every row's range from the edit buffer again.
    void refreshRows();

    std::string Typex;
    Int CCount = 0;
    std::vector<KeyZoneStrip*> rows;
    Button_Class* ExitC = nullptr;
    static constexpr int kStripLeft = 35, kStripWidth = 596, kRowHeight = 17, kRowsTop = 40;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    KeyZones();
    // The strip's size: its design size until the layers of a program first lay it out.
    int stripWidth_ = 752, stripHeight_ = 338;
    void applyKey(Int row, Int parameter, Int key);
};

class VelZones : public QWidget, public SingleWindow<VelZones> {
    friend class SingleWindow<VelZones>;

public:
    void ShowMe(const std::string& kind) { Typex = kind; }
    std::string Typex;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    VelZones();
};

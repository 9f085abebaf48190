#pragma once
// The key-zone window: one key strip with a row per layer of the current channel's program, each
// row the layer's key range; dragging a row's low or high key is a layer edit of parameter 106 or
// 107 of that layer through the layer controls, as on the layer window. The rows are filled when
// the window is shown for a kind, from the program-common window's layer tiles (their count and
// each tile's key range). Kind "S" (setup zones) shows nothing.
// Its velocity twin VelZones is an empty window that nothing opens. Both keep their open flags
// (KeyZones_Win, VelZones_Win) at 1 exactly while shown and close on a mode change.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <cstdint>
#include <string>

class KeyZoneClass;
class Button_Class;

class KeyZones : public QWidget, public SingleWindow<KeyZones> {
    friend class SingleWindow<KeyZones>;

public:
    using Int = int64_t;

    void ShowMe(const std::string& kind);

    std::string Typex;
    Int CCount = 0;
    KeyZoneClass* KeyZ = nullptr;
    Button_Class* ExitC = nullptr;
    static constexpr int kStripLeft = 35;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    KeyZones();
    // Fills the rows with the tiles' ranges.
    void fillRows();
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

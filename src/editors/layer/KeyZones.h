#pragma once
// The key-zone window: one keyboard row per layer of the current channel's program, each with
// the layer's key range; dragging a row's low or high key is a layer edit of parameter 106 or
// 107 through the layer controls, as on the layer window. Kind "S" (setup zones) shows nothing.
// Its velocity twin VelZones is an empty window that nothing opens.
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class KeyZoneStrip;
class LayerBarButton;

class KeyZones : public QWidget {
public:
    using Int = int64_t;
    static KeyZones& instance();
    static bool exists();
    ~KeyZones() override;

    void ShowMe(const std::string& kind);
    // Reads every row's range from the edit buffer again.
    void refreshRows();

    std::string Typex;
    Int CCount = 0;
    std::vector<KeyZoneStrip*> rows;
    LayerBarButton* ExitC = nullptr;
    static constexpr int kStripLeft = 35, kStripWidth = 596, kRowHeight = 17, kRowsTop = 40;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    KeyZones();
    void applyKey(Int row, Int parameter, Int key);
};

class VelZones : public QWidget {
public:
    static VelZones& instance();
    static bool exists();
    ~VelZones() override;
    void ShowMe(const std::string& kind) { Typex = kind; }
    std::string Typex;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    VelZones();
};

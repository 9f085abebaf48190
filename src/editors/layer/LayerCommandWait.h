#pragma once
// The wait window of the layer commands: a small modal window with one line of white text on
// dark grey, shown while the instrument carries a command out. It closes itself after its
// period, or at once when the user clicks in it.
#include <QDialog>

#include <string>

class LayerCommandWait : public QDialog {
public:
    LayerCommandWait(const std::string& text, int periodMs, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

#pragma once
// The FX routing picture button of the auxiliary FX window: one word face of a family of two or
// three ("Main"/"Sub", "Post"/"Pre", "Auto"/"Main"/"Sub", "Program"/"Post"/"Pre"). A click steps
// the face (two faces toggle, three cycle) and raises ChangeValue.
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class ButtonComClass : public QWidget {
public:
    using Int = int64_t;
    explicit ButtonComClass(QWidget* parent = nullptr);

    Int TypeX = 3;
    Int Value = 0;
    std::string ValueLabel;
    bool mDown = false;

    std::function<void(Int value)> ChangeValue;

    void SetValue(Int value);
    // Takes a value of the family's range as if chosen; others are ignored.
    void PutValue(Int value);
    void reDraw(bool erase);
    // The face word for a family and value; null when it has none.
    static const char* faceWord(Int type, Int value);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void PicUp(QPainter& p);
    void PicDn(QPainter& p);
};

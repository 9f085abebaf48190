#pragma once
// The thin slider of the envelope, FM, pads and pattern panels, vertical or horizontal. Beyond a
// plain value it offers group moves: with GroupON a press asks the host for the start values of
// the linked items (SetGroups) and each drag step offers them shifted by the slider's travel.
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class SMSlidVClass : public QWidget {
public:
    using Int = int64_t;
    explicit SMSlidVClass(QWidget* parent = nullptr);

    Int mValue = 0;
    Int Min = 0;
    Int Max = 0;
    float Range = 0;
    Int nValue = 0;
    Int CntType = 0; // 0 vertical, other horizontal
    std::vector<Int> HSMem;
    Int HSMemX = 0;
    bool GroupON = false;
    // The slider's number within its host's set of sliders, or -1 for a slider that is no member
    // of a set: the wheel steps only a member.
    Int Index = -1;

    std::function<void(Int value)> Change;
    std::function<void()> SetGroups;
    std::function<void(const std::vector<Int>& values)> GroupChanged;

    Int Value() const { return mValue; }
    void setValue(Int v) { SetValue(v); }
    void SetMinMax(Int min, Int max);
    void SetValue(Int value);
    void Increment(Int step);
    Int GetValueV(Int y) const;
    Int GetValueH(Int x) const;
    void GroupChange();
    void reDraw(bool erase);
    double handlePos() const;
    void Event_Open();

    bool Event_MouseDown(Int x, Int y);
    void Event_MouseDrag(Int x, Int y);
    bool Event_KeyDown(int firstByte);
    bool Event_MouseWheel(Int dx, Int dy);

protected:
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void PaintSlidV(QPainter& p);
    void PaintSlidH(QPainter& p);
    bool opened_ = false;
    bool tracking_ = false;
};

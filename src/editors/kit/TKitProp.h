#pragma once
// The property panel of the template kit: shows one kit control (the current control,
// PIndex) and edits it in place: caption, range, kind, place and size, and the list of its
// layer parameter bindings. Every edit goes into the control at once; the grip strip at the
// top left moves the panel.
#include <QItemSelection>
#include <QPersistentModelIndex>
#include <QWidget>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class ParameterKIT;
class TKitCon;

class TKitProp : public QWidget {
public:
    using Int = int64_t;
    TKitProp(TKitCon* canvas, QWidget* parent = nullptr);

    Int PIndex = 0;
    // Makes control n current and fills the panel from it; a number past the last control
    // changes nothing, and one below the first leaves the panel on no control.
    void ShowMe(Int n);
    // Writes the whole panel into control index: the caption, the range fields' texts, place and
    // size, the kind chosen in the type list (-1 when none is) and every row of the parameter
    // list; then the control is built again and repainted. Showing a control ends with it, so
    // the control holds what the panel shows.
    void SetParControl(Int index);

    // Runs when the panel's "Hide" button hides it (the window re-captions its menu item).
    std::function<void()> hidden;

    // Pops the layer parameter chooser up at a screen point: the parameter, 9999 for "NONE",
    // or -1 when it was closed without a choice.
    static Int PopLayParInx(Int x, Int y);

    QTableWidget* list() const { return ListP_; }
    QLineEdit* captionField() const { return CaptionT_; }
    QLineEdit* minField() const { return MinT_; }
    QLineEdit* maxField() const { return MaxT_; }
    QLineEdit* leftField() const { return LeftT_; }
    QLineEdit* topField() const { return TopT_; }
    QLineEdit* widthField() const { return WidthT_; }
    QLineEdit* heightField() const { return HeightT_; }
    QComboBox* kindList() const { return TypeT_; }
    QComboBox* controlSelector() const { return TypePar_; }
    QPushButton* addParameterButton() const { return PushAdd_; }
    QPushButton* addControlButton() const { return PushA_; }
    QPushButton* hideButton() const { return PushO_; }
    QLabel* statusLine() const { return Stat_; }

    // Appends a binding row with default cells; it reaches the control with its first edit (or
    // when another row is written). Refused (said in the status line) when the list holds 401
    // rows.
    void AddParam();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill(Int index);
    void writeRow(int row);
    void writeRow(ParameterKIT& control, int row);
    void cellClicked(int row, int column);
    void cellChanged(int row, int column);
    void setCell(int row, int column, const QString& text);
    // One geometry field was typed into: that measure of the control changes, the others stay.
    void geometryEdited(QLineEdit* field);
    void kindChosen(int index);
    void showGeometry();
    bool inGrip(QPoint p) const;
    class ParameterKIT* current() const;

    TKitCon* canvas_;
    bool gon_ = false;
    bool drag_ON_ = false;
    QPoint cur_;
    QTableWidget* ListP_;
    // What the list showed chosen before the latest press in it: a layer parameter chooser
    // closed without a choice puts it back.
    QItemSelection pressSelection_;
    QPersistentModelIndex pressCurrent_;
    QLineEdit *CaptionT_, *MinT_, *MaxT_, *LeftT_, *TopT_, *WidthT_, *HeightT_;
    QComboBox *TypeT_, *TypePar_;
    QLabel* Stat_;
    QPushButton *PushAdd_, *PushA_, *PushO_;
};

#pragma once
// The six rows (label, number field, scroll bar) and the channel box that the parameter-message
// and command-message composers share. A number typed into a field reaches its scroll bar at the
// next key pressed in that field (Return, typically) when it lies in the bar's range; moving a bar
// writes its value into the field.
#include <QObject>

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

class ComposerRows : public QObject {
public:
    struct Row {
        const char* label;
        int minimum, maximum;
    };
    // Rows 0..5 at the form's places in parent; changed(n) runs after bar n moved.
    ComposerRows(QWidget* parent, const std::array<Row, 6>& rows, std::function<void(int)> changed);

    QScrollBar* ScrollP(int n) const { return bars_[std::size_t(n)]; }
    QLineEdit* TP(int n) const { return fields_[std::size_t(n)]; }
    QComboBox* ChnBox() const { return channel_; }
    int64_t value(int n) const;
    // The selected channel 0..15, or -1 when the typed text names none.
    int64_t channel() const;
    // The form's texts: the widget's own font at 12.
    static void useFormFont(QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QScrollBar*, 6> bars_{};
    std::array<QLineEdit*, 6> fields_{};
    QComboBox* channel_ = nullptr;
    std::function<void(int)> changed_;
};

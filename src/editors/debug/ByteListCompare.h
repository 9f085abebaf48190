#pragma once
// One byte-list comparison set of the developer dump windows: two lists side by side, one row
// per byte ("00007 =  64"), a scroll bar that selects the same row in both, and a text of the
// offsets at which the two listings differ. Each new listing fills the other side in turn and is
// compared with the one before over the length of the new listing, an offset that only the new
// one has counting as a difference.
#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QListWidget;
class QPlainTextEdit;
class QScrollBar;

class ByteListCompare : public QWidget {
public:
    // Lists of width listWidth and height listHeight; the difference text beside them is textWidth
    // wide (0: none, only the count line).
    ByteListCompare(QWidget* parent, int listWidth, int listHeight, int textWidth);

    void show(const std::string& bytes);
    QListWidget* list(int side) const { return lists_[std::size_t(side)]; }
    QScrollBar* bar() const { return bar_; }
    QPlainTextEdit* text() const { return text_; }
    int nextSide() const { return trig_; }
    const std::optional<std::string>& snapshot(int side) const { return slots_[std::size_t(side)]; }
    // The difference lines of the last comparison (" inx 7   V1  64   V2  65", one a line); an
    // offset that one dump lacks shows "-" for it.
    const std::string& differenceText() const { return diff_; }

private:
    std::array<QListWidget*, 2> lists_{};
    QScrollBar* bar_;
    QPlainTextEdit* text_ = nullptr;
    std::array<std::optional<std::string>, 2> slots_;
    int trig_ = 0;
    std::string diff_;
};

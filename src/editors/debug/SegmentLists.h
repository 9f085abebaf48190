#pragma once
// The byte-list windows for developers: "Zuv deb " and "Zone deb " (two lists), "Arp deb" (two
// lists and a reference list) and "Extra Data" (two lists; "GET FM" asks the instrument for the
// current layer's FM part). Each lists what a developer hands to it, one row per byte
// ("00007 =  64"), filling its two lists in turn, and marks the offsets at which the last two
// listings differ; nothing of the editor feeds them.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

class SegmentListWindow : public QWidget {
public:
    ~SegmentListWindow() override;
    // Each value kept as one byte (its low eight bits); the first difference goes to the title.
    void ShowBT(const std::vector<int64_t>& values);
    // List 0 and 1 the edit lists, 2 the reference list of the windows that have one.
    QListWidget* ListB(int index) const;
    QScrollBar* ScrollBar1() const { return scroll_; }
    QLabel* stat() const { return stat_; }
    int trig() const { return trig_; }
    const std::optional<std::string>& D(int slot) const { return slots_[std::size_t(slot)]; }

protected:
    struct ListPlace {
        int left, top, width, height;
    };
    struct Form {
        const char* title;
        int width;
        QRect stat;
        int statTextSize;
        ListPlace list0, list1;
        QPoint scrollBar;
    };
    explicit SegmentListWindow(const Form& form);
    QListWidget* addReferenceList(ListPlace place);

    // A fresh copy of the data in slot k, listed in list k.
    void listInto(int slot, const std::string& data);
    void flip() { trig_ = 1 - trig_; }
    // Offsets below n (and below both snapshots' lengths) at which slots 0 and 1 differ.
    std::vector<std::size_t> differences(std::size_t n) const;
    void selectBoth(std::size_t row);
    // Every difference selected in turn and appended to stat, each after a space.
    void markEvery(std::size_t n);

private:
    std::array<QListWidget*, 3> lists_{};
    std::array<std::optional<std::string>, 3> slots_;
    QScrollBar* scroll_;
    QLabel* stat_;
    int trig_ = 0;
};

class DebZuv : public SegmentListWindow, public SingleWindow<DebZuv> {
    friend class SingleWindow<DebZuv>;

public:
    // The first difference only, in stat.
    void ShowMB(const std::string& block);

private:
    DebZuv();
};

class DebFX : public SegmentListWindow, public SingleWindow<DebFX> {
    friend class SingleWindow<DebFX>;

public:
    void ShowMB(const std::string& block);

private:
    DebFX();
};

class DebARP : public SegmentListWindow, public SingleWindow<DebARP> {
    friend class SingleWindow<DebARP>;

public:
    void ShowMB(const std::string& block, const std::string& caption = {});
    // Into the reference list.
    void ShowMB_2(const std::string& block);
    QListWidget* reference() const { return ListB(2); }

private:
    DebARP();
};

class DebEXTRA : public SegmentListWindow, public SingleWindow<DebEXTRA> {
    friend class SingleWindow<DebEXTRA>;

public:
    // The title tells the length and the tick count (sixtieths of a second since the computer
    // started).
    void ShowMB(const std::string& block);
    QPushButton* GET;

private:
    DebEXTRA();
};

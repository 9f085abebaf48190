#pragma once
// The object byte-list windows: "Zuv deb" lists the organ part of every program the instrument
// sends while it is open, "Zone deb" every multi zone, "Arp deb" every arpeggiator part (those
// from the ROM slot in a reference list of their own), "Extra Data" every FM part ("GET FM" asks
// for the current layer's); each keeps the last two listings side by side and names the offsets
// at which they differ, each after a space (the organ window only the first, which it selects).
#include "platform/SingleWindow.h"

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class ByteListCompare;
class QLabel;
class QListWidget;
class QPushButton;

class SegmentListWindow : public QWidget {
public:
    ~SegmentListWindow() override;
    void ShowMB(const std::string& block);
    // Each value kept as one byte (its low eight bits).
    void ShowBT(const std::vector<int64_t>& values);
    // Into the reference list (windows that have one).
    void ShowMB_2(const std::string& block);
    ByteListCompare* lists() const { return lists_; }
    QListWidget* reference() const { return reference_; }
    QLabel* stat() const { return stat_; }

protected:
    // Listens to received dumps of this type and part; with a reference list, those from the ROM
    // slot (32) go there.
    SegmentListWindow(const char* title, int width, int type, int part, bool withReference = false,
                      bool firstDifferenceOnly = false);

private:
    bool firstDifferenceOnly_;
    ByteListCompare* lists_;
    QListWidget* reference_ = nullptr;
    QLabel* stat_;
    int tapKey_ = 0;
};

class DebZuv : public SegmentListWindow, public SingleWindow<DebZuv> {
    friend class SingleWindow<DebZuv>;
    DebZuv();
};

class DebFX : public SegmentListWindow, public SingleWindow<DebFX> {
    friend class SingleWindow<DebFX>;
    DebFX();
};

class DebARP : public SegmentListWindow, public SingleWindow<DebARP> {
    friend class SingleWindow<DebARP>;
    DebARP();
};

class DebEXTRA : public SegmentListWindow, public SingleWindow<DebEXTRA> {
    friend class SingleWindow<DebEXTRA>;

public:
    QPushButton* GET;

private:
    DebEXTRA();
};

#pragma once
// The segment byte-list windows: "Zuv deb" lists the organ part of every program the instrument
// sends while it is open, "Zone deb" every multi zone; each keeps the last two listings side by
// side and names the offsets at which they differ.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class ByteListCompare;
class QLabel;

class SegmentListWindow : public QWidget {
public:
    ~SegmentListWindow() override;
    void ShowMB(const std::string& block);
    // Each value kept as one byte (its low eight bits).
    void ShowBT(const std::vector<int64_t>& values);
    ByteListCompare* lists() const { return lists_; }
    QLabel* stat() const { return stat_; }

protected:
    // Listens to received dumps of this type and part.
    SegmentListWindow(const char* title, int width, int type, int part);

private:
    ByteListCompare* lists_;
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

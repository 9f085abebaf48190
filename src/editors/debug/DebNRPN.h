#pragma once
// The sent parameter-message list ("NRPNs"): one labelled line per parameter message the editor
// sends while the window is open.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QListWidget;

class DebNRPN : public QWidget, public SingleWindow<DebNRPN> {
    friend class SingleWindow<DebNRPN>;

public:
    using Int = int64_t;
    static constexpr int kMaxRows = 2000;
    ~DebNRPN() override;
    // Channel, domain, layer, segment, instance, page, value MSB, value LSB.
    void ShowMe(const std::array<Int, 8>& values);
    QListWidget* ListN() const { return list_; }

private:
    DebNRPN();
    QListWidget* list_;
    int tapKey_ = 0;
    std::array<std::array<Int, 10>, 16> registers_{};
};

#pragma once
// The parameter-message list ("NRPNs"): one labelled line per parameter message a developer
// hands to ShowMe; nothing of the editor feeds it.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QListWidget;
class QPushButton;

class DebNRPN : public QWidget, public SingleWindow<DebNRPN> {
    friend class SingleWindow<DebNRPN>;

public:
    using Int = int64_t;
    // Channel, domain, layer, segment, instance, page, value MSB, value LSB.
    void ShowMe(const std::array<Int, 8>& values);
    QListWidget* ListN() const { return list_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* clearButton() const { return clear_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    DebNRPN();
    QListWidget* list_;
    QPushButton* copy_;
    QPushButton* clear_;
};

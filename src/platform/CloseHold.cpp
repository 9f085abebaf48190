/*
 * An event filter on the top-level window refuses and remembers its close; the destructor removes
 * the filter, then closes the window.
 */
#include "platform/CloseHold.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

class CloseHold::Filter : public QObject {
public:
    explicit Filter(QWidget* window) : window_(window) { window->installEventFilter(this); }
    QPointer<QWidget> window_;
    bool asked_ = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Close) {
            asked_ = true;
            event->ignore();
            // Stops an outer hold's filter, which runs after this one, from seeing the close; the
            // destructor's close() reaches it later.
            return true;
        }
        return false;
    }
};

CloseHold::CloseHold(QWidget* widget)
{
    if (QWidget* window = widget ? widget->window() : nullptr)
        filter_ = new Filter(window);
}

CloseHold::~CloseHold()
{
    if (!filter_)
        return;
    QPointer<QWidget> window = filter_->window_;
    const bool asked = filter_->asked_;
    // Must come before close(), which this filter would refuse again.
    delete filter_; // removes the filter
    if (asked && window)
        window->close();
}

bool CloseHold::closeAsked() const { return filter_ && filter_->asked_; }

} // namespace platform

#pragma once
// The host pattern of the organ window's panels: one titled panel on the group skin showing a
// fixed list of parameter controls taken from the organ, layer and program-common control sets
// for the current MIDI channel. The host canvas does the drawing, strict hit test and forwarding
// of mouse, wheel, hover and keys; a panel adds its rectangle, its list, its captions and whether
// its controls defer their sends.
//
// Deferred sends: a panel that defers marks its controls when it is built (BlockDragSend). An
// organ control so marked stores each change without a message; after a drag step that changed
// the value, a release or a wheel turn the panel hands the control to the window's deferred send
// (handOff), which sends its value once, shortly after.
#include "controls/ControlHost.h"

#include <QRegion>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace organpanels {

using Int = int64_t;

// Which control set a listed number names.
enum class Set { Organ, Layer, Common };

struct Entry {
    Set set = Set::Organ;
    Int number = 0;
};

// The control of a set by number, or nullptr.
QvrVirPRGCont* controlOf(Set set, Int number);

class OrganPanel : public ControlHost {
public:
    explicit OrganPanel(QWidget* parent = nullptr);
    ~OrganPanel() override;

    // Builds the panel: its place, its list (marked for deferral when it defers), the skin with
    // the controls' glass and then its captions. The control sets must exist.
    void open();
    // Takes the deferral mark off the panel's layer and program-common controls (which other
    // editors show too); its organ controls keep theirs.
    void closePanel();

    // One control changed: redraw it here when the panel lists it (nothing otherwise, nor for a
    // hidden control of a set whose refresh passes hidden ones over).
    void Par_SetValueK(Int parameter) { repaintListed(Set::Organ, parameter); }
    void Par_SetValueC(Int parameter) { repaintListed(Set::Common, parameter); }
    void Par_SetValueL(Int parameter) { repaintListed(Set::Layer, parameter); }
    // Every listed control again.
    void DisplayMe() { repaintAll(); }

    // The number of the listed control strictly containing the point, or -1; a hidden one counts
    // only on a panel that hits hidden controls.
    Int FindControl(Int x, Int y) const;
    bool lists(Set set, Int number) const;
    const std::vector<Entry>& entries() const { return entries_; }

    // Where the panel hands a control whose send waits (the organ window's deferred send).
    std::function<void(QvrVirPRGCont& control)> handOff;

    Int channel() const override;
    Int layer() const override;

protected:
    // What a panel defines.
    virtual QRect place() const = 0;
    virtual std::vector<Entry> list() const = 0;
    virtual bool defers() const { return true; }
    // Whether a single refresh of a hidden control of that set leaves it as it was drawn (the
    // next whole repaint draws it again); by default the refresh lays its place again.
    virtual bool refreshSkipsHidden(Set) const { return false; }
    // Whether a wheel turn over no control ends here (true) or goes on to the window, which
    // leaves it: the column moves only by the page buttons and the scroll bar.
    virtual bool keepsStrayWheel() const { return true; }
    // The skin picture; default: the group skin. Its size is skinSize().
    virtual QImage makeSkin(int width, int height) const;
    // The size of the skin picture the controls take their glass from; default: the panel's.
    virtual QSize skinSize() const { return size(); }
    // What the panel shows of its finished skin; default: the skin at (0, 0), cut to the panel.
    virtual QImage shownSkin(const QImage& skin) const;
    // The skin as the EQ and miscellaneous panels show it: two pixels to the left, the two
    // rightmost columns keeping the skin laid at (0, 0) when the panel was built.
    QImage shiftedSkin(const QImage& skin) const;
    // Captions and labels on the skin, after the controls have taken their glass.
    virtual void decorate(QImage& skin) const = 0;

    void repaintListed(Set set, Int number);
    // A panel draws only its skin and its controls: a whole repaint lays again what changed.
    QRegion overlayArea() const override { return QRegion(); }
    static void drawText(QImage& skin, const QString& text, int x, int baseline, int size, bool bold,
                         QColor colour, bool italic = false);
    static QColor captionColour();

    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void hand(QvrVirPRGCont* control);
    std::vector<Entry> entries_;
};

} // namespace organpanels

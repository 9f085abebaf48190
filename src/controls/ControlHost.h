#pragma once
// The one host canvas of parameter controls, the base of every page and panel that shows them.
//
// It keeps a back buffer of the page: the skin (or the editor colour), then each visible control's
// picture copied unscaled at (Left, Top), then the page's own overlay. The skin is not laid where
// an opaque picture covers it (the picture replaces it there), and a paint copies only the part
// it exposes to the screen. It hit-tests strictly (Left < x < Left + width, Top < y < Top +
// Height, visible controls only; where controls overlap the one listed first takes the point,
// while the one listed last is drawn on top), forwards press / drag / release, wheel, hover, keys
// and focus to the control concerned with the host's channel and layer. What it draws after a
// forwarded press, drag, release, wheel turn or key is the page's choice (setInputDrawing): by default
// the control's picture is fetched and copied again after each; a page whose value changes come
// back through its own repaint of the control draws nothing after them, and at most copies, after
// a press, the picture a pressed LED or button left itself. A page subclass adds only its control
// list (setControls) and its own drawing (paintOverlay, or paintBackground for a skin of its own).
//
// Keys: Enter/Return and the arrow keys go to the control last under the pointer
// (controls::QVRACT) while controls::ACT_READY holds; other keys go to the widget's base.
// Wheel: one step per event, by the sign of the vertical delta; scrolling down is a positive
// delta for the control, so the "Scroll Down to Increase values" preference raises values.
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QvrVirPRGCont;

class ControlHost : public QWidget {
public:
    using Int = int64_t;

    explicit ControlHost(QWidget* parent = nullptr);
    ~ControlHost() override;

    // The controls shown, in painting order; borrowed (their page module owns them).
    void setControls(std::vector<QvrVirPRGCont*> controls);
    void addControl(QvrVirPRGCont* control);
    // Forgets every control without painting: for a page's destructor, before controls it owns
    // go (a destructor may run when nothing can be painted any more, at the end of the process).
    void releaseControls();
    const std::vector<QvrVirPRGCont*>& controls() const { return controls_; }

    // The MIDI channel and layer (or zone) passed to every control call.
    void setContext(Int channel, Int layer);
    virtual Int channel() const { return channel_; }
    virtual Int layer() const { return layer_; }
    // False while the store the controls read has nothing for the shown context (a page of a
    // zone the multi does not hold): the controls are then drawn as they stand, without asking
    // for their values, whose reads would fail.
    virtual bool valuesHeld() const { return true; }

    // The page's background picture, painted at (0, 0) under the controls.
    void setSkin(QImage skin);
    const QImage& skin() const { return skin_; }
    // Lays the part of the skin behind each shown control (every control, on a panel that glazes
    // hidden ones) into its picture (SetParamGlass), so controls look set into the panel; then
    // repaints the page.
    void applyGlass();
    // The same from a picture that is not (or not yet) the skin, without a repaint: a page that
    // glazes its controls from its bare skin and then shows another (its captions on it), or
    // glazes before its one setSkin, draws itself once.
    void glaze(const QImage& from);
    // The skin with the controls glazed from it, drawn once (setSkin then applyGlass draws twice).
    void setGlazedSkin(QImage skin);

    // The visible control strictly containing the point (host coordinates), or nullptr; on a
    // host that hits hidden controls too, any listed control there. Where controls overlap, the
    // one listed first.
    QvrVirPRGCont* controlAt(QPoint point) const;
    // A panel whose presses reach its controls whether they show or not (the sliders panel).
    void setHitsHiddenControls(bool on) { hitsHidden_ = on; }
    bool hitsHiddenControls() const { return hitsHidden_; }
    // A panel that draws every listed control, shown or not (its hit test still passes hidden
    // ones over unless it hits them too).
    void setDrawsHiddenControls(bool on) { drawsHidden_ = on; }
    // A panel whose hidden controls take the glass as well as its shown ones.
    void setGlazesHiddenControls(bool on) { glazesHidden_ = on; }
    // A panel whose pressed control takes no focus (no focus call, no frame); on by default.
    void setFramesFocus(bool on) { framesFocus_ = on; }

    // What the host draws itself after it forwarded a press, drag, release, wheel turn or key.
    enum class InputDrawing {
        // The control's picture fetched again (f_ImageX) and copied after each of them.
        EveryEvent,
        // After a press an LED or a button took: its picture copied as the press left it (the
        // pressed face), not fetched again. Nothing after a drag, a release, a wheel turn or a
        // key, nor after a press of any other kind: a value the control changed comes back
        // through the page's repaint of that control.
        PressedLedOrButton,
        // Nothing after any of them.
        Nothing,
    };
    void setInputDrawing(InputDrawing drawing) { inputDrawing_ = drawing; }
    InputDrawing inputDrawing() const { return inputDrawing_; }

    // Fetches one control's picture again (f_ImageX) and copies it into the back buffer, and
    // shows that place at once; with refresh false the screen shows it at the next paint there.
    void repaintControl(QvrVirPRGCont* control, bool refresh = true);
    // Rebuilds the whole back buffer.
    void repaintAll();
    // The same without showing it: the screen takes the new buffer wherever it is next painted.
    void rebuildBuffer();
    // Rebuilds one rectangle of the back buffer (skin, the visible controls over it, overlay)
    // and refreshes only that rectangle (with refresh false, at the next paint there).
    void repaintArea(QRect area, bool refresh = true);
    // The back buffer, brought up to date first when the page was out of sight at its last repaint.
    const QImage& backBuffer() const;
    // How many times the page has been drawn into its back buffer, whole or in part (how often a
    // change draws it, for tests and benchmarks).
    int drawings() const { return drawings_; }

    // While one is open, repaints of every host are only noted; when the last closes, each host
    // that was asked is drawn once, at its next paint. A change that touches many controls of many
    // pages (a layer shown) opens one, so no page is drawn twice for it.
    // A batch opened to show a window (drawShown) draws, as it closes, the pages of it that are in
    // sight at once, so the window shows its values as soon as it is open; the others are still
    // drawn when they come into sight.
    class RepaintBatch {
    public:
        explicit RepaintBatch(bool drawShown = false);
        ~RepaintBatch();
        RepaintBatch(const RepaintBatch&) = delete;
        RepaintBatch& operator=(const RepaintBatch&) = delete;
        // A batch for many changes of a window while it shows: as it closes, each page of it in
        // sight is drawn once, so its controls hold their values at once (the others when they
        // come into sight). None while the window does not show, where a page draws each change
        // at once as before.
        static std::unique_ptr<RepaintBatch> whileShown(const QWidget& window);
    };

    // The control that took the current press, if any.
    QvrVirPRGCont* pressedControl() const { return pressed_; }
    QvrVirPRGCont* focusedControl() const { return focused_; }

protected:
    // Default: the skin, else the editor background colour.
    virtual void paintBackground(QPainter& painter);
    // The page's own drawing over its controls; nothing by default.
    virtual void paintOverlay(QPainter& painter);
    // Draws the page now when its last repaint was left for later (it was out of sight), so its
    // controls hold the values they show; every input handler calls it before a control acts.
    void catchUp() const;
    // Draws the whole back buffer now, in sight or not; refresh: and shows what changed.
    void paintWhole(bool refresh = true);
    // Called after a control lost the focus; default: repaint that control. Also after a press,
    // drag, release, wheel turn or key while the page draws after every event
    // (InputDrawing::EveryEvent).
    virtual void controlHandled(QvrVirPRGCont* control);
    // The events whose drawing the page chooses.
    enum class Forwarded { Press, Drag, Release, Wheel, Key };
    // Called after a control handled one of them; taken: the press was taken (true for the
    // others). Draws what setInputDrawing chose.
    virtual void inputHandled(QvrVirPRGCont* control, Forwarded event, bool taken);
    // Copies the control's picture into the back buffer as it stands, without asking the control
    // to draw it again, and shows that place at once.
    void copyPictureAsItStands(QvrVirPRGCont* control);
    // Whether the release of a press the control took is passed on to it; default: yes.
    virtual bool releaseReaches(const QvrVirPRGCont&) const { return true; }
    // Where the overlay draws; a whole repaint lays it again every time. The default is the whole
    // page, so every whole repaint draws everything. A page whose background follows its skin
    // alone and whose overlay keeps to this area lets a whole repaint lay again only this area and
    // the places of controls whose pictures, places, visibility or focus changed since they were
    // last copied: the back buffer ends as a repaint of everything would leave it.
    virtual QRegion overlayArea() const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A page that goes out of sight (its window closed or hidden, another page shown) takes its
    // controls out of the keys' reach: an arrow key pressed in another window steps nothing of it.
    void hideEvent(QHideEvent* event) override;

private:
    // The key target (the control last under the pointer) is no longer one of ours to step.
    void dropKeyTarget();
    // What the back buffer holds of one control: the picture copied, where, and with the frame.
    struct Copied {
        const QvrVirPRGCont* control = nullptr;
        Int picture = 0; // the picture's cache key; 0 not shown, -1 not known (drawn over)
        QRect place;
        bool focused = false;
        // Where the picture covers the page wholly (every pixel opaque); empty when it does not.
        QRect covers;
        bool operator==(const Copied&) const = default;
    };
    // known: what was noted of the same control before, whose opacity is taken again when its
    // picture is the same one.
    Copied copiedOf(QvrVirPRGCont* control, const QImage* picture, const Copied* known = nullptr) const;
    // Lays the background over area, except where an opaque picture about to be drawn covers it.
    void layBackground(QPainter& painter, const QRegion& area);
    // Notes what the buffer now holds of the controls over place after a partial repaint.
    void noteCopied(QvrVirPRGCont* control, const QImage* picture);
    void forgetCopiedOver(QRect place, const QvrVirPRGCont* except);
    // A whole repaint limited to what changed; false when it cannot be (nothing kept yet).
    bool paintChanged(bool refresh);
    const QImage* fetchPicture(QvrVirPRGCont* control);
    // opaquePicture: the picture is known to be opaque throughout (its Copied covers its place).
    void drawPicture(QPainter& painter, QvrVirPRGCont* control, const QImage* picture, bool opaquePicture);
    void copyControl(QPainter& painter, QvrVirPRGCont* control);
    void ensureBuffer();
    void setFocusedControl(QvrVirPRGCont* control);
    bool outOfSight() const;
    // Leaves the repaint for the next paint (or the end of the open batch); true when it did.
    bool deferRepaint();

    std::vector<QvrVirPRGCont*> controls_;
    QImage skin_;
    QImage buffer_;
    Int channel_ = 0;
    Int layer_ = 0;
    QvrVirPRGCont* pressed_ = nullptr;
    bool hitsHidden_ = false;
    bool drawsHidden_ = false;
    bool glazesHidden_ = false;
    bool drawn(const QvrVirPRGCont& control) const;
    bool framesFocus_ = true;
    InputDrawing inputDrawing_ = InputDrawing::EveryEvent;
    // The control whose picture is copied as it stands (copyPictureAsItStands), while it is.
    const QvrVirPRGCont* asItStands_ = nullptr;
    // A button whose pressed face the host copied at the press, until its release.
    const QvrVirPRGCont* pressedFace_ = nullptr;
    // A pressed control drawn again, while its press lasted, with the look it has while held.
    const QvrVirPRGCont* heldDrawn_ = nullptr;
    QvrVirPRGCont* focused_ = nullptr;
    bool skinOpaque_ = false;
    bool stale_ = false; // a repaint was left for the next paint, the page being out of sight
    // What the back buffer holds, control by control, when it holds a whole repaint.
    std::vector<Copied> copied_;
    bool wholeKept_ = false;
    Int groundKey_ = 0; // the editor colour the background was laid on
    int drawings_ = 0;
};

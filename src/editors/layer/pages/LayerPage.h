#pragma once
// The frame every layer editor page shares: one titled panel on the group skin that shows a fixed
// list of parameter controls of the layer (or program-common) control set for the current MIDI
// channel and layer. The host canvas does the drawing, hit test and forwarding; a page adds its
// rectangle, caption, control list and anything it draws on its skin.
//
// The page holds the controls it shows (not bare numbers), so what it draws, what it hit-tests
// and where it forwards input are always the same control. A hidden control is never hit; the
// layer, key map, output, layer FX and amp envelope pages do not draw it either, while the other
// pages draw every listed control in a whole repaint (the algorithm page, LRC_ALGPCon, also when
// one value changes).
#include "controls/ControlHost.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace layerpages {

using Int = int64_t;

// Which control set a listed number names.
enum class ControlSet { Layer, Common };

struct PageEntry {
    ControlSet set = ControlSet::Layer;
    Int number = 0;
};

class LayerPage : public ControlHost {
public:
    // rectEntry < 0: the host places the page itself (the header bar).
    LayerPage(int rectEntry, QString caption, QWidget* parent = nullptr);

    // Takes the page's rectangle, builds the skin and gives each visible control its glass.
    // The control sets must exist (start-up builds them before any window).
    virtual void open();

    // One control changed: redraw it (nothing when it is not on this page, or hidden on a page
    // that does not draw hidden controls).
    void Par_SetValueL(Int parameter);
    void Par_SetValueC(Int parameter);
    // Shows or hides one layer control of the page; hidden, the skin shows in its place.
    void Par_SetVisibleL(Int parameter, bool visible);
    // The whole page again at its next paint.
    void update_Group();

    // The number of the visible control strictly containing the point, or -1.
    Int FindControl(int x, int y) const;

    // The number of the control the last press landed on (-1 for bare skin), whether or not it
    // took the press; 0 before the first press. A release leaves it as it is: the next press
    // sets it again. The drag and the release of a taken press go to that control (the host's
    // pressed control); a press not taken gets neither.
    Int Cur_Cnt = 0;

    const std::vector<PageEntry>& entries() const { return entries_; }
    bool lists(ControlSet set, Int number) const;
    int rectEntry() const { return rectEntry_; }
    const QString& caption() const { return caption_; }
    // Where the caption stands on the skin, and its size in pixels.
    int capLeft() const { return capLeft_; }
    int capTop() const { return capTop_; }
    int textSize() const { return textSize_; }

    Int channel() const override;
    Int layer() const override;

protected:
    void setEntries(std::vector<PageEntry> entries);
    // The title drawn on the skin (taken when the page opens).
    void setCaption(QString caption) { caption_ = std::move(caption); }
    // The skin picture of the page's size; default: group skin, then the caption.
    virtual QImage makeSkin(int width, int height) const;
    // Writing on the skin after the glass is taken (labels); default: nothing.
    virtual void decorateSkin(QImage& skin) const { drawCaption(skin); }
    void drawCaption(QImage& skin) const;

    int capLeft_ = 26;
    int capTop_ = 21;
    int textSize_ = 12;

    // For a page whose whole repaint draws every listed control, shown or not, while a value's
    // repaint of a hidden one draws nothing; the hit test passes hidden ones over all the same.
    void drawHiddenOnWholeRepaint();

    // Whether a shown control takes the skin under it as its ground when the page opens.
    virtual bool takesGlass(const QvrVirPRGCont&) const { return true; }

    // The control an entry names; a page with a control of its own answers for it.
    virtual QvrVirPRGCont* controlOf(const PageEntry& e) const;
    // The same, failing with the nil-object failure where there is none.
    QvrVirPRGCont* existingControl(const PageEntry& e) const;
    // A page draws only its skin and its controls: a whole repaint lays again what changed.
    QRegion overlayArea() const override { return QRegion(); }
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The skin before it is written on (the controls' glass) and written (the page's skin).
    struct Skins {
        QImage ground, written;
    };
    Skins keptSkins() const;
    void repaintListed(ControlSet set, Int number);

    int rectEntry_;
    bool valueSkipsHidden_ = false;
    QString caption_;
    std::vector<PageEntry> entries_;
};

// Helper for the pages' lists.
std::vector<PageEntry> layerRange(Int first, Int last);
std::vector<PageEntry> layerList(std::initializer_list<Int> numbers);

} // namespace layerpages

/*
 * Builds a fixed panel of buttons and turns their clicks into calls to functions the host has set.
 * The constructor makes the buttons through one helper, ties a click handler to each and stores
 * the view and category buttons under their indexes, so the two lookups at the end find them by
 * the numbers the handlers report. The handlers read the host's functions at click time, so these
 * may be set or replaced after construction, and a click with none set does nothing.
 */
#include "controls/FX_Xat_selector.h"

#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"

#include <vector>

namespace {

Button_Class* panelButton(QWidget* parent, const std::string& caption, int left, int top)
{
    // The parent widget owns the button and deletes it.
    auto* b = new Button_Class(parent);
    b->Caption = caption;
    b->FontSize = 11;
    b->Style = 100;
    b->TextColor = QColor(255, 255, 255);
    b->setGeometry(left, top, 84, 20);
    // Reached with the Tab key; Return or Enter then clicks it.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

struct Place {
    int index, left, top;
};
// Columns lie 91 apart and rows 32 apart; the order is by place, not by index, so the third column
// holds 5, 8, 11, 14 and 17.
constexpr Place kCategoryPlaces[] = {
    {1, 0, 56},    {2, 91, 56},  {5, 182, 56},  {3, 0, 88},    {4, 91, 88},   {8, 182, 88},
    {6, 0, 120},   {7, 91, 120}, {11, 182, 120}, {9, 0, 152},  {10, 91, 152}, {14, 182, 152},
    {12, 0, 184},  {13, 91, 184}, {17, 182, 184}, {15, 0, 216}, {16, 91, 216},
};

} // namespace

std::string FX_Xat_selector::GetFXCatName(Int index)
{
    static const char* const names[] = {"---",        "Reverb",     "Chorus",   "Flanger", "Phaser", "Tremolo",
                                        "Panner",     "Organ",      "Delay",    "Echo",    "Distortion",
                                        "Compressor", "Enhancer",   "Filter",   "Drums",   "Pitcher",
                                        "Guitar",     "EQ"};
    if (index >= 0 && index <= 17)
        return names[index];
    return index == 99 ? "Recommended" : "";
}

FX_Xat_selector::FX_Xat_selector(QWidget* parent) : QWidget(parent)
{
    resize(276, 316);
    setAttribute(Qt::WA_TranslucentBackground);
    const char* viewCaptions[] = {"Found", "A...Z", "All FX"};
    const int viewLefts[] = {182, 0, 91};
    for (Int i = 0; i < 3; ++i) {
        Button_Class* b = panelButton(this, viewCaptions[i], viewLefts[i], 6);
        b->Click = [this, i] {
            if (ActionFound)
                ActionFound(i);
        };
        view_[std::size_t(i)] = b;
    }
    for (const Place& p : kCategoryPlaces) {
        Button_Class* b = panelButton(this, GetFXCatName(p.index), p.left, p.top);
        const Int index = p.index;
        b->Click = [this, index, b] {
            if (Action)
                Action(index, b->Caption);
        };
        cat_[std::size_t(p.index)] = b;
    }
    BFXselnone = panelButton(this, "Select None", 230, -25);
    BFXselnone->Click = [this] {
        if (ActionSelnone)
            ActionSelnone();
    };
    BFXselnone->hide();
    // Tab order: "A...Z", the categories by index, "Select None", "All FX", "Found".
    std::vector<QWidget*> order{view_[1]};
    for (Int i = 1; i <= 17; ++i)
        order.push_back(cat_[std::size_t(i)]);
    order.insert(order.end(), {BFXselnone, view_[2], view_[0]});
    // Each call puts one widget right after another, so the chain is linked pair by pair from its
    // start.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

Button_Class* FX_Xat_selector::categoryButton(Int index) const
{
    // Slot 0 is never filled, so 0 gives null like an index out of range.
    return index >= 1 && index <= 17 ? cat_[std::size_t(index)] : nullptr;
}

Button_Class* FX_Xat_selector::viewButton(Int index) const
{
    return index >= 0 && index <= 2 ? view_[std::size_t(index)] : nullptr;
}

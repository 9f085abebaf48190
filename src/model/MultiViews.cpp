// The multi views' hub: every registered view hears of each change of the edit multi.
#include "model/MultiClass.h"
#include "model/MultiViews.h"
#include "model/ViewHub.h"

namespace {

using Hub = ViewHub<MultiViews>;

// Lets the model speak to a single MultiViews while each call is passed on to the views in the
// hub. It keeps no state of its own, so one instance serves every multi.
class AllMultiViews final : public MultiViews {
public:
    void showMultiLines(const std::vector<std::string>& lines) override { Hub::get().each([&](auto& v) { v.showMultiLines(lines); }); }
    void setupDisplayMultiBase(const std::string& title) override { Hub::get().each([&](auto& v) { v.setupDisplayMultiBase(title); }); }
    void setupDisplayZone(Int zone) override { Hub::get().each([&](auto& v) { v.setupDisplayZone(zone); }); }
    void setupDisplayFX() override { Hub::get().each([&](auto& v) { v.setupDisplayFX(); }); }
    void setupSetButtons() override { Hub::get().each([&](auto& v) { v.setupSetButtons(); }); }
    void setupOriginChanged() override { Hub::get().each([&](auto& v) { v.setupOriginChanged(); }); }
    void setupDisplayCon(Int pageKind) override { Hub::get().each([&](auto& v) { v.setupDisplayCon(pageKind); }); }
    bool setupCommonShown() const override
    {
        // True as soon as one view says so; with no view registered it stays false.
        bool shown = false;
        Hub::get().each([&](auto& v) { shown = shown || v.setupCommonShown(); });
        return shown;
    }
    void setupCommonDisplayTempo() override { Hub::get().each([&](auto& v) { v.setupCommonDisplayTempo(); }); }
    void setupUpdateAdditional(Int zone) override { Hub::get().each([&](auto& v) { v.setupUpdateAdditional(zone); }); }
    void arpArrangeMulti(Int zone) override { Hub::get().each([&](auto& v) { v.arpArrangeMulti(zone); }); }
    // One wait window and one zone-edit command act: the first view that has them.
    bool showWait(const std::string& text, Int followUp, Int periodMs) override
    {
        // The flag is tested before the call, so once one view has shown the window the rest are
        // not asked. With the operands swapped, a second view would wait and run the follow-up
        // again.
        bool shown = false;
        Hub::get().each([&](auto& v) { shown = shown || v.showWait(text, followUp, periodMs); });
        return shown;
    }
    bool editZone(Int zone) override
    {
        // Short-circuits as showWait does; false tells the model that no view took the command.
        bool done = false;
        Hub::get().each([&](auto& v) { done = done || v.editZone(zone); });
        return done;
    }
};

} // namespace

// Replaces only the view this multi registered, leaving those of other multis in the shared hub.
// The old pointer must leave the hub before it is overwritten, as nothing here could name it
// afterwards.
void MultiClass::setViews(MultiViews* views)
{
    Hub::get().remove(ownViews_.view);
    ownViews_.view = views;
    Hub::get().add(views);
}

// Null while no view is registered, so callers test the result first. Otherwise a multi that never
// registered a view reaches them all as well.
MultiViews* MultiClass::views() const
{
    static AllMultiViews all;
    return Hub::get().empty() ? nullptr : &all;
}

// Takes the view out of the hub when its multi goes, but does not delete it: the window belongs to
// others.
MultiClass::OwnViews::~OwnViews()
{
    if (view)
        Hub::get().remove(view);
}

// The program views' hub: every registered view hears of each change; current() stands for all
// of them, so the edit buffers' calls reach every open view of a program.
#include "model/ProgramViews.h"

#include "model/ViewHub.h"

namespace {

using Hub = ViewHub<ProgramViews>;

// Tells every registered view; questions take the first view's answer that says anything.
class AllProgramViews final : public ProgramViews {
public:
    // Each override hands its arguments on unchanged to every view. A member added to ProgramViews
    // without an override here would run the interface's empty default body, and no registered
    // view would hear of it.
    void applyStdLayer(Int c, Int l, const std::array<Int, 501>& v) override { each([&](auto& x) { x.applyStdLayer(c, l, v); }); }
    void applyProgramCommon(Int c, const std::array<Int, 403>& v) override { each([&](auto& x) { x.applyProgramCommon(c, v); }); }
    void applyOrganLayer(Int c, const platform::ByteBuffer& s) override { each([&](auto& x) { x.applyOrganLayer(c, s); }); }
    void applyOrganLayerVP(Int c, const platform::ByteBuffer& s) override { each([&](auto& x) { x.applyOrganLayerVP(c, s); }); }
    void algorithmTypeConfig(Int a, Int b, Int c, Int d) override { each([&](auto& x) { x.algorithmTypeConfig(a, b, c, d); }); }
    void channelButtonCaption(Int c, const std::string& t) override { each([&](auto& x) { x.channelButtonCaption(c, t); }); }
    // The channel isn't compared with the current one here; each view decides for itself whether
    // the call concerns it.
    void currentProgramDisplay(Int c, const std::vector<std::string>& t, Int m, Int s) override
    {
        each([&](auto& x) { x.currentProgramDisplay(c, t, m, s); });
    }
    void closeProgramCommon() override { each([&](auto& x) { x.closeProgramCommon(); }); }
    void showProgramCommon(Int c, const std::vector<std::string>& t, Int m, Int s, Int last) override
    {
        each([&](auto& x) { x.showProgramCommon(c, t, m, s, last); });
    }
    void showLayerTile(Int l, const LayerTile& t) override { each([&](auto& x) { x.showLayerTile(l, t); }); }
    void showExtra(const platform::ByteBuffer& e) override { each([&](auto& x) { x.showExtra(e); }); }
    void showPads(const platform::ByteBuffer& p) override { each([&](auto& x) { x.showPads(p); }); }
    void closeLayerWindow() override { each([&](auto& x) { x.closeLayerWindow(); }); }
    void updateLayerWindow() override { each([&](auto& x) { x.updateLayerWindow(); }); }
    // Views that don't show an FM page get this call too. They inherit the interface's empty body,
    // so no filter is needed before forwarding.
    void fmPageRepaint(Int canvas, Int control) override { each([&](auto& x) { x.fmPageRepaint(canvas, control); }); }
    void fmPageRelabel(Int canvas, Int control) override { each([&](auto& x) { x.fmPageRelabel(canvas, control); }); }
    void fmPageVisible(Int canvas, Int control, bool v) override
    {
        each([&](auto& x) { x.fmPageVisible(canvas, control, v); });
    }
    void fmPageAlgorithm(Int alg) override { each([&](auto& x) { x.fmPageAlgorithm(alg); }); }
    void fmEnvelopePoint(Int e, Int point, bool xValue, Int value) override
    {
        each([&](auto& x) { x.fmEnvelopePoint(e, point, xValue, value); });
    }
    void fmPageDisplay(Int layer) override { each([&](auto& x) { x.fmPageDisplay(layer); }); }
    void fmValueNotSent(Int c, Int l, Int control) override { each([&](auto& x) { x.fmValueNotSent(c, l, control); }); }
    void closeOrganWindow() override { each([&](auto& x) { x.closeOrganWindow(); }); }
    void showOrganCommon(Int c, const std::vector<std::string>& t, Int m, Int s) override
    {
        each([&](auto& x) { x.showOrganCommon(c, t, m, s); });
    }
    void organDisplayLayer(const std::array<Int, 501>& v) override { each([&](auto& x) { x.organDisplayLayer(v); }); }
    void organDisplayZv() override { each([&](auto& x) { x.organDisplayZv(); }); }
    void layerMixerRow(Int l, Int st, bool k2, Int m1, Int m2, const std::array<Int, 501>& v) override
    {
        each([&](auto& x) { x.layerMixerRow(l, st, k2, m1, m2, v); });
    }
    void layerArrangementRow(Int l, Int st, bool k2, Int m1, Int m2) override
    {
        each([&](auto& x) { x.layerArrangementRow(l, st, k2, m1, m2); });
    }
    void layerMixUpdateControls(Int l) override { each([&](auto& x) { x.layerMixUpdateControls(l); }); }
    void arpeggiatorArrange(const platform::ByteBuffer& a) override { each([&](auto& x) { x.arpeggiatorArrange(a); }); }
    void writeDialogSet(Int c, const std::string& n, Int m, Int s) override
    {
        each([&](auto& x) { x.writeDialogSet(c, n, m, s); });
    }
    // The answers are joined with "or": views answering false, true, false give true, and false
    // stands when no view says true.
    bool writeDialogShown() override
    {
        bool shown = false;
        // Once shown is true, the short circuit skips the question for the remaining views,
        // although the hub still visits them. The operand order matters for that.
        each([&](auto& x) { shown = shown || x.writeDialogShown(); });
        return shown;
    }
    void mixerUpChannel(Int c) override { each([&](auto& x) { x.mixerUpChannel(c); }); }

private:
    // The hub is fetched anew on each call and no list of views is kept here, so a pointer from
    // current() also reaches views registered after it was obtained.
    template <class Fn>
    static void each(Fn&& fn)
    {
        Hub::get().each(fn);
    }
};

// The view last passed to install(), not owned; nullptr when there is none. Views registered with
// the hub by other means aren't recorded here.
ProgramViews* g_installed = nullptr;

} // namespace

ProgramViews* ProgramViews::current()
{
    // One shared object, built on the first call. It has no data members, so all callers can use
    // the same one.
    static AllProgramViews all;
    // The result depends on the hub at the moment of the call, so callers must test for nullptr
    // each time they ask.
    return Hub::get().empty() ? nullptr : &all;
}

// The view must stay alive until another install() call replaces it, since only the plain pointer
// is kept. Don't pass the object current() returns: it would forward every call to itself.
void ProgramViews::install(ProgramViews* views)
{
    // This must run before g_installed is overwritten, or the old pointer is lost and its view
    // stays registered. The first call passes nullptr here.
    Hub::get().remove(g_installed);
    g_installed = views;
    Hub::get().add(views);
}

#pragma once
// The one seam from the model to the windows that show it. A view interface (ProgramViews,
// MultiViews, StoredProgramViews, or a struct of functions such as IncomingViews::Views) has one
// hub; every open view of an object registers with it while it is open, and the model tells
// every registered view of a change. The model includes no window and never opens one.
//
//     ViewRegistration<ProgramViews> reg{&myViews};   // a window member: registered while it lives
//     ViewHub<ProgramViews>::get().each([&](ProgramViews& v) { v.updateLayerWindow(); });
//
// A view registered or removed while the hub tells its views takes part from the next change on.
//
// Views that are tables of functions (IncomingViews::Views, FXChainViews::Views,
// StoredObjectViews::Views) use the same hub: a window registers its own table, filling only the
// members it answers; tellAll calls one member on every table that has it, and firstWith finds
// the first table that answers a question.
//
// The model calls ProgramViews::current(), StoredProgramViews::current() or MultiClass::views(),
// which stand for all registered views (a question takes the first answer that says anything);
// the older install / setViews calls are one registration among the others, and views() of a
// table of functions is one registered table kept for older callers. ProgramSelection::Views
// (every program a channel takes, told by the one display of a channel's new program whichever
// window chose it) is such a table too. ReceiveHooks and MasterClass::hooks are still single
// slots; unset, a call does nothing.
#include <algorithm>
#include <vector>

template <class Views>
class ViewHub {
public:
    // The one hub of this interface. It is never destroyed, so a view that goes at program exit
    // can still take itself off.
    static ViewHub& get()
    {
        static ViewHub* hub = new ViewHub();
        return *hub;
    }

    void add(Views* view)
    {
        if (view && std::find(views_.begin(), views_.end(), view) == views_.end())
            views_.push_back(view);
    }
    void remove(Views* view) { std::erase(views_, view); }
    void clear() { views_.clear(); }
    bool empty() const { return views_.empty(); }
    std::size_t size() const { return views_.size(); }
    // The earliest registered view (for questions only one view answers), or nullptr.
    Views* first() const { return views_.empty() ? nullptr : views_.front(); }

    // Tells every registered view, in the order they registered.
    template <class Fn>
    void each(Fn&& fn) const
    {
        const std::vector<Views*> snapshot = views_;
        for (Views* v : snapshot)
            if (std::find(views_.begin(), views_.end(), v) != views_.end())
                fn(*v);
    }

private:
    std::vector<Views*> views_;
};

// Calls one function member on every registered table of functions that has it set.
template <class Views, class F, class... Args>
void tellAll(F Views::*member, Args&&... args)
{
    ViewHub<Views>::get().each([&](Views& v) {
        if (v.*member)
            (v.*member)(args...);
    });
}

// The first registered table's function member that is set (questions one view answers), or
// nullptr.
template <class Views, class F>
const F* firstWith(F Views::*member)
{
    const F* found = nullptr;
    ViewHub<Views>::get().each([&](Views& v) {
        if (!found && v.*member)
            found = &(v.*member);
    });
    return found;
}

// The one table of functions a module keeps for its older callers (its views()), registered with
// the hub on first use.
template <class Views>
Views& ownTable()
{
    static Views own;
    static const bool registered = (ViewHub<Views>::get().add(&own), true);
    (void)registered;
    return own;
}

// Back to the start: the module's own table emptied and the only one registered (tests).
template <class Views>
void resetTables()
{
    Views& own = ownTable<Views>();
    own = Views();
    ViewHub<Views>::get().clear();
    ViewHub<Views>::get().add(&own);
}

// Keeps a view registered for its own lifetime.
template <class Views>
class ViewRegistration {
public:
    explicit ViewRegistration(Views* view) : view_(view) { ViewHub<Views>::get().add(view_); }
    ~ViewRegistration() { ViewHub<Views>::get().remove(view_); }
    ViewRegistration(const ViewRegistration&) = delete;
    ViewRegistration& operator=(const ViewRegistration&) = delete;

private:
    Views* view_;
};

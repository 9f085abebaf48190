#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <thread>

#if VORLAN_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

#if VORLAN_HAVE_XCB
xcb_connection_t* connection()
{
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::char_traits<char>::length(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return a;
}

// The first 32-bit item of a property, -1 when the window has none.
long long firstItem(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name)
{
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
    long long out = -1;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
        out = *static_cast<const uint32_t*>(xcb_get_property_value(r));
    std::free(r);
    return out;
}

bool windowManagerRunning(xcb_connection_t* c)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    return firstItem(c, root, atom(c, "_NET_SUPPORTING_WM_CHECK")) >= 0;
}

// Asks until the window's WM_STATE (0 withdrawn, 1 normal, 3 iconic; none before the manager
// took the window and after it let it go) is what is waited for, or the time is up.
template <typename Cond>
void waitForState(xcb_connection_t* c, xcb_window_t w, Cond cond, int timeoutMs)
{
    const xcb_atom_t wmState = atom(c, "WM_STATE");
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!cond(firstItem(c, w, wmState)) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
#endif

} // namespace

void hideToShowAgain(QWidget* window, int timeoutMs)
{
    if (!window || !window->isVisible())
        return;
#if VORLAN_HAVE_XCB
    xcb_connection_t* c = connection();
    if (c && windowManagerRunning(c)) {
        const auto w = xcb_window_t(window->winId());
        waitForState(c, w, [](long long state) { return state > 0; }, timeoutMs);
        window->hide();
        waitForState(c, w, [](long long state) { return state <= 0; }, timeoutMs);
        return;
    }
#else
    (void)timeoutMs;
#endif
    window->hide();
}

} // namespace platform

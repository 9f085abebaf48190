#pragma once
// What the X server and the window manager say about the editor's windows, read over a connection
// of the test's own (the display the test runs on, scripts/with-x-display.sh): the stacking order
// the window manager keeps (_NET_CLIENT_LIST_STACKING, bottom first), a window's WM_TRANSIENT_FOR
// and _NET_WM_STATE; a real pointer click through XTest; and a point at which the window manager
// has handled everything sent before it (a _NET_REQUEST_FRAME_EXTENTS it answers in order).
#include "support/TestEnvironment.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace xtest {

class XWindowSystem {
public:
    XWindowSystem()
    {
        conn_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(conn_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
        // An unmapped window of the test's own, for the window manager's answers.
        marker_ = xcb_generate_id(conn_);
        xcb_create_window(conn_, XCB_COPY_FROM_PARENT, marker_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_flush(conn_);
    }
    ~XWindowSystem()
    {
        if (conn_)
            xcb_disconnect(conn_);
    }
    XWindowSystem(const XWindowSystem&) = delete;
    XWindowSystem& operator=(const XWindowSystem&) = delete;

    bool connected() const { return conn_ && !xcb_connection_has_error(conn_); }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, uint16_t(std::char_traits<char>::length(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
        std::free(r);
        return a;
    }

    // A property of 32-bit items (windows, atoms); empty when it is not set.
    std::vector<uint32_t> property(xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
    {
        std::vector<uint32_t> out;
        xcb_get_property_reply_t* r = xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, w, name, type, 0, 4096), nullptr);
        if (r && r->format == 32) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
            out.assign(v, v + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return out;
    }

    // The process that made a window, as it says (_NET_WM_PID); 0 when it does not say.
    uint32_t processOf(xcb_window_t w)
    {
        const auto v = property(w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
        return v.empty() ? 0 : v[0];
    }
    // A window's title (_NET_WM_NAME, else WM_NAME).
    std::string title(xcb_window_t w)
    {
        for (xcb_atom_t name : {atom("_NET_WM_NAME"), xcb_atom_t(XCB_ATOM_WM_NAME)}) {
            xcb_get_property_reply_t* r =
                xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
            std::string text;
            if (r && r->format == 8)
                text.assign(static_cast<const char*>(xcb_get_property_value(r)), std::size_t(xcb_get_property_value_length(r)));
            std::free(r);
            if (!text.empty())
                return text;
        }
        return {};
    }
    // The managed windows of one process, bottom first.
    std::vector<uint32_t> windowsOf(uint32_t process)
    {
        std::vector<uint32_t> out;
        for (uint32_t w : stacking())
            if (processOf(w) == process)
                out.push_back(w);
        return out;
    }

    // A window manager runs on the display (it has put its check window on the root window).
    bool windowManagerRunning() { return !property(root_, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty(); }
    // A window manager runs and handles what it is sent (poll it): it has answered a request. Its
    // check window comes while it is still starting, before it takes the requests sent to the root
    // window: a request sent then is lost (so each poll that finds no answer asks again), and a
    // window mapped then may stay unmanaged.
    bool windowManagerReady()
    {
        if (!windowManagerRunning())
            return false;
        if (askedReady_ && windowManagerAnswered())
            return true;
        askWindowManager();
        askedReady_ = true;
        return false;
    }

    // The windows the window manager manages, bottom first.
    std::vector<uint32_t> stacking() { return property(root_, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW); }
    bool managed(xcb_window_t w)
    {
        const auto s = stacking();
        return std::find(s.begin(), s.end(), w) != s.end();
    }
    // True when both are managed and upper stands above lower.
    bool above(xcb_window_t upper, xcb_window_t lower)
    {
        const auto s = stacking();
        const auto u = std::find(s.begin(), s.end(), upper), l = std::find(s.begin(), s.end(), lower);
        return u != s.end() && l != s.end() && u > l;
    }
    xcb_window_t transientFor(xcb_window_t w)
    {
        const auto v = property(w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
        return v.empty() ? XCB_WINDOW_NONE : v[0];
    }
    // The window says it is modal to the window it is transient for.
    bool modal(xcb_window_t w)
    {
        const auto v = property(w, atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
        return std::find(v.begin(), v.end(), atom("_NET_WM_STATE_MODAL")) != v.end();
    }

    // The window manager offers the user this action on the window (its close box, minimise box…):
    // an atom such as "_NET_WM_ACTION_CLOSE".
    bool allows(xcb_window_t w, const char* action)
    {
        const auto v = property(w, atom("_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM);
        return std::find(v.begin(), v.end(), atom(action)) != v.end();
    }

    // Where a point of a window is on the screen, as the server has it.
    QPoint onScreen(xcb_window_t w, QPoint p)
    {
        xcb_translate_coordinates_reply_t* r =
            xcb_translate_coordinates_reply(conn_, xcb_translate_coordinates(conn_, w, root_, int16_t(p.x()), int16_t(p.y())), nullptr);
        const QPoint out = r ? QPoint(r->dst_x, r->dst_y) : QPoint(-1, -1);
        std::free(r);
        return out;
    }

    // A click of the left button at a point of the screen, through the server's input.
    void click(QPoint at)
    {
        xcb_test_fake_input(conn_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(at.x()), int16_t(at.y()), 0);
        xcb_test_fake_input(conn_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        xcb_test_fake_input(conn_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    }

    // The key code that types a key symbol on the server's keyboard (0 when none does).
    uint8_t keycode(uint32_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(conn_);
        const uint8_t first = setup->min_keycode, last = setup->max_keycode;
        xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(
            conn_, xcb_get_keyboard_mapping(conn_, first, uint8_t(last - first + 1)), nullptr);
        uint8_t code = 0;
        if (r) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
            const int per = r->keysyms_per_keycode;
            for (int k = 0; k <= last - first && !code; ++k)
                for (int i = 0; i < per && !code; ++i)
                    if (syms[k * per + i] == keysym)
                        code = uint8_t(first + k);
        }
        std::free(r);
        return code;
    }
    // A key typed through the server's input, with the modifier keys held (key symbols, e.g.
    // 0xffe3 Control_L); false when the keyboard has no key for one of them.
    bool type(uint32_t keysym, std::vector<uint32_t> held = {})
    {
        std::vector<uint8_t> codes;
        for (uint32_t m : held)
            codes.push_back(keycode(m));
        const uint8_t code = keycode(keysym);
        if (!code || std::find(codes.begin(), codes.end(), uint8_t(0)) != codes.end())
            return false;
        for (uint8_t c : codes)
            xcb_test_fake_input(conn_, XCB_KEY_PRESS, c, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        xcb_test_fake_input(conn_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        xcb_test_fake_input(conn_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        for (auto c = codes.rbegin(); c != codes.rend(); ++c)
            xcb_test_fake_input(conn_, XCB_KEY_RELEASE, *c, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
        return true;
    }
    // The window that has the keyboard focus as the server has it.
    xcb_window_t inputFocus()
    {
        xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr);
        const xcb_window_t w = r ? r->focus : XCB_WINDOW_NONE;
        std::free(r);
        return w;
    }
    // The keyboard focus moved away from a window (to wherever the pointer is) and back to it, as
    // a click elsewhere and back on it moves it: the application hears the window lose and take
    // the focus again.
    void refocus(xcb_window_t w)
    {
        xcb_set_input_focus(conn_, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
        xcb_set_input_focus(conn_, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    }
    // Waits until a window is the application's active one, true then. A window that gets the
    // focus back when the window that held it goes (a dialog closed, a window hidden) can be left
    // unseen by Qt's xcb platform: the server and the window manager give it the focus, while the
    // application, having missed that change, holds no window active until the focus moves away
    // and back. When the events have all been handled and it stands so, the focus is moved away and
    // back, as the musician clicking elsewhere and back does; a window the window manager did not
    // give the focus to is waited for only.
    bool waitActive(QWidget& w, int timeoutMs);
    // Until the window is shown and the window manager manages it.
    bool waitManaged(QWidget& w, int timeoutMs);
    // Until the window manager has answered a request sent now (so it has handled everything sent
    // before), and the application has settled.
    bool caughtUp(int timeoutMs);
    // The frame the window manager put round a window, on the screen: the window's own area
    // grown by _NET_FRAME_EXTENTS (left, right, top, bottom).
    QRect frameOnScreen(xcb_window_t w, QSize size)
    {
        const QPoint at = onScreen(w, QPoint(0, 0));
        auto e = property(w, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
        e.resize(4, 0);
        return QRect(at.x() - int(e[0]), at.y() - int(e[2]), size.width() + int(e[0] + e[1]), size.height() + int(e[2] + e[3]));
    }

    // Asks the window manager for an answer that comes after everything it was sent before; true
    // once that answer is there (poll it).
    void askWindowManager()
    {
        const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
        xcb_delete_property(conn_, marker_, extents);
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = marker_;
        e.type = atom("_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(conn_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    }
    // Asks the window manager to activate a window (raise it and give it the keyboard) as a pager or
    // a task switcher does (_NET_ACTIVE_WINDOW from source 2): the musician going to that window.
    void activateAsPager(xcb_window_t w)
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = atom("_NET_ACTIVE_WINDOW");
        e.data.data32[0] = 2;
        e.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(conn_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    }
    // An extension's major opcode, 0 when the server has none.
    uint8_t extensionOpcode(const char* name)
    {
        xcb_query_extension_reply_t* r = xcb_query_extension_reply(
            conn_, xcb_query_extension(conn_, uint16_t(std::char_traits<char>::length(name)), name), nullptr);
        const uint8_t op = r && r->present ? r->major_opcode : 0;
        std::free(r);
        return op;
    }
    bool windowManagerAnswered() { return !property(marker_, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL).empty(); }

private:
    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_window_t marker_ = XCB_WINDOW_NONE;
    bool askedReady_ = false;
};

inline bool XWindowSystem::waitManaged(QWidget& w, int timeoutMs)
{
    return testsupport::pumpUntil([&] { return w.isVisible() && managed(xcb_window_t(w.window()->winId())); }, timeoutMs);
}

inline bool XWindowSystem::caughtUp(int timeoutMs)
{
    askWindowManager();
    return testsupport::pumpUntil([&] { return windowManagerAnswered(); }, timeoutMs) && testsupport::settle();
}

inline bool XWindowSystem::waitActive(QWidget& w, int timeoutMs)
{
    const auto stuck = [&] {
        return !QApplication::activeWindow() && !QGuiApplication::focusWindow() && inputFocus() == xcb_window_t(w.winId());
    };
    bool refocused = false;
    const bool active = testsupport::pumpUntil(
        [&] {
            if (w.isActiveWindow())
                return true;
            if (!refocused && stuck() && testsupport::settle() && stuck()) {
                refocus(xcb_window_t(w.winId()));
                refocused = true;
            }
            return false;
        },
        timeoutMs);
    return active;
}

// Sees the X events the application reads, before Qt handles them: a button release on a window
// (a core event, or the XInput 2 event Qt asks for where the server has it) tells that the click
// reached the application.
class ReleaseSeen : public QAbstractNativeEventFilter {
public:
    ReleaseSeen(XWindowSystem& x, xcb_window_t window) : window_(window), xinput_(x.extensionOpcode("XInputExtension"))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ReleaseSeen() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool seen() const { return seen_; }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const int kind = e->response_type & 0x7f;
        if (kind == XCB_BUTTON_RELEASE && reinterpret_cast<const xcb_button_release_event_t*>(e)->event == window_)
            seen_ = true;
        if (kind == XCB_GE_GENERIC) {
            // XI_ButtonRelease: the event type at byte 8, the event window at byte 24.
            const auto* bytes = static_cast<const uint8_t*>(message);
            uint16_t eventType = 0;
            uint32_t window = 0;
            std::memcpy(&eventType, bytes + 8, 2);
            std::memcpy(&window, bytes + 24, 4);
            if (xinput_ && bytes[1] == xinput_ && eventType == 5 && window == window_)
                seen_ = true;
        }
        return false;
    }

private:
    xcb_window_t window_;
    uint8_t xinput_ = 0;
    bool seen_ = false;
};

inline xcb_window_t xid(const QWidget* w) { return w ? xcb_window_t(w->window()->winId()) : XCB_WINDOW_NONE; }

} // namespace xtest

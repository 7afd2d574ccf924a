#pragma once

// A window manager's close, for the child programs that run in a real window (scripts/in-window):
// a client of the display of its own sends the window WM_DELETE_WINDOW, as the desktop does when
// the user clicks the window's close button. Header only: the programs that include it link xcb.

#include <QWindow>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <xcb/xcb.h>

namespace vessora::testing {

// A thread that closes `window` `moment` milliseconds from now. Join it before the process ends.
inline std::thread windowManagerCloseAfter(int moment, WId window)
{
    xcb_connection_t *display = xcb_connect(nullptr, nullptr);
    const auto atom = [display](const char *name) {
        xcb_intern_atom_reply_t *reply
            = xcb_intern_atom_reply(display, xcb_intern_atom(display, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    };
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom("WM_DELETE_WINDOW");
    return std::thread([=] {
        std::this_thread::sleep_for(std::chrono::milliseconds(moment));
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(window);
        message.type = protocols;
        message.data.data32[0] = deleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(display, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        // Back once the display has carried it out.
        std::free(xcb_get_input_focus_reply(display, xcb_get_input_focus(display), nullptr));
        xcb_disconnect(display);
    });
}

} // namespace vessora::testing

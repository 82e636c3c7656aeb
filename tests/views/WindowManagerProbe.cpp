// Kept apart from the tests: the X headers define macros (None, Bool, Status)
// that clash with names elsewhere.
#include "tests/views/WindowManagerProbe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace Kstr::TestTools
{

// A null name makes Xlib take the display from the DISPLAY environment variable. The pointer stays
// null when that fails, so check isConnected before using the other calls, which hand it straight
// to Xlib.
struct WindowManagerProbe::Connection
{
    Display* display = XOpenDisplay (nullptr);
    ~Connection()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    // False lets the server create a name it does not know yet, so a property that was never set
    // reads as absent.
    Atom atom (const char* name) const { return XInternAtom (display, name, False); }

    std::vector<uintptr_t> windowsIn (const char* property)
    {
        std::vector<uintptr_t> result;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        // The length limit counts 32-bit units, so up to 4096 windows are read. An absent property
        // also returns Success, but without data.
        if (XGetWindowProperty (display, DefaultRootWindow (display), atom (property), 0, 4096, False, XA_WINDOW, &type, &format, &count, &remaining, &data)
                == Success
            && data != nullptr)
        {
            // Xlib hands back format 32 items as C longs, 8 bytes each on 64-bit systems, so they
            // are indexed as Window and not as a 32-bit type.
            if (format == 32)
                for (unsigned long i = 0; i < count; ++i)
                    result.push_back ((uintptr_t) reinterpret_cast<Window*> (data)[i]);
            XFree (data);
        }
        return result;
    }
};

WindowManagerProbe::WindowManagerProbe() : connection (std::make_unique<Connection>()) {}
WindowManagerProbe::~WindowManagerProbe() = default;

bool WindowManagerProbe::isConnected() const noexcept
{
    return connection->display != nullptr;
}

void WindowManagerProbe::askToClose (uintptr_t window)
{
    auto* display = connection->display;
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = (Window) window;
    event.xclient.message_type = connection->atom ("_NET_CLOSE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2; // sent by a pager or taskbar: the user's own request
    XSendEvent (display, DefaultRootWindow (display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // No reply is read here, so without the flush the request could stay in Xlib's output buffer.
    XFlush (display);
}

std::vector<uintptr_t> WindowManagerProbe::stackingOrder()
{
    return connection->windowsIn ("_NET_CLIENT_LIST_STACKING");
}

uintptr_t WindowManagerProbe::activeWindow()
{
    const auto active = connection->windowsIn ("_NET_ACTIVE_WINDOW");
    // Window 0 in the property, meaning that none is active, gives the same result as an absent
    // property.
    return active.empty() ? 0 : active.front();
}

} // namespace Kstr::TestTools

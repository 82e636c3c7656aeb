#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Kstr::TestTools
{

/** A second connection to the test's X display that looks at top-level
    windows and acts on them the way the window manager's own controls do.
    Windows are named by their X ids (a peer's native handle). */
class WindowManagerProbe
{
public:
    WindowManagerProbe();
    ~WindowManagerProbe();

    bool isConnected() const noexcept;

    /** Asks the window manager to close a window, as its title bar's close button does. */
    void askToClose (uintptr_t window);
    /** The managed client windows from bottom to top. */
    std::vector<uintptr_t> stackingOrder();
    /** The window the manager has made active, or 0. */
    uintptr_t activeWindow();

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
};

} // namespace Kstr::TestTools

#pragma once

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace Kstr::BenchTools
{

/** For a program that opens windows: whether there is an X display to open
    them on, saying so when there is none (run it under
    tests/run-with-display.sh). */
inline bool displayPresent (const char* program)
{
    if (std::getenv ("DISPLAY") != nullptr)
        return true;
    std::fprintf (stderr, "%s opens a window: run it under tests/run-with-display.sh\n", program);
    return false;
}

/** Lets the X errors of windows the window manager has dropped pass, as a
    host does; Xlib's own handler ends the process at the first. */
inline void ignoreXErrors()
{
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
}

} // namespace Kstr::BenchTools

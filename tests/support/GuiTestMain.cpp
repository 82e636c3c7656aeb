// The one main of the window test programs: runs the tests with the framework's
// GUI side up (message manager, fonts, desktop).

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

namespace
{
// A host keeps the X errors of its plug-ins' windows from ending the
// process, and so does a standalone framework application; a test program
// is neither, and Xlib's default handler exits on the first error, such as
// a window that the window manager already dropped. The tests check what
// they see of the windows themselves.
int ignoreXError (Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI gui;
    XSetErrorHandler (ignoreXError);
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}

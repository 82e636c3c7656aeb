#include "tests/support/ModalHelpers.h"
#include "tests/ui/TemporaryHome.h"
#include "tools/host/PluginLoader.h"

#include <gtest/gtest.h>

namespace Kstr::TestTools
{

// The built bundle in the framework's VST3 host: the plug-in's window lives in
// an X child window of the host's, so the host sees its size and whether it
// shows, not its pixels. A first start: the plug-in also shows its welcome
// dialog, which goes with the window.
TEST (HostedEditorTest, ThePluginOpensItsWindowAt1000x640)
{
    TemporaryHome home;
    juce::String error;
    auto plugin = Host::loadVst3 (juce::File (KSTR_TEST_BUNDLE), 44100.0, 512, error);
    ASSERT_NE (plugin, nullptr) << error;
    ASSERT_TRUE (plugin->hasEditor());

    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getWidth(), 1000);
    EXPECT_EQ (editor->getHeight(), 640);

    {
        juce::DocumentWindow window ("Kestrune", juce::Colours::black, 0, true);
        window.setContentNonOwned (editor.get(), true);
        window.setVisible (true);

        EXPECT_TRUE (pumpUntil ([&] { return editor->isShowing(); }));
        pumpMessages (300); // the plug-in's own message handling runs through the host's loop
        EXPECT_EQ (window.getContentComponent()->getBounds().getWidth(), 1000);
        EXPECT_EQ (window.getContentComponent()->getBounds().getHeight(), 640);

        window.clearContentComponent();
    }

    editor.reset();
    pumpMessages (50);
    plugin.reset();
}

} // namespace Kstr::TestTools

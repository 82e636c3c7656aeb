#include "engine/EditorFactory.h"
#include "engine/KstrProcessor.h"

#include <gtest/gtest.h>

namespace Kstr
{

namespace
{
struct WindowOfTheTest : juce::AudioProcessorEditor
{
    explicit WindowOfTheTest (KstrProcessor& p) : juce::AudioProcessorEditor (p) {}
};
} // namespace

// Below the plug-in window, a program gets the framework's generic editor
// until it sets a factory of its own; the plug-in's entry sets the window's.
TEST (EditorFactory, TheGenericEditorUnlessAFactoryIsSet)
{
    KstrProcessor processor;
    const auto made = [&] { return std::unique_ptr<juce::AudioProcessorEditor> (processor.createEditor()); };

    EXPECT_NE (dynamic_cast<juce::GenericAudioProcessorEditor*> (made().get()), nullptr);

    setEditorFactory ([] (KstrProcessor& p) -> juce::AudioProcessorEditor* { return new WindowOfTheTest (p); });
    const auto editor = made();
    EXPECT_NE (dynamic_cast<WindowOfTheTest*> (editor.get()), nullptr);
    EXPECT_EQ (editor->getAudioProcessor(), &processor);

    setEditorFactory (nullptr);
    EXPECT_NE (dynamic_cast<juce::GenericAudioProcessorEditor*> (made().get()), nullptr);
}

} // namespace Kstr

/*
 * Keeps one program-wide factory pointer and builds editors through it, or through JUCE's generic
 * editor while it is null.
 */
#include "engine/EditorFactory.h"

#include "engine/KstrProcessor.h"

#include <atomic>

namespace Kstr
{

namespace
{
std::atomic<EditorFactory> installed { nullptr };
}

void setEditorFactory (EditorFactory factory) noexcept
{
    installed = factory;
}

juce::AudioProcessorEditor* makeEditor (KstrProcessor& processor)
{
    // Loaded once, so the pointer tested is the pointer called even if setEditorFactory runs
    // meanwhile.
    if (auto* factory = installed.load())
        return factory (processor);
    return new juce::GenericAudioProcessorEditor (processor);
}

} // namespace Kstr

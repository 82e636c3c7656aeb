#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Kstr
{

class KstrProcessor;

/** Makes the window that the processor's createEditor returns. The plug-in's
    entry sets the plug-in window's factory before it makes the processor; a
    program that sets none gets the framework's generic editor, so the engine
    holds no window code and links on its own. */
using EditorFactory = juce::AudioProcessorEditor* (*) (KstrProcessor&);

/** The factory for every processor of this program from now on; nullptr gives
    the generic editor again. */
void setEditorFactory (EditorFactory factory) noexcept;

/** A new editor for the processor, from the factory set or the generic one. */
juce::AudioProcessorEditor* makeEditor (KstrProcessor& processor);

} // namespace Kstr

#include "editor/KstrEditor.h"
#include "engine/EditorFactory.h"
#include "engine/KstrProcessor.h"

// The framework's plug-in client calls this to create the processor; the
// processor's window is the plug-in window.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    Kstr::setEditorFactory ([] (Kstr::KstrProcessor& processor) -> juce::AudioProcessorEditor* { return new Kstr::KstrEditor (processor); });
    return new Kstr::KstrProcessor();
}

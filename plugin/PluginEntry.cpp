#include "engine/KstrProcessor.h"

// The framework's plug-in client calls this to create the processor.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new Kstr::KstrProcessor();
}

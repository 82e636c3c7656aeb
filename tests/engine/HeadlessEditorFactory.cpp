#include "engine/KstrProcessor.h"

// Test programs without the plug-in window get the framework's generic editor.
juce::AudioProcessorEditor* Kstr::KstrProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}

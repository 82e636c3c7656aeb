/*
 * Implements the state callbacks as no-ops that neither write nor read.
 */
#include "engine/KstrProcessor.h"

namespace Kstr
{

void KstrProcessor::getStateInformation (juce::MemoryBlock&) {}
void KstrProcessor::setStateInformation (const void*, int) {}

} // namespace Kstr

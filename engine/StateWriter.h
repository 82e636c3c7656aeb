#pragma once

#include <juce_core/juce_core.h>

namespace Kstr
{

class KstrProcessor;

/** Writes a processor's saved state, the document a host stores: the
    parameter tree, the root values, and the eight layers with their steps,
    curves and scatter settings. The layers are copied in one short hold of
    the sequencer lock and the document is built from the copy. The element
    and attribute names are those of engine/StateIds.h. */
class StateWriter
{
public:
    static void write (KstrProcessor& processor, juce::MemoryBlock& destData);
};

} // namespace Kstr

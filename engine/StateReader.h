#pragma once

namespace Kstr
{

class KstrProcessor;

/** Reads a saved state back into a processor: every value a document holds
    is taken within its range, a value it lacks keeps its default, and a blob
    that does not parse leaves the processor as it was. The layers are put in
    under the sequencer lock. Of a duplicated attribute the first counts, as
    the framework's own reader keeps it. */
class StateReader
{
public:
    static void read (KstrProcessor& processor, const void* data, int sizeInBytes);
};

} // namespace Kstr

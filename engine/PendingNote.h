#pragma once

#include <cstdint>

namespace Kstr
{

/** The note a layer has sounding and when its note-off is due. */
struct PendingNote
{
    int note = -1; // -1 = nothing sounding
    int channel = 1;
    int64_t noteOffSample = 0; // samplePosition at or after which the note-off goes out
};

} // namespace Kstr

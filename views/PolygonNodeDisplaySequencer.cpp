#include "views/PolygonNodeDisplay.h"

namespace Kstr
{

// The sequencer window comes with the step-sequencer grid; until then SEQ
// opens nothing.
void PolygonNodeDisplay::openSequencerWindow() {}

} // namespace Kstr

#include "views/PolygonNodeDisplay.h"

namespace Kstr
{

void PolygonNodeDisplay::openSequencerWindow()
{
    // Built on the first click, then shown again as it was left.
    showSequencerWindow (seqWindow, processor);
}

} // namespace Kstr

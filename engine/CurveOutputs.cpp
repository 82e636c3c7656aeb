#include "engine/KstrProcessor.h"

namespace Kstr
{

// End of a playing block: the curve value at the cycle phase, for display, of
// every layer whose curve is enabled and that is not muted. The others keep
// their last value.
void KstrProcessor::publishCurveOutputs()
{
    const float phase = transport.cyclePhase.load();
    for (int L = 0; L < numLayers; ++L)
    {
        const auto& curve = frame.curves[L];
        if (curve.enabled != 0 && frame.layers[L].mute == 0)
            curveOutputs[L] = curve.getOutput (phase);
    }
}

} // namespace Kstr

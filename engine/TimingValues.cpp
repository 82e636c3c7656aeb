#include "engine/LayerEditing.h"

// The timing and playback values: single atomic settings and the values the
// block routine publishes, read and written without the sequencer lock.
namespace Kstr
{

int KstrProcessor::getSeqMode() const
{
    return seqMode.load();
}

void KstrProcessor::setSwing (float amount)
{
    swing = clampArg (amount, 0.0f, 1.0f);
}
float KstrProcessor::getSwing() const
{
    return swing.load();
}

void KstrProcessor::setCustomMultiplier (float multiplier)
{
    customMult = clampArg (multiplier, 0.0625f, 16.0f);
}
float KstrProcessor::getCustomMultiplier() const
{
    return customMult.load();
}

float KstrProcessor::getLayerPhase (int layer) const
{
    return layerValue (layerPhases, layer, 0.0f);
}
bool KstrProcessor::hasLayerFired (int layer) const
{
    return layerValue (layerFired, layer, false);
}
float KstrProcessor::getDistanceToNextHit (int layer) const
{
    return layerValue (distanceToNextHit, layer, 0.0f);
}
bool KstrProcessor::isPlaying() const
{
    return transport.playing.load();
}

} // namespace Kstr

#include "engine/LayerEditing.h"

// The copies the views draw from: one layer or all eight, each in one hold of
// the sequencer lock, so a paint never takes the lock more than once.
namespace Kstr
{

void KstrProcessor::copyLayer (int layer, LayerCopy& into) const
{
    if (! isValidLayer (layer))
    {
        into = LayerCopy();
        return;
    }
    const juce::ScopedLock hold (sequencerLock);
    into.polygon = layers[layer];
    into.curve = layerCurves[layer];
    into.label = layerLabels[layer];
}

void KstrProcessor::copyLayers (LayersCopy& into) const
{
    const juce::ScopedLock hold (sequencerLock);
    for (int i = 0; i < numLayers; ++i)
    {
        into.layers[i].polygon = layers[i];
        into.layers[i].curve = layerCurves[i];
        into.layers[i].label = layerLabels[i];
    }
}

} // namespace Kstr

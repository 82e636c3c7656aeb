#pragma once

#include "engine/KstrProcessor.h"
#include "engine/EditValues.h"

// How every edit and get operation of the processor is guarded: a bad layer
// index does nothing, a pattern or phase edit does nothing on a locked layer
// (the flag is read before the lock is taken), the body runs under the
// sequencer lock, and the revision advances inside that hold when the body
// says the model changed in a way the views redraw for.
namespace Kstr
{

template <typename Body> void KstrProcessor::editLayer (int layer, Refusal refusal, Body&& body)
{
    if (! isValidLayer (layer))
        return;
    if (refusal == Refusal::whenLocked && locked[layer].load())
        return;

    const juce::ScopedLock hold (sequencerLock);
    if (body())
        bumpRevision();
}

/** An edit of one step; the body runs and the revision advances only for a valid step. */
template <typename Body> void KstrProcessor::editStep (int layer, int step, Refusal refusal, Body&& body)
{
    editLayer (layer, refusal,
               [&]
               {
                   auto& polygon = layers[layer];
                   if (step < 0 || step >= std::min (polygon.count, maxSteps))
                       return false;
                   body (polygon, polygon.steps[step]);
                   return true;
               });
}

template <typename Result, typename Read> Result KstrProcessor::readLayer (int layer, Result fallback, Read&& read) const
{
    if (! isValidLayer (layer))
        return fallback;
    const juce::ScopedLock hold (sequencerLock);
    return read();
}

/** An atomic per-layer value, or the fallback for a bad layer; no lock. */
template <typename T> T layerValue (const std::atomic<T> (&values)[numLayers], int layer, T fallback) noexcept
{
    return isValidLayer (layer) ? values[layer].load() : fallback;
}

} // namespace Kstr

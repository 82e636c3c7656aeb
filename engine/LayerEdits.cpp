/*
 * Writes and reads the settings of single layers, with each write handed as a lambda to editLayer,
 * which checks the index, holds the sequencer lock and advances the revision when the lambda
 * returns true. Reads of layer records go through readLayer and return copies made under the same
 * lock. The two operations that span all layers take the lock themselves and advance the revision
 * once. The lock flag is an atomic and needs no hold.
 */
#include "engine/LayerEditing.h"

// The layer settings of the edit interface: playback values, labels, rotation,
// the lock flag, the whole-layer copy and the two resets.
namespace Kstr
{

void KstrProcessor::setLayerMute (int layer, bool on)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   layers[layer].mute = on ? 1 : 0;
                   return true;
               });
}

void KstrProcessor::setLayerSolo (int layer, bool on)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   layers[layer].solo = on ? 1 : 0;
                   return true;
               });
}

void KstrProcessor::clearAllSolos()
{
    // One hold covers all eight layers, so a reader under the lock can't find half of the solos
    // cleared. The revision advances even when no solo was set.
    const juce::ScopedLock hold (sequencerLock);
    for (auto& l : layers)
        l.solo = 0;
    bumpRevision();
}

bool KstrProcessor::isLayerSolo (int layer) const
{
    return readLayer (layer, false, [&] { return layers[layer].solo != 0; });
}

void KstrProcessor::setLayerNote (int layer, int note)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   // Returning false leaves the revision alone, so a new note sets off no redraw;
                   // channel, velocity, gate and colour do the same.
                   layers[layer].note = juce::jlimit (0, 127, note);
                   return false;
               });
}

void KstrProcessor::setLayerChannel (int layer, int channel)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   layers[layer].channel = channel <= 0 ? 1 : std::min (channel, 16);
                   return false;
               });
}

void KstrProcessor::setLayerVelocity (int layer, int velocity)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   // The floor is 1 because MIDI reads a note-on with velocity 0 as a note-off.
                   layers[layer].velocity = velocity <= 0 ? 1 : std::min (velocity, 127);
                   return false;
               });
}

void KstrProcessor::setLayerGate (int layer, float gate)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   layers[layer].gate = clampArg (gate, 0.01f, 1.0f);
                   return false;
               });
}

void KstrProcessor::setLayerJitter (int layer, float jitter)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   auto& l = layers[layer];
                   // Jitter has no layer-wide field, so the value is written into each step in
                   // use. A later rebuildSteps starts from fresh steps and puts it back to 0.
                   for (int k = 0; k < std::min (l.count, maxSteps); ++k)
                       l.steps[k].jitter = clampArg (jitter, 0.0f, 0.5f);
                   return true;
               });
}

void KstrProcessor::setLayerName (int layer, const juce::String& name)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   layerLabels[layer].name = name;
                   return true;
               });
}

juce::String KstrProcessor::getLayerName (int layer) const
{
    return readLayer (layer, juce::String(), [&] { return layerLabels[layer].name; });
}

void KstrProcessor::setLayerColour (int layer, int argb)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   layerLabels[layer].colour = argb;
                   return false;
               });
}

int KstrProcessor::getLayerColour (int layer) const
{
    return readLayer (layer, 0, [&] { return layerLabels[layer].colour; });
}

void KstrProcessor::setLayerRotation (int layer, float rotation)
{
    editLayer (layer, Refusal::whenLocked,
               [&]
               {
                   // Half a turn either way reaches every position, since effectivePhase wraps the
                   // sum: phase 0.75 with rotation 0.5 gives 1.25, which folds to 0.25.
                   layers[layer].rotation = clampArg (rotation, -0.5f, 0.5f);
                   // The rotation must be stored first, because the sync reads the polygon to
                   // place the curve's linked points.
                   if (layerCurves[layer].enabled != 0)
                       layerCurves[layer].syncToPolygon (layers[layer]);
                   return true;
               });
}

float KstrProcessor::getLayerRotation (int layer) const
{
    return readLayer (layer, 0.0f, [&] { return layers[layer].rotation; });
}

int KstrProcessor::getLayerPulses (int layer) const
{
    return readLayer (layer, 1, [&] { return layers[layer].pulses; });
}

void KstrProcessor::setLayerLocked (int layer, bool on)
{
    // editLayer tests this flag before it takes the sequencer lock, so an edit already past that
    // test still finishes after the flag is set.
    if (isValidLayer (layer))
        locked[layer] = on;
}

bool KstrProcessor::isLayerLocked (int layer) const
{
    return layerValue (locked, layer, false);
}

LayerPolygon KstrProcessor::getLayerPolygon (int layer) const
{
    // The whole record is copied in one hold, so its steps, count and rotation belong together. A
    // bad index gives a default polygon of four steps.
    return readLayer (layer, LayerPolygon(), [&] { return layers[layer]; });
}

void KstrProcessor::resetLevels (int layer)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   auto& l = layers[layer];
                   // Levels are reset on a locked layer too, since the lock guards pattern and
                   // phase edits.
                   for (int k = 0; k < std::min (l.count, maxSteps); ++k)
                       l.steps[k].level = 1.0f;
                   layerCurves[layer].keepLinkedPointsOnly();
                   return true;
               });
}

void KstrProcessor::resetAllLayers()
{
    const juce::ScopedLock hold (sequencerLock);
    for (int i = 0; i < numLayers; ++i)
    {
        // Start values, curve and label are replaced together under the lock. The lock flags and
        // repulsor amounts are not part of these records and stay as they are.
        applyLayerStartValues (layers[i], i);
        layerCurves[i] = LayerCurve();
        layerLabels[i] = LayerLabel();
    }
    bumpRevision();
}

} // namespace Kstr

#include "editor/NodeUIProviders.h"

#include "nodes/ui/CompactNodeUIProvider.h"
#include "nodes/ui/HarmonyNodeUIProvider.h"
#include "nodes/ui/MathNodeUIProvider.h"
#include "nodes/ui/NodeUIRegistry.h"
#include "views/PolygonNodeUIProvider.h"

namespace Kstr
{

void registerNodeUIProviders()
{
    // The registry is created here at the latest, before any node part exists.
    // In this order: "PolygonNode", "HarmonyNode", "MathNode", then one
    // compact provider for each of the other types.
    auto& registry = NodeUIRegistry::getInstance();
    registry.registerProvider ("PolygonNode", std::make_unique<PolygonNodeUIProvider>());
    registry.registerProvider ("HarmonyNode", std::make_unique<HarmonyNodeUIProvider>());
    registry.registerProvider ("MathNode", std::make_unique<MathNodeUIProvider>());

    for (const char* typeName : { "MidiOutNode", "MidiInNode", "ClockInNode", "DawParamOutNode", "MixerNode",
                                  "TransposeNode", "VelocityMapNode", "MidiFilterNode", "MidiMergeNode", "MidiSplitNode",
                                  "MidiMonitorNode", "LfoNode", "EnvelopeNode", "SampleHoldNode", "QuantizeNode",
                                  "RandomNode", "MidiToCtrlNode", "CtrlToMidiNode", "PulseToCtrlNode",
                                  "RhythmToMidiNode", "FunkSendNode", "FunkReceiveNode", "FunkBindNode" })
        registry.registerProvider (typeName, std::make_unique<CompactNodeUIProvider>());
}

} // namespace Kstr

// Cost of painting the node inspectors (the editor's right column, 300 x 1016 in
// the largest window) and the harmony display (a display column, 700 x 1016),
// children included, as the editor's ticks repaint them.
#include "nodes/HarmonyNode.h"
#include "nodes/MathNode.h"
#include "nodes/NodeGraph.h"
#include "nodes/NodeTypeTable.h"
#include "nodes/ui/CompactNodeUIProvider.h"
#include "nodes/ui/HarmonyNodeUIProvider.h"
#include "nodes/ui/MathNodeUIProvider.h"
#include "nodes/ui/NodeDisplayBase.h"
#include "nodes/ui/NodeInspectorBase.h"
#include "tests/support/TestUIContext.h"

#include <benchmark/benchmark.h>

using namespace Kstr;

namespace
{
// The values are the benchmark's argument: paintPart casts range(0) to this type, so their order
// has to match the legend at the registration, and a sixth value would need DenseRange (0, 4)
// widened.
enum Shown
{
    compactMixer,
    compactLfo,
    mathFormula,
    harmonyInspector,
    harmonyDisplay
};

void paintPart (benchmark::State& state)
{
    // The context keeps a bare pointer to the graph, and the component is built on the context, so
    // both are declared first and outlive it.
    NodeGraph graph;
    TestTools::TestUIContext context;
    context.graph = &graph;

    const auto part = (Shown) state.range (0);
    // Both harmony values fall through to the last name: 3 and 4 show the same node type through
    // different components.
    const char* type = part == compactMixer ? "MixerNode" : part == compactLfo ? "LfoNode" : part == mathFormula ? "MathNode" : "HarmonyNode";
    const int id = graph.addNode (createNode (type));

    std::unique_ptr<juce::Component> component;
    juce::Rectangle<int> size { 0, 0, 300, 1016 };

    if (part == compactMixer || part == compactLfo)
        component = CompactNodeUIProvider().createInspector (context, id, nullptr);
    else if (part == mathFormula)
    {
        // Set before the inspector is created, so that it is built on a node already in formula
        // mode.
        graph.findNodeAs<MathNode> (id)->formulaMode = true;
        component = MathNodeUIProvider().createInspector (context, id, nullptr);
    }
    else
    {
        auto& params = graph.findNodeAs<HarmonyNode> (id)->params;
        params.model = 1;
        params.coltraneVoiceMode = 1;
        if (part == harmonyInspector)
            component = HarmonyNodeUIProvider().createInspector (context, id, nullptr);
        else
        {
            component = HarmonyNodeUIProvider().createDisplay (context, id, 0);
            size = { 0, 0, 700, 1016 };
        }
    }

    component->setBounds (size);
    // A component that is no NodeInspectorBase gives null here and is painted as created.
    if (auto* inspector = dynamic_cast<NodeInspectorBase*> (component.get()))
        inspector->refreshFromNode();

    // One image serves every iteration and is not cleared between them, so each paint lands on the
    // pixels of the last.
    juce::Image image (juce::Image::ARGB, size.getWidth(), size.getHeight(), true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        component->paintEntireComponent (g, false);
        benchmark::ClobberMemory();
    }

    component.reset();
}
} // namespace

// 0 compact (mixer), 1 compact (LFO), 2 math in formula mode, 3 harmony inspector (COLTRANE), 4 harmony display.
BENCHMARK (paintPart)->DenseRange (0, 4)->Unit (benchmark::kMillisecond);

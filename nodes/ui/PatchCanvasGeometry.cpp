// PatchCanvas: box, port and button geometry, signal colours and hit tests.

#include "nodes/ui/PatchCanvas.h"

#include "nodes/ui/CableCurve.h"
#include "nodes/ui/Palette.h"

namespace Kstr
{

namespace
{
// Both radii are in canvas units, so their reach on screen follows the zoom: at zoom 0.5 the
// port's 11 units are 5.5 pixels.
constexpr float portHitRadius = 11.0f;
constexpr float cableHitRadius = 7.0f;
constexpr int cableSamples = 25;

int countPorts (const NodeBase& node, uint8_t isOutput)
{
    int count = 0;
    for (int i = 0; i < node.getNumPorts(); ++i)
        count += node.getPort (i).isOutput == isOutput ? 1 : 0;
    return count;
}
} // namespace

juce::Rectangle<float> PatchCanvas::getNodeBounds (const NodeBase& node)
{
    // Inputs and outputs share rows on opposite sides, so the longer side sets the height: 2
    // inputs and 3 outputs make 3 rows, 32 + 54 = 86 units.
    const int rows = juce::jmax (countPorts (node, 0), countPorts (node, 1));
    return { node.x, node.y, boxWidth, 32.0f + rowHeight * (float) rows };
}

int PatchCanvas::portIndexInDirection (const NodeBase& node, int portIndex)
{
    // Both directions share one index sequence, so the rank gives the port's row: with ports in,
    // in, out, out, index 3 has rank 1.
    const auto direction = node.getPort (portIndex).isOutput;
    const int below = juce::jmin (portIndex, node.getNumPorts());
    int rank = 0;

    for (int i = 0; i < below; ++i)
        rank += node.getPort (i).isOutput == direction ? 1 : 0;

    return rank;
}

juce::Point<float> PatchCanvas::getPortPosition (const NodeBase& node, int portIndex)
{
    // The 9 is half a row, which centres the marker: rank 0 lies 35 units below the box's top,
    // rank 1 at 53.
    const float rowY = node.y + headerHeight + 4.0f + rowHeight * (float) portIndexInDirection (node, portIndex) + 9.0f;
    const bool isOutput = node.getPort (portIndex).isOutput != 0;
    // The 8 units outside the box match the widening in showAllNodes; change them together.
    return { isOutput ? node.x + boxWidth + 8.0f : node.x - 8.0f, rowY };
}

juce::Rectangle<float> PatchCanvas::getHeaderButtonBounds (const NodeBase& node, int buttonIndex)
{
    // Buttons start 100, 115 and 130 units from the box's left edge, with gaps of 2 between them.
    // The 4.5 centres their 13 units in the 22 unit header.
    return { node.x + boxWidth - 3.0f - (float) (3 - buttonIndex) * 15.0f, node.y + 4.5f, 13.0f, 13.0f };
}

juce::Colour PatchCanvas::signalColour (SignalType type)
{
    // The cases rest on the enumerators' numeric values, so renumbering SignalType would change
    // colours without a compile error.
    switch ((int) type)
    {
        case 0: return juce::Colour (Palette::rhythmCable);
        case 1: return juce::Colour (Palette::pulseCable);
        case 2: return juce::Colour (Palette::midiCable);
        case 3: return juce::Colour (Palette::ctrlCable);
        case 4: return juce::Colour (Palette::harmonyCable);
        case 5: return juce::Colour (Palette::sixthKindCable);
        default: return juce::Colour (Palette::labelGrey);
    }
}

int PatchCanvas::hitTestHeaderButton (juce::Point<float> p, int& nodeId) const
{
    for (const auto& node : graph.getNodes())
    {
        for (int m = 0; m < 3; ++m)
        {
            const auto r = getHeaderButtonBounds (*node, m);
            // Left and top edges count as inside, right and bottom ones do not. nodeId is written
            // only on a hit.
            if (p.x >= r.getX() && p.x < r.getRight() && p.y >= r.getY() && p.y < r.getBottom())
            {
                nodeId = node->id;
                return m;
            }
        }
    }

    return -1;
}

bool PatchCanvas::hitTestPort (juce::Point<float> p, int& nodeId, int& portIndex) const
{
    for (const auto& node : graph.getNodes())
    {
        for (int i = 0; i < node->getNumPorts(); ++i)
        {
            // Rows are 18 units apart, so neighbouring circles overlap and the lower index wins
            // there. A circle also reaches 3 units into the box, so a point can hit both port and
            // node.
            if (p.getDistanceFrom (getPortPosition (*node, i)) < portHitRadius)
            {
                nodeId = node->id;
                portIndex = i;
                return true;
            }
        }
    }

    return false;
}

int PatchCanvas::hitTestNode (juce::Point<float> p) const
{
    const auto& nodes = graph.getNodes();

    // Later nodes count as lying on top, hence the search from the back.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    {
        const auto b = getNodeBounds (**it);
        if (p.x >= b.getX() && p.x < b.getRight() && p.y >= b.getY() && p.y < b.getBottom())
            return (*it)->id;
    }

    return -1;
}

int PatchCanvas::hitTestCable (juce::Point<float> p) const
{
    const auto& connections = graph.getConnections();

    for (size_t index = 0; index < connections.size(); ++index)
    {
        const auto& c = connections[index];
        const auto* src = graph.findNode (c.srcNode);
        const auto* dst = graph.findNode (c.dstNode);

        // A connection lacking either end node has no curve to test.
        if (src == nullptr || dst == nullptr)
            continue;

        const CableCurve curve (getPortPosition (*src, c.srcPort), getPortPosition (*dst, c.dstPort));

        // The 25 samples split the curve parameter into 24 equal steps, with j = 0 and j = 24
        // falling on the two ends.
        for (int j = 0; j < cableSamples; ++j)
            if (p.getDistanceFrom (curve.pointAt ((float) j / (float) (cableSamples - 1))) < cableHitRadius)
                return (int) index;
    }

    return -1;
}

} // namespace Kstr

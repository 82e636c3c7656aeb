/*
 * Checks where the patch canvas places node boxes, port markers and header buttons, and what a
 * canvas point hits. The first tests call static layout functions on nodes that belong to no
 * graph. The later ones probe the fixture's canvas, whose default patch holds nodes 0 to 3 and
 * cables 0 and 1, with points just inside and just outside each limit. Changing a layout size or
 * hit radius therefore means working out these numbers again.
 */
#include "nodes/NodeTypes.h"
#include "tests/nodes_ui/CanvasFixture.h"

namespace Kstr
{
namespace
{

using Geometry = TestTools::CanvasFixture;

// Returns a base pointer so the result can go straight into graph.addNode, which takes over
// ownership. A caller that needs the concrete type casts back or looks the node up by id.
template <typename T> std::unique_ptr<NodeBase> at (float x, float y)
{
    auto node = std::make_unique<T>();
    node->x = x;
    node->y = y;
    return node;
}

TEST (PatchCanvasGeometryTest, BoxHeightFollowsTheLongerPortColumn)
{
    MathNode sixteenInputs;
    sixteenInputs.setInputCount (16);

    struct Case
    {
        const char* what;
        std::unique_ptr<NodeBase> node;
        float height;
    };
    // The height is 32 for the header plus 18 per row of the longer column: 2 in and 3 out gives
    // 32 + 3 * 18 = 86.
    Case cases[] = {
        { "no ports", std::make_unique<FunkBindNode>(), 32.0f },      { "one output", std::make_unique<ClockInNode>(), 50.0f },
        { "2 in, 3 out", std::make_unique<PolygonNode>(), 86.0f },    { "4 in, 1 out", std::make_unique<MidiMergeNode>(), 104.0f },
        { "1 in, 4 out", std::make_unique<MidiSplitNode>(), 104.0f },
    };

    for (auto& c : cases)
    {
        c.node->x = -12.5f;
        c.node->y = 40.0f;
        EXPECT_EQ (PatchCanvas::getNodeBounds (*c.node), juce::Rectangle<float> (-12.5f, 40.0f, 148.0f, c.height)) << c.what;
    }

    EXPECT_EQ (PatchCanvas::getNodeBounds (sixteenInputs).getHeight(), 320.0f);
}

TEST (PatchCanvasGeometryTest, PortsStackByDirectionOutsideTheBoxEdges)
{
    auto polygon = at<PolygonNode> (248.0f, 30.0f);

    struct Case
    {
        int port;
        int rank;
        juce::Point<float> marker;
    };
    // Markers sit 8 units outside the box: inputs at 248 - 8 = 240, outputs at 248 + 148 + 8 =
    // 404. The first row is 35 below the node's top and each rank adds 18, so trigger lies at 30 +
    // 35 + 2 * 18 = 101.
    const Case cases[] = {
        { 0, 0, { 240.0f, 65.0f } },  // clock_in
        { 1, 1, { 240.0f, 83.0f } },  // midi_in
        { 2, 0, { 404.0f, 65.0f } },  // midi_out
        { 3, 1, { 404.0f, 83.0f } },  // angle
        { 4, 2, { 404.0f, 101.0f } }, // trigger
        { 5, 2, { 240.0f, 101.0f } }, // outside the ports: an input below both inputs
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (PatchCanvas::portIndexInDirection (*polygon, c.port), c.rank) << c.port;
        EXPECT_EQ (PatchCanvas::getPortPosition (*polygon, c.port), c.marker) << c.port;
    }
}

TEST (PatchCanvasGeometryTest, HeaderButtonsSitInTheHeaderBand)
{
    auto node = at<MixerNode> (10.0f, 20.0f);

    // The first button starts 100 right of and 4.5 below the node's corner; the others follow at a
    // pitch of 15.
    EXPECT_EQ (PatchCanvas::getHeaderButtonBounds (*node, 0), juce::Rectangle<float> (110.0f, 24.5f, 13.0f, 13.0f));
    EXPECT_EQ (PatchCanvas::getHeaderButtonBounds (*node, 1), juce::Rectangle<float> (125.0f, 24.5f, 13.0f, 13.0f));
    EXPECT_EQ (PatchCanvas::getHeaderButtonBounds (*node, 2), juce::Rectangle<float> (140.0f, 24.5f, 13.0f, 13.0f));
}

TEST (PatchCanvasGeometryTest, SignalColours)
{
    const std::pair<int, juce::uint32> cases[] = {
        { 0, 0xffff7700 }, { 1, 0xffffcc00 }, { 2, 0xffeeeeee }, { 3, 0xff00cc60 },
        { 4, 0xff00cccc }, { 5, 0xffcc2222 }, { 6, 0xff888888 }, { 255, 0xff888888 },
    };

    for (auto [type, argb] : cases)
        EXPECT_EQ (PatchCanvas::signalColour ((SignalType) type), juce::Colour (argb)) << type;
}

TEST_F (Geometry, HitRadiiAndEdges)
{
    // POLYGON (id 1) at (248, 30): box 148 x 86, buttons at x 348, 363, 378, y 34.5.
    // Its clock_in marker is at (240, 65); the CLOCK IN -> POLYGON cable runs along y 65 from x 186.
    int nodeId = -1, portIndex = -1;

    EXPECT_EQ (canvas.hitTestHeaderButton ({ 348.0f, 34.5f }, nodeId), 0);
    EXPECT_EQ (nodeId, 1);
    // Right and bottom edges are exclusive: button 0 runs from x 348 up to, but not including,
    // 361.
    EXPECT_EQ (canvas.hitTestHeaderButton ({ 360.9f, 47.4f }, nodeId), 0);
    EXPECT_EQ (canvas.hitTestHeaderButton ({ 361.0f, 40.0f }, nodeId), -1); // the 2-unit gap
    EXPECT_EQ (canvas.hitTestHeaderButton ({ 390.9f, 40.0f }, nodeId), 2);
    EXPECT_EQ (canvas.hitTestHeaderButton ({ 391.0f, 40.0f }, nodeId), -1);

    // 10.9 units from the marker hits, exactly 11 misses.
    EXPECT_TRUE (canvas.hitTestPort ({ 240.0f, 75.9f }, nodeId, portIndex));
    EXPECT_EQ (nodeId, 1);
    EXPECT_EQ (portIndex, 0);
    EXPECT_FALSE (canvas.hitTestPort ({ 240.0f - 11.0f, 65.0f }, nodeId, portIndex));

    EXPECT_EQ (canvas.hitTestNode ({ 248.0f, 30.0f }), 1);
    EXPECT_EQ (canvas.hitTestNode ({ 395.9f, 115.9f }), 1);
    EXPECT_EQ (canvas.hitTestNode ({ 396.0f, 60.0f }), -1);
    EXPECT_EQ (canvas.hitTestNode ({ 300.0f, 116.0f }), -1);

    // The cable's reach is just under 7 units, here measured straight down from its output end.
    EXPECT_EQ (canvas.hitTestCable ({ 186.0f, 71.9f }), 0);
    EXPECT_EQ (canvas.hitTestCable ({ 186.0f, 72.0f }), -1);
    EXPECT_EQ (canvas.hitTestCable ({ 213.0f, 58.1f }), 0);
}

TEST_F (Geometry, OverlapsAnswerTopmostBodyButLowestButtonsAndPorts)
{
    // Mixer 5 lies over mixer 4 and covers its header buttons and its output marker at (756, 335);
    // MIDI OUT 6 puts its input marker on that same point.
    canvas.graph.addNode (at<MixerNode> (600.0f, 300.0f));
    canvas.graph.addNode (at<MixerNode> (700.0f, 290.0f));
    canvas.graph.addNode (at<MidiOutNode> (764.0f, 300.0f));
    int nodeId = -1, portIndex = -1;

    EXPECT_EQ (canvas.hitTestNode ({ 720.0f, 320.0f }), 5);
    // Mixer 4's button 1 spans x 715 to 728. It answers although mixer 5's body covers it, so
    // buttons are searched in the opposite order to bodies.
    EXPECT_EQ (canvas.hitTestHeaderButton ({ 720.0f, 310.0f }, nodeId), 1);
    EXPECT_EQ (nodeId, 4);
    ASSERT_TRUE (canvas.hitTestPort ({ 756.0f, 335.0f }, nodeId, portIndex));
    EXPECT_EQ (nodeId, 4);
    EXPECT_EQ (portIndex, 4);
}

TEST_F (Geometry, CableToAPortTheNodeNoLongerHasIsStillHit)
{
    // A math node fed on its third input, whose input count then drops to 1 behind the graph's back:
    // index 2 is now outside its ports and reads as an input below its one input.
    const int lfo = canvas.graph.addNode (at<LfoNode> (500.0f, 400.0f));
    auto math = at<MathNode> (800.0f, 400.0f);
    static_cast<MathNode&> (*math).setInputCount (3);
    const int mathId = canvas.graph.addNode (std::move (math));
    ASSERT_TRUE (canvas.graph.connect ({ lfo, 0, mathId, 2 }));

    canvas.graph.findNodeAs<MathNode> (mathId)->setInputCount (1);

    // The stale index 2 gets rank 1 among the inputs, so y is 400 + 35 + 18 = 453.
    EXPECT_EQ (port (mathId, 2), juce::Point<float> (792.0f, 453.0f));
    EXPECT_EQ (canvas.hitTestCable ({ 792.0f, 453.0f }), 2);
}

} // namespace
} // namespace Kstr

/*
 * Checks what the patch canvas holds rather than how it looks: the default patch, the grid that
 * autoArrange lays out, the view that showAllNodes picks, and the table from which nodes and menu
 * items are built. The fixture tests start from a canvas holding the default patch, so ids 0 to 3
 * are taken and the first added node gets 4. The arrange tests build canvases of their own to
 * control size and node count. Several expectations index nodeTypeTable by position, so the order
 * of its rows matters here as well as their contents.
 */
#include "nodes/NodeTypes.h"
#include "nodes/NodeTypeTable.h"
#include "tests/nodes_ui/CanvasFixture.h"

#include <set>

namespace Kstr
{
namespace
{

using Patch = TestTools::CanvasFixture;
using Access = PatchCanvasAccess;

TEST_F (Patch, DefaultPatchHasFourNodesTwoCablesAndPolygonInDisplay1)
{
    struct Row
    {
        int id;
        const char* type;
        juce::Point<float> position;
    };
    const Row rows[] = {
        { 0, "ClockInNode", { 30.0f, 30.0f } },
        { 1, "PolygonNode", { 248.0f, 30.0f } },
        { 2, "MidiOutNode", { 30.0f, 170.0f } },
        { 3, "MidiInNode", { 248.0f, 170.0f } },
    };

    const auto& nodes = canvas.graph.getNodes();
    // Stops the test on a wrong count, because the loop below indexes rows by the node's place.
    ASSERT_EQ (nodes.size(), std::size (rows));
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        EXPECT_EQ (nodes[i]->id, rows[i].id);
        EXPECT_EQ (nodes[i]->getTypeName(), rows[i].type);
        EXPECT_EQ (juce::Point<float> (nodes[i]->x, nodes[i]->y), rows[i].position) << rows[i].type;
        EXPECT_FALSE (nodes[i]->selected);
    }

    // Each cable reads source node, source port, target node, target port: the second runs from
    // port 2 of node 1 (the polygon) to port 0 of node 2 (MIDI out). The vectors compare in order,
    // so the order of the cables counts too.
    EXPECT_EQ (cables(), (std::vector<NodeConnection> { { 0, 0, 1, 0 }, { 1, 2, 2, 0 } }));
    EXPECT_EQ (canvas.display1NodeId, 1);
    // -1 stands for a display that shows no node.
    EXPECT_EQ (canvas.display2NodeId, -1);
    EXPECT_EQ (Access::zoom (canvas), 1.0f);
    EXPECT_EQ (Access::offset (canvas), juce::Point<float>());
}

TEST_F (Patch, IdsAreNeverReusedUntilTheDefaultPatchReloads)
{
    // Node 3 holds the highest id, so an id worked out from the nodes still present would hand out
    // 3 again; the graph's counter gives 4.
    canvas.graph.removeNode (3);
    canvas.addNode ("MixerNode", { 0.0f, 0.0f });
    EXPECT_EQ (canvas.graph.getNodes().back()->id, 4);

    // Both are set before the reload to tell them apart: the display must let go of node 4, which
    // the reload removes, while the read-only flag stays.
    canvas.readOnly = true;
    canvas.display2NodeId = 4;
    canvas.loadDefaultPatch();

    EXPECT_EQ (canvas.graph.getNodes().size(), 4u);
    EXPECT_EQ (canvas.graph.getNextId(), 4);
    EXPECT_EQ (canvas.display2NodeId, -1);
    EXPECT_TRUE (canvas.readOnly); // left as it was
}

TEST_F (Patch, DefaultPatchCallsNoCallback)
{
    int calls = 0;
    // One lambda serves all four callbacks and captures the counter by reference, so a call
    // through any of them shows in the same total.
    canvas.onNodeSelected = canvas.onDisplay1Button = canvas.onDisplay2Button = canvas.onWindowButton = [&] (int) { ++calls; };

    canvas.loadDefaultPatch();
    canvas.addNode ("LfoNode", { 5.0f, 5.0f });

    EXPECT_EQ (calls, 0);
}

// The columns number the square root of the node count, rounded up, and rows fill from the left,
// 218 apart across and 140 down. With 5 nodes there are 3 columns, so index 4 falls in column 1 of
// row 1: 30 + 218 = 248 and 30 + 140 = 170.
TEST (PatchCanvasArrangeTest, GridColumnsAreTheCeilingOfTheRoot)
{
    struct Case
    {
        int nodes;
        int index;
        juce::Point<float> position;
    };
    const Case cases[] = {
        { 1, 0, { 30.0f, 30.0f } },   { 4, 3, { 248.0f, 170.0f } }, { 5, 2, { 466.0f, 30.0f } },  { 5, 3, { 30.0f, 170.0f } },
        { 5, 4, { 248.0f, 170.0f } }, { 10, 3, { 684.0f, 30.0f } }, { 10, 4, { 30.0f, 170.0f } }, { 10, 9, { 248.0f, 310.0f } },
    };

    for (const auto& c : cases)
    {
        TestTools::TestUIContext context;
        PatchCanvas canvas (context);
        // All nodes start on one far-off spot, so the expected positions can come only from the
        // arrangement.
        for (int i = 0; i < c.nodes; ++i)
            canvas.addNode ("MixerNode", { -500.0f, 900.0f });
        TestTools::MouseDriver (canvas).wheel ({ 10.0f, 10.0f }, 1.0f); // leave zoom 1

        canvas.autoArrange();

        const auto& node = *canvas.graph.getNodes()[(size_t) c.index];
        EXPECT_EQ (juce::Point<float> (node.x, node.y), c.position) << c.nodes << " nodes, index " << c.index;
        EXPECT_EQ (PatchCanvasAccess::zoom (canvas), 1.0f);
        EXPECT_EQ (PatchCanvasAccess::offset (canvas), juce::Point<float>());
    }
}

// With no nodes autoArrange leaves the view alone, whereas with nodes it returns to zoom 1 and no
// offset.
TEST (PatchCanvasArrangeTest, EmptyGraphKeepsTheView)
{
    TestTools::TestUIContext context;
    PatchCanvas canvas (context);
    TestTools::MouseDriver mouse (canvas);
    mouse.wheel ({ 100.0f, 50.0f }, 1.0f);
    const auto zoom = PatchCanvasAccess::zoom (canvas);
    const auto offset = PatchCanvasAccess::offset (canvas);

    canvas.autoArrange();

    EXPECT_EQ (PatchCanvasAccess::zoom (canvas), zoom);
    EXPECT_EQ (PatchCanvasAccess::offset (canvas), offset);
}

TEST (PatchCanvasArrangeTest, ShowingAllNodesFitsEveryBoxAndPortInTheCanvas)
{
    // The overview's column at the smallest window, a wide canvas, and a patch of every type in a small one.
    const struct
    {
        int width, height, nodes;
        // Where the width decides, the zoom is the canvas width less 8 pixels on each side, over
        // the width of the content: 180 / 382, about 0.47, in the first case. It stays between 0.2
        // and 1.
        float zoom;
    } cases[] = {
        { 196, 468, 4, (196.0f - 16.0f) / 382.0f }, // the default patch: boxes and markers x 22..404
        { 276, 788, 6, (276.0f - 16.0f) / 600.0f }, // three columns: x 22..622
        { 1000, 640, 4, 1.0f },                     // room enough: the arrangement's view stands
        { 160, 300, 26, 0.2f },                     // too many even at the smallest zoom
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height) + ", " + juce::String (c.nodes) + " nodes");
        TestTools::TestUIContext context;
        PatchCanvas canvas (context);
        canvas.setSize (c.width, c.height);
        canvas.loadDefaultPatch();
        for (int i = 4; i < c.nodes; ++i)
            canvas.addNode (nodeTypeTable[i].typeName(), {});
        // The added nodes all stand at the origin until this spreads them out, and the expected
        // zooms are worked out from the arranged grid.
        canvas.autoArrange();

        canvas.showAllNodes();

        const float zoom = PatchCanvasAccess::zoom (canvas);
        const auto offset = PatchCanvasAccess::offset (canvas);
        EXPECT_NEAR (zoom, c.zoom, 1.0e-5f);
        const auto toPixels = [&] (juce::Point<float> p) { return p * zoom + offset; };
        // The margins are 8 pixels at the left, right and bottom and 24 at the top, hence 32 off
        // the height.
        const juce::Rectangle<float> view (8.0f, 24.0f, (float) c.width - 16.0f, (float) c.height - 32.0f);
        if (zoom == 1.0f)
        {
            EXPECT_EQ (offset, juce::Point<float>());
        }

        const auto& first = *canvas.graph.getNodes().front();
        // Checked in every case: even when the patch is too large to fit, its first node's top
        // left corner, with 8 units for the port markers, must be in view. The 0.01 allows for
        // float rounding.
        EXPECT_TRUE (view.expanded (0.01f).contains (toPixels (PatchCanvas::getNodeBounds (first).getTopLeft() - juce::Point<float> (8.0f, 0.0f))));
        if (c.zoom > 0.2f)
            for (const auto& node : canvas.graph.getNodes())
            {
                const auto box = PatchCanvas::getNodeBounds (*node).expanded (8.0f, 0.0f);
                EXPECT_TRUE (view.expanded (0.01f).contains (juce::Rectangle<float> (toPixels (box.getTopLeft()), toPixels (box.getBottomRight()))))
                    << node->getDisplayName();
            }
    }

    // An empty or unsized canvas keeps its view.
    TestTools::TestUIContext context;
    // Without a size, the width less its margins would be -16, which gives no zoom to fit to.
    PatchCanvas unsized (context);
    unsized.loadDefaultPatch();
    unsized.showAllNodes();
    EXPECT_EQ (PatchCanvasAccess::zoom (unsized), 1.0f);
    PatchCanvas empty (context);
    empty.setSize (100, 100);
    empty.showAllNodes();
    EXPECT_EQ (PatchCanvasAccess::zoom (empty), 1.0f);
}

TEST_F (Patch, FactoryBuildsEveryTypeWithDefaultsAtThePosition)
{
    int nextId = 4;
    for (const auto& nodeType : nodeTypeTable)
    {
        const char* type = nodeType.typeName();
        // A negative and a fractional coordinate show that the position is kept without clamping
        // or rounding.
        canvas.addNode (type, { -40.0f, 1234.5f });

        const auto& node = *canvas.graph.getNodes().back();
        EXPECT_EQ (node.getTypeName(), type);
        EXPECT_EQ (node.id, nextId++);
        EXPECT_EQ (juce::Point<float> (node.x, node.y), juce::Point<float> (-40.0f, 1234.5f)) << type;
        EXPECT_FALSE (node.selected);
    }

    // Ids follow the table from 4 on, so 4 + 4 is the row at index 4 and 4 + 5 the one at index 5.
    // Moving rows in the table changes which nodes these find.
    EXPECT_EQ (canvas.graph.findNode (4 + 4)->getDisplayName(), "DAW PARAM");
    const auto& math = *canvas.graph.findNodeAs<MathNode> (4 + 5);
    EXPECT_EQ (math.operation, 1);
    EXPECT_EQ (math.inputCount, 2);
    EXPECT_EQ (math.formula, "a * b");
}

TEST_F (Patch, FactoryIgnoresUnknownNamesWithoutUsingAnId)
{
    // Names must match exactly: wrong case, a missing suffix, a trailing space and base class
    // names all build nothing.
    for (auto name : { "", "mathnode", "Math", "MathNode ", "NodeBase", "CompactNodeBase" })
        canvas.addNode (name, { 0.0f, 0.0f });

    EXPECT_EQ (canvas.graph.getNodes().size(), 4u);
    EXPECT_EQ (canvas.graph.getNextId(), 4);
    EXPECT_EQ (createNode ("MIDI OUT"), nullptr);
}

TEST (AddNodeMenuTest, EveryRowBuildsItsTypeAndIdsAreUnique)
{
    std::set<int> ids;
    std::set<juce::String> types;

    for (const auto& row : nodeTypeTable)
    {
        EXPECT_TRUE (ids.insert (row.menuItemId).second) << row.menuItemId;
        EXPECT_TRUE (types.insert (row.typeName()).second) << row.typeName();
        // Compares addresses: the lookup must return the table's own row, so a menu id shared by
        // two rows would fail for one of them.
        EXPECT_EQ (findNodeTypeByMenuItem (row.menuItemId), &row);
        auto node = createNode (row.typeName());
        ASSERT_NE (node, nullptr) << row.typeName();
        EXPECT_EQ (node->getTypeName(), row.typeName());
    }

    EXPECT_EQ (types.size(), 26u);
    // Ids just outside the groups in use, plus 0, which a juce::PopupMenu returns when it is
    // dismissed without a choice.
    for (int gap : { 0, 6, 9, 12, 26, 35, 44, 53, 59, 61, -1 })
        EXPECT_EQ (findNodeTypeByMenuItem (gap), nullptr) << gap;
}

TEST (AddNodeMenuTest, EachItemBuildsTheTypeItNames)
{
    // The pairs are written out by hand because the test above reads both id and type from the
    // table, and would still pass if two rows swapped their ids.
    const std::pair<int, const char*> items[] = {
        { 1, "PolygonNode" },      { 2, "MidiOutNode" },       { 3, "MidiInNode" },       { 4, "ClockInNode" },      { 5, "DawParamOutNode" },
        { 10, "MathNode" },        { 11, "MixerNode" },        { 20, "TransposeNode" },   { 21, "VelocityMapNode" }, { 22, "MidiFilterNode" },
        { 23, "MidiMergeNode" },   { 24, "MidiSplitNode" },    { 25, "MidiMonitorNode" }, { 30, "LfoNode" },         { 31, "EnvelopeNode" },
        { 32, "SampleHoldNode" },  { 33, "QuantizeNode" },     { 34, "RandomNode" },      { 40, "MidiToCtrlNode" },  { 41, "CtrlToMidiNode" },
        { 42, "PulseToCtrlNode" }, { 43, "RhythmToMidiNode" }, { 50, "FunkSendNode" },    { 51, "FunkReceiveNode" }, { 52, "FunkBindNode" },
        { 60, "HarmonyNode" },
    };

    for (const auto& [id, typeName] : items)
    {
        const auto* row = findNodeTypeByMenuItem (id);
        ASSERT_NE (row, nullptr) << id;
        // Wrapped in a juce::String so that the text is compared, not two char pointers.
        EXPECT_EQ (juce::String (row->typeName()), typeName) << id;
        EXPECT_EQ (row->make()->getTypeName(), typeName) << id;
    }
}

TEST (AddNodeMenuTest, ConverterLabelsCarryTheArrow)
{
    const juce::String arrow = juce::String::charToString ((juce::juce_wchar) 0x2192);

    // The indexes are places in the table, not menu ids. The captions hold UTF-8 bytes, so they
    // need fromUTF8 for the arrow to come out as one character.
    EXPECT_EQ (juce::String::fromUTF8 (nodeTypeTable[18].menuCaption), "MIDI " + arrow + " CTRL");
    EXPECT_EQ (juce::String::fromUTF8 (nodeTypeTable[21].menuCaption), "RHYTHM " + arrow + " MIDI");
}

} // namespace
} // namespace Kstr

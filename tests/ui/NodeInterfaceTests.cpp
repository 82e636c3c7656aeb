// Every node type gets its interface in the editor: a node of each type chosen
// on the patch canvas fills the inspector column.

#include "editor/KstrEditor.h"
#include "engine/KstrProcessor.h"
#include "nodes/NodeBase.h"
#include "nodes/NodeTypeTable.h"
#include "nodes/ui/CompactNodeInspector.h"
#include "nodes/ui/HarmonyNodeDisplay.h"
#include "nodes/ui/HarmonyNodeInspector.h"
#include "nodes/ui/MathNodeInspector.h"
#include "nodes/ui/NodeUIRegistry.h"
#include "tests/support/MouseDriver.h"
#include "tests/ui/KstrEditorAccess.h"

#include <gtest/gtest.h>

namespace Kstr
{
namespace
{

using Access = KstrEditorAccess;

// Runs the editor with the real node interfaces, starting in patch edit so that presses land on
// the canvas.
class NodeInterfaces : public ::testing::Test
{
protected:
    NodeInterfaces()
    {
        editor = std::make_unique<KstrEditor> (processor); // registers the real providers
        TestTools::MouseDriver (Access::patchEditButton (*editor)).click (Access::patchEditButton (*editor).getLocalBounds().getCentre().toFloat());
    }

    ~NodeInterfaces() override
    {
        // JUCE expects the processor to be told before its editor is destroyed; a plugin wrapper
        // does this in a host, the fixture does it here.
        processor.editorBeingDeleted (editor.get());
        editor.reset();
    }

    PatchCanvas& canvas() { return Access::canvas (*editor); }

    /** A press and release on the node's body, on the canvas. */
    void choose (int nodeId)
    {
        // The node must be in the graph, as the result is used without a check.
        const auto* node = canvas().graph.findNode (nodeId);
        TestTools::MouseDriver (canvas()).click (PatchCanvas::getNodeBounds (*node).getCentre());
    }

    // Declared before the editor, which is built on it and has to be destroyed first.
    KstrProcessor processor;
    std::unique_ptr<KstrEditor> editor;
};

TEST_F (NodeInterfaces, ChoosingEachTypeOnTheCanvasFillsTheInspector)
{
    ASSERT_EQ (Access::viewMode (*editor), ViewMode::patchEdit);
    int checked = 0;

    for (const auto& row : nodeTypeTable)
    {
        const juce::String type (row.typeName());
        SCOPED_TRACE (type);
        canvas().addNode (type, { 450.0f, 300.0f });
        // Adding a node uses up the next id, so the newest node has the one before it.
        const int id = canvas().graph.getNextId() - 1;
        const auto* node = canvas().graph.findNode (id);
        ASSERT_NE (node, nullptr);

        choose (id);
        EXPECT_EQ (Access::selectedNodeId (*editor), id);
        auto* inspector = Access::inspector (*editor);
        ASSERT_NE (inspector, nullptr) << "nothing shown";
        EXPECT_TRUE (inspector->isVisible());
        EXPECT_FALSE (inspector->getBounds().isEmpty());

        // The polygon node gets only the general checks above; every type not named here must be
        // compact and use the shared inspector.
        if (type == "MathNode")
            EXPECT_NE (dynamic_cast<MathNodeInspector*> (inspector), nullptr);
        else if (type == "HarmonyNode")
            EXPECT_NE (dynamic_cast<HarmonyNodeInspector*> (inspector), nullptr);
        else if (type != "PolygonNode")
        {
            EXPECT_TRUE (node->isCompact());
            EXPECT_NE (dynamic_cast<CompactNodeInspector*> (inspector), nullptr);
        }

        // Each node is added at the same spot, so the last one has to go before the next press or
        // the two would overlap.
        canvas().graph.removeNode (id);
        ++checked;
    }

    // Guards against a table that is empty or cut short, with which the loop would pass having
    // checked little. A lower bound leaves room for new types.
    EXPECT_GE (checked, 25);
}

TEST_F (NodeInterfaces, HarmonyNodeFillsDisplayAndInspectorInTheNormalView)
{
    canvas().addNode ("HarmonyNode", { 450.0f, 300.0f });
    const int id = canvas().graph.getNextId() - 1;

    // Called directly, without a press: selecting fills display 1 and the inspector together.
    editor->selectNode (id);
    EXPECT_NE (dynamic_cast<HarmonyNodeDisplay*> (Access::display1 (*editor)), nullptr);
    EXPECT_NE (dynamic_cast<HarmonyNodeInspector*> (Access::inspector (*editor)), nullptr);

    // Deleted under its interface: the editor's ticks go on and nothing fails.
    canvas().graph.removeNode (id);
    for (int i = 0; i < 3; ++i)
        if (auto* inspector = Access::inspector (*editor))
            inspector->refreshFromNode();
    // Used without a null check: removing the node from the graph does not by itself empty display
    // 1, while the inspector above is allowed to be gone.
    Access::display1 (*editor)->refreshFromModel();
}

} // namespace
} // namespace Kstr

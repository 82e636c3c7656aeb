#pragma once

#include "nodes/NodeGraph.h"
#include "nodes/NodeTypeTable.h"
#include "tests/nodes_ui/InspectorAccess.h"
#include "tests/support/MouseDriver.h"
#include "tests/support/TestUIContext.h"

#include <gtest/gtest.h>

namespace Kstr::TestTools
{

/** A context holding a patch of its own, as the editor's holds the canvas's,
    for node inspectors and displays to find their nodes in. */
class PatchFixture : public ::testing::Test
{
protected:
    PatchFixture() { context.graph = &graph; }

    /** Adds a fresh node of the type and returns its id. */
    int add (const char* typeName) { return graph.addNode (createNode (typeName)); }

    template <typename T> T& node (int id) { return *graph.findNodeAs<T> (id); }

    /** A click on a control through its own mouse handlers. */
    static void click (juce::Component& c) { MouseDriver (c).click (c.getLocalBounds().getCentre().toFloat()); }

    NodeGraph graph;
    TestUIContext context;
};

} // namespace Kstr::TestTools

#pragma once

#include "engine/KstrProcessor.h"
#include "nodes/NodeGraph.h"
#include "nodes/NodeTypeTable.h"
#include "tests/nodes_ui/InspectorAccess.h"
#include "tests/support/MouseDriver.h"

#include <gtest/gtest.h>

namespace Kstr::TestTools
{

/** A processor holding a patch of its own, as the editor hands it one, for
    node inspectors and displays to find their nodes in. */
class PatchFixture : public ::testing::Test
{
protected:
    PatchFixture() { processor.patchGraph = &graph; }
    ~PatchFixture() override { processor.patchGraph = nullptr; }

    /** Adds a fresh node of the type and returns its id. */
    int add (const char* typeName) { return graph.addNode (createNode (typeName)); }

    template <typename T>
    T& node (int id) { return *graph.findNodeAs<T> (id); }

    /** A click on a control through its own mouse handlers. */
    static void click (juce::Component& c) { MouseDriver (c).click (c.getLocalBounds().getCentre().toFloat()); }

    KstrProcessor processor;
    NodeGraph graph;
};

} // namespace Kstr::TestTools

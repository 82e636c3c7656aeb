// The patch graph: ids, connection rules, removal, reset, and the repair of
// cables when a node's ports change.

#include "nodes/NodeGraph.h"
#include "nodes/NodeTypes.h"

#include <gtest/gtest.h>

#include <set>

namespace Kstr
{

// Printed by gtest in failure messages.
static void PrintTo (const NodeConnection& c, std::ostream* os)
{
    *os << "{" << c.srcNode << ", " << c.srcPort << ", " << c.dstNode << ", " << c.dstPort << "}";
}

namespace
{

using Connections = std::vector<NodeConnection>;

/** Every cable joins an existing output to an existing input of another node
    with the same signal type, and no input takes two cables. */
::testing::AssertionResult connectionsAreValid (const NodeGraph& graph)
{
    // Destination ends seen so far. insert() reports false in second for a pair already in the
    // set, which is how two cables into one input are found.
    std::set<std::pair<int, int>> inputs;

    for (const auto& c : graph.getConnections())
    {
        const auto* src = graph.findNode (c.srcNode);
        const auto* dst = graph.findNode (c.dstNode);
        std::ostringstream where;
        PrintTo (c, &where);

        // The null checks have to come before anything reads the nodes' ports, because src and dst
        // are dereferenced from here on.
        if (src == nullptr || dst == nullptr || src == dst)
            return ::testing::AssertionFailure() << where.str() << " joins missing or equal nodes";
        // Valid ports run from 0 to getNumPorts() - 1. This is tested before getPort because
        // getPort answers an index past the end with a generic port instead of failing, and that
        // port could then be judged as if it were real.
        if (c.srcPort < 0 || c.srcPort >= src->getNumPorts() || c.dstPort < 0 || c.dstPort >= dst->getNumPorts())
            return ::testing::AssertionFailure() << where.str() << " names a missing port";

        const auto out = src->getPort (c.srcPort);
        const auto in = dst->getPort (c.dstPort);

        // isOutput is compared with exact numbers, so a port holding anything but 0 or 1 fits
        // neither end of a cable.
        if (out.isOutput != 1 || in.isOutput != 0 || out.type != in.type)
            return ::testing::AssertionFailure() << where.str() << " does not fit its ports";
        if (! inputs.insert ({ c.dstNode, c.dstPort }).second)
            return ::testing::AssertionFailure() << where.str() << " enters a taken input";
    }

    return ::testing::AssertionSuccess();
}

/** The default patch: CLOCK IN 0 -> POLYGON 1 -> MIDI OUT 2, and MIDI IN 3. */
class DefaultPatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Ids are handed out from 0 in the order of adding. The tests write these ids as plain
        // numbers, so reordering these lines, or adding a node between them, changes what every
        // cable below refers to.
        graph.addNode (std::make_unique<ClockInNode>());
        graph.addNode (std::make_unique<PolygonNode>());
        graph.addNode (std::make_unique<MidiOutNode>());
        graph.addNode (std::make_unique<MidiInNode>());
        // The four numbers are source node, source port, destination node, destination port. A
        // failed ASSERT in SetUp makes gtest skip the test body, so no test runs on half a patch.
        ASSERT_TRUE (graph.connect ({ 0, 0, 1, 0 }));
        ASSERT_TRUE (graph.connect ({ 1, 2, 2, 0 }));
    }

    // Returns the id that addNode gave the new node, which lets a test check the id its literals
    // depend on.
    template <typename T> int add() { return graph.addNode (std::make_unique<T>()); }

    NodeGraph graph;
};

TEST_F (DefaultPatch, ConnectRefusesEachBrokenRule)
{
    // The table below uses ids 4, 5 and 6 as literals, so a wrong id must stop the test here.
    // Otherwise rows could be refused for another reason than the one they name.
    ASSERT_EQ (add<ClockInNode>(), 4);
    ASSERT_EQ (add<MathNode>(), 5);
    ASSERT_EQ (add<LfoNode>(), 6);

    struct Case
    {
        const char* rule;
        NodeConnection connection;
    };

    // Where possible a row breaks a single rule. { 5, 2, 5, 0 } runs from the math node's OUT to
    // its own IN A, so only the ban on self-connection can refuse it. A new math node has IN A, IN
    // B and OUT at 0 to 2, which makes port 3 the first one that does not exist. { 4, 0, 1, 0 }
    // would fit by type, but SetUp already filled that input from clock 0.
    const Case refused[] = {
        { "negative source node", { -1, 0, 1, 1 } },
        { "negative source port", { 3, -1, 1, 1 } },
        { "negative destination node", { 3, 0, -1, 0 } },
        { "negative destination port", { 3, 0, 1, -1 } },
        { "unknown source node", { 42, 0, 1, 1 } },
        { "unknown destination node", { 3, 0, 42, 0 } },
        { "node to itself", { 0, 0, 0, 1 } },
        { "node to itself, valid ports", { 5, 2, 5, 0 } },
        { "source port past the count", { 3, 1, 1, 1 } },
        { "destination port at the count", { 6, 0, 5, 3 } },
        { "source is an input", { 2, 0, 1, 1 } },
        { "destination is an output", { 3, 0, 1, 2 } },
        { "pulse into control", { 4, 0, 5, 0 } },
        { "MIDI into pulse", { 3, 0, 1, 0 } },
        { "input already taken", { 4, 0, 1, 0 } },
        { "exact duplicate", { 0, 0, 1, 0 } },
    };

    // Plain auto makes a copy, so the later comparison is against the list as it was and not
    // against the graph's own list.
    const auto before = graph.getConnections();

    // EXPECT rather than ASSERT lets the loop go on, so one run reports each rule that fails, by
    // name.
    for (const auto& c : refused)
        EXPECT_FALSE (graph.connect (c.connection)) << c.rule;

    EXPECT_EQ (graph.getConnections(), before);
    EXPECT_TRUE (connectionsAreValid (graph));
}

TEST_F (DefaultPatch, OneOutputFeedsManyInputsAndCyclesAreAllowed)
{
    // A mixer has inputs 0 to 3 and its output at 4, hence the 4 as source port in the cables
    // below.
    ASSERT_EQ (add<MixerNode>(), 4);
    ASSERT_EQ (add<MidiOutNode>(), 5);
    ASSERT_EQ (add<MixerNode>(), 6);

    EXPECT_TRUE (graph.connect ({ 1, 2, 5, 0 })); // polygon midi_out also into the second MIDI OUT
    EXPECT_TRUE (graph.connect ({ 4, 4, 6, 0 })); // mixer 4 OUT -> mixer 6 IN A
    EXPECT_TRUE (graph.connect ({ 6, 4, 4, 0 })); // and back: a cycle through two nodes
    EXPECT_TRUE (graph.connect ({ 3, 0, 1, 1 })); // MIDI IN -> polygon midi_in

    // Vector equality also compares order: the two cables from SetUp come first, then the new ones
    // in the order they were connected.
    EXPECT_EQ (graph.getConnections(), (Connections { { 0, 0, 1, 0 }, { 1, 2, 2, 0 }, { 1, 2, 5, 0 }, { 4, 4, 6, 0 }, { 6, 4, 4, 0 }, { 3, 0, 1, 1 } }));
    EXPECT_TRUE (connectionsAreValid (graph));
}

TEST_F (DefaultPatch, LookupsFindNodesAndInputs)
{
    EXPECT_EQ (graph.findNode (1)->getTypeName(), "PolygonNode");
    EXPECT_EQ (graph.findNode (7), nullptr);
    // Node 0 exists but is a clock, so a lookup by type gives null for a wrong type just as for an
    // unknown id.
    EXPECT_EQ (graph.findNodeAs<PolygonNode> (0), nullptr);
    EXPECT_NE (graph.findNodeAs<PolygonNode> (1), nullptr);

    EXPECT_TRUE (graph.isInputConnected (2, 0));
    EXPECT_FALSE (graph.isInputConnected (1, 1));
    EXPECT_FALSE (graph.isInputConnected (0, 0)); // an output is never an input's end
    // The result is a position in getConnections(), not a node id. The cable into MIDI OUT was
    // connected second, so its position is 1; -1 means the input has no cable.
    EXPECT_EQ (graph.findInputConnection (2, 0), 1);
    EXPECT_EQ (graph.findInputConnection (1, 0), 0);
    EXPECT_EQ (graph.findInputConnection (3, 0), -1);
}

TEST_F (DefaultPatch, RemovingANodeTakesItsCablesAndNeverReusesItsId)
{
    // Node 1 is the destination of one cable and the source of the other, so both ends of a cable
    // have to be checked for the removed id.
    graph.removeNode (1);

    EXPECT_TRUE (graph.getConnections().empty());
    ASSERT_EQ (graph.getNodes().size(), 3u);
    // After a removal an id is no longer the position in the list: id 2 now sits at position 1.
    // Code that needs a node by id must go through findNode.
    EXPECT_EQ (graph.getNodes()[0]->id, 0);
    EXPECT_EQ (graph.getNodes()[1]->id, 2);
    EXPECT_EQ (graph.getNodes()[2]->id, 3);
    // Three nodes are left, so an id taken from the list size would be 3 and collide with MIDI IN.
    // The counter goes on to 4 instead.
    EXPECT_EQ (add<PolygonNode>(), 4);
    EXPECT_EQ (graph.getNodes().back()->id, 4);
}

TEST_F (DefaultPatch, RemovingWhatIsNotThereChangesNothing)
{
    const auto before = graph.getConnections();

    graph.removeNode (9);
    // Output 0 of node 0 and input 0 of node 2 are both in use, but by different cables. Removal
    // has to match all four numbers; matching one end alone would delete a cable here.
    graph.removeConnection ({ 0, 0, 2, 0 });
    graph.removeConnectionsOf (9);

    EXPECT_EQ (graph.getNodes().size(), 4u);
    EXPECT_EQ (graph.getConnections(), before);
    EXPECT_EQ (graph.getNextId(), 4);
}

TEST_F (DefaultPatch, RemoveConnectionKeepsTheOthersInOrder)
{
    add<MidiOutNode>(); // 4
    ASSERT_TRUE (graph.connect ({ 1, 2, 4, 0 }));

    // Both polygon cables leave from node 1, port 2, so only the destination tells them apart.
    graph.removeConnection ({ 1, 2, 2, 0 });
    EXPECT_EQ (graph.getConnections(), (Connections { { 0, 0, 1, 0 }, { 1, 2, 4, 0 } }));

    graph.removeConnectionsOf (4);
    EXPECT_EQ (graph.getConnections(), (Connections { { 0, 0, 1, 0 } }));
}

TEST_F (DefaultPatch, ResetStartsIdsAgain)
{
    // Unlike removeNode, reset also takes the id counter back to 0, so ids held from before the
    // reset may name other nodes afterwards.
    graph.reset();
    EXPECT_TRUE (graph.getNodes().empty());
    EXPECT_TRUE (graph.getConnections().empty());
    EXPECT_EQ (add<ClockInNode>(), 0);

    // Assigning a fresh graph has to replace the counter along with the nodes. If the old counter
    // stayed, the next id would be 1.
    graph = NodeGraph();
    EXPECT_EQ (add<ClockInNode>(), 0);
}

TEST (NodeGraph, AddingNothingIsRefused)
{
    NodeGraph graph;
    EXPECT_EQ (graph.addNode (nullptr), -1);
    EXPECT_TRUE (graph.getNodes().empty());
    // A refused add must not use up an id.
    EXPECT_EQ (graph.getNextId(), 0);
}

// Math node 0 with cables into IN A and IN B and out of OUT.
class MathCables : public ::testing::Test
{
protected:
    // A math node's OUT comes straight after its inputs, so its port index equals inputCount: 2
    // for a new node. Any change of the count therefore moves OUT, and the cables that leave it
    // have to be renumbered.
    void SetUp() override
    {
        math = graph.addNode (std::make_unique<MathNode>());
        lfoA = graph.addNode (std::make_unique<LfoNode>());
        lfoB = graph.addNode (std::make_unique<LfoNode>());
        mixer = graph.addNode (std::make_unique<MixerNode>());
        ASSERT_TRUE (graph.connect ({ lfoA, 0, math, 0 }));
        ASSERT_TRUE (graph.connect ({ lfoB, 0, math, 1 }));
        ASSERT_TRUE (graph.connect ({ math, 2, mixer, 0 }));
        ASSERT_TRUE (graph.connect ({ math, 2, mixer, 1 }));
    }

    NodeGraph graph;
    // Set from addNode in SetUp, so the tests use these names instead of literal ids.
    int math = 0, lfoA = 0, lfoB = 0, mixer = 0;
};

TEST_F (MathCables, ShrinkingDropsLostInputsAndMovesOutputCables)
{
    // With one input the ports are IN A at 0 and OUT at 1. The cable into old port 1 has to go,
    // since that index is now an output, and both cables from OUT move from 2 to 1.
    graph.setMathInputCount (math, 1);

    EXPECT_EQ (graph.findNodeAs<MathNode> (math)->inputCount, 1);
    EXPECT_EQ (graph.getConnections(), (Connections { { lfoA, 0, math, 0 }, { math, 1, mixer, 0 }, { math, 1, mixer, 1 } }));
    EXPECT_TRUE (connectionsAreValid (graph));
}

TEST_F (MathCables, GrowingMovesOutputCablesAndFreesNewInputs)
{
    graph.setMathInputCount (math, 5);

    // OUT moves from 2 to 5 and index 2 becomes an input. A cable still leaving from 2 would start
    // at an input, which connectionsAreValid rejects.
    EXPECT_EQ (graph.getConnections(), (Connections { { lfoA, 0, math, 0 }, { lfoB, 0, math, 1 }, { math, 5, mixer, 0 }, { math, 5, mixer, 1 } }));
    EXPECT_TRUE (connectionsAreValid (graph));
    EXPECT_TRUE (graph.connect ({ lfoA, 0, math, 4 })); // "IN E" is a free input now

    graph.setMathInputCount (math, 99); // limited to 16
    EXPECT_EQ (graph.findNodeAs<MathNode> (math)->inputCount, 16);
    // The cable to IN E was appended last, so position 2 is still the first mixer cable. OUT now
    // has index 16, after inputs 0 to 15.
    EXPECT_EQ (graph.getConnections()[2], (NodeConnection { math, 16, mixer, 0 }));
    EXPECT_TRUE (connectionsAreValid (graph));
}

TEST_F (MathCables, AMathNodeFeedingAMathNodeKeepsBothEnds)
{
    const auto second = graph.addNode (std::make_unique<MathNode>());
    ASSERT_TRUE (graph.connect ({ math, 2, second, 1 }));

    // Only the resized node's own end of a cable may change. Resizing the second node leaves {
    // math, 2, second, 1 } as it is, because input 1 still exists; resizing the first then moves
    // the source port from 2 to 3.
    graph.setMathInputCount (second, 3); // its OUT moves, its IN B stays
    graph.setMathInputCount (math, 3);

    EXPECT_EQ (graph.getConnections().back(), (NodeConnection { math, 3, second, 1 }));
    EXPECT_TRUE (connectionsAreValid (graph));
}

TEST_F (MathCables, OtherNodesAndUnknownIdsAreLeftAlone)
{
    const auto before = graph.getConnections();

    graph.setMathInputCount (mixer, 1); // not a math node
    graph.setMathInputCount (77, 1);
    graph.setNodeParam (77, 0, 1.0f);
    graph.setNodeParam (mixer, 0, 0.5f); // a parameter that moves no port

    EXPECT_EQ (graph.getConnections(), before);
    // The parameter itself was set; only the cables stayed as they were.
    EXPECT_EQ (graph.findNodeAs<MixerNode> (mixer)->gains[0], 0.5f);
}

TEST (NodeGraphRepair, FunkSignalTypeChangeDropsCablesThatNoLongerFit)
{
    NodeGraph graph;
    const auto receive = graph.addNode (std::make_unique<FunkReceiveNode>());
    const auto send = graph.addNode (std::make_unique<FunkSendNode>());
    const auto lfo = graph.addNode (std::make_unique<LfoNode>());
    const auto mixer = graph.addNode (std::make_unique<MixerNode>());
    const auto envelope = graph.addNode (std::make_unique<EnvelopeNode>());
    ASSERT_TRUE (graph.connect ({ receive, 0, mixer, 0 }));
    ASSERT_TRUE (graph.connect ({ receive, 0, mixer, 1 }));
    ASSERT_TRUE (graph.connect ({ lfo, 0, send, 0 }));

    graph.setNodeParam (receive, 1, 1.0f); // GLOBAL: the port stays a control output
    EXPECT_EQ (graph.getConnections().size(), 3u);

    // Parameter 0 picks the signal type. Both cables into the mixer's control inputs go at once,
    // while the LFO cable, which does not touch this node, stays.
    graph.setNodeParam (receive, 0, 1.0f); // now a pulse output
    EXPECT_EQ (graph.getConnections(), (Connections { { lfo, 0, send, 0 } }));
    EXPECT_TRUE (graph.connect ({ receive, 0, envelope, 0 }));

    // 1.4 truncates to 1, the type already set, so the cable to the envelope must survive.
    graph.setNodeParam (receive, 0, 1.4f); // still pulse
    graph.setNodeParam (send, 0, 2.0f);    // a MIDI input no longer takes the LFO
    EXPECT_EQ (graph.getConnections(), (Connections { { receive, 0, envelope, 0 } }));
    EXPECT_TRUE (connectionsAreValid (graph));
}

TEST (NodeGraphRepair, UpdateNodeRepairsAnyPortChange)
{
    NodeGraph graph;
    const auto math = graph.addNode (std::make_unique<MathNode>());
    const auto quantize = graph.addNode (std::make_unique<QuantizeNode>());
    ASSERT_TRUE (graph.connect ({ math, 2, quantize, 0 }));

    // The callback writes inputCount directly, past setInputCount, so the repair cannot depend on
    // a particular setter being used. The cast is valid because this id was given to a MathNode.
    graph.updateNode (math, [] (NodeBase& node) { static_cast<MathNode&> (node).inputCount = 4; });
    EXPECT_EQ (graph.getConnections(), (Connections { { math, 4, quantize, 0 } }));

    // A null callback is accepted and leaves the cable in place.
    graph.updateNode (math, nullptr);
    EXPECT_EQ (graph.getConnections().size(), 1u);
}

} // namespace
} // namespace Kstr

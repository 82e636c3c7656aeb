#pragma once

#include "engine/KstrProcessor.h"
#include "nodes/ui/PatchCanvas.h"
#include "tests/nodes_ui/PatchCanvasAccess.h"
#include "tests/support/MouseDriver.h"
#include "tools/host/TransportRunner.h"

#include <gtest/gtest.h>

namespace Kstr::TestTools
{

/** A processor, its transport, and a 1000 x 640 canvas holding the default patch:
    CLOCK IN (0) at (30, 30), POLYGON (1) at (248, 30), MIDI OUT (2) at (30, 170),
    MIDI IN (3) at (248, 170), at zoom 1 with no pan, so pixels equal canvas units. */
class CanvasFixture : public ::testing::Test
{
protected:
    CanvasFixture()
    {
        canvas.setBounds (0, 0, 1000, 640);
        canvas.loadDefaultPatch();
    }

    /** Runs one block with the host transport playing or stopped. */
    void setPlaying (bool on)
    {
        transport.playing = on;
        transport.runBlock (64);
        ASSERT_EQ (processor.isPlaying(), on);
    }

    NodeBase& node (int id) { return *canvas.graph.findNode (id); }

    juce::Point<float> port (int id, int index) { return PatchCanvas::getPortPosition (node (id), index); }

    const std::vector<NodeConnection>& cables() const { return canvas.graph.getConnections(); }

    KstrProcessor processor;
    Host::TransportRunner transport { processor, 48000.0, 64 };
    PatchCanvas canvas { processor };
    MouseDriver mouse { canvas };
};

} // namespace Kstr::TestTools

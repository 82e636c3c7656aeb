#pragma once

#include "nodes/ui/PatchCanvas.h"
#include "tests/nodes_ui/PatchCanvasAccess.h"
#include "tests/support/MouseDriver.h"
#include "tests/support/TestUIContext.h"

#include <gtest/gtest.h>

namespace Kstr::TestTools
{

/** A context with the transport's running flag and a 1000 x 640 canvas holding the default patch:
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

    /** The host transport starts or stops. */
    void setPlaying (bool on) { context.playing = on; }

    NodeBase& node (int id) { return *canvas.graph.findNode (id); }

    juce::Point<float> port (int id, int index) { return PatchCanvas::getPortPosition (node (id), index); }

    const std::vector<NodeConnection>& cables() const { return canvas.graph.getConnections(); }

    TestUIContext context;
    PatchCanvas canvas { context };
    MouseDriver mouse { canvas };
};

} // namespace Kstr::TestTools

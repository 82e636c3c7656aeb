#pragma once

#include "nodes/ui/NodeUIContext.h"

namespace Kstr::TestTools
{

/** A node UI context that a test steers: the patch it points at and the
    transport's running flag. */
struct TestUIContext : NodeUIContext
{
    NodeGraph* getPatchGraph() const override { return graph; }
    bool isPlaying() const override { return playing; }

    NodeGraph* graph = nullptr;
    bool playing = false;
};

} // namespace Kstr::TestTools

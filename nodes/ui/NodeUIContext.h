#pragma once

namespace Kstr
{

class NodeGraph;

/** What the node user interfaces need of the plug-in they are part of: the
    patch their nodes live in, looked up again at each use, and whether the
    host transport runs (topology edits are refused then). The window holds
    one for its whole life; every display, inspector, popup and patch canvas
    made with it is gone before it. Message thread only. */
class NodeUIContext
{
public:
    virtual ~NodeUIContext() = default;

    /** The patch, or null while there is none. */
    virtual NodeGraph* getPatchGraph() const = 0;

    /** Whether the host transport is running. */
    virtual bool isPlaying() const = 0;
};

} // namespace Kstr

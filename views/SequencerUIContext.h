#pragma once

#include "nodes/ui/NodeUIContext.h"

namespace Kstr
{

class KstrProcessor;

/** The node user-interface context of one plug-in instance: the processor's
    patch and transport, and the processor itself, which the polygon node's
    views edit. The window owns one; the processor outlives it. */
class SequencerUIContext final : public NodeUIContext
{
public:
    explicit SequencerUIContext (KstrProcessor& p) noexcept : processor (p) {}

    /** The processor's patchGraph, as the window sets and clears it. */
    NodeGraph* getPatchGraph() const override;
    bool isPlaying() const override;

    KstrProcessor& getProcessor() const noexcept { return processor; }

    /** The processor behind a context, or null when the context is not a
        SequencerUIContext (it then has no sequencer to show). */
    static KstrProcessor* findProcessor (NodeUIContext& context) noexcept;

private:
    KstrProcessor& processor;
};

} // namespace Kstr

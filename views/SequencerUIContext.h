#pragma once

#include "nodes/ui/NodeUIContext.h"

namespace Kstr
{

class KstrProcessor;

/** The node user-interface context of one plug-in instance: the processor's
    patch and transport. The window owns one; the processor outlives it. */
class SequencerUIContext final : public NodeUIContext
{
public:
    explicit SequencerUIContext (KstrProcessor& p) noexcept : processor (p) {}

    /** The processor's patchGraph, as the window sets and clears it. */
    NodeGraph* getPatchGraph() const override;
    bool isPlaying() const override;

private:
    KstrProcessor& processor;
};

} // namespace Kstr

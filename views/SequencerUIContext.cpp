/*
 * Forwards patch and transport queries to the processor on each call, caching nothing.
 */
#include "views/SequencerUIContext.h"

#include "engine/KstrProcessor.h"

namespace Kstr
{

NodeGraph* SequencerUIContext::getPatchGraph() const
{
    return processor.patchGraph;
}

bool SequencerUIContext::isPlaying() const
{
    return processor.isPlaying();
}

KstrProcessor* SequencerUIContext::findProcessor (NodeUIContext& context) noexcept
{
    // Casting the pointer gives null on a mismatch; a reference cast would throw and, under
    // noexcept, terminate.
    auto* sequencer = dynamic_cast<SequencerUIContext*> (&context);
    return sequencer != nullptr ? &sequencer->getProcessor() : nullptr;
}

} // namespace Kstr

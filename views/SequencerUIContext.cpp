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

} // namespace Kstr

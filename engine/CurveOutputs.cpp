#include "engine/KstrProcessor.h"

namespace Kstr
{

void KstrProcessor::publishCurveOutputs() {}

} // namespace Kstr

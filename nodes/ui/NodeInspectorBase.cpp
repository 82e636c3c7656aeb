/*
 * Gives the inspector hooks empty bodies, so subclasses override only those they need.
 */
#include "nodes/ui/NodeInspectorBase.h"

namespace Kstr
{

void NodeInspectorBase::setSelection (int, int) {}
void NodeInspectorBase::setCurveMode (bool) {}
void NodeInspectorBase::refreshFromNode() {}

} // namespace Kstr

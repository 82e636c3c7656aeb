#include "editor/KstrEditor.h"

namespace Kstr
{

void KstrEditor::focusOfChildComponentChanged (FocusChangeType)
{
    // A host hands the embedded window its focus back after a click, and the
    // framework then refocuses what held the focus before: put right here,
    // before the keys waiting behind it arrive.
    focusFollowsClick.focusMoved();
}

} // namespace Kstr

#pragma once

#include "nodes/ui/InvisibleButtonLF.h"

namespace Kstr
{

/** The look of the polygon display's header buttons and the two halves of its
    timing-mode switch: the display paints their art itself. */
class TransparentBtnLF : public InvisibleButtonLF
{};

} // namespace Kstr

#pragma once

#include "nodes/ui/InvisibleButtonLF.h"

namespace Kstr
{

/** The look of the node display's header buttons. */
class NdbTransparentLF : public InvisibleButtonLF
{};

} // namespace Kstr

#pragma once

#include "nodes/ui/InvisibleButtonLF.h"

namespace Kstr
{

/** The look of the editor's title-bar buttons. */
class TransparentButtonLF : public InvisibleButtonLF
{};

} // namespace Kstr

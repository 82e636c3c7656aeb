#pragma once

namespace Kstr
{

/** What the editor's columns show. */
enum class ViewMode : int
{
    normal = 0,   // display 1, display 2, inspector
    overview = 1, // the patch canvas takes the inspector's place and only selects
    patchEdit = 2 // the patch canvas spans the left and middle columns and edits
};

} // namespace Kstr

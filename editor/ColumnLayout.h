#pragma once

namespace Kstr
{

/** The editor's fixed vertical geometry. */
namespace EditorGeometry
{
constexpr int titleBarHeight = 56; // the columns start at this y
constexpr int statusBarHeight = 28;
constexpr int columnContentTop = titleBarHeight + statusBarHeight; // 84: the inspector starts here
constexpr int minimumRightWidth = 160;
constexpr int minimumMiddleWidth = 80;
constexpr float minimumSplit1 = 0.12f;
constexpr float maximumSplit2 = 0.88f;
constexpr float minimumSplitGap = 0.1f;
} // namespace EditorGeometry

/** The three columns' x positions and widths for an editor width. */
struct ColumnLayout
{
    int leftX = 0, leftW = 0;
    int midX = 0, midW = 0;
    int rightX = 0, rightW = 0;
};

/** Lays the columns out for a window `width` pixels wide: split1 and split2
    are the right edges of the left and middle columns as fractions of the
    usable width (width - 20). The middle and right columns keep their minimum
    widths; where those and the left column would not fit, the left column
    gives way, so the right column always ends inside the window. */
ColumnLayout computeColumns (int width, float split1, float split2);

/** split1 after dragging the left divider dx pixels in a window `width` wide:
    no lower than 0.12 and at least 0.1 below split2. */
float dragSplit1 (float split1, float split2, int dx, int width);

/** split2 after dragging the right divider: no higher than 0.88 and at least
    0.1 above split1. */
float dragSplit2 (float split1, float split2, int dx, int width);

} // namespace Kstr

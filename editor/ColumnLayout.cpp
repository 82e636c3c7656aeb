#include "editor/ColumnLayout.h"

#include <algorithm>

namespace Kstr
{

using namespace EditorGeometry;

ColumnLayout computeColumns (int width, float split1, float split2)
{
    ColumnLayout c;
    const int avail = width - 20;
    c.leftX = 6;
    c.leftW = (int) ((float) avail * split1);
    c.rightW = std::max (minimumRightWidth, avail - (int) ((float) avail * split2));
    c.midW = std::max (minimumMiddleWidth, avail - c.leftW - c.rightW);

    // The minimum widths can leave no room for the left column as the splits
    // ask for it: it shrinks, rather than the right column leaving the window.
    if (c.leftW + c.midW + c.rightW > avail)
        c.leftW = std::max (0, avail - c.midW - c.rightW);

    c.midX = c.leftW + 10;
    c.rightX = c.leftW + c.midW + 14;
    return c;
}

float dragSplit1 (float split1, float split2, int dx, int width)
{
    const float s = split1 + (float) dx / (float) width;
    return s < minimumSplit1 ? minimumSplit1 : std::min (split2 - minimumSplitGap, s);
}

float dragSplit2 (float split1, float split2, int dx, int width)
{
    const float s = split2 + (float) dx / (float) width;
    return std::max (split1 + minimumSplitGap, std::min (maximumSplit2, s));
}

} // namespace Kstr

#include "engine/LayerCurve.h"

namespace Kstr
{

void LayerCurve::makeSnapshot (CurveSnapshot& target) const noexcept
{
    target.enabled = enabled;
    target.smoothLoop = smoothLoop;
    target.style = style;
    target.invert = invert;
    target.rangeMin = rangeMin;
    target.rangeMax = rangeMax;
    target.outputChannel = outputChannel;
    target.count = count;
    for (int i = 0; i < count && i < maxCurvePoints; ++i)
    {
        const auto& p = points[i];
        target.points[i] = { p.x, p.y, p.handleOut, p.handleIn, p.tension };
    }
}

} // namespace Kstr

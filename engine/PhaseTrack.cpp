#include "engine/PhaseTrack.h"
#include "engine/ScanRules.h"

namespace Kstr
{

namespace
{
// Loops shorter than this many samples are scanned sample by sample: their
// stretches are too short for a search to pay.
constexpr double shortestSearchedLoop = 32.0;

// Below 2^50 the turn count (position − remainder) / length rounds to the exact integer.
constexpr double largestExactTurn = 1125899906842624.0;
} // namespace

void PhaseTrack::setCycle (const BlockFrame& f) noexcept
{
    swung = ! (f.swingFactor <= 0.501f); // the warp's own test for leaving the phase alone
    setLength (f, f.cycleQ);

    // The warp rises within each window only while 1 − c is not negative.
    if (swung)
        steady = steady && f.swingFactor <= 1.0f && std::isnormal (f.beatPhase) && f.beatPhase > 0.0f;
}

void PhaseTrack::setLoop (const BlockFrame& f, double loopLength) noexcept
{
    swung = false;
    setLength (f, loopLength);
}

void PhaseTrack::setLength (const BlockFrame& f, double loopLength) noexcept
{
    frame = &f;
    length = loopLength;

    const double first = positionAt (f, 0);
    const double last = positionAt (f, std::max (f.numSamples - 1, 0));
    steady = std::isfinite (length) && length > 0.0 && length * f.spq >= shortestSearchedLoop && std::abs (first) / length < largestExactTurn
             && std::abs (last) / length < largestExactTurn;
}

float PhaseTrack::phaseAt (int s) const noexcept
{
    const float x = loopFraction (loopRemainder (positionAt (*frame, s), length), length);
    return swung ? swingWarp (x, frame->beatPhase, frame->swingFactor) : x;
}

PhaseTrack::Point PhaseTrack::at (int s) const noexcept
{
    const double position = positionAt (*frame, s);
    const double remainder = loopRemainder (position, length);
    const float x = loopFraction (remainder, length);

    Point p;
    p.turn = std::nearbyint ((position - remainder) / length);
    if (swung)
    {
        p.phase = swingWarp (x, frame->beatPhase, frame->swingFactor);
        p.window = swingWindow (swingInput (x), frame->beatPhase);
    }
    else
    {
        p.phase = x;
    }
    return p;
}

int PhaseTrack::stretchEnd (int first, const Point& start, int last, Point& end, Point& after) const noexcept
{
    end = start;
    if (first >= last)
        return first;

    if (! steady)
    {
        after = at (first + 1);
        return first;
    }

    Point hiPoint = at (last);
    if (sameStretch (start, hiPoint))
    {
        end = hiPoint;
        return last;
    }

    // Gallop out from the first sample, then bisect: short stretches cost few looks.
    int lo = first, hi = last;
    for (int stride = 1; lo + stride < hi; stride *= 2)
    {
        const Point p = at (lo + stride);
        if (! sameStretch (start, p))
        {
            hi = lo + stride;
            hiPoint = p;
            break;
        }
        lo += stride;
        end = p;
    }

    while (hi - lo > 1)
    {
        const int mid = lo + (hi - lo) / 2;
        const Point p = at (mid);
        if (sameStretch (start, p))
        {
            lo = mid;
            end = p;
        }
        else
        {
            hi = mid;
            hiPoint = p;
        }
    }
    after = hiPoint;
    return lo;
}

int PhaseTrack::firstReaching (int lo, float atLo, int hi, float atHi, float v) const noexcept
{
    // Interpolation finds the sample in two or three looks on a straight ramp;
    // every third look bisects, which bounds the search on any other shape.
    for (int look = 0; hi - lo > 1; ++look)
    {
        const int width = hi - lo;
        int guess = lo + width / 2;
        if (look % 3 != 2)
        {
            const double share = ((double) v - atLo) / ((double) atHi - atLo);
            guess = juce::jlimit (lo + 1, hi - 1, lo + (int) std::ceil (share * width));
        }

        const float p = phaseAt (guess);
        if (p >= v)
        {
            hi = guess;
            atHi = p;
        }
        else
        {
            lo = guess;
            atLo = p;
        }
    }
    return hi;
}

} // namespace Kstr

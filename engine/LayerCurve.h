#pragma once

#include <cstdint>

namespace Kstr
{

struct LayerPolygon;

constexpr int maxCurvePoints = 96;

/** One breakpoint of a layer curve. */
struct CurvePoint
{
    float x = 0.0f;         // phase on the cycle, 0..1
    float y = 0.5f;         // level, 0..1
    uint8_t linked = 0;     // follows a vertex
    int vertexIndex = -1;   // linked step, -1 for a free point
    float handleOut = 0.0f; // bezier handle leaving the point
    float handleIn = 0.0f;  // bezier handle entering the point
    float tension = 0.0f;   // -1..5
};

/** What curve evaluation needs of a point. */
struct CurveSnapshotPoint
{
    float x = 0.0f, y = 0.5f, handleOut = 0.0f, handleIn = 0.0f, tension = 0.0f;
};

/** The copy of a curve the block routine takes under the sequencer lock. */
struct CurveSnapshot
{
    uint8_t enabled = 0;
    uint8_t smoothLoop = 0;
    uint8_t style = 2;
    uint8_t invert = 0;
    float rangeMin = 0.0f;
    float rangeMax = 1.0f;
    uint8_t outputChannel = 255;
    int count = 0;
    CurveSnapshotPoint points[maxCurvePoints];

    float valueAt (float x) const noexcept;
    float getOutput (float x) const noexcept;
};

/** A layer's breakpoint curve over the cycle, points kept sorted by x. */
struct LayerCurve
{
    uint8_t enabled = 0;
    uint8_t smoothLoop = 0;
    uint8_t style = 2; // 0 hold, 1 linear+tension, 2 cosine+power, 3 peaks, 4 bezier
    uint8_t invert = 0;
    float rangeMin = 0.0f;
    float rangeMax = 1.0f;
    uint8_t outputChannel = 255; // 0..127, 255 = none
    int count = 0;
    CurvePoint points[maxCurvePoints];

    int findSegment (float x) const noexcept;
    static float valueAt (const CurvePoint* points, int count, int style, float x) noexcept;
    float getOutput (float x) const noexcept;
    float applyRange (float value) const noexcept;

    int addPoint (float x, float y) noexcept;
    void removePoint (int index) noexcept;
    void sortPoints() noexcept;
    void syncToPolygon (const LayerPolygon& layer) noexcept;
    void keepLinkedPointsOnly() noexcept;
    void makeSnapshot (CurveSnapshot& target) const noexcept;
};

float cubicBezier (float a, float b, float c, float d, float t) noexcept;

} // namespace Kstr

#pragma once

#include "nodes/HarmonyTables.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <functional>

namespace Kstr
{

/** The harmony node's tone circle: the twelve pitch classes on a ring, C at
    the top and the semitones running clockwise, with the classes the settings
    select lit; over it the scale polygon (POLYGON MAPPING) or the triangle of
    the three chord centres (COLTRANE) on an inner ring. Dragging around the
    centre reports a new rotation; the canvas shows only what it is given. */
class ToneCircleCanvas : public juce::Component
{
public:
    ToneCircleCanvas();

    /** The names of pitch classes 0..11. */
    static const char* const noteNames[12];

    /** Called while dragging with the new rotation, -0.5..0.5 turns. */
    std::function<void (float rotation)> onRotationChanged;

    /** Shows a copy of these settings; repaints when they differ from those shown. */
    void setParams (const HarmonyParams& newParams);
    const HarmonyParams& getParams() const noexcept { return params; }

    /** The share of the smaller side the circle is laid out in, so that the
        glow of a lit class stays inside the canvas. */
    static constexpr float fittedShare = 0.95f;

    /** Where things sit for a canvas of the current size: the centre, the outer
        and inner radius (0.42 and 0.28 of fittedShare of the smaller side) and
        the dot unit (0.048 of it). */
    struct Geometry
    {
        juce::Point<float> centre;
        float outerRadius, innerRadius, unit;

        /** The point of a pitch class (fractional ones between) on a circle of the radius. */
        juce::Point<float> at (float pitchClass, float radius) const noexcept;
    };
    Geometry getGeometry() const noexcept;

    /** The pitch classes the settings light, bit p for class p. */
    int getLitPitchClasses() const noexcept { return litClasses; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    void paintScaleOverlay (juce::Graphics& g, const Geometry& geometry);
    void paintColtraneOverlay (juce::Graphics& g, const Geometry& geometry);
    float angleOf (juce::Point<int> position) const noexcept;

    HarmonyParams params;
    int scaleType = 4; // the Dim7 scale
    bool dragging = false;
    float dragStartAngle = 0.0f;
    float dragStartRotation = 0.0f;

    int litClasses = 0;     // from params, found again when they change
    juce::Path overlayPath; // kept so a paint reuses its storage

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToneCircleCanvas)
};

} // namespace Kstr

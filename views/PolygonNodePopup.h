#pragma once

#include "views/PolygonNodeDisplay.h"
#include "views/PolygonNodeInspector.h"

#include <memory>

namespace Kstr
{

class KstrProcessor;

/** The polygon node's editor-window content: a full polygon display on the
    left and its inspector on the right, the display's selection and curve
    mode driving the inspector. Its host window gives it its size. */
class PolygonNodePopup : public juce::Component
{
public:
    PolygonNodePopup (KstrProcessor& processor, const juce::String& caption);
    ~PolygonNodePopup() override;

    /** The narrowest the inspector gets while the popup is wider. */
    static constexpr int minimumInspectorWidth = 220;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // The inspector points at the display's canvas, so it is declared after
    // the display and destroyed before it.
    PolygonNodeDisplay display;
    PolygonNodeInspector inspector;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolygonNodePopup)
};

/** A new polygon popup on the processor, its display captioned. */
std::unique_ptr<PolygonNodePopup> makePolygonNodePopup (KstrProcessor& processor, const juce::String& caption);

} // namespace Kstr

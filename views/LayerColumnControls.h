#pragma once

#include "engine/LayerCopy.h"
#include "views/KstrLookAndFeel.h"

#include <array>

namespace Kstr
{

class KstrProcessor;
class PolygonNodeDisplay;

/** The work on a polygon display's eight layer columns of controls, one of
    each a layer: the tab, mute and solo, the vertex count's and the pulse
    count's minus and plus, and the repulsor knob. The controls are the
    display's own members; this sets them up with their actions, adds them to
    the display, places them and shows the engine's mute, solo and repulsor
    values on them. The display paints their art and holds the tab's and the
    solo button's mouse listeners. */
class LayerColumnControls
{
public:
    LayerColumnControls (PolygonNodeDisplay& display, KstrProcessor& processor);

    /** Sets up the controls and adds them to the display, in column order. */
    void build();
    /** Places the columns over the display's width, the strip beginning at `top`. */
    void layOut (int width, int top);
    /** Lights the tab of one layer and unlights the others, without notification. */
    void setTabsLit (int layer);
    /** The mute and solo toggles as a copy of the layers shows them, without notification. */
    void showToggles (const LayersCopy& copy);
    /** The repulsor knobs as the engine holds them, but the one the user holds. */
    void refreshKnobs();

private:
    /** Sets up one of a column's minus and plus buttons of the vertex or the pulse count. */
    void addCountButton (juce::TextButton& button, const juce::String& text, const char* tip, std::function<void()> onClick);

    // The look of the display's controls, shared with it.
    juce::SharedResourcePointer<KstrLookAndFeel> kstrLook;

    PolygonNodeDisplay& display;
    KstrProcessor& processor;

    // The display's controls.
    std::array<juce::TextButton, numLayers>& layerTabs;
    std::array<juce::TextButton, numLayers>& muteButtons;
    std::array<juce::TextButton, numLayers>& soloButtons;
    std::array<juce::TextButton, numLayers>& stepMinusButtons;
    std::array<juce::TextButton, numLayers>& stepPlusButtons;
    std::array<juce::TextButton, numLayers>& pulseMinusButtons;
    std::array<juce::TextButton, numLayers>& pulsePlusButtons;
    std::array<juce::Slider, numLayers>& repulsorKnobs;

    JUCE_DECLARE_NON_COPYABLE (LayerColumnControls)
};

} // namespace Kstr

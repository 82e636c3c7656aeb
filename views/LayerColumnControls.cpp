/*
 * Sets up and places the controls that each layer has in its column: tab, mute, solo, step and
 * pulse buttons and repulsor knob. build() attaches handlers that capture the layer's index and
 * call the processor, except for the tabs, which ask the display to select the layer. The count
 * buttons read the current number from the engine on each click and stop at its limits.
 * setTabsLit(), showToggles() and refreshKnobs() bring state back to the controls without
 * notification, so they do not trigger the handlers.
 */
#include "views/LayerColumnControls.h"

#include "engine/KstrProcessor.h"
#include "nodes/ui/Palette.h"
#include "views/HeldSlider.h"
#include "views/PolygonNodeDisplay.h"
#include "views/StripControls.h"

namespace Kstr
{

using namespace StripControls;

// The references name arrays that belong to the display, so this object must not be used after the
// display is gone.
LayerColumnControls::LayerColumnControls (PolygonNodeDisplay& d, KstrProcessor& p)
    : display (d), processor (p), layerTabs (d.layerTabs), muteButtons (d.muteButtons), soloButtons (d.soloButtons), stepMinusButtons (d.stepMinusButtons),
      stepPlusButtons (d.stepPlusButtons), pulseMinusButtons (d.pulseMinusButtons), pulsePlusButtons (d.pulsePlusButtons), repulsorKnobs (d.repulsorKnobs)
{}

void LayerColumnControls::build()
{
    // Children added later lie in front. The tabs therefore go in first, so that they do not take
    // the clicks meant for the buttons and knobs they overlap.
    for (int i = 0; i < numLayers; ++i)
    {
        auto& tab = layerTabs[(size_t) i];
        makeTransparent (tab);
        // The framework's look outlines every button; over the painted tab pill
        // that outline would frame the whole column.
        tab.setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
        tab.onClick = [this, i] { display.selectLayer (i); };
        tab.setTooltip (utf8 ("Layer ") + juce::String (i + 1) + utf8 (" — Click = select, double-click = rename, right-click = colour / lock"));
        display.addAndMakeVisible (tab);
    }

    for (int i = 0; i < numLayers; ++i)
    {
        const juce::String n (i + 1);

        auto& mute = muteButtons[(size_t) i];
        mute.setButtonText ("M");
        mute.setLookAndFeel (&kstrLook.get());
        NodeLook::setButtonColours (mute, { Palette::muteGround, Palette::mutedGround, Palette::paleGreen, Palette::white });
        mute.onClick = [this, i]
        {
            // The new state comes from the engine's current value, not from the button, so a stale
            // button cannot send the wrong one. The button then shows the requested state at once,
            // and showToggles() later sets it from a copy of the layers.
            const bool muted = processor.getLayerPolygon (i).mute != 0;
            processor.setLayerMute (i, ! muted);
            muteButtons[(size_t) i].setToggleState (! muted, juce::dontSendNotification);
        };
        mute.setTooltip (utf8 ("M — Mute layer ") + n + " (notes are not played)");
        display.addAndMakeVisible (mute);

        auto& solo = soloButtons[(size_t) i];
        solo.setButtonText ("S");
        solo.setLookAndFeel (&kstrLook.get());
        NodeLook::setButtonColours (solo, { Palette::ruleGrey, Palette::soloOnGround, Palette::offGrey, Palette::canvasGround });
        solo.onClick = [this, i]
        {
            // Works like mute: read the engine, ask for the opposite, then light the button to
            // match the request.
            const bool soloed = processor.isLayerSolo (i);
            processor.setLayerSolo (i, ! soloed);
            soloButtons[(size_t) i].setToggleState (! soloed, juce::dontSendNotification);
        };
        solo.setTooltip (utf8 ("S — Solo layer ") + n + " (all others muted). Right-click = clear all solos.");
        display.addAndMakeVisible (solo);
    }

    for (int i = 0; i < numLayers; ++i)
    {
        addCountButton (stepMinusButtons[(size_t) i], utf8 ("−"), "N− — Remove one vertex (fewer notes per cycle)",
                        [this, i]
                        {
                            // Read on each click, so changes made elsewhere are counted in. A
                            // count of 2 goes down to 1; at 1 the click does nothing, which keeps
                            // at least one vertex.
                            const int count = processor.getLayerPolygon (i).count;
                            if (count >= 2)
                                processor.setLayerStepCount (i, count - 1);
                        });
        addCountButton (stepPlusButtons[(size_t) i], "+", "N+ — Add one vertex (more notes per cycle)",
                        [this, i]
                        {
                            const int count = processor.getLayerPolygon (i).count;
                            if (count < maxSteps)
                                processor.setLayerStepCount (i, count + 1);
                        });
    }

    for (int i = 0; i < numLayers; ++i)
    {
        addCountButton (pulseMinusButtons[(size_t) i], utf8 ("−"), "K− — Remove one pulse (euclidean: K active onsets out of N steps)",
                        [this, i]
                        {
                            // Unlike the step count, pulses may go down to 0.
                            const int pulses = processor.getLayerPulses (i);
                            if (pulses > 0)
                                processor.setLayerPulses (i, pulses - 1);
                        });
        addCountButton (pulsePlusButtons[(size_t) i], "+", "K+ — Add one pulse (euclidean: evenly distributes pulses across steps)",
                        [this, i]
                        {
                            // Pulses and count come from one copy of the layer, so the comparison
                            // uses values read together. With 8 steps, a click at 7 pulses gives 8
                            // and the next one does nothing.
                            const auto layer = processor.getLayerPolygon (i);
                            if (layer.pulses < layer.count)
                                processor.setLayerPulses (i, layer.pulses + 1);
                        });
    }

    for (int i = 0; i < numLayers; ++i)
    {
        auto& knob = repulsorKnobs[(size_t) i];
        setUpKnob (knob, kstrLook.get(), Palette::repulsorOrange);
        knob.setComponentID ("repulsor");
        // The engine's value goes in before the handler is attached and without notification, so
        // building the view does not write it back.
        knob.setValue (processor.getRepulsor (i), juce::dontSendNotification);
        knob.onValueChange = [this, i] { processor.setRepulsor (i, (float) repulsorKnobs[(size_t) i].getValue()); };
        knob.setTooltip (utf8 ("REPULSOR — Vertex repulsion strength: vertices spread more evenly around the ring "
                               "(higher = more equidistant)"));
        display.addAndMakeVisible (knob);
    }
}

// Shared set-up for the four kinds of count button. The tip arrives as raw UTF-8 characters and is
// converted here, while the caller converts the button text where it needs to.
void LayerColumnControls::addCountButton (juce::TextButton& button, const juce::String& text, const char* tip, std::function<void()> onClick)
{
    // The minus is the minus sign: a hyphen barely shows.
    button.setButtonText (text);
    button.setLookAndFeel (&kstrLook.get());
    button.onClick = std::move (onClick);
    button.setTooltip (utf8 (tip));
    display.addAndMakeVisible (button);
}

void LayerColumnControls::layOut (int width, int top)
{
    constexpr int knobRowHeight = PolygonNodeDisplay::knobRowHeight;
    constexpr int layerColumnsHeight = PolygonNodeDisplay::layerColumnsHeight;

    // Whole pixels per column; a remainder of the width stays free at the right. A column of d =
    // 60 gives e = 27, so mute spans 2 to 29 and solo 31 to 58. It also gives f = 20, so minus
    // spans 2 to 22 and plus 38 to 58, with 16 pixels between them.
    const int d = width / numLayers;
    const int e = (d - 6) / 2;
    const int f = d / 3;

    const int columns = top + knobRowHeight;
    for (int i = 0; i < numLayers; ++i)
    {
        const auto n = (size_t) i;
        const int x = d * i;
        layerTabs[n].setBounds (x, columns, d, layerColumnsHeight);
        // The rows of controls use fixed offsets from top, while the tabs start below
        // knobRowHeight. Changing that constant moves the tabs but not these controls.
        muteButtons[n].setBounds (x + 2, top + 104, e, 14);
        soloButtons[n].setBounds (x + e + 4, top + 104, e, 14);
        stepMinusButtons[n].setBounds (x + 2, top + 121, f, 14);
        stepPlusButtons[n].setBounds (x + d - f - 2, top + 121, f, 14);
        pulseMinusButtons[n].setBounds (x + 2, top + 138, f, 14);
        pulsePlusButtons[n].setBounds (x + d - f - 2, top + 138, f, 14);
        // Centres the 28 pixel knob in its column: with d = 60 it starts 16 pixels in.
        repulsorKnobs[n].setBounds ((d - 28) / 2 + x, top + 166, 28, 28);
    }
}

void LayerColumnControls::setTabsLit (int layer)
{
    // Sets both the lit and the unlit tabs, so one call moves the highlight. An index outside the
    // layers leaves them all unlit.
    for (int j = 0; j < numLayers; ++j)
        layerTabs[(size_t) j].setToggleState (j == layer, juce::dontSendNotification);
}

void LayerColumnControls::showToggles (const LayersCopy& copy)
{
    // Reads the caller's copy and not the processor, so both toggles of a layer show the same
    // moment.
    for (int i = 0; i < numLayers; ++i)
    {
        const auto& layer = copy.layers[i].polygon;
        muteButtons[(size_t) i].setToggleState (layer.mute != 0, juce::dontSendNotification);
        soloButtons[(size_t) i].setToggleState (layer.solo != 0, juce::dontSendNotification);
    }
}

// Unlike showToggles(), this asks the processor for each value as it goes.
void LayerColumnControls::refreshKnobs()
{
    // Refreshed like the other knobs, so a loaded state shows its amounts and a
    // refused edit on a locked layer springs back once released.
    for (int i = 0; i < numLayers; ++i)
        showUnlessHeld (repulsorKnobs[(size_t) i], processor.getRepulsor (i));
}

} // namespace Kstr

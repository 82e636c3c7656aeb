#include "views/LayerView.h"

#include "engine/KstrProcessor.h"
#include "views/HeldSlider.h"
#include "views/LayerPalette.h"
#include "views/PolyEditor.h"
#include "views/PolyEditorStyles.h"

// The layer view's controls: texts, ranges, colours, tooltips and the engine
// operation each one calls. The engine clamps and bumps the revision itself.
namespace Kstr
{

using namespace PolyEditorStyles;

LayerView::LayerView (PolyEditor& e)
    : editor (e),
      processor (e.processor),
      layerIndex (e.layerIndex),
      rotLabel (e.rotLabel),
      rotSlider (e.rotSlider),
      rotResetButton (e.rotResetButton),
      noteLabel (e.noteLabel),
      noteBox (e.noteBox),
      channelLabel (e.channelLabel),
      channelBox (e.channelBox),
      velocityLabel (e.velocityLabel),
      velocitySlider (e.velocitySlider),
      gateLabel (e.gateLabel),
      gateSlider (e.gateSlider),
      jitterLabel (e.jitterLabel),
      jitterSlider (e.jitterSlider)
{
}

void LayerView::build()
{
    styleLabel (rotLabel, "ROT", 9.0f, juce::Justification::centredRight);
    editor.addAndMakeVisible (rotLabel);
    styleRotSlider (rotSlider, juce::Colour (layerPalette[0]));
    rotSlider.setTooltip ("ROT  - Rotate all vertices of this layer. Double-click to reset to zero.");
    rotSlider.onValueChange = [this] { processor.setLayerRotation (layerIndex, (float) rotSlider.getValue()); };
    editor.addAndMakeVisible (rotSlider);

    rotResetButton.setButtonText (resetArrow);
    rotResetButton.setLookAndFeel (&look.get());
    rotResetButton.setTooltip ("Reset layer rotation to zero");
    rotResetButton.onClick = [this]
    {
        processor.setLayerRotation (layerIndex, 0.0f);
        rotSlider.setValue (0.0, juce::dontSendNotification);
    };
    editor.addAndMakeVisible (rotResetButton);

    styleLabel (noteLabel, "NOTE", 9.0f, juce::Justification::centred);
    editor.addAndMakeVisible (noteLabel);
    editor.fillNoteMenu();
    styleComboBox (noteBox);
    noteBox.setTooltip ("NOTE  - MIDI note for this layer (C-2 to G8). All vertices fire this note unless overridden per vertex.");
    noteBox.onChange = [this]
    {
        const int id = noteBox.getSelectedId();
        if (id >= 1 && id <= 128)
            processor.setLayerNote (layerIndex, id - 1);
    };
    editor.addAndMakeVisible (noteBox);

    styleLabel (channelLabel, "CH", 9.0f, juce::Justification::centred);
    editor.addAndMakeVisible (channelLabel);
    editor.fillChannelMenu();
    styleComboBox (channelBox);
    channelBox.setTooltip ("CH  - MIDI channel for this layer (1 -16). Each layer can drive a different instrument.");
    channelBox.onChange = [this]
    {
        const int id = channelBox.getSelectedId();
        if (id >= 1 && id <= 16)
            processor.setLayerChannel (layerIndex, id);
    };
    editor.addAndMakeVisible (channelBox);

    velocitySlider.setTooltip ("VEL  - Base velocity for all notes on this layer (1 -127). Individual vertices can override this.");
    editor.addSliderRow (velocitySlider, velocityLabel, "VEL", 1.0, 127.0, 1.0);
    velocitySlider.onValueChange = [this] { processor.setLayerVelocity (layerIndex, juce::roundToInt (velocitySlider.getValue())); };

    gateSlider.setTooltip ("GATE  - Note length as a fraction of step duration (0.01 -1.0). 1.0 = full legato, 0.1 = very short staccato.");
    editor.addSliderRow (gateSlider, gateLabel, "GATE", 0.01, 1.0, 0.01);
    gateSlider.onValueChange = [this] { processor.setLayerGate (layerIndex, (float) gateSlider.getValue()); };

    jitterSlider.setTooltip ("JITTER  - Global timing jitter for this layer: all vertices fire slightly early or late at random (0 = exact, 0.5 = half a step)");
    editor.addSliderRow (jitterSlider, jitterLabel, "JITTER", 0.0, 0.5, 0.001);
    jitterSlider.onValueChange = [this] { processor.setLayerJitter (layerIndex, (float) jitterSlider.getValue()); };
}

void LayerView::setVisible (bool shown)
{
    juce::Component* const controls[] = { &rotLabel, &rotSlider, &rotResetButton, &noteLabel, &noteBox,
                                          &channelLabel, &channelBox, &velocityLabel, &velocitySlider,
                                          &gateLabel, &gateSlider, &jitterLabel, &jitterSlider };
    for (auto* c : controls)
        c->setVisible (shown);
}

//==============================================================================
void LayerView::layOut (int w)
{
    const int g = w - 12;
    rotLabel.setBounds (6, 30, 28, 22);
    rotSlider.setBounds (36, 30, w - 72, 22);
    rotResetButton.setBounds (w - 32, 30, 26, 22);

    const std::pair<juce::Label*, juce::Component*> rows[] = { { &noteLabel, &noteBox },
                                                               { &channelLabel, &channelBox },
                                                               { &velocityLabel, &velocitySlider } };
    for (int k = 0; k < 3; ++k)
    {
        rows[k].first->setBounds (6, 58 + 44 * k, g, 14);
        rows[k].second->setBounds (6, 74 + 44 * k, g, 22);
    }

    gateLabel.setBounds (6, 190, g, 14);
    gateSlider.setBounds (6, 206, g, 22);
    jitterLabel.setBounds (6, 234, g, 14);
    jitterSlider.setBounds (6, 250, g, 22);
}

//==============================================================================
void LayerView::refresh (const LayerPolygon& polygon)
{
    showUnlessHeld (rotSlider, polygon.rotation);
    noteBox.setSelectedId (polygon.note + 1, juce::dontSendNotification);
    channelBox.setSelectedId (polygon.channel, juce::dontSendNotification);
    showUnlessHeld (velocitySlider, polygon.velocity);
    showUnlessHeld (gateSlider, polygon.gate);
    if (polygon.count > 0)
        showUnlessHeld (jitterSlider, polygon.steps[0].jitter);
}

} // namespace Kstr

/*
 * Ties the selected layer's controls to the engine in both directions. An edit runs a control's
 * callback, which calls the matching processor setter with the layer index read at that moment, so
 * callbacks installed once serve whichever layer is selected. Values return through refresh, which
 * PolyEditor calls with its fresh copy of the layer; nothing written there notifies, so a refresh
 * does not come back as an edit. PolyEditor runs build once in its constructor, before the first
 * layout and refresh.
 */
#include "views/LayerView.h"

#include "engine/KstrProcessor.h"
#include "views/HeldSlider.h"
#include "views/LayerPalette.h"
#include "views/PolyEditor.h"
#include "views/PolyEditorStyles.h"
#include "nodes/ui/Palette.h"

// The layer view's controls: texts, ranges, colours, tooltips and the engine
// operation each one calls. The engine clamps and bumps the revision itself.
namespace Kstr
{

using namespace PolyEditorStyles;

// The list handed to the base names the controls shown and hidden as a group, so a control added
// to this view belongs there as well as among the references. Those bind to editor members
// declared before the view, which therefore already exist here.
LayerView::LayerView (PolyEditor& e)
    : PolyEditorView (e, { &e.rotLabel, &e.rotSlider, &e.rotResetButton, &e.noteLabel, &e.noteBox, &e.channelLabel, &e.channelBox, &e.velocityLabel,
                           &e.velocitySlider, &e.gateLabel, &e.gateSlider, &e.jitterLabel, &e.jitterSlider }),
      rotLabel (e.rotLabel), rotSlider (e.rotSlider), rotResetButton (e.rotResetButton), noteLabel (e.noteLabel), noteBox (e.noteBox),
      channelLabel (e.channelLabel), channelBox (e.channelBox), velocityLabel (e.velocityLabel), velocitySlider (e.velocitySlider), gateLabel (e.gateLabel),
      gateSlider (e.gateSlider), jitterLabel (e.jitterLabel), jitterSlider (e.jitterSlider)
{}

void LayerView::build()
{
    styleLabel (rotLabel, "ROT", 9.0f, juce::Justification::centredRight);
    editor.addAndMakeVisible (rotLabel);
    styleRotSlider (rotSlider, juce::Colour (Palette::layerColours[0]));
    rotSlider.setTooltip ("ROT  - Rotate all vertices of this layer. Double-click to reset to zero.");
    rotSlider.onValueChange = [this] { processor.setLayerRotation (layerIndex, (float) rotSlider.getValue()); };
    editor.addAndMakeVisible (rotSlider);

    rotResetButton.setButtonText (resetArrow);
    rotResetButton.setLookAndFeel (&look.get());
    rotResetButton.setTooltip ("Reset layer rotation to zero");
    rotResetButton.onClick = [this]
    {
        // The slider is set silently because the engine already has the zero; a notification would
        // send it a second time through onValueChange.
        processor.setLayerRotation (layerIndex, 0.0f);
        rotSlider.setValue (0.0, juce::dontSendNotification);
    };
    editor.addAndMakeVisible (rotResetButton);

    // Item ids start at 1 because a combo box reports 0 for no selection. Notes start at 0, hence
    // the shift of -1: id 61 sets note 60. Channel ids equal their channels and need no shift.
    editor.fillNoteMenu();
    addMenuRow (noteLabel, "NOTE", noteBox, "NOTE  - MIDI note for this layer (C-2 to G8). All vertices fire this note unless overridden per vertex.",
                &KstrProcessor::setLayerNote, 128, -1);
    editor.fillChannelMenu();
    addMenuRow (channelLabel, "CH", channelBox, "CH  - MIDI channel for this layer (1 -16). Each layer can drive a different instrument.",
                &KstrProcessor::setLayerChannel, 16, 0);

    // Set ahead of addSliderRow, whose text box picks the tooltip up when it is made.
    velocitySlider.setTooltip ("VEL  - Base velocity for all notes on this layer (1 -127). Individual vertices can override this.");
    editor.addSliderRow (velocitySlider, velocityLabel, "VEL", 1.0, 127.0, 1.0);
    velocitySlider.onValueChange = [this] { processor.setLayerVelocity (layerIndex, juce::roundToInt (velocitySlider.getValue())); };

    gateSlider.setTooltip ("GATE  - Note length as a fraction of step duration (0.01 -1.0). 1.0 = full legato, 0.1 = very short staccato.");
    editor.addSliderRow (gateSlider, gateLabel, "GATE", 0.01, 1.0, 0.01);
    gateSlider.onValueChange = [this] { processor.setLayerGate (layerIndex, (float) gateSlider.getValue()); };

    jitterSlider.setTooltip (
        "JITTER  - Global timing jitter for this layer: all vertices fire slightly early or late at random (0 = exact, 0.5 = half a step)");
    editor.addSliderRow (jitterSlider, jitterLabel, "JITTER", 0.0, 0.5, 0.001);
    jitterSlider.onValueChange = [this] { processor.setLayerJitter (layerIndex, (float) jitterSlider.getValue()); };
}

void LayerView::addMenuRow (juce::Label& label, const char* caption, juce::ComboBox& box, const char* tip, void (KstrProcessor::*set) (int layer, int value),
                            int lastId, int idToValue)
{
    styleLabel (label, caption, 9.0f, juce::Justification::centred);
    editor.addAndMakeVisible (label);
    styleComboBox (box);
    box.setTooltip (tip);
    box.onChange = [this, &box, set, lastId, idToValue]
    {
        const int id = box.getSelectedId();
        // Without this check, an empty selection (id 0) would reach the note setter as -1.
        if (id >= 1 && id <= lastId)
            (processor.*set) (layerIndex, id + idToValue);
    };
    editor.addAndMakeVisible (box);
}

//==============================================================================
void LayerView::layOut (int w)
{
    const int g = w - 12;
    // At w = 200 the slider spans 36 to 164 and the button 168 to 194, leaving the 6 pixel margin
    // on the right.
    rotLabel.setBounds (6, 30, 28, 22);
    rotSlider.setBounds (36, 30, w - 72, 22);
    rotResetButton.setBounds (w - 32, 30, 26, 22);

    const std::pair<juce::Label*, juce::Component*> rows[] = { { &noteLabel, &noteBox }, { &channelLabel, &channelBox }, { &velocityLabel, &velocitySlider } };
    // Captions land at 58, 102 and 146, each control 16 below its caption.
    for (int k = 0; k < 3; ++k)
    {
        rows[k].first->setBounds (6, 58 + 44 * k, g, 14);
        rows[k].second->setBounds (6, 74 + 44 * k, g, 22);
    }

    // Continues the 44 pixel pitch (58 + 3 * 44 = 190). The jitter slider ends at 272, above the
    // editor's infoTop of 286, so a further row would need that moved too.
    gateLabel.setBounds (6, 190, g, 14);
    gateSlider.setBounds (6, 206, g, 22);
    jitterLabel.setBounds (6, 234, g, 14);
    jitterSlider.setBounds (6, 250, g, 22);
}

//==============================================================================
void LayerView::refresh (const LayerPolygon& polygon)
{
    showUnlessHeld (rotSlider, polygon.rotation);
    // Inverse of the menu's id shift; change both together.
    noteBox.setSelectedId (polygon.note + 1, juce::dontSendNotification);
    channelBox.setSelectedId (polygon.channel, juce::dontSendNotification);
    showUnlessHeld (velocitySlider, polygon.velocity);
    showUnlessHeld (gateSlider, polygon.gate);
    // The first vertex stands for the whole layer, so differing jitter on later vertices does not
    // show. With no vertices the slider keeps its last value.
    if (polygon.count > 0)
        showUnlessHeld (jitterSlider, polygon.steps[0].jitter);
}

} // namespace Kstr

/*
 * Edits a harmony node's settings in place: each control finds the node by its id and writes
 * straight into its params, or does nothing when there is no node. showNode goes the other way and
 * sets the controls without notification, so showing a value does not write it. The two models
 * keep some settings in separate fields, and the current model decides which of them the shared
 * controls use. resized both places the controls and hides those that belong to model 1, so a
 * change of model has to pass through it.
 */
#include "nodes/ui/HarmonyNodeInspector.h"

#include "nodes/HarmonyNode.h"
#include "nodes/ui/HarmonyNodeUIProvider.h"
#include "nodes/ui/NodeInspectorLook.h"
#include "nodes/ui/NodeUIContext.h"
#include "nodes/ui/Palette.h"
#include "nodes/ui/ToneCircleCanvas.h"

namespace Kstr
{

namespace
{
const NodeLook::ButtonColours polygonColours { Palette::groundGrey, Palette::litBlueButton, Palette::faintGrey, Palette::textLitBlue };
const NodeLook::ButtonColours coltraneColours { Palette::groundGrey, Palette::buttonLitCyan, Palette::faintGrey, Palette::harmonyCyan };
const NodeLook::ButtonColours voiceColours { Palette::groundGrey, Palette::voiceButtonOn, Palette::faintGrey, Palette::voiceTextOn };
const NodeLook::ButtonColours transitionColours { Palette::groundGrey, Palette::transitionButtonOn, Palette::faintGrey, Palette::harmonyCyan };

// The position of a text in these lists is the number stored in the node, so a new order would
// change what stored settings mean.
const char* const voiceModeTexts[3] = { "ROOT", "ARP", "CHORD" };
const char* const transitionTexts[3] = { "JUMP", "SMOOTH", "V7" };
const char* const cornerTexts[3] = { "CORNER I", "CORNER II", "CORNER III" };

/** A slider value to show without disturbing a drag in progress. */
void showValue (juce::Slider& slider, double value)
{
    // The argument true also counts a press on the slider's child components.
    if (! slider.isMouseButtonDown (true))
        slider.setValue (value, juce::dontSendNotification);
}
} // namespace

HarmonyNodeInspector::HarmonyNodeInspector (NodeUIContext& c, int id) : context (c), nodeId (id)
{
    setLookAndFeel (look);
    NodeLook::styleLabel (headingLabel, 11.0f, true, Palette::harmonyCyan);
    headingLabel.setText ("HARMONY", juce::dontSendNotification);
    addAndMakeVisible (headingLabel);

    const std::pair<juce::Label*, const char*> captions[] = { { &modelLabel, "MODEL" },
                                                              { &voiceModeLabel, "VOICE MODE" },
                                                              { &rootLabel, "ROOT" },
                                                              { &octaveLabel, "OCTAVE" },
                                                              { &transitionLabel, "TRANSITION" },
                                                              { &cornerLabels[0], cornerTexts[0] },
                                                              { &cornerLabels[1], cornerTexts[1] },
                                                              { &cornerLabels[2], cornerTexts[2] } };
    for (const auto& [label, text] : captions)
    {
        NodeLook::styleLabel (*label, 9.0f, false, Palette::labelGrey);
        label->setText (text, juce::dontSendNotification);
    }

    NodeLook::setButtonColours (modelPolygonButton, polygonColours);
    NodeLook::setButtonColours (modelColtraneButton, coltraneColours);
    modelPolygonButton.onClick = [this] { setModel (0); };
    modelColtraneButton.onClick = [this] { setModel (1); };

    for (int i = 0; i < 3; ++i)
    {
        voiceModeButtons[(size_t) i].setButtonText (voiceModeTexts[i]);
        NodeLook::setButtonColours (voiceModeButtons[(size_t) i], voiceColours);
        voiceModeButtons[(size_t) i].onClick = [this, i] { setVoiceMode (i); };

        transitionButtons[(size_t) i].setButtonText (transitionTexts[i]);
        NodeLook::setButtonColours (transitionButtons[(size_t) i], transitionColours);
        transitionButtons[(size_t) i].onClick = [this, i] { setTransition (i); };
    }

    // JUCE keeps the id 0 for "nothing selected", so the pitch classes 0 to 11 get the ids 1 to
    // 12.
    for (int pc = 0; pc < 12; ++pc)
        rootCombo.addItem (ToneCircleCanvas::noteNames[pc], pc + 1);
    // This and the other starting values below stay on show when the node is not found.
    rootCombo.setSelectedId (1, juce::dontSendNotification);
    rootCombo.setColour (juce::ComboBox::backgroundColourId, juce::Colour (Palette::wellGrey));
    rootCombo.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::brightGrey));
    rootCombo.setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::outlineGrey));
    rootCombo.onChange = [this] { applyRootChoice(); };

    const juce::Colour cyan (Palette::harmonyCyan);
    NodeLook::styleSlider (octaveSlider, cyan.withAlpha ((juce::uint8) 153));
    // The step of 1 keeps the values whole, so the cast to int in the handler loses nothing.
    octaveSlider.setRange (-2.0, 2.0, 1.0);
    octaveSlider.setValue (0.0, juce::dontSendNotification);
    octaveSlider.onValueChange = [this]
    {
        // The model is read at the time of the change, so one slider serves both octave fields.
        if (auto* params = getHarmonyParams())
            (params->model == 0 ? params->octave : params->coltraneOctave) = (int) octaveSlider.getValue();
    };

    for (int i = 0; i < 3; ++i)
    {
        auto& slider = cornerSliders[(size_t) i];
        NodeLook::styleSlider (slider, cyan.withAlpha ((juce::uint8) 128));
        slider.setRange (1.0, 4.0, 1.0);
        slider.setValue (2.0, juce::dontSendNotification);
        slider.onValueChange = [this, i, &slider]
        {
            if (auto* params = getHarmonyParams())
                params->centres[i].corner = (int) slider.getValue();
        };
    }

    light (voiceModeButtons, 0);
    light (transitionButtons, 0);
    modelPolygonButton.setToggleState (true, juce::dontSendNotification);

    // In member order.
    addAndMakeVisible (modelPolygonButton);
    addAndMakeVisible (modelColtraneButton);
    addAndMakeVisible (modelLabel);
    for (auto& b : voiceModeButtons)
        addAndMakeVisible (b);
    addAndMakeVisible (voiceModeLabel);
    addAndMakeVisible (rootLabel);
    addAndMakeVisible (rootCombo);
    addAndMakeVisible (octaveLabel);
    addAndMakeVisible (octaveSlider);
    addAndMakeVisible (transitionLabel);
    for (auto& b : transitionButtons)
        addAndMakeVisible (b);
    for (auto& l : cornerLabels)
        addAndMakeVisible (l);
    for (auto& s : cornerSliders)
        addAndMakeVisible (s);

    // Comes last because showNode sets the controls made above. They are all visible at this
    // point, so for a node of model 0 showNode sees a mismatch and calls resized, which hides the
    // extra ones.
    if (const auto* params = getHarmonyParams())
        showNode (*params);
}

HarmonyNodeInspector::~HarmonyNodeInspector()
{
    // The component itself outlives the member that holds the look, so the link is cut here.
    setLookAndFeel (nullptr);
}

HarmonyParams* HarmonyNodeInspector::getHarmonyParams() const
{
    // The result points into the node itself. It is fetched anew for each action and not kept,
    // because it is valid only as long as the node exists.
    auto* node = findHarmonyNode (context.getPatchGraph(), nodeId);
    return node != nullptr ? &node->params : nullptr;
}

void HarmonyNodeInspector::light (std::array<juce::TextButton, 3>& buttons, int index)
{
    // Lights one button and puts out the other two; an index outside 0 to 2 leaves all three off.
    for (int i = 0; i < 3; ++i)
        buttons[(size_t) i].setToggleState (i == index, juce::dontSendNotification);
}

void HarmonyNodeInspector::showNode (const HarmonyParams& p)
{
    const bool coltrane = p.model == 1;
    modelPolygonButton.setToggleState (p.model == 0, juce::dontSendNotification);
    modelColtraneButton.setToggleState (coltrane, juce::dontSendNotification);

    // Voice mode has a field per model, while the transition is a single field.
    light (voiceModeButtons, coltrane ? p.coltraneVoiceMode : p.voiceMode);
    light (transitionButtons, p.transition);

    // An open list is left alone, so a refresh does not change the selection while the user is
    // choosing. In model 1 the first centre stands for the root.
    if (! rootCombo.isPopupActive())
        rootCombo.setSelectedId (pitchClassOf (coltrane ? p.centres[0].note : p.root) + 1, juce::dontSendNotification);

    showValue (octaveSlider, coltrane ? p.coltraneOctave : p.octave);
    for (int i = 0; i < 3; ++i)
        showValue (cornerSliders[(size_t) i], p.centres[i].corner);

    // Compares with what is on show now, so a refresh without a change of model costs no layout.
    if (coltraneControlsShown() != coltrane)
        resized();
}

void HarmonyNodeInspector::refreshFromNode()
{
    if (const auto* params = getHarmonyParams())
        showNode (*params);
}

void HarmonyNodeInspector::setModel (int model)
{
    if (auto* params = getHarmonyParams())
    {
        // The fields of the other model are not touched, so switching back brings its voice mode,
        // root and octave back. showNode then loads the shared controls from the fields of the new
        // model.
        params->model = model;
        showNode (*params);
        resized();
    }
}

void HarmonyNodeInspector::setVoiceMode (int mode)
{
    if (auto* params = getHarmonyParams())
    {
        (params->model == 0 ? params->voiceMode : params->coltraneVoiceMode) = mode;
        // Lit only after the write, so without a node the buttons keep their state.
        light (voiceModeButtons, mode);
    }
}

void HarmonyNodeInspector::setTransition (int transition)
{
    if (auto* params = getHarmonyParams())
    {
        params->transition = transition;
        light (transitionButtons, transition);
    }
}

void HarmonyNodeInspector::applyRootChoice()
{
    auto* params = getHarmonyParams();
    const int id = rootCombo.getSelectedId();

    // The id is 0 when nothing is selected, which would otherwise give a note below the twelve
    // offered.
    if (params == nullptr || id < 1 || id > 12)
        return;

    // Id 1 gives note 60 and id 12 gives 71, before the interval is added. The result is held to
    // the MIDI range of 0 to 127.
    const auto note = [id] (int interval) { return juce::jlimit (0, 127, id + 59 + interval); };

    if (params->model == 0)
    {
        params->root = note (0);
        return;
    }

    // Each choice sets the centres from the chosen root: choosing the same
    // root again changes nothing.
    const int first = params->centres[0].note;
    // Moves all centres together and keeps their distances from the first: 60, 64, 68 with id 3
    // become 62, 66, 70. The first note is copied beforehand because the loop overwrites it in its
    // first pass.
    for (auto& centre : params->centres)
        centre.note = note (centre.note - first);
}

bool HarmonyNodeInspector::coltraneControlsShown() const
{
    // One label can answer for the whole group, as resized shows or hides the group together.
    return transitionLabel.isVisible();
}

void HarmonyNodeInspector::paint (juce::Graphics& g)
{
    NodeLook::paintInspectorBackground (g, getWidth());
}

void HarmonyNodeInspector::resized()
{
    const int w = getWidth();
    // Widths for one, two and three controls in a row. With w = 200 they are 184, 90 and 59: the
    // halves start at 8 and 102, the thirds at 8, 70 and 132.
    const int b = w - 16, c = (w - 20) / 2, a = (w - 22) / 3;

    headingLabel.setBounds (8, 8, b, 18);
    modelLabel.setBounds (8, 32, b, 12);
    modelPolygonButton.setBounds (8, 46, c, 22);
    modelColtraneButton.setBounds (c + 12, 46, c, 22);
    voiceModeLabel.setBounds (8, 74, b, 12);
    for (int i = 0; i < 3; ++i)
        voiceModeButtons[(size_t) i].setBounds (8 + i * (a + 3), 88, a, 20);
    rootLabel.setBounds (8, 114, b, 12);
    rootCombo.setBounds (8, 128, b, 22);
    octaveLabel.setBounds (8, 156, b, 12);
    octaveSlider.setBounds (8, 170, b, 18);

    // Read from the node rather than from the buttons; without a node the extra controls are
    // hidden.
    const auto* params = getHarmonyParams();
    const bool coltrane = params != nullptr && params->model == 1;

    transitionLabel.setVisible (coltrane);
    for (auto& button : transitionButtons)
        button.setVisible (coltrane);
    for (auto& label : cornerLabels)
        label.setVisible (coltrane);
    for (auto& slider : cornerSliders)
        slider.setVisible (coltrane);

    // Hidden controls keep their old bounds, which are set again before they are next shown.
    if (! coltrane)
        return;

    transitionLabel.setBounds (8, 200, b, 12);
    for (int i = 0; i < 3; ++i)
    {
        transitionButtons[(size_t) i].setBounds (8 + i * (a + 3), 214, a, 20);
        // Each corner takes 38: the labels sit at 240, 278 and 316, with the slider 14 below its
        // label, so the last one ends at 348.
        cornerLabels[(size_t) i].setBounds (8, 240 + 38 * i, b, 12);
        cornerSliders[(size_t) i].setBounds (8, 254 + 38 * i, b, 18);
    }
}

} // namespace Kstr

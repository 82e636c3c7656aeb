#pragma once

#include "nodes/HarmonyTables.h"
#include "nodes/ui/InspectorButtonLF.h"
#include "nodes/ui/NodeInspectorBase.h"

#include <array>

namespace Kstr
{

class NodeUIContext;

/** The harmony node's inspector: the model, and for it the voice mode, the
    root and the octave; in COLTRANE also the transition and the corner of
    each centre. Its controls show the node's values when it is built and at
    every refresh; the fields of the model in use are the ones shown and set.
    It keeps the node's id and finds the node at each use; once the node is
    gone its controls change nothing. */
class HarmonyNodeInspector : public NodeInspectorBase
{
public:
    HarmonyNodeInspector (NodeUIContext& context, int nodeId);
    ~HarmonyNodeInspector() override;

    /** The node's settings, or null when the node is gone. */
    HarmonyParams* getHarmonyParams() const;

    /** Sets the root from the combo's choice (id 1..12 for "C".."B"): in
        POLYGON MAPPING the root, in COLTRANE the three centres, which keep
        their intervals above the first centre while the first takes the
        chosen pitch class in the octave from 60. */
    void applyRootChoice();

    /** The controls from the node. */
    void refreshFromNode() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    friend struct HarmonyNodeInspectorAccess; // test access to the controls

    void showNode (const HarmonyParams& p);
    void setModel (int model);
    void setVoiceMode (int mode);
    void setTransition (int transition);
    static void light (std::array<juce::TextButton, 3>& buttons, int index);
    bool coltraneControlsShown() const;

    NodeUIContext& context;
    const int nodeId;
    juce::SharedResourcePointer<InspectorButtonLF> look; // before the controls, so it outlives them

    juce::Label headingLabel;
    juce::TextButton modelPolygonButton { "POLYGON MAPPING" };
    juce::TextButton modelColtraneButton { "COLTRANE" };
    juce::Label modelLabel;
    std::array<juce::TextButton, 3> voiceModeButtons;
    juce::Label voiceModeLabel;
    juce::Label rootLabel;
    juce::ComboBox rootCombo;
    juce::Label octaveLabel;
    juce::Slider octaveSlider;
    juce::Label transitionLabel;
    std::array<juce::TextButton, 3> transitionButtons;
    std::array<juce::Label, 3> cornerLabels;
    std::array<juce::Slider, 3> cornerSliders;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HarmonyNodeInspector)
};

} // namespace Kstr

#pragma once

#include "nodes/ui/NdbTransparentLF.h"

#include <functional>

namespace Kstr
{

/** The base of every node display: a 28-pixel header with a status dot, the
    caption and two icon buttons, over content that a subclass lays out and
    paints through the hooks below. The header is painted over the children.
    An icon that would lie over one of the subclass's header controls is left
    out (hidden and not drawn). */
class NodeDisplayBase : public juce::Component
{
public:
    NodeDisplayBase();
    ~NodeDisplayBase() override;

    static constexpr int headerHeight = 28;

    /** Called by subclasses when their selection changes (layer, vertex). */
    std::function<void (int layer, int vertex)> selectionChanged;
    /** Called by subclasses when their curve mode changes. */
    std::function<void (bool on)> curveModeChanged;
    /** Called when a header button is clicked. */
    std::function<void()> headerButton1Clicked;
    std::function<void()> headerButton2Clicked;

private:
    // Declared before the buttons so it outlives them.
    juce::SharedResourcePointer<NdbTransparentLF> headerLook;

public:
    juce::TextButton headerButton1;
    juce::TextButton headerButton2;
    juce::String caption; // header text; "DISPLAY" is shown while empty
    bool active = false;  // true while the display shows the editor's selected node

    /** Stores the caption and repaints. */
    void setCaption (const juce::String& text);
    /** Stores the flag and repaints. */
    void setActive (bool isActive);

    //==============================================================================
    // Hooks for subclasses; each does nothing (or answers 0) by default.
    /** The index selected in the display. */
    virtual int getSelectedIndex() const;
    /** The height of a control strip at the bottom of the content. */
    virtual int getControlStripHeight() const;
    /** Switches the display's curve mode. */
    virtual void setCurveMode (bool on);
    /** Re-reads the model; subclasses call it from their own timers. */
    virtual void refreshFromModel();
    /** Places controls in the right half of the header. */
    virtual void layoutHeaderControls (juce::Rectangle<int> area);
    /** Paints the art of those controls; the header fill covers the children there. */
    virtual void paintHeaderControls (juce::Graphics& g, juce::Rectangle<int> area);
    /** Places the content below the header. */
    virtual void layoutContent (juce::Rectangle<int> area);
    /** Paints over the whole display after the header. */
    virtual void paintOverContent (juce::Graphics& g);

    //==============================================================================
    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;

private:
    void setUpHeaderButton (juce::TextButton& button, std::function<void()>& onClicked);
    juce::Rectangle<int> headerControlsArea() const;
    /** Whether a header icon's button lies over another visible child. */
    bool coversAControl (const juce::Component& icon) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NodeDisplayBase)
};

} // namespace Kstr

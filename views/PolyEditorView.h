#pragma once

#include "views/KstrLookAndFeel.h"

#include <initializer_list>
#include <vector>

namespace Kstr
{

class KstrProcessor;
class PolyEditor;

/** What the inspector's three views share: the editor whose controls they set
    up, show, place and refresh, its engine and its selection, and the look of
    their buttons. The controls are the editor's own members. */
class PolyEditorView
{
public:
    /** Shows or hides the view's controls together. */
    void setVisible (bool shown);

protected:
    PolyEditorView (PolyEditor& editor, std::initializer_list<juce::Component*> controls);
    ~PolyEditorView() = default;

    // Outlives every button that points at it, shared with the editor.
    juce::SharedResourcePointer<KstrLookAndFeel> look;

    PolyEditor& editor;
    KstrProcessor& processor;
    const int& layerIndex; // the editor's selection
    const int& vertexIndex;

private:
    const std::vector<juce::Component*> controls;

    JUCE_DECLARE_NON_COPYABLE (PolyEditorView)
};

} // namespace Kstr

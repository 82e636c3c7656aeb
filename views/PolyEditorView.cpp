/*
 * Binds a view to its editor by reference, so selection changes are seen without a call, and
 * switches its controls' visibility together.
 */
#include "views/PolyEditorView.h"

#include "views/PolyEditor.h"

namespace Kstr
{

PolyEditorView::PolyEditorView (PolyEditor& e, std::initializer_list<juce::Component*> viewControls)
    : editor (e), processor (e.processor), layerIndex (e.layerIndex), vertexIndex (e.vertexIndex), controls (viewControls)
{}

void PolyEditorView::setVisible (bool shown)
{
    for (auto* c : controls)
        c->setVisible (shown);
}

} // namespace Kstr

/*
 * Remembers the text field of the last press and measures each focus change against it. Changes
 * reported by the window or by the desktop both end in putRight, which accepts them, moves the
 * focus to the field's editor or gives it away.
 */
#include "nodes/ui/FocusFollowsClick.h"

namespace Kstr
{

FocusFollowsClick::FocusFollowsClick (juce::Component& w) : window (w)
{
    window.addMouseListener (this, true);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

FocusFollowsClick::~FocusFollowsClick()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    window.removeMouseListener (this);
}

juce::Component* FocusFollowsClick::textFieldAt (juce::Component* component) const
{
    // The press may land on a child inside the field, so the parents are tried too, up to the
    // window.
    for (auto* c = component; c != nullptr; c = c->getParentComponent())
    {
        if (dynamic_cast<juce::TextEditor*> (c) != nullptr)
            return c;
        if (auto* label = dynamic_cast<juce::Label*> (c))
            if (label->isEditableOnSingleClick() || label->getCurrentTextEditor() != nullptr)
                return c;
        if (c == &window)
            break;
    }
    return nullptr;
}

juce::Component* FocusFollowsClick::allowedHolder() const
{
    auto* field = clickedTextField.getComponent();
    // A label takes no keys itself. Until its editor is open this is null, and nothing may hold
    // the focus.
    if (auto* label = dynamic_cast<juce::Label*> (field))
        return label->getCurrentTextEditor();
    return field;
}

void FocusFollowsClick::mouseDown (const juce::MouseEvent& e)
{
    clickedTextField = textFieldAt (e.originalComponent);

    // A text editor took the focus with this press; a label opens its editor,
    // which takes it, when the button comes up. Anything else holds none.
    if (clickedTextField == nullptr || dynamic_cast<juce::Label*> (clickedTextField.getComponent()) != nullptr)
        if (auto* focused = juce::Component::getCurrentlyFocusedComponent(); focused != nullptr && window.isParentOf (focused))
            focused->giveAwayKeyboardFocus();
}

void FocusFollowsClick::focusMoved()
{
    putRight (juce::Component::getCurrentlyFocusedComponent());
}

void FocusFollowsClick::globalFocusChanged (juce::Component* focused)
{
    putRight (focused);
}

void FocusFollowsClick::putRight (juce::Component* focused)
{
    // Other windows keep their focus.
    if (focused == nullptr || ! window.isParentOf (focused))
        return;

    auto* holder = allowedHolder();
    if (holder != nullptr && (focused == holder || holder->isParentOf (focused)))
        return;

    // Taking the focus causes another change that comes back here; it ends at the test above, as
    // the holder then has the focus.
    if (holder != nullptr && holder->isShowing())
        holder->grabKeyboardFocus();
    else
        focused->giveAwayKeyboardFocus();
}

} // namespace Kstr

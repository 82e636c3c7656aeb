#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** Keeps the keyboard focus of a window where the user's last click put it:
    on the text field clicked (a text editor, or a label that opens one when
    clicked), and otherwise nowhere. Buttons, knobs, sliders and menus of the
    window never hold the focus, so Space and Return cannot trigger the
    control clicked last, and the text field a click opens keeps the keys.

    Why it is needed: on Linux a plug-in's window is an X window embedded in
    the host's. A click in it goes to the window manager first, which focuses
    the host's top-level window (click to focus) before the press reaches the
    plug-in; the plug-in's press handling or the host then hands the X focus
    back to the plug-in's window. The framework's X11 peer takes the two for a
    focus loss and a focus gain, and on the gain it restores the component it
    remembered at the loss: whatever held the focus before the click. So the
    button clicked last keeps the focus for good, and a text field that the
    click focused loses the keys again at once. The peer is the framework's
    own, so the mend lives on this side: each press decides who may hold the
    focus, and a focus change inside the window that does not match it is
    put right as soon as the framework reports it. */
class FocusFollowsClick : private juce::MouseListener,
                          private juce::FocusChangeListener
{
public:
    /** Watches every press on the window and its children, also those added later. */
    explicit FocusFollowsClick (juce::Component& window);
    ~FocusFollowsClick() override;

    /** Puts the focus right at once when it went where no click sent it. The
        window calls this from its focusOfChildComponentChanged, which the
        framework calls while it hands the focus over, so that keys already
        waiting behind the change find the right component; any other change
        is put right when the framework reports it, a moment later. */
    void focusMoved();

    /** The text field a press on this component edits: a text editor, or a
        label that opens one when clicked (a slider's value box), found from
        the component up to the window; null for anything else. */
    juce::Component* textFieldAt (juce::Component* component) const;

private:
    void mouseDown (const juce::MouseEvent& e) override;
    void globalFocusChanged (juce::Component* focused) override;

    /** The component that may hold the focus now: the clicked text editor,
        or the editor the clicked label has open; null when none may. */
    juce::Component* allowedHolder() const;

    void putRight (juce::Component* focused);

    juce::Component& window;
    juce::Component::SafePointer<juce::Component> clickedTextField;

    JUCE_DECLARE_NON_COPYABLE (FocusFollowsClick)
};

} // namespace Kstr

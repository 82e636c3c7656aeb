#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** Keeps the keyboard focus of a window where the user's last click put it:
    on the text field clicked (a text editor, or a label that opens one when
    clicked), and otherwise nowhere. Buttons, knobs, sliders and menus of the
    window never hold the focus, so Space and Return cannot trigger the
    control clicked last, and the text field a click opens keeps the keys.

    Why: on Linux a plug-in's window is an X window embedded in the host's.
    The window manager focuses the host's top-level window on each click
    (click to focus) before the press reaches the plug-in, and the X focus
    comes back to the plug-in's window after. The framework's X11 peer sees
    a focus loss and a focus gain, and on the gain it refocuses what it held
    at the loss, the component focused before the click: the button clicked
    last keeps the focus, and the field the click opened loses the keys. The
    peer is the framework's own, so this mends it from the window's side. */
class FocusFollowsClick : private juce::MouseListener, private juce::FocusChangeListener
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

private:
    /** The text field a press on this component edits: a text editor, or a
        label that opens one when clicked (a slider's value box), found from
        the component up to the window; null for anything else. */
    juce::Component* textFieldAt (juce::Component* component) const;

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

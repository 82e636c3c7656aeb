/*
 * Draws and lays out the frame shared by node displays: a header strip above content that
 * subclasses supply through virtual hooks. A resize places the two header buttons, lets the
 * subclass lay out its parts, then decides which icons may show. Painting runs in two passes:
 * paint fills the ground beneath the children, and paintOverChildren draws the header on top of
 * them. The buttons therefore only catch clicks, while their icons are painted here.
 */
#include "nodes/ui/NodeDisplayBase.h"

#include "nodes/ui/Palette.h"

namespace Kstr
{

namespace
{

/** One node branching to two. */
void paintBranchIcon (juce::Graphics& g, juce::Point<float> c)
{
    g.setColour (juce::Colour (Palette::branchIcon));
    g.fillEllipse (c.x - 1.5f, c.y - 7.0f, 3.0f, 3.0f);
    g.drawLine (c.x, c.y - 5.5f, c.x, c.y - 0.5f, 1.1f);
    g.drawLine (c.x, c.y - 0.5f, c.x - 3.5f, c.y + 5.0f, 1.1f);
    g.drawLine (c.x, c.y - 0.5f, c.x + 3.5f, c.y + 5.0f, 1.1f);
    g.fillEllipse (c.x - 5.0f, c.y + 3.2f, 3.0f, 3.0f);
    g.fillEllipse (c.x + 2.0f, c.y + 3.2f, 3.0f, 3.0f);
}

/** Two overlapping windows. */
void paintWindowsIcon (juce::Graphics& g, juce::Point<float> c)
{
    g.setColour (juce::Colour (Palette::windowsIcon));
    g.drawRoundedRectangle (c.x - 5.5f, c.y - 6.5f, 7.5f, 5.5f, 2.5f, 1.1f);
    g.drawRoundedRectangle (c.x - 2.0f, c.y + 1.0f, 7.5f, 5.5f, 2.5f, 1.1f);
}
} // namespace

NodeDisplayBase::NodeDisplayBase()
{
    // The callbacks are still empty at this point; they are passed by reference so that a later
    // assignment takes effect.
    setUpHeaderButton (headerButton1, headerButton1Clicked);
    setUpHeaderButton (headerButton2, headerButton2Clicked);
}

NodeDisplayBase::~NodeDisplayBase()
{
    // Detaches the shared look while it and both buttons are still alive, as members are destroyed
    // only after this body.
    headerButton1.setLookAndFeel (nullptr);
    headerButton2.setLookAndFeel (nullptr);
}

void NodeDisplayBase::setUpHeaderButton (juce::TextButton& button, std::function<void()>& onClicked)
{
    for (auto id :
         { juce::TextButton::buttonColourId, juce::TextButton::buttonOnColourId, juce::TextButton::textColourOffId, juce::TextButton::textColourOnId })
        button.setColour (id, juce::Colours::transparentBlack);

    button.setClickingTogglesState (false);
    button.setLookAndFeel (headerLook);
    // Captures a reference to the member, not a copy, and tests it at each click, so an unset
    // callback is simply ignored.
    button.onClick = [&onClicked]
    {
        if (onClicked)
            onClicked();
    };
    addAndMakeVisible (button);
}

void NodeDisplayBase::setCaption (const juce::String& text)
{
    caption = text;
    repaint();
}

void NodeDisplayBase::setActive (bool isActive)
{
    active = isActive;
    repaint();
}

int NodeDisplayBase::getSelectedIndex() const
{
    return 0;
}
int NodeDisplayBase::getControlStripHeight() const
{
    return 0;
}
void NodeDisplayBase::setCurveMode (bool) {}
void NodeDisplayBase::refreshFromModel() {}
void NodeDisplayBase::layoutHeaderControls (juce::Rectangle<int>) {}
void NodeDisplayBase::paintHeaderControls (juce::Graphics&, juce::Rectangle<int>) {}
void NodeDisplayBase::layoutContent (juce::Rectangle<int>) {}
void NodeDisplayBase::paintOverContent (juce::Graphics&) {}

juce::Rectangle<int> NodeDisplayBase::headerControlsArea() const
{
    // With an odd width the spare pixel goes to the right: width 401 gives x 200 and width 201.
    const int half = getWidth() / 2;
    return { half, 0, getWidth() - half, headerHeight };
}

void NodeDisplayBase::resized()
{
    const int half = getWidth() / 2;
    // At width 400 the buttons span x 142 to 168 and 172 to 198, just left of the controls area
    // that starts at 200.
    headerButton1.setBounds (half - 58, 2, 26, 24);
    headerButton2.setBounds (half - 28, 2, 26, 24);
    // Both hooks must run before the visibility test below, which reads the bounds they set. A
    // child moved or shown later counts only at the next resize.
    layoutHeaderControls (headerControlsArea());
    layoutContent ({ 0, headerHeight, getWidth(), getHeight() - headerHeight });

    // The two icons do nothing: where one would lie over the display's own
    // header controls, it is neither drawn nor clickable.
    for (auto* icon : { &headerButton1, &headerButton2 })
        icon->setVisible (! coversAControl (*icon));
}

bool NodeDisplayBase::coversAControl (const juce::Component& icon) const
{
    // The two buttons are skipped because each intersects its own bounds and would otherwise
    // always hide itself.
    for (const auto* child : getChildren())
        if (child != &headerButton1 && child != &headerButton2 && child->isVisible() && child->getBounds().intersects (icon.getBounds()))
            return true;
    return false;
}

void NodeDisplayBase::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::background));
}

void NodeDisplayBase::paintOverChildren (juce::Graphics& g)
{
    const int w = getWidth();

    g.setColour (juce::Colour (Palette::headerFill));
    g.fillRect (0, 0, w, headerHeight);
    g.setColour (juce::Colour (Palette::headerLine));
    // This line lies on y 28, the first row of the content area, so it covers the content's top
    // pixel row.
    g.fillRect (0, headerHeight, w, 1);

    // Active wins over the caption: an inactive display gets steelBlue with a caption and dimSlate
    // without one.
    const auto dot = juce::Colour (active ? Palette::amber : caption.isNotEmpty() ? Palette::steelBlue : Palette::dimSlate);
    g.setColour (dot.withAlpha ((juce::uint8) 0xe6));
    g.fillEllipse (10.0f, 10.0f, 8.0f, 8.0f);

    // Ends where the first button starts: at width 400 it runs from 24 to 142. Below width 166
    // nothing is left and the caption is dropped.
    const juce::Rectangle<int> captionArea { 24, 0, w / 2 - 82, headerHeight };
    if (captionArea.getWidth() > 0)
    {
        g.setColour (active ? juce::Colour (Palette::amberText) : juce::Colour (Palette::idleCaption));
        g.setFont (juce::Font (9.0f, juce::Font::bold));
        g.drawText (caption.isNotEmpty() ? caption : juce::String ("DISPLAY"), captionArea, juce::Justification::centredLeft, true);
    }

    if (headerButton1.isVisible())
        paintBranchIcon (g, headerButton1.getBounds().toFloat().getCentre());
    if (headerButton2.isVisible())
        paintWindowsIcon (g, headerButton2.getBounds().toFloat().getCentre());

    // The hooks come last because the header fill above has already covered any child controls in
    // the strip.
    paintHeaderControls (g, headerControlsArea());
    paintOverContent (g);
}

} // namespace Kstr

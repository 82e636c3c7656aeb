/*
 * Mirrors a harmony node's settings in a circle and two model buttons, and writes clicks and drags
 * back to the node. Both directions meet in refreshFromModel: the timer calls it on each tick, and
 * an edit calls it right after writing, so the view does not wait for the next tick.
 */
#include "nodes/ui/HarmonyNodeDisplay.h"

#include "nodes/HarmonyNode.h"
#include "nodes/ui/HarmonyNodeUIProvider.h"
#include "nodes/ui/NodeInspectorLook.h"
#include "nodes/ui/NodeUIContext.h"
#include "nodes/ui/Palette.h"

namespace Kstr
{

HarmonyNodeDisplay::HarmonyNodeDisplay (NodeUIContext& c, int id, int variant) : context (c), nodeId (id)
{
    addAndMakeVisible (toneCircle);

    // In other variants the buttons have no parent and the circle has no rotation handler, so
    // nothing here writes to the node.
    if (variant == 0)
    {
        NodeLook::setButtonColours (polygonButton, { Palette::harmonyPolygonButton, Palette::litBlueButton, Palette::offGrey, Palette::textLitBlue });
        NodeLook::setButtonColours (coltraneButton, { Palette::harmonyColtraneButton, Palette::buttonLitCyan, Palette::offGrey, Palette::harmonyCyan });
        polygonButton.onClick = [this] { setModel (0); };
        coltraneButton.onClick = [this] { setModel (1); };
        addAndMakeVisible (polygonButton);
        addAndMakeVisible (coltraneButton);
        toneCircle.onRotationChanged = [this] (float value) { rotationChanged (value); };
    }

    // Gives the buttons a defined state even when the node is not found.
    showModel (0);
    refreshFromModel();
    startTimer (tickMs);
}

HarmonyNodeDisplay::~HarmonyNodeDisplay()
{
    // The timer is a base class and outlives the members, so it stops before the parts its
    // callback uses are destroyed.
    stopTimer();
}

HarmonyNode* HarmonyNodeDisplay::findNode() const
{
    return findHarmonyNode (context.getPatchGraph(), nodeId);
}

void HarmonyNodeDisplay::timerCallback()
{
    refreshFromModel();
}

void HarmonyNodeDisplay::refreshFromModel()
{
    if (const auto* node = findNode())
    {
        toneCircle.setParams (node->params); // repaints when the settings changed
        showModel (node->params.model);
    }
}

void HarmonyNodeDisplay::showModel (int model)
{
    const bool coltrane = model == 1;
    // Without this test each tick would repaint the display, even with the model unchanged.
    if (polygonButton.getToggleState() == ! coltrane && coltraneButton.getToggleState() == coltrane)
        return;

    polygonButton.setToggleState (! coltrane, juce::dontSendNotification);
    coltraneButton.setToggleState (coltrane, juce::dontSendNotification);
    repaint();
}

void HarmonyNodeDisplay::setModel (int model)
{
    if (auto* node = findNode())
    {
        node->params.model = model;
        refreshFromModel();
    }
}

void HarmonyNodeDisplay::rotationChanged (float value)
{
    // Each model has its own angle, so a drag leaves that of the other model as it was.
    if (auto* node = findNode())
    {
        (node->params.model != 0 ? node->params.coltraneRotation : node->params.rotation) = value;
        refreshFromModel();
    }
}

void HarmonyNodeDisplay::layoutHeaderControls (juce::Rectangle<int> area)
{
    // For an area at x = 10 with height 24, the buttons span 10 to 82 and 86 to 158, each 20 high.
    polygonButton.setBounds (area.getX(), area.getY() + 2, 72, area.getHeight() - 4);
    coltraneButton.setBounds (area.getX() + 76, area.getY() + 2, 72, area.getHeight() - 4);
}

void HarmonyNodeDisplay::paintHeaderControls (juce::Graphics& g, juce::Rectangle<int>)
{
    // The header is painted over the children: the model buttons are drawn
    // again on top of it, in their own look.
    for (auto* button : { &polygonButton, &coltraneButton })
    {
        if (! button->isVisible() || button->getWidth() <= 0 || button->getHeight() <= 0)
            continue;

        // Restores origin and clip at the end of each pass; otherwise the second button would be
        // placed relative to the first.
        juce::Graphics::ScopedSaveState saved (g);
        g.setOrigin (button->getPosition());
        g.reduceClipRegion (button->getLocalBounds());

        auto& look = button->getLookAndFeel();
        const bool over = button->isOver(), down = button->isDown();
        look.drawButtonBackground (
            g, *button, button->findColour (button->getToggleState() ? juce::TextButton::buttonOnColourId : juce::TextButton::buttonColourId), over, down);
        look.drawButtonText (g, *button, over, down);
    }
}

void HarmonyNodeDisplay::layoutContent (juce::Rectangle<int> area)
{
    const auto inner = area.reduced (4);
    toneCircle.setBounds (inner.getX(), inner.getY(), juce::jmax (0, inner.getWidth()), juce::jmax (0, inner.getHeight()));
}

} // namespace Kstr

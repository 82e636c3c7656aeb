/*
 * Gives the tab listener's mouse handlers and the display's menu and dialog methods empty bodies,
 * so calling them changes nothing and opens nothing.
 */
#include "views/PolygonNodeDisplay.h"

#include "engine/KstrProcessor.h"

namespace Kstr
{

// Keeps a reference to the display, which must therefore outlive the listener.
PolygonNodeDisplay::TabMouseListener::TabMouseListener (PolygonNodeDisplay& d, int l) : display (d), layer (l) {}

void PolygonNodeDisplay::TabMouseListener::mouseDown (const juce::MouseEvent&) {}
void PolygonNodeDisplay::TabMouseListener::mouseDoubleClick (const juce::MouseEvent&) {}

void PolygonNodeDisplay::handleTabMenuResult (int, bool, int) {}
void PolygonNodeDisplay::showColourMenu (int) {}
void PolygonNodeDisplay::applyColourMenuResult (int, int) {}
void PolygonNodeDisplay::showRenameDialog (int) {}
void PolygonNodeDisplay::handleRenameResult (int, juce::AlertWindow*, int) {}
void PolygonNodeDisplay::showCycleRatioDialog() {}
void PolygonNodeDisplay::handleCycleRatioResult (juce::AlertWindow*, int) {}

} // namespace Kstr

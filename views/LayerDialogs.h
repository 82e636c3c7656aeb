#pragma once

#include "views/DialogHandle.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

class KstrProcessor;
class PolygonNodeDisplay;

/** A polygon display's layer menus and dialogs: the layer tab menu (lock,
    colour, rename), the colour menu, the rename dialog and the custom cycle
    ratio dialog. Menus open at the layer's tab; dialogs are modal alert
    windows over the display's window, and the one open is closed with its
    owner. Every result goes through the display's whileAlive, and so through
    the display's own result members, which hand it back here. */
class LayerDialogs
{
public:
    LayerDialogs (PolygonNodeDisplay& display, KstrProcessor& processor);

    /** Opens the tab menu of a layer at its tab. */
    void showTabMenu (int layer);
    void handleTabMenuResult (int layer, bool wasLocked, int result);
    void showColourMenu (int layer);
    void applyColourMenuResult (int layer, int result);
    void showRenameDialog (int layer);
    void handleRenameResult (int layer, juce::AlertWindow* dialog, int result);
    void showCycleRatioDialog();
    void handleCycleRatioResult (juce::AlertWindow* dialog, int result);

private:
    PolygonNodeDisplay& display;
    KstrProcessor& processor;

    /** The rename or cycle ratio dialog while one is open. */
    DialogHandle openDialog;

    JUCE_DECLARE_NON_COPYABLE (LayerDialogs)
};

} // namespace Kstr

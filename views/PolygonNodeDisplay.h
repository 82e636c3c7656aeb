#pragma once

#include "engine/CycleChoices.h"
#include "engine/LayerCopy.h"
#include "nodes/ui/NodeDisplayBase.h"
#include "nodes/ui/PartialRepaints.h"
#include "views/KstrLookAndFeel.h"
#include "views/LayerColumnControls.h"
#include "views/LayerDialogs.h"
#include "views/PolygonCanvas.h"
#include "views/ReseedKnob.h"
#include "views/SeqDocWindow.h"
#include "views/StripPainter.h"
#include "views/TransparentBtnLF.h"

#include <array>
#include <memory>

namespace juce
{
class AudioParameterChoice;
}

namespace Kstr
{

class KstrProcessor;

/** The polygon node's display and the sequencer's main screen: the header's
    cycle-length, CTRL and SEQ buttons, the ring canvas, and under it the
    control strip, a knob row (swing, the four scatter knobs, pattern reseed
    and the POLYRHYTHM/POLYMETER switch) over eight layer columns (tab, mute,
    solo, vertex and pulse count, repulsor).

    Every display edits the one engine; the polygon node has no data of its
    own. The display keeps nothing of the model between ticks: it copies what
    it shows out of the engine under the sequencer lock and edits only through
    the engine's operations. All displays share the engine's selected layer.

    Variant 0 is the full display; any other variant shows the canvas alone. */
class PolygonNodeDisplay : public NodeDisplayBase, public juce::Timer, public PartialRepaints::Columns
{
public:
    PolygonNodeDisplay (KstrProcessor& processor, int variant);
    ~PolygonNodeDisplay() override;

    static constexpr int stripHeight = 212;
    static constexpr int knobRowHeight = 72;
    static constexpr int layerColumnsHeight = 140;
    static constexpr int framePeriodPlayingMs = 1000 / 30;
    static constexpr int framePeriodStoppedMs = 1000 / 8;

    //==============================================================================
    // NodeDisplayBase
    int getSelectedIndex() const override;
    int getControlStripHeight() const override;
    void setCurveMode (bool on) override;
    void refreshFromModel() override;
    void layoutHeaderControls (juce::Rectangle<int> area) override;
    void paintHeaderControls (juce::Graphics& g, juce::Rectangle<int> area) override;
    void layoutContent (juce::Rectangle<int> area) override;
    void paintOverContent (juce::Graphics& g) override;

    void paint (juce::Graphics& g) override;
    void timerCallback() override;

    /** Below the knob row, each layer's column is repainted on its own. */
    juce::Range<int> repaintSpanFor (juce::Rectangle<int> area) const override;

    /** Makes a layer the current one here and the engine's selected layer. */
    void selectLayer (int layer);

    int getVariant() const noexcept { return variant; }

    //==============================================================================
    // Control actions
    /** The canvas selected a layer or one of its vertices (vertex -1 = none). */
    void onCanvasSelection (int layer, int vertex);
    /** Sets the cycle length to one of the CycleChoices as a host-visible edit. */
    void setCycleChoice (int choice);
    /** CTRL's click: curve mode after the click's toggle. */
    void toggleCurveMode();
    /** seqModeToggle's click: applies the timing mode its toggle state shows. */
    void onSeqModeToggled();
    /** SEQ's click: shows the sequencer window, building it the first time. */
    void openSequencerWindow();

    //==============================================================================
    // Layer menus and dialogs
    /** Opens the colour menu at the layer's tab. */
    void showColourMenu (int layer);
    /** Acts on a colour menu item: 1..16 a palette colour, 17 the standard colour, 0 nothing. */
    void applyColourMenuResult (int layer, int result);
    /** Acts on a tab menu item; wasLocked is the lock state the menu was opened with. */
    void handleTabMenuResult (int layer, bool wasLocked, int result);
    /** Opens the rename dialog of a layer. */
    void showRenameDialog (int layer);
    /** Acts on the rename dialog's button (1 OK, 2 Reset, 0 cancel). */
    void handleRenameResult (int layer, juce::AlertWindow* dialog, int result);
    /** Opens the custom cycle ratio dialog. */
    void showCycleRatioDialog();
    /** Acts on the ratio dialog's button (1 OK, 0 cancel). */
    void handleCycleRatioResult (juce::AlertWindow* dialog, int result);

    /** Wraps a menu or dialog result handler so that it runs only while this
        display exists: a result that arrives after the display (or the
        editor holding it) has gone does nothing. */
    template <typename Handler> std::function<void (int)> whileAlive (Handler handler)
    {
        return [safe = juce::Component::SafePointer<PolygonNodeDisplay> (this), handler] (int result) mutable
        {
            if (auto* display = safe.getComponent())
                handler (*display, result);
        };
    }

    //==============================================================================
    // Strip painting
    /** The knob captions and the art of the timing-mode switch. */
    void paintKnobRow (juce::Graphics& g);
    /** Per layer: the tab pill with name or number, the N and K readouts, the padlock and "REP". */
    void paintLayerColumns (juce::Graphics& g);

    //==============================================================================
    /** A layer tab's right-button menu and double-click rename. */
    class TabMouseListener : public juce::MouseListener
    {
    public:
        TabMouseListener (PolygonNodeDisplay& display, int layer);

        void mouseDown (const juce::MouseEvent& e) override;
        void mouseDoubleClick (const juce::MouseEvent& e) override;

        PolygonNodeDisplay& display;
        const int layer;
    };

    /** A solo button's right-button press: clears every solo. */
    class SoloRightClick : public juce::MouseListener
    {
    public:
        explicit SoloRightClick (PolygonNodeDisplay& display);

        void mouseDown (const juce::MouseEvent& e) override;

        PolygonNodeDisplay& display;
    };

private:
    // The looks are declared first so they outlive every control using them.
    juce::SharedResourcePointer<TransparentBtnLF> transparentLook;
    juce::SharedResourcePointer<KstrLookAndFeel> kstrLook;

    KstrProcessor& processor;
    const int variant;

public:
    //==============================================================================
    // The canvas and the controls; the display paints the art of the invisible
    // ones. The constructor adds them in its own order (header, layer columns,
    // knob row), which decides which lies above which.
    PolygonCanvas canvas;

private:
    int currentLayer = 0;     // the layer the strip acts on
    bool lastPlaying = false; // the transport's playing flag at the previous tick
    int blinkTick = 0;        // 0..9; the curve badges show while below 5

public:
    juce::TextButton seqModeToggle; // hidden; on = POLYMETER
    juce::TextButton polyrhythmButton, polymeterButton;
    juce::Slider swingKnob;
    ReseedKnob phaseScatterKnob, velocityScatterKnob, gateScatterKnob, probabilityScatterKnob;
    juce::TextButton reseedButton;
    std::array<juce::TextButton, CycleChoices::count> cycleButtons; // one a choice, by its index
    juce::TextButton curveButton;
    juce::TextButton seqButton;
    /** The display's one sequencer window, built by the first SEQ click and
        kept (hidden when closed) while the display lives. */
    std::unique_ptr<SeqDocWindow> seqWindow;
    std::array<juce::TextButton, numLayers> layerTabs;
    std::array<juce::TextButton, numLayers> muteButtons, soloButtons;
    std::array<juce::TextButton, numLayers> stepMinusButtons, stepPlusButtons;
    std::array<juce::TextButton, numLayers> pulseMinusButtons, pulsePlusButtons;
    std::array<juce::Slider, numLayers> repulsorKnobs;

private:
    /** The set-up, actions, places and refresh of the layer columns' controls. */
    LayerColumnControls columns { *this, processor };

    std::array<std::unique_ptr<TabMouseListener>, numLayers> tabListeners;
    std::array<std::unique_ptr<SoloRightClick>, numLayers> soloListeners;

    /** The layer menus and dialogs; the one dialog open is closed with the display. */
    LayerDialogs dialogs { *this, processor };

    /** The cycle-length host parameter, or null when the engine has none. */
    juce::AudioParameterChoice* cycleParameter = nullptr;

    /** What a refresh reads of the layers, filled in one hold of the
        sequencer lock; a member so that it allocates nothing. */
    LayersCopy layersCopy;

    /** What the display's own painting shows (the strip's art, the column
        frames, the curve badges, the SEQ switch). Where the window repaints in
        parts the tick takes it and repaints where it changed, and a paint
        draws what the tick took; elsewhere each paint takes its own, in one
        hold of the lock that the painting under the children and the painting
        over them share. */
    struct Painting
    {
        LayersCopy layers;
        bool locked[numLayers] {};
        bool polymeter = false;
        bool sequencerShown = false;
        int currentLayer = 0;
        bool badgesShown = false;
    };
    Painting painting, nextPainting;
    bool paintingTaken = false; // `painting` is what the screen shows, or this paint took it
    /** The strip's art and its picture. */
    StripPainter stripPainter;

    friend struct PolygonNodeDisplayAccess; // test access to the display's state
    friend class LayerDialogs;              // the display's own menus and dialogs

    void buildHeaderControls();
    void buildKnobRow();
    /** The tab and solo listeners, one of each a column. */
    void attachLayerListeners();
    void setCycleButtonsLit (int choice);
    void refreshTimingMode();
    void refreshKnobs();
    void refreshCycleButtons();
    void refreshLayerButtons();
    /** Fills a painting from the engine; `layers` is a copy taken this tick, or null. */
    void takePainting (Painting& into, const LayersCopy* layers);
    /** What this paint draws: the painting shown, taken now when there is none. */
    const Painting& paintingForPaint();
    /** The tick's repaint of the display's own painting: where it changed,
        or all of it where the window repaints only whole. */
    void refreshPainting();
    /** A whole repaint, which reads the engine afresh. */
    void repaintWhole();
    /** Where a layer's curve badge sits. */
    juce::Rectangle<int> curveBadgeBox (int layer) const;
    /** What the strip's art shows, at a pixel scale, from the painting this paint draws. */
    StripArtKey stripArtKey (float scale);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolygonNodeDisplay)
};

} // namespace Kstr

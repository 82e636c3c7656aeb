#pragma once

#include "engine/LayerCopy.h"
#include "views/RingGeometry.h"
#include "views/DirtyRows.h"
#include "views/RingPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <functional>

namespace Kstr
{

class KstrProcessor;

/** The sequencer's main picture: one ring per layer around the centre, each
    carrying its layer's polygon, with the playhead sweeping over them. In
    polygon mode it edits vertices and rotates rings; in curve mode it shows and
    edits the selected layer's breakpoint curve. The static part of the picture
    is cached and redrawn only where the layers change.

    Every frame and every gesture copies what it needs of the layers in one
    hold of the sequencer lock and works from that copy; edits go through the
    engine's operations, which lock by themselves. In a window that repaints
    in parts (PartialRepaints), a frame is taken by `refresh`, which repaints
    only what changed since the last one, and a paint draws the frame taken
    last; elsewhere `refresh` repaints the whole canvas and each paint takes
    its own frame. */
class PolygonCanvas : public juce::Component
{
public:
    explicit PolygonCanvas (KstrProcessor& processor);
    ~PolygonCanvas() override;

    /** Fired when a mouse gesture selects a vertex or a layer; vertex -1 = the layer alone. */
    std::function<void (int layer, int vertex)> onSelectionChanged;

    void setCurveMode (bool on);
    bool isCurveMode() const noexcept;
    /** Selects a layer (no vertex, no callback); ignored outside 0..7 or when already selected. */
    void setSelectedLayer (int layer);
    int getSelectedLayer() const noexcept;
    int getSelectedVertex() const noexcept;
    /** A layer's display colour, read under the sequencer lock. */
    juce::Colour getLayerColour (int layer) const;

    /** Takes a new frame from the engine and repaints what changed: the
        owner's tick, and every gesture that changes what the canvas shows. */
    void refresh();

    /** Milliseconds at which each layer's velocity, gate and probability
        scatter amount last changed. */
    int64_t scatterChangedAt[8][3] {};

    /** Sets every entry of scatterChangedAt: the current time shows every
        preview at full strength for a while; previewsEnded ends them all. */
    void markScatterChanges (int64_t at) noexcept
    {
        for (auto& layer : scatterChangedAt)
            for (auto& when : layer)
                when = at;
    }

    static constexpr int64_t previewsEnded = -100000;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    //==============================================================================
    // The cached picture and what it was drawn from.
    RingPicture cachedImage;
    RingShapes nextShapes;                   // the list the next update draws from
    juce::RectangleList<int> pictureChanges; // where the picture changed since the last frame
    bool dirty = true;
    int cachedRevision = -1;
    juce::Colour pictureColours[numLayers];
    struct DrawnProbabilities
    {
        int count = -1;
        float prob[maxSteps] {};
    };
    DrawnProbabilities pictureProbabilities[numLayers];

    KstrProcessor& processor;

    //==============================================================================
    // Selection and gestures.
    int selectedLayer = 0;
    int selectedVertex = -1;
    bool dragging = false;
    bool rotatingLayer = false;
    float dragStartPhase = 0.0f;
    float dragStartRotation = 0.0f;
    bool curveMode = false;
    int curveDragLayer = -1;
    int curveDragPoint = -1;
    bool curveDragLinked = false;
    int hoveredCurvePoint = -1;
    float scatterSeen[8][3] {};
    float zoom = 1.0f;          // the wheel's zoom, once the user has turned it
    bool zoomedByWheel = false; // until then the rings fit the canvas

    /** The layers as the last paint or gesture copied them (one lock hold each). */
    LayersCopy layersCopy;

    //==============================================================================
    // What a paint draws over the picture, gathered from the copy into fixed lists.
    static constexpr int maxOverlayEntries = numLayers * maxSteps;

    struct LitStep
    {
        juce::Point<float> at;
        float intensity = 0.0f;
        juce::Colour colour;
    };

    struct ScatterTick
    {
        juce::Point<float> at;
        float angle = 0.0f;
        int layer = 0;
        float value[3] {}; // per kind, -1 = not shown
    };

    struct Overlays
    {
        RingGeometry geo;
        float playheadAngle = 0.0f;
        bool playing = false;
        bool polymeter = false;
        float layerAngles[numLayers] {};
        juce::Colour colours[numLayers];
        float scatterAmounts[numLayers][3] {};
        int numLit = 0;
        LitStep lit[maxOverlayEntries];
        int numTicks = 0;
        ScatterTick ticks[maxOverlayEntries];
        bool hasCurveMarker = false;
        float curveMarkerRadius = 0.0f;
        juce::Colour curveMarkerColour;
        bool hasHoveredPoint = false;
        juce::Point<float> hoveredAt;
        float hoveredTension = 0.0f;
        bool hasSelectedVertex = false;
        juce::Point<float> selectedVertexAt;
    };
    // The frame shown, and the one being taken.
    Overlays overlays, gathered;
    juce::uint8 tickAlphas[numLayers][3] {}; // the scatter ticks' alpha per layer and kind, 0 = hidden
    bool ticksShown = false;
    juce::Image frameImage;  // the picture with the scatter ticks, while they show
    bool frameTaken = false; // the shown frame is current; false until a paint or refresh takes one
    DirtyRows frameRows;     // where a frame differs from the one before

    //==============================================================================
    /** The zoom the canvas draws at: until the wheel has zoomed it, the one at
        which the rings fit its size (1 when there is room); then the wheel's. */
    float currentZoom() const noexcept;
    RingGeometry geometry() const noexcept;
    static float pointToPhase (float dx, float dy) noexcept;
    juce::Colour copiedColour (int layer) const noexcept;

    // Hit tests on layersCopy.
    int hitVertex (juce::Point<float> p, int layer) const noexcept;
    bool hitRing (juce::Point<float> p, int layer) const noexcept;
    int hitCurvePoint (juce::Point<float> p) const noexcept;
    struct VertexHit
    {
        int layer = -1, vertex = -1;
    };
    VertexHit findVertex (juce::Point<float> p) const noexcept;
    int findRing (juce::Point<float> p) const noexcept;

    // Gestures.
    void polygonPress (const juce::MouseEvent&);
    void curvePress (const juce::MouseEvent&);
    void dragVertex (juce::Point<float> p);
    void dragRing (juce::Point<float> p);
    void dragCurvePoint (juce::Point<float> p);
    void endCurveDrag();
    void changeZoom (float deltaY);
    /** Selects, marks the picture dirty, repaints and tells the owner, last:
        the owner may delete the canvas from its callback. */
    void selectAndNotify (int layer, int vertex);

    // The picture.
    bool needsRender (int revision) const noexcept;
    void renderLayers (int revision);
    void refreshPicture();
    void listCurveShapes (const RingGeometry&);
    void listPolygonShapes (const RingGeometry&);

    // A frame: the picture brought up to date and the overlays gathered,
    // with the areas that changed repainted when asked to.
    void takeFrame (bool repaintChanges);
    /** A whole repaint, after which the next paint takes its own frame. */
    void repaintWhole();
    void gatherOverlays (Overlays&);
    void noteScatterChanges (const Overlays&, int64_t now);
    /** The scatter ticks' alphas now; false when none shows. */
    bool tickAlphasAt (const Overlays&, int64_t now, juce::uint8 (&alphas)[numLayers][3]) const;
    /** Blends the ticks into a copy of the picture: all of it, or an area of it. */
    void composeScatterTicks (const Overlays&, const juce::uint8 (&alphas)[numLayers][3], const juce::RectangleList<int>* within);
    static void markOverlays (const Overlays&, DirtyRows& rows, bool lit, bool playheads, bool markers);
    void drawOverlays (juce::Graphics&) const;

    friend struct PolygonCanvasAccess; // test access to the gesture and picture state

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolygonCanvas)
};

} // namespace Kstr

#pragma once

#include "nodes/NodeGraph.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace Kstr
{

class NodeUIContext;

/** The patch editor's drawing surface: owns the patch and shows it as node
    boxes with ports, cables between them, a dotted grid and, while the host
    transport runs, a warning banner. The plane is zoomed and panned; canvas
    units map to pixels as pixel = canvas * zoom + offset. The mouse moves
    nodes, draws, detaches and connects cables, pans and zooms; while the
    transport runs, topology edits are refused. The canvas keeps node ids and
    connection indices, never node pointers, and draws from the graph on every
    paint. Message thread only. */
class PatchCanvas : public juce::Component
{
public:
    /** The context gives the transport's running flag; it outlives the canvas. */
    explicit PatchCanvas (NodeUIContext& context);
    ~PatchCanvas() override;

    //==============================================================================
    // Callbacks, each taking a node id; empty ones are not called.
    std::function<void (int nodeId)> onDisplay1Button; // header button "1" pressed
    std::function<void (int nodeId)> onDisplay2Button; // header button "2" pressed
    std::function<void (int nodeId)> onWindowButton;   // the window-icon header button pressed
    std::function<void (int nodeId)> onNodeSelected;   // a press made this node the selected one

    //==============================================================================
    // Geometry, in canvas units.
    static constexpr float boxWidth = 148.0f;
    static constexpr float headerHeight = 22.0f;
    static constexpr float rowHeight = 18.0f;

    /** The node's box: (x, y), 148 wide, 32 + 18 * max(inputs, outputs) high. */
    static juce::Rectangle<float> getNodeBounds (const NodeBase& node);
    /** The marker point of a port: inputs left of the box, outputs right of it. */
    static juce::Point<float> getPortPosition (const NodeBase& node, int portIndex);
    /** The number of ports with a lower index and the port's direction. */
    static int portIndexInDirection (const NodeBase& node, int portIndex);
    /** Header button 0 ("1"), 1 ("2") or 2 (window icon). */
    static juce::Rectangle<float> getHeaderButtonBounds (const NodeBase& node, int buttonIndex);
    /** The colour of a signal type wherever the patch editor shows one. */
    static juce::Colour signalColour (SignalType type);

    //==============================================================================
    // Hit tests, taking canvas points.
    /** The header button under the point (0..2, its node in nodeId), or -1. */
    int hitTestHeaderButton (juce::Point<float> p, int& nodeId) const;
    /** Whether a port marker lies within 11 units; the first such port is returned. */
    bool hitTestPort (juce::Point<float> p, int& nodeId, int& portIndex) const;
    /** The topmost node whose box holds the point, or -1. */
    int hitTestNode (juce::Point<float> p) const;
    /** The index of the first cable passing within 7 units, or -1. */
    int hitTestCable (juce::Point<float> p) const;

    //==============================================================================
    // Drawing.
    void paint (juce::Graphics& g) override;
    void drawNode (juce::Graphics& g, const NodeBase& node);
    void drawConnection (juce::Graphics& g, const NodeConnection& connection, bool highlighted);
    void drawCableCurve (juce::Graphics& g, juce::Point<float> from, juce::Point<float> to, juce::Colour colour, float width, float alpha);
    void drawPortMarker (juce::Graphics& g, juce::Point<float> point, bool isOutput, juce::Colour colour, bool connected, bool hovered);
    void drawTopologyLockedBanner (juce::Graphics& g);

    //==============================================================================
    // Building and laying out the patch.
    /** Replaces the patch with the default one: CLOCK IN feeding POLYGON,
        POLYGON feeding MIDI OUT, and MIDI IN beside them. */
    void loadDefaultPatch();
    /** Lays the nodes out on a grid and resets zoom and pan; an empty graph is left alone. */
    void autoArrange();
    /** Zooms out (never past 0.2, never in beyond 1) and pans as little as
        needed for every node box, with its port markers, to lie within the
        canvas, clear of the banner's band at the top; an empty graph or an
        unsized canvas is left alone. */
    void showAllNodes();
    /** The node factory: adds a node of the type with its defaults at the
        position (canvas units). An unknown type name adds nothing. */
    void addNode (const juce::String& typeName, juce::Point<float> position);

    /** The "Add Node" menu, adding at the canvas point; not shown while the transport runs. */
    void showAddNodeMenu (juce::Point<float> canvasPoint);
    /** That menu's items: the section header "Add Node", then one submenu per
        menu group of the node type table, in table order. */
    static juce::PopupMenu buildAddNodeMenu();
    /** The node menu with "Delete Node". */
    void showNodeMenu (int nodeId);

    //==============================================================================
    void resized() override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

private:
    enum DragMode
    {
        dragNone = 0,
        dragMoveNode = 1,
        dragCable = 2,
        dragPan = 3
    };

    int dragMode = dragNone;
    int dragNodeId = -1;
    juce::Point<float> dragNodeStart;
    juce::Point<float> dragAnchor; // move: press point (canvas units); pan: last mouse position (pixels)
    int cableSourceNode = -1;
    int cableSourcePort = -1;
    juce::Point<float> cableEnd;  // canvas units
    NodeConnection detachedCable; // the cable the pending one was picked up from; srcNode -1 = none
    int hoverNodeId = -1;
    int hoverCableIndex = -1;
    int hoverPortNode = -1;
    int hoverPortIndex = -1;

public:
    bool readOnly = false;   // overview: shows, selects, pans and zooms, but never edits
    int display1NodeId = -1; // lights header button "1"; -1 = none
    int display2NodeId = -1; // lights header button "2"; -1 = none

private:
    static constexpr float minZoom = 0.2f;
    static constexpr float maxZoom = 4.0f;
    float zoom = 1.0f;    // kept within minZoom..maxZoom
    float offsetX = 0.0f; // pan, pixels
    float offsetY = 0.0f;
    NodeUIContext& context;

public:
    NodeGraph graph;

private:
    friend struct PatchCanvasAccess; // test access to the gesture state

    /** The background and the grid of dots depend only on zoom, pan and size;
        they are kept as a picture and drawn again only when one changes. */
    struct GridKey
    {
        float zoom = 0.0f, offsetX = 0.0f, offsetY = 0.0f;
        int width = 0, height = 0;
        bool operator== (const GridKey& o) const noexcept
        {
            return zoom == o.zoom && offsetX == o.offsetX && offsetY == o.offsetY && width == o.width && height == o.height;
        }
    };
    juce::Image gridPicture, gridScratch;
    GridKey gridPictureKey;        // the view the picture shows
    bool gridPictureExact = false; // false while the picture is moved by a drag, or a likeness

    /** Where the dots are too many to draw within a frame, the picture stands
        as a likeness (or moved by a drag) while the view moves, and the exact
        grid is drawn once the view rests, a few milliseconds at a time. */
    class GridSettler : public juce::Timer
    {
    public:
        explicit GridSettler (PatchCanvas& c) : canvas (c) {}
        void timerCallback() override;

    private:
        PatchCanvas& canvas;
    };
    GridSettler gridSettler { *this };
    bool gridSettling = false;         // the settler draws the exact grid of gridPictureKey
    int gridSettledRows = 0;           // rows of it drawn so far, into gridScratch
    juce::uint32 gridMovedAt = 0;      // when the view last moved
    static constexpr int restMs = 150; // a view still this long has come to rest
    static constexpr int settleTickMs = 10;
    static constexpr double settleSliceMs = 4.0; // the most the settler works at a time
    static constexpr int settleBandRows = 32;

    void paintBackground (juce::Graphics& g);
    void paintGridView (juce::Graphics& target, const GridKey& view);
    void plotGridLikeness (const GridKey& view);
    void startSettling();
    void stopSettling();
    /** Draws the exact grid of the picture's view: the next few bands, or
        all that are left; once done it takes the picture's place. */
    void settleGrid (bool atOnce);
    void visibilityChanged() override;

    juce::Point<float> toCanvas (juce::Point<float> pixel) const noexcept;
    bool topologyLocked() const;
    bool isPortConnected (int nodeId, int portIndex, bool isOutput) const;
    bool selectAndNotify (int nodeId);
    void pressHeaderButton (int button, int nodeId);
    void pressPort (int nodeId, int portIndex, juce::Point<float> p);
    void pressNode (int nodeId, const juce::MouseEvent& e, juce::Point<float> p);
    void startPan (const juce::MouseEvent& e);
    void topologyChanged();
    void addNodeFromMenu (int itemId, juce::Point<float> position);
    void deleteNodeFromMenu (int result, int nodeId);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PatchCanvas)
};

} // namespace Kstr

// The window as a musician reads it: at the smallest, the opening and a large
// size, with the busiest patch, every display, the inspector's three views,
// the node inspectors, the popups and the step grid are painted and checked
// from what the paint drew (component bounds, glyph outlines and the fonts'
// line boxes): no two texts, captions or header controls overlap and no text
// is cut. Each case is written to png/legible-*.png.
#include "editor/KstrEditor.h"
#include "engine/KstrProcessor.h"
#include "nodes/HarmonyNode.h"
#include "nodes/MathNode.h"
#include "nodes/NodeTypeTable.h"
#include "nodes/ui/NodeUIRegistry.h"
#include "nodes/ui/ToneCircleCanvas.h"
#include "tests/support/MouseDriver.h"
#include "tests/support/PaintedLayout.h"
#include "tests/support/PixelChecks.h"
#include "tests/support/PngSnapshot.h"
#include "tests/ui/KstrEditorAccess.h"
#include "tests/views/BusyPatch.h"
#include "tests/views/PolyEditorAccess.h"
#include "tools/host/TransportRunner.h"
#include "views/PolygonNodeDisplay.h"
#include "views/PolygonNodeInspector.h"
#include "views/SequencerGrid.h"
#include "views/SequencerUIContext.h"

#include <gtest/gtest.h>

namespace Kstr::TestTools
{

namespace
{
struct WindowSize
{
    int width, height;
};
constexpr WindowSize windowSizes[] = { { 1000, 580 }, { 1000, 640 }, { 1400, 900 } };

juce::String sizeName (WindowSize s)
{
    return juce::String (s.width) + "x" + juce::String (s.height);
}

/** The tone circles among a component's descendants: their glows must be seen whole. */
void addToneCircles (const juce::Component& c, std::vector<const juce::Component*>& found)
{
    for (const auto* child : c.getChildren())
    {
        if (dynamic_cast<const ToneCircleCanvas*> (child) != nullptr)
            found.push_back (child);
        addToneCircles (*child, found);
    }
}

/** Whether the layout of what the component paints reads right. */
void expectReadable (juce::Component& c, const juce::String& name, LayoutRules rules = {})
{
    addToneCircles (c, rules.drawnWhole);
    const auto faults = layoutFaults (recordPaint (c), rules);
    EXPECT_TRUE (faults.isEmpty()) << name << ":\n" << faults.joinIntoString ("\n");
}

/** Paints the component into png/legible-<name>.png and expects its layout to read right. */
void expectLegible (juce::Component& c, const juce::String& name, const LayoutRules& rules = {})
{
    snapshotToPng (c, pngFolder(), "legible-" + name);
    expectReadable (c, name, rules);
}
} // namespace

/** The plug-in window with the interfaces it registers itself, the busiest
    layers (named as a drummer names them) and a patch that also holds a
    harmony and a math node. */
class LegibleWindowTest : public ::testing::Test
{
protected:
    LegibleWindowTest()
    {
        makeBusiestPatch (processor);
        const char* names[] = { "KICK", "SNARE", "HH", "CLAP", "TOM LOW", "RIDE", "", "PERCUSSION LOOP" };
        for (int i = 0; i < numLayers; ++i)
            processor.setLayerName (i, names[i]);

        editor = std::make_unique<KstrEditor> (processor);
        harmonyNode = addNode ("HarmonyNode");
        addNode ("MathNode");

        // Four classes lit in either model, the first set at 12, 3, 6 and 9 o'clock: glows at every edge.
        auto& harmony = dynamic_cast<HarmonyNode&> (*canvas().graph.findNode (harmonyNode)).params;
        harmony.voiceMode = 1;
        harmony.coltraneVoiceMode = 1;
    }

    ~LegibleWindowTest() override
    {
        processor.editorBeingDeleted (editor.get());
        editor.reset();
    }

    PatchCanvas& canvas() { return KstrEditorAccess::canvas (*editor); }
    PolygonNodeDisplay& display() { return *dynamic_cast<PolygonNodeDisplay*> (KstrEditorAccess::display1 (*editor)); }
    NodeInspectorBase& inspector() { return *KstrEditorAccess::inspector (*editor); }

    int addNode (const char* type)
    {
        canvas().addNode (type, { 30.0f, 400.0f });
        return canvas().graph.getNodes().back()->id;
    }

    /** The window at a size; narrow drags the right divider as far as it goes. */
    void open (WindowSize size, bool narrow = false)
    {
        KstrEditorAccess::split2 (*editor) = narrow ? 0.88f : 0.8f;
        editor->setSize (size.width, size.height);
        editor->resized();
    }

    /** A run of host blocks, then a tick of the window and its displays. */
    void tick (bool playing)
    {
        transport.playing = playing;
        transport.runBlock (1600);
        editor->timerCallback();
        for (auto* d : { KstrEditorAccess::display1 (*editor), KstrEditorAccess::display2 (*editor) })
            if (auto* polygon = dynamic_cast<PolygonNodeDisplay*> (d))
                polygon->timerCallback();
        if (auto* timer = dynamic_cast<juce::Timer*> (KstrEditorAccess::inspector (*editor)))
            timer->timerCallback();
    }

    /** The inspector's column with its header, as a picture. */
    void pictureInspectorColumn (const juce::String& name)
    {
        const auto c = KstrEditorAccess::columns (*editor);
        const auto area = juce::Rectangle<int> (c.rightX, 56, c.rightW, editor->getHeight() - 84);
        const auto image = editor->createComponentSnapshot (area, true, 1.0f);
        const auto file = pngFolder().getChildFile ("legible-" + name + ".png");
        pngFolder().createDirectory();
        file.deleteFile();
        if (juce::FileOutputStream out (file); out.openedOk())
            juce::PNGImageFormat().writeImageToStream (image, out);
    }

    KstrProcessor processor;
    Host::TransportRunner transport { processor, 48000.0, 1600 };
    std::unique_ptr<KstrEditor> editor;
    int harmonyNode = -1;
};

TEST_F (LegibleWindowTest, EveryDisplayAndEveryViewOfTheInspectorReadsAtEachWindowSize)
{
    enum View
    {
        layerView,
        vertexView,
        curveView
    };
    const struct
    {
        View view;
        bool harmonyInDisplay2;
        int harmonyModel;
        const char* name;
    } cases[] = {
        { layerView, true, 0, "layer" },
        { vertexView, false, 0, "vertex" },
        { curveView, true, 1, "curve" },
    };

    for (const auto size : windowSizes)
        for (const bool narrow : { false, true })
            for (const auto& c : cases)
            {
                if (narrow && size.height != windowSizes[0].height)
                    continue; // the narrowest inspector only at the smallest window
                const auto name = sizeName (size) + (narrow ? "-narrow-" : "-") + c.name;
                SCOPED_TRACE (name);
                open (size, narrow);
                if (auto* node = dynamic_cast<HarmonyNode*> (canvas().graph.findNode (harmonyNode)))
                    node->params.model = c.harmonyModel;
                editor->openNodePopup (c.harmonyInDisplay2 ? harmonyNode : 1);

                display().selectLayer (7);
                display().setCurveMode (c.view == curveView);
                inspector().setCurveMode (c.view == curveView);
                inspector().setSelection (7, c.view == vertexView ? 12 : -1);
                tick (true);

                // A layer's name may be shortened in the inspector's header; it keeps clear of the lamp.
                LayoutRules rules;
                if (auto* polygon = dynamic_cast<PolygonNodeInspector*> (&inspector()))
                    rules.mayShorten.push_back (&PolyEditorAccess (polygon->editor).header());
                expectLegible (*editor, name, rules);
            }
}

TEST_F (LegibleWindowTest, TheOverviewAndPatchEditRead)
{
    for (const auto size : windowSizes)
        for (const bool playing : { true, false })
        {
            const auto name = sizeName (size) + (playing ? "-overview-playing" : "-patch-edit");
            SCOPED_TRACE (name);
            open (size);
            tick (playing);
            editor->setViewMode (playing ? ViewMode::overview : ViewMode::patchEdit);
            tick (playing);

            // Patch edit shows a part of the unbounded patch: boxes may run past its edges.
            LayoutRules rules;
            if (! playing)
                rules.mayClip.push_back (&canvas());
            expectLegible (*editor, name, rules);
            editor->setViewMode (ViewMode::normal);
        }
}

TEST_F (LegibleWindowTest, EveryNodeInspectorReadsInItsColumn)
{
    // One node of every type the patch does not hold yet, laid out clear of each other.
    for (const auto& nodeType : nodeTypeTable)
    {
        const char* type = nodeType.typeName();
        const juce::String name (type);
        const bool held =
            std::any_of (canvas().graph.getNodes().begin(), canvas().graph.getNodes().end(), [&] (const auto& n) { return n->getTypeName() == name; });
        if (! held)
            addNode (type);
    }
    canvas().autoArrange();

    struct Case
    {
        int nodeId;
        juce::String name;
        std::function<void()> prepare;
    };
    std::vector<Case> cases;
    for (const auto& node : canvas().graph.getNodes())
    {
        const int id = node->id;
        const auto type = node->getTypeName();
        if (type == "HarmonyNode")
        {
            for (const int model : { 0, 1 })
                cases.push_back ({ id, type + (model == 0 ? "-mapping" : "-coltrane"),
                                   [this, id, model] { dynamic_cast<HarmonyNode&> (*canvas().graph.findNode (id)).params.model = model; } });
        }
        else if (type == "MathNode")
        {
            const struct
            {
                const char* name;
                int operation;
                bool formula;
            } modes[] = { { "-operation", 1, false }, { "-clamp", 6, false }, { "-formula", 1, true } };
            for (const auto& m : modes)
                cases.push_back ({ id, type + m.name,
                                   [this, id, m]
                                   {
                                       auto& math = dynamic_cast<MathNode&> (*canvas().graph.findNode (id));
                                       math.operation = m.operation;
                                       math.formulaMode = m.formula;
                                   } });
        }
        else
        {
            cases.push_back ({ id, type, [] {} });
        }
    }

    LayoutRules rules;
    rules.mayClip.push_back (&canvas());

    for (const auto size : windowSizes)
        for (const bool narrow : { false, true })
        {
            if (narrow && size.height != windowSizes[0].height)
                continue;
            open (size, narrow);
            editor->setViewMode (ViewMode::patchEdit);
            for (const auto& c : cases)
            {
                const auto name = sizeName (size) + (narrow ? "-narrow-" : "-") + c.name;
                SCOPED_TRACE (name);
                c.prepare();
                ASSERT_TRUE (canvas().onNodeSelected);
                canvas().onNodeSelected (c.nodeId);
                KstrEditorAccess::inspector (*editor)->resized();
                tick (false);

                pictureInspectorColumn (name);
                expectReadable (*editor, name, rules);
            }
            editor->setViewMode (ViewMode::normal);
        }
}

TEST_F (LegibleWindowTest, ThePopupsRead)
{
    const auto size = juce::Rectangle<int> (980, 680);

    SequencerUIContext context { processor };
    auto polygon = NodeUIRegistry::getInstance().find ("PolygonNode")->createPopup (context, 1, "POLYGON");
    polygon->setBounds (size);
    tick (true);
    expectLegible (*polygon, "popup-polygon");

    for (const int model : { 0, 1 })
    {
        dynamic_cast<HarmonyNode&> (*canvas().graph.findNode (harmonyNode)).params.model = model;
        auto harmony = NodeUIRegistry::getInstance().find ("HarmonyNode")->createPopup (context, harmonyNode, "HARMONY");
        harmony->setBounds (size);
        for (auto* child : harmony->getChildren())
            if (auto* timer = dynamic_cast<juce::Timer*> (child))
                timer->timerCallback();
        expectLegible (*harmony, model == 0 ? "popup-harmony-mapping" : "popup-harmony-coltrane");
    }
}

TEST_F (LegibleWindowTest, EveryLaneOfTheStepGridReads)
{
    SequencerGrid grid (processor);
    grid.setSize (SequencerGrid::defaultWidth, SequencerGrid::defaultHeight);
    MouseDriver mouse (grid);
    const auto row = [] (int r, float x) { return juce::Point<float> (x, (float) (SequencerGrid::headerHeight + r * SequencerGrid::rowHeight) + 14.0f); };
    mouse.click (row (3, 70.0f)); // row 4 snaps to the polygon
    mouse.click (row (5, 12.0f)); // row 6 snaps off
    processor.setCurveEnabled (6, false);

    // The grid lines and the playhead run through the rows by design.
    LayoutRules rules;
    rules.rulesMayCrossTextIn.push_back ({ (float) SequencerGrid::labelWidth, (float) SequencerGrid::headerHeight,
                                           (float) (grid.getWidth() - SequencerGrid::labelWidth), (float) (8 * SequencerGrid::rowHeight) });

    const char* lanes[] = { "pos", "vel", "gate", "prob", "jitter", "nudge", "ctrl" };
    for (int lane = 0; lane < 7; ++lane)
    {
        const float tab = (float) ((grid.getWidth() - SequencerGrid::labelWidth) / 7);
        mouse.click ({ (float) SequencerGrid::labelWidth + tab * ((float) lane + 0.5f), 12.0f });
        ASSERT_EQ (grid.getLane(), lane);
        tick (true);
        expectLegible (grid, juce::String ("grid-") + lanes[lane], rules);
    }
}

} // namespace Kstr::TestTools

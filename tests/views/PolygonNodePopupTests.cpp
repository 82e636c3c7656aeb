/*
 * Builds the polygon node's popup, and the parts its provider hands out, on a real processor and
 * checks layout, wiring and lifetime. The display and the inspector share state through the
 * processor's selected layer and through callbacks: a vertex picked on the display's canvas, or a
 * click on its curve button, changes what the inspector shows. Because the inspector points into
 * the display, the order of destruction matters and is recorded by a component listener. The last
 * test goes through the provider, where the kind of context decides whether a part is made.
 */
#include "engine/KstrProcessor.h"
#include "tests/support/MouseDriver.h"
#include "tests/support/TestUIContext.h"
#include "tests/views/PolyEditorAccess.h"
#include "views/PolygonNodePopup.h"
#include "views/PolygonNodeUIProvider.h"
#include "views/SequencerUIContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kstr::TestTools
{

namespace
{
/** Records the order in which watched components go. */
struct DeletionLog : juce::ComponentListener
{
    // The component's address is the key. Nothing takes the log off the component again, so the
    // log has to outlive what it watches.
    void watch (juce::Component& c, std::string name)
    {
        names[&c] = std::move (name);
        c.addComponentListener (this);
    }

    // JUCE calls this from the Component base destructor, when the derived part is already gone,
    // so only the address is used.
    void componentBeingDeleted (juce::Component& c) override { order.push_back (names[&c]); }

    std::map<juce::Component*, std::string> names;
    std::vector<std::string> order;
};
} // namespace

TEST (PolygonNodePopupTest, TheInspectorTakesAThirdOfTheWidthAndAtLeast220)
{
    KstrProcessor processor;
    auto popup = makePolygonNodePopup (processor, "POLYGON");

    struct Split
    {
        int width, inspector, display;
    };
    // A third of 900 is 300. A third of 600 would be 200, so the minimum of 220 applies and leaves
    // 380. At 200 the inspector gets the whole width and the display none.
    for (const auto& s : { Split { 900, 300, 600 }, Split { 600, 220, 380 }, Split { 200, 200, 0 }, Split { 0, 0, 0 } })
    {
        popup->setSize (s.width, 500);
        EXPECT_EQ (popup->inspector.getBounds(), juce::Rectangle<int> (s.width - s.inspector, 0, s.inspector, 500)) << s.width;
        EXPECT_EQ (popup->display.getBounds(), juce::Rectangle<int> (0, 0, s.display, 500)) << s.width;
    }

    EXPECT_EQ (popup->display.caption, "POLYGON");
    EXPECT_EQ (popup->display.getVariant(), 0);
    EXPECT_EQ (popup->getIndexOfChildComponent (&popup->display), 0);
    EXPECT_EQ (popup->getIndexOfChildComponent (&popup->inspector), 1);
    EXPECT_TRUE (popup->display.isVisible() && popup->inspector.isVisible());
    EXPECT_EQ (popup->inspector.getTimerInterval(), 33);
    EXPECT_EQ (popup->inspector.editor.getBounds(), popup->inspector.getLocalBounds());
}

TEST (PolygonNodePopupTest, ThePopupsDisplaySelectsLayer0ForEveryDisplay)
{
    KstrProcessor processor;
    // Set before the popup is built, so that the 0 read afterwards must come from building it.
    processor.selectedLayer = 4;
    auto popup = makePolygonNodePopup (processor, "POLYGON");
    EXPECT_EQ (processor.selectedLayer.load(), 0);
    EXPECT_EQ (popup->display.getSelectedIndex(), 0);
}

TEST (PolygonNodePopupTest, TheDisplaysSelectionAndCurveModeDriveTheInspector)
{
    KstrProcessor processor;
    auto popup = makePolygonNodePopup (processor, "POLYGON");
    popup->setSize (900, 640);
    PolyEditorAccess shown (popup->inspector.editor);
    EXPECT_EQ (shown.header().getText(), "LAYER 1   -  POLYGON");

    // Layer 4 needs more than two steps for vertex 2 to exist. Indices count from 0 and the header
    // from 1, hence LAYER 5 and VERTEX 3.
    processor.setLayerStepCount (4, 6);
    popup->display.canvas.onSelectionChanged (4, 2); // a vertex picked on the canvas
    EXPECT_EQ (shown.header().getText(), "LAYER 5   -  VERTEX 3");
    EXPECT_TRUE (shown.offset().isVisible());

    auto& ctrl = popup->display.curveButton;
    MouseDriver (ctrl).click (ctrl.getLocalBounds().getCentre().toFloat());
    EXPECT_EQ (shown.header().getText(), "LAYER 5   -  CURVE"); // at once, refreshed
    EXPECT_TRUE (shown.curveOn().isVisible());

    MouseDriver (ctrl).click (ctrl.getLocalBounds().getCentre().toFloat());
    EXPECT_TRUE (shown.offset().isVisible());
    // The tick is run by hand, as no message loop runs here; the header text is read only after
    // it.
    popup->inspector.timerCallback();
    EXPECT_EQ (shown.header().getText(), "LAYER 5   -  VERTEX 3");
}

TEST (PolygonNodePopupTest, ThePopupDestroysItsInspectorBeforeTheDisplayItPointsInto)
{
    KstrProcessor processor;
    auto popup = makePolygonNodePopup (processor, "POLYGON");
    DeletionLog log;
    log.watch (popup->display, "display");
    log.watch (popup->display.canvas, "canvas");
    log.watch (popup->inspector, "inspector");

    popup.reset();
    // A member is destroyed before its owner's base class reports, so the canvas comes before the
    // display that holds it.
    EXPECT_EQ (log.order, (std::vector<std::string> { "inspector", "canvas", "display" }));
}

TEST (PolygonNodePopupTest, TheProviderMakesDisplaysInspectorsAndPopups)
{
    KstrProcessor processor;
    SequencerUIContext context { processor };
    PolygonNodeUIProvider provider;

    auto display = provider.createDisplay (context, 17, 0);
    ASSERT_NE (dynamic_cast<PolygonNodeDisplay*> (display.get()), nullptr);
    auto variant = provider.createDisplay (context, 17, 3);
    // A cast to a reference throws on the wrong type, which fails the test without a null check.
    EXPECT_EQ (dynamic_cast<PolygonNodeDisplay&> (*variant).getVariant(), 3);

    // With the polygon display, without a display and with some other display.
    NodeDisplayBase otherDisplay;
    // The cast gives all three entries one pointer type, without which the braced list would not
    // compile. The inspector ends with each pass, before the display it was given.
    for (auto* given : { display.get(), (NodeDisplayBase*) nullptr, &otherDisplay })
    {
        auto inspector = provider.createInspector (context, 17, given);
        ASSERT_NE (dynamic_cast<PolygonNodeInspector*> (inspector.get()), nullptr);
        inspector->setSize (200, 400);
        inspector->setSelection (3, 1);
        inspector->setCurveMode (true);
        inspector->refreshFromNode();
        inspector->setCurveMode (false);
    }

    auto popup = provider.createPopup (context, 17, "POLY");
    auto* polygonPopup = dynamic_cast<PolygonNodePopup*> (popup.get());
    ASSERT_NE (polygonPopup, nullptr);
    EXPECT_EQ (polygonPopup->display.caption, "POLY");

    // A context without a sequencer behind it gets no part at all.
    TestUIContext noSequencer;
    EXPECT_EQ (provider.createDisplay (noSequencer, 17, 0), nullptr);
    // A valid polygon display is passed, so the null result can only be due to the context.
    EXPECT_EQ (provider.createInspector (noSequencer, 17, display.get()), nullptr);
    EXPECT_EQ (provider.createPopup (noSequencer, 17, "POLY"), nullptr);
}

} // namespace Kstr::TestTools

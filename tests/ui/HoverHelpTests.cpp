/*
 * Follows the INFO help from lookup to pixels: getHelpTextAt turns an editor point into a text,
 * mouse moves store that text with its position, boxBounds places the box and the picture shows
 * it. Texts come from fixed regions of the title and status bars, from tooltips of controls, or
 * from the two kinds of canvas. INFO mode is on when the fixture's editor opens, so the first
 * click on the INFO button turns it off. Points are in editor coordinates, and inDisplay1 converts
 * those given relative to display 1.
 */
#include "editor/HoverHelp.h"
#include "tests/support/PixelChecks.h"
#include "tests/support/PngSnapshot.h"
#include "tests/ui/EditorFixture.h"
#include "views/PolygonCanvas.h"

namespace Kstr::TestTools
{

namespace
{
// Taken from HoverHelp itself, so the tests check where a canvas text appears and not its wording.
const juce::String polygonText = HoverHelp::polygonCanvasText();
const juce::String patchText = HoverHelp::patchCanvasText();

/** A ring canvas that carries a tooltip, as a view may give it one. */
struct TippedCanvas : PolygonCanvas, juce::SettableTooltipClient
{
    using PolygonCanvas::PolygonCanvas;
};
} // namespace

/** The editor with a sample of controls in display 1, as the views put them
    there: each with a tooltip, one without, a nested one and two ring
    canvases, one of them with a tooltip of its own. */
class HoverHelpTest : public EditorFixture
{
protected:
    HoverHelpTest()
    {
        // A host shows the editor; the framework's lookup finds nothing in a hidden one.
        editor->setVisible (true);

        auto& d = *display1();
        // A slider hands its tooltip to the text box it makes, so it is set first.
        slider.setTooltip ("GATE - note length");
        // The box is 60 x 20 at the foot of an 80 x 100 slider, so in display 1 it covers about x
        // 30 to 90 and y 140 to 160. The lookup test aims at (60, 150) to hit it.
        slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 60, 20);
        button.setTooltip ("MUTE - silence this layer");
        toggle.setTooltip ("LOCK - keep the pattern");
        taggedCanvas.setTooltip ("RINGS - with a tip of their own");

        place (d, slider, { 20, 60, 80, 100 });
        place (d, button, { 120, 60, 80, 30 });
        place (d, plainLabel, { 120, 100, 80, 20 });
        place (d, canvas, { 20, 200, 150, 150 });
        place (d, taggedCanvas, { 200, 200, 150, 150 });
        place (d, holder, { 20, 400, 100, 40 });
        // These bounds are relative to the holder: in display 1 the toggle covers x 30 to 90 and y
        // 410 to 430. So (50, 420) meets the toggle and (90, 405) only the holder.
        place (holder, toggle, { 10, 10, 60, 20 });
    }

    // The controls are members here and die before the base fixture's editor, so display 1 lets go
    // of them first. This needs the editor still open, so a test of this fixture must not close
    // it.
    ~HoverHelpTest() override { display1()->removeAllChildren(); }

    static void place (juce::Component& parent, juce::Component& child, juce::Rectangle<int> bounds)
    {
        parent.addAndMakeVisible (child);
        child.setBounds (bounds);
    }

    /** A point of display 1 in editor coordinates. */
    static juce::Point<int> inDisplay1 (int x, int y) { return { 6 + x, 56 + y }; }

    juce::Slider slider;
    juce::TextButton button;
    juce::Label plainLabel;
    PolygonCanvas canvas { processor };
    TippedCanvas taggedCanvas { processor };
    juce::Component holder;
    // Declared after holder and so destroyed before it, while its parent still exists.
    juce::ToggleButton toggle;
};

TEST_F (HoverHelpTest, TitleBarRegions)
{
    // The texts hold bytes outside ASCII, which the plain String constructor does not accept.
    const auto text = [] (const char* utf8) { return juce::String::fromUTF8 (utf8); };
    const auto logo = text ("KESTRUNE \xe2\x80\x94 Polyrhythm MIDI sequencer. Rhythm and harmony are the same phenomenon on different timescales.");
    const auto title = text ("KESTRUNE \xe2\x80\x94 Polyrhythm MIDI sequencer");
    const auto file = text ("FILE \xe2\x80\x94 Load / save patch, restore default preset, export");
    const auto info = text ("INFO \xe2\x80\x94 Hover help: hover over any control to see what it does. Click again to exit.");
    const auto settings = text ("SETTINGS \xe2\x80\x94 Global plugin options");
    const auto undo = text ("UNDO \xe2\x80\x94 Undo last change");
    const auto patchEdit = text ("PATCH EDIT \xe2\x80\x94 Open the node graph editor. DAW must be stopped.");

    struct Case
    {
        int x, y;
        juce::String expected;
    };
    // Borders are tried from both sides: x 41 is still the logo and 42 the title, 221 the title
    // and 222 FILE. A point left of the window, at -5, still counts as the logo.
    const Case cases[] = {
        { -5, 30, logo },       { 0, 0, logo },         { 41, 55, logo },  { 42, 30, title },     { 221, 30, title },    { 222, 30, file },
        { 267, 30, file },      { 268, 30, info },      { 317, 30, info }, { 318, 30, settings }, { 354, 30, settings }, { 355, 30, undo },
        { 389, 30, undo },      { 390, 30, {} },        { 450, 30, {} },   { 529, 30, {} }, // the redo and workspace boxes say nothing
        { 530, 30, patchEdit }, { 614, 30, patchEdit }, { 615, 30, {} },   { 999, 30, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.x) + ", " + juce::String (c.y));
        EXPECT_EQ (editor->getHelpTextAt ({ c.x, c.y }), c.expected);
    }
}

TEST_F (HoverHelpTest, StatusBarAndWhatLiesBetween)
{
    const juce::String statusText = "Status bar: sync status, BPM, time signature, DAW position (bar:beat:tick)";

    struct Case
    {
        const char* what;
        juce::Point<int> at;
        juce::String expected;
    };
    // A control's own tooltip wins over the general canvas text, and a control without one gives
    // an empty text, not that of its parent. The status bar answers from y 613, one row below the
    // edge row.
    const Case cases[] = {
        { "status bar top", { 500, 613 }, statusText },
        { "status bar bottom", { 10, 639 }, statusText },
        { "the bar's edge row, where no column reaches", { 500, 612 }, {} },
        { "slider", inDisplay1 (40, 80), "GATE - note length" },
        { "slider's text box", inDisplay1 (60, 150), "GATE - note length" },
        { "button", inDisplay1 (160, 75), "MUTE - silence this layer" },
        { "control without a tooltip", inDisplay1 (160, 110), {} },
        { "polygon canvas", inDisplay1 (95, 275), polygonText },
        { "polygon canvas with a tooltip", inDisplay1 (275, 275), "RINGS - with a tip of their own" },
        { "nested toggle", inDisplay1 (50, 420), "LOCK - keep the pattern" },
        { "its holder", inDisplay1 (90, 405), {} },
        { "display header button", inDisplay1 (370, 14), {} },
        { "empty display", inDisplay1 (300, 500), {} },
        { "inspector", { 850, 300 }, {} },
        { "divider", { 397, 300 }, {} },
        { "the window between the columns", { 401, 300 }, {} },
        { "the overview toggle", { 820, 70 }, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (editor->getHelpTextAt (c.at), c.expected);
    }

    // The patch canvas, where the overview and patch edit put it.
    click (Access::overviewButton (*editor));
    // The same point gave an empty text while the inspector was there.
    EXPECT_EQ (editor->getHelpTextAt ({ 850, 300 }), patchText);
    click (Access::patchEditButton (*editor));
    // Patch edit brings the patch canvas into display 1, where this point gave the polygon text
    // before, and the right column falls silent.
    EXPECT_EQ (editor->getHelpTextAt (inDisplay1 (95, 275)), patchText);
    EXPECT_EQ (editor->getHelpTextAt ({ 850, 300 }), juce::String());
}

TEST_F (HoverHelpTest, MovesOverAnyChildReachTheEditor)
{
    // Real mouse events through the window's peer, as the pointer makes them.
    editor->addToDesktop (0);
    editor->setVisible (true);
    // The peer exists only while the editor is on the desktop.
    auto* peer = editor->getPeer();
    ASSERT_NE (peer, nullptr);
    // The editor is the peer's own component, so its coordinates serve as the peer's. No button is
    // held, which makes the event a move and not a drag.
    const auto moveTo = [peer] (juce::Point<int> p)
    {
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, p.toFloat(), {}, juce::MouseInputSource::defaultPressure,
                                juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    };

    struct Step
    {
        juce::Point<int> at;
        juce::String expected;
    };
    const Step steps[] = {
        { { 560, 30 }, HoverHelp::titleBarText (560) }, // over the PATCH EDIT button
        { inDisplay1 (40, 80), "GATE - note length" },  { inDisplay1 (50, 420), "LOCK - keep the pattern" },
        { inDisplay1 (95, 275), polygonText },          { inDisplay1 (300, 500), {} },
        { { 500, 630 }, HoverHelp::statusBarText() },
    };

    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.at.toString());
        moveTo (s.at);
        EXPECT_EQ (Access::helpText (*editor), s.expected);
        // The position must be in editor coordinates even when a child received the move.
        EXPECT_EQ (Access::hoverPosition (*editor), s.at);
    }

    // INFO off: the box goes at once and moves change nothing.
    moveTo (inDisplay1 (40, 80));
    click (Access::infoButton (*editor));
    EXPECT_TRUE (Access::helpText (*editor).isEmpty());
    moveTo (inDisplay1 (160, 75));
    EXPECT_TRUE (Access::helpText (*editor).isEmpty());
    // The stored position stays at the last move made while INFO was on.
    EXPECT_EQ (Access::hoverPosition (*editor), inDisplay1 (40, 80));

    // On again: nothing until the pointer moves.
    click (Access::infoButton (*editor));
    EXPECT_TRUE (Access::helpText (*editor).isEmpty());
    // One pixel below the last point, because JUCE sends no move for a position that has not
    // changed.
    moveTo (inDisplay1 (160, 76));
    EXPECT_EQ (Access::helpText (*editor), "MUTE - silence this layer");

    // Takes the native window away before the fixture tears the editor down.
    editor->removeFromDesktop();
}

// The box is the text width plus 28 and 30 high, placed 18 right of and 20 below the pointer, and
// keeps 4 from the edges. If it does not fit, it goes 8 to the left of or above the pointer. Width
// is capped at the window's width minus 20, and x and y never fall below 4.
TEST (HoverHelpBoxTest, PlacementAtTheWindowsSizeAndNearItsEdges)
{
    struct Case
    {
        const char* what;
        float textWidth;
        juce::Point<int> hover;
        int w, h;
        juce::Rectangle<float> box;
    };
    // At x 850 the right edge is 850 + 18 + 128 = 996, the last that fits in 1000. At 851 it would
    // be 997, so the box flips to 851 - 8 - 128 = 715. Likewise y 586 ends at 636 and fits in 640,
    // while 587 moves up to 587 - 8 - 30 = 549. In the window 60 high, 30 - 8 - 30 = -8 is raised
    // to 4.
    const Case cases[] = {
        { "right of and below the pointer", 100, { 300, 300 }, 1000, 640, { 318, 320, 128, 30 } },
        { "just fits on the right", 100, { 850, 300 }, 1000, 640, { 868, 320, 128, 30 } },
        { "flips left at the right edge", 100, { 851, 300 }, 1000, 640, { 715, 320, 128, 30 } },
        { "just fits below", 100, { 300, 586 }, 1000, 640, { 318, 606, 128, 30 } },
        { "moves above at the bottom", 100, { 300, 587 }, 1000, 640, { 318, 549, 128, 30 } },
        { "both at the corner", 100, { 990, 630 }, 1000, 640, { 854, 592, 128, 30 } },
        { "a larger window", 100, { 1700, 1000 }, 1800, 1100, { 1564, 1020, 128, 30 } },
        { "long text: window width - 20", 2000, { 500, 300 }, 1000, 640, { 4, 320, 980, 30 } },
        { "long text, larger window", 5000, { 10, 10 }, 1800, 1100, { 4, 30, 1780, 30 } },
        { "never above y 4", 100, { 10, 30 }, 1000, 60, { 28, 4, 128, 30 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Exact comparison works because the inputs and results are whole numbers, which a float
        // holds without rounding.
        EXPECT_EQ (HoverHelp::boxBounds (c.textWidth, c.hover, c.w, c.h), c.box);
    }
}

TEST_F (HoverHelpTest, RendersTheBoxOverEverything)
{
    const juce::Point<int> at { 600, 300 }; // the empty middle column
    // Calls the handler directly, so this test needs no desktop window. The first picture, taken
    // without a box, is the backdrop for the blended colours below.
    editor->mouseMove (MouseDriver (*editor).event (at.toFloat(), {}, at.toFloat(), false));
    ASSERT_EQ (Access::helpText (*editor), juce::String());
    const auto without = snapshotToPng (*editor, pngFolder(), "editor-info-no-box");

    const auto pointer = inDisplay1 (95, 275); // the polygon canvas
    editor->mouseMove (MouseDriver (*editor).event (pointer.toFloat(), {}, pointer.toFloat(), false));
    ASSERT_EQ (Access::helpText (*editor), polygonText);
    const auto with = snapshotToPng (*editor, pngFolder(), "editor-info-help-box");

    // The text is measured at the box's own font height, or the expected edges would not meet the
    // drawn ones.
    const auto box =
        HoverHelp::boxBounds (juce::Font (HoverHelp::fontHeight).getStringWidthFloat (polygonText), pointer, editor->getWidth(), editor->getHeight())
            .toNearestInt();
    // The pixel checks assume a box below the pointer, here at y 331 + 20 = 351.
    ASSERT_EQ (box.getY(), pointer.y + 20);

    const juce::Colour fill (0xf4030c14), outline (0xff2a6a8a);
    // Six pixels in from the left is inside the padding of 14, so no letter can cover that point.
    // The shadow is probed one row under the box.
    const juce::Point<int> inside { box.getX() + 6, box.getCentreY() }, shadow { box.getX() + 10, box.getBottom() + 1 };
    // The fill is slightly transparent, so the expected colour is blended over the picture without
    // the box.
    EXPECT_TRUE (coloursClose (with.getPixelAt (inside.x, inside.y), over (without.getPixelAt (inside.x, inside.y), fill)));
    EXPECT_TRUE (coloursClose (with.getPixelAt (box.getX() + 20, box.getY()), outline, 24));
    EXPECT_TRUE (coloursClose (with.getPixelAt (shadow.x, shadow.y), over (without.getPixelAt (shadow.x, shadow.y), juce::Colours::black.withAlpha (0.55f))));
    // Light text somewhere along the box's line.
    int lit = 0;
    for (int x = box.getX() + 14; x < box.getRight() - 14; ++x)
        lit += with.getPixelAt (x, box.getCentreY()).getBrightness() > 0.6f ? 1 : 0;
    // Asks for more than 20 light pixels, so a stray one does not pass for text.
    EXPECT_GT (lit, 20);
    // Outside the box nothing changed but the rows it covers.
    EXPECT_EQ (with.getPixelAt (box.getRight() + 5, box.getCentreY()), without.getPixelAt (box.getRight() + 5, box.getCentreY()));

    // INFO off removes it at once.
    click (Access::infoButton (*editor));
    const auto off = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    EXPECT_TRUE (coloursClose (off.getPixelAt (inside.x, inside.y), without.getPixelAt (inside.x, inside.y)));

    // The INFO box is lit and underlined in INFO mode only.
    const juce::Point<int> underline { 290, 41 };
    // The point lies in the INFO region, x 268 to 317, and on the underline's row.
    EXPECT_TRUE (coloursClose (with.getPixelAt (underline.x, underline.y), juce::Colour (0xff44aaff)));
    // Without the underline the same pixel shows the button's faint fill over the bar.
    EXPECT_TRUE (coloursClose (off.getPixelAt (underline.x, underline.y), over (juce::Colour (0xff0f1e30), juce::Colour (0xff4488bb).withAlpha (0.08f))));
}

} // namespace Kstr::TestTools

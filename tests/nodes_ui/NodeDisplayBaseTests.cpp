/*
 * Checks the common base of the node displays: where the header, its two icon buttons and the
 * content area land, when the buttons call back, and which pixels get painted. Small subclasses
 * override the layout and paint hooks, either to record the areas they are handed or to leave
 * marks and controls. Setting the bounds runs the layout at once, after which the painting tests
 * render the component into an image and read single pixels or small areas. The sample points are
 * fixed numbers that follow from the width and the 28 px header, so a change to that geometry
 * moves them too.
 */
#include "nodes/ui/NodeDisplayBase.h"
#include "tests/support/PixelChecks.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PngSnapshot.h"

#include <gtest/gtest.h>

namespace Kstr
{
namespace
{

using TestTools::coloursClose;
using TestTools::over;

// Some checks compare these two with image pixels exactly, so they must equal the painted fills in
// every channel, alpha included.
const juce::Colour background { 0xff0c1318 };
const juce::Colour header { 0xff141c22 };

/** A display that records what the base hands its hooks. */
struct RecordingDisplay : NodeDisplayBase
{
    void layoutHeaderControls (juce::Rectangle<int> area) override { headerArea = area; }
    void layoutContent (juce::Rectangle<int> area) override { contentArea = area; }
    void paintHeaderControls (juce::Graphics& g, juce::Rectangle<int> area) override
    {
        // At 300 wide the area ends at x 300, so the mark covers 290..293 by 10..13 and can be
        // sampled at (292, 12).
        g.setColour (juce::Colours::red);
        g.fillRect (area.getRight() - 10, 10, 4, 4);
    }
    void paintOverContent (juce::Graphics& g) override
    {
        g.setColour (juce::Colours::blue);
        g.fillRect (getWidth() - 10, getHeight() - 10, 4, 4);
    }

    juce::Rectangle<int> headerArea, contentArea;
};

/** Whether any pixel of the area differs from the colour. */
bool anyPixelDiffers (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    // The comparison is exact, so one soft edge pixel is enough for true; an empty area gives
    // false.
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y) != colour)
                return true;
    return false;
}

/** The brightest pixel of the area: the one the text covers most. */
juce::Colour brightest (const juce::Image& image, juce::Rectangle<int> area)
{
    // Antialiasing blends text into the header, so few pixels carry its full colour. The brightest
    // one comes close, but only because the caption colours are lighter than the header.
    auto best = image.getPixelAt (area.getX(), area.getY());
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getPerceivedBrightness() > best.getPerceivedBrightness())
                best = image.getPixelAt (x, y);
    return best;
}

TEST (NodeDisplayBaseTest, LaysOutTheHeaderByWidth)
{
    struct Case
    {
        int width;
        juce::Rectangle<int> button1, button2, headerArea;
    };
    // The header splits at width / 2, rounded down, and button 2 ends 2 px before the split. At
    // 301 the split is 150: button 2 spans 122..148, button 1 starts 30 px further left, and the
    // right part takes the odd pixel (151).
    const Case cases[] = {
        { 300, { 92, 2, 26, 24 }, { 122, 2, 26, 24 }, { 150, 0, 150, 28 } },
        { 301, { 92, 2, 26, 24 }, { 122, 2, 26, 24 }, { 150, 0, 151, 28 } },
        { 160, { 22, 2, 26, 24 }, { 52, 2, 26, 24 }, { 80, 0, 80, 28 } },
    };

    for (const auto& c : cases)
    {
        // A fresh display per width, so an area recorded in an earlier round can't pass for this
        // one.
        RecordingDisplay display;
        display.setBounds (0, 0, c.width, 200);
        EXPECT_EQ (display.headerButton1.getBounds(), c.button1) << c.width;
        EXPECT_EQ (display.headerButton2.getBounds(), c.button2) << c.width;
        EXPECT_EQ (display.headerArea, c.headerArea) << c.width;
        EXPECT_EQ (display.contentArea, juce::Rectangle<int> (0, 28, c.width, 172)) << c.width;
    }
}

TEST (NodeDisplayBaseTest, StartsEmptyAndInactiveWithInvisibleButtons)
{
    NodeDisplayBase display;

    EXPECT_TRUE (display.caption.isEmpty());
    EXPECT_FALSE (display.active);
    EXPECT_EQ (display.getSelectedIndex(), 0);
    EXPECT_EQ (display.getControlStripHeight(), 0);

    for (auto* button : { &display.headerButton1, &display.headerButton2 })
    {
        EXPECT_TRUE (button->getButtonText().isEmpty());
        // The buttons stay visible as components because a hidden one would get no clicks; it is
        // their look that keeps them from being seen.
        EXPECT_TRUE (button->isVisible());
        EXPECT_EQ (button->getParentComponent(), &display);
        EXPECT_FALSE (button->getClickingTogglesState());
        EXPECT_NE (dynamic_cast<NdbTransparentLF*> (&button->getLookAndFeel()), nullptr);
    }
}

TEST (NodeDisplayBaseTest, HeaderButtonsCallOnlyTheirCallbacks)
{
    NodeDisplayBase display;
    display.setBounds (0, 0, 300, 200);

    // With no callbacks a click does nothing.
    display.headerButton1.triggerClick();
    display.headerButton2.triggerClick();
    // triggerClick() only posts a message, so the message loop has to run before the click takes
    // effect.
    TestTools::pumpMessages (20);
    EXPECT_FALSE (display.headerButton1.getToggleState());

    int clicks1 = 0, clicks2 = 0;
    display.headerButton1Clicked = [&] { ++clicks1; };
    display.headerButton2Clicked = [&] { ++clicks2; };
    // Both callbacks are set but one button is clicked, so crossed wiring would show up as clicks1
    // == 1.
    display.headerButton2.triggerClick();
    TestTools::pumpMessages (20);

    EXPECT_EQ (clicks1, 0);
    EXPECT_EQ (clicks2, 1);
}

TEST (NodeDisplayBaseTest, StatusDotAndCaptionFollowCaptionAndActive)
{
    struct Case
    {
        const char* name;
        const char* caption;
        bool active;
        juce::Colour dot, text;
    };
    // The dot has three colours, for no caption, a caption, and active; the text has two and
    // depends on active alone.
    const Case cases[] = {
        { "display-empty", "", false, juce::Colour (0xff3a4a5a), juce::Colour (0xffb0c8d0) },
        { "display-caption", "POLYGON", false, juce::Colour (0xff5a8090), juce::Colour (0xffb0c8d0) },
        { "display-active", "POLYGON", true, juce::Colour (0xffc95500), juce::Colour (0xffc97a44) },
    };

    for (const auto& c : cases)
    {
        RecordingDisplay display;
        display.setBounds (0, 0, 300, 120);
        display.setCaption (c.caption);
        display.setActive (c.active);
        const auto image = TestTools::snapshotToPng (display, TestTools::pngFolder(), c.name);

        // The dot is expected at alpha 0xe6 over the header: for the active one, red 201 over 20
        // gives about 183. The cast selects the 0..255 overload of withAlpha, as the other takes a
        // float from 0 to 1.
        EXPECT_TRUE (coloursClose (image.getPixelAt (14, 14), over (header, c.dot.withAlpha ((juce::uint8) 0xe6)))) << c.name;
        // This holds for the empty caption as well, so the base has to draw some text of its own
        // there.
        EXPECT_TRUE (anyPixelDiffers (image, { 24, 6, 68, 16 }, header)) << c.name << ": a caption is drawn";
        EXPECT_TRUE (coloursClose (brightest (image, { 24, 6, 68, 16 }), c.text, 40)) << c.name << ": caption colour";
    }
}

TEST (NodeDisplayBaseTest, PaintsHeaderOverBackgroundAndHooksOnTop)
{
    RecordingDisplay display;
    display.setBounds (0, 0, 300, 120);
    const auto image = TestTools::snapshotToPng (display, TestTools::pngFolder(), "display-hooks");

    // x 150 lies just right of button 2, which ends at 148, and far from the red mark, so only the
    // fill shows.
    EXPECT_EQ (image.getPixelAt (150, 5), header);
    // The dividing line takes row 28, the first row of the content area, not the last of the
    // header.
    EXPECT_EQ (image.getPixelAt (150, 28), juce::Colour (0xff1e2e3e));
    EXPECT_EQ (image.getPixelAt (150, 60), background);
    EXPECT_EQ (image.getPixelAt (300 - 8, 12), juce::Colours::red); // paintHeaderControls over the header fill
    EXPECT_EQ (image.getPixelAt (300 - 8, 120 - 8), juce::Colours::blue);
}

TEST (NodeDisplayBaseTest, NarrowDisplayDrawsNoCaption)
{
    NodeDisplayBase display;
    display.setBounds (0, 0, 160, 80);
    display.setCaption ("POLYGON");
    const auto image = TestTools::snapshotToPng (display, TestTools::pngFolder(), "display-narrow");

    // At 160 wide button 1 starts at x 22, leaving no room for a caption from x 24. The area also
    // covers the first 7 columns of that button, so its icon must stay out of them.
    EXPECT_FALSE (anyPixelDiffers (image, { 19, 0, 10, 28 }, header)); // where the caption would begin
}

TEST (NodeDisplayBaseTest, AnIconOverTheDisplaysOwnHeaderControlIsLeftOut)
{
    // A display with a header button reaching left of its half, as the polygon
    // display's SEQ does at 392 wide (x 166..202 against icon 2 at 168..194).
    struct WithHeaderControl : NodeDisplayBase
    {
        WithHeaderControl() { addAndMakeVisible (control); }
        // Placed from the right edge, the control starts left of the header's middle whenever the
        // width is below 452.
        void layoutHeaderControls (juce::Rectangle<int> area) override { control.setBounds (area.getRight() - 226, area.getY() + 2, 36, area.getHeight() - 4); }
        juce::TextButton control;
    };

    // At 392 icon 1 spans 138..164 and ends 2 px short of the control at 166, so it stays while
    // icon 2 goes.
    const struct
    {
        int width;
        bool icon1, icon2;
    } cases[] = {
        { 392, true, false },
        { 340, false, false }, // the control at 114..150: icon 1 at 112..138, icon 2 at 142..168
        { 552, true, true },   // the control at 326..362, clear of both
    };
    for (const auto& c : cases)
    {
        WithHeaderControl display;
        // A painted control would be mistaken for an icon: at 340 it covers 145..150 of the area
        // searched for icon 2.
        display.control.setLookAndFeel (&display.headerButton1.getLookAndFeel()); // invisible, as its art is painted
        display.setBounds (0, 0, c.width, 100);
        EXPECT_EQ (display.headerButton1.isVisible(), c.icon1) << c.width;
        EXPECT_EQ (display.headerButton2.isVisible(), c.icon2) << c.width;

        const auto image = TestTools::snapshotToPng (display, TestTools::pngFolder(), "display-header-icons-" + juce::String (c.width));
        const auto drawn = [&] (const juce::Button& icon) { return anyPixelDiffers (image, icon.getBounds().reduced (3), header); };
        EXPECT_EQ (drawn (display.headerButton1), c.icon1) << c.width;
        EXPECT_EQ (drawn (display.headerButton2), c.icon2) << c.width;
        // Gives up the borrowed look while the display it came from still exists.
        display.control.setLookAndFeel (nullptr);
    }

    // A display that places nothing keeps both icons.
    NodeDisplayBase plain;
    plain.setBounds (0, 0, 300, 100);
    EXPECT_TRUE (plain.headerButton1.isVisible() && plain.headerButton2.isVisible());
}

} // namespace
} // namespace Kstr

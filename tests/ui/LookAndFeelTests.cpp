/*
 * Calls the drawing methods of KstrLookAndFeel directly on small in-memory pictures and judges
 * single pixels, ink counts or whole images, so no window is opened. Most pictures start opaque
 * black, which makes a translucent colour come out as a predictable blend and lets any other pixel
 * count as ink. Where a component is needed, it only supplies state such as size, toggle and
 * colours to the call.
 */
#include "tests/support/PixelChecks.h"
#include "views/KstrLookAndFeel.h"

namespace Kstr::TestTools
{

namespace
{
const juce::Colour black { 0xff000000 };

/** An opaque black picture to draw on. */
juce::Image blackImage (int w, int h)
{
    juce::Image image (juce::Image::ARGB, w, h, true);
    juce::Graphics (image).fillAll (black);
    return image;
}

/** Pixels that differ from black. */
int inkedPixels (const juce::Image& image)
{
    // The comparison is exact, so a faintly covered edge pixel counts as much as a full one.
    int n = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            n += image.getPixelAt (x, y) != black ? 1 : 0;
    return n;
}

/** The brightest pixel, the one the text or line covers most. */
juce::Colour brightest (const juce::Image& image)
{
    // Starting from black means a blank picture yields black, which then fails the colour checks.
    juce::Colour best = black;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getPerceivedBrightness() > best.getPerceivedBrightness())
                best = image.getPixelAt (x, y);
    return best;
}
} // namespace

class KstrLookAndFeelTest : public ::testing::Test
{
protected:
    // One instance shared by all holders, created with the first pointer and deleted with the
    // last.
    juce::SharedResourcePointer<KstrLookAndFeel> look;

    // The toggle state is read from the button, while hover and press are passed in. The red
    // handed over as background colour must not show in the result.
    juce::Image drawButton (juce::TextButton& button, bool highlighted, bool down, bool withText = false)
    {
        auto image = blackImage (button.getWidth(), button.getHeight());
        juce::Graphics g (image);
        look->drawButtonBackground (g, button, juce::Colours::red, highlighted, down);
        if (withText)
            look->drawButtonText (g, button, highlighted, down);
        return image;
    }
};

TEST_F (KstrLookAndFeelTest, ButtonBackgroundFollowsToggleHoverAndPress)
{
    // The fill is translucent, so the expected value is its blend over black: alpha 0x2e is 46 of
    // 255, which turns red 201 into about 36 and green 85 into about 15.
    const auto amberFill = black.overlaidWith (juce::Colour (0xffc95500).withAlpha ((juce::uint8) 0x2e));
    struct Case
    {
        bool on, hover, down;
        juce::Colour fill;
    };
    // Toggled on gives amber whatever the pointer does, and a press gives the same amber; hover
    // alone only lightens the dark fill.
    const Case cases[] = {
        { true, false, false, amberFill },
        { true, true, true, amberFill },
        { false, false, true, amberFill },
        { false, true, false, juce::Colour (0xff1a2530) },
        { false, false, false, juce::Colour (0xff0e1820) },
    };

    juce::TextButton button;
    button.setBounds (0, 0, 60, 24);
    // The button's own colours play no part.
    button.setColour (juce::TextButton::buttonColourId, juce::Colours::red);
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colours::blue);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ("on ") + (c.on ? "1" : "0") + " hover " + (c.hover ? "1" : "0") + " down " + (c.down ? "1" : "0"));
        button.setToggleState (c.on, juce::dontSendNotification);
        EXPECT_TRUE (coloursClose (drawButton (button, c.hover, c.down).getPixelAt (30, 12), c.fill));
    }

    // The outline is 1.2 wide when toggled on and 0.8 when only pressed: the
    // top edge row is covered more.
    button.setToggleState (true, juce::dontSendNotification);
    // Both states share the amber fill, so a difference in this row can only come from the
    // outline.
    const auto onEdge = drawButton (button, false, false).getPixelAt (30, 0);
    button.setToggleState (false, juce::dontSendNotification);
    const auto pressedEdge = drawButton (button, false, true).getPixelAt (30, 0);
    EXPECT_GT (onEdge.getPerceivedBrightness(), pressedEdge.getPerceivedBrightness() + 0.02f);
}

TEST_F (KstrLookAndFeelTest, ButtonTextIsBoldAmberWhenOnAndPlainSlateOtherwise)
{
    juce::TextButton button ("MMMM");
    button.setBounds (0, 0, 60, 24);
    // White would win the search for the brightest pixel, so these colours reveal any use of the
    // button's own text colours.
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);

    const auto textOnly = [&] (bool on)
    {
        button.setToggleState (on, juce::dontSendNotification);
        auto image = blackImage (60, 24);
        juce::Graphics g (image);
        look->drawButtonText (g, button, false, on);
        return image;
    };

    const auto on = textOnly (true), off = textOnly (false);
    // The tolerance is wide because antialiased strokes may cover no pixel completely, leaving
    // even the brightest one mixed with black.
    EXPECT_TRUE (coloursClose (brightest (on), juce::Colour (0xffc97a44), 40));
    EXPECT_TRUE (coloursClose (brightest (off), juce::Colour (0xff4a6070), 40));
    EXPECT_GT (inkedPixels (on), inkedPixels (off));

    EXPECT_EQ (look->findColour (juce::TextButton::textColourOffId), juce::Colour (0xff4a6070));
    EXPECT_EQ (look->findColour (juce::TextButton::textColourOnId), juce::Colour (0xffc97a44));
}

TEST_F (KstrLookAndFeelTest, RotaryKnob)
{
    juce::Slider knob;
    // Pure green sets the value arc apart from the track in the channel checks below.
    knob.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xff00ff00));
    const float start = -2.5f, end = 2.5f;

    const auto draw = [&] (int size, float proportion)
    {
        auto image = blackImage (size, size);
        juce::Graphics g (image);
        look->drawRotarySlider (g, 0, 0, size, size, proportion, start, end, knob);
        return image;
    };

    // Below a 14-pixel side the radius is under 4: nothing at all.
    EXPECT_EQ (inkedPixels (draw (13, 0.5f)), 0);
    // These sizes fit a radius of half the side less 3: 60 gives 27, 14 gives exactly 4 and 13
    // gives 3.5.
    EXPECT_GT (inkedPixels (draw (14, 0.5f)), 0);

    // The arc at twelve o'clock (angle 0, radius 27 about (30, 30)).
    const auto full = draw (60, 1.0f), empty = draw (60, 0.001f);
    // The angles run from -2.5 to 2.5, so the top is passed at proportion 0.5. At 1.0 the arc
    // covers it; at 0.001 it ends near -2.495 and leaves the bare track there.
    EXPECT_GT (full.getPixelAt (30, 3).getGreen(), 180);
    const auto track = empty.getPixelAt (30, 3); // the 1.5-wide track covers most of this pixel
    EXPECT_GT (track.getBlue(), 0x20);
    EXPECT_LT (track.getGreen(), 0x30);

    // The hub, with no icon for a knob without a known component ID.
    EXPECT_TRUE (coloursClose (full.getPixelAt (30, 30), juce::Colour (0xff0c1318)));
}

TEST_F (KstrLookAndFeelTest, RepulsorStarBrightensWithItsValue)
{
    struct Case
    {
        float value;
        int alpha;
    };
    // A straight line through the first two alphas, 64 and 204, would reach 344 at value 2, so the
    // last case checks that the alpha stops at 255.
    for (const auto& c : { Case { 0.0f, 0x40 }, Case { 1.0f, 0xcc }, Case { 2.0f, 0xff } })
    {
        // Left transparent, unlike the other pictures: on opaque black each pixel would have alpha
        // 255 and the icon's own alpha could not be read.
        juce::Image image (juce::Image::ARGB, 40, 40, true);
        juce::Graphics g (image);
        look->drawRepulsorIcon (g, { 0.0f, 0.0f, 40.0f, 40.0f }, c.value);
        // The centre dot covers this pixel whole.
        EXPECT_EQ (image.getPixelAt (19, 19).getAlpha(), c.alpha) << c.value;
    }
}

TEST_F (KstrLookAndFeelTest, SwingPendulumHangsStraightAtTheMiddle)
{
    const auto bobX = [&] (float value)
    {
        auto image = blackImage (40, 40);
        juce::Graphics g (image);
        look->drawSwingIcon (g, { 0.0f, 0.0f, 40.0f, 40.0f }, value);
        // The centre of the ink in the bob's row (y = 0.85 h).
        float sum = 0.0f, weight = 0.0f;
        for (int x = 0; x < 40; ++x)
        {
            const float ink = image.getPixelAt (x, 34).getBrightness();
            // Half a pixel is added to measure from pixel centres: equal ink in columns 19 and 20
            // averages 19.5 and 20.5 to 20, the middle of the picture.
            sum += ink * ((float) x + 0.5f);
            weight += ink;
        }
        // A row without ink gives 0/0, a NaN that fails the comparisons below instead of passing
        // as a position.
        return sum / weight;
    };

    EXPECT_NEAR (bobX (0.5f), 20.0f, 0.5f);
    EXPECT_LT (bobX (0.0f), 20.0f - 5.0f);
    EXPECT_GT (bobX (1.0f), 20.0f + 5.0f);
}

TEST_F (KstrLookAndFeelTest, LinearSlidersOtherThanHorizontalLookAsTheFrameworkDrawsThem)
{
    juce::LookAndFeel_V4 frameworkLook;
    const auto draw = [] (juce::LookAndFeel& lf, juce::Slider::SliderStyle style)
    {
        juce::Slider slider (style, juce::Slider::NoTextBox);
        slider.setBounds (0, 0, 120, 30);
        auto image = blackImage (120, 30);
        juce::Graphics g (image);
        // Each look is called directly and never set on the slider, so colours looked up through
        // the slider resolve alike in both drawings.
        lf.drawLinearSlider (g, 0, 0, 120, 30, 60.0f, 20.0f, 100.0f, style, slider);
        return image;
    };
    const auto same = [] (const juce::Image& a, const juce::Image& b) { return differingPixels (a, b) == 0; };

    for (auto style : { juce::Slider::LinearVertical, juce::Slider::TwoValueHorizontal })
        EXPECT_TRUE (same (draw (*look, style), draw (frameworkLook, style))) << (int) style;

    // The horizontal style must differ, which also shows that the comparison above can tell the
    // two looks apart.
    const auto ours = draw (*look, juce::Slider::LinearHorizontal);
    EXPECT_FALSE (same (ours, draw (frameworkLook, juce::Slider::LinearHorizontal)));
    // The slider position is 60 and the height 30, so this is the thumb's centre: white at alpha
    // 0xd9 over black, a grey of about 217.
    EXPECT_TRUE (coloursClose (ours.getPixelAt (60, 15), black.overlaidWith (juce::Colour (0xd9ffffff)), 3));

    juce::Slider slider;
    EXPECT_EQ (look->getSliderThumbRadius (slider), 4);
}

} // namespace Kstr::TestTools

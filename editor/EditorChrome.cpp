#include "editor/KstrEditor.h"

#include "editor/ColumnLayout.h"
#include "engine/KstrProcessor.h"

namespace Kstr
{

// A plain title bar, right column header and status bar: the boxes and
// captions of the working buttons and the play state.

using namespace EditorGeometry;

namespace
{
    const juce::Colour barTop    { 0xff0c1318 };
    const juce::Colour barBottom { 0xff131c26 };
    const juce::Colour barLine   { 0xff1e2d3e };
    const juce::Colour amber     { 0xffc95500 };
    const juce::Colour amberText { 0xffc97a44 };
    const juce::Colour slateText { 0xff4a6878 };

    void drawCaptionBox (juce::Graphics& g, juce::Rectangle<int> box, const juce::String& text, bool lit)
    {
        const auto r = box.toFloat();
        g.setColour (lit ? juce::Colour (0xff2a1000) : juce::Colour (0xff0f1820));
        g.fillRoundedRectangle (r, 5.0f);
        g.setColour (lit ? amber : juce::Colour (0xff2a3848));
        g.drawRoundedRectangle (r.reduced (0.5f), 5.0f, 1.2f);
        g.setColour (lit ? amberText : slateText);
        g.setFont (juce::Font (13.0f, juce::Font::bold));
        g.drawText (text, box, juce::Justification::centred, false);
    }
}

void KstrEditor::paintOverChildren (juce::Graphics& g)
{
    paintTitleBar (g);
    paintStatusBar (g);
}

void KstrEditor::paintTitleBar (juce::Graphics& g)
{
    const int w = getWidth();
    g.setGradientFill (juce::ColourGradient::vertical (barTop, 0.0f, barBottom, (float) titleBarHeight));
    g.fillRect (0, 0, w, titleBarHeight);
    g.setColour (barLine);
    g.fillRect (0, titleBarHeight, w, 1);

    g.setColour (juce::Colour (0xff7a96aa));
    g.setFont (juce::Font (14.0f, juce::Font::bold));
    g.drawText ("KESTRUNE", 42, 0, 175, titleBarHeight, juce::Justification::centredLeft, false);

    drawCaptionBox (g, fileButton.getBounds(), "FILE", false);
    drawCaptionBox (g, infoButton.getBounds(), "INFO", infoMode);
    drawCaptionBox (g, patchEditButton.getBounds(), "PATCHEDIT", viewMode == ViewMode::patchEdit);

    if (leftW <= 0)
        return;

    const bool overview = viewMode == ViewMode::overview;
    g.setColour (juce::Colour (0xff141c22));
    g.fillRect (rightX, titleBarHeight, rightW, statusBarHeight);
    drawCaptionBox (g, overviewButton.getBounds(), "PATCH", overview);
    g.setColour (overview ? juce::Colour (0xff4a6070) : amberText);
    g.setFont (juce::Font (9.0f, juce::Font::bold));
    g.drawText (overview ? juce::String::fromUTF8 ("\xc3\x9c" "BERSICHT") : juce::String ("INSPEKTOR"),
                rightX + 60, titleBarHeight, 80, statusBarHeight, juce::Justification::centredLeft, false);
}

void KstrEditor::paintStatusBar (juce::Graphics& g)
{
    const int w = getWidth(), top = getHeight() - statusBarHeight;
    g.setColour (barTop);
    g.fillRect (0, top, w, statusBarHeight);
    g.setColour (juce::Colour (0xff1a2838));
    g.fillRect (0, top, w, 1);

    const bool playing = processor.isPlaying();
    g.setColour (playing ? juce::Colour (0xff5ecc80) : juce::Colour (0xffcc3333));
    g.setFont (juce::Font (9.5f, juce::Font::bold));
    g.drawText (juce::String::fromUTF8 (playing ? "\xe2\x96\xb6 PLAY" : "\xe2\x96\xa0 STOP"),
                w - 74, top + 4, 64, 20, juce::Justification::centred, false);
}

} // namespace Kstr

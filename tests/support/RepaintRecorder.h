#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr::TestTools
{

/** A window on the desktop holding a component, as a host's window holds a
    plug-in's editor. It records every area that the component and its
    children ask to have repainted, as the window's repaint machinery
    receives them, and paints them the way the framework's software renderer
    does on this platform: the areas cleared, then the window painted with
    its clip set to exactly those areas. So a test sees what the screen shows
    after the repaints of a run of ticks and edits, and a benchmark pays what
    the window pays for a frame. Needs an X display; the held component must
    outlive the recorder's use of it. */
class RepaintRecorder : public juce::Component
{
public:
    explicit RepaintRecorder (juce::Component& content)
        : screen (juce::Image::ARGB, juce::jmax (1, content.getWidth()), juce::jmax (1, content.getHeight()), true,
                  juce::SoftwareImageType())
    {
        content.setTopLeftPosition (0, 0);
        addAndMakeVisible (content);
        setSize (content.getWidth(), content.getHeight());
        setCachedComponentImage (new Recording (*this));
        addToDesktop (0);
        setVisible (true);
        asked.add (getLocalBounds());
    }

    ~RepaintRecorder() override
    {
        removeAllChildren();
        removeFromDesktop();
    }

    /** The areas asked for since the last paint, in window coordinates. */
    const juce::RectangleList<int>& pending() const noexcept { return asked; }

    /** Paints the areas asked for since the last call onto `screen` and
        returns them. */
    juce::RectangleList<int> paintPending()
    {
        auto areas = asked;
        asked.clear();
        areas.clipTo (getLocalBounds());

        if (! areas.isEmpty())
        {
            for (const auto& r : areas)
                screen.clear (r);

            juce::LowLevelGraphicsSoftwareRenderer context (screen, {}, areas);
            juce::Graphics g (context);
            paintEntireComponent (g, true);
        }
        return areas;
    }

    /** The whole window painted anew, into a picture of its own. */
    juce::Image paintWhole()
    {
        juce::Image image (juce::Image::ARGB, screen.getWidth(), screen.getHeight(), true, juce::SoftwareImageType());
        juce::Graphics g (image);
        paintEntireComponent (g, true);
        return image;
    }

    /** What the screen shows: the window as the partial repaints left it. */
    juce::Image screen;

private:
    /** Hears every repaint of the window and its children: the framework
        tells a component's cached image of each area that becomes stale. */
    struct Recording : juce::CachedComponentImage
    {
        explicit Recording (RepaintRecorder& r) : recorder (r) {}

        void paint (juce::Graphics&) override {}
        bool invalidateAll() override { recorder.asked.add (recorder.getLocalBounds()); return true; }
        bool invalidate (const juce::Rectangle<int>& area) override { recorder.asked.add (area); return true; }
        void releaseResources() override {}

        RepaintRecorder& recorder;
    };

    juce::RectangleList<int> asked;
};

} // namespace Kstr::TestTools

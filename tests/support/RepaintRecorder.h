#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstring>

namespace Kstr::TestTools
{

/** A window on the desktop holding a component, as a host's window holds a
    plug-in's editor. It records every area that the component and its
    children ask to have repainted, as the window's repaint machinery
    receives them, and paints them the way the framework's window does on
    this platform: into a picture of the areas' bounds, the areas cleared,
    with the window's origin moved to the picture's corner and the clip set to
    exactly those areas, then copied onto the screen. So a test sees what the
    screen shows after the repaints of a run of ticks and edits, and a
    benchmark pays what the window pays for a frame. Needs an X display; the
    held component must outlive the recorder's use of it. */
class RepaintRecorder : public juce::Component
{
public:
    explicit RepaintRecorder (juce::Component& content)
        : screen (juce::Image::ARGB, juce::jmax (1, content.getWidth()), juce::jmax (1, content.getHeight()), true, juce::SoftwareImageType())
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

        const auto total = areas.getBounds();
        if (! total.isEmpty())
        {
            // As the window does: its picture kept while large enough, and
            // only the areas cleared.
            if (picture.getWidth() < total.getWidth() || picture.getHeight() < total.getHeight())
                picture = juce::Image (juce::Image::ARGB, total.getWidth(), total.getHeight(), true, juce::SoftwareImageType());

            auto inPicture = areas;
            inPicture.offsetAll (-total.getX(), -total.getY());
            for (const auto& r : inPicture)
                picture.clear (r);
            {
                juce::LowLevelGraphicsSoftwareRenderer context (picture, -total.getPosition(), inPicture);
                juce::Graphics g (context);
                paintEntireComponent (g, true);
            }

            const juce::Image::BitmapData from (picture, juce::Image::BitmapData::readOnly);
            juce::Image::BitmapData to (screen, juce::Image::BitmapData::writeOnly);
            for (const auto& r : areas)
                for (int y = r.getY(); y < r.getBottom(); ++y)
                    std::memcpy (to.getPixelPointer (r.getX(), y), from.getPixelPointer (r.getX() - total.getX(), y - total.getY()),
                                 (size_t) (r.getWidth() * to.pixelStride));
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
        bool invalidateAll() override
        {
            recorder.asked.add (recorder.getLocalBounds());
            return true;
        }
        bool invalidate (const juce::Rectangle<int>& area) override
        {
            recorder.asked.add (area);
            return true;
        }
        void releaseResources() override {}

        RepaintRecorder& recorder;
    };

    juce::RectangleList<int> asked;
    juce::Image picture; // what the window paints the areas into
};

} // namespace Kstr::TestTools

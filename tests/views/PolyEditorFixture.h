#pragma once

#include "engine/KstrProcessor.h"
#include "tests/support/MessagePump.h"
#include "tests/views/PolyEditorAccess.h"
#include "views/PolyEditor.h"

#include <gtest/gtest.h>

namespace Kstr::TestTools
{

/** Counts the repaints a component asks for: a component with a cached image
    hands every repaint to it, with or without a window. */
struct RepaintCounter : juce::CachedComponentImage
{
    explicit RepaintCounter (int& count) : repaints (count) {}
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        ++repaints;
        return true;
    }
    bool invalidate (const juce::Rectangle<int>&) override
    {
        ++repaints;
        return true;
    }
    void releaseResources() override {}
    int& repaints;
};

/** A real processor, a stand-in for the polygon canvas that counts its
    repaints, and a 240 x 360 editor on both, showing layer 0 with no vertex. */
class PolyEditorFixture : public ::testing::Test
{
protected:
    PolyEditorFixture()
    {
        canvas->setBounds (0, 0, 100, 100);
        canvas->setVisible (true);
        canvas->setCachedComponentImage (new RepaintCounter (canvasRepaints));
        editor.setBounds (0, 0, 240, 360);
        canvasRepaints = 0;
    }

    /** A click as the framework delivers it: posted, then handled. */
    static void click (juce::Button& button)
    {
        button.triggerClick();
        pumpMessages (5);
    }

    /** A value the user set on the slider (drag, text box or double-click). */
    static void userSets (juce::Slider& slider, double value) { slider.setValue (value, juce::sendNotificationSync); }

    /** An item the user picked from the box's menu. */
    static void userPicks (juce::ComboBox& box, int id) { box.setSelectedId (id, juce::sendNotificationSync); }

    int revision() const { return processor.stateRevision.load(); }

    KstrProcessor processor;
    int canvasRepaints = 0;
    std::unique_ptr<juce::Component> canvas = std::make_unique<juce::Component>();
    PolyEditor editor { processor, canvas.get() };
    PolyEditorAccess ui { editor };
};

} // namespace Kstr::TestTools

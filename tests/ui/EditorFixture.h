#pragma once

#include "editor/SettingsFile.h"
#include "engine/KstrProcessor.h"
#include "nodes/ui/NodeUIRegistry.h"
#include "tests/nodes_ui/PatchCanvasAccess.h"
#include "tests/support/MouseDriver.h"
#include "tests/ui/FakeNodeUI.h"
#include "tests/ui/KstrEditorAccess.h"
#include "tests/support/ModalHelpers.h"
#include "tests/ui/TemporaryHome.h"
#include "tools/host/TransportRunner.h"

#include <gtest/gtest.h>

namespace Kstr::TestTools
{

/** Node ids of the default patch. */
enum DefaultPatchNode
{
    clockInNode = 0,
    polygonNode = 1,
    midiOutNode = 2,
    midiInNode = 3
};

/** Fake interfaces for the default patch's types: the polygon node gets a
    display and an inspector, MIDI OUT an inspector only, MIDI IN nothing at all. */
inline void registerFakeProviders()
{
    auto& registry = NodeUIRegistry::getInstance();
    registry.registerProvider ("PolygonNode", std::make_unique<FakeProvider> (true, true));
    registry.registerProvider ("MidiOutNode", std::make_unique<FakeProvider> (false, true));
    registry.registerProvider ("ClockInNode", std::make_unique<FakeProvider> (true, true));
    registry.registerProvider ("MidiInNode", nullptr);
}

/** A processor with its transport and an editor hosting fake node parts,
    opened at 1000 x 640 with the polygon node in display 1, under a
    temporary HOME. The welcome dialog is turned off in the settings file
    unless a test fixture asks for the first start. */
class EditorFixture : public ::testing::Test
{
protected:
    EditorFixture() : EditorFixture (false) {}

    explicit EditorFixture (bool firstStart)
    {
        if (! firstStart)
        {
            EXPECT_TRUE (SettingsFile::saveShowWelcomeOff());
        }

        registerFakeProviders();
        editor = std::make_unique<KstrEditor> (processor);
        // The editor registers the real providers; the tests host fakes.
        registerFakeProviders();
        editor->selectNode (polygonNode);
        hostingLog().clear();

        // The welcome check the editor posted has run when a test starts.
        drainMessages();
    }

    ~EditorFixture() override { closeEditor(); }

    void closeEditor()
    {
        if (editor == nullptr)
            return;
        processor.editorBeingDeleted (editor.get());
        editor.reset();
    }

    /** Runs one block with the host transport playing or stopped. */
    void setPlaying (bool on)
    {
        transport.playing = on;
        transport.runBlock (64);
        ASSERT_EQ (processor.isPlaying(), on);
    }

    using Access = KstrEditorAccess;

    ViewMode mode() const { return Access::viewMode (*editor); }
    PatchCanvas& canvas() { return Access::canvas (*editor); }
    FakeDisplay* display1() { return dynamic_cast<FakeDisplay*> (Access::display1 (*editor)); }
    FakeDisplay* display2() { return dynamic_cast<FakeDisplay*> (Access::display2 (*editor)); }
    FakeInspector* inspector() { return dynamic_cast<FakeInspector*> (Access::inspector (*editor)); }

    /** A click on a title-bar button through its own mouse handlers. */
    void click (juce::Button& button) { MouseDriver (button).click (button.getLocalBounds().getCentre().toFloat()); }

    /** Where a point of the patch (canvas units) lies on the canvas, at its zoom and pan. */
    juce::Point<float> onCanvas (juce::Point<float> p) { return p * PatchCanvasAccess::zoom (canvas()) + PatchCanvasAccess::offset (canvas()); }

    /** A press and release on a node's header button (0 "1", 1 "2", 2 window) of the canvas. */
    void clickHeaderButton (int nodeId, int buttonIndex)
    {
        auto& node = *canvas().graph.findNode (nodeId);
        MouseDriver (canvas()).click (onCanvas (PatchCanvas::getHeaderButtonBounds (node, buttonIndex).getCentre()));
    }

    /** A press and release on a node's body. */
    void clickNode (int nodeId)
    {
        auto& node = *canvas().graph.findNode (nodeId);
        MouseDriver (canvas()).click (onCanvas (PatchCanvas::getNodeBounds (node).getCentre()));
    }

    TemporaryHome home; // first: it outlives the editor
    KstrProcessor processor;
    Host::TransportRunner transport { processor, 48000.0, 64 };
    std::unique_ptr<KstrEditor> editor;
};

} // namespace Kstr::TestTools

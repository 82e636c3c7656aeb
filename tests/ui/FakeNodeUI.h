#pragma once

#include "nodes/ui/NodeDisplayBase.h"
#include "nodes/ui/NodeInspectorBase.h"
#include "nodes/ui/NodeUIProvider.h"

#include <string>
#include <vector>

namespace Kstr::TestTools
{

/** What the fake node parts saw, in order, process-wide (the registry that
    owns the fake providers outlives every test). */
inline std::vector<std::string>& hostingLog()
{
    static std::vector<std::string> log;
    return log;
}

inline void logEvent (const std::string& what, int nodeId)
{
    hostingLog().push_back (what + " " + std::to_string (nodeId));
}

/** A display that reports its life and lets a test change its selection. */
class FakeDisplay : public NodeDisplayBase
{
public:
    explicit FakeDisplay (int id) : nodeId (id) { logEvent ("display made", nodeId); }
    ~FakeDisplay() override { logEvent ("display destroyed", nodeId); }

    int getSelectedIndex() const override { return selectedLayer; }
    void setCurveMode (bool on) override { curveMode = on; }

    /** What the display does when the user picks a layer in it. */
    void pickLayer (int layer, int vertex)
    {
        selectedLayer = layer;
        if (selectionChanged)
            selectionChanged (layer, vertex);
    }

    const int nodeId;
    int selectedLayer = 0;
    bool curveMode = true;
};

/** An inspector that records what the editor tells it and whether the display
    it was given is still there when it goes. */
class FakeInspector : public NodeInspectorBase
{
public:
    FakeInspector (int id, NodeDisplayBase* d) : nodeId (id), display (d), hadDisplay (d != nullptr) { logEvent ("inspector made", nodeId); }

    ~FakeInspector() override { logEvent (hadDisplay && display == nullptr ? "inspector outlived its display" : "inspector destroyed", nodeId); }

    void setSelection (int layer, int vertex) override { selection = { layer, vertex }; }
    void setCurveMode (bool on) override { curveMode = on; }
    void refreshFromNode() override { ++refreshes; }

    const int nodeId;
    juce::Component::SafePointer<NodeDisplayBase> display;
    const bool hadDisplay;
    juce::Point<int> selection { -9, -9 };
    bool curveMode = false;
    int refreshes = 0;
};

/** A provider of fake parts; each part can be left out. */
class FakeProvider : public NodeUIProvider
{
public:
    FakeProvider (bool display, bool inspector) : makesDisplay (display), makesInspector (inspector) {}

    std::unique_ptr<NodeDisplayBase> createDisplay (NodeUIContext&, int nodeId, int) override
    {
        return makesDisplay ? std::make_unique<FakeDisplay> (nodeId) : nullptr;
    }

    std::unique_ptr<NodeInspectorBase> createInspector (NodeUIContext&, int nodeId, NodeDisplayBase* d) override
    {
        return makesInspector ? std::make_unique<FakeInspector> (nodeId, d) : nullptr;
    }

    const bool makesDisplay, makesInspector;
};

/** A popup that reports its life and remembers the caption it was made with. */
class FakePopup : public juce::Component
{
public:
    FakePopup (int id, const juce::String& c) : nodeId (id), caption (c) { logEvent ("popup made", nodeId); }
    ~FakePopup() override { logEvent ("popup destroyed", nodeId); }

    const int nodeId;
    const juce::String caption;
};

/** A provider of fake parts that also makes a popup. */
class FakePopupProvider : public FakeProvider
{
public:
    using FakeProvider::FakeProvider;

    std::unique_ptr<juce::Component> createPopup (NodeUIContext&, int nodeId, const juce::String& caption) override
    {
        return std::make_unique<FakePopup> (nodeId, caption);
    }
};

} // namespace Kstr::TestTools

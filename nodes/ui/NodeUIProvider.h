#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace Kstr
{

class NodeDisplayBase;
class NodeInspectorBase;
class NodeUIContext;

/** Makes the user interface of one node type: its display (a large view in
    the editor's display columns), its inspector (the editor's right column)
    and its popup (the content of a separate node editor window). Providers
    hold no state: what they make finds its node through the context it is
    given, which outlives it. The caller owns what they create. */
class NodeUIProvider
{
public:
    virtual ~NodeUIProvider() = default;

    /** The node's display, or null when the type has none. The editor passes
        variant 0; other values are up to each display class. */
    virtual std::unique_ptr<NodeDisplayBase> createDisplay (NodeUIContext& context, int nodeId, int variant);

    /** The node's inspector. `display` is the display made for the same
        node, or null when the inspector is rebuilt on its own. */
    virtual std::unique_ptr<NodeInspectorBase> createInspector (NodeUIContext& context, int nodeId, NodeDisplayBase* display) = 0;

    /** The content of the node's editor window, or null when the type has none. */
    virtual std::unique_ptr<juce::Component> createPopup (NodeUIContext& context, int nodeId, const juce::String& caption);
};

} // namespace Kstr

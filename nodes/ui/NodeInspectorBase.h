#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** The base of every node inspector: the interface through which the editor
    drives it. Each operation does nothing unless a subclass overrides it. */
class NodeInspectorBase : public juce::Component
{
public:
    /** Follows a selection made in the display; vertex -1 means no vertex. */
    virtual void setSelection (int layer, int vertex);
    /** Follows the display's curve mode. */
    virtual void setCurveMode (bool on);
    /** Re-reads the node or the processor; the editor calls it on every tick. */
    virtual void refreshFromNode();

protected:
    NodeInspectorBase() = default;
};

} // namespace Kstr

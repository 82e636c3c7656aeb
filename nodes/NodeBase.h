#pragma once

#include "nodes/ParamInfo.h"
#include "nodes/PortInfo.h"

#include <type_traits>
#include <variant>
#include <vector>

namespace Kstr
{

/** The group a node class belongs to. Carried as data; nothing reads it. */
enum class NodeCategory : int
{
    Generator = 0, // polygon, LFO, random
    Processor = 1, // math, mixer, envelope, MIDI processors
    Converter = 2, // between rhythm, pulses, control values and MIDI
    Stream = 3,    // FUNK! send, receive and bind
    InOut = 4,     // MIDI out and in, clock in, host parameter out
    Harmony = 5,
    Monitor = 6
};

/** A node of the patch: it describes itself and computes nothing. Nodes are
    owned by a NodeGraph and live on the message thread only. */
class NodeBase
{
public:
    NodeBase() = default;
    virtual ~NodeBase() = default;

    /** The class name without the namespace, e.g. PolygonNode. */
    virtual juce::String getTypeName() const = 0;
    /** The title in capitals, e.g. "POLYGON". */
    virtual juce::String getDisplayName() const = 0;
    virtual NodeCategory getCategory() const = 0;
    /** True for nodes whose settings are a generic parameter list. */
    virtual bool isCompact() const { return false; }
    /** Inputs and outputs share one index space, 0 .. getNumPorts() - 1. */
    virtual int getNumPorts() const = 0;
    /** The port at an index; a fixed answer per class for any other index. */
    virtual PortInfo getPort (int index) const = 0;

    int id = -1;      // assigned by NodeGraph::addNode; -1 outside a graph
    float x = 100.0f; // canvas position of the left edge
    float y = 100.0f; // canvas position of the top edge
    bool selected = false;

protected:
    NodeBase (float initialX, float initialY) : x (initialX), y (initialY) {}

    JUCE_DECLARE_NON_COPYABLE (NodeBase)
};

/** A node whose settings are a self-describing list of parameters, each bound
    to a field of the node. With no parameters bound it has none: the counts,
    infos and values are the empty answers. */
class CompactNodeBase : public NodeBase
{
public:
    using NodeBase::NodeBase;

    bool isCompact() const override { return true; }

    virtual int getNumParams() const;
    /** The description at an index, the empty ParamInfo outside the range. */
    virtual ParamInfo getParamInfo (int index) const;
    /** The field as float (a toggle as 1 or 0); 0 outside the range. */
    virtual float getParam (int index) const;
    /** Stores the value clamped by the parameter's kind; outside the range,
        or for NaN (except on a toggle, which it turns off), nothing changes. */
    virtual void setParam (int index, float value);

protected:
    /** Appends a parameter that reads and writes the field, and sets the
        field to the parameter's default. The field must be a member of this
        node (nodes are not copyable, so the binding stays valid). */
    template <typename Field> void bindParam (const ParamInfo& info, Field& field)
    {
        static_assert (std::is_same_v<Field, float> || std::is_same_v<Field, int> || std::is_same_v<Field, bool>, "parameters bind float, int or bool fields");
        params.push_back ({ info, &field });
        store (params.back(), info.defaultValue);
    }

private:
    struct BoundParam
    {
        ParamInfo info;
        std::variant<float*, int*, bool*> field;
    };

    const BoundParam* boundAt (int index) const noexcept;
    static void store (const BoundParam& param, float value);

    std::vector<BoundParam> params;
};

} // namespace Kstr

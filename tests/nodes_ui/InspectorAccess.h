#pragma once

#include "nodes/ui/CompactNodeInspector.h"

namespace Kstr
{

/** Reaches the node inspectors' and displays' controls from tests. */
struct CompactNodeInspectorAccess
{
    using Row = CompactNodeInspector::ParamRow;
    static juce::Label& title (CompactNodeInspector& i) { return i.titleLabel; }
    static std::vector<std::unique_ptr<Row>>& rows (CompactNodeInspector& i) { return i.rows; }
};

} // namespace Kstr

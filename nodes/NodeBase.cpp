/*
 * Gives float access to fields of three types: boundAt resolves the index, ParamInfo limits the
 * value, and store converts it to the bound field's own type.
 */
#include "nodes/NodeBase.h"

#include <cmath>

namespace Kstr
{

const CompactNodeBase::BoundParam* CompactNodeBase::boundAt (int index) const noexcept
{
    // A negative index becomes a huge size_t, so this one comparison rejects both ends of the
    // range.
    return static_cast<size_t> (index) < params.size() ? &params[static_cast<size_t> (index)] : nullptr;
}

int CompactNodeBase::getNumParams() const
{
    return (int) params.size();
}

ParamInfo CompactNodeBase::getParamInfo (int index) const
{
    const auto* p = boundAt (index);
    return p != nullptr ? p->info : ParamInfo {};
}

float CompactNodeBase::getParam (int index) const
{
    const auto* p = boundAt (index);

    if (p == nullptr)
        return 0.0f;

    if (auto* const* f = std::get_if<float*> (&p->field))
        return **f;
    if (auto* const* i = std::get_if<int*> (&p->field))
        return (float) **i;
    return *std::get<bool*> (p->field) ? 1.0f : 0.0f;
}

void CompactNodeBase::store (const BoundParam& param, float value)
{
    if (auto* const* f = std::get_if<float*> (&param.field))
        **f = value;
    else if (auto* const* i = std::get_if<int*> (&param.field))
        **i = (int) value;
    else
        *std::get<bool*> (param.field) = value >= 0.5f;
}

void CompactNodeBase::setParam (int index, float value)
{
    const auto* p = boundAt (index);

    if (p == nullptr)
        return;

    const auto clamped = p->info.clampValue (value);

    // For all kinds but a toggle, NaN comes through clampValue unchanged and must stop here, since
    // converting it to int in store would be undefined. A toggle's NaN has already become 0.
    if (! std::isnan (clamped))
        store (*p, clamped);
}

} // namespace Kstr

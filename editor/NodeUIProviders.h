#pragma once

namespace Kstr
{

/** Registers the user-interface provider of every node type that has one in
    the process-wide registry, replacing earlier registrations of the same
    names. Every editor calls it when it is built; the registry outlives it. */
void registerNodeUIProviders();

} // namespace Kstr

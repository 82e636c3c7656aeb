#pragma once

// The names in the saved state document, which the state writer writes, the
// reader reads and the tests name. Hosts keep them in their projects and
// preset files hold them, so none of them ever changes. The root holds the
// parameter tree's parameter elements (as the framework writes them) and eight
// layer elements; a layer holds a step element a step and one curve element,
// which holds a point element a point.
namespace Kstr::StateId
{

// Elements
inline constexpr const char* root = "KESTRUNE"; // also the parameter tree's type
inline constexpr const char* param = "PARAM";
inline constexpr const char* layer = "layer";
inline constexpr const char* step = "v";
inline constexpr const char* curve = "curve";
inline constexpr const char* point = "p";

/** Attributes of the root. */
namespace Root
{
inline constexpr const char* stateVersion = "stateVersion";
inline constexpr const char* customMult = "customMult";
inline constexpr const char* swing = "swing";
inline constexpr const char* seqMode = "seqMode";
} // namespace Root

/** Attributes of a parameter element. */
namespace Param
{
inline constexpr const char* id = "id";
inline constexpr const char* value = "value";
} // namespace Param

/** Attributes of a layer element. */
namespace Layer
{
inline constexpr const char* index = "i";
inline constexpr const char* count = "cnt";
inline constexpr const char* rotation = "rot";
inline constexpr const char* note = "note";
inline constexpr const char* channel = "ch";
inline constexpr const char* velocity = "vel";
inline constexpr const char* gate = "gate";
inline constexpr const char* mute = "mute";
inline constexpr const char* solo = "solo";
inline constexpr const char* pulses = "pulses";
inline constexpr const char* colour = "color";
inline constexpr const char* name = "name";
inline constexpr const char* repulsor = "repulsor";
inline constexpr const char* locked = "locked";
inline constexpr const char* phaseScatter = "phSc";
inline constexpr const char* phaseSeed = "phSd";
inline constexpr const char* velocityScatter = "velSc";
inline constexpr const char* velocitySeed = "velSd";
inline constexpr const char* gateScatter = "gtSc";
inline constexpr const char* gateSeed = "gtSd";
inline constexpr const char* probabilityScatter = "prSc";
inline constexpr const char* probabilitySeed = "prSd";
} // namespace Layer

/** Attributes of a step element. */
namespace Step
{
inline constexpr const char* phase = "p";
inline constexpr const char* offset = "r";
inline constexpr const char* probability = "prob";
inline constexpr const char* jitter = "jit";
inline constexpr const char* active = "on";
inline constexpr const char* level = "lvl";
inline constexpr const char* velocityOverride = "vo";
inline constexpr const char* gateOverride = "go";
} // namespace Step

/** Attributes of the curve element. */
namespace Curve
{
inline constexpr const char* enabled = "en";
inline constexpr const char* smoothLoop = "sl";
inline constexpr const char* style = "style";
inline constexpr const char* invert = "inv";
inline constexpr const char* rangeMin = "rMin";
inline constexpr const char* rangeMax = "rMax";
inline constexpr const char* outputChannel = "outCh";
} // namespace Curve

/** Attributes of a curve point element. */
namespace Point
{
inline constexpr const char* phase = "ph";
inline constexpr const char* level = "lv";
inline constexpr const char* linked = "vtx";
inline constexpr const char* vertexIndex = "vi";
inline constexpr const char* handleOut = "hOut";
inline constexpr const char* handleIn = "hIn";
inline constexpr const char* tension = "ten";
} // namespace Point

} // namespace Kstr::StateId

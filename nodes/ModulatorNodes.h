#pragma once

#include "nodes/DescribedNode.h"

namespace Kstr
{

/** Four gained control inputs into one output. */
class MixerNode : public DescribedCompactNode
{
public:
    MixerNode();
    static const NodeDescription& typeDescription();

    float gains[4]; // parameters 0-3, "gain_a" .. "gain_d"
};

/** A low-frequency oscillator. */
class LfoNode : public DescribedCompactNode
{
public:
    LfoNode();
    static const NodeDescription& typeDescription();

    int shape;   // parameter 0: 0 SINE, 1 TRI, 2 SAW, 3 SQR, 4 RND
    float rate;  // parameter 1, Hz
    float depth; // parameter 2
    float phase; // parameter 3
};

/** An attack-decay-sustain-release envelope started by a trigger. */
class EnvelopeNode : public DescribedCompactNode
{
public:
    EnvelopeNode();
    static const NodeDescription& typeDescription();

    float attack;  // parameter 0
    float decay;   // parameter 1
    float sustain; // parameter 2
    float release; // parameter 3
};

/** Samples its control input on each clock pulse. */
class SampleHoldNode : public DescribedCompactNode
{
public:
    SampleHoldNode();
    static const NodeDescription& typeDescription();
};

/** Quantizes a control value to a number of steps. */
class QuantizeNode : public DescribedCompactNode
{
public:
    QuantizeNode();
    static const NodeDescription& typeDescription();

    int steps; // parameter 0
};

/** A random value and gate on each trigger. */
class RandomNode : public DescribedCompactNode
{
public:
    RandomNode();
    static const NodeDescription& typeDescription();

    float minValue; // parameter 0
    float maxValue; // parameter 1
    float density;  // parameter 2
};

} // namespace Kstr

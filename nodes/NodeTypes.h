#pragma once

// Every node class of the patch model.
#include "nodes/ConverterNodes.h"
#include "nodes/FunkNodes.h"
#include "nodes/HarmonyNode.h"
#include "nodes/IoNodes.h"
#include "nodes/MathNode.h"
#include "nodes/MidiNodes.h"
#include "nodes/ModulatorNodes.h"
#include "nodes/PolygonNode.h"

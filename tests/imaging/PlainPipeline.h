#pragma once

#include "pipeline/Pipeline.h"

#include <cstdint>

namespace edgewise::plain {

// The outline pipeline written out step by step with every 32-bit operation checked in 64 bits:
// no planes, no borders, no tables, settings read at each use. The real ProcessImage must agree
// with it pixel for pixel and error for error.
RunOutcome PlainProcessImage(PipelineImages images, const OutlineSettings& settings,
                             const PipelineHooks& hooks);

// The level search for one channel value: the smallest k from 1 to N with v < k * 255 div N gives
// (k - 1) * 255 div N, no such k leaves v alone; throws "Integer overflow" where the 32-bit level
// test would.
int PlainLevel(int value, std::int32_t converting);

} // namespace edgewise::plain

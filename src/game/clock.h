// The two clocks and the computer's per-move time limit.
#pragma once

#include <cstdint>

namespace vellara {

// Timer1's handler, once a second.
void ClockTick();

// Seconds the computer thinks per move for the current TimeLimit.
std::int32_t MoveTimeLimit();

}  // namespace vellara

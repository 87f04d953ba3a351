// The step size guided breeding carries from one breeding step to the next.
#pragma once

// What guided breeding carries from one step to the next: the size of its moves. It is a
// function of the marks alone, so replaying a run's steps gives it back exactly; the run also
// records it with each step so that Undo can put it back.
struct GuidedState {
  double stepScale = 1.0;  // multiplies every move; kept within kMinStepScale..kMaxStepScale
};
inline constexpr double kMinStepScale = 0.3;
inline constexpr double kMaxStepScale = 2.0;

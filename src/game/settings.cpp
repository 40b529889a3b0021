/*
 * Gives the default values and the step rule for each setting a click changes. Each Cycle function
 * moves one field to its next value and wraps at the end. A few fields depend on others: TimeLimit
 * follows Difficulty, and the classic board remembers its last shown style.
 */
#include "game/settings.h"

#include "game/levels.h"

namespace vellara {
namespace {

// 1 becomes 2, and 2 or anything above becomes 1.
void CycleTwo(std::int32_t& value) {
  value = value + 1 > 2 ? 1 : value + 1;
}

}  // namespace

void DefaultSettings(GameSettings& settings) {
  settings.Army = 1;
  settings.Difficulty = 1;
  settings.TimeLimit = 1;
  settings.VellaraMode.store(2, std::memory_order_relaxed);
  settings.Background = 1;
  settings.ClassicBoard = 1;
  settings.Music = 1;
  settings.SoundEffects = 1;
  settings.Orientation = 2;
  settings.LastClassicStyle = 2;
  settings.BestVariant = 2;
  settings.Speech = 2;
}

VellaraRule RuleOf(const GameSettings& settings) {
  return VellaraRule::Following(settings.VellaraMode);
}

bool VellaraModeOn(const GameSettings& settings) {
  return settings.VellaraMode.load(std::memory_order_relaxed) == 1;
}

void CycleArmy(GameSettings& settings) {
  CycleTwo(settings.Army);
}

// Example: going from 1 (Time Limit) to 2, the first level, sets TimeLimit to 0. Past the last
// level, LevelOf gives null and both fields return to 1.
void CycleDifficulty(GameSettings& settings) {
  ++settings.Difficulty;
  if (LevelOf(settings.Difficulty) != nullptr) {
    settings.TimeLimit = 0;
  } else {
    settings.Difficulty = 1;
    settings.TimeLimit = 1;
  }
}

void CycleTimeLimit(GameSettings& settings) {
  // The levels carry no time limit, so TimeLimit only moves while Difficulty is 1. It goes up to 7
  // and then wraps to 1, never to 0.
  if (settings.Difficulty != 1) return;
  ++settings.TimeLimit;
  if (settings.TimeLimit > 7 || settings.TimeLimit < 1) settings.TimeLimit = 1;
}

void CycleVellaraMode(GameSettings& settings) {
  const std::int32_t value = settings.VellaraMode.load(std::memory_order_relaxed);
  settings.VellaraMode.store(value + 1 > 2 ? 1 : value + 1, std::memory_order_relaxed);
}

void CycleBackground(GameSettings& settings) {
  ++settings.Background;
  if (settings.Background > kBackgrounds || settings.Background < 1) settings.Background = 1;
}

void CycleClassicBoard(GameSettings& settings) {
  ++settings.ClassicBoard;
  if (settings.ClassicBoard > 3 || settings.ClassicBoard < 1) settings.ClassicBoard = 1;
  // Only 2 or 3 is remembered, so ToggleClassicBoard can bring back the style last shown.
  if (settings.ClassicBoard > 1) settings.LastClassicStyle = settings.ClassicBoard;
}

void CycleMusic(GameSettings& settings) {
  CycleTwo(settings.Music);
}
void CycleSoundEffects(GameSettings& settings) {
  CycleTwo(settings.SoundEffects);
}
void CycleOrientation(GameSettings& settings) {
  CycleTwo(settings.Orientation);
}
void CycleBestVariant(GameSettings& settings) {
  CycleTwo(settings.BestVariant);
}

void CycleSpeech(GameSettings& settings) {
  CycleTwo(settings.Speech);
}

void ToggleClassicBoard(GameSettings& settings) {
  settings.ClassicBoard = settings.ClassicBoard == 1 ? settings.LastClassicStyle : 1;
}

}  // namespace vellara

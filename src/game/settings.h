// The player's settings: one record with its defaults and the cycling rule of every field.
// Nothing is saved; every start of the program begins with the defaults. The match owns the
// record.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/vellara_rule.h"

namespace vellara {

// Every field but TimeLimit counts from 1. VellaraMode is read by the analysis thread,
// hence atomic; everything else belongs to the window's thread.
struct GameSettings {
  std::int32_t Army = 1;                     // 1 Blondes, 2 Brunettes
  std::int32_t Difficulty = 1;               // 1 Time Limit, 2.. the levels (levels.h)
  std::int32_t TimeLimit = 1;                // 0 None, 1 "3 sec/move" .. 7 "5 min/move"
  std::atomic<std::int32_t> VellaraMode{2};  // 1 Yes, 2 No
  std::int32_t Background = 1;               // 1 Fortress, 2 Town, 3 Library
  std::int32_t ClassicBoard = 1;             // 1 None, 2 Wood, 3 Marble
  std::int32_t Music = 1;                    // 1 Yes, 2 No
  std::int32_t SoundEffects = 1;             // 1 Yes, 2 No
  std::int32_t Orientation = 2;              // classic board: 2 Blondes at the bottom, 1 turned
  std::int32_t LastClassicStyle = 2;         // 2 or 3, brought back by toolbar button 4
  std::int32_t BestVariant = 2;              // 1 Yes, 2 No
  std::int32_t Speech = 2;                   // 1 Yes, 2 No: moves and squares spoken (F2)
};

// The backgrounds the "Background" row cycles through: Fortress, Town and Library.
inline constexpr std::int32_t kBackgrounds = 3;

// Stores the defaults.
void DefaultSettings(GameSettings& settings);

// Vellara Mode as the engine's positions read it: the live setting.
VellaraRule RuleOf(const GameSettings& settings);
bool VellaraModeOn(const GameSettings& settings);

// One rule per click. Two-valued fields go 1 -> 2 -> 1.
void CycleArmy(GameSettings& settings);
void CycleDifficulty(GameSettings& settings);  // a level sets TimeLimit 0; wrapping to 1 sets 1
void CycleTimeLimit(GameSettings& settings);   // only while Difficulty is 1: 1..7, never 0
void CycleVellaraMode(GameSettings& settings);
void CycleBackground(GameSettings& settings);    // 1 -> 2 -> 3 -> 1
void CycleClassicBoard(GameSettings& settings);  // 1..3; a shown style is remembered
void CycleMusic(GameSettings& settings);  // the value only; stopping the music is the audio rule's
void CycleSoundEffects(GameSettings& settings);
void CycleOrientation(GameSettings& settings);  // toolbar button 1
void CycleBestVariant(GameSettings& settings);
void CycleSpeech(GameSettings& settings);         // the key F2; the voice's answer is the scene's
void ToggleClassicBoard(GameSettings& settings);  // toolbar button 4: hide, or show the last style

}  // namespace vellara

/*
 * Saves a game as versioned key = value text and reads it back, refusing damaged or newer files.
 * Writing stores the start as a FEN, every move in coordinate text including those taken back, the
 * count on the board and the clocks. Reading collects all keys first, then checks them in
 * dependency order. The mode comes before the start and the moves, which are both checked under
 * it, and the replayed moves come before the on-board count that they bound.
 */
#include "game/saved_game.h"
#include "game/key_value_text.h"

#include <charconv>
#include <map>
#include <memory>

#include "engine/fen.h"
#include "engine/notation.h"
#include "engine/position.h"
#include "game/pgn.h"
#include "game/settings_file.h"

namespace vellara {
namespace {

// ArmyOf accepts only these exact lower-case words.
constexpr std::string_view kArmies[2] = {"blondes", "brunettes"};

std::string_view ArmyWord(Army army) {
  return kArmies[army == kBlondes ? 0 : 1];
}

std::optional<Army> ArmyOf(std::string_view word) {
  if (word == kArmies[0]) return kBlondes;
  if (word == kArmies[1]) return kBrunettes;
  return std::nullopt;
}

// The whole word must be a decimal number in 0 .. high: "12" passes, while "12s", "-3", an empty
// word or a value above high give nullopt.
std::optional<std::int32_t> Count(std::string_view word, std::int32_t high) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > high)
    return std::nullopt;
  return value;
}

// "YYYY.MM.DD" with digits or "?", as the PGN Date tag takes it.
bool IsDate(std::string_view word) {
  if (word.size() != 10) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const bool dot = i == 4 || i == 7;
    if (dot ? word[i] != '.' : !((word[i] >= '0' && word[i] <= '9') || word[i] == '?'))
      return false;
  }
  return true;
}

SavedGameRead Damaged(std::string problem) {
  // The flag stays false, since only a newer version sets it.
  return {std::nullopt, false, std::move(problem)};
}

// The moves replayed from the start, each one of the engine's legal moves.
std::string ReplayMoves(std::string_view text, SavedGame& game) {
  // One engine position is reused and reloaded before each move.
  const auto position = std::make_unique<EnginePosition>();
  const VellaraRule rule = VellaraRule::Fixed(game.vellaraMode);
  BoardSnapshot board = game.start.squares;
  Army side = game.start.side;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    // Tokens are split on spaces only; runs of spaces give empty tokens, which are skipped.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view token = text.substr(at, end - at);
    at = end;
    if (token.empty()) continue;
    // Checked before each move is added, so at most kSavedGameMaxMoves moves are read.
    if (game.moves.size() >= kSavedGameMaxMoves) return "more moves than a game has";
    LoadPosition(*position, board, side, rule);
    std::optional<EngineMove> found;
    // A token must equal the coordinate text of one of the engine's legal moves, and the first
    // equal one is taken.
    for (int i = 0; i < MoveCount(*position) && !found; ++i) {
      const EngineMove move = MoveAt(*position, i);
      if (CoordinateText(move) == token) found = move;
    }
    if (!found) {
      // Moves are numbered from 1 in the message, and the token is cut to eight characters.
      return "move " + std::to_string(game.moves.size() + 1) + " \"" +
             std::string(token.substr(0, 8)) + "\" cannot be played there";
    }
    game.moves.push_back(*found);
    board = ApplyGameMove(board, side, *found);
    side = static_cast<Army>(-side);
  }
  return {};
}

}  // namespace

std::string WriteSavedGame(const SavedGame& game) {
  KeyValueText out(kSavedGameHeader, kSavedGameVersion);
  const auto line = [&out](std::string_view key, std::string_view value) { out.Line(key, value); };
  Army toMove = game.start.side;
  // Flips the start side once per move on the board: three moves from the Blondes leave the
  // Brunettes. ReadSavedGame repeats this and refuses a file whose to-move differs.
  for (std::int32_t i = 0; i < game.onBoard; ++i) toMove = static_cast<Army>(-toMove);
  line("date", game.start.date);
  line("player", ArmyWord(game.start.playerArmy));
  line("vellara-mode", game.vellaraMode ? "yes" : "no");
  line("difficulty", SettingWord("difficulty", game.difficulty));
  line("time-limit", SettingWord("time-limit", game.timeLimit));
  // Stored with PgnFen, so the castlings written are those the board allows.
  line("start", PgnFen(game.start.squares, game.start.side));
  std::string moves;
  for (const EngineMove& move : game.moves) {
    if (!moves.empty()) moves += ' ';
    moves += CoordinateText(move);
  }
  // All moves are written, those taken back too; on-board says how many are in play.
  line("moves", moves);
  line("on-board", std::to_string(game.onBoard));
  line("to-move", ArmyWord(toMove));
  line("blondes-seconds", std::to_string(game.blondesSeconds));
  line("brunettes-seconds", std::to_string(game.brunettesSeconds));
  line("move-seconds", std::to_string(game.moveSeconds));
  return out.Text();
}

SavedGameRead ReadSavedGame(std::string_view text) {
  std::map<std::string_view, std::string_view> values;
  std::size_t at = 0;
  bool first = true;
  // With <=, text without a final newline still yields its last line, and empty text yields one
  // empty line, which fails the header check.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = TrimmedBlanks(text.substr(at, end - at));
    at = end + 1;
    if (first) {
      first = false;
      const std::string_view header = kSavedGameHeader;
      // The first line must be the header, a space, then a version of at least 1; a missing space
      // or number means the text is not a saved game.
      if (line.substr(0, header.size()) != header || line.size() <= header.size() ||
          line[header.size()] != ' ')
        return Damaged("not a saved game");
      const std::optional<std::int32_t> version =
          Count(TrimmedBlanks(line.substr(header.size())), 1 << 30);
      if (!version || *version < 1) return Damaged("not a saved game: its version is no number");
      // A newer version is refused with the flag set, which tells it apart from a damaged file.
      if (*version > kSavedGameVersion)
        return {std::nullopt, true,
                std::string("version ") + std::to_string(*version) +
                    ", written by a newer version of the game"};
      continue;
    }
    // Blank lines and lines starting with '#' are skipped.
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return Damaged("a line is no \"key = value\"");
    // Unknown keys may be a later version's; a key given twice keeps its last value.
    values[TrimmedBlanks(line.substr(0, equals))] = TrimmedBlanks(line.substr(equals + 1));
  }

  const auto value = [&](std::string_view key) -> std::optional<std::string_view> {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
  // Every key that WriteSavedGame writes must be present, and a missing one makes the file
  // damaged.
  for (const std::string_view key :
       {"date", "player", "vellara-mode", "difficulty", "time-limit", "start", "moves", "on-board",
        "to-move", "blondes-seconds", "brunettes-seconds", "move-seconds"}) {
    if (!value(key)) return Damaged(std::string("no \"") + std::string(key) + "\" line");
  }

  SavedGame game;
  // A malformed date is replaced by the unknown date rather than refused.
  game.start.date = IsDate(*value("date")) ? std::string(*value("date")) : "????.??.??";
  const std::optional<Army> player = ArmyOf(*value("player"));
  if (!player) return Damaged("no army for the player");
  game.start.playerArmy = *player;
  const std::string_view mode = *value("vellara-mode");
  if (mode != "yes" && mode != "no") return Damaged("Vellara Mode neither yes nor no");
  game.vellaraMode = mode == "yes";
  const std::optional<std::int32_t> difficulty = SettingValue("difficulty", *value("difficulty"));
  const std::optional<std::int32_t> limit = SettingValue("time-limit", *value("time-limit"));
  // Both settings must be known words, difficulty 1 must go with a nonzero time limit, and every
  // other difficulty with limit 0.
  if (!difficulty || !limit || (*difficulty == 1) != (*limit != 0))
    return Damaged("no level the game has");
  game.difficulty = *difficulty;
  game.timeLimit = *limit;

  const FenResult start = ParseFen(*value("start"));
  if (!start.position) return Damaged("the start: " + start.error);
  // The start must be playable under the file's own mode.
  const std::string problem = PlayabilityProblem(start.position->snapshot, start.position->side,
                                                 VellaraRule::Fixed(game.vellaraMode));
  if (!problem.empty()) return Damaged("the start: " + problem);
  game.start.squares = start.position->snapshot;
  game.start.side = start.position->side;

  // ReplayMoves reads game.vellaraMode and game.start, so both are set before it runs.
  const std::string replay = ReplayMoves(*value("moves"), game);
  if (!replay.empty()) return Damaged(replay);
  // on-board may be 0 .. the number of moves replayed; 5 with four moves is refused.
  const std::optional<std::int32_t> onBoard =
      Count(*value("on-board"), static_cast<std::int32_t>(game.moves.size()));
  if (!onBoard) return Damaged("more moves on the board than in the game");
  game.onBoard = *onBoard;
  Army toMove = game.start.side;
  for (std::int32_t i = 0; i < game.onBoard; ++i) toMove = static_cast<Army>(-toMove);
  // A to-move that is missing, unknown or the other army is refused.
  if (ArmyOf(*value("to-move")) != toMove) return Damaged("the side to move does not follow");

  const std::optional<std::int32_t> blondes =
      Count(*value("blondes-seconds"), kSavedGameMaxSeconds);
  const std::optional<std::int32_t> brunettes =
      Count(*value("brunettes-seconds"), kSavedGameMaxSeconds);
  const std::optional<std::int32_t> move = Count(*value("move-seconds"), kSavedGameMaxSeconds);
  // Each clock must be a whole number of seconds in 0 .. kSavedGameMaxSeconds.
  if (!blondes || !brunettes || !move) return Damaged("a clock out of range");
  game.blondesSeconds = *blondes;
  game.brunettesSeconds = *brunettes;
  game.moveSeconds = *move;
  return {std::move(game), false, {}};
}

}  // namespace vellara

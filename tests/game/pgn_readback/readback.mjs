// Reads the game's PGN back with chess.js, one game per JSON line on standard input (as
// vellara-pgn-games writes them). A game whose moves are all legal in standard chess
// (replayed as coordinates from its start) must load with loadPgn and give the same moves,
// move for move; without Vellara Mode, also the same SAN texts. Every game must carry the
// Variant tag and the comment with the game's own rules.
//
//   vellara-pgn-games | node readback.mjs
import { Chess } from 'chess.js';
import { readFileSync } from 'node:fs';

const lines = readFileSync(0, 'utf8').split('\n').filter((l) => l.trim() !== '');
let passed = 0;
let failed = 0;
let standard = 0;

function fail(name, why) {
  failed += 1;
  console.log(`FAIL ${name}: ${why}`);
}

function standardSans(fen, moves) {
  const chess = new Chess(fen);
  const sans = [];
  for (const m of moves) {
    try {
      const made = chess.move({ from: m.slice(0, 2), to: m.slice(2, 4), promotion: m[4] });
      sans.push(made.san);
    } catch {
      return null;  // not a legal move in standard chess
    }
  }
  return sans;
}

for (const line of lines) {
  const game = JSON.parse(line);
  const flat = game.pgn.replace(/\s+/g, ' ');  // the comment wraps over lines
  const rules = flat.includes('[Variant "Vellara Chess') &&
    flat.includes('{Vellara Chess rules: no en passant; castling is judged from the board') &&
    (!game.vellara || (flat.includes('[Variant "Vellara Chess, Vellara Mode"]') &&
      flat.includes('Vellara Mode: queens also jump like knights.}')));
  if (!rules) {
    fail(game.name, 'no Variant tag or rules comment');
    continue;
  }
  const sans = standardSans(game.fen, game.moves);
  if (sans === null) {
    passed += 1;  // uses the game's own rules: the tag and comment are what it needs
    continue;
  }
  standard += 1;
  const reader = new Chess();
  try {
    reader.loadPgn(game.pgn);
  } catch (error) {
    fail(game.name, `loadPgn: ${error.message}\n${game.pgn}`);
    continue;
  }
  const read = reader.history({ verbose: true });
  const coordinates = read.map((m) => m.from + m.to + (m.promotion ?? ''));
  if (JSON.stringify(coordinates) !== JSON.stringify(game.moves)) {
    fail(game.name, `moves read back ${coordinates.join(' ')}, played ${game.moves.join(' ')}`);
    continue;
  }
  if (!game.vellara) {
    const ours = read.map((m) => m.san);
    const words = game.pgn.replace(/\{[^}]*\}/g, ' ').replace(/^\[.*$/gm, ' ')
      .split(/\s+/).filter((w) => w && !/^\d+\.+$/.test(w) && !/^(1-0|0-1|1\/2-1\/2|\*)$/.test(w));
    if (JSON.stringify(words) !== JSON.stringify(sans)) {
      fail(game.name, `SAN written ${words.join(' ')}, chess.js ${sans.join(' ')}`);
      continue;
    }
    if (JSON.stringify(ours) !== JSON.stringify(sans)) {
      fail(game.name, 'chess.js read other SAN than it writes');
      continue;
    }
  }
  passed += 1;
}
console.log(`${standard} of ${lines.length} games also legal in standard chess, read back move for move`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && lines.length > 0 && standard > 0 ? 0 : 1);

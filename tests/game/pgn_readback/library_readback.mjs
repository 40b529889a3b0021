// Reads a library of games (games.pgn, as the game appends to it) with chess.js: the file
// must hold as many games as were added, in order, each with a Termination tag; every game
// whose moves are all legal in standard chess must load with loadPgn and give the same
// moves, move for move.
//
//   node library_readback.mjs games.pgn < expected-games.jsonl
import { Chess } from 'chess.js';
import { readFileSync } from 'node:fs';

const expected = readFileSync(0, 'utf8').split('\n').filter((l) => l.trim() !== '')
  .map((l) => JSON.parse(l));
const library = readFileSync(process.argv[2], 'utf8');
// Every game begins with its Event tag at the start of a line.
const games = library.split(/^(?=\[Event )/m).filter((g) => g.trim() !== '');
let passed = 0;
let failed = 0;
let standard = 0;

function fail(name, why) {
  failed += 1;
  console.log(`FAIL ${name}: ${why}`);
}

if (games.length !== expected.length) {
  fail('library', `${games.length} games in the file, ${expected.length} added`);
}
for (let i = 0; i < Math.min(games.length, expected.length); ++i) {
  const game = expected[i];
  const pgn = games[i];
  if (!/^\[Termination "(normal|abandoned)"\]$/m.test(pgn)) {
    fail(game.name, 'no Termination tag');
    continue;
  }
  const replay = new Chess(game.fen);
  let legal = true;
  for (const m of game.moves) {
    try {
      replay.move({ from: m.slice(0, 2), to: m.slice(2, 4), promotion: m[4] });
    } catch {
      legal = false;  // the game's own rules: the single read-back checks its tags
      break;
    }
  }
  if (!legal) {
    passed += 1;
    continue;
  }
  standard += 1;
  const reader = new Chess();
  try {
    reader.loadPgn(pgn);
  } catch (error) {
    fail(game.name, `loadPgn: ${error.message}`);
    continue;
  }
  const read = reader.history({ verbose: true }).map((m) => m.from + m.to + (m.promotion ?? ''));
  if (JSON.stringify(read) !== JSON.stringify(game.moves)) {
    fail(game.name, `moves read back ${read.join(' ')}, played ${game.moves.join(' ')}`);
    continue;
  }
  passed += 1;
}
console.log(`${standard} of ${games.length} games in the library legal in standard chess, read back move for move`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && standard > 0 ? 0 : 1);

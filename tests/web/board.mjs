// Reading the board from the driver's state: which two tiles can be linked
// (one to three straight segments through free cells, the ring around the
// grid counting as free), found the way a player would look for them.

const STEPS = [[0, 1], [0, -1], [1, 0], [-1, 0]];

function tilesInPlay(board) {
  return board.tiles.filter((t) => t.inPlay);
}

// True when a path with at most two turns joins a and b.
function linkable(board, a, b) {
  const occupied = new Set(tilesInPlay(board).map((t) => `${t.row},${t.col}`));
  const inside = (r, c) => r >= -1 && r <= board.rows && c >= -1 && c <= board.cols;
  // Breadth-first over (cell, heading), counting turns.
  const best = new Map();
  const queue = [];
  for (let d = 0; d < 4; d++) queue.push({ r: a.row, c: a.col, d, turns: 0 });
  while (queue.length) {
    const { r, c, d, turns } = queue.shift();
    const nr = r + STEPS[d][0];
    const nc = c + STEPS[d][1];
    if (!inside(nr, nc)) continue;
    if (nr === b.row && nc === b.col) return true;
    if (occupied.has(`${nr},${nc}`)) continue;
    for (let e = 0; e < 4; e++) {
      const t = turns + (e === d ? 0 : 1);
      const key = `${nr},${nc},${e}`;
      if (t > 2 || (best.has(key) && best.get(key) <= t)) continue;
      best.set(key, t);
      queue.push({ r: nr, c: nc, d: e, turns: t });
    }
  }
  return false;
}

// A pair of tiles in play with the same picture that a link joins, or null.
export function findLinkablePair(board) {
  const tiles = tilesInPlay(board).filter((t) => !t.locked);
  for (let i = 0; i < tiles.length; i++) {
    for (let j = i + 1; j < tiles.length; j++) {
      if (tiles[i].id === tiles[j].id && linkable(board, tiles[i], tiles[j])) return [tiles[i], tiles[j]];
    }
  }
  return null;
}

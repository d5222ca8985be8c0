#!/usr/bin/env python3
"""Prints the moves that solve the shop shift's fifteen puzzle as a player would make them.

Reads the driver's `dump-ui` output taken once the shift has started (the tiles are the world objects under
World/GameControl, captioned 1 to 15) and prints one driver line per move: `tap N` by default, or, with
--drag, a drag from the tile to the empty cell in screen pixels. A script whose board comes from a fixed
--seed keeps these lines; when the game's chance changes, play the script up to the shift with a
`dump-ui` and paste the new lines in.

    build/budni --headless --seed 1 --script S.txt | python3 scripts/puzzle-moves.py [--drag]
"""
import heapq
import sys


def read_board(lines):
    tiles = []
    for line in lines:
        cols = line.rstrip("\n").split("\t")
        if len(cols) < 4 or cols[2] != "world" or "/GameControl/" not in cols[0] or not cols[1].isdigit():
            continue
        corner, size = cols[3].split(" ")
        x, y = (int(v) for v in corner.split(","))
        w, h = (int(v) for v in size.split("x"))
        tiles.append((int(cols[1]), x + w / 2, y + h / 2))
    if len(tiles) != 15:
        sys.exit("puzzle-moves: expected the 15 tiles of one started shift in the dump, found %d" % len(tiles))
    columns = cluster(sorted({round(t[1]) for t in tiles}))
    rows = cluster(sorted({round(t[2]) for t in tiles}))

    def index(values, v):
        return min(range(len(values)), key=lambda i: abs(values[i] - v))

    board = [0] * 16
    for number, cx, cy in tiles:
        board[index(rows, cy) * 4 + index(columns, cx)] = number
    return board, columns, rows


def cluster(values):
    groups = []
    for v in values:
        if groups and v - groups[-1][-1] < 20:
            groups[-1].append(v)
        else:
            groups.append([v])
    centres = [sum(g) / len(g) for g in groups]
    if len(centres) == 3:  # one row or column holds only the empty cell: step on by the pitch
        pitch = min(b - a for a, b in zip(centres, centres[1:]))
        gaps = [b - a for a, b in zip(centres, centres[1:])]
        if max(gaps) > pitch * 1.5:
            i = gaps.index(max(gaps))
            centres.insert(i + 1, centres[i] + pitch)
        elif centres[0] > pitch:
            centres = [centres[0] - pitch] + centres
        else:
            centres.append(centres[-1] + pitch)
    if len(centres) != 4:
        sys.exit("puzzle-moves: the tiles do not stand on a 4 x 4 board")
    return centres


def heuristic(board):
    h = 0
    for i, n in enumerate(board):
        if n:
            h += abs(i // 4 - (n - 1) // 4) + abs(i % 4 - (n - 1) % 4)
    return h


def solve(board):
    start = tuple(board)
    goal = tuple(list(range(1, 16)) + [0])
    seen = {start: None}
    queue = [(2 * heuristic(start), 0, start)]
    while queue:
        _, g, state = heapq.heappop(queue)
        if state == goal:
            break
        empty = state.index(0)
        r, c = divmod(empty, 4)
        for dr, dc in ((0, 1), (0, -1), (1, 0), (-1, 0)):
            nr, nc = r + dr, c + dc
            if 0 <= nr < 4 and 0 <= nc < 4:
                nxt = list(state)
                j = nr * 4 + nc
                nxt[empty], nxt[j] = nxt[j], 0
                nxt = tuple(nxt)
                if nxt not in seen:
                    seen[nxt] = (state, state[j])
                    heapq.heappush(queue, (g + 1 + 2 * heuristic(nxt), g + 1, nxt))
    moves = []
    state = goal
    while seen[state]:
        state, tile = seen[state]
        moves.append((tile, state))
    return list(reversed(moves))


def main():
    board, columns, rows = read_board(sys.stdin.readlines())
    drag = "--drag" in sys.argv[1:]
    moves = solve(board)
    print("# %d moves" % len(moves))
    for tile, before in moves:
        if not drag:
            print("tap %d" % tile)
            continue
        at, empty = before.index(tile), before.index(0)
        print("drag %d %d %d %d 0.2  # %d" % (columns[at % 4], rows[at // 4], columns[empty % 4], rows[empty // 4], tile))


if __name__ == "__main__":
    main()

// Jigsaw cuts for the puzzle pictures. A picture (340 x 620 reference px,
// y down) is cut into rows of cells; every edge shared by two cells gets a
// round tab that pokes into one of them. The cut depends on the piece count
// (5: 2 + 2 + 1 rows, 6: 2 x 3, 8: 2 x 4) and, through a seeded jitter of the
// cell borders and the tabs, on the picture number.
#pragma once

#include <string>
#include <vector>

namespace baker::mg {

inline constexpr double kPuzzleW = 340, kPuzzleH = 620;

struct PuzzlePiece {
    std::string outline;   // closed SVG path in picture coordinates
    int x0, y0, x1, y1;    // whole-pixel box holding the piece and its tabs
};

// Pieces in game order: top row first, left to right.
// Throws std::runtime_error for a piece count without a layout.
std::vector<PuzzlePiece> cut_puzzle(int picture, int pieces);

}  // namespace baker::mg

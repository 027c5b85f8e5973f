#pragma once
// The stamps written out literally, one visit at a time: 4b^2 visits
// with a division each, floating-point repeats for the tile. Far too slow to
// paint with; kept as the oracle the fast stamps are checked against (tests)
// and as the baseline the benchmark compares with.
#include "game/paint/paint_canvas.h"

namespace nail::reference {

void DrawCircle(PaintCanvas& c, int x, int y);
void DrawPatternCircle(PaintCanvas& c, int x, int y);
void DrawEmulsionCircle(PaintCanvas& c, int x, int y);
void EraseWithImage(PaintCanvas& c, int x, int y);
// A spaced line of reference discs.
void DrawLine(PaintCanvas& c, float x0, float y0, float x1, float y1);

}  // namespace nail::reference

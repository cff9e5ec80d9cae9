// Pixels and lines set in the one-bit pictures of picture buttons.
#include "itools/raster_bild.h"

#include <cstdlib>

// Sets bits in a packed one-bit picture; the line walker passes each position to the point setter,
// whose bounds test clips lines.
void Raster_Punkt(unsigned char* bits, int bytes_per_row, int w, int h, int x, int y)
{
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    bits[y * bytes_per_row + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
}

void Raster_Linie(unsigned char* bits, int bytes_per_row, int w, int h, int x1, int y1, int x2,
                  int y2)
{
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Raster_Punkt(bits, bytes_per_row, w, h, x1, y1);
        if (x1 == x2 && y1 == y2) break;
        // Both tests need the error from before either step. From (0,0) to (2,1) this sets (0,0),
        // (1,1), (2,1).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// One-bit pictures of picture buttons (RasterPicture bits: rows top to bottom, bit 7 of a byte
// the leftmost pixel). Pixels outside the w x h picture are left out.
#ifndef RASTER_BILD_H
#define RASTER_BILD_H

void Raster_Punkt(unsigned char* bits, int bytes_per_row, int w, int h, int x, int y);
// A line of pixels from (x1, y1) to (x2, y2), both ends included.
void Raster_Linie(unsigned char* bits, int bytes_per_row, int w, int h, int x1, int y1, int x2,
                  int y2);

#endif

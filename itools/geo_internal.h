// Output arrays of the geometry operations: the caller's array pointers,
// grown on the tracked heap as points come and shrunk or released at the end.
#ifndef GEO_INTERNAL_H
#define GEO_INTERNAL_H

struct GeoOutput {
    double** x;
    double** y;
    int count;
    int capacity;
    const char* func;  // caller's name for the heap records
};

// Takes over *x and *y; with capacity > 0 they get room for that many points.
void Geo_Output_Begin(GeoOutput* out, double** x, double** y, int capacity, const char* func);
void Geo_Output_Add(GeoOutput* out, double x, double y);
// Shrinks the arrays to the count, or releases both (null) when it is 0; the count.
int Geo_Output_Finish(GeoOutput* out);

#endif

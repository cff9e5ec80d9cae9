// Fixtures shared by the engine's test programs (see stbnch_testhilfen.h).
#include "stbnch/testing/stbnch_testhilfen.h"

#include <cstring>

#include "juvlib/juv_heap.h"
#include "material/stbmat.h"

// Builds in-memory inputs for tests: a heap-allocated temperature grid, a deep copy of such a grid
// in a fire record, and a material set that can afterwards be stripped of its steel laws. Grid and
// copy own separate point arrays, so each has to be freed on its own. The steel laws can only be
// emptied once the set has been filled, because the loop runs over the entries the set already
// counts.
Temperaturfeld Test_Temperaturgitter(int cols, int rows, double dy, double dz,
                                     const std::function<double(double, double)>& T)
{
    Temperaturfeld f{};
    f.pointCount = cols * rows;
    f.points = (TemperaturPunkt*)JUV_CALLOC(f.pointCount, sizeof(TemperaturPunkt));
    f.dy = dy;
    f.dz = dz;
    f.status = 1;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            TemperaturPunkt& p = f.points[j * cols + i];
            // Numbers count from 1, but the neighbour links are array indices from 0, with -1 for
            // no neighbour. In a 3 × 3 grid the middle point has number 5, left 3, right 5, down 1
            // and up 7.
            p.number = j * cols + i + 1;
            p.state = 1;
            p.y = i * dy;
            p.z = j * dz;
            p.temperature = T(p.y, p.z);
            p.left = i > 0 ? j * cols + i - 1 : -1;
            p.right = i < cols - 1 ? j * cols + i + 1 : -1;
            p.down = j > 0 ? (j - 1) * cols + i : -1;
            p.up = j < rows - 1 ? (j + 1) * cols + i : -1;
            // Flags accumulate on the zeroed allocation: a corner point carries both its edge
            // flags and TP_AUSSENECKE.
            if (i == 0) p.flags |= TP_RAND_LINKS;
            if (i == cols - 1) p.flags |= TP_RAND_RECHTS;
            if (j == 0) p.flags |= TP_RAND_UNTEN;
            if (j == rows - 1) p.flags |= TP_RAND_OBEN;
            if ((i == 0 || i == cols - 1) && (j == 0 || j == rows - 1)) p.flags |= TP_AUSSENECKE;
        }
    return f;
}

int Copy_Test_Temperaturfeld(const Temperaturfeld& f, BrandRecord* r)
{
    const size_t n = f.pointCount * sizeof(TemperaturPunkt);
    // The old array goes before the copy is made, so f must not be the record's own field.
    if (r->field.points) JUV_FREE(r->field.points);
    r->field.points = n ? (TemperaturPunkt*)JUV_CALLOC(1, n) : nullptr;
    if (n) std::memcpy(r->field.points, f.points, n);
    r->field.pointCount = f.pointCount;
    r->field.status = 1;
    r->field.dy = f.dy;
    r->field.dz = f.dz;
    return 1;
}

void Fill_Test_Materialsatz(MaterialSet* m, int stahl)
{
    Clear_Material_Set(m);
    Create_Material_Set(m, 1, stahl);
    m->Normfamilie = 1;
    BetonKlasse& b = m->Beton[0];
    b.Klassenindex = 9;
    b.Fck = 30;
    b.Fcd = 17;
    b.Ecm = 33000;
    b.Fctm = 2.9;
    b.Eps_c = -2.0;
    b.Eps_cu = -3.5;
    b.Exponent = 2.0;
    for (int i = 0; i < stahl; ++i) {
        MaterialKlasse& s = m->Stahl[i];
        s.Klassenindex = 8;
        s.Fyk = 500;
        s.Fyd = 435;
        s.Ftd = 465;
        s.Eps_uk = 25;
        s.Es = 200000;
    }
}

void Empty_Test_Stahlgesetze(MaterialSet* m)
{
    m->Normfamilie = 0;
    for (int i = 0; i < m->Anzahl_Stahl; ++i) {
        MaterialKlasse& s = m->Stahl[i];
        s.Fyd = s.Ftd = s.Es = s.Eps_uk = 0.0;
    }
}

// Closed cells of a part: the cell table, the flexibility systems for the two shear forces and
// torsion, their solution and the return of the cell flows to the lines.
#include <cmath>
#include <initializer_list>

#include "dozuriro/thin_walled/dwqb_intern.h"
#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"

// Sets up and solves the linear equations for the closed cells of one part, with one unknown flow
// per cell. Sammle_Teil_Zellen fills the cell table and zeroes the matrix and vectors, the Add
// functions accumulate one line at a time, the solver overwrites right-hand sides with the
// solution, and the Apply functions add that to the line results. The steps share this one buffer
// and depend on this order, because a cell's index is its position in the table. The solver also
// overwrites its matrix, so a second system needs zeroed storage again.
DwqbZellenPuffer Dwqb_Zellenpuffer = {};

namespace {

const char kSource[] = "dwqb_zellen.cpp";

// Cell of one side of a line, or -1.
int Cell_Of(DwqbLinie* outline, uint32_t flags)
{
    const DwqbZellenPuffer& p = Dwqb_Zellenpuffer;
    if (!outline || !(flags & WE_CELL)) return -1;
    // The outline line alone is no unique key: one line can represent a cell on each of its sides,
    // so the WE_HERKUNFT bits must match too.
    for (int i = 0; i < p.anzahl; ++i)
        if (p.tabelle[i].linie == outline && (p.tabelle[i].flags & WE_HERKUNFT) == (flags & WE_HERKUNFT))
            return i;
    return -1;
}

struct Seiten {
    int zelle[2];       // right, left
    double vorzeichen[2];
    double kopplung;
};

Seiten Sides(const DwqbLinie* l)
{
    Seiten s;
    s.zelle[0] = Cell_Of(l->right_outline, l->right_flags);
    s.zelle[1] = Cell_Of(l->left_outline, l->left_flags);
    s.vorzeichen[0] = (l->right_flags & WE_RIGHT) ? 1.0 : -1.0;
    s.vorzeichen[1] = (l->left_flags & WE_RIGHT) ? 1.0 : -1.0;
    // Equals the product of the two signs. A wall with +1 on its right and -1 on its left couples
    // its cells with -1, so a flexibility of 5 puts -5 off the diagonal.
    s.kopplung = ((l->right_flags & WE_RIGHT) == (l->left_flags & WE_RIGHT)) ? 1.0 : -1.0;
    return s;
}

// d on the diagonal of every cell of the line, c d between its two cells.
void Add_Flexibility(const Seiten& s, double d)
{
    DwqbZellenPuffer& p = Dwqb_Zellenpuffer;
    const int n = p.anzahl;
    for (int k = 0; k < 2; ++k)
        if (s.zelle[k] >= 0) p.matrix[s.zelle[k] * n + s.zelle[k]] += d;
    // Both mirrored entries are written to keep the matrix symmetric. If both sides name the same
    // cell, these two additions land on its diagonal as well.
    if (s.zelle[0] >= 0 && s.zelle[1] >= 0) {
        p.matrix[s.zelle[0] * n + s.zelle[1]] += s.kopplung * d;
        p.matrix[s.zelle[1] * n + s.zelle[0]] += s.kopplung * d;
    }
}

// The return sign of a side: -1 for the right side's cell, +1 for the left side's.
const double kRueck[2] = {-1.0, 1.0};

} // namespace

void Free_DWQB_Zellenpuffer(void)
{
    DwqbZellenPuffer& p = Dwqb_Zellenpuffer;
    if (p.tabelle) JUVFree(kSource, __LINE__, "Free_DWQB_Zellenpuffer", p.tabelle);
    if (p.block) JUVFree(kSource, __LINE__, "Free_DWQB_Zellenpuffer", p.block);
    // Resetting the capacity along with the pointers makes the next append allocate anew instead
    // of writing through freed memory.
    p = DwqbZellenPuffer{};
}

int REALLOC_DWQB_CELLS_BUFFER(DwqbLinie* line, uint32_t flags)
{
    DwqbZellenPuffer& p = Dwqb_Zellenpuffer;
    const int n = p.anzahl + 1;
    if (n > p.kapazitaet) {
        const int c = p.anzahl + 10;
        void* table = JUVRealloc(kSource, __LINE__, "REALLOC_DWQB_CELLS_BUFFER", p.tabelle,
                                 static_cast<size_t>(c) * sizeof(DwqbZelle));
        // Stored at once because the table may have moved, even if the block request below then
        // fails. Count and capacity change only after both requests succeed.
        if (table) p.tabelle = static_cast<DwqbZelle*>(table);
        // c * c matrix entries plus three vectors of c: 130 doubles for 10 cells.
        void* block = table ? JUVRealloc(kSource, __LINE__, "REALLOC_DWQB_CELLS_BUFFER", p.block,
                                         static_cast<size_t>(c) * (c + 3) * sizeof(double))
                            : nullptr;
        if (!block) {
            crt_printf("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n);
            return 0;
        }
        p.block = static_cast<double*>(block);
        p.kapazitaet = c;
    }
    p.anzahl = n;
    p.matrix = p.block;
    // The layout is packed for exactly n cells, so each append shifts the vectors and the row
    // length. With n = 11 they start at 121, 132 and 143, and 154 values need clearing. Earlier
    // contents lose their meaning, so accumulate only after the last append.
    for (int k = 0; k < 3; ++k) p.vektor[k] = p.block + n * n + k * n;
    p.loeschen = n * n + 3 * n;
    p.tabelle[n - 1] = {line, flags};
    return 1;
}

namespace {
int Cell_Realloc(DwqbLinie* representative, uint32_t flags, void*)
{
    return REALLOC_DWQB_CELLS_BUFFER(representative, flags);
}
} // namespace

int Sammle_Teil_Zellen(DwqbErgebnisGruppe* part)
{
    DwqbZellenPuffer& p = Dwqb_Zellenpuffer;
    // Only the count is reset; capacity and memory are reused for the next part.
    p.anzahl = 0;
    DwqbZellenVisitor v = {};
    v.ende = Cell_Realloc;
    // A result of 0 covers both a failed append and a part without closed cells.
    if (!For_Teil_Zellen(part, &v) || p.anzahl <= 0) return 0;
    for (int i = 0; i < p.loeschen; ++i) p.matrix[i] = 0.0;
    return p.anzahl;
}

int For_Zellen_Linien(DwqbErgebnisKopf** lines, int count, DwqbLinie* rep, uint32_t flags,
                      const DwqbZellenVisitor* v)
{
    if (!v) return 0;
    // A callback returning 0 aborts the walk, and the end callback is then not run. Start and end
    // share benutzer[0], while the line callback gets benutzer[1].
    if (v->start && !v->start(rep, flags, v->benutzer[0])) return 0;
    const uint32_t side = flags & WE_HERKUNFT;
    for (int i = 0; lines && i < count; ++i) {
        // Must precede the cast: a group head does not begin a line result.
        if (!lines[i] || lines[i]->art == DWQB_GRUPPE) continue;
        DwqbLinie* l = reinterpret_cast<DwqbLinienErgebnis*>(lines[i])->linie;
        if (!l) continue;
        uint32_t match = 0;
        // The left side is tested first and the right only if it fails, so a line is reported at
        // most once per cell.
        if (l->left_outline == rep && (l->left_flags & WE_CELL) && (l->left_flags & WE_HERKUNFT) == side)
            match = l->left_flags;
        else if (l->right_outline == rep && (l->right_flags & WE_CELL) &&
                 (l->right_flags & WE_HERKUNFT) == side)
            match = l->right_flags;
        if (!match) continue;
        if (v->linie && !v->linie(l, rep, match, v->benutzer[1])) return 0;
    }
    return v->ende ? v->ende(rep, flags, v->benutzer[0]) : 1;
}

int For_Teil_Zellen(DwqbErgebnisGruppe* part, const DwqbZellenVisitor* v)
{
    if (!part || !part->kinder) return 0;
    for (int i = 0; i < part->kopf.anzahl; ++i) {
        DwqbErgebnisKopf* c = part->kinder[i];
        if (!c || c->art == DWQB_GRUPPE) continue;
        DwqbLinie* l = reinterpret_cast<DwqbLinienErgebnis*>(c)->linie;
        if (!l) continue;
        // A cell is visited from the line that is its own outline, which yields it once however
        // many lines bound it. The right side is tested separately because the same line may
        // represent a second cell there.
        if (l->left_outline == l && (l->left_flags & WE_CELL) &&
            !For_Zellen_Linien(part->kinder, part->kopf.anzahl, l, l->left_flags, v))
            return 0;
        if (l->right_outline == l && (l->right_flags & WE_CELL) &&
            !For_Zellen_Linien(part->kinder, part->kopf.anzahl, l, l->right_flags, v))
            return 0;
    }
    return 1;
}

int Add_Zellen_Schubgleichungen(DwqbLinie* l)
{
    DwqbLinienErgebnis* r = l ? l->ergebnis : nullptr;
    // Returning 1 lets a visitor carry on past lines without a result.
    if (!r) return 1;
    DwqbZellenPuffer& p = Dwqb_Zellenpuffer;
    const Seiten s = Sides(l);
    const double* w = r->linienWerte;
    for (int k = 0; k < 2; ++k) {
        const int i = s.zelle[k];
        if (i < 0) continue;
        // With a line value of 1, four walls at sign -1 give a cell -4; three such walls and one
        // at +1 give -2.
        p.vektor[0][i] += s.vorzeichen[k] * w[DWQB_L_QY_T];
        p.vektor[1][i] += s.vorzeichen[k] * w[DWQB_L_QZ_T];
        p.vektor[2][i] += s.vorzeichen[k] * (w[DWQB_L_OMEGA_A] - w[DWQB_L_OMEGA_E]);
    }
    Add_Flexibility(s, w[DWQB_L_NACHGIEBIGKEIT]);
    return 1;
}

int Apply_Zellen_Schubfluesse(DwqbLinie* l)
{
    DwqbLinienErgebnis* r = l ? l->ergebnis : nullptr;
    if (!r) return 1;
    const DwqbZellenPuffer& p = Dwqb_Zellenpuffer;
    const Seiten s = Sides(l);
    for (int k = 0; k < 2; ++k) {
        const int i = s.zelle[k];
        if (i < 0) continue;
        // The return sign depends on the side alone, not on the WE_RIGHT flag used when building
        // the equations. Cell flows of 3 on the right and 2 on the left change a shared wall by -3
        // + 2 = -1.
        const double f = kRueck[k];
        for (int e : {DWQB_F_ANFANG, DWQB_F_ENDE}) {
            r->fluss[DWQB_FLUSS_QY][e] += f * p.vektor[0][i];
            r->fluss[DWQB_FLUSS_QZ][e] += f * p.vektor[1][i];
        }
        r->linienWerte[DWQB_L_TORSION] += f * p.vektor[2][i];
        r->linienWerte[DWQB_L_TORSION_2] += f * p.vektor[2][i];
        // Add_Zellen_Schubgleichungen reads this end value, so the equations must be complete
        // before any line is changed here. A repeated call would add the flows again.
        r->linienWerte[DWQB_L_OMEGA_E] -= f * p.vektor[2][i] * r->linienWerte[DWQB_L_NACHGIEBIGKEIT];
    }
    return 1;
}

int Add_Zellen_Torsionsgleichung(DwqbLinie* l)
{
    DwqbLinienErgebnis* r = l ? l->ergebnis : nullptr;
    if (!r) return 1;
    DwqbZellenPuffer& p = Dwqb_Zellenpuffer;
    const Seiten s = Sides(l);
    // Reuses vector 0, which also holds the first shear load, so that solution must be applied and
    // the storage cleared beforehand.
    for (int k = 0; k < 2; ++k)
        if (s.zelle[k] >= 0) p.vektor[0][s.zelle[k]] += s.vorzeichen[k] * r->linienWerte[DWQB_L_QT_T];
    Add_Flexibility(s, r->linienWerte[DWQB_L_NACHGIEBIGKEIT]);
    return 1;
}

int Apply_Zellen_Torsionsfluss(DwqbLinie* l)
{
    DwqbLinienErgebnis* r = l ? l->ergebnis : nullptr;
    if (!r) return 1;
    const Seiten s = Sides(l);
    for (int k = 0; k < 2; ++k) {
        if (s.zelle[k] < 0) continue;
        for (int e : {DWQB_F_ANFANG, DWQB_F_ENDE})
            r->fluss[DWQB_FLUSS_TORSION][e] += kRueck[k] * Dwqb_Zellenpuffer.vektor[0][s.zelle[k]];
    }
    return 1;
}

void Solve_Zellen_System(double* A, double* b1, double* b2, double* b3, int n, int kind)
{
    if (!A || n <= 0) return;
    // kind is the number of right-hand sides; any value other than 2 or 3 solves b1 alone.
    double* b[3] = {b1, kind == 2 || kind == 3 ? b2 : nullptr, kind == 3 ? b3 : nullptr};
    auto a = [A, n](int i, int j) -> double& { return A[i * n + j]; };
    for (int i = 0; i < n; ++i) {
        // Elimination runs without pivoting; an unknown with a zero diagonal is left out, as a row
        // or as a column.
        if (a(i, i) == 0.0) continue;
        for (int j = i + 1; j < n; ++j) {
            if (a(j, j) == 0.0) continue;
            const double f = a(j, i) / a(i, i);
            // Starts right of the pivot, so entries below the diagonal keep stale values; back
            // substitution reads only the upper triangle. For [[4, -1], [-1, 3]] with (3, 2), f =
            // -0.25 turns the second row into 2.75 x = 2.75, giving 1 and then (3 + 1) / 4 = 1.
            for (int k = i + 1; k < n; ++k)
                if (a(k, k) != 0.0) a(j, k) -= f * a(i, k);
            for (double* v : b)
                if (v) v[j] -= f * v[i];
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        for (double* v : b) {
            if (!v) continue;
            if (a(i, i) == 0.0) {
                v[i] = 0.0;
                continue;
            }
            for (int k = i + 1; k < n; ++k)
                if (a(k, k) != 0.0) v[i] -= a(i, k) * v[k];
            v[i] /= a(i, i);
        }
    }
}

void Solve_Zellen_System_1(double* A, double* b, int n)
{
    Solve_Zellen_System(A, b, nullptr, nullptr, n, 1);
}

DwqbLinie* Next_Zellen_Linie(int* direction)
{
    DwqbZellentabelle& z = Dwqb_Zellen;
    while (z.position) {
        const DwqbZellenKante* e = z.position;
        // Advanced before any return, so the next call resumes after this edge. The walk uses up
        // the position, which must be set again for another pass.
        z.position = e->next;
        if (!e->linie) continue;
        // A selection outside the table means no filter, and the direction is then relative to the
        // line's own start node.
        if (z.auswahl < 0 || z.auswahl >= DWQB_ZELLEN_MAX) {
            if (direction) *direction = e->erster == e->linie->anfang ? 1 : -1;
            return e->linie;
        }
        for (const DwqbZellenKante* f = z.kanten[z.auswahl]; f; f = f->next) {
            if (f->linie != e->linie) continue;
            // With a cell selected, only lines also on its boundary are returned, and the
            // direction compares the two passes: -1 when they enter the line from opposite nodes.
            // It stays unwritten when the walk ends.
            if (direction) *direction = f->erster == e->erster ? 1 : -1;
            return e->linie;
        }
    }
    return nullptr;
}

// The detailed thin-walled section as nonlinear sections: one area group per wall line with a
// steel law and a prestrain plane fitted to its warping ordinate; the plastic states of the
// section with the steel-grade law, and a section with a caller's law.
#include <cmath>
#include <cstring>

#include "dozuriro/thin_walled/dwqb_intern.h"
#include "dozuriro/section_model/xpluven.h"

namespace {

// Builds the nonlinear section by walking the result tree and keeps one section per kind in
// Dwqb_Pluven, with a matching failure flag in Dwqb_Pluven_Fehler. In a build, Root_Start creates
// the section, Pluven_Linien_Callback adds a law, a group, its edges and a prestrain for each line
// with a result, and Root_End scales the prestrains once the sums over the lines are complete. One
// DwqbPluvenBau carries counters, pole and sums through these steps. Both public functions need
// the detailed model to be selected and its sums to exist.
const double kPi = 3.14159265358979323846;
enum { PLASTISCH = 0, AUFRUFER = 1 };
enum { STAHLGUETE = 5 };

struct Stahlgesetz {
    PluvenLinienParameter par;
    bool gemacht;
} g_stahl;

// The steel-grade law, made at the first call of a program run.
const PluvenLinienParameter& Stahl_Gesetz(void)
{
    // The law is fixed by the first call, so the functions in DwqbStahlgueten must be set before
    // it; setting them later changes nothing here.
    if (g_stahl.gemacht) return g_stahl.par;
    g_stahl.gemacht = true;
    g_stahl.par = PluvenLinienParameter{};
    // The predefined record is the base: the steel calculation below overwrites only some of its
    // fields, and without services it is used as it is.
    if (const PluvenSpannungsdehnungslinie* first = Pluven_Find_Predefined_Spannungsdehnungslinie("B15"))
        g_stahl.par = first->par;
    const double* summen = Dwqb_Detail_Summen();
    const double t = summen && Dwqb_Wurzel ? Dwqb_Wurzel->werte[DWQB_E_TMAX] : 0.0;
    const DwqbStahlguetenDienste& g = DwqbStahlgueten;
    if (g.festigkeit && g.e_modul)
        Calc_DWQB_Stahl_Gesetz(g.festigkeit(STAHLGUETE, t), g.e_modul(STAHLGUETE), &g_stahl.par);
    return g_stahl.par;
}

int Root_Start(DwqbErgebnisGruppe* root, void* user)
{
    return Create_Pluven_Teilquerschnitt(root, static_cast<DwqbPluvenBau*>(user));
}

int Root_End(DwqbErgebnisGruppe* root, void* user)
{
    return Skaliere_Pluven_Vordehnung(root, static_cast<DwqbPluvenBau*>(user));
}

// Releases the stored section of this kind before building anew. The law is passed on by address
// and must stay alive during the walk. On failure the partial section is released and the flag
// set, which makes the callers give up at once while it stays set.
PluvenQuerschnitt* Build(int kind, const PluvenLinienParameter& law)
{
    const uint32_t mode = Pluven_Get_Solver_Mode();
    Pluven_Set_Solver_Mode(mode | 0x10000u);
    if (Dwqb_Pluven[kind]) Pluven_Release_Querschnitt(Dwqb_Pluven[kind]);
    Dwqb_Pluven[kind] = nullptr;
    DwqbPluvenBau c = {};
    c.gesetz = &law;
    // Without a shear centre the pole stays at 0, 0 from the zeroed context.
    if (const DwqbTorsionsKontext* m = Dwqb_Schubmittelpunkt()) {
        c.polY = m->a;
        c.polZ = m->b;
    }
    DwqbBaumVisitor v = {};
    v.wurzelStart = Root_Start;
    v.item = Pluven_Linien_Callback;
    v.wurzelEnde = Root_End;
    for (void*& u : v.benutzer) u = &c;
    const int ok = Visit_Ergebnisbaum(&v);
    // The solver mode is put back before the result is tested, so a failed build restores it too.
    Pluven_Set_Solver_Mode(mode);
    if (!ok || !c.querschnitt) {
        if (c.querschnitt) Pluven_Release_Querschnitt(c.querschnitt);
        Dwqb_Pluven_Fehler[kind] = 1;
        return nullptr;
    }
    Dwqb_Pluven[kind] = c.querschnitt;
    return c.querschnitt;
}

// Least-squares plane e0 + k1 y + k2 z of the warping ordinate about the pole over the line's
// area (coordinates from the pole); false when the normal matrix is singular.
bool Fit_Plane(const DwqbLinie* l, double py, double pz, double plane[3], double* energy,
               double* fit_energy)
{
    double s[DWQB_GAUSS_MAX], w[DWQB_GAUSS_MAX];
    const int n = Dwqb_Gauss_Punkte(l, -1.0, 1.0, s, w);
    double M[3][3] = {}, r[3] = {}, ww = 0.0;
    for (int k = 0; k < n; ++k) {
        double y, z, tor[5];
        Calc_Linien_Mittelpunkt(&l->form, s[k], &y, &z);
        Calc_Linie_Torsion(l, s[k], 0, 0, py, pz, tor);
        const double dA = Dwqb_Linie_Dicke(l, s[k]) * w[k] * l->form.laenge / 2.0;
        const double b[3] = {1.0, y - py, z - pz};
        for (int i = 0; i < 3; ++i) {
            r[i] += b[i] * tor[0] * dA;
            for (int j = 0; j < 3; ++j) M[i][j] += b[i] * b[j] * dA;
        }
        ww += tor[0] * tor[0] * dA;
    }
    auto det3 = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
               a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double d = det3(M);
    if (d == 0.0) return false;
    // Cramer's rule: column c of the matrix is replaced by the right side for each unknown.
    for (int c = 0; c < 3; ++c) {
        double A[3][3];
        std::memcpy(A, M, sizeof A);
        for (int i = 0; i < 3; ++i) A[i][c] = r[i];
        plane[c] = det3(A) / d;
    }
    // The quadratic form plane * M * plane is the integral of the squared plane, comparable with
    // ww, the integral of the squared ordinate.
    double e = 0.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e += plane[i] * M[i][j] * plane[j];
    *energy = ww;
    *fit_energy = e;
    return true;
}

} // namespace

DwqbStahlguetenDienste DwqbStahlgueten = {nullptr, nullptr};

int Pluven_Linien_Callback(DwqbItem* item, void* user)
{
    DwqbPluvenBau* c = static_cast<DwqbPluvenBau*>(user);
    DwqbLinie* l = item ? item->linie : nullptr;
    const DwqbLinienErgebnis* r = l ? l->ergebnis : nullptr;
    // A line without a line result is skipped with 1, whereas 0 below reports a failure.
    if (!r || r->kopf.art != DWQB_ERGEBNIS_LINIE) return 1;
    if (!c || !c->querschnitt || !c->gesetz) return 0;
    const int32_t number = ++c->linien;
    PluvenSpannungsdehnungslinie* law = Pluven_Create_Spannungsdehnungslinie(number, 2, "DWQB", c->gesetz);
    if (!law || !Pluven_Add_Spannungsdehnungslinie(c->querschnitt, law)) return 0;
    PluvenQuerschnittsgruppe* group = Pluven_Create_Querschnittsflaeche(number, law);
    if (!group || !Pluven_Add_Querschnittsgruppe(c->querschnitt, group)) return 0;
    c->gruppe = group;
    // Clearing the chain ends makes this line's outline start at its own node instead of joining
    // the previous line's last one.
    c->erster = c->letzter = nullptr;
    for (const DwqbUmrissStueck& piece : l->umriss)
        if (Dwqb_Stueck_Gueltig(&piece) && !For_Umriss_Segmente(&piece, -1, Add_Pluven_Segment, c))
            return 0;
    if (c->erster && c->letzter) {
        PluvenQuerschnittskante* e = Pluven_Create_Querschnittskante(++c->kanten, c->letzter, c->erster, 0.0);
        if (!e || !Pluven_Add_Querschnittskante(c->querschnitt, e) ||
            !Pluven_Add_Querschnittsflaeche_Kante(group, e))
            return 0;
    }
    double plane[3], energy, fit;
    if (Fit_Plane(l, c->polY, c->polZ, plane, &energy, &fit)) {
        c->wert_a += energy;
        c->wert_b += fit;
        PluvenVordehnung v = {};
        // Lengths enter the section model times 0.01, so the ordinate, a length squared, takes
        // 0.0001 and its slopes 0.01.
        v.e0 = plane[0] * 0.0001;
        v.ey = plane[1] * 0.01;
        v.ez = plane[2] * 0.01;
        v.flags = 0x10000;
        Pluven_Set_Querschnittsgruppe_Vordehnung(group, &v);
    }
    return 1;
}

int Calc_DWQB_Plastische_Zustaende(DwqbPlastischeZustaende* record)
{
    if (!record) return 0;
    std::memset(record, 0, sizeof *record);
    record->block[0][0] = -1.0;
    if (!Dwqb_Detail_Gewaehlt() || Dwqb_Pluven_Fehler[PLASTISCH]) return 0;
    const double* summen = Dwqb_Detail_Summen();
    if (!summen) return 0;
    const PluvenLinienParameter& law = Stahl_Gesetz();
    PluvenQuerschnitt* q = Dwqb_Pluven[PLASTISCH] ? Dwqb_Pluven[PLASTISCH] : Build(PLASTISCH, law);
    if (!q) return 0;
    // Stress that the hardening branch reaches at epsu. For the steel law this returns the input
    // strength: D * H + (150 - H) * G = B.
    const double stress = (law.epsu - law.epsZ) * law.steigung + law.betaZ;
    const double a = summen[11];
    const double angles[4] = {0.0, kPi / 2.0, a, a + kPi / 2.0};
    // Each angle fills two blocks, one per direction. The return value does not tell whether a
    // state was found; a fourth value of -1 in a block marks one that was not.
    for (int i = 0; i < 4; ++i)
        Calc_Plastische_Zustaende(q, record->block[2 * i], record->block[2 * i + 1], stress, summen[1],
                                  summen[2], angles[i]);
    return 1;
}

// A stored section is returned without reading the law again. It stays owned by Dwqb_Pluven, and
// Build releases it there.
PluvenQuerschnitt* Get_DWQB_Pluven_Querschnitt(const double law[4])
{
    if (!Dwqb_Detail_Gewaehlt() || !law || Dwqb_Pluven_Fehler[AUFRUFER] || !Dwqb_Detail_Summen())
        return nullptr;
    if (Dwqb_Pluven[AUFRUFER]) return Dwqb_Pluven[AUFRUFER];
    PluvenLinienParameter p;
    Calc_DWQB_Aufrufer_Gesetz(law, &p);
    return Build(AUFRUFER, p);
}

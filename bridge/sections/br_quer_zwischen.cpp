// Intermediate section of a haunched member, the reference point of a member end, the member of
// a section and the layers outside an outline.
#include "bridge/sections/br_quer_stab.h"

#include <cstring>

#include "bridge/sections/br_dat01.h"
#include "bridge/proof_section/br_geometrie.h"
#include "bridge/options/br_optionen.h"
#include "bridge/sections/br_quer_edit.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "platform/zelkwin/zelkwin.h"

// Interpolates a section between the two ends of a haunched member and answers smaller questions
// about a member end's reference point and its reinforcement layers. The new library record starts
// as a copy of the start section, takes its layers from the end chosen by c, has its outline
// shifted towards the end section and only then gets its derived values.
// Create_Intermediate_Querschnitt returns 0 on every path, so callers must test new_index, which
// stays -1 until the copy has succeeded.
int Create_Intermediate_Querschnitt(int* new_index, int a, int b, double L, double x, int c)
{
    *new_index = -1;
    const BrueckenQuerschnitt* ende = Get_BrueckenQuerschnitt(b);
    if (!Get_BrueckenQuerschnitt(a) || !ende) return 0;
    char basis[32];
    // The name field is copied at full width and terminated here, so it need not carry its own
    // terminator.
    std::memcpy(basis, ende->name, sizeof ende->name);
    basis[sizeof ende->name] = '\0';
    Trim_Trailing_Blanks(basis);
    char name[64];
    crt_sprintf(name, "%s l=%5.2lfm", basis, x);
    Pad_String(name, 20);
    Edit_Querschnitt_Name("NEUER QUERSCHNITT", name);
    const int shape = ende->typ;
    if (Append_BrueckenQuerschnitt(shape, name) != 0) return 0;

    // The library may have moved: the records are taken again.
    const int index = BrueckenQuerschnittAnzahl - 1;
    BrueckenQuerschnitt* neu = Get_BrueckenQuerschnitt(index);
    const BrueckenQuerschnitt* anfang = Get_BrueckenQuerschnitt(a);
    ende = Get_BrueckenQuerschnitt(b);
    if (Copy_BrueckenQuerschnitt(neu, anfang, neu->id) != 0) return 0;
    *new_index = index;

    const BrueckenQuerschnitt* quelle = c == 1 ? anfang : ende;
    BewehrungsKopf& k = neu->bewehrung;
    const int vorhanden = k.anzRandlagen + k.anzZusatzlagen;
    const int n_lagen = quelle->bewehrung.anzRandlagen + quelle->bewehrung.anzZusatzlagen;
    // The layers are overwritten in place, so they are taken over only if they fit the array the
    // copy already has; otherwise the start section's layers stay.
    if (k.bewehrungslagen && quelle->bewehrung.bewehrungslagen && n_lagen <= vorhanden) {
        k.anzRandlagen = quelle->bewehrung.anzRandlagen;
        k.anzZusatzlagen = quelle->bewehrung.anzZusatzlagen;
        for (int i = 0; i < n_lagen; ++i) {
            k.bewehrungslagen[i] = quelle->bewehrung.bewehrungslagen[i];
            k.bewehrungslagen[i].modus = 1;
        }
    }
    std::memcpy(neu->name, name, 21);

    // Start and end share the shape and with it the point count.
    const int n = neu->anzPunkte < ende->anzPunkte ? neu->anzPunkte : ende->anzPunkte;
    // Linear share of the way to the end section: x = 2 and L = 8 give f = 0.25, so a coordinate
    // going from 100 to 140 becomes 110. A length of zero or less keeps the start outline.
    const double f = L > 0 ? x / L : 0.0;
    for (int i = 0; i < n; ++i) {
        neu->konturY[i] += f * (ende->konturY[i] - neu->konturY[i]);
        neu->konturZ[i] += f * (ende->konturZ[i] - neu->konturZ[i]);
    }
    Preset_Bewehrungslagen(shape, &neu->bewehrung, neu->konturY, neu->konturZ, neu->anzPunkte,
                           neu->werte.hoehe, neu->werte.innenDurchmesser);
    // Must follow the outline shift and precede the effective widths, which take
    // werte.anzKragarme.
    Calc_Querschnittswerte(neu);
    Calc_Mitwirkende_Breiten_DIN1075(shape, neu->konturY, neu->konturZ, neu->anzPunkte,
                                     neu->mitwBreiten1075, neu->werte.anzKragarme);
    Calc_Mitwirkende_Breiten_EC2(shape, neu->konturY, neu->konturZ, neu->anzPunkte,
                                 neu->mitwBreitenEC2, neu->werte.anzKragarme);
    return 0;
}

// Starts from the eccentricities, with M and N negated, and adds the way from the chosen outline
// corner to the centroid. Without a section or a known code the plain eccentricities remain.
void Calc_Querschnitt_Bezugspunkt(int shape, const MaterialNachweisOptionen* m, int e, double* r,
                                  double* dy, double* dz)
{
    *r = m->exzentrizitaetL[e];
    *dy = -m->exzentrizitaetM[e];
    *dz = -m->exzentrizitaetN[e];
    int gezaehlt = 0;
    const BrueckenQuerschnitt* q =
        Get_BrueckenQuerschnitt(Find_BrueckenQuerschnitt(shape, m->querschnittId[e], &gezaehlt));
    if (!q) return;
    const int code = m->bezugspunkt[e];
    if (shape == QUERSCHNITT_KREISRING) {
        const double r2 = q->werte.hoehe / 2;
        if (code == 1) *dz += r2;
        else if (code == 2) *dy -= r2;
        else if (code == 3) *dz -= r2;
        else if (code == 4) *dy += r2;
        return;
    }
    static const int kEcken[5][4] = {{0, 1, 2, 3}, {0, 1, 5, 6}, {0, 1, 6, 7}, {16, 4, 9, 11}, {0, 8, 16, 24}};
    if (shape < 0 || shape > 4 || code < 1 || code > 6) return;
    // Maps codes 1 to 6 to a column of kEcken: shape 1 with code 4 reads column 2, outline point
    // 5. Codes 2 and 5 share a corner with their neighbour but shift dz only.
    static const int kSpalte[7] = {0, 0, 0, 1, 2, 2, 3};
    const int ecke = kEcken[shape][kSpalte[code]];
    if (ecke >= q->anzPunkte || !q->konturY || !q->konturZ) return;
    if (code != 2 && code != 5) *dy += q->werte.ys - q->konturY[ecke];
    *dz += q->werte.zs - q->konturZ[ecke];
}

int Find_Stab_Of_Querschnitt(int id)
{
    (void)id;
    const int app = CurOb_Application_Number();
    return app == 53 || app == 67 ? 0 : -1;
}

// A layer counts as inside by its first point alone. With no layer array nothing is tested, so the
// whole count is returned.
int Count_Lagen_Outside_Umriss(const double* y, const double* z, int n, const BewehrungsKopf* kopf)
{
    const int gesamt = kopf->anzRandlagen + kopf->anzZusatzlagen;
    int innen = 0;
    for (int i = 0; kopf->bewehrungslagen && i < gesamt; ++i) {
        const Bewehrungslage& l = kopf->bewehrungslagen[i];
        if (Point_In_Polygon(y, z, n, l.lageY1, l.lageZ1) == 1) ++innen;
    }
    return gesamt - innen;
}

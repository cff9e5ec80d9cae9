// Helpers shared by the modules of the steel-profile library; not for its callers.
#ifndef PROFILES_INTERN_H
#define PROFILES_INTERN_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// dir + "/" + rel, each component of rel matched ignoring case where such an entry exists;
// empty for a null dir.
std::string Profiles_Host_Pfad(const char* dir, const char* rel);
// Size of an open file in bytes, the position kept; -1 when unknown.
long Profiles_Dateigroesse(FILE* f);
// n little-endian 32-bit floats from bytes.
void Profiles_Floats_LE(const unsigned char* bytes, float* out, int n);
// Comparison of two names ignoring ASCII case; null counts as empty.
int Profiles_Namen_Vergleich(const char* a, const char* b);

struct ProfilWandmodell;

// One wall line of a model under construction: nodes, thicknesses, cut angles (degrees), fillet
// radii (start side 1, end side 1, start side 2, end side 2) and arc height.
struct ProfilesLinie {
    int a, e;
    double t_a, t_e, w_a, w_e, r_a1, r_e1, r_a2, r_e2, stich;
};
// A model of n nodes at the points p and the m lines l; null when memory runs out.
ProfilWandmodell* Profiles_Modell(int n, const double (*p)[2], int m, const ProfilesLinie* l);

// The four-arc ellipse of height a, width b and wall c.
ProfilWandmodell* Profiles_Oval(double a, double b, double c);

// The model into the thin-walled section (nodes without lines left out, ids the indexes) and the
// detailed calculation run on it; its status.
int Profiles_Rechne_DWQB(const ProfilWandmodell* model);

// The contour store and its building blocks.
struct KonturSpeicher;
struct KonturPunkt;
KonturSpeicher& Profiles_Kontur(void);
// Releases the store and reserves rings open rings; false when memory runs out.
bool Profiles_Kontur_Reservieren(int rings);
// Appends a point to ring i (0-based) of the store.
void Profiles_Kontur_Anhaengen(int ring, double y, double z, double w);
// Signed area of a ring list that ends with its repeated first point, arcs included.
double Profiles_Ring_Flaeche(const KonturPunkt* first);
// Extents, contours of the closed positive rings with the negative rings as holes, total area;
// the segment table released. The number of contours.
int Profiles_Konturen_Bilden(void);

// The section import: a section that leaves the list is no longer the loaded geometry; the
// listing's settings back to the start.
struct ImportQuerschnitt;
void Profiles_Import_Vergessen(const ImportQuerschnitt* section);
void Profiles_Import_Liste_Zuruecksetzen(void);

// Blocks of an imported section's data. Every reader refuses (false) a missing keyword, a
// negative count, a line that does not give its fields, and data that end before the count.
struct ImportKnoten {
    int nummer;
    double y, z;
};
struct ImportLinie {
    int nummer, anfang, ende;  // node numbers
    double dicke;
};
// A line of the NEWLINES block (fields 1 to 16).
struct ImportNeueLinie {
    int nummer, anfang, ende, frei4, frei5;
    double dicke_anfang, dicke_ende, bogenstich;
    int teil;  // 0: the line belongs to the model
    double r_anfang_1, r_anfang_2, r_ende_1, r_ende_2;
    int frei14;
    double schnitt_anfang, schnitt_ende;
};
bool Profiles_Import_Knoten(const ImportQuerschnitt* section, std::vector<ImportKnoten>* out);
bool Profiles_Import_Linien(const ImportQuerschnitt* section, std::vector<ImportLinie>* out);
// The lines up to the first whose number is negative.
bool Profiles_Import_Neue_Linien(const ImportQuerschnitt* section,
                                 std::vector<ImportNeueLinie>* out);
// Index of the node of that number, -1 when none has it.
int Profiles_Import_Knotenindex(const std::vector<ImportKnoten>& nodes, int number);

#endif

// Wall-centre-line model of a steel profile: nodes in the section plane and straight or arched
// wall lines between them, each with its thickness at both ends, end-cut angles, four fillet
// radii and, after the thin-walled run, its outline polygon. Built from a profile record of the
// profile table by its family letter, or node by node and line by line.
//
// y runs across the width, z across the height (for rolled profiles from the outer face of the
// first flange); lengths in the unit of the profile record, angles in degrees. Side 1 of a line
// with direction (dy, dz) is the side towards (-dz, dy), side 2 the other.
#ifndef PROFILES_WANDMODELL_H
#define PROFILES_WANDMODELL_H

#include <cstdint>

struct ProfilWandmodellZiel;
struct StahlprofilEintrag;

struct WandmodellKnoten {
    int32_t Linienzahl;  // lines ending here: 1 free end, 2 corner, 3 junction; 0 unused
    double Y;
    double Z;
};

struct WandmodellLinie {
    int32_t Anfangsknoten;
    int32_t Endknoten;
    int32_t Umrisspunktanzahl;  // 0 until the thin-walled run
    double Dicke_Anfang;        // along the normal of the centre line; linear between the ends
    double Dicke_Ende;
    double Schnittwinkel_Anfang;  // end cut against the normal, degrees; 0 square
    double Schnittwinkel_Ende;
    double Ausrundung_Anfang_Seite1;  // fillet radii (0 none)
    double Ausrundung_Ende_Seite1;
    double Ausrundung_Anfang_Seite2;
    double Ausrundung_Ende_Seite2;
    double Bogenstich;  // arc height over the chord; positive towards side 1; 0 straight
    double* Umriss_Y;   // outline points (owned; null until the thin-walled run)
    double* Umriss_Z;
};

struct ProfilWandmodell {
    int32_t Knotenanzahl;
    int32_t Linienanzahl;
    double Y_Min, Y_Max;  // extents of the outline points, written by the thin-walled run
    double Z_Min, Z_Max;
    WandmodellKnoten** Knoten;  // node i is Knoten[i]; all nodes in one block
    WandmodellLinie** Linien;   // line i is Linien[i]; all lines in one block
};

// A new model of the profile record by its family letter (D E F K L R T U Z), owned by the
// caller; null for a null record, another letter or when memory runs out.
ProfilWandmodell* Build_Profil_Wandmodell(const StahlprofilEintrag* profile);
// A model of zeroed nodes and lines with extents 0; null when memory runs out.
ProfilWandmodell* Create_Wandmodell(int knoten, int linien);
// 1, or 0 and nothing changed for a null model or an index outside the nodes. The node's line
// count stays.
int Set_Wandmodell_Knoten(ProfilWandmodell* model, int index, double y, double z);
// Fills the line and adds 1 to the line count of both its nodes. 1, or 0 and nothing changed for
// a null model or an index outside the lines or nodes. The outline stays.
int Set_Wandmodell_Linie(ProfilWandmodell* model, int index, int anfang, int ende,
                         double bogenstich, double dicke_anfang, double dicke_ende,
                         double schnitt_anfang, double schnitt_ende, double r_anfang_1,
                         double r_ende_1, double r_anfang_2, double r_ende_2);
// Releases the model with its nodes, lines and outlines; null is ignored.
void Free_Wandmodell(ProfilWandmodell* model);

// The line's property record of the thin-walled section: thicknesses at start and end, arc
// height, the two cut angles in radians, the fillet radii at the start on sides 1 and 2, at the
// end on sides 1 and 2.
void Get_Wandmodell_DWQB_Werte(const WandmodellLinie* line, double values[9]);

// The model of the profile of that name (Find_Profil, Build_Profil_Wandmodell) handed to the
// target of the profile section values node by node and line by line, then released; 1, or 0
// when no profile has the name or no model is built.
int Hand_Profil_Wandmodell(const char* name, const ProfilWandmodellZiel* target);

#endif

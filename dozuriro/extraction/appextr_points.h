// Result points of the result engine: the point tables read from "sys2.xtr", the windows through
// which a batch sees a slice of the section points and nodes, and the section-maxima store.
//
// Per point the tables hold parallel int32 arrays, so a window is a set of shifted pointers.
// Coordinates are float32, KoordinatenJePunkt per section point and KoordinatenJeKnoten per node
// (settings of ExtraktionsVorgaben that the writer of the file must match).
#ifndef DZ_APPEXTR_POINTS_H
#define DZ_APPEXTR_POINTS_H

#include <cstdint>
#include <cstdio>

// Settings of the result engine that the point tables use.
struct ExtraktionsVorgaben {
    int32_t KoordinatenJePunkt;   // float32 coordinates per section point (1: position s)
    int32_t KoordinatenJeKnoten;  // float32 coordinates per node (5)
    int32_t KnotenKoordinatenText = 2;  // node coordinates a node heading shows (at most 3)
};
extern ExtraktionsVorgaben XtrVorgaben;

// Per-point arrays of section points or of nodes.
struct XtrPunktFelder {
    int32_t* stabIndex;       // position of the member (node) in the sorted table, -1 none
    int32_t* detailNr;        // -1 none
    int32_t* detailPos;       // position of its pair in the assignment list, -1 none
    int32_t* exportNr;        // -1 none
    int32_t* exportPos;       // -1 none
    float* koordinaten;       // koordinatenJePunkt values per point
    unsigned char** bloecke;  // byte block or null
    int32_t* blockLaenge;     // bytes of the block
};

// Point-table part of the extraction state.
struct XtrPunktTabellen {
    // Section points of the whole system and of the window.
    int32_t punktAnzahl;           // P
    int32_t koordinatenJePunkt;    // as read
    int32_t* stabSigned;           // member number as read (negative: marked point)
    XtrPunktFelder punkte;
    int32_t fensterStart;
    int32_t fensterAnzahl;
    int32_t* fStabSigned;
    XtrPunktFelder fenster;
    // Member table: numbers ascending and, parallel, each one's run position.
    int32_t stabAnzahl;
    int32_t* stabNummern;
    int32_t* stabReihenfolge;

    // Nodes of the whole system and of the node window.
    int32_t knotenAnzahl;          // Q
    int32_t koordinatenJeKnoten;
    XtrPunktFelder knoten;
    int32_t knotenFensterStart;
    int32_t knotenFensterAnzahl;
    XtrPunktFelder knotenFenster;
    // Node table.
    int32_t knotenTabAnzahl;
    int32_t* knotenNummern;
    int32_t* knotenReihenfolge;

    // Points with a detail (export) number.
    int32_t schnittDetailAnzahl;
    int32_t schnittExportAnzahl;
    int32_t knotenDetailAnzahl;
    int32_t knotenExportAnzahl;
};
extern XtrPunktTabellen XtrPunkte;
// First result point of the batch the engine is working on (the start of the point window).
extern int32_t ErsterStapelpunkt;

// Reads the whole system file. 1 on success, 0 on a short or damaged file or missing memory;
// either way the tables read so far (complete points and nodes only) become the whole-system
// tables and both windows cover the whole system. The caller frees them with Free_Xtr_System.
int Read_Xtr_System(FILE* fp);
// Releases every table and sets every count to 0.
void Free_Xtr_System(void);

// Window of section points (nodes): count := max(count, 0); first < 0 starts at 0 with
// max(min(P, first + count), 0) points; 0 <= first < P starts at first with min(count, P - first);
// first >= P starts at P and is empty.
void Set_Schnitt_Fenster(int first, int count);
void Set_Knoten_Fenster(int first, int count);

// ---- Section-maxima store ----------------------------------------------------------------------

enum { SCHNITTMAXIMA_LEER = 0, SCHNITTMAXIMA_BEREIT = 1, SCHNITTMAXIMA_FEHLER = -1 };

struct Schnittmaxima {
    int32_t zustand;       // SCHNITTMAXIMA_*
    int32_t zeilen;        // points of the system
    int32_t werteJeZeile;
    int32_t* segment;      // segment index per point
    double* werte;         // zeilen x werteJeZeile, made zeroed on first use
};
extern Schnittmaxima XtrSchnittmaxima;

// A copy of the values: {values per row, rows, state, n}, then the n doubles at werte.
struct SchnittmaximaKopie {
    int32_t werteJeZeile;
    int32_t zeilen;
    int32_t zustand;
    int32_t anzahl;
    double* werte;  // inside the same block; null when anzahl is 0
};

// Sets the store up once per process (later calls return 1 and change nothing); the segment of
// each point from the current section window: a counter starting at -1 goes up at the first,
// third, fifth ... point with a negative member number. 0 when memory is missing.
int Init_Schnittmaxima(int rows, int values_per_row);
// min(values per row, count) values of the point (window start + index), the rest of count
// zero; all zeros for a point outside. 0 when not ready or out is null.
int Get_Schnittmaxima(int index, double* out, int count);
int Get_Schnittmaxima_Ref(const int* index, double* out, const int* count);
// Each stored value := the given one when strictly greater. 1 (also for a point outside, which
// is ignored), 0 when not ready.
int Update_Schnittmaxima(int index, const double* values, int count);
// The stored rows of the points of one segment, each zero-filled to `width`, at most max_rows;
// the number of points of the segment (rows written into *written). 0 for a negative segment or
// when not ready.
int Get_Segment_Schnittmaxima(int segment, double* out, int width, int max_rows, int* written);
int Get_Segment_Schnittmaxima_Ref(const int* segment, double* out, const int* width,
                                  const int* max_rows, int* written);
// Releases the values (made again zeroed on next use); Reset also marks the store not set up.
void Free_Schnittmaxima_Werte(void);
void Reset_Schnittmaxima(void);
// New copy (null without memory); merged back by the strictly-greater rule with the window start
// taken as 0; freed.
SchnittmaximaKopie* Export_Schnittmaxima(void);
int Import_Schnittmaxima(const SchnittmaximaKopie* copy);
void Free_Schnittmaxima_Kopie(SchnittmaximaKopie* copy);

#endif

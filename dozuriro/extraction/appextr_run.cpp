// Proof-group result run: the frame of the batches and the result triples.
#include "dozuriro/extraction/appextr_run.h"

#include <algorithm>
#include <cstdlib>

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/appextr_viewer.h"
#include "dozuriro/extraction/dz_calcinput.h"
#include "dozuriro/extraction/dz_detail.h"
#include "dozuriro/extraction/dz_engine.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/loadnchw.h"
#include "dozuriro/model/nchwdata.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

const char kFehlerText[] =
    "Calc_NachweisGruppe_Result: Fehler beim Berechnen der Nachweisergebnisse !!!";

// LAUF_EBENE takes the place of a point number in the one triple that stands for a whole group and
// block kind. TRIPEL_ZUWACHS is the number of entries Add_Tripel adds when the buffer is full.
enum { TRIPEL_ZUWACHS = 10, LAUF_EBENE = -3 };

// Width handed to Create_NachweisGruppe_Result for every batch. It keeps its value across runs
// until Set_Gruppenergebnis_Breite changes it.
int32_t g_breite = 0;
// Progress window kept open by a caller of Open_Berechnungsfortschritt.
const FortschrittVorgaben* g_fortschrittTexte = nullptr;
// While this is 1, Init_Ergebnisausgabe opens no progress window and Exit_Ergebnisausgabe closes
// none, so one window can span several runs.
int g_fortschrittOffen = 0;

// ---- Order lists -------------------------------------------------------------------------------

void Free_Reihenfolge(ErgebnisReihenfolge* list)
{
    JUV_FREE(list->nummern);
    JUV_FREE(list->laufnummern);
    *list = ErgebnisReihenfolge{0, nullptr, nullptr};
}

// The non-negative numbers of `numbers` (at most `expected`), ascending, with running numbers
// from *next on. Without memory the list stays empty.
void Build_Reihenfolge(ErgebnisReihenfolge* list, const int32_t* numbers, int32_t points,
                       int32_t expected, int32_t* next)
{
    Free_Reihenfolge(list);
    // Leaving here or for lack of memory does not advance *next, so the following list continues
    // without a gap in the running numbers.
    if (!numbers || points <= 0 || expected <= 0) return;
    size_t bytes = sizeof(int32_t) * static_cast<size_t>(expected);
    int32_t* nr = static_cast<int32_t*>(JUV_MALLOC(bytes));
    int32_t* running = static_cast<int32_t*>(JUV_MALLOC(bytes));
    if (!nr || !running) {
        JUV_FREE(nr);
        JUV_FREE(running);
        return;
    }
    int32_t n = 0;
    // The limit on n guards the buffers, which hold `expected` entries however many non-negative
    // numbers the table has.
    for (int32_t i = 0; i < points && n < expected; ++i)
        if (numbers[i] >= 0) {
            nr[n] = numbers[i];
            running[n] = (*next)++;
            ++n;
        }
    // Only the numbers are sorted; the running numbers were handed out in ascending order already.
    // With numbers {7, -1, 3}, expected 2 and *next 1 the loop collects {7, 3} and {1, 2}; after
    // the sort 3 has running number 1, 7 has 2, and *next is 3.
    std::qsort(nr, static_cast<size_t>(n), sizeof(int32_t), Compare_Int_Asc);
    *list = ErgebnisReihenfolge{n, nr, running};
}

void Free_Alle_Reihenfolgen(void)
{
    Free_Reihenfolge(&XtrAusgabe.schnittDetail);
    Free_Reihenfolge(&XtrAusgabe.knotenDetail);
    Free_Reihenfolge(&XtrAusgabe.schnittExport);
    Free_Reihenfolge(&XtrAusgabe.knotenExport);
}

int Detailpunkte(void)
{
    return XtrPunkte.schnittDetailAnzahl + XtrPunkte.knotenDetailAnzahl > 0;
}

int Exportpunkte(void)
{
    return XtrPunkte.schnittExportAnzahl + XtrPunkte.knotenExportAnzahl > 0;
}

// ---- One batch ---------------------------------------------------------------------------------

void Detail_Bloecke(void)
{
    const XtrPunktTabellen& t = XtrPunkte;
    const ExtraktionsHooks& h = XtrHooks;
    // The index i is relative to the current window, as the hooks expect it. A null number table
    // ends the loop at once, and a negative entry marks a point without detail output.
    for (int i = 0; i < t.fensterAnzahl && t.fenster.detailNr; ++i) {
        int nr = t.fenster.detailNr[i];
        if (nr < 0) continue;
        Write_Schnitt_Detailkopf(i);
        // The hook is tested first, so no block is begun when nobody would fill it. A block that
        // cannot be begun skips only this hook; the next one still runs.
        if (h.schnittDetailLauf && Begin_NWDP_Block(nr, 0, DETAIL_KIND_SCHNITT))
            h.schnittDetailLauf(i);
        if (h.schnittDetailNachKopf) h.schnittDetailNachKopf(i);
    }
    for (int i = 0; i < t.knotenFensterAnzahl && t.knotenFenster.detailNr; ++i) {
        int nr = t.knotenFenster.detailNr[i];
        if (nr < 0) continue;
        Write_Knoten_Detailkopf(i);
        if (h.knotenDetailLauf && Begin_NWDP_Block(nr, 0, DETAIL_KIND_KNOTEN))
            h.knotenDetailLauf(i);
        if (h.knotenDetailNachKopf) h.knotenDetailNachKopf(i);
    }
}

void Export_Bloecke(void)
{
    const XtrPunktTabellen& t = XtrPunkte;
    const ExtraktionsHooks& h = XtrHooks;
    int group = XtrAusgabe.gruppenNummer;
    for (int i = 0; i < t.fensterAnzahl && t.fenster.exportNr; ++i) {
        int nr = t.fenster.exportNr[i];
        if (nr < 0) continue;
        // The hook replaces the default writer for section points. Nodes have no such slot and
        // always use Write_Knoten_Exportobjekt.
        if (h.schnittExportobjekt)
            h.schnittExportobjekt(i);
        else
            Write_Schnitt_Exportobjekt(i);
        if (XtrAusgabe.tripelAufzeichnung) {
            // The first triple is added as unique and so appears once per group and kind, the
            // second once per point. Starting from an empty list, section points 4 and 9 in group
            // 2 record the numbers -3, 4 and 9. This does not depend on the run hook being set.
            Add_Tripel(LAUF_EBENE, group, NW_BLOCK_SCHNITT, 1);
            Add_Tripel(nr, group, NW_BLOCK_SCHNITT, 0);
        }
        if (h.schnittExportNachObjekt) h.schnittExportNachObjekt(i);
        if (h.schnittExportLauf && Begin_NWEP_Block(nr, group, NW_BLOCK_SCHNITT))
            h.schnittExportLauf(i);
    }
    for (int i = 0; i < t.knotenFensterAnzahl && t.knotenFenster.exportNr; ++i) {
        int nr = t.knotenFenster.exportNr[i];
        if (nr < 0) continue;
        Write_Knoten_Exportobjekt(i);
        // Recorded like the section points, so that the export finds the node blocks too.
        if (XtrAusgabe.tripelAufzeichnung) {
            Add_Tripel(LAUF_EBENE, group, NW_BLOCK_KNOTEN, 1);
            Add_Tripel(nr, group, NW_BLOCK_KNOTEN, 0);
        }
        if (h.knotenExportNachObjekt) h.knotenExportNachObjekt(i);
        if (h.knotenExportLauf && Begin_NWEP_Block(nr, group, NW_BLOCK_KNOTEN))
            h.knotenExportLauf(i);
    }
}

// Adapts slot 44 to the filter signature of Calc_Nachweis_Result; the second argument is ignored.
// An empty slot lets every proof through.
int Nachweis_Filter(Nachweis* proof, int)
{
    return Call_Ergebnis_Hook(proof);
}

// Frees the group record also when a fatal proof message unwinds the batch.
struct GruppenErgebnisHalter {
    // Owned by the holder. The holder must not be copied, since each copy's destructor would free
    // the same record.
    NachweisGruppenErgebnis* record;
    ~GruppenErgebnisHalter() { Free_NachweisGruppe_Result(record); }
};

} // namespace

// ---- Run frame ---------------------------------------------------------------------------------

void Init_Ergebnisausgabe(int batches)
{
    // Init_Ergebnisausgabe comes first, then Calc_NachweisGruppe_Result once per batch, then
    // Exit_Ergebnisausgabe. The batches rely on the saved file counter, the active flags and the
    // order lists set up here.
    if (!g_fortschrittOffen) Open_Fortschritt(g_fortschrittTexte);
    int proofs = Count_Nachweisliste(AktuelleNachweisliste);
    // Each batch counts one step more than it has proofs: 3 batches of 4 proofs give the range 0
    // to 15. Both factors are converted before multiplying, so the product cannot overflow an int.
    Set_Fortschritt_Bereich(0, 0.0f, static_cast<float>(batches) * static_cast<float>(proofs + 1));
    Set_Fortschritt_Bereich(1, 0.0f, 1.0f);
    Set_Fortschritt_Bereich(2, 0.0f, 1.0f);
    Save_Ergebnisdatei_Zaehler();

    ErgebnisausgabeZustand& z = XtrAusgabe;
    const XtrPunktTabellen& t = XtrPunkte;
    // Done before the point checks, so that lists of an earlier run do not survive when this run
    // has no detail or export points.
    Free_Alle_Reihenfolgen();
    // One counter runs through all four lists. With 2 section and 1 node detail points followed by
    // 3 section export points, the running numbers are 1-2, 3 and 4-6. If the detail file does not
    // open, the export numbers start at 1.
    int32_t next = 1;
    if (Detailpunkte()) {
        if (Open_NWDP_File(nullptr)) {
            Build_Reihenfolge(&z.schnittDetail, t.punkte.detailNr, t.punktAnzahl,
                              t.schnittDetailAnzahl, &next);
            Build_Reihenfolge(&z.knotenDetail, t.knoten.detailNr, t.knotenAnzahl,
                              t.knotenDetailAnzahl, &next);
            // Without detail points the flag is not touched and may still hold the value of an
            // earlier run, which is why the batch tests Detailpunkte() as well. The export flag
            // works the same way.
            z.detailAktiv = 1;
            Register_Ergebnisausgabe_Exit();
        } else {
            z.detailAktiv = 0;
        }
    }
    if (Exportpunkte()) {
        if (Open_NWEP_File(nullptr)) {
            Build_Reihenfolge(&z.schnittExport, t.punkte.exportNr, t.punktAnzahl,
                              t.schnittExportAnzahl, &next);
            Build_Reihenfolge(&z.knotenExport, t.knoten.exportNr, t.knotenAnzahl,
                              t.knotenExportAnzahl, &next);
            z.exportAktiv = 1;
            Register_Ergebnisausgabe_Exit();
        } else {
            z.exportAktiv = 0;
        }
    }
}

int Calc_NachweisGruppe_Result(void)
{
    // The holder frees the record on leaving the function, after the end hook or the default
    // summary has used it.
    GruppenErgebnisHalter halter{Create_NachweisGruppe_Result(XtrPunkte.fensterAnzahl, g_breite)};
    NachweisGruppenErgebnis* record = halter.record;
    Restore_Ergebnisdatei_Zaehler();
    if (XtrHooks.gruppenlaufStart) XtrHooks.gruppenlaufStart(record);

    const ErgebnisausgabeZustand& z = XtrAusgabe;
    // Run blocks need all four: not switched off by the flag, at least one point in the system, an
    // open file and a successful Init_Ergebnisausgabe. They are written before the proofs are
    // calculated.
    if (!(z.detailLaufFlags & AUSGABE_KEINE_LAUFBLOECKE) && Detailpunkte() && Get_NWDP_File() &&
        z.detailAktiv)
        Detail_Bloecke();
    if (!(z.exportLaufFlags & AUSGABE_KEINE_LAUFBLOECKE) && Exportpunkte() && Get_NWEP_File() &&
        z.exportAktiv)
        Export_Bloecke();

    int ok = Calc_Nachweis_Result(AktuelleNachweisliste, record, -1, Nachweis_Filter, 0);
    // A failure is reported but does not end the batch: the end step below still runs, and the
    // caller learns of it from the return value.
    if (!ok) {
        if (Is_Extraktionsfehler_Aktiv())
            Log_Extraktionsfehler("%s", kFehlerText);
        else
            PrintMessage("%s", kFehlerText);
    }

    // The hook replaces the default summary; an application that wants both has to call
    // Exit_Gruppe_Standard itself. The result of either is not passed on.
    if (XtrHooks.gruppenlaufEnde)
        XtrHooks.gruppenlaufEnde(record);
    else
        Exit_Gruppe_Standard(record);
    return ok;
}

void Exit_Ergebnisausgabe(void)
{
    // The end writers work on the whole run, so this belongs after the last batch. Either can be
    // switched off by its own flag.
    if (!(XtrAusgabe.detailLaufFlags & AUSGABE_KEIN_ENDSCHREIBER)) Write_Nachweis_Listing_Teil();
    if (!(XtrAusgabe.exportLaufFlags & AUSGABE_KEIN_ENDSCHREIBER)) Write_Extremwert_Export();
    // Back to the start of the system; the views move with the starts.
    Set_Schnitt_Fenster(0, XtrPunkte.fensterAnzahl);
    // The window keeps its size and only its start moves to 0.
    Set_Knoten_Fenster(0, XtrPunkte.knotenFensterAnzahl);
    if (!g_fortschrittOffen) Close_Fortschritt();
}

int Open_Berechnungsfortschritt(void)
{
    return Open_Berechnungsfortschritt_Texte(nullptr);
}

int Open_Berechnungsfortschritt_Texte(const FortschrittVorgaben* texts)
{
    // A second call while the window is open keeps the first texts and returns 1. Calls are not
    // counted, so one Close_Berechnungsfortschritt ends them all.
    if (g_fortschrittOffen) return g_fortschrittOffen;
    int result = Open_Fortschritt(texts);
    g_fortschrittTexte = texts;
    g_fortschrittOffen = 1;
    return result;
}

void Close_Berechnungsfortschritt(void)
{
    if (!g_fortschrittOffen) return;
    Close_Fortschritt();
    g_fortschrittOffen = 0;
    g_fortschrittTexte = nullptr;
}

void Set_Gruppenergebnis_Breite(int32_t width)
{
    g_breite = width;
}

// ---- Result triples ----------------------------------------------------------------------------

namespace {

// Makes room for `capacity` triples in total and never shrinks. The new block goes through a local
// pointer, so a failed reallocation leaves the old buffer and its capacity in place.
int Grow_Tripel(int32_t capacity)
{
    ErgebnisausgabeZustand& z = XtrAusgabe;
    if (capacity <= z.tripelKapazitaet) return 1;
    void* block = JUV_REALLOC(z.tripel, sizeof(ErgebnisTripel) * static_cast<size_t>(capacity));
    if (!block) return 0;
    z.tripel = static_cast<ErgebnisTripel*>(block);
    z.tripelKapazitaet = capacity;
    return 1;
}

} // namespace

// Only bit 0 of `on` counts, so 2 switches recording off. Either way the recorded triples are
// dropped, while the buffer stays for reuse.
void Set_Tripel_Aufzeichnung(int on)
{
    XtrAusgabe.tripelAufzeichnung = on & 1;
    XtrAusgabe.tripelAnzahl = 0;
}

// n is the total capacity wanted, not an addition to the entries present. With recording off
// nothing is allocated and the call succeeds.
int Reserve_Tripel(int n)
{
    if (!XtrAusgabe.tripelAufzeichnung) return 1;
    return Grow_Tripel(n);
}

// Gives 1 when the triple was added or, for `unique`, was already present; 0 when recording is off
// or memory is missing. The duplicate check scans the whole list, so it suits rare entries rather
// than one per point.
int Add_Tripel(int number, int group, int kind, int unique)
{
    ErgebnisausgabeZustand& z = XtrAusgabe;
    if (!z.tripelAufzeichnung) return 0;
    if (unique)
        for (int32_t k = 0; k < z.tripelAnzahl; ++k)
            if (z.tripel[k].nummer == number && z.tripel[k].gruppe == group &&
                z.tripel[k].art == kind)
                return 1;
    if (z.tripelAnzahl >= z.tripelKapazitaet && !Grow_Tripel(z.tripelKapazitaet + TRIPEL_ZUWACHS))
        return 0;
    z.tripel[z.tripelAnzahl++] = ErgebnisTripel{number, group, kind};
    return 1;
}

// ---- Small entries -----------------------------------------------------------------------------

int Get_Schnitt_Laufnummer(int index)
{
    // Turns the 0-based window index into a 1-based number in the whole system: index 3 in a
    // window starting at 20 gives 24.
    return index + XtrPunkte.fensterStart + 1;
}

int Get_Knoten_Laufnummer(int index)
{
    return index + XtrPunkte.knotenFensterStart + 1;
}

int Exit_Gruppe_Standard(NachweisGruppenErgebnis* record)
{
    // A missing record or one without values counts as success and writes nothing.
    if (record && record->hatWerte) return Write_Gruppenlauf_Zusammenfassung(record);
    return 1;
}

int Write_Nachweis_Listing_Teil_Kopie(void)
{
    Write_Nachweis_Listing_Teil();
    return 1;
}

int Write_Extremwert_Export_Kopie(void)
{
    return Write_Extremwert_Export();
}

// ---- Object references of result records --------------------------------------------------------

namespace {

// Search state passed through Visit_Nachweise: the kind already reduced to its last two digits,
// and the entry that Suche_Referenz fills in place.
struct Referenzsuche {
    int32_t art;
    ErgebnisReferenz* eintrag;
};

// Visitor: 0 (stop) at the first proof that holds the object.
int Suche_Referenz(Nachweis* proof, int*, void* user)
{
    Referenzsuche* suche = static_cast<Referenzsuche*>(user);
    ErgebnisReferenz* e = suche->eintrag;
    // Returning 1 continues with the next proof.
    if (!proof || proof->header.id != e->nachweisId) return 1;
    void* found = nullptr;
    int32_t id = e->objektId;
    switch (suche->art) {
    case 7:
        if (Extremierung* ex = Find_Extremierung_ById(proof, id)) {
            found = ex;
            id = ex->header.id;
        }
        break;
    case 11: {
        // The id may be a packed group reference. Group 2 with id 5 unpacks to these two values
        // and is searched in that group; an unpacked id gives group 0 and is searched in the proof
        // directly.
        int32_t group = 0, lk_id = 0;
        Unpack_Gruppen_Referenz(id, &group, &lk_id);
        Lastkollektiv* lk = nullptr;
        if (group == 0) {
            lk = Find_Lastkollektiv_ById(proof, lk_id);
        } else if (LastkollektivGruppe* g = Find_LastkollektivGruppe_ById(proof, group)) {
            lk = Find_Gruppe_Lastkollektiv(g, lk_id);
        }
        if (lk) {
            found = lk;
            // The entry keeps the plain id from here on; the group bits are gone.
            id = lk_id;
        }
        break;
    }
    case 15:
        found = proof;
        id = proof->header.id;
        break;
    case 21:
        if (LastkollektivGruppe* g = Find_LastkollektivGruppe_ById(proof, id)) {
            found = g;
            id = g->header.id;
        }
        break;
    default:
        break;
    }
    // Nothing is written to the entry unless the object was found, so an unresolved reference
    // keeps its original id.
    if (!found) return 1;
    e->objekt = found;
    e->objektId = id;
    return 0;
}

} // namespace

int Resolve_Ergebnis_Referenzen(Nachweisliste* list, ErgebnisReferenzen* record)
{
    if (!record || !record->eintraege) return 1;
    // Only the last two digits select the kind: 107 is handled like 7 and 211 like 11.
    int32_t art = record->art % 100;
    if (art != 5 && art != 7 && art != 11 && art != 15 && art != 21) return 1;
    for (int32_t k = 0; k < record->anzahl; ++k) {
        ErgebnisReferenz* e = &record->eintraege[k];
        // Resolved entries must not be searched again: for kind 11 the id has lost its group part,
        // and a second search would look in the proof instead of the group.
        if (e->objekt) continue;
        // Kind 5 refers to the list itself, so no search is needed and the id stays as it is.
        if (art == 5) {
            e->objekt = list;
            continue;
        }
        Referenzsuche suche{art, e};
        if (list) Visit_Nachweise(list, Suche_Referenz, &suche);
    }
    // The result is 1 even if references stayed unresolved; callers have to test `objekt` of each
    // entry.
    return 1;
}

int Resolve_Ergebnis_Referenzen2(Nachweisliste* list, ErgebnisReferenzen* record)
{
    return Resolve_Ergebnis_Referenzen(list, record);
}

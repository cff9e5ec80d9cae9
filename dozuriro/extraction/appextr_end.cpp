// Detail and export blocks of result points, detail headings and the end-of-run writers.
#include "dozuriro/extraction/appextr_end.h"

#include <cstdlib>
#include <cstring>

#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/appextr_viewer.h"
#include "dozuriro/extraction/dz_detail.h"
#include "itools/ui_comment.h"
#include "juvlib/juv_export.h"
#include "juvlib/juv_files.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/msvcrt.h"
#include "dozuriro/model/nchwdata.h"
#include "dozuriro/extraction/nwgncalc.h"
#include "platform/zelkgrft/zelkgrft.h"

// Gathers the listing and export output of numbered result points while proofs run and assembles
// it into the final files at the end of a run. Init_Nachweis_Ausgabe opens a scratch file per
// output and begins each point's blocks, the heading functions then direct lines to the scratch
// files, and Exit_Nachweis_Ausgabe ends the blocks and appends the scratch files to the NWDP and
// NWEP stores. The end-of-run writers copy the stored blocks, found by number, group and kind,
// into the target files and close the stores. XtrAusgabe holds the open files and the block order
// lists, XtrPunkte the point tables, and XtrHooks supplies the proof-specific text. Section and
// node arguments are indexes into the current window.
ErgebnisausgabeZustand XtrAusgabe = {};
// Borrowed pointer to the open detail scratch file, set while the current point wants output and
// null otherwise. It never owns the stream, so closing goes through XtrAusgabe.detailDatei.
FILE* ErgebnisListing = nullptr;
FILE* ErgebnisExport = nullptr;
// Null selects the default listing name. A name set here is opened for appending whatever
// ErgebnisAnhaengen says.
const char* NachweisListingName = nullptr;
// Nonzero appends to the default listing and export files instead of overwriting them. It has no
// effect on files named explicitly.
int32_t ErgebnisAnhaengen = 0;

namespace {

// Scratch file of one proof: opened by Init_Nachweis_Ausgabe, copied into the store and deleted by
// Exit_Nachweis_Ausgabe.
const char kDetailDatei[] = "NWND.TMP";
const char kExportDatei[] = "EXND.TMP";
const char kListingTeil[] = "NWLB.ZAV";
const char kExportName[] = ".EX2";
const char kEndOfText[] = "#END_OF_TEXT\n";
// The literals are split after \xCE because a hex escape takes in all hex digits that follow it;
// written together with the b, it would no longer be a one-byte character. The same split is used
// in the format strings below.
const char kAbbruch[] =
    "\n#SHOWTABLE\n1 0 0\n \xCE" "bDie Berechnung wurde abgebrochen, "
    "die Nachweise sind unvollständig !\xCE" "r\n0 0 -1 -1\n#END_OF_TEXT\n";

// LAUF_START is the block number under which export objects are stored. Being negative, it cannot
// collide with a point's own number, since the writers reject point numbers below 0. TITEL_GROESSE
// includes the terminator.
enum { TITEL_GROESSE = 100, TEXT_MAX = 256, ALLE_FLAGS = 0xFFFF, LAUF_START = -3 };

// ---- Points of the current windows -----------------------------------------------------------

bool In_Schnitt_Fenster(int i)
{
    // The table accessors for section points rely on this test, so an index outside the window
    // gives a neutral value instead of a read past the table.
    return i >= 0 && i < XtrPunkte.fensterAnzahl;
}

bool In_Knoten_Fenster(int i)
{
    return i >= 0 && i < XtrPunkte.knotenFensterAnzahl;
}

int Schnitt_Nummer(const int32_t* numbers, int i)
{
    // Points outside the window, and tables that are not loaded, give -1. Callers therefore need
    // only the test nr < 0 to skip a point without a number.
    return In_Schnitt_Fenster(i) && numbers ? numbers[i] : -1;
}

int Knoten_Nummer(const int32_t* numbers, int i)
{
    return In_Knoten_Fenster(i) && numbers ? numbers[i] : -1;
}

int Schnitt_DetailNr(int i)
{
    return Schnitt_Nummer(XtrPunkte.fenster.detailNr, i);
}

int Schnitt_ExportNr(int i)
{
    return Schnitt_Nummer(XtrPunkte.fenster.exportNr, i);
}

int Knoten_DetailNr(int i)
{
    return Knoten_Nummer(XtrPunkte.knotenFenster.detailNr, i);
}

int Knoten_ExportNr(int i)
{
    return Knoten_Nummer(XtrPunkte.knotenFenster.exportNr, i);
}

int Schnitt_Stab(int i)
{
    // The table's sign is dropped, so -7 and 7 both give member 7; 0 stands for no member.
    const int32_t* stab = XtrPunkte.fStabSigned;
    if (!In_Schnitt_Fenster(i) || !stab) return 0;
    return stab[i] < 0 ? -stab[i] : stab[i];
}

float Schnitt_Position(int i)
{
    const XtrPunktTabellen& t = XtrPunkte;
    if (!In_Schnitt_Fenster(i) || !t.fenster.koordinaten || t.koordinatenJePunkt < 1) return 0.0f;
    // The position is the first coordinate of the point's row: with 3 coordinates per point, point
    // 4 reads element 12. The product is formed in 64 bits so that large tables do not overflow an
    // int.
    return t.fenster.koordinaten[static_cast<int64_t>(i) * t.koordinatenJePunkt];
}

int Knoten_Nummer_Von(int i)
{
    const XtrPunktTabellen& t = XtrPunkte;
    if (!In_Knoten_Fenster(i) || !t.knotenFenster.stabIndex || !t.knotenNummern) return 0;
    // Two lookups: the window entry gives an index into the node table, and that table gives the
    // number. An index outside the node table yields 0.
    int k = t.knotenFenster.stabIndex[i];
    return k >= 0 && k < t.knotenTabAnzahl ? t.knotenNummern[k] : 0;
}

// Up to three node coordinates; the count given.
int Knoten_Koordinaten(int i, float out[3])
{
    const XtrPunktTabellen& t = XtrPunkte;
    // All three values are zeroed first, so a caller may read the whole array even when fewer
    // coordinates, or none, are found.
    out[0] = out[1] = out[2] = 0.0f;
    // At most 3 values are copied, but rows keep their full length: with 6 coordinates per node,
    // node 2 still starts at element 12.
    int n = t.koordinatenJeKnoten < 3 ? t.koordinatenJeKnoten : 3;
    if (!In_Knoten_Fenster(i) || !t.knotenFenster.koordinaten || n < 0) return 0;
    for (int c = 0; c < n; ++c)
        out[c] = t.knotenFenster.koordinaten[static_cast<int64_t>(i) * t.koordinatenJeKnoten + c];
    return n;
}

const float* Knoten_Koordinaten_Zeiger(int i)
{
    const XtrPunktTabellen& t = XtrPunkte;
    if (!In_Knoten_Fenster(i) || !t.knotenFenster.koordinaten) return nullptr;
    // Points into the window table itself, so it is valid only as long as that table is. The row
    // holds koordinatenJeKnoten values, which may be fewer than three.
    return t.knotenFenster.koordinaten + static_cast<int64_t>(i) * t.koordinatenJeKnoten;
}

// " bei x = ..", ", y = ..", ", z = .." for the first `shown` coordinates.
void Knoten_Koordinaten_Text(char* text, int size, int i, int shown)
{
    float c[3];
    int n = Knoten_Koordinaten(i, c);
    static const char* const kForm[3] = {" bei x = %.2f m", ", y = %.2f m", ", z = %.2f m"};
    for (int k = 0; k < 3 && k < shown; ++k) {
        // Each part is appended at the current end and limited to the room left, so text must
        // already be terminated on entry. Coordinates asked for but not present are printed as
        // 0.00.
        int used = static_cast<int>(std::strlen(text));
        crt_snprintf(text + used, size - used, kForm[k], k < n ? c[k] : 0.0f);
    }
}

// A point whose member the proof does not concern.
bool Ausgelassen(const NachweisDaten* nd, int i)
{
    // Missing proof data or an unknown member counts as not left out. Once the member is known, it
    // is left out when zusatzInts is absent or bit 0 of its word is clear: a word of 2 leaves the
    // point out, 3 keeps it.
    const NachweisDatenBeschreibung* d = nd ? nd->beschreibung : nullptr;
    if (!d || !d->stabIndex || i < 0 || i >= d->punkte) return false;
    int m = d->stabIndex[i];
    if (m < 0 || m >= d->staebe) return false;
    return !nd->zusatzInts || !(nd->zusatzInts[m] & 1);
}

int Detailpunkte_Vorhanden(void)
{
    return XtrPunkte.schnittDetailAnzahl + XtrPunkte.knotenDetailAnzahl > 0;
}

int Exportpunkte_Vorhanden(void)
{
    return XtrPunkte.schnittExportAnzahl + XtrPunkte.knotenExportAnzahl > 0;
}

void Schliesse_Datei(FILE** fp, const char* name)
{
    // Does nothing for a file that is not open, so repeated calls are harmless. The removal comes
    // after the close because Windows normally refuses to delete a file the C runtime still holds
    // open.
    if (*fp) {
        std::fclose(*fp);
        *fp = nullptr;
        Remove_Prefixed_File(name);
    }
}

// ---- Export objects ----------------------------------------------------------------------------

JUVExportObject* g_export_objekt[2] = {nullptr, nullptr};

JUVExportObject* Export_Objekt(int node)
{
    // Two objects are created on first use and reused for later points: slot 0 of section type,
    // slot 1 of point type. If the vector cannot be sized, the object is freed and the slot stays
    // null, so the next call tries again.
    JUVExportObject*& object = g_export_objekt[node ? 1 : 0];
    if (object) return object;
    int32_t type = node ? JUV_EXPORT_POINT : JUV_EXPORT_SECTION;
    object = Create_JUVExport_Object(type, 0, 0, nullptr, 1, nullptr);
    if (object && !Resize_JUVParamVector(&object->vector, 3, node ? 12 : 16, 0)) {
        Free_JUVExport_Object(object);
        object = nullptr;
    }
    return object;
}

int Option_Wort(const Detailpunkt* record)
{
    return record ? record->worte[1] : 0;
}

// Opens the block (-3, group, kind) and writes the object with header (type, number, running
// number, text) and the vector values given.
void Schreibe_Exportobjekt(JUVExportObject* object, int32_t type, int nr, int running,
                           const char* text, int kind, int point, const int32_t ints[3],
                           const float* reals, int n_reals, ExportObjektFuellerFct fill)
{
    FILE* store = Get_NWEP_File();
    if (!Begin_NWEP_Block(LAUF_START, XtrAusgabe.gruppenNummer, kind)) return;
    if (!Set_JUVParamHeader(type, nr, running, text, &object->header)) return;
    // The object still carries the values of the point written before it, so the vector is cleared
    // before new values go in. The copies stop at the vector's own sizes.
    Clear_JUVParamVector(&object->vector);
    for (int k = 0; k < 3 && k < object->vector.n_int; ++k) object->vector.ints[k] = ints[k];
    for (int k = 0; k < n_reals && k < object->vector.n_real; ++k)
        object->vector.reals[k] = reals[k];
    // The filler runs after the standard values and before the write, so it can add to them or
    // replace them.
    if (fill) fill(point, object);
    Write_JUVExport_Object(store, object);
}

// ---- Detail headings ---------------------------------------------------------------------------

FILE* Oeffne_Ueberschrift(FILE* file, int nr, int group, int flags, FILE** current)
{
    *current = nullptr;
    // The stream pointer has already been cleared here, so a rejected point leaves it null and
    // later lines for that point go nowhere. It is set only after the block has been opened.
    if (!file || nr < 0 || !(flags & DETAILPUNKT_UEBERSCHRIFTEN)) return nullptr;
    if (!Begin_Detail_Block(file, nr, group, DETAIL_KIND_SCHNITT)) return nullptr;
    *current = file;
    return file;
}

FILE* Oeffne_Detail(int i)
{
    // Detail blocks use group 0 throughout; export blocks use the current group number instead.
    // Writing and copying must agree on this, since the group is part of a block's key.
    return Oeffne_Ueberschrift(XtrAusgabe.detailDatei, Schnitt_DetailNr(i), 0,
                               Get_Detailpunkt_Flags(i), &ErgebnisListing);
}

FILE* Oeffne_Export(int i)
{
    // Same sequence as Oeffne_Ueberschrift, but for the export scratch file, with message blocks
    // and the current group number.
    FILE* fp = XtrAusgabe.exportDatei;
    int nr = Schnitt_ExportNr(i);
    int flags = Get_Exportpunkt_Flags(i);
    ErgebnisExport = nullptr;
    if (!fp || nr < 0 || !(flags & DETAILPUNKT_UEBERSCHRIFTEN)) return nullptr;
    if (!Begin_Message_Block(fp, nr, XtrAusgabe.gruppenNummer, NW_BLOCK_SCHNITT)) return nullptr;
    ErgebnisExport = fp;
    return fp;
}

void Kollektiv_Zeile(FILE* fp, Lastkollektiv* lk)
{
    // A null stream means the point was not selected, which lets callers pass the result of
    // Oeffne_Detail or Oeffne_Export straight in.
    if (!fp) return;
    // A collective that belongs to a group is printed with both numbers but with the group's name.
    // Without a group its own name is used, and a null collective prints number 0 and no name.
    LastkollektivGruppe* group = lk ? lk->group : nullptr;
    if (group)
        crt_fprintf(fp, "  \xCE" "bLastkollektiv %d, Lastkollektivgruppe %d:\xCE" "r %s\n",
                    lk->header.id, group->header.id,
                    group->header.name ? group->header.name : "");
    else
        crt_fprintf(fp, "  \xCE" "bLastkollektiv %d:\xCE" "r %s\n", lk ? lk->header.id : 0,
                    lk && lk->header.name ? lk->header.name : "");
}

void Extremierung_Zeile(FILE* fp, int maximum, Extremierung* ex, const char* text)
{
    if (!fp) return;
    // The form depends on the place in the tree: an entry with a parent is shown by its path, a
    // top-level entry of group type as a load collective group, anything else by its number, 0 for
    // null.
    if (ex && ex->parent) {
        char path[TEXT_MAX];
        Format_Extremierung_Path(path, sizeof path, ex);
        crt_fprintf(fp, "  \xCE" "bExtremierung %s:\xCE" "r", path);
    } else if (ex && (ex->header.type & EXTREMIERUNG_GRUPPE)) {
        crt_fprintf(fp, "  \xCE" "bLastkollektivgruppe %d:\xCE" "r", ex->header.id);
    } else {
        crt_fprintf(fp, "  \xCE" "bExtremierung %d:\xCE" "r", ex ? ex->header.id : 0);
    }
    crt_fprintf(fp, " %s %s\n", maximum ? "max" : "min", text);
}

// ---- End-of-run writers ------------------------------------------------------------------------

int Listing_Teil(int broken_off)
{
    if (!Get_NWDP_File()) return 0;
    const ErgebnisausgabeZustand& z = XtrAusgabe;
    const char* name = NachweisListingName ? NachweisListingName : kListingTeil;
    // Starts as true so that a run without any detail blocks is not reported as a write error.
    bool written = true;
    if (z.schnittDetail.anzahl + z.knotenDetail.anzahl > 0) {
        FILE* target = NachweisListingName
                           ? Open_Prefixed_File(NachweisListingName, "a")
                           : Open_Prefixed_File(kListingTeil, ErgebnisAnhaengen ? "a" : "w");
        written = target != nullptr;
        if (target) {
            // The block still being written is ended before the store is read back, and the flush
            // that follows brings buffered text into the file and exposes write errors.
            End_NWDP_Block();
            FILE* blocks = Get_NWDP_File();
            // The blocks as written (a full disk shows in their file too), then the listing.
            written = std::fflush(blocks) == 0 && !std::ferror(blocks);
            // Section points come first, then nodes, each in the order of its number list.
            for (int k = 0; k < z.schnittDetail.anzahl; ++k)
                Copy_NWDP_Block(target, z.schnittDetail.nummern[k], 0, DETAIL_KIND_SCHNITT);
            for (int k = 0; k < z.knotenDetail.anzahl; ++k)
                Copy_NWDP_Block(target, z.knotenDetail.nummern[k], 0, DETAIL_KIND_KNOTEN);
            if (broken_off) std::fputs(kAbbruch, target);
            // The flush stands before the earlier status in the expression, and so does the close
            // below, so both are carried out even after a failure. Once false, the status stays
            // false.
            written = std::fflush(target) == 0 && !std::ferror(target) && written;
            written = std::fclose(target) == 0 && written;
        }
    }
    // The store is closed whether or not the listing could be written; a failed listing then turns
    // the return value into 0.
    int result = Close_NWDP_File();
    XtrAusgabe.detailAktiv = 0;
    // A listing that is not written whole ends the pass (not a pass already broken off).
    if (!written && !broken_off)
        Log_Nachweis_Message(0, NW_MELDUNG_FEHLER, "Schreibfehler in der Datei %s !!!", name);
    return written ? result : 0;
}

void Copy_Export_Liste(FILE* target, const ErgebnisReihenfolge& list, int kind)
{
    for (int k = 0; k < list.anzahl; ++k)
        Copy_NWEP_Block(target, list.nummern[k], XtrAusgabe.gruppenNummer, kind);
}

void At_Exit(void)
{
    Finish_Ergebnisausgabe_Abbruch();
}

} // namespace

int Write_Nachweis_Listing_Teil(void)
{
    return Listing_Teil(0);
}

int Write_Extremwert_Export(void)
{
    FILE* store = Get_NWEP_File();
    if (!store) return 0;
    std::fflush(store);
    ErgebnisausgabeZustand& z = XtrAusgabe;
    if (z.schnittExport.anzahl + z.knotenExport.anzahl > 0) {
        FILE* target = z.exportDateiName
                           ? Open_Prefixed_File(z.exportDateiName, "a")
                           : Open_Prefixed_File(kExportName, ErgebnisAnhaengen ? "a" : "w");
        if (target) {
            End_NWEP_Block();
            std::fflush(store);
            // The target gets four sections in fixed order: header, actions and proofs, objects,
            // parameters. The objects and parameters are copied from the same store and told apart
            // by block number, LAUF_START for the objects.
            Write_JUVExport_Section(target, JUV_EXPORT_HEADER);
            Write_JUVExport_Header(target, nullptr);
            Write_JUVExport_End(target, JUV_EXPORT_HEADER);
            Write_JUVExport_Section(target, JUV_EXPORT_EINWNCHW);
            Write_JUVExport_EinwNchw(target, AktuellerEinwirkungsbaum, AktuelleNachweisliste);
            Write_JUVExport_End(target, JUV_EXPORT_EINWNCHW);
            Write_JUVExport_Section(target, JUV_EXPORT_OBJECTS);
            // With recording on, the list of number, group and kind says what to copy, so blocks
            // of several groups can be exported. Given (-3, 1), (5, 1) and (-3, 2), this pass
            // copies the first and third, and the parameter pass below copies the second. Without
            // recording, only the current group is copied.
            if (z.tripelAufzeichnung) {
                for (int k = 0; k < z.tripelAnzahl; ++k)
                    if (z.tripel[k].nummer == LAUF_START)
                        Copy_NWEP_Block(target, LAUF_START, z.tripel[k].gruppe, z.tripel[k].art);
            } else {
                if (XtrPunkte.schnittExportAnzahl > 0)
                    Copy_NWEP_Block(target, LAUF_START, z.gruppenNummer, NW_BLOCK_SCHNITT);
                if (XtrPunkte.knotenExportAnzahl > 0)
                    Copy_NWEP_Block(target, LAUF_START, z.gruppenNummer, NW_BLOCK_KNOTEN);
            }
            Write_JUVExport_End(target, JUV_EXPORT_OBJECTS);
            Write_JUVExport_Section(target, JUV_EXPORT_PARAM);
            if (z.tripelAufzeichnung) {
                for (int k = 0; k < z.tripelAnzahl; ++k)
                    if (z.tripel[k].nummer != LAUF_START)
                        Copy_NWEP_Block(target, z.tripel[k].nummer, z.tripel[k].gruppe,
                                        z.tripel[k].art);
            } else {
                Copy_Export_Liste(target, z.schnittExport, NW_BLOCK_SCHNITT);
                Copy_Export_Liste(target, z.knotenExport, NW_BLOCK_KNOTEN);
            }
            std::fclose(target);
        }
    }
    // Runs even when there was nothing to export or the target could not be opened, so the store
    // does not stay open.
    int result = Close_NWEP_File();
    z.exportAktiv = 0;
    return result;
}

void Register_Ergebnisausgabe_Exit(void)
{
    // Set only when atexit accepts the handler, so a failed registration is tried again at the
    // next call and a successful one is not repeated.
    static bool registered = false;
    if (registered) return;
    registered = std::atexit(At_Exit) == 0;
}

void Finish_Ergebnisausgabe_Abbruch(void)
{
    ErgebnisListing = nullptr;
    ErgebnisExport = nullptr;
    // A block open in one of the proof's files is ended while that file is still open.
    if (XtrAusgabe.detailDatei) End_Detail_Block(XtrAusgabe.detailDatei);
    if (XtrAusgabe.exportDatei) End_Message_Block(XtrAusgabe.exportDatei);
    Schliesse_Datei(&XtrAusgabe.detailDatei, kDetailDatei);
    Schliesse_Datei(&XtrAusgabe.exportDatei, kExportDatei);
    // The argument adds the abort notice to the listing and suppresses the write error message.
    // With no store open, both writers return 0 at once, so the exit handler has nothing to do.
    Listing_Teil(1);
    Write_Extremwert_Export();
}

// ---- Group-run blocks ----------------------------------------------------------------------------

void Write_Schnitt_Detailkopf(int section)
{
    FILE* store = Get_NWDP_File();
    int nr = Schnitt_DetailNr(section);
    if (!store || nr < 0) return;
    char text[TITEL_GROESSE] = "";
    if (XtrHooks.schnittTitel)
        XtrHooks.schnittTitel(text, TITEL_GROESSE, section, nr, Schnitt_Stab(section),
                              Schnitt_Position(section));
    else
        crt_snprintf(text, sizeof text, "Detailnachweispunkt %d:  Stab %d bei s = %.2f m\n", nr,
                     Schnitt_Stab(section), Schnitt_Position(section));
    // A title hook may fill the buffer to its last byte, so the end is set here before the text is
    // used as a string.
    text[TITEL_GROESSE - 1] = '\0';
    if (text[0] && Begin_NWDP_Block(nr, 0, DETAIL_KIND_SCHNITT))
        crt_fprintf(store, "\n#CONTENTS\n %s\n", text);
    const Detailpunkt* record = Get_Schnitt_Detailpunkt(section);
    // The block is begun again because the one above is opened only for a non-empty title; the
    // user's text is written even when there is no title.
    if (record && record->text && record->text[0] && Begin_NWDP_Block(nr, 0, DETAIL_KIND_SCHNITT))
        Write_User_Comment_Block(store, record->text);
}

void Write_Knoten_Detailkopf(int node)
{
    FILE* store = Get_NWDP_File();
    int nr = Knoten_DetailNr(node);
    if (!store || nr < 0) return;
    char text[TITEL_GROESSE] = "";
    int number = Knoten_Nummer_Von(node);
    if (XtrHooks.knotenTitel) {
        XtrHooks.knotenTitel(text, TITEL_GROESSE, node, nr, number,
                             Knoten_Koordinaten_Zeiger(node));
    } else {
        crt_snprintf(text, sizeof text, "Detailnachweisknoten %d", number);
        // The default title takes as many coordinates as KnotenKoordinatenText asks for, at most
        // three, for example "Detailnachweisknoten 12 bei x = 1.50 m, y = 0.00 m" for 2.
        Knoten_Koordinaten_Text(text, sizeof text, node, XtrVorgaben.KnotenKoordinatenText);
    }
    text[TITEL_GROESSE - 1] = '\0';
    if (text[0] && Begin_NWDP_Block(nr, 0, DETAIL_KIND_KNOTEN))
        crt_fprintf(store, "\n#CONTENTS\n %s\n", text);
    const Detailpunkt* record = Get_Knoten_Detailpunkt(node);
    if (record && record->text && record->text[0] && Begin_NWDP_Block(nr, 0, DETAIL_KIND_KNOTEN))
        Write_User_Comment_Block(store, record->text);
}

namespace {

// Export number, export object and title of a section point; null when the point has no export
// number, the export file is closed or no object is left.
JUVExportObject* Begin_Schnitt_Exportobjekt(int section, int slot, int* nr, int* member,
                                            float* s, char* text)
{
    *nr = Schnitt_ExportNr(section);
    // When null is returned, only nr has been set. The caller must not read member, s or text in
    // that case, and text must offer TITEL_GROESSE bytes.
    if (!Get_NWEP_File() || *nr < 0) return nullptr;
    JUVExportObject* object = Export_Objekt(slot);
    if (!object) return nullptr;
    text[0] = '\0';
    *member = Schnitt_Stab(section);
    *s = Schnitt_Position(section);
    if (XtrHooks.schnittTitel)
        XtrHooks.schnittTitel(text, TITEL_GROESSE, section, *nr, *member, *s);
    else
        crt_snprintf(text, TITEL_GROESSE, "Punkt %d: Stab %d bei s = %.2f m", *nr, *member, *s);
    text[TITEL_GROESSE - 1] = '\0';
    return object;
}

}  // namespace

void Write_Schnitt_Exportobjekt(int section)
{
    int nr, member;
    float s;
    char text[TITEL_GROESSE];
    JUVExportObject* object = Begin_Schnitt_Exportobjekt(section, 0, &nr, &member, &s, text);
    if (!object) return;
    // The second integer is 0 here, while the point-type objects carry their coordinate count in
    // that place.
    const int32_t ints[3] = {member, 0, Option_Wort(Get_Schnitt_Detailpunkt(section))};
    // The running number counts from 1 over the whole system: index 4 in a window starting at 200
    // becomes 205.
    Schreibe_Exportobjekt(object, JUV_EXPORT_SECTION, nr, XtrPunkte.fensterStart + section + 1,
                          text, NW_BLOCK_SCHNITT, section, ints, &s, 1,
                          XtrAusgabe.schnittFueller);
}

void Write_Knoten_Exportobjekt(int node)
{
    int nr = Knoten_ExportNr(node);
    if (!Get_NWEP_File() || nr < 0) return;
    JUVExportObject* object = Export_Objekt(1);
    if (!object) return;
    char text[TITEL_GROESSE] = "";
    int number = Knoten_Nummer_Von(node);
    float c[3];
    int count = Knoten_Koordinaten(node, c);
    if (XtrHooks.knotenTitel) {
        XtrHooks.knotenTitel(text, TITEL_GROESSE, node, nr, number,
                             Knoten_Koordinaten_Zeiger(node));
    } else {
        int shown = XtrVorgaben.KnotenKoordinatenText > 3 ? 3 : XtrVorgaben.KnotenKoordinatenText;
        crt_snprintf(text, sizeof text, "Knoten %d", number);
        Knoten_Koordinaten_Text(text, sizeof text, node, shown);
    }
    text[TITEL_GROESSE - 1] = '\0';
    // The coordinate count is passed along with the values, so a node with two coordinates is
    // distinguishable from one whose third is 0.
    const int32_t ints[3] = {number, count, Option_Wort(Get_Knoten_Detailpunkt(node))};
    Schreibe_Exportobjekt(object, JUV_EXPORT_POINT, nr,
                          XtrPunkte.knotenFensterStart + node + 1, text, NW_BLOCK_KNOTEN, node,
                          ints, c, count, XtrAusgabe.knotenFueller);
}

void Write_Schnitt_Detailblock(int section, const NachweisGruppenErgebnis* record)
{
    int nr = Schnitt_DetailNr(section);
    // A negative section has already failed through nr, so only the upper bound is tested before
    // the flag is read. A row flag of 0 means the group run has no result for this point, and no
    // block is begun.
    if (!Get_NWDP_File() || nr < 0 || !record || !record->zeilenFlags ||
        section >= record->zeilen || record->zeilenFlags[section] == 0)
        return;
    if (!Begin_NWDP_Block(nr, 0, DETAIL_KIND_SCHNITT)) return;
    if (XtrHooks.schnittDetailLaufblock)
        XtrHooks.schnittDetailLaufblock(
            section, record->zeilenFlags[section],
            record->werte + static_cast<int64_t>(section) * record->zeilenabstand, record->herkunft);
}

void Write_Schnitt_Exportblock(int section, const NachweisGruppenErgebnis* record)
{
    int nr = Schnitt_ExportNr(section);
    if (!Get_NWEP_File() || nr < 0 || !record || !record->zeilenFlags ||
        section >= record->zeilen || record->zeilenFlags[section] == 0)
        return;
    // Same conditions as the detail block, but the block is keyed by the current group number, so
    // runs of different groups stay apart.
    if (!Begin_NWEP_Block(nr, XtrAusgabe.gruppenNummer, NW_BLOCK_SCHNITT)) return;
    if (XtrHooks.schnittExportLaufblock)
        XtrHooks.schnittExportLaufblock(
            section, record->zeilenFlags[section],
            record->werte + static_cast<int64_t>(section) * record->zeilenabstand, record->herkunft);
}

// ---- Start and end of a proof --------------------------------------------------------------------

void Begin_Schnitt_Detail_Init(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x)
{
    int nr = Schnitt_DetailNr(section);
    // The tests run before the block is begun, so a point without a number or with a member left
    // out leaves no empty block in the store.
    if (nr < 0 || Ausgelassen(nd, section) || !Begin_NWDP_Block(nr, 0, DETAIL_KIND_SCHNITT))
        return;
    if (XtrHooks.schnittDetailStartInit)
        XtrHooks.schnittDetailStartInit(section, nd, proof, u, x);
}

void Begin_Schnitt_Detail(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x)
{
    int nr = Schnitt_DetailNr(section);
    if (nr < 0 || Ausgelassen(nd, section) || !Begin_NWDP_Block(nr, 0, DETAIL_KIND_SCHNITT))
        return;
    if (XtrHooks.schnittDetailStart) XtrHooks.schnittDetailStart(section, nd, proof, u, x);
    FILE* fp = XtrAusgabe.detailDatei;
    // After the start hook has run with the store's block open, the head goes to the scratch file.
    // ErgebnisListing points there only while the head hook runs and is null again on return.
    if (fp && nd && nd->beschreibung && Begin_Detail_Block(fp, nr, 0, DETAIL_KIND_SCHNITT)) {
        ErgebnisListing = fp;
        if (XtrHooks.schnittDetailKopf) XtrHooks.schnittDetailKopf(section, nd, proof, u, x);
    }
    ErgebnisListing = nullptr;
}

namespace {

// Slot 34 / 17 with the point's planes, when the result has a row flag for it.
void Punkt_Werte(HookPunktWerteFct hook, int section, NachweisDaten* nd, Nachweis* proof,
                 void* u, int x, const NachweisErgebnis* result)
{
    // Only the upper bound is checked, so section must be 0 or greater. The states and the proof
    // values each pass their minimum and maximum rows, with a count one above spalten: 5 columns
    // are announced as 6.
    if (!hook || !result || !result->zeilenFlags || section >= result->zustaende.zeilen) return;
    int flag = result->zeilenFlags[section];
    if (flag == 0) return;
    hook(section, nd, proof, u, x, flag, result->zustaende.spalten + 1,
         Get_Ergebnis_MinZeile(&result->zustaende, section),
         Get_Ergebnis_MaxZeile(&result->zustaende, section), result->nachweiswerte.spalten + 1,
         Get_Ergebnis_MinZeile(&result->nachweiswerte, section),
         Get_Ergebnis_MaxZeile(&result->nachweiswerte, section), result->herkunftZustaende);
}

} // namespace

void Write_Schnitt_Detailwerte(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x,
                               const NachweisErgebnis* result)
{
    Punkt_Werte(XtrHooks.schnittDetailWerte, section, nd, proof, u, x, result);
}

void End_Schnitt_Detail(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x,
                        const NachweisErgebnis* result)
{
    int nr = Schnitt_DetailNr(section);
    if (nr < 0 || Ausgelassen(nd, section)) return;
    FILE* fp = XtrAusgabe.detailDatei;
    // The scratch part comes first and must be written while that file is open;
    // Exit_Nachweis_Ausgabe appends and deletes it afterwards.
    if (fp && Begin_Detail_Block(fp, nr, 0, DETAIL_KIND_SCHNITT)) {
        ErgebnisListing = fp;
        Write_Schnitt_Detailwerte(section, nd, proof, u, x, result);
        std::fputs(kEndOfText, fp);
        ZAV_setFlags(fp, 0);
        ErgebnisListing = nullptr;
    }
    FILE* store = Get_NWDP_File();
    if (!store || !Begin_NWDP_Block(nr, 0, DETAIL_KIND_SCHNITT)) return;
    // The end hook needs a result with values, but the end mark below is written in either case,
    // so the point's text is terminated even when the proof gave nothing.
    if (result && result->hatWerte && XtrHooks.schnittDetailEnde)
        XtrHooks.schnittDetailEnde(section, &result->zustaende, proof, result->herkunftZustaende);
    std::fputs(kEndOfText, store);
}

void Begin_Knoten_Detail(int node, NachweisDaten* nd, Nachweis* proof, void* u, int x)
{
    int nr = Knoten_DetailNr(node);
    // Nodes write only to the store; they have no part in the scratch file, so no stream pointer
    // is set here.
    if (nr < 0 || !Begin_NWDP_Block(nr, 0, DETAIL_KIND_KNOTEN)) return;
    if (XtrHooks.knotenDetailStart) XtrHooks.knotenDetailStart(node, nd, proof, u, x);
}

void End_Knoten_Detail(int node, Nachweis* proof, const NachweisErgebnis* node_result)
{
    int nr = Knoten_DetailNr(node);
    FILE* store = Get_NWDP_File();
    // Exit_Nachweis_Ausgabe ends section points only. A node is ended through this call by whoever
    // holds the node result, and a null result writes nothing, not even the end mark.
    if (nr < 0 || !node_result || !store || !Begin_NWDP_Block(nr, 0, DETAIL_KIND_KNOTEN)) return;
    if (node_result->hatWerte && XtrHooks.knotenDetailEnde)
        XtrHooks.knotenDetailEnde(node, &node_result->zustaende, proof, node_result->herkunftZustaende);
    std::fputs(kEndOfText, store);
}

void Begin_Schnitt_Export_Init(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x)
{
    int nr = Schnitt_ExportNr(section);
    if (nr < 0 || Ausgelassen(nd, section) ||
        !Begin_NWEP_Block(nr, XtrAusgabe.gruppenNummer, NW_BLOCK_SCHNITT))
        return;
    if (XtrHooks.schnittExportStartInit)
        XtrHooks.schnittExportStartInit(section, nd, proof, u, x);
}

void Begin_Schnitt_Export(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x)
{
    int nr = Schnitt_ExportNr(section);
    int group = XtrAusgabe.gruppenNummer;
    if (nr < 0 || Ausgelassen(nd, section) || !Begin_NWEP_Block(nr, group, NW_BLOCK_SCHNITT))
        return;
    if (XtrHooks.schnittExportStart) XtrHooks.schnittExportStart(section, nd, proof, u, x);
    FILE* fp = XtrAusgabe.exportDatei;
    // The head hook writes through ErgebnisExport, which is valid only during that call. Without a
    // description in the proof data, the head is skipped.
    if (fp && nd && nd->beschreibung && Begin_Message_Block(fp, nr, group, NW_BLOCK_SCHNITT)) {
        ErgebnisExport = fp;
        if (XtrHooks.schnittExportKopf) XtrHooks.schnittExportKopf(section, nd, proof, u, x);
    }
    ErgebnisExport = nullptr;
}

void Write_Schnitt_Exportwerte(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x,
                               const NachweisErgebnis* result)
{
    Punkt_Werte(XtrHooks.schnittExportWerte, section, nd, proof, u, x, result);
}

void End_Schnitt_Export(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x,
                        const NachweisErgebnis* result)
{
    int nr = Schnitt_ExportNr(section);
    int group = XtrAusgabe.gruppenNummer;
    // The tests mirror those of Begin_Schnitt_Export, so a point that was skipped at the start is
    // skipped here too. Unlike the detail output, no end mark is written.
    if (nr < 0 || Ausgelassen(nd, section)) return;
    FILE* fp = XtrAusgabe.exportDatei;
    if (fp && Begin_Message_Block(fp, nr, group, NW_BLOCK_SCHNITT)) {
        ErgebnisExport = fp;
        Write_Schnitt_Exportwerte(section, nd, proof, u, x, result);
        ErgebnisExport = nullptr;
    }
    if (!Begin_NWEP_Block(nr, group, NW_BLOCK_SCHNITT)) return;
    if (result && result->hatWerte && XtrHooks.schnittExportEnde)
        XtrHooks.schnittExportEnde(section, &result->zustaende, proof, result->herkunftZustaende, u, x);
}

void Begin_Knoten_Export(int node, NachweisDaten* nd, Nachweis* proof, void* u, int x)
{
    int nr = Knoten_ExportNr(node);
    if (nr < 0 || !Begin_NWEP_Block(nr, XtrAusgabe.gruppenNummer, NW_BLOCK_KNOTEN)) return;
    if (XtrHooks.knotenExportStart) XtrHooks.knotenExportStart(node, nd, proof, u, x);
}

void End_Knoten_Export(int node, Nachweis* proof, const NachweisErgebnis* node_result)
{
    int nr = Knoten_ExportNr(node);
    if (nr < 0 || !node_result ||
        !Begin_NWEP_Block(nr, XtrAusgabe.gruppenNummer, NW_BLOCK_KNOTEN))
        return;
    if (node_result->hatWerte && XtrHooks.knotenExportEnde)
        XtrHooks.knotenExportEnde(node, &node_result->zustaende, proof, node_result->herkunftZustaende);
}

int Init_Nachweis_Ausgabe(NachweisDaten* nd, Nachweis* proof, void* u, int x)
{
    const XtrPunktTabellen& t = XtrPunkte;
    int objects = Count_Nachweis_Objects(proof, NW_COUNT_EXTREMIERUNGEN | NW_COUNT_LASTKOLLEKTIVE) +
                  Count_Nachweis_Gruppen_Lastkollektive(proof);
    // The upper end is twice the number of objects plus one, so 10 objects give a range of 0 to
    // 21.
    Set_Fortschritt_Bereich(1, 0.0f, static_cast<float>(objects * 2 + 1));
    Set_Fortschritt_Bereich(2, 0.0f, static_cast<float>(t.fensterAnzahl));
    char text[TEXT_MAX] = "";
    if (proof) {
        if (proof->header.name && proof->header.name[0])
            crt_snprintf(text, sizeof text, "Nachweis %d: %s", proof->header.id,
                         proof->header.name);
        else
            crt_snprintf(text, sizeof text, "Nachweis %d", proof->header.id);
    }
    Set_Fortschritt_Text(0, text);
    text[0] = '\0';
    if (proof)
        crt_snprintf(text, sizeof text, "%d Extremierungen, %d Lastkollektive, %d Lastkollektivgruppen",
                     Count_Extremierungen(proof), Count_Lastkollektive(proof),
                     Count_LastkollektivGruppen(proof));
    Set_Fortschritt_Text(1, text);
    text[0] = '\0';
    if (proof)
        crt_snprintf(text, sizeof text, "%d bis %d von %d", t.fensterStart + 1,
                     t.fensterStart + t.fensterAnzahl, t.punktAnzahl);
    Set_Fortschritt_Text(2, text);
    Open_Kaldoren_Index(nd, proof);

    ErgebnisausgabeZustand& z = XtrAusgabe;
    if (Get_NWDP_File() && Detailpunkte_Vorhanden()) {
        // Clears away a scratch file left by a proof that never reached Exit_Nachweis_Ausgabe. The
        // mode w+ is needed because the file is read back when it is appended to the store.
        Schliesse_Datei(&z.detailDatei, kDetailDatei);
        z.detailDatei = Open_Prefixed_File(kDetailDatei, "w+");
        for (int i = 0; i < t.fensterAnzahl; ++i)
            if (Schnitt_DetailNr(i) >= 0) {
                // For each point the init hook runs before the start hook. If the scratch file
                // could not be opened, the store blocks are still written and only the heads are
                // missing.
                Begin_Schnitt_Detail_Init(i, nd, proof, u, x);
                Begin_Schnitt_Detail(i, nd, proof, u, x);
            }
        for (int i = 0; i < t.knotenFensterAnzahl; ++i)
            if (Knoten_DetailNr(i) >= 0) Begin_Knoten_Detail(i, nd, proof, u, x);
    }
    if (Get_NWEP_File() && Exportpunkte_Vorhanden()) {
        Schliesse_Datei(&z.exportDatei, kExportDatei);
        z.exportDatei = Open_Prefixed_File(kExportDatei, "w+");
        for (int i = 0; i < t.fensterAnzahl; ++i)
            if (Schnitt_ExportNr(i) >= 0) {
                Begin_Schnitt_Export_Init(i, nd, proof, u, x);
                Begin_Schnitt_Export(i, nd, proof, u, x);
            }
        for (int i = 0; i < t.knotenFensterAnzahl; ++i)
            if (Knoten_ExportNr(i) >= 0) Begin_Knoten_Export(i, nd, proof, u, x);
    }
    return 1;
}

int Exit_Nachweis_Ausgabe(NachweisDaten* nd, Nachweis* proof, NachweisErgebnis* result, void* u,
                          int x)
{
    const XtrPunktTabellen& t = XtrPunkte;
    ErgebnisausgabeZustand& z = XtrAusgabe;
    Set_Fortschritt_Text(1, "Zusammenfassung");
    if (Get_NWDP_File() && Detailpunkte_Vorhanden()) {
        for (int i = 0; i < t.fensterAnzahl; ++i)
            if (Schnitt_DetailNr(i) >= 0) End_Schnitt_Detail(i, nd, proof, u, x, result);
    }
    // Tests the file itself, not the store or the point counts, so an open scratch file is always
    // cleaned up. Its last block is ended before the append, and the append must precede the
    // delete.
    if (z.detailDatei) {
        End_Detail_Block(z.detailDatei);
        Append_File_To_NWDP(z.detailDatei, nullptr);
        Schliesse_Datei(&z.detailDatei, kDetailDatei);
    }
    if (Get_NWEP_File() && Exportpunkte_Vorhanden()) {
        for (int i = 0; i < t.fensterAnzahl; ++i)
            if (Schnitt_ExportNr(i) >= 0) End_Schnitt_Export(i, nd, proof, u, x, result);
    }
    if (z.exportDatei) {
        End_Message_Block(z.exportDatei);
        Append_File_To_NWEP(z.exportDatei, nullptr);
        Schliesse_Datei(&z.exportDatei, kExportDatei);
    }
    // The scratch files are gone by now, so neither pointer may keep referring to one.
    ErgebnisListing = nullptr;
    ErgebnisExport = nullptr;
    Write_Nachweis_Ansicht(nd, proof, result);
    return 1;
}

// ---- Detail headings for the proofs ------------------------------------------------------------

int Get_Detailpunkt_Flags(int section)
{
    // Returns 0 for a point without a number and outside the time between Init and Exit, when no
    // scratch file is open. Without a flag hook, all option bits count as set, so headings are
    // written.
    if (!XtrAusgabe.detailDatei || Schnitt_DetailNr(section) < 0) return 0;
    return XtrHooks.schnittDetailFlags ? XtrHooks.schnittDetailFlags(section) : ALLE_FLAGS;
}

void Begin_Detailpunkt_Lastkollektiv(int section, Lastkollektiv* lk)
{
    Kollektiv_Zeile(Oeffne_Detail(section), lk);
}

void Begin_Detailpunkt_Extremierung(int section, int code, int maximum, Extremierung* ex)
{
    // Cleared here because a criterion without text returns before Oeffne_Detail could do it;
    // otherwise the lines that follow would land under the previous heading.
    ErgebnisListing = nullptr;
    const char* text =
        XtrHooks.detailKriterium ? XtrHooks.detailKriterium(code, maximum, ex) : nullptr;
    if (!text) return;
    Extremierung_Zeile(Oeffne_Detail(section), maximum, ex, text);
}

void Begin_Detailpunkt_Text(int section, const char* text)
{
    FILE* fp = Oeffne_Detail(section);
    // A null text prints no line but still leaves ErgebnisListing directed at this point.
    if (fp && text) crt_fprintf(fp, "  \xCE" "b%s\xCE" "r\n", text);
}

int Begin_Detailpunkt_Block(int section, int mask)
{
    ErgebnisListing = nullptr;
    // Returns the requested bits that the point allows: mask 0x6 with flags 0x3 gives 0x2. The
    // result does not tell whether the block could be opened; ErgebnisListing does, being null if
    // it could not. Nonzero bits imply an open file and a valid number.
    int bits = mask & Get_Detailpunkt_Flags(section);
    if (bits &&
        Begin_Detail_Block(XtrAusgabe.detailDatei, Schnitt_DetailNr(section), 0,
                           DETAIL_KIND_SCHNITT))
        ErgebnisListing = XtrAusgabe.detailDatei;
    return bits;
}

int Get_Exportpunkt_Flags(int section)
{
    if (!XtrAusgabe.exportDatei || Schnitt_ExportNr(section) < 0) return 0;
    return XtrHooks.schnittExportFlags ? XtrHooks.schnittExportFlags(section) : ALLE_FLAGS;
}

void Begin_Exportpunkt_Lastkollektiv(int section, Lastkollektiv* lk)
{
    Kollektiv_Zeile(Oeffne_Export(section), lk);
}

void Begin_Exportpunkt_Extremierung(int section, int code, int maximum, Extremierung* ex)
{
    // As for the detail headings, the stream is cleared first so that a criterion without text
    // silences the lines that follow.
    ErgebnisExport = nullptr;
    const char* text =
        XtrHooks.exportKriterium ? XtrHooks.exportKriterium(code, maximum, ex) : nullptr;
    if (!text) return;
    Extremierung_Zeile(Oeffne_Export(section), maximum, ex, text);
}

void Begin_Exportpunkt_Text(int section, const char* text)
{
    FILE* fp = Oeffne_Export(section);
    if (fp && text) crt_fprintf(fp, "  \xCE" "b%s\xCE" "r\n", text);
}

int Begin_Exportpunkt_Block(int section, int mask)
{
    ErgebnisExport = nullptr;
    int bits = mask & Get_Exportpunkt_Flags(section);
    // The returned bits stay set even if the block cannot be begun, so callers must look at
    // ErgebnisExport before writing.
    if (bits && Begin_Message_Block(XtrAusgabe.exportDatei, Schnitt_ExportNr(section),
                                    XtrAusgabe.gruppenNummer, NW_BLOCK_SCHNITT))
        ErgebnisExport = XtrAusgabe.exportDatei;
    return bits;
}

void Write_Ausnutzung(FILE* fp, const char* prefix, double u)
{
    if (!fp) return;
    // The limit matches the three printed decimals: 1.0004 prints as 1.000 and counts as
    // fulfilled, 1.0006 prints as 1.001 and does not. A value that is not a number fails the
    // comparison and is reported as not fulfilled.
    bool fulfilled = u < 1.0005;
    crt_fprintf(fp, "%sMax. Ausnutzung:  U = %.3f  %s  1   %s   \xCE" "bNachweis %serfüllt\xCE" "r\n",
                prefix ? prefix : "", u, fulfilled ? "\xF3" : ">", "\x88",
                fulfilled ? "" : "nicht ");
}

void Write_Detailpunkt_Ausnutzung(int section, double u)
{
    FILE* fp = Oeffne_Detail(section);
    if (fp) Write_Ausnutzung(fp, "   ", u);
}

void Write_Schnitt_Exportobjekt2(int section)
{
    int nr, member;
    float s;
    char text[TITEL_GROESSE];
    // Slot 1 is the point-type object that node exports use as well. The section point is written
    // as such a point, yet its block keeps the section kind and the section filler is called.
    JUVExportObject* object = Begin_Schnitt_Exportobjekt(section, 1, &nr, &member, &s, text);
    if (!object) return;
    const XtrPunktTabellen& t = XtrPunkte;
    float c[3] = {0.0f, 0.0f, 0.0f};
    // At most three coordinates are taken, and none when the table is absent or the count is
    // negative, so the loop never leaves c. The section index has been checked through the export
    // number.
    int count = t.koordinatenJePunkt < 3 ? t.koordinatenJePunkt : 3;
    if (count < 0 || !t.fenster.koordinaten) count = 0;
    for (int k = 0; k < count; ++k)
        c[k] = t.fenster.koordinaten[static_cast<int64_t>(section) * t.koordinatenJePunkt + k];
    const int32_t ints[3] = {member, count, Option_Wort(Get_Schnitt_Detailpunkt(section))};
    Schreibe_Exportobjekt(object, JUV_EXPORT_POINT, nr, t.fensterStart + section + 1, text,
                          NW_BLOCK_SCHNITT, section, ints, c, count, XtrAusgabe.schnittFueller);
}

// Publication of the actions editor's lists into the superposition table, the factor rows of
// the ticked rows, the check of the load-case limit and the combined consistency check.
#include "nachweise/actions/einwirk_publish.h"

#include <cstdlib>

#include "nachweise/actions/einwirk.h"
#include "nachweise/actions/einwirk_check.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/actions/ueberlagerung.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

void Refresh_Lastbilder(void)
{
    // Without a callback the counts keep their earlier values.
    if (!EinwirkEditorEinstellungen.lastbilder_callback) return;
    for (LastfallKnoten* c = EinwirkungsListen.lastfallErster; c; c = c->nachfolger)
        c->lastbilder = EinwirkEditorEinstellungen.lastbilder_callback(c->id);
}

int Typcode_Of(int kategorie)
{
    // Categories up to 5 keep their number, 6 becomes 99 and anything higher 100; Gamma_Index then
    // sends both 99 and 100 to the last γ, index 5.
    if (kategorie <= 5) return kategorie;
    return kategorie == 6 ? 99 : 100;
}

// Index of γ for a type code, -1 for codes without factors.
int Gamma_Index(int typcode)
{
    if (typcode >= 1 && typcode <= 6) return typcode - 1;
    if (typcode == 99 || typcode == 100) return 5;
    return -1;
}

}  // namespace

void Publish_Einwirkungen(int only_with_load_images)
{
    // The counts come first because the load-case filter below reads them; the linking comes last,
    // when the rows of all four tables have been added.
    Refresh_Lastbilder();
    const EinwirkungsListenSatz& l = EinwirkungsListen;
    Reset_Einwirkungs_Zeilen(l.einwirkungAnzahl);
    // The action page counts typ from 1, the row gets it counted from 0.
    for (const EinwirkungsKnoten* a = l.einwirkungErster; a; a = a->nachfolger)
        Add_Einwirkungs_Zeile(a->nummer, a, Typcode_Of(a->kategorie), a->typ - 1,
                              a->ermuedungsrelevant, a->kled, a->kled_automatisch);

    // The folder page overwrites laufnummer with list positions and zeros, so the folders are
    // renumbered before the folder and load-case rows use it.
    Number_Lastfallordner();
    Reset_Ordner_Zeilen(l.ordnerAnzahl);
    for (const LastfallordnerKnoten* f = l.ordnerErster; f; f = f->nachfolger)
        Add_Ordner_Zeile(f, Index_Of_Einwirkung(f->einwirkung),
                         f->oberordner ? f->oberordner->laufnummer - 1 : -1,
                         Get_Einwirkungstyp_Code(f), f->laufnummer - 1);

    Reset_Lastfall_Zeilen(l.lastfallAnzahl);
    for (const LastfallKnoten* c = l.lastfallErster; c; c = c->nachfolger) {
        if (!c->einwirkung || (only_with_load_images && c->lastbilder == 0)) continue;
        // One number carries the superposition: minus the folder's number inside a folder, the
        // group for an alternative load case, otherwise 0. Folder 3 gives -3, group 2 gives 2.
        // Inside a folder the load case's own typ has no effect.
        const int value = c->ordner ? -c->ordner->laufnummer : c->typ == 2 ? c->gruppe : 0;
        Add_Lastfall_Zeile(c->nummer, c, Index_Of_Einwirkung(c->einwirkung), value);
    }

    Reset_Imperfektions_Zeilen(l.imperfektionAnzahl);
    for (const ImperfektionsKnoten* i = l.imperfektionErster; i; i = i->nachfolger)
        Add_Imperfektions_Zeile(i->nummer, i);

    Link_Ueberlagerungs_Zeilen();
}

LastfallFaktorZeile* Build_Lastfall_Faktor_Rows(int of_load_cases, const double* gamma_inf,
                                                const double* gamma_sup, const double* psi_a,
                                                const double* psi_b, int* count, int keep_all)
{
    // Set first, so that each null return below leaves the length at 0.
    if (count) *count = 0;
    const UeberlagerungsTabelleSatz& t = UeberlagerungsTabelle;
    const int32_t rows = of_load_cases ? (t.lastfaelle ? t.lastfallAnzahl : 0)
                                       : (t.einwirkungen ? t.einwirkungAnzahl : 0);
    // Upper bound for the array: the tests in the second loop only drop ticked rows, so n cannot
    // exceed it.
    int ticked = 0;
    for (int32_t i = 0; i < rows; ++i)
        if (of_load_cases ? t.lastfaelle[i].ausgewaehlt : t.einwirkungen[i].ausgewaehlt) ++ticked;
    if (ticked == 0 || !gamma_inf || !gamma_sup || !psi_a || !psi_b) return nullptr;
    LastfallFaktorZeile* out =
        static_cast<LastfallFaktorZeile*>(std::calloc(static_cast<size_t>(ticked), sizeof *out));
    if (!out) return nullptr;
    int n = 0;
    for (int32_t i = 0; i < rows; ++i) {
        const EinwirkungsZeile* action;
        int32_t number;
        if (of_load_cases) {
            if (!t.lastfaelle[i].ausgewaehlt || !t.lastfaelle[i].einwirkungZeile) continue;
            action = t.lastfaelle[i].einwirkungZeile;
            number = t.lastfaelle[i].nummer;
        } else {
            if (!t.einwirkungen[i].ausgewaehlt) continue;
            action = &t.einwirkungen[i];
            number = action->nummer;
        }
        const int g = Gamma_Index(action->typcode);
        const int k = action->kombinationskategorie;
        // The category is tested for every type code, also where ψ stays 1.0. Type code 2 with
        // category 3 takes psi_a[3] and psi_b[3]; type code 1 keeps 1.0 for both.
        if (g < 0 || k < 0 || k > 10) continue;
        LastfallFaktorZeile r = {number, 1.0, 1.0, gamma_sup[g], gamma_inf[g]};
        const bool combined = action->typcode == 2 || action->typcode == 4;
        if (combined) {
            r.psiDom = psi_a[k];
            r.psiSub = psi_b[k];
        }
        // Without keep_all, rows without effect drop out: a combined action needs one positive ψ,
        // a load case one positive γ, an action row a positive gammaSup. With γsup 0 and γinf 1.0
        // the load case stays and the action row goes.
        if (!keep_all) {
            const bool psi_ok = !combined || r.psiDom > 0.0 || r.psiSub > 0.0;
            const bool gamma_ok = of_load_cases ? (r.gammaSup > 0.0 || r.gammaInf > 0.0)
                                                : r.gammaSup > 0.0;
            if (!psi_ok || !gamma_ok) continue;
        }
        out[n++] = r;
    }
    // A result that is not null therefore has at least one row; when all ticked rows were dropped
    // the caller sees the same as when none was ticked.
    if (n == 0) {
        std::free(out);
        return nullptr;
    }
    if (count) *count = n;
    return out;
}

void Check_Lastfall_Grenze(void)
{
    const int32_t limit = EinwirkEditorEinstellungen.lastfall_grenze;
    // A negative limit switches the check off. With a limit of 50, 50 load cases pass and 51 bring
    // the box.
    if (limit < 0 || EinwirkungsListen.lastfallAnzahl <= limit) return;
    char line1[160], line2[160];
    crt_snprintf(line1, sizeof line1, "Das Programm %s beschränkt die mögliche Anzahl der",
                 EinwirkEditorEinstellungen.programmname);
    crt_snprintf(line2, sizeof line2,
                 "Lastfälle auf maximal %d. Es sind aktuell %d Lastfälle definiert.", limit,
                 EinwirkungsListen.lastfallAnzahl);
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message(line1);
    Fill_Message(line2);
    Fill_Message("Bitte reduzieren Sie die Anzahl der Lastfälle, um einen");
    Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.");
    Draw_Message();
}

int Check_Einwirkungen(int area, int* y)
{
    // The checks share area and y, so their order is the order of their output. The limit box
    // follows them and adds nothing to the returned sum.
    Refresh_Lastbilder();
    int found = Check_Numerierung(area, y);
    found += Check_Leere_Einwirkungen(area, y);
    found += Check_Lastfaelle(area, y);
    found += Check_Alternative_Gruppen(area, y);
    found += Check_Imperfektionen(area, y);
    Check_Lastfall_Grenze();
    return found;
}

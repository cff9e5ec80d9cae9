// The load-case table of the member's detail point: internal forces of the load cases and, when
// the detail record asks for it, their corner stresses.
#include "shell/nwdetail.h"

#include "dozuriro/extraction/appextr_lookup.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/appextr_tables.h"
#include "bridge/listing/br_eckspannungen.h"
#include "dozuriro/extraction/dz_detail.h"
#include "shell/nwhooks.h"

namespace {

int Lastfall_Werte(int32_t id, int position, int point, int, double** values) {
    ErgebnisMatrix view = {};
    if (!Get_Lastfall_Punkt(id, position, point, nullptr, &view) || !view.werte) return 0;
    *values = view.werte;
    return 1;
}

int Detail_Nummer(int point) { return point < 0 ? -1 : Get_Schnitt_DetailNr(point); }

}  // namespace

int Write_Detailpunkt_Lastfaelle(int point) {
    if (ErsterDurchgang || !LastfallErgebnisse.fensterFaelle || !NachweisListing) return 1;
    const int nr = Detail_Nummer(point);
    if (nr < 0 || point >= XtrPunkte.fensterAnzahl) return 1;
    const Detailpunkt* d = Get_Schnitt_Detailpunkt(point);
    if (!d || !d->worte[2]) return 1;
    DetailTabellenLayout layout = {point, 0, 0, 0, 9, 9, 0, 0, nullptr, nullptr};
    if (d->worte[3]) layout.flags |= TABELLE_VERSCHIEBUNGEN;
    if (d->worte[4]) layout.flags |= TABELLE_KRAEFTE;
    if (d->worte[5]) layout.flags |= TABELLE_HERKUNFT;
    if (d->worte[16]) layout.flagWort = TABELLE_ZUSATZ;
    if (layout.flags && Begin_NWDP_Block(nr, 0, DETAIL_KIND_SCHNITT))
        Print_Lastfallergebnisse_Tabelle(NachweisListing, point, &LastfallErgebnisse,
                                         Write_Lastfallergebnis_Kopf,
                                         Write_Lastfallergebnis_Zeile, Lastfall_Werte, &layout);
    if (layout.flagWort && Begin_NWDP_Block(nr, 0, DETAIL_KIND_SCHNITT))
        Print_Lastfallergebnisse_Tabelle(NachweisListing, point, &LastfallErgebnisse,
                                         Print_Lastfall_Eckspannungen_Kopf,
                                         Print_Lastfall_Eckspannungen_Zeile, Lastfall_Werte,
                                         &layout);
    return 1;
}

// Management window "Verwaltung der Einwirkungen" of the actions editor: the button strip, the
// tree on the left, the property page of the selected object on the right.
#ifndef EINWIRK_FENSTER_H
#define EINWIRK_FENSTER_H

#include "nachweise/actions/einwirk_io.h"

// Runs the window on the editor's lists; 1 when it ends with code 12 ("Bearbeitung beenden"
// or the OK short key), else 0. With args and the result 1 the ids last shown go back into
// einwirkung_id, lastfall_id, imperfektion_id. Null args: EinwirkArgsStandard.
int Edit_Einwirkungen(EinwirkArgs* args);
int Edit_Einwirkungen_Standard(void);

// The imperfection page's collective table becomes the imperfection's entries (none when the
// table is empty or memory is short).
void Imperfektion_Tabelle_Uebernehmen(struct ImperfektionsKnoten* imperfection);

// What the window asks of the proof editor above: the number of proofs defined, for the notice
// that their rules may need a review after changes here. Filled by
// Register_Nachweis_Anzahl_Einwirk (nachweise/proof_editor/nchw_records.h); unregistered, the
// window counts no proofs and shows no notice.
struct EinwirkNachweisDienste {
    int (*anzahl_nachweise)(void);
};
extern EinwirkNachweisDienste EinwirkNachweis;

// Return code of the tree in the window.
enum { EINWIRK_BAUM_CODE = 48 };

#endif

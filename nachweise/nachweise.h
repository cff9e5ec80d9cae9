// The actions and proofs editors as the module calls them: the headers of their records, sections,
// windows and calculation-input writers.
#ifndef NACHWEISE_H
#define NACHWEISE_H

#include <cstdint>
#include <cstdio>

#include "nachweise/actions/einwirk.h"
#include "nachweise/actions/einwirk_io.h"
#include "nachweise/actions/einwirk_fenster.h"
#include "nachweise/actions/einwirk_print.h"
#include "nachweise/actions/einwirk_publish.h"
#include "nachweise/proof_editor/kriech.h"
#include "nachweise/proof_editor/nchw_auto.h"
#include "nachweise/proof_editor/nchw_baum.h"
#include "nachweise/proof_editor/nchw_eingabe.h"
#include "nachweise/proof_editor/nchw_fenster.h"
#include "nachweise/proof_editor/nchw_io.h"
#include "nachweise/proof_editor/nchw_records.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "nachweise/proof_editor/nchw_werte.h"

#endif

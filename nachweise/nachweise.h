// The actions and proofs editors as the module calls them: the headers of their records, sections,
// windows and calculation-input writers.
#ifndef NACHWEISE_H
#define NACHWEISE_H

#include <cstdint>
#include <cstdio>

#include "einwirk.h"
#include "einwirk_io.h"
#include "einwirk_fenster.h"
#include "einwirk_print.h"
#include "einwirk_publish.h"
#include "kriech.h"
#include "nchw_auto.h"
#include "nchw_baum.h"
#include "nchw_eingabe.h"
#include "nchw_fenster.h"
#include "nchw_io.h"
#include "nchw_records.h"
#include "nchw_typ.h"
#include "nchw_werte.h"

#endif

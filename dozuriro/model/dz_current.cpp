// The current pair of action tree and proof list.
#include "dozuriro/model/dz_model.h"

Einwirkungsbaum* AktuellerEinwirkungsbaum = nullptr;
Nachweisliste* AktuelleNachweisliste = nullptr;

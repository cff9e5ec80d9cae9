// The proofs' listing table holds the listing's writers (test programs of the listing).
#include "bridge/listing/br_nwlisten.h"

namespace {
const bool kListen = (Register_Bruecke_Listen(), true);
}

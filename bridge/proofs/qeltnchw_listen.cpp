// The listing table of the bridge proofs, empty until the listing registers it.
#include "bridge/proofs/qeltnchw_listen.h"

BrueckeListenDienste BrueckeListen = {};

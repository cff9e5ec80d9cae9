#include "bridge_notbuilt.h"

#include "juv_notbuilt.h"


#include "brnach_notbuilt.h"

#include "juv_notbuilt.h"

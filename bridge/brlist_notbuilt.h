// What the loss run calls of the bridge proof listing: the loss table of one element. It
// reports that it is not built yet.
#ifndef BRLIST_NOTBUILT_H
#define BRLIST_NOTBUILT_H

#include <cstdio>

#include "qeltnchw.h"

// "Spannkraftabfall infolge Kriechen und Schwinden sowie Spannstahlrelaxation" of one element:
// the creep-producing forces, the section values and per tendon layer its values. 1 written,
// 0 when it cannot write.
int Print_Spannkraftverlust_KuS(FILE* fp, const KuSVerlustEingabe* in,
                                const KuSVerlustLage* layers, int count);

#endif

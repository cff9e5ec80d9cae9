// Listings of the annex parameter blocks. Not built yet: the calls report that and write nothing.
#ifndef NAD_LISTING_NOTBUILT_H
#define NAD_LISTING_NOTBUILT_H

#include <cstdio>

int Print_NAD_Lastfaktoren(FILE* fp);
int Print_NAD_EC2(FILE* fp);
int Print_NAD_EC3(FILE* fp);
int Print_NAD_EC5(FILE* fp);
int Print_NAD_EC6(FILE* fp);

#endif

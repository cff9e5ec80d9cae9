// Marks a function whose subsystem has not been built yet: it reports on
// standard error (once per function and process) and the function returns its
// failure value.
#ifndef JUV_NOTBUILT_H
#define JUV_NOTBUILT_H

void Report_Not_Yet_Built(const char* function);
// Calls of a placeholder since the start or the last reset, reported or not (tests).
int Count_Not_Yet_Built(const char* function);
// Forgets the functions reported so far and their calls (tests).
void Reset_Not_Yet_Built_Reports(void);

#define JUV_NOT_YET_BUILT() Report_Not_Yet_Built(__func__)

#endif

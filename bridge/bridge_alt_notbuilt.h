// Member material that the reader of old input files calls. It reports that it is not built yet.
#ifndef BRIDGE_ALT_NOTBUILT_H
#define BRIDGE_ALT_NOTBUILT_H

struct InpDatensatz;

// Defaults of the member material for the code family, and its versioned read from the data
// file being read.
void Init_BauteilMaterial(InpDatensatz* inp, int norm);
void Read_BauteilMaterial(InpDatensatz* inp, int norm);

#endif

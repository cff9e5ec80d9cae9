// Start-up hooks of the module.
#ifndef JUV_HOOKS_H
#define JUV_HOOKS_H

// Hands the module's stdio table to the host library and switches the mouse wheel on.
void Init_JUV_Hooks(void);
// Floating-point state hook: nothing to do here; returns 0.
int Reset_Float_State(void);

#endif

// Editor exchange of the proof component: the module's settings of the component and what the
// module shell calls of the exchange. The exchange itself is not built yet: its functions here
// report that and return their failure value.
#ifndef DZ_ZELKNCHW_NOTBUILT_H
#define DZ_ZELKNCHW_NOTBUILT_H

#include <cstdint>

struct Einwirkung;
struct Lastfall;
struct Nachweis;

// Proof-type filter of the proofs editor: 1 when the proof code may be offered and computed.
typedef int (*NachweisFilterFct)(int code);

// Settings of the proof component, filled once by the module set-up.
struct NachweisModulParameterSatz {
    int32_t einwirkModus;      // mode word of the actions editor
    int32_t einwirkTyp;        // structure type of "EINWIRK-2003"
    int32_t einwirkTypAlt;     // handed over instead of einwirkTyp with mode bit 0x20
    int32_t schalter;          // bit 2 snow flag; bits 3-5 extra buttons of the proofs window
    int32_t knoepfeGemeldet;   // 1 once the extra buttons were registered
    const char* defDateiName;  // proof-type definition file
    int32_t defDateiGemeldet;  // 1 once the file was handed to the proofs editor
    int32_t nachweisModus;     // mode word of the proofs editor
    NachweisFilterFct nachweisFilter;
};
extern NachweisModulParameterSatz NachweisModulParameter;

// Hands defDateiName to the proofs editor once per run: the hand-over's result, later 1.
int Init_Nachweis_DefFile(void);
// Opens the actions editor (two list ids, -1 for none; current action and load case in/out; two
// list indices out): 1 when the result was read back.
int Open_Einwirkungen_Editor(int list1, int list2, Einwirkung** action, Lastfall** load_case,
                             int* index1, int* index2);
// Opens the proofs editor on the proof or none: 1 when the editor ran and was read back.
int Open_Nachweise_Editor(Nachweis* proof);
// Refreshes the current proof list through the proofs editor: 1, or 0 when the exchange file
// cannot be made or a write fails.
int Sync_Nachweise_With_Editor(void);
// Picture buttons of the main window (x, y, width, height, sheet, button id): the button.
int Add_Einwirkungen_Button(int x, int y, int width, int height, int sheet, int id);
int Add_Nachweise_Button(int x, int y, int width, int height, int sheet, int id);

#endif

// Calculation progress window: three progress bars (proofs, partial proofs, proof points), each
// with a label and a text line below it, on a property sheet of its own. Updates while the
// window is closed are ignored.
#ifndef DZ_NWGNCALC_H
#define DZ_NWGNCALC_H

#include <cstdint>

// Flags of the open record.
enum {
    FORTSCHRITT_ESC = 0x1,          // Esc line and Esc poll while bars advance
    FORTSCHRITT_OHNE_SCHREIBEN = 0x2,  // no "Die Ergebnisse werden geschrieben"
    FORTSCHRITT_TEXTE = 0x4,        // the caller gives the labels and the label width
    FORTSCHRITT_VERSATZ = 0x8       // the caller gives a position offset and an extra width
};

enum { FORTSCHRITT_BALKEN = 3 };

struct FortschrittVorgaben {
    int32_t flags;
    const char* texte[FORTSCHRITT_BALKEN];  // labels (FORTSCHRITT_TEXTE)
    int32_t labelBreite;                    // label width (FORTSCHRITT_TEXTE)
    int32_t xVersatz;                       // offsets and extra width (FORTSCHRITT_VERSATZ)
    int32_t yVersatz;
    int32_t zusatzBreite;
};

// Opens the window (record null: default labels, flags 0), centred on the screen; draws the bar
// frames, the labels and with FORTSCHRITT_ESC the Esc line; discards waiting keys. 1, also when
// it is already open (then nothing changes).
int Open_Fortschritt(const FortschrittVorgaben* record);
int Open_Fortschritt_Standard(void);
void Close_Fortschritt(void);

// Range of bar 0..2: pixels per unit = bar width / (end - start) when start < end, else 0; the
// bar is cleared.
void Set_Fortschritt_Bereich(int bar, float start, float end);
// Paints the bar up to the value (at most its right edge); then the Esc poll with
// FORTSCHRITT_ESC.
void Set_Fortschritt_Wert(int bar, float value);
void Step_Fortschritt(int bar);          // last value + 1
void Set_Fortschritt_Punkt(int n);       // bar 2 to n + 1
void Step_Fortschritt_Punkt(void);       // bar 2 to its last value + 1
// Clears text line 0..2 and writes the text (null: none) in black.
void Set_Fortschritt_Text(int line, const char* text);

// Text line 0 "Einlesen der Lastfallergebnisse" / "Berechnung der Lastfallergebnisse", lines 1
// and 2 cleared, bar 1 range 0..1, bar 2 range start..end.
void Init_Fortschritt_Einlesen(float start, float end);
void Init_Fortschritt_Berechnung(float start, float end);
void Show_Fortschritt_Schreiben(void);  // line 1, unless FORTSCHRITT_OHNE_SCHREIBEN
void Show_Fortschritt_Knoten(void);     // line 1

// The Esc poll alone (with FORTSCHRITT_ESC): Esc asks whether to cancel; yes logs the cancel as
// an error, which ends the calculation. 1 when it returns.
int Check_Fortschritt_Abbruch(void);

#endif

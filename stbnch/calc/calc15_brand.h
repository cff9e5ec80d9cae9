// Fire design of the section of a uniaxial design case: the fire record from the case, the
// temperature field (or the given temperatures), the reduced section, the hot concrete and steel
// values, the bar and layer temperatures and, on request, the reinforcement of the hot state by
// the capacity check on the nonlinear model. Lengths in cm, temperatures in °C.
#ifndef CALC15_BRAND_H
#define CALC15_BRAND_H

struct Calc15Record;
struct BrandRecord;
struct MaterialSet;

// Runs the fire design of a rectangle, T-beam or circle; the core's code: 0 done (the core goes
// on), 1 failed, 4 hot reinforcement insufficient, 10 cancelled.
int Calc_Brandbemessung_15(Calc15Record* r);

// The fire record of the case (module storage; valid until the next fire design).
const BrandRecord* Get_Brand_Record_15(void);

// The copy of the material set with the hot laws of the last hot design (module storage), or
// null before one.
const MaterialSet* Get_Brand_Material_15(void);

// Choice among the three trial distributions of the hot check, V1 (0, As2), V2 (As1, 0) and
// V3 (As1, As2): the answers of the capacity check (6, 3 model failure, 7 insufficient, others
// pass), V1's As2, V2's As1 and V3's total. 0, 1, 2 for V1, V2, V3; -1 when none passes, with
// *code 4 when V3 answered 7, else 1.
int Choose_Brand_Verteilung(const int antwort[3], double v1_As2, double v2_As1, double v3_Summe,
                            int* code);

#endif

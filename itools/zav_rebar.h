// Two composite figures along a line P1-P2 of an open graphics block, each one
// figure part: a reinforcement layer marked like a dimension line with its
// bar area, bar diameter and spacing, cover and steel grade, and a
// dash-dotted section line with stubs, arrowheads and letters at its ends.
#ifndef ZAV_REBAR_H
#define ZAV_REBAR_H

// Bar diameters in mm by index 0..11 (6, 8, 12, ..., 28, 0, 0); 0 outside.
int Get_Zav_BarDiameter(int index);
// Steel grade names by index 0..2 ("BSt 220/340", "BSt 420S", "BSt 500S");
// an empty text outside.
const char* Get_Zav_SteelGradeName(int index);

// h: size unit on paper; spacing printed with one decimal, area (cm2) with
// two, cover in metres (printed in cm), v without decimals; number <= 0: none.
// Nothing is drawn for a layer shorter than 5 world units.
void Draw_Zav_ReinforcementLayer(double x1, double y1, double x2, double y2, double h,
                                 int grade_index, int diameter_index, double spacing,
                                 double area, double cover, double v, int number);

// offset: signed world distance of the stubs (positive: left of P1->P2).
// A null text: no stub, arrowhead and letter at that end; an empty text:
// stub and arrowhead without a letter.
void Draw_Zav_SectionLine(double x1, double y1, double x2, double y2, double offset,
                          const char* first_text, const char* second_text);

#endif

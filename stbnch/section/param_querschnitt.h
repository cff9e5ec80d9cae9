// Gross (state I) values of a parametric concrete section: area, centroid depth and the two second
// moments; the normal stress at a point; the extreme principal and shear stresses over the height.
// Shape codes: 0 rectangle (h, b), 1 T-section (h, web b, flange hf × bf at the top), 2 I-section
// (also the second flange hu × bu at the bottom), 3 circle or ring (outer radius R = h, inner
// radius r = hf), 4 general section (no values). Depths z run down from the flange edge. The
// stresses take cm, kN and kNm and give MN/m².
#ifndef PARAM_QUERSCHNITT_H
#define PARAM_QUERSCHNITT_H

// A, Iy (horizontal axis), zs, Iz in any consistent length unit; fifth stays 0. 1, or 0 for code
// 4 (outputs 0); an unknown code gives 1 and zeros. Null outputs are skipped.
int Calc_Param_Querschnittswerte(int shape, double h, double b, double hf, double bf, double hu,
                                 double bu, double* A, double* Iy, double* zs, double* Iz,
                                 double* fifth);
// σ = (My · (z − zs) / Iy − y · Mz / Iz) · 1000 + N / A · 10 at the point (y, z); 0 without area.
// 1, or 0 with σ = 0 for code 4.
int Calc_Param_Randspannung(int shape, double h, double b, double hf, double bf, double hu,
                            double bu, double N, double My, double Mz, double y, double z,
                            double* sigma);
// Largest σ1, smallest σ2, largest τ and largest |σ1| + |σ2| over 11 depths under N, My and the
// shear force V. 1, or 0 for code 4 (outputs 0).
int Calc_Hauptspannungen(int shape, double h, double b, double hf, double bf, double hu,
                         double bu, double N, double My, double V, double* sigma1_max,
                         double* sigma2_min, double* tau_max, double* sum_max);

#endif

// State-I values of a parametric section (rectangle, T-beam, I-section, circle or ring): the gross
// section values and the extreme principal and shear stresses over the depth. Lengths in cm (the
// section values in any consistent unit), forces in kN and kNm, stresses in N/mm².
#ifndef PARAM_QUERSCHNITT_H
#define PARAM_QUERSCHNITT_H

// Shape 0 rectangle (h, b), 1 T-beam (flange bf x hf on top), 2 I-section (and the bottom flange
// bu x hu), 3 circle or ring (outer radius h, inner radius hf), 4 general (no values): area,
// second moments about the horizontal and the vertical centroidal axis, centroid depth below the
// top edge; the spare output stays 0. All outputs start at 0; 0 for shape 4, else 1.
int Calc_Param_Querschnittswerte(int form, double h, double b, double hf, double bf, double hu,
                                 double bu, double* A, double* Iy, double* zs, double* Iz,
                                 double* spare);
// Largest principal tension, smallest principal compression, largest shear stress and largest sum
// of the magnitudes of the two principal stresses; outputs cleared first. 1, 0 for form 4.
int Calc_Hauptspannungen(int form, double h, double b, double hf, double bf, double hu, double bu,
                         double N, double M, double V, double* sigma1_max, double* sigma2_min,
                         double* tau_max, double* summe_max);

#endif

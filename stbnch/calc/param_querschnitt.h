// State-I values of a parametric section (rectangle, T-beam, I-section, circle or ring): the
// extreme principal and shear stresses over the depth. Lengths in cm, forces in kN and kNm,
// stresses in N/mm².
#ifndef PARAM_QUERSCHNITT_H
#define PARAM_QUERSCHNITT_H

// Largest principal tension, smallest principal compression, largest shear stress and largest sum
// of the magnitudes of the two principal stresses; outputs cleared first. 1, 0 for form 4.
int Calc_Hauptspannungen(int form, double h, double b, double hf, double bf, double hu, double bu,
                         double N, double M, double V, double* sigma1_max, double* sigma2_min,
                         double* tau_max, double* summe_max);

#endif

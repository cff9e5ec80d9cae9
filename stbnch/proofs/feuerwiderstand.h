// Fire resistance of reinforced-concrete members by the simplified methods of EN 1992-1-2: the
// fire resistance of a column by equation (5.7) of 5.3.2(4) with its listing text, and the
// tabulated minimum dimensions and axis distances per fire class (slabs 58, 59, 912; walls 541,
// 542; columns 521, 522, 31; beams 35, 36), with the class a section reaches and the largest
// load level μfi at which it reaches a required class. Fire classes 0 … 5 stand for 30, 60,
// 90, 120, 180 and 240 minutes; table dimensions in mm.
#ifndef FEUERWIDERSTAND_H
#define FEUERWIDERSTAND_H

#include <cstdio>

enum { FEUER_KLASSEN = 6, FEUER_PREFIX_MAX = 80 };

// form 0 rectangle (b × h), 1 circle (diameter b); b, h, a in cm; l0fi in m; As in cm²; fyd,
// fcd in N/mm². R in minutes (at least the class minutes) and the class in *klasse (may be
// null), or -1 with the error text. The listing goes to file when given, each line after the
// prefix (at most FEUER_PREFIX_MAX - 1 characters of it are used). Input that is not finite, a
// dimension, fcd or alpha_cc not above 0, or a negative axis distance, l0fi, As, fyd or mufi is
// refused (-1).
double Print_Feuerwiderstand_Gl57(int form, double b, double h, double a, double l0fi, int n,
                                  double As, double fyd, double fcd, double alpha_cc, double mufi,
                                  int* klasse, FILE* file, const char* prefix);
// The largest μfi (steps of 0.001, never below 0) for which equation (5.7) still gives the
// class; 0.7 for a class above 5; -1 when no μfi from 0 up does (also for refused input).
double Calc_Feuerwiderstand_Gl57(int form, double b, double h, double a, double l0fi, int n,
                                 double As, double fyd, double fcd, double alpha_cc, int klasse);

// Table values of count classes (at most 6) for the table code; 0, or 1 for an unknown code or
// refused input. group and second parameter select within the column tables (521, 522, 31);
// As and Ac in one unit; bars the number of longitudinal bars.
int Get_Brand_Tabellenwerte(int exposureFlag, int code, int group, double mufi, double second,
                            double As, double Ac, int bars, double* dims, double* axes, int count);
// The same lookup with the outputs cleared to 0 first; μfi below 0 returns 1.
int Interpolate_Brand_Tabelle(int exposureFlag, int code, double mufi, int group, double second,
                              double As, double Ac, int bars, double* dims, double* axes,
                              int count);
// Class index reached by a section of the dimension and axis distance (mm), or -1; the
// dimension and axis distance the class requires (class 0 for -1), whole mm; the class name
// into name (8 bytes, may be null).
int Find_Feuerwiderstandsklasse(int exposureFlag, int code, double mufi, int group, double second,
                                double As, double Ac, int bars, double dim, double axis,
                                double* requiredDim, double* requiredAxis, char* name);
// Largest μfi at which the section still reaches the required class, -1 when it never does;
// 0 for the tables that do not depend on μfi and for unknown codes.
double Check_Brand_Mindestwerte(int exposureFlag, int code, int group, double second, double As,
                                double Ac, int bars, double dim, double axis, int requiredClass);

// Reduction factor η_fi of the design load to the load in fire, EN 1992-1-2 2.4.2(3): the
// load level of the tables and of equation (5.7) is μfi = η_fi · N_Ed / N_Rd (5.3.2(3)). No
// annex block carries a value of its own, so the recommended 0.7 holds.
double Get_Brand_Eta_fi(void);

// Name of fire class 0 … 5 (" R 30  " … " R 240 "), "---" outside.
const char* Get_Feuerwiderstand_Name(int klasse);

#endif

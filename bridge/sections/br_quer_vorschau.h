// Preview listing of one library cross-section: the file "<id>BrOL.tmp" with the heading, the
// scaled figure of the section, the effective-width, reinforcement and section-value tables,
// shown in the listing viewer. One printer per shape; the short form (full 0) writes only the
// heading, the outline with its dimensions and the section values.
//
// Code family: 0 DIN 4227 (DIN 1075 widths, first torsion group), 1 DIN Fachbericht 102,
// 3 Eurocode (EC 2 widths, second torsion group). Lengths in cm, figures drawn at 1 : N.
#ifndef BR_QUER_VORSCHAU_H
#define BR_QUER_VORSCHAU_H

#include <cstdio>

#include "bridge/proof_section/br_querschnitt.h"

enum { QUER_MASSSTAEBE = 31 };

// Scale denominators 1 .. 10000 of the figures.
extern const double Massstabsreihe[QUER_MASSSTAEBE];

// Writes and shows the listing: 0, or 1 when the file cannot be created (message shown).
int Preview_BrueckenQuerschnitt(int family, BrueckenQuerschnitt section);

// Position in Massstabsreihe of the first 1/N <= min(wb / b, hb / h); the last (1:10000) when
// none fits.
int Get_Querschnitt_Massstab(double wb, double hb, double b, double h);

// ---- Printers by shape -------------------------------------------------------------------
void Print_Rechteck_Querschnitt(int family, BrueckenQuerschnitt q, FILE* fp, int full);
void Print_Plattenbalken_Querschnitt(int family, BrueckenQuerschnitt q, FILE* fp, int full);
void Print_DoppelT_Querschnitt(int family, BrueckenQuerschnitt q, FILE* fp, int full);
void Print_Hohlkasten_Querschnitt(int family, BrueckenQuerschnitt q, FILE* fp, int full);
void Print_Kreisring_Querschnitt(int family, BrueckenQuerschnitt q, FILE* fp, int full);

// ---- Table writers ---------------------------------------------------------------------------
void Print_Querschnitt_Kopf(int family, const BrueckenQuerschnitt* q, FILE* fp, int scale_index,
                            int full);
// Rows of overhangs 0 .. count - 1 (at most 4) of the first case; computed rows store their
// effective width in the case.
void Print_Mitwirkende_Breiten_DIN1075(FILE* fp, MitwirkendeBreite1075* cases, int count,
                                       double h);
void Print_Mitwirkende_Breiten_EC2(FILE* fp, const MitwirkendeBreiteEC2* cases, int count);
// The same tables for the overhangs first .. first + count - 1, named by the side names 0 ...
void Print_Mitwirkende_Breiten_DIN1075_Teil(FILE* fp, MitwirkendeBreite1075* cases, int first,
                                            int count, double h);
void Print_Mitwirkende_Breiten_EC2_Teil(FILE* fp, const MitwirkendeBreiteEC2* cases, int first,
                                        int count);
void Print_Querschnittswerte(int family, FILE* fp, QuerschnittsWerte w);
// Heading and column heads of the reinforcement table of `rows` layers; the table stays open.
void Print_Betonstahl_Kopf(FILE* fp, int rows);
// The row of layer i (number i + 1) when it has a provided area.
void Print_Betonstahl_Zeile(FILE* fp, const Bewehrungslage* lagen, int i);

// ---- Figure parts ----------------------------------------------------------------------------
// Layers first .. count - 1 with a provided area, a point (y, z) drawn at
// (ox + dx + y, oy + dy + h - z); scale = 1 / N.
void Draw_Bewehrungslagen(const Bewehrungslage* lagen, int first, int count, double scale,
                          double ox, double oy, double dx, double dy, double h);

#endif

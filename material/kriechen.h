// Creep coefficient and shrinkage strain of the concrete after the selected code family (not
// built yet: the routines report so and give 0).
#ifndef KRIECHEN_H
#define KRIECHEN_H

// Family 1, 4 or 21.
void Set_Kriech_Normtyp(int family);
// Humidity %, cement class, notional size mm, ages in days, fcm MN/m².
double Calc_Kriechzahl(double humidity, int cement, double h0_mm, double t0, double t, double fcm);
double Calc_Schwinddehnung(double humidity, int cement, double h0_mm, double ts, double t,
                           double fcm, double fck);

#endif

// Parametric wall models: welded box girders and twin-web sections, a welded I section with
// unequal flanges, and plain channel, tee, angle, zed, hollow and plate shapes. Each returns a
// new model owned by the caller (released with Free_Wandmodell), straight lines of constant
// thickness without fillets or end cuts (arcs only in the ellipse), or null when memory runs
// out. a is the overall height (z), b the overall width (y); the dimensions are not checked.
#ifndef PROFILES_WANDMODELL_FORMEN_H
#define PROFILES_WANDMODELL_FORMEN_H

struct ProfilWandmodell;

// Two flanges of thickness c joined by two webs of thickness d whose centre lines lie e from the
// flange edges.
ProfilWandmodell* Build_Wandmodell_Kasten(double a, double b, double c, double d, double e);
// Top plate (width b, thickness c) on two webs (thickness e, f from the plate edges), each web
// with its own bottom flange (thickness d, width h, projecting g beyond the web to the outside).
ProfilWandmodell* Build_Wandmodell_Doppelsteg_Untergurte(double a, double b, double c, double d,
                                                         double e, double f, double g, double h);
// Box girder: top flange c, bottom flange d, webs e at f from the top flange edges, the bottom
// flange centre line g above the lower web ends.
ProfilWandmodell* Build_Wandmodell_Hohlkasten(double a, double b, double c, double d, double e,
                                              double f, double g);
// Top flange b x d, bottom flange c x e, web s.
ProfilWandmodell* Build_Wandmodell_I_Unsymmetrisch(double a, double b, double c, double d,
                                                   double e, double s);
// Closed rectangle: top and bottom walls c, side walls d.
ProfilWandmodell* Build_Wandmodell_Rechteckrohr(double a, double b, double c, double d);
// Channel open towards y = 0: flanges c, web d.
ProfilWandmodell* Build_Wandmodell_U(double a, double b, double c, double d);
// Tee: flange width b, flange c, stem s to z = a.
ProfilWandmodell* Build_Wandmodell_T(double a, double b, double c, double s);
// Angle: horizontal leg c, vertical leg d, corner at y = b - d/2, z = a - c/2.
ProfilWandmodell* Build_Wandmodell_L(double a, double b, double c, double d);
// Zed: flanges c, web s.
ProfilWandmodell* Build_Wandmodell_Z(double a, double b, double c, double s);
// Elliptical hollow section of wall c (four arcs; two semicircles when a equals b exactly).
ProfilWandmodell* Build_Wandmodell_Ellipse(double a, double b, double c);
// Upright plate of height a and thickness b.
ProfilWandmodell* Build_Wandmodell_Blech(double a, double b);

#endif

// Creep coefficient, shrinkage strain and strength development of concrete, the code switch of
// their rules, and the property sheet "Kriechzahl und Schwindmaß" that computes the final values
// from cement class, humidity, notional size and age at loading.
#include "material/kriechen.h"

#include <algorithm>
#include <cmath>

#include "platform/zelkwin/zelkwin.h"

namespace {

// Computes creep, shrinkage and strength development from closed formulas and offers them in a
// modal sheet for final values. The code number kept here is shared state: it selects the branch
// for shrinkage and strength development, while the creep coefficient does not depend on it. The
// formulas take the notional size in mm and times in days, and shrinkage comes out in per mille
// with a negative sign. The sheet works in cm on its own copy of the values, recalculates before
// every wait for input and hands results to the caller only on OK.
int Normtyp = 1;

// Codes 4 and 21 take the Eurocode formulas; every other value, the initial 1 included, takes the
// other branch.
bool Eurocode(void) { return Normtyp == 4 || Normtyp == 21; }

// Cement group 0 S, 1 N, 2 R of a class.
int Gruppe(int klasse)
{
    // The index follows the order of the names in kZement, so both tables must change together. An
    // index out of range counts as group N.
    static const int kGruppe[6] = {0, 1, 1, 2, 2, 2};
    return klasse >= 0 && klasse < 6 ? kGruppe[klasse] : 1;
}

// The tables from here to kAlphaAs are indexed by the group from Gruppe, not by the cement class.
const double kAlpha[3] = {-1.0, 0.0, 1.0};
const double kS[3] = {0.38, 0.25, 0.20};
const double kAlphaDs1[3] = {3.0, 4.0, 6.0};
const double kAlphaDs2EC[3] = {0.13, 0.12, 0.11};
const double kAlphaDs2DIN[3] = {0.13, 0.12, 0.12};
const double kAlphaAs[3] = {800.0, 700.0, 600.0};

// Size factor kh of the drying shrinkage (EN 1992-1-1 Table 3.3).
double Kh(double h0)
{
    if (h0 <= 100.0) return 1.0;
    // The pieces join without a jump at 0.85, 0.75 and 0.70; a size of 250 mm gives 0.80.
    if (h0 <= 200.0) return 1.0 - 0.0015 * (h0 - 100.0);
    if (h0 <= 300.0) return 0.85 - 0.001 * (h0 - 200.0);
    if (h0 <= 500.0) return 0.75 - 0.00025 * (h0 - 300.0);
    return 0.7;
}

// εcs with the drying time dt = t - ts and the autogenous development βas given.
double Schwinden(double RH, int klasse, double h0, double dt, double beta_as, double fcm,
                 double fck)
{
    if (h0 <= 0.001) return 0.0;
    const int g = Gruppe(klasse);
    double auto_teil, trocken;
    if (Eurocode()) {
        // In per mille: fck = 30 with full development gives 0.0025 * 20 = 0.05.
        auto_teil = 0.0025 * (fck - 10.0) * beta_as;
        const double bds = dt > 0.0 ? dt / (dt + 0.04 * std::pow(h0, 1.5)) : 0.0;
        // 0.0013175 is 0.85 * 1.55 * 0.001: the two factors of EN 1992-1-1 for basic drying
        // shrinkage and humidity, and the change to per mille.
        trocken = (220.0 + 110.0 * kAlphaDs1[g]) * std::exp(-0.1 * kAlphaDs2EC[g] * fcm) *
                  (1.0 - std::pow(RH / 100.0, 3)) * 0.0013175 * bds * Kh(h0);
    } else {
        double beta_rh = 0.25;
        auto_teil = 0.0;
        if (fcm > 0.001) {
            // For group N and fcm = 38 this is 0.7 * (38 / 98)^2.5, about 0.066 per mille at full
            // development.
            auto_teil = kAlphaAs[g] * 0.001 * std::pow(fcm / (60.0 + fcm), 2.5) * beta_as;
            // Above fcm = 35 the humidity limit drops: fcm = 70 gives 0.933 and so a limit of
            // about 92.4 %.
            const double bs1 = std::min(std::pow(35.0 / fcm, 0.1), 1.0);
            beta_rh = RH >= 99.0 * bs1 ? 0.25 : 1.55 * (1.0 - std::pow(RH / 100.0, 3));
        } else if (RH < 0.0) {
            beta_rh = 1.55 * (1.0 - std::pow(RH / 100.0, 3));
        }
        const double bds = dt > 0.0 ? std::sqrt(dt / (0.035 * h0 * h0 + dt)) : 0.0;
        trocken = (220.0 + 110.0 * kAlphaDs1[g]) * 0.001 * std::exp(-0.1 * kAlphaDs2DIN[g] * fcm) *
                  beta_rh * bds;
    }
    // Parts up to 0.001 per mille are dropped, and with them a negative autogenous part, which fck
    // below 10 would give in the Eurocode branch.
    if (auto_teil <= 0.001) auto_teil = 0.0;
    if (trocken <= 0.001) trocken = 0.0;
    return -auto_teil - trocken;
}

}  // namespace

int Set_Kriech_Normtyp(int code)
{
    // Stays in force for all later shrinkage and strength calls, including those of the sheet.
    Normtyp = code;
    return code;
}

double Calc_Kriechzahl(double RH, int zementklasse, double h0, double t0, double t, double fcm)
{
    // Keeps zero out of the divisions and powers below; without time under load there is no creep.
    if (h0 <= 0.001 || fcm <= 0.001 || t <= t0) return 0.0;
    const double r = 35.0 / fcm;
    const double a1 = std::pow(r, 0.7), a2 = std::pow(r, 0.2), a3 = std::sqrt(r);
    // Humidity and strength factors in one. RH = 50, h0 = 200 and fcm = 35 give 1.855 * 2.833,
    // about 5.26.
    const double phi_rh_b =
        (1.0 + (1.0 - RH * 0.01) * std::pow(h0 * 0.001, -1.0 / 3.0) * a1) * a2 * 16.76 / std::sqrt(fcm);
    // The cement group shifts the effective age at loading: 28 days stay 28 for group N, become
    // about 24 for S and 32 for R. The lower limit is half a day.
    const double t0_adj = std::max(
        t0 * std::pow(9.0 / (2.0 + std::pow(t0, 1.2)) + 1.0, kAlpha[Gruppe(zementklasse)]), 0.5);
    const double b_t0 = 1.0 / (0.1 + std::pow(t0_adj, 0.2));
    const double bH =
        std::min(1.5 * (1.0 + std::pow(0.012 * RH, 18)) * h0 + 250.0 * a3, 1500.0 * a3);
    // The last factor grows towards 1 with time. The example above, loaded at 28 days with group
    // N, reaches 5.26 * 0.488 * 0.994, about 2.55, after 25550 days.
    return phi_rh_b * b_t0 * std::pow((t - t0) / (bH + t - t0), 0.3);
}

double Calc_Schwinddehnung(double RH, int zementklasse, double h0, double ts, double t,
                           double fcm, double fck)
{
    // Autogenous shrinkage runs with the concrete age t, drying only with the time since ts.
    const double beta_as = t > 0.0 ? 1.0 - std::exp(-0.2 * std::sqrt(t)) : 0.0;
    return Schwinden(RH, zementklasse, h0, t - ts, beta_as, fcm, fck);
}

double Calc_Beta_cc_Norm(int zementklasse, double t)
{
    if (t <= 0.0) return 0.0;
    // The value is 1 at 28 days whatever s is; at 7 days s = 0.25 gives exp(-0.25), about 0.78.
    const double s = Eurocode() ? kS[Gruppe(zementklasse)] : 0.2;
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

// ---- The dialog ----------------------------------------------------------------------------

namespace {

// T_ENDE is 70 years of 365 days and stands for the final state. The K_ values are the codes the
// sheet's controls are created with and the event loop tests.
enum {
    BREITE = 420, HOEHE = 330, T_ENDE = 25550,
    K_ABBRUCH = 1, K_OK = 3, K_KRIECHEN = 10, K_SCHWINDEN = 11, K_PHI = 12, K_EPS = 13,
    K_ZEMENT = 14, K_RH = 15, K_WAHL_AU = 16, K_WAHL_H0 = 17, K_U = 18, K_A = 19, K_H0 = 20,
    K_T0 = 21, K_VERHAELTNIS = 22
};

// Negative means not yet placed: the first opening then takes the middle of the screen.
int g_cx = -1, g_cy = -1;  // remembered centre of the sheet

const char* const kZement[6] = {"32.5 N", "32.5 R", "42.5 N", "42.5 R", "52.5 N", "52.5 R"};

// Working copy of the sheet, with lengths in cm. wahl 1 derives h0 from A and u, wahl 2 takes h0
// as entered.
struct Werte {
    double phi, eps, rh, A, u, h0, t0, verhaeltnis;
    int kriechen, schwinden, zement, wahl;
};

void Rechnen(Werte& w, int mode, double fcm, double fck)
{
    // A sheet for one value switches the other calculation off, whatever the caller passed in.
    if (mode == 1) w.schwinden = 0;
    if (mode == 2) w.kriechen = 0;
    w.rh = std::max(40.0, std::min(100.0, w.rh));
    if (w.t0 < 0.0) w.t0 = 0.0;
    if (w.verhaeltnis < 0.0) w.verhaeltnis = 0.0;
    // A section of 30 by 40 cm has A = 1200 and u = 140, so h0 is 17.1 cm, or 171 mm for the
    // formulas. Without a perimeter h0 is 0, and so are the computed results.
    if (w.wahl == 1) w.h0 = w.u > 0.001 ? 2.0 * w.A / w.u : 0.0;
    const double h0_mm = 10.0 * w.h0;
    // Without the tick phi keeps the typed value. The ratio scales the coefficient to the
    // effective one.
    if (w.kriechen)
        w.phi = h0_mm > 0.001 ? Calc_Kriechzahl(w.rh, w.zement, h0_mm, std::min(w.t0, double(T_ENDE)),
                                                T_ENDE, fcm) *
                                    w.verhaeltnis
                              : 0.0;
    // The drying time T_ENDE and the development 1.0 give the final shrinkage directly, without
    // the start of drying.
    if (w.schwinden) w.eps = Schwinden(w.rh, w.zement, h0_mm, T_ENDE, 1.0, fcm, fck);
}

}  // namespace

int Edit_Kriech_Schwind_Dialog(int mode, double* phi, double* eps_cs, int* kriechen,
                               int* schwinden, int* zementklasse, double* RH, double* A,
                               double* u, double* h0, double* t0, double* lastverhaeltnis,
                               double fcm, double fck)
{
    Werte w;
    w.phi = *phi;
    w.eps = *eps_cs;
    w.kriechen = *kriechen ? 1 : 0;
    w.schwinden = *schwinden ? 1 : 0;
    w.zement = *zementklasse >= 0 && *zementklasse < 6 ? *zementklasse : 2;
    w.rh = *RH;
    w.A = *A < -0.1 ? 0.0 : *A;
    w.u = *u < -0.1 ? 0.0 : *u;
    w.h0 = *h0 < -0.1 ? 0.0 : *h0;
    // A negative h0 from the caller means it is to be derived from A and u; OK writes -1 back for
    // the same choice.
    w.wahl = *h0 < -0.1 ? 1 : 2;
    w.t0 = *t0;
    w.verhaeltnis = *lastverhaeltnis;

    if (g_cx < 0) {
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
    }
    int x1 = g_cx - BREITE / 2, y1 = g_cy - HOEHE / 2, x2 = x1 + BREITE - 1, y2 = y1 + HOEHE - 1;
    // The frame is passed by address and may change here, so all positions below are taken from x1
    // and y1 afterwards.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    static const char* const kTitel[3] = {"Kriechzahl und Schwindmaß", "Endkriechzahl",
                                          "Endschwindmaß"};
    const int m = mode >= 0 && mode <= 2 ? mode : 0;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, kTitel[m], 60, 1);

    const int lx = x1 + 12, fx = x1 + 250;
    // The controls get the addresses of fields in w, so w must live until the sheet is closed.
    auto box = [&](int y, int code, int* value, const char* text) {
        const int h = Add_Alternativ_Button_to_PS(lx, y, CHBOX_BUTTON_LAYOUT, code, 1, value);
        Add_Aligned_Connected_Text_to_Button_of_PS(h, lx + 18, y + 11, text, 0x1000, BLACK_CI);
        return h;
    };
    auto radio = [&](int x, int y, int code, int value, const char* text) {
        const int h = Add_Alternativ_Button_to_PS(x, y, RADIO_BUTTON_LAYOUT, code, value, &w.wahl);
        Add_Aligned_Connected_Text_to_Button_of_PS(h, x + 18, y + 11, text, 0x1000, BLACK_CI);
        return h;
    };
    const int y0 = y1 + 32;
    const int b_kriechen =
        box(y0, K_KRIECHEN, &w.kriechen, m == 1 ? "Endkriechzahl berechnen" : "Kriechzahl berechnen");
    const int f_phi = Add_Float_to_PS(fx, y0 - 2, 6, "%5.3f", 1, K_PHI, &w.phi);
    const int b_schwinden = box(y0 + 22, K_SCHWINDEN, &w.schwinden,
                                m == 2 ? "Endschwindmaß berechnen" : "Schwindmaß berechnen");
    const int f_eps = Add_Float_to_PS(fx, y0 + 20, 6, "%5.3f", 1, K_EPS, &w.eps);

    Draw_Funny_Text_to_PS(lx, y0 + 62, "Zementfestigkeitsklasse", 0x1000, 0);
    const int liste = Add_Stringlist_to_PS(fx, y0 + 48, K_ZEMENT, 8, 3, &w.zement);
    for (const char* z : kZement) Fill_Stringlist_of_PS(liste, BLACK_CI, z);

    const int yr = y0 + 112;
    Draw_Funny_Text_to_PS(lx, yr + 12, "relative Luftfeuchte 40% \xF3", 0x1000, 0);
    const int f_rh = Add_Float_to_PS(lx + 150, yr, 3, "%3.0f", 1, K_RH, &w.rh);
    Draw_Funny_Text_to_PS(lx + 180, yr + 12, "\xF3 100%", 0x1000, 0);

    const int ya = yr + 30;
    const int r_au = radio(lx, ya, K_WAHL_AU, 1, "der Trocknung ausgesetzer");
    Draw_Funny_Text_to_PS(lx + 18, ya + 30, "Querschnittsumfang", 0x1000, 0);
    const int f_u = Add_Float_to_PS(fx, ya + 18, 8, "%8.1f", 1, K_U, &w.u);
    Draw_Funny_Text_to_PS(fx + 80, ya + 30, "cm", 0x1000, 0);
    Draw_Funny_Text_to_PS(lx + 18, ya + 52, "Querschnittsfläche", 0x1000, 0);
    const int f_A = Add_Float_to_PS(fx, ya + 40, 8, "%8.1f", 1, K_A, &w.A);
    Draw_Funny_Text_to_PS(fx + 80, ya + 52, "cm\xFD", 0x1000, 0);
    const int r_h0 = radio(lx, ya + 64, K_WAHL_H0, 2, "h   = 2  A  / u =");
    const int f_h0 = Add_Float_to_PS(fx, ya + 62, 8, "%8.1f", 1, K_H0, &w.h0);
    Draw_Funny_Text_to_PS(fx + 80, ya + 74, "cm", 0x1000, 0);

    const int yt = ya + 92;
    Draw_Funny_Text_to_PS(lx, yt + 12, "Belastungsbeginn", 0x1000, 0);
    const int f_t0 = Add_Float_to_PS(fx, yt, 3, "%3.0f", 1, K_T0, &w.t0);
    Draw_Funny_Text_to_PS(fx + 30, yt + 12, "d", 0x1000, 0);
    Draw_Funny_Text_to_PS(lx, yt + 34, "effektive Kriechzahl", 0x1000, 0);
    const int f_v = Add_Float_to_PS(fx, yt + 22, 4, "%4.2f", 1, K_VERHAELTNIS, &w.verhaeltnis);

    Add_Single_Button_to_PS(x1 + 10, y2 - 34, 1, K_ABBRUCH, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x1 + x2) / 2 - 12, y2 - 34, 0, 0, 0, "CALC_MATERIAL");
    Add_Single_Button_to_PS(x2 - 56, y2 - 34, 1, K_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();

    int ergebnis = -1;
    while (ergebnis < 0) {
        // Recalculating before the refresh keeps limits, h0 and results in step with the last
        // input.
        Rechnen(w, m, fcm, fck);
        Change_Activity_PS(b_kriechen, m == 2 ? -1 : 1);
        Change_Activity_PS(b_schwinden, m == 1 ? -1 : 1);
        // A computed value gets -2, an open entry 1 and a field without use in this state -1.
        Change_Activity_PS(f_phi, m == 2 ? -1 : w.kriechen ? -2 : 1);
        Change_Activity_PS(f_eps, m == 1 ? -1 : w.schwinden ? -2 : 1);
        const int rechnen = w.kriechen || w.schwinden ? 1 : -1;
        for (int h : {liste, f_rh, r_au, r_h0}) Change_Activity_PS(h, rechnen);
        Change_Activity_PS(f_u, rechnen > 0 && w.wahl == 1 ? 1 : -1);
        Change_Activity_PS(f_A, rechnen > 0 && w.wahl == 1 ? 1 : -1);
        Change_Activity_PS(f_h0, rechnen < 0 ? -1 : w.wahl == 2 ? 1 : -2);
        Change_Activity_PS(f_t0, w.kriechen ? 1 : -1);
        Change_Activity_PS(f_v, w.kriechen ? 1 : -1);
        for (int h : {f_phi, f_eps, f_rh, f_u, f_A, f_h0, f_t0, f_v}) Refresh_Button_of_PS(h);
        switch (Edit_Prop_Sheet()) {
        case K_ABBRUCH:
            // None of the caller's values has been touched up to here, so cancelling leaves them
            // as they were.
            ergebnis = 0;
            break;
        case K_OK:
            // With both values typed by hand the section and cement inputs are not written back;
            // only the two ticks and the two values are.
            if (!w.kriechen && !w.schwinden) {
                ergebnis = 1;
            } else if (w.wahl == 1 && (w.A < 0.001 || w.u < 0.001)) {
                Init_Message();
                Fill_Message("Querschnittsangaben überprüfen !");
                Draw_Message();
                break;
            } else {
                *zementklasse = w.zement;
                *RH = w.rh;
                if (w.wahl == 1) {
                    *A = w.A;
                    *u = w.u;
                    *h0 = -1.0;
                } else {
                    *h0 = w.h0;
                }
                // Age and load ratio matter to creep alone and keep the caller's values otherwise.
                if (w.kriechen) {
                    *t0 = w.t0;
                    *lastverhaeltnis = w.verhaeltnis;
                }
                // OK returns 1 or 2 by the way h0 was given; 1 also stands for OK without any
                // calculation.
                ergebnis = w.wahl;
            }
            *kriechen = w.kriechen;
            *schwinden = w.schwinden;
            *phi = w.phi;
            *eps_cs = w.eps;
            break;
        default:
            break;
        }
    }
    // The centre is taken from the frame actually used, so the next opening starts at the same
    // place.
    g_cx = (x1 + x2) / 2;
    g_cy = (y1 + y2) / 2;
    Undefine_Prop_Sheet();
    return ergebnis;
}

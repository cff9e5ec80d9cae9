// Text form of the Eurocode 2 block: the body of the "#EC2" section, also the EC2 part of the
// records of the old multi-annex file.
#include "nad/nad_ec2.h"

#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_util.h"

namespace {

// Stores a NadEC2Parameter block as a plain row of numbers and reads it back from the current
// layout or an older one. The text has no keys, so position alone identifies a value, and the
// order in Write_NAD_EC2 must match Read_Head and Read_Body. The version stands behind the first
// seven lines: Read_Head delivers it, then Read_Body takes the values that version holds and
// derives or presets others. Both share one Leser, whose ok flag carries the first failure
// through. A new value belongs at the end, with a higher version number and its own step in
// Read_Body.
enum { EC2_TEXT_VERSION = 18 };

// Turns on the result line that Read_NAD_EC2 prints after an attempt; writing ignores it.
int Verbose = 0;

// Reads in the order given; false at the first number that is not delivered.
struct Leser {
    FILE* fp;
    // Stays false after the first failure: the && in the methods then stops further scanning, so
    // later targets keep what they held before. Long chains therefore need one check at their end.
    bool ok;
    Leser& I(int32_t* v) {
        ok = ok && Scan_NAD_Int(fp, v);
        return *this;
    }
    Leser& R(double* v) {
        ok = ok && Scan_NAD_Real(fp, v);
        return *this;
    }
    Leser& R(double* v, int n) {
        ok = ok && Scan_NAD_Reals(fp, v, n);
        return *this;
    }
    // Passes over one token without converting it, for places where the text need not hold a
    // number. A token that cannot be read still counts as a failure.
    Leser& Skip() {
        char token[64];
        ok = ok && Scan_NAD_Token(fp, token, sizeof token);
        return *this;
    }
};

// The pairs of one array per design situation (lines 16 and 28).
void Write_Pairs(FILE* fp, const double* a, const double* b) {
    // Values alternate as a[0] b[0] a[1] b[1]. Fuge_c and Fuge_My go through this loop too, while
    // Read_Head counts them by NAD_EC2_FUGENARTEN, so both constants must be equal for the text to
    // read back.
    for (int i = 0; i < NAD_EC2_SITUATIONEN; ++i) crt_fprintf(fp, " %lf %lf", a[i], b[i]);
    crt_fprintf(fp, "\n");
}

bool Read_Pairs(Leser& in, double* a, double* b) {
    // The reader is passed by reference, so a failure in here also stops the caller's later reads.
    for (int i = 0; i < NAD_EC2_SITUATIONEN; ++i) in.R(&a[i]).R(&b[i]);
    return in.ok;
}

void Write_Row(FILE* fp, const double* v, int n) {
    for (int i = 0; i < n; ++i) crt_fprintf(fp, " %lf", v[i]);
    crt_fprintf(fp, "\n");
}

// Reads lines 1 to 7 and the version; false when a number was missing.
bool Read_Head(Leser& in, NadEC2Parameter* b, char* reserve2, int size, int32_t* v) {
    in.I(&b->Form_K2).I(&b->Form_K4).I(&b->Form_As_min_Balken).I(&b->Form_Ny_min);
    in.I(&b->Form_Ny).I(&b->Form_Ny_l_min).I(&b->Form_Ny_l).I(&b->Form_Ny_1);
    in.I(&b->Form_Rho_w_min).R(&b->Delta_c_dev).R(&b->Delta_c_dur_st).R(&b->Delta_c_dur_add);
    in.R(&b->Gamma_F_fat).R(&b->Alpha_ct);
    in.R(&b->Faktor_As_min_Balken).R(&b->Rho_w_min).R(&b->Cot_Theta_f_Zuggurt);
    in.R(&b->Cot_Theta_f_Druckgurt).R(&b->K1_Umlagerung).R(&b->K2_Umlagerung);
    in.R(&b->K3_Umlagerung).R(&b->K4_Umlagerung);
    in.R(&b->K5_Umlagerung).R(&b->K6_Umlagerung).R(&b->Ny_T).R(&b->C_Rd_c).R(&b->Ny_min);
    in.R(&b->K1_Querkraft).R(&b->Ny_V).R(&b->C_lRd_c).R(&b->Ny_l_min).R(&b->K_l1);
    in.R(&b->Ny_l_V).R(&b->Cot_Theta_min).R(&b->Cot_Theta_max);
    // Kept as raw text, because what may stand here depends on the version, which comes only at
    // the end of this function. Read_NAD_EC2 converts it afterwards.
    in.ok = in.ok && Scan_NAD_Token(in.fp, reserve2, size);
    in.R(&b->Ny_1).R(&b->Alpha_cw).R(&b->K_Anschluss).R(&b->K1_Ermuedung);
    in.R(&b->K3_Riss).R(&b->K4_Riss);
    for (int i = 0; i < NAD_EC2_FUGENARTEN; ++i) in.R(&b->Fuge_c[i]).R(&b->Fuge_My[i]);
    // Two complete rows, first the covers of all classes and then the additions; not pairs like
    // the joints above.
    in.R(b->C_min_dur, NAD_EC2_EXPOSITIONSKLASSEN).R(b->Delta_c_dur_gamma,
                                                    NAD_EC2_EXPOSITIONSKLASSEN);
    in.I(v);
    return in.ok;
}

// Steps after the version number; false when a number was missing.
bool Read_Body(Leser& in, NadEC2Parameter* b, int32_t v) {
    // Version 12 has a token in the place of Reserve_1 that is stepped over, so Reserve_1 keeps
    // its preset. Version 0 has none of these three entries.
    if (v == 12)
        in.I(&b->Form_Ny_1l).R(&b->Ny_1l).Skip();
    else if (v > 0)
        in.I(&b->Form_Ny_1l).R(&b->Ny_1l).R(&b->Reserve_1);
    // The steps are cumulative: a version 4 text passes the tests for 1, 2 and 3 and skips the
    // later ones. Their order is the order of the text and must not change.
    if (v > 1)
        in.I(&b->Form_As_min_Stuetze).R(&b->Faktor_As_min_Stuetze).I(&b->Form_As_vmin_Wand)
            .R(&b->Faktor_As_vmin_Wand);
    if (v > 2) in.I(&b->Form_Lambda_c).R(&b->Faktor_Lambda_c).I(&b->Betonstahl_Klasse);
    if (v > 3) in.R(b->K_Biegeschlankheit, NAD_EC2_SYSTEME);
    if (v > 4) in.R(&b->Alpha_cc).R(&b->Alpha_cc_pl).R(&b->Alpha_ct_pl);
    if (v > 5) in.R(&b->K_p);
    // Leaves before the conversion for old versions below, so that it works on a completely read
    // set.
    if (!in.ok) return false;
    if (v > 6) {
        in.R(&b->Beta_1).R(&b->Ny_l_T).R(&b->K1_Stababstand).R(&b->Beta_2);
        // Version 12 again has two tokens that are not converted; they are passed over to keep the
        // following values in position.
        if (v == 12)
            in.Skip().Skip();
        else
            in.R(&b->Gamma_c_GZG).R(&b->Gamma_s_GZG);
        in.R(&b->Untergrenze_As_min_Stuetze).R(&b->Untergrenze_As_min_Balken);
        if (!Read_Pairs(in, b->Gamma_c, b->Gamma_s)) return false;
        in.I(&b->Auswahl_Zusatz).I(&b->Basis).R(b->Fuge_Ny, NAD_EC2_FUGENARTEN);
        in.R(&b->Alpha_lcc).R(&b->Alpha_lct);
    } else {
        // Old files held the coefficient of v_min without the factor of gamma_c.
        b->Ny_min *= 1.5;
        // Up to version 6 the separate torsion values are not used: the Ny_T read in the head is
        // replaced by the shear value, and Ny_l_T, which those texts lack, is taken from Ny_l_V.
        b->Ny_T = b->Ny_V;
        b->Ny_l_T = b->Ny_l_V;
    }
    if (v > 7) in.I(&b->Hochfest_Klasse).R(&b->K_Querschnittsreduktion);
    if (v > 8) in.R(&b->Gamma_cE);
    if (v > 9) in.R(&b->K_m);
    if (v > 10) in.I(&b->Form_Lambda_lim).R(&b->Lambda_lim);
    if (v > 11) in.R(&b->Umlagerung_Zusatz);
    if (!in.ok) return false;
    // Overrides the factors read above for versions 7 to 13; from version 14 on the values of the
    // text count. Must stay behind the step that reads them.
    if (v <= 13) b->Gamma_c_GZG = b->Gamma_s_GZG = 1.0;
    if (v > 14) {
        in.R(&b->Alpha_cc_Bruecke).R(&b->Alpha_ct_Bruecke).R(&b->C_Rd_c_Bruecke);
        in.R(&b->Ny_min_Bruecke).R(&b->K1_Querkraft_Bruecke).R(&b->Cot_Theta_min_Bruecke);
        in.R(&b->Cot_Theta_max_Bruecke).R(&b->Alpha_cw_Bruecke).R(&b->Ny_1_Bruecke);
        in.R(&b->K1_Ermuedung_Bruecke).R(&b->Faktor_As_min_Stuetze_Bruecke);
        in.R(&b->Untergrenze_As_min_Stuetze_Bruecke);
        in.I(&b->Form_As_min_Stuetze_Bruecke).I(&b->Form_Ny_min_Bruecke)
            .I(&b->Form_Ny_1_Bruecke);
    } else if (b->Basis != 0) {
        // Up to version 14 there are no bridge values in the text. The German basis gets its own
        // set; otherwise the presets made before reading remain. Basis must be known by now, and
        // comes from the text from version 7 on.
        Set_NAD_EC2_Bruecke_Deutschland(b);
    }
    if (!in.ok) return false;
    if (v > 15) {
        in.R(&b->K1_Spannung).R(&b->K2_Spannung).R(&b->K3_Spannung).R(&b->K4_Spannung);
        in.R(&b->K5_Spannung);
    } else {
        // Stress limits for texts up to version 15, the same for either basis.
        b->K1_Spannung = 0.6;
        b->K2_Spannung = 0.45;
        b->K3_Spannung = 0.8;
        b->K4_Spannung = 1.0;
        b->K5_Spannung = 0.65;
    }
    if (!in.ok) return false;
    if (v > 16) {
        if (!Read_Pairs(in, b->Gamma_c_Bruecke, b->Gamma_s_Bruecke)) return false;
        in.R(&b->R_sup_sofort).R(&b->R_inf_sofort).R(&b->R_sup_nachtraeglich);
        in.R(&b->R_inf_nachtraeglich);
    } else {
        const bool de = b->Basis != 0;
        for (int i = 0; i < NAD_EC2_SITUATIONEN; ++i) {
            // Indices 0 to 2 are the permanent, fatigue and seismic situations, index 3 the
            // accidental one. Concrete thus gets 1.5, 1.5, 1.5 and then 1.3 on the German basis or
            // 1.2 otherwise.
            b->Gamma_c_Bruecke[i] = i < 3 ? 1.5 : (de ? 1.3 : 1.2);
            b->Gamma_s_Bruecke[i] = i < 3 ? 1.15 : 1.0;
        }
        // Outside the German basis 1.0 means no scatter of the prestressing force; with it the
        // force varies by 5 or 10 percent.
        b->R_sup_sofort = de ? 1.05 : 1.0;
        b->R_sup_nachtraeglich = de ? 1.10 : 1.0;
        b->R_inf_sofort = de ? 0.95 : 1.0;
        b->R_inf_nachtraeglich = de ? 0.90 : 1.0;
    }
    // Older texts keep the preset denominator.
    if (v > 17) in.R(&b->Theta_0_Nenner);
    return in.ok;
}

}  // namespace

void Set_NAD_Verbose(int on) { Verbose = on; }

// Writes the layout of EC2_TEXT_VERSION whatever b->Version says, so an old block is saved in the
// current form. %lf gives six decimals, and finer digits are lost. A null file or block writes
// nothing.
void Write_NAD_EC2(FILE* fp, const NadEC2Parameter* b) {
    if (!fp || !b) return;
    crt_fprintf(fp, " %d %d", b->Form_K2, b->Form_K4);
    crt_fprintf(fp, " %d %d", b->Form_As_min_Balken, b->Form_Ny_min);
    crt_fprintf(fp, " %d %d", b->Form_Ny, b->Form_Ny_l_min);
    crt_fprintf(fp, " %d %d", b->Form_Ny_l, b->Form_Ny_1);
    crt_fprintf(fp, " %d %lf", b->Form_Rho_w_min, b->Delta_c_dev);
    crt_fprintf(fp, " %lf %lf", b->Delta_c_dur_st, b->Delta_c_dur_add);
    crt_fprintf(fp, " %lf %lf\n", b->Gamma_F_fat, b->Alpha_ct);
    crt_fprintf(fp, " %lf %lf", b->Faktor_As_min_Balken, b->Rho_w_min);
    crt_fprintf(fp, " %lf %lf", b->Cot_Theta_f_Zuggurt, b->Cot_Theta_f_Druckgurt);
    crt_fprintf(fp, " %lf %lf", b->K1_Umlagerung, b->K2_Umlagerung);
    crt_fprintf(fp, " %lf %lf\n", b->K3_Umlagerung, b->K4_Umlagerung);
    crt_fprintf(fp, " %lf %lf", b->K5_Umlagerung, b->K6_Umlagerung);
    crt_fprintf(fp, " %lf %lf", b->Ny_T, b->C_Rd_c);
    crt_fprintf(fp, " %lf %lf", b->Ny_min, b->K1_Querkraft);
    crt_fprintf(fp, " %lf %lf", b->Ny_V, b->C_lRd_c);
    crt_fprintf(fp, " %lf %lf\n", b->Ny_l_min, b->K_l1);
    crt_fprintf(fp, " %lf %lf", b->Ny_l_V, b->Cot_Theta_min);
    crt_fprintf(fp, " %lf %lf", b->Cot_Theta_max, b->Reserve_2);
    crt_fprintf(fp, " %lf %lf", b->Ny_1, b->Alpha_cw);
    crt_fprintf(fp, " %lf %lf", b->K_Anschluss, b->K1_Ermuedung);
    crt_fprintf(fp, " %lf %lf\n", b->K3_Riss, b->K4_Riss);
    Write_Pairs(fp, b->Fuge_c, b->Fuge_My);
    Write_Row(fp, b->C_min_dur, NAD_EC2_EXPOSITIONSKLASSEN);
    Write_Row(fp, b->Delta_c_dur_gamma, NAD_EC2_EXPOSITIONSKLASSEN);
    crt_fprintf(fp, " %d\n", EC2_TEXT_VERSION);
    crt_fprintf(fp, " %d %lf %lf\n", b->Form_Ny_1l, b->Ny_1l, b->Reserve_1);
    crt_fprintf(fp, " %d %lf %d %lf\n", b->Form_As_min_Stuetze, b->Faktor_As_min_Stuetze,
                b->Form_As_vmin_Wand, b->Faktor_As_vmin_Wand);
    crt_fprintf(fp, " %d %lf %d\n", b->Form_Lambda_c, b->Faktor_Lambda_c, b->Betonstahl_Klasse);
    Write_Row(fp, b->K_Biegeschlankheit, NAD_EC2_SYSTEME);
    crt_fprintf(fp, " %lf %lf %lf\n", b->Alpha_cc, b->Alpha_cc_pl, b->Alpha_ct_pl);
    crt_fprintf(fp, " %lf\n", b->K_p);
    crt_fprintf(fp, " %lf %lf %lf %lf %lf %lf %lf %lf\n", b->Beta_1, b->Ny_l_T, b->K1_Stababstand,
                b->Beta_2, b->Gamma_c_GZG, b->Gamma_s_GZG, b->Untergrenze_As_min_Stuetze,
                b->Untergrenze_As_min_Balken);
    Write_Pairs(fp, b->Gamma_c, b->Gamma_s);
    crt_fprintf(fp, " %d %d\n", b->Auswahl_Zusatz, b->Basis);
    Write_Row(fp, b->Fuge_Ny, NAD_EC2_FUGENARTEN);
    crt_fprintf(fp, " %lf %lf\n", b->Alpha_lcc, b->Alpha_lct);
    crt_fprintf(fp, " %d %lf\n", b->Hochfest_Klasse, b->K_Querschnittsreduktion);
    crt_fprintf(fp, " %lf\n", b->Gamma_cE);
    crt_fprintf(fp, " %lf\n", b->K_m);
    crt_fprintf(fp, " %d %lf\n", b->Form_Lambda_lim, b->Lambda_lim);
    crt_fprintf(fp, " %lf\n", b->Umlagerung_Zusatz);
    crt_fprintf(fp, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", b->Alpha_cc_Bruecke,
                b->Alpha_ct_Bruecke, b->C_Rd_c_Bruecke, b->Ny_min_Bruecke, b->K1_Querkraft_Bruecke,
                b->Cot_Theta_min_Bruecke, b->Cot_Theta_max_Bruecke, b->Alpha_cw_Bruecke,
                b->Ny_1_Bruecke, b->K1_Ermuedung_Bruecke, b->Faktor_As_min_Stuetze_Bruecke,
                b->Untergrenze_As_min_Stuetze_Bruecke);
    crt_fprintf(fp, " %d %d %d\n", b->Form_As_min_Stuetze_Bruecke, b->Form_Ny_min_Bruecke,
                b->Form_Ny_1_Bruecke);
    crt_fprintf(fp, " %lf  %lf  %lf  %lf %lf\n", b->K1_Spannung, b->K2_Spannung, b->K3_Spannung,
                b->K4_Spannung, b->K5_Spannung);
    Write_Pairs(fp, b->Gamma_c_Bruecke, b->Gamma_s_Bruecke);
    crt_fprintf(fp, " %lf %lf", b->R_sup_sofort, b->R_inf_sofort);
    crt_fprintf(fp, " %lf %lf\n", b->R_sup_nachtraeglich, b->R_inf_nachtraeglich);
    crt_fprintf(fp, " %lf\n", b->Theta_0_Nenner);
}

// Returns 1 after a complete read. On 0 with a valid block, the block has already been overwritten
// with presets and the values read up to the failure, so the caller must not count on its former
// contents.
int Read_NAD_EC2(FILE* fp, NadEC2Parameter* b) {
    if (!fp || !b) return 0;
    // Must come before reading: values that an older version does not hold keep these presets.
    Init_NAD_EC2_Standard(b);
    b->Version = 0;
    Leser in{fp, true};
    char reserve2[64] = "";
    int32_t v = 0;
    bool ok = Read_Head(in, b, reserve2, sizeof reserve2, &v);
    // Converted only now that the version is known. In version 12 the token is left alone and
    // Reserve_2 keeps its preset; in the others a token that is no number fails the whole read.
    if (ok && v != 12) ok = Token_To_NAD_Real(reserve2, &b->Reserve_2);
    if (ok) ok = Read_Body(in, b, v);
    if (!ok) {
        if (Verbose) crt_printf(" EC2:              (failed)\n");
        return 0;
    }
    if (v != 0) b->Version = v;
    // Runs last, when the values of the text and those derived for old versions are in place.
    Check_NAD_EC2(b, 0);
    if (Verbose) crt_printf(" EC2: version=%2d  (ok)\n", v);
    return 1;
}

// Permissible concrete stresses of DIN 4227 Table 9 (MN/m²), rows 1-44 by concrete column 1-4,
// and the first row of the tensile checks by code.
#include "bridge/proofs/br_tab9.h"

#include <cstdlib>

#include "dozuriro/model/nchwdata.h"
#include "nachweise/proof_editor/nchw_codes.h"

namespace {

// Table row r sits at index r - 1. Rows 9-11 and 27-29 hold 0.0; a tensile check against them
// tolerates no tension that is visible in the printed number.
const double kTab9[44][4] = {
    {8.0, 10.0, 11.5, 13.0}, {11.0, 14.0, 17.0, 19.0}, {10.0, 13.0, 16.0, 18.0},
    {12.0, 15.0, 18.0, 20.0}, {11.0, 13.0, 15.0, 17.0}, {14.0, 17.0, 19.0, 21.0},
    {13.0, 16.0, 18.0, 20.0}, {15.0, 18.0, 20.0, 22.0}, {0.0, 0.0, 0.0, 0.0},
    {0.0, 0.0, 0.0, 0.0},     {0.0, 0.0, 0.0, 0.0},     {0.6, 0.8, 0.9, 1.0},
    {1.6, 2.0, 2.2, 2.4},     {2.0, 2.4, 2.7, 3.0},     {0.3, 0.4, 0.4, 0.5},
    {0.8, 1.0, 1.1, 1.2},     {1.0, 1.2, 1.4, 1.5},     {1.2, 1.4, 1.6, 1.8},
    {3.0, 3.5, 4.0, 4.5},     {3.5, 4.0, 4.5, 5.0},     {1.6, 2.0, 2.2, 2.4},
    {4.0, 4.4, 5.0, 5.6},     {4.4, 5.2, 5.8, 6.4},     {0.8, 1.0, 1.1, 1.2},
    {2.0, 2.2, 2.5, 2.8},     {2.2, 2.6, 2.9, 3.2},     {0.0, 0.0, 0.0, 0.0},
    {0.0, 0.0, 0.0, 0.0},     {0.0, 0.0, 0.0, 0.0},     {0.6, 0.8, 0.9, 1.0},
    {1.6, 2.0, 2.2, 2.4},     {2.0, 2.4, 2.7, 3.0},     {0.3, 0.4, 0.4, 0.5},
    {0.8, 1.0, 1.1, 1.2},     {1.0, 1.2, 1.4, 1.5},     {1.0, 1.2, 1.4, 1.6},
    {2.5, 2.8, 3.2, 3.5},     {2.8, 3.2, 3.6, 4.0},     {1.2, 1.4, 1.6, 1.8},
    {3.0, 3.6, 4.0, 4.5},     {3.5, 4.0, 4.5, 5.0},     {0.8, 1.0, 1.1, 1.2},
    {2.0, 2.2, 2.5, 2.8},     {2.2, 2.6, 2.9, 3.2}};

}  // namespace

double Get_Zul_Spannung_Tab9(int row, int column)
{
    // Both indices are checked before the array is touched, since row 0 would read in front of it.
    // The exit call does not return, so a caller never goes on with a substitute stress.
    if (row < 1 || row > 44 || column < 1 || column > 4) {
        Log_Nachweis_Message(6201, NW_MELDUNG_FEHLER, "%s", "Spannungsnachweis 003 ");
        std::exit(0);
    }
    return kTab9[row - 1][column - 1];
}

int Zugzeile_Tab9(int code, int volle_vorspannung)
{
    // With volle_vorspannung set, a code up to NWCODE_4227_BETON_III starts at row 27, where the
    // limits are zero; a later code starts at row 30, which gives 0.8 in column 2. Without it the
    // rows are 36 and 39, giving 1.2 and 1.4 there.
    const int zeile = code <= NWCODE_4227_BETON_III ? 27 : 30;
    return volle_vorspannung ? zeile : zeile + 9;
}

// Tendon-procedure database and the choice of one tendon type from it: what the
// tendon-layer sheet calls. The services declared here report that they are not built
// yet and return their failure value.
#ifndef BRIDGE_VSPG_NOTBUILT_H
#define BRIDGE_VSPG_NOTBUILT_H

#include <cstdint>

enum { SPANNVERFAHREN_NICHT_GEWAEHLT = 99999 };  // index of a type not chosen from the database

// Working record of one tendon type while the tendon-layer sheet runs.
struct SpannverfahrenAuswahl {
    int32_t index[3];           // maker, procedure and duct in the database
    int32_t kopfWerte[2];       // header integers; the first one follows the indices
    char kopfName[28];          // maker name
    int32_t verfahrenWerte[2];  // procedure integers
    int32_t flags[9];           // procedure flags
    double zulKraft4227;        // admissible force of one tendon after DIN 4227, MN
    double zulKraftFB;          // the same after DIN Fachbericht 102 and Eurocode, MN
    double eModul;              // E, N/mm²
    double fp01k;               // 0.1 % proof stress, N/mm²
    double fpk;                 // tensile strength, N/mm²
    double flaeche;             // area of one tendon, cm²
    double weitererWert;        // further procedure value
    char typName[28];           // tendon type name shown in the table
    int32_t hullrohrWerte[4];   // duct integers
    double hullrohrDaten[10];   // duct values
    char hullrohrName[24];      // duct name
};

// Reads the maker's file under DATA and the user file under DRAM; 1 on success, 0 on failure.
int Read_Spannverfahren_Database(void);
// Fills names and values of the selection from the database for its three indices.
void Fill_Spannverfahren_Selection(SpannverfahrenAuswahl* selection);
// The selection sheet of maker, procedure, properties and duct; changes the record in place.
void Edit_Spannverfahren_Selection(SpannverfahrenAuswahl* selection);

#endif

// The module's side of the proof component: the handler tables of the load model and the user
// data of a load case (its six internal forces), the proof-code filter, the module's settings of
// the proof component, the openers of the two editors on the code family's trees, and the
// reader of old input files with the proof-side section copies (nwalt.h).
#ifndef NWMODUL_H
#define NWMODUL_H

#include <cstdint>
#include <cstdio>


struct InpDatensatz;
struct ObjDataOps;
struct Einwirkung;
struct Lastfall;
struct LastfallDaten;

// Internal forces of one load case, the user data of a data item of type code 100.
enum { SG_N, SG_VY, SG_VZ, SG_T, SG_MY, SG_MZ, SCHNITTGROESSEN = 6 };
enum { SCHNITTGROESSEN_CODE = 100 };
struct LastfallSchnittgroessen {
    int32_t art;                       // kind word, carried through the text form
    double kraefte[SCHNITTGROESSEN];   // N, Vy, Vz, T, My, Mz in kN and kNm
    LastfallDaten* daten;              // the data item, its load case and that one's action,
    Lastfall* lastfall;                // or null
    Einwirkung* einwirkung;
};

// Handler getters of the load model's factory; each ignores the code.
ObjDataOps* Get_Einwirkung_Data_Ops(int32_t code);
ObjDataOps* Get_Lastfallgruppe_Data_Ops(int32_t code);
ObjDataOps* Get_Lastfall_Data_Ops(int32_t code);
ObjDataOps* Get_LastfallDaten_Ops(int32_t code);
// The proof handler table for every code.
ObjDataOps* Get_Nachweis_Data_Ops(int32_t code);

// A new record, all values 0, linked from the data item (or none).
LastfallSchnittgroessen* Create_Schnittgroessen(LastfallDaten* item);
// Text form: "1 <kind>" and "6 N Vy Vz T My Mz". Read: the record or null; write: 1, or 0 on a
// null argument or a write error.
LastfallSchnittgroessen* Read_Schnittgroessen(FILE* fp, LastfallDaten* item);
int Write_Schnittgroessen(FILE* fp, const LastfallSchnittgroessen* record);
// A new record with a new data item appended to the load case; null when either fails.
LastfallSchnittgroessen* Create_Lastfall_Schnittgroessen(Lastfall* load_case);
// Deletes the record's data item (which frees the record), or the record alone.
void Free_Schnittgroessen_Record(LastfallSchnittgroessen* record);

// Over the load cases of the current action tree in walk order; 0 without a current tree.
int Count_Lastfaelle(void);
// Calls callback(load case, row, forces, user) per load case with the record of its first data
// item, made when missing (a load case whose record cannot be had only advances the row).
// Returns the number of rows.
typedef void (*SchnittgroessenVisitFct)(Lastfall* load_case, int row, double* forces, void* user);
int Visit_Schnittgroessen(SchnittgroessenVisitFct callback, void* user);

// Columns of the internal-force table of a sheet: the load-case number, its name and the six
// forces; a force column that is negative is left out.
struct SchnittgroessenSpalten {
    int nummer;
    int name;
    int kraft[SCHNITTGROESSEN];
};
// One row per load case: its id, its name and the forces of its first data item (0 without one).
// Returns the number of rows; 0 without a current tree or without columns.
int Fill_Schnittgroessen_Tabelle(const SchnittgroessenSpalten* columns);
// Row r into the record of load case r (made when missing; a load case whose record cannot be
// had only advances the row). Returns the number of rows; 0 without a current tree or columns.
int Read_Schnittgroessen_Tabelle(const SchnittgroessenSpalten* columns);

// 1 when the proofs editor may offer and a calculation may compute the proof code, for the
// current code family, tendons and member category (Check_Bruecke_Nachweiscode decides).
int Is_Nachweiscode_Zulaessig(int code);

// Registers the handler getters with both models, fills the module's settings of the proof
// component and hands over "NACH0035.DEF".
void Init_Nachweis_Modul(void);
// Main buttons of the actions editor and the proofs editor: the editor's result.
int Edit_Einwirkungen_Norm(void);
int Edit_Nachweise_Norm(void);

#endif

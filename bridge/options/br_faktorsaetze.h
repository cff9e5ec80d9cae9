// Factor sets of the creep-producing load cases per code family (psi and gamma_F per bridge
// action type, codes 101 to 127), the code family that governs the defined proofs, and the upkeep
// of the two creep load-case lists of a code family.
#ifndef BR_FAKTORSAETZE_H
#define BR_FAKTORSAETZE_H

struct KriechLastfallListe;

enum {
    BR_EINWIRKUNGSTYPEN = 27,  // bridge action types, codes 101 + i
    BR_NORM_4227 = 0,
    BR_NORM_FB = 1,
    BR_NORM_EC = 3
};

// Each builds its set and installs it as the bridge factor rows of the creep lists.
void Set_Sicherheitsbeiwerte_4227(void);
// After DIN Fachbericht 102 for the bridge type of Globaleinstellungen.
void Set_Sicherheitsbeiwerte_FB(void);
// After Eurocode for the bridge type and the load factors of the active annex.
void Set_Sicherheitsbeiwerte_EC(void);
// Only "Eigengewicht G1" carries a factor (Eurocode: gamma_F of the annex).
void Set_Sicherheitsbeiwerte_G1(void);
void Set_Sicherheitsbeiwerte_G1_EC(void);

// The code family of the active proofs: 0 DIN 4227, 1 DIN Fachbericht 102, 3 Eurocode. With
// warn set, Eurocode proofs beside DIN Fachbericht 102 proofs of the same group show the
// one-E-modulus message, once per run.
int Warn_Uniform_E_Modulus(int warn);

// Sets the factors and product of every self-weight row whose load case is not in the full list
// to 0 (every row when the full list has none).
void Clear_KriechLastfaelle_ohne_Vollliste(KriechLastfallListe* g1, const KriechLastfallListe* alle);
// Both lists of code family 0, 1 or 3 in step with the load cases; the family's full set stays
// installed. Any other number changes nothing.
void Update_KriechLastfallListen(int norm);

#endif

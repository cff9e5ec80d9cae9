// Load-collective generation of the proofs editor, as the generated load-collective groups call
// it: the collectives of one generation rule in the collective-list text form.
#ifndef LKOM_GRUPPEN_H
#define LKOM_GRUPPEN_H

#include <cstdint>
#include <cstdio>

// The proofs editor's description of a generation rule: the three choice words and the flag
// word from which a group's rule takes its options and switches.
struct LkomEditorRegel {
    int32_t auswahlA;  // bits 0..5
    int32_t auswahlB;  // bits 0..1
    int32_t auswahlC;  // bits 0..2
    int32_t flags;     // bits 0..4
};

// Generates the load collectives of rule `rule` of proof `proof` (positions in the proofs
// editor's list) and writes them into fp in the collective-list text form: their number; 0 for
// a null file, a negative index or a proof or rule that does not exist.
int Write_Lkom_Generierungsvorschrift(int proof, int rule, FILE* fp);

#endif

// Watertightness proof of a reinforced-concrete rectangle under one pair of normal force and
// moment: the section stays uncracked (on request), or the compression zone of the cracked
// section is at least a required depth; in design mode the tension reinforcement is raised until
// it is. Lengths of the section in cm, depths of the compression zone in mm, areas in cm², forces
// in kN and kNm; tension positive, a positive moment stretches the bottom edge.
#ifndef DICHT_H
#define DICHT_H

struct MaterialSet;

struct DichtheitsnachweisRecord {
    double N;                  // referred to the centroid of the gross section
    double M;
    double b, h;
    double d2, d1;             // top and bottom reinforcement from their edges
    MaterialSet* material_set;  // concrete entry 0 gives fctm; not owned
    int bemessen;              // 1: raise the reinforcement when the zone is too shallow
    int x_erf_bezogen;         // 1: the required depth is a product; the uncracked check may run
    int symmetrisch;
    int bemessungsmodus;       // 0 a failed strain state ends the proof, 1 iterate, 2 one step
    int x_null_zulassen;       // a section without compression zone does not fail
    int ungerissen_nachweis;   // first check whether the section stays uncracked
    double x_erf;              // required depth of the compression zone (mm)
    double ausnutzung;         // out: utilisation of the uncracked section (2.0: not checked)
    double gamma;              // factor on the tensile strengths
    double As1, As2;           // in/out; As1 -1 or -2 after a failure
    double x;                  // out: depth of the compression zone (mm), -1 without forces
    double x_0;                // out: the same with the incoming reinforcement
};

// Every field 0 (pointer null), design mode 1.
DichtheitsnachweisRecord* Init_Dichtheitsnachweis_Record(DichtheitsnachweisRecord* r);

// The leading integer is not read. 0 on success, 1 on failure.
int Calc_Dichtheitsnachweis(int anwendung, DichtheitsnachweisRecord* r);

#endif

// Handler tables of the user data of records that begin with a JUVParamHeader, and the factories
// that choose a table per kind of record of the load and proof models. The models fill and ask
// them; the export format builds its own default table and factories.
#ifndef JUV_OBJDATA_H
#define JUV_OBJDATA_H

#include <cstdint>
#include <cstdio>

struct ObjDataOps;

// A type-specific slot; it is cast back to its own form before it is called.
typedef void (*ObjDataFct)(void);

// Handler table of one object type. Every slot may be null: the caller then skips it.
struct ObjDataOps {
    int32_t code;                                               // 0: object without handlers
    void* (*create)(void* object);                              // fresh user data
    void (*free)(void* data, const ObjDataOps* ops);            // releases user data
    void* (*read)(FILE* fp, void* object);                      // user data from the text form
    int (*write)(FILE* fp, void* data, const ObjDataOps* ops);  // nonzero on success
    ObjDataFct extra[5];                                        // type-specific operations
};

typedef ObjDataOps* (*ObjDataOpsGetter)(int32_t code);

// The table getters of the four kinds of records of the action tree.
struct LoadModelOpsFactory {
    ObjDataOpsGetter einwirkung;
    ObjDataOpsGetter lastfallgruppe;
    ObjDataOpsGetter lastfall;
    ObjDataOpsGetter lastfalldaten;
};

// The table getters of the three kinds of records of the proof list that carry user data.
struct NachweisOpsFactory {
    ObjDataOpsGetter nachweisliste;
    ObjDataOpsGetter nachweis;
    ObjDataOpsGetter gruppe;
};

#endif

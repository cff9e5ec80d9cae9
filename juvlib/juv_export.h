// Host export format: the text file through which results go to other programs of the suite.
//
// Sections, in this order: "#DXP_HEADER" (the header object), "#DXP_EINWNCHW" (action tree and
// proof list), "#DXP_OBJECTS" (export objects: sections and points of the structure), each
// closed by an end object, then "#DXP_PARAM" (parameter records up to the end of the file).
//
// Export object: an empty line, the parameter header, a line with the handler code (0x10000000
// or-ed in when an object text follows), the vector, the object text as a text block and a
// line "#DXP_OBJECT_EOC", the handler data and, for a code other than 0, "#DXP_OBJECT_EOD".
// Parameter record: an empty line, "<DXP", the key line "w0|w1|...|w6", the vector.
#ifndef JUV_EXPORT_H
#define JUV_EXPORT_H

#include <cstdint>
#include <cstdio>

#include "juvlib/juv_objdata.h"
#include "juvlib/juv_param.h"
#include "juvlib/juv_ptrarray.h"

// Records of the load and proof models; the export format only passes them along and reads the
// JUVParamHeader at their head.
struct Einwirkungsbaum;
struct Einwirkung;
struct Lastfall;
struct Nachweisliste;
struct Nachweis;
struct Extremierung;
struct Lastkollektiv;
struct LastkollektivGruppe;

// What the export format asks of the load and proof models: their text forms, walks and counts,
// the load-collective groups' table and export writer, and the object lists on which the
// document's lists are kept. The model fills the table at start-up (Register_JUVExport_Modell of
// dz_export.h). Unregistered, an entry answers as for a missing tree, list or record: counts 0,
// records and lists null, writes and reads 0; the document lists hold nothing, so a document
// does not read.
struct JUVExportModellDienste {
    // Action tree and proof list.
    Einwirkungsbaum* (*aktueller_baum)(void);
    int (*baum_schreiben)(FILE* fp, Einwirkungsbaum* tree, const LoadModelOpsFactory* factory);
    Einwirkungsbaum* (*baum_lesen)(FILE* fp, const LoadModelOpsFactory* factory);
    void (*baum_freigeben)(Einwirkungsbaum* tree);
    int (*liste_schreiben)(FILE* fp, Nachweisliste* list, const NachweisOpsFactory* factory);
    Nachweisliste* (*liste_lesen)(FILE* fp, Einwirkungsbaum* tree,
                                  const NachweisOpsFactory* factory);
    int (*liste_freigeben)(Nachweisliste* list);
    // Walks: callback(record, running index, user) as the models' visitors call it.
    int (*visit_einwirkungen)(Einwirkungsbaum* tree, int (*callback)(Einwirkung*, int*, void*),
                              void* user);
    int (*visit_lastfaelle)(Einwirkungsbaum* tree, int (*callback)(Lastfall*, int*, void*),
                            void* user);
    int (*visit_nachweise)(Nachweisliste* list, int (*callback)(Nachweis*, int*, void*),
                           void* user);
    // Links and children of the records.
    Einwirkung* (*lastfall_einwirkung)(const Lastfall* load_case);
    int (*count_extremierungen)(const Nachweis* proof);
    Extremierung* (*get_extremierung)(const Nachweis* proof, int index);
    int (*count_sub_extremierungen)(const Extremierung* extremization);
    Extremierung* (*get_sub_extremierung)(const Extremierung* extremization, int index);
    Extremierung* (*extremierung_parent)(const Extremierung* extremization);
    int (*count_lastkollektive)(const Nachweis* proof);
    Lastkollektiv* (*get_lastkollektiv)(const Nachweis* proof, int index);
    LastkollektivGruppe* (*lastkollektiv_gruppe)(const Lastkollektiv* collective);
    int (*count_gruppen)(const Nachweis* proof);
    LastkollektivGruppe* (*get_gruppe)(const Nachweis* proof, int index);
    int (*count_gruppe_lastkollektive)(LastkollektivGruppe* group);
    Lastkollektiv* (*get_gruppe_lastkollektiv)(LastkollektivGruppe* group, int index);
    // The groups' table template and the export text of a group's collectives.
    ObjDataOps* (*gruppen_vorlage)(void);
    int (*gruppe_exportieren)(FILE* fp, LastkollektivGruppe* group);
    // Object lists.
    int (*objlist_append)(JUVPtrArray* list, void* object);
    void* (*objlist_remove)(JUVPtrArray* list, int index);
    int (*objlist_count)(const JUVPtrArray* list);
    int (*objlist_index)(const JUVPtrArray* list, const void* object);
    void* (*objlist_item)(const JUVPtrArray* list, int index);
    void* (*objlist_by_id)(const JUVPtrArray* list, int32_t id);
    void* (*objlist_by_nr)(const JUVPtrArray* list, int32_t number);
    void* (*objlist_by_name)(const JUVPtrArray* list, const char* name);
    JUVPtrArray* (*objlist_sort_by_id)(JUVPtrArray* list);
    int (*objlist_insert)(JUVPtrArray* list, int index, void* object);
    int (*objlist_swap)(JUVPtrArray* list, int a, int b);
};
extern JUVExportModellDienste JUVExportModell;

enum {
    JUV_EXPORT_HEADER = 1,
    JUV_EXPORT_EINWNCHW = 2,
    JUV_EXPORT_OBJECTS = 3,
    JUV_EXPORT_PARAM = 4
};

// Object types.
enum {
    JUV_EXPORT_END_OBJECT = 1,
    JUV_EXPORT_HEADER_OBJECT = 2,
    JUV_EXPORT_SECTION = 3,  // a section of a member ("Schnitt")
    JUV_EXPORT_POINT = 4     // a point ("Punkt")
};

enum {
    JUV_EXPORT_TEXT_FLAG = 0x10000000,  // in the handler-code line: an object text follows
    JUV_EXPORT_DATA_VECTOR = 1,         // default data flag: a vector follows
    JUV_EXPORT_KEY_WORDS = 7,
    JUV_EXPORT_LABEL_SIZE = 100,        // static label buffer
    JUV_EXPORT_PATH_MAX = 260,
    JUV_EXPORT_SECTION_TEXT_SIZE = 100
};

struct JUVExportObject {
    JUVParamHeader header;
    JUVParamVector vector;
    ObjDataOps* ops;  // handler table, or null
    void* data;       // owned through ops
    char* text;       // run-time allocator, or null
};

// Default data of export objects (handler code 1).
struct JUVExportData {
    int32_t flags;  // JUV_EXPORT_DATA_VECTOR: the vector is written
    JUVParamVector vector;
};

struct JUVExportValueRow {
    const char* name;
    const char* unit;
    int32_t code;  // result code
};

struct JUVExportValueTable {
    int32_t word;  // 2
    int32_t count; // 13
    const JUVExportValueRow* rows;
};

// Key and values of a parameter record. Key words: 0 object id, 1 object type, 2 load
// combination id, 3 load combination type (0..10), 4 and 5 search and order only, 6 kind of
// values (0..3). In a search pattern -1 matches any value.
struct JUVExportParamHead {
    int32_t key[JUV_EXPORT_KEY_WORDS];
    JUVParamVector vector;
};

struct JUVExportParam {
    JUVExportParamHead head;
    // Filled by the document reader.
    JUVExportObject* object;
    void* container;   // Einwirkung, Nachweis or Nachweisliste
    void* loadcomb;    // the load combination record
    const JUVExportValueTable* table;
};

struct JUVExportDocument {
    char path[JUV_EXPORT_PATH_MAX + 1];
    JUVExportObject* header;
    Einwirkungsbaum* tree;
    Nachweisliste* proofs;
    JUVPtrArray* objects;  // JUVExportObject, sorted by type, number, id
    JUVPtrArray* params;   // JUVExportParam
};

// Section record of a type-3 object, kept in its default data.
struct JUVExportSectionData {
    int32_t ints[5];
    double reals[8];
    char text[JUV_EXPORT_SECTION_TEXT_SIZE];
};

// Accept callback of the document reader: 0 refuses the record.
typedef int (*JUVExportAcceptFct)(JUVExportParam* param, void* user);

// ---- Sections, header, end objects -----------------------------------------------------------

const char* Get_JUVExport_Section_Name(int index);  // "#DXP_??????" outside 1..4
int Write_JUVExport_Section(FILE* fp, int index);
// Behind the line beginning with the section keyword; 1 found.
int Find_JUVExport_Section(FILE* fp, int index, int from_start);
JUVExportObject* Create_JUVExportObject_Header(void);
// With null: a header object of the host's current object, written and released.
int Write_JUVExport_Header(FILE* fp, const JUVExportObject* header);
// Type 2 objects only, vector sized to 3 integers, 0 reals, 6 texts; null otherwise.
JUVExportObject* Read_JUVExportObject_Header(FILE* fp);
// End object of a block: type 1, number = index, id -1, "End_Of_JUVExportBlock".
int Write_JUVExport_End(FILE* fp, int index);

// ---- Export objects --------------------------------------------------------------------------

// Selector 1: the default handler table and data (new default data when data is null); any
// other selector: no handler table, data kept as given. Null on failure.
JUVExportObject* Create_JUVExport_Object(int32_t type, int32_t number, int32_t id,
                                         const char* name, int selector, void* data);
void Free_JUVExport_Object(JUVExportObject* object);
int Write_JUVExport_Object(FILE* fp, const JUVExportObject* object);
JUVExportObject* Read_JUVExport_Object(FILE* fp);
// A copy of text (empty or null removes it); 1 on success.
int Set_JUVExport_Object_Text(JUVExportObject* object, const char* text);
const char* Get_JUVExport_Object_Text(const JUVExportObject* object);

// The operations of the default handler table (code 1).
void* Create_JUVExport_Data(void* object);
void Free_JUVExport_Data(void* data, const ObjDataOps* ops);
int Write_JUVExport_Data(FILE* fp, void* data, const ObjDataOps* ops);
void* Read_JUVExport_Data(FILE* fp, void* object);

// ---- Action tree and proof list --------------------------------------------------------------

int Write_JUVExport_EinwNchw(FILE* fp, Einwirkungsbaum* tree, Nachweisliste* proofs);
// tree null: the proofs are read against the current action tree. proofs null: the list is
// read and dropped. 1 on success (nothing is returned on failure).
int Read_JUVExport_EinwNchw(FILE* fp, Einwirkungsbaum** tree, Nachweisliste** proofs);
void Free_JUVExport_EinwNchw(Einwirkungsbaum* tree, Nachweisliste* proofs);

// ---- Documents -------------------------------------------------------------------------------

int Init_JUVExport_Document(JUVExportDocument* doc);
void Free_JUVExport_Document(JUVExportDocument* doc);
void Clear_JUVExport_Document_Lists(JUVExportDocument* doc);
// 1 on success; 0 with the document left empty.
int Read_JUVExport_Document(const char* path, const int32_t* pattern, JUVExportDocument* doc,
                            JUVExportAcceptFct accept, void* user);

// Object list of a document.
int Append_JUVExport_Document_Object(JUVExportDocument* doc, JUVExportObject* object);
JUVExportObject* Remove_JUVExport_Document_Object(JUVExportDocument* doc, int index);
int Count_JUVExport_Document_Objects(const JUVExportDocument* doc);
int Find_JUVExport_Document_Object_Index(const JUVExportDocument* doc,
                                         const JUVExportObject* object);
JUVExportObject* Get_JUVExport_Document_Object(const JUVExportDocument* doc, int index);
int Insert_JUVExport_Document_Object(JUVExportDocument* doc, int index, JUVExportObject* object);
int Swap_JUVExport_Document_Objects(JUVExportDocument* doc, int a, int b);
JUVExportObject* Find_JUVExport_Document_Object_ById(const JUVExportDocument* doc, int32_t id);
JUVExportObject* Find_JUVExport_Document_Object_ByNr(const JUVExportDocument* doc,
                                                     int32_t number);
JUVExportObject* Find_JUVExport_Document_Object_ByName(const JUVExportDocument* doc,
                                                       const char* name);
int Sort_JUVExport_Document_Objects_ById(JUVExportDocument* doc);
// Parameter list of a document (records carry no header: no finders or sort by header).
int Append_JUVExport_Document_Param(JUVExportDocument* doc, JUVExportParam* param);
JUVExportParam* Remove_JUVExport_Document_Param(JUVExportDocument* doc, int index);
int Count_JUVExport_Document_Params(const JUVExportDocument* doc);
int Find_JUVExport_Document_Param_Index(const JUVExportDocument* doc, const JUVExportParam* param);
JUVExportParam* Get_JUVExport_Document_Param(const JUVExportDocument* doc, int index);
int Insert_JUVExport_Document_Param(JUVExportDocument* doc, int index, JUVExportParam* param);
int Swap_JUVExport_Document_Params(JUVExportDocument* doc, int a, int b);

// Lookups.
int Match_JUVExport_Object(const JUVExportObject* object, const int32_t* key);
// Prints "... nicht gefunden" on standard output when none matches.
JUVExportObject* Find_JUVExportParam_Obj(const int32_t* key, const JUVExportDocument* doc);
JUVExportObject* Find_JUVExport_Object(int32_t type, int32_t id, const JUVExportDocument* doc);
// The load combination of key words 3 (type) and 2 (id) and its container; 1 when both were
// found (type 0 names none and succeeds), else the message on standard output and 0.
int Find_JUVExportParam_Loadcomb(const int32_t* key, const JUVExportDocument* doc,
                                 void** container, void** object);
// Comparators over the items (for the pointer-array sort).
int Compare_JUVExport_Objects(const void* a, const void* b);
int Compare_JUVExportParams(const void* a, const void* b);

// ---- Parameter records -----------------------------------------------------------------------

JUVExportParam* Create_JUVExportParam(void);
void Init_JUVExportParam(JUVExportParam* param);
void Init_JUVExportParam_Head(JUVExportParamHead* head);
int Resize_JUVExportParam(JUVExportParam* param, int n_int, int n_real, int n_text);
int Resize_JUVExportParam_Head(JUVExportParamHead* head, int n_int, int n_real, int n_text);
void Free_JUVExportParam_Vector(JUVExportParam* param);
void Free_JUVExportParam_Head_Vector(JUVExportParamHead* head);
void Free_JUVExportParam(JUVExportParam* param);
int Write_JUVExportParam_Marker(FILE* fp);
int Find_JUVExportParam_Marker(FILE* fp, int from_start);
int Write_JUVExportParam_Key(FILE* fp, const int32_t* key);
// Words not in the line stay -1; a longer line keeps seven words. 1 on success.
int Read_JUVExportParam_Key(FILE* fp, int32_t* key);
int Write_JUVExportParam(FILE* fp, const JUVExportParam* param);
// The next record whose key matches pattern (null: any); 1 when one was read.
int Read_JUVExportParam(FILE* fp, const int32_t* pattern, JUVExportParam* param);
int Match_JUVExportParam_Key(const int32_t* key, const int32_t* pattern);
int32_t Get_JUVExportParam_Key(const JUVExportParam* param, int word);
int32_t Get_JUVExportParam_Int(const JUVExportParam* param, int index);
double Get_JUVExportParam_Real(const JUVExportParam* param, int index);
const char* Get_JUVExportParam_String(const JUVExportParam* param, int index);

// Value tables: kinds 0 and 2 the first, kinds 1 and 3 the second, otherwise null.
const JUVExportValueTable* Get_JUVExport_Value_Table(int kind);
const JUVExportValueTable* Get_JUVExportParam_Value_Table(const JUVExportParam* param);
int Find_JUVExport_Value_Index(const JUVExportValueTable* table, int32_t code);  // -1 absent
const JUVExportValueRow* Find_JUVExport_Value_Entry(const JUVExportValueTable* table,
                                                    int32_t code);
// n reals by result code (codes null: the first n reals); 1 on success.
int Get_JUVExportParam_Values(const JUVExportParam* param, const int32_t* codes, int n,
                              double* values);
double Get_JUVExportParam_Kmod(const JUVExportParam* param);
int32_t Get_JUVExportParam_Kind_Int(const JUVExportParam* param);
const char* Get_JUVExportParam_Name(const JUVExportParam* param);
const char* Get_JUVExportParam_Key_Text(const JUVExportParam* param);

// ---- Object values and labels ----------------------------------------------------------------

// Entries of the object's vector for an object of the given type; else 0, 0.0 or "".
int32_t Get_JUVExport_Object_Int(const JUVExportObject* object, int32_t type, int index);
double Get_JUVExport_Object_Real(const JUVExportObject* object, int32_t type, int index);
const char* Get_JUVExport_Object_String(const JUVExportObject* object, int32_t type, int index);
int32_t Get_JUVExport_Location_Index(const JUVExportObject* object);
int Get_JUVExport_Section_Data(const JUVExportObject* object, JUVExportSectionData* section);
int Set_JUVExport_Section_Data(JUVExportObject* object, const JUVExportSectionData* section);
// Origin f[0..2] and axes f[3..11] of a location; 0 without an object.
int Get_JUVExport_Location_Frame(const JUVExportObject* object, double* frame, int mode,
                                 int transpose);
// Labels into buf (cut to size) or, with buf null, a static buffer of 100 characters;
// "????" for a missing record, object or reference.
const char* Get_JUVExport_Location_Label(const JUVExportParam* param, char* buf, int size);
const char* Get_JUVExport_Location_Text(const JUVExportParam* param, char* buf, int size);
// Flags: 1 leaves out the number, 2 the name, 4 admits the bracketed text.
const char* Get_JUVExportParam_Container_Label(const JUVExportParam* param, char* buf, int size,
                                               int flags);
const char* Get_JUVExportParam_Loadcomb_Label(const JUVExportParam* param, char* buf, int size,
                                              int flags);

#endif

// Versioned text data files and their backup and comparison copies.
#include "itools/tool_datafile.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_message.h"

namespace {

// Reads and writes versioned text fields through one remembered input stream and one output
// stream, and keeps named copies of the caller's data. Open_Data_Version comes first when reading:
// it stores the stream and sets level 0 of a version stack that Read_Structure_Version pushes and
// Pop_Structure_Version pops. Read_Data_Field compares a field's version with the top of that
// stack to choose between file and default. Write_Data_Version stores the stream the other writers
// use. For copies, Set_Data_Backup_Names stores paths and a writer callback, which Write_Data_Copy
// runs on a newly opened file.
const int kProtectedBlank = 0x8C;

// versions[0] is the data version and versions[level] the one in force. The streams belong to the
// caller and are not closed through this state.
struct VersionedDataFile {
    FILE* read;
    FILE* write;
    double versions[DATA_VERSION_LEVELS];
    int level;
};

VersionedDataFile DataFileState = {nullptr, nullptr, {0.0}, 0};

// An empty path means no name is set. Once enabled is cleared, nothing sets it again, so the
// copies stay off until the process ends.
struct DataBackupSet {
    char backup[DATA_PATH_SIZE];
    char calc_backup[DATA_PATH_SIZE];
    char compare[DATA_PATH_SIZE];
    DataWriterFct writer;
    int enabled;
};

DataBackupSet DataBackups = {"", "", "", nullptr, 1};

void Refuse_Newer_Data(void)
{
    Output_Message_Mode(MESSAGE_MODE_BOX, "Alte Programmversion -> kann Daten nicht lesen!");
}

// Half away from zero, kept inside the int range.
int Round_Default(double value)
{
    // NaN fails both range comparisons below and has no integer value, so it is caught first.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(std::lround(value));
}

// EOF is negative and would pass the comparison, so it is excluded. Control bytes count as blanks,
// while 0x8C does not.
bool Is_Space(int c)
{
    return c != EOF && c < '!';
}

// Reads one word into buf (size bytes); a word longer than size - 1 characters is skipped to its
// end and gives false.
bool Read_Word(FILE* fp, char* buf, int size)
{
    if (!buf || size < 2)
        return false;
    char format[16];
    // The width leaves one byte for the terminator: size 256 gives "%255s".
    crt_snprintf(format, sizeof format, "%%%ds", size - 1);
    if (fscanf(fp, format, buf) != 1)
        return false;
    // The next character shows whether the word ended or the width cut it. With size 4 and
    // "abcdef", "abc" is stored and 'd' follows, so the rest is skipped and the result is false.
    int c = fgetc(fp);
    if (c == EOF || isspace(c)) {
        if (c != EOF)
            ungetc(c, fp);
        return true;
    }
    while (c != EOF && !isspace(c))
        c = fgetc(fp);
    if (c != EOF)
        ungetc(c, fp);
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Reading

void Skip_Data_Comments(FILE* fp)
{
    if (!fp)
        return;
    for (;;) {
        int c = fgetc(fp);
        if (c == EOF)
            return;
        if (Is_Space(c))
            continue;
        // A '#' counts only where a value could start; inside a word such as "a#b" it is read as
        // part of the word.
        if (c == '#') {
            // The whole comment line, however long.
            while ((c = fgetc(fp)) != EOF && c != '\n') {
            }
            continue;
        }
        ungetc(c, fp);
        return;
    }
}

int Open_Data_Version(FILE* fp, double program_version)
{
    VersionedDataFile& s = DataFileState;
    // Resetting the level drops whatever structure levels an earlier file left open.
    s.level = 0;
    s.read = fp;
    s.versions[0] = 0.0;
    if (!fp)
        return 1;
    Skip_Data_Comments(fp);
    if (fscanf(fp, "%lf", &s.versions[0]) != 1)
        return 1;
    // Tested before the newer-version check, so -1 has its own result and shows no message.
    if (s.versions[0] == -1.0)
        return -1;
    if (s.versions[0] > program_version) {
        Refuse_Newer_Data();
        return 2;
    }
    return 0;
}

int Read_Structure_Version(double program_version)
{
    VersionedDataFile& s = DataFileState;
    if (!s.read)
        return 1;
    Skip_Data_Comments(s.read);
    // Levels run from 0 to 19, so at level 19 the push is refused before anything is stored.
    if (s.level + 1 >= DATA_VERSION_LEVELS)
        return 1;
    ++s.level;
    s.versions[s.level] = 0.0;
    if (fscanf(s.read, "%lf", &s.versions[s.level]) != 1)
        return 1;
    if (s.versions[s.level] > program_version) {
        Refuse_Newer_Data();
        return 2;
    }
    return 0;
}

// The data version at level 0 stays in place; a popped entry is overwritten by the next push.
void Pop_Structure_Version(void)
{
    if (DataFileState.level > 0)
        --DataFileState.level;
}

double Get_Data_Version(void)
{
    return DataFileState.versions[DataFileState.level];
}

// Changes only the current level, and with it which later fields are read: after setting 2.0, a
// field of version 3.0 gets its default.
void Set_Data_Version(double version)
{
    DataFileState.versions[DataFileState.level] = version;
}

int Read_Data_Field(void* target, int type, double field_version, double deflt, int size)
{
    VersionedDataFile& s = DataFileState;
    if (!target)
        return 1;
    Skip_Data_Comments(s.read);

    // A field of version 3.0 in a file of version 2.0 gets its default and consumes no value; a
    // field of version 2.0 is read, as equal versions count as present.
    if (field_version > s.versions[s.level]) {
        switch (type) {
        case 'c': *static_cast<char*>(target) = '\0'; return 0;
        case 'd': *static_cast<double*>(target) = deflt; return 0;
        case 'i': *static_cast<int*>(target) = Round_Default(deflt); return 0;
        case 's':
        case 't':
            if (size < 1)
                return 1;
            *static_cast<char*>(target) = '\0';
            return 0;
        default: return 1;
        }
    }

    // Checked only here, because a defaulted field needs no stream.
    if (!s.read)
        return 1;
    switch (type) {
    // %c does not skip blanks itself and relies on Skip_Data_Comments having stopped at the
    // character.
    case 'c': return fscanf(s.read, "%c", static_cast<char*>(target)) == 1 ? 0 : 1;
    case 'd': return fscanf(s.read, "%lf", static_cast<double*>(target)) == 1 ? 0 : 1;
    case 'i': return fscanf(s.read, "%d", static_cast<int*>(target)) == 1 ? 0 : 1;
    case 's':
    case 't': {
        char* text = static_cast<char*>(target);
        // Emptied first so that a read that finds no word leaves a valid text. An overlong word
        // still leaves its first size - 1 characters, although the result is 1.
        if (size >= 1)
            text[0] = '\0';
        bool ok = Read_Word(s.read, text, size);
        if (type == 't' && size >= 1)
            Restore_Text_Blanks(text);
        return ok ? 0 : 1;
    }
    default: return 1;
    }
}

// Reads whatever the version, unlike Read_Data_Int_Versioned.
int Read_Data_Int(void)
{
    FILE* fp = DataFileState.read;
    if (!fp)
        return 1;
    Skip_Data_Comments(fp);
    int value = 0;
    return fscanf(fp, "%d", &value) == 1 ? value : 1;
}

int Read_Data_Int_Versioned(double field_version, double deflt)
{
    int value = 0;
    return Read_Data_Field(&value, 'i', field_version, deflt, 0) == 0 ? value : 1;
}

int Restore_Text_Blanks(char* text)
{
    if (!text)
        return 0;
    int n = 0;
    // The cast matters where char is signed: byte 0x8C would otherwise compare as -116 and not
    // match 140.
    for (; text[n]; ++n)
        if (static_cast<unsigned char>(text[n]) == kProtectedBlank)
            text[n] = ' ';
    if (n == 1 && text[0] == ' ') {
        text[0] = '\0';
        n = 0;
    }
    return n;
}

long Tell_Data_File(void)
{
    return DataFileState.read ? ftell(DataFileState.read) : -1L;
}

// Moves the stream only. The level and versions stay, so a jump into or out of a structure needs
// them adjusted by the caller.
int Seek_Data_File(long position)
{
    return DataFileState.read ? fseek(DataFileState.read, position, SEEK_SET) : -1;
}

FILE* Get_Data_Read_File(void)
{
    return DataFileState.read;
}

FILE* Get_Data_Write_File(void)
{
    return DataFileState.write;
}

// ---------------------------------------------------------------------------------------------
// Writing

int Write_Data_Version(FILE* fp, double version)
{
    // Stored before the null test, so a null stream also makes the later writers fail instead of
    // using the previous file.
    DataFileState.write = fp;
    if (!fp)
        return 1;
    return crt_fprintf(fp, " %lf  # Datenversionsnummer\n", version) < 0 ? 1 : 0;
}

int Write_Structure_Version(double version)
{
    FILE* fp = DataFileState.write;
    if (!fp)
        return 1;
    return crt_fprintf(fp, " %lf # Strukturversionsnummer\n", version) < 0 ? 1 : 0;
}

// Writing keeps no level stack, so closing a structure changes neither file nor state.
void Close_Structure_Version(void)
{
}

// The text must be a single line; anything after a line break would lack the '#' and be read as a
// value.
int Write_Data_Comment(const char* text)
{
    FILE* fp = DataFileState.write;
    if (!fp)
        return 1;
    return crt_fprintf(fp, "# %s\n", text ? text : "") < 0 ? 1 : 0;
}

// "a b" becomes 'a', 0x8C, 'b', and an empty text becomes one 0x8C byte with length 1. Tabs and
// line ends are not replaced and would still split the word on reading.
int Protect_Text_Blanks(char* text)
{
    if (!text)
        return 0;
    if (text[0] == '\0') {
        text[0] = ' ';
        text[1] = '\0';
    }
    int n = 0;
    for (; text[n]; ++n)
        if (text[n] == ' ')
            text[n] = static_cast<char>(kProtectedBlank);
    return n;
}

int Write_Data_Field(const void* value, int type)
{
    FILE* fp = DataFileState.write;
    if (!fp || !value)
        return 1;
    int r = -1;
    switch (type) {
    case 'c': r = crt_fprintf(fp, " %c ", *static_cast<const char*>(value)); break;
    case 'd': r = crt_fprintf(fp, " %e ", *static_cast<const double*>(value)); break;
    case 'i': r = crt_fprintf(fp, " %d ", *static_cast<const int*>(value)); break;
    // The word must be neither empty nor contain blanks, or the reader would take the wrong word
    // for this field.
    case 's': r = crt_fprintf(fp, " %s ", static_cast<const char*>(value)); break;
    case 't': {
        // Protecting changes the text in place, so it works on a copy and leaves the caller's
        // value alone.
        char text[DATA_TEXT_MAX + 1];
        crt_snprintf(text, sizeof text, "%s", static_cast<const char*>(value));
        Protect_Text_Blanks(text);
        r = crt_fprintf(fp, " %s ", text);
        break;
    }
    default: return 1;
    }
    return r < 0 ? 1 : 0;
}

int End_Data_Line(void)
{
    FILE* fp = DataFileState.write;
    if (!fp)
        return 1;
    return fputc('\n', fp) == EOF ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Backup and comparison copies

int Set_Data_Backup_Names(DataWriterFct writer, const char* dir, const char* name)
{
    DataBackupSet& b = DataBackups;
    if (!b.enabled)
        return 1;
    if (!dir)
        dir = "";
    if (!name)
        name = "";
    // No separator is added: "data/" and "job" give "data/job.bak", so dir must end with its own.
    const int n1 = crt_snprintf(b.backup, sizeof b.backup, "%s%s.bak", dir, name);
    const int n2 = crt_snprintf(b.calc_backup, sizeof b.calc_backup, "%s%s.clcbak", dir, name);
    const int n3 = crt_snprintf(b.compare, sizeof b.compare, "%s%s.cmp", dir, name);
    if (n1 < 0 || n2 < 0 || n3 < 0 || n1 >= DATA_PATH_SIZE || n2 >= DATA_PATH_SIZE ||
        n3 >= DATA_PATH_SIZE) {
        // Clearing all names and the writer keeps a cut-off path from being written, opened or
        // removed later.
        b.backup[0] = b.calc_backup[0] = b.compare[0] = '\0';
        b.writer = nullptr;
        return 1;
    }
    b.writer = writer;
    return 0;
}

void Switch_Off_Data_Backups(void)
{
    DataBackups.enabled = 0;
}

void Stop_Data_Backups(void)
{
    DataBackups.enabled = 0;
}

int Exists_Data_Backup(void)
{
    if (!DataBackups.enabled)
        return 1;
    return DataBackups.backup[0] && crt_access(DataBackups.backup, 0) == 0 ? 1 : 0;
}

FILE* Open_Data_Backup(void)
{
    if (!DataBackups.enabled || !DataBackups.backup[0])
        return nullptr;
    return fopen(DataBackups.backup, "r");
}

int Write_Data_Copy(const char* path)
{
    if (!DataBackups.enabled)
        return 1;
    if (!DataBackups.writer || !path || !path[0])
        return 1;
    FILE* fp = fopen(path, "w");
    if (!fp)
        return 1;
    int r = DataBackups.writer(fp);
    // Closing flushes buffered data and can fail even after the writer succeeded; a nonzero writer
    // result is kept.
    if (fclose(fp) != 0 && r == 0)
        r = 1;
    return r;
}

int Write_Data_Backup(void)
{
    return Write_Data_Copy(DataBackups.backup);
}

int Write_Data_Calc_Backup(void)
{
    return Write_Data_Copy(DataBackups.calc_backup);
}

int Files_Differ(const char* path_a, const char* path_b)
{
    if (!DataBackups.enabled || !path_a || !path_b)
        return 1;
    // Binary mode compares the stored bytes without line-end translation.
    FILE* a = fopen(path_a, "rb");
    FILE* b = fopen(path_b, "rb");
    int differ = 1;
    if (a && b) {
        int ca, cb;
        do {
            ca = fgetc(a);
            cb = fgetc(b);
        } while (ca == cb && ca != EOF);
        // fgetc also returns EOF on a read error, so two matching EOFs mean equality only without
        // an error. A shorter file differs where its EOF meets a byte.
        differ = (ca == cb && !ferror(a) && !ferror(b)) ? 0 : 1;
    }
    if (a)
        fclose(a);
    if (b)
        fclose(b);
    return differ;
}

int Compare_Data_Copy(const char* path)
{
    if (!DataBackups.enabled)
        return 1;
    // The current data is written afresh each time, so 0 means it would produce the same text as
    // the file at path.
    if (Write_Data_Copy(DataBackups.compare) != 0)
        return 1;
    return Files_Differ(DataBackups.compare, path);
}

int Compare_Data_Calc_Backup(void)
{
    return Compare_Data_Copy(DataBackups.calc_backup);
}

int Compare_Data_Backup(void)
{
    return Compare_Data_Copy(DataBackups.backup);
}

// A file that does not exist is no failure, and the names and writer stay, so later writes create
// the copies again.
int Remove_Data_Backups(void)
{
    if (!DataBackups.enabled)
        return 1;
    const char* paths[3] = {DataBackups.backup, DataBackups.calc_backup, DataBackups.compare};
    for (const char* p : paths)
        if (p[0])
            remove(p);
    return 0;
}

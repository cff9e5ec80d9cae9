// Launchers of the host's tools: component selection (Quorvane), plan editing
// (Kurvoskop), the photo viewer (ZOVIKAM), a picture sheet, and the
// extraction of a member from a component archive with the archiver 7za.
// Tools are found in the EXEC directory and started directly with an
// argument vector; their result files are read from the TEMP directory.
// While a selection or editing tool has its window open, a waiting box runs
// in the middle of the screen.
#ifndef JUV_TOOLS_H
#define JUV_TOOLS_H

#include <cstdint>

// The last result of the component selection (one record, reused).
struct BauteilAuswahl {
    int32_t a;
    int32_t b;
    int32_t packed;  // nonzero: the component lives in `archive`
    char name1[40];  // the component's name as shown to the user
    char name2[40];
    char name3[40];
    char path[260];  // the component's file path without extension
    char name5[40];
    char name6[40];
    char archive[256];
};

// Results of Extract_With_7za.
enum {
    EXTRACT_OK = 0,
    EXTRACT_ARCHIVE_NOT_READABLE = 1,
    EXTRACT_TARGET_NOT_WRITABLE = 2,
    EXTRACT_NO_EXEC = 3,
    EXTRACT_NO_TEMP = 4,
    EXTRACT_ARCHIVER_ERROR = 5,
    EXTRACT_BAD_MEMBER = 6  // the member is no plain file name (or pattern)
};

// Runs the component selection tool with `mode`; the record, or null when the
// tool is already open, EXEC is not set or its result file cannot be read.
BauteilAuswahl* Select_Component(int mode);
// Runs the plan-editing tool with one or two arguments (second may be null).
// 1 after the tool ended, 0 when it was already open or EXEC is not set.
int Edit_Plan(const char* first, const char* second);
int Edit_Plan_Default(const char* first);
// Starts the photo viewer on `file`, or brings the running one forward.
void Start_Photo_Viewer(const char* file);
// A sheet of (width + 4) x (height + 66) pixels centred on the screen that
// shows the bitmap file and one button; returns after one sheet step.
void Show_Picture_Sheet(const char* title, const char* bitmap, int width, int height);
// Extracts `member` (a file name or pattern without directories) from the
// archive into the directory `target`, without paths, overwriting. Checks, in
// this order: archive readable, target writable, EXEC set, TEMP set, member a
// plain name; nothing is started when one fails. The archiver's console output
// goes to "7zprot_<process id>.txt" in TEMP. EXTRACT_... result.
int Extract_With_7za(const char* archive, const char* member, const char* target);
// The waiting box: runs until the host window whose title starts with the
// first title_length characters of title is gone (it waits up to 3 s for the
// window to appear). The first text_length characters of text are drawn at x.
void Run_Tool_Waiting_Box(const char* title, int title_length, const char* text,
                          int text_length, int x);

#endif

// Signals of a session: handlers, the waiting signal, its dialog and the immediate end.
#include "shell/signale.h"

#include <unistd.h>

#include <cfenv>
#include <cstdlib>
#include <cstring>

#include "juvlib/juv_hooks.h"
#include "shell/btn035_bilder.h"

SignalResponseState SignalZustand;
volatile sig_atomic_t SignalFatal = 0;

namespace {

void (*g_abbruch_fct)(void) = nullptr;
sigjmp_buf* volatile g_ruecksprung = nullptr;
bool g_dialog_laeuft = false;

const int kSignale[] = {SIGABRT, SIGQUIT, SIGFPE};
const int kUnterbrechungen[] = {SIGINT, SIGTERM};

int Modul_Signal(int sig) {
    switch (sig) {
    case SIGABRT: return MODUL_SIGABRT;
    case SIGQUIT: return MODUL_SIGBREAK;
    case SIGFPE: return MODUL_SIGFPE;
    case SIGINT: return MODUL_SIGINT;
    default: return sig;
    }
}

int Fpe_Subcode(int si_code) {
    switch (si_code) {
    case FPE_INTDIV:
    case FPE_FLTDIV: return FPE_SUB_ZERODIVIDE;
    case FPE_INTOVF:
    case FPE_FLTOVF: return FPE_SUB_OVERFLOW;
    case FPE_FLTUND: return FPE_SUB_UNDERFLOW;
    case FPE_FLTRES: return FPE_SUB_INEXACT;
    case FPE_FLTINV: return FPE_SUB_INVALID;
    default: return 0;
    }
}

// The handler records the signal only. A floating-point fault of the program
// itself (si_code > 0) cannot return into the faulting instruction: it is
// marked fatal and goes back to the main loop, which shows the dialog.
void Posix_Signal_Handler(int sig, siginfo_t* info, void*) {
    bool fault = sig == SIGFPE && info && info->si_code > 0;
    int sub = sig != SIGFPE ? 0 : fault ? Fpe_Subcode(info->si_code) : FPE_SUB_EXPLICITGEN;
    Catch_Signal(Modul_Signal(sig), sub);
    if (!fault) return;
    SignalFatal = 1;
    if (g_ruecksprung) siglongjmp(*g_ruecksprung, 1);
    // Ends without the exit handlers, but with the platform's (the call log's lines).
    std::quick_exit(0);
}

// SIGINT and SIGTERM end the session at once, with one line on standard error and a code of
// their own; the work folder stays as a kill leaves it (the next start clears it).
void Posix_Unterbrechung(int sig) {
    static const char kInt[] =
        "btn035: Signal SIGINT (Strg+C): die Sitzung endet sofort, nichts wird gespeichert\n";
    static const char kTerm[] =
        "btn035: Signal SIGTERM: die Sitzung endet sofort, nichts wird gespeichert\n";
    const bool term = sig == SIGTERM;
    ssize_t n = write(2, term ? kTerm : kInt, term ? sizeof kTerm - 1 : sizeof kInt - 1);
    (void)n;
    _exit(term ? MODUL_EXIT_SIGTERM : MODUL_EXIT_SIGINT);
}

struct SignalTyp {
    int signal, subcode;
    const char* text;
};
const SignalTyp kSignalTypen[] = {
    {MODUL_SIGABRT, -1, "TYP: ABNORMAL TERM."},
    {MODUL_SIGBREAK, -1, "TYP: CONTROL BREAK"},
    {MODUL_SIGINT, -1, "TYP: CONTROL C"},
    {MODUL_SIGFPE, 129, "TYP: INVALID FLOAT-OP"},
    {MODUL_SIGFPE, 130, "TYP: DENORMAL FLOAT-OP"},
    {MODUL_SIGFPE, 131, "TYP: ZERODIVIDE"},
    {MODUL_SIGFPE, 132, "TYP: OVERFLOW FLOAT-OP"},
    {MODUL_SIGFPE, 133, "TYP: UNDERFLOW FLOAT-OP"},
    {MODUL_SIGFPE, 134, "TYP: INEXACT FLOAT-OP"},
    {MODUL_SIGFPE, 135, "TYP: UNEMULATED FLOAT-OP"},
    {MODUL_SIGFPE, 136, "TYP: SQRTNEG FLOAT-OP"},
    {MODUL_SIGFPE, 138, "TYP: STACKOVERFLOW"},
    {MODUL_SIGFPE, 139, "TYP: STACKUNDERFLOW"},
    {MODUL_SIGFPE, 140, "TYP: EXPLICITGEN FLOAT-OP"},
};

}  // namespace

void Install_Signal_Handlers(void (*abort_fct)(void)) {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = Posix_Signal_Handler;
    sa.sa_flags = SA_SIGINFO;
    sigemptyset(&sa.sa_mask);
    for (int s : kSignale) sigaddset(&sa.sa_mask, s);
    for (int s : kSignale) sigaction(s, &sa, nullptr);
    struct sigaction ende;
    std::memset(&ende, 0, sizeof ende);
    ende.sa_handler = Posix_Unterbrechung;
    sigemptyset(&ende.sa_mask);
    for (int s : kUnterbrechungen) sigaddset(&ende.sa_mask, s);
    for (int s : kUnterbrechungen) sigaction(s, &ende, nullptr);
    sigprocmask(SIG_UNBLOCK, &ende.sa_mask, nullptr);
    fedisableexcept(FE_ALL_EXCEPT);
    Reset_Float_State();
    SignalZustand.flag = 0;
    SignalFatal = 0;
    g_abbruch_fct = abort_fct;
    Put_Signal_Response_to_Event_Loop(&SignalZustand, Show_Signal_Dialog);
}

void Catch_Signal(int signal, int subcode) {
    SignalZustand.signal = signal;
    SignalZustand.subcode = subcode;
    SignalZustand.flag = 1;
    if (signal == MODUL_SIGFPE) {
        std::feclearexcept(FE_ALL_EXCEPT);
        Reset_Float_State();
    }
}

void Set_Signal_Ruecksprung(sigjmp_buf* target) { g_ruecksprung = target; }

void Check_Signal_Response(void) {
    if (SignalZustand.flag) Show_Signal_Dialog();
}

const char* Get_Signal_Typ_Text(int signal, int subcode) {
    for (const SignalTyp& t : kSignalTypen)
        if (t.signal == signal && (t.subcode < 0 || t.subcode == subcode)) return t.text;
    return "TYP:";
}

void Show_Signal_Dialog(void) {
    // A signal during the dialog waits until it is closed.
    if (g_dialog_laeuft) return;
    g_dialog_laeuft = true;
    SignalZustand.flag = 0;
    bool fatal = SignalFatal != 0;
    while (hitkey() != -1) getkey();

    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    int x1 = cx - 149, y1 = cy - 95, x2 = cx + 149, y2 = cy + 94;
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "SIGNAL EMPFANGEN", 0, 0);
    Draw_Funny_Area_to_PS(2, x1 + 8, y2 - 40, x2 - 8, y2 - 8, 0);
    Add_Text_to_PS(x1 + 20, y2 - 20, "Signal ignorieren:");
    static const int kFragen[9][2] = {{14, 36}, {26, 48}, {14, 60}, {38, 36}, {38, 60},
                                      {-40, 36}, {-28, 48}, {-40, 60}, {-16, 48}};
    for (const int* q : kFragen) Add_Text_to_PS(q[0] < 0 ? x2 + q[0] : x1 + q[0], y1 + q[1], "?");
    Draw_Funny_Area_to_PS(2, x1 + 8, y1 + 76, x2 - 8, y1 + 77, 0);
    Add_Text_to_PS(x1 + 60, y1 + 48, Get_Signal_Typ_Text(SignalZustand.signal,
                                                          SignalZustand.subcode));
    static const char* const kZeilen[] = {"Wenn die aktuelle Sitzung", "abgebrochen werden soll,",
                                          "klicken Sie auf den neben-",
                                          "stehenden Button oder betätigen",
                                          "Sie die ESC-Taste."};
    for (int i = 0; i < 5; ++i) Add_Text_to_PS(x1 + 12, y1 + 92 + 13 * i, kZeilen[i]);
    Add_Single_Button_to_PS(x2 - 60, y2 - 38, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(x2 - 62, y1 + 90, 1, 2, nullptr, Get_Abbruch_Bild(), 0);
    Activate_Prop_Sheet();

    Set_Windows_Break_Button(2);
    // OK or any key but Esc ignores the signal; the abort button or Esc ends the session.
    bool abbrechen = false;
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == 1 || code == 2) {
            abbrechen = code == 2;
            break;
        }
        if (hitkey() != -1) {
            abbrechen = getkey() == ZW_KEY_ESC;
            break;
        }
    }
    Undefine_Prop_Sheet();
    g_dialog_laeuft = false;
    if ((abbrechen || fatal) && g_abbruch_fct) g_abbruch_fct();
}

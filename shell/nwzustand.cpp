// Run state of the calculation pass that its hooks read.
#include "shell/nwzustand.h"

Einwirkungsbaum* ModulEinwirkungsbaum = nullptr;
Nachweisliste* ModulNachweisliste = nullptr;
unsigned int NachweisFamilien = 0;
RechenLastfall* RechenLastfaelle = nullptr;
int32_t RechenLastfaelleAnzahl = 0;
int32_t* RechenLastfallIds = nullptr;

namespace {

std::string g_unerfasste_lastfaelle;

}  // namespace

const char* Get_Unerfasste_Lastfaelle(void) { return g_unerfasste_lastfaelle.c_str(); }

void Set_Unerfasste_Lastfaelle(const std::string& faelle) { g_unerfasste_lastfaelle = faelle; }

#include "btn035.h"

int main(int argc, char** argv) { Start_Modul(argc, argv); }

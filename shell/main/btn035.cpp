// Process entry of the module: hands the arguments to the start-up.
#include "shell/btn035.h"

int main(int argc, char** argv) { Start_Modul(argc, argv); }

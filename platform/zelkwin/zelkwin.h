// libzelkwin as this system calls it: property sheets, scrollable areas, screen
// drawing, fonts and colours, mouse and keys, messages, host services and record files.
#ifndef ZELKWIN_H
#define ZELKWIN_H

#include "zw_stdio.h"
#include "zw_screen.h"
#include "zw_lineal.h"
#include "zw_events.h"
#include "zw_sheets.h"
#include "zw_sheet_menu.h"
#include "zw_tables.h"
#include "zw_symbols.h"
#include "zw_messages.h"
#include "zw_host.h"
#include "zw_host_ext.h"
#include "zw_look.h"
#include "zw_vio.h"

#endif

// libzelkwin as this system calls it: property sheets, scrollable areas, screen
// drawing, fonts and colours, mouse and keys, messages, host services and record files.
#ifndef ZELKWIN_H
#define ZELKWIN_H

#include "platform/zelkwin/zw_stdio.h"
#include "platform/zelkwin/zw_screen.h"
#include "platform/zelkwin/zw_lineal.h"
#include "platform/zelkwin/zw_events.h"
#include "platform/zelkwin/zw_sheets.h"
#include "platform/zelkwin/zw_sheet_menu.h"
#include "platform/zelkwin/zw_tables.h"
#include "platform/zelkwin/zw_symbols.h"
#include "platform/zelkwin/zw_messages.h"
#include "platform/zelkwin/zw_host.h"
#include "platform/zelkwin/zw_host_ext.h"
#include "platform/zelkwin/zw_look.h"
#include "platform/zelkwin/zw_vio.h"

#endif

// One-bit pictures of the main bar's buttons and of the signal dialog's abort button.
#ifndef BTN035_BILDER_H
#define BTN035_BILDER_H

#include "platform/zelkwin/zelkwin.h"

// Picture of the ordinary bar button `id` (1..8), 40 x 30; null for another id.
const RasterPicture* Get_Hauptknopf_Bild(int id);
// Abort button of the signal dialog, 48 x 32.
const RasterPicture* Get_Abbruch_Bild(void);

#endif

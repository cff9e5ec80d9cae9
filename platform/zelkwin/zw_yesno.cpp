// Yes/no buttons of property sheets: a check box bound to the caller's int, logged with its two
// pictures.
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_sheets.h"

const RasterPicture SYMBOLIC_YES_RASTER[1] = {{0, 0, 0, nullptr}};
const RasterPicture SYMBOLIC_NO_RASTER[1] = {{0, 0, 0, nullptr}};

int Add_YesNo_Button_to_PS(int x, int y, int id, int* value, const void* yes_picture,
                           const void* no_picture)
{
    ZW_Log_Call("Add_YesNo_Button_to_PS", "%d,%d,%d,%d,%s", x, y, id, value ? *value : 0,
                yes_picture == SYMBOLIC_YES_RASTER && no_picture == SYMBOLIC_NO_RASTER
                    ? "symbolic"
                    : "own");
    return Add_Alternativ_Button_to_PS(x, y, CHBOX_BUTTON_LAYOUT, id, 1, value);
}

// Single-step arrows of number fields: kept per field handle for the tests.
#include <map>

#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_sheets.h"
#include "platform/zelkwin/zw_test.h"

namespace {

struct Steps {
    double min, step, max;
};
std::map<int, Steps>& Table()
{
    static std::map<int, Steps> t;
    return t;
}

}  // namespace

void Add_SingleStep_to_Float(int handle, double min, double step, double max) {
    ZW_Log_Call("Add_SingleStep_to_Float", "%d,%g,%g,%g", handle, min, step, max);
    Table()[handle] = Steps{min, step, max};
}

bool ZW_Float_Steps(int handle, double* min, double* step, double* max) {
    const auto it = Table().find(handle);
    if (it == Table().end()) return false;
    *min = it->second.min, *step = it->second.step, *max = it->second.max;
    return true;
}

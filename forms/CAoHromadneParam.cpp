/*
 * Shares one process-wide pointer, null until registered; nothing here copies or frees its target.
 */
#include "forms/CAoHromadneParam.h"

namespace {

CAoHromadneParam* g_hromadneParam = nullptr;

} // namespace

CAoHromadneParam* GetHromadneParamDokumentu()
{
    return g_hromadneParam;
}

void SetHromadneParamDokumentu(CAoHromadneParam* param)
{
    g_hromadneParam = param;
}

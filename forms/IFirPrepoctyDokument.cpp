/*
 * Keeps one process-wide pointer that is never deleted here; registering again replaces it, and
 * null unregisters.
 */
#include "forms/IFirPrepoctyDokument.h"

namespace {

IFirPrepoctyDokument* g_firPrepoctyDokument = nullptr;

} // namespace

IFirPrepoctyDokument* GetFirPrepoctyDokument()
{
    return g_firPrepoctyDokument;
}

void SetFirPrepoctyDokument(IFirPrepoctyDokument* dokument)
{
    g_firPrepoctyDokument = dokument;
}

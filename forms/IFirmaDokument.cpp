/*
 * Holds the registered document in a function-local static returned by reference, so both
 * functions share one pointer.
 */
#include "forms/IFirmaDokument.h"

namespace {

IFirmaDokument*& registrovany()
{
    static IFirmaDokument* dokument = nullptr;
    return dokument;
}

} // namespace

IFirmaDokument* GetFirmaDokument()
{
    return registrovany();
}

void SetFirmaDokument(IFirmaDokument* dokument)
{
    registrovany() = dokument;
}

/*
 * Checks the payee through the shared page base, skipping read-only and delete modes.
 */
#include "forms/CBoKSrazkaVyWiz.h"

CBoKSrazkaVyWiz::CBoKSrazkaVyWiz(CAoKSrazkaSData* data, qint32 id, const CAoParamDDX& param)
    : CBoKSrazkaStrankaWiz(data, id, param)
{
}

int CBoKSrazkaVyWiz::Validate(int)
{
    if (IsReadOnly() || IsDeleteMode())
        return 0;
    return ValidatePrijemce();
}

/*
 * Read-only and delete modes pass unchecked; otherwise the inherited payee check gives the result.
 */
#include "forms/CBoKSrazkaZpWiz.h"

CBoKSrazkaZpWiz::CBoKSrazkaZpWiz(CAoKSrazkaSData* data, qint32 id, const CAoParamDDX& param)
    : CBoKSrazkaStrankaWiz(data, id, param)
{
}

int CBoKSrazkaZpWiz::Validate(int)
{
    if (IsReadOnly() || IsDeleteMode())
        return 0;
    return ValidatePrijemce();
}

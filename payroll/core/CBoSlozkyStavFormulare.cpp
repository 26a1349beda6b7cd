// What the monthly entry forms ask of the catalogue: which components an absence interval may
// take, and the long description of a calculation method.

#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"

bool CBoSlozkyStav::IsPracNepritKod(quint16 kod) const
{
    if (kod == 2500 || kod == 2501 || kod == 2504 || kod == 2800)
        return true;
    const quint8 vypocet = GetVypocet(kod);
    switch (vypocet) {
    case Vypocet::INT_DAV_MINZ:
    case Vypocet::INT_DAV_MINNE:
    case Vypocet::INT_VOJCV_MINZK:
        return true;
    case Vypocet::INT_NEPL_MINZK:
    case Vypocet::INT_NEPL_MINNE:
        // Unpaid leave of these two codes has its own entry.
        return kod != 2011 && kod != 2107;
    default:
        return IsVypocet(vypocet, VypocetSkupina::Davka09);
    }
}

void CBoSlozkyStav::GetVypocetPopis(quint8 vypocet, QString& text)
{
    text.clear();
    if (vypocet == Vypocet::NEZADAN)
        return;
    const int nazev = (IsVypocet(vypocet, VypocetSkupina::Danovy) ? 2200 : 2000) + vypocet;
    text = platform::tr(nazev + 500);
}

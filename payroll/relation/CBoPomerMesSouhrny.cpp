// Figures of the relation month that its month summaries and the holiday account share.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"

#include <algorithm>

qint32 CBoPomerMes::UrciDnyProplaceneDovolene(const CBoMzdaS& polozka, quint8 vypocet,
                                              const CAoObdobi& obdobi, bool minuly)
{
    const qint32 puvodni = polozka.sazba;
    if (minuly || m_pomer == nullptr)
        return puvodni;
    CAoPracPomerS& pomer = *m_pomer;
    qint32 dny = puvodni;
    if (vypocet == Vypocet::LDOV_DNY_HOD) {
        // The remainder already counts this item's days as paid out; adding them back gives
        // what the item may pay in all.
        dny = std::max<qint32>(puvodni + pomer.ComputeDovRok(obdobi), 0);
    } else if (vypocet == Vypocet::PLDOV_DNY_HOD) {
        dny = std::max<qint32>(pomer.GetDovRokPole44(obdobi) - pomer.GetDovRokPole43(obdobi), 0);
    } else {
        return puvodni;
    }
    pomer.SubDovProplaceno(qint16(puvodni), obdobi);
    pomer.AddDovProplaceno(qint16(dny), obdobi);
    return dny;
}

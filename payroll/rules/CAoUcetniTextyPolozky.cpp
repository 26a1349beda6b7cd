#include "payroll/rules/CAoUcetniTextyPolozky.h"

#include "common/CBoSrazkaS.h"
#include "db/CDaoZulpasData.h"

CAoUcetniTextyPolozky::CAoUcetniTextyPolozky(CDaoZulpasData* data, qint32 firma,
                                             const CBoMzdaS* polozka)
{
    if (!polozka)
        return;
    if (data)
        ciselnik = data->GetUzivCiselnikText(firma, polozka->cislo_obj);
    if (const auto* srazka = dynamic_cast<const CBoSrazkaS*>(polozka))
        text = srazka->poznamka;
}

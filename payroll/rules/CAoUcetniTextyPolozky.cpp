/*
 * Fills both texts on construction; whether the item has a note is decided by its run-time type,
 * not by a field.
 */
#include "payroll/rules/CAoUcetniTextyPolozky.h"

#include "common/CBoSrazkaS.h"
#include "db/CDaoZulpasDataFirma.h"

CAoUcetniTextyPolozky::CAoUcetniTextyPolozky(CDaoZulpasDataFirma* data, qint32 firma,
                                             const CBoMzdaS* polozka)
{
    if (!polozka)
        return;
    if (data)
        ciselnik = data->GetUzivCiselnikText(firma, polozka->cislo_obj);
    if (const auto* srazka = dynamic_cast<const CBoSrazkaS*>(polozka))
        text = srazka->poznamka;
}

/*
 * Loads and saves item filters through the report data service of the context's period state. The
 * loading functions return or leave an empty result when there is no state or the code is zero, so
 * a form can open without a firm. Saving goes through the state itself, inside its transaction.
 */
#include "forms/PolFiltrData.h"

#include "common/CAoFiltrPolozka.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "forms/ChybaDat.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/rules/CAoFiltryNavesti.h"

namespace PolFiltrData {

std::map<quint8, CBoVecFiltr> Nacist(const CBoFormKontext& kontext, bool navesti, quint16 vlastnik)
{
    std::map<quint8, CBoVecFiltr> vysledek;
    CDaoZulpasDataSestavy* data =
        kontext.GetCasovyStav() ? kontext.GetData<CDaoZulpasDataSestavy>() : nullptr;
    if (!data || vlastnik == 0)
        return vysledek;
    const qint32 firma = kontext.GetFirmaId();
    if (navesti) {
        CAoFiltryNavesti filtry;
        // The last argument separates the two readings of a label: true here keeps references as
        // items, false in NacistNavesti nests the referred items.
        data->LoadNavestiFiltr(qint16(vlastnik), firma, filtry, true);
        vysledek = filtry.GetFiltry();
    } else {
        CAoFiltrPolozkyByTyp filtry;
        data->LoadSestavaFiltryByTyp(vlastnik, firma, filtry);
        // Items are added one by one under their type, so their order within a type is kept.
        for (const auto& [typ, polozky] : filtry)
            for (const CAoFiltrPolozka& p : polozky)
                vysledek[typ].Add(p);
    }
    return vysledek;
}

std::map<quint16, QString> NazvyNavesti(const CBoFormKontext& kontext)
{
    std::map<quint16, QString> vysledek;
    CDaoZulpasDataSestavy* data =
        kontext.GetCasovyStav() ? kontext.GetData<CDaoZulpasDataSestavy>() : nullptr;
    if (!data)
        return vysledek;
    // The names come keyed by signed 16 bits. The cast back restores large codes: key -25536
    // becomes 40000.
    std::map<qint16, QString> nazvy;
    data->LoadNavestiNames(nazvy, kontext.GetFirmaId());
    for (const auto& [kod, nazev] : nazvy)
        vysledek[quint16(kod)] = nazev;
    return vysledek;
}

void NacistNavesti(const CBoFormKontext& kontext, quint16 kod, CAoFiltryNavesti& filtry)
{
    CDaoZulpasDataSestavy* data =
        kontext.GetCasovyStav() ? kontext.GetData<CDaoZulpasDataSestavy>() : nullptr;
    if (data && kod != 0)
        data->LoadNavestiFiltr(qint16(kod), kontext.GetFirmaId(), filtry, false);
}

std::optional<QString> Ulozit(const CBoFormKontext& kontext, const CAoMapTypVecFiltr& filtry)
{
    // The set writes itself through the window's period state (its data services): the
    // transaction is that state's, so that the writes fall into it.
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    if (!stav)
        return std::nullopt;
    return ChybaDat([&] {
        // Stands outside the try: if the transaction does not start, there is nothing to roll
        // back.
        stav->AddTransRef();
        try {
            filtry.Save(*stav);
        } catch (...) {
            stav->RollbackTrans();
            // Passed on after the rollback so that ChybaDat still gets the original error.
            throw;
        }
        stav->CommitTrans();
    });
}

} // namespace PolFiltrData

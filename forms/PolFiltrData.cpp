#include "forms/PolFiltrData.h"

#include "common/CAoFiltrPolozka.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "forms/ChybaDat.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/rules/CAoFiltryNavesti.h"

namespace PolFiltrData {

std::map<quint8, CBoVecFiltr> Nacist(bool navesti, quint16 vlastnik)
{
    std::map<quint8, CBoVecFiltr> vysledek;
    CDaoZulpasDataSestavy* data =
        CBoCasovyStav::GetCasovyStav() ? CBoCasovyStav::GetData<CDaoZulpasDataSestavy>() : nullptr;
    if (!data || vlastnik == 0)
        return vysledek;
    const qint32 firma = CBoCasovyStav::GetFirmaId();
    if (navesti) {
        CAoFiltryNavesti filtry;
        data->LoadNavestiFiltr(qint16(vlastnik), firma, filtry, true);
        vysledek = filtry.GetFiltry();
    } else {
        CAoFiltrPolozkyByTyp filtry;
        data->LoadSestavaFiltryByTyp(vlastnik, firma, filtry);
        for (const auto& [typ, polozky] : filtry)
            for (const CAoFiltrPolozka& p : polozky)
                vysledek[typ].Add(p);
    }
    return vysledek;
}

std::map<quint16, QString> NazvyNavesti()
{
    std::map<quint16, QString> vysledek;
    CDaoZulpasDataSestavy* data =
        CBoCasovyStav::GetCasovyStav() ? CBoCasovyStav::GetData<CDaoZulpasDataSestavy>() : nullptr;
    if (!data)
        return vysledek;
    std::map<qint16, QString> nazvy;
    data->LoadNavestiNames(nazvy, CBoCasovyStav::GetFirmaId());
    for (const auto& [kod, nazev] : nazvy)
        vysledek[quint16(kod)] = nazev;
    return vysledek;
}

void NacistNavesti(quint16 kod, CAoFiltryNavesti& filtry)
{
    CDaoZulpasDataSestavy* data =
        CBoCasovyStav::GetCasovyStav() ? CBoCasovyStav::GetData<CDaoZulpasDataSestavy>() : nullptr;
    if (data && kod != 0)
        data->LoadNavestiFiltr(qint16(kod), CBoCasovyStav::GetFirmaId(), filtry, false);
}

std::optional<QString> Ulozit(const CAoMapTypVecFiltr& filtry)
{
    CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav();
    if (!stav)
        return std::nullopt;
    return ChybaDat([&] {
        stav->AddTransRef();
        try {
            filtry.Save();
        } catch (...) {
            stav->RollbackTrans();
            throw;
        }
        stav->CommitTrans();
    });
}

} // namespace PolFiltrData

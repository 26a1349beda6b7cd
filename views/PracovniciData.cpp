#include "views/PracovniciData.h"

#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoCasovyStav.h"

namespace PracovniciData {

std::set<qint32> Vsichni(const CAoObdobi& obdobi)
{
    CDaoZulpasDataPracovnik& data = *CBoCasovyStav::GetData<CDaoZulpasDataPracovnik>();
    std::set<qint32> ids;
    for (qint32 id = data.GetPrvniPracovnik(obdobi, false, false, false); id != 0;
         id = data.GetDalsiPracovnik())
        ids.insert(id);
    data.CloseKrokujPracovniky();
    return ids;
}

bool BezZaznamuOd(qint32 pracovnik, quint16 mesic)
{
    CDaoZulpasDataPracovnik& data = *CBoCasovyStav::GetData<CDaoZulpasDataPracovnik>();
    const qint32 firma = CBoCasovyStav::GetFirmaId();
    return !data.ExistsDanOd(firma, pracovnik, mesic) &&
           !data.ExistsMzdaOd(firma, pracovnik, mesic) &&
           !data.ExistsNepritOd(firma, pracovnik, mesic) &&
           !data.ExistsSrazkaOd(firma, pracovnik, mesic);
}

void Smazat(qint32 pracovnik)
{
    CDaoZulpasDataPracovnik& data = *CBoCasovyStav::GetData<CDaoZulpasDataPracovnik>();
    CDaoTransScopeGuard scope(data.GetTransScope());
    data.DeletePrac(CBoCasovyStav::GetFirmaId(), pracovnik);
    scope.Commit();
}

bool JeVeVyberu(qint32 pracovnik)
{
    CDaoZulpasDataPracovnik* data = CBoCasovyStav::GetData<CDaoZulpasDataPracovnik>();
    return data && data->IsPracovnikVeVyberu(pracovnik);
}

void NastavitPocitaneObdobi(qint32 pracovnik, const CAoObdobi& obdobi)
{
    CDaoZulpasDataPracovnik& data = *CBoCasovyStav::GetData<CDaoZulpasDataPracovnik>();
    CDaoTransScopeGuard scope(data.GetTransScope());
    data.SetPocitaneObdobiPrac(CBoCasovyStav::GetFirmaId(), pracovnik, obdobi);
    scope.Commit();
}

void NastavitNarokDovolene(CDaoMzdyStroj& stroj, CDaoProgress& progress,
                           const std::set<qint32>& vyber, qint16 narok, qint16 druhaHodnota,
                           const std::function<bool(const QString&)>& otazka,
                           const std::function<bool()>& smiZmenit)
{
    if (CDaoZulpasDataPracovnik* data = CBoCasovyStav::GetData<CDaoZulpasDataPracovnik>())
        data->SetNarokDovolene(stroj, progress, &vyber, narok, druhaHodnota, otazka, smiZmenit);
}

} // namespace PracovniciData

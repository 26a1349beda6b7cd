/*
 * Answers questions about the employees and changes them by fetching the employee data service
 * from the form context on each call; nothing is kept between calls. Single changes run in a
 * transaction scope that ends with Commit, while the leave walk over many employees goes through
 * ProvestPruchodVJedneTransakci. JeVeVyberu and NastavitNarokDovolene cope with a missing service;
 * the other functions need an open data set.
 */
#include "views/PracovniciData.h"

#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"

namespace PracovniciData {

std::set<qint32> Vsichni(const CBoFormKontext& kontext, const CAoObdobi& obdobi)
{
    CDaoZulpasDataPracovnik& data = *kontext.GetData<CDaoZulpasDataPracovnik>();
    std::set<qint32> ids;
    // The service steps through the employees itself: the first call starts the walk, the next
    // ones continue it, and id 0 means the end. The walk has to be closed after the loop.
    for (qint32 id = data.GetPrvniPracovnik(obdobi, false, false, false); id != 0;
         id = data.GetDalsiPracovnik())
        ids.insert(id);
    data.CloseKrokujPracovniky();
    return ids;
}

bool BezZaznamuOd(const CBoFormKontext& kontext, qint32 pracovnik, quint16 mesic)
{
    CDaoZulpasDataPracovnik& data = *kontext.GetData<CDaoZulpasDataPracovnik>();
    const qint32 firma = kontext.GetFirmaId();
    // The first kind of record found settles the answer, and the remaining queries are not run.
    return !data.ExistsDanOd(firma, pracovnik, mesic) &&
           !data.ExistsMzdaOd(firma, pracovnik, mesic) &&
           !data.ExistsNepritOd(firma, pracovnik, mesic) &&
           !data.ExistsSrazkaOd(firma, pracovnik, mesic);
}

void Smazat(const CBoFormKontext& kontext, qint32 pracovnik)
{
    CDaoZulpasDataPracovnik& data = *kontext.GetData<CDaoZulpasDataPracovnik>();
    CDaoTransScopeGuard scope(data.GetTransScope());
    data.DeletePrac(kontext.GetFirmaId(), pracovnik);
    // Reached only when the deletion did not throw.
    scope.Commit();
}

bool JeVeVyberu(const CBoFormKontext& kontext, qint32 pracovnik)
{
    CDaoZulpasDataPracovnik* data = kontext.GetData<CDaoZulpasDataPracovnik>();
    return data && data->IsPracovnikVeVyberu(pracovnik);
}

void NastavitPocitaneObdobi(const CBoFormKontext& kontext, qint32 pracovnik,
                            const CAoObdobi& obdobi)
{
    CDaoZulpasDataPracovnik& data = *kontext.GetData<CDaoZulpasDataPracovnik>();
    CDaoTransScopeGuard scope(data.GetTransScope());
    data.SetPocitaneObdobiPrac(kontext.GetFirmaId(), pracovnik, obdobi);
    scope.Commit();
}

void NastavitNarokDovolene(const CBoFormKontext& kontext, CDaoMzdyStroj& stroj,
                           CDaoProgress& progress, const std::set<qint32>& vyber, qint16 narok,
                           qint16 druhaHodnota, const std::function<bool(const QString&)>& otazka,
                           const std::function<bool()>& smiZmenit)
{
    CDaoZulpasDataPracovnik* data = kontext.GetData<CDaoZulpasDataPracovnik>();
    // Without a service or a period state nothing is changed and `otazka` is never called.
    if (!data || !kontext.GetCasovyStav())
        return;
    ProvestPruchodVJedneTransakci(
        *kontext.GetCasovyStav(), progress, [&](const std::function<void(int)>& poKroku) {
            // `poKroku` comes from the transaction runner and is handed down to the walk, and both
            // get the same `progress`.
            data->SetNarokDovolene(stroj, progress, &vyber, narok, druhaHodnota, otazka, smiZmenit,
                                   poKroku);
        });
}

} // namespace PracovniciData

#pragma once

#include "payroll/absence/NemDavkyPredchNesch.h"
#include "payroll/absence/NemDavkyRozhObdobi.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <vector>

class CAoObdobi;
class CAoPracNepritS;
class CAoPracovnik;
class CAoPracPomerS;
class CBoInterval09;
class CBoMzdaS;
class CBoMzdyStroj;
class CBoNeprS;
class CBoPracMes;

// The data an employer attaches to a claim for a sickness-insurance benefit, for one absence
// of one employment relation of the payroll engine's open employee: who, the employment, the
// start of the incapacity and its first day, the decisive period with its months and the
// earlier incapacities. Filled once by one of the fill operations, each of which answers
// whether the data may be stored.
class CBoNemDavkyRozh
{
public:
    explicit CBoNemDavkyRozh(CBoPracMes* pracMes = nullptr);
    CBoNemDavkyRozh(CBoMzdyStroj* stroj, CAoPracPomerS* pomer, CBoInterval09* interval,
                    CBoPracMes* pracMes);
    CBoNemDavkyRozh(const CBoNemDavkyRozh&) = default;
    CBoNemDavkyRozh& operator=(const CBoNemDavkyRozh&) = default;
    virtual ~CBoNemDavkyRozh() = default;

    // The sickness claim of an absence item; the interval engine must be prepared for it.
    bool NaplnZNepr(const CBoNeprS* neprit, const CAoObdobi& mesic);
    bool NaplnZMzdy(const CBoMzdaS* mzda, const CAoObdobi& mesic);
    bool NaplnZNeprit(const CAoPracNepritS* zaznam, const CAoObdobi& mesic);
    // The one-month period of the confirmation for the pregnancy and maternity allowance.
    bool NaplnMesicZMzdy(const CBoMzdaS* mzda, const CAoObdobi& mesic);

    // The decisive period of month `mesic` and the earlier incapacities before `predDnem`.
    bool SpoctiRozhodneObdobi(const CAoObdobi& mesic, const COleDateTime& predDnem);
    bool SpoctiJedenMesic(const CAoObdobi& mesic);

    CBoMzdyStroj* m_stroj = nullptr;
    const CAoPracovnik* m_pracovnik = nullptr;
    CAoPracPomerS* m_pomer = nullptr;
    CBoInterval09* m_interval = nullptr;
    QString m_uplneJmeno;
    QString m_prijmeni;
    QString m_jmeno;
    QString m_cisloSocPoj;
    qint16 m_druhDuchodu = 768;
    COleDateTime m_datumDuchodu;
    COleDateTime m_zacatekNeschopnosti;
    COleDateTime m_zacatekZamestnani;
    COleDateTime m_konecZamestnani;
    quint8 m_druhCinnosti = 1;
    QString m_cisloRozhodnuti;
    quint16 m_kodNepritomnosti = 0;
    qint16 m_pracovniDny = 0;
    qint16 m_zbyvaZacatek = 0;
    qint16 m_smenaZacatek = 0;
    CBoPracMes* m_pracMes = nullptr;
    COleDateTime m_obdobiOd;
    COleDateTime m_obdobiDo;
    qint32 m_malyRozsah = 0;
    qint32 m_prijemMalyRozsah = 0;
    std::map<quint16, CAoRozhObdMes> m_mesice;
    std::vector<CAoPredchNesch> m_predchozi;

private:
    // The header shared by the fill operations; false without the relation or its month.
    bool naplnHlavicku(const CAoObdobi& mesic, bool sMesicemPomeru);
    CBoPracMes* pracovniMesic() const;
};

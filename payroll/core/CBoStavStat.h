#pragma once

#include "payroll/base/CBoSez1.h"
#include "payroll/core/CAoStavStat.h"
#include "payroll/core/CBoStavSez1One.h"

#include <QString>
#include <QtGlobal>

// The firm's statistical settings per calendar year (STAV_STAT). Getters answer the value of a
// year, or the value a new row would hold when the year has none.
class CBoStavStat : public CBoStavSez1One<CBoSez1<CAoStavStat>, CAoStavStat, quint16>
{
public:
    // The rows of the period state, which reads and stores through them.
    explicit CBoStavStat(CBoCasovyStav& stav) : CBoStavSez1One(stav) {}
    // Rows in memory only.
    CBoStavStat() = default;
    ~CBoStavStat() override = default;

    // The holder convention: the year's row is found or created and given the values; with
    // `store` it is updated in, or inserted into, STAV_STAT at once.
    CAoStavStat* SetAll(bool store, quint16 rok, const CAoStavStat::Hodnoty& hodnoty);
    CAoStavStat* SetBudget(bool store, quint16 rok, const CAoStavStat::Rozpocet& hodnoty);
    CAoStavStat* SetCodes(bool store, quint16 rok, const CAoStavStat::Kody& hodnoty);
    CAoStavStat* SetTexts(bool store, quint16 rok, const CAoStavStat::Texty& hodnoty);

    // The values of the source year (its Init defaults when it has no row) given to the target
    // year through SetAll.
    CAoStavStat* PrenestRok(bool store, quint16 zRoku, quint16 doRoku);

    quint8 GetStatVlast(quint16 rok) const { return kody(rok).stat_vlast; }
    quint8 GetStatMzak(quint16 rok) const { return kody(rok).stat_mzak; }
    quint8 GetStatLimd(quint16 rok) const { return kody(rok).stat_limd; }
    quint8 GetStatKsml(quint16 rok) const { return kody(rok).stat_ksml; }
    qint16 GetStatOkres(quint16 rok) const { return kody(rok).stat_okres; }
    qint16 GetStatKzam(quint16 rok) const { return kody(rok).stat_kzam5; }
    qint16 GetStatPrfor(quint16 rok) const { return kody(rok).stat_prfor; }
    QString GetStatNuts(quint16 rok) const { return texty(rok).stat_nuts; }
    QString GetStatUtvar(quint16 rok) const { return texty(rok).stat_utvar; }
    QString GetStatNace(quint16 rok) const { return texty(rok).stat_nace; }
    QString GetStatOkec(quint16 rok) const { return texty(rok).stat_okec; }
    QString GetStatIcz(quint16 rok) const { return texty(rok).stat_icz; }
    qint32 GetRozpocZam(quint16 rok) const { return rozpocet(rok).rozpoc_zam; }
    qint32 GetRozpocPlat(quint16 rok) const { return rozpocet(rok).rozpoc_plat; }
    qint32 GetRozpocMimo(quint16 rok) const { return rozpocet(rok).rozpoc_mimo; }

    // The job-classification code-list file of the year: "klaskzam5.xml" for edition 5,
    // "klaskzam6.xml" for 6, otherwise "klaskzam.xml".
    QString GetKlasifikaceFile(quint16 rok) const;

private:
    CAoStavStat::Kody kody(quint16 rok) const;
    CAoStavStat::Texty texty(quint16 rok) const;
    CAoStavStat::Rozpocet rozpocet(quint16 rok) const;
};

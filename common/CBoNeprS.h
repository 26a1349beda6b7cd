#pragma once

#include "common/CBoMzdaS.h"
#include "platform/COleDateTime.h"

#include <QString>

// An absence item of a relation month (table NEPRIT): a wage item with the absence's first and
// last day, the minutes worked on them, the countable earnings, certificate data and the day
// counts of the absence case.
class CBoNeprS : public CBoMzdaS
{
public:
    // The earnings are a value with four decimals in two fields; -1 in the whole part means
    // none given.
    static constexpr qint64 kBezVydelku = -1;

    CBoNeprS();
    // The wage item (its rate taken as given) with the absence's own fields at their defaults.
    explicit CBoNeprS(const CBoMzdaS& mzda);
    CBoNeprS(const CBoNeprS&) = default;
    CBoNeprS& operator=(const CBoNeprS&) = default;
    ~CBoNeprS() override = default;

    // The period of the first day; the empty period when it is not valid.
    void GetObdobi(CAoObdobi& obdobi) const override;

    bool IsEqualAll(const CBoNeprS& other) const;

    // The countable earnings in ten-thousandths; -1 when the whole part is negative.
    qint64 GetZapVydelek() const;
    // Splits the value into its whole part and ten-thousandths; a negative value stores -1
    // and 0.
    void SetZapVydelek(qint64 vydelek);

    COleDateTime zacatek;
    qint16 minzac = -1;
    COleDateTime konec;
    qint16 minkon = -1;
    qint32 zapvyd = -1;
    quint16 zapdes = 65535;
    qint32 doklad_cislo = -1;
    qint32 doklad_mater = 0;
    qint16 proc_kratit = 0;
    qint16 prac_dny = 0;
    qint16 predkal_dny = 0;
    qint16 predprac_dny = 0;
    QString doklad_list;
    quint16 infstatis = 0;
};

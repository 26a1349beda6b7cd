#pragma once

#include "common/CAoObdobi.h"

class CAoSestParam;
class CBoUzivatel;
class CDaoZulpasData;

// The user-defined indicators of the logged-in user: the columns of the user reports 41 (per
// employee) and 42 (per relation), whose values are kept month by month from the indicator
// period on. Both reports must stand in the user's report list for the indicators to exist.
class CBoUzivUkazatele
{
public:
    static constexpr quint16 kSestavaPracovniku = 41;
    static constexpr quint16 kSestavaPomeru = 42;

    // Takes the indicator period from the user's stored selection of report 41.
    explicit CBoUzivUkazatele(const CBoUzivatel& uzivatel);

    // The first month covered by the stored values: a month 1 to 12 of a year after 1990.
    bool IsPlatneObdobi() const;
    // Closing a month moves the end of the period that both reports' data cover to `konec`;
    // nothing without a valid indicator period or without one of the reports.
    void ChangeObdobiDo(CDaoZulpasData& data, const CAoObdobi& konec) const;

private:
    const CAoSestParam* m_pracovnici = nullptr;
    const CAoSestParam* m_pomery = nullptr;
    CAoObdobi m_obdobi;
};

#pragma once

#include "common/CAoObdobi.h"

#include <QtGlobal>
#include <functional>

class CAoPomerKalendarS;
class CBoPomerMes;
class CBoSlozkyStav;
class COleDateTime;

// CBoPomerMes::GetDenHodiny for the days of a walk over one month: whether the relation keeps
// working time that month, its daily working time, its shift calendar and whether a special
// schedule keeps holidays planned are read once. The relation month must not change while the
// walk lasts; the components and the holiday test must outlive the object.
class PomerDenHodiny
{
public:
    PomerDenHodiny(const CBoPomerMes& mes, const CAoObdobi& obdobi, bool vsechnyPuvody,
                   const CBoSlozkyStav& slozky,
                   const std::function<bool(const COleDateTime&)>& svatek);

    // GetDenHodiny(obdobi, den, ...) of the month given: the same figures and result.
    bool Den(const COleDateTime& den, qint32& denniUvazek, qint32& planovano, qint32& dovolena,
             qint32& prekazky, qint32& nemoc, qint32& celkem) const;

private:
    const CBoPomerMes& m_mes;
    CAoObdobi m_obdobi;
    bool m_vsechnyPuvody;
    const CBoSlozkyStav& m_slozky;
    const std::function<bool(const COleDateTime&)>& m_svatek;
    bool m_vedeDobu = false;
    qint32 m_denniUvazek = 0;
    const CAoPomerKalendarS* m_kalendar = nullptr;
    bool m_zvlastniRozvrh = false;
};

#pragma once

#include <QtGlobal>

class CAoObdobi;
class CBoCasovyStav;
class CBoPlatbyKonfig;
class CBoZruseniPrubehu;
class CDaoProgress;

// The rebuild of the firm's month tax state (the tax overpayments and insurance per office and
// month) from the stored employee months, from January of the year up to the month before the
// current one. For every month the employees settled at the first settlement add to the
// month itself, the others to the month after it; each month's rows are prepared first and
// settled after the employees. One run is one transaction: a failure, or the Cancel of a window
// that has one, leaves the stored tax state, and the one the period state holds, as they were.
class CBoPreplatkyDanePrepocet
{
public:
    static constexpr int kTitul = 6560;
    static constexpr int kText = 5155;
    static constexpr int kPracovnik = 5382;
    static constexpr quint16 kKodDane = 3000;
    static constexpr quint16 kKodDaneSrazkove = 3001;
    static constexpr quint8 kDruhDanovyUrad = 4;
    static constexpr quint8 kDruhSprava = 3;
    static constexpr quint8 kDruhPojistovna = 2;

    explicit CBoPreplatkyDanePrepocet(CBoCasovyStav& stav) : m_stav(stav) {}

    // The first month the rebuild walks: January of the year (of the year before while the
    // current month is January), moved on past months that are not available.
    CAoObdobi GetPrvniMesic() const;
    // Runs the rebuild; a failure of the data layer or of the engine reaches the caller after
    // the rollback.
    void Run(CDaoProgress& progress);

private:
    // One settlement part of month `mesic`: the first settlement (`predem`) or the pay date.
    void cast(CDaoProgress& progress, CBoZruseniPrubehu& zruseni, const CAoObdobi& mesic,
              bool predem, const CBoPlatbyKonfig& platby);

    CBoCasovyStav& m_stav;
};

// The check of a new absence interval against the absences a relation month already holds: at
// most 100 years long, no overlap with an absence it may not lie over, and on a day it shares
// with another absence no more absent time than the day's working time.

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "payroll/absence/KodyNepritomnosti.h"
#include "payroll/absence/PomerMesNeprit.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/PoziceIntervalu.h"

#include <vector>

namespace {

// 100 times 365 days plus 24 leap days; a difference of exactly this many days still passes.
constexpr qint32 kKontrolaMaxDnu = 36524;

// The walk's results.
constexpr int kKontrolaKolize = 0;
constexpr int kKontrolaVolno = 1;
// A shared day is not yet an error: KontrolaIntervalu passes it on to the comparison of the
// remaining minutes.
constexpr int kKontrolaSdileno = 2;
constexpr int kKontrolaKolizeDotaz = 3;
constexpr int kKontrolaSdilenoDotaz = 4;

// The minutes of one day of the walk: working time of the first and last day and what is left.
struct KontrolaMinuty
{
    // References to the caller's variables, so what the walk subtracts is seen by every recursive
    // step and by the caller after it. Nothing is put back when a step ends in a collision.
    qint16& prvniCelkem;
    qint16& posledniCelkem;
    qint16& prvniZbyva;
    qint16& posledniZbyva;
};

// One walk of a new interval through the month's absences in order of their first day. Projdi
// calls itself for the absences further on, and the outer step decides from that result and the
// minutes left. The object keeps references to the month, the dates and the minutes, so it must
// not outlive the call that creates it.
class KontrolaPruchod
{
public:
    KontrolaPruchod(const CBoPomerMes& mes, const CAoObdobi& obdobi, quint16 kod, quint16 cisloObj,
                    const COleDateTime& od, const COleDateTime& do_, KontrolaMinuty minuty,
                    COleDateTime* kolizeOd, COleDateTime* kolizeDo)
        : m_mes(mes), m_obdobi(obdobi), m_kod(kod), m_cisloObj(cisloObj), m_od(od), m_do(do_),
          m_minuty(minuty), m_kolizeOd(kolizeOd), m_kolizeDo(kolizeDo),
          m_poradi(PomerMesNeprit::GetPoradi(mes.m_neprit))
    {
    }

    int Projdi(std::size_t start);

private:
    const CBoSlozkyStav& slozky() const { return m_mes.GetKontext().GetSlozkyStav(); }
    bool preskocit(const CBoNeprS& x) const;
    // X's minutes on its first or last day, the day's working minutes when it takes it whole.
    qint16 minutyPrvni(const CBoNeprS& x, const COleDateTime& den) const
    {
        // The value -1 marks a whole day and is replaced by that day's working minutes for x's own
        // code.
        return qint16(x.minzac != -1 ? x.minzac : PomerMesNeprit::GetHodinyDne(m_mes, den, x.kod));
    }
    qint16 minutyPosledni(const CBoNeprS& x, const COleDateTime& den) const
    {
        return qint16(x.minkon != -1 ? x.minkon : PomerMesNeprit::GetHodinyDne(m_mes, den, x.kod));
    }
    int sdileno(const CBoNeprS& x) const
    {
        return VyberPodleMetody(slozky(), m_kod, x.kod, Vypocet::INT_NEPL_MINZK, kKontrolaSdileno,
                                kKontrolaSdilenoDotaz);
    }
    // Reports x's dates before choosing the result. In a recursion the inner collision writes
    // first and an outer one overwrites it; if the outer step returns a shared day instead, the
    // inner dates remain.
    int kolize(const CBoNeprS& x) const
    {
        if (m_kolizeOd)
            *m_kolizeOd = x.zacatek;
        if (m_kolizeDo)
            *m_kolizeDo = x.konec;
        return VyberPodleMetody(slozky(), m_kod, x.kod, Vypocet::INT_NEPL_MINZK, kKontrolaKolize,
                                kKontrolaKolizeDotaz);
    }

    const CBoPomerMes& m_mes;
    const CAoObdobi& m_obdobi;
    quint16 m_kod;
    quint16 m_cisloObj;
    const COleDateTime& m_od;
    const COleDateTime& m_do;
    KontrolaMinuty m_minuty;
    COleDateTime* m_kolizeOd;
    COleDateTime* m_kolizeDo;
    std::vector<const CBoNeprS*> m_poradi;
};

// Passes over absences that began before the month, those with the interval's own number, and
// those whose code may overlap. The number test keeps an absence that is checked again from
// colliding with itself.
bool KontrolaPruchod::preskocit(const CBoNeprS& x) const
{
    return IsDatumBeforeObdobi(x.zacatek, m_obdobi) || x.cislo_obj == m_cisloObj ||
           IsPrekryvPripustny(slozky(), m_kod, x.kod);
}

// Returns the result for the absences from `start` on. The remaining minutes are reduced before
// the recursive call, so a deeper step sees what the earlier absences have already taken.
int KontrolaPruchod::Projdi(std::size_t start)
{
    for (std::size_t i = start; i < m_poradi.size(); ++i) {
        const CBoNeprS& x = *m_poradi[i];
        if (preskocit(x))
            continue;
        switch (GetPoziceUseku(m_od, m_do, x.zacatek, x.konec)) {
        case -4:
        case -2:
            continue;
        case -3:
        case -1:
            // The walk order is by first day: no later absence can overlap.
            return kKontrolaVolno;
        case 0:
            // Sharing is possible here only for a one-day interval whose class comparison is not
            // zero; everything else at this position collides.
            if (IsDatumEqual(m_od, m_do) && PorovnejTridyNepritomnosti(slozky(), m_kod, x.kod)) {
                if (m_minuty.prvniZbyva > 0 && PomerMesNeprit::IsPracDen(m_mes, m_od, x.kod))
                    m_minuty.prvniZbyva = qint16(m_minuty.prvniZbyva - minutyPrvni(x, m_od));
                const int dal = Projdi(i + 1);
                // With nothing more in the way the day is shared even if no minutes are left; the
                // caller judges that. If a later absence shares it too, time must remain: of 480
                // minutes, two absences of 240 leave 0, so the outer step reports a collision.
                if (dal == kKontrolaVolno || dal == kKontrolaKolizeDotaz ||
                    ((dal == kKontrolaSdileno || dal == kKontrolaSdilenoDotaz) &&
                     m_minuty.prvniZbyva > 0))
                    return sdileno(x);
            }
            return kolize(x);
        case 5:
            // The interval's last day meets the first day of x, so x is charged with its first-day
            // minutes.
            if (PorovnejTridyNepritomnosti(slozky(), m_kod, x.kod) > 1) {
                if (PomerMesNeprit::IsPracDen(m_mes, m_do, x.kod)) {
                    // A one-day interval keeps its minutes in the first-day pair, so they are
                    // taken from there; a longer one loses them from its last day.
                    if (m_minuty.prvniZbyva > 0 && IsDatumEqual(m_od, m_do))
                        m_minuty.prvniZbyva = qint16(m_minuty.prvniZbyva - minutyPrvni(x, m_do));
                    else if (m_minuty.posledniZbyva > 0)
                        m_minuty.posledniZbyva =
                            qint16(m_minuty.posledniZbyva - minutyPrvni(x, m_do));
                }
                const int dal = Projdi(i + 1);
                if (dal == kKontrolaVolno || dal == kKontrolaKolizeDotaz ||
                    ((dal == kKontrolaSdileno || dal == kKontrolaSdilenoDotaz) &&
                     m_minuty.prvniZbyva > 0 && m_minuty.posledniZbyva > 0))
                    return sdileno(x);
            }
            return kolize(x);
        case 6:
            // The codes are compared in the opposite order to position 5, because here x comes
            // first and the interval begins on its last day.
            if (PorovnejTridyNepritomnosti(slozky(), x.kod, m_kod) > 1) {
                if (PomerMesNeprit::IsPracDen(m_mes, m_od, x.kod) && m_minuty.prvniZbyva > 0) {
                    // A one-day absence has its minutes in `minzac`, a longer one has those of its
                    // last day in `minkon`.
                    const bool jednodenni = IsDatumEqual(x.zacatek, x.konec);
                    m_minuty.prvniZbyva =
                        qint16(m_minuty.prvniZbyva -
                               (jednodenni ? minutyPrvni(x, m_od) : minutyPosledni(x, m_od)));
                }
                // Looks for the next absence that matters, so that one with the same number or a
                // permitted overlap does not decide the test below.
                std::size_t j = i + 1;
                while (j < m_poradi.size() &&
                       (m_poradi[j]->cislo_obj == m_cisloObj ||
                        IsPrekryvPripustny(slozky(), m_kod, m_poradi[j]->kod)))
                    ++j;
                // Any further absence must start after the interval's first day and must not end
                // in a plain collision. The date is tested first, so the recursion and its
                // subtractions run only when that holds.
                if (j == m_poradi.size() ||
                    (IsDatumLessOd(m_od, m_poradi[j]->zacatek) && Projdi(j) != kKontrolaKolize))
                    return sdileno(x);
            }
            return kolize(x);
        default:
            return kolize(x);
        }
    }
    return kKontrolaVolno;
}

// Leave of half days leaves a day whose rest is below half of it as taken.
bool kontrolaDovolenaPul(const CBoMesicKontext* kontext, quint16 kod)
{
    const quint8 vypocet = kontext->GetSlozkyStav().GetVypocet(kod);
    return vypocet == Vypocet::INT_DOV_MINZKPUL || vypocet == Vypocet::INT_KRATD_MINZKPUL;
}

qint32 kontrolaUvazekDne(const CBoMesicKontext* kontext, int vysledek, quint16 kod,
                         qint16 prvniCelkem, qint16 posledniCelkem, qint16 prvniZbyva,
                         qint16 posledniZbyva)
{
    // These codes never get a working-time message, whatever minutes are left.
    if (kod >= 2300 && kod <= 2499)
        return 0;
    if (kontrolaDovolenaPul(kontext, kod)) {
        // With 480 minutes in total, 200 left is below 240 and becomes 0, so the day counts as
        // used up; exactly 240 left stays.
        if (prvniZbyva < prvniCelkem / 2)
            prvniZbyva = 0;
        if (posledniZbyva < posledniCelkem / 2)
            posledniZbyva = 0;
    }
    // The first comparison shows that something was taken. A day without working time has 0 in
    // total and 0 left and must not be reported; 480 in total with 0 left is.
    const bool prvni = prvniZbyva < prvniCelkem && prvniZbyva <= 0;
    const bool posledni = posledniZbyva < posledniCelkem && posledniZbyva <= 0;
    const bool dotaz = vysledek == kKontrolaSdilenoDotaz;
    // Both days are tested before the single ones, otherwise the combined code could never be
    // returned.
    if (prvni && posledni)
        return dotaz ? 10127 : 15210;
    if (prvni)
        return dotaz ? 10125 : 15208;
    if (posledni)
        return dotaz ? 10126 : 15209;
    return 0;
}

} // namespace

int CBoPomerMes::NajdiKolizi(const CBoPracMes& pracMes, const CAoObdobi&, quint16 kod,
                             quint16 cisloObj, const COleDateTime& od, const COleDateTime& do_,
                             qint16& prvniCelkem, qint16& posledniCelkem, qint16& prvniZbyva,
                             qint16& posledniZbyva, std::size_t start, COleDateTime* kolizeOd,
                             COleDateTime* kolizeDo) const
{
    // The month comes from `pracMes`; the period parameter is not used. The braces bind the
    // caller's four minute variables, so the walk changes them directly.
    KontrolaPruchod pruchod(*this, pracMes.GetObdobi(), kod, cisloObj, od, do_,
                            {prvniCelkem, posledniCelkem, prvniZbyva, posledniZbyva}, kolizeOd,
                            kolizeDo);
    return pruchod.Projdi(start);
}

// The same walk with the month given directly and without reporting the dates of a collision.
int CBoPomerMes::NajdiKolizi2(const CAoObdobi& obdobi, quint16 kod, quint16 cisloObj,
                              const COleDateTime& od, const COleDateTime& do_, qint16& prvniCelkem,
                              qint16& posledniCelkem, qint16& prvniZbyva, qint16& posledniZbyva,
                              std::size_t start) const
{
    KontrolaPruchod pruchod(*this, obdobi, kod, cisloObj, od, do_,
                            {prvniCelkem, posledniCelkem, prvniZbyva, posledniZbyva}, nullptr,
                            nullptr);
    return pruchod.Projdi(start);
}

// Returns 0 when the interval may be entered, otherwise a message code. It prepares the minutes of
// the edge days, lets the walk reduce them and then translates the result.
qint32 CBoPomerMes::KontrolaIntervalu(const CBoPracMes& pracMes, const CAoObdobi& obdobi,
                                      quint16 kod, quint16 cisloObj, const COleDateTime& od,
                                      const COleDateTime& do_, qint16& prvniCelkem,
                                      qint16& posledniCelkem, qint16& prvniZbyva,
                                      qint16& posledniZbyva, COleDateTime* kolizeOd,
                                      COleDateTime* kolizeDo) const
{
    // The length is checked only when both dates are valid. This return comes before the outputs
    // are reset, so they keep the caller's values.
    if (PomerMesNeprit::IsPlatne(od) && PomerMesNeprit::IsPlatne(do_) &&
        GetRozdilDnu(do_, od) > kKontrolaMaxDnu)
        return 15242;
    if (kolizeOd)
        *kolizeOd = InitDatumNull();
    if (kolizeDo)
        *kolizeDo = InitDatumNull();
    prvniCelkem = posledniCelkem = prvniZbyva = posledniZbyva = 0;
    const CAoObdobi& mesic = pracMes.GetObdobi();
    // Minutes are prepared only when the interval starts in the month; otherwise both pairs stay
    // 0, including the last day's.
    if (IsDatumInObdobi(od, mesic)) {
        if (PomerMesNeprit::IsPracDen(*this, od, kod))
            prvniCelkem = prvniZbyva = qint16(PomerMesNeprit::GetHodinyDne(*this, od, kod));
        // A one-day interval has its figures only in the first-day pair, so the same day is not
        // counted twice. An interval ending in another month gets no last-day minutes.
        if (!IsDatumEqual(do_, od) && IsStejnyMesic(od, do_) &&
            PomerMesNeprit::IsPracDen(*this, do_, kod))
            posledniCelkem = posledniZbyva = qint16(PomerMesNeprit::GetHodinyDne(*this, do_, kod));
    }
    const int vysledek =
        NajdiKolizi(pracMes, obdobi, kod, cisloObj, od, do_, prvniCelkem, posledniCelkem,
                    prvniZbyva, posledniZbyva, 0, kolizeOd, kolizeDo);
    switch (vysledek) {
    case kKontrolaKolize:
        return 15204;
    case kKontrolaKolizeDotaz:
        return 10123;
    case kKontrolaSdileno:
    case kKontrolaSdilenoDotaz:
        return kontrolaUvazekDne(FindKontext(), vysledek, kod, prvniCelkem, posledniCelkem,
                                 prvniZbyva, posledniZbyva);
    default:
        return 0;
    }
}

// Uses the walk only for its subtractions and ignores its result. `celkem` stays the full working
// time and `zbyva` is what the visited absences leave; absences after the point where the walk
// stops are not subtracted.
void CBoPomerMes::GetZbytekPrvnihoDne(const CAoObdobi& obdobi, quint16 kod, quint16 cisloObj,
                                      const COleDateTime& od, const COleDateTime& do_,
                                      qint16& celkem, qint16& zbyva) const
{
    qint16 posledniCelkem = 0, posledniZbyva = 0;
    celkem = zbyva = 0;
    if (IsDatumInObdobi(od, obdobi) && PomerMesNeprit::IsPracDen(*this, od, kod))
        celkem = zbyva = qint16(PomerMesNeprit::GetHodinyDne(*this, od, kod));
    NajdiKolizi2(obdobi, kod, cisloObj, od, do_, celkem, posledniCelkem, zbyva, posledniZbyva, 0);
}

void CBoPomerMes::GetZbytekPoslednihoDne(const CAoObdobi& obdobi, quint16 kod, quint16 cisloObj,
                                         const COleDateTime& od, const COleDateTime& do_,
                                         qint16& celkem, qint16& zbyva) const
{
    qint16 prvniCelkem = 0, prvniZbyva = 0;
    celkem = zbyva = 0;
    // For a one-day interval both outputs stay 0, because its minutes belong to the first day.
    if (IsDatumInObdobi(do_, obdobi) && !IsDatumEqual(do_, od) && IsStejnyMesic(od, do_) &&
        PomerMesNeprit::IsPracDen(*this, do_, kod))
        celkem = zbyva = qint16(PomerMesNeprit::GetHodinyDne(*this, do_, kod));
    // The outputs go into the last-day places, while the first day's minutes are local zeros from
    // which the walk subtracts nothing.
    NajdiKolizi2(obdobi, kod, cisloObj, od, do_, prvniCelkem, celkem, prvniZbyva, zbyva, 0);
}

void CBoPomerMes::GetCasyNeprPred(const CAoObdobi& obdobi, const CBoNeprS& neprit, qint16& celkem,
                                  qint16& zbyva) const
{
    celkem = zbyva = 0;
    // The walk reads the context, so without one the zeros set above are the answer.
    if (!FindKontext())
        return;
    // Passing the absence's own number leaves it out of the walk, so `zbyva` shows the time left
    // by the others.
    GetZbytekPrvnihoDne(obdobi, neprit.kod, neprit.cislo_obj, neprit.zacatek, neprit.konec, celkem,
                        zbyva);
}

void CBoPomerMes::GetCasyNeprPo(const CAoObdobi& obdobi, const CBoNeprS& neprit, qint16& celkem,
                                qint16& zbyva) const
{
    celkem = zbyva = 0;
    if (!FindKontext())
        return;
    GetZbytekPoslednihoDne(obdobi, neprit.kod, neprit.cislo_obj, neprit.zacatek, neprit.konec,
                           celkem, zbyva);
}

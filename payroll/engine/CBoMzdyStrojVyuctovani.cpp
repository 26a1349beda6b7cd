// The pay run of the open employee: closing month B, carrying what continues into month C,
// the reminders of the computation's message list and saving both months together.

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoDanRok.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPerson.h"
#include "common/CAoPracovnik.h"
#include "common/CAoRodinaS.h"
#include "common/Datum.h"
#include "common/MesicniPriznaky.h"
#include "common/RodneCislo.h"
#include "db/CDaoException.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "db/CDaoZulpasDbs.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestVyuctZmeny.h"
#include "payroll/base/CBoZpracovaniStroj.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/core/StavTabulky.h"
#include "payroll/relation/PomerPlatovyStupen.h"
#include "payroll/rules/CBoPreteceniPolozky.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "payroll/rules/VymZakladStat.h"
#include "platform/COleDateTimeInline.h"
#include "platform/COleDateTimeSpan.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <list>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Closes month B for the open employee and opens month C in one transaction. ZpracujPracovnika
// copies B as entered, computes it, collects its totals and lets PrevodDoDalsihoMesice fill C from
// the copy and the result. C is computed while B waits unsaved, then B is saved, and C is computed
// again only if that save changed its inputs. The Prevod methods each carry one group of items
// into m_mesic, which by then is already month C. Messages for the user are written along the way,
// and a failure drops the employee and rolls everything back.
constexpr quint16 kVyuctSeznam = 17;
constexpr quint16 kVyuctData = 13;
// This bit of informace marks an item that continues into the next month.
constexpr quint16 kVyuctPrenos = 0x0080;

COleDateTime vyuctPrvniDen(const CAoObdobi& obdobi)
{
    COleDateTime datum;
    datum.SetDate(obdobi.rok, obdobi.mesic, 1);
    return datum;
}

// An unset or invalid date belongs to no month, so empty date fields never cause a message.
bool vyuctVObdobi(const COleDateTime& datum, const CAoObdobi& obdobi)
{
    return datum.GetStatus() == COleDateTime::valid && datum.GetYear() == obdobi.rok &&
           datum.GetMonth() == obdobi.mesic;
}

// A carried item: origin 0 and sequence number 0, numbered by the target list.
CBoMzdaS vyuctNova(const CBoMzdaS& zdroj)
{
    CBoMzdaS kopie = zdroj;
    kopie.odkud = 0;
    kopie.cislo = 0;
    return kopie;
}

// Items of another origin are left behind even when they carry the mark.
bool vyuctOznacena(const CBoMzdaS& polozka)
{
    return polozka.odkud == 0 && (polozka.informace & kVyuctPrenos) != 0;
}

// The tail of the leave message by the count of half days.
QString vyuctDovolenaKonec(qint32 n)
{
    // The count is in half days, and Czech needs different words by number: 1 gives half a day, 2
    // one day, 4 " 2 dny", 5 " 2 a půl dne" and 10 " 5 dnů". The odd counts have to be handled
    // before the whole days.
    if (n == 1)
        return QStringLiteral(" půl dne loňské dovolené");
    const qint32 dny = n / 2;
    if (n % 2 != 0)
        return QStringLiteral(" %1 a půl dne loňské dovolené").arg(dny);
    if (dny == 1)
        return QStringLiteral(" jeden den loňské dovolené");
    if (dny > 4)
        return QStringLiteral(" %1 dnů loňské dovolené").arg(dny);
    return QStringLiteral(" %1 dny loňské dovolené").arg(dny);
}

// The base of a state-paid person carried from month b into month c: changed only at the
// turns of the statutory base, and only when it was the base valid in month b.
qint32 vyuctPrevodZakladu(qint32 zaklad, const CAoObdobi& b, const CAoObdobi& c)
{
    // The first group of turns uses GetVymZakladStat and the older one GetVymZakladStat04. Closing
    // 12/2006 with the base valid then gives the base of 1/2007, while a different amount is
    // carried unchanged.
    const bool nova = (b.mesic == 12 && (b.rok == 2006 || b.rok == 2009));
    const bool stara = (b.rok == 2004 && b.mesic >= 7) ||
                       (b.mesic == 12 && (b.rok == 2003 || b.rok == 2002)) ||
                       (b.rok == 2001 && b.mesic == 6);
    if (nova && zaklad == GetVymZakladStat(b))
        return GetVymZakladStat(c);
    if (stara && zaklad == GetVymZakladStat04(b))
        return GetVymZakladStat04(c);
    return zaklad;
}

// Lists of different length are unequal, and so are the same entries in another order.
template <class T> bool vyuctStejne(const std::list<T>& a, const std::list<T>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const T& x, const T& y) { return x.IsEqual(y); });
}

// What saving the closed month may change of the employee that the current month's
// computation reads: the save resolves temporary ids, drops emptied addresses, marks the
// record complete and settles the engine's state. Taken before and after the save; equal,
// the save changed none of it.
struct VyuctUdajePracovnika
{
    // The snapshot is built by position in ZpracujPracovnika, so the order of these fields must
    // match the order of the values there.
    CAoPracovnik pracovnik;
    CAoPerson person;
    std::list<CAoAdresa> adresy;
    std::list<CAoBankSpojeni> bankSpojeni;
    std::list<CAoDanRok> danRoky;
    qint32 id = 0;
    quint8 stav = 0;
    qint16 krokPomer = 0;
    std::size_t minulychMesicu = 0;

    bool IsEqual(const VyuctUdajePracovnika& o) const
    {
        // The plain numbers are compared first, so the records and lists are walked only when
        // those agree.
        return id == o.id && stav == o.stav && krokPomer == o.krokPomer &&
               minulychMesicu == o.minulychMesicu && pracovnik.IsEqual(o.pracovnik) &&
               person.IsEqual(o.person) && vyuctStejne(adresy, o.adresy) &&
               vyuctStejne(bankSpojeni, o.bankSpojeni) && vyuctStejne(danRoky, o.danRoky);
    }
};

} // namespace

// Without data access or a connection the message is dropped silently. A default date means a
// message tied to no day.
void CBoMzdyStroj::ZapisZpravuVyuctovani(const QString& text, const COleDateTime& datum)
{
    CDaoZulpasDataSestavy* data = GetKontext().GetData<CDaoZulpasDataSestavy>();
    if (!data || !data->GetConnection())
        return;
    // A message written while the list is closed would be lost: the list is opened for it
    // (keeping the messages it has) and closed again.
    const bool otevreny = data->GetConnection()->GetVyuctZmeny().IsOpen();
    if (!otevreny)
        data->BeginVyuctZmeny(kVyuctSeznam, kVyuctData, false);
    data->AddVyuctZmena(kVyuctSeznam, text, datum);
    if (!otevreny)
        data->EndVyuctZmeny(kVyuctData);
}

// Returns 1 when both months are stored, or 0 with the reason in chyba. The totals in vystup are
// added up before the saves, so they hold good only together with a result of 1.
int CBoMzdyStroj::ZpracujPracovnika(CBoVyuctovaniPracovnika& vystup, QString* chyba)
{
    vystup = CBoVyuctovaniPracovnika{};
    CDaoZulpasDataSestavy& data = *GetKontext().GetData<CDaoZulpasDataSestavy>();
    const CAoObdobi obdobiB = m_mesic.GetObdobi();
    const CAoObdobi obdobiC = obdobiB.GetNext();
    // The id is kept aside because the employee may have to be opened again after the engine has
    // been reset below.
    const qint32 id = m_pracovnikId;
    // Month C is computed as the current month before the firm's current period moves there.
    const CBoMesicKontext kontextC = GetKontext().ProAktualni(obdobiC);
    // Held while the engine works for month C and released before anything is done for B or the
    // employee is dropped.
    std::optional<KontextMesice> pouzitiC;

    // Whatever fails, the engine drops the employee unsaved: the transaction that held both
    // months was rolled back.
    const auto obnovit = [&] {
        ResetPracovnik();
        ClearCache();
    };

    try {
        // Nothing is kept until Commit at the very end, so an exception from any step undoes both
        // months.
        CDaoTransScopeGuard scope(data.GetTransScope());
        // The computation below rewrites m_mesic, and the carry needs the items as they were
        // before it: zdroj holds them, vysledek later holds the computed amounts.
        CBoPracMes zdroj(m_mesic);
        const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();

        // The code tables of the kinds of relation changed with 2009.
        if (obdobiB.rok < 2009 && obdobiC.rok >= 2009) {
            for (CAoPracPomerS& pomer : m_pomery) {
                // The remainder removes multiples of 50 from the kind before the 2009 code is
                // looked up, so 57 becomes 7.
                const quint8 k = quint8(pomer.druh % 50);
                pomer.druh = k;
                pomer.druh07 = MapDruhNaDruh09(k);
            }
        }

        for (CAoPracPomerS& pomer : m_pomery) {
            CBoPomerMes* pm = m_mesic.FindPomer(pomer.cislo_pp);
            const qint8 s = pomer.GetStavObdobi(obdobiB);
            if (s == -2) {
                // A relation not yet begun keeps no item in the month.
                if (pm)
                    pm->Clear();
                continue;
            }
            // A relation that had already ended keeps its filled items, but loses the empty ones
            // and any absence reaching from month C on.
            if (s == -1) {
                if (pm) {
                    pm->RemovePrazdnePolozky(slozky);
                    pm->RemoveNepritOd(obdobiC);
                }
                continue;
            }
            if (s == 2 || s == 3)
                ZapisZpravuVyuctovani(QStringLiteral("konec pracovního poměru ") + pomer.pompopis,
                                      pomer.prackon);
            quint8 stupen = 0;
            QString zprava;
            // Two steps of time are looked at, from B to C and from C to the month after, so a
            // rise in the pay grade step is announced ahead. Each message is dated to the first
            // day of the month in which the change applies.
            if (ZmenaPlatovehoStupne(pomer, GetKontext().GetTarifStav(), zprava, obdobiB, obdobiC,
                                     stupen))
                ZapisZpravuVyuctovani(zprava, vyuctPrvniDen(obdobiC));
            zprava.clear();
            const CAoObdobi poC = obdobiC.GetNext();
            if (ZmenaPlatovehoStupne(pomer, GetKontext().GetTarifStav(), zprava, obdobiC, poC,
                                     stupen))
                ZapisZpravuVyuctovani(zprava, vyuctPrvniDen(poC));
            if (pm)
                pm->RemoveNepritOd(obdobiC);
        }

        // The month being closed keeps only what its relations' position allows, and its
        // health insurers' start and end marks are closed before it is computed and stored.
        const qint32 stavB = GetStavPomeruObdobi(obdobiB);
        // The clean-up needs the relations' state in month B and has to come before the
        // computation, which would otherwise still work with the deductions it removes.
        m_mesic.UklidSrazky(slozky, stavB, qint8(stavB));
        m_mesic.ComputeMzda(*m_vlastniKroky, 1);
        // The deductions of the closed month that did not get their amount are told.
        for (const QString& zprava : FormatNesrazeneSrazky(m_mesic))
            ZapisZpravuVyuctovani(zprava, COleDateTime());

        vystup.utvar = m_mesic.GetUtvar();
        for (const CBoMzdaS& p : m_mesic.m_dane) {
            switch (p.kod) {
            case 3008:
            case 3070:
            case 3075:
                // These items count in full in all the tax columns. The columns differ only by the
                // items below.
                for (qint32& d : vystup.dan)
                    d += p.hodnota;
                break;
            case 3010: {
                // The columns take the item at different stages. With hodnota 1000, pocjed 100 and
                // pocdal 200, m is 700, and the four columns get 700, 700, 900 and 1000.
                const qint32 m = p.hodnota - p.pocjed - p.pocdal;
                vystup.dan[0] += m;
                vystup.dan[1] += m;
                vystup.dan[2] += m + p.pocdal;
                vystup.dan[3] += m + p.pocdal + p.pocjed;
                break;
            }
            case 3013: {
                qint32 d = p.pocdal;
                qint32 e = p.hodnota - p.pocdal;
                if (p.informace & 0x04) {
                    // A negative part is set against a positive one. With d -300 and e 100, d
                    // becomes -200, and with e 500 the sum is above zero and both end as 0. The
                    // first column is never touched by this item.
                    if (p.odkud == 0 && d < 0 && e > 0) {
                        d = d + e < 1 ? d + e : 0;
                        e = 0;
                    }
                    vystup.dan[1] += d;
                    vystup.dan[2] += d + e;
                    vystup.dan[3] += d + e;
                } else {
                    vystup.dan[1] += p.hodnota;
                    vystup.dan[2] += p.hodnota;
                    vystup.dan[3] += p.hodnota;
                }
                break;
            }
            case 3076:
                vystup.dan[3] += p.hodnota;
                break;
            case 3009:
            case 3011:
            case 3012:
                vystup.srazkova += p.hodnota;
                break;
            case 3016:
            case 3019:
                vystup.socialni += p.hodnota;
                break;
            case 3025:
                vystup.zdravotni += p.hodnota;
                break;
            default:
                break;
            }
        }

        UlozPrijmyMes(m_mesic, false);
        PridejPrijmySSP(m_mesic, false);
        // The disabled-employee quota of B's year (its row made when missing) takes the month
        // into its range and the month's rows of the relations.
        if (CAoStavZpsSum* kvota = GetKontext().GetStavZps().ZajistitRok(true, obdobiB.rok, 0)) {
            // The quota row lives in memory and is not covered by the transaction, which is why
            // the failure path below loads it again.
            kvota->AccumulateItem(true, GetKontext().GetStavDefault().GetPracDoba(obdobiB.rok, 480),
                                  obdobiB.mesic, obdobiB.mesic, 0, {});
            AddOzpMesicZRadku(obdobiB, *kvota, true);
        }

        // The months pass on by moves: the one they leave is cleared as the month to fill.
        CBoPracMes vysledek(std::move(m_mesic));
        // The context of C must be in force before the carry, because the carry and the
        // computation read the tables through it.
        pouzitiC.emplace(this, kontextC);
        m_mesic.SetObdobi(obdobiC);
        PrevodDoDalsihoMesice(zdroj, vysledek);
        m_mesic.ComputeMzda(*m_vlastniKroky, 0);

        // Reminders for month C.
        const qint32 stavC = GetStavPomeruObdobi(obdobiC);
        // Reminders are skipped when no relation is in a state from 0 to 3 in month C.
        if (stavC >= 0 && stavC <= 3) {
            if (stavC == 0 || stavC == 2)
                HlaseniKonceOdpoctu(obdobiC);
            const COleDateTime narozeni = DatumFromRodneCislo(m_pracovnik.rodne_cislo);
            if (narozeni.GetStatus() == COleDateTime::valid) {
                const int rok = narozeni.GetYear() + 60;
                const int mesic = narozeni.GetMonth();
                // The day is capped at the length of the target month, so a birthday on 29
                // February still gives a valid date in a year without that day.
                const int den = std::min(narozeni.GetDay(), GetPocetDnuMesice(rok, mesic));
                COleDateTime vek;
                vek.SetDate(rok, mesic, den);
                if (vyuctVObdobi(vek, obdobiC))
                    ZapisZpravuVyuctovani(QStringLiteral("dovršen věk 60 let"), vek);
            }
            if (vyuctVObdobi(m_pracovnik.duchod_spl, obdobiC))
                ZapisZpravuVyuctovani(QStringLiteral("dovršen věk odchodu do důchodu"),
                                      m_pracovnik.duchod_spl);
        }
        for (CAoPracPomerS& pomer : m_pomery) {
            if (pomer.logicky_neuplny != 0)
                continue;
            const qint8 s = pomer.GetStavObdobi(obdobiC);
            if (s == 2 || s == 3)
                ZapisZpravuVyuctovani(QStringLiteral("konec pracovního poměru ") + pomer.pompopis,
                                      pomer.prackon);
            // From October to December the leftover is announced with each closing, as long as
            // some of last year's leave remains.
            if (obdobiC.mesic >= 10) {
                const qint32 n = pomer.ComputeDovRok(obdobiC);
                if (n > 0)
                    ZapisZpravuVyuctovani(
                        QStringLiteral("Nevyčerpaná loňská dovolená, v pracovním poměru %1 zbývá")
                                .arg(pomer.pompopis) +
                            vyuctDovolenaKonec(n),
                        COleDateTime());
            }
            CBoPomerMes* pm = m_mesic.FindPomer(pomer.cislo_pp);
            if (!pm)
                continue;
            const auto& neprit = pm->m_neprit;
            for (auto it = neprit.begin(); it != neprit.end(); ++it) {
                // The hundreds digit selects the kinds of absence whose end is announced: 2105
                // gives 1 and is taken, 2305 gives 3 and is not. Codes 2502 and 2503 are excluded
                // although their digit is 5.
                const quint16 sto = quint16((it->kod / 100) % 10);
                if ((sto != 1 && sto != 5) || it->kod == 2502 || it->kod == 2503 ||
                    !vyuctVObdobi(it->konec, obdobiC))
                    continue;
                // An absence ending on the month's last day may go on as a new row. If one of the
                // same code starts the very next day, no return is announced. The inner loop ends
                // at the first later start, so it relies on rows sorted by their beginning.
                if (it->konec.GetDay() == GetPocetDnuMesice(obdobiC.rok, obdobiC.mesic)) {
                    const COleDateTime dalsiDen = it->konec + COleDateTimeSpan(1, 0, 0, 0);
                    bool pokracuje = false;
                    for (auto dalsi = std::next(it); dalsi != neprit.end(); ++dalsi) {
                        if (dalsi->zacatek > dalsiDen)
                            break;
                        if (dalsi->kod == it->kod && dalsi->zacatek == dalsiDen) {
                            pokracuje = true;
                            break;
                        }
                    }
                    if (pokracuje)
                        continue;
                }
                ZapisZpravuVyuctovani(QStringLiteral("návrat z ") + slozky.GetNazev(it->kod) +
                                          QStringLiteral(" v pracovním poměru ") + pomer.pompopis,
                                      it->konec);
                // At most one return is announced for a relation.
                break;
            }
        }

        // Month B is stored first, then month C becomes the processed month.
        CBoPracMes mesicC(std::move(m_mesic));
        pouzitiC.reset();
        m_mesic = std::move(vysledek);
        m_mesic.SetObdobi(obdobiB);
        const auto udaje = [this] {
            return VyuctUdajePracovnika{m_pracovnik,   m_person,    m_adresy,
                                        m_bankSpojeni, m_danRoky,   m_pracovnikId,
                                        m_stav,        m_krokPomer, m_cache.size()};
        };
        // Taken right before the save, so that the comparison after it shows just what the save
        // itself changed.
        const VyuctUdajePracovnika predUlozenim = udaje();
        if (!SavePracovnik(0, true))
            throw std::runtime_error(QStringLiteral("měsíc %1/%2 nebyl uložen")
                                         .arg(obdobiB.mesic)
                                         .arg(obdobiB.rok)
                                         .toStdString());
        // Month C was computed above from the same inputs unless the save changed one of
        // them. The save writes the user indicators and takes them as their reference, which
        // the computation does not read; only the indicators' recalculation after a save (the
        // hook) may change what it reads. The history months the save clears are read only
        // while a past period is selected.
        bool spocitatZnovu =
            bool(m_uuPrepocet) || kontextC.IsMinuleObdobi() || !udaje().IsEqual(predUlozenim);
        ClearMesice(0);

        pouzitiC.emplace(this, kontextC);
        m_mesic.SetObdobi(obdobiC);
        // The reference month moves to C together with the working month, so the next save
        // compares and stores under the right period.
        m_mesicRef.SetObdobi(obdobiC);
        // The employee's processed period advances only after B has been stored.
        m_pracovnik.pocitane_obdobi = obdobiC;
        m_mesic = std::move(mesicC);
        m_mesic.SetObdobi(obdobiC);
        // On entering April 2009, code 102 in the low byte of tarzv_kod is replaced by 3072. This
        // changes an input of the computation, so C must be computed again.
        if (obdobiC.rok == 2009 && obdobiC.mesic == 4) {
            for (CAoPracPomerS& pomer : m_pomery) {
                if (pomer.logicky_neuplny == 0 && (pomer.tarzv_kod & 0xFF) == 102) {
                    pomer.tarzv_kod = 3072;
                    spocitatZnovu = true;
                }
            }
        }
        if (spocitatZnovu)
            m_mesic.ComputeMzda(*m_vlastniKroky, 0);
        if (!SavePracovnik(0, false))
            throw std::runtime_error(QStringLiteral("měsíc %1/%2 nebyl uložen")
                                         .arg(obdobiC.mesic)
                                         .arg(obdobiC.rok)
                                         .toStdString());
        ResetPracovnik();

        // Closing July 2009 adds a recalculation of the months since January. It needs the
        // employee opened afresh with both months stored, so it comes after the reset but still
        // inside the transaction.
        if (obdobiC.rok == 2009 && obdobiC.mesic == 8) {
            // The lock is this program's own; an opening refused now fails the employee, so
            // that the recalculation from January is never skipped silently.
            if (OpenPracovnik(id) != 0)
                throw std::runtime_error("přepočet od ledna 2009 nebyl proveden");
            const CAoObdobi leden(1, 2009);
            PrepocetMinulost(nullptr, false, &leden);
            if (!SavePracovnik(0, false))
                throw std::runtime_error("přepočet od ledna 2009 nebyl uložen");
            ResetPracovnik();
        }
        // The single commit covers month B, month C and the recalculation, so none of them is
        // stored without the others.
        scope.Commit();
    } catch (const CDaoProgramEnd&) {
        // The request to end the program is not an employee's error: the engine is cleaned up and
        // the exception goes on to the caller. The context is released first, as the engine is
        // reset outside it.
        pouzitiC.reset();
        obnovit();
        throw;
    } catch (const std::exception& e) {
        // An amount out of range says whose and, where it is known, which item; the name is
        // taken before the engine drops the employee.
        const QString text = FormatChybaVypoctu(e, FormatJmenoPracovnika(m_pracovnik));
        pouzitiC.reset();
        obnovit();
        // The quota rows the month added in memory went with the rolled-back transaction.
        StavTabulky::LoadStavOzp(GetKontext().GetStavZps());
        if (chyba)
            *chyba = text;
        return 0;
    }
    pouzitiC.reset();
    return 1;
}

// Expects m_mesic to be empty and already set to month C. zdroj is month B as entered and vysledek
// the same month computed. The employee's own items come first, then those of each complete
// relation, and the optional hooks run last in their group, when the rows they may extend are
// there.
void CBoMzdyStroj::PrevodDoDalsihoMesice(CBoPracMes& zdroj, const CBoPracMes& vysledek)
{
    const CAoObdobi obdobiC = m_mesic.GetObdobi();
    PrevodZarazeni(zdroj);
    const qint32 a = GetStavPomeruObdobi(obdobiC);
    PrevodPolozek6xxx(zdroj);
    // When all relations have ended by month C, no tax items are carried.
    if (a != -1)
        PrevodDanovychPolozek(zdroj);
    if (obdobiC.mesic == 1)
        PrepocetZapoctuPraxe();
    PrevodRocnihoRadku(zdroj, a);
    PrevodZaloh(zdroj, a);
    PrevodPreplatku(zdroj, vysledek);
    PrevodSrazek(zdroj, vysledek, a);
    for (auto pos = m_pomery.begin(); pos != m_pomery.end(); ++pos) {
        CAoPracPomerS& pomer = *pos;
        if (pomer.logicky_neuplny != 0)
            continue;
        // The relation's month is added before its items, as the carries below put their rows into
        // it.
        m_mesic.AddPomerMes(&pomer);
        const qint8 stav = pomer.GetStavObdobi(obdobiC);
        PrevodDovolene(zdroj, pos, stav);
        // A relation that has ended gets no wages or compensations, but the remaining carries
        // still run for it and decide by its state.
        if (stav != -1) {
            PrevodMezd(zdroj, pos);
            PrevodNahrad(zdroj, pos);
        }
        PrevodSouctu(zdroj, m_mesic, pos, zdroj.FindPomerIter(pomer.cislo_pp), 6063);
        PrevodPojistneho(zdroj, pos, stav);
        PrevodParametru(zdroj, pos);
        PrevodRozvrhu(zdroj, pos);
        PrevodNepritomnosti(zdroj, vysledek, pos);
        if (m_prevodPomeru)
            m_prevodPomeru(*this, pomer, zdroj, vysledek, stav);
    }
    PreplatkyPojistneho2008(zdroj);
    // The new month starts with empty indicators in the working data and in the reference alike,
    // so nothing counts as changed until a value is set.
    PrepareUUMesic(GetObdobiKod(obdobiC));
    if (m_prevodKonec)
        m_prevodKonec(*this, zdroj, vysledek);
}

// Makes one new assignment, item 6100 number 1, from at most two of the closed month. The first
// gives the department, while the later one, where present, gives pocjed and the cost objects.
void CBoMzdyStroj::PrevodZarazeni(const CBoPracMes& zdroj)
{
    const CBoMzdaS* a1 = nullptr;
    const CBoMzdaS* a2 = nullptr;
    for (const CBoMzdaS& p : zdroj.m_zarazeni) {
        if (p.odkud != 0)
            break;
        if (p.kod != 6100)
            continue;
        if (p.cislo == 1 && !a1)
            a1 = &p;
        else if (p.cislo == 2 && !a2) {
            a2 = &p;
            break;
        }
    }
    // Every month is expected to carry its assignment; without one there is nothing to carry.
    if (!a1)
        return;
    const bool planovany = (a1->informace & 0x200) != 0;
    // With bit 0x200 set, the department for the next month is in hodnota, otherwise it stays the
    // one in sazba.
    const qint32 d = planovany ? a1->hodnota : a1->sazba;
    // The new item always carries the transfer mark 0x80, so it continues into later months too.
    // With a first item of informace 0x4002, no second one and state 0, the flags end as 0x4092.
    quint16 n = quint16((a1->informace & 0x4000) | 0x80);
    // A planned department may belong to another group, so 0x4000 is worked out again and not
    // inherited.
    if (planovany) {
        if (GetKontext().GetCasovyStav().IsUtvarSkupina1(d))
            n |= 0x4000;
        else
            n &= ~0x4000;
    }
    const qint32 g = GetStavPomeruObdobi(zdroj.GetObdobi());
    if (!a2) {
        if (g == 0 || g == 1)
            n |= 0x10;
        n |= a1->informace & 0x02;
    } else {
        // With a second assignment, 0x10 is set only if its pocjed is filled, flagged by 0x04 and
        // really different from the first one.
        if (a2->pocjed != 0 && (a2->informace & 0x04) && a2->pocjed != a1->pocjed && g >= 0)
            n |= 0x10;
        n |= a2->informace & 0x02;
        if (!(a2->informace & 0x04))
            n |= 0x04;
    }
    const CBoMzdaS& u = a2 ? *a2 : *a1;
    CBoMzdaS nova(d, d, u.pocjed, 0, 0, 0, 0, 0, n, a1->relace_info, a1->infoauto, u.cislo_zdroj,
                  u.cislo_stred, u.cislo_cinnost, u.cislo_zakazka, 0, 6100, 1);
    AddMzda(nova, &m_mesic, false, false);
}

// Takes over all remaining items of origin 0, whether or not they have the transfer mark. Item
// 6100 is left out because PrevodZarazeni has made it already, and 6102 to 6105 are not carried.
void CBoMzdyStroj::PrevodPolozek6xxx(const CBoPracMes& zdroj)
{
    for (const CBoMzdaS& p : zdroj.m_zarazeni) {
        if (p.odkud != 0 || p.kod == 6100 || (p.kod >= 6102 && p.kod <= 6105))
            continue;
        AddMzda(vyuctNova(p), &m_mesic, false, false);
    }
}

void CBoMzdyStroj::PrevodDanovychPolozek(const CBoPracMes& zdroj)
{
    const CAoObdobi obdobiC = m_mesic.GetObdobi();
    // An end month is packed with the year in the low 16 bits and the month above it, so
    // 0x000607D8 is June 2008. Zero means no end, and an end in month C itself does not count as
    // over yet.
    const auto skoncila = [&](qint32 packed) {
        if (packed == 0)
            return false;
        const int rok = packed & 0xFFFF;
        const int mesic = (packed >> 16) & 0xFF;
        return CAoObdobi(quint8(mesic), quint16(rok)).IsBefore(obdobiC);
    };
    for (const CBoMzdaS& p : zdroj.m_dane) {
        if (!vyuctOznacena(p))
            continue;
        CBoMzdaS nova = vyuctNova(p);
        switch (p.kod) {
        case 3008:
            // Without a value in sazba the item is not carried; otherwise the setting goes on and
            // the month's amounts start from zero.
            if (p.sazba == 0)
                continue;
            nova.hodnota = 0;
            nova.pocjed = 0;
            nova.pocdal = 0;
            break;
        case 3010:
        case 3011:
        case 3030:
        case 3031:
        case 3032:
        case 3033:
            break;
        case 3012:
            nova.hodnota = 0;
            break;
        case 3014: {
            nova.pocjed = vyuctPrevodZakladu(p.pocjed, zdroj.GetObdobi(), obdobiC);
            // Item 3014 holds up to two entries: the first kind in the low byte of sazba with its
            // end in hodnota, the second kind in the next byte with its end in cislo_zakazka.
            const quint8 druha = quint8((p.sazba >> 8) & 0xFF);
            if (skoncila(p.hodnota)) {
                // With the first entry over, the item disappears unless a second one is still
                // running. The second then moves into the first place: sazba 0x0503 becomes 0x0005
                // and the second entry's fields are cleared.
                if (druha == 0 || skoncila(qint32(p.cislo_zakazka)))
                    continue;
                nova.hodnota = qint32(p.cislo_zakazka);
                nova.sazba = (p.sazba & qint32(0xFFFF0000)) | druha;
                nova.cislo_stred = p.cislo_cinnost;
                nova.cislo_zdroj = 0;
                nova.cislo_cinnost = 0;
                nova.cislo_zakazka = 0;
            } else if (druha != 0 && skoncila(qint32(p.cislo_zakazka))) {
                // Only the second entry has ended, so its kind and fields are cleared and the
                // first stays: 0x0503 becomes 0x0003.
                nova.sazba = p.sazba & qint32(0xFFFF00FF);
                nova.cislo_zdroj = 0;
                nova.cislo_cinnost = 0;
                nova.cislo_zakazka = 0;
            }
            break;
        }
        default:
            // Other tax items are results of the computation or of one month and are not taken
            // over, even when marked.
            continue;
        }
        AddMzda(nova, &m_mesic, false, false);
    }
}

void CBoMzdyStroj::PrepocetZapoctuPraxe()
{
    // The credited practice goes on with the new year of the current month.
    COleDateTime datum;
    int roky = 0;
    int dny = 0;
    GetZapocetLet(m_mesic.GetObdobi().rok, m_pracovnik.zapocet_datum, m_pracovnik.zapocet_roku,
                  m_pracovnik.zapocet_dnu, datum, roky, dny);
    // Without a valid date the computed years and days mean nothing, and the stored practice stays
    // as it was.
    if (datum.GetStatus() != COleDateTime::valid)
        return;
    m_pracovnik.zapocet_roku = quint8(roky);
    m_pracovnik.zapocet_dnu = qint16(dny);
    m_pracovnik.zapocet_datum = datum;
}

// Makes sure in every month that the tax row of C's year is requested, and in January fills it
// from last year's declaration. Deductions run to the last month with a living relation, and those
// that cannot go on are announced.
void CBoMzdyStroj::PrevodRocnihoRadku(const CBoPracMes& /*zdroj*/, qint32 stavPomeru)
{
    const CAoObdobi obdobiC = m_mesic.GetObdobi();
    const quint16 rok = obdobiC.rok;
    const CAoDanRok* puvodni = GetDanRok(quint16(rok - 1));
    const bool z = puvodni ? puvodni->zal_zuctovat : true;
    AddDanRokVlastni(rok, z);
    if (obdobiC.mesic != 1)
        return;
    const DanRokPos r = FindDanRokPos(rok);
    if (r == m_danRoky.end())
        return;
    // Codes 2 to 7 are dropped so that the loop below can build them again from last year's items,
    // while code 1 stays.
    r->polozky.remove_if([](const CAoProhlaseniPolozka& p) { return p.kod >= 2 && p.kod <= 7; });
    r->zal_zuctovat = z;
    r->mesic_zuctovani = 0;
    r->den_zuctovani = 0;
    // Without last year's row there is nothing to take over.
    CAoDanRok* r0 = GetDanRok(quint16(rok - 1));
    if (!r0)
        return;
    r0->hypoteka = 0;

    // The last month of the year in which not every relation has ended.
    CAoObdobi e(12, quint16(rok - 1));
    if (stavPomeru != -1) {
        e = obdobiC;
        // The end is moved forward while the next month of the year still has a running relation.
        // If the last one ends in May, e stops at May and l is 5.
        for (CAoObdobi dalsi = e.GetNext(); dalsi.rok == rok && GetStavPomeruObdobi(dalsi) != -1;
             dalsi = dalsi.GetNext())
            e = dalsi;
    }
    const int l = e.rok == rok ? e.mesic : 0;
    r->SetRezident(r0->dic_drezid, r0->stat_rezident, r0->rezidadr_id);
    if (l == 0) {
        // No relation reaches the new year, so the row gets just code 1 with no months and the
        // deductions are left out.
        StoreRocniPolozka(r, 1, 0, 0, 0, false, false);
        return;
    }
    const auto jmeno = [&](qint16 cislo) {
        const RodinaPos pos = FindPolozkaId(quint16(cislo));
        return pos == m_rodina.end() ? QString() : pos->FormatCeleJmeno();
    };
    // An empty argument is not compared, so the same test can look for a code alone, with its
    // number or with a person.
    const auto ma = [&](quint16 kod, std::optional<quint8> cislo, std::optional<qint16> osoba) {
        return std::any_of(r->polozky.begin(), r->polozky.end(), [&](const auto& p) {
            return p.kod == kod && (!cislo || p.cislo == *cislo) &&
                   (!osoba || p.cislo_prisl == *osoba);
        });
    };
    bool studentPokracuje = false;
    std::optional<qint16> skoncilStudent;
    // The loop reads a copy, so storing new items cannot disturb the walk.
    const std::list<CAoProhlaseniPolozka> polozky0 = r0->polozky;
    for (const CAoProhlaseniPolozka& x : polozky0) {
        // Each month takes two bits, so December is in bits 22 and 23. What held in December is
        // what continues, and 0 there means the deduction had already stopped.
        const int v = (x.obdobi >> 22) & 3;
        const auto w = [&](int n) { return SetMesicniPriznaky(0, 1, n, v); };
        switch (x.kod) {
        case 1:
            if (!ma(1, x.cislo, std::nullopt))
                StoreRocniPolozka(r, 1, 0, x.cislo_prisl, w(l), false, false);
            break;
        case 2:
        case 6: {
            if (ma(x.kod, std::nullopt, x.cislo_prisl) || v == 0)
                break;
            CAoObdobi q = e;
            const RodinaPos clen = FindPolozkaId(quint16(x.cislo_prisl));
            // A family member's own end date shortens the deduction, but only when it names a real
            // month and falls no later than the end of the relations.
            if (clen != m_rodina.end() && clen->sniz_dan.mesic >= 1 && clen->sniz_dan.mesic <= 12 &&
                !clen->sniz_dan.IsAfter(e))
                q = clen->sniz_dan;
            if (q.rok == rok) {
                StoreRocniPolozka(r, x.kod, 0, x.cislo_prisl, w(q.mesic), false, false);
                if (x.kod == 6)
                    studentPokracuje = true;
            } else if (q.rok < rok) {
                if (x.kod == 2)
                    ZapisZpravuVyuctovani(QStringLiteral("ukončen odpočet základu daně na ditě ") +
                                              jmeno(x.cislo_prisl),
                                          vyuctPrvniDen(obdobiC));
                else
                    skoncilStudent = x.cislo_prisl;
            }
            break;
        }
        case 7:
            // Code 7 is never carried into the new year; a loan still deducted in December is
            // announced as ended.
            if (!ma(7, std::nullopt, x.cislo_prisl) && v != 0)
                ZapisZpravuVyuctovani(QStringLiteral("ukončen odpočet základu daně na úvěr ") +
                                          jmeno(x.cislo_prisl),
                                      vyuctPrvniDen(obdobiC));
            break;
        case 3:
        case 4:
        case 5: {
            auto it = std::find_if(r->polozky.begin(), r->polozky.end(), [&](const auto& p) {
                return p.kod == x.kod && p.cislo == x.cislo;
            });
            if (it != r->polozky.end())
                it->obdobi = w(l);
            else if (v != 0)
                StoreRocniPolozka(r, x.kod, 0, x.cislo_prisl, w(l), false, false);
            break;
        }
        default:
            break;
        }
    }
    if (!studentPokracuje && skoncilStudent)
        ZapisZpravuVyuctovani(QStringLiteral("ukončen odpočet základu daně na studenta ") +
                                  jmeno(*skoncilStudent),
                              vyuctPrvniDen(obdobiC));
}

// Compares month C with the month before it and announces deductions that stop there. January has
// no previous month in the mask, so it gives no message here; the turn of the year is covered by
// PrevodRocnihoRadku.
void CBoMzdyStroj::HlaseniKonceOdpoctu(const CAoObdobi& obdobi)
{
    const CAoDanRok* r = GetDanRok(obdobi.rok);
    if (!r)
        return;
    const int m = obdobi.mesic;
    const auto hodnota = [](qint32 maska, int mesic) {
        // Two bits per month, with January lowest. A mask of 0x0F has the value 3 in January and
        // February and 0 in March, so the end is announced for March.
        return mesic < 1 ? 0 : (maska >> (2 * (mesic - 1))) & 3;
    };
    const auto jmeno = [&](qint16 cislo) {
        const RodinaPos pos = FindPolozkaId(quint16(cislo));
        return pos == m_rodina.end() ? QString() : pos->FormatCeleJmeno();
    };
    bool student = false;
    std::optional<qint16> skoncilStudent;
    for (const CAoProhlaseniPolozka& p : r->polozky) {
        const int c = hodnota(p.obdobi, m);
        const int pred = hodnota(p.obdobi, m - 1);
        if (p.kod == 2 && c == 0 && pred != 0)
            ZapisZpravuVyuctovani(QStringLiteral("ukončen odpočet základu daně na ditě ") +
                                      jmeno(p.cislo_prisl),
                                  vyuctPrvniDen(obdobi));
        else if (p.kod == 7 && c == 0 && pred != 0)
            ZapisZpravuVyuctovani(QStringLiteral("ukončen odpočet základu daně na úvěr ") +
                                      jmeno(p.cislo_prisl),
                                  vyuctPrvniDen(obdobi));
        else if (p.kod == 6) {
            if (c != 0)
                student = true;
            else if (pred != 0)
                skoncilStudent = p.cislo_prisl;
        }
    }
    // One student still deducted in this month is enough to suppress the message about another who
    // ended.
    if (!student && skoncilStudent)
        ZapisZpravuVyuctovani(QStringLiteral("ukončen odpočet základu daně na studenta ") +
                                  jmeno(*skoncilStudent),
                              vyuctPrvniDen(obdobi));
}

void CBoMzdyStroj::PrevodZaloh(const CBoPracMes& zdroj, qint32 stavPomeru)
{
    if (stavPomeru == -1)
        return;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    for (const CBoSrazkaS& p : zdroj.m_zalohy) {
        if (!vyuctOznacena(p))
            continue;
        CBoSrazkaS nova = p;
        nova.odkud = 0;
        nova.cislo = 0;
        const quint8 vypocet = slozky.GetVypocet(p.kod);
        // The advances themselves are paid anew each month, so codes 4000 and 4001 pass on without
        // amounts. The kinds below lose just the field that belongs to one month, and all others
        // are not carried.
        if (p.kod == 4000 || p.kod == 4001) {
            nova.hodnota = 0;
            nova.pocjed = 0;
            nova.pocdal = 0;
        } else if (vypocet == Vypocet::ZALOHY_DATPLUS) {
            nova.pocjed = 0;
        } else if (IsVypocet(vypocet, VypocetSkupina::PrispevekPojisteni)) {
            nova.hodnota = 0;
        } else {
            continue;
        }
        AddSrazka(nova, &m_mesic, false, false);
    }
}

void CBoMzdyStroj::PrevodPreplatku(const CBoPracMes& /*zdroj*/, const CBoPracMes& vysledek)
{
    // The money of the month is the totals' result (the relations' net pay with their
    // compensations and benefits, less the advances): the amount to pay out among the
    // deductions holds them too, so the net for deductions alone would see every compensation
    // as an overpayment.
    const qint64 n = vysledek.GetMesicSoucty(0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr, false);
    const qint64 d = vysledek.GetSrazkySoucet();
    // A surplus or an exact match leaves nothing to carry. With 5000 earned and 6200 deducted,
    // item 4004 of 1200 goes into month C as a debt, along with a message.
    if (n - d >= 0)
        return;
    CBoSrazkaS preplatek(CBoMzdaS(qint32(d - n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  vysledek.GetObdobi().mesic, 4004, 0));
    AddSrazka(preplatek, &m_mesic, false, false);
    ZapisZpravuVyuctovani(QStringLiteral("Přeplatek!"), COleDateTime());
}

// Carries the marked deductions with what is left of them after the closed month. What was really
// taken is read from the matching item of vysledek, while the settings come from zdroj. Once all
// relations have ended, only code 5099 goes on.
void CBoMzdyStroj::PrevodSrazek(const CBoPracMes& zdroj, const CBoPracMes& vysledek,
                                qint32 stavPomeru)
{
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const CAoObdobi obdobiC = m_mesic.GetObdobi();
    // A null result means the computed month has no such deduction, and the callers then count
    // nothing as taken.
    const auto stejna = [&](const CBoSrazkaS& p) -> const CBoSrazkaS* {
        for (const CBoSrazkaS& s : vysledek.m_srazky) {
            if (s.IsEqual(p))
                return &s;
        }
        return nullptr;
    };
    for (const CBoSrazkaS& p : zdroj.m_srazky) {
        if (!vyuctOznacena(p) || (stavPomeru == -1 && p.kod != 5099))
            continue;
        CBoSrazkaS nova = p;
        nova.odkud = 0;
        nova.hodnota = 0;
        qint32 zbyva = 0;
        switch (slozky.GetVypocet(p.kod)) {
        case Vypocet::SRAZKY_KCZBYVA:
        case Vypocet::SRAZKY_KCZBYVAUROK: {
            const CBoSrazkaS* r = stejna(p);
            // With 5000 left and 1500 taken, 3500 goes on; once all of it is taken the deduction
            // ends. The amount entered for the month moves to minhod, because hodnota was cleared
            // for the new computation.
            zbyva = p.pocjed - (r ? r->hodnota : 0);
            if (zbyva <= 0)
                continue;
            nova.minhod = p.hodnota;
            break;
        }
        case Vypocet::SRAZKY_PUJCKADO: {
            zbyva = p.pocjed;
            // This kind ends by date and not by remainder. A month outside 1 to 12 means that no
            // last month is set, and the deduction then continues.
            const bool prazdne = p.posledni.mesic < 1 || p.posledni.mesic > 12;
            if (!prazdne && p.posledni.IsBefore(obdobiC))
                continue;
            break;
        }
        case Vypocet::SRAZKY_SRAZKAOSR: {
            const CBoSrazkaS* r = stejna(p);
            zbyva = p.pocjed;
            // Current maintenance (kind 2, stored as such in bits 0x0E) has no total to pay
            // off: what the month took leaves its remainder alone and the order goes on.
            bool bezneVyzivne = false;
            if (r) {
                // Bits 0x30 decide whether the amount taken lowers the remainder: 0x20 and 0x30
                // do, 0x10 does unless it is current maintenance, and 0 does not. With 8000 left,
                // 3000 taken and 0x20, the item goes on with 5000.
                const quint16 b = r->informace & 0x30;
                bezneVyzivne = (r->informace & 0x0E) == 0x02;
                if (b == 0x20 || b == 0x30 || (b == 0x10 && !bezneVyzivne))
                    zbyva -= r->hodnota;
            }
            // Without a matching deduction and nothing left, the item ends here.
            if (!(zbyva > 0 || bezneVyzivne))
                continue;
            nova.minhod = p.hodnota;
            nova.exthod = 0;
            break;
        }
        default:
            // Other deductions have no remainder, so they go on with pocjed 0 and are computed
            // anew from their settings.
            zbyva = 0;
            break;
        }
        nova.pocjed = zbyva;
        AddSrazka(nova, &m_mesic, false, false);
    }
}

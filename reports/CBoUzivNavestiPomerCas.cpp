// The summed relation variables of working time, absences, headcounts and the relation's
// standing in the period: a relation month's values that add up over the employee's relations.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/PracovniDny.h"
#include "payroll/rules/PracovniDoba.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/DataMesice.h"
#include "reports/variables/DnyNepritomnosti.h"
#include "reports/variables/EvidencniStav.h"
#include "reports/variables/HodnotyPolozek.h"
#include "reports/variables/NepritomnostiPomeru.h"
#include "reports/variables/PredikatyPolozek.h"
#include "reports/variables/SlozkaValue.h"

#include <algorithm>
#include <array>

namespace {

// The relation is left out of the headcounts: an activity outside the registered headcount or
// an agreement on work activity.
bool IsPomerVynechany(const CAoPracPomerS& pomer)
{
    return IsPomerPriznak4(pomer) || pomer.IsDohodaPracCinnost();
}

// An agreement on work activity by the code table of the period's year.
bool IsDohodaPracCinnostObdobi(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    return obdobi.rok >= 2009 ? pomer.IsDohodaPracCinnost09() : pomer.IsDohodaPracCinnost();
}

// The worked time with the overtime, less the time planned on the public holidays of the month
// that no absence with summation-mask bit 0x20 covers, for a relation on a regular schedule;
// holidays longer than the worked time leave it as it is.
qint32 OdpracovanoBezSvatku(const CBoMesicKontext& kontext, const CBoPomerMes& mes,
                            const CAoObdobi& obdobi, qint32 odpracovano)
{
    quint8 druh = 0;
    quint8 volby = 0;
    mes.GetUvazek(&druh, nullptr, nullptr, nullptr, &volby);
    const bool pravidelny = druh <= 2 || (druh >= 10 && druh <= 12);
    if (!pravidelny || (HasPriznak1(volby) && IsRozvrhZvlastni(druh)))
        return odpracovano;
    std::array<qint32, 31> kPraci{};
    std::array<qint32, 31> absence{};
    if (!mes.GetDnyKalendare(kPraci, absence))
        return odpracovano;
    const CBoSlozkyStav& slozky = kontext.GetSlozkyStav();
    const CAoStavKonfig& konfig = kontext.GetKonfig();
    qint32 svatky = 0;
    for (const CAoSvatek* s = konfig.FindSvatek(obdobi); s; s = konfig.FindSvatek(obdobi, s)) {
        if (HasNepritomnost20Dne(s->datum, mes.m_neprit, obdobi, slozky))
            continue;
        svatky += kPraci[size_t(s->datum.GetDay() - 1)];
    }
    return svatky > 0 && svatky <= odpracovano ? odpracovano - svatky : odpracovano;
}

// The sickness codes the statistics count: incapacity 2300 to 2305 and 2400 to 2405.
bool IsKodNemociStat(quint16 kod)
{
    return (kod >= 2300 && kod <= 2305) || (kod >= 2400 && kod <= 2405);
}

} // namespace

qint32 CBoUzivNavesti::SumHodnotaStatPomer(quint32 maska, qint32 idNavesti,
                                           const CBoPomerMes& pomerMes)
{
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    qint32 suma = 0;
    const auto pridej = [&](const CBoMzdaS& p) {
        if ((p.odkud != 0 && m_pouzeVlastni) || (slozky.GetInfStatist(p.kod) & maska) == 0)
            return;
        const quint32 pole = slozky.GetDruhNavesti(p.kod, idNavesti);
        if (pole != 0)
            suma += GetHodnotaPolozky(pole, p, 0);
    };
    for (const CBoMzdaS& p : pomerMes.m_mzdy)
        pridej(p);
    for (const CBoMzdaS& p : pomerMes.m_polozky)
        pridej(p);
    for (const CBoMzdaS& p : pomerMes.m_neprit)
        pridej(p);
    return suma;
}

bool CBoUzivNavesti::GetHodnotaPomerSoucetCas(CAoHodnotaNavesti& v, qint32 id,
                                              const CAoArgNavesti& a,
                                              std::list<CAoPracPomerS>::iterator pos)
{
    CBoMzdyStroj& stroj = *a.stroj;
    CBoPomerMes& mes = *a.pomerMes;
    const CAoPracPomerS& pomer = *pos;
    const CAoObdobi& obdobi = GetObdobi();
    const bool q = GetMesicFlag(a.seznam, m_mesicFlag);
    const CAoVyberMesice vyber = a.seznam == 2 ? CAoVyberMesice{false, true} : CAoVyberMesice{q};
    const bool vse = a.oprava != 2;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const bool vynechany = IsPomerVynechany(pomer);
    const auto cislo = [&](qint32 hodnota) {
        m_pracCislo = hodnota;
        v = hodnota;
        return true;
    };
    const auto predikat = [&](PredikatPolozky p) {
        return TestNepritomnosti([&slozky, p](const CBoNeprS& n) { return p(slozky, n); });
    };

    qint32 odpracovano = 0;
    qint32 druha = 0;
    qint32 neodpracovano = 0;
    qint32 s1 = 0;
    qint32 s2 = 0;
    qint32 s3 = 0;
    mes.GetOdpracovano(&odpracovano, &druha, &neodpracovano, &s1, &s2, &s3, vse);
    std::array<qint32, 4> prescas{};
    mes.GetPrescasy(&prescas[0], &prescas[1], &prescas[2], &prescas[3], vse);
    const qint32 prescasCelkem = prescas[0] + prescas[1] + prescas[2] + prescas[3];
    const auto sumaNepritomnosti = [&](PredikatPolozky predikat) {
        return SumPolozkySlozky(obdobi, slozky, 3, mes.m_neprit, predikat, 2, 0,
                                quint8(qMin<quint16>(a.rozsah, 255)), a.oprava);
    };
    const auto prepocteny = [&](qint32 koef) {
        return RoundToInt(PrepocetUvazkem(koef, &mes, obdobi));
    };
    const COleDateTime posledni =
        InitDatum(obdobi.rok, obdobi.mesic, GetPocetDnu(obdobi.mesic, obdobi.rok));
    const auto posledniDen = [&](bool vylucovat) {
        return (vylucovat && vynechany) ? 0 : (IsPritomenPosledniDen(pomer, mes, obdobi) ? 1 : 0);
    };

    switch (id) {
    case 12029:
        return cislo(odpracovano + prescasCelkem);
    case 12030:
        return cislo(prescasCelkem);
    case 12141:
        return cislo(neodpracovano);
    case 12162:
        return cislo(odpracovano);
    case 13100:
        // The days of the month that count towards the additional salary.
        return cislo(100 * qint32(mes.GetDnyOdpracDalsi(obdobi, false)));
    case 12163:
        return cislo(prescas[0] + prescas[2]);
    case 12164:
        return cislo(prescas[1] + prescas[3]);
    case 12414:
    case 12478:
    case 12665:
    case 12686: {
        bool plati = true;
        if (id == 12414)
            plati = GetKoefEvidStavu(stroj, true, vyber, &pomer.cislo_pp) > 0;
        else if (id == 12665)
            plati = IsDohodaPracCinnostObdobi(pomer, obdobi);
        else if (id == 12686)
            plati = IsPomerVeStavu(stroj, pos, true, false, 3);
        return cislo(
            plati ? OdpracovanoBezSvatku(GetKontext(), mes, obdobi, odpracovano + prescasCelkem)
                  : 0);
    }
    case 12687:
        return cislo(IsPomerVeStavu(stroj, pos, true, false, 3) ? prescasCelkem : 0);
    case 12666:
    case 12667: {
        // The hours the survey counts as not worked: absences and the public holidays, those
        // of an excluded relation not at all; 12667 only the absences compensated by pay.
        const CBoPomerMes::RozborDnuCasy dny =
            vynechany ? CBoPomerMes::RozborDnuCasy() : mes.RozborDnu(obdobi);
        const qint64 hodnota = id == 12666
                                   ? qint64(dny.absence) + dny.svatky + dny.absenceSvatky
                                   : sumaNepritomnosti(IsNahrazovanaNepritomnostBez8) + dny.svatky;
        return cislo(qint32(std::max<qint64>(0, hodnota)));
    }
    case 12033: {
        CAoVyberSlozky w;
        w.rezim = 2;
        w.mesicFlag = m_mesicFlag;
        w.mesic = quint8(qMin<quint16>(a.rozsah, 255));
        w.oprava = a.oprava;
        w.seznam = a.seznam;
        return cislo(GetSlozkaValuePomer(obdobi, kIndexSazba, 2406, stroj, pos, w));
    }
    case 12035:
        return cislo(sumaNepritomnosti(IsNahrazovanaNepritomnost));
    case 12036:
        return cislo(sumaNepritomnosti(IsVypocetKcMinNe));
    case 12037:
        return cislo(sumaNepritomnosti(IsVypocetRodp) + sumaNepritomnosti(IsVypocetRodo));
    case 12032:
        return cislo(IsNovaNemoc(mes, GetKontext().GetObdobi()) ? 1 : 0);
    case 12034:
        return cislo(IsKodZacatek(mes, GetKontext().GetObdobi(), 2406, 2, 0) ? 1 : 0);
    case 12417:
    case 12418:
    case 12419:
    case 12420:
    case 12421:
        return cislo(pomer.IsDohodaProvedeni(obdobi)
                         ? 0
                         : GetPocetNovychPripaduPN(mes, id, &stroj, GetKontext().GetObdobi(),
                                                   GetKontext().GetObdobiDatZacatek()));
    case 12422:
    case 12423:
    case 12424:
    case 12425:
    case 12426:
        return cislo(pomer.IsDohodaProvedeni(obdobi) ? 0 : GetDnyPN(stroj, pos, q, id));
    case 12311: {
        if (vynechany)
            return cislo(0);
        const qint64 dny = GetDnyEvidPomer(stroj, pos, false);
        const qint64 tydne = qMax<qint32>(mes.GetUvazekTydne(), 0);
        const qint64 plna = qMax<qint32>(mes.GetStanPracDobaTydne(obdobi), 0);
        return cislo(plna == 0 ? 0 : RoundToInt(double(dny * tydne) / double(plna)));
    }
    case 12340:
        return cislo(SumHodnotaStatPomer(512, 13001, mes));
    case 12341:
        return cislo(SumHodnotaStatPomer(256, 13001, mes));
    case 12342:
        return cislo(SumHodnotaStatPomer(1024, 13001, mes));
    case 12343:
        return cislo(SumHodnotaStatPomer(0x4000, 13001, mes));
    case 12390:
        return cislo(GetKoefEvidPodilDny(stroj, pos, false, false, 3));
    case 12081:
    case 12391:
        if (id == 12081 && vynechany)
            return cislo(0);
        return cislo(prepocteny(GetKoefEvidPomer(stroj, pos, false, false, true, 3, vyber)));
    case 13143:
        if (vynechany)
            return cislo(0);
        return cislo(prepocteny(GetKoefEvidPomerPodil(stroj, pos, false, false, true, 3, vyber)));
    case 12318:
    case 12394:
        if (id == 12318 && vynechany)
            return cislo(0);
        return cislo(
            prepocteny(GetKoefEvidPomer(stroj, pos, false, false, true, 3, vyber, posledni)));
    case 13142:
        if (vynechany)
            return cislo(0);
        return cislo(
            prepocteny(GetKoefEvidPomerPodil(stroj, pos, false, false, true, 3, vyber, posledni)));
    case 12082:
    case 12392:
        return cislo(posledniDen(id == 12082));
    case 12136:
    case 12393:
        // Only a relation with a shorter working time.
        return cislo(mes.GetPomerUvazku() != 1.0 ? posledniDen(id == 12136) : 0);
    case 12427: {
        CBoPracMes* mesic = stroj.GetPracMes(vyber.prvni, nullptr, vyber.druhy);
        int pocet = 0;
        bool tento = false;
        for (auto p = stroj.m_pomery.begin(); mesic && p != stroj.m_pomery.end(); ++p) {
            const CBoPomerMes* jeho = FindPomerMesPomeru(*mesic, p);
            const qint8 stav = p->GetStavObdobi(obdobi);
            if (!jeho || IsPomerVynechany(*p) || stav < 0 || stav > 3 ||
                !IsPritomenPosledniDen(*p, *jeho, obdobi))
                continue;
            ++pocet;
            tento = tento || p->cislo_pp == pomer.cislo_pp;
        }
        return cislo(tento && pocet > 0 ? RoundToInt(1000.0 / pocet) : 0);
    }
    case 12454:
    case 12455:
    case 12456:
    case 12457:
    case 12458:
    case 12459: {
        static constexpr qint8 kStavy[] = {-2, -1, 0, 1, 2, 3};
        return cislo(pomer.GetStavObdobi(obdobi) == kStavy[id - 12454] ? 1 : 0);
    }
    case 12468:
    case 12469: {
        const COleDateTime& datum = id == 12468 ? pomer.praczac : pomer.prackon;
        return cislo(
            datum.GetStatus() == COleDateTime::valid && IsDatumInObdobi(datum, obdobi) ? 1 : 0);
    }
    case 12118:
        return cislo(HasDataPomer(stroj, pos, m_mesicFlag) ? 1 : 0);
    case 12661: {
        // The time not worked and what is missing of the month's working days at the daily
        // working time.
        qint32 dny = 0;
        mes.GetFondRezimu(obdobi, &dny);
        const qint32 chybi = qMax<qint32>(
            a.pomerMes->GetStanPracDobaDenne(obdobi) * dny - odpracovano - neodpracovano, 0);
        return cislo(neodpracovano + chybi);
    }
    case 12031:
        return cislo(
            SumCasNepritomnostiObdobi(mes.m_neprit, obdobi, predikat(IsSumace20), a.oprava));
    case 12348:
        return cislo(100 * GetDnyNepritomnostiRozpeti(mes, 0, 0, mes.m_neprit, obdobi,
                                                      predikat(IsNahrazovanaNepritomnostVlastni),
                                                      a.oprava));
    case 12349:
        return cislo(100 * GetDnyNepritomnostiRozpeti(mes, 0, 0, mes.m_neprit, obdobi,
                                                      predikat(IsDovolena), a.oprava));
    case 12330:
        return cislo(100 * mes.GetPocetDnuOdprac(0, 0, 0, 0, obdobi, false));
    case 12331: {
        int od = 0;
        int do_ = 0;
        GetRozpetiPomeru(pomer, obdobi, od, do_);
        return cislo(100 * mes.GetPocetDnuNeodprac(od, do_, 0, 0, obdobi, false));
    }
    case 12332:
    case 12396: {
        int od = 0;
        int do_ = 0;
        GetRozpetiPomeru(pomer, obdobi, od, do_);
        const TestNepritomnosti test =
            id == 12332
                ? TestNepritomnosti([](const CBoNeprS& n) { return IsKodNemociStat(n.kod); })
                : predikat(IsNepritomnostBez8);
        return cislo(
            100 * GetDnyNepritomnostiRozpeti(mes, od, do_, mes.m_neprit, obdobi, test, a.oprava));
    }
    case 12333: {
        const auto neplacene = [&](const CBoNeprS& n) {
            const quint8 v = slozky.GetVypocet(n.kod);
            return n.kod == 2500 || n.kod == 2501 || v == 199 || v == 79 || v == 76;
        };
        return cislo(
            100 * GetDnyNepritomnostiRozpeti(mes, 0, 0, mes.m_neprit, obdobi, neplacene, a.oprava));
    }
    case 12407:
    case 12408:
    case 12434:
    case 12435:
    case 12436:
    case 12437: {
        // The month's funds of the working time from the relation's shift calendar; those of
        // the statistics count only the days of the relation in the headcount.
        CBoPomerMes::FondDny dny{};
        qint32 rezim = 0;
        qint32 uvazek = 0;
        qint32 stanovena = 0;
        switch (id) {
        case 12407:
            mes.GetFondRezimuDny(obdobi, rezim, dny);
            return cislo(rezim);
        case 12408:
            mes.GetFondKalendareDny(obdobi, uvazek, dny);
            return cislo(uvazek);
        case 12434:
            mes.GetFondStanPracDoby(obdobi, stanovena, dny);
            return cislo(stanovena);
        case 12437:
            mes.GetFondStanPracDobyEvid(obdobi, stanovena, dny, true);
            return cislo(stanovena);
        default:
            mes.GetFondKalendareEvid(obdobi, uvazek, dny, true);
            if (id == 12435) {
                dny.fill(0);
                mes.GetFondRezimuEvid(obdobi, rezim, dny, true);
                return cislo(std::max(rezim, uvazek));
            }
            return cislo(uvazek);
        }
    }
    case 12600: {
        // The reserve of time not worked: the hours above the norm of the piece-work items per
        // weekly working time; the variable keeps it to itself and shows no value.
        static constexpr std::array<int, 2> kVypoctyRezervy = {128, 130};
        const qint64 cas = SumPolozkyVypocty(slozky, mes.m_mzdy, 3, kVypoctyRezervy, 2, 0);
        const qint32 tydne = qMax<qint32>(mes.GetUvazekTydne(), 0);
        m_pracCislo = tydne == 0 ? 0 : RoundToInt(double(cas * 100) / double(tydne));
        return true;
    }
    default:
        break;
    }

    // The time the summary of employees with disabilities counts on one day: the planned time
    // the absences leave, with the holiday, the obstacles and the sickness of the day.
    if (id >= 12610 && id <= 12640) {
        const int den = id - 12609;
        if (den > GetPocetDnu(obdobi.mesic, obdobi.rok))
            return cislo(0);
        qint32 uvazek = 0, planovano = 0, dovolena = 0, prekazky = 0, nemoc = 0, celkem = 0;
        mes.GetDenHodiny(obdobi, InitDatum(obdobi.rok, obdobi.mesic, quint16(den)), uvazek,
                         planovano, dovolena, prekazky, nemoc, celkem, a.seznam <= 1);
        return cislo(std::max(planovano - celkem, 0) + dovolena + prekazky + nemoc);
    }
    // The relation's month in that summary: the daily working time, then for every employee,
    // those with changed working capacity and those with a severe disability a head count and
    // the worked, holiday, obstacle and sickness minutes; each variable adds the three groups.
    if (id >= 13118 && id <= 13123) {
        qint32 stanovena = 0;
        std::array<qint32, 15> u{};
        mes.GetOzpUdaje(obdobi, stanovena, u);
        if (id == 13119)
            return cislo(
                SumaPracovniDnyObdobi(obdobi, obdobi, quint16(std::max(stanovena, 0)), false));
        const std::size_t i = id == 13118 ? 0 : std::size_t(id - 13119);
        const qint32 soucet = u[i] + u[i + 5] + u[i + 10];
        return cislo(id == 13118 ? 100 * soucet : soucet);
    }
    // The relation's days: the working time of each calendar day, and the time the shift
    // calendar leaves to work on it.
    if (id >= 12500 && id <= 12530) {
        const int den = id - 12499;
        return cislo(den <= GetPocetDnu(obdobi.mesic, obdobi.rok)
                         ? mes.GetHodinyDne(InitDatum(obdobi.rok, obdobi.mesic, quint16(den)), 2000)
                         : 0);
    }
    if (id >= 12550 && id <= 12580) {
        std::array<qint32, 31> kPraci{};
        std::array<qint32, 31> absence{};
        mes.GetDnyKalendare(kPraci, absence);
        return cislo(kPraci[size_t(id - 12550)]);
    }
    return false;
}

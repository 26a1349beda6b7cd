// The summed relation variables of working time, absences, headcounts and the relation's
// standing in the period: a relation month's values that add up over the employee's relations.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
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
#include "reports/CBoUzivNavestiPomerMes.h"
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

// What the working-time variables of a relation month share besides the month's common
// state: whether the relation is left out of the headcounts, and the month's worked time, time
// not worked and overtime (corrections only when the selector asks for all items).
struct CBoUzivNavesti::StavCasu : StavPomerMes
{
    StavCasu(CBoUzivNavesti& n, CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a,
             CBoMzdyStroj::PomerPos pos)
        : StavPomerMes(n, v, id, a, pos, *a.pomerMes), vynechany(IsPomerVynechany(pomer))
    {
        const bool vse = a.oprava != 2;
        qint32 druha = 0;
        qint32 s1 = 0;
        qint32 s2 = 0;
        qint32 s3 = 0;
        mes.GetOdpracovano(&odpracovano, &druha, &neodpracovano, &s1, &s2, &s3, vse);
        mes.GetPrescasy(&prescas[0], &prescas[1], &prescas[2], &prescas[3], vse);
        prescasCelkem = prescas[0] + prescas[1] + prescas[2] + prescas[3];
    }

    bool vynechany;
    qint32 odpracovano = 0;
    qint32 neodpracovano = 0;
    std::array<qint32, 4> prescas{};
    qint32 prescasCelkem = 0;

    TestNepritomnosti Predikat(PredikatPolozky p) const
    {
        return TestNepritomnosti([&sl = slozky, p](const CBoNeprS& n) { return p(sl, n); });
    }
    qint32 SumaNepritomnosti(PredikatPolozky predikat) const
    {
        return SumPolozkySlozky(obdobi, slozky, 3, mes.m_neprit, predikat, 2, 0,
                                quint8(qMin<quint16>(a.rozsah, 255)), a.oprava);
    }
    qint32 Prepocteny(qint32 koef) const { return RoundToInt(PrepocetUvazkem(koef, &mes, obdobi)); }
    COleDateTime GetPosledni() const
    {
        return InitDatum(obdobi.rok, obdobi.mesic, GetPocetDnu(obdobi.mesic, obdobi.rok));
    }
    qint32 PosledniDen(bool vylucovat) const
    {
        return (vylucovat && vynechany) ? 0 : (IsPritomenPosledniDen(pomer, mes, obdobi) ? 1 : 0);
    }
    // The absence days of the month that the test accepts, in hundredths; within the
    // relation's span with `rozpeti`.
    qint32 DnyNepritomnosti(const TestNepritomnosti& test, bool rozpeti) const
    {
        int od = 0;
        int do_ = 0;
        if (rozpeti)
            GetRozpetiPomeru(pomer, obdobi, od, do_);
        return 100 * GetDnyNepritomnostiRozpeti(mes, od, do_, mes.m_neprit, obdobi, test, a.oprava);
    }
};

bool CBoUzivNavesti::GetHodnotaPomerSoucetCas(CAoHodnotaNavesti& v, qint32 id,
                                              const CAoArgNavesti& a,
                                              std::list<CAoPracPomerS>::iterator pos)
{
    // The month's times are read only for a variable of the table.
    return GetHodnotaRadku(GetRadkyCasu(), id, [&] { return StavCasu(*this, v, id, a, pos); });
}

std::span<const CBoUzivNavesti::RadekCasu> CBoUzivNavesti::GetRadkyCasu()
{
    using S = StavCasu;
    // The worked time with the overtime less the public holidays: of an employee in the
    // headcount (12414), on an agreement on work activity (12665), in the headcount of the
    // relations (12686), or always (12478).
    constexpr auto bezSvatku = [](S& s) {
        bool plati = true;
        if (s.id == 12414)
            plati = GetKoefEvidStavu(s.stroj, true, s.vyber, nullptr) > 0;
        else if (s.id == 12665)
            plati = IsDohodaPracCinnostObdobi(s.pomer, s.obdobi);
        else if (s.id == 12686)
            plati = IsPomerVeStavu(s.stroj, s.pos, true, false, 3);
        return s.Cislo(plati ? OdpracovanoBezSvatku(s.n.GetKontext(), s.mes, s.obdobi,
                                                    s.odpracovano + s.prescasCelkem)
                             : 0);
    };
    // The hours the survey counts as not worked: absences and the public holidays, those of an
    // excluded relation not at all; 12667 only the absences compensated by pay.
    constexpr auto neodpracovanoStat = [](S& s) {
        const CBoPomerMes::RozborDnuCasy dny =
            s.vynechany ? CBoPomerMes::RozborDnuCasy() : s.mes.RozborDnu(s.obdobi);
        const qint64 hodnota =
            s.id == 12666 ? qint64(dny.absence) + dny.svatky + dny.absenceSvatky
                          : s.SumaNepritomnosti(IsNahrazovanaNepritomnostBez8) + dny.svatky;
        return s.Cislo(qint32(std::max<qint64>(0, hodnota)));
    };
    // The cases of 12417-12421 and the days of 12422-12426, each variable one kind.
    constexpr auto pripadyPN = [](S& s) {
        constexpr DruhPN kDruhy[] = {DruhPN::Vse, DruhPN::Nemoc, DruhPN::PracovniUraz,
                                     DruhPN::PracovniUrazNad3Dny, DruhPN::OstatniUraz};
        const CBoMesicKontext& kontext = s.n.GetKontext();
        return s.Cislo(s.pomer.IsDohodaProvedeni(s.obdobi)
                           ? 0
                           : GetPocetNovychPripaduPN(s.mes, kDruhy[s.id - 12417], &s.stroj,
                                                     kontext.GetObdobi(),
                                                     kontext.GetObdobiDatZacatek()));
    };
    constexpr auto dnyPN = [](S& s) {
        constexpr DruhPN kDruhy[] = {DruhPN::Vse, DruhPN::Nemoc, DruhPN::NemocZPovolani,
                                     DruhPN::PracovniUraz, DruhPN::OstatniUraz};
        return s.Cislo(s.pomer.IsDohodaProvedeni(s.obdobi)
                           ? 0
                           : GetDnyPN(s.stroj, s.pos, s.q, kDruhy[s.id - 12422]));
    };
    // The headcount recounted by the working time, on average (12081, 12391) or on the last
    // day (12318, 12394); the first of each pair leaves out an excluded relation.
    constexpr auto prepocteny = [](S& s) {
        if ((s.id == 12081 || s.id == 12318) && s.vynechany)
            return s.Cislo(0);
        return s.Cislo(
            s.id == 12081 || s.id == 12391
                ? s.Prepocteny(GetKoefEvidPomer(s.stroj, s.pos, false, false, true, 3, s.vyber))
                : s.Prepocteny(GetKoefEvidPomer(s.stroj, s.pos, false, false, true, 3, s.vyber,
                                                s.GetPosledni())));
    };
    constexpr auto prepoctenyPodil = [](S& s) {
        if (s.vynechany)
            return s.Cislo(0);
        return s.Cislo(s.id == 13143
                           ? s.Prepocteny(GetKoefEvidPomerPodil(s.stroj, s.pos, false, false, true,
                                                                3, s.vyber))
                           : s.Prepocteny(GetKoefEvidPomerPodil(s.stroj, s.pos, false, false, true,
                                                                3, s.vyber, s.GetPosledni())));
    };
    constexpr auto posledniDen = [](S& s) { return s.Cislo(s.PosledniDen(s.id == 12082)); };
    // Only a relation with a shorter working time.
    constexpr auto posledniDenKratsi = [](S& s) {
        return s.Cislo(s.mes.GetPomerUvazku() != 1.0 ? s.PosledniDen(s.id == 12136) : 0);
    };
    constexpr auto stavObdobi = [](S& s) {
        static constexpr qint8 kStavy[] = {-2, -1, 0, 1, 2, 3};
        return s.Cislo(s.pomer.GetStavObdobi(s.obdobi) == kStavy[s.id - 12454] ? 1 : 0);
    };
    constexpr auto zacatekKonec = [](S& s) {
        const COleDateTime& datum = s.id == 12468 ? s.pomer.praczac : s.pomer.prackon;
        return s.Cislo(
            datum.GetStatus() == COleDateTime::valid && IsDatumInObdobi(datum, s.obdobi) ? 1 : 0);
    };
    constexpr auto statPomer = [](S& s) {
        const quint32 maska = s.id == 12340   ? 512
                              : s.id == 12341 ? 256
                              : s.id == 12342 ? 1024
                                              : 0x4000;
        return s.Cislo(s.n.SumHodnotaStatPomer(maska, 13001, s.mes));
    };
    // The absence days within the relation's span: the sicknesses the statistics count
    // (12332), the absences without summation bit 8 (12396).
    constexpr auto dnyVRozpeti = [](S& s) {
        const TestNepritomnosti test =
            s.id == 12332
                ? TestNepritomnosti([](const CBoNeprS& n) { return IsKodNemociStat(n.kod); })
                : s.Predikat(IsNepritomnostBez8);
        return s.Cislo(s.DnyNepritomnosti(test, true));
    };
    // The month's funds of the working time from the relation's shift calendar; those of the
    // statistics count only the days of the relation in the headcount.
    constexpr auto fond = [](S& s) {
        CBoPomerMes::FondDny dny{};
        qint32 rezim = 0;
        qint32 uvazek = 0;
        qint32 stanovena = 0;
        if (s.id == 12407) {
            s.mes.GetFondRezimuDny(s.obdobi, rezim, dny);
            return s.Cislo(rezim);
        }
        if (s.id == 12408) {
            s.mes.GetFondKalendareDny(s.obdobi, uvazek, dny);
            return s.Cislo(uvazek);
        }
        if (s.id == 12434) {
            s.mes.GetFondStanPracDoby(s.obdobi, stanovena, dny);
            return s.Cislo(stanovena);
        }
        if (s.id == 12437) {
            s.mes.GetFondStanPracDobyEvid(s.obdobi, stanovena, dny, true);
            return s.Cislo(stanovena);
        }
        s.mes.GetFondKalendareEvid(s.obdobi, uvazek, dny, true);
        if (s.id == 12435) {
            dny.fill(0);
            s.mes.GetFondRezimuEvid(s.obdobi, rezim, dny, true);
            return s.Cislo(std::max(rezim, uvazek));
        }
        return s.Cislo(uvazek);
    };
    // The time the summary of employees with disabilities counts on one day: the planned time
    // the absences leave, with the holiday, the obstacles and the sickness of the day.
    constexpr auto denOzp = [](S& s) {
        const CAoObdobi& obdobi = s.obdobi;
        const int den = s.id - 12609;
        if (den > GetPocetDnu(obdobi.mesic, obdobi.rok))
            return s.Cislo(0);
        qint32 uvazek = 0, planovano = 0, dovolena = 0, prekazky = 0, nemoc = 0, celkem = 0;
        s.mes.GetDenHodiny(obdobi, InitDatum(obdobi.rok, obdobi.mesic, quint16(den)), uvazek,
                           planovano, dovolena, prekazky, nemoc, celkem, s.a.seznam <= 1);
        return s.Cislo(std::max(planovano - celkem, 0) + dovolena + prekazky + nemoc);
    };
    // The relation's month in that summary: the daily working time, then for every employee,
    // those with changed working capacity and those with a severe disability a head count and
    // the worked, holiday, obstacle and sickness minutes; each variable adds the three groups.
    constexpr auto mesicOzp = [](S& s) {
        qint32 stanovena = 0;
        std::array<qint32, 15> u{};
        s.mes.GetOzpUdaje(s.obdobi, stanovena, u);
        if (s.id == 13119)
            return s.Cislo(SumaPracovniDnyObdobi(s.obdobi, s.obdobi,
                                                 quint16(std::max(stanovena, 0)), false,
                                                 &s.n.GetKontext().GetKonfig()));
        const std::size_t i = s.id == 13118 ? 0 : std::size_t(s.id - 13119);
        const qint32 soucet = u[i] + u[i + 5] + u[i + 10];
        return s.Cislo(s.id == 13118 ? 100 * soucet : soucet);
    };
    // The relation's days: the working time of each calendar day, and the time the shift
    // calendar leaves to work on it.
    constexpr auto hodinyDne = [](S& s) {
        const CAoObdobi& obdobi = s.obdobi;
        const int den = s.id - 12499;
        return s.Cislo(
            den <= GetPocetDnu(obdobi.mesic, obdobi.rok)
                ? s.mes.GetHodinyDne(InitDatum(obdobi.rok, obdobi.mesic, quint16(den)), 2000)
                : 0);
    };
    constexpr auto kPraciDne = [](S& s) {
        std::array<qint32, 31> kPraci{};
        std::array<qint32, 31> absence{};
        s.mes.GetDnyKalendare(kPraci, absence);
        return s.Cislo(kPraci[size_t(s.id - 12550)]);
    };
    static constexpr auto radky = SpojRadky(
        RadkyRozsahu<12417, 12421, S>(pripadyPN), RadkyRozsahu<12422, 12426, S>(dnyPN),
        RadkyRozsahu<12454, 12459, S>(stavObdobi), RadkyRozsahu<12500, 12530, S>(hodinyDne),
        RadkyRozsahu<12550, 12580, S>(kPraciDne), RadkyRozsahu<12610, 12640, S>(denOzp),
        RadkyRozsahu<13118, 13123, S>(mesicOzp),
        std::to_array<RadekCasu>({
            {12029, [](S& s) { return s.Cislo(s.odpracovano + s.prescasCelkem); }},
            {12030, [](S& s) { return s.Cislo(s.prescasCelkem); }},
            {12031,
             [](S& s) {
                 return s.Cislo(SumCasNepritomnostiObdobi(s.mes.m_neprit, s.obdobi,
                                                          s.Predikat(IsSumace20), s.a.oprava));
             }},
            {12032,
             [](S& s) { return s.Cislo(IsNovaNemoc(s.mes, s.n.GetKontext().GetObdobi()) ? 1 : 0); }},
            {12033,
             [](S& s) {
                 CAoVyberSlozky w;
                 w.rezim = 2;
                 w.mesicFlag = s.n.m_mesicFlag;
                 w.mesic = quint8(qMin<quint16>(s.a.rozsah, 255));
                 w.oprava = s.a.oprava;
                 w.seznam = s.a.seznam;
                 return s.Cislo(GetSlozkaValuePomer(s.obdobi, kIndexSazba, 2406, s.stroj, s.pos, w));
             }},
            {12034,
             [](S& s) {
                 return s.Cislo(IsOcrZacatek(2, 0, s.stroj, s.pos, s.n.m_mesicFlag) ? 1 : 0);
             }},
            {12035, [](S& s) { return s.Cislo(s.SumaNepritomnosti(IsNahrazovanaNepritomnost)); }},
            {12036, [](S& s) { return s.Cislo(s.SumaNepritomnosti(IsVypocetKcMinNe)); }},
            {12037,
             [](S& s) {
                 return s.Cislo(s.SumaNepritomnosti(IsVypocetRodp) +
                                s.SumaNepritomnosti(IsVypocetRodo));
             }},
            {12081, prepocteny},
            {12082, posledniDen},
            {12118,
             [](S& s) { return s.Cislo(HasDataPomer(s.stroj, s.pos, s.n.m_mesicFlag) ? 1 : 0); }},
            {12136, posledniDenKratsi},
            {12141, [](S& s) { return s.Cislo(s.neodpracovano); }},
            {12162, [](S& s) { return s.Cislo(s.odpracovano); }},
            {12163, [](S& s) { return s.Cislo(s.prescas[0] + s.prescas[2]); }},
            {12164, [](S& s) { return s.Cislo(s.prescas[1] + s.prescas[3]); }},
            {12311,
             [](S& s) {
                 if (s.vynechany)
                     return s.Cislo(0);
                 const qint64 dny = GetDnyEvidPomer(s.stroj, s.pos, false);
                 const qint64 tydne = qMax<qint32>(s.mes.GetUvazekTydne(), 0);
                 const qint64 plna = qMax<qint32>(s.mes.GetStanPracDobaTydne(s.obdobi), 0);
                 return s.Cislo(plna == 0 ? 0 : RoundToInt(double(dny * tydne) / double(plna)));
             }},
            {12318, prepocteny},
            {12330,
             [](S& s) {
                 return s.Cislo(100 * s.mes.GetPocetDnuOdprac(0, 0, 0, 0, s.obdobi, false));
             }},
            {12331,
             [](S& s) {
                 int od = 0;
                 int do_ = 0;
                 GetRozpetiPomeru(s.pomer, s.obdobi, od, do_);
                 return s.Cislo(100 * s.mes.GetPocetDnuNeodprac(od, do_, 0, 0, s.obdobi, false));
             }},
            {12332, dnyVRozpeti},
            {12333,
             [](S& s) {
                 // The unpaid codes and the unpaid methods in one test: an unpaid-leave code
                 // is itself of an unpaid method, and two counts would give its days twice.
                 const CBoSlozkyStav& slozky = s.slozky;
                 const auto neplacene = [&slozky](const CBoNeprS& n) {
                     const quint8 v = slozky.GetVypocet(n.kod);
                     return n.kod == 2500 || n.kod == 2501 || v == 199 || v == 79 || v == 76;
                 };
                 return s.Cislo(s.DnyNepritomnosti(neplacene, false));
             }},
            {12340, statPomer},
            {12341, statPomer},
            {12342, statPomer},
            {12343, statPomer},
            {12348,
             [](S& s) {
                 return s.Cislo(
                     s.DnyNepritomnosti(s.Predikat(IsNahrazovanaNepritomnostVlastni), false));
             }},
            {12349,
             [](S& s) { return s.Cislo(s.DnyNepritomnosti(s.Predikat(IsDovolena), false)); }},
            {12390,
             [](S& s) {
                 return s.Cislo(GetKoefEvidPodilDny(s.stroj, s.pos, false, false, 3));
             }},
            {12391, prepocteny},
            {12392, posledniDen},
            {12393, posledniDenKratsi},
            {12394, prepocteny},
            {12396, dnyVRozpeti},
            {12407, fond},
            {12408, fond},
            {12414, bezSvatku},
            {12427,
             [](S& s) {
                 // The relation's share of the employees present on the last day.
                 CBoMzdyStroj& stroj = s.stroj;
                 CBoPracMes* mesic = stroj.GetPracMes(s.vyber.prvni, nullptr, s.vyber.druhy);
                 int pocet = 0;
                 bool tento = false;
                 for (auto p = stroj.m_pomery.begin(); mesic && p != stroj.m_pomery.end(); ++p) {
                     const CBoPomerMes* jeho = FindPomerMesPomeru(*mesic, p);
                     const qint8 stav = p->GetStavObdobi(s.obdobi);
                     if (!jeho || IsPomerVynechany(*p) || stav < 0 || stav > 3 ||
                         !IsPritomenPosledniDen(*p, *jeho, s.obdobi))
                         continue;
                     ++pocet;
                     tento = tento || p->cislo_pp == s.pomer.cislo_pp;
                 }
                 return s.Cislo(tento && pocet > 0 ? RoundToInt(1000.0 / pocet) : 0);
             }},
            {12434, fond},
            {12435, fond},
            {12436, fond},
            {12437, fond},
            {12468, zacatekKonec},
            {12469, zacatekKonec},
            {12478, bezSvatku},
            {12600,
             [](S& s) {
                 // The reserve of time not worked: the hours above the norm of the piece-work
                 // items per weekly working time; the variable keeps it to itself and shows no
                 // value.
                 static constexpr std::array<int, 2> kVypoctyRezervy = {128, 130};
                 const qint64 cas = SumPolozkyVypocty(s.slozky, s.mes.m_mzdy, 3, kVypoctyRezervy,
                                                      2, 0);
                 const qint32 tydne = qMax<qint32>(s.mes.GetUvazekTydne(), 0);
                 s.n.m_pracCislo = tydne == 0 ? 0 : RoundToInt(double(cas * 100) / double(tydne));
                 return true;
             }},
            {12661,
             [](S& s) {
                 // The time not worked and what is missing of the month's working days at the
                 // daily working time.
                 qint32 dny = 0;
                 s.mes.GetFondRezimu(s.obdobi, &dny);
                 const qint32 chybi =
                     qMax<qint32>(s.mes.GetStanPracDobaDenne(s.obdobi) * dny - s.odpracovano -
                                      s.neodpracovano,
                                  0);
                 return s.Cislo(s.neodpracovano + chybi);
             }},
            {12665, bezSvatku},
            {12666, neodpracovanoStat},
            {12667, neodpracovanoStat},
            {12686, bezSvatku},
            {12687,
             [](S& s) {
                 return s.Cislo(IsPomerVeStavu(s.stroj, s.pos, true, false, 3) ? s.prescasCelkem
                                                                                : 0);
             }},
            {13100,
             [](S& s) {
                 // The days of the month that count towards the additional salary.
                 return s.Cislo(100 * qint32(s.mes.GetDnyOdpracDalsi(s.obdobi, false)));
             }},
            {13142, prepoctenyPodil},
            {13143, prepoctenyPodil},
        }));
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}

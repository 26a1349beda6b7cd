// The relation's holiday entitlement by twelfths: the basic and the additional holiday of a
// year with their reductions, stored in the year's row or answered as what-if figures.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/PomernaCast.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"

#include <algorithm>

namespace {

constexpr quint16 kNarokFlagPevneDvanactiny = 0x02;
constexpr quint16 kNarokFlagDoKonceObdobi = 0x04;
constexpr quint16 kNarokFlagPevneDvanactinyDod = 0x08;
constexpr quint8 kNarokRucne = 100;

// The holiday rules of the labour law that change with its wording, each row valid from the
// day it takes effect until the next one; a later wording is one more row.
struct NarokPravidla
{
    qint32 platnostOd = 0; // YYYYMMDD; 0 for the oldest wording
    int dnuNaDvanactinu = 0;
    // Work on an agreement (to complete a job, or of work activity) earns no holiday.
    bool dohodaBezDovolene = true;
};

// The holiday for the year, or its share by whole months, asks for 60 days worked in the
// year; the days worked for the holiday are the days of work and of the absences that count
// as work (a holiday, a paid public holiday, an obstacle on the employer's side, an injury at
// work, maternity leave). An ordinary sickness, unpaid leave or an unexcused absence is no
// work: it only reduces a holiday already earned, after its first 100 shifts.
constexpr NarokPravidla kNarokPravidla[] = {
    {0, 22, true},
    {20070101, 21, true},
};

const NarokPravidla& NarokPravidlaRoku(quint16 rok)
{
    const qint32 den = qint32(rok) * 10000 + 101;
    const NarokPravidla* platne = &kNarokPravidla[0];
    for (const NarokPravidla& p : kNarokPravidla)
        if (p.platnostOd <= den)
            platne = &p;
    return *platne;
}

int NarokDnuNaDvanactinu(quint16 rok)
{
    return NarokPravidlaRoku(rok).dnuNaDvanactinu;
}

// A relation on an agreement has no holiday in a year whose law gives agreements none: an
// agreement to complete a job by its relation kind whatever its insurance activity, or by the
// activity code of either agreement.
bool NarokBezDovolene(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    return NarokPravidlaRoku(obdobi.rok).dohodaBezDovolene &&
           (pomer.IsDpp(obdobi) || pomer.IsDohodaPracCinnostBezX(obdobi));
}

// A year before last year (of the current period) keeps the twelfths it was closed with.
bool NarokStarsiRok(quint16 rok, const CAoObdobi& aktualni)
{
    return rok < aktualni.rok - 1;
}

// The working-time kind of the relation month (bits 16 to 23 of the units of item 6000).
quint8 NarokDruhUvazku(const CBoPomerMes* pomerMes)
{
    const CBoMzdaS* uvazek = pomerMes ? pomerMes->FindPolozka6000() : nullptr;
    return uvazek ? quint8((quint32(uvazek->GetPocJed()) >> 16) & 0xFF) : 0;
}

bool NarokKalendarni(quint8 druh)
{
    return druh == 40 || druh == 41 || druh == 50;
}

struct NarokDny
{
    int odpracovano = 0;
    int kratit = 0;
    int nekratit = 0;
};

// The day counts of the relation's running-sum rows of the months od to do_ of the year.
NarokDny NarokSumaDnu(const CAoPracPomerS& pomer, quint16 rok, int od, int do_)
{
    NarokDny dny;
    for (int mesic = std::max(od, 1); mesic <= std::min(do_, 12); ++mesic) {
        const auto it = pomer.sumRadky.find(MakeObdobiKod(quint8(mesic), rok));
        if (it == pomer.sumRadky.end())
            continue;
        dny.odpracovano += it->second.rokd_odpracdov;
        dny.kratit += it->second.rokd_kratitdov;
        dny.nekratit += it->second.rokd_nekratdov;
    }
    return dny;
}

// The days worked for the holiday of the months od to do_ of the year that the relation ran
// before its processing start ("Zpracování od") and that have no running-sums row: a firm
// taken over keeps no figures of its earlier months, and a month without them is no month not
// worked. Each counts as worked, a twelfth's days for a whole month, its share of them for a
// month the relation began in.
int NarokDnyPredZpracovanim(const CAoPracPomerS& pomer, quint16 rok, int od, int do_)
{
    if (pomer.GetDovZpracovaniOd(rok).GetStatus() != COleDateTime::valid)
        return 0;
    const COleDateTime& zacatek = pomer.praczac;
    const int naDvanactinu = NarokDnuNaDvanactinu(rok);
    const int prvni = zacatek.GetYear() < rok ? 1 : zacatek.GetMonth();
    int dny = 0;
    for (int mesic = std::max({od, 1, prvni}); mesic <= std::min(do_, pomer.evidzac.GetMonth() - 1);
         ++mesic) {
        if (pomer.sumRadky.count(MakeObdobiKod(quint8(mesic), rok)) != 0)
            continue;
        const int delka = GetPocetDnu(quint8(mesic), rok);
        const int odDne = zacatek.GetYear() == rok && mesic == prvni ? zacatek.GetDay() : 1;
        dny += naDvanactinu * (delka - odDne + 1) / delka;
    }
    return dny;
}

// The share of a signed entitlement for whole twelfths, a negative one like its magnitude.
qint16 NarokPomerny(qint16 narok, int dvanactiny)
{
    const quint8 n = quint8(std::clamp(dvanactiny, 0, 12));
    if (narok < 0)
        return qint16(-GetPomernaCast(quint16(-narok), n));
    return qint16(GetPomernaCast(quint16(narok), n));
}

qint16 NarokKraceni(qint16 narok, int dvanactiny)
{
    return qint16(narok - NarokPomerny(narok, dvanactiny));
}

// Twelfths lost for days of absence that reduce the holiday.
int NarokZtraceneDvanactiny(int kratit, int dnuNaDvanactinu)
{
    if (kratit < 100)
        return 0;
    return std::min((kratit - 100) / dnuNaDvanactinu + 1, 12);
}

// The relation's month in the employee month the engine works on; none without an engine or
// when that month has no month of the relation.
const CBoPomerMes* NarokPomerMes(const CAoPracPomerS& pomer)
{
    CBoMzdyStroj* stroj = pomer.GetStroj();
    CBoPracMes* mesic = stroj ? stroj->GetPracMes() : nullptr;
    if (mesic == nullptr)
        return nullptr;
    for (const CBoPomerMes& pomerMes : mesic->m_pomery)
        if (pomerMes.GetCisloPomeru() == pomer.cislo_pp)
            return &pomerMes;
    return nullptr;
}

} // namespace

COleDateTime CAoPracPomerS::GetDovZpracovaniOd(quint16 rok) const
{
    if (evidzac.GetStatus() != COleDateTime::valid || praczac.GetStatus() != COleDateTime::valid ||
        evidzac.GetYear() != rok || evidzac.GetMonth() == 1 ||
        !IsDatumLessOd(praczac, InitDatum(rok, quint8(evidzac.GetMonth()), 1)))
        return InitDatumNull();
    return evidzac;
}

int CAoPracPomerS::OdhadOdpracovanych::Mesic(const CBoPomerMes& pomerMes, const CAoObdobi& aktualni,
                                             const CAoObdobi& mesic)
{
    if (m_pomerMes == nullptr) {
        m_pomerMes = &pomerMes;
        m_aktualni = aktualni;
        m_rok = mesic.rok;
    }
    if (m_pomerMes != &pomerMes || !m_aktualni.IsEqual(aktualni) || m_rok != mesic.rok ||
        mesic.mesic < 1 || mesic.mesic > 12)
        return -1;
    const std::size_t i = std::size_t(mesic.mesic - 1);
    if (!m_znamy[i]) {
        const CBoPomerMes::DnyDovolenaOdhad dny = pomerMes.GetDnyDovOdhad(aktualni, mesic);
        m_dny[i] = dny.odpracovano;
        m_kratit[i] = dny.kratit;
        m_znamy[i] = true;
    }
    return int(i);
}

quint8 CAoPracPomerS::OdhadOdpracovanych::Get(const CBoPomerMes& pomerMes,
                                              const CAoObdobi& aktualni, const CAoObdobi& mesic)
{
    const int i = Mesic(pomerMes, aktualni, mesic);
    return i < 0 ? pomerMes.GetDnyOdpracDovOdhad(aktualni, mesic) : m_dny[std::size_t(i)];
}

quint8 CAoPracPomerS::OdhadOdpracovanych::GetKratit(const CBoPomerMes& pomerMes,
                                                    const CAoObdobi& aktualni,
                                                    const CAoObdobi& mesic)
{
    const int i = Mesic(pomerMes, aktualni, mesic);
    return i < 0 ? pomerMes.GetDnyKratitDovOdhad(aktualni, mesic) : m_kratit[std::size_t(i)];
}

void CAoPracPomerS::ComputeDovNarok(const CAoPomerDovRok& radek, const CBoPomerMes* pomerMes,
                                    const COleDateTime& zacatek, const COleDateTime& konec,
                                    qint16 narok, const CAoObdobi& obdobi, quint8& dvanactiny,
                                    qint16& narokVysledek, qint16& kracenoDoba,
                                    qint16& kracenoNepritomnost, qint16& nekraceno,
                                    OdhadOdpracovanych* odhad) const
{
    dvanactiny = 12;
    narokVysledek = narok;
    kracenoDoba = 0;
    kracenoNepritomnost = 0;
    nekraceno = 0;
    if (radek.uzavreno != 0)
        return;

    const quint16 flags = quint16(radek.flg_dovolena);
    NarokDny dny = NarokSumaDnu(*this, obdobi.rok, 1, obdobi.mesic);
    dny.odpracovano += NarokDnyPredZpracovanim(*this, obdobi.rok, 1, obdobi.mesic);
    COleDateTime konecDovolene = radek.pdovkon;
    const CAoObdobi aktualni = GetObdobiPohybu();
    if ((flags & kNarokFlagDoKonceObdobi) != 0) {
        // Only the time up to the end of the current month counts.
        const COleDateTime konecMesice =
            InitDatum(aktualni.rok, aktualni.mesic, GetPocetDnu(aktualni.mesic, aktualni.rok));
        if (konecDovolene.GetStatus() != COleDateTime::valid ||
            !IsDatumLessDo(konecDovolene, konecMesice))
            konecDovolene = konecMesice;
    } else if (pomerMes != nullptr && aktualni.rok != 0) {
        // The months after the current one in the period's year count with the days they are
        // expected to bring, each month's days worked and reducing days found by one walk.
        OdhadOdpracovanych vlastni;
        OdhadOdpracovanych& mesice = odhad ? *odhad : vlastni;
        CAoObdobi pozdejsi = aktualni;
        for (pozdejsi.Next(); pozdejsi.rok == obdobi.rok; pozdejsi.Next()) {
            dny.odpracovano += mesice.Get(*pomerMes, aktualni, pozdejsi);
            dny.kratit += mesice.GetKratit(*pomerMes, aktualni, pozdejsi);
            dny.nekratit += pomerMes->GetDnyNekratDovOdhad(aktualni, pozdejsi);
        }
    }
    nekraceno = qint16(dny.nekratit);

    if (radek.dvanact >= kNarokRucne) {
        dvanactiny = radek.dvanact;
        kracenoDoba = radek.kraceno;
        kracenoNepritomnost = radek.kracnep;
        return;
    }

    if (NarokBezDovolene(*this, obdobi)) {
        dvanactiny = 0;
        kracenoDoba = NarokKraceni(narok, 0);
        return;
    }

    const int naDvanactinu = NarokDnuNaDvanactinu(obdobi.rok);
    int t = 0;
    int z = 0;
    if (NarokKalendarni(NarokDruhUvazku(pomerMes)) || dny.odpracovano >= 60) {
        t = 12;
        if (NarokStarsiRok(obdobi.rok, aktualni))
            t = radek.dvanact;
        else if ((flags & kNarokFlagPevneDvanactiny) == 0)
            t = GetPocetMesicuVRoce(obdobi.rok, zacatek, konec, radek.pdovzac, konecDovolene);
        z = NarokZtraceneDvanactiny(dny.kratit, naDvanactinu);
    } else if (dny.odpracovano >= 0) {
        t = (flags & kNarokFlagPevneDvanactiny) != 0 ? 12
                                                     : std::min(dny.odpracovano / naDvanactinu, 12);
    }
    dvanactiny = quint8(t);
    kracenoDoba = NarokKraceni(narok, t);
    kracenoNepritomnost =
        qint16(std::max(NarokKraceni(narok, std::max(t - z, 0)) - kracenoDoba, 0));
}

void CAoPracPomerS::ComputeDovNarokDod(const CAoPomerDovRok& radek, const CBoPomerMes* pomerMes,
                                       const COleDateTime& zacatek, const COleDateTime& konec,
                                       qint16 narok, const CAoObdobi& obdobi, quint8& dvanactiny,
                                       qint16& narokVysledek, qint16& kraceno,
                                       OdhadOdpracovanych* odhad) const
{
    dvanactiny = 12;
    narokVysledek = narok;
    kraceno = 0;
    if (radek.uzavreno != 0)
        return;

    const COleDateTime zacatekRoku = InitDatum(obdobi.rok, 1, 1);
    const COleDateTime konecRoku = InitDatum(obdobi.rok, 12, 31);
    COleDateTime od = radek.pdodzac.GetStatus() == COleDateTime::valid ? radek.pdodzac : zacatek;
    if (od.GetStatus() != COleDateTime::valid || IsDatumLessOd(od, zacatekRoku))
        od = zacatekRoku;
    COleDateTime do_ = radek.pdodkon.GetStatus() == COleDateTime::valid ? radek.pdodkon : konec;
    if (do_.GetStatus() != COleDateTime::valid || IsDatumGreaterDo(do_, konecRoku))
        do_ = konecRoku;
    const int koncovyMesic = do_.GetYear() > od.GetYear() ? 12 : do_.GetMonth();
    int odpracovano =
        NarokSumaDnu(*this, quint16(od.GetYear()), od.GetMonth(), koncovyMesic).odpracovano +
        NarokDnyPredZpracovanim(*this, quint16(od.GetYear()), od.GetMonth(), koncovyMesic);
    // The later months of the year up to the end's month add the days they are expected to
    // bring; a start inside such a month begins the walk there.
    const CAoObdobi aktualni = GetObdobiPohybu();
    if (pomerMes != nullptr && aktualni.rok != 0) {
        CAoObdobi pozdejsi = aktualni;
        pozdejsi.Next();
        if (IsDatumLessOd(InitDatum(pozdejsi.rok, pozdejsi.mesic, 1), od))
            pozdejsi = CAoObdobi(quint8(od.GetMonth()), quint16(od.GetYear()));
        for (; pozdejsi.rok == obdobi.rok && pozdejsi.mesic <= koncovyMesic; pozdejsi.Next())
            odpracovano += odhad ? odhad->Get(*pomerMes, aktualni, pozdejsi)
                                 : pomerMes->GetDnyOdpracDovOdhad(aktualni, pozdejsi);
    }

    if (radek.ddvanact >= kNarokRucne) {
        dvanactiny = radek.ddvanact;
        kraceno = radek.dkraceno;
        return;
    }

    if (NarokBezDovolene(*this, obdobi)) {
        dvanactiny = 0;
        kraceno = NarokKraceni(narok, 0);
        return;
    }

    const bool pevne = (quint16(radek.flg_dovolena) & kNarokFlagPevneDvanactinyDod) != 0;
    int t = 12;
    if (NarokKalendarni(NarokDruhUvazku(pomerMes))) {
        if (NarokStarsiRok(obdobi.rok, aktualni))
            t = radek.ddvanact;
        else if (!pevne)
            t = GetPocetMesicuVRoce(obdobi.rok, zacatek, konec, radek.pdodzac, do_);
    } else if (odpracovano < 0) {
        t = 0;
    } else if (NarokStarsiRok(obdobi.rok, aktualni)) {
        t = radek.ddvanact;
    } else if (!pevne) {
        t = std::min(odpracovano / NarokDnuNaDvanactinu(obdobi.rok), 12);
    }
    dvanactiny = quint8(t);
    kraceno = NarokKraceni(narok, t);
}

void CAoPracPomerS::UpdateDovNarok(const CBoPomerMes* pomerMes, qint16 narok,
                                   const CAoObdobi& obdobi, OdhadOdpracovanych* odhad)
{
    CAoPomerDovRok& radek = GetDovRok(obdobi.rok);
    if (radek.uzavreno != 0)
        return;
    quint8 dvanactiny = 0;
    qint16 vysledek = 0;
    qint16 kracenoDoba = 0;
    qint16 kracenoNep = 0;
    qint16 nekraceno = 0;
    ComputeDovNarok(radek, pomerMes, praczac, prackon, narok, obdobi, dvanactiny, vysledek,
                    kracenoDoba, kracenoNep, nekraceno, odhad);
    radek.dvanact = dvanactiny;
    radek.letosni = narok;
    radek.letuvaz = narok;
    radek.kraceno = kracenoDoba;
    radek.kracnep = kracenoNep;
    radek.nekrnep = nekraceno;
}

void CAoPracPomerS::UpdateDovNarokDod(const CBoPomerMes* pomerMes, qint16 narok,
                                      const CAoObdobi& obdobi, OdhadOdpracovanych* odhad)
{
    CAoPomerDovRok& radek = GetDovRok(obdobi.rok);
    if (radek.uzavreno != 0)
        return;
    quint8 dvanactiny = 0;
    qint16 vysledek = 0;
    qint16 kraceno = 0;
    ComputeDovNarokDod(radek, pomerMes, praczac, prackon, narok, obdobi, dvanactiny, vysledek,
                       kraceno, odhad);
    radek.SetDodatkova(dvanactiny, vysledek, kraceno);
}

qint16 CAoPracPomerS::GetDovKraceniKeDni(const CAoObdobi& obdobi, const COleDateTime& konec)
{
    const CAoPomerDovRok& radek = GetDovRok(obdobi.rok);
    quint8 dvanactiny = 0;
    qint16 vysledek = 0;
    qint16 kracenoDoba = 0;
    qint16 kracenoNep = 0;
    qint16 nekraceno = 0;
    ComputeDovNarok(radek, NarokPomerMes(*this), praczac, konec, radek.letosni, obdobi, dvanactiny,
                    vysledek, kracenoDoba, kracenoNep, nekraceno);
    return qint16(kracenoDoba + kracenoNep);
}

qint16 CAoPracPomerS::GetDovKraceniDodKeDni(const CAoObdobi& obdobi, const COleDateTime& konec)
{
    const CAoPomerDovRok& radek = GetDovRok(obdobi.rok);
    quint8 dvanactiny = 0;
    qint16 vysledek = 0;
    qint16 kraceno = 0;
    ComputeDovNarokDod(radek, NarokPomerMes(*this), praczac, konec, radek.dletuvaz, obdobi,
                       dvanactiny, vysledek, kraceno);
    return kraceno;
}

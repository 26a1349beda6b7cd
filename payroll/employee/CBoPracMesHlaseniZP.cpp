#include "common/CAoHlaseniZPS.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/DruhPomeru.h"
#include "payroll/base/CBoMzdyStrojHledani.h"
#include "payroll/base/KlicePolozek.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/TridySlozek.h"

#include <algorithm>
#include <vector>

namespace {

constexpr quint16 kHlaseniZPKodZdr = 6100;
constexpr quint16 kHlaseniZPKodStat = 3014;
constexpr quint16 kHlaseniZPFazeZacatek = 0x100;
constexpr quint16 kHlaseniZPFazeKonec = 0x200;
constexpr quint8 kHlaseniZPOchrannaLhuta = 8;

bool hlaseniZPPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

COleDateTime hlaseniZPDen(const CAoObdobi& obdobi, int den)
{
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(den));
}

int hlaseniZPPocetDnu(const CAoObdobi& obdobi)
{
    return GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
}

COleDateTime hlaseniZPPosledniDen(const CAoObdobi& obdobi)
{
    return hlaseniZPDen(obdobi, hlaseniZPPocetDnu(obdobi));
}

// Whether the relation runs on the day: an empty start counts as the earliest day, an empty
// end as the latest.
bool hlaseniZPBezi(const CAoPracPomerS& pomer, const COleDateTime& den)
{
    return !IsDatumLessOd(den, pomer.praczac) && !IsDatumGreaterDo(den, pomer.prackon);
}

// The relation month must be notified to the health insurer: it takes part in health
// insurance at home.
bool hlaseniZPHlasit(const CBoPomerMes& pomerMes)
{
    return pomerMes.IsUcastZdr() && !pomerMes.IsZahrPojZdr();
}

// The flags of the days around the month, and a mark for each day of the month from `od` to
// the relation's end.
void hlaseniZPOznac(const CAoPracPomerS& pomer, const CAoObdobi& obdobi, const COleDateTime& od,
                    bool& byl, bool& bude, std::array<quint8, 31>& dny)
{
    if (hlaseniZPBezi(pomer, hlaseniZPPosledniDen(obdobi.GetPrev())))
        byl = true;
    if (hlaseniZPBezi(pomer, hlaseniZPDen(obdobi.GetNext(), 1)))
        bude = true;
    const int pocet = hlaseniZPPocetDnu(obdobi);
    // The days of a month that has them are real dates, each the day after the one before, so
    // that only a start or an end that is not valid needs its test, once: it leaves its side
    // open.
    const bool odPlatne = od.IsValidDate();
    const bool doPlatne = pomer.prackon.IsValidDate();
    COleDateTime den = hlaseniZPDen(obdobi, 1);
    for (int d = 1; d <= pocet; ++d, AddDny(den, 1)) {
        if ((!odPlatne || !(den < od)) && (!doPlatne || !(pomer.prackon < den)))
            dny[std::size_t(d - 1)] = 1;
    }
}

// The health-insured days of one relation month: from its start, or from its start of health
// insurance when that lies later in the month of the start, to its end.
void hlaseniZPOznacPojisteni(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi, bool& byl,
                             bool& bude, std::array<quint8, 31>& dny)
{
    const CAoPracPomerS* pomer = pomerMes.GetPomer();
    if (!pomer || !hlaseniZPHlasit(pomerMes))
        return;
    COleDateTime od = pomer->praczac;
    if (IsDatumInObdobi(pomer->praczac, obdobi) && hlaseniZPPlatne(pomer->zdrpzac) &&
        pomer->zdrpzac > pomer->praczac)
        od = pomer->zdrpzac;
    hlaseniZPOznac(*pomer, obdobi, od, byl, bude, dny);
}

// The insurer states of the month from its items 6100 number 1 and 2: the previous (at the
// start of the month), the current and the next one. False without any item 6100.
struct HlaseniZPStavy
{
    CBoPracMes::HlaseniZPPojistovna predchozi;
    CBoPracMes::HlaseniZPPojistovna soucasna;
    CBoPracMes::HlaseniZPPojistovna dalsi;
};

CBoPracMes::HlaseniZPPojistovna hlaseniZPPojistovna(const CBoMzdaS* polozka)
{
    CBoPracMes::HlaseniZPPojistovna stav;
    if (polozka) {
        stav.pojistovna = polozka->pocjed;
        stav.cizinec = (polozka->informace & 0x02) != 0;
        stav.cislo = UnpackText10(quint32(polozka->cislo_stred), quint32(polozka->cislo_cinnost),
                                  polozka->cislo_zakazka);
    }
    return stav;
}

bool hlaseniZPStavy(const CBoPracMes& mesic, const CAoObdobi& vUziti, CBoMzdyStroj& stroj,
                    HlaseniZPStavy& stavy)
{
    const CBoMzdaS* p1 = nullptr;
    const CBoMzdaS* p2 = nullptr;
    mesic.FindZdrPojPolozky(p1, p2);
    if (!p1 && !p2)
        return false;
    const CBoPracMes::HlaseniZPPojistovna prvni = hlaseniZPPojistovna(p1);
    if (!p2) {
        stavy.predchozi = stavy.soucasna = stavy.dalsi = prvni;
    } else {
        const CBoPracMes::HlaseniZPPojistovna druha = hlaseniZPPojistovna(p2);
        const bool tentoMesic = (p2->informace & 0x04) != 0;
        stavy.predchozi = prvni;
        stavy.soucasna = tentoMesic ? druha : prvni;
        stavy.dalsi = druha;
    }
    if (stavy.soucasna.pojistovna == 0)
        return false;
    // The insurer with which the employee was registered at the end of the month before.
    const COleDateTime konecPredchoziho = hlaseniZPPosledniDen(vUziti.GetPrev());
    if (const CAoHlaseniZPS* h = stroj.GetRegistrationAt(konecPredchoziho, true)) {
        stavy.predchozi.pojistovna = h->zdravpoj_id;
        stavy.predchozi.cizinec = h->cizin_pojist == 1;
        stavy.predchozi.cislo = h->cislo_pojist;
    }
    return true;
}

// The two state-insured periods of an item 3014: categories in the two low bytes of
// `sazba`, the periods as packed dates.
struct HlaseniZPStatni
{
    quint8 kategorie1 = 0;
    quint8 kategorie2 = 0;
    COleDateTime od1, do1, od2, do2;

    explicit HlaseniZPStatni(const CBoMzdaS& polozka)
        : kategorie1(quint8(polozka.sazba & 0xFF)), kategorie2(quint8((polozka.sazba >> 8) & 0xFF)),
          od1(ToDatum(polozka.cislo_stred)), do1(ToDatum(polozka.hodnota)),
          od2(ToDatum(polozka.cislo_cinnost)), do2(ToDatum(qint32(polozka.cislo_zakazka)))
    {
    }
};

// The day lies in the period from `od` to `do_`, an empty side open.
bool hlaseniZPVObdobi(const COleDateTime& den, const COleDateTime& od, const COleDateTime& do_)
{
    return !IsDatumLessOd(den, od) && !IsDatumGreaterDo(den, do_);
}

// Where a day lies against a relation: 0 strictly inside, 1 on its first day, 2 on its last
// day, -1 anywhere else (also on the day of a one-day relation).
int hlaseniZPPoloha(const COleDateTime& den, const CAoPracPomerS& pomer)
{
    const bool prvni = hlaseniZPPlatne(pomer.praczac) && den == pomer.praczac;
    const bool posledni = hlaseniZPPlatne(pomer.prackon) && den == pomer.prackon;
    if (prvni && posledni)
        return -1;
    if (prvni)
        return 1;
    if (posledni)
        return 2;
    return hlaseniZPBezi(pomer, den) ? 0 : -1;
}

bool hlaseniZPNavazujiciKod(quint16 kod)
{
    return (kod >= 2400 && kod <= 2405) || kod == 2450;
}

// The registrations of the rebuild. An employee insured by a relation that ran on the last day
// before the firm's first processed month was registered with his insurer before the data
// begin, though they hold no notice of it: he counts as registered with the insurer of his
// month until the first notice the data hold, so that his first month makes no registration
// and his leaving its deregistration.
class HlaseniZPRegistrace
{
public:
    HlaseniZPRegistrace(const CBoMzdyStroj& stroj, const CBoPracMes& mesic,
                        const CAoObdobi& zacatek)
        : m_stroj(stroj)
    {
        if (zacatek.GetRok() == 0)
            return;
        const COleDateTime predZacatkem = hlaseniZPPosledniDen(zacatek.GetPrev());
        const bool pojisten =
            std::any_of(mesic.m_pomery.begin(), mesic.m_pomery.end(), [&](const CBoPomerMes& p) {
                return p.GetPomer() && hlaseniZPHlasit(p) &&
                       hlaseniZPBezi(*p.GetPomer(), predZacatkem);
            });
        const CBoMzdaS* p1 = nullptr;
        const CBoMzdaS* p2 = nullptr;
        mesic.FindZdrPojPolozky(p1, p2);
        if (pojisten && p1)
            m_pojistovna = p1->pocjed;
    }

    bool Je(const COleDateTime& den) const
    {
        return m_stroj.IsRegisteredAt(den, true) || predZpracovanim(den);
    }
    bool JeU(qint32 pojistovna, const COleDateTime& den) const
    {
        return m_stroj.IsRegisteredWithInsurerAt(pojistovna, den, true) ||
               (pojistovna != 0 && pojistovna == m_pojistovna && predZpracovanim(den));
    }

private:
    // No registration or deregistration in force lies before the day.
    bool predZpracovanim(const COleDateTime& den) const
    {
        if (m_pojistovna == 0)
            return false;
        return std::none_of(m_stroj.m_hlaseni.begin(), m_stroj.m_hlaseni.end(),
                            [&den](const CAoHlaseniZPS& h) {
                                const quint8 faze = h.GetFaze();
                                return h.zruseno != 1 && (faze == 1 || faze == 2) &&
                                       (h.GetDruh() == 6 || h.GetDruh() == 7) &&
                                       hlaseniZPPlatne(h.datum) && h.datum < den;
                            });
    }

    const CBoMzdyStroj& m_stroj;
    qint32 m_pojistovna = 0;
};

} // namespace

void CBoPracMes::RebuildHlaseniZP(CBoMzdyStroj& stroj, qint32 potlacit)
{
    const CBoMesicKontext* mesic = stroj.FindKontext();
    if (!mesic)
        return;
    HlaseniZPKontext kontext;
    kontext.aktualni = mesic->GetAktualniObdobi();
    kontext.vUziti = mesic->GetObdobi();
    kontext.slozky = &mesic->GetSlozkyStav();
    kontext.zacatek = mesic->GetCasovyStav().GetObdobiZacatekZpracovani();
    RebuildHlaseniZP(stroj, potlacit, kontext);
}

void CBoPracMes::RebuildHlaseniZP(CBoMzdyStroj& stroj, qint32 potlacit,
                                  const HlaseniZPKontext& kontext)
{
    if (IsMinulyMesic(*this, kontext.aktualni) || potlacit != 0)
        return;
    const quint16 klic = GetObdobiKod(m_obdobi);
    for (auto it = stroj.m_hlaseni.begin(); it != stroj.m_hlaseni.end();) {
        CAoHlaseniZPS& h = *it;
        const bool dotceno = h.mesic >= klic || h.mesic_zad >= klic;
        if (!dotceno || (h.informace & 0x01) != 0) {
            ++it;
        } else if ((h.informace & 0x02) != 0) {
            h.zruseno = 1;
            ++it;
        } else if (h.zruseno == 1) {
            ++it;
        } else {
            it = stroj.m_hlaseni.erase(it);
        }
    }
    const bool hlasit = std::any_of(m_pomery.begin(), m_pomery.end(), hlaseniZPHlasit);
    if (!hlasit)
        return;
    BuildHlaseniZPMesic(stroj, kontext);
    BuildHlaseniZPDalsiMesic(stroj, kontext);
}

void CBoPracMes::MarkPojisteneDny(const CAoObdobi& obdobi, bool& bylPojisten, bool& budePojisten,
                                  std::array<quint8, 31>& dny) const
{
    dny.fill(0);
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer)
            continue;
        if (pomer->IsDohodaProvedeni(obdobi)) {
            const bool ucast =
                IsObdobiOd2009(obdobi) ? pomerMes.IsMesicZdrTuzemske() : hlaseniZPHlasit(pomerMes);
            if (!ucast)
                continue;
        }
        hlaseniZPOznacPojisteni(pomerMes, obdobi, bylPojisten, budePojisten, dny);
    }
}

void CBoPracMes::MarkDnyPomeruDalsiMesic(const CAoObdobi& obdobi, bool& bylPojisten,
                                         bool& budePojisten, std::array<quint8, 31>& dny) const
{
    dny.fill(0);
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer)
            continue;
        const bool provedeni = pomer->IsDohodaProvedeni(obdobi);
        if (!hlaseniZPHlasit(pomerMes) && provedeni)
            continue;
        // An agreement, an irregular help before 2009 among them, counts only from the month
        // it begins in: its insurance of a later month is decided when that month is computed.
        const bool dohoda = provedeni || pomer->IsDohoda(obdobi);
        if (dohoda && !IsDatumInObdobi(pomer->praczac, obdobi))
            continue;
        hlaseniZPOznac(*pomer, obdobi, pomer->praczac, bylPojisten, budePojisten, dny);
    }
}

void CBoPracMes::AddHlaseniZP(CBoMzdyStroj& stroj, const HlaseniZPPojistovna& pojistovna,
                              const CAoObdobi& obdobi, quint16 kod, const COleDateTime& den,
                              quint16 mesic, quint16 mesicZad) const
{
    if (pojistovna.pojistovna == 0)
        return;
    const quint16 klic = mesic != 0 ? mesic : GetObdobiKod(obdobi);
    CAoHlaseniZPS vzor;
    vzor.datum = den;
    vzor.kod = kod;
    vzor.zdravpoj_id = pojistovna.pojistovna;
    if (CAoHlaseniZPS* h = FindHlaseniZP(stroj.m_hlaseni, klic, vzor)) {
        h->zruseno = 0;
        return;
    }
    CAoHlaseniZPS nove;
    nove.cislo = 0;
    nove.datum = den;
    nove.kod = kod;
    nove.cislo_pojist = pojistovna.cislo.isEmpty() ? QStringLiteral("#") : pojistovna.cislo;
    nove.cizin_pojist = pojistovna.cizinec ? 1 : 0;
    nove.cislo_pojist1.clear();
    nove.cizin_pojist1 = 255;
    nove.zdravpoj_id = pojistovna.pojistovna;
    nove.informace = 0;
    nove.mesic = klic;
    nove.mesic_zad = mesicZad;
    nove.zruseno = 0;
    stroj.AddReport(nove);
}

void CBoPracMes::AddPrihlaseniZP(CBoMzdyStroj& stroj, const HlaseniZPPojistovna& pojistovna,
                                 const CAoObdobi& obdobi, const COleDateTime& den, quint16 mesic,
                                 quint16 mesicZad) const
{
    const quint16 druh = pojistovna.cizinec ? 7 : 6;
    AddHlaseniZP(stroj, pojistovna, obdobi, quint16(kHlaseniZPFazeZacatek | druh), den, mesic,
                 mesicZad);
    const COleDateTime prazdne = InitDatumNull();
    for (const CBoMzdaS& polozka : m_dane) {
        if (polozka.odkud != 0 || polozka.kod != kHlaseniZPKodStat)
            continue;
        const HlaseniZPStatni statni(polozka);
        // A dependent child without a start is one from the registration on.
        if (statni.kategorie1 == 1 && !hlaseniZPPlatne(statni.od1))
            AddHlaseniKategorie(stroj, pojistovna, obdobi, 1, den, prazdne, mesic, mesicZad, true,
                                false);
        else if (statni.kategorie2 == 1 && !hlaseniZPPlatne(statni.od2))
            AddHlaseniKategorie(stroj, pojistovna, obdobi, 1, den, prazdne, mesic, mesicZad, true,
                                false);
        // A pensioner whose period covers the registration day.
        if (statni.kategorie1 == 2 && hlaseniZPVObdobi(den, statni.od1, statni.do1))
            AddHlaseniKategorie(stroj, pojistovna, obdobi, 2, den, prazdne, mesic, mesicZad, true,
                                false);
        else if (statni.kategorie2 == 2 && hlaseniZPVObdobi(den, statni.od2, statni.do2))
            AddHlaseniKategorie(stroj, pojistovna, obdobi, 2, den, prazdne, mesic, mesicZad, true,
                                false);
    }
}

void CBoPracMes::AddOdhlaseniZP(CBoMzdyStroj& stroj, const HlaseniZPPojistovna& pojistovna,
                                const CAoObdobi& obdobi, const COleDateTime& den, quint16 mesic,
                                quint16 mesicZad) const
{
    const quint16 druh = pojistovna.cizinec ? 7 : 6;
    AddHlaseniZP(stroj, pojistovna, obdobi, quint16(kHlaseniZPFazeKonec | druh), den, mesic,
                 mesicZad);
}

void CBoPracMes::AddHlaseniKategorie(CBoMzdyStroj& stroj, const HlaseniZPPojistovna& pojistovna,
                                     const CAoObdobi& obdobi, quint8 kategorie,
                                     const COleDateTime& od, const COleDateTime& do_, quint16 mesic,
                                     quint16 mesicZad, bool vynutitZacatek, bool vynutitKonec) const
{
    const quint8 druh = MapKategorieHlaseni(kategorie);
    if (druh == 0)
        return;
    if (!stroj.IsRegisteredWithInsurerAt(pojistovna.pojistovna, od, true))
        return;
    if (hlaseniZPPlatne(od) && IsDatumInObdobi(od, obdobi) &&
        (vynutitZacatek || !stroj.IsRegisteredOfKindAt(pojistovna.pojistovna, od, druh, true)))
        AddHlaseniZP(stroj, pojistovna, obdobi, quint16(kHlaseniZPFazeZacatek | druh), od, mesic,
                     mesicZad);
    if (hlaseniZPPlatne(do_) && IsDatumInObdobi(do_, obdobi) &&
        (vynutitKonec || stroj.IsRegisteredOfKindAt(pojistovna.pojistovna, do_, druh, true)))
        AddHlaseniZP(stroj, pojistovna, obdobi, quint16(kHlaseniZPFazeKonec | druh), do_, mesic,
                     mesicZad);
}

void CBoPracMes::AddHlaseniDruh(CBoMzdyStroj& stroj, const HlaseniZPPojistovna& pojistovna,
                                const CAoObdobi& obdobi, quint8 druh, const COleDateTime& od,
                                const COleDateTime& do_, quint16 mesic, quint16 mesicZad) const
{
    if (druh == 0)
        return;
    if (hlaseniZPPlatne(od) && IsDatumInObdobi(od, obdobi) &&
        !stroj.IsRegisteredOfKindAt(pojistovna.pojistovna, od, druh, true))
        AddHlaseniZP(stroj, pojistovna, obdobi, quint16(kHlaseniZPFazeZacatek | druh), od, mesic,
                     mesicZad);
    if (hlaseniZPPlatne(do_) && IsDatumInObdobi(do_, obdobi) &&
        stroj.IsRegisteredOfKindAt(pojistovna.pojistovna, do_, druh, true))
        AddHlaseniZP(stroj, pojistovna, obdobi, quint16(kHlaseniZPFazeKonec | druh), do_, mesic,
                     mesicZad);
}

void CBoPracMes::AddHlaseniStatniPojistenci(CBoMzdyStroj& stroj,
                                            const HlaseniZPPojistovna& pojistovna,
                                            const CAoObdobi& obdobi, quint16 mesic,
                                            quint16 mesicZad) const
{
    for (const CBoMzdaS& polozka : m_dane) {
        if (polozka.kod != kHlaseniZPKodStat)
            continue;
        const HlaseniZPStatni statni(polozka);
        if (statni.kategorie1 != 0)
            AddHlaseniKategorie(stroj, pojistovna, obdobi, statni.kategorie1, statni.od1,
                                statni.do1, mesic, mesicZad, false, false);
        if (statni.kategorie2 != 0)
            AddHlaseniKategorie(stroj, pojistovna, obdobi, statni.kategorie2, statni.od2,
                                statni.do2, mesic, mesicZad, false, false);
    }
}

void CBoPracMes::AddHlaseniOchrannaLhuta(CBoMzdyStroj& stroj, const HlaseniZPPojistovna& pojistovna,
                                         const CAoObdobi& obdobi, quint16 mesic, quint16 mesicZad,
                                         const CBoSlozkyStav* slozky) const
{
    if (!slozky)
        return;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer || !hlaseniZPPlatne(pomer->prackon))
            continue;
        const COleDateTime poKonci = PlusDny(pomer->prackon, 1);
        if (IsDatumAfterObdobi(poKonci, obdobi))
            continue;
        std::vector<const CBoNeprS*> nepritomnosti;
        for (const CBoNeprS& n : pomerMes.m_neprit) {
            if (n.odkud == 0)
                nepritomnosti.push_back(&n);
        }
        std::stable_sort(nepritomnosti.begin(), nepritomnosti.end(),
                         [](const CBoNeprS* a, const CBoNeprS* b) {
                             return IsDatumLessOd(a->zacatek, b->zacatek);
                         });
        for (std::size_t i = 0; i < nepritomnosti.size();) {
            const CBoNeprS& prvni = *nepritomnosti[i];
            const int podskupina = int(SplitKodPodskupina(prvni.kod).first);
            const bool davka =
                podskupina >= 3 && podskupina <= 5 && (slozky->GetInfSumace(prvni.kod) & 0x20) != 0;
            // Benefits of the first kind of interval of class 3 are paid by the employer.
            const bool intervalPrvni = (prvni.informace & 0x800) != 0;
            if (!davka || (podskupina == 3 && intervalPrvni)) {
                ++i;
                continue;
            }
            // The chain of absences that continue one another without a gap.
            COleDateTime zacatek = prvni.zacatek;
            COleDateTime konec = prvni.konec;
            const CBoNeprS* posledni = &prvni;
            std::size_t j = i + 1;
            for (; j < nepritomnosti.size(); ++j) {
                const CBoNeprS& dalsi = *nepritomnosti[j];
                const bool navazuje = hlaseniZPPlatne(konec) &&
                                      IsDatumEqual(dalsi.zacatek, PlusDny(konec, 1)) &&
                                      (dalsi.informace & 0x40) != 0;
                if (!navazuje || !hlaseniZPNavazujiciKod(prvni.kod) ||
                    !hlaseniZPNavazujiciKod(dalsi.kod))
                    break;
                konec = dalsi.konec;
                posledni = &dalsi;
            }
            i = j;

            if (IsDatumInObdobi(poKonci, obdobi) && !IsDatumLessDo(konec, poKonci) &&
                IsDatumLessOd(zacatek, poKonci))
                zacatek = poKonci;
            if (IsDatumLessDo(konec, poKonci))
                continue;
            // A chain that runs to the end of its month may go on in the next one.
            if (hlaseniZPPlatne(konec) && konec == hlaseniZPPosledniDen(GetObdobiDatumu(konec)) &&
                (posledni->informace & 0x4000) == 0)
                konec = InitDatumNull();
            bool kryto = false;
            for (quint8 druh : {1, 2, 3, 4, 5, 9})
                kryto =
                    kryto || stroj.IsRegisteredOfKindAt(pojistovna.pojistovna, zacatek, druh, true);
            for (const CBoMzdaS& polozka : m_dane) {
                if (kryto || polozka.kod != kHlaseniZPKodStat)
                    continue;
                const HlaseniZPStatni statni(polozka);
                kryto =
                    (MapKategorieHlaseni(statni.kategorie1) != 0 &&
                     IsDatumLessOd(statni.od1, zacatek) && IsDatumLessDo(zacatek, statni.do1)) ||
                    (MapKategorieHlaseni(statni.kategorie2) != 0 &&
                     IsDatumLessOd(statni.od2, zacatek) && IsDatumLessDo(zacatek, statni.do2));
            }
            if (!kryto)
                AddHlaseniDruh(stroj, pojistovna, obdobi, kHlaseniZPOchrannaLhuta, zacatek, konec,
                               mesic, mesicZad);
        }
    }
}

void CBoPracMes::BuildHlaseniZPMesic(CBoMzdyStroj& stroj, const HlaseniZPKontext& kontext)
{
    HlaseniZPStavy stavy;
    if (!hlaseniZPStavy(*this, kontext.vUziti, stroj, stavy))
        return;
    const CAoObdobi& m = kontext.vUziti;
    const CAoObdobi pm = m.GetPrev();
    const COleDateTime konecPm = hlaseniZPPosledniDen(pm);
    const quint16 klicM = GetObdobiKod(m);
    const quint16 klicPm = GetObdobiKod(pm);
    const quint16 zadano = GetObdobiKod(kontext.aktualni);
    const bool zmenaNaZacatku = stavy.soucasna.pojistovna != stavy.predchozi.pojistovna;
    const bool zmenaNaKonci = stavy.soucasna.pojistovna != stavy.dalsi.pojistovna;

    bool bylPojisten = false;
    bool budePojisten = false;
    std::array<quint8, 31> pojisteno{};
    MarkPojisteneDny(m, bylPojisten, budePojisten, pojisteno);
    const HlaseniZPRegistrace registrace(stroj, *this, kontext.zacatek);

    // Starts and ends of the relations whose health insurance was decided for the month.
    std::array<quint8, 31> zacatky{};
    std::array<quint8, 31> konce{};
    bool skoncilPredtim = false;
    std::vector<const CAoPracPomerS*> pomery;
    // A valid date's day as the index of its day in the month: kept within the month's days in
    // a way the compiler sees too, which cannot tell that the dates here are valid.
    const auto denMesice = [](const COleDateTime& datum) {
        return std::size_t(std::clamp(datum.GetDay(), 1, 31) - 1);
    };
    for (const CBoUcastPomeru& ucast : m_ucastZdr) {
        if (ucast.info.kod2 != 1 || !ucast.pomerMes || !ucast.pomerMes->GetPomer())
            continue;
        const CAoPracPomerS& pomer = *ucast.pomerMes->GetPomer();
        pomery.push_back(&pomer);
        if (hlaseniZPPlatne(pomer.praczac) && IsDatumInObdobi(pomer.praczac, m))
            zacatky[denMesice(pomer.praczac)] = 1;
        if (hlaseniZPPlatne(pomer.prackon) && IsDatumInObdobi(pomer.prackon, m))
            konce[denMesice(pomer.prackon)] = 1;
        if (hlaseniZPPlatne(pomer.prackon) && pomer.prackon == konecPm)
            skoncilPredtim = true;
    }
    // A relation that starts or ends on a day another relation covers makes no notice. The last
    // day of the month before and the days of the month are real dates, each the day after the
    // one before.
    const int pocetDnu = hlaseniZPPocetDnu(m);
    COleDateTime den = konecPm;
    for (int d = 0; d <= pocetDnu; ++d, AddDny(den, 1)) {
        const std::size_t i = std::size_t(std::max(d - 1, 0));
        for (const CAoPracPomerS* pomer : pomery) {
            switch (hlaseniZPPoloha(den, *pomer)) {
            case 0:
                if (d == 0)
                    skoncilPredtim = false;
                else
                    zacatky[i] = konce[i] = 0;
                break;
            case 1:
                if (d == 0)
                    skoncilPredtim = false;
                else
                    konce[i] = 0;
                break;
            case 2:
                if (d != 0)
                    zacatky[i] = 0;
                break;
            default:
                if (d != 0 && !pojisteno[i])
                    zacatky[i] = konce[i] = 0;
                break;
            }
        }
    }

    // The insurer of the day before: the previous one on the first day, the current one after.
    const HlaseniZPPojistovna* predchozi = &stavy.predchozi;
    const HlaseniZPPojistovna& soucasna = stavy.soucasna;
    bool predtimPojisten = bylPojisten && registrace.Je(konecPm);
    COleDateTime denPred = konecPm;
    den = hlaseniZPDen(m, 1);
    for (int d = 1; d <= pocetDnu; ++d, denPred = den, AddDny(den, 1)) {
        const std::size_t i = std::size_t(d - 1);
        const bool dnes = pojisteno[i] != 0;
        if (d == 1 && zmenaNaZacatku && dnes) {
            if (predtimPojisten && registrace.JeU(predchozi->pojistovna, denPred) &&
                registrace.JeU(predchozi->pojistovna, den))
                AddOdhlaseniZP(stroj, *predchozi, pm, denPred, klicPm, zadano);
            if (!registrace.Je(den))
                AddPrihlaseniZP(stroj, soucasna, m, den, klicM, zadano);
        }
        if ((predtimPojisten && !dnes) || skoncilPredtim) {
            if (registrace.JeU(predchozi->pojistovna, den))
                AddOdhlaseniZP(stroj, *predchozi, m, denPred, klicM, zadano);
        }
        if (((d != 1 && !predtimPojisten && dnes) || (zacatky[i] && dnes)) && !registrace.Je(den))
            AddPrihlaseniZP(stroj, soucasna, m, den, klicM, zadano);
        if (d == 1 && dnes && !registrace.Je(den))
            AddPrihlaseniZP(stroj, soucasna, m, den, klicM, zadano);
        predtimPojisten = dnes;
        skoncilPredtim = konce[i] != 0;
        predchozi = &soucasna;
    }

    const COleDateTime konecM = hlaseniZPPosledniDen(m);
    const bool naKonci = pojisteno[std::size_t(pocetDnu - 1)] != 0;
    const bool prihlasen = registrace.JeU(soucasna.pojistovna, konecM);
    if (zmenaNaKonci ? (prihlasen && naKonci) : (naKonci && !budePojisten && prihlasen))
        AddOdhlaseniZP(stroj, soucasna, m, konecM, klicM, zadano);

    AddHlaseniStatniPojistenci(stroj, soucasna, m, klicM, zadano);
    AddHlaseniOchrannaLhuta(stroj, soucasna, m, klicM, zadano, kontext.slozky);
}

void CBoPracMes::BuildHlaseniZPDalsiMesic(CBoMzdyStroj& stroj, const HlaseniZPKontext& kontext)
{
    HlaseniZPStavy stavy;
    if (!hlaseniZPStavy(*this, kontext.vUziti, stroj, stavy))
        return;
    const bool zmenaNaKonci = stavy.soucasna.pojistovna != stavy.dalsi.pojistovna;
    const CAoObdobi& m = kontext.vUziti;
    const CAoObdobi n = m.GetNext();
    const COleDateTime konecM = hlaseniZPPosledniDen(m);
    const quint16 klicM = GetObdobiKod(m);
    const quint16 klicN = GetObdobiKod(n);
    // The insurer of the day before: the month's own on the first day, the next one after.
    const HlaseniZPPojistovna* predchozi = &stavy.soucasna;
    const HlaseniZPPojistovna& soucasna = stavy.dalsi;

    bool bylPojisten = false;
    bool budePojisten = false;
    std::array<quint8, 31> pojisteno{};
    MarkDnyPomeruDalsiMesic(n, bylPojisten, budePojisten, pojisteno);
    const HlaseniZPRegistrace registrace(stroj, *this, kontext.zacatek);

    const int pocetDnu = hlaseniZPPocetDnu(n);
    bool predtimPojisten = bylPojisten && registrace.Je(konecM);
    // The days of the month are real dates, each the day after the one before.
    COleDateTime den = hlaseniZPDen(n, 1);
    for (int d = 1; d <= pocetDnu; ++d, AddDny(den, 1)) {
        const std::size_t i = std::size_t(d - 1);
        const bool dnes = pojisteno[i] != 0;
        if (d == 1 && zmenaNaKonci && dnes) {
            if (predtimPojisten && registrace.JeU(predchozi->pojistovna, konecM) &&
                registrace.JeU(predchozi->pojistovna, den))
                AddOdhlaseniZP(stroj, *predchozi, m, konecM, klicM, klicN);
            if (!registrace.Je(den))
                AddPrihlaseniZP(stroj, soucasna, n, den, klicN, klicN);
        }
        if (d != 1 && !predtimPojisten && dnes && !registrace.Je(den))
            AddPrihlaseniZP(stroj, soucasna, n, den, klicN, klicN);
        if (d == 1 && dnes && !registrace.Je(den) && !registrace.Je(konecM))
            AddPrihlaseniZP(stroj, soucasna, n, den, klicN, klicN);
        predtimPojisten = dnes;
        predchozi = &soucasna;
    }

    const COleDateTime konecN = hlaseniZPPosledniDen(n);
    if (pojisteno[std::size_t(pocetDnu - 1)] && !budePojisten &&
        registrace.JeU(soucasna.pojistovna, konecN))
        AddOdhlaseniZP(stroj, soucasna, n, konecN, klicN, klicN);

    AddHlaseniStatniPojistenci(stroj, soucasna, n, klicN, klicN);
    AddHlaseniOchrannaLhuta(stroj, soucasna, n, klicN, klicN, kontext.slozky);
}

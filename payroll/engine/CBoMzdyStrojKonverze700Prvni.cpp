// The first run of the fixes of the data sets stored before 7.00: the relation records'
// codes and flag words in the layout of 7.00, the employees' pension and life insurance claims
// with their payees of their own, and the insurance-base items of every stored month.

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/SaveMzdyRozdil.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/engine/CBoSrazkyZapis.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "platform/COleDateTimeInline.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace {

// The own base items of every converted month by (relation, month, code), read by the
// corrections of the later months.
using Konv700Mapa = std::map<std::tuple<quint16, quint16, quint16>, CBoMzdaS>;
// The old and the new reference of a payee given a record of its own.
using Konv700Odkazy = std::map<qint32, qint32>;

// Base item codes. One relation month gets either 3015 or 3018 from its sums, never both, because
// Konverze700Zaklady picks a single social code.
constexpr std::array<quint16, 5> kKonv700Zaklady{3015, 3018, 3021, 3022, 3023};

bool konv700Bit(quint32 slovo, quint32 bit)
{
    return (slovo & bit) != 0;
}

// The relation record in the layout of 7.00; `rok` the year of the current period.
void Konverze700Pomer(CAoPracPomerS& r, quint16 rok, std::map<quint16, quint16>& tarify)
{
    // Both values are read before the record changes, since the class and its type are rewritten
    // below.
    const quint16 trida = r.platova_trida;
    const quint8 n = r.GetPlatovyZakon();
    if (n <= 8) {
        // The type depends on the year. In 2007 a law of 5 with class 10 gives type 2 and
        // plzak_kod 2821; laws up to 3 share 2816. Class 0 gives type 7 in either case.
        if (rok < 2007) {
            r.platova_trtyp = trida == 0 ? 7 : 0;
        } else {
            r.platova_trtyp = trida == 0 ? 7 : (n == 5 ? 2 : 1);
            r.plzak_kod = quint16(n <= 3 ? 2816 : 2816 + n);
        }
    }
    // The type goes into the high byte and the class keeps its low byte: type 2 and class 10 give
    // 522. With a law above 8 the type already in the record is used. Class 0 stays 0.
    if (trida != 0)
        r.platova_trida = quint16(r.platova_trtyp * 256 + (trida & 0xFF));
    // The old tariff code must be kept before the switch replaces it; Konverze700Zaklady later
    // writes its low byte into the 6000 items.
    tarify[r.cislo_pp] = r.tarzv_kod;
    if (rok > 2006) {
        // Only the low byte selects the new code, so the high byte of a replaced code is lost. Low
        // bytes not listed leave the whole code as it was.
        switch (r.tarzv_kod & 0xFF) {
        case 0:
        case 8:
        case 10:
        case 17:
        case 40:
            r.tarzv_kod = 3072;
            break;
        case 14:
            r.tarzv_kod = 3174;
            break;
        case 25:
            r.tarzv_kod = 3175;
            break;
        default:
            break;
        }
    }

    // A kind of 50 or more carries an extra flag: 53 means kind 3 with the flag set. It must be
    // read before the modulo below, and it then lives on as 0x0400 in zapoc_trvale and as 0x0001
    // in the holiday words.
    const bool k = r.druh >= 50;
    const quint32 p = r.zapoc_mesice;
    const quint32 t = r.zapoc_trvale;
    const auto dovRok = r.dovRoky.find(rok);
    // Taken before the loop over the yearly rows rewrites their flag words. Without a row for the
    // current year the relation gets no holiday bits from here.
    const quint32 dov = dovRok == r.dovRoky.end() ? 0 : quint32(dovRok->second.flg_dovolena);
    r.druh = quint8(r.druh % 50);
    r.druh07 = MapDruhNaDruh09(r.druh);
    quint32 ucast = 0;
    // Most old bits meant an exclusion, so they are inverted; 0x2000 alone is carried over with
    // its sense unchanged. Old bit 0x0001 decides two new ones. An old word of 0 becomes 0x002F,
    // and 0x2001 becomes 0x001E.
    ucast |= konv700Bit(p, 0x0001) ? 0 : 0x0001;
    ucast |= konv700Bit(p, 0x0002) ? 0 : 0x0002;
    ucast |= konv700Bit(p, 0x0004) ? 0 : 0x0004;
    ucast |= konv700Bit(p, 0x1000) ? 0 : 0x0008;
    ucast |= konv700Bit(p, 0x2000) ? 0x0010 : 0;
    ucast |= konv700Bit(p, 0x0001) ? 0 : 0x0020;
    quint32 trvale = 0;
    // These bits move from the old monthly word to the permanent one, which is why both old words
    // were copied first. Of the old permanent word just 0x0080, 0x0100 and 0x0200 survive.
    const std::array<std::pair<quint32, quint32>, 6> zUcasti{{{0x0008, 0x0001},
                                                              {0x0010, 0x0002},
                                                              {0x0040, 0x0004},
                                                              {0x0100, 0x0008},
                                                              {0x0200, 0x0010},
                                                              {0x0400, 0x0020}}};
    for (const auto& [stary, novy] : zUcasti)
        trvale |= konv700Bit(p, stary) ? novy : 0;
    trvale |= t & (0x0080 | 0x0100 | 0x0200);
    trvale |= k ? 0x0400 : 0;
    quint32 dovolena = (k ? 0x0001 : 0) | (dov & (0x0002 | 0x0004));
    r.zapoc_mesice = quint16(ucast);
    r.zapoc_trvale = quint16(trvale);
    r.flg_dovolena = qint16(dovolena);

    for (auto& [hRok, h] : r.dovRoky) {
        const quint32 stare = quint32(h.flg_dovolena);
        // The closed flag moves out of the flag word into its own column.
        h.uzavreno = quint8(stare & 0x0001);
        // A date that is invalid or lies outside the row's own year becomes null. The year is
        // captured by copy because a structured binding cannot be captured directly before C++20.
        const auto vRoce = [&, hRok = hRok](COleDateTime& d) {
            if (d.GetStatus() != COleDateTime::valid || d.GetYear() != hRok)
                d = InitDatumNull();
        };
        vRoce(h.pdovzac);
        vRoce(h.pdovkon);
        // Runs after the year check, so a pair is put in order only when both dates survived it.
        if (h.pdovzac.GetStatus() == COleDateTime::valid &&
            h.pdovkon.GetStatus() == COleDateTime::valid && h.pdovkon < h.pdovzac)
            std::swap(h.pdovzac, h.pdovkon);
        // Bit 0x0001 changes meaning here: its old value has already gone to uzavreno, and it now
        // holds the relation's flag, the same in all the yearly rows.
        h.flg_dovolena = qint16((k ? 0x0001 : 0) | (stare & (0x0002 | 0x0004)));
    }
}

// The payee of a claim as a record of its own: one copy of a bank connection or an address
// for all the months whose claims name it, under a temporary reference until it is stored.
template <class List, class Id>
void konv700Odkaz(List& seznam, Id id, CBoSrazkaS& d, Konv700Odkazy& mapa)
{
    // A claim whose reference matches no record is left unchanged.
    const auto it =
        std::find_if(seznam.begin(), seznam.end(), [&](const auto& z) { return z.*id == d.cil; });
    if (it == seznam.end())
        return;
    // A reference seen for the first time is inserted as 0, which means that no copy exists yet.
    // Later claims with the same reference, in this month or another, reuse the stored one.
    qint32& nova = mapa[d.cil];
    if (nova == 0) {
        auto kopie = *it;
        quint16 poradi = 0;
        for (const auto& z : seznam)
            poradi = std::max(poradi, z.poradi);
        kopie.poradi = quint16(poradi + 1);
        // The temporary reference is the negated order number: if the highest is 4, the copy gets
        // 5 and the reference -5. konv700Vyres relies on this to find the stored address again.
        kopie.*id = -qint32(kopie.poradi);
        seznam.push_back(kopie);
        nova = kopie.*id;
    }
    d.cil = nova;
}

// Banks and addresses need separate maps, because the same number may identify a record in each.
// Claims with another zpusob keep their reference.
void PrevedOdkazPohledavky(CBoMzdyStroj& stroj, CBoSrazkaS& d, Konv700Odkazy& adresy,
                           Konv700Odkazy& banky)
{
    if (d.zpusob == 3)
        konv700Odkaz(stroj.m_bankSpojeni, &CAoBankSpojeni::bspoj_id, d, banky);
    else if (d.zpusob == 2)
        konv700Odkaz(stroj.m_adresy, &CAoAdresa::adresa_id, d, adresy);
}

void Konverze700Pohledavky(CBoMzdyStroj& stroj, CBoPracMes& mesic, Konv700Odkazy& adresy,
                           Konv700Odkazy& banky)
{
    const CBoSlozkyStav& slozky = stroj.GetKontext().GetSlozkyStav();
    for (CBoPracMes::Srazky* seznam : {&mesic.m_zalohy, &mesic.m_srazky}) {
        for (CBoSrazkaS& d : *seznam) {
            switch (slozky.GetVypocet(d.kod)) {
            case Vypocet::POHLED_PENZPRAC:
                d.pocjed = 0;
                d.informace = quint16(d.informace & ~(0x0004 | 0x0008));
                break;
            case Vypocet::POHLED_ZIVPPRAC:
                d.pocjed = 0;
                break;
            case Vypocet::POHLED_PENZZAMT:
                d.hodnota = 0;
                // The rate takes over pocjed, unless one of the two flags below sets a fixed
                // pocdal and clears the rate. If both flags are set, the later test wins and
                // pocdal is 200. The flags are cleared only after both were read.
                d.sazba = d.pocjed;
                if (d.informace & 0x0010) {
                    d.pocdal = 300;
                    d.sazba = 0;
                }
                if (d.informace & 0x0020) {
                    d.pocdal = 200;
                    d.sazba = 0;
                }
                d.informace = quint16(d.informace & ~(0x0010 | 0x0020));
                PrevedOdkazPohledavky(stroj, d, adresy, banky);
                break;
            case Vypocet::POHLED_ZIVPZAMT:
                d.hodnota = 0;
                d.sazba = d.pocjed;
                PrevedOdkazPohledavky(stroj, d, adresy, banky);
                break;
            default:
                break;
            }
        }
    }
}

// The month a correction of origin `m` in the month `p` corrects.
CAoObdobi konv700Opraveny(quint8 m, const CAoObdobi& p)
{
    // An origin equal to or above the month's own number belongs to the previous year. In 3/2008,
    // origin 2 means 2/2008, while origins 3 and 11 mean 3/2007 and 11/2007.
    return m < p.mesic ? CAoObdobi(m, p.rok) : CAoObdobi(m, quint16(p.rok - 1));
}

// Returns the last own item with the code, or null if there is none. The pointer refers into
// m_vysledky, so it is looked up again after items are added or removed.
CBoMzdaS* konv700Vlastni(CBoPomerMes& r, quint16 kod)
{
    CBoMzdaS* posledni = nullptr;
    for (CBoMzdaS& x : r.m_vysledky)
        if (x.odkud == 0 && x.kod == kod)
            posledni = &x;
    return posledni;
}

// Adds an item with zero amounts, which the caller fills in. Callers check the result for null.
CBoMzdaS* konv700Pridej(CBoPomerMes& r, quint16 kod, quint8 odkud)
{
    return r.AddMzda(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, odkud, 0, 1);
}

// The insurance-base items of a relation month in the layout of 7.00.
void Konverze700Zaklady(CBoPomerMes& r, const CAoObdobi& p, Konv700Mapa& mapa, quint16 tarif,
                        const CBoSlozkyStav& slozky)
{
    for (CBoMzdaS& x : r.m_polozky) {
        if (x.kod != 6000)
            continue;
        if (x.informace & 0x0004)
            x.informace |= 0x0100;
        // The low byte of the old tariff code goes into bits 16 to 23 and the low 16 bits stay:
        // tariff 14 with pocdal 5 gives 917509.
        x.pocdal = qint32((quint32(tarif & 0xFF) << 16) | (quint32(x.pocdal) & 0xFFFF));
    }
    // Code 0 means no social base for the month; the loops below skip it.
    const quint16 kodSoc = r.IsUcastSoc(p) ? 3015 : (r.IsUcastJenDuchodove(p) ? 3018 : 0);
    const auto zaklady = [&](quint8 odkud) {
        qint64 soc = 0, zdr = 0, prac = 0, zam = 0;
        r.SumaSocZakladPuvod(slozky, p, odkud, soc);
        r.SumaZdrZakladPuvod(slozky, p, odkud, zdr, prac, zam);
        return std::array<std::pair<quint16, qint64>, 4>{
            {{kodSoc, soc}, {3021, zdr}, {3022, prac}, {3023, zam}}};
    };
    // An own base item already there stays as it is, whatever it holds.
    for (const auto& [kod, v] : zaklady(0))
        if (kod != 0 && v != 0 && !r.FindPolozka(0, kod, 1))
            if (CBoMzdaS* x = konv700Pridej(r, kod, 0))
                x->pocjed = qint32(v);
    // Walks the origins starting with the same month of last year, then back from the previous
    // month. For March the order is 3, 2, 1, 12, and so on down to 4.
    for (int k = 12; k >= 1; --k) {
        const quint8 c = quint8((p.mesic + k - 1) % 12 + 1);
        for (const auto& [kod, v] : zaklady(c)) {
            if (kod == 0 || v == 0)
                continue;
            // Must be asked before the add, as the added item would be found afterwards. An item
            // that was already there does not get the sum or the flag.
            const bool nova = !r.FindPolozka(c, kod, 1);
            CBoMzdaS* x = konv700Pridej(r, kod, c);
            if (x && nova) {
                x->sazba_mes = qint32(v);
                x->informace = 0x0001;
            }
        }
    }

    std::map<quint16, qint64> opravy;
    std::map<quint16, CBoMzdaS*> pojistne;
    for (CBoMzdaS& x : r.m_vysledky) {
        const bool zaklad = std::find(kKonv700Zaklady.begin(), kKonv700Zaklady.end(), x.kod) !=
                            kKonv700Zaklady.end();
        // From 2009 on, corrections of earlier months of the same year are left out of the sum. In
        // 5/2009 origin 3 is skipped, while origin 11, which is 11/2008, counts.
        if (zaklad && x.odkud != 0 && !(p.rok > 2008 && x.odkud < p.mesic))
            opravy[x.kod] += x.sazba;
        else if (x.odkud == 0 && (x.kod == 3016 || x.kod == 3019 || x.kod == 3025))
            pojistne[x.kod] = &x;
    }
    // Pairs each premium item with its base. With none of the bits 0x0070 set, the premium's rate
    // moves to the base's pocdal. Otherwise v stays 0, and the rate may be copied to the premium's
    // own pocdal, negated when only 0x0040 is set: 500 gives -500.
    for (const auto& [premie, kod] :
         std::array<std::pair<quint16, quint16>, 3>{{{3016, 3015}, {3019, 3018}, {3025, 3021}}}) {
        qint32 v = 0;
        if (const auto it = pojistne.find(premie); it != pojistne.end()) {
            CBoMzdaS& x = *it->second;
            const quint16 bity = x.informace & 0x0070;
            if (bity == 0) {
                v = x.sazba;
                x.sazba = 0;
            } else if (bity & 0x0010) {
            } else if (bity & 0x0020) {
                x.pocdal = x.sazba;
            } else {
                x.pocdal = -x.sazba;
            }
            x.informace = quint16(x.informace & ~0x0070);
        }
        if (CBoMzdaS* vlastni = konv700Vlastni(r, kod)) {
            vlastni->pocdal = v;
            // An own base whose four amounts are all zero is dropped rather than kept as an empty
            // row.
            if (vlastni->hodnota == 0 && vlastni->sazba == 0 && vlastni->pocjed == 0 && v == 0)
                r.RemoveMzda(*vlastni);
        } else if (v != 0) {
            if (CBoMzdaS* x = konv700Pridej(r, kod, 0))
                x->pocdal = v;
        }
    }
    for (const quint16 kod : kKonv700Zaklady) {
        CBoMzdaS* vlastni = konv700Vlastni(r, kod);
        const auto oprava = opravy.find(kod);
        // The own base takes the sum of its corrections as hodnota. A sum of zero does not create
        // a missing item, and without corrections an existing item is reset to 0.
        if (oprava != opravy.end()) {
            if (vlastni) {
                vlastni->hodnota = qint32(oprava->second);
                vlastni->cislo_cinnost = 0;
            } else if (oprava->second != 0) {
                if (CBoMzdaS* x = konv700Pridej(r, kod, 0))
                    x->hodnota = qint32(oprava->second);
            }
        } else if (vlastni) {
            vlastni->hodnota = 0;
            vlastni->cislo_cinnost = 0;
        }
        // Looked up again because the item may have just been created. The map holds a copy, since
        // the month itself is discarded before later months read it.
        if (CBoMzdaS* x = konv700Vlastni(r, kod))
            mapa.try_emplace({r.GetCisloPomeru(), GetObdobiKod(p), kod}, *x);
    }
    for (CBoMzdaS& y : r.m_vysledky) {
        if (y.odkud == 0 || std::find(kKonv700Zaklady.begin(), kKonv700Zaklady.end(), y.kod) ==
                                kKonv700Zaklady.end())
            continue;
        // A correction takes its amounts from the own base of the month it corrects. That month is
        // already in the map if it was converted, as months run from oldest to newest; otherwise a
        // default item supplies the values.
        const CAoObdobi q = konv700Opraveny(y.odkud, p);
        const auto it = mapa.find({r.GetCisloPomeru(), GetObdobiKod(q), y.kod});
        const CBoMzdaS nula;
        const CBoMzdaS& z = it == mapa.end() ? nula : it->second;
        y.pocjed = z.pocjed;
        y.hodnota = z.hodnota;
        if (y.kod == 3015 || y.kod == 3018 || y.kod == 3021)
            y.pocdal = z.pocdal;
    }
}

// The claims' new payees of the month get the identifiers their records received when stored.
void konv700Vyres(CBoMzdyStroj& stroj, CBoPracMes& mesic)
{
    // Runs after the save, when the new records have their identifiers. An address is matched by
    // order number, so -5 finds the record with poradi 5 once its identifier is positive.
    stroj.ResolveDocasnaIdBanka(mesic);
    for (CBoPracMes::Srazky* seznam : {&mesic.m_zalohy, &mesic.m_srazky})
        for (CBoSrazkaS& d : *seznam)
            if (d.zpusob == 2 && d.cil < 0)
                for (const CAoAdresa& a : stroj.m_adresy)
                    if (a.poradi == -d.cil && a.adresa_id > 0)
                        d.cil = a.adresa_id;
}

} // namespace

// Does nothing without a context or an open employee. Relations are converted first, then the past
// months from oldest to newest, and the current month last, because each month's corrections read
// the bases of earlier ones.
void CBoMzdyStroj::Konverze700Prvni()
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext || !m_otevren)
        return;
    const CAoObdobi aktualni = kontext->GetAktualniObdobi();
    std::map<quint16, quint16> tarify;
    for (CAoPracPomerS& pomer : m_pomery)
        Konverze700Pomer(pomer, aktualni.GetRok(), tarify);
    // These maps outlive a single month, so a payee named in many months is copied once and its
    // corrections find the earlier bases.
    Konv700Odkazy adresy;
    Konv700Odkazy banky;
    Konv700Mapa zaklady;
    const CBoSlozkyStav& slozky = kontext->GetSlozkyStav();
    // The order matters: claims create the payee copies, the save gives them identifiers, and only
    // then can the references be resolved. Relations absent from tarify keep their base items as
    // they are.
    const auto prevedMesic = [&](CBoPracMes& e) {
        Konverze700Pohledavky(*this, e, adresy, banky);
        for (CBoPomerMes& r : e.m_pomery)
            if (const auto t = tarify.find(r.GetCisloPomeru()); t != tarify.end())
                Konverze700Zaklady(r, e.GetObdobi(), zaklady, t->second, slozky);
        // The payees' new records are stored now, so that the claims can name them.
        SavePracovnik();
        konv700Vyres(*this, e);
    };
    // Past months held in memory are dropped before the walk and after each step, so that nothing
    // loaded before a month's conversion is used after it.
    ClearMinuleMesice();
    ClearCache();
    for (CAoObdobi s = kontext->GetObdobiDatZacatek(); s.IsBefore(aktualni); s.Next()) {
        CBoPracMes e(s);
        if (!s.IsBefore(kontext->GetCasovyStav().GetObdobiZacatekZpracovani()) &&
            NactiMesicZDb(e, s)) {
            // The snapshot must be taken before the conversion; the saves below compare the month
            // with it to write the differences.
            const CBoPracMes f = e;
            prevedMesic(e);
            const quint16 klic = GetObdobiKod(s);
            CBoSrazkyZapis srazky(m_pracovnikId, klic, 0, nullptr, kontext);
            SaveMzdyRozdil(e.m_zalohy, f.m_zalohy, srazky);
            SaveMzdyRozdil(e.m_srazky, f.m_srazky, srazky);
            UlozRozdilyPomeru(e, f, klic);
        }
        ClearMinuleMesice();
        ClearCache();
    }
    // The current month is converted in place in m_mesic, without a snapshot or a difference save.
    prevedMesic(m_mesic);
}

// The correction items of the tax-base amounts 3004 to 3007 that later months hold for an
// earlier month, rewritten into the form today's difference recorder gives them. Older
// versions kept some of their fields as full values where the recorder keeps differences.

#include "common/CAoObdobiInline.h"
#include "common/CBoMzdaS.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/relation/CBoMzdyZapis.h"

#include <algorithm>
#include <list>

namespace {

using RozdilyPolozky = std::list<CBoMzdaS>;

constexpr quint16 kRozdilyPrijem = 3004;
constexpr quint16 kRozdilyPosledni = 3007;
constexpr quint16 kRozdilyOprava = 0x0001; // a difference to add; clear: the item was removed

bool rozdilyKod(quint16 kod)
{
    return kod >= kRozdilyPrijem && kod <= kRozdilyPosledni;
}

// The fields the recorder keeps as differences: seven for the taxable income, with the four
// cost objects for the employer's premium amounts.
void rozdilyPole(CBoMzdaS& cil, const CBoMzdaS& nova, const CBoMzdaS& stara, int znamenko)
{
    const auto r = [znamenko](qint32 n, qint32 s) { return qint32(qint64(n) - znamenko * s); };
    cil.hodnota = r(nova.hodnota, stara.hodnota);
    cil.sazba = r(nova.sazba, stara.sazba);
    cil.pocjed = r(nova.pocjed, stara.pocjed);
    cil.pocdal = r(nova.pocdal, stara.pocdal);
    cil.sazba_ext = r(nova.sazba_ext, stara.sazba_ext);
    cil.sazba_hod = r(nova.sazba_hod, stara.sazba_hod);
    cil.sazba_mes = r(nova.sazba_mes, stara.sazba_mes);
    // The code is the item's own: a removal is formed against an empty item of no code.
    if (cil.kod != kRozdilyPrijem) {
        cil.cislo_zdroj = quint32(r(qint32(nova.cislo_zdroj), qint32(stara.cislo_zdroj)));
        cil.cislo_stred = r(nova.cislo_stred, stara.cislo_stred);
        cil.cislo_cinnost = r(nova.cislo_cinnost, stara.cislo_cinnost);
        cil.cislo_zakazka = quint32(r(qint32(nova.cislo_zakazka), qint32(stara.cislo_zakazka)));
    }
}

// The differences of `nova` against `stara` as correction items of origin `mesic` in `cil`.
void rozdilyZapis(const RozdilyPolozky& nova, const RozdilyPolozky& stara, quint8 mesic,
                  RozdilyPolozky& cil)
{
    const auto oprava = [&](CBoMzdaS p, bool pridat) {
        p.odkud = mesic;
        p.informace =
            pridat ? quint16(p.informace | kRozdilyOprava) : quint16(p.informace & ~kRozdilyOprava);
        InsertMzda(cil, p);
    };
    for (const CBoMzdaS& n : nova) {
        auto s = std::find_if(stara.begin(), stara.end(),
                              [&](const CBoMzdaS& x) { return x.IsEqual(n); });
        if (s == stara.end()) {
            oprava(n, true);
        } else if (!s->IsEqualAll(n)) {
            CBoMzdaS d = n;
            rozdilyPole(d, n, *s, 1);
            oprava(d, true);
        }
    }
    for (const CBoMzdaS& s : stara) {
        if (std::none_of(nova.begin(), nova.end(),
                         [&](const CBoMzdaS& x) { return x.IsEqual(s); })) {
            CBoMzdaS d = s;
            const CBoMzdaS nula;
            rozdilyPole(d, nula, s, 1);
            oprava(d, false);
        }
    }
}

// Applies the corrections of origin `mesic` that `zdroj` holds to the month's own items in
// `cil`: an addition sums the three amounts and takes the other fields, a removal drops the
// item, a correction of an item not there is inserted as an item of its own.
void rozdilySluc(RozdilyPolozky& cil, const RozdilyPolozky& zdroj, quint8 mesic)
{
    auto t = cil.begin();
    for (const CBoMzdaS& s : zdroj) {
        if (s.odkud < mesic)
            continue;
        if (s.odkud > mesic)
            return;
        bool shoda = false;
        while (t != cil.end()) {
            if (t->odkud != 0 || s.kod < t->kod)
                break;
            if (s.kod == t->kod && t->cislo >= s.cislo) {
                shoda = t->cislo == s.cislo;
                break;
            }
            ++t;
        }
        if (shoda && (s.informace & kRozdilyOprava)) {
            CBoMzdaS n = s;
            n.hodnota = qint32(qint64(t->hodnota) + s.hodnota);
            n.sazba = qint32(qint64(t->sazba) + s.sazba);
            n.pocjed = qint32(qint64(t->pocjed) + s.pocjed);
            n.odkud = 0;
            n.informace = quint16(n.informace & ~kRozdilyOprava);
            *t = n;
            ++t;
        } else if (shoda) {
            t = cil.erase(t);
        } else {
            CBoMzdaS n = s;
            n.odkud = 0;
            n.informace = quint16(n.informace & ~kRozdilyOprava);
            InsertMzda(cil, n);
        }
    }
}

} // namespace

bool CBoMzdyStroj::NactiDanZaklady(std::list<CBoMzdaS>& polozky, const CAoObdobi& obdobi)
{
    polozky.clear();
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext || m_pracovnikId <= 0 || obdobi.IsAfter(kontext->GetAktualniObdobi()) ||
        obdobi.IsBefore(kontext->GetObdobiDatZacatek()))
        return false;
    CBoPracMes mesic(obdobi);
    NactiDanMesic(mesic);
    for (const CBoMzdaS& p : mesic.m_dane)
        if (rozdilyKod(p.kod))
            polozky.push_back(p);
    return true;
}

void CBoMzdyStroj::KonverzeRozdilu806()
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext || !m_otevren || m_pracovnikId <= 0)
        return;
    const CAoObdobi aktualni = kontext->GetAktualniObdobi();
    for (CAoObdobi p = kontext->GetObdobiDatZacatek(); p.IsBefore(aktualni); p.Next()) {
        RozdilyPolozky a;
        if (!NactiDanZaklady(a, p))
            continue;
        RozdilyPolozky b = a;
        CAoObdobi q = p;
        for (int i = 0; i < 12; ++i)
            q.Next();
        if (!q.IsBefore(aktualni))
            q = aktualni;
        for (CAoObdobi r = p.GetNext(); !r.IsAfter(q); r.Next()) {
            RozdilyPolozky c;
            NactiDanZaklady(c, r); // a month outside the data is taken as empty
            RozdilyPolozky d = c;
            rozdilySluc(b, d, p.mesic);
            d.remove_if([&](const CBoMzdaS& x) { return x.odkud == p.mesic; });
            rozdilyZapis(b, a, p.mesic, d);
            a = b;
            // The month's rows are written as they now stand.
            CBoMzdyZapis zapis(m_pracovnikId, GetObdobiKod(r), 0, std::nullopt, nullptr, kontext);
            for (const CBoMzdaS& n : d) {
                auto s = std::find_if(c.begin(), c.end(),
                                      [&](const CBoMzdaS& x) { return x.IsEqual(n); });
                if (s == c.end())
                    zapis.DbInsert(n);
                else if (!s->IsEqualAll(n))
                    zapis.DbUpdate(n, *s);
            }
            for (const CBoMzdaS& s : c)
                if (std::none_of(d.begin(), d.end(),
                                 [&](const CBoMzdaS& x) { return x.IsEqual(s); }))
                    zapis.DbDelete(s);
        }
    }
}

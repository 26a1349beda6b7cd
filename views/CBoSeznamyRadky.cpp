/*
 * Builds the rows of five list views of an employee's month: tax and insurance, premium reliefs,
 * deductions, wages, and compensations. Radky stores the request in m_vstup and picks a view
 * method by the view id; that method walks the month's items and calls a row method for each one
 * it shows. A row method opens its row with novy, fills the record key, the icon and the cells in
 * column order, and where the view has cost columns ends with naklady. Item values become text
 * through CBoSlozkyStav, by the calculation method of the item's code. An odkud of 0 marks the
 * month's own item, anything else a correction.
 */
#include "views/CBoSeznamyRadky.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

namespace {

// Icons of the rows: the relation header and its corrections (363 + month), the employee's
// items and their corrections (399 + month), an item marked as typed in (399) and a plain one.
constexpr int kIkonaPomer = 363;
// Serves both as the typed-in icon and as the base for corrections: the row methods add odkud to
// it, so 399 itself means typed in and a correction with odkud 3 gets 402.
constexpr int kIkonaZadana = 399;
constexpr int kIkonaPolozka = 398;

// A method whose items are in a foreign currency, shown in crowns as the amount or the rate.
bool jeValutovy(quint8 v)
{
    return IsVypocet(v, VypocetSkupina::ValutaDoCastky | VypocetSkupina::ValutaDoSazby);
}

// Both ends belong to the range.
bool vRozsahu(quint16 kod, quint16 od, quint16 do_)
{
    return kod >= od && kod <= do_;
}

QString tr(int id)
{
    return platform::tr(id);
}

QString printf1(int id, double hodnota)
{
    return platform::formatPrintf(tr(id), {hodnota});
}

// ---- the catalogue's value texts by the role of a field in the method's layout ----

// A rate through the fields of the roles whole value, high half, low half and sum: the last
// of them that the layout has gives the text.
QString formatSazba(const CBoSlozkyStav& s, quint8 v, qint32 hodnota)
{
    // The checks run in rising priority, so their order decides which text stays; a layout with
    // none of the four roles gives an empty text. With 0x00020003 the high-half role formats 2 and
    // the low-half role 3, while the other two get the whole number.
    QString text;
    if (const quint32 m = s.GetPoleDruhu(v, 1))
        s.FormatHodnota(text, m, hodnota, false);
    // The cast to unsigned makes the shift fill with zeros, so the high half comes out as 0 to
    // 65535 even when the value is negative.
    if (const quint32 m = s.GetPoleDruhu(v, 16))
        s.FormatHodnota(text, m, qint32(quint32(hodnota) >> 16), false);
    if (const quint32 m = s.GetPoleDruhu(v, 8))
        s.FormatHodnota(text, m, hodnota & 0xFFFF, false);
    if (const quint32 m = s.GetPoleDruhu(v, 4))
        s.FormatHodnota(text, m, hodnota, false);
    return text;
}

QString formatPocet(const CBoSlozkyStav& s, quint8 v, qint32 hodnota)
{
    return s.FormatHodnotaRole8000000(v, hodnota, false);
}

QString formatZaklad(const CBoSlozkyStav& s, quint8 v, qint32 hodnota)
{
    return s.FormatHodnotaRole10000000(v, hodnota, false);
}

QString tydenniRezim(int druh)
{
    // An unlisted kind gives an empty cell, not an error.
    switch (druh) {
    case 0:
        return tr(6029);
    case 1:
        return tr(6030);
    case 2:
        return tr(6031);
    case 10:
        return tr(6032);
    case 11:
        return tr(6033);
    case 40:
        return tr(6034);
    case 41:
        return tr(6035);
    case 50:
        return tr(6036);
    default:
        return {};
    }
}

// "invalidita ..." by the kind kept in `cislo_stred`; the texts changed with 2010.
QString invalidita(qint32 druh, quint16 rok)
{
    const bool nove = rok > 2009;
    switch (druh) {
    case 3:
        return tr(nove ? 9765 : 6544);
    case 4:
        return tr(nove ? 9766 : 6545);
    case 5:
        return tr(nove ? 9767 : 6546);
    default:
        return {};
    }
}

QString ztpp(const CBoMzdaS& p, quint16 rok)
{
    // Only a pocjed of exactly 1 gives a text, and it is the one invalidita uses for kind 5, with
    // the same change after 2009.
    return p.pocjed == 1 ? tr(rok > 2009 ? 9767 : 6546) : QString();
}

// How an authority is named in the list: a social-security office by its code, a health
// insurer by its code and short name, anything else by its name.
QString uradNazev(const CAoOrganizace& o)
{
    switch (o.druh) {
    case 3:
        return o.ico_kod;
    case 2:
        return u'(' + o.ico_kod + QStringLiteral(") ") + o.zkratka;
    default:
        return o.GetNazev();
    }
}

} // namespace

CBoSeznamyRadky::CBoSeznamyRadky(const CBoFormKontext& kontext, CBoMzdyStroj& stroj,
                                 CBoPracMes& mesic)
    : m_kontext(kontext), m_stroj(stroj), m_mesic(mesic), m_slozky(kontext.GetSlozkyStav())
{
}

std::vector<SeznamyRadek> CBoSeznamyRadky::Radky(const Vstup& vstup)
{
    // The view methods and naklady read the request from m_vstup, so it has to be stored before
    // the switch.
    m_vstup = vstup;
    // The previous call moved the vector out, which leaves it in an unspecified state; clearing
    // makes it surely empty again.
    m_radky.clear();
    switch (vstup.viewId) {
    case kDane:
        dane();
        break;
    case kSlevy:
        slevy();
        break;
    case kSrazky:
        srazky();
        break;
    case kMzdy:
        mzdy();
        break;
    case kNahrady:
        nahrady();
        break;
    default:
        break;
    }
    // Hands the rows to the caller without copying them. An unknown view id gives an empty list.
    return std::move(m_radky);
}

QString CBoSeznamyRadky::GetNakladText(const CBoFormKontext& kontext, int druh, qint32 id,
                                       quint16 kod, const qint16* pomer)
{
    if (!CBoSlozkyStav::IsBeznaSlozka(kod))
        return {};
    // Without a relation these three head codes get no cost text; under a relation they do.
    if (!pomer && (kod == 3016 || kod == 3019 || kod == 3025))
        return {};
    // The time state is asked first, so the data object is fetched only when one is present.
    const CDaoZulpasDataFirma* data =
        kontext.GetCasovyStav() ? kontext.GetData<CDaoZulpasDataFirma>() : nullptr;
    if (!data)
        return {};
    switch (druh) {
    case 1:
        return data->GetStredText(id);
    case 2:
        return data->GetCinnostText(id);
    case 3:
        return data->GetZakazkaText(id);
    default:
        return {};
    }
}

QString CBoSeznamyRadky::FormatCastkaRoku(qint32 castka, quint16 rok)
{
    // Only 2008 uses the other haléř format. The trailing space is part of the cell, as in the
    // amounts of prumerRadek.
    return (rok == 2008 ? FormatCastkaHal2(castka) : FormatCastkaHal(castka)) + u' ';
}

SeznamyRadek& CBoSeznamyRadky::novy(const char* seznam)
{
    // The reference points into m_radky, and a further emplace_back may move the rows. It is good
    // only until the next call of novy, so a row must be finished before another is opened.
    SeznamyRadek& r = m_radky.emplace_back();
    r.seznam = seznam;
    return r;
}

void CBoSeznamyRadky::naklady(SeznamyRadek& radek, const CBoMzdaS& p, const qint16* pomer) const
{
    // Each chosen option adds a cell even when its text is empty, so the cost columns stay aligned
    // across rows. The order centre, activity, order has to match the view's columns.
    if (m_vstup.volby & kVolbaStredisko)
        radek.texty << GetNakladText(m_kontext, 1, p.cislo_stred, p.kod, pomer);
    if (m_vstup.volby & kVolbaCinnost)
        radek.texty << GetNakladText(m_kontext, 2, p.cislo_cinnost, p.kod, pomer);
    if (m_vstup.volby & kVolbaZakazka)
        radek.texty << GetNakladText(m_kontext, 3, qint32(p.cislo_zakazka), p.kod, pomer);
}

QString CBoSeznamyRadky::valutaKod(quint16 cislo) const
{
    QString zkratka;
    QString nazev;
    m_kontext.GetValutyStav().GetValutaText(cislo, zkratka, nazev);
    return zkratka;
}

// ---- 44133: tax and insurance ----

void CBoSeznamyRadky::dane()
{
    // The order of the calls below is the order of the rows. The conditions do not overlap, so an
    // employee item is listed at most once; 3045 to 3056 and 3085 to 3096 are held back for the
    // very end, and 3100 to 3106 are left to the relief view.
    uradRadek(kKodSpravaSoc);
    uradRadek(kKodPojistovna);
    const auto vypis = [this](const auto& podminka) {
        for (const CBoMzdaS& p : m_mesic.m_dane)
            if (podminka(p.kod))
                danRadek(p, nullptr);
    };
    vypis([](quint16 k) { return k == 3014; });
    vypis([](quint16 k) { return k <= 3013; });
    vypis([](quint16 k) {
        return k >= 3035 && !vRozsahu(k, 3045, 3056) && !vRozsahu(k, 3085, 3096) &&
               !vRozsahu(k, 3100, 3106);
    });
    // Employee-level insurance items are picked by code, so a code outside this choice, such as
    // 3018 or 3022, gets no row here, though it may still appear under a relation.
    vypis([](quint16 k) {
        return k == 3016 || k == 3017 || k == 3019 || k == 3020 || vRozsahu(k, 3024, 3027) ||
               vRozsahu(k, 3030, 3033);
    });
    for (CBoPomerMes& pm : m_mesic.m_pomery) {
        const CAoPracPomerS* pomer = pm.GetPomer();
        // A relation month without its relation gets neither a header nor item rows.
        if (!pomer)
            continue;
        pomerRadek(*pomer, false);
        const qint16 cislo = qint16(pomer->cislo_pp);
        const auto& polozky = pm.m_vysledky;
        // Under each head code the rows come in four steps: the month's own head item, its own
        // other items of the group, the corrections of the head, then the corrections of the
        // others. Separate passes do this, because the results need not be stored in that order.
        for (const quint16 hlava : {quint16(3016), quint16(3019), quint16(3025)}) {
            const auto veSkupine = [hlava](quint16 k) {
                return CBoSlozkyStav::IsDanovaSkupina(k, hlava) && !vRozsahu(k, 3100, 3106);
            };
            // If several own items carry the head code, the last one found is shown, and only that
            // one.
            const CBoMzdaS* hlavni = nullptr;
            for (const CBoMzdaS& p : polozky)
                if (p.odkud == 0 && p.kod == hlava)
                    hlavni = &p;
            if (hlavni)
                danRadek(*hlavni, &cislo);
            for (const CBoMzdaS& p : polozky)
                if (p.odkud == 0 && p.kod != hlava && veSkupine(p.kod))
                    danRadek(p, &cislo);
            // Every correction of the head code, of whichever month it is.
            for (const CBoMzdaS& p : polozky)
                if (p.odkud != 0 && p.kod == hlava)
                    danRadek(p, &cislo);
            for (const CBoMzdaS& p : polozky)
                if (p.odkud != 0 && p.kod != hlava && veSkupine(p.kod))
                    danRadek(p, &cislo);
        }
    }
    // These two ranges close the list, after all the relations, although they are employee-level
    // items like those at the top.
    vypis([](quint16 k) { return vRozsahu(k, 3045, 3056) || vRozsahu(k, 3085, 3096); });
}

void CBoSeznamyRadky::uradRadek(quint16 kod)
{
    // An authority row has no wage item behind it, so its key holds only the code, which is also
    // what chooses the lookup below.
    SeznamyRadek& r = novy("Dan");
    r.zaznam.kod = kod;
    r.ikona = kIkonaPolozka;
    r.texty << tr(kod == kKodSpravaSoc ? 30043 : 30037);
    // Stays 0 when no authority is found, and the row is then still listed with its label and
    // blank cells.
    qint32 org = 0;
    if (kod == kKodSpravaSoc) {
        m_mesic.GetZarazeniUcet(org);
    } else {
        // The insurer valid for the month: a change from this month names the new one.
        QString cislo;
        bool cizinec = false;
        // Only the organisation id is used here; the number and the foreigner flag are taken
        // because the call returns them together.
        m_mesic.GetZarazeniInfo(org, cislo, cizinec);
    }
    QString nazev;
    QString misto;
    QString adresa;
    CDaoZulpasDataFirma* data = m_kontext.GetData<CDaoZulpasDataFirma>();
    CAoOrganizace organizace;
    // A result of 0 from the load counts as not found.
    if (org != 0 && data && data->LoadOrganizace(m_kontext.GetFirmaId(), org, &organizace) != 0) {
        nazev = uradNazev(organizace);
        misto = organizace.misto;
        adresa = data->LoadAdresaOrg(m_kontext.GetFirmaId(), org).FormatRadek();
    }
    // With the label this makes eight cells, as many as danRadek writes, so the cost columns added
    // next fall into the same place.
    r.texty << nazev << misto << adresa << QString() << QString() << QString() << QString();
    naklady(r, CBoMzdaS(), nullptr);
}

const CBoMzdaS* CBoSeznamyRadky::protejsek(const CBoMzdaS& p, bool pomerovy, const qint16* pomer,
                                           quint16 kod, bool jenVlastni) const
{
    // Looks up the item that goes with p under another code. By default both must come from the
    // same month, so a correction is paired with a correction; jenVlastni forces the month's own
    // item instead.
    const quint8 odkud = jenVlastni ? 0 : p.odkud;
    // A relation item is sought among that relation's items, an employee item among the month's
    // assignments. The pointer pomer is read only in the first case and must then be set. The
    // first match wins, and null means there is none.
    if (pomerovy) {
        const CBoPomerMes* pm = m_mesic.FindPomer(quint16(*pomer));
        if (!pm)
            return nullptr;
        for (const CBoMzdaS& x : pm->m_polozky)
            if (x.kod == kod && x.odkud == odkud)
                return &x;
        return nullptr;
    }
    for (const CBoMzdaS& x : m_mesic.m_zarazeni)
        if (x.kod == kod && x.odkud == odkud)
            return &x;
    return nullptr;
}

QStringList CBoSeznamyRadky::danTexty(const CBoMzdaS& p, bool pomerovy, const qint16* pomer) const
{
    // Makes the six value cells and the month cell of a tax or insurance row. Each cell has its
    // own switch over the calculation method, because the same field means different things under
    // different methods; a new method therefore has to be considered in all of them, or it takes
    // the default branches.
    const CBoSlozkyStav& s = m_slozky;
    const quint8 v = s.GetVypocet(p.kod);
    const bool oprava = p.odkud != 0;
    const int rok = m_kontext.GetRok();
    // Items under a relation are laid out as in 2008 whatever the year, while employee items are
    // so only in 2008 itself. This choice moves the result of an insurance row between the fifth
    // and the sixth cell.
    const bool jako2008 = pomerovy || rok == 2008;
    const auto P = [&](qint32 x) { return s.FormatHodnotaPole(v, x, false); };
    const auto P2 = [&](qint32 x) { return s.FormatHodnotaPole2(v, x, false); };
    const auto S = [&](qint32 x) { return formatSazba(s, v, x); };
    const auto N = [&](qint32 x) { return formatPocet(s, v, x); };
    const auto A = [rok](qint32 x) { return FormatCastkaRoku(x, quint16(rok)); };
    // An own item splits the rate into two fields that are added up, while a correction shows
    // sazba alone. With pocjed 100 and sazba 25 the own item shows 125 and the correction 25.
    const qint32 sazbaSoucet = oprava ? p.sazba : p.pocjed + p.sazba;
    // The two extra percentages of a 3025 row come from item 6008 of the month itself, even for a
    // correction. If both are 0 the result is null and the cells stay blank.
    const auto zdrav6008 = [&]() -> const CBoMzdaS* {
        if (p.kod != 3025 || !jako2008)
            return nullptr;
        const CBoMzdaS* x = protejsek(p, pomerovy, pomer, 6008, true);
        return x && (x->cislo_stred != 0 || x->cislo_cinnost != 0) ? x : nullptr;
    };

    QString c1;
    switch (v) {
    case Vypocet::DANE_ZALOHA:
    case Vypocet::DANE_NEZDANIT:
    case Vypocet::DANE_ZADANADAN:
    case Vypocet::DANE_NEPODEPSAL:
    case Vypocet::DANE_DOPLAT_DANPOJ:
        break;
    case Vypocet::DANE_POJISTENI:
        // In this layout the rate is not in the item but in its counterpart: 6006 for 3016, 6007
        // for 3019 and 6008 for 3025, from the same month as the item. Another code, or a missing
        // counterpart, shows the rate of 0.
        if (jako2008) {
            const quint16 k = p.kod == 3016   ? 6006
                              : p.kod == 3019 ? 6007
                              : p.kod == 3025 ? 6008
                                              : 0;
            const CBoMzdaS* x = k ? protejsek(p, pomerovy, pomer, k, false) : nullptr;
            c1 = S(x ? x->sazba : 0);
        } else {
            c1 = S(p.pocjed);
        }
        break;
    case Vypocet::DANE_NEZDANIT_ROD:
    case Vypocet::DANE_SNIZENI_ROD:
        c1 = p.kod == 3036 ? ztpp(p, quint16(rok)) : QString();
        break;
    case Vypocet::DANE_ZVLASTNIDAN:
    case Vypocet::DANE_NATPRIJEM:
    case Vypocet::DANE_PRIJEM:
    case Vypocet::DANE_PREPLAT_POJ:
        c1 = P(p.sazba);
        break;
    case Vypocet::DANE_POJZAKLAD:
        c1 = S(sazbaSoucet);
        break;
    case Vypocet::DANE_VYPOCET:
        c1 = p.kod == 3013 || p.kod == 3045 || p.kod == 3046 ? P(p.sazba) : QString();
        break;
    case Vypocet::DANE_SNIZENI_POJ:
        // For 3014 only pocjed holds the base, so the sum of the two fields must not be used;
        // sazba carries the kind, which the second cell reads from its low byte.
        if (p.kod != 3014)
            c1 = S(sazbaSoucet);
        else if (oprava)
            c1 = S(p.pocjed);
        else
            // The state's base counts only while its period meets the employee's employment
            // in the month, as the month's computation takes it.
            c1 = S(p.PlatiVObdobi(m_mesic.GetObdobi(), m_mesic.GetZacatekPomeru(),
                                  m_mesic.GetZacatekUcastiZdr(), m_mesic.GetKonecPomeru())
                       ? p.pocjed
                       : 0);
        break;
    case Vypocet::DANE_SLEVAUL:
    case Vypocet::DANE_SLEVASN:
        c1 = p.kod == 3075 ? S(p.pocjed) : QString();
        break;
    case Vypocet::DANE_ULEVA_ROD:
        c1 = p.kod == 3065 ? ztpp(p, quint16(rok)) : QString();
        break;
    case Vypocet::DANE_SNIZENI:
        c1 = p.kod == 3080 ? P(p.sazba) : QString();
        break;
    case Vypocet::DANE_PRIJEM_POJ:
        c1 = S(p.pocjed);
        break;
    case Vypocet::DANE_ZVYSENI_POJ:
        c1 = jako2008 ? S(sazbaSoucet) : QString();
        break;
    default:
        c1 = P(p.sazba);
        break;
    }

    // These two cells are filled in one switch, because several methods split one fact between
    // them.
    QString c2;
    QString c3;
    switch (v) {
    case Vypocet::DANE_ZALOHA:
    case Vypocet::DANE_ZADANADAN:
    case Vypocet::DANE_SLEVAUL:
    case Vypocet::DANE_ULEVA_ROD:
    case Vypocet::DANE_SLEVASN:
    case Vypocet::DANE_ZVYSENI_POJ:
        break;
    case Vypocet::DANE_DOPLAT_DANPOJ:
        // A correction leaves out the count but keeps the currency code.
        c3 = (oprava ? QString() : N(p.pocdal)) + u' ' + valutaKod(p.cislo_obj);
        break;
    case Vypocet::DANE_POJISTENI:
        if (const CBoMzdaS* x = zdrav6008()) {
            c2 = printf1(6903, x->cislo_stred);
            c3 = printf1(6902, x->cislo_cinnost);
        }
        break;
    case Vypocet::DANE_NEZDANIT:
        if (p.kod == 3037 || p.kod == 3049)
            c2 = invalidita(p.cislo_stred, quint16(rok));
        break;
    case Vypocet::DANE_NEZDANIT_ROD:
    case Vypocet::DANE_SNIZENI_ROD: {
        // For family items cislo_stred holds the id of a family member, not a cost centre. If the
        // member is not found, both cells stay blank.
        const auto it = m_stroj.FindPolozkaId(quint16(p.cislo_stred));
        if (it != m_stroj.m_rodina.end()) {
            c2 = it->GetIdentifikace();
            c3 = it->FormatCeleJmeno();
        }
        break;
    }
    case Vypocet::DANE_ZVLASTNIDAN:
    case Vypocet::DANE_PRIJEM:
        c2 = A(p.pocjed);
        break;
    case Vypocet::DANE_POJZAKLAD:
        // Codes 3022 and 3023 use the same two formats as the split of a 3025 row, each in the
        // same cell as there, so the percentages line up under one another.
        if (pomerovy && p.kod == 3022)
            c2 = printf1(6903, sazbaSoucet);
        if (pomerovy && p.kod == 3023)
            c3 = printf1(6902, sazbaSoucet);
        break;
    case Vypocet::DANE_NEZDANIT_HYP:
        if (p.cislo_cinnost != 0)
            c2 = printf1(6547, p.cislo_cinnost);
        break;
    case Vypocet::DANE_VYPOCET:
        if (p.kod == 3013) {
            c2 = tr((p.informace & 0x02) ? 5980 : 5981);
            qint32 x = p.hodnota;
            // With this flag the shown amount is pocdal, but an own item with a negative pocdal is
            // limited by the result. For pocdal -500, a result of -200 shows -200, a result of 300
            // shows 0, and a result of -700 leaves -500.
            if (p.informace & 0x04) {
                x = p.pocdal;
                if (p.odkud == 0 && p.pocdal < 0 && p.hodnota > p.pocdal)
                    x = p.hodnota <= 0 ? p.hodnota : 0;
            }
            c3 = P2(x);
        } else if (p.kod == 3046 && p.pocjed != 0) {
            c2 = platform::formatPrintf(tr(5979), {S(p.pocjed)});
        }
        break;
    case Vypocet::DANE_NATPRIJEM:
        if (p.kod == 3000 || p.kod == 3001)
            c2 = S(p.pocjed);
        break;
    case Vypocet::DANE_NEPODEPSAL:
        c2 = tr(p.sazba != 0 ? 6395 : 6393);
        // The figures here depend only on the year, not on the item. A non-zero sazba shows 15 %
        // after 2007 and 20 % before; otherwise the amount is 2000 up to the year 2000, 3000 for
        // 2001 to 2003 and 5000 later.
        if (p.sazba != 0)
            c3 = rok > 2007 ? platform::formatPrintf(u"%li%%", {qint64(15)})
                            : platform::formatPrintf(tr(6396), {qint64(20)});
        else
            c3 = platform::formatPrintf(tr(6394), {qint64(rok <= 2000   ? 2000
                                                          : rok <= 2003 ? 3000
                                                                        : 5000)});
        break;
    case Vypocet::DANE_SNIZENI_POJ:
        if (p.kod == 3014) {
            // The kind is the low byte of sazba. Kinds 1 to 10 map to strings 6953 to 6962, and
            // any other value leaves the cell blank.
            const int druh = p.sazba & 0xFF;
            if (druh >= 1 && druh <= 10)
                c2 = tr(6952 + druh);
        }
        break;
    case Vypocet::DANE_PREPLAT_POJ:
        // The fifth cell tests the same condition for its own pair of values, so the two tests
        // have to change together.
        if (p.kod == 3026 && (p.pocdal != 0 || p.cislo_cinnost != 0)) {
            c2 = printf1(6903, p.pocdal);
            c3 = printf1(6902, p.cislo_cinnost);
        }
        break;
    case Vypocet::DANE_SNIZENI:
        if (p.kod == 3062 || p.kod == 3082)
            c2 = invalidita(p.cislo_stred, quint16(rok));
        break;
    case Vypocet::DANE_PRIJEM_POJ:
        c2 = A(p.sazba);
        break;
    default:
        c2 = S(p.pocjed);
        break;
    }

    QString c4;
    switch (v) {
    case Vypocet::DANE_ZALOHA:
        c4 = A(p.sazba);
        break;
    case Vypocet::DANE_POJISTENI:
        c4 = jako2008 ? P2(p.sazba) : QString();
        break;
    case Vypocet::DANE_POJZAKLAD:
        // As with the rate, an own item adds two fields and a correction shows only the second.
        c4 = N(oprava ? p.cislo_stred : p.pocdal + p.cislo_stred);
        break;
    case Vypocet::DANE_VYPOCET:
        c4 = p.kod == 3013 ? S(p.pocjed) : QString();
        break;
    case Vypocet::DANE_PRIJEM:
        c4 = p.kod == 3004 ? A(p.pocdal) : QString();
        break;
    case Vypocet::DANE_PREPLAT_POJ:
        c4 = S(p.pocjed);
        break;
    case Vypocet::DANE_PRIJEM_POJ:
        c4 = A(p.pocdal);
        break;
    default:
        // Methods of this group have nothing to show in the fourth cell; the later cells use
        // similar groups for their own defaults.
        if (!IsVypocet(v, VypocetSkupina::DanBezOpravy))
            c4 = P(p.sazba);
        break;
    }

    QString c5;
    switch (v) {
    case Vypocet::DANE_ZALOHA:
        c5 = A(p.pocjed);
        break;
    case Vypocet::DANE_POJISTENI:
        c5 = jako2008 ? P2(p.hodnota) : QString();
        break;
    case Vypocet::DANE_NEZDANIT:
    case Vypocet::DANE_NEZDANIT_ROD:
    case Vypocet::DANE_NEZDANIT_HYP:
        // The code decides the column of the result: from 3046 it stands here, below 3046 in the
        // sixth cell. The two tests must stay exact opposites, or the amount would appear twice or
        // not at all.
        c5 = p.kod >= 3046 ? P2(p.hodnota) : QString();
        break;
    case Vypocet::DANE_ZVLASTNIDAN:
        c5 = A(p.pocjed + p.pocdal);
        break;
    case Vypocet::DANE_VYPOCET:
        if (p.kod == 3045)
            s.FormatHodnota(c5, 0x20000000, p.pocjed, false);
        else if (p.kod == 3046)
            c5 = S(p.hodnota);
        break;
    case Vypocet::DANE_PRIJEM:
        c5 = p.kod == 3004 ? A(p.pocjed + p.pocdal) : QString();
        break;
    case Vypocet::DANE_PREPLAT_POJ:
        if (p.kod == 3026 && (p.pocdal != 0 || p.cislo_cinnost != 0))
            c5 = printf1(7075, p.cislo_stred) + QStringLiteral(" :: ") +
                 printf1(7074, p.cislo_zakazka);
        break;
    case Vypocet::DANE_SLEVAUL:
    case Vypocet::DANE_SLEVASN:
        // The same split as above, with 3080 as the border.
        c5 = p.kod >= 3080 ? P2(p.hodnota) : QString();
        break;
    case Vypocet::DANE_ULEVA_ROD:
    case Vypocet::DANE_SNIZENI:
    case Vypocet::DANE_SNIZENI_ROD:
        c5 = P2(p.hodnota);
        break;
    case Vypocet::DANE_PRIJEM_POJ:
        c5 = A(p.sazba + p.pocdal);
        break;
    default:
        if (!IsVypocet(v, VypocetSkupina::DanBezZakladu))
            c5 = S(p.pocjed);
        break;
    }

    QString c6;
    switch (v) {
    case Vypocet::DANE_POJISTENI:
        // The counterpart of the fifth cell: the result stands here only when the row is not laid
        // out as in 2008.
        c6 = jako2008 ? QString() : P2(p.hodnota);
        break;
    case Vypocet::DANE_NEZDANIT:
    case Vypocet::DANE_NEZDANIT_ROD:
    case Vypocet::DANE_NEZDANIT_HYP:
        c6 = p.kod < 3046 ? P2(p.hodnota) : QString();
        break;
    case Vypocet::DANE_VYPOCET:
        c6 = p.kod == 3013 ? P2(p.hodnota) : QString();
        break;
    case Vypocet::DANE_SLEVAUL:
    case Vypocet::DANE_SLEVASN:
        c6 = p.kod < 3080 ? P2(p.hodnota) : QString();
        break;
    default:
        if (!IsVypocet(v, VypocetSkupina::DanBezDane))
            c6 = P2(p.hodnota);
        break;
    }
    // Always seven texts, blank ones included, because the caller appends them by position.
    return {c1, c2, c3, c4, c5, c6, s.FormatMesicZpet(p.odkud)};
}

void CBoSeznamyRadky::danRadek(const CBoMzdaS& p, const qint16* pomer)
{
    // A null pomer means an employee item, otherwise the item belongs to that relation. This picks
    // the list, the icon base and the indentation under the relation's header.
    SeznamyRadek& r = novy(pomer ? "SocZdrav" : "Dan");
    // The last field of the key is 0 here; absence rows put their start date there.
    r.zaznam = {pomer ? *pomer : qint16(0), p.odkud, p.kod, p.cislo, qint16(p.informace), 0};
    if (pomer) {
        r.ikona = kIkonaPomer + p.odkud;
        r.odsazeni = 2;
    } else {
        // A correction takes precedence over the typed-in flag 0x80. Relation rows above do not
        // look at that flag at all.
        r.ikona = p.odkud != 0                ? kIkonaZadana + p.odkud
                  : (p.informace & 0x80) != 0 ? kIkonaZadana
                                              : kIkonaPolozka;
    }
    r.texty << m_slozky.GetNazev(p.kod) << danTexty(p, pomer != nullptr, pomer);
    naklady(r, p, pomer);
}

void CBoSeznamyRadky::pomerRadek(const CAoPracPomerS& pomer, bool sleva)
{
    SeznamyRadek& r = novy("SocZdrav");
    r.zaznam.pomer = qint16(pomer.cislo_pp);
    // The header has no item code of its own, so this special code tells it from the item rows of
    // the same relation.
    r.zaznam.kod = CAoSeznamyRadek::kKodPomer;
    r.ikona = kIkonaPomer;
    QString obdobi = FormatDatum(pomer.praczac);
    // A relation without a valid end date shows its start alone, with no dash.
    if (pomer.prackon.GetStatus() == COleDateTime::valid)
        obdobi += QStringLiteral(" - ") + FormatDatum(pomer.prackon);
    r.texty << pomer.pompopis << pomer.FormatDruh(m_kontext.GetObdobi()) << obdobi << QString();
    // The year is taken from the viewed period in the request, not from the period of the context.
    const bool od2009 = m_vstup.obdobiPohledu.rok > 2008;
    const CBoPomerMes* pm = m_mesic.FindPomer(pomer.cislo_pp);
    // The relief view has one column fewer, so its header leaves out the extent cell: seven cells
    // there and eight in the tax view, each as wide as the item rows below it.
    if (!sleva) {
        QString rozsah;
        if (od2009 && pm) {
            // A small extent is tested first and hides a short-term relation if both apply.
            if (pm->IsMalyRozsah(m_vstup.obdobiPohledu))
                rozsah = QStringLiteral("MALÝ ROZSAH");
            else if (pm->IsKratkodobe(m_vstup.obdobiPohledu))
                rozsah = QStringLiteral("KRÁTKODOBÉ");
        }
        r.texty << rozsah;
    }
    QString ucast;
    // Before 2009 the cell is blank. From 2009 participation by employment is tested before
    // participation by month, and a relation with no month data counts as without participation.
    if (od2009)
        ucast = pm && pm->IsUcastSoc(m_vstup.obdobiPohledu) ? QStringLiteral("ZAM. S ÚČASTÍ")
                : pm && pm->IsMesicSoc()                    ? QStringLiteral("MĚS. S ÚČASTÍ")
                                                            : QStringLiteral("BEZ ÚČASTI");
    r.texty << ucast << QString() << QString();
}

// ---- 44510: premium reliefs ----

void CBoSeznamyRadky::slevy()
{
    // The range is not continuous: 3102 to 3104 are passed over.
    const auto slevova = [](quint16 k) { return k == 3100 || k == 3101 || k == 3105 || k == 3106; };
    for (const CBoMzdaS& p : m_mesic.m_dane)
        if (slevova(p.kod))
            slevaRadek(p, nullptr);
    for (CBoPomerMes& pm : m_mesic.m_pomery) {
        const CAoPracPomerS* pomer = pm.GetPomer();
        if (!pomer)
            continue;
        pomerRadek(*pomer, true);
        const qint16 cislo = qint16(pomer->cislo_pp);
        // Two passes put the month's own items before all corrections; the comparison is true only
        // for the kind of the current pass.
        for (const bool opravy : {false, true})
            for (const CBoMzdaS& p : pm.m_vysledky)
                if (slevova(p.kod) && (p.odkud != 0) == opravy)
                    slevaRadek(p, &cislo);
    }
}

void CBoSeznamyRadky::slevaRadek(const CBoMzdaS& p, const qint16* pomer)
{
    SeznamyRadek& r = novy(pomer ? "SocZdrav" : "Dan");
    r.zaznam = {pomer ? *pomer : qint16(0), p.odkud, p.kod, p.cislo, qint16(p.informace), 0};
    if (pomer) {
        r.ikona = kIkonaPomer + p.odkud;
        r.odsazeni = 2;
    } else {
        r.ikona = p.odkud != 0                ? kIkonaZadana + p.odkud
                  : (p.informace & 0x80) != 0 ? kIkonaZadana
                                              : kIkonaPolozka;
    }
    const CBoSlozkyStav& s = m_slozky;
    const quint8 v = s.GetVypocet(p.kod);
    QString c2;
    QString c3;
    QString c4;
    QString c5;
    // With any other calculation method the row keeps its name and month, and the value cells stay
    // blank.
    if (v == Vypocet::DANE_SLEVAPOJ) {
        const bool oprava = p.odkud != 0;
        const CAoObdobi& obdobi = m_kontext.GetObdobi();
        // True for 2009 up to and including August: the helper covers the months before August and
        // the second part adds August itself.
        const bool doSrpna2009 =
            JeRok2009PredSrpnem(obdobi) || (obdobi.rok == 2009 && obdobi.mesic == 8);
        const auto Z = [&](qint64 x) { return formatZaklad(s, v, qint32(x)); };
        const auto S = [&](qint32 x) { return formatSazba(s, v, x); };
        const auto N = [&](qint32 x) { return formatPocet(s, v, x); };
        // An own 3100 item keeps each base and the rate in two parts that are added up. A
        // correction shows only the second part, for instance 400 where the own item with parts
        // 1000 and 400 shows 1400.
        if (p.kod == 3100) {
            c2 = Z(oprava ? qint64(p.cislo_zdroj) : qint64(p.cislo_stred) + p.cislo_zdroj);
            c3 = N(p.pocdal);
            c4 = Z(oprava ? qint64(p.cislo_cinnost) : qint64(p.cislo_zakazka) + p.cislo_cinnost);
            c5 = S(oprava ? p.sazba : p.pocjed + p.sazba);
        } else if (p.kod == 3101 || p.kod == 3106) {
            c5 = S(p.sazba);
        } else if (p.kod == 3105) {
            // For 3105 the period decides, not whether the item is a correction: through August
            // 2009 both parts are added, afterwards only the second part is shown.
            c2 = Z(doSrpna2009 ? qint64(p.cislo_stred) + p.cislo_zdroj : qint64(p.cislo_zdroj));
            c3 = N(p.pocdal);
            c4 = Z(doSrpna2009 ? qint64(p.cislo_zakazka) + p.cislo_cinnost
                               : qint64(p.cislo_cinnost));
            c5 = S(doSrpna2009 ? p.pocjed + p.sazba : p.sazba);
        }
    }
    // The empty second cell keeps these rows in step with the seven cells of the relation header.
    r.texty << s.GetNazev(p.kod) << QString() << c2 << c3 << c4 << c5 << s.FormatMesicZpet(p.odkud);
    naklady(r, p, pomer);
}

// ---- 44134: advances and deductions ----

void CBoSeznamyRadky::srazky()
{
    // Advances are always listed before deductions, each in their stored order.
    for (const CBoSrazkaS& p : m_mesic.m_zalohy)
        srazkaRadek(p);
    for (const CBoSrazkaS& p : m_mesic.m_srazky)
        srazkaRadek(p);
}

QString CBoSeznamyRadky::adresat(const CBoSrazkaS& p) const
{
    // Shared by way 1 and by way 6, which falls back to it when the person has no address of the
    // other type. The cell is empty if there is no permanent address either.
    const auto trvala = [this]() {
        const CAoAdresa* a = m_stroj.FindAdresaTrvala();
        return a ? tr(5820) + a->FormatRadek() : QString();
    };
    switch (p.zpusob) {
    case 0:
        return tr(5819);
    case 1:
        return trvala();
    case 6:
        if (const CAoAdresa* a = m_stroj.FindAdresaOsoby())
            return tr(5828) + a->FormatRadek();
        return trvala();
    case 2: {
        // For ways 2 and 3 cil is a position in the employee's addresses or bank accounts; for 4
        // and 5 it is the id of an organisation. A position that is not found gives an empty cell.
        const auto it = m_stroj.FindAdresaPos(p.cil);
        return it != m_stroj.m_adresy.end() ? it->FormatRadek() : QString();
    }
    case 3: {
        const auto it = m_stroj.FindBankSpojeniPos(p.cil);
        return it != m_stroj.m_bankSpojeni.end() ? it->FormatUcet() : QString();
    }
    case 4:
    case 5: {
        CDaoZulpasDataFirma* data = m_kontext.GetData<CDaoZulpasDataFirma>();
        CAoOrganizace org;
        // An id of 0 means no organisation, so the load is not even tried.
        if (!data || p.cil == 0 || data->LoadOrganizace(m_kontext.GetFirmaId(), p.cil, &org) == 0)
            return {};
        // Way 4 pays to the organisation's address and way 5 to its account; both start with its
        // name.
        if (p.zpusob == 4)
            return org.GetNazev() + QStringLiteral("; ") +
                   data->LoadAdresaOrg(m_kontext.GetFirmaId(), p.cil).FormatRadek();
        CAoBankSpojeni spojeni;
        data->LoadBankSpojOrg(m_kontext.GetFirmaId(), p.cil, &spojeni);
        const quint8 v = m_slozky.GetVypocet(p.kod);
        // For an employer's contribution to an organisation of kind 7 or 11, the account text is
        // made with the organisation's dic instead of the account's own data alone.
        const bool dicSymbol = IsVypocet(v, VypocetSkupina::PrispevekZamestnavatele) &&
                               (org.druh == 7 || org.druh == 11);
        return org.GetNazev() + QStringLiteral("; ") +
               (dicSymbol ? spojeni.FormatUcet(org.dic) : spojeni.FormatUcet());
    }
    default:
        return {};
    }
}

void CBoSeznamyRadky::srazkaRadek(const CBoSrazkaS& p)
{
    // The thousands of the code give the group: 4xxx is an advance, and everything else goes to
    // the deduction list.
    const int skupina = p.kod / 1000;
    SeznamyRadek& r = novy(skupina == 4 ? "Zaloha" : "Srazka");
    r.zaznam = {0, p.odkud, p.kod, p.cislo, qint16(p.informace), 0};
    r.ikona = p.odkud != 0                ? kIkonaZadana + p.odkud
              : (p.informace & 0x80) != 0 ? kIkonaZadana
                                          : kIkonaPolozka;
    const CBoSlozkyStav& s = m_slozky;
    const quint8 v = s.GetVypocet(p.kod);
    const bool oprava = p.odkud != 0;
    // A correction shows no rate or count, only its result, so these helpers return an empty text
    // for it.
    const auto S0 = [&](qint32 x) { return oprava ? QString() : formatSazba(s, v, x); };
    const auto N0 = [&](qint32 x) { return oprava ? QString() : formatPocet(s, v, x); };
    QString c2;
    QString c3;
    if (skupina == 5) {
        if (v == Vypocet::SRAZKY_VALUTA) {
            c2 = N0(p.pocdal);
            // Number 1 is the crown, so only higher numbers get a code and an exchange rate. A
            // rate of 25.1 is written as "=25.100Kč)" after the code, always with three decimals.
            if (p.cislo_obj > 1) {
                c2 += u' ' + valutaKod(p.cislo_obj);
                c3 = QStringLiteral(" (") + valutaKod(p.cislo_obj) + u'=' +
                     platform::formatPrintf(u"%.3f", {m_kontext.GetValutyStav().GetKurz(
                                                         p.cislo_obj, m_kontext.GetObdobi())}) +
                     QStringLiteral("Kč)");
            }
        } else {
            c2 = S0(p.pocjed);
            // Such a loan runs up to a given month, and the name of that month fills the cell.
            if (v == Vypocet::SRAZKY_PUJCKADO)
                c3 = p.posledni.FormatNazevMesice();
        }
    } else if (skupina == 4) {
        c3 = S0(p.pocjed);
    }
    // Seven cells in every case, with the blanks of a correction kept so that the recipient and
    // the result stay in their columns.
    r.texty << s.GetNazev(p.kod) << (oprava ? QString() : s.FormatHodnotaPole(v, p.sazba, false))
            << c2 << c3 << adresat(p) << s.FormatHodnotaPole2(v, p.hodnota, false)
            << s.FormatMesicZpet(p.odkud);
    naklady(r, p, nullptr);
}

// ---- 44140: wage items of one relation ----

void CBoSeznamyRadky::mzdy()
{
    CBoPomerMes* pm = m_mesic.FindPomer(quint16(m_vstup.pomer));
    // If the requested relation is not in the month, the list stays empty.
    if (!pm)
        return;
    for (const CBoMzdaS& p : pm->m_mzdy)
        mzdaRadek(p);
    // Item 6030 is kept among the relation's other items, so it is fetched separately and closes
    // the list.
    for (const CBoMzdaS& p : pm->m_polozky)
        if (p.kod == 6030)
            mzdaRadek(p);
}

void CBoSeznamyRadky::mzdaRadek(const CBoMzdaS& p)
{
    SeznamyRadek& r = novy("Mzda");
    r.zaznam = {0, p.odkud, p.kod, p.cislo, qint16(p.informace), 0};
    r.ikona = p.odkud != 0                ? kIkonaZadana + p.odkud
              : (p.informace & 0x80) != 0 ? kIkonaZadana
                                          : kIkonaPolozka;
    const CBoSlozkyStav& s = m_slozky;
    const quint8 v = s.GetVypocet(p.kod);
    const bool oprava = p.odkud != 0;
    const CAoObdobi& obdobi = m_kontext.GetObdobi();
    const CBoValutyStav& valuty = m_kontext.GetValutyStav();
    // A foreign-currency method alone is not enough: with currency 1 the item is in crowns and its
    // name gets no rate.
    const bool valutova = jeValutovy(v) && p.cislo_obj > 1;

    QString nazev = s.GetNazev(p.kod);
    if (valutova)
        nazev += QStringLiteral(" (") + valutaKod(p.cislo_obj) + u'=' +
                 platform::formatPrintf(u"%.3f", {valuty.GetKurz(p.cislo_obj, obdobi)}) +
                 QStringLiteral("Kč)");
    QString jednotky = s.GetRozlozeniJednotka(v);
    // For these two methods the unit cell is replaced by the result converted from crowns to the
    // item's currency, followed by the currency code. A correction shows the code alone.
    if (v == Vypocet::VYSLVALUTA_CISTA || v == Vypocet::VYSLVALUTA_PRIJEM)
        jednotky =
            (oprava ? QString()
                    : s.FormatHodnotaPole(
                          v, valuty.PrepocetZKc(p.cislo_obj, obdobi, p.hodnota * 100), false)) +
            valutaKod(p.cislo_obj);
    QString pocet;
    // Under this method the three cost fields act as flags: each non-zero one adds its label, and
    // the labels are joined by "; ".
    if (v == Vypocet::NAKLADYSCZ_PROC) {
        QStringList casti;
        if (p.cislo_stred != 0)
            casti << tr(6719);
        if (p.cislo_cinnost != 0)
            casti << tr(5962);
        if (p.cislo_zakazka != 0)
            casti << tr(6876);
        pocet = casti.join(QStringLiteral("; "));
    } else {
        QString a = oprava ? QString() : formatPocet(s, v, p.pocdal);
        // Currency 1 is the crown: no code after the count.
        if (IsVypocet(v, VypocetSkupina::ValutaDoCastky) && !a.isEmpty() && p.cislo_obj > 1)
            a += u' ' + valutaKod(p.cislo_obj);
        const QString b = oprava ? QString() : formatSazba(s, v, p.pocjed);
        // The slash appears only when both parts exist: count 8 and rate 100 give "8/100", while
        // one part alone is shown without it.
        pocet = !a.isEmpty() && !b.isEmpty() ? a + u'/' + b : a.isEmpty() ? b : a;
    }
    r.texty << nazev << jednotky << (oprava ? QString() : s.FormatHodnotaPole(v, p.sazba, false))
            << pocet << s.FormatHodnotaPole2(v, p.hodnota, false) << s.FormatMesicZpet(p.odkud);
    naklady(r, p, nullptr);
}

// ---- 44141: working time, averages, absences and compensations of one relation ----

void CBoSeznamyRadky::nahrady()
{
    CBoPomerMes* pm = m_mesic.FindPomer(quint16(m_vstup.pomer));
    // The rows below read the relation itself as well as its month, so both have to be present.
    if (!pm || !pm->GetPomer())
        return;
    uvazekRadek(*pm);
    // The averages the relation uses, as the engine and their forms find them: a kept earlier
    // average stands here while it is in use, and not once it is set aside.
    prumerRadek(6002, pm->GetMzdaPlat());
    // The second average gets a row only up to 2008, even if an item for it exists later.
    if (m_kontext.GetRok() <= 2008)
        prumerRadek(6003, pm->GetMzdaSazba());
    // The relation month keeps its absences and its compensation items in one list; the
    // absences (codes with intervals) come first, then the compensations.
    for (const CBoNeprS& n : pm->m_neprit)
        if (JeKodSIntervaly(n.kod) && (!(m_vstup.prava & 0x10) || n.kod == 6002 || n.kod == 6003))
            neprRadek(n);
    for (const CBoNeprS& n : pm->m_neprit)
        if (!JeKodSIntervaly(n.kod))
            nahradaRadek(n);
}

void CBoSeznamyRadky::uvazekRadek(const CBoPomerMes& pm)
{
    const CAoPracPomerS& pomer = *pm.GetPomer();
    const CBoMzdaS* uvazek = pm.FindPolozka6000();
    const CBoMzdaS* odprac = m_mesic.GetPomerOdpracovano(pomer);
    qint32 minuty = 0;
    quint8 dny = 0;
    // Fills the planned minutes and days of the relation, used below unless the form is 50.
    m_stroj.GetPomerFondRezimu(pomer, minuty, dny, false, &m_mesic);
    const qint16 odpracDny = pm.GetOdpracovaneDny(m_slozky, m_kontext.GetObdobi());

    SeznamyRadek& r = novy("");
    // The field pocjed packs two bytes: bits 8 to 15 hold the form and bits 16 to 23 the weekly
    // regime. For 0x000A3200 the form is 50 and the regime is 10. Without the item both are 0.
    const int forma = uvazek ? (uvazek->pocjed >> 8) & 0xFF : 0;
    const int rezim = uvazek ? (uvazek->pocjed >> 16) & 0xFF : 0;
    if (uvazek) {
        // The first field of this key holds the form, where the tax rows have the number of the
        // relation.
        r.zaznam = {
            qint16(forma), uvazek->odkud, uvazek->kod, uvazek->cislo, qint16(uvazek->informace), 0};
        r.ikona = (uvazek->informace & 0x80) ? kIkonaZadana : kIkonaPolozka;
    } else {
        // Without the item the row is still shown and its key still names code 6000.
        r.zaznam.kod = 6000;
        r.ikona = kIkonaZadana;
    }
    // Form 50 has no agreed working time to plan from, so the planned values come from the
    // worked-time item as well.
    const bool bezUvazku = uvazek && forma == 50;
    const auto H = [this](quint32 druh, qint32 x) {
        QString text;
        // A zero gives a blank cell, not a formatted 0.
        if (x != 0)
            m_slozky.FormatHodnota(text, druh, x, false);
        return text;
    };
    r.texty << m_slozky.GetNazev(6000);
    r.texty << H(8, bezUvazku && odprac ? odprac->cislo_stred : minuty);
    // Day counts are passed doubled, so 22 days go in as 44. For form 50 the byte of pocdal is
    // used as stored: the low byte holds the planned days, and bits 16 to 23 the worked ones.
    r.texty << (!odprac     ? QString()
                : bezUvazku ? H(2, odprac->pocdal & 0xFF)
                            : H(2, quint8(2 * dny)));
    r.texty << (odprac && odprac->hodnota != 0 ? H(8, odprac->hodnota) : QString());
    r.texty << (!odprac     ? QString()
                : bezUvazku ? H(2, (odprac->pocdal >> 16) & 0xFF)
                            : H(2, quint8(2 * odpracDny)));
    // Forms below 50 map to 6569 plus the form, so form 2 gives 6571; from 50 on they share string
    // 6573.
    r.texty << (!uvazek ? QString() : forma < 50 ? tr(6569 + forma) : tr(6573));
    r.texty << (uvazek ? tydenniRezim(rezim) : QString());
}

void CBoSeznamyRadky::prumerRadek(quint16 kod, const CBoMzdaS* p)
{
    SeznamyRadek& r = novy("");
    r.texty << m_slozky.GetNazev(kod);
    // A missing average still gets a full row of seven cells and a key with its code, so the row
    // can be told apart from the others.
    if (!p) {
        r.zaznam.kod = kod;
        r.ikona = kIkonaZadana;
        r.texty << tr(5821) << QString() << QString() << QString() << QString() << QString();
        return;
    }
    r.zaznam = {0, p->odkud, p->kod, p->cislo, qint16(p->informace), 0};
    r.ikona = (p->informace & 0x80) ? kIkonaZadana : kIkonaPolozka;
    // Only with this flag do cislo_stred and cislo_cinnost hold the first and last day of the
    // averaging period, so without it they must not be turned into dates.
    const bool obdobi = p->informace & 0x02;
    r.texty << (obdobi ? FormatDatum(ToDatum(p->cislo_stred)) : QString())
            << (obdobi ? FormatDatum(ToDatum(p->cislo_cinnost)) : QString())
            << tr(kod == 6002 ? 5822 : 5823)
            << (obdobi ? tr((p->informace & 0x08) ? 5826 : 5827) : QString());
    if (kod == 6002) {
        r.texty << FormatCastkaHal2(p->hodnota) + u' ';
    } else {
        // The average is stored as a whole part and four decimals in the low 16 bits of pocdal:
        // 123 and 4567 give 1234567, which means 123.4567. The product is taken in 64 bits because
        // a whole part above 214748 would overflow 32. A negative whole part is passed on as -1.
        const qint64 castka =
            p->hodnota < 0 ? -1 : qint64(p->hodnota) * 10000 + (quint32(p->pocdal) & 0xFFFF);
        r.texty << FormatCastkaCurrency(castka) + u' ';
    }
    // Flag 0x04 is tested first, so it decides the text when both flags are set.
    r.texty << ((p->informace & 0x04) ? tr(5824) : (p->informace & 0x02) ? tr(5825) : QString());
}

void CBoSeznamyRadky::neprRadek(const CBoNeprS& n)
{
    SeznamyRadek& r = novy("Nepr");
    // The start date is part of the key here, which tells apart absences that agree in the other
    // fields.
    r.zaznam = {0, n.odkud, n.kod, n.cislo, qint16(n.informace), GetDatumInt(n.zacatek)};
    r.ikona = n.odkud != 0                ? kIkonaZadana + n.odkud
              : (n.informace & 0x80) != 0 ? kIkonaZadana
                                          : kIkonaPolozka;
    const CBoSlozkyStav& s = m_slozky;
    const quint8 v = s.GetVypocet(n.kod);
    const bool oprava = n.odkud != 0;
    QString sazba = oprava ? QString() : s.FormatHodnotaPole(v, n.sazba, false);
    // A rate of -1 is a marker and not an amount. If the method's field is of one of these three
    // kinds, a fixed text replaces the formatted number.
    if (!oprava && n.sazba == -1) {
        const quint32 druh = s.GetPoleDruhu2(v);
        if (druh == 0x80000000u || druh == 0x80000 || druh == 4)
            sazba = tr(6528);
    }
    QString pocet;
    // The count is worked out from the absence with its minutes at the start and at the end, so
    // partial first and last days are taken into account.
    if (!oprava)
        s.FormatHodnotaNepr(pocet, v, n, n.minzac, n.minkon, false);
    r.texty << s.GetNazev(n.kod) << FormatDatum(n.zacatek) << FormatDatum(n.konec) << sazba << pocet
            << s.FormatHodnotaPole2(v, n.hodnota, false) << s.FormatMesicZpet(n.odkud);
    naklady(r, n, nullptr);
}

void CBoSeznamyRadky::nahradaRadek(const CBoMzdaS& p)
{
    SeznamyRadek& r = novy("Mzda");
    r.zaznam = {0, p.odkud, p.kod, p.cislo, qint16(p.informace), 0};
    r.ikona = p.odkud != 0                ? kIkonaZadana + p.odkud
              : (p.informace & 0x80) != 0 ? kIkonaZadana
                                          : kIkonaPolozka;
    const CBoSlozkyStav& s = m_slozky;
    const quint8 v = s.GetVypocet(p.kod);
    const bool oprava = p.odkud != 0;
    // The blank third cell stands under the end date of the absence rows, which share this list,
    // so the rate and the later cells line up with theirs.
    r.texty << s.GetNazev(p.kod) << s.GetRozlozeniJednotka(v) << QString()
            << (oprava ? QString() : s.FormatHodnotaPole(v, p.sazba, false))
            << (oprava ? QString() : formatSazba(s, v, p.pocjed))
            << s.FormatHodnotaPole2(v, p.hodnota, false) << s.FormatMesicZpet(p.odkud);
    naklady(r, p, nullptr);
}

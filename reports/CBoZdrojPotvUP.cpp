/*
 * Builds, for each relation head of an employee, the periods of insurance, the form row of the
 * reason for leaving and the average net earnings of a confirmation. BeginPracovnik makes a side
 * record per head, ProcessMonth extends the head's period list in m_obdobi day by day, and
 * DoplnitZapis closes, trims and counts the list and copies it to the record. The months have to
 * come in ascending order, since an open last period is carried from one month into the next.
 * ParseParams must fill m_kody before BeginPracovnik looks up the reason.
 */
#include "reports/CBoZdrojPotvUP.h"

#include "common/CAoCisloSlovy.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoSestParam.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "common/VypocetCisla.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/variables/PrumerCisty.h"

#include <array>

namespace {

bool upPlatne(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid;
}

COleDateTime upDen(const CAoObdobi& m, int den)
{
    return InitDatum(m.rok, m.mesic, quint16(den));
}

// Where the relation's insurance began: sickness insurance (or pension insurance when that
// began earlier), else pension insurance, else the relation itself.
COleDateTime upZacatekPojisteni(const CAoPracPomerS& p)
{
    const COleDateTime& nem = p.GetNempzac();
    const COleDateTime& duch = p.GetDuchzac();
    if (upPlatne(nem))
        return upPlatne(duch) && duch < nem ? duch : nem;
    if (upPlatne(duch))
        return duch;
    return p.praczac;
}

// The month's relation-parameter item decides the participation itself.
bool upUcastPriznak200(const CBoPomerMes& mesic)
{
    // Without the item, or with bit 0x01 of infoauto set, the flag 0x200 counts for nothing.
    const CBoMzdaS* p = mesic.FindPolozka6000();
    return p && (p->informace & 0x200) != 0 && (p->infoauto & 0x01) == 0;
}

} // namespace

CBoZdrojPotvUP::CBoZdrojPotvUP(CDBSestavy* sestavy, const CAoZdrojParam& param,
                               const std::set<qint32>& pracovnici, IVolbyZapList* volby)
    : CBoZdrojPotvrzObdobi(sestavy, param, pracovnici, volby)
{
    OpenPot313();
    m_filtrJednotek = 0;
}

void CBoZdrojPotvUP::ParseParams(const CAoSestParam* definice)
{
    const QString text = definice ? definice->lst_param : QString();
    for (int i = 0; i < 15; ++i)
        m_kody[static_cast<size_t>(i)] =
            static_cast<quint16>(GetSubStringLong(text, i, QLatin1Char('\n'), 0));
}

// Three neighbouring codes share a form row: position 7 gives 7 / 3 + 1 = 3, and positions 12 to
// 14 give row 5. The first match wins, and 0 means that the code is not in the list.
int CBoZdrojPotvUP::GetRadekDuvodu(const std::array<quint16, 15>& kody, quint16 konec)
{
    for (size_t i = 0; i < kody.size(); ++i)
        if (kody[i] == konec)
            return static_cast<int>(i / 3) + 1;
    return 0;
}

void CBoZdrojPotvUP::BeginPracovnik(qint32 argument)
{
    CBoZdrojPotvrzObdobi::BeginPracovnik(argument);
    m_vedlejsi.clear();
    m_obdobi.clear();
    if (!IsActive() || !m_stroj || !m_stroj->IsOtevren())
        return;
    const CBoPracMes* mesic = m_stroj->GetPracMes();
    for (const CAoPotvrzHlav& h : m_hlavy) {
        const auto pos = m_stroj->FindPomer(h.pomer_id);
        if (!m_stroj->IsPomerPos(pos))
            continue;
        CAoP313Vedl v;
        v.pomer_id = pos->cislo_pp;
        const int radek = GetRadekDuvodu(m_kody, pos->konec_kod);
        v.ukonceni = radek != 0 ? 1 : 0;
        v.vzdelani = QString::number(radek);
        v.pomer = GetDruhPomeru(*pos);
        v.zdrav_poj = GetTextOrganizace(mesic);
        m_vedlejsi.push_back(v);
    }
}

// The end date is left unset, and such a period counts as open until posouditDny or DoplnitZapis
// gives it one.
CAoP313Nesch CBoZdrojPotvUP::noveObdobi(const COleDateTime& od) const
{
    CAoP313Nesch n;
    n.cislo = static_cast<qint16>(kKodObdobi);
    n.od = od;
    n.druh = GetSlozkyBehu().GetNazev(kKodObdobi);
    return n;
}

// Gives each day of the month a count of reasons against it, then turns the changes between 0 and
// more into ends and starts of periods. With an insured relation and an absence from 10 to 20 May,
// days 1 to 9 stay 0, days 10 to 20 become 1 and the rest stay 0: the open period ends on 9 May
// and a new one starts on 21 May.
void CBoZdrojPotvUP::posouditDny(const CAoPracPomerS& pomer, const CBoPomerMes& r,
                                 const CAoObdobi& m, std::vector<CAoP313Nesch>& l) const
{
    const bool ucast = m.rok < 2009 ? r.IsPojSoc() : upUcastPriznak200(r);
    // With neither kind of participation the start stays empty, which IsDatumLessDo takes as the
    // latest, so each day of the month is left out.
    COleDateTime zacatek = InitDatumNull();
    if (r.IsUcastSocBezVyjimky(m))
        zacatek = pomer.GetNempzac();
    else if (r.IsUcastJenDuchodoveBezVyjimky(m))
        zacatek = pomer.GetDuchzac();
    const int dnu = GetPocetDnu(m.mesic, m.rok);
    std::array<quint8, 31> vyloucene{};
    for (int d = 1; d <= dnu; ++d)
        if (IsDatumLessDo(upDen(m, d), zacatek))
            ++vyloucene[static_cast<size_t>(d - 1)];
    // Parental leave and the like are no insurance.
    const CBoSlozkyStav& slozky = GetSlozkyBehu();
    for (const CBoNeprS& n : r.m_neprit) {
        if (n.odkud != 0 || !upPlatne(n.zacatek) || !CAoObdobi::InitFromDatum(n.zacatek).IsEqual(m))
            continue;
        const quint8 vypocet = slozky.GetVypocet(n.kod);
        if (vypocet != Vypocet::INT_RODP_MINNE && vypocet != Vypocet::INT_RODO_MINNE &&
            !(n.kod >= 2500 && n.kod <= 2503))
            continue;
        for (int d = 1; d <= dnu; ++d) {
            const COleDateTime den = upDen(m, d);
            if (IsDatumGreaterEqualOd(den, n.zacatek) && upPlatne(n.konec) &&
                IsDatumLessEqualOd(den, n.konec))
                ++vyloucene[static_cast<size_t>(d - 1)];
        }
    }
    const COleDateTime prvni = upDen(m, 1);
    // 100 stands for an uninsured day before the month. A period still open from an earlier month
    // gives 0 instead, so an absence starting on the 1st closes it on the last day of the month
    // before.
    int predchozi = 100;
    if (!l.empty() && !upPlatne(l.back().doDne) && l.back().od < prvni)
        predchozi = 0;
    const COleDateTime pojisteni = upZacatekPojisteni(pomer);
    const CAoObdobi& od = GetObdobiOd();
    for (int d = 1; d <= dnu; ++d) {
        const int c = ucast ? vyloucene[static_cast<size_t>(d - 1)] : 100;
        const COleDateTime den = upDen(m, d);
        if (c > 0 && predchozi == 0) {
            if (!l.empty() && !upPlatne(l.back().doDne)) {
                COleDateTime k = SubtractDny(den, 1);
                if (IsDatumGreaterDo(k, pomer.prackon))
                    k = pomer.prackon;
                l.back().doDne = k;
            }
        } else if (c == 0 && predchozi > 0) {
            COleDateTime k = den;
            if (!l.empty()) {
                if (upPlatne(l.back().doDne)) {
                    if (upPlatne(pojisteni) && k < pojisteni)
                        k = pojisteni;
                    l.push_back(noveObdobi(k));
                }
            } else {
                // The first period may reach back before the run: when it opens on the run's first
                // day and the relation is older, it takes the real start of insurance. On another
                // day, the start of insurance is taken when the relation begins only after that
                // day.
                const bool prvniDenBehu = k == upDen(od, 1);
                if (prvniDenBehu && upPlatne(pomer.praczac) && pomer.praczac < k)
                    k = pojisteni;
                else if (!prvniDenBehu && upPlatne(pomer.praczac) && k < pomer.praczac)
                    k = pojisteni;
                // A start of insurance that is empty or falls after this month adds no period; the
                // list stays empty and a later month can still open the first one.
                if (upPlatne(k) && !CAoObdobi::InitFromDatum(k).IsAfter(m))
                    l.push_back(noveObdobi(k));
            }
        }
        predchozi = c;
    }
}

qint32 CBoZdrojPotvUP::GetPrumerCistyMesicni(CBoPracMes& mesic, CBoPomerMes& pomer,
                                             const CAoObdobi& obdobi)
{
    // The leading :: is needed: without it the call would find this member and recurse without
    // end.
    return ::GetPrumerCistyMesicni(mesic, pomer, obdobi);
}

QString CBoZdrojPotvUP::FormatVydelek(qint32 koruny)
{
    if (koruny <= 0)
        return {};
    QString slova = CAoCisloSlovy(koruny).Format();
    slova.remove(QLatin1Char('_'));
    slova.replace(QLatin1Char('|'), QLatin1Char(' '));
    QString text;
    AppendRadky2(text, FormatCastka(koruny), slova);
    return text;
}

bool CBoZdrojPotvUP::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                  qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return true;
    const CAoObdobi m = GetObdobiBehu();
    CBoPracMes* prac = m_stroj->GetPracMes();
    if (!prac)
        return true;
    for (const CAoPotvrzHlav& h : m_hlavy) {
        // The index creates an empty list even for a relation skipped below, so DoplnitZapis finds
        // an entry for the head.
        std::vector<CAoP313Nesch>& l = m_obdobi[h.pomer_id];
        const CAoObdobi posledni = GetMesicHlaseni(h);
        const auto pos = m_stroj->FindPomer(h.pomer_id);
        if (!m_stroj->IsPomerPos(pos) || pos->GetStavObdobi(m) == -2)
            continue;
        CBoPomerMes* r = prac->FindPomer(h.pomer_id);
        if (r && !m.IsAfter(posledni))
            posouditDny(*pos, *r, m, l);
        // The earnings of the month in which the relation's own period ends.
        if (!m.IsEqual(GetKonecObdobiPomeru(h.pomer_id)) || !r)
            continue;
        for (CAoP313Vedl& v : m_vedlejsi)
            if (v.pomer_id == h.pomer_id)
                v.kvalifikace += FormatVydelek(GetPrumerCistyMesicni(*prac, *r, m));
    }
    return true;
}

void CBoZdrojPotvUP::DoplnitZapis(CAoPotvrz313Zapis& zapis)
{
    const CAoPotvrzHlav& h = zapis.hlava;
    CAoP313Vedl* w = nullptr;
    for (CAoP313Vedl& v : m_vedlejsi)
        if (v.pomer_id == h.pomer_id)
            w = &v;
    const auto it = m_obdobi.find(h.pomer_id);
    if (it != m_obdobi.end()) {
        std::vector<CAoP313Nesch>& l = it->second;
        const auto pos = m_stroj->FindPomer(h.pomer_id);
        const CAoPracPomerS* pomer = m_stroj->IsPomerPos(pos) ? &*pos : nullptr;
        const CAoObdobi& t = GetObdobiDo();
        const int typ = pomer ? pomer->GetTypUcasti(t) : -1;
        // With a run to 31 May, a relation that ended on 15 May closes an open period on that day;
        // an insured one of typ 0 that ends on 30 June gives 30 June; one without an end gives 31
        // May.
        COleDateTime e = upDen(t, GetPocetDnu(t.mesic, t.rok));
        // An insured relation that runs on after the run ends its period with its own end.
        const auto konciPomerem = [&] {
            if (pomer && upPlatne(pomer->prackon) && e < pomer->prackon && pomer->IsUcastSoc(t) &&
                typ == 0)
                e = pomer->prackon;
        };
        if (!l.empty()) {
            CAoP313Nesch& z = l.back();
            if (!upPlatne(z.doDne)) {
                if (pomer && upPlatne(pomer->prackon) && e > pomer->prackon)
                    e = pomer->prackon;
                else
                    konciPomerem();
                z.doDne = e;
            } else if (z.doDne == e) {
                konciPomerem();
                z.doDne = e;
            }
        }
        // Only the last four periods go on the form.
        if (l.size() > static_cast<size_t>(kNejvicObdobi))
            l.erase(l.begin(), l.end() - kNejvicObdobi);
        // Both end days count: 1 to 31 May is a difference of 30 and gives 31 days. The last end
        // must be filled in by now, as a period without one gets no count.
        for (CAoP313Nesch& n : l)
            if (upPlatne(n.od) && upPlatne(n.doDne))
                n.pocet_dnu = static_cast<qint16>(GetRozdilDnu(n.doDne, n.od) + 1);
        if (w)
            for (const CAoP313Nesch& n : l)
                AppendRadky2(w->zamestnani, FormatDatum(n.od), FormatDatum(n.doDne));
        zapis.nesch = l;
    }
    // Copied last, since the period dates have only now been added to the side record.
    if (w)
        zapis.vedl = *w;
}

// The factory keeps volby as a plain pointer and hands it to each source made later, so the
// provider must live that long.
void RegisterZdrojPotvUP(CBoZdrojeTovarna& tovarna, IVolbyZapList* volby)
{
    tovarna.Register(CBoZdrojPotvUP::kKodData, [volby](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojPotvUP>(vstup.sestavy, vstup.param, vstup.pracovnici,
                                                volby);
    });
}

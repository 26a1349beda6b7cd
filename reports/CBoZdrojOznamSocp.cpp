/*
 * Prepares the notices of the start, end or change of an employee's insured relation that go to
 * the social insurance office. The constructor drops the notices of the last run and obtains the
 * user's choices, and ProcessMonth then goes through the relations of each employee in a fixed
 * order. Each relation is tied to the first and last relation of its chain, tested against the
 * chosen action, filled into a notice and stored. The choices in m_volby steer every step: which
 * relations count, which dates qualify and which fields are filled. A set of the pairs already
 * written lets a later month replace an earlier notice.
 */
#include "reports/CBoZdrojOznamSocp.h"

#include "common/CAoAdresa.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoPojistitelS.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/DatumInline.h"
#include "common/TextUtils.h"
#include "db/CDaoDataCache.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/OznamyCSSZ.h"
#include "reports/stores/CDBSestavy.h"

#include <QDate>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr quint8 kAkceNastup = 1;
constexpr quint8 kAkceSkonceni = 2;
// Start and end reported together. It needs both tests to hold and is written into the notice as a
// plain start with an end date.
constexpr quint8 kAkceNastupSkonceni = 12;

using oznamy_cssz::GetDen;
using oznamy_cssz::GetMesic;
using oznamy_cssz::IsPlatne;

// The relation entries in the order the notices are made: by start (empty first), by end
// latest first (an empty end is the latest), kind and number.
struct OznamPomer
{
    // A small copy of the sort keys; the relation itself is found again by its number after
    // sorting.
    quint16 cislo = 0;
    quint8 druh = 0;
    COleDateTime od = InitDatumNull();
    COleDateTime do_ = InitDatumNull();
};

// Each key is compared only when the ones before it tie, which gives std::sort the strict ordering
// it requires. With equal starts, a relation without an end goes before one ending in June, and
// that one before one ending in March.
bool oznamPomerPred(const OznamPomer& a, const OznamPomer& b)
{
    const bool aOd = IsPlatne(a.od);
    const bool bOd = IsPlatne(b.od);
    // Validity is compared before the values, so an empty date is never measured against a real
    // one.
    if (aOd != bOd)
        return !aOd;
    if (aOd && a.od != b.od)
        return a.od < b.od;
    const bool aDo = IsPlatne(a.do_);
    const bool bDo = IsPlatne(b.do_);
    if (aDo != bDo)
        return !aDo;
    if (aDo && a.do_ != b.do_)
        return b.do_ < a.do_;
    if (a.druh != b.druh)
        return a.druh < b.druh;
    return a.cislo < b.cislo;
}

} // namespace

// Starts from the default choices, which remain in force when the user is not asked.
CBoZdrojOznamSocp::CBoZdrojOznamSocp(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                     const std::set<qint32>& pracovnici, IVolbyZdroju* volby)
    : CBoZdroj(sestavy, param), m_volby(CAoVolbyOznamSocp::Vychozi())
{
    // A new run of the notices begins by dropping the last one's, also when it is called off
    // or cancelled in its walk: nobody prints notices that this run did not confirm.
    if (sestavy) {
        m_uloziste.emplace(*sestavy);
        m_uloziste->OpenOznamSocp();
    }
    // With nobody to ask, or while processing is already under way, the defaults stand and the run
    // is not cancelled.
    if (!volby || oznamy_cssz::IsZpracovaniBezi(GetStavBehu()))
        return;
    const auto rozsah = oznamy_cssz::GetRozsahVyberu(param.obdobi_od, param.obdobi_do, pracovnici);
    // A refused choice and an action outside the permitted ones both cancel the run. The old
    // notices are already gone by then.
    if (!volby->ZvolitOznamSocp(rozsah.pracovnik, rozsah.od, rozsah.po, m_volby) ||
        !CAoVolbyOznamSocp::IsPlatnaAkce(m_volby.akce))
        SetZruseno();
}

// Decides whether a date falls due in the processed month. For March and a chosen day of 10 March,
// 15 March qualifies and 5 March does not; 5 April qualifies only if future dates are allowed.
// Without a valid chosen day only the month counts.
bool CBoZdrojOznamSocp::IsTermin(const COleDateTime& datum, const COleDateTime& akce,
                                 const CAoObdobi& obdobi, bool budouci)
{
    if (!IsPlatne(datum))
        return false;
    // Both sides go through GetDen, so the comparison is made on days, and a date equal to the
    // chosen day passes.
    if (IsPlatne(akce) && GetDen(datum) < GetDen(akce))
        return false;
    const CAoObdobi mesic = GetMesic(datum);
    return mesic.IsEqual(obdobi) || (budouci && !mesic.IsBefore(obdobi));
}

// Turns a stored address into the notice's form and cuts the texts to the widths of its columns. A
// null address gives an empty one, whose country is empty too.
CAoOznamSocpAdresa CBoZdrojOznamSocp::PripravitAdresu(const CAoAdresa* adresa, const QString& stat)
{
    CAoOznamSocpAdresa a;
    if (!adresa)
        return a;
    a.stat = stat;
    a.ulice = adresa->ulice.left(48);
    a.cisdom = adresa->FormatCisloDomu().left(8);
    a.psc = adresa->GetPsc().left(11);
    // The municipality stands in for the post office when no post office name is entered.
    a.posta = adresa->nazev_posty.isEmpty() ? adresa->obec : adresa->nazev_posty;
    a.obec = adresa->obec;
    if (!adresa->cast_obce.isEmpty())
        a.obec += QLatin1Char(' ') + adresa->cast_obce;
    // Cut only after the district has been appended, so the limit of 48 covers both together.
    a.obec = a.obec.left(48);
    // Any address whose country text is not CZ gets this filler when it has no postal code,
    // including one with an empty country.
    if (a.stat != QLatin1String("CZ") && a.psc.isEmpty())
        a.psc = QStringLiteral("999 99");
    return a;
}

QString CBoZdrojOznamSocp::textStatu(quint16 kod)
{
    return oznamy_cssz::GetTextStatu(m_sestavy, kod);
}

// Returns a pointer into the engine's relations, or to the argument if it has no neighbours.
// Callers compare these addresses to tell whether a relation is itself the first of its chain, so
// the argument must be an element of m_pomery and not a copy.
const CAoPracPomerS* CBoZdrojOznamSocp::prvniRetezu(const CAoPracPomerS& pomer,
                                                    const CBoPracMes& mesic) const
{
    const auto& pomery = m_stroj->m_pomery;
    const CAoPracPomerS* r = &pomer;
    // Back to the chain's first relation, then on to the first one with a start of sickness
    // insurance; every search starts again from the first relation. A chain is never longer
    // than the relations, so neither walk can go round for ever.
    for (std::size_t krok = 0; krok <= pomery.size(); ++krok) {
        // Looks for a relation q that the current one follows on from; the order of the arguments
        // gives the direction of the walk.
        const auto it = std::find_if(pomery.begin(), pomery.end(), [&](const CAoPracPomerS& q) {
            return mesic.IsNavazujiciPomer(q, *r);
        });
        if (it == pomery.end())
            break;
        r = &*it;
    }
    // Goes forward with the arguments swapped and stops at the first relation with a valid start.
    // If the chain has none, its last relation is returned, still without that date.
    for (std::size_t krok = 0; krok <= pomery.size() && !IsPlatne(r->GetNempzac()); ++krok) {
        const auto it = std::find_if(pomery.begin(), pomery.end(), [&](const CAoPracPomerS& q) {
            return mesic.IsNavazujiciPomer(*r, q);
        });
        if (it == pomery.end())
            break;
        r = &*it;
    }
    return r;
}

// Walks forward to the end of the chain. The step limit serves the same purpose as in prvniRetezu,
// and the result again points into the engine's relations.
const CAoPracPomerS* CBoZdrojOznamSocp::posledniRetezu(const CAoPracPomerS& pomer,
                                                       const CBoPracMes& mesic) const
{
    const auto& pomery = m_stroj->m_pomery;
    const CAoPracPomerS* s = &pomer;
    for (std::size_t krok = 0; krok <= pomery.size(); ++krok) {
        const auto it = std::find_if(pomery.begin(), pomery.end(), [&](const CAoPracPomerS& q) {
            return mesic.IsNavazujiciPomer(*s, q);
        });
        if (it == pomery.end())
            break;
        s = &*it;
    }
    return s;
}

// Tests whether the relation p calls for the chosen notice, given the first relation r and the
// last relation s of its chain. ProcessMonth asks only when the filter is switched on.
bool CBoZdrojOznamSocp::isOznameni(const CAoPracPomerS& p, const CAoPracPomerS& r,
                                   const CAoPracPomerS& s, const CBoPracMes& mesic) const
{
    const COleDateTime& d = m_volby.datum;
    const bool f = m_volby.budouci;
    const auto nastup = [&] {
        // Only the first relation of a chain reports a start, so a relation that continues another
        // does not report the same start again.
        if (&p != &r)
            return false;
        const CBoPomerMes* w = mesic.FindPomer(r.cislo_pp);
        if (!w || !IsPlatne(r.praczac))
            return false;
        const CAoObdobi mesicX = GetMesic(r.praczac);
        // A start after the current month has no start of sickness insurance yet: it begins
        // on the day the relation counts from in the month of the start.
        COleDateTime y = r.GetNempzac();
        if (!IsPlatne(y) && mesicX.IsAfter(m_stroj->m_mesic.GetObdobi()))
            y = w->GetDenVznikuUcasti(mesicX);
        COleDateTime t = InitDatumNull();
        // Full social insurance is tried first and uses the sickness insurance start, possibly the
        // one derived above. Pension-only participation uses the pension start. If neither
        // applies, the date stays null and IsTermin rejects it.
        if (w->IsUcastSocBezVyjimky(mesicX) && IsPlatne(y))
            t = y;
        else if (w->IsUcastJenDuchodoveBezVyjimky(mesicX) && IsPlatne(r.GetDuchzac()))
            t = r.GetDuchzac();
        return IsTermin(t, d, m_obdobi, f);
    };
    const auto skonceni = [&] {
        // Only the last relation of a chain reports an end; an earlier one merely passes into the
        // next.
        if (&p != &s || !IsTermin(s.prackon, d, m_obdobi, f))
            return false;
        // Without a chosen day, an end is reported only if sickness insurance began, and began no
        // later than the last month of the run.
        if (!IsPlatne(d))
            return IsPlatne(p.GetNempzac()) && !GetMesic(p.GetNempzac()).IsAfter(GetObdobiDo());
        return true;
    };
    // The combined action needs both tests, so p must be the first and the last of its chain at
    // once, that is, a chain of one relation. The listed other actions accept any relation, since
    // their date comes from the choices, and an unknown action accepts none.
    switch (m_volby.akce) {
    case kAkceNastup:
        return nastup();
    case kAkceSkonceni:
        return skonceni();
    case kAkceNastupSkonceni:
        return nastup() && skonceni();
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        return true;
    default:
        return false;
    }
}

// Fills the office's name, district and variable symbol. The name and district are set even when
// the office is not found; the symbol needs a found office.
void CBoZdrojOznamSocp::vyplnitUrad(CAoOznamSocp& o, const CBoPracMes& mesic)
{
    const qint32 urad = oznamy_cssz::GetUradMesice(mesic, GetKontext().GetKonfig());
    oznamy_cssz::Urad u;
    const bool nalezen = oznamy_cssz::NajitUrad(m_sestavy, urad, u);
    // An office of no district entered, or none at all, is named by the district item not
    // entered: its number and its short text.
    o.ossznazev = u.okresId == oznamy_cssz::kOkresNezadan ? u.okresText : u.nazev;
    o.dep_okres_kod = u.okresKod;
    if (!nalezen)
        return;
    CDaoZulpasDataFirma* data = m_sestavy->GetData<CDaoZulpasDataFirma>();
    // The variable symbol: the office's tax number, else that of its bank connection.
    QString symbol = data->GetOrganAdresa(urad).organizace.dic;
    // The bank connection is consulted only when the tax number is empty, and if both are empty
    // the field keeps its default.
    if (symbol.isEmpty())
        if (const CAoBankSpojeni* spojeni = m_sestavy->FindBankSpojeni(urad))
            symbol = spojeni->varsymb;
    if (!symbol.isEmpty())
        o.vs_varsymb = symbol.left(10);
}

// Builds the notice from three relations: p gives the kind and the foreign insurer, r the start
// and s the end. The flags in v decide which optional fields are filled; a field left out keeps
// its default. ProcessMonth makes sure beforehand that r and s exist in both months used here.
CAoOznamSocp CBoZdrojOznamSocp::vyplnit(const CAoPracPomerS& p, const CAoPracPomerS& r,
                                        const CAoPracPomerS& s, CBoPracMes& mesic)
{
    const auto& v = m_volby.polozky;
    const CAoPracovnik& pr = m_stroj->m_pracovnik;
    CAoOznamSocp o;
    // The start the notice reports, in the month of the start of employment, else of work.
    const COleDateTime& nastup = r.nastzac;
    // A start of employment counts only if it is valid and its year is after 1990; with 1 January
    // 1990 the start of work decides the month.
    o.job_fro = r.GetDatumNastupu(
        GetMesic(IsPlatne(nastup) && nastup.GetYear() > 1990 ? nastup : r.praczac));
    vyplnitUrad(o, mesic);
    // Action 12 is written as 1; the others go out unchanged.
    o.act_akce_kod = m_volby.akce == kAkceNastupSkonceni ? kAkceNastup : m_volby.akce;
    o.dat_datum_vyplneni = GetDen(COleDateTime::GetCurrentTime());
    // Only these actions carry a date of effect, and the later check of the foreign insurer's
    // validity depends on it.
    if (std::set<quint8>{3, 5, 6, 9, 10}.count(m_volby.akce) != 0)
        o.fro_datum_platnosti = m_volby.datum;
    o.sur_prijmeni = pr.prijmeni.left(35);
    o.fir_jmeno = pr.jmeno.left(24);
    o.nam_rodne_prijmeni = pr.rodne_prijmeni.left(35);
    o.dat_narozeni = pr.datum_narozeni;
    // The former names are stored with semicolons and the notice separates them by commas. The
    // replacement is made on a copy, so the engine's record stays as it is.
    if (v[2])
        o.ona_predchozi = QString(m_stroj->m_person.predchozi)
                              .replace(QStringLiteral("; "), QStringLiteral(", "))
                              .left(100);
    if (v[1]) {
        QString titul = pr.titul_pred;
        // The space is added only between two titles. "Ing." and "Ph.D." give exactly the 10
        // characters that fit; anything longer is cut.
        if (!pr.titul_pred.isEmpty() && !pr.titul_za.isEmpty())
            titul += QLatin1Char(' ');
        titul += pr.titul_za;
        o.tit_titul = titul.left(10);
    }
    if (v[3])
        o.cit_misto_narozeni = oznamy_cssz::GetMistoNarozeni(m_sestavy, pr);
    if (v[4])
        o.mal_pohlavi_kod = pr.pohlavi == 1   ? QStringLiteral("M")
                            : pr.pohlavi == 2 ? QStringLiteral("Ž")
                                              : QStringLiteral("0");
    if (v[5])
        o.cnt_obcan_kod = oznamy_cssz::GetTextObcanstvi(m_sestavy, pr.obcan_kod);
    // The birth number the office knows, whole.
    mesic.GetCisloPojistenceSoc(o.bno_rodne_cislo);
    // The number is trimmed before the test, so one made of spaces also falls back on the birth
    // number of the person's record.
    o.bno_rodne_cislo = o.bno_rodne_cislo.trimmed();
    if (o.bno_rodne_cislo.isEmpty())
        o.bno_rodne_cislo = pr.rodne_cislo;

    // The addresses.
    const auto trvalaPos = m_stroj->FindAdresaTrvalaPos();
    // The end iterator becomes a null pointer, which PripravitAdresu turns into an empty address.
    const CAoAdresa* trvala = trvalaPos != m_stroj->m_adresy.end() ? &*trvalaPos : nullptr;
    const CAoOznamSocpAdresa tp =
        PripravitAdresu(trvala, trvala ? textStatu(trvala->stat_kod) : QString());
    // Copies the address field by field, with flags lying in a row from prvni: street, house
    // number, postal code, municipality, post office and country. With prvni 12 the country is
    // governed by v[17]. vzdy overrides the flags, while sPostou and seStatem can rule out the
    // last two altogether.
    const auto ulozit = [&v](CAoOznamSocpAdresa& cil, const CAoOznamSocpAdresa& a, int prvni,
                             bool vzdy, bool sPostou, bool seStatem) {
        if (vzdy || v[prvni])
            cil.ulice = a.ulice;
        if (vzdy || v[prvni + 1])
            cil.cisdom = a.cisdom;
        if (vzdy || v[prvni + 2])
            cil.psc = a.psc;
        if (vzdy || v[prvni + 3])
            cil.obec = a.obec;
        if (sPostou && (vzdy || v[prvni + 4]))
            cil.posta = a.posta;
        if (seStatem && (vzdy || v[prvni + 5]))
            cil.stat = a.stat.left(2);
    };
    ulozit(o.tp, tp, 6, false, true, true);
    if (const CAoAdresa* druha = m_stroj->FindAdresaOsoby()) {
        const CAoOznamSocpAdresa a = PripravitAdresu(druha, textStatu(druha->stat_kod));
        const bool nastupni = m_volby.akce == kAkceNastup || m_volby.akce == kAkceNastupSkonceni;
        // The place of the second address depends on both countries. With a Czech permanent
        // address it is the contact address; with a foreign one a Czech second address goes to
        // tpcr, complete for a start notice and without its country. If both are outside the Czech
        // Republic, it is a contact address without a post office.
        if (tp.stat == QLatin1String("CZ"))
            ulozit(o.ka, a, 12, false, true, true);
        else if (a.stat == QLatin1String("CZ"))
            ulozit(o.tpcr, a, 12, nastupni, true, false);
        else
            ulozit(o.ka, a, 12, false, false, true);
    }

    // The employer.
    if (const CAoOrganAdresa* zam = m_sestavy ? m_sestavy->GetHlavickaOrganizace() : nullptr) {
        if (v[20])
            o.id_ico = zam->organizace.ico_kod.left(35);
        QString nazev = zam->organizace.GetNazev();
        if (!zam->organizace.misto.isEmpty())
            nazev += QStringLiteral(", ") + zam->organizace.misto;
        o.nam_nazev_zam = nazev.left(100);
    }
    if (v[0])
        o.job_to = s.prackon;
    o.rel_druhcin_kod = p.GetDruhKod(m_obdobi);
    if (v[18])
        o.per_stat_kod = QStringLiteral("CZ");
    // Taken from the engine's default month, while mesic may be the other one that the run's
    // argument selects.
    const CBoPomerMes* vMes = m_stroj->GetPracMes()->FindPomer(r.cislo_pp);
    if (v[19] && vMes)
        o.sme_zam_maly_rozsah = vMes->IsMalyRozsah(m_obdobi) ? 2 : 1;
    const bool nastupni = m_volby.akce == kAkceNastup || m_volby.akce == kAkceNastupSkonceni;
    // Starts at 1 for a start notice of kind 20 and for actions 9 and 10. The insurer block below
    // can raise it to 2 or 3, and it does so only if it was set here.
    if ((nastupni && o.rel_druhcin_kod == 20) || m_volby.akce == 9 || m_volby.akce == 10)
        o.cur_specifikace = 1;

    // The foreign insurer the relation names.
    if (p.GetCiziPojistId() != 0) {
        const auto it = m_stroj->FindPojistitel(p.GetCiziPojistId());
        if (it != m_stroj->m_pojistitele.end()) {
            // A plain start of kind 20 fills the insurer's fields regardless of the flags; the
            // combined action does not.
            const bool vzdy = m_volby.akce == kAkceNastup && o.rel_druhcin_kod == 20;
            QString nazev;
            CAoAdresa adresa;
            if (it->org_id != 0 && m_sestavy && m_sestavy->GetData<CDaoZulpasDataFirma>()) {
                const CAoOrganAdresa& org =
                    m_sestavy->GetData<CDaoZulpasDataFirma>()->GetOrganAdresa(it->org_id);
                nazev = org.organizace.GetNazev();
                adresa = org.adresa;
            }
            if (o.cur_specifikace == 1) {
                // The registration holds if it has no end, or if its end is not before the date of
                // effect. An end of 31 March with effect on 31 March gives 3, with effect on 1
                // April 2. With an end but no valid date of effect the result is 2.
                const bool platne = !IsPlatne(it->plati_do) ||
                                    (IsPlatne(o.fro_datum_platnosti) &&
                                     !(GetDen(it->plati_do) < GetDen(o.fro_datum_platnosti)));
                o.cur_specifikace = platne ? 3 : 2;
            }
            QString obec = adresa.obec;
            if (!adresa.cast_obce.isEmpty())
                obec += QLatin1Char(' ') + adresa.cast_obce;
            if (vzdy || v[24])
                o.nam_cizpoj_nazev = nazev.left(100);
            if (vzdy || v[25])
                o.str_cizpoj_ulice = adresa.ulice.left(48);
            if (vzdy || v[26])
                o.num_cizpoj_cisdom = adresa.FormatCisloDomu().left(8);
            if (vzdy || v[27])
                o.pnu_cizpoj_psc = adresa.GetPsc().left(11);
            if (vzdy || v[28])
                o.cit_cizpoj_obec = obec.left(48);
            // The insurer's country: its organisation's address, else the organisation's,
            // else the registration's own.
            if ((vzdy || v[29]) && m_sestavy && m_sestavy->GetData())
                o.cnt_cizpoj_stat_kod =
                    it->FormatStatZkratka(CDaoDataCache(*m_sestavy->GetData())).left(2);
            if (vzdy || v[30])
                o.id_cizpoj = it->cislo_poj.left(25);
        }
    }
    // A pension code below kDuchodZadny or above 824 is written as kDuchodZadny.
    if (v[21])
        o.typ_duchod_kod = pr.duchod_kod < CAoOznamSocp::kDuchodZadny || pr.duchod_kod > 824
                               ? CAoOznamSocp::kDuchodZadny
                               : pr.duchod_kod;
    if (v[22])
        o.tak_duchod_pob_od = pr.duchod_pob;
    // The health insurer is given only if the chain's first relation takes part in social
    // insurance in the processed month. The lookup must succeed with a nonzero insurer, otherwise
    // the field stays at its default.
    const CBoPomerMes* w = mesic.FindPomer(r.cislo_pp);
    if (v[31] && w && w->IsUcastSoc(m_obdobi) && m_sestavy &&
        m_sestavy->GetData<CDaoZulpasDataFirma>()) {
        qint32 pojistovna = 0;
        QString cislo;
        bool nahradni = false;
        if (m_stroj->GetPracMes()->GetZarazeniInfo(pojistovna, cislo, nahradni) && pojistovna != 0)
            o.cnr_kod_zdrpoj = m_sestavy->GetData<CDaoZulpasDataFirma>()
                                   ->GetOrganAdresa(pojistovna)
                                   .organizace.ico_kod;
    }
    return o;
}

// Returns false if the base class refuses the month or the employee belongs to the other half of
// the run, and true in every other case, also when no notice comes out.
bool CBoZdrojOznamSocp::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                     qint32 cast1, qint32 cast2)
{
    m_hodnoty = argument;
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return true;
    CBoMzdyStroj& stroj = *m_stroj;
    const bool priznak = stroj.IsVyplataPriznak(argument != 0);
    // A zero cast1 excludes the employees with the payout flag and a zero cast2 those without it.
    if ((cast1 == 0 && priznak) || (cast2 == 0 && !priznak))
        return false;
    // Set before the relations are read, since the sorting keys, the tests and the filling all use
    // this period.
    m_obdobi = GetObdobiBehu();
    CBoPracMes* mesic = stroj.GetPracMes(argument != 0);
    // Both months are needed: participation is tested in one, while vyplnit reads the small-scale
    // employment and the health insurer from the other without a null check.
    CBoPracMes* vychozi = stroj.GetPracMes();
    if (!mesic || !vychozi)
        return true;
    const COleDateTime prvniDen = InitDatum(GetObdobiOd().rok, GetObdobiOd().mesic, 1);
    std::vector<OznamPomer> pomery;
    for (const CAoPracPomerS& p : stroj.m_pomery) {
        OznamPomer e;
        e.cislo = p.cislo_pp;
        e.druh = p.GetDruhKod(m_obdobi);
        // A start before the run is moved to its first day in the sort key only. For a run from 1
        // January, relations begun in 2 earlier years tie on the start and are ordered by their
        // end; the relation keeps its real date.
        e.od = IsPlatne(p.praczac) && p.praczac < prvniDen ? prvniDen : p.praczac;
        e.do_ = p.prackon;
        pomery.push_back(e);
    }
    std::sort(pomery.begin(), pomery.end(), oznamPomerPred);
    for (const OznamPomer& e : pomery) {
        const auto pos = stroj.FindPomer(e.cislo);
        if (pos == stroj.m_pomery.end())
            continue;
        const CAoPracPomerS& p = *pos;
        // Relations outside the chosen selection or lying after the run are left out whether or
        // not the filter is on.
        if (!oznamy_cssz::IsPomerBehu(p, m_volby.pomery, m_obdobi, GetObdobiOd()) ||
            oznamy_cssz::IsPoBehu(m_volby.akce, m_volby.budouci, p, GetObdobiDo()))
            continue;
        // The references point into the engine's relations, or to p itself, so that list must not
        // change until the notice is filled.
        const CAoPracPomerS& r = *prvniRetezu(p, *mesic);
        const CAoPracPomerS& s = *posledniRetezu(p, *mesic);
        // The chain may reach to relations that these months do not hold; the notice is then
        // dropped.
        if (!mesic->FindPomer(r.cislo_pp) || !mesic->FindPomer(s.cislo_pp) ||
            !vychozi->FindPomer(r.cislo_pp) || !vychozi->FindPomer(s.cislo_pp))
            continue;
        // With the filter off, each remaining relation gets a notice, whatever its dates.
        if (m_volby.filtr && !isOznameni(p, r, s, *mesic))
            continue;
        CAoOznamSocpRadek radek;
        radek.pracovnik_id = stroj.GetPracovnikId();
        radek.pomer_id = p.cislo_pp;
        radek.oznameni = vyplnit(p, r, s, *mesic);
        const CAoOznamSocp& o = radek.oznameni;
        AppendRadky4(radek.uplne_jmeno, o.sur_prijmeni, o.fir_jmeno, o.tit_titul, o.ossznazev);
        // One notice of a relation per run: a later month's replaces an earlier one's. The
        // printed notices and their export take a page and an element per row, each filled
        // from the relation's last row, so a notice repeated for every month of the run would
        // reach the office as that many copies of one notice.
        const bool nahradit = !m_zapsane.insert({radek.pracovnik_id, radek.pomer_id}).second;
        // The insertion into the set fails for a pair already there, so the first notice of a
        // relation is passed with false and a repeated one with true. The set lives as long as the
        // source, hence across all months of the run.
        if (m_uloziste)
            m_uloziste->InsertOznamSocp(radek, nahradit);
    }
    return true;
}

void RegisterZdrojOznamSocp(CBoZdrojeTovarna& tovarna, IVolbyZdroju* volby)
{
    // The maker keeps a plain copy of the volby pointer, so the object behind it must live as long
    // as the factory can create this source. A null pointer is accepted and leaves the default
    // choices in force.
    tovarna.Register(CBoZdrojOznamSocp::kKodData, [volby](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojOznamSocp>(vstup.sestavy, vstup.param, vstup.pracovnici,
                                                   volby);
    });
}

/*
 * Builds one registration record for each employee and relation that a payroll run selects, and
 * stores the records when the run is flushed. The constructor opens the store and obtains the
 * choices, namely action, filter, date and form items, that later steps read from m_volby.
 * ProcessMonth then passes a month's relations through its tests, lets vyplnit compose the record
 * and puts it in m_registrace. FlushData hands that map to the store, so the store must be open
 * before it runs. Months after 2008 add no records.
 */
#include "reports/CBoZdrojRegistrCSSZ.h"

#include "common/CAoAdresa.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoPojistitelS.h"
#include "common/CAoPomerKalendarS.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/TextUtils.h"
#include "db/CDaoDataCache.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "reports/CBoZdrojOznamSocp.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/OznamyCSSZ.h"
#include "reports/stores/CDBSestavy.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Two more actions, 3 and 5, appear as plain numbers in isRegistrace and vyplnit. The value 12 is
// an action of its own that needs the conditions of both 1 and 2.
constexpr quint8 kAkcePrihlaska = 1;
constexpr quint8 kAkceOdhlaska = 2;
constexpr quint8 kAkceSber = 4;
constexpr quint8 kAkcePrihlaskaOdhlaska = 12;
// The register was replaced by the notices from January 2009.
constexpr quint16 kPosledniRok = 2008;
// Kind of relation (code table until 2008) without working time or income on the form.
constexpr quint8 kDruhBezUvazku = 22;

using oznamy_cssz::GetDen;
using oznamy_cssz::GetMesic;
using oznamy_cssz::IsPlatne;

} // namespace

CBoZdrojRegistrCSSZ::CBoZdrojRegistrCSSZ(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                         const std::set<qint32>& pracovnici, IVolbyZdroju* volby)
    : CBoZdroj(sestavy, param), m_volby(CAoVolbyRegistrCSSZ::Vychozi())
{
    // The registrations of an earlier run go now, so that nobody prints them as this run's:
    // neither after a run cancelled in its walk or in its dialog, nor after one from 2009 on,
    // which the run leaves out.
    if (sestavy) {
        m_uloziste.emplace(*sestavy);
        m_uloziste->OpenRegistrCSSZ();
    }
    // Without a selector, or while processing is already running, nobody is asked and the defaults
    // from Vychozi stay in force. The store has to be opened above this return, because FlushData
    // uses m_uloziste without testing it.
    if (!volby || oznamy_cssz::IsZpracovaniBezi(GetStavBehu()))
        return;
    const auto rozsah = oznamy_cssz::GetRozsahVyberu(param.obdobi_od, param.obdobi_do, pracovnici);
    // The action code is checked only after the choice was confirmed. A refused choice and an
    // unknown action both end in a cancelled run.
    if (!volby->ZvolitRegistrCSSZ(rozsah.pracovnik, rozsah.od, rozsah.po, m_volby) ||
        !CAoVolbyRegistrCSSZ::IsPlatnaAkce(m_volby.akce))
        SetZruseno();
}

// Cuts an address to the widths of the form. A null address gives an entirely empty result, and
// the country passed in is dropped with it. Otherwise the country is the caller's text, cut to two
// characters, and is not read from the address.
CBoZdrojRegistrCSSZ::Adresa CBoZdrojRegistrCSSZ::PripravitAdresu(const CAoAdresa* adresa,
                                                                 const QString& stat)
{
    Adresa a;
    if (!adresa)
        return a;
    a.stat = stat.left(2);
    a.obec = adresa->obec;
    if (!adresa->cast_obce.isEmpty())
        a.obec += QLatin1Char(' ') + adresa->cast_obce;
    // An address without a street shows the municipality in its place. This takes adresa->obec and
    // not a.obec, so the part of the municipality appended above does not get into the street.
    a.ulice = (adresa->ulice.isEmpty() ? adresa->obec : adresa->ulice).left(48);
    a.cisdom = adresa->FormatCisloDomu().left(8);
    a.psc = adresa->GetPsc().left(11);
    // The cut comes after the part was appended, so the limit covers both: 40 characters, a space
    // and a part of 20 make 61, of which 48 remain.
    a.obec = a.obec.left(48);
    return a;
}

QString CBoZdrojRegistrCSSZ::textStatu(quint16 kod)
{
    return oznamy_cssz::GetTextStatu(m_sestavy, kod);
}

// Decides whether a relation suits the chosen action and date; ProcessMonth asks only when the
// filter is on. Actions 3, 4 and 5 accept every relation here, and an unknown code accepts none.
bool CBoZdrojRegistrCSSZ::isRegistrace(const CAoPracPomerS& p, const CBoPracMes& mesic) const
{
    const COleDateTime& d = m_volby.datum;
    const bool f = m_volby.budouci;
    const auto prihlaska = [&] {
        const CBoPomerMes* w = mesic.FindPomer(p.cislo_pp);
        if (!w || !IsPlatne(p.praczac))
            return false;
        const COleDateTime i = zacatekUcasti(p, mesic);
        // Two different dates are at work: participation is tested for the month in which work
        // began, while the deadline is tested on the start of insurance, which zacatekUcasti may
        // take from elsewhere.
        return w->IsUcastSocBezVyjimky(GetMesic(p.praczac)) && IsPlatne(i) &&
               CBoZdrojOznamSocp::IsTermin(i, d, m_obdobi, f);
    };
    const auto odhlaska = [&] { return CBoZdrojOznamSocp::IsTermin(p.prackon, d, m_obdobi, f); };
    switch (m_volby.akce) {
    case kAkcePrihlaska:
        return prihlaska();
    case kAkceOdhlaska:
        return odhlaska();
    case kAkcePrihlaskaOdhlaska:
        return prihlaska() && odhlaska();
    case 3:
    case kAkceSber:
    case 5:
        return true;
    default:
        return false;
    }
}

// Returns the start of insurance, used both for the decision in isRegistrace and for the printed
// date, so the two agree. The result may be an invalid date, which callers must expect.
COleDateTime CBoZdrojRegistrCSSZ::zacatekUcasti(const CAoPracPomerS& p,
                                                const CBoPracMes& mesic) const
{
    COleDateTime i = p.GetNempzac();
    const CBoPomerMes* w = mesic.FindPomer(p.cislo_pp);
    // A date recorded on the relation takes precedence. It is computed only for work starting
    // after the engine's current month: with the engine in May 2008, a start in June 2008 is
    // computed, while one in March 2008 leaves the date invalid.
    if (!IsPlatne(i) && w && IsPlatne(p.praczac)) {
        const CAoObdobi mesicX = GetMesic(p.praczac);
        if (mesicX.IsAfter(m_stroj->m_mesic.GetObdobi()))
            i = w->GetDenVznikuUcasti(mesicX);
    }
    return i;
}

void CBoZdrojRegistrCSSZ::vyplnitUrad(CAoRegistrCSSZ& o, const CBoPracMes& mesic)
{
    const qint32 urad = oznamy_cssz::GetUradMesice(mesic, GetKontext().GetKonfig());
    oznamy_cssz::Urad u;
    if (!oznamy_cssz::NajitUrad(m_sestavy, urad, u))
        return; // no office: the registration names none rather than a made-up one
    o.urad = u.nazev;
    o.dep_okres_kod = u.okresKod;
    // An office of another district than the preset one is named by its district.
    if (u.okresId != 0 && u.okresId != oznamy_cssz::kOkresNezadan)
        o.urad = u.okresText;
    if (const CAoBankSpojeni* spojeni = m_sestavy->FindBankSpojeni(urad))
        if (!spojeni->varsymb.isEmpty())
            o.vs_varsymb = spojeni->varsymb.left(8);
}

// Fills the weekly hours, days and income. For the kind kDruhBezUvazku it returns at once and
// those fields keep their initial values.
void CBoZdrojRegistrCSSZ::vyplnitUvazek(CAoRegistrCSSZ& o, const CAoPracPomerS& p,
                                        const CBoPomerMes& w, const CBoPomerMes& v,
                                        const CBoPomerMes& u) const
{
    const auto& polozky = m_volby.polozky;
    if (p.GetDruhKod(m_obdobi) == kDruhBezUvazku)
        return;
    // The relation month whose working-time item decides: the month processed, else the
    // current month of the selector's default, else the engine's current month.
    quint8 druh = 0;
    const CBoPomerMes* zdroj = &w;
    if (!w.GetUvazek(&druh)) {
        zdroj = v.GetUvazek(&druh) ? &v : &u;
        // Reads the kind again from the month finally chosen, so that druh and the minutes below
        // come from the same source. When u is chosen, it is used even if it has no item of its
        // own.
        zdroj->GetUvazek(&druh);
    }
    qint32 dnu = 5;
    qint32 minut = zdroj->GetUvazekTydne();
    // Five days is the starting assumption. Kind 2 replaces it by the count of non-zero shifts
    // among the first seven calendar entries, so four shifts and three zeros give 4; without a
    // calendar the five stay. Kind 50 is fixed at one day and 60 minutes, which is written as 100
    // hundredths.
    if (druh == 2) {
        if (const CAoPomerKalendarS* k = zdroj->GetKalendar()) {
            // The working days of the calendar's first week.
            dnu = 0;
            for (std::size_t d = 0; d < 7; ++d)
                if (k->minsmena[d] != 0)
                    ++dnu;
        }
    } else if (druh == 50) {
        dnu = 1;
        minut = 60;
    }
    // For example, 2250 minutes a week are 37.5 hours and are written as 3750.
    if (polozky[17]) {
        // Hours per week in hundredths: minutes / 60 x 100, rounded half away from zero.
        o.tim_uvaztyd_hod = static_cast<qint32>(std::lround(minut * 100.0 / 60.0));
        o.day_uvaztyd_dny = dnu;
    }
    // The income is a fixed figure, the same for every relation that gets this far.
    if (polozky[21])
        o.ear_prijem = 400;
}

// Composes the whole record for one relation. The flags in f come from the choices and switch
// single form items; a field whose flag is off keeps its initial value. Fields without a flag,
// such as the name and the employer's address, do not depend on the choices.
CAoRegistrCSSZ CBoZdrojRegistrCSSZ::vyplnit(const CAoPracPomerS& p, CBoPracMes& w,
                                            const CBoPracMes& v, const CBoPracMes& u)
{
    const auto& f = m_volby.polozky;
    const CAoPracovnik& pr = m_stroj->m_pracovnik;
    CAoRegistrCSSZ o;
    vyplnitUrad(o, w);
    o.act_akce_kod = m_volby.akce;
    o.dat_vyhotoveni = GetDen(COleDateTime::GetCurrentTime());
    // The chosen date is put on the form only for actions 3 and 5; for the others it serves just
    // the deadline tests in isRegistrace.
    if (m_volby.akce == 3 || m_volby.akce == 5)
        o.fro_platiod = m_volby.datum;

    // The birth number the administration knows, whole.
    w.GetCisloPojistenceSoc(o.bno_rodne_cislo);
    // Trimming comes before the test for emptiness, so a number made of spaces also falls back to
    // the one on the employee's record.
    o.bno_rodne_cislo = o.bno_rodne_cislo.trimmed();
    if (o.bno_rodne_cislo.isEmpty())
        o.bno_rodne_cislo = pr.rodne_cislo;
    o.sur_prijmeni = pr.prijmeni.left(35);
    o.fir_jmeno = pr.jmeno.left(24);
    QString titul = pr.titul_pred;
    if (!titul.isEmpty())
        titul += QLatin1Char(' ');
    titul += pr.titul_za;
    o.tit_titul = titul.left(10);
    o.dat_narozeni = pr.datum_narozeni;
    o.nam_rodne_prijmeni = pr.rodne_prijmeni.left(35);
    const QString pohlavi = pr.pohlavi == 1   ? QStringLiteral("M")
                            : pr.pohlavi == 2 ? QStringLiteral("Ž")
                                              : QStringLiteral("0");
    // The export splits the two-line form into its first and second part.
    o.mal_pohlavi_kod = f[2] ? pohlavi + QLatin1Char('\n') + pohlavi + QLatin1Char('\n') : pohlavi;
    // Works on a copy of the text, so the replaced separators do not reach the engine's own data.
    if (f[10])
        o.ona_predchozi = QString(m_stroj->m_person.predchozi)
                              .replace(QStringLiteral("; "), QStringLiteral(", "))
                              .left(100);
    if (f[5] && m_sestavy && m_sestavy->GetData<CDaoZulpasDataFirma>())
        o.sta_rodst_kod = m_sestavy->GetData<CDaoZulpasDataFirma>()->GetUzivCiselnikZkratka(
            m_sestavy->GetFirmaId(), static_cast<quint16>(pr.rodst_kod));
    if (f[8])
        o.chl_vychov_deti = pr.vychov_deti;
    if (f[9])
        o.cnt_obcan_kod = oznamy_cssz::GetTextObcanstvi(m_sestavy, pr.obcan_kod);

    // The permanent residence and, for a foreign one, the residence in the Czech Republic.
    const auto trvalaPos = m_stroj->FindAdresaTrvalaPos();
    const CAoAdresa* trvala = trvalaPos != m_stroj->m_adresy.end() ? &*trvalaPos : nullptr;
    const Adresa tp = PripravitAdresu(trvala, trvala ? textStatu(trvala->stat_kod) : QString());
    if (f[0])
        o.str_tp_ulice = tp.ulice;
    if (f[1])
        o.num_tp_cisdom = tp.cisdom;
    if (f[4])
        o.pnu_tp_psc = tp.psc;
    if (f[3])
        o.cit_tp_obec = tp.obec;
    if (f[7])
        o.cnt_tp_stat_kod = tp.stat;
    if (f[6])
        o.cit_misto_narozeni = oznamy_cssz::GetMistoNarozeni(m_sestavy, pr);
    // An employee with no permanent address has an empty country and therefore enters this branch
    // too.
    if (tp.stat != QLatin1String("CZ")) {
        // Without a second address the permanent one is repeated, with 99999 in place of its
        // postal code. The second address is prepared with no country, since this block of the
        // form does not write one.
        Adresa cr = tp;
        if (const CAoAdresa* druha = m_stroj->FindAdresaOsoby())
            cr = PripravitAdresu(druha, QString());
        else
            cr.psc = QStringLiteral("99999");
        if (f[11])
            o.str_tpcr_ulice = cr.ulice;
        if (f[12])
            o.num_tpcr_cisdom = cr.cisdom;
        if (f[14])
            o.pnu_tpcr_psc = cr.psc;
        if (f[13])
            o.cit_tpcr_obec = cr.obec;
    }

    // The employer.
    if (const CAoOrganAdresa* zam = m_sestavy ? m_sestavy->GetHlavickaOrganizace() : nullptr) {
        // This must be filled before the country of the number below, which is written only when
        // the number is present. With f[15] off, f[16] therefore has no effect.
        if (f[15])
            o.id_zamestnavatele = zam->organizace.ico_kod.left(35);
        const Adresa a = PripravitAdresu(&zam->adresa, textStatu(zam->adresa.stat_kod));
        // The number is issued by the organisation's own country, which may differ from the
        // country of its seat's address.
        if (f[16] && !o.id_zamestnavatele.isEmpty())
            o.cni_stat_id_kod = textStatu(zam->organizace.stat_kod).left(2);
        QString nazev = zam->organizace.GetNazev();
        if (!zam->organizace.misto.isEmpty())
            nazev += QStringLiteral(", ") + zam->organizace.misto;
        o.nam_firma_nazev = nazev.left(100);
        o.str_firma_ulice = a.ulice;
        o.num_firma_cisdom = a.cisdom;
        o.pnu_firma_psc = a.psc;
        o.cit_firma_obec = a.obec;
        o.cnt_firma_stat_kod = a.stat;
    }

    // The relation.
    o.rel_druh_kod = p.GetDruhKod(m_obdobi);
    // The start of insurance the registration is for, as the decision took it.
    if (f[18])
        o.fro_praczac = zacatekUcasti(p, w);
    if (f[19])
        o.to_prackon = p.prackon;
    if (f[20])
        o.per_stat_kod = QStringLiteral("CZ");
    const CBoPomerMes* pw = w.FindPomer(p.cislo_pp);
    const CBoPomerMes* pv = v.FindPomer(p.cislo_pp);
    const CBoPomerMes* pu = u.FindPomer(p.cislo_pp);
    // The working time needs the relation in all three months; ProcessMonth has already dropped
    // relations that lack one of them.
    if (pw && pv && pu)
        vyplnitUvazek(o, p, *pw, *pv, *pu);

    // The foreign insurer the relation names.
    if (p.GetCiziPojistId() != 0) {
        Adresa a;
        QString nazev;
        // An insurer that is not found leaves the name and address empty, and the items below are
        // then written as empty texts.
        const auto it = m_stroj->FindPojistitel(p.GetCiziPojistId());
        if (it != m_stroj->m_pojistitele.end()) {
            // The insurer's country: its organisation's address, else the organisation's,
            // else the registration's own.
            if (m_sestavy && m_sestavy->GetData())
                a.stat = it->FormatStatZkratka(CDaoDataCache(*m_sestavy->GetData())).left(2);
            if (it->org_id != 0 && m_sestavy && m_sestavy->GetData<CDaoZulpasDataFirma>()) {
                const CAoOrganAdresa& org =
                    m_sestavy->GetData<CDaoZulpasDataFirma>()->GetOrganAdresa(it->org_id);
                nazev = org.organizace.GetNazev();
                // The prepared address replaces a as a whole, so the country found above is passed
                // in to survive the assignment.
                const Adresa b = PripravitAdresu(&org.adresa, a.stat);
                a = b;
            }
            if (f[29])
                o.id_cizpoj = it->cislo_poj.left(25);
        }
        if (f[24])
            o.nam_cizpoj_nazev = nazev.left(100);
        if (f[25])
            o.str_cizpoj_ulice = a.ulice;
        if (f[26])
            o.num_cizpoj_cisdom = a.cisdom;
        if (f[28])
            o.pnu_cizpoj_psc = a.psc;
        if (f[27])
            o.cit_cizpoj_obec = a.obec;
        if (f[30])
            o.cnt_cizpoj_stat_kod = a.stat;
    }
    // Codes below kDuchodZadny or above 822 are written as kDuchodZadny; 822 itself is kept.
    if (f[22])
        o.typ_duchod_kod = pr.duchod_kod < CAoRegistrCSSZ::kDuchodZadny || pr.duchod_kod > 822
                               ? CAoRegistrCSSZ::kDuchodZadny
                               : pr.duchod_kod;
    if (f[23])
        o.tak_duchod_pob = pr.duchod_pob;
    return o;
}

// Handles one month for the employee the engine has open. A relation is recorded only after it
// passes the run, action, presence and filter tests, in that order.
bool CBoZdrojRegistrCSSZ::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument,
                                       qint32 zalohy, qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return true;
    CBoMzdyStroj& stroj = *m_stroj;
    const bool priznak = stroj.IsVyplataPriznak(argument != 0);
    // Each part of the run takes only its own kind of month: flagged ones need cast1 and the rest
    // need cast2. With cast1 = 0 and cast2 = 1, a flagged month is left out.
    if ((cast1 == 0 && priznak) || (cast2 == 0 && !priznak))
        return false;
    // Set before the loop, because isRegistrace, vyplnit and vyplnitUvazek read the period from
    // this member.
    m_obdobi = GetObdobiBehu();
    if (m_obdobi.rok > kPosledniRok)
        return false;
    CBoPracMes* w = stroj.GetPracMes(argument != 0);
    CBoPracMes* v = stroj.GetPracMes();
    if (!w || !v)
        return true;
    const CBoPracMes& u = stroj.m_mesic;
    for (const CAoPracPomerS& p : stroj.m_pomery) {
        if (!oznamy_cssz::IsPomerBehu(p, m_volby.pomery, m_obdobi, GetObdobiOd()))
            continue;
        // The comparison is by month: in a run ending in June 2008, a relation begun in May is
        // collected and one begun in June is not. A relation without a valid start is left out as
        // well.
        if (m_volby.akce == kAkceSber) {
            // The collection: the relations begun before the run's last month.
            if (!IsPlatne(p.praczac) || !GetMesic(p.praczac).IsBefore(GetObdobiDo()))
                continue;
        } else if (oznamy_cssz::IsPoBehu(m_volby.akce, m_volby.budouci, p, GetObdobiDo())) {
            continue;
        }
        // FindPomer may return null, so presence in all three months is settled before the filter
        // and vyplnit look at the relation.
        if (!w->FindPomer(p.cislo_pp) || !v->FindPomer(p.cislo_pp) || !u.FindPomer(p.cislo_pp))
            continue;
        if (m_volby.filtr && !isRegistrace(p, *w))
            continue;
        CAoRegistrCSSZRadek radek;
        radek.pracovnik_id = stroj.GetPracovnikId();
        radek.pomer_id = p.cislo_pp;
        radek.registrace = vyplnit(p, *w, *v, u);
        const CAoRegistrCSSZ& o = radek.registrace;
        // The full name is put together from the record's own fields, and so carries the same
        // shortened texts as the form.
        AppendRadky4(radek.uplne_jmeno, o.sur_prijmeni, o.fir_jmeno, o.tit_titul, o.urad);
        // One registration of a relation per run: a later month's replaces an earlier one's.
        m_registrace[{radek.pracovnik_id, radek.pomer_id}] = radek;
    }
    return true;
}

// Writes what the months have gathered, one row for each pair of employee and relation. Without a
// report store there is nowhere to write, and the rows are left in memory.
void CBoZdrojRegistrCSSZ::FlushData()
{
    CBoZdroj::FlushData();
    if (!m_sestavy)
        return;
    m_uloziste->WriteRegistrCSSZ(oznamy_cssz::GetRadky(m_registrace));
}

void RegisterZdrojRegistrCSSZ(CBoZdrojeTovarna& tovarna, IVolbyZdroju* volby)
{
    // The function registered here keeps the plain volby pointer, so that object must live as long
    // as the factory can create sources. A null pointer is accepted and means the default choices.
    tovarna.Register(CBoZdrojRegistrCSSZ::kKodData, [volby](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojRegistrCSSZ>(vstup.sestavy, vstup.param, vstup.pracovnici,
                                                     volby);
    });
}

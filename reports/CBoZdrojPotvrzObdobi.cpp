/*
 * Decides which relations of an employee get a confirmation and for which months, and writes the
 * finished records to the store. Init settles the chosen months once for the run. BeginPracovnik
 * then derives from them the heads and the span of months for one employee, and Finish lets the
 * derived class complete each head through DoplnitZapis before inserting it. The period set with
 * SetObdobi changes from employee to employee, so the lookups of reporting month and end day hold
 * only between BeginPracovnik and Finish of the same one.
 */
#include "reports/CBoZdrojPotvrzObdobi.h"

#include "common/CAoAdresa.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "reports/stores/CDBSestavy.h"

#include <QDate>
#include <algorithm>

namespace {

qint32 potvrzPoradi(const CAoObdobi& o)
{
    // Neighbouring months get neighbouring numbers across the year end: December 2024 is 24300 and
    // January 2025 is 24301.
    return qint32(o.rok) * 12 + o.mesic;
}

const CAoObdobi& potvrzDrivejsi(const CAoObdobi& a, const CAoObdobi& b)
{
    return potvrzPoradi(b) < potvrzPoradi(a) ? b : a;
}

const CAoObdobi& potvrzPozdejsi(const CAoObdobi& a, const CAoObdobi& b)
{
    return potvrzPoradi(b) > potvrzPoradi(a) ? b : a;
}

bool potvrzDatumPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

} // namespace

// Yields "name; place", with the code in brackets in front for a health insurer. No data, a zero
// org or a failed load gives an empty text.
QString GetTextOrganizacePotvrzeni(CDaoZulpasDataPrihlaseni* data, qint32 firma, qint32 org)
{
    if (!data || org == 0)
        return {};
    CAoOrganizace o;
    if (data->LoadOrganizace(firma, org, &o) == 0)
        return {};
    QString text = o.GetNazev();
    const QString misto = data->LoadAdresaOrg(firma, org).FormatMisto();
    if (!misto.isEmpty())
        text += QStringLiteral("; ") + misto;
    if (o.druh == CAoOrganizace::kZdravotniPojistovna)
        text = QLatin1Char('(') + o.ico_kod + QStringLiteral(") ") + text;
    return text;
}

// Also serves as the test for "not set": a default period is expected to fail it, as
// BeginPracovnik relies on for its running span. 1991 is the first year accepted.
bool IsObdobiPotvrzeniPlatne(const CAoObdobi& obdobi)
{
    return obdobi.mesic >= 1 && obdobi.mesic <= 12 && obdobi.rok > 1990;
}

CBoZdrojPotvrzObdobi::CBoZdrojPotvrzObdobi(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                           const std::set<qint32>& pracovnici, IVolbyZapList* volby)
    : CBoZdroj(sestavy, param), m_volbyZdroj(volby)
{
    if (sestavy) {
        // The earlier run's heads of the data code go now: a run cancelled in its walk leaves
        // none to print.
        m_potvrzeni.emplace(*sestavy);
        m_potvrzeni->BeginPotvrzHlav(GetKodData());
        m_potvrzeni->ClosePotvrzHlav();
    }
    // Only a run for exactly one employee passes his number on to the options dialog.
    if (pracovnici.size() == 1)
        m_jedinyPracovnik = *pracovnici.begin();
}

void CBoZdrojPotvrzObdobi::Init(const CAoSestParam* definice)
{
    // Parameters are read first, before the options can be asked for.
    ParseParams(definice);
    m_volby = CAoVolbyZapList();
    m_volby.od = GetObdobiOd();
    m_volby.po = GetObdobiDo();
    CBoCasovyStav* stav = GetStavBehu();
    const CBoMesicKontext* kontext = FindKontext();
    if (m_volbyZdroj && stav && kontext && stav->GetFazeZpracovani() == 0) {
        std::vector<CAoObdobi> mesice;
        // The months on offer run from the start of the data to the current month; an invalid
        // period ends the loop too.
        for (CAoObdobi m = stav->GetObdobiDatZacatek();
             IsObdobiPotvrzeniPlatne(m) && !m.IsAfter(kontext->GetAktualniObdobi()); m.Next())
            mesice.push_back(m);
        // A copy is offered, so cancelling leaves the defaults in m_volby untouched.
        CAoVolbyZapList volby = m_volby;
        volby.po = potvrzPozdejsi(m_volby.od, m_volby.po);
        if (!m_volbyZdroj->ZvolitZapList(m_jedinyPracovnik, mesice, volby)) {
            SetZruseno();
        } else {
            m_volby.ukoncene = volby.ukoncene;
            m_volby.pomery = volby.pomery;
            // An unusable month coming back from the options keeps the default one.
            if (IsObdobiPotvrzeniPlatne(volby.od))
                m_volby.od = volby.od;
            if (IsObdobiPotvrzeniPlatne(volby.po))
                m_volby.po = volby.po;
        }
    }
    // Kept apart from the period of the run, because BeginPracovnik overwrites that for each
    // employee and has to find the way back.
    m_zvoleneOd = m_volby.od;
    m_zvoleneDo = m_volby.po;
    SetObdobi(m_zvoleneOd, m_zvoleneDo);
}

void CBoZdrojPotvrzObdobi::OpenPot313()
{
    if (!m_potvrzeni)
        return;
    m_potvrzeni->BeginP313(GetKodData());
    m_potvrzeni->CloseP313();
}

// Needs an open m_stroj, which BeginPracovnik checks before calling. Without a permanent address
// both address lines stay empty; longer ones are cut to 80 characters.
CAoPotvrzHlav CBoZdrojPotvrzObdobi::novaHlava(const CAoPracPomerS& pomer,
                                              const CAoAdresa* adresa) const
{
    const CAoPracovnik& p = m_stroj->m_pracovnik;
    CAoPotvrzHlav h;
    h.pracovnik_id = m_stroj->GetPracovnikId();
    h.pomer_id = pomer.cislo_pp;
    h.cislo_prukaz = p.prukaz_obc;
    h.uplne_jmeno = p.FormatJmenoTituly();
    h.rodne_cislo = p.rodne_cislo;
    h.datum_narozeni = p.datum_narozeni;
    if (adresa) {
        h.adresa_cast1 = adresa->FormatMisto().left(80);
        h.adresa_cast2 = adresa->FormatPscPosta().left(80);
    }
    h.zamest_od = pomer.praczac;
    h.zamest_do = pomer.prackon;
    return h;
}

void CBoZdrojPotvrzObdobi::BeginPracovnik(qint32 argument)
{
    if (!IsActive())
        return;
    // Undoes the span left by the previous employee. With the heads cleared as well, an employee
    // who is turned away below has nothing for Finish to write.
    SetObdobi(m_zvoleneOd, m_zvoleneDo);
    m_hlavy.clear();
    m_konecPomeru.clear();
    CBoCasovyStav* stav = GetStavBehu();
    m_stroj = stav ? &stav->GetMzdyStrojRef() : nullptr;
    // The run's unit selection decides once per employee whether he is certified; the
    // months are not filtered (the filter flag is 0), so a certificate covers them all.
    if (!m_stroj || !m_stroj->IsOtevren() || !MatchesVyberJednotek(argument))
        return;
    const CAoAdresa* adresa = m_stroj->FindAdresaTrvala();
    CAoObdobi behOd;
    CAoObdobi behDo;
    for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
        // An empty selection means every relation.
        if (!m_volby.pomery.empty() && m_volby.pomery.count(pomer.cislo_pp) == 0)
            continue;
        const CAoObdobi konecOkna = m_zvoleneDo;
        const CAoObdobi zacatekOkna = stav->GetObdobiOd12Pro(konecOkna);
        const CAoObdobi zacatekZpracovani = stav->GetObdobiZacatek();
        const CAoObdobi mesicKonce = potvrzDatumPlatne(pomer.prackon)
                                         ? CAoObdobi::InitFromDatum(pomer.prackon)
                                         : CAoObdobi();
        const bool skoncilVOkne = IsObdobiPotvrzeniPlatne(mesicKonce) &&
                                  potvrzPoradi(mesicKonce) >= potvrzPoradi(zacatekOkna) &&
                                  potvrzPoradi(mesicKonce) <= potvrzPoradi(konecOkna);
        if (m_volby.ukoncene) {
            if (!skoncilVOkne)
                continue;
            // The relation's last thirteen months, within the chosen months' start and the
            // start of processing.
            m_pomerDo = mesicKonce;
            CAoObdobi od = m_pomerDo;
            od.PrevRok();
            od = potvrzDrivejsi(od, m_zvoleneOd);
            // The earlier start wins and is then raised to the start of processing: an end in June
            // 2024 with a chosen start in January 2024 gives June 2023, unless processing began
            // later.
            m_pomerOd = potvrzPozdejsi(od, zacatekZpracovani);
            m_pomerDo = potvrzDrivejsi(m_pomerDo, m_zvoleneDo);
        } else {
            m_pomerOd = m_zvoleneOd;
            m_pomerDo = m_zvoleneDo;
        }
        // The run has to cover every relation: January to March and February to May together give
        // January to May. If no relation qualifies, the chosen months stay.
        behOd = IsObdobiPotvrzeniPlatne(behOd) ? potvrzDrivejsi(behOd, m_pomerOd) : m_pomerOd;
        behDo = IsObdobiPotvrzeniPlatne(behDo) ? potvrzPozdejsi(behDo, m_pomerDo) : m_pomerDo;
        m_konecPomeru[pomer.cislo_pp] = m_pomerDo;
        m_hlavy.push_back(novaHlava(pomer, adresa));
    }
    SetObdobi(IsObdobiPotvrzeniPlatne(behOd) ? behOd : m_zvoleneOd,
              IsObdobiPotvrzeniPlatne(behDo) ? behDo : m_zvoleneDo);
}

// The tab sets the personal number apart as the last part of the key, so people of the same name
// are still told apart.
QString CBoZdrojPotvrzObdobi::klicPracovnika() const
{
    const CAoPracovnik& p = m_stroj->m_pracovnik;
    return p.prijmeni + QLatin1Char(' ') + p.jmeno + QLatin1Char('\t') + p.osobni_cislo;
}

void CBoZdrojPotvrzObdobi::Finish()
{
    if (!IsActive())
        return;
    CBoZdroj::Finish();
    if (!m_stroj || m_hlavy.empty())
        return;
    const QString klic = klicPracovnika();
    for (const CAoPotvrzHlav& h : m_hlavy) {
        CAoPotvrz313Zapis z;
        z.hlava = h;
        z.trideni = klic;
        // Called after the walk through the months, when the derived class has collected all it
        // adds.
        DoplnitZapis(z);
        // Each row goes in as the employee is finished: a row the database refuses is shown
        // and the employee's other rows and the later employees are still written.
        if (m_potvrzeni) {
            m_potvrzeni->InsertPotvrzHlav(GetKodData(), *m_stroj, z.hlava, z.trideni);
            // A head with no further data gets no second insert.
            if (z.vedl || !z.nesch.empty() || !z.pohl.empty())
                m_potvrzeni->InsertP313(GetKodData(), h.pracovnik_id, h.pomer_id,
                                        z.vedl ? &*z.vedl : nullptr, &z.nesch, &z.pohl);
        }
    }
}

// An end within the run gives its own month; an open or later end gives the last month of the run.
// With the run ending in May, 15 March gives March and an end in August gives May.
CAoObdobi CBoZdrojPotvrzObdobi::GetMesicHlaseni(const CAoPotvrzHlav& hlava) const
{
    if (potvrzDatumPlatne(hlava.zamest_do)) {
        const CAoObdobi mesic = CAoObdobi::InitFromDatum(hlava.zamest_do);
        if (IsObdobiPotvrzeniPlatne(mesic) && potvrzPoradi(mesic) <= potvrzPoradi(GetObdobiDo()))
            return mesic;
    }
    return GetObdobiDo();
}

COleDateTime CBoZdrojPotvrzObdobi::GetKonecHlaseni(const CAoPotvrzHlav& hlava) const
{
    if (potvrzDatumPlatne(hlava.zamest_do) &&
        potvrzPoradi(CAoObdobi::InitFromDatum(hlava.zamest_do)) <= potvrzPoradi(GetObdobiDo()))
        return hlava.zamest_do;
    const CAoObdobi& po = GetObdobiDo();
    // An open or later end is replaced by the last day of the final month, leap years included:
    // February 2024 gives the 29th.
    return COleDateTime(po.rok, po.mesic, QDate(po.rok, po.mesic, 1).daysInMonth(), 0, 0, 0);
}

QString CBoZdrojPotvrzObdobi::GetTextOrganizace(const CBoPracMes* mesic) const
{
    CBoCasovyStav* stav = GetStavBehu();
    if (!mesic || !m_data || !stav)
        return {};
    qint32 org = 0;
    QString cislo;
    bool druh = false;
    if (!mesic->GetZarazeniInfo(org, cislo, druh))
        return {};
    return GetTextOrganizacePotvrzeni(m_data, stav->GetFirma(), org);
}

qint16 CBoZdrojPotvrzObdobi::GetDruhPomeru(const CAoPracPomerS& pomer) const
{
    // The order matters: a relation that passes both tests counts as 2, not 1.
    return pomer.IsDohodaProvedeni(m_pomerDo) ? 2 : pomer.IsDohoda(m_pomerDo) ? 1 : 0;
}

// A relation that BeginPracovnik did not cover gives a default period.
CAoObdobi CBoZdrojPotvrzObdobi::GetKonecObdobiPomeru(quint16 pomer) const
{
    const auto it = m_konecPomeru.find(pomer);
    return it == m_konecPomeru.end() ? CAoObdobi() : it->second;
}

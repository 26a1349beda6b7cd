/*
 * Turns employees' insurer notices into rows with change codes, and sets the period of a yearly
 * report. The first source settles its date interval in the constructor; ProcessMonth then filters
 * the open employee's notices by it, pridatZmenu builds a row from each new dated one let through,
 * and FlushData stores the rows together. The second source does its work in the constructor,
 * leaving the chosen year's period in m_param.
 */
#include "reports/CBoZdrojZmenyZP.h"

#include "common/CAoAdresa.h"
#include "common/CAoHlaseniZPS.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracovnik.h"
#include "common/Lookups.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoStavZps.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavy.h"

#include <array>
#include <memory>

namespace {

bool isPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

bool isJobBezi(const CBoCasovyStav* stav)
{
    return stav && stav->GetFazeZpracovani() != 0;
}

// The identification block of the notice form: six lines, each ended by a line feed.
QString identifikace(CBoMzdyStroj& stroj)
{
    QString ulice;
    QString obec;
    QString psc;
    if (const CAoAdresa* adresa = stroj.FindAdresaTrvala()) {
        if (!adresa->ulice.isEmpty()) {
            ulice = adresa->ulice + u' ' + adresa->FormatCisloDomu();
            obec = adresa->obec;
        } else {
            // Without a street the house number moves to the municipality and the street line
            // stays empty; with no address at all the last three lines are blank, but the block
            // still has six.
            obec = adresa->obec + u' ' + adresa->FormatCisloDomu();
        }
        psc = QString(adresa->psc).remove(u' ');
    }
    const CAoPracovnik& p = stroj.m_pracovnik;
    const QChar lf(u'\n');
    return FormatJmenoPracovnika(p) + lf + p.jmeno + lf + p.prijmeni + lf + ulice.left(30) + lf +
           obec.left(30) + lf + psc.left(5) + lf;
}

// The years that have a disabled-employee quota row, by year, each with its text " rok <year> ".
std::map<qint32, QString> rokyZps(const CBoStavZps& zps)
{
    std::map<qint32, QString> roky;
    for (const CAoStavZpsSum& radek : zps.GetList())
        roky.emplace(radek.key, QStringLiteral(" rok %1 ").arg(radek.key));
    return roky;
}

} // namespace

CBoZdrojZmenyZP::CBoZdrojZmenyZP(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                 IVolbyZdroju* volby)
    : CBoZdroj(sestavy, param), m_datumOd(InitDatumNull()), m_datumDo(InitDatumNull())
{
    if (sestavy)
        m_uloziste.emplace(*sestavy);
    // Both dates stay null here, and ProcessMonth then goes by the run's month.
    if (!volby || isJobBezi(GetStavBehu()))
        return;
    COleDateTime od = InitDatumNull();
    COleDateTime po = InitDatumNull();
    if (!volby->ZvolitIntervalZmenZP(od, po)) {
        SetZruseno();
        return;
    }
    // Given values are held to what the dialog lets through.
    if (!UpravitIntervalZmenZP(false, od, po)) {
        SetZruseno();
        return;
    }
    m_datumOd = od;
    m_datumDo = po;
}

QString CBoZdrojZmenyZP::GetKodZmeny(quint16 kod, bool eu, bool vytvoreno)
{
    static const std::array<const char*, 10> kKody{"3G7F", "3D7H", "3M7U", "3V7W", "3L7T",
                                                   "0P9O", "0C9O", "3N7K", "3I7J", "3?7?"};
    // The low byte picks the table entry, counted from 1: kod 0x0202 takes "3D7H" and, as an end,
    // gives "7H". Kind 0 or one above 9 falls back to "3?7?".
    const int druh = kod & 0xFF;
    QString par;
    if (druh == 7)
        par = QString::fromLatin1(!eu ? "0C9O" : (vytvoreno ? "0E9O" : "0A9O"));
    else if (druh >= 1 && druh <= 9)
        par = QString::fromLatin1(kKody[druh - 1]);
    else
        par = QString::fromLatin1(kKody[9]);
    switch (kod >> 8) {
    case 1:
        return par.left(2);
    case 2:
        return par.mid(2, 2);
    default:
        return QStringLiteral("3?");
    }
}

bool CBoZdrojZmenyZP::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                   qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return true;
    const quint16 obdobi = GetObdobiKod(GetObdobiBehu());
    const bool odPlatne = isPlatne(m_datumOd);
    const bool doPlatne = isPlatne(m_datumDo);
    const quint16 mesicOd = odPlatne ? GetObdobiKodDatumu(m_datumOd) : 0;
    // An open interval leans on months: no dates take just the run's month, an end alone takes
    // from the run's month up to that date, a start alone from that date to the end of its month.
    // With both, the dates decide. The breaks rely on m_hlaseni being in ascending order; in
    // another order later matches would be lost.
    for (const CAoHlaseniZPS& h : m_stroj->m_hlaseni) {
        if (h.zruseno == 1 || (h.informace & 0x02) != 0)
            continue;
        const bool datumPlatne = isPlatne(h.datum);
        if (odPlatne && datumPlatne && h.datum < m_datumOd)
            continue;
        if (doPlatne && (!datumPlatne || m_datumDo < h.datum))
            break;
        if (!odPlatne && h.mesic < obdobi)
            continue;
        if (!odPlatne && !doPlatne && h.mesic > obdobi)
            break;
        if (odPlatne && !doPlatne && h.mesic > mesicOd)
            break;
        pridatZmenu(h);
    }
    return true;
}

void CBoZdrojZmenyZP::pridatZmenu(const CAoHlaseniZPS& h)
{
    if (!isPlatne(h.datum))
        return;
    const qint32 pracovnik = m_stroj->GetPracovnikId();
    if (!m_prevzate.emplace(pracovnik, h.mesic, h.cislo).second)
        return;
    const CAoPracovnik& p = m_stroj->m_pracovnik;
    // An empty number or one starting with '#' is no real one. For cizin_pojist 1 the identity
    // text replaces it and counts as made by the program; for 0 the birth number does; other
    // values keep it as it stands.
    const bool mrizka = h.cislo_pojist.isEmpty() || h.cislo_pojist.startsWith(u'#');
    bool vytvoreno = false;
    QString cislo;
    if (h.cizin_pojist == 1 && mrizka) {
        cislo = m_stroj->GetIdentityText();
        vytvoreno = true;
    } else if (h.cizin_pojist != 0 || !mrizka) {
        cislo = h.cislo_pojist;
    } else {
        cislo = p.rodne_cislo;
    }
    bool eu = false;
    // The state is looked up for kind 7 alone, as GetKodZmeny ignores eu otherwise; without m_data
    // it stays false, which gives the code of a non-member.
    if ((h.kod & 0xFF) == 7 && m_data) {
        const QString stat = m_data->GetUzivCiselnikStat(GetKontext().GetFirmaId(),
                                                         static_cast<quint16>(p.obcan_kod));
        eu = IsStatEU(stat, GetObdobiOd());
    }
    CAoZmenaZP z;
    z.zdravpoj_id = h.zdravpoj_id;
    z.pracovnik_id = pracovnik;
    z.kod_zmeny = GetKodZmeny(h.kod, eu, vytvoreno);
    z.rodne_cislo = cislo;
    z.uplne_jmeno = identifikace(*m_stroj);
    z.datum = h.datum;
    m_zmeny.push_back(z);
}

void CBoZdrojZmenyZP::FlushData()
{
    CBoZdroj::FlushData();
    if (m_uloziste)
        m_uloziste->WriteZmenyZP(m_zmeny);
}

CBoZdrojOznamZPS::CBoZdrojOznamZPS(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                   IVolbyZdroju* volby)
    : CBoZdroj(sestavy, param)
{
    const CAoObdobi aktualni = GetKontext().GetAktualniObdobi();
    const std::map<qint32, QString> roky = rokyZps(GetKontext().GetStavZps());
    qint32 rok = aktualni.rok;
    // Without a choice the year comes from the current period: January 2010 gives 2009, February
    // 2010 gives 2010. With a provider but no quota rows the current year stands.
    if (isJobBezi(GetStavBehu()) || !volby) {
        // The year of the month before the current period.
        rok = aktualni.mesic > 1 ? aktualni.rok : aktualni.rok - 1;
    } else if (!roky.empty()) {
        rok = volby->ZvolitObdobiPrijSSP(param.nazev, roky);
        // A year given without the dialog must be one of those offered.
        if (roky.find(rok) == roky.end())
            rok = GetVychoziObdobiPrijSSP(roky);
    }
    m_param.obdobi_od = CAoObdobi(1, static_cast<quint16>(rok));
    // The current year runs to the month before the current one, so June ends it in May; January
    // and February both end it in January. Another year is taken whole.
    if (rok == aktualni.rok)
        m_param.obdobi_do = CAoObdobi(
            aktualni.mesic <= 2 ? 1 : static_cast<quint8>(aktualni.mesic - 1), aktualni.rok);
    else
        m_param.obdobi_do = CAoObdobi(12, static_cast<quint16>(rok));
}

void RegisterZdrojeZmenZP(CBoZdrojeTovarna& tovarna, IVolbyZdroju* volby)
{
    // The makers keep the bare pointer, so the provider has to live as long as sources can still
    // be made.
    tovarna.Register(CBoZdrojZmenyZP::kKodData, [volby](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojZmenyZP>(vstup.sestavy, vstup.param, volby);
    });
    tovarna.Register(CBoZdrojOznamZPS::kKodData, [volby](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojOznamZPS>(vstup.sestavy, vstup.param, volby);
    });
}

/*
 * Lists the practice records of each employee's relations, one row per record, with the texts of
 * the sheet and the sort key packed into newline-separated fields. The work hangs on the monthly
 * call, but the first accepted month of an employee produces all his rows and later months just
 * report success. m_hotovi carries that memory through the run, so one source object must serve
 * one run.
 */
#include "reports/CBoZdrojPraxe.h"

#include "common/CAoPerson.h"
#include "common/CAoPomerPraxS.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavy.h"

CBoZdrojPraxe::CBoZdrojPraxe(CDBSestavy* sestavy, const CAoZdrojParam& param)
    : CBoZdroj(sestavy, param)
{
    // Opening prepares the store before any employee is walked; without a report data service
    // there is no store and the rows built later are dropped.
    if (sestavy) {
        m_uloziste.emplace(*sestavy);
        m_uloziste->OpenPraxe();
    }
}

bool CBoZdrojPraxe::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                 qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return false;
    const bool priznak = m_stroj->IsVyplataPriznak(argument != 0);
    // A zero in cast1 leaves out employees with the payment flag, a zero in cast2 those without
    // it; both zero leave out everyone. This comes before the employee is marked as done, so one
    // refused in this month can still be listed from a later one.
    if ((cast1 == 0 && priznak) || (cast2 == 0 && !priznak))
        return false;
    // The records are the relation's, not the month's: one copy per employee and run.
    if (!m_hotovi.insert(m_stroj->GetPracovnikId()).second)
        return true;
    const CAoPracovnik& p = m_stroj->m_pracovnik;
    const CBoPracMes* mesic = m_stroj->GetPracMes();
    qint32 utvar = 0;
    // The unit name stays empty when there is no month, no assignment or no data service; utvar is
    // filled by the call in the middle of the condition, so the order matters.
    const QString nazevUtvaru = mesic && mesic->GetZarazeniUtvar(utvar) && m_data
                                    ? m_data->LookupUtvarText(utvar)
                                    : QString();
    const quint16 vzdelani = m_stroj->m_person.osd_vzdel_kod;
    const QString textVzdelani =
        m_data ? m_data->GetUzivCiselnikText(kontext.GetFirmaId(), vzdelani) : QString();
    QString trideni;
    for (const QString& cast : {p.prijmeni, p.jmeno, p.osobni_cislo})
        trideni += cast + QLatin1Char('\n');
    std::vector<CAoPraxeRadek> radky;
    for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
        // Numbering restarts with each relation: three records get 1, 2, 3 and the next relation
        // begins at 1 again.
        qint16 poradi = 1;
        QString popis = pomer.GetPompopis();
        if (!pomer.GetFunkce().isEmpty())
            popis += QStringLiteral(" / ") + pomer.GetFunkce();
        QString texty;
        // Seven lines are written even when some are empty, so each text keeps its line position.
        // Of the pay class just the low byte is shown: 0x020C gives 12.
        for (const QString& radek : {p.osobni_cislo, p.FormatJmenoTituly(), popis, nazevUtvaru,
                                     QString::number(pomer.GetPlatovaTrida() & 0xFF),
                                     QString::number(pomer.GetPlatovyStupen()), textVzdelani})
            texty += radek + QLatin1Char('\n');
        // A relation without practice records adds no row.
        for (const CAoPomerPraxS& praxe : pomer.praxe) {
            CAoPraxeRadek r;
            r.pracovnik_id = m_stroj->GetPracovnikId();
            r.pomer_id = pomer.cislo_pp;
            r.poradi = poradi++;
            r.uplne_jmeno = texty;
            r.praxe_zac = praxe.praxe_zac;
            r.praxe_kon = praxe.praxe_kon;
            r.kraceni_kod = praxe.kraceni_kod;
            r.delka_dny = static_cast<qint16>(praxe.delka_dny);
            r.kratit_vzdel = praxe.kratit_vzdel;
            r.trideni = trideni;
            radky.push_back(r);
        }
    }
    // Written as the employee is walked: a Storno later in the run keeps the records before it.
    if (m_uloziste)
        m_uloziste->WritePraxe(radky);
    return true;
}

void RegisterZdrojPraxe(CBoZdrojeTovarna& tovarna)
{
    tovarna.Register(CBoZdrojPraxe::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojPraxe>(vstup.sestavy, vstup.param);
    });
}

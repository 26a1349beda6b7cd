// The period state's entry points of the pay-out job and of the recalculation job.

#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoStavRozp.h"
#include "payroll/core/StavTabulky.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "payroll/jobs/CBoVyplataZpracovani.h"
#include "payroll/jobs/CBoZpracovaniChyba.h"

bool CBoCasovyStav::RunZalohy(CBoVyplataStroj& stroj, CDaoProgress& progress,
                              const COleDateTime& datum, CBoSestavyVyplaty* sestavy)
{
    // The pay-out changes the current month: the clerk is shown it again, not a past one.
    ResetObdobi();
    // A run stopped after its first step has written the month's advance date: it is finished,
    // not refused for that date.
    if (DokoncitZpracovani(stroj, progress, sestavy))
        return true;
    if (m_stavMes->GetDatumZalohRef(m_aktualni).GetStatus() == COleDateTime::valid)
        return false;
    runVyplata(stroj, progress, datum, sestavy, CBoUloha{1, 0, 0});
    return true;
}

void CBoCasovyStav::RunVyuctovani(CBoVyplataStroj& stroj, CDaoProgress& progress,
                                  const COleDateTime& datum, CBoSestavyVyplaty* sestavy)
{
    ResetObdobi();
    // A job that stopped (an employee that could not be settled, a broken-off run) is
    // finished first; starting another would book its employees twice.
    if (DokoncitZpracovani(stroj, progress, sestavy))
        return;
    const quint8 krok = (m_konfig->denvyplpred != 0 && !IsVyuctovanoPredem()) ? 120 : 20;
    runVyplata(stroj, progress, datum, sestavy, CBoUloha{krok, 0, 0});
}

bool CBoCasovyStav::DokoncitZpracovani(CBoVyplataStroj& stroj, CDaoProgress& progress,
                                       CBoSestavyVyplaty* sestavy)
{
    if (!m_zpracovani)
        return false;
    ResetObdobi();
    const CBoUloha uloha = *m_zpracovani;
    runVyplata(stroj, progress, COleDateTime(), sestavy, uloha);
    return true;
}

int CBoCasovyStav::PrepocetPracovniku(CBoKonverzeStroj& stroj, CDaoProgress& progress, quint8 typ,
                                      qint32 staraVerze, qint32 novaVerze)
{
    ResetObdobi();
    return runPrepocet(stroj, progress, staraVerze, novaVerze, CBoUloha{typ, 0, 0});
}

int CBoCasovyStav::PokracovatPrepocet(CBoKonverzeStroj& stroj, CDaoProgress& progress,
                                      qint32 staraVerze, qint32 novaVerze)
{
    if (!m_konverze)
        return 0;
    ResetObdobi();
    const CBoUloha uloha = *m_konverze;
    return runPrepocet(stroj, progress, staraVerze, novaVerze, uloha);
}

void CBoCasovyStav::runVyplata(CBoVyplataStroj& stroj, CDaoProgress& progress,
                               const COleDateTime& datum, CBoSestavyVyplaty* sestavy,
                               const CBoUloha& uloha)
{
    // The job computes the current month through its own month context, whatever period the
    // clerk was shown.
    CBoVyplataZpracovani job(*this, stroj, uloha.krok, uloha.mzdovyList, uloha.pracovnik);
    job.SetSestavy(sestavy);
    try {
        job.Run(progress, datum);
    } catch (const CBoZpracovaniChyba&) {
        nacistPoChybe();
        throw;
    }
    m_zpracovani.reset();
}

int CBoCasovyStav::runPrepocet(CBoKonverzeStroj& stroj, CDaoProgress& progress, qint32 staraVerze,
                               qint32 novaVerze, const CBoUloha& uloha)
{
    CBoPrepocetZpracovani job(*this, stroj, uloha.krok, uloha.pracovnik);
    int zruseno = 0;
    try {
        zruseno = job.Run(progress, staraVerze, novaVerze);
    } catch (const CBoZpracovaniChyba&) {
        nacistPoChybe();
        throw;
    }
    if (zruseno)
        m_konverze = CBoUloha{job.GetKrok(), 0, job.GetPracovnik()};
    else
        m_konverze.reset();
    return zruseno;
}

void CBoCasovyStav::nacistPoChybe()
{
    // The failed step was rolled back; memory may still hold its changes.
    // The month state, the periods and a pending job come again from the database, and so do
    // the year tables a December closing carries.
    OpenFirmaZnovu(m_firmaId, m_firmaNazev, m_rejstrik, m_verze, m_cisloPrac);
    StavTabulky::LoadStavOzp(*m_stavZps);
    m_stavDefault->Load();
    StavTabulky::LoadStavStat(*m_stavStat);
    m_stavRozp->Load();
}

#include "payroll/jobs/CBoVyplataStrojMzdy.h"

#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMesKroky.h"
#include "payroll/engine/CBoMzdyStrojDao.h"

#include <stdexcept>

bool CBoVyplataStrojMzdy::OpenPracovnik(qint32 pracovnik, bool readOnly)
{
    return CBoMzdyStrojDao(m_stroj).OpenPracovnik(pracovnik, readOnly);
}

void CBoVyplataStrojMzdy::ClosePracovnik()
{
    CBoMzdyStrojDao(m_stroj).ClosePracovnik();
}

QString CBoVyplataStrojMzdy::FormatPracovnik(int formatId) const
{
    return CBoMzdyStrojDao(m_stroj).FormatPracovnik(formatId);
}

void CBoVyplataStrojMzdy::PrepocetMesicuOkna()
{
    CBoMzdyStrojDao(m_stroj).PrepocetMesicuOkna();
}

void CBoVyplataStrojMzdy::PrepocetMesicuOd(const std::optional<CAoObdobi>& od)
{
    CBoMzdyStrojDao(m_stroj).PrepocetMesicuOd(od);
}

void CBoVyplataStrojMzdy::ComputeMzda()
{
    CBoMzdyStrojDao(m_stroj).ComputeMzda();
}

std::vector<CAoPracPomerS*> CBoVyplataStrojMzdy::GetPomeryMes()
{
    return CBoMzdyStrojDao(m_stroj).GetPomeryMes();
}

void CBoVyplataStrojMzdy::PrepocetDovolene(CAoPracPomerS& pomer, qint16 narok, qint16 druhaHodnota)
{
    CBoMzdyStrojDao(m_stroj).PrepocetDovolene(pomer, narok, druhaHodnota);
}

int CBoVyplataStrojMzdy::GetStavPomeruObdobi(const CAoObdobi& obdobi)
{
    return m_stroj.GetStavPomeruObdobi(obdobi);
}

void CBoVyplataStrojMzdy::PrepareZalohy()
{
    // The advances are paid out at what their units say: the current month's own items 4000
    // and 4001 take their value from them before the month is computed.
    if (CBoPracMesKroky* kroky = m_stroj.GetKrokyVypoctu())
        m_stroj.m_mesic.PrepareZalohy(*kroky);
}

std::vector<CBoPodpurciDoba> CBoVyplataStrojMzdy::GetDnyPodpurciDoby()
{
    // Every relation of the open employee with the support-period days of its last sickness
    // (times 100).
    std::vector<CBoPodpurciDoba> doby;
    for (auto it = m_stroj.m_pomery.begin(); it != m_stroj.m_pomery.end(); ++it)
        doby.push_back({qint16(it->cislo_pp), m_stroj.GetPodpurciDoba(it)});
    return doby;
}

// The district social security office of item 6101 of the chosen month; 0 without one.
qint32 CBoVyplataStrojMzdy::GetUradSocialni()
{
    qint32 urad = 0;
    m_stroj.GetPracMes()->GetZarazeniUcet(urad);
    return urad;
}

// The health insurer of item 6100 valid for the chosen month; 0 without one.
qint32 CBoVyplataStrojMzdy::GetZdravPojistovna()
{
    qint32 kod = 0;
    QString cislo;
    bool druh = false;
    m_stroj.GetPracMes()->GetZarazeniInfo(kod, cislo, druh);
    return kod;
}

CBoVyuctovaniPracovnika CBoVyplataStrojMzdy::VyuctujPracovnika(const CAoObdobi& dalsi)
{
    Q_UNUSED(dalsi);
    CBoVyuctovaniPracovnika vystup;
    QString chyba;
    if (m_stroj.ZpracujPracovnika(vystup, &chyba) == 0)
        throw std::runtime_error(chyba.toStdString());
    return vystup;
}

void CBoVyplataStrojMzdy::SetObdobi(const CAoObdobi& obdobi)
{
    m_stroj.m_mesic.SetObdobi(obdobi);
    m_stroj.m_mesicRef.SetObdobi(obdobi);
}

// The engine as the data-access object's bulk runs and the pay-out job drive it: each operation
// goes to the open employee.

#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <stdexcept>

void CBoMzdyStroj::PrepocetMesicuOkna()
{
    PrepocetMinulost(nullptr, false);
}

void CBoMzdyStroj::PrepocetMesicuOd(const std::optional<CAoObdobi>& od)
{
    PrepocetMinulost(nullptr, false, od ? &*od : nullptr);
}

void CBoMzdyStroj::ComputeMzda()
{
    if (CBoPracMes* mesic = GetPracMes())
        PrepocitatMesic(*mesic);
}

std::vector<CAoPracPomerS*> CBoMzdyStroj::GetPomeryMes()
{
    std::vector<CAoPracPomerS*> pomery;
    CBoPracMes* mesic = GetPracMes();
    for (CAoPracPomerS& pomer : m_pomery) {
        if (mesic->FindPomer(pomer.cislo_pp))
            pomery.push_back(&pomer);
    }
    return pomery;
}

void CBoMzdyStroj::PrepocetDovolene(CAoPracPomerS& pomer, qint16 narok, qint16 druhaHodnota)
{
    CBoPracMes* mesic = GetPracMes();
    pomer.UpdateDovNarok(mesic->FindPomer(pomer.cislo_pp), narok, mesic->GetObdobi());
    pomer.SetDovRokLetzakl(druhaHodnota);
}

void CBoMzdyStroj::PrepareZalohy()
{
    // The advances are paid out at what their units say: the current month's own items 4000
    // and 4001 take their value from them before the month is computed.
    if (CBoMzdyStrojKroky* kroky = GetKrokyVypoctu())
        m_mesic.PrepareZalohy(*kroky);
}

std::vector<CBoPodpurciDoba> CBoMzdyStroj::GetDnyPodpurciDoby()
{
    // Every relation of the open employee with the support-period days of its last sickness
    // (times 100).
    std::vector<CBoPodpurciDoba> doby;
    for (auto it = m_pomery.begin(); it != m_pomery.end(); ++it)
        doby.push_back({qint16(it->cislo_pp), GetPodpurciDoba(it)});
    return doby;
}

// The district social security office of item 6101 of the chosen month; 0 without one.
qint32 CBoMzdyStroj::GetUradSocialni()
{
    qint32 urad = 0;
    GetPracMes()->GetZarazeniUcet(urad);
    return urad;
}

// The health insurer of item 6100 valid for the chosen month; 0 without one.
qint32 CBoMzdyStroj::GetZdravPojistovna()
{
    qint32 kod = 0;
    QString cislo;
    bool druh = false;
    GetPracMes()->GetZarazeniInfo(kod, cislo, druh);
    return kod;
}

CBoVyuctovaniPracovnika CBoMzdyStroj::VyuctujPracovnika(const CAoObdobi&)
{
    CBoVyuctovaniPracovnika vystup;
    QString chyba;
    if (ZpracujPracovnika(vystup, &chyba) == 0)
        throw std::runtime_error(chyba.toStdString());
    return vystup;
}

void CBoMzdyStroj::SetObdobi(const CAoObdobi& obdobi)
{
    m_mesic.SetObdobi(obdobi);
    m_mesicRef.SetObdobi(obdobi);
}

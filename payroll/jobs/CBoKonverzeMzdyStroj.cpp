/*
 * Forwards the calls of the upgrade recalculation to one payroll engine, held by reference, so the
 * engine must outlive this object. Most calls pass their arguments on unchanged; KonvPrac picks
 * the engine's conversion for a data fix, and GetTarifniPlaty reshapes the engine's tariff map. No
 * state is kept here: the conversions work on the employee the engine holds open, so OpenPracovnik
 * comes before them and ClosePracovnik after.
 */
#include "payroll/jobs/CBoKonverzeMzdyStroj.h"

#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"

int CBoKonverzeMzdyStroj::OpenPracovnik(qint32 pracovnik, bool readOnly)
{
    return m_stroj.OpenPracovnik(pracovnik, readOnly);
}

void CBoKonverzeMzdyStroj::ClosePracovnik()
{
    m_stroj.ClosePracovnik();
}

QString CBoKonverzeMzdyStroj::FormatPracovnik(int formatId)
{
    return m_stroj.FormatPracovnik(formatId);
}

std::function<QString()> CBoKonverzeMzdyStroj::ZpravaPracovnika(int formatId)
{
    return m_stroj.ZpravaPracovnika(formatId);
}

void CBoKonverzeMzdyStroj::PrepocetMesicuOkna()
{
    m_stroj.PrepocetMesicuOkna();
}

void CBoKonverzeMzdyStroj::PrepocetMesicuOd(const std::optional<CAoObdobi>& od)
{
    m_stroj.PrepocetMesicuOd(od);
}

void CBoKonverzeMzdyStroj::ComputeMzda()
{
    m_stroj.ComputeMzda();
}

std::vector<CAoPracPomerS*> CBoKonverzeMzdyStroj::GetPomeryMes()
{
    return m_stroj.GetPomeryMes();
}

void CBoKonverzeMzdyStroj::PrepocetDovolene(CAoPracPomerS& pomer, qint16 narok, qint16 druhaHodnota)
{
    m_stroj.PrepocetDovolene(pomer, narok, druhaHodnota);
}

void CBoKonverzeMzdyStroj::KonvPrac(Oprava oprava)
{
    // There is no default branch: a value not listed passes through and changes nothing, just like
    // the fixes listed as empty. A new Oprava takes effect once it has a case here and an entry in
    // kPrepocetOpravy.
    switch (oprava) {
    case Oprava::K502:
        m_stroj.Konverze502();
        break;
    case Oprava::K504:
        m_stroj.ObnovPrijmyRoku();
        break;
    case Oprava::K600:
        m_stroj.Konverze600();
        break;
    case Oprava::K604:
        m_stroj.Konverze604();
        break;
    case Oprava::K802:
        m_stroj.Konverze802();
        break;
    case Oprava::K806B:
        m_stroj.Konverze806();
        break;
    case Oprava::K900A:
        m_stroj.Konverze900Prvni();
        break;
    // Version 8.00 has three fixes with separate values, because kPrepocetOpravy runs them 2nd,
    // 9th and 16th, with the fixes of other versions in between.
    case Oprava::K800A:
        m_stroj.Konverze800RocniZuct();
        break;
    case Oprava::K800B:
        m_stroj.Konverze800Neprit();
        break;
    case Oprava::K900B:
        m_stroj.Konverze900();
        break;
    case Oprava::K902A:
        m_stroj.Konverze902Prvni();
        break;
    case Oprava::K902B:
        m_stroj.Konverze902();
        break;
    case Oprava::K906B:
        m_stroj.Konverze906();
        break;
    case Oprava::K908B:
        m_stroj.Konverze908();
        break;
    case Oprava::K910:
        m_stroj.Konverze910();
        break;
    case Oprava::K1000:
        m_stroj.Konverze1000();
        break;
    case Oprava::K806A: // the first run of 8.06 has nothing to do
    case Oprava::K904A: // nor have both runs of 9.04 and the first runs of 9.06 and 9.08
    case Oprava::K904B:
    case Oprava::K906A:
    case Oprava::K908A:
        break;
    case Oprava::K800C:
        m_stroj.Konverze800();
        break;
    case Oprava::K700B:
        m_stroj.Konverze700();
        break;
    case Oprava::K700A:
        m_stroj.Konverze700Prvni();
        break;
    }
}

void CBoKonverzeMzdyStroj::KonvPrac502Obdobi(const CAoObdobi& od)
{
    // The state-social-support income rows are built again from the stored months; the
    // changed sickness-insurance starts are saved with them.
    m_stroj.ObnovPrijmySSP(od);
}

// Takes a snapshot by value, so the caller can hold one from before the fixes and compare it with
// one from after them.
CDaoTarifniPlaty CBoKonverzeMzdyStroj::GetTarifniPlaty()
{
    std::map<CBoMzdyStroj::TarifKlic, qint32> tarify;
    m_stroj.GetTarifniMzdy(tarify);
    CDaoTarifniPlaty platy;
    for (const auto& [klic, sazba] : tarify) {
        const auto& [kod, odkud, cislo, pomer] = klic;
        // The relation moves from the key into the value. If two engine entries differ in pomer
        // alone, try_emplace keeps the one met first in the order of TarifKlic and ignores the
        // other.
        platy.try_emplace(CDaoTarifniPlatKlic{kod, odkud, cislo}, CDaoTarifniPlat{pomer, sazba});
    }
    return platy;
}

void CBoKonverzeMzdyStroj::PricistZps(CAoStavZpsSum& rok, const CAoObdobi& od)
{
    m_stroj.AddOzpRokZRadku(od, rok);
}

// Ends in the same engine call as PrepocetMesicuOd, but the start is mandatory here.
void CBoKonverzeMzdyStroj::PripravitMesiceOd(const CAoObdobi& od)
{
    m_stroj.PrepocetMesicuOd(od);
}

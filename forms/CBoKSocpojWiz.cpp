/*
 * Edits the insured person's number together with the social insurance office of an employee.
 * LoadPracovnik fills them from the payroll engine and LoadVeta from a record; both hand the
 * office to VybratSpravu, which fills the nested address and organisation blocks. Save writes the
 * number and the organisation's id back to the engine. A guided step changes what Validate
 * demands, which engine call stores the data and what ClearResults does.
 */
#include "forms/CBoKSocpojWiz.h"

#include "db/CDaoZulpasDataFirma.h"
#include "forms/IKontrolaPristup.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

namespace {

bool socpojKrok()
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    return pristup && pristup->IsGuidedStep();
}

CBoMzdyStroj* socpojStroj(const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? &stav->GetMzdyStrojRef() : nullptr;
}

// A field of the record; "#" (not given) and a missing field read as empty.
QString socpojPole(const CAoVeta& veta, int pole)
{
    if (pole >= veta.size() || veta.at(pole) == QStringLiteral("#"))
        return {};
    return veta.at(pole).trimmed();
}

} // namespace

CBoKSocpojWiz::CBoKSocpojWiz(qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_adresaWiz(m_adresa, nullptr, param),
      m_organizaceWiz(m_organizace, nullptr, param)
{
    // The nested blocks take their context from this object, so this is set before anything is
    // loaded through them.
    m_adresaWiz.SetKontextZdroj(this);
    m_organizaceWiz.SetKontextZdroj(this);
    m_adresaWiz.SetControlIds(0, 0, 0);
    CBoKSocpojWiz::SetDefaults();
}

void CBoKSocpojWiz::SetDefaults()
{
    m_cisloPojistence.clear();
    m_adresaText.clear();
}

void CBoKSocpojWiz::NacistSpravu(qint32 org)
{
    m_adresaWiz.LoadAdresa(org);
    m_organizaceWiz.LoadOrganizace(org);
    m_adresaText = m_adresaWiz.FormatAdresa(false);
}

// An id of 0 means no office: both blocks are reset and the address text is formatted again, so
// nothing of the previous office stays visible.
void CBoKSocpojWiz::VybratSpravu(qint32 org)
{
    if (org == 0) {
        m_adresaWiz.SetDefaults();
        m_organizaceWiz.SetDefaults();
        m_adresaText = m_adresaWiz.FormatAdresa(false);
        return;
    }
    NacistSpravu(org);
}

void CBoKSocpojWiz::LoadPracovnik(CBoMzdyStroj* stroj)
{
    if (!stroj)
        return;
    stroj->GetCisloPojistence(m_cisloPojistence);
    // Stays 0 when the employee has no month, which empties the office blocks.
    qint32 urad = 0;
    if (const CBoPracMes* mesic = stroj->GetPracMes())
        mesic->GetZarazeniUcet(urad);
    VybratSpravu(urad);
}

void CBoKSocpojWiz::LoadVeta(const CAoVeta& veta)
{
    const CBoFormKontext& k = GetKontext();
    // The record does not carry the number: the one stored stays, so that an import of the
    // office does not erase it.
    m_cisloPojistence.clear();
    if (CBoMzdyStroj* stroj = socpojStroj(k))
        stroj->GetCisloPojistence(m_cisloPojistence);
    qint32 org = 0;
    const QString kod = socpojPole(veta, kPoleKod);
    // The office is looked up by code and place within the firm. An empty code or no match leaves
    // 0, and then the office from the configuration is used.
    CDaoZulpasDataFirma* data = k.GetCasovyStav() ? k.GetData<CDaoZulpasDataFirma>() : nullptr;
    if (data && !kod.isEmpty())
        org = data->FindOrganizaceByIco(k.GetFirmaId(), kDruhSprava, kod,
                                        socpojPole(veta, kPoleMisto));
    if (org == 0 && k.GetCasovyStav())
        org = k.GetKonfig().soc_sprava;
    VybratSpravu(org);
}

int CBoKSocpojWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    // Only a guided step insists on an office; elsewhere the id 0 passes and is stored by Save.
    if (socpojKrok() && m_organizace.org_id == 0)
        return kChybaBezSpravy;
    return 0;
}

int CBoKSocpojWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoMzdyStroj* stroj = socpojStroj(GetKontext());
    if (!stroj)
        return 0;
    // Longer input is cut to kMaxCislo characters before it is stored; the form's own field keeps
    // the full text.
    const QString cislo = m_cisloPojistence.left(kMaxCislo);
    if (socpojKrok())
        stroj->SetZarazeniUcetKrok(cislo, m_organizace.org_id);
    else
        stroj->SetZarazeniUcet(cislo, m_organizace.org_id);
    return 0;
}

int CBoKSocpojWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    CBoKSocpojWiz::SetDefaults();
    // In a guided step, clearing the form also closes the employee in the engine, after the form's
    // own fields are reset.
    if (socpojKrok())
        if (CBoMzdyStroj* stroj = socpojStroj(GetKontext()))
            stroj->ClosePracovnik(0);
    return 0;
}

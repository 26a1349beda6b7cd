/*
 * Loads one employee address into an address block, lets the sub-controller serve its controls,
 * and saves it through the payroll engine. Two flags steer this: m_bNalezena says that the address
 * exists in the engine, m_bVyplnena that the block has some content.
 */
#include "forms/CBoKPracAdresaWiz.h"

#include "common/CAoAdresa.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"

bool IsAdresaVyplnena(const CAoKSrazkaAData& a)
{
    return !a.cast_obce.isEmpty() || !a.obec.isEmpty() || !a.ulice.isEmpty() ||
           !a.nazev_posty.isEmpty() || a.cisor.m_wCislo != 0 || !a.psc.isEmpty() ||
           a.cisdom_hod != 0;
}

CBoKPracAdresaWiz::CBoKPracAdresaWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_adresaWiz(m_adresa, this, param)
{
    m_adresaWiz.SetControlIds(kIdCisDomTyp, kIdStat, 0);
    CBoKPracAdresaWiz::SetDefaults();
}

void CBoKPracAdresaWiz::LoadAdresa(CBoMzdyStroj& stroj, qint32 adresaId, quint8)
{
    // Clearing first means that an id without an address shows a blank form and not the address
    // loaded before.
    m_adresa.Reset();
    const CAoAdresa* adresa = adresaId != 0 ? stroj.GetAdresa(adresaId) : nullptr;
    m_bNalezena = adresa != nullptr;
    if (adresa)
        m_adresa.SetAdresa(*adresa, adresa->trv_adr_prac);
    m_adresa.SetAdresaIds(true, false);
    AfterLoad();
}

int CBoKPracAdresaWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    m_bVyplnena = IsAdresaVyplnena(m_adresa);
    // A blank address is accepted without the block's own checks.
    return m_bVyplnena ? m_adresa.Validate(*this) : 0;
}

int CBoKPracAdresaWiz::Save(int)
{
    if (IsReadOnly() || IsDeleteMode())
        return 0;
    // Worked out again, as the fields may have changed since the last check.
    m_bVyplnena = IsAdresaVyplnena(m_adresa);
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stav || !(m_bVyplnena || m_bNalezena))
        return 0;
    const int vysledek = m_adresa.SaveAdresaStroj(stav->GetMzdyStrojRef());
    // From now on the address exists, so emptying it and saving again is also written.
    if (vysledek == 0)
        m_bNalezena = true;
    return vysledek;
}

void CBoKPracAdresaWiz::SetDefaults()
{
    m_adresa.Reset();
    m_adresa.SetAdresaIds(true, false);
    m_bNalezena = false;
    m_bVyplnena = false;
}

void CBoKPracAdresaWiz::AfterLoad()
{
    m_bVyplnena = IsAdresaVyplnena(m_adresa);
    m_adresaWiz.AfterLoad();
}

int CBoKPracAdresaWiz::SetupControl(IKontrolaOkno* okno, int controlId, int typ)
{
    return m_adresaWiz.SetupControl(okno, controlId, typ);
}

int CBoKPracAdresaWiz::OnUlice(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    return m_adresaWiz.OnUliceChanged(smer, hodnota, typ, pole);
}

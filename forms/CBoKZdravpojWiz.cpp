/*
 * Loads the health insurer of an employee from the open month or from an import record and writes
 * the chosen one back through the payroll engine. The loads leave m_mode and m_druhVety behind,
 * and Save picks its engine call from these two. Validate and Save work on m_organizace.org_id,
 * while m_pojistovna keeps the insurer last loaded. The engine comes from the period state of the
 * form context; without that state Save writes nothing and returns 0.
 */
#include "forms/CBoKZdravpojWiz.h"

#include "common/VetaPole.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

namespace {

// Null without a period state, so callers test the pointer before they use it.
CBoMzdyStroj* zdravpojStroj(const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? &stav->GetMzdyStrojRef() : nullptr;
}

CDaoZulpasDataFirma* zdravpojData(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetData<CDaoZulpasDataFirma>() : nullptr;
}

// The firm's default social security office; without one, its only office of that kind.
qint32 zdravpojVychoziSprava(const CBoFormKontext& kontext)
{
    if (!kontext.GetCasovyStav())
        return 0;
    // A configured office wins; the search by kind runs only when the configuration holds 0.
    if (const qint32 sprava = kontext.GetKonfig().soc_sprava)
        return sprava;
    CDaoZulpasDataFirma* data = zdravpojData(kontext);
    return data ? data->FindOrganizaceIdByDruh(kontext.GetFirmaId(), CBoKZdravpojWiz::kDruhSprava)
                : 0;
}

} // namespace

CBoKZdravpojWiz::CBoKZdravpojWiz(qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_adresaWiz(m_adresa, nullptr, param),
      m_organizaceWiz(m_organizace, nullptr, param)
{
    m_adresaWiz.SetKontextZdroj(this);
    m_organizaceWiz.SetKontextZdroj(this);
    CBoKZdravpojWiz::SetDefaults();
    m_adresaWiz.SetControlIds(0, 0, 0);
}

// m_organizace is not reset here, so after this call GetPojistovna still returns the block's
// insurer while GetNactenaPojistovna returns 0.
void CBoKZdravpojWiz::SetDefaults()
{
    m_adresaText.clear();
    m_cisloPojistence.clear();
    m_pojistovna = 0;
    m_sprava = 0;
    m_mode = 0;
    m_druhVety = 0;
    m_druhPojistence = 0;
    m_zmena = 0;
}

void CBoKZdravpojWiz::NacistPojistovnu(qint32 org)
{
    m_adresaWiz.LoadAdresa(org);
    m_organizaceWiz.LoadOrganizace(org);
    m_adresaText = m_adresaWiz.FormatAdresa(false);
}

// m_pojistovna stays as loaded, so a choice made in the form shows as a difference between
// GetPojistovna and GetNactenaPojistovna. With 0 both blocks are emptied instead of read.
void CBoKZdravpojWiz::VybratPojistovnu(qint32 org)
{
    if (org == 0) {
        m_adresaWiz.SetDefaults();
        m_organizaceWiz.SetDefaults();
        m_adresaText.clear();
        return;
    }
    NacistPojistovnu(org);
}

void CBoKZdravpojWiz::LoadPracovnik(CBoMzdyStroj* stroj)
{
    m_adresaText.clear();
    m_cisloPojistence.clear();
    m_pojistovna = 0;
    m_druhPojistence = 0;
    // Set before the month is read, so the default office remains when there is no open month.
    m_sprava = zdravpojVychoziSprava(GetKontext());
    m_zmena = 0;
    // Mode 1 with record kind 0 leads Save to the change branch; the defaults, 0 and 0, would lead
    // it to the direct write.
    m_mode = 1;
    m_druhVety = 0;
    bool cizinec = false;
    if (const CBoPracMes* mesic = stroj ? stroj->GetPracMes() : nullptr) {
        mesic->GetZarazeniInfo(m_pojistovna, m_cisloPojistence, cizinec);
        mesic->GetZarazeniUcet(m_sprava);
    }
    m_druhPojistence = cizinec ? 1 : 0;
    VybratPojistovnu(m_pojistovna);
}

void CBoKZdravpojWiz::LoadVeta(const CAoVeta& veta, int mode, CBoMzdyStroj* stroj)
{
    const CBoFormKontext& k = GetKontext();
    m_mode = mode;
    m_druhVety = GetVetaCislo(veta);
    m_adresaText.clear();
    m_sprava = zdravpojVychoziSprava(k);
    // The number and place start from the organisation block and are handed to the field readers
    // together with the record.
    QString kod = m_organizace.ico_kod;
    QString misto = m_organizace.misto;
    GetVetaPoleText(kod, veta, kPoleKod, nullptr);
    GetVetaPoleText(misto, veta, kPoleMisto, nullptr);
    GetVetaPoleText(m_cisloPojistence, veta, kPoleCislo, nullptr);
    GetVetaPoleByte(m_druhPojistence, veta, kPoleDruh, nullptr, 0);
    // One of the two fields is enough to start the search. With neither given, m_pojistovna keeps
    // its value, and the configured insurer further down steps in only when that is 0.
    if (IsVetaPoleZadano(veta, kPoleKod, nullptr) || IsVetaPoleZadano(veta, kPoleMisto, nullptr)) {
        CDaoZulpasDataFirma* data = zdravpojData(k);
        m_pojistovna =
            data ? data->FindOrganizaceByIco(k.GetFirmaId(), kDruhPojistovna, kod, misto) : 0;
    }
    if (m_druhVety == kVetaZmena && stroj) {
        // Reset so that the firm's default does not survive for a change record: if the month
        // gives no office, the 0 makes ZapsatSpravu skip the write.
        m_sprava = 0;
        if (const CBoPracMes* mesic = stroj->GetPracMes())
            mesic->GetZarazeniUcet(m_sprava);
    }
    if (m_pojistovna == 0 && k.GetCasovyStav())
        m_pojistovna = k.GetKonfig().zdr_pojist;
    // The record is only ever applied without a window: the insurer's address and data, which
    // only a form shows, are not read (an insurer read four times for every employee of a
    // file); the validation and the save take the insurer's id alone.
    m_organizace.org_id = m_pojistovna;
    m_zmena = 0;
}

int CBoKZdravpojWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    // Tests the id that Save writes, so an insurer loaded into m_pojistovna alone would not pass.
    return m_organizace.org_id == 0 ? kChybaBezPojistovny : 0;
}

void CBoKZdravpojWiz::ZapsatSpravu(CBoMzdyStroj& stroj, qint32 spravaMesice)
{
    // An office already in the month is never replaced: with m_sprava 7 the office is written when
    // spravaMesice is 0 and left alone when it is 4.
    if (stroj.GetStav() != CBoMzdyStroj::kStavHotovo && m_sprava != 0 && spravaMesice == 0)
        stroj.SetZarazeniUcetKrok(QString(), m_sprava);
}

int CBoKZdravpojWiz::Save(int mode)
{
    if (IsReadOnly())
        return 0;
    CBoMzdyStroj* stroj = zdravpojStroj(GetKontext());
    if (!stroj)
        return 0;
    const qint32 pojistovna = m_organizace.org_id;
    const bool cizinec = m_druhPojistence == 1;
    // Longer numbers are cut, not refused: "123456789012" is written as "1234567890".
    const QString cislo = m_cisloPojistence.left(kMaxCislo);
    const bool prepocet = mode != 0;
    // Read before the insurer is written, so ZapsatSpravu judges by the month as it was before
    // this save.
    qint32 spravaMesice = 0;
    if (const CBoPracMes* mesic = stroj->GetPracMes())
        mesic->GetZarazeniUcet(spravaMesice);
    // Kind 0 in mode 0 writes the insurer directly, kind 0 in another mode and kind 5 write a
    // change, and kind 45 writes directly without touching the office. Another kind writes nothing
    // and still returns 0.
    if (m_druhVety == 0 && m_mode == 0) {
        stroj->SetZdravPoj(pojistovna, cislo, cizinec, prepocet);
        ZapsatSpravu(*stroj, spravaMesice);
    } else if (m_druhVety == 0 || m_druhVety == kVetaZmena) {
        m_zmena = 1;
        stroj->SetZdravPojZmena(pojistovna, cislo, cizinec, true, prepocet);
        ZapsatSpravu(*stroj, spravaMesice);
    } else if (m_druhVety == kVetaOprava) {
        stroj->SetZdravPoj(pojistovna, cislo, cizinec, prepocet);
    }
    return 0;
}

int CBoKZdravpojWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    CBoKZdravpojWiz::SetDefaults();
    if (IsGuidedStepRunning())
        if (CBoMzdyStroj* stroj = zdravpojStroj(GetKontext()))
            stroj->ClosePracovnik(0);
    return 0;
}

int CBoKZdravpojWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (controlId != kIdDruhPojistence || !IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that already has items is left alone, so a repeated call does not double them.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    // The item values 0 and 1 are those of m_druhPojistence; Save takes 1 as a foreigner.
    sink.AddText(6521, 0);
    sink.AddText(6522, 1);
    return 1;
}

#include "forms/CBoKSrazkaWiz.h"

#include "common/VetaPole.h"
#include "forms/CAoKSrazkaSData.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"

namespace {

// Exchange record of a deduction item and its least number of fields.
constexpr int kVetaSrazka = 21;
constexpr int kPoliSrazka = 30;

} // namespace

CBoKSrazkaWiz::CBoKSrazkaWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_vlastni(std::make_unique<CAoKSrazkaSData>()),
      m_data(*m_vlastni), m_adresaWiz(m_data.m_adresa, this, param),
      m_organizaceWiz(m_data.m_organizace, this, param)
{
}

CBoKSrazkaWiz::CBoKSrazkaWiz(CAoKSrazkaSData& data, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, 0, param), m_data(data), m_adresaWiz(m_data.m_adresa, this, param),
      m_organizaceWiz(m_data.m_organizace, this, param)
{
    CBoKSrazkaWiz::SetDefaults();
}

CBoKSrazkaWiz::~CBoKSrazkaWiz() = default;

void CBoKSrazkaWiz::InitNew(quint16 kod, CBoPracMes* mesic)
{
    m_data.InitSrazka(kod, mesic);
}

void CBoKSrazkaWiz::LoadFromVeta(const CAoVeta& veta)
{
    m_chybaVety = 0;
    if (GetVetaCislo(veta) != kVetaSrazka || veta.size() < kPoliSrazka) {
        m_chybaVety = kChybnyPocetPoli;
        AddResult(kChybnyPocetPoli, veta.value(0));
        return;
    }
    CBoPracMes* mesic =
        CBoCasovyStav::GetCasovyStav() ? CBoCasovyStav::GetMzdyStroj().GetPracMes() : nullptr;
    m_data.ImportSrazka(veta, mesic);
}

int CBoKSrazkaWiz::Validate(int)
{
    if (m_chybaVety != 0)
        return m_chybaVety;
    return m_data.Validate(*this, true);
}

int CBoKSrazkaWiz::Save(int)
{
    if (m_chybaVety != 0)
        return m_chybaVety;
    // Several pages of one deduction sheet save it once.
    if (!m_data.m_bUlozit)
        return 0;
    return m_data.Save(*this, true);
}

void CBoKSrazkaWiz::SetDefaults()
{
    m_data.Reset();
}

int CBoKSrazkaWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    m_data.Reset();
    return 0;
}

void CBoKSrazkaWiz::AfterLoad()
{
    m_data.Refresh();
    m_adresaWiz.AfterLoad();
}

int CBoKSrazkaWiz::SetupControl(IKontrolaOkno* okno, int controlId, int typ)
{
    return m_adresaWiz.SetupControl(okno, controlId, typ);
}

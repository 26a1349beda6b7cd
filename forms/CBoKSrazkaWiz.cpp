#include "forms/CBoKSrazkaWiz.h"

#include "common/VetaPole.h"
#include "forms/CAoKSrazkaSData.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

namespace {

// Exchange records this controller reads and their numbers of fields: the payment method of
// the pay-out (exactly), a deduction item and the note of a cash deduction (at least).
constexpr int kVetaVyplata = 2;
constexpr int kPoliVyplata = 18;
constexpr int kVetaSrazka = 21;
constexpr int kPoliSrazka = 30;
constexpr int kVetaPoznamka = 23;
constexpr int kPoliPoznamka = 10;
constexpr int kVetaStravenky = 22;
constexpr int kPoliStravenky = 10;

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
    m_bPreskocit = false;
    m_oznaceniVety = veta.join(u';');
    const int druh = GetVetaCislo(veta);
    const qsizetype pocet = veta.size();
    const bool spravne = (druh == kVetaVyplata && pocet == kPoliVyplata) ||
                         (druh == kVetaSrazka && pocet >= kPoliSrazka) ||
                         (druh == kVetaPoznamka && pocet >= kPoliPoznamka);
    if (!spravne) {
        m_chybaVety = kChybnyPocetPoli;
        return;
    }
    CBoPracMes* mesic =
        CBoCasovyStav::GetCasovyStav() ? CBoCasovyStav::GetMzdyStroj().GetPracMes() : nullptr;
    if (druh == kVetaVyplata)
        m_data.ImportZpusobVyplaty(CAoKSrazkaSData::kKodVyplata, veta, mesic);
    else if (druh == kVetaSrazka)
        m_data.ImportSrazka(veta, mesic);
    else
        // A note with no matching cash deduction is not an error; the record is passed over.
        m_bPreskocit = !m_data.ImportPoznamka(veta, mesic);
}

int CBoKSrazkaWiz::ImportStravenky(const CAoVeta& veta, CAoImportLog& log)
{
    if (GetVetaCislo(veta) != kVetaStravenky || veta.size() < kPoliStravenky) {
        WriteLog(kChybnyPocetPoli, log, veta.join(u';'));
        return kChybnyPocetPoli;
    }
    return m_data.ImportStravenky(*this, veta, log);
}

void CBoKSrazkaWiz::GetMessageText(QString& text, int kod, const QString& argument) const
{
    // The refusal of a record names the record it refused, an unknown component its code.
    if (argument.isEmpty() && kod == CAoKSrazkaSData::kNeznamyKod) {
        // The message takes the code as a number.
        text = platform::formatPrintf(platform::tr(kod), {qint64(m_data.kod)});
        return;
    }
    CAoKontrolaData::GetMessageText(
        text, kod, argument.isEmpty() && kod == m_chybaVety ? m_oznaceniVety : argument);
}

int CBoKSrazkaWiz::Validate(int)
{
    if (m_chybaVety != 0)
        return m_chybaVety;
    if (m_bPreskocit)
        return 0;
    return m_data.Validate(*this, true);
}

int CBoKSrazkaWiz::Save(int)
{
    if (m_chybaVety != 0)
        return m_chybaVety;
    if (m_bPreskocit)
        return 0;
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

#include "forms/CBoKSrazkaWiz.h"

#include "common/VetaPole.h"
#include "db/CDaoZulpasData.h"
#include "forms/CAoKSrazkaSData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <array>
#include <utility>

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

// Controls of the payment-method form: the address-and-bank block's house-number-kind
// button, country and bank, the payment method and the four cost objects.
constexpr int kSrazkaIdDruhCisla = 4130;
constexpr int kSrazkaIdStat = 4170;
constexpr int kSrazkaIdBanka = 4117;
constexpr int kSrazkaIdZpusob = 4148;
constexpr int kSrazkaIdZdroj = 4139;
constexpr int kSrazkaIdStred = 4140;
constexpr int kSrazkaIdCinnost = 4121;
constexpr int kSrazkaIdZakazka = 4146;
constexpr int kSrazkaTextNezadano = 6528;
// The payment methods in the order of the list: text id and method.
constexpr int kSrazkaTextZpusob = 6970;
constexpr std::array<std::pair<int, quint8>, 7> kSrazkaZpusoby = {{{kSrazkaTextZpusob, 0},
                                                                   {kSrazkaTextZpusob + 1, 1},
                                                                   {kSrazkaTextZpusob + 6, 6},
                                                                   {kSrazkaTextZpusob + 2, 2},
                                                                   {kSrazkaTextZpusob + 3, 3},
                                                                   {kSrazkaTextZpusob + 4, 4},
                                                                   {kSrazkaTextZpusob + 5, 5}}};
constexpr quint8 kSrazkaZpusobJinaAdresa = 2;

bool srazkaKrokovyRezim()
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    return pristup && pristup->IsGuidedStep();
}

} // namespace

CBoKSrazkaWiz::CBoKSrazkaWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_vlastni(std::make_unique<CAoKSrazkaSData>()),
      m_data(*m_vlastni), m_adresaWiz(m_data.m_adresa, this, param),
      m_organizaceWiz(m_data.m_organizace, this, param)
{
    m_adresaWiz.SetControlIds(kSrazkaIdDruhCisla, kSrazkaIdStat, kSrazkaIdBanka);
}

CBoKSrazkaWiz::CBoKSrazkaWiz(CAoKSrazkaSData& data, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, 0, param), m_data(data), m_adresaWiz(m_data.m_adresa, this, param),
      m_organizaceWiz(m_data.m_organizace, this, param)
{
    m_adresaWiz.SetControlIds(kSrazkaIdDruhCisla, kSrazkaIdStat, kSrazkaIdBanka);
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
    // Cancelling the guided sequence of a new employee drops the employee it was entering.
    if (srazkaKrokovyRezim() && CBoCasovyStav::GetCasovyStav())
        CBoCasovyStav::GetMzdyStroj().ClosePracovnik(0);
    else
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
    if (m_adresaWiz.SetupControl(okno, controlId, typ))
        return 1;
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    const auto kategorie = [&](KontrolaPrvekSink::NaplnitKategorii naplnit, qint32 vybrany) {
        sink.AddKategorie(kSrazkaTextNezadano, naplnit, vybrany);
    };
    switch (controlId) {
    case kSrazkaIdZpusob:
        for (const auto& [text, zpusob] : kSrazkaZpusoby)
            sink.AddText(text, zpusob);
        return 1;
    case kSrazkaIdZdroj:
        kategorie(&CDaoZulpasData::FillComboZdroj, qint32(m_data.cislo_zdroj));
        return 1;
    case kSrazkaIdStred:
        kategorie(&CDaoZulpasData::FillComboStred, m_data.cislo_stred);
        return 1;
    case kSrazkaIdCinnost:
        kategorie(&CDaoZulpasData::FillComboCinnost, m_data.cislo_cinnost);
        return 1;
    case kSrazkaIdZakazka:
        kategorie(&CDaoZulpasData::FillComboZakazka, qint32(m_data.cislo_zakazka));
        return 1;
    default:
        return 0;
    }
}

int CBoKSrazkaWiz::OnZpusobChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                   const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole))
        m_data.ApplyOrganizace();
    return 0;
}

int CBoKSrazkaWiz::OnUstavChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    return m_adresaWiz.OnUstavChanged(smer, hodnota, typ, pole);
}

int CBoKSrazkaWiz::OnBankaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    return m_adresaWiz.OnBankaChanged(smer, hodnota, typ, pole);
}

int CBoKSrazkaWiz::OnUliceChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    return m_adresaWiz.OnUliceChanged(smer, hodnota, typ, pole);
}

int CBoKSrazkaWiz::OnDruhCislaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                      const KontrolaPole& pole)
{
    if (m_data.zpusob == kSrazkaZpusobJinaAdresa)
        ExchangeValue(smer, hodnota, typ, pole);
    return 0;
}

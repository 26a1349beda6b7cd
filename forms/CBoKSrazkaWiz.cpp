/*
 * Connects the deduction form, the sheet's pages and the record import to one deduction data
 * object. Data arrives through field callbacks or LoadFromVeta; Validate and Save then delegate to
 * that object, unless the record was refused or passed over. Callbacks exchange a field first and
 * recompute the dependent ones afterwards, mostly only when the value changed. SetupControl fills
 * the lists from the same data, so the entries offered follow the current kind and calculation.
 * Picking a recipient takes two calls, ZkusitPrijemce and then PrijmoutPrijemce, because the first
 * already overwrites the address block.
 */
#include "forms/CBoKSrazkaWiz.h"

#include "common/CItemSink.h"
#include "common/VetaPole.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKSrazkaSData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoValutyStav.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <array>
#include <initializer_list>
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
// Record 22 is not accepted by LoadFromVeta; ImportStravenky handles it and demands at least ten
// fields.
constexpr int kVetaStravenky = 22;
constexpr int kPoliStravenky = 10;

// The payment methods in the order the form lists them, with their texts.
constexpr struct
{
    // The method number is stored as the entry's data, so the display order is free: 6 stands
    // between 1 and 2.
    quint8 zpusob;
    int text;
} kSrazkaZpusobyVyplaty[] = {{0, 6970}, {1, 6971}, {6, 6976}, {2, 6972},
                             {3, 6973}, {4, 6974}, {5, 6975}};
constexpr int kSrazkaTextNezadano = 6528;
constexpr int kSrazkaTextNezadanoMesic = 6392;
constexpr int kSrazkaTextLeden = 5246;

// Methods 4 and 5 take their address or account from a recipient organisation; for the others the
// recipient methods below load nothing from one.
bool srazkaIsPrijemce(quint8 zpusob)
{
    return zpusob == 4 || zpusob == 5;
}

} // namespace

// Members are built in declaration order: m_vlastni must stay declared before m_data, and m_data
// before the two blocks, or the references would bind to an object that does not exist yet.
CBoKSrazkaWiz::CBoKSrazkaWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_vlastni(std::make_unique<CAoKSrazkaSData>(*this)),
      m_data(*m_vlastni), m_adresaWiz(m_data.m_adresa, this, param),
      m_organizaceWiz(m_data.m_organizace, this, param)
{
    m_adresaWiz.SetControlIds(kIdCisDomTyp, kIdStat, kIdBanka);
    sledovatAdresu();
}

// m_vlastni stays null here, so destroying the controller leaves the caller's data object alone.
// Unlike the import constructor, this one resets that object, so a deduction has to be loaded
// after construction.
CBoKSrazkaWiz::CBoKSrazkaWiz(CAoKSrazkaSData& data, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, 0, param), m_data(data), m_adresaWiz(m_data.m_adresa, this, param),
      m_organizaceWiz(m_data.m_organizace, this, param)
{
    m_adresaWiz.SetControlIds(kIdCisDomTyp, kIdStat, kIdBanka);
    sledovatAdresu();
    CBoKSrazkaWiz::SetDefaults();
}

void CBoKSrazkaWiz::sledovatAdresu()
{
    // The bank, the bank code and the street are exchanged by the address-and-bank block's own
    // callbacks: its changes are the deduction's, and a form must not be left without storing
    // them. The block checks and stores itself inside this controller's Validate and Save.
    AddChild(&m_adresaWiz);
}

// Defined here because the header only forward-declares CAoKSrazkaSData, and unique_ptr needs the
// complete type to delete it.
CBoKSrazkaWiz::~CBoKSrazkaWiz() = default;

void CBoKSrazkaWiz::InitNew(quint16 kod, CBoPracMes* mesic)
{
    m_data.InitSrazka(kod, mesic);
}

void CBoKSrazkaWiz::LoadFromVeta(const CAoVeta& veta)
{
    // The controller is reused from record to record, so the refusal and the skip mark of the
    // previous one must be cleared before anything can return.
    m_chybaVety = 0;
    m_bPreskocit = false;
    m_oznaceniVety = veta.join(u';');
    const int druh = GetVetaCislo(veta);
    const qsizetype pocet = veta.size();
    // Record 2 must match exactly, so 19 fields are refused; record 21 may be longer, so 35 fields
    // pass while 29 do not.
    const bool spravne = (druh == kVetaVyplata && pocet == kPoliVyplata) ||
                         (druh == kVetaSrazka && pocet >= kPoliSrazka) ||
                         (druh == kVetaPoznamka && pocet >= kPoliPoznamka);
    if (!spravne) {
        // The refusal is only remembered here. Validate and Save both return it, and the data
        // object still holds whatever it held before the record.
        m_chybaVety = kChybnyPocetPoli;
        return;
    }
    // The engine is asked for the month only when a time state exists; otherwise the import
    // methods receive a null month.
    CBoPracMes* mesic =
        GetKontext().GetCasovyStav() ? GetKontext().GetMzdyStroj().GetPracMes() : nullptr;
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
    // This path logs its own refusal and returns the code directly; m_chybaVety is not set, so a
    // later Validate does not repeat it.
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
    // Save repeats both tests, so a refused or skipped record is not stored even if Validate was
    // not called first.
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
    // A form that stays shown after its save ("Ulož změny") stores each later change too; the
    // pages of a deduction sheet, which share one deduction, store it once themselves.
    const bool nova = m_data.m_polozka == nullptr;
    // Whether the item is new has to be noted before this call, since the test below asks about
    // the state before saving.
    const int kod = m_data.Save(*this, true);
    // The month holds one pay-out item: the next save changes the item just added rather than
    // adding another.
    if (kod == 0 && nova && !m_data.m_bZrusit && m_data.kod == CAoKSrazkaSData::kKodVyplata)
        m_data.m_polozka = m_data.FindPolozka(CAoKSrazkaSData::kKodVyplata);
    return kod;
}

void CBoKSrazkaWiz::SetDefaults()
{
    m_data.Reset();
}

int CBoKSrazkaWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    // Cancelling the guided new-employee sequence drops the employee being entered; the
    // engine stores only an employee whose sequence was completed.
    if (IsGuidedStepRunning() && GetKontext().GetCasovyStav()) {
        // The deduction data is not reset on this path; the method returns as soon as the employee
        // is closed.
        GetKontext().GetMzdyStroj().ClosePracovnik(0);
        return 0;
    }
    m_data.Reset();
    return 0;
}

void CBoKSrazkaWiz::AfterLoad()
{
    m_data.Refresh();
    m_adresaWiz.AfterLoad();
}

// Returns 1 when the control was handled here, even if its list was already full, and 0 when it is
// none of this controller's.
int CBoKSrazkaWiz::SetupControl(IKontrolaOkno* okno, int controlId, int typ)
{
    m_data.FormatTextMeny();
    // The embedded block gets the first chance, so a control it claims never reaches the lists
    // below.
    if (m_adresaWiz.SetupControl(okno, controlId, typ))
        return 1;
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    if (SetupSeznam(*prvek, controlId))
        return 1;
    const bool naklady = controlId == kIdZdroj || controlId == kIdStred ||
                         controlId == kIdCinnost || controlId == kIdZakazka;
    if (controlId != kIdZpusob && !naklady)
        return 0;
    if (!prvek->m_polozky.isEmpty())
        return 1;
    KontrolaPrvekSink sink(*prvek);
    if (controlId == kIdZpusob) {
        for (const auto& z : kSrazkaZpusobyVyplaty)
            AddComboItemIdWord(&sink, z.text, z.zpusob);
        return 1;
    }
    // The "not set" entry with value 0 goes in before the data is looked up, so the list offers at
    // least this choice when there is no company data or time state.
    AddComboItemTextLong(&sink, platform::tr(kSrazkaTextNezadano), 0);
    CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
    if (!data || !GetKontext().GetCasovyStav())
        return 1;
    const qint32 firma = GetKontext().GetFirmaId();
    if (controlId == kIdZdroj)
        data->FillComboZdroj(&sink, firma, qint32(m_data.cislo_zdroj));
    else if (controlId == kIdStred)
        data->FillComboStred(&sink, firma, m_data.cislo_stred);
    else if (controlId == kIdCinnost)
        data->FillComboCinnost(&sink, firma, m_data.cislo_cinnost);
    else
        data->FillComboZakazka(&sink, firma, qint32(m_data.cislo_zakazka));
    return 1;
}

// Returns true for each control it owns, filled now or earlier, which stops SetupControl from
// looking further; false passes the control on.
bool CBoKSrazkaWiz::SetupSeznam(CAoKontrolaPrvek& prvek, int controlId)
{
    const quint8 vypocet = m_data.GetVypocet();
    // The id 4166 is shared with an amount field on another page, so it counts as the mode list
    // only under this calculation kind.
    const bool trida = controlId == kIdTrida && vypocet == Vypocet::SRAZKY_SRAZKAOSR;
    if (controlId != kIdDruh && controlId != kIdTypPujcky && controlId != kIdMesic &&
        controlId != kIdMena && !trida)
        return false;
    KontrolaPrvekSink sink(prvek);
    if (trida) {
        // The amount modes a kind allows change with the kind, so the list is rebuilt.
        sink.ResetContent();
        // Kind 4 offers 32 alone, kind 2 offers 16 alone, and other kinds offer 16 and 48. These
        // are the values 0x20, 0x10 and 0x30 that OnDruh sets, so both places must change
        // together.
        const quint8 druh = m_data.m_druhSrazky;
        if (druh == 4) {
            AddComboItemTextWord(&sink, QStringLiteral("Měsíční výše pravidelné splátky"), 32);
            return true;
        }
        AddComboItemTextWord(&sink, QStringLiteral("Výše maximální částky v měsíci"), 16);
        if (druh != 2)
            AddComboItemTextWord(&sink, QStringLiteral("Srážet zákonnou výši"), 48);
        return true;
    }
    if (!prvek.m_polozky.isEmpty())
        return true;
    // The texts are narrow literals with Czech letters, hence the explicit conversion from UTF-8.
    const auto pridat = [&sink](std::initializer_list<std::pair<const char*, quint16>> polozky) {
        for (const auto& [text, data] : polozky)
            AddComboItemTextWord(&sink, QString::fromUtf8(text), data);
    };
    switch (controlId) {
    case kIdDruh:
        pridat({{"Běžné výživné", 2},
                {"Dlužné výživné (doplatky)", 4},
                {"Srážka přednostní", 8},
                {"Srážka ostatní", 6}});
        break;
    case kIdTypPujcky:
        pridat({{"Jiná půjčka bez osvobození z daně", 0},
                {"Na bytové potřeby  - osvob. do 100 000 Kč", 4},
                {"Překonání tíživé situace     - do   20 000 Kč", 8},
                {"Na bytové potřeby  - osvob. do 1 000 000 Kč", 32},
                {"Překonání tíživé situace     - do   200 000 Kč", 16}});
        break;
    case kIdMesic:
        AddComboItemIdWord(&sink, kSrazkaTextNezadanoMesic, 0);
        // The month texts have consecutive numbers: January is 5246 and December 5246 + 12 - 1 =
        // 5257.
        for (quint16 m = 1; m <= 12; ++m)
            AddComboItemIdWord(&sink, kSrazkaTextLeden + m - 1, m);
        // In the half-yearly codes the first month is the code less 20, so 24 means April and
        // October; in the quarterly codes it is the code less 40, so 42 starts in February.
        pridat({{"Pololetně - Leden, Červenec", 21},
                {"Pololetně - Únor, Srpen", 22},
                {"Pololetně - Březen, Září", 23},
                {"Pololetně - Duben, Říjen", 24},
                {"Pololetně - Květen, Listopad", 25},
                {"Pololetně - Červen, Prosinec", 26},
                {"Čtvrtletně - Leden, Duben, Červenec, Říjen", 41},
                {"Čtvrtletně - Únor, Květen, Srpen, Listopad", 42},
                {"Čtvrtletně - Březen, Červen, Září, Prosinec", 43}});
        break;
    // Only the currency list gets this far, since the filter at the top has turned away other
    // controls.
    default:
        AddComboItemIdWord(&sink, kSrazkaTextNezadano, 0);
        if (GetKontext().GetCasovyStav())
            GetKontext().GetValutyStav().FillValutaCombo(&sink);
        break;
    }
    return true;
}

int CBoKSrazkaWiz::OnTrvale(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    return 0;
}

int CBoKSrazkaWiz::OnDatumVyplaty(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    // A stored date is shown without a check. In the other direction the check runs even when the
    // date did not change.
    if (smer == kSmerLoad)
        return 0;
    return m_data.CheckPracovniDen();
}

int CBoKSrazkaWiz::OnValuta(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole))
        m_data.PrepocetValuty();
    return 0;
}

int CBoKSrazkaWiz::OnSazba(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole))
        m_data.ComputePrispevek();
    return 0;
}

int CBoKSrazkaWiz::OnProcento(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole, bool tri)
{
    if (!ExchangeValue(smer, hodnota, typ, pole))
        return 0;
    // Clearing a box leaves the other box and the rate as they are.
    if (tri) {
        // The opposite box is cleared before the rate is set, so the data object already sees the
        // final state of both boxes.
        if (m_data.m_bProcento3)
            m_data.m_bProcento2 = 0;
        return m_data.SetProcento3();
    }
    if (m_data.m_bProcento2)
        m_data.m_bProcento3 = 0;
    return m_data.SetProcento2();
}

// The Zam and Prac callbacks forward to the same private handlers with unchanged arguments, so a
// change in OnSazba or OnProcento affects both contributions.
int CBoKSrazkaWiz::OnSazbaZam(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole)
{
    return OnSazba(smer, hodnota, typ, pole);
}

int CBoKSrazkaWiz::OnProcento3Zam(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    return OnProcento(smer, hodnota, typ, pole, true);
}

int CBoKSrazkaWiz::OnProcento2Zam(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    return OnProcento(smer, hodnota, typ, pole, false);
}

int CBoKSrazkaWiz::OnSazbaPrac(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    return OnSazba(smer, hodnota, typ, pole);
}

int CBoKSrazkaWiz::OnProcento3Prac(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                   const KontrolaPole& pole)
{
    return OnProcento(smer, hodnota, typ, pole, true);
}

int CBoKSrazkaWiz::OnProcento2Prac(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                   const KontrolaPole& pole)
{
    return OnProcento(smer, hodnota, typ, pole, false);
}

int CBoKSrazkaWiz::OnDruh(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // Read before the exchange overwrites it, because the new mode depends on the kind being left.
    const quint8 stary = m_data.m_druhSrazky;
    if (!ExchangeValue(smer, hodnota, typ, pole))
        return 0;
    // Coming from an unset kind such as 0, the mode is kept. From a known kind, 6 to 2 sets 0x10
    // and empties the total, 2 to 6 sets 0x30, and 8 to 6 changes nothing.
    if (stary != 2 && stary != 4 && stary != 6 && stary != 8)
        return 0;
    switch (m_data.m_druhSrazky) {
    case 2:
        // Current maintenance is capped each month and has no total.
        m_data.m_tridaSrazky = 0x10;
        m_data.m_celkem = 0;
        break;
    case 4:
        // The one mode SetupSeznam lists for this kind; any other value would have no entry to
        // show.
        m_data.m_tridaSrazky = 0x20;
        break;
    case 6:
    case 8:
        // Leaving maintenance, the statutory amount; between the other two kinds the mode
        // the clerk chose stays.
        if (stary == 2 || stary == 4)
            m_data.m_tridaSrazky = 0x30;
        break;
    default:
        break;
    }
    return 0;
}

int CBoKSrazkaWiz::OnTrida(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) && m_data.m_tridaSrazky == 0x30)
        // The statutory amount is computed, not entered.
        m_data.m_srazka = 0;
    return 0;
}

int CBoKSrazkaWiz::AskResult(int kod, const QString& argument)
{
    const int vysledek = CAoKontrolaData::AskResult(kod, argument);
    // Here 0 means the clerk agreed: with a monthly amount of 500 the total becomes 500. Any other
    // answer leaves the total as it was.
    if (kod == kOtazkaJednorazova && vysledek == 0) {
        m_data.m_celkem = m_data.m_srazka;
        // The total is assigned directly and not through ExchangeValue, so the change has to be
        // marked by hand.
        MarkModified();
    }
    return vysledek;
}

int CBoKSrazkaWiz::ReportResult(int kod)
{
    if (kod == kOtazkaJednorazova) {
        // A non-zero answer stops here and is returned; after a yes, the questions collected
        // during validation still have to be put.
        if (const int stoji = AskResult(kod))
            return stoji;
        return ReportCollected();
    }
    return CAoKontrolaData::ReportResult(kod);
}

int CBoKSrazkaWiz::OnZpusob(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole))
        m_data.ApplyOrganizace();
    return 0;
}

int CBoKSrazkaWiz::OnUstav(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    return m_adresaWiz.OnUstavChanged(smer, hodnota, typ, pole);
}

int CBoKSrazkaWiz::OnBanka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    return m_adresaWiz.OnBankaChanged(smer, hodnota, typ, pole);
}

int CBoKSrazkaWiz::OnUlice(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    return m_adresaWiz.OnUliceChanged(smer, hodnota, typ, pole);
}

int CBoKSrazkaWiz::OnCisDomTyp(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    // The other methods show an address of the employee or of the recipient as stored.
    if (smer == kSmerLoad || m_data.zpusob == 2)
        ExchangeValue(smer, hodnota, typ, pole);
    return 0;
}

// Loads the candidate into the address block before testing it, while m_cilOrganizace and the
// organisation block keep the earlier recipient. PrijmoutPrijemce must therefore follow, even
// after an error code, to bring the blocks back into agreement.
int CBoKSrazkaWiz::ZkusitPrijemce(qint32 org)
{
    const quint8 zpusob = m_data.zpusob;
    if (!srazkaIsPrijemce(zpusob))
        return 0;
    m_data.m_adresa.LoadOrganizace(org, GetKontext());
    if (zpusob == 4 && m_data.m_adresa.adresa_id == 0)
        return kPrijemceBezAdresy;
    if (zpusob == 5 && m_data.m_adresa.bspoj_id == 0)
        return kPrijemceBezUctu;
    return 0;
}

void CBoKSrazkaWiz::PrijmoutPrijemce(qint32 org, bool prijato)
{
    // A refusal needs undoing only for methods 4 and 5, because ZkusitPrijemce loads nothing for
    // the others.
    if (!prijato && srazkaIsPrijemce(m_data.zpusob)) {
        m_data.ApplyOrganizace();
    } else if (prijato) {
        // Recorded for any payment method, so a later switch to 4 or 5 can fill the blocks from
        // this organisation.
        m_data.m_cilOrganizace = org;
        m_data.m_organizace.LoadOrganizace(org, GetKontext());
    }
    // With no organisation held there is nothing to show, so the blocks stay as the branches above
    // left them.
    if (srazkaIsPrijemce(m_data.zpusob) && m_data.m_organizace.org_id != 0) {
        m_data.m_adresa.LoadOrganizace(m_data.m_organizace.org_id, GetKontext());
        m_data.m_organizace.LoadOrganizace(m_data.m_organizace.org_id, GetKontext());
    }
}

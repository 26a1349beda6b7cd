/*
 * Carries the firm's payroll settings between the configuration held by the period state and the
 * page's fields. LoadFromStav fills the fields, Validate has AfterLoad settle the advance day
 * before it compares the dates, and Save writes the values back in one transaction and restores
 * the configuration in memory if that fails. The working-time regime is shown as a button index
 * but stored as a code that also depends on the remuneration method, so UvazekZVolby and
 * VolbaZUvazku translate between the two. SetupControl fills the combos from the tables below.
 */
#include "forms/CBoKFirudajWiz.h"

#include "db/CAoStavKonfigHodnoty.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IKontrolaPristup.h"
#include "forms/IKontrolaZpravy.h"
#include "forms/KontrolaKody.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"
#include "platform/StringTable.h"

#include <array>
#include <functional>
#include <span>
#include <utility>

namespace {

// A combo's items: string-table id of the text and the stored value.
using FirudajPolozky = std::span<const std::pair<int, int>>;

// The order is what the combo shows and the second number is what is stored: the third entry
// stores 6, not 2. Entries can be reordered freely, but another stored number would no longer
// match configurations already saved.
constexpr std::pair<int, int> kFirudajZpusobyVyplaty[] = {
    {6970, 0}, {6971, 1}, {6976, 6}, {6972, 2}, {6973, 3}, {6974, 4}, {6975, 5}};
constexpr std::pair<int, int> kFirudajOdmenovani[] = {
    {6569, 0}, {6570, 1}, {6571, 2}, {6572, 3}, {6573, 50}};
constexpr std::pair<int, int> kFirudajMesice[] = {{6489, 1}, {6490, 0}};
constexpr std::pair<int, int> kFirudajJazyky[] = {{5168, 1}, {5169, 2}, {5170, 3}};
constexpr std::pair<int, int> kFirudajOznaceni[] = {{6492, 1}, {6491, 0}};

// The stored regime of each radio button of "Režim a úvazek", in group order.
constexpr std::array<quint8, CBoKFirudajWiz::kPocetVolebUvazku> kFirudajUvazky = {0, 1, 2, 10, 11};

// Days of the following month count 100 more, so that one comparison orders the dates.
int firudajNaStupnici(quint8 den, quint8 vPocitanemMesici)
{
    // Day 10 of the following month gives 110 and day 31 of the processed month 31, so a day of
    // the following month always compares as later. Day 0 stays 0 and means no date, so callers
    // test for it before comparing.
    return den + (den != 0 && vPocitanemMesici == 0 ? 100 : 0);
}

// The data of the combos, control ids of the page.
constexpr int kFirudajIdMesicVyplaty = 5021;
constexpr int kFirudajIdMesicPred = 5023;
constexpr int kFirudajIdMesicZalohy = 5025;
constexpr int kFirudajIdJazyk = 5018;
constexpr int kFirudajIdOznaceni = 5158;
constexpr int kFirudajIdZpusobVyplaty = 5170;
constexpr int kFirudajIdOdmenovani = 5163;
constexpr int kFirudajIdRozhodneObdobi = 5165;

} // namespace

CBoKFirudajWiz::CBoKFirudajWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKFirudajWiz::SetDefaults();
}

// Leaves m_krokovyRezim alone: the mode belongs to the way the page was opened, and ClearResults
// still reads it after calling this.
void CBoKFirudajWiz::SetDefaults()
{
    m_denVyplaty = m_vpocMesV = m_denVyplPred = m_vpocMesVPred = 0;
    m_denZaloh = m_mesicZalohy = 0;
    m_informace = 0;
    m_jazyk = 1;
    m_slozkaMkod = 0;
    m_nekratitPvq = m_skutecnePpv = m_neprepocPpv = 0;
    m_rozobdobPpv = 0;
    m_kontrolaDob = 0;
    m_zpusVyplaty = m_zpusOdmen = 0;
    m_volbaUvazku = 0;
    m_dovJenOdpr = 0;
    m_narokDovol = m_zakladDovol = 0;
    m_meziUzaverkami = 0;
    m_rozhodneObdobiPovoleno = 0;
    m_rozpocet = CAoROPOParam();
}

int CBoKFirudajWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    if (m_krokovyRezim) {
        if (CBoCasovyStav* stav = GetKontext().GetCasovyStav())
            stav->SetFirma(0, 0);
    }
    return 0;
}

void CBoKFirudajWiz::LoadFromStav(const CBoCasovyStav& stav)
{
    const CAoStavKonfig& k = stav.GetKonfigRef();
    m_denVyplaty = k.denvyplaty;
    // Reduced to 0 or 1, which is also what Save writes back.
    m_vpocMesV = k.vpocmesv != 0 ? 1 : 0;
    m_denVyplPred = k.denvyplpred;
    m_vpocMesVPred = k.vpocmesvpred != 0 ? 1 : 0;
    m_denZaloh = k.denzaloh;
    m_informace = k.informace;
    m_jazyk = quint8(k.jazyk);
    m_slozkaMkod = quint8(k.slozka_mkod);
    m_nekratitPvq = 0;
    m_skutecnePpv = k.skutecne_ppv;
    m_neprepocPpv = k.neprepoc_ppv;
    m_rozobdobPpv = k.rozobdob_ppv;
    m_kontrolaDob = k.kontrola_dob;
    m_zpusVyplaty = k.zpusvyplaty;
    m_zpusOdmen = k.zpusodmen;
    // Regimes without a button, such as 50, give -1; Save then stores remuneration 50 again
    // through UvazekZVolby.
    m_volbaUvazku = VolbaZUvazku(k.pracuvazek);
    m_dovJenOdpr = k.dovjenodpr;
    m_narokDovol = k.narokdovol;
    m_zakladDovol = k.zaklddovol;
    m_meziUzaverkami = stav.IsMeziUzaverkamiFlag() ? 1 : 0;
    m_rozhodneObdobiPovoleno = (m_informace & CAoStavKonfig::kJineRozhodneObdobi) ? 1 : 0;
    // Without the data object the budget texts keep the values they had before the call.
    if (CDaoZulpasDataPrihlaseni* data = GetKontext().GetData<CDaoZulpasDataPrihlaseni>())
        data->LoadFirmaRozpocet(stav.GetFirma(), m_rozpocet);
}

void CBoKFirudajWiz::AfterLoad()
{
    // The month of the advance is not stored but derived here on each call. With pay on day 10 of
    // the following month, an advance on day 25 must fall in the processed month, so m_mesicZalohy
    // becomes 1. With pay on day 20 of the processed month, an advance on day 25 has no earlier
    // month to go to and is cut to 20.
    m_mesicZalohy = m_vpocMesV;
    if (m_denZaloh == 0 || m_denZaloh <= m_denVyplaty)
        return;
    if (m_vpocMesV != 0)
        m_denZaloh = m_denVyplaty;
    else
        m_mesicZalohy = 1;
}

int CBoKFirudajWiz::Validate(int)
{
    // Runs before the read-only test and the checks, because the user may have changed the pay day
    // or its month since loading and the advance month compared below depends on both.
    AfterLoad();
    if (IsReadOnly())
        return 0;
    // Only the pay day is required. The other two may be 0, meaning no such day, and the
    // comparisons below skip them; being unsigned, they need no lower bound.
    if (m_denVyplaty < 1 || m_denVyplaty > 31 || m_denZaloh > 31 || m_denVyplPred > 31)
        return kChybaRozsahDnu;
    // The order required is advance, preliminary pay day, pay day, and equal dates pass. An
    // advance on 15 and a preliminary day on 25 of the processed month with pay on 10 of the
    // following one compare as 15, 25 and 110 and are accepted.
    const int vyplata = firudajNaStupnici(m_denVyplaty, m_vpocMesV);
    const int pred = firudajNaStupnici(m_denVyplPred, m_vpocMesVPred);
    const int zaloha = firudajNaStupnici(m_denZaloh, m_mesicZalohy);
    if (m_denZaloh != 0 && vyplata < zaloha)
        return kChybaVyplataZaloha;
    if (m_denVyplPred != 0 && m_denZaloh != 0 && pred < zaloha)
        return kChybaPredZaloha;
    if (m_denVyplPred != 0 && vyplata < pred)
        return kChybaPredVyplata;
    return 0;
}

// Both references matter: odmena is read to pick the code and is also overwritten when no button
// is chosen. Choice 3 gives regime 10 with an ordinary method, 40 with method 3 and 50 with method
// 50; choice -1 gives 50 for both results.
void CBoKFirudajWiz::UvazekZVolby(qint32 volba, quint8& odmena, quint8& uvazek)
{
    if (volba < 0 || volba >= kPocetVolebUvazku) {
        odmena = kOdmenaBezUvazku;
        uvazek = kOdmenaBezUvazku;
    } else if (odmena == kOdmenaBezUvazku) {
        uvazek = kOdmenaBezUvazku;
    } else if (odmena == kOdmenaBezKalendare) {
        uvazek = volba == 1 ? kUvazekBezKalendareZkraceny : kUvazekBezKalendare;
    } else {
        uvazek = kFirudajUvazky[std::size_t(volba)];
    }
}

// Not a full inverse of UvazekZVolby: under remuneration 3 the choices 0, 2, 3 and 4 are all
// stored as 40, which comes back as choice 0.
qint32 CBoKFirudajWiz::VolbaZUvazku(quint8 uvazek)
{
    switch (uvazek) {
    case 0:
    case kUvazekBezKalendare:
        return 0;
    case 1:
    case kUvazekBezKalendareZkraceny:
        return 1;
    case 2:
        return 2;
    case 10:
        return 3;
    case 11:
        return 4;
    default:
        return -1;
    }
}

int CBoKFirudajWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stav)
        return kKodBezZpravy;
    quint8 uvazek = 0;
    // Must precede the copying below, since it can change m_zpusOdmen to 50, and that value has to
    // go into the same row as the regime.
    UvazekZVolby(m_volbaUvazku, m_zpusOdmen, uvazek);

    CAoStavKonfig& konfig = GetKontext().GetKonfig();
    // Kept because konfig refers to the context's own configuration, which SetAll changes before
    // the database write has succeeded.
    const CAoStavKonfig puvodni = konfig;
    // The offices, the periods and the jobs stay as the configuration holds them.
    CAoStavKonfigHodnoty h = konfig;
    h.informace = m_informace;
    h.jazyk = m_jazyk;
    h.slozka_mkod = m_slozkaMkod;
    h.denvyplaty = m_denVyplaty;
    h.vpocmesv = m_vpocMesV;
    h.denvyplpred = m_denVyplPred;
    h.vpocmesvpred = m_vpocMesVPred;
    h.denzaloh = m_denZaloh;
    h.zpusvyplaty = m_zpusVyplaty;
    h.zpusodmen = m_zpusOdmen;
    h.pracuvazek = uvazek;
    h.dovjenodpr = m_dovJenOdpr;
    h.narokdovol = quint8(m_narokDovol);
    h.zaklddovol = quint8(m_zakladDovol);
    h.zvysdovol = 0;
    h.nekratit_pvq = 0;
    h.skutecne_ppv = m_skutecnePpv;
    h.neprepoc_ppv = m_neprepocPpv;
    h.rozobdob_ppv = m_rozobdobPpv;
    h.kontrola_dob = m_kontrolaDob;

    CDaoZulpasDataPrihlaseni* data = GetKontext().GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = stav->GetFirma();
    // The configuration row, the budget texts and the set-up stage stand or fall together; a
    // partial write would leave a firm whose stage does not match its settings.
    ZapisVTransakci(*stav, [&] {
        try {
            konfig.SetAll(h);
            data->SaveKonfig(firma, konfig);
            data->SaveFirmaRozpocet(firma, m_rozpocet);
            const qint32 verze = data->GetVerzeFirmy(firma);
            // The upper 16 bits hold the set-up stage and the lower 16 the rest of the version. A
            // stage of 0 means the firm is not being set up and is left alone; otherwise
            // 0x00010005 becomes 0x00020005.
            if ((verze >> 16) != 0)
                data->SetVerzeFirmy(firma, (kEtapaNastaveni << 16) | (verze & 0xFFFF));
        } catch (...) {
            // The configuration in memory keeps matching the row that stays stored.
            konfig = puvodni;
            // Swallowing the exception would let the lambda go on to return true, as if the rows
            // had been written.
            throw;
        }
        return true;
    });
    m_nekratitPvq = 0;
    // Read back from the configuration, so the page shows what it holds after SetAll.
    m_rozobdobPpv = konfig.rozobdob_ppv;
    SetModified(false);
    // A saved step of the new-firm sequence moves the document on to the next step.
    if (m_krokovyRezim)
        AdvanceGuidedStep();
    return 0;
}

int CBoKFirudajWiz::OnPredVyplata(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    // Remembered first because ExchangeValue overwrites the member; a refused clearing puts this
    // value back.
    const quint8 predtim = m_denVyplPred;
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad)
        return 0;
    if (m_denVyplPred != 0)
        return 0;
    CDaoZulpasDataPrihlaseni* data =
        GetKontext().GetCasovyStav() ? GetKontext().GetData<CDaoZulpasDataPrihlaseni>() : nullptr;
    // The day may be cleared when there is no data to ask or IsBezSkupiny1 holds; otherwise the
    // old day returns with the error code.
    if (!data || data->IsBezSkupiny1())
        return 0;
    m_denVyplPred = predtim;
    return kChybaUtvarPredem;
}

int CBoKFirudajWiz::OnOdmenovani(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                 const KontrolaPole& pole)
{
    // The chosen button is not adjusted here; the method and the regime are brought together when
    // Save calls UvazekZVolby.
    ExchangeValue(smer, hodnota, typ, pole);
    return 0;
}

void CBoKFirudajWiz::NastavitDovolenou(CDaoMzdyStroj& stroj, CDaoProgress& progress)
{
    CDaoZulpasDataPrihlaseni* data =
        GetKontext().GetCasovyStav() ? GetKontext().GetData<CDaoZulpasDataPrihlaseni>() : nullptr;
    if (!data)
        return;
    IKontrolaZpravy* zpravy = GetZpravy();
    // The firm's entitlement reaches every employee or none: the whole walk is one
    // transaction, which the clerk's Cancel rolls back.
    try {
        ProvestPruchodVJedneTransakci(
            *GetKontext().GetCasovyStav(), progress, [&](const std::function<void(int)>& poKroku) {
                data->SetNarokDovolene(
                    stroj, progress, nullptr, m_narokDovol, m_zakladDovol,
                    [zpravy](const QString& otazka) {
                        // With no message interface the question counts as answered no.
                        return zpravy && zpravy->AskAnoNe(kOtazkaDovolena, otazka);
                    },
                    {}, poKroku);
            });
    } catch (const CBoPraceZrusena& zruseni) {
        // Only the cancellation ends here, with a message; other exceptions pass on to the caller.
        if (zpravy)
            zpravy->ShowChyba(CBoPraceZrusena::kZprava, QString::fromUtf8(zruseni.what()));
    }
}

int CBoKFirudajWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A combo that already has items is left as it is, so repeated calls do not double the list.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    const auto naplnit = [prvek](FirudajPolozky polozky) {
        for (const auto& [textId, hodnota] : polozky) {
            prvek->m_polozky.append(platform::tr(textId));
            prvek->m_data.append(hodnota);
        }
        return 1;
    };
    switch (controlId) {
    case kFirudajIdMesicVyplaty:
    case kFirudajIdMesicPred:
    case kFirudajIdMesicZalohy:
        return naplnit(kFirudajMesice);
    case kFirudajIdJazyk:
        return naplnit(kFirudajJazyky);
    case kFirudajIdOznaceni:
        return naplnit(kFirudajOznaceni);
    case kFirudajIdZpusobVyplaty:
        return naplnit(kFirudajZpusobyVyplaty);
    case kFirudajIdOdmenovani:
        return naplnit(kFirudajOdmenovani);
    case kFirudajIdRozhodneObdobi:
        prvek->m_polozky.append(platform::tr(9680));
        prvek->m_data.append(0);
        // Text ids follow the value: 9680 stands for 0 and 9692 for 12, so the 13 texts must stay
        // consecutive in the string table.
        for (int mesice = 1; mesice <= 12; ++mesice) {
            prvek->m_polozky.append(platform::tr(9680 + mesice));
            prvek->m_data.append(mesice);
        }
        return 1;
    default:
        return 0;
    }
}

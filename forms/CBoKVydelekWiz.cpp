/*
 * Shows and changes one earnings figure of an employment relation, either the average or the
 * assessable earnings, through the payroll engine. A Druh record supplies what differs between the
 * two, such as string ids, step codes, getters and engine calls. Init binds engine and relation
 * and loads the figures, the fields then collect the clerk's requests, Validate asks the engine
 * about a cancellation, and Save hands the requests over. Unless the controller is read-only,
 * Validate and Save return kChybaPomer when no relation is bound.
 */
#include "forms/CBoKVydelekWiz.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IKontrolaPristup.h"
#include "forms/StavVydelku.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/StringTable.h"

namespace {

constexpr quint16 kVydelekVypocten = 0x0002;
constexpr quint16 kVydelekZadan = 0x0004;
constexpr quint16 kVydelekTentoMesic = 0x0010;
constexpr quint16 kVydelekNovaMetoda = 0x0100;

// The average's lengths of the decisive period offered in its box.
constexpr int kTextDelkaPrvni = 9680;
constexpr int kPocetDelek = 13;

// A year of 0 counts as no past period; without a period state the answer is false too.
bool vydelekMinuleObdobi(const CBoFormKontext& kontext)
{
    const CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav && stav->GetMinuleObdobi().rok != 0;
}

void prumerUlozZadany(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, double koruny)
{
    // The engine takes hundredths here: 185.37 crowns become 18537.
    stroj.SetPrumerPomeru(pomer, RoundToLong(koruny * 100.0), nullptr);
}

void zapvydUlozZadany(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, double koruny)
{
    // Ten-thousandths this time, so 185.3712 crowns become 1853712; koruny turns the stored values
    // back.
    stroj.SetZapVydelekPomeru(pomer, RoundToInt64(koruny * 10000.0), nullptr);
}

// The clerk confirmed a new decisive period of the average: an entered average would keep the
// item fixed at 0, so it is cancelled first and the new period computed.
void prumerNoveObdobi(CBoKVydelekWiz& k, CBoPomerMes* mes)
{
    CBoMzdyStroj& stroj = *k.m_pStroj;
    const CBoMzdaS* prumer = mes ? mes->GetMzdaPlat() : nullptr;
    if (prumer && (prumer->informace & kVydelekZadan))
        stroj.ZrusPrumerPomeru(k.m_pomer, nullptr);
    stroj.SetPrumerPravidlo(k.m_pomer, nullptr, k.m_noveObdobiKod, k.m_noveObdobiKod != 0, true);
}

// A new decisive period of the assessable earnings drops the item in use; the next
// computation builds it again.
void zapvydNoveObdobi(CBoKVydelekWiz& k, CBoPomerMes*)
{
    k.m_pStroj->RemoveZapVydelekPomeru(k.m_pomer, nullptr);
}

} // namespace

// The values are matched to the fields of Druh by position, so a new field has to be added at the
// same place in both records.
const CBoKVydelekWiz::Druh CBoKVydelekWiz::kPrumer = {
    6002,
    true,
    false,
    5896,
    5897,
    ';',
    '<',
    &CBoPomerMes::GetMzdaPlat,
    &CBoPomerMes::GetMzdaPlat2,
    &CBoMzdyStroj::CheckZrusPrumer,
    &CBoMzdyStroj::ZrusPrumerPomeru,
    &CBoMzdyStroj::OdlozPrumer2,
    &CBoMzdyStroj::ObnovPrumer2,
    &prumerUlozZadany,
    &prumerNoveObdobi,
};

// The amounts are ten-thousandths of a crown, and the length box and the adjustment figures are
// not filled for this kind.
const CBoKVydelekWiz::Druh CBoKVydelekWiz::kZapvyd = {
    6003,
    false,
    true,
    5894,
    5895,
    '=',
    '>',
    &CBoPomerMes::GetMzdaSazba,
    &CBoPomerMes::GetMzdaSazba2,
    &CBoMzdyStroj::CheckZrusZapVydelek,
    &CBoMzdyStroj::ZrusZapVydelekPomeru,
    &CBoMzdyStroj::OdlozZapVydelek2,
    &CBoMzdyStroj::ObnovZapVydelek2,
    &zapvydUlozZadany,
    &zapvydNoveObdobi,
};

CBoKVydelekWiz::CBoKVydelekWiz(const Druh& druh, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_druh(druh)
{
    CBoKVydelekWiz::SetDefaults();
}

void CBoKVydelekWiz::SetDefaults()
{
    m_pomer = {};
    m_vazan = false;
    m_pStroj = nullptr;
    m_pMesic = nullptr;
    m_pPolozka = nullptr;
    m_pPuvodni = nullptr;
    m_obdobiOd = InitDatumNull();
    m_obdobiDo = InitDatumNull();
    m_delka = 0;
    m_zaklad = 0.0;
    m_vypocteny = 0.0;
    m_text.clear();
    // -1 means nothing entered, since 0 is an amount that Save would store. m_importZapvyd follows
    // the same rule.
    m_zadany = -1.0;
    m_zadanTentoMesic = 0;
    m_zadan = 0;
    m_zpetVypocteny = 0;
    m_noveObdobi = 0;
    m_prepocet440 = 0;
    m_zpetPuvodni = 0;
    m_delkaKod = 0;
    m_odpracDny = 0;
    m_upravaNekracena = 0.0;
    m_upravaPouzita = 0.0;
    m_novaMetoda = 0;
    m_noveObdobiPovoleno = 0;
    m_noveObdobiKod = 0;
    m_importZapvyd = -1;
    m_chybaImportu = 0;
}

bool CBoKVydelekWiz::IsPomerVazan() const
{
    // m_vazan is tested first because a default iterator must not be compared with end().
    return m_vazan && m_pStroj && m_pomer != m_pStroj->m_pomery.end();
}

void CBoKVydelekWiz::vazat(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer)
{
    m_pStroj = &stroj;
    m_pomer = pomer;
    m_vazan = true;
}

CBoPomerMes* CBoKVydelekWiz::pomerMes() const
{
    if (!IsPomerVazan())
        return nullptr;
    // The given month only chooses the engine's first history month.
    CBoPracMes* mesic = m_pStroj->GetPracMes(m_pMesic != nullptr);
    return mesic ? mesic->FindPomer(m_pomer->cislo_pp) : nullptr;
}

void CBoKVydelekWiz::nactiPolozky()
{
    // The pointers come from the engine's month, so AfterLoad has them looked up again instead of
    // relying on those from Init.
    CBoPomerMes* mes = pomerMes();
    m_pPolozka = mes ? (mes->*m_druh.polozka)() : nullptr;
    m_pPuvodni = mes ? (mes->*m_druh.puvodni)() : nullptr;
}

// A value of the item in crowns; -1 ten-thousandths stay -1 (none).
double CBoKVydelekWiz::koruny(qint64 hodnota) const
{
    if (!m_druh.desetitisiciny)
        return double(hodnota) / 100.0;
    return hodnota < 0 ? -1.0 : double(hodnota) / 10000.0;
}

int CBoKVydelekWiz::GetStav(const CBoMzdaS* polozka) const
{
    // m_zadan is passed along so that a value typed but not yet saved already counts as entered.
    return GetStavVydelku(polozka, m_zadan != 0);
}

void CBoKVydelekWiz::obnovText(int stav)
{
    m_text = GetTextStavuVydelku(stav, m_vypocteny, m_druh.textVypocteny, m_druh.textPravdepodobny);
}

void CBoKVydelekWiz::Init(CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic)
{
    // A decisive period of the firm's own length is offered only in the current period.
    const CBoFormKontext& k = GetKontext();
    if (m_druh.prumer && !vydelekMinuleObdobi(k))
        m_noveObdobiPovoleno =
            (k.GetKonfig().informace & CAoStavKonfig::kJineRozhodneObdobi) ? 1 : 0;
    m_pStroj = stroj;
    m_pomer = pomer;
    m_vazan = stroj != nullptr;
    m_pMesic = mesic;
    nactiPolozky();
    // Without an item, as with a null engine or a relation the month lacks, the figures are left
    // untouched and the text is that of state 0.
    if (!m_pPolozka) {
        obnovText(0);
        return;
    }
    const CBoMzdaS& p = *m_pPolozka;
    m_zadanTentoMesic = (p.informace & kVydelekTentoMesic) ? 1 : 0;
    m_zadan = (p.informace & kVydelekZadan) ? 1 : 0;
    const int stav = GetStav(m_pPolozka);
    // States 3 and 4 fill both figures, 1 and 2 the computed one, and those above 4 the entered
    // one. The text has to follow because it is made from m_vypocteny.
    if (stav >= 1 && stav <= 4)
        m_vypocteny = koruny(m_druh.desetitisiciny ? p.GetSazba4() : p.sazba);
    if (stav >= 3)
        m_zadany = koruny(m_druh.desetitisiciny ? p.GetHodnota4() : p.hodnota);
    if (stav != 0)
        obnovText(stav);
    m_zaklad = p.pocjed / 100.0;
    // The period's dates and length sit in fields named for other uses. The dates are taken from
    // them when the computed bit is set; otherwise 0 is converted.
    const bool vypocten = (p.informace & kVydelekVypocten) != 0;
    m_obdobiOd = ToDatum(vypocten ? p.cislo_stred : 0);
    m_obdobiDo = ToDatum(vypocten ? p.cislo_cinnost : 0);
    m_delka = qint32(p.cislo_zakazka);
    if (!m_druh.prumer)
        return;
    m_delkaKod = quint8(p.cislo_zdroj & 0xFF);
    m_odpracDny = p.cislo_obj;
    m_novaMetoda = (p.informace & kVydelekNovaMetoda) ? 1 : 0;
    // Whole crowns both: the relation's adjustments of the quarter of the period's end, and
    // the part the computation used.
    m_upravaNekracena = m_obdobiDo.GetStatus() == COleDateTime::valid
                            ? m_pomer->SumPrumPlusCtvrtleti(GetObdobiDatumu(m_obdobiDo))
                            : 0;
    m_upravaPouzita = p.pocdal;
}

void CBoKVydelekWiz::AfterLoad()
{
    if (!IsPomerVazan())
        return;
    nactiPolozky();
    // Only the text follows a typed value; the computed figures stay as loaded.
    obnovText(GetStav(m_pPolozka));
}

int CBoKVydelekWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (!IsPomerVazan())
        return kChybaPomer;
    if (m_chybaImportu != 0)
        return m_chybaImportu;
    // Cancelling is the one request checked with the engine beforehand; the others go to Save
    // without such a question.
    if (m_zpetVypocteny)
        return (m_pStroj->*m_druh.checkZrus)(m_pomer, nullptr);
    return 0;
}

int CBoKVydelekWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    if (!IsPomerVazan())
        return kChybaPomer;
    // If several requests are set, the first one in the chain is carried out and the others are
    // not. An entered amount loaded by Init counts too, so it is written again when nothing else
    // was asked for.
    CBoMzdyStroj& stroj = *m_pStroj;
    // One request at a time; a new decisive period goes before a value entered with it.
    if (m_zpetVypocteny)
        (stroj.*m_druh.zrus)(m_pomer, nullptr);
    else if (m_noveObdobi)
        m_druh.noveObdobi(*this, pomerMes());
    else if (m_prepocet440)
        (stroj.*m_druh.odloz)(m_pomer, nullptr, true);
    else if (m_zpetPuvodni)
        (stroj.*m_druh.obnov)(m_pomer, nullptr, true);
    else if (m_zadany >= 0.0)
        m_druh.ulozZadany(stroj, m_pomer, m_zadany);
    // The import is stored in addition to the request above. Its value is already in
    // ten-thousandths, so it is not multiplied, and 0 is stored as well.
    if (m_importZapvyd >= 0)
        stroj.SetZapVydelekPomeru(m_pomer, m_importZapvyd, nullptr);
    SetModified(false);
    return 0;
}

int CBoKVydelekWiz::ClearResults()
{
    // These copies are taken before SetDefaults resets the members; the engine calls at the end
    // still need them.
    const bool vazan = IsPomerVazan();
    CBoMzdyStroj* stroj = m_pStroj;
    const CBoMzdyStroj::PomerPos pomer = m_pomer;
    CAoKontrolaData::ClearResults();
    SetDefaults();
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    if (!vazan || !pristup || !pristup->IsGuidedStep())
        return 0;
    // Cancelling the earnings step of a guided sequence: a new employee is kept and closed, a
    // new relation of an existing employee is removed again.
    const char krok = pristup->GetGuidedStepCode();
    // The step codes come from the kind, so the average and the assessable earnings react to
    // different steps.
    if (krok == m_druh.krokNovyPracovnik)
        stroj->ClosePracovnik();
    else if (krok == m_druh.krokNovyPomer)
        stroj->DeletePomer(&*pomer, true, false, true);
    return 0;
}

int CBoKVydelekWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!m_druh.prumer || controlId != kIdDelkaObdobi || !IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    // Texts 9680 to 9692 carry the values 0 to 12.
    for (int i = 0; i < kPocetDelek; ++i) {
        prvek->m_polozky.append(platform::tr(kTextDelkaPrvni + i));
        prvek->m_data.append(i);
    }
    return 1;
}

int CBoKVydelekWiz::OnZadany(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // The flag changes the state that AfterLoad turns into text, so the text can follow the typed
    // amount. A negative amount leaves the flag as it was.
    if (ExchangeValue(smer, hodnota, typ, pole) != 0 && m_zadany >= 0.0)
        m_zadan = 1;
    return 0;
}

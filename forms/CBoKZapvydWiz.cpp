/*
 * Ties one relation's assessable-earnings item in the payroll engine to the form's fields. Init
 * stores the binding (engine, relation position, chosen month), looks the item up and turns its
 * scaled integers into displayed figures. Save works the other way and turns the form's flags or
 * the typed amount into at most one engine call. SetDefaults drops the binding, after which
 * Validate on an editable form reports kChybaPomer and Save does nothing.
 */
#include "forms/CBoKZapvydWiz.h"

#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "forms/IKontrolaPristup.h"
#include "forms/StavVydelku.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

namespace {

constexpr quint16 kZapvydVypocten = 0x0002;
constexpr quint16 kZapvydZadan = 0x0004;
constexpr quint16 kZapvydTentoMesic = 0x0010;

constexpr int kTextVypocteny = 5894;
constexpr int kTextPravdepodobny = 5895;

// Guided-sequence steps at the assessable earnings: of a new employee and of a new relation.
constexpr char kKrokNovyPracovnik = '=';
constexpr char kKrokNovyPomer = '>';

// Ten-thousandths of a crown as crowns; -1 stays -1 (none).
double zapvydKoruny(qint64 desetitisiciny)
{
    // Every negative input collapses to -1.0, while 1234567 becomes 123.4567.
    return desetitisiciny < 0 ? -1.0 : double(desetitisiciny) / 10000.0;
}

} // namespace

CBoKZapvydWiz::CBoKZapvydWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKZapvydWiz::SetDefaults();
}

void CBoKZapvydWiz::SetDefaults()
{
    m_pomer = {};
    m_vazan = false;
    m_pStroj = nullptr;
    m_pZapvyd = nullptr;
    m_pPuvodni = nullptr;
    m_pMesic = nullptr;
    m_obdobiOd = InitDatumNull();
    m_obdobiDo = InitDatumNull();
    m_delkaDny = 0;
    m_zaklad = 0.0;
    m_vypocteny = 0.0;
    m_textZapvyd.clear();
    // A negative amount means nothing was typed; zero is a real entry, because Save and
    // OnZadanyZapvyd both test for >= 0.
    m_zadany = -1.0;
    m_zadanTentoMesic = 0;
    m_zadan = 0;
    m_zpetVypocteny = 0;
    m_noveObdobi = 0;
    m_prepocet440 = 0;
    m_zpetPuvodni = 0;
}

bool CBoKZapvydWiz::IsPomerVazan() const
{
    // The order matters: after SetDefaults m_pomer belongs to no container, so the flag and the
    // engine pointer are tested before it is compared with end().
    return m_vazan && m_pStroj && m_pomer != m_pStroj->m_pomery.end();
}

CBoPomerMes* CBoKZapvydWiz::pomerMes() const
{
    if (!IsPomerVazan())
        return nullptr;
    // The given month only chooses the engine's first history month.
    CBoPracMes* mesic = m_pStroj->GetPracMes(m_pMesic != nullptr);
    return mesic ? mesic->FindPomer(m_pomer->cislo_pp) : nullptr;
}

int CBoKZapvydWiz::GetStav(const CBoMzdaS* zapvyd) const
{
    // Passes the form's own m_zadan, so an amount typed but not yet saved already takes part in
    // the decision.
    return GetStavVydelku(zapvyd, m_zadan != 0);
}

void CBoKZapvydWiz::obnovText(int stav)
{
    m_textZapvyd = GetTextStavuVydelku(stav, m_vypocteny, kTextVypocteny, kTextPravdepodobny);
}

void CBoKZapvydWiz::Init(CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic)
{
    m_pStroj = stroj;
    m_pomer = pomer;
    m_vazan = stroj != nullptr;
    m_pMesic = mesic;
    CBoPomerMes* mes = pomerMes();
    m_pZapvyd = mes ? mes->GetMzdaSazba() : nullptr;
    m_pPuvodni = mes ? mes->GetMzdaSazba2() : nullptr;
    // Init resets no figures itself: without an item only the text is renewed and the others keep
    // the values of SetDefaults.
    if (!m_pZapvyd) {
        obnovText(0);
        return;
    }
    const CBoMzdaS& p = *m_pZapvyd;
    m_zadanTentoMesic = (p.informace & kZapvydTentoMesic) ? 1 : 0;
    m_zadan = (p.informace & kZapvydZadan) ? 1 : 0;
    // GetStav reads m_zadan, which therefore has to be taken from the item first.
    const int stav = GetStav(m_pZapvyd);
    // States 1 to 4 carry a computed amount and states from 3 up a typed one, so state 3 fills
    // both fields and state 5 only m_zadany. Both are filled before obnovText, which formats
    // m_vypocteny.
    if (stav >= 1 && stav <= 4)
        m_vypocteny = zapvydKoruny(p.GetSazba4());
    if (stav >= 3)
        m_zadany = zapvydKoruny(p.GetHodnota4());
    if (stav != 0)
        obnovText(stav);
    m_zaklad = p.pocjed / 100.0;
    // The two number fields are read as the first and last day of the period only with this bit
    // set; otherwise 0 is converted instead.
    const bool vypocten = (p.informace & kZapvydVypocten) != 0;
    m_obdobiOd = ToDatum(vypocten ? p.cislo_stred : 0);
    m_obdobiDo = ToDatum(vypocten ? p.cislo_cinnost : 0);
    m_delkaDny = qint32(p.cislo_zakazka);
}

void CBoKZapvydWiz::AfterLoad()
{
    if (!IsPomerVazan())
        return;
    // The items are looked up again rather than reusing the pointers from Init, since Save can
    // have removed or replaced them in the engine.
    CBoPomerMes* mes = pomerMes();
    m_pZapvyd = mes ? mes->GetMzdaSazba() : nullptr;
    m_pPuvodni = mes ? mes->GetMzdaSazba2() : nullptr;
    // Only the text follows a typed value; the computed figures stay as loaded.
    obnovText(GetStav(m_pZapvyd));
}

int CBoKZapvydWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (!IsPomerVazan())
        return kChybaPomer;
    // Only the return to the computed amount is put to the engine beforehand; its code is passed
    // on as the result.
    if (m_zpetVypocteny)
        return m_pStroj->CheckZrusZapVydelek(m_pomer, nullptr);
    return 0;
}

int CBoKZapvydWiz::Save(int)
{
    if (IsReadOnly() || !IsPomerVazan())
        return 0;
    // The first matching branch wins, so a flag takes precedence over a typed amount: with
    // m_noveObdobi set and 500.0 typed, the item is removed and 500.0 is not stored. A typed
    // 123.4567 is rounded to 1234567, because the product of doubles may fall just short of the
    // whole number.
    CBoMzdyStroj& stroj = *m_pStroj;
    // A new decisive period drops the item in use; the next computation builds it again.
    if (m_zpetVypocteny)
        stroj.ZrusZapVydelekPomeru(m_pomer, nullptr);
    else if (m_noveObdobi)
        stroj.RemoveZapVydelekPomeru(m_pomer, nullptr);
    else if (m_prepocet440)
        stroj.OdlozZapVydelek2(m_pomer, nullptr, true);
    else if (m_zpetPuvodni)
        stroj.ObnovZapVydelek2(m_pomer, nullptr, true);
    else if (m_zadany >= 0.0)
        stroj.SetZapVydelekPomeru(m_pomer, RoundToInt64(m_zadany * 10000.0), nullptr);
    SetModified(false);
    return 0;
}

int CBoKZapvydWiz::ClearResults()
{
    // The binding is copied first because SetDefaults clears it, and the guided steps below still
    // need the engine and the relation.
    const bool vazan = IsPomerVazan();
    CBoMzdyStroj* stroj = m_pStroj;
    const CBoMzdyStroj::PomerPos pomer = m_pomer;
    CAoKontrolaData::ClearResults();
    SetDefaults();
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    if (!vazan || !pristup || !pristup->IsGuidedStep())
        return 0;
    // Cancelling the assessable-earnings step of a guided sequence: a new employee is kept and
    // closed, a new relation of an existing employee is removed again.
    switch (pristup->GetGuidedStepCode()) {
    case kKrokNovyPracovnik:
        stroj->ClosePracovnik();
        break;
    case kKrokNovyPomer:
        stroj->DeletePomer(&*pomer, false, true);
        break;
    default:
        break;
    }
    return 0;
}

int CBoKZapvydWiz::OnZadanyZapvyd(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    // The mark is raised only when the exchange reports a non-zero result and the amount is not
    // negative; nothing here lowers it again.
    if (ExchangeValue(smer, hodnota, typ, pole) != 0 && m_zadany >= 0.0)
        m_zadan = 1;
    return 0;
}

#include "forms/CBoKPrumvydWiz.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/VetaPole.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IKontrolaPristup.h"
#include "forms/StavVydelku.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/relation/PomerPodleTextu.h"
#include "platform/StringTable.h"

#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr quint16 kPrumerVypocten = 0x0002;
constexpr quint16 kPrumerZadan = 0x0004;
constexpr quint16 kPrumerTentoMesic = 0x0010;
constexpr quint16 kPrumerNovaMetoda = 0x0100;

constexpr int kTextVypocteny = 5896;
constexpr int kTextPravdepodobny = 5897;
constexpr int kTextDelkaPrvni = 9680;
constexpr int kPocetDelek = 13;

// Guided-sequence steps at the average: of a new employee and of a new relation.
constexpr char kKrokNovyPracovnik = ';';
constexpr char kKrokNovyPomer = '<';

// The relation of the open employee that an exchange record names; the end when none.
CBoMzdyStroj::PomerPos prumvydPomerVety(CBoMzdyStroj& stroj, const QString& odkaz)
{
    const std::vector<CAoPracPomerS> pomery(stroj.m_pomery.begin(), stroj.m_pomery.end());
    CAoHledaniPomeru hledani;
    hledani.obdobi = CBoCasovyStav::GetObdobi();
    hledani.stavStroje = stroj.GetStav();
    CBoPracMes* pracMes = stroj.GetPracMes();
    hledani.sPolozkouUvazku = [pracMes](const CAoPracPomerS& p) {
        const CBoPomerMes* mes = pracMes ? pracMes->FindPomer(p.cislo_pp) : nullptr;
        return mes && mes->FindPolozka6000() != nullptr;
    };
    qsizetype pozice = 0;
    if (FindPomerPodleTextu(pomery, hledani, odkaz, pozice) == 0 ||
        pozice >= qsizetype(pomery.size()))
        return stroj.m_pomery.end();
    return stroj.FindPomer(pomery[std::size_t(pozice)].cislo_pp);
}

// A field of the record as a whole number of 0 up to what a 32-bit value holds; empty when
// the field is not a number or out of that range.
std::optional<qint64> prumvydCeleCislo(const QString& text)
{
    bool ok = false;
    const qint64 cislo = text.trimmed().toLongLong(&ok);
    if (!ok || cislo < 0 || cislo > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return cislo;
}

bool prumvydMinuleObdobi()
{
    const CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav();
    return stav && stav->GetMinuleObdobi().rok != 0;
}

} // namespace

CBoKPrumvydWiz::CBoKPrumvydWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKPrumvydWiz::SetDefaults();
}

void CBoKPrumvydWiz::SetDefaults()
{
    m_pomer = {};
    m_vazan = false;
    m_pStroj = nullptr;
    m_pMesic = nullptr;
    m_pPrumer = nullptr;
    m_pPuvodni = nullptr;
    m_delkaKod = 0;
    m_obdobiOd = InitDatumNull();
    m_obdobiDo = InitDatumNull();
    m_casMinut = 0;
    m_odpracDny = 0;
    m_zaklad = 0.0;
    m_upravaNekracena = 0.0;
    m_upravaPouzita = 0.0;
    m_vypocteny = 0.0;
    m_textPrumeru.clear();
    m_zadany = -1.0;
    m_novaMetoda = 0;
    m_zadanTentoMesic = 0;
    m_zadan = 0;
    m_zpetVypocteny = 0;
    m_prepocet440 = 0;
    m_zpetPuvodni = 0;
    m_noveObdobiPovoleno = 0;
    m_noveObdobi = 0;
    m_noveObdobiKod = 0;
    m_importZapvyd = -1;
    m_chybaImportu = 0;
}

bool CBoKPrumvydWiz::IsPomerVazan() const
{
    return m_vazan && m_pStroj && m_pomer != m_pStroj->m_pomery.end();
}

CBoPracMes* CBoKPrumvydWiz::pracMes() const
{
    // The given month only chooses the engine's first history month.
    return m_pStroj ? m_pStroj->GetPracMes(m_pMesic != nullptr) : nullptr;
}

CBoPomerMes* CBoKPrumvydWiz::pomerMes() const
{
    if (!IsPomerVazan())
        return nullptr;
    CBoPracMes* mesic = pracMes();
    return mesic ? mesic->FindPomer(m_pomer->cislo_pp) : nullptr;
}

int CBoKPrumvydWiz::GetStav(const CBoMzdaS* prumer) const
{
    return GetStavVydelku(prumer, m_zadan != 0);
}

void CBoKPrumvydWiz::obnovText(int stav)
{
    m_textPrumeru = GetTextStavuVydelku(stav, m_vypocteny, kTextVypocteny, kTextPravdepodobny);
}

void CBoKPrumvydWiz::Init(CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic)
{
    // A decisive period of the firm's own length is offered only in the current period.
    if (!prumvydMinuleObdobi())
        m_noveObdobiPovoleno =
            (CBoCasovyStav::GetKonfig().informace & CAoStavKonfig::kJineRozhodneObdobi) ? 1 : 0;
    m_pStroj = stroj;
    m_pomer = pomer;
    m_vazan = stroj != nullptr;
    m_pMesic = mesic;
    CBoPomerMes* mes = pomerMes();
    m_pPrumer = mes ? mes->GetMzdaPlat() : nullptr;
    m_pPuvodni = mes ? mes->GetMzdaPlat2() : nullptr;
    if (!m_pPrumer) {
        obnovText(0);
        return;
    }
    const CBoMzdaS& p = *m_pPrumer;
    m_zadanTentoMesic = (p.informace & kPrumerTentoMesic) ? 1 : 0;
    m_zadan = (p.informace & kPrumerZadan) ? 1 : 0;
    const int stav = GetStav(m_pPrumer);
    if (stav >= 1 && stav <= 4)
        m_vypocteny = p.sazba / 100.0;
    if (stav >= 3)
        m_zadany = p.hodnota / 100.0;
    if (stav != 0)
        obnovText(stav);
    m_delkaKod = quint8(p.cislo_zdroj & 0xFF);
    m_zaklad = p.pocjed / 100.0;
    const bool vypocten = (p.informace & kPrumerVypocten) != 0;
    m_obdobiOd = ToDatum(vypocten ? p.cislo_stred : 0);
    m_obdobiDo = ToDatum(vypocten ? p.cislo_cinnost : 0);
    m_casMinut = qint32(p.cislo_zakazka);
    m_odpracDny = p.cislo_obj;
    m_novaMetoda = (p.informace & kPrumerNovaMetoda) ? 1 : 0;
    // Whole crowns both: the relation's adjustments of the quarter of the period's end, and
    // the part the computation used.
    m_upravaNekracena = m_obdobiDo.GetStatus() == COleDateTime::valid
                            ? m_pomer->SumPrumPlusCtvrtleti(GetObdobiDatumu(m_obdobiDo))
                            : 0;
    m_upravaPouzita = p.pocdal;
}

void CBoKPrumvydWiz::AfterLoad()
{
    CBoPomerMes* mes = pomerMes();
    if (!IsPomerVazan())
        return;
    m_pPrumer = mes ? mes->GetMzdaPlat() : nullptr;
    m_pPuvodni = mes ? mes->GetMzdaPlat2() : nullptr;
    // Only the text follows a typed average; the computed figures stay as loaded.
    obnovText(GetStav(m_pPrumer));
}

int CBoKPrumvydWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (!IsPomerVazan())
        return kChybaPomer;
    if (m_chybaImportu != 0)
        return m_chybaImportu;
    if (m_zpetVypocteny)
        return m_pStroj->CheckZrusPrumer(m_pomer, nullptr);
    return 0;
}

int CBoKPrumvydWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    if (!IsPomerVazan())
        return kChybaPomer;
    CBoMzdyStroj& stroj = *m_pStroj;
    if (m_zpetVypocteny) {
        stroj.ZrusPrumerPomeru(m_pomer, nullptr);
    } else if (m_prepocet440) {
        stroj.OdlozPrumer2(m_pomer, nullptr, true);
    } else if (m_zpetPuvodni) {
        stroj.ObnovPrumer2(m_pomer, nullptr, true);
    } else if (m_noveObdobi) {
        // The clerk confirmed a new decisive period: an entered average would keep the item
        // fixed at 0, so it is cancelled first and the new period computed.
        CBoPomerMes* mes = pomerMes();
        const CBoMzdaS* prumer = mes ? mes->GetMzdaPlat() : nullptr;
        if (prumer && (prumer->informace & kPrumerZadan))
            stroj.ZrusPrumerPomeru(m_pomer, nullptr);
        stroj.SetPrumerPravidlo(m_pomer, nullptr, m_noveObdobiKod, m_noveObdobiKod != 0, true);
    } else if (m_zadany >= 0.0) {
        stroj.SetPrumerPomeru(m_pomer, RoundToLong(m_zadany * 100.0), nullptr);
    }
    if (m_importZapvyd >= 0)
        stroj.SetZapVydelekPomeru(m_pomer, m_importZapvyd, nullptr);
    SetModified(false);
    return 0;
}

int CBoKPrumvydWiz::ClearResults()
{
    const bool vazan = IsPomerVazan();
    CBoMzdyStroj* stroj = m_pStroj;
    const CBoMzdyStroj::PomerPos pomer = m_pomer;
    CAoKontrolaData::ClearResults();
    SetDefaults();
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    if (!vazan || !pristup || !pristup->IsGuidedStep())
        return 0;
    // Cancelling the average step of a guided sequence: a new employee is kept and closed, a
    // new relation of an existing employee is removed again.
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

int CBoKPrumvydWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (controlId != kIdDelkaObdobi || !IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    for (int i = 0; i < kPocetDelek; ++i) {
        prvek->m_polozky.append(platform::tr(kTextDelkaPrvni + i));
        prvek->m_data.append(i);
    }
    return 1;
}

int CBoKPrumvydWiz::OnZadanyPrumer(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                   const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) != 0 && m_zadany >= 0.0)
        m_zadan = 1;
    return 0;
}

void CBoKPrumvydWiz::LoadFromVeta(const CAoVeta& vstup)
{
    SetDefaults();
    CAoVeta veta = vstup;
    CBoMzdyStroj& stroj = CBoCasovyStav::GetMzdyStroj();
    m_pStroj = &stroj;
    m_pomer = prumvydPomerVety(stroj, GetVetaPole(veta, 3));
    m_vazan = true;
    if (const QString& prumer = GetVetaPole(veta, 4); !prumer.isEmpty()) {
        if (const std::optional<qint64> hal = prumvydCeleCislo(prumer)) {
            m_zadany = double(*hal) / 100.0;
            m_zadan = 1;
        } else {
            m_chybaImportu = kChybaImportPrumer;
        }
    }
    if (const QString& zapvyd = GetVetaPole(veta, 5); !zapvyd.isEmpty()) {
        if (const std::optional<qint64> kc = prumvydCeleCislo(zapvyd))
            m_importZapvyd = *kc * 10000;
        else if (m_chybaImportu == 0)
            m_chybaImportu = kChybaImportZapvyd;
    }
}

int CBoKPrumvydWiz::ImportVeta(const CAoVeta& veta)
{
    LoadFromVeta(veta);
    int kod = Validate(1);
    if (kod == 0)
        kod = Save(1);
    if (IsPomerVazan()) {
        CBoMzdyStroj* stroj = m_pStroj;
        const CBoMzdyStroj::PomerPos pomer = m_pomer;
        SetDefaults();
        Init(stroj, pomer, nullptr);
    }
    return kod;
}

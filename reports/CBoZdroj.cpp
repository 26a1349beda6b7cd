/*
 * Gives report sources their common month state and decides which employee months they work on.
 * ProcessMonth stores the month context, the run flags and the engine, works out the month's first
 * and last day, and then applies the unit selection; ProcessMonthVyplaty and ProcessMonthPracMes
 * narrow that answer further. The remaining helpers read what was stored, so those that
 * dereference the context need SetKontext, or a context in the parameters, first. The data access
 * comes from the period state and may be null, which its users check.
 */
#include "reports/CBoZdroj.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoUtvaryInfo.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/UcetniRows.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CBoExport.h"

#include <algorithm>
#include <limits>

namespace {

// Kinds of the organisational-unit selection.
constexpr qint32 kZdrojVyberStredisko = 4;
constexpr qint32 kZdrojVyberZakazka = 5;
constexpr qint32 kZdrojVyberCinnost = 6;
constexpr qint32 kZdrojVyberDivize = 51;
constexpr qint32 kZdrojVyberZdroj = 60;
constexpr qint32 kZdrojVyberZeme = 62;

} // namespace

CBoZdroj::CBoZdroj(CDBSestavy* sestavy, const CAoZdrojParam& param)
    : m_param(param), m_sestavy(sestavy)
{
    // The days are explicitly null until the first ProcessMonth sets them.
    m_posledniDen.SetStatus(COleDateTime::null);
    m_prvniDen.SetStatus(COleDateTime::null);
    m_datumNavic.SetStatus(COleDateTime::null);
    m_navesti.SetZdroj(this);
    // The source keeps its own copy: the run's may go first.
    if (m_param.kontext)
        SetKontext(*m_param.kontext);
    // Cleared so that GetParam does not hand out a pointer to a context that may be gone;
    // m_kontext is the one to use from here on.
    m_param.kontext = nullptr;
    if (m_param.stav)
        m_data = CBoMesicKontext::VUziti(*m_param.stav).GetData<CDaoZulpasDataPrihlaseni>();
    // The state of the report's data code is reset with a null date and zeros, which needs the
    // data access; without a period state nothing is reset.
    if (m_data && m_param.typ_lst != kTypBezStavu) {
        COleDateTime prazdne;
        prazdne.SetStatus(COleDateTime::null);
        m_data->UpdateStavDat(m_param.kod_data, prazdne, 0, 0, 0);
    }
}

CBoZdroj::~CBoZdroj() = default;

void CBoZdroj::SetExport(std::unique_ptr<CBoExport> zapisovac)
{
    m_export = std::move(zapisovac);
}

void CBoZdroj::Init(const CAoSestParam* definice)
{
    Q_UNUSED(definice);
}

void CBoZdroj::BeginPracovnik(qint32 argument)
{
    Q_UNUSED(argument);
}

void CBoZdroj::SetKontext(const CBoMesicKontext& kontext)
{
    // Assigning into the existing object keeps its address, so a reference got earlier from
    // GetKontext stays valid and shows the new month.
    if (m_kontext)
        *m_kontext = kontext;
    else
        m_kontext = std::make_unique<CBoMesicKontext>(kontext);
}

CBoMzdyStroj* CBoZdroj::GetStrojBehu() const
{
    // ProcessMonth sets m_stroj and nothing here clears it, so after the first month it wins over
    // the engine of a context handed later through SetKontext alone.
    if (m_stroj)
        return m_stroj;
    return m_kontext ? &m_kontext->GetCasovyStav().GetMzdyStrojRef() : nullptr;
}

CAoObdobi CBoZdroj::GetObdobiBehu() const
{
    return m_kontext ? m_kontext->GetObdobi() : CAoObdobi();
}

const CBoSlozkyStav& CBoZdroj::GetSlozkyBehu() const
{
    return GetKontext().GetSlozkyStav();
}

void CBoZdroj::LoadUcetniOsnovaBehu()
{
    // Only the data access is checked: a context must have been handed before this call, since
    // GetKontext dereferences it.
    if (!m_data)
        return;
    CDaoUcty md;
    CDaoUcty dal;
    m_data->LoadUcetniOsnova(GetKontext().GetFirmaId(), md, dal);
    CBoSlozkyStav& katalog = GetKontext().GetSlozkyStav();
    // The first map fills account slot 1 and the second slot 2 of each component; a code found in
    // neither map is not touched.
    for (const auto& [kod, ucet] : md)
        katalog.SetUcet(kod, 1, ucet);
    for (const auto& [kod, ucet] : dal)
        katalog.SetUcet(kod, 2, ucet);
}

const CBoSlozkyStav* CBoZdroj::FindSlozkyBehu() const
{
    return m_kontext ? &m_kontext->GetSlozkyStav() : nullptr;
}

// All the month's fields are stored before the answer is worked out, so they describe this month
// even when the result is false.
bool CBoZdroj::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                            qint32 cast1, qint32 cast2)
{
    SetKontext(kontext);
    m_argument = argument;
    m_zalohy = zalohy;
    m_cast1 = cast1;
    m_cast2 = cast2;
    // A plain pointer into the caller's period state, kept after the call returns, so the engine
    // has to outlive its use here.
    m_stroj = &kontext.GetCasovyStav().GetMzdyStrojRef();
    const CAoObdobi obdobi = kontext.GetObdobi();
    // Every source is handed every month of every employee: the month's length comes from the
    // calendar the dates use, without a date of Qt's made for it. A month the dates cannot hold
    // gives invalid days with any length.
    const auto dnyMesice = [&obdobi] {
        const int dny = GetPocetDnuMesice(obdobi.rok, obdobi.mesic);
        return DnyMesice{obdobi.rok, COleDateTime(obdobi.rok, obdobi.mesic, 1, 0, 0, 0),
                         COleDateTime(obdobi.rok, obdobi.mesic, dny, 0, 0, 0)};
    };
    // Slots are indexed by month and checked by year: March 2024 fills slot 2 with days 1 and 31,
    // and March 2025 replaces it. Year 0 must not come this way, because it would match a slot not
    // filled yet and give its unset days.
    if (obdobi.mesic >= 1 && obdobi.mesic <= 12 && obdobi.rok != 0) {
        DnyMesice& mesic = m_dnyMesicu[obdobi.mesic - 1];
        if (mesic.rok != obdobi.rok)
            mesic = dnyMesice();
        m_prvniDen = mesic.prvni;
        m_posledniDen = mesic.posledni;
    } else {
        const DnyMesice mesic = dnyMesice();
        m_prvniDen = mesic.prvni;
        m_posledniDen = mesic.posledni;
    }
    // Stays 0 while the engine is closed: the flag tells of an open employee without assignments,
    // not of a missing employee.
    m_bezDat = 0;
    if (m_stroj && m_stroj->IsOtevren()) {
        // Any assignment item counts, the pension and life-insurance split too: a month whose
        // department and accounting items were removed still holds the employee's data.
        const CBoPracMes* mesic = m_stroj->GetPracMes(false, nullptr, false);
        if (!mesic || mesic->m_zarazeni.empty())
            m_bezDat = 1;
    }
    if (m_zruseno == 1)
        return false;
    return m_filtrJednotek == 0 || MatchesVyberJednotek(argument);
}

bool CBoZdroj::ProcessMonthVyplaty(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                   qint32 cast1, qint32 cast2)
{
    // The qualified call bypasses virtual dispatch, so an override of ProcessMonth can call this
    // method without recursing into itself.
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return false;
    const bool priznak = m_stroj->IsVyplataPriznak();
    // With cast1 = 1 and cast2 = 0 a month with the flag passes and one without it is refused;
    // with both 0 no month passes, with both set each does.
    return !((cast1 == 0 && priznak) || (cast2 == 0 && !priznak));
}

CBoPracMes* CBoZdroj::ProcessMonthPracMes(const CBoMesicKontext& kontext, qint32 argument,
                                          qint32 zalohy, qint32 cast1, qint32 cast2, bool vyplaty)
{
    const bool mesic = vyplaty ? ProcessMonthVyplaty(kontext, argument, zalohy, cast1, cast2)
                               : CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2);
    // The engine is tested again because the plain step, unlike the payout one, can return true
    // with the engine closed.
    if (!mesic || !m_stroj || !m_stroj->IsOtevren())
        return nullptr;
    return m_stroj->GetPracMes();
}

void CBoZdroj::Finish()
{
    // Stays set until ClearHotovo is called.
    m_hotovo = 1;
}

void CBoZdroj::FlushData() {}

bool CBoZdroj::CheckVyberJednotek()
{
    // Repeats the unit test of ProcessMonth with the argument stored there, so it is meaningful
    // only after a month was handed.
    return m_filtrJednotek == 0 || MatchesVyberJednotek(m_argument);
}

bool CBoZdroj::MatchesVyberJednotek(qint32 argument)
{
    Q_UNUSED(argument);
    const std::vector<qint32>* vyber = m_param.vyberJednotek;
    // A selection needs its kind and at least one value; a shorter list, or a closed engine,
    // restricts nothing and lets the month through.
    if (!m_stroj || !m_stroj->IsOtevren() || !vyber || vyber->size() < 2)
        return true;
    // The kind is in the low 16 bits of the first entry: 0x10005 gives 5, the job order.
    const qint32 druh = (*vyber)[0] & 0xFFFF;
    const CBoPracMes* mesic = m_stroj->GetPracMes(false, nullptr, false);
    // Without an employee month these zeros are what gets compared with the selection.
    qint32 utvar = 0;
    quint32 zdroj = 0;
    qint32 stred = 0;
    qint32 cinnost = 0;
    quint32 zakazka = 0;
    if (mesic) {
        mesic->GetZarazeniUtvar(utvar);
        mesic->GetZarazeniUcetHodnoty(zdroj, stred, cinnost, zakazka);
    }
    const CAoUtvaryInfo* infoUtvaru = m_data ? m_data->FindUtvar(utvar) : nullptr;
    // The department is the value for kinds the switch does not name.
    qint32 hodnota = utvar;
    switch (druh) {
    case kZdrojVyberStredisko:
        hodnota = stred;
        break;
    case kZdrojVyberZakazka:
        hodnota = static_cast<qint32>(zakazka);
        break;
    case kZdrojVyberCinnost:
        hodnota = cinnost;
        break;
    case kZdrojVyberDivize:
        // The division is not read from the assignment but derived from its cost centre, and is 0
        // without the data access.
        hodnota = m_data ? m_data->GetDivizeIdProStred(stred) : 0;
        break;
    case kZdrojVyberZdroj:
        hodnota = static_cast<qint32>(zdroj);
        // An assignment without a cost source of its own takes the one of its department, when
        // that is known.
        if (hodnota == 0 && infoUtvaru)
            hodnota = infoUtvaru->zdroj_id;
        break;
    case kZdrojVyberZeme:
        hodnota = infoUtvaru ? infoUtvaru->zeme_cislo : 0;
        break;
    default:
        break;
    }
    return IsHodnotaVybrana(hodnota);
}

CAoZarazeniUcet CBoZdroj::GetZarazeniUcet(CBoMzdyStroj& stroj)
{
    CAoZarazeniUcet zarazeni;
    const CBoPracMes* mesic = stroj.IsOtevren() ? stroj.GetPracMes(false, nullptr, false) : nullptr;
    if (!mesic)
        return zarazeni;
    // The engine's call fills unsigned variables for these two values, while the result holds
    // signed ones, hence the locals and the casts below.
    quint32 zdroj = 0;
    quint32 zakazka = 0;
    mesic->GetZarazeniUcetHodnoty(zdroj, zarazeni.stred, zarazeni.cinnost, zakazka);
    zarazeni.zdroj = static_cast<qint32>(zdroj);
    zarazeni.zakazka = static_cast<qint32>(zakazka);
    return zarazeni;
}

CAoZarazeniUcet CBoZdroj::GetPomerZarazeni(CBoMzdyStroj& stroj, quint16 cisloPp)
{
    CAoZarazeniUcet zarazeni;
    const CBoPracMes* mesic = stroj.IsOtevren() ? stroj.GetPracMes(false, nullptr, false) : nullptr;
    if (!mesic)
        return zarazeni;
    quint32 zdroj = 0;
    quint32 zakazka = 0;
    // Differs from GetZarazeniUcet in asking for the relation numbered cisloPp; a closed engine or
    // a missing month likewise gives zeros.
    mesic->GetPomerUvazekCislo(cisloPp, zdroj, zarazeni.stred, zarazeni.cinnost, zakazka);
    zarazeni.zdroj = static_cast<qint32>(zdroj);
    zarazeni.zakazka = static_cast<qint32>(zakazka);
    return zarazeni;
}

QString CBoZdroj::FormatCastkaRok(quint16 rok, qint64 halere)
{
    // The range test makes the narrowing lossless: up to 2147483647 hundredths, that is
    // 21474836.47, the 32-bit formatter is used.
    if (halere >= std::numeric_limits<qint32>::min() &&
        halere <= std::numeric_limits<qint32>::max()) {
        const auto castka = static_cast<qint32>(halere);
        return rok == 2008 ? FormatCastkaHal2(castka) : FormatCastkaHal(castka);
    }
    // Beyond 32 bits only sums, which are not negative.
    return rok == 2008 ? FormatCastkaHal2Int64(halere) : FormatCastkaHalInt64(halere);
}

int CBoZdroj::GetPocetMesicu(qint32 kod) const
{
    const CAoObdobi& od = m_param.obdobi_od;
    const CAoObdobi& po = m_param.obdobi_do;
    const int v = kod & 0xFFFF;
    // Both end months count, hence the added 1: January to March of one year is a difference of 2
    // and gives 3.
    if (v == 0)
        return po.GetRozdilMesicu(od) + 1;
    int dolni = v;
    int horni = v;
    switch (v) {
    case 20:
        dolni = 1;
        horni = 12;
        break;
    case 21:
        dolni = 1;
        horni = 6;
        break;
    case 22:
        dolni = 7;
        horni = 12;
        break;
    case 25:
    case 26:
    case 27:
    case 28:
        // Code 26 gives (26 - 25) * 3 + 1 = 4 and so the months 4 to 6.
        dolni = (v - 25) * 3 + 1;
        horni = dolni + 2;
        break;
    default:
        break;
    }
    // Moves a month outside the sub-period to its nearer end. For February to December of one year
    // and code 26 the ends become 4 and 6, and the result is 6 - 4 + 1 = 3.
    const auto omezit = [&](int mesic) { return std::max(std::min(mesic, horni), dolni); };
    return (po.rok - od.rok) * 12 + omezit(po.mesic) - omezit(od.mesic) + 1;
}

QString CBoZdroj::FormatMesice(quint16 maska)
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::FormatMesice(maska);
}

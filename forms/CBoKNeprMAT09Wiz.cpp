/*
 * Extends the shared absence controller with the date of birth and the benefit period in weeks.
 * The weeks are not kept in the interval: AfterLoad derives them from the calendar days, and
 * ZmenTydny turns them back into days through the shared length operation. An import runs start,
 * document number and costs in that order and stops at the first error.
 */
#include "forms/CBoKNeprMAT09Wiz.h"

#include "common/Datum.h"
#include "common/VetaPole.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/ImportDnu09.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/KontrolaText.h"
#include "forms/Nepr09Spolecne.h"
#include "payroll/core/CBoInterval09.h"
#include "platform/COleDateTimeInline.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

namespace {

constexpr int kMatTextPocetDnu = 5441;
constexpr int kMatTextTydnu = 5442;

// The benefit periods the weeks combo offers.
constexpr quint16 kMatTydny[] = {14, 22, 28, 31, 37};

// The weeks a benefit period of this many days shows: 14, 22 and 28 weeks always; 31 and 37
// weeks only for a start before 2008 (or none), when these periods were still granted.
quint16 tydnyMaterskeZDnu(quint16 dny, const COleDateTime& zacatek)
{
    // Just these exact lengths match: 98 days give 14 weeks, but 100 days give 0, the value of the
    // plain day-count item.
    switch (dny) {
    case 98:
    case 154:
    case 196:
        return dny / 7;
    case 217:
    case 259:
        // 259 days give 37 weeks for a start in 2007 and 0 for one in 2010.
        return !nepr09::IsPlatne(zacatek) || zacatek.GetYear() < 2008 ? dny / 7 : 0;
    default:
        return 0;
    }
}

} // namespace

CBoKNeprMAT09Wiz::CBoKNeprMAT09Wiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : CBoKNepr09Zaklad(vlastnik, id, param), m_datumPorodu(InitDatumNull())
{
    CBoKNeprMAT09Wiz::SetDefaults();
}

void CBoKNeprMAT09Wiz::SetDefaults()
{
    ResetSpolecne();
    m_datumPorodu = InitDatumNull();
    m_tydny = 0;
}

void CBoKNeprMAT09Wiz::AfterLoad()
{
    if (!m_interval)
        return;
    NactiSpolecne();
    m_datumPorodu = m_interval->GetDatumPorodu();
    // Comes after NactiSpolecne, which fills the days and the start date it is worked out from.
    m_tydny = tydnyMaterskeZDnu(m_kalendarniDny, m_datumOd);
}

int CBoKNeprMAT09Wiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (nepr09::NaplnNaklady(GetKontext(), okno, controlId, m_zdroj, m_stredisko, m_cinnost,
                             m_zakazka))
        return 1;
    if (controlId != nepr09::kIdTydny || !IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that already has items is left alone, so repeated calls do not double them.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    sink.AddText(kMatTextPocetDnu, 0);
    for (const quint16 tydny : kMatTydny)
        sink.AddItem(platform::formatPrintf(platform::tr(kMatTextTydnu), {qint64(tydny)}), tydny);
    return 1;
}

int CBoKNeprMAT09Wiz::ZmenDatumPorodu(const COleDateTime& datum)
{
    m_datumPorodu = datum;
    return m_interval ? m_interval->SetDatumPorodu(datum) : nepr09::kChybaBezIntervalu;
}

int CBoKNeprMAT09Wiz::ZmenTydny(quint16 tydny)
{
    m_tydny = tydny;
    if (tydny == 0)
        return 0;
    // 28 weeks become 196 days. An unchanged length is not handed over again, and a start still
    // waiting for its end gets its continuation decided on this path too.
    return ZmenKalendarniDny(quint16(tydny * 7));
}

int CBoKNeprMAT09Wiz::ImportInterval(const CAoVeta& veta)
{
    int vysledek = 0;
    if (!ImportZacatek(veta, vysledek))
        return vysledek;
    // ImportDoklad and ImportNaklady use the interval untested, which the successful ImportZacatek
    // above allows.
    if (vysledek = ImportDoklad(veta); IsKodChyba(vysledek))
        return vysledek;
    return ImportNaklady(veta);
}

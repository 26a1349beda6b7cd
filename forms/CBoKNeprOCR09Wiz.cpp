/*
 * Keeps one care absence in step between the entry form or an import record and the payroll
 * engine's interval. The change operations and the import store a value in a field and pass it to
 * the interval, whose result code goes back to the caller. AfterLoad runs the other way and
 * refills the fields, so it has an effect only once an interval is attached. The care type travels
 * as the interval's rate.
 */
#include "forms/CBoKNeprOCR09Wiz.h"

#include "common/Datum.h"
#include "common/VetaPole.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/ImportDnu09.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/KontrolaText.h"
#include "forms/Nepr09Spolecne.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoInterval09.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

namespace {

constexpr int kOcrTextNespecifikovano = 9530;
constexpr int kOcrTextDavky = 9536;
constexpr int kOcrTextNeplacene = 9537;

// The interval keeps the care type as its rate, with all bits set for none.
constexpr quint32 kOcrBezSazby = 0xFFFFFFFFu;

} // namespace

CBoKNeprOCR09Wiz::CBoKNeprOCR09Wiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : CBoKNepr09Zaklad(vlastnik, id, param)
{
    CBoKNeprOCR09Wiz::SetDefaults();
}

bool CBoKNeprOCR09Wiz::IsTypOcr(qint32 typ)
{
    return typ == kTypNespecifikovano || typ == kTypDavky || typ == kTypNeplacene;
}

void CBoKNeprOCR09Wiz::SetDefaults()
{
    ResetSpolecne();
    m_osamely = 0;
    m_dnyPred = 0;
    m_typOcr = kTypNespecifikovano;
}

void CBoKNeprOCR09Wiz::AfterLoad()
{
    if (!m_interval)
        return;
    NactiSpolecne();
    const CBoInterval09& i = *m_interval;
    m_dnyPred = i.m_predKalDny;
    m_osamely = i.m_osamely ? 1 : 0;
    // The rate counts only when it was entered: 6000 then reads as drawing the benefit and 0 as
    // unpaid, while without the flag the type is -1 whatever m_sazba holds.
    m_typOcr = i.m_sazbaZadana ? qint32(i.m_sazba) : kTypNespecifikovano;
}

int CBoKNeprOCR09Wiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (nepr09::NaplnNaklady(GetKontext(), okno, controlId, m_zdroj, m_stredisko, m_cinnost,
                             m_zakazka))
        return 1;
    // The type list is filled just for an interval of this care method, and once: a list that
    // already has items is left alone, so a repeated call adds no duplicates.
    if (controlId != nepr09::kIdTyp || !IsWindowValid(okno) || !m_interval ||
        m_interval->GetMetoda() != Vypocet::INT_OCR07_MINZK)
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    sink.AddText(kOcrTextNespecifikovano, quint32(kTypNespecifikovano));
    sink.AddText(kOcrTextDavky, quint32(kTypDavky));
    sink.AddText(kOcrTextNeplacene, quint32(kTypNeplacene));
    return 1;
}

int CBoKNeprOCR09Wiz::ZmenDnyPred(quint16 dny)
{
    m_dnyPred = dny;
    return m_interval ? m_interval->SetPredKalDny(dny) : nepr09::kChybaBezIntervalu;
}

int CBoKNeprOCR09Wiz::ZmenOsamely(bool priznak)
{
    m_osamely = priznak ? 1 : 0;
    return m_interval ? m_interval->SetOsamely(priznak) : nepr09::kChybaBezIntervalu;
}

int CBoKNeprOCR09Wiz::ZmenTypOcr(qint32 typ)
{
    if (!IsTypOcr(typ))
        return kChybaTypOcr;
    m_typOcr = typ;
    return PredejTypOcr();
}

int CBoKNeprOCR09Wiz::PredejTypOcr()
{
    if (!m_interval)
        return nepr09::kChybaBezIntervalu;
    // Type 0 is a real rate and must stay apart from no rate at all: 0 goes over as 0, 6000 as
    // 6000, and just -1 becomes the value with all bits set.
    return m_interval->SetSazba(m_typOcr == kTypNespecifikovano ? kOcrBezSazby : quint32(m_typOcr));
}

int CBoKNeprOCR09Wiz::ImportInterval(const CAoVeta& veta)
{
    int vysledek = 0;
    if (!ImportZacatek(veta, vysledek))
        return vysledek;
    if (vysledek = ImportDoklad(veta); IsKodChyba(vysledek))
        return vysledek;
    // A record without the field keeps the care type as it was.
    qint32 typ = m_typOcr;
    GetVetaPoleLong(typ, veta, 11, nullptr, kTypNespecifikovano);
    if (!IsTypOcr(typ))
        return kChybaTypOcr;
    m_typOcr = typ;
    if (vysledek = PredejTypOcr(); IsKodChyba(vysledek))
        return vysledek;
    return ImportNaklady(veta);
}

/*
 * Chooses which set of tariff tables applies to a period and reads amounts, minimums and grades
 * from it. There is a current set, a next set and numbered history sets; an index maps month, type
 * and level to a history number, with 0 meaning no tariff. Every choice of a set runs through
 * stav, which relies on the bounds given to SetObdobi. Above it, GetInfoPresne looks for the table
 * of the exact level, and the value getters mostly fall back to the level 0 table, adding the
 * computed increase where amounts are concerned. Texts are kept apart by table identifier and
 * serve the combos and labels.
 */
#include "payroll/base/CBoTTarifStav.h"

#include "common/CAoObdobiInline.h"
#include "common/CBoObdobiVUziti.h"
#include "common/CItemSink.h"
#include "payroll/base/TarifKody.h"
#include "platform/PrintfFormat.h"

namespace {

constexpr int kNezadano = 5841; // "<nezad.>"
constexpr int kNejvyssiStupen = 16;
constexpr quint8 kNejvyssiTyp = 6;

} // namespace

// The index and the history are emptied together, since an index number left behind would point at
// a set that is gone. The period bounds are kept.
void CBoTTarifStav::Reset()
{
    m_texty.clear();
    m_current.Clear();
    m_next.Clear();
    m_historieIndex.clear();
    m_historie.clear();
}

void CBoTTarifStav::SetObdobi(const CAoObdobi& aktualni, const CAoObdobi& nejstarsi)
{
    m_aktualni = aktualni;
    m_nejstarsi = nejstarsi;
}

void CBoTTarifStav::AddText(qint16 tridaId, const QString& nazev, const QString& stupen)
{
    // The first text of an identifier wins; try_emplace ignores a later one.
    m_texty.try_emplace(tridaId, nazev, stupen);
}

void CBoTTarifStav::SetCurrent(const CDaoTarifRadek& radek)
{
    m_current.Set(radek.tridaId, radek.varianta, radek.typ, radek.hodnoty);
}

void CBoTTarifStav::SetNext(const CDaoTarifRadek& radek)
{
    m_next.Set(radek.tridaId, radek.varianta, radek.typ, radek.hodnoty);
}

quint32 CBoTTarifStav::klicHistorie(const CAoObdobi& obdobi, quint8 typ, quint8 uroven)
{
    // Type and level take one byte each below the period code, so type 2 with level 5 adds 517 and
    // combinations within a month cannot collide.
    return quint32(GetObdobiKod(obdobi)) * 65536 + quint32(typ) * 256 + uroven;
}

template <class Akce>
void CBoTTarifStav::proMesice(const CAoObdobi& od, const CAoObdobi& do_, Akce&& akce) const
{
    // Both end months are included; when the first lies after the last, nothing is called.
    for (CAoObdobi mesic = od; !mesic.IsAfter(do_); mesic.Next())
        akce(mesic);
}

// Adds an empty set and points the months at it; the returned number is what SetHistory needs to
// fill it. Numbers start at 1 because 0 is the no-tariff mark. A month indexed earlier for the
// same type and level is redirected to the new set.
int CBoTTarifStav::AddHistory(quint8 typ, quint8 uroven, const CAoObdobi& od, const CAoObdobi& do_)
{
    m_historie.emplace_back();
    const quint32 n = quint32(m_historie.size());
    proMesice(od, do_, [&](const CAoObdobi& mesic) {
        m_historieIndex[klicHistorie(mesic, typ, uroven)] = n;
    });
    return int(n);
}

void CBoTTarifStav::SetHistory(int n, const CDaoTarifRadek& radek)
{
    Q_ASSERT(n >= 1 && n <= int(m_historie.size()));
    // The assertion vanishes in release builds, so the range is checked again before the number is
    // used as an index.
    if (n < 1 || n > int(m_historie.size()))
        return;
    m_historie[n - 1].Set(radek.tridaId, radek.varianta, radek.typ, radek.hodnoty);
}

void CBoTTarifStav::MarkNoTariff(quint8 typ, quint8 uroven, const CAoObdobi& od,
                                 const CAoObdobi& do_)
{
    proMesice(od, do_, [&](const CAoObdobi& mesic) {
        // Overwrites any history number of the month. The set itself stays in the history, so the
        // numbers of the other sets remain valid.
        m_historieIndex[klicHistorie(mesic, typ, uroven)] = 0;
    });
}

void CBoTTarifStav::UnmarkNoTariff(quint8 typ, quint8 uroven, const CAoObdobi& od,
                                   const CAoObdobi& do_)
{
    proMesice(od, do_, [&](const CAoObdobi& mesic) {
        const auto it = m_historieIndex.find(klicHistorie(mesic, typ, uroven));
        // Only marks are removed, never a reference to a history set. An unmarked month has no
        // entry afterwards and so reads the current set, even if it had a history set before it
        // was marked.
        if (it != m_historieIndex.end() && it->second == 0)
            m_historieIndex.erase(it);
    });
}

const CAoTTarifStav* CBoTTarifStav::stav(const CAoObdobi& obdobi, quint8 typ, quint8 uroven,
                                         qint16 tridaId, bool jenSTabulkou) const
{
    // The order matters: the bounds are settled first, so the index decides only for months from
    // the oldest one up to the month before the current one.
    if (obdobi.IsBefore(m_nejstarsi))
        return nullptr;
    if (obdobi.IsAfter(m_aktualni))
        return &m_next;
    if (obdobi.IsEqual(m_aktualni))
        return &m_current;
    const auto it = m_historieIndex.find(klicHistorie(obdobi, typ, uroven));
    // No entry means no differing history is known, so the current set applies; an entry of 0
    // means there is no tariff at all.
    if (it == m_historieIndex.end())
        return &m_current;
    if (it->second == 0)
        return nullptr;
    const CAoTTarifStav& historie = m_historie[it->second - 1];
    // A history set may lack the wanted table. A search for a particular table then goes on to the
    // current set, while GetStavObdobi gets the history set as it is.
    if (jenSTabulkou && !historie.Find(tridaId, uroven))
        return &m_current;
    return &historie;
}

const CAoTTarifStav* CBoTTarifStav::GetStavObdobi(const CAoObdobi& obdobi, quint8 typ,
                                                  quint8 uroven) const
{
    return stav(obdobi, typ, uroven, 0, false);
}

const CAoTTarifStav* CBoTTarifStav::GetStavTabulky(const CAoObdobi& obdobi, qint16 tridaId,
                                                   quint8 uroven) const
{
    return stav(obdobi, GetTridaTyp(quint16(tridaId)), uroven, tridaId, true);
}

const CAoTTarifStav* CBoTTarifStav::GetStav(quint8 typ, quint8 uroven) const
{
    // Without a period source the current period is used.
    return GetStavObdobi(m_pObdobi ? m_pObdobi->GetObdobiVUziti() : m_aktualni, typ, uroven);
}

const CAoTTarifInfo* CBoTTarifStav::GetInfoPresne(const CAoObdobi& obdobi, qint16 tridaId,
                                                  quint8 uroven) const
{
    const CAoTTarifStav* sada = GetStavTabulky(obdobi, tridaId, uroven);
    return sada ? sada->Find(tridaId, uroven) : nullptr;
}

const CAoTTarifInfo* CBoTTarifStav::GetInfo(const CAoObdobi& obdobi, qint16 tridaId,
                                            quint8 uroven) const
{
    if (const CAoTTarifInfo* presne = GetInfoPresne(obdobi, tridaId, uroven))
        return presne;
    // The level 0 table is looked up under its own index key, so a no-tariff mark on the requested
    // level does not block it.
    return GetInfoPresne(obdobi, tridaId, 0);
}

bool CBoTTarifStav::HasZvyseni(const CAoObdobi& obdobi, quint8 typ, quint8 uroven) const
{
    const CAoTTarifStav* sada = GetStavObdobi(obdobi, typ, uroven);
    if (!sada)
        return false;
    for (const auto& [klic, info] : sada->GetTabulky()) {
        // The chosen set can also hold tables of other types and levels, so both are compared.
        if (klic.second == uroven && info.GetTyp() == typ)
            return true;
    }
    return false;
}

qint32 CBoTTarifStav::GetTarif(const CAoObdobi& obdobi, qint16 tridaId, quint8 uroven,
                               int stupen) const
{
    if (const CAoTTarifInfo* presne = GetInfoPresne(obdobi, tridaId, uroven))
        return presne->GetStupen(stupen);
    // No table of its own for the level: with a base grade of 18000, a highest grade of 20000 and
    // level 5, the result is 18000 + 1000 = 19000.
    if (const CAoTTarifInfo* zaklad = GetInfoPresne(obdobi, tridaId, 0))
        return zaklad->GetStupenSeZvysenim(stupen, uroven);
    return 0;
}

qint32 CBoTTarifStav::GetMinimMes(const CAoObdobi& obdobi, qint16 tridaId, quint8 uroven) const
{
    // A minimum taken from the level 0 table is passed on as it stands, without an increase.
    const CAoTTarifInfo* info = GetInfo(obdobi, tridaId, uroven);
    return info ? info->GetMinimMes() : 0;
}

qint32 CBoTTarifStav::GetMinimHod(const CAoObdobi& obdobi, qint16 tridaId, quint8 uroven) const
{
    const CAoTTarifInfo* info = GetInfo(obdobi, tridaId, uroven);
    return info ? info->GetMinimHod() : 0;
}

qint32 CBoTTarifStav::GetNejvyssi(const CAoObdobi& obdobi, qint16 tridaId, quint8 uroven) const
{
    if (const CAoTTarifInfo* presne = GetInfoPresne(obdobi, tridaId, uroven))
        return presne->GetNejvyssi();
    // The same rule as in GetTarif, applied to the top grade: 20000 at level 5 gives 21000.
    if (const CAoTTarifInfo* zaklad = GetInfoPresne(obdobi, tridaId, 0))
        return zaklad->GetNejvyssi() + zaklad->GetZvyseni(quint16(uroven * 100));
    return 0;
}

qint32 CBoTTarifStav::GetZvyseni(const CAoObdobi& obdobi, qint16 tridaId, quint8 uroven) const
{
    // Computed from the level 0 table even when the level has a table of its own.
    const CAoTTarifInfo* zaklad = GetInfoPresne(obdobi, tridaId, 0);
    return zaklad ? zaklad->GetZvyseni(quint16(uroven * 100)) : 0;
}

int CBoTTarifStav::GetStupenProPraxi(const CAoObdobi& obdobi, qint16 tridaId, quint8 uroven,
                                     qint8 roky) const
{
    const CAoTTarifInfo* info = GetInfo(obdobi, tridaId, uroven);
    // Without a table the answer is grade 1, the same default the table gives when no grade
    // qualifies.
    return info ? info->GetStupenProPraxi(roky) : 1;
}

bool CBoTTarifStav::HasText(qint16 tridaId) const
{
    return m_texty.contains(tridaId);
}

const CAoTTarifText* CBoTTarifStav::GetText(qint16 tridaId) const
{
    const auto it = m_texty.find(tridaId);
    return it == m_texty.end() ? nullptr : &it->second;
}

const CAoTTarifText* CBoTTarifStav::GetTextLibovolnyTyp(qint16 tridaId) const
{
    if (const CAoTTarifText* text = GetText(tridaId))
        return text;
    const quint8 cislo = GetTridaCislo(quint16(tridaId));
    // The same table number is tried under each type from 0 up, and the first text found is taken.
    for (quint8 typ = 0; typ <= kNejvyssiTyp; ++typ) {
        if (const CAoTTarifText* text = GetText(qint16(MakeTridaId(cislo, typ))))
            return text;
    }
    return nullptr;
}

quint8 CBoTTarifStav::FindCisloTabulky(const QString& nazev, quint8 typ) const
{
    for (const auto& [tridaId, text] : m_texty) {
        if (GetTridaTyp(quint16(tridaId)) == typ && text.nazev == nazev)
            return GetTridaCislo(quint16(tridaId));
    }
    return 0;
}

void CBoTTarifStav::FillTabulkyCombo(CItemSink* combo, quint8 typ, bool prvni) const
{
    if (prvni)
        AddComboItemIdWord(combo, kNezadano, 0);
    for (const auto& [tridaId, text] : m_texty) {
        if (GetTridaTyp(quint16(tridaId)) == typ)
            AddComboItemTextWord(combo, text.nazev, quint16(tridaId));
    }
}

void CBoTTarifStav::FillStupneCombo(CItemSink* combo, const CAoObdobi& obdobi, qint16 tridaId,
                                    quint8 uroven, bool sNavestim) const
{
    // Without a text GetStupenText would return empty labels, so nothing is added.
    if (!HasText(tridaId))
        return;
    for (int stupen = 1; stupen <= kNejvyssiStupen; ++stupen) {
        if (GetTarif(obdobi, tridaId, uroven, stupen) != 0)
            AddComboItemTextWord(combo, GetStupenText(tridaId, stupen, sNavestim), quint16(stupen));
    }
}

QString CBoTTarifStav::GetStupenText(qint16 tridaId, int stupen, bool sNavestim) const
{
    const CAoTTarifText* text = GetText(tridaId);
    if (!text)
        return {};
    // Grades print with at least two digits: grade 3 is "03", after the table's grade label and a
    // colon if requested.
    if (sNavestim)
        return platform::formatPrintf(u"%s: %2.2i", {text->stupen, qint64(stupen)});
    return platform::formatPrintf(u"%2.2i", {qint64(stupen)});
}

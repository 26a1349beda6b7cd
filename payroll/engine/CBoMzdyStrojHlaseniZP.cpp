/*
 * Keeps the open employee's list of insurer reports and answers from it whether, and by which
 * report, the employee is registered on a given day. Every registration query ends in one walk
 * that replays the reports in order, so the list itself is the only state and no result is stored.
 * Adding a report gives it a number where it has none and keeps the list in number order; deleting
 * one computes the month again. The pointers and references handed out lead into that list and end
 * with the report they name.
 */
#include "common/CAoObdobiInline.h"
#include "common/CZuFormat.h"
#include "common/RodneCislo.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/rules/RodneCisloKlice.h"

#include <QVariant>
#include <algorithm>
#include <set>
#include <vector>

namespace {

// The walk of the registration look-ups: `pojistovna` 0 for every insurer, `druh` 0 for the
// registration kinds 6 and 7.
const CAoHlaseniZPS* hlaseniZPStav(const CBoMzdyStroj::HlaseniZP& seznam, qint32 pojistovna,
                                   const COleDateTime& den, quint8 druh, bool bezZrusenych)
{
    // Pointers are sorted instead of reports, so the stored list keeps its number order and the
    // result still points at the caller's own element.
    std::vector<const CAoHlaseniZPS*> poradi;
    poradi.reserve(seznam.size());
    for (const CAoHlaseniZPS& h : seznam)
        poradi.push_back(&h);
    // Of two reports where neither is after the other, the one later in the list is replayed later
    // and so has the last word.
    std::stable_sort(poradi.begin(), poradi.end(),
                     [](const CAoHlaseniZPS* a, const CAoHlaseniZPS* b) { return b->IsAfter(*a); });

    const bool denPlatny = den.GetStatus() == COleDateTime::valid;
    const CAoHlaseniZPS* platna = nullptr;
    for (const CAoHlaseniZPS* h : poradi) {
        const quint8 faze = h->GetFaze();
        if (faze != 1 && faze != 2)
            continue;
        const bool datumPlatne = h->datum.GetStatus() == COleDateTime::valid;
        // Ends the walk, relying on the sort: nothing behind this report is looked at. Without a
        // valid `den` there is no upper limit and the walk gives the final state.
        if (!datumPlatne || (denPlatny && h->datum > den))
            break;
        if (bezZrusenych && h->zruseno == 1)
            continue;
        if (pojistovna != 0 && h->zdravpoj_id != pojistovna)
            continue;
        const bool hledany =
            druh != 0 ? h->GetDruh() == druh : (h->GetDruh() == 6 || h->GetDruh() == 7);
        if (!hledany)
            continue;
        // Phase 1 opens a registration and phase 2 closes it, but only for days after its own
        // date. With phase 1 on 1 March and phase 2 on 31 March, 31 March still finds the
        // registration and 1 April finds none.
        if (faze == 1)
            platna = h;
        else if (!denPlatny || h->datum < den)
            platna = nullptr;
    }
    return platna;
}

} // namespace

// A zero `mesic` or `cislo` matches anything, so the first report in list order that fits the rest
// is returned; null when none fits.
CAoHlaseniZPS* CBoMzdyStroj::FindReport(quint16 mesic, quint8 cislo)
{
    for (CAoHlaseniZPS& h : m_hlaseni) {
        if ((cislo == 0 || h.cislo == cislo) && (mesic == 0 || h.mesic == mesic))
            return &h;
    }
    return nullptr;
}

CAoHlaseniZPS& CBoMzdyStroj::AddReport(const CAoHlaseniZPS& hlaseni)
{
    CAoHlaseniZPS nove = hlaseni;
    if (nove.cislo == 0) {
        const CAoHlaseniZPS* posledni = nullptr;
        for (const CAoHlaseniZPS& h : m_hlaseni) {
            // The highest number is sought over all months, not just the month of the new report.
            if (h.cislo != 0 && (!posledni || h.cislo > posledni->cislo))
                posledni = &h;
        }
        if (posledni && posledni->cislo == 255) {
            // The number is one byte: past 255 it would wrap to 0 and lose its key, so the
            // month's lowest free number is taken instead.
            std::set<quint8> obsazena;
            for (const CAoHlaseniZPS& h : m_hlaseni) {
                if (h.mesic == nove.mesic)
                    obsazena.insert(h.cislo);
            }
            // The counter is an int because a one-byte one would wrap from 255 to 0 and never end
            // the loop. With 1, 2 and 4 taken, the result is 3.
            for (int c = 1; c <= 255 && nove.cislo == 0; ++c) {
                if (!obsazena.count(quint8(c)))
                    nove.cislo = quint8(c);
            }
        } else {
            nove.NumberFrom(posledni);
        }
    }
    // The new report goes before the first one numbered after it, so it lands behind those of an
    // equal number, or at the end.
    auto pozice = std::find_if(m_hlaseni.begin(), m_hlaseni.end(),
                               [&nove](const CAoHlaseniZPS& h) { return h.IsNumberAfter(nove); });
    return *m_hlaseni.insert(pozice, nove);
}

// The zero wildcards of FindReport apply here too. The result is 0 whether or not a report was
// found.
int CBoMzdyStroj::DeleteReport(quint16 mesic, quint8 cislo, bool)
{
    const CAoHlaseniZPS* hlaseni = FindReport(mesic, cislo);
    if (!hlaseni)
        return 0;
    m_hlaseni.erase(std::find_if(m_hlaseni.begin(), m_hlaseni.end(),
                                 [hlaseni](const CAoHlaseniZPS& h) { return &h == hlaseni; }));
    ComputeMzda();
    return 0;
}

bool CBoMzdyStroj::IsRegisteredAt(const COleDateTime& den, bool bezZrusenych) const
{
    return GetRegistrationAt(den, bezZrusenych) != nullptr;
}

const CAoHlaseniZPS* CBoMzdyStroj::GetRegistrationAt(const COleDateTime& den,
                                                     bool bezZrusenych) const
{
    return hlaseniZPStav(m_hlaseni, 0, den, 0, bezZrusenych);
}

bool CBoMzdyStroj::IsRegisteredWithInsurerAt(qint32 pojistovna, const COleDateTime& den,
                                             bool bezZrusenych) const
{
    return GetRegistrationWithInsurerAt(pojistovna, den, bezZrusenych) != nullptr;
}

const CAoHlaseniZPS* CBoMzdyStroj::GetRegistrationWithInsurerAt(qint32 pojistovna,
                                                                const COleDateTime& den,
                                                                bool bezZrusenych) const
{
    // Zero would mean every insurer to the walk; here it means that no insurer is given, so
    // nothing is found.
    if (pojistovna == 0)
        return nullptr;
    return hlaseniZPStav(m_hlaseni, pojistovna, den, 0, bezZrusenych);
}

bool CBoMzdyStroj::IsRegisteredOfKindAt(qint32 pojistovna, const COleDateTime& den, quint8 druh,
                                        bool bezZrusenych) const
{
    if (pojistovna == 0 || druh == 0)
        return false;
    return hlaseniZPStav(m_hlaseni, pojistovna, den, druh, bezZrusenych) != nullptr;
}

// The sex letter is followed by the birth date, both read from `rodne_cislo`; when no valid date
// comes out of it, the letter stands alone.
QString CBoMzdyStroj::GetIdentityText() const
{
    const QString& rodneCislo = m_pracovnik.rodne_cislo;
    const CZuFormat formaty;
    return (IsMuzRodneCislo(rodneCislo) ? QStringLiteral("M") : QStringLiteral("Z")) +
           FormatDatumHodnota(formaty, 25, DatumFromRodneCislo(rodneCislo));
}

QString CBoMzdyStroj::FormatDatumHodnota(const CZuFormat& formaty, int kod,
                                         const COleDateTime& datum)
{
    if (datum.GetStatus() != COleDateTime::valid)
        return QString();
    return formaty.FormatHodnota(kod, QVariant::fromValue(datum));
}

/*
 * Keeps the budget rows in a key-ordered list plus an index of pointers into it, and carries
 * changes between memory and the table. Load passes every table row to SetRozp without the store
 * flag, so reading writes nothing back. SetRozp and RemoveRozp keep the two sides in step: a
 * failed write restores or drops the row in memory, and a failed delete leaves it there.
 */
#include "payroll/core/CBoStavRozp.h"

#include "common/Datum.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/StavRows.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/StringTable.h"

#include <algorithm>

CAoStavRozp* CBoSezRozp::Find(qint32 key)
{
    for (CAoStavRozp& row : m_rows) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

const CAoStavRozp* CBoSezRozp::Find(qint32 key) const
{
    return const_cast<CBoSezRozp*>(this)->Find(key);
}

CAoStavRozp* CBoSezRozp::insert(CAoStavRozp row, bool podleZobrazeni)
{
    if (row.key == 0) {
        // Starting from 0 gives the first row of an empty list key 1; with keys 3 and 7 held, the
        // new row gets 8.
        qint32 nejvyssi = 0;
        for (const CAoStavRozp& r : m_rows)
            nejvyssi = std::max(nejvyssi, r.key);
        row.key = nejvyssi + 1;
    } else if (CAoStavRozp* existujici = Find(row.key)) {
        return existujici;
    }
    auto misto = m_rows.begin();
    while (misto != m_rows.end() && misto->key < row.key)
        ++misto;
    CAoStavRozp* vlozeny = &*m_rows.insert(misto, std::move(row));
    const auto pred = [podleZobrazeni](const CAoStavRozp* a, const CAoStavRozp* b) {
        return podleZobrazeni ? *a < *b : a->key < b->key;
    };
    // The list never moves its nodes, so the stored pointer stays valid until the row is erased.
    // upper_bound puts a row that ranks equal to others behind them.
    m_index.insert(std::upper_bound(m_index.begin(), m_index.end(), vlozeny, pred), vlozeny);
    return vlozeny;
}

bool CBoSezRozp::Erase(qint32 key)
{
    const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                 [key](const CAoStavRozp& r) { return r.key == key; });
    if (it == m_rows.end())
        return false;
    // The index entry goes first, while the address it is matched by still belongs to a live row.
    std::erase(m_index, &*it);
    m_rows.erase(it);
    return true;
}

void CBoSezRozp::Clear()
{
    m_index.clear();
    m_rows.clear();
}

void CBoStavRozp::Load()
{
    Clear();
    CBoCasovyStav* stav = GetStav();
    if (!stav || !stav->GetDataRef())
        return;
    std::vector<CDaoStredRozpocetRow> radky;
    DataCast<CDaoZulpasDataFirma>(stav->GetDataRef())->LoadStredRozpocet(stav->GetFirma(), radky);
    for (const CDaoStredRozpocetRow& r : radky) {
        CAoStavRozp::Hodnoty h;
        h.strcinzak_id = r.strcinzak_id;
        h.rok = r.rok;
        h.datum = r.datum;
        h.druh = r.druh;
        h.zmena_kod = r.zmena_kod;
        for (int i = 0; i < CAoStavRozp::kHodnoty; ++i)
            h.rozp_data[size_t(i)] = r.rozp_data[size_t(i)];
        h.poznamka = r.poznamka;
        h.extra_datum = InitDatumNull();
        h.extra_text = QStringLiteral("\r\n\r\n");
        // A rozpocet_id that occurs twice ends as one row with the later values.
        SetRozp(false, r.rozpocet_id, h);
    }
}

CAoStavRozp* CBoStavRozp::SetRozp(bool store, qint32 key, const CAoStavRozp::Hodnoty& hodnoty)
{
    if (key != 0) {
        if (CAoStavRozp* row = m_list.Find(key)) {
            // The setter can throw after it has changed the row, so the copy brings back the old
            // values before the exception goes on.
            const CAoStavRozp zaloha(*row);
            try {
                row->SetRozpValues(store, hodnoty);
            } catch (...) {
                *row = zaloha;
                throw;
            }
            return row;
        }
    }
    // The row enters the list with only its key and defaults, so its place in the index follows
    // the key and not the values set below.
    CAoStavRozp* row = Pridat(CAoStavRozp(key));
    // For key 0 this is the number the list has just assigned, the one the rollback needs to find
    // the row.
    const qint32 novyKlic = row->key;
    try {
        row->SetRozpValues(false, hodnoty);
        if (store)
            row->Add(nullptr);
    } catch (...) {
        m_list.Erase(novyKlic);
        throw;
    }
    return row;
}

int CBoStavRozp::CanRemoveRozp(bool zmena, quint16 rok, qint32 strcinzak, qint32 key) const
{
    // With a base row 1 and a change row 2 of the same year and cost object, row 2 can go at once,
    // while row 1 is refused until row 2 is gone.
    if (zmena || NoOtherRozp(rok, strcinzak, key))
        return 0;
    return kMaZmeny;
}

int CBoStavRozp::RemoveRozp(qint32 key)
{
    CAoStavRozp* row = m_list.Find(key);
    if (!row)
        return 0;
    if (const int kod = CanRemoveRozp(row->IsZmena(), row->rok, row->strcinzak_id, key))
        return kod;
    // The row's delete runs in a transaction scope of its own.
    row->Remove(nullptr);
    // Reached only when the table delete did not throw.
    m_list.Erase(key);
    return 0;
}

bool CBoStavRozp::NoOtherRozp(quint16 rok, qint32 strcinzak, qint32 key) const
{
    for (const CAoStavRozp& row : m_list) {
        if (row.key != key && row.rok == rok && row.strcinzak_id == strcinzak)
            return false;
    }
    return true;
}

bool CBoStavRozp::HasRozp(quint16 rok, qint32 strcinzak) const
{
    for (const CAoStavRozp& row : m_list) {
        if (row.rok == rok && row.strcinzak_id == strcinzak)
            return true;
    }
    return false;
}

void CBoStavRozp::CollectRozpYears(std::map<quint16, QString>& roky, quint16 rok) const
{
    for (const CAoStavRozp& row : m_list) {
        // emplace leaves a year already in the map alone, so a text the caller put there survives.
        if (row.rok != 0)
            roky.emplace(row.rok, QString());
    }
    if (rok != 0) {
        roky.emplace(quint16(rok - 1), QString());
        roky.emplace(rok, QString());
    }
}

QString GetRozpZpravaText(int kod)
{
    return kod == 0 ? QString() : platform::tr(kod);
}

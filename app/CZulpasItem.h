#pragma once

#include "platform/COleDateTime.h"

#include <QHash>
#include <QString>

// The search criteria that name the record a list selects or a form opens: a numeric id, a
// text key, a date range, and a wage-item key (code, origin, sequence number, second key).
class CZulpasLookForItem
{
public:
    // Origin value that means "no item key".
    static constexpr quint8 kBezPuvodu = 100;

    qint32 m_nId = 0;
    QString m_text;
    COleDateTime m_datumOd;
    COleDateTime m_datumDo;
    quint16 m_nKod = 0;
    quint8 m_nPuvod = kBezPuvodu;
    quint8 m_nPoradi = 0;
    // The relation number in the monthly lists.
    quint16 m_nKlic2 = 0;

    bool IsEmpty() const { return m_nId == 0 && m_text.isEmpty() && m_nKod == 0; }
};

// The record locator: one set of criteria per view id, so that a rebuilt list selects again
// the record it showed or that a form opened.
class CZulpasItem
{
public:
    // The view's criteria, inserted empty when missing.
    CZulpasLookForItem& GetLookForItem(int viewId);
    // The id alone: text empty, dates cleared, no item key.
    void SetLookForId(int viewId, qint32 id);
    void SetLookForText(int viewId, const QString& text, qint32 id);
    // A wage-item key with an optional date range; the second key 0. Code 0 empties the key
    // (origin none, number 0).
    void SetLookForKey(int viewId, quint16 kod, quint8 puvod, quint8 poradi,
                       const COleDateTime* od = nullptr, const COleDateTime* doDatum = nullptr);
    // The same with the relation number as the second key.
    void SetLookForKey2(int viewId, quint16 klic2, quint16 kod, quint8 puvod, quint8 poradi,
                        const COleDateTime* od = nullptr, const COleDateTime* doDatum = nullptr);

private:
    QHash<int, CZulpasLookForItem> m_polozky;
};

// The one record locator of the program run, made on first use.
CZulpasItem& GetZulpasItem();

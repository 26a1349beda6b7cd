/*
 * Keeps one set of record criteria per view id. Every setter goes through GetLookForItem, which
 * inserts a blank entry on first use, so a view needs no preparation. GetZulpasItem shares one
 * instance across the program.
 */
#include "app/CZulpasItem.h"

namespace {

COleDateTime ZulpasItemPrazdneDatum()
{
    COleDateTime datum;
    datum.SetStatus(COleDateTime::null);
    return datum;
}

} // namespace

CZulpasLookForItem& CZulpasItem::GetLookForItem(int viewId)
{
    auto it = m_polozky.find(viewId);
    if (it == m_polozky.end()) {
        CZulpasLookForItem prazdna;
        prazdna.m_datumOd = ZulpasItemPrazdneDatum();
        prazdna.m_datumDo = ZulpasItemPrazdneDatum();
        it = m_polozky.insert(viewId, prazdna);
    }
    // This reference points into the hash: do not hold it while another view's entry is inserted.
    return *it;
}

void CZulpasItem::SetLookForId(int viewId, qint32 id)
{
    CZulpasLookForItem& item = GetLookForItem(viewId);
    // Replacing the whole entry keeps an older text or item key from surviving beside the new id.
    item = CZulpasLookForItem();
    item.m_datumOd = ZulpasItemPrazdneDatum();
    item.m_datumDo = ZulpasItemPrazdneDatum();
    item.m_nId = id;
}

void CZulpasItem::SetLookForText(int viewId, const QString& text, qint32 id)
{
    SetLookForId(viewId, id);
    // The text must follow SetLookForId, which clears it.
    GetLookForItem(viewId).m_text = text;
}

void CZulpasItem::SetLookForKey(int viewId, quint16 kod, quint8 puvod, quint8 poradi,
                                const COleDateTime* od, const COleDateTime* doDatum)
{
    SetLookForKey2(viewId, 0, kod, puvod, poradi, od, doDatum);
}

void CZulpasItem::SetLookForKey2(int viewId, quint16 klic2, quint16 kod, quint8 puvod,
                                 quint8 poradi, const COleDateTime* od, const COleDateTime* doDatum)
{
    CZulpasLookForItem& item = GetLookForItem(viewId);
    item.m_nKlic2 = klic2;
    item.m_nKod = kod;
    // Code 0 with origin 3 and number 7 is stored as origin 100, number 0; id and text stay
    // untouched.
    item.m_nPuvod = kod == 0 ? CZulpasLookForItem::kBezPuvodu : puvod;
    item.m_nPoradi = kod == 0 ? 0 : poradi;
    item.m_datumOd = od ? *od : ZulpasItemPrazdneDatum();
    item.m_datumDo = doDatum ? *doDatum : ZulpasItemPrazdneDatum();
}

CZulpasItem& GetZulpasItem()
{
    static CZulpasItem item;
    return item;
}

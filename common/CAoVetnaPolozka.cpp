#include "common/CAoVetnaPolozka.h"

#include "common/CAoMediaStore.h"

CAoVetnaPolozka::CAoVetnaPolozka(qint32 detail_id, qint32 medium_id, quint8 skupina, quint8 poradi,
                                 qint32 navesti, quint16 info, quint16 sirka_exp, quint16 sirka_op,
                                 quint8 format_typ, const QString& format_str,
                                 const QString& nadpis, qint32 druh_media)
    : CAoVecBaseItem(poradi), CAoVetnaPolozkaFormat{navesti, sirka_exp, info, format_typ,
                                                    format_str},
      m_lDetailId(detail_id), m_lMediumId(medium_id), m_bSkupina(skupina), m_wSirkaOp(sirka_op),
      m_sNadpis(nadpis), m_lDruhMedia(druh_media)
{
}

bool CAoVetnaPolozka::IsEqual(const CAoVetnaPolozka& other) const
{
    return m_lDetailId == other.m_lDetailId && m_lMediumId == other.m_lMediumId &&
           m_bSkupina == other.m_bSkupina && poradi == other.poradi &&
           m_lNavesti == other.m_lNavesti && m_wPriznaky == other.m_wPriznaky &&
           m_wSirka == other.m_wSirka && m_wSirkaOp == other.m_wSirkaOp &&
           m_bFormat == other.m_bFormat && m_lDruhMedia == other.m_lDruhMedia &&
           m_sText == other.m_sText && m_sNadpis == other.m_sNadpis;
}

qint32 CAoVetnaPolozka::DbInsert(CAoMediaStore& store) const
{
    store.BeginTrans();
    return store.InsertDetailMedia(store.GetFirmaId(), *this);
}

void CAoVetnaPolozka::DbUpdate(CAoMediaStore& store, const CAoVetnaPolozka* predchozi) const
{
    store.BeginTrans();
    store.UpdateDetailMedia(store.GetFirmaId(), *this, predchozi ? *predchozi : *this);
}

void CAoVetnaPolozka::DbDelete(CAoMediaStore& store) const
{
    store.BeginTrans();
    store.DeleteDetailMedia(store.GetFirmaId(), *this);
}

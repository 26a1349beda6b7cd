#include "common/CAoVetnaPolozka.h"

#include "common/CAoMediaStore.h"
#include "common/CBoVector.h"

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

void CAoVetnaPolozka::Set(qint32 medium_id, quint8 skupina, quint8 poradi_, qint32 navesti,
                          quint16 info, quint16 sirka_exp, quint16 sirka_op, quint8 format_typ,
                          const QString& format_str, const QString& nadpis, qint32 druh_media)
{
    m_lMediumId = medium_id;
    m_bSkupina = skupina;
    m_lDruhMedia = druh_media;
    SetHodnoty(poradi_, navesti, info, sirka_exp, sirka_op, format_typ, format_str, nadpis);
}

void CAoVetnaPolozka::SetHodnoty(quint8 poradi_, qint32 navesti, quint16 info, quint16 sirka_exp,
                                 quint16 sirka_op, quint8 format_typ, const QString& format_str,
                                 const QString& nadpis)
{
    poradi = poradi_;
    m_lNavesti = navesti;
    m_wPriznaky = info;
    m_wSirka = sirka_exp;
    m_wSirkaOp = sirka_op;
    m_bFormat = format_typ;
    m_sText = format_str;
    m_sNadpis = nadpis;
}

quint16 CAoVetnaPolozka::SetInfo(bool crLf, bool pevnaDelka, int zarovnaniSloupce,
                                 int zarovnaniExportu, bool bezOddelovace, bool uvozovky)
{
    quint16 info = 0;
    if (crLf)
        info |= 0x001;
    if (pevnaDelka)
        info |= 0x002;
    if (bezOddelovace)
        info |= 0x080;
    if (uvozovky)
        info |= 0x100;
    info |= quint16(zarovnaniSloupce << 2);
    info |= quint16(zarovnaniExportu << 4);
    m_wPriznaky = info;
    return info;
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

void SaveChanges(const CBoVector<CAoVetnaPolozka>& upravene,
                 const CBoVector<CAoVetnaPolozka>& nactene, CAoMediaStore& store)
{
    struct Zapis
    {
        CAoMediaStore& store;
        void Update(const CAoVetnaPolozka& nova, const CAoVetnaPolozka& stara)
        {
            nova.DbUpdate(store, &stara);
        }
        void Insert(const CAoVetnaPolozka& nova) { nova.DbInsert(store); }
        void Delete(const CAoVetnaPolozka& stara) { stara.DbDelete(store); }
    };
    upravene.SaveZmeny(nactene, Zapis{store});
}

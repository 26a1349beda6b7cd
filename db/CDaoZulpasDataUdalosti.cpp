// The firm's events: STAV_MESSAGE.

#include "common/CAoStavMessage.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/StavRecordsets.h"

namespace {

CDaoRowValues udalostKlic(qint32 firma, qint16 cislo)
{
    return CDaoRowValues().Long("firma_id", firma).Short("cislo", cislo);
}

// No user is written as NULL; empty dates and texts are NULL too.
CDaoRowValues udalostHodnoty(qint16 platnost, qint16 typ, const COleDateTime& platiOd,
                             const COleDateTime& platiDo, const QString& title, const QString& text,
                             qint32 uzivatel)
{
    return CDaoRowValues()
        .Short("platnost", platnost)
        .Short("typ_mssg", typ)
        .LongOrNull("uzivatel_id", uzivatel, 0)
        .Date("plati_od", platiOd)
        .Date("plati_do", platiDo)
        .Text("msg_title", title)
        .Text("msg_text", text);
}

} // namespace

void CDaoZulpasData::LoadStavMessages(qint32 firma, CAoStavMessageList& list)
{
    CDaoStavMessage rs(&GetDatabase());
    OpenByFirma(rs, firma);
    for (; !rs.IsEOF(); rs.MoveNext())
        list.Add(CAoStavMessage(rs.m_cislo, rs.m_platnost, rs.m_typ_mssg,
                                GetLongOrDefault(rs, rs.m_uzivatel_id, 0), rs.m_plati_od,
                                rs.m_plati_do, rs.m_msg_title, rs.m_msg_text));
}

void CDaoZulpasData::InsertStavMessage(qint32 firma, qint16 cislo, qint16 platnost, qint16 typ,
                                       const COleDateTime& platiOd, const COleDateTime& platiDo,
                                       const QString& title, const QString& text, qint32 uzivatel)
{
    CDaoStavMessage table(nullptr);
    CDaoRowMapper(*this).Insert(
        table, udalostKlic(firma, cislo),
        udalostHodnoty(platnost, typ, platiOd, platiDo, title, text, uzivatel));
}

void CDaoZulpasData::UpdateStavMessage(qint32 firma, qint16 cislo, qint16 platnost, qint16 typ,
                                       const COleDateTime& platiOd, const COleDateTime& platiDo,
                                       const QString& title, const QString& text, qint32 uzivatel)
{
    CDaoStavMessage table(nullptr);
    CDaoRowMapper(*this).Update(
        table, udalostKlic(firma, cislo),
        udalostHodnoty(platnost, typ, platiOd, platiDo, title, text, uzivatel));
}

void CDaoZulpasData::DeleteStavMessage(qint32 firma, qint16 cislo)
{
    CDaoStavMessage table(nullptr);
    CDaoRowMapper(*this).Delete(table, udalostKlic(firma, cislo));
}

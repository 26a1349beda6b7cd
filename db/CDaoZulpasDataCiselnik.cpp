// Items of the user code lists (table UZIV_CISELNIK) read by their id.

#include "common/CItemSink.h"
#include "common/TextUtils.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/CiselnikRecordsets.h"

namespace {

constexpr QChar kOddelovac = u';';

// The item's text and statistical code; false when there is no such item.
bool CtiPolozku(CDaoZulpasData& data, qint32 firma, quint16 id, QString& text, QString& stat)
{
    CDaoUzivCiselnik rs(&data.GetDatabase());
    data.OpenByUzcKod(rs, firma, id);
    if (rs.IsEOF())
        return false;
    text = rs.m_uzc_text;
    stat = rs.m_uzc_stat;
    return true;
}

} // namespace

QString CDaoZulpasData::GetUzivCiselnikText(qint32 firma, quint16 id)
{
    QString text, stat;
    CtiPolozku(*this, firma, id, text, stat);
    return text;
}

QString CDaoZulpasData::GetUzivCiselnikZkratka(qint32 firma, quint16 id)
{
    return GetUzivCiselnikCast(firma, id, 0);
}

QString CDaoZulpasData::GetUzivCiselnikCast(qint32 firma, quint16 id, int cast)
{
    QString text, stat;
    CtiPolozku(*this, firma, id, text, stat);
    return GetSubString(stat, cast > 2 ? 0 : cast, kOddelovac);
}

int CDaoZulpasData::FillComboUzivCiselnik(CItemSink* combo, qint32 firma, quint8 druh)
{
    CDaoUzivCiselnik rs(&GetDatabase());
    int pocet = 0;
    nacistRadky(rs,
                CDaoRowValues()
                    .Long(QStringLiteral("firma_id"), firma)
                    .Byte(QStringLiteral("uzc_ciselnik"), druh),
                QStringLiteral("[uzc_kod]"), [&] {
                    if (rs.m_zruseno == 0)
                        pocet += AddComboItemTextWord(combo, rs.m_uzc_text, quint16(rs.m_uzc_kod));
                });
    return pocet;
}

int CDaoZulpasData::AddComboUzivCiselnikItem(CItemSink* combo, qint32 firma, quint16 id)
{
    QString text, stat;
    if (!CtiPolozku(*this, firma, id, text, stat))
        return 0;
    return AddComboItemTextWord(combo, text, id);
}

/*
 * Gives the document services exact text comparison, firm row keys and the list of an
 * organisation's row ids.
 */
#include "db/DataServiceHelpers.h"

#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasData.h"

int IsEqualString(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseSensitive) == 0 ? 1 : 0;
}

int IsDifferentString(const QString& a, const QString& b)
{
    return 1 - IsEqualString(a, b);
}

CDaoRowValues FirmaKlic(qint32 firma, const QString& sloupec, qint32 id)
{
    CDaoRowValues key;
    key.Long(QStringLiteral("firma_id"), firma).Long(sloupec, id);
    return key;
}

std::vector<qint32> IdyRadkuOrganizace(CDaoZulpasData& data, CDaoODBCRecordset& rs, qint32 firma,
                                       qint32 org, const QString& sloupec)
{
    // The ids are collected in full and the recordset closed before returning, so
    // ZmenRadkyOrganizace updates rows with no read still open on `rs`.
    std::vector<qint32> idy;
    data.OpenByOrg(rs, firma, org);
    for (; !rs.IsEOF(); rs.MoveNext())
        idy.push_back(rs.GetFieldValue(sloupec).toInt());
    rs.Close();
    return idy;
}

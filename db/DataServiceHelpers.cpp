#include "db/DataServiceHelpers.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasData.h"
#include "db/DaoErrorReport.h"

int IsEqualString(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseSensitive) == 0 ? 1 : 0;
}

int IsDifferentString(const QString& a, const QString& b)
{
    return 1 - IsEqualString(a, b);
}

qint32 InsertRowWithId(CDaoZulpasData& data, CDaoODBCRecordset& rs, qint32& identity,
                       const std::function<void()>& fill, qint32 failure)
{
    try {
        data.GetTransScope().BeginTrans();
        data.ClearFilter(rs);
        const int kind = data.GetDatabaseKind();
        const qint32 sequence = rs.AddNewWithId(true, true, &data.GetDatabase(), kind, identity);
        fill();
        if (!data.UpdateRecord(rs))
            return failure;
        return rs.GetNewId(kind, sequence, identity);
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, rs.GetDefaultSQL());
        return failure;
    }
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
    std::vector<qint32> idy;
    data.OpenByOrg(rs, firma, org);
    for (; !rs.IsEOF(); rs.MoveNext())
        idy.push_back(rs.GetFieldValue(sloupec).toInt());
    rs.Close();
    return idy;
}

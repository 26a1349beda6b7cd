// The employees a report's work table holds, for the exports that go employee by employee.

#include "common/TextUtils.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoSqlText.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyDotaz.h"

// The query is taken by value, so the user condition is added to this method's copy and the
// caller's query stays as it was.
std::map<qint32, CDBSestavy::SestavaPracovnik> CDBSestavy::ListSestavaPracovnici(SestavyDotaz dotaz)
{
    dotaz.Kde(CDaoSqlText(m_uzivFiltr));
    return ReadSestavaPracovnici(dotaz);
}

// Runs the query as given, with no user condition of its own; a caller that needs one adds it
// beforehand, as ListSestavaPracovnici does.
std::map<qint32, CDBSestavy::SestavaPracovnik>
CDBSestavy::ReadSestavaPracovnici(const SestavyDotaz& dotaz)
{
    std::map<qint32, SestavaPracovnik> pracovnici;
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(dotaz.Text());
    // Name and department are optional columns: where the query lacks one, its text stays empty
    // for every employee.
    const bool sJmenem =
        rs.GetFieldNames().contains(QStringLiteral("uplne_jmeno"), Qt::CaseInsensitive);
    const bool sUtvarem =
        rs.GetFieldNames().contains(QStringLiteral("nazev_utvaru"), Qt::CaseInsensitive);
    QString jmeno;
    QString utvar;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 id = 0;
        rs.GetFieldLong(QStringLiteral("pracovnik_id"), id);
        if (sJmenem)
            rs.GetFieldString(QStringLiteral("uplne_jmeno"), jmeno);
        if (sUtvarem)
            rs.GetFieldString(QStringLiteral("nazev_utvaru"), utvar);
        // An employee with several rows keeps the texts of the first one read.
        pracovnici.try_emplace(id, SestavaPracovnik::Z(id, jmeno, utvar));
    }
    return pracovnici;
}

// The id keeps the keys of namesakes apart: the name "A\nB" gives "A.7" for employee 7 and "A.12"
// for employee 12.
CDBSestavy::SestavaPracovnik CDBSestavy::SestavaPracovnik::Z(qint32 id, const QString& jmeno,
                                                             const QString& utvar)
{
    const QString klic =
        GetSubString(jmeno, 0, QLatin1Char('\n')) + QLatin1Char('.') + QString::number(id);
    return {klic, utvar, jmeno};
}

#pragma once

// The rows of the accounting batch as the table keeps them, read back through its description.

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoSqlText.h"
#include "db/recordsets/ZsestDavkaUcetni.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavyDotaz.h"

#include <QString>
#include <vector>

// Every row the condition selects (all rows without one), of every firm and report user, in
// ascending document number.
inline std::vector<CAoUcetniDavkaRadek> RadkyDavkyUcetni(CDaoODBCDatabase& database,
                                                         const QString& podminka = {})
{
    SestavyDotaz dotaz(VazbaDavkaUcetni::kTabulka);
    if (!podminka.isEmpty())
        dotaz.Kde(CDaoSqlText(podminka));
    dotaz.Seradit(QStringLiteral("doklad_cislo"));
    CDaoODBCRecordset rs(&database);
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, dotaz.Text());
    std::vector<CAoUcetniDavkaRadek> radky;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        radky.emplace_back();
        SestavyTabulka<VazbaDavkaUcetni>::Nacti(rs, radky.back());
    }
    return radky;
}

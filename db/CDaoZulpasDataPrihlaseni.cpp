// The login's own records: the failed logins in a row of a user name, and the check that the
// run's user still exists before his run writes anything.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "db/recordsets/StavRecordsets.h"
#include "platform/StringTable.h"

#include <QScopeGuard>
#include <utility>

namespace {

// "Přihlášený uživatel byl mezitím z firmy odstraněn. ..."
constexpr int kPrihlasenyOdstranen = 15882;
// "Přístupová práva přihlášeného uživatele byla mezitím snížena. ..."
constexpr int kPravaSnizena = 15884;

const QString kPrihlaseniTabulka = QStringLiteral("STAV_PRIHLASENI");

CDaoRowValues pokusyKlic(qint32 firma, const QString& jmeno)
{
    return CDaoRowValues().Long(kFirma, firma).Text(QStringLiteral("[uzivjmeno]"), jmeno.left(255));
}

} // namespace

CDaoZulpasDataPrihlaseni::NeuspesnaPrihlaseni
CDaoZulpasDataPrihlaseni::ReadNeuspesnaPrihlaseni(qint32 firma, const QString& jmeno)
{
    NeuspesnaPrihlaseni pokusy;
    // A data set of a server kind keeps the table as its administrator makes it.
    if (!GetConnection() || !GetDatabase().IsOpen() || !GetDatabase().IsTable(kPrihlaseniTabulka))
        return pokusy;
    CDaoStavPrihlaseni rs(&GetDatabase());
    CDaoRowMapper(*this).Open(rs, CDaoRowFilter(pokusyKlic(firma, jmeno)));
    if (!rs.IsEOF()) {
        pokusy.pocet = rs.m_pocet;
        pokusy.cekatDo = rs.m_cekat_do;
    }
    rs.Close();
    return pokusy;
}

bool CDaoZulpasDataPrihlaseni::SaveNeuspesnaPrihlaseni(qint32 firma, const QString& jmeno,
                                                       const NeuspesnaPrihlaseni& pokusy)
{
    if (!GetConnection() || !GetDatabase().IsOpen() || !GetDatabase().IsTable(kPrihlaseniTabulka))
        return false;
    // The record belongs to the login, not to the work of whoever this run logged in before.
    const auto obnovit = qScopeGuard([this, firma = std::exchange(m_prihlasenaFirma, 0),
                                      uzivatel = std::exchange(m_prihlasenyUzivatel, 0)] {
        m_prihlasenaFirma = firma;
        m_prihlasenyUzivatel = uzivatel;
    });
    CDaoScopeGuard scope(GetTransScope());
    CDaoRowMapper mapper(*this);
    const CDaoStavPrihlaseni rs(nullptr);
    if (pokusy.pocet <= 0)
        mapper.Delete(rs, CDaoRowFilter(pokusyKlic(firma, jmeno)));
    else
        mapper.Save(rs, pokusyKlic(firma, jmeno),
                    CDaoRowValues()
                        .Long(QStringLiteral("[pocet]"), pokusy.pocet)
                        .Double(QStringLiteral("[cekat_do]"), pokusy.cekatDo));
    scope.Commit();
    return true;
}

std::optional<quint8> CDaoZulpasDataPrihlaseni::ReadPrihlasenaPrava()
{
    if (m_prihlasenyUzivatel == 0 || !GetConnection() || !GetDatabase().IsOpen())
        return std::nullopt;
    CDaoUzivStart rs(&GetDatabase());
    CDaoRowMapper(*this).Open(
        rs, CDaoRowFilter(CDaoRowValues()
                              .Long(kFirma, m_prihlasenaFirma)
                              .Long(QStringLiteral("[uuzivatel_id]"), m_prihlasenyUzivatel)));
    std::optional<quint8> prava;
    if (!rs.IsEOF())
        prava = rs.m_uzivfunkce;
    rs.Close();
    return prava;
}

bool CDaoZulpasDataPrihlaseni::IsPrihlasenyOdstranen()
{
    return m_prihlasenyUzivatel != 0 && GetConnection() && GetDatabase().IsOpen() &&
           !ReadPrihlasenaPrava();
}

void CDaoZulpasDataPrihlaseni::CheckTransactionEntry()
{
    if (m_prihlasenyUzivatel == 0 || !GetConnection() || !GetDatabase().IsOpen())
        return;
    const std::optional<quint8> prava = ReadPrihlasenaPrava();
    if (!prava)
        throw CDaoException(CDaoException::kUserRemoved, QStringLiteral("UZIVATEL"),
                            platform::tr(kPrihlasenyOdstranen));
    // The run works with the rights it was given until its next command takes the new ones:
    // a write the lowered rights may not allow any more is not made with the old ones.
    if (m_prihlasenaPrava >= 0 && IsPravaSnizena(quint8(m_prihlasenaPrava), *prava))
        throw CDaoException(CDaoException::kUserRightsLowered, QStringLiteral("UZIVATEL"),
                            platform::tr(kPravaSnizena));
}

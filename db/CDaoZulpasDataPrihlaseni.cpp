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
#include <algorithm>
#include <utility>

namespace {

// "Přihlášený uživatel byl mezitím z firmy odstraněn. ..."
constexpr int kPrihlasenyOdstranen = 15882;
// "Přístupová práva přihlášeného uživatele byla mezitím snížena. ..."
constexpr int kPravaSnizena = 15884;
// "Útvar, se kterým přihlášený uživatel pracoval, mu byl mezitím odebrán. ..."
constexpr int kUtvarOdebran = 16991;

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

void CDaoZulpasDataPrihlaseni::SetPrihlasenaPrava(qint32 uzivatel, quint8 funkce)
{
    if (uzivatel == 0 || uzivatel != m_prihlasenyUzivatel)
        return;
    m_prihlasenaPrava = funkce;
    m_vlastniUtvary = readVlastniUtvary(funkce);
}

std::optional<std::vector<qint32>> CDaoZulpasDataPrihlaseni::readVlastniUtvary(quint8 funkce)
{
    return ReadUtvaryUzivatele(m_prihlasenaFirma, m_prihlasenyUzivatel, funkce);
}

std::optional<std::vector<qint32>>
CDaoZulpasDataPrihlaseni::ReadUtvaryUzivatele(qint32 firma, qint32 uzivatel, quint8 prava)
{
    const QString sloupec = GetSloupecVlastnichUtvaru(prava);
    if (sloupec.isEmpty() || uzivatel == 0 || !GetConnection() || !GetDatabase().IsOpen())
        return std::nullopt;
    CDaoUtvar rs(&GetDatabase());
    std::vector<qint32> utvary;
    CDaoRowMapper(*this).Load(
        rs, CDaoRowFilter(CDaoRowValues().Long(kFirma, firma).Long(sloupec, uzivatel)),
        QStringLiteral("[uutvar_id]"), [&] { utvary.push_back(rs.m_uutvar_id); });
    return utvary;
}

bool CDaoZulpasDataPrihlaseni::IsVlastniUtvarOdebran()
{
    if (!m_vlastniUtvary || m_prihlasenaPrava < 0)
        return false;
    const std::optional<std::vector<qint32>> ted = readVlastniUtvary(quint8(m_prihlasenaPrava));
    if (!ted)
        return false;
    // A unit given to him meanwhile takes nothing away; one taken does.
    return std::any_of(m_vlastniUtvary->begin(), m_vlastniUtvary->end(), [&](qint32 utvar) {
        return std::find(ted->begin(), ted->end(), utvar) == ted->end();
    });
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
    // Likewise a unit taken from him: the employee of that unit he still has open is not his
    // to save any more.
    if (IsVlastniUtvarOdebran())
        throw CDaoException(CDaoException::kUserUnitsChanged, QStringLiteral("UTVAR"),
                            platform::tr(kUtvarOdebran));
}

#include "db/CDaoCteniDotazu.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoTransactionScope.h"
#include "db/CDaoZulpasSQL.h"
#include "db/OdbcApi.h"

#include <algorithm>
#include <cstring>
#include <sqlite3.h>
#include <strings.h>
#include <utility>

namespace {

// Pragmas that only tell about the schema or the engine; any other one may change something.
bool cteniJenPopis(const char* pragma)
{
    static const char* const popisy[] = {
        "table_info",    "table_xinfo",      "table_list",     "index_list",  "index_info",
        "index_xinfo",   "foreign_key_list", "function_list",  "pragma_list", "collation_list",
        "database_list", "module_list",      "compile_options"};
    for (const char* popis : popisy) {
        if (pragma && strcasecmp(pragma, popis) == 0)
            return true;
    }
    return false;
}

// Functions that load code or reach files, where an extension or a build of SQLite has them.
bool jeFunkceSouboru(const char* funkce)
{
    for (const char* nazev :
         {"load_extension", "readfile", "writefile", "edit", "fts3_tokenizer"}) {
        if (funkce && strcasecmp(funkce, nazev) == 0)
            return true;
    }
    return false;
}

void cteniPragma(sqlite3* spojeni, const char* prikaz)
{
    sqlite3_exec(spojeni, prikaz, nullptr, nullptr, nullptr);
}

} // namespace

CDaoCteniDotazu::CDaoCteniDotazu(CDaoODBCDatabase& databaze, qint32 firma, qint64 nejviceRadku,
                                 std::function<bool()> zrusit, Meze meze)
    : m_databaze(databaze), m_spojeni(databaze.GetSqliteHandle()),
      m_nejviceRadku(databaze.GetNejviceRadku()), m_zrusit(std::move(zrusit)),
      m_konec(std::chrono::steady_clock::now() + meze.cas)
{
    auto* spojeni = static_cast<sqlite3*>(m_spojeni);
    // Made first: when it cannot be made, nothing else has changed yet.
    if (!m_databaze.IsOdbc() && spojeni)
        m_pohled.emplace(spojeni, firma);
    m_databaze.SetNejviceRadku(nejviceRadku);
    if (m_databaze.IsOdbc()) {
        otevritOdbc();
        return;
    }
    if (!spojeni)
        return;
    cteniPragma(spojeni, "PRAGMA query_only=1");
    // Setting the authorizer makes SQLite prepare every kept statement again before it runs,
    // so a statement prepared before cannot pass it by.
    sqlite3_set_authorizer(spojeni, &CDaoCteniDotazu::povolit, this);
    sqlite3_progress_handler(spojeni, kKrokuMeziDotazy, &CDaoCteniDotazu::prubeh, this);
    m_delka = sqlite3_limit(spojeni, SQLITE_LIMIT_LENGTH, kNejdelsiHodnota);
    // The limit is SQLite's, for all of its connections: nothing else reads meanwhile. A lower
    // one set before stays.
    m_haldaPredtim = sqlite3_hard_heap_limit64(-1);
    const qint64 halda = sqlite3_memory_used() + meze.pamet;
    if (m_haldaPredtim <= 0 || halda < m_haldaPredtim)
        sqlite3_hard_heap_limit64(halda);
}

CDaoCteniDotazu::Zastaveni CDaoCteniDotazu::Duvod(const CDaoException& chyba)
{
    // SQLite's codes in their primary form.
    const qint32 kod = chyba.GetFirstErrorCode();
    if (kod == CDaoException::kCancelled)
        return Zastaveni::Cas;
    if (kod <= 0 || chyba.m_errors.first().source != QLatin1String("QSQLITE"))
        return Zastaveni::Jinak;
    switch (kod & 0xFF) {
    case SQLITE_NOMEM:
        return Zastaveni::Pamet;
    case SQLITE_INTERRUPT:
        return Zastaveni::Cas;
    default:
        return Zastaveni::Jinak;
    }
}

void CDaoCteniDotazu::otevritOdbc()
{
    m_databaze.SetZrusitCteni([this] { return prubeh(this) != 0; });
    const OdbcApi* odbc = OdbcApi::get();
    m_odbc = m_databaze.GetOdbcHandle();
    if (!odbc || !m_odbc)
        return;
    odbc->SetConnectAttr(m_odbc, SQL_ATTR_ACCESS_MODE,
                         reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), SQL_IS_UINTEGER);
    SQLUINTEGER rezim = SQL_MODE_READ_WRITE;
    m_jenCteniOvladacem = OdbcSucceeded(odbc->GetConnectAttr(m_odbc, SQL_ATTR_ACCESS_MODE, &rezim,
                                                             SQL_IS_UINTEGER, nullptr)) &&
                          rezim == SQL_MODE_READ_ONLY;
    // The connection works without autocommit: what the statement writes stays in the open
    // transaction until it is rolled back. Work of the program's own would go with it, so
    // it is rolled back only when the program holds no transaction.
    CDaoZulpasSQL* vlastnik = m_databaze.GetOwner();
    m_vraceniZapisu = !vlastnik || !vlastnik->GetTransScope().IsTransactionOpen();
}

void CDaoCteniDotazu::zavritOdbc()
{
    m_databaze.SetZrusitCteni({});
    const OdbcApi* odbc = OdbcApi::get();
    if (!odbc || !m_odbc)
        return;
    if (m_vraceniZapisu)
        odbc->EndTran(SQL_HANDLE_DBC, m_odbc, SQL_ROLLBACK);
    odbc->SetConnectAttr(m_odbc, SQL_ATTR_ACCESS_MODE,
                         reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_WRITE), SQL_IS_UINTEGER);
}

CDaoCteniDotazu::~CDaoCteniDotazu()
{
    m_databaze.SetNejviceRadku(m_nejviceRadku);
    if (m_databaze.IsOdbc()) {
        zavritOdbc();
        return;
    }
    auto* spojeni = static_cast<sqlite3*>(m_spojeni);
    if (!spojeni)
        return;
    sqlite3_hard_heap_limit64(std::max<qint64>(m_haldaPredtim, 0));
    sqlite3_limit(spojeni, SQLITE_LIMIT_LENGTH, m_delka);
    sqlite3_progress_handler(spojeni, 0, nullptr, nullptr);
    sqlite3_set_authorizer(spojeni, nullptr, nullptr);
    cteniPragma(spojeni, "PRAGMA query_only=0");
    m_pohled.reset();
}

int CDaoCteniDotazu::povolit(void* ja, int akce, const char* a, const char* b, const char* databaze,
                             const char*)
{
    const auto* cteni = static_cast<const CDaoCteniDotazu*>(ja);
    switch (akce) {
    case SQLITE_READ:
        // The users' password hashes (and the data set's own password) are nobody's report.
        if (CDaoPohledFirmy::JeTajnySloupec(b))
            return SQLITE_DENY;
        return !cteni->m_pohled || cteni->m_pohled->SmiCist(a, databaze) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_PRAGMA:
        return cteniJenPopis(a) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_UPDATE:
        // SQLite asks this of its own schema table when a table function describes its
        // columns; the schema table cannot be written by a statement, and query_only holds.
        return a && (strcasecmp(a, "sqlite_master") == 0 || strcasecmp(a, "sqlite_schema") == 0)
                   ? SQLITE_OK
                   : SQLITE_DENY;
    case SQLITE_FUNCTION:
        return jeFunkceSouboru(b) ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        // Everything else writes, attaches or changes the connection.
        return SQLITE_DENY;
    }
}

int CDaoCteniDotazu::prubeh(void* ja)
{
    auto* cteni = static_cast<CDaoCteniDotazu*>(ja);
    if (!cteni->m_zrusen && cteni->m_zrusit && cteni->m_zrusit())
        cteni->m_zrusen = true;
    return cteni->m_zrusen || std::chrono::steady_clock::now() > cteni->m_konec ? 1 : 0;
}

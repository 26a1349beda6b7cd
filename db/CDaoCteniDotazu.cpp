#include "db/CDaoCteniDotazu.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoTransactionScope.h"
#include "db/CDaoZulpasSQL.h"
#include "db/OdbcApi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <strings.h>
#include <unordered_set>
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

// SQLite's JSON functions (and the -> and ->> operators, which are two of them) work on a
// whole document inside one call, where neither the time bound nor Cancel is asked: a patch
// of two objects looks up each key of one among the keys of the other, which for two objects
// of a few hundred thousand keys takes minutes. No report needs them, so a user's query may
// not call them. The table functions json_each and json_tree give a row a step and stay.
bool jeFunkceJson(const char* funkce)
{
    return funkce && (strncasecmp(funkce, "json", 4) == 0 || std::strcmp(funkce, "->") == 0 ||
                      std::strcmp(funkce, "->>") == 0);
}

void cteniPragma(sqlite3* spojeni, const char* prikaz)
{
    sqlite3_exec(spojeni, prikaz, nullptr, nullptr, nullptr);
}

// SQLite's own instr, replace and trim compare their texts position by position, which for
// two long texts takes minutes inside one call, where neither the time bound nor Cancel is
// asked. While a user's query reads, the same functions work in time linear in their texts.

bool jePokracovaci(unsigned char bajt)
{
    return (bajt & 0xC0) == 0x80;
}

// The first place at or after `od` where `jehla` stands in `kupa`; in a text only at the start
// of a character. Null when it stands nowhere.
const unsigned char* najitVKupe(const unsigned char* kupa, std::size_t delka,
                                const unsigned char* jehla, std::size_t delkaJehly, bool text)
{
    const unsigned char* od = kupa;
    while (delkaJehly <= std::size_t(kupa + delka - od)) {
        const void* nalez = memmem(od, std::size_t(kupa + delka - od), jehla, delkaJehly);
        if (!nalez)
            return nullptr;
        const auto* misto = static_cast<const unsigned char*>(nalez);
        if (!text || !jePokracovaci(*misto))
            return misto;
        od = misto + 1;
    }
    return nullptr;
}

// instr(X, Y): where Y first stands in X (in characters, bytes for two blobs), 0 nowhere, 1
// for an empty Y; NULL when either is.
void dotazInstr(sqlite3_context* kontext, int, sqlite3_value** argumenty)
{
    sqlite3_value* kupa = argumenty[0];
    sqlite3_value* jehla = argumenty[1];
    if (sqlite3_value_type(kupa) == SQLITE_NULL || sqlite3_value_type(jehla) == SQLITE_NULL)
        return;
    const bool bajty =
        sqlite3_value_type(kupa) == SQLITE_BLOB && sqlite3_value_type(jehla) == SQLITE_BLOB;
    const auto* k = static_cast<const unsigned char*>(bajty ? sqlite3_value_blob(kupa)
                                                            : sqlite3_value_text(kupa));
    const std::size_t nk = std::size_t(sqlite3_value_bytes(kupa));
    const auto* j = static_cast<const unsigned char*>(bajty ? sqlite3_value_blob(jehla)
                                                            : sqlite3_value_text(jehla));
    const std::size_t nj = std::size_t(sqlite3_value_bytes(jehla));
    if (nj == 0) {
        sqlite3_result_int(kontext, 1);
        return;
    }
    if (!j || (nk && !k)) {
        sqlite3_result_error_nomem(kontext);
        return;
    }
    const unsigned char* misto = najitVKupe(k, nk, j, nj, !bajty);
    if (!misto) {
        sqlite3_result_int(kontext, 0);
        return;
    }
    qint64 poradi = 1;
    for (const unsigned char* p = k; p < misto; ++p)
        if (bajty || !jePokracovaci(*p))
            ++poradi;
    sqlite3_result_int64(kontext, poradi);
}

// replace(X, Y, Z): X with every Y, from the left and not overlapping, replaced by Z; X as it
// stands for an empty Y; NULL when any is.
void dotazReplace(sqlite3_context* kontext, int, sqlite3_value** argumenty)
{
    const auto* x = sqlite3_value_text(argumenty[0]);
    if (!x)
        return;
    const std::size_t nx = std::size_t(sqlite3_value_bytes(argumenty[0]));
    const auto* y = sqlite3_value_text(argumenty[1]);
    if (!y)
        return;
    const std::size_t ny = std::size_t(sqlite3_value_bytes(argumenty[1]));
    if (ny == 0 || y[0] == 0) {
        sqlite3_result_text(kontext, reinterpret_cast<const char*>(x), int(nx), SQLITE_TRANSIENT);
        return;
    }
    const auto* z = sqlite3_value_text(argumenty[2]);
    if (!z)
        return;
    const std::size_t nz = std::size_t(sqlite3_value_bytes(argumenty[2]));
    const std::size_t nejvice =
        std::size_t(sqlite3_limit(sqlite3_context_db_handle(kontext), SQLITE_LIMIT_LENGTH, -1));
    std::string vysledek;
    std::size_t od = 0;
    while (od < nx) {
        const auto* misto = nx - od >= ny
                                ? static_cast<const unsigned char*>(memmem(x + od, nx - od, y, ny))
                                : nullptr;
        const std::size_t po = misto ? std::size_t(misto - x) : nx;
        if (vysledek.size() + (po - od) + (misto ? nz : 0) > nejvice) {
            sqlite3_result_error_toobig(kontext);
            return;
        }
        vysledek.append(reinterpret_cast<const char*>(x + od), po - od);
        if (!misto)
            break;
        vysledek.append(reinterpret_cast<const char*>(z), nz);
        od = po + ny;
    }
    sqlite3_result_text64(kontext, vysledek.data(), vysledek.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// trim(X[, Y]), ltrim, rtrim: X without the characters of Y (a blank when Y is not given) at
// its start, its end or both; NULL when either is. The function's user data says which ends.
void dotazTrim(sqlite3_context* kontext, int pocet, sqlite3_value** argumenty)
{
    if (sqlite3_value_type(argumenty[0]) == SQLITE_NULL)
        return;
    const auto* x = sqlite3_value_text(argumenty[0]);
    if (!x)
        return;
    std::size_t zacatek = 0;
    std::size_t konec = std::size_t(sqlite3_value_bytes(argumenty[0]));
    // The characters of the set, each by its bytes (at most four).
    std::unordered_set<std::string_view> znaky;
    std::size_t nejdelsi = 1;
    if (pocet == 1) {
        znaky.insert(std::string_view(" ", 1));
    } else {
        const auto* y = sqlite3_value_text(argumenty[1]);
        if (!y)
            return;
        const std::size_t ny = std::size_t(sqlite3_value_bytes(argumenty[1]));
        for (std::size_t i = 0; i < ny;) {
            std::size_t delka = 1;
            while (i + delka < ny && jePokracovaci(y[i + delka]))
                ++delka;
            znaky.insert(std::string_view(reinterpret_cast<const char*>(y + i), delka));
            nejdelsi = std::max(nejdelsi, delka);
            i += delka;
        }
    }
    const auto* text = reinterpret_cast<const char*>(x);
    const int konce = int(reinterpret_cast<std::intptr_t>(sqlite3_user_data(kontext)));
    if (!znaky.empty()) {
        if (konce & 1) {
            bool dal = true;
            while (dal && zacatek < konec) {
                dal = false;
                for (std::size_t delka = 1; delka <= nejdelsi && zacatek + delka <= konec; ++delka)
                    if (znaky.contains(std::string_view(text + zacatek, delka))) {
                        zacatek += delka;
                        dal = true;
                        break;
                    }
            }
        }
        if (konce & 2) {
            bool dal = true;
            while (dal && konec > zacatek) {
                dal = false;
                for (std::size_t delka = 1; delka <= nejdelsi && konec - delka >= zacatek; ++delka)
                    if (znaky.contains(std::string_view(text + konec - delka, delka))) {
                        konec -= delka;
                        dal = true;
                        break;
                    }
            }
        }
    }
    sqlite3_result_text64(kontext, text + zacatek, konec - zacatek, SQLITE_TRANSIENT, SQLITE_UTF8);
}

struct FunkceDotazu
{
    const char* nazev;
    int argumentu;
    void (*funkce)(sqlite3_context*, int, sqlite3_value**);
    int konce;
};

constexpr FunkceDotazu kFunkceDotazu[] = {
    {"instr", 2, &dotazInstr, 0}, {"replace", 3, &dotazReplace, 0}, {"trim", 1, &dotazTrim, 3},
    {"trim", 2, &dotazTrim, 3},   {"ltrim", 1, &dotazTrim, 1},      {"ltrim", 2, &dotazTrim, 1},
    {"rtrim", 1, &dotazTrim, 2},  {"rtrim", 2, &dotazTrim, 2},
};

void nahraditFunkce(sqlite3* spojeni, bool vlastni)
{
    for (const FunkceDotazu& f : kFunkceDotazu) {
        // Without them (all three callbacks null) SQLite's own functions stand again.
        sqlite3_create_function(spojeni, f.nazev, f.argumentu,
                                SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                reinterpret_cast<void*>(std::intptr_t(f.konce)),
                                vlastni ? f.funkce : nullptr, nullptr, nullptr);
    }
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
    m_delkaVzoru = sqlite3_limit(spojeni, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, kNejdelsiVzor);
    nahraditFunkce(spojeni, true);
    // The limit is SQLite's, for all of its connections: nothing else reads meanwhile. A lower
    // one set before stays.
    m_haldaPredtim = sqlite3_hard_heap_limit64(-1);
    const qint64 drzeno = sqlite3_memory_used();
    const qint64 halda = drzeno + meze.pamet;
    if (m_haldaPredtim <= 0 || halda < m_haldaPredtim)
        sqlite3_hard_heap_limit64(halda);
    // The rows the program collects count against the same bound.
    m_databaze.SetPametCteni(meze.pamet, drzeno);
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
    m_databaze.SetPametCteni(0, 0);
    sqlite3_hard_heap_limit64(std::max<qint64>(m_haldaPredtim, 0));
    nahraditFunkce(spojeni, false);
    sqlite3_limit(spojeni, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, m_delkaVzoru);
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
        return jeFunkceSouboru(b) || jeFunkceJson(b) ? SQLITE_DENY : SQLITE_OK;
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

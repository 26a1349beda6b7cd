#include "db/VlastniSchemaShoda.h"

#include "db/CDaoException.h"
#include "db/CDaoSqlitePrikaz.h"
#include "db/SqliteSpojeni.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <utility>

namespace {

const QString kZdrojShody = QStringLiteral("QSQLITE");
// Above this many arguments SQLite refuses a function call (its default limit).
constexpr int kNejviceArgumentu = 127;

[[gnu::always_inline]] inline void sipKolo(std::uint64_t& v0, std::uint64_t& v1, std::uint64_t& v2,
                                           std::uint64_t& v3)
{
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
}

[[noreturn]] void shodaChyba(sqlite3* db)
{
    throw CDaoException(3043, kZdrojShody, QString::fromUtf8(sqlite3_errmsg(db)));
}

// A statement of the check read row by row; its owner finalises it.
class ShodaPrikaz
{
public:
    ShodaPrikaz(sqlite3* db, const QString& sql) : m_db(db)
    {
        const QByteArray text = sql.toUtf8();
        int kod = SQLITE_OK;
        m_prikaz = CDaoSqlitePripravit(db, {text.constData(), std::size_t(text.size())}, kod);
    }

    bool Pripraven() const { return bool(m_prikaz); }
    sqlite3_stmt* get() const { return m_prikaz.get(); }
    // The text bound to the statement's first parameter; an error is thrown.
    void Svazat(const QString& text)
    {
        if (!Pripraven() || sqlite3_bind_text16(get(), 1, text.utf16(), int(text.size() * 2),
                                                SQLITE_TRANSIENT) != SQLITE_OK)
            shodaChyba(m_db);
    }
    // The next row; false at the end; an error is thrown.
    bool Krok()
    {
        if (!Pripraven())
            shodaChyba(m_db);
        const int vysledek = sqlite3_step(get());
        if (vysledek == SQLITE_ROW)
            return true;
        if (vysledek != SQLITE_DONE)
            shodaChyba(m_db);
        return false;
    }
    // The statement run to its end, whatever it ends with (its function's state tells).
    int Dobehnout()
    {
        int vysledek = SQLITE_ROW;
        while (vysledek == SQLITE_ROW)
            vysledek = sqlite3_step(get());
        return vysledek;
    }
    QString Text(int sloupec) const
    {
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(get(), sloupec)));
    }
    int Cislo(int sloupec) const { return sqlite3_column_int(get(), sloupec); }

private:
    sqlite3* m_db;
    CDaoSqlitePrikaz m_prikaz;
};

QString shodaJmeno(const QString& nazev)
{
    return u'"' + QString(nazev).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// An index as this pass reads it: its key columns by their places among the table's columns.
struct ShodaIndex
{
    QString nazev;
    bool jedinecny = false;
    std::vector<int> sloupce;
    // What the pass over the table found of the index's rows, and the pass over the index of
    // its entries (each pass writes its own).
    std::uint64_t soucetTabulky = 0;
    std::int64_t radkuTabulky = 0;
    std::uint64_t soucetIndexu = 0;
    std::int64_t radkuIndexu = 0;
    bool nesouhlasi = false;
    bool neovereno = false;
};

// One value as an index orders it (BINARY collation, ascending).
struct ShodaHodnota
{
    int trida = 0; // 0 null, 1 number, 2 text, 3 blob
    bool cele = true;
    std::int64_t i = 0;
    double r = 0;
    std::string bajty;

    void Nacist(sqlite3_value* hodnota)
    {
        switch (sqlite3_value_type(hodnota)) {
        case SQLITE_NULL:
            trida = 0;
            break;
        case SQLITE_INTEGER:
            trida = 1;
            cele = true;
            i = sqlite3_value_int64(hodnota);
            break;
        case SQLITE_FLOAT: {
            trida = 1;
            r = sqlite3_value_double(hodnota);
            // A whole number is the integer it equals, as SQLite compares them.
            cele = r >= -9223372036854775808.0 && r < 9223372036854775808.0 && std::floor(r) == r;
            if (cele)
                i = std::int64_t(r);
            break;
        }
        case SQLITE_TEXT:
            trida = 2;
            bajty.assign(reinterpret_cast<const char*>(sqlite3_value_text(hodnota)),
                         size_t(sqlite3_value_bytes(hodnota)));
            break;
        default:
            trida = 3;
            bajty.assign(static_cast<const char*>(sqlite3_value_blob(hodnota)),
                         size_t(sqlite3_value_bytes(hodnota)));
            break;
        }
    }
};

int shodaPorovnat(const ShodaHodnota& a, const ShodaHodnota& b)
{
    if (a.trida != b.trida)
        return a.trida < b.trida ? -1 : 1;
    if (a.trida == 0)
        return 0;
    if (a.trida == 1) {
        if (a.cele && b.cele)
            return a.i < b.i ? -1 : a.i > b.i ? 1 : 0;
        const double x = a.cele ? double(a.i) : a.r;
        const double y = b.cele ? double(b.i) : b.r;
        return x < y ? -1 : x > y ? 1 : 0;
    }
    const int c =
        std::memcmp(a.bajty.data(), b.bajty.data(), std::min(a.bajty.size(), b.bajty.size()));
    if (c != 0)
        return c;
    return a.bajty.size() < b.bajty.size() ? -1 : a.bajty.size() > b.bajty.size() ? 1 : 0;
}

// The bytes of a row of values that the hash reads, `delka` of them so far: each value with its
// class and its length, so that no two rows give the same bytes.
void shodaPripojit(std::vector<unsigned char>& bajty, std::size_t& delka, const ShodaHodnota& h)
{
    const std::size_t potreba = delka + 10 + (h.trida >= 2 ? h.bajty.size() : 0);
    if (bajty.size() < potreba)
        bajty.resize(std::max(potreba, 2 * bajty.size()));
    unsigned char* kam = bajty.data() + delka;
    kam[0] = static_cast<unsigned char>(h.trida);
    if (h.trida == 0) {
        ++delka;
        return;
    }
    kam[1] = h.cele ? 1 : 0;
    // The bytes are hashed in this run alone: the machine's own order of a number's bytes.
    const std::uint64_t cislo = h.trida >= 2 ? std::uint64_t(h.bajty.size())
                                : h.cele     ? std::uint64_t(h.i)
                                             : std::bit_cast<std::uint64_t>(h.r);
    std::memcpy(kam + 2, &cislo, sizeof cislo);
    if (h.trida >= 2)
        std::memcpy(kam + 10, h.bajty.data(), h.bajty.size());
    delka = potreba;
}

// Whether a text would be read as a number by a column of numeric affinity: it holds a digit
// and nothing but digits, signs, points, exponents and spaces.
bool shodaCiselnyText(const unsigned char* text, int delka)
{
    bool cislice = false;
    for (int i = 0; i < delka; ++i) {
        const unsigned char z = text[i];
        if (z >= '0' && z <= '9')
            cislice = true;
        else if (!std::strchr(".eE+-\t\n\v\f\r ", z) || z == 0)
            return false;
    }
    return cislice;
}

bool shodaDruhSedi(DruhSloupce druh, sqlite3_value* hodnota)
{
    const int typ = sqlite3_value_type(hodnota);
    if (typ == SQLITE_NULL)
        return true;
    switch (druh) {
    case DruhSloupce::Libovolny:
        return true;
    case DruhSloupce::Cele:
        return typ == SQLITE_INTEGER;
    case DruhSloupce::Text:
        return typ == SQLITE_TEXT;
    case DruhSloupce::Realne:
        return typ == SQLITE_INTEGER || typ == SQLITE_FLOAT;
    case DruhSloupce::Ciselne:
        return typ != SQLITE_BLOB &&
               (typ != SQLITE_TEXT ||
                !shodaCiselnyText(sqlite3_value_text(hodnota), sqlite3_value_bytes(hodnota)));
    case DruhSloupce::Bajty:
        return typ == SQLITE_BLOB;
    }
    return false;
}

// The state of one pass, which SQLite's function of the pass fills row by row.
struct ShodaPruchod
{
    std::uint64_t k0 = 0;
    std::uint64_t k1 = 0;
    const std::vector<KontrolaSloupce>* sloupce = nullptr;
    std::vector<ShodaIndex>* indexy = nullptr;
    // The pass over an index: its entries' sum and count, the entry before and its order.
    const ShodaIndex* index = nullptr;
    std::uint64_t soucet = 0;
    std::int64_t radku = 0;
    std::vector<ShodaHodnota> predchozi;
    std::vector<ShodaHodnota> hodnoty;
    // The table's columns that its indexes hold.
    std::vector<int> klicove;
    std::vector<unsigned char> bajty;
    std::size_t delka = 0;
    bool jinyDruh = false;
    bool nesouhlasi = false;

    std::uint64_t Hash() const { return SipHash24(k0, k1, bajty.data(), delka); }

    // A row of the table: its columns, then its row number.
    bool Radek(int argc, sqlite3_value** argv)
    {
        for (int s = 0; s + 1 < argc; ++s) {
            const KontrolaSloupce& sloupec = (*sloupce)[size_t(s)];
            if ((sloupec.povinny && sqlite3_value_type(argv[s]) == SQLITE_NULL) ||
                !shodaDruhSedi(sloupec.druh, argv[s])) {
                jinyDruh = true;
                return false;
            }
        }
        hodnoty.resize(size_t(argc));
        for (const int s : klicove)
            hodnoty[size_t(s)].Nacist(argv[s]);
        hodnoty.back().Nacist(argv[argc - 1]);
        for (ShodaIndex& index : *indexy) {
            delka = 0;
            for (const int s : index.sloupce)
                shodaPripojit(bajty, delka, hodnoty[size_t(s)]);
            shodaPripojit(bajty, delka, hodnoty.back());
            index.soucetTabulky += Hash();
            ++index.radkuTabulky;
        }
        return true;
    }

    // An entry of the index: its key columns, then its row number. Each entry follows the one
    // before in the index's order; in a unique index, no two have the same key without a null.
    bool Polozka(int argc, sqlite3_value** argv)
    {
        hodnoty.resize(size_t(argc));
        delka = 0;
        for (int s = 0; s < argc; ++s) {
            hodnoty[size_t(s)].Nacist(argv[s]);
            shodaPripojit(bajty, delka, hodnoty[size_t(s)]);
        }
        soucet += Hash();
        if (radku++ > 0) {
            const int klicu = argc - 1;
            int poradi = 0;
            for (int s = 0; s < klicu && poradi == 0; ++s)
                poradi = shodaPorovnat(predchozi[size_t(s)], hodnoty[size_t(s)]);
            const bool prazdny = std::any_of(hodnoty.begin(), hodnoty.begin() + klicu,
                                             [](const ShodaHodnota& h) { return h.trida == 0; });
            if (poradi > 0 ||
                (poradi == 0 && ((index->jedinecny && !prazdny) ||
                                 shodaPorovnat(predchozi.back(), hodnoty.back()) >= 0))) {
                nesouhlasi = true;
                return false;
            }
        }
        std::swap(predchozi, hodnoty);
        return true;
    }
};

void shodaRadek(sqlite3_context* kontext, int argc, sqlite3_value** argv)
{
    auto* pruchod = static_cast<ShodaPruchod*>(sqlite3_user_data(kontext));
    if (!(pruchod->index ? pruchod->Polozka(argc, argv) : pruchod->Radek(argc, argv)))
        sqlite3_result_error(kontext, "the row does not fit", -1);
}

constexpr const char* kFunkce = "zulpas_shoda_radku";

// The function of the pass registered on the connection for its lifetime.
class ShodaFunkce
{
public:
    ShodaFunkce(sqlite3* db, ShodaPruchod& pruchod) : m_db(db)
    {
        if (sqlite3_create_function_v2(db, kFunkce, -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, &pruchod,
                                       &shodaRadek, nullptr, nullptr, nullptr) != SQLITE_OK)
            shodaChyba(db);
    }
    ~ShodaFunkce()
    {
        sqlite3_create_function_v2(m_db, kFunkce, -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr,
                                   nullptr, nullptr, nullptr, nullptr);
    }
    ShodaFunkce(const ShodaFunkce&) = delete;
    ShodaFunkce& operator=(const ShodaFunkce&) = delete;

private:
    sqlite3* m_db;
};

// The indexes of the table, each read by its key columns; nothing when one cannot be (a
// partial index, one over an expression, in another order or collation).
std::optional<std::vector<ShodaIndex>> shodaIndexy(sqlite3* db, const QString& tabulka,
                                                   const std::vector<KontrolaSloupce>& sloupce)
{
    std::vector<ShodaIndex> indexy;
    ShodaPrikaz seznam(db, QStringLiteral("SELECT name, \"unique\", partial FROM "
                                          "pragma_index_list(?1, 'main') ORDER BY name"));
    seznam.Svazat(tabulka);
    while (seznam.Krok()) {
        if (seznam.Cislo(2) != 0)
            return std::nullopt;
        ShodaIndex index{seznam.Text(0), seznam.Cislo(1) != 0, {}};
        ShodaPrikaz klic(db, QStringLiteral("SELECT cid, \"desc\", upper(coll) FROM "
                                            "pragma_index_xinfo(?1, 'main') WHERE key = 1 "
                                            "ORDER BY seqno"));
        klic.Svazat(index.nazev);
        while (klic.Krok()) {
            const int cid = klic.Cislo(0);
            if (cid < 0 || cid >= int(sloupce.size()) || klic.Cislo(1) != 0 ||
                klic.Text(2) != QLatin1String("BINARY"))
                return std::nullopt;
            index.sloupce.push_back(cid);
        }
        if (index.sloupce.empty() || index.sloupce.size() + 1 > size_t(kNejviceArgumentu))
            return std::nullopt;
        indexy.push_back(std::move(index));
    }
    return indexy;
}

// Whether the engine reads the query from the index alone (not through its table).
bool shodaCteIndex(sqlite3* db, const QString& dotaz, const QString& index)
{
    ShodaPrikaz plan(db, QStringLiteral("EXPLAIN QUERY PLAN ") + dotaz);
    int kroku = 0;
    bool zIndexu = false;
    while (plan.Krok()) {
        ++kroku;
        zIndexu = plan.Text(3).endsWith(QStringLiteral("USING COVERING INDEX ") + index);
    }
    return kroku == 1 && zIndexu;
}

// The connections of the passes while they are open, under one lock: a stop interrupts each
// of them only while it is open, as SQLite allows (never one already closed).
class ShodaOtevrena
{
public:
    void Pridat(sqlite3* db)
    {
        std::lock_guard zamek(m_zamek);
        m_spojeni.push_back(db);
    }
    void Odebrat(sqlite3* db)
    {
        std::lock_guard zamek(m_zamek);
        m_spojeni.erase(std::find(m_spojeni.begin(), m_spojeni.end(), db));
    }
    // The statement of every open connection interrupted.
    void Prerusit()
    {
        std::lock_guard zamek(m_zamek);
        for (sqlite3* db : m_spojeni)
            sqlite3_interrupt(db);
    }

private:
    std::mutex m_zamek;
    std::vector<sqlite3*> m_spojeni;
};

// A connection of its own that only reads the file, with the engine's defensive settings; one
// of the passes is among the open ones (`otevrene`) from its open until just before its close.
class ShodaCteni
{
public:
    explicit ShodaCteni(const QString& cesta, ShodaOtevrena* otevrene = nullptr)
        : m_otevrene(otevrene)
    {
        const QByteArray soubor = QFile::encodeName(cesta);
        if (sqlite3_open_v2(soubor.constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) !=
                SQLITE_OK ||
            !SetSqliteDefensive(m_db)) {
            const QString text = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory");
            sqlite3_close(m_db);
            throw CDaoException(3043, kZdrojShody, text);
        }
        if (m_otevrene)
            m_otevrene->Pridat(m_db);
    }
    ~ShodaCteni()
    {
        if (m_otevrene)
            m_otevrene->Odebrat(m_db);
        sqlite3_close(m_db);
    }
    ShodaCteni(const ShodaCteni&) = delete;
    ShodaCteni& operator=(const ShodaCteni&) = delete;

    sqlite3* Db() const { return m_db; }

private:
    ShodaOtevrena* m_otevrene;
    sqlite3* m_db = nullptr;
};

// The check of one table: its indexes, and what its passes found.
struct ShodaKontrola
{
    const KontrolaTabulky* tabulka = nullptr;
    ShodaTabulky vysledek = ShodaTabulky::Sedi; // before the passes: one they need not run
    std::vector<ShodaIndex> indexy;
    QStringList sloupce; // the columns' names as SQL names
    std::vector<int> klicove;
    bool jinyDruh = false;

    ShodaTabulky Vysledek() const
    {
        if (vysledek != ShodaTabulky::Sedi)
            return vysledek;
        if (jinyDruh)
            return ShodaTabulky::JinyDruh;
        for (const ShodaIndex& index : indexy) {
            if (index.neovereno)
                return ShodaTabulky::Neovereno;
            if (index.nesouhlasi || index.radkuIndexu != index.radkuTabulky ||
                index.soucetIndexu != index.soucetTabulky)
                return ShodaTabulky::Nesouhlasi;
        }
        return ShodaTabulky::Sedi;
    }
    QString Dotaz(const QStringList& seznam, const QString& cteni) const
    {
        return QStringLiteral("SELECT count(%1(%2, rowid)) FROM main.%3 %4")
            .arg(QLatin1String(kFunkce), seznam.join(u", "), shodaJmeno(tabulka->nazev), cteni);
    }
};

// One pass: over the table's rows (index -1) or over the entries of one of its indexes.
struct ShodaUloha
{
    std::size_t kontrola = 0;
    int index = -1;
    std::int64_t radku = 0; // how large the table is, for the order of the passes
};

ShodaTabulky shodaPripravit(sqlite3* db, const KontrolaTabulky& tabulka, ShodaKontrola& kontrola)
{
    // The row number is read by its name: a column of that name would hide it.
    for (const KontrolaSloupce& sloupec : tabulka.sloupce)
        if (sloupec.nazev.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0)
            return ShodaTabulky::Neovereno;
    if (tabulka.sloupce.empty() || tabulka.sloupce.size() + 1 > size_t(kNejviceArgumentu))
        return ShodaTabulky::Neovereno;
    std::optional<std::vector<ShodaIndex>> indexy = shodaIndexy(db, tabulka.nazev, tabulka.sloupce);
    if (!indexy)
        return ShodaTabulky::Neovereno;
    kontrola.indexy = std::move(*indexy);
    for (const KontrolaSloupce& sloupec : tabulka.sloupce)
        kontrola.sloupce.append(shodaJmeno(sloupec.nazev));
    for (const ShodaIndex& index : kontrola.indexy)
        kontrola.klicove.insert(kontrola.klicove.end(), index.sloupce.begin(), index.sloupce.end());
    std::sort(kontrola.klicove.begin(), kontrola.klicove.end());
    kontrola.klicove.erase(std::unique(kontrola.klicove.begin(), kontrola.klicove.end()),
                           kontrola.klicove.end());
    return ShodaTabulky::Sedi;
}

// The highest row number of the table, which the engine finds without reading the rows.
std::int64_t shodaOdhadRadku(sqlite3* db, const QString& tabulka)
{
    ShodaPrikaz dotaz(db,
                      QStringLiteral("SELECT max(rowid) FROM main.%1").arg(shodaJmeno(tabulka)));
    return dotaz.Krok() ? sqlite3_column_int64(dotaz.get(), 0) : 0;
}

// Runs the pass on the connection; a database error is thrown.
void shodaPruchod(sqlite3* db, ShodaKontrola& kontrola, int cislo, std::uint64_t k0,
                  std::uint64_t k1)
{
    ShodaPruchod pruchod;
    pruchod.k0 = k0;
    pruchod.k1 = k1;
    pruchod.sloupce = &kontrola.tabulka->sloupce;
    pruchod.indexy = &kontrola.indexy;
    pruchod.klicove = kontrola.klicove;
    const ShodaFunkce funkce(db, pruchod);
    if (cislo < 0) {
        ShodaPrikaz radky(db, kontrola.Dotaz(kontrola.sloupce, QStringLiteral("NOT INDEXED")));
        if (!radky.Pripraven() || (radky.Dobehnout() != SQLITE_DONE && !pruchod.jinyDruh))
            shodaChyba(db);
        kontrola.jinyDruh = pruchod.jinyDruh;
        return;
    }
    ShodaIndex& index = kontrola.indexy[size_t(cislo)];
    QStringList klic;
    for (const int s : index.sloupce)
        klic.append(kontrola.sloupce[s]);
    const QString cteni =
        kontrola.Dotaz(klic, QStringLiteral("INDEXED BY ") + shodaJmeno(index.nazev));
    if (!shodaCteIndex(db, cteni, index.nazev)) {
        index.neovereno = true;
        return;
    }
    pruchod.index = &index;
    ShodaPrikaz polozky(db, cteni);
    if (!polozky.Pripraven() || (polozky.Dobehnout() != SQLITE_DONE && !pruchod.nesouhlasi))
        shodaChyba(db);
    index.soucetIndexu = pruchod.soucet;
    index.radkuIndexu = pruchod.radku;
    index.nesouhlasi = pruchod.nesouhlasi;
}

// The passes run on several connections at once, each in a thread of its own; the caller's
// thread asks whether to go on meanwhile, and a stop interrupts the passes.
class ShodaPrace
{
public:
    ShodaPrace(const QString& cesta, std::size_t pruchodu,
               const std::function<void(std::size_t, sqlite3*)>& pruchod)
        : m_cesta(cesta), m_pruchodu(pruchodu), m_pruchod(pruchod)
    {
    }

    // False when stopped; the first error of a pass is thrown as a database error.
    bool Provest(const std::function<bool(std::size_t)>& pokracovat)
    {
        const int vlaken = int(
            std::clamp<std::size_t>(std::min<std::size_t>(std::thread::hardware_concurrency(), 4),
                                    1, std::max<std::size_t>(m_pruchodu, 1)));
        {
            std::vector<std::jthread> vlakna;
            for (int v = 0; v < vlaken; ++v)
                vlakna.emplace_back([this] { pracovat(); });
            std::unique_lock zamek(m_zamek);
            while (!m_konec.wait_for(zamek, std::chrono::milliseconds(50),
                                     [&] { return m_skonceno == vlaken; })) {
                if (m_zastaveno || !m_chyba.isEmpty() || !pokracovat)
                    continue;
                const std::size_t hotovo = m_hotovo;
                zamek.unlock();
                const bool dal = pokracovat(hotovo);
                zamek.lock();
                if (!dal) {
                    m_zastaveno = true;
                    m_otevrene.Prerusit();
                }
            }
        }
        if (m_zastaveno)
            return false;
        if (!m_chyba.isEmpty())
            throw CDaoException(3043, kZdrojShody, m_chyba);
        return true;
    }

private:
    void pracovat()
    {
        // Any error of a pass, of whatever kind, is the check's failure: one escaping the
        // thread would end the program.
        try {
            const ShodaCteni cteni(m_cesta, &m_otevrene);
            for (;;) {
                std::size_t pruchod = 0;
                {
                    std::lock_guard zamek(m_zamek);
                    if (m_zastaveno || !m_chyba.isEmpty() || m_dalsi >= m_pruchodu)
                        break;
                    pruchod = m_dalsi++;
                }
                m_pruchod(pruchod, cteni.Db());
                std::lock_guard zamek(m_zamek);
                ++m_hotovo;
            }
        } catch (const std::exception& e) {
            selhani(QString::fromUtf8(e.what()));
        } catch (...) {
            selhani(QStringLiteral("unknown error"));
        }
        std::lock_guard zamek(m_zamek);
        ++m_skonceno;
        m_konec.notify_all();
    }

    void selhani(const QString& text)
    {
        std::lock_guard zamek(m_zamek);
        // The first error stops the other passes, which are of no use.
        if (m_chyba.isEmpty())
            m_chyba = text.isEmpty() ? QStringLiteral("unknown error") : text;
        m_otevrene.Prerusit();
    }

    QString m_cesta;
    std::size_t m_pruchodu;
    const std::function<void(std::size_t, sqlite3*)>& m_pruchod;
    std::mutex m_zamek;
    std::condition_variable m_konec;
    ShodaOtevrena m_otevrene;
    std::size_t m_dalsi = 0;
    std::size_t m_hotovo = 0;
    int m_skonceno = 0;
    bool m_zastaveno = false;
    QString m_chyba;
};

} // namespace

std::uint64_t SipHash24(std::uint64_t k0, std::uint64_t k1, const unsigned char* data,
                        std::size_t delka)
{
    std::uint64_t v0 = 0x736f6d6570736575ULL ^ k0;
    std::uint64_t v1 = 0x646f72616e646f6dULL ^ k1;
    std::uint64_t v2 = 0x6c7967656e657261ULL ^ k0;
    std::uint64_t v3 = 0x7465646279746573ULL ^ k1;
    const std::size_t celych = delka / 8;
    for (std::size_t i = 0; i < celych; ++i) {
        const std::uint64_t m = qFromLittleEndian<std::uint64_t>(data + 8 * i);
        v3 ^= m;
        sipKolo(v0, v1, v2, v3);
        sipKolo(v0, v1, v2, v3);
        v0 ^= m;
    }
    std::uint64_t konec = std::uint64_t(delka) << 56;
    for (std::size_t i = 0; i < delka % 8; ++i)
        konec |= std::uint64_t(data[8 * celych + i]) << (8 * i);
    v3 ^= konec;
    sipKolo(v0, v1, v2, v3);
    sipKolo(v0, v1, v2, v3);
    v0 ^= konec;
    v2 ^= 0xff;
    sipKolo(v0, v1, v2, v3);
    sipKolo(v0, v1, v2, v3);
    sipKolo(v0, v1, v2, v3);
    sipKolo(v0, v1, v2, v3);
    return v0 ^ v1 ^ v2 ^ v3;
}

bool ProvestPruchody(const QString& cesta, std::size_t pruchodu,
                     const std::function<void(std::size_t, sqlite3*)>& pruchod,
                     const std::function<bool(std::size_t hotovo)>& pokracovat)
{
    ShodaPrace prace(cesta, pruchodu, pruchod);
    return prace.Provest(pokracovat);
}

std::optional<std::vector<ShodaTabulky>>
ZkontrolovatTabulky(const QString& cesta, const std::vector<KontrolaTabulky>& tabulky,
                    const std::function<bool(int hotovo, int celkem)>& pokracovat)
{
    // A key of its own for each check: a file made to pass it would have to know it.
    const std::uint64_t k0 = QRandomGenerator::system()->generate64();
    const std::uint64_t k1 = QRandomGenerator::system()->generate64();
    std::vector<ShodaKontrola> kontroly;
    std::vector<ShodaUloha> ulohy;
    {
        ShodaCteni cteni(cesta);
        for (const KontrolaTabulky& tabulka : tabulky) {
            ShodaKontrola& kontrola = kontroly.emplace_back();
            kontrola.tabulka = &tabulka;
            kontrola.vysledek = shodaPripravit(cteni.Db(), tabulka, kontrola);
            if (kontrola.vysledek != ShodaTabulky::Sedi)
                continue;
            const std::int64_t radku = shodaOdhadRadku(cteni.Db(), tabulka.nazev);
            for (int index = -1; index < int(kontrola.indexy.size()); ++index)
                ulohy.push_back({kontroly.size() - 1, index, radku});
        }
    }
    // The largest first, so that none is left alone at the end.
    std::stable_sort(ulohy.begin(), ulohy.end(),
                     [](const ShodaUloha& a, const ShodaUloha& b) { return a.radku > b.radku; });
    const auto pruchod = [&](std::size_t i, sqlite3* db) {
        shodaPruchod(db, kontroly[ulohy[i].kontrola], ulohy[i].index, k0, k1);
    };
    const auto dal = [&](std::size_t hotovo) {
        const int celkem = int(tabulky.size());
        return pokracovat(
            int(hotovo * std::size_t(celkem) / std::max<std::size_t>(ulohy.size(), 1)), celkem);
    };
    if (!ProvestPruchody(cesta, ulohy.size(), pruchod,
                         pokracovat ? std::function<bool(std::size_t)>(dal) : nullptr))
        return std::nullopt;
    std::vector<ShodaTabulky> vysledky;
    for (const ShodaKontrola& kontrola : kontroly)
        vysledky.push_back(kontrola.Vysledek());
    return vysledky;
}

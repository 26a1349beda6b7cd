#include "db/CDaoBlokPracovniku.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoSqlitePrikaz.h"
#include "db/CDaoSqlitePrikazy.h"
#include "db/CDaoZapisRadku.h"
#include "db/DaoValues.h"
#include "db/RozborSelectu.h"

#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#ifndef SQLITE_ENABLE_PREUPDATE_HOOK
#define SQLITE_ENABLE_PREUPDATE_HOOK
#endif
#include <sqlite3.h>

namespace {

// The name of a table as the block keys it: SQLite compares table names without letter case.
std::string blokKlicTabulky(const char* jmeno)
{
    std::string klic(jmeno ? jmeno : "");
    for (char& znak : klic)
        znak = char(std::toupper(static_cast<unsigned char>(znak)));
    return klic;
}

// Whether SQLite's name of a table is the table of the block's key.
bool jeTabulkou(const char* jmeno, const std::string& klic)
{
    if (!jmeno)
        return false;
    // SQLite names the table most often just as the key holds it.
    if (std::strncmp(jmeno, klic.c_str(), klic.size() + 1) == 0)
        return true;
    std::size_t i = 0;
    for (; jmeno[i] != '\0'; ++i) {
        if (i == klic.size())
            return false;
        // A write's hook asks this for every row: a letter of ASCII written as the key holds it
        // (a capital) is equal without being made one.
        const char znak = jmeno[i];
        if (znak == klic[i] && static_cast<unsigned char>(znak) < 0x80)
            continue;
        if (std::toupper(static_cast<unsigned char>(znak)) != klic[i])
            return false;
    }
    return i == klic.size();
}

// The employee of a block's row, as the QVariant of its value would give it.
qint32 pracovnikRadku(const CDaoHodnota& hodnota)
{
    const qint64* id = hodnota.Cislo();
    return id ? qint32(*id) : hodnota.JakoVariant().toInt();
}

// The place of the column in a select's list of plain columns (names, perhaps in brackets,
// apart by commas, none in brackets counted), or -1 where the list does not name it so.
int mistoVSeznamu(QStringView seznam, QStringView sloupec)
{
    int misto = 0;
    qsizetype od = 0;
    bool vZavorkach = false;
    for (qsizetype i = 0; i <= seznam.size(); ++i) {
        if (i < seznam.size()) {
            const QChar znak = seznam[i];
            if (znak == u'[')
                vZavorkach = true;
            else if (znak == u']')
                vZavorkach = false;
            if (vZavorkach || znak != u',')
                continue;
        }
        if (const QStringView nazev = seznam.sliced(od, i - od).trimmed();
            nazev.size() == sloupec.size() && nazev.compare(sloupec, Qt::CaseInsensitive) == 0)
            return misto;
        ++misto;
        od = i + 1;
    }
    return -1;
}

// Whether the text holds `slovo` (small letters and signs of ASCII) with its letters in either
// case, as instr(lower(text), slovo) with SQLite's own lower() finds it: that changes the
// letters of ASCII alone.
bool obsahujeMalymi(std::string_view text, std::string_view slovo)
{
    const auto shoda = [&](std::size_t od) {
        for (std::size_t j = 0; j < slovo.size(); ++j) {
            const char znak = text[od + j];
            if ((znak >= 'A' && znak <= 'Z' ? char(znak - 'A' + 'a') : znak) != slovo[j])
                return false;
        }
        return true;
    };
    // A sign of the word that is no letter stands in the text as it is: it is looked for first
    // (the definitions of all tables are searched), and the word compared around it.
    const std::size_t kotva = slovo.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    if (kotva == std::string_view::npos) {
        for (std::size_t od = 0; od + slovo.size() <= text.size(); ++od)
            if (shoda(od))
                return true;
        return false;
    }
    for (std::size_t i = text.find(slovo[kotva], kotva); i != std::string_view::npos;
         i = text.find(slovo[kotva], i + 1))
        if (i - kotva + slovo.size() <= text.size() && shoda(i - kotva))
            return true;
    return false;
}

// The first of an employee's entries of a block's read (in the order of their places) at the
// place or after it.
template <class Radky> auto prvniOdMista(Radky& radky, qsizetype misto)
{
    return std::lower_bound(radky.begin(), radky.end(), misto,
                            [](const auto& r, qsizetype m) { return r.misto < m; });
}

} // namespace

struct CDaoBlokPracovnikuHaky
{
    static void predZmenou(void* kontext, sqlite3* spojeni, int operace, const char*,
                           const char* tabulka, sqlite3_int64, sqlite3_int64)
    {
        auto* blok = static_cast<CDaoBlokPracovniku*>(kontext);
        // A row the program's write itself changes (not a trigger's, a cascade's, nor one a
        // conflict replaces) holds the employees the write bound.
        if (const CDaoBlokPracovniku::OhlasenyZapis& ohlaseny = blok->m_ohlaseny;
            ohlaseny.platny && ohlaseny.operace == operace) {
            CDaoBlokPracovniku::TabulkaZapisu& zapsana = blok->m_tabulkyZapisu[ohlaseny.tabulka];
            if (jeTabulkou(tabulka, zapsana.klic) && sqlite3_preupdate_depth(spojeni) == 0) {
                if (!zapsana.zapsana) {
                    blok->m_zapsane.insert(zapsana.klic);
                    zapsana.zapsana = true;
                }
                for (const qint32 pracovnik : ohlaseny.pracovnici) {
                    if (zapsana.posledniZmeneny != pracovnik) {
                        zapsana.zmeneni->insert(pracovnik);
                        zapsana.posledniZmeneny = pracovnik;
                    }
                }
                return;
            }
        }
        // A write touches row after row of one table: the table of the last row is known
        // without making its key again (it is among the written ones since that row).
        CDaoBlokPracovniku::PosledniZapis& posledni = blok->m_posledniZapis;
        const char* jmeno = tabulka ? tabulka : "";
        if (!posledni.platny || posledni.jmeno != jmeno) {
            std::string klic = blokKlicTabulky(tabulka);
            const CDaoBlokPracovniku::TabulkyDatabaze& databaze = *blok->m_tabulkyDatabaze;
            posledni.jmeno = jmeno;
            posledni.platny = true;
            posledni.sloupce = nullptr;
            posledni.zmeneni = nullptr;
            posledni.cekajici = nullptr;
            if (const auto sloupce = databaze.sloupcePracovnika.find(klic);
                sloupce != databaze.sloupcePracovnika.end()) {
                if (!sloupce->second.empty()) {
                    posledni.sloupce = &sloupce->second;
                    posledni.zmeneni = &blok->m_zmeneno[sloupce->first];
                }
            } else if (databaze.sPracovnikem.count(klic)) {
                // No statement may run while SQLite tells of a write: the row's values wait
                // until the table's columns are read.
                posledni.cekajici = &blok->m_cekajici[klic];
            }
            blok->m_zapsane.insert(std::move(klic));
        }
        if (posledni.cekajici) {
            zapamatovat(*posledni.cekajici, spojeni, operace);
            return;
        }
        if (!posledni.sloupce)
            return;
        QSet<qint32>& zmeneni = *posledni.zmeneni;
        const auto oznacit = [&](int (*hodnota)(sqlite3*, int, sqlite3_value**)) {
            for (const int sloupec : *posledni.sloupce) {
                sqlite3_value* v = nullptr;
                if (hodnota(spojeni, sloupec, &v) == SQLITE_OK && v &&
                    sqlite3_value_type(v) != SQLITE_NULL)
                    zmeneni.insert(qint32(sqlite3_value_int64(v)));
            }
        };
        if (operace == SQLITE_DELETE || operace == SQLITE_UPDATE)
            oznacit(&sqlite3_preupdate_old);
        if (operace == SQLITE_INSERT || operace == SQLITE_UPDATE)
            oznacit(&sqlite3_preupdate_new);
    }
    // Keeps every value of the row the write takes or leaves (as the marking reads an employee
    // column's value), up to a bound.
    static void zapamatovat(CDaoBlokPracovniku::CekajiciZapisy& cekajici, sqlite3* spojeni,
                            int operace)
    {
        constexpr std::size_t kNejvic = 1 << 14;
        if (cekajici.preplneno)
            return;
        const int sloupcu = sqlite3_preupdate_count(spojeni);
        const auto pridat = [&](int (*hodnota)(sqlite3*, int, sqlite3_value**)) {
            for (int sloupec = 0; sloupec < sloupcu; ++sloupec) {
                sqlite3_value* v = nullptr;
                if (hodnota(spojeni, sloupec, &v) == SQLITE_OK && v &&
                    sqlite3_value_type(v) != SQLITE_NULL)
                    cekajici.hodnoty.emplace_back(sloupec, sqlite3_value_int64(v));
            }
        };
        if (operace == SQLITE_DELETE || operace == SQLITE_UPDATE)
            pridat(&sqlite3_preupdate_old);
        if (operace == SQLITE_INSERT || operace == SQLITE_UPDATE)
            pridat(&sqlite3_preupdate_new);
        if (cekajici.hodnoty.size() > kNejvic) {
            cekajici.preplneno = true;
            cekajici.hodnoty = {};
        }
    }
    static int poCommitu(void* kontext)
    {
        static_cast<CDaoBlokPracovniku*>(kontext)->m_platny = false;
        return 0;
    }
    static void poRollbacku(void* kontext)
    {
        static_cast<CDaoBlokPracovniku*>(kontext)->m_platny = false;
    }
};

const CDaoBlokPracovniku::RadkyPracovnika*
CDaoBlokPracovniku::Nacteni::najitJinde(qsizetype misto) const
{
    std::size_t i = dalsi;
    if (i > radky.size() || (i > 0 && radky[i - 1].misto >= misto)) {
        // An employee before the last one asked (or he again).
        i = std::size_t(prvniOdMista(radky, misto) - radky.begin());
    } else {
        // The entries passed over belong to employees not asked for.
        while (i < radky.size() && radky[i].misto < misto)
            ++i;
    }
    dalsi = i;
    return i < radky.size() && radky[i].misto == misto ? &radky[i] : nullptr;
}

CDaoBlokPracovniku::RadkyPracovnika& CDaoBlokPracovniku::Nacteni::pridat(qsizetype misto)
{
    // The rows come in the block's order: one listed twice comes again after others.
    if (radky.empty() || radky.back().misto < misto) {
        RadkyPracovnika& nove = radky.emplace_back();
        nove.misto = misto;
        return nove;
    }
    const auto it = prvniOdMista(radky, misto);
    if (it != radky.end() && it->misto == misto)
        return *it;
    RadkyPracovnika nove;
    nove.misto = misto;
    return *radky.insert(it, std::move(nove));
}

CDaoBlokPracovniku::Proud::Proud() = default;
CDaoBlokPracovniku::Proud::Proud(Proud&&) noexcept = default;
CDaoBlokPracovniku::Proud& CDaoBlokPracovniku::Proud::operator=(Proud&&) noexcept = default;
CDaoBlokPracovniku::Proud::~Proud() = default;

CDaoBlokPracovniku::CDaoBlokPracovniku(CDaoODBCDatabase& databaze, qint32 firma,
                                       const QList<qint32>& pracovnici)
    : m_databaze(databaze), m_spojeni(databaze.GetSqliteHandle()), m_firma(firma),
      m_poradi(pracovnici)
{
    m_pracovnici.reserve(m_poradi.size());
    for (qsizetype i = 0; i < m_poradi.size(); ++i)
        if (!m_pracovnici.contains(m_poradi.at(i)))
            m_pracovnici.insert(m_poradi.at(i), i);
    m_platny = m_spojeni && !m_poradi.isEmpty() && !m_databaze.GetZdrojRadku();
    if (!m_platny)
        return;
    sledovatZapisy();
    auto* spojeni = static_cast<sqlite3*>(m_spojeni);
    sqlite3_preupdate_hook(spojeni, &CDaoBlokPracovnikuHaky::predZmenou, this);
    sqlite3_commit_hook(spojeni, &CDaoBlokPracovnikuHaky::poCommitu, this);
    sqlite3_rollback_hook(spojeni, &CDaoBlokPracovnikuHaky::poRollbacku, this);
    m_databaze.SetZdrojRadku(this);
    m_registrovana = true;
}

CDaoBlokPracovniku::~CDaoBlokPracovniku()
{
    // A block the database never took, or one whose database was closed under it (and may be
    // gone with its data set), does not reach the database.
    if (!m_registrovana || m_odpojena || m_databaze.GetZdrojRadku() != this)
        return;
    m_databaze.SetZdrojRadku(nullptr);
    // The connection may have been closed meanwhile: its hooks went with it.
    if (auto* spojeni = static_cast<sqlite3*>(m_databaze.GetSqliteHandle());
        spojeni && spojeni == m_spojeni) {
        sqlite3_preupdate_hook(spojeni, nullptr, nullptr);
        sqlite3_commit_hook(spojeni, nullptr, nullptr);
        sqlite3_rollback_hook(spojeni, nullptr, nullptr);
    }
}

void CDaoBlokPracovniku::OdpojitDatabazi()
{
    // The open selects belong to the connection, which closes after this.
    for (auto& [klic, t] : m_tvary)
        t.proud = Proud();
    m_odpojena = true;
    m_platny = false;
}

void CDaoBlokPracovniku::sledovatZapisy()
{
    // The tables are read once for an open of the database and a version of its schema (which
    // any change of the schema, by any program, raises): reading every table's columns again
    // for each block cost as much as the rows of a few of its employees, and so did a copy of
    // them for each block.
    struct SledovaneTabulky
    {
        qint64 otevreni = 0;
        qint64 schema = -1;
        std::shared_ptr<TabulkyDatabaze> tabulky;
    };
    thread_local SledovaneTabulky posledni;
    qint64 schema = -1;
    {
        QSqlQuery& verze = m_databaze.RunPrepared(CDaoSqlText("PRAGMA schema_version"));
        if (verze.next())
            schema = verze.value(0).toLongLong();
        CDaoODBCDatabase::Finish(verze);
    }
    const qint64 otevreni = m_databaze.GetOpenSerial();
    if (schema < 0 || posledni.otevreni != otevreni || posledni.schema != schema ||
        !posledni.tabulky) {
        auto nove = std::make_shared<TabulkyDatabaze>();
        // Every table, and whether its definition names an employee column: SQLite keeps the
        // text with every column, also one added or renamed later. The definitions are read
        // through SQLite's own interface and searched here: lowering each of them by SQL and
        // reading the rows through Qt's driver cost as much as the first block's rows of a few
        // employees. A table name is made as Qt's driver reads a text. A list cut short by a
        // failure, or none where the statement cannot be prepared, would leave tables whose
        // writes the block does not see: it is an error.
        const CDaoPujcenyPrikaz prikaz = m_databaze.KeptSqliteStatement(
            "SELECT name, sql FROM sqlite_master WHERE type='table'");
        if (!prikaz)
            CDaoSqliteSelhani(static_cast<sqlite3*>(m_spojeni),
                              QStringLiteral("Unable to execute statement"), prikaz.GetKod());
        {
            sqlite3_stmt* dotaz = prikaz.get();
            int krok = SQLITE_ROW;
            while ((krok = sqlite3_step(dotaz)) == SQLITE_ROW) {
                const auto* nazev = static_cast<const char16_t*>(sqlite3_column_text16(dotaz, 0));
                std::string tabulka =
                    blokKlicTabulky(QString::fromUtf16(nazev, sqlite3_column_bytes16(dotaz, 0) / 2)
                                        .toUtf8()
                                        .constData());
                const auto* definice = reinterpret_cast<const char*>(sqlite3_column_text(dotaz, 1));
                if (definice &&
                    obsahujeMalymi(
                        std::string_view(definice, std::size_t(sqlite3_column_bytes(dotaz, 1))),
                        "pracovnik_id"))
                    nove->sPracovnikem.insert(tabulka);
                // SQLite's own tables change without telling.
                if (tabulka.rfind("SQLITE_", 0) != 0)
                    nove->tabulky.insert(std::move(tabulka));
            }
            if (krok != SQLITE_DONE)
                CDaoSqliteSelhani(sqlite3_db_handle(dotaz), QStringLiteral("Unable to fetch row"),
                                  prikaz.Reset());
        }
        posledni = {otevreni, schema, std::move(nove)};
    }
    m_tabulkyDatabaze = posledni.tabulky;
}

const std::vector<int>* CDaoBlokPracovniku::sloupcePracovnika(const std::string& tabulka)
{
    TabulkyDatabaze& databaze = *m_tabulkyDatabaze;
    auto znamy = databaze.sloupcePracovnika.find(tabulka);
    if (znamy == databaze.sloupcePracovnika.end()) {
        std::vector<int> sloupce;
        std::vector<std::string> nazvy;
        if (databaze.sPracovnikem.count(tabulka)) {
            // The positions SQLite gives the values of the table's employee columns by, read
            // past the program's statements (it is no select of the program's), by one
            // statement kept for the connection. A table whose columns SQLite cannot prepare
            // the statement for counts as one without them: the block never answers it. A
            // failure while they are read is an error, and nothing of them is kept.
            const CDaoPujcenyPrikaz prikaz = m_databaze.KeptSqliteStatement(
                "SELECT cid, lower(name) FROM pragma_table_info(?1) WHERE "
                "lower(name) IN ('pracovnik_id','ppracovnik_id')");
            sqlite3_stmt* dotaz = prikaz.get();
            if (dotaz && sqlite3_bind_text(dotaz, 1, tabulka.c_str(), int(tabulka.size()),
                                           SQLITE_STATIC) == SQLITE_OK) {
                int krok = SQLITE_ROW;
                while ((krok = sqlite3_step(dotaz)) == SQLITE_ROW) {
                    sloupce.push_back(sqlite3_column_int(dotaz, 0));
                    const auto* nazev =
                        reinterpret_cast<const char*>(sqlite3_column_text(dotaz, 1));
                    nazvy.emplace_back(nazev ? nazev : "");
                }
                if (krok != SQLITE_DONE)
                    CDaoSqliteSelhani(sqlite3_db_handle(dotaz),
                                      QStringLiteral("Unable to fetch row"), prikaz.Reset());
            }
        }
        databaze.nazvyPracovnika[tabulka] = std::move(nazvy);
        znamy = databaze.sloupcePracovnika.emplace(tabulka, std::move(sloupce)).first;
        // The hook may keep this table as the last one written, its columns unknown.
        m_posledniZapis.platny = false;
    }
    return znamy->second.empty() ? nullptr : &znamy->second;
}

inline const CDaoBlokPracovniku::ZnamyPrikaz&
CDaoBlokPracovniku::znamyPrikaz(const CDaoZapisRadku& prikaz)
{
    const std::size_t prvni =
        std::size_t((quint64(quintptr(&prikaz)) * 0x9E3779B97F4A7C15ULL) >> (64 - kBituPrikazu));
    if (!m_znamePrikazy.empty()) {
        const QChar* text = prikaz.GetPripravenyText().constData();
        for (const std::size_t i : {prvni, prvni ^ 1})
            if (const ZnamyPrikaz& znamy = m_znamePrikazy[i];
                znamy.prikaz == &prikaz && znamy.text.constData() == text)
                return znamy;
    }
    return novyPrikaz(prikaz, prvni);
}

const CDaoBlokPracovniku::ZnamyPrikaz& CDaoBlokPracovniku::novyPrikaz(const CDaoZapisRadku& prikaz,
                                                                      std::size_t prvni)
{
    if (m_znamePrikazy.empty())
        m_znamePrikazy.resize(std::size_t(1) << kBituPrikazu);
    // Another statement made where a gone one was takes its slot too.
    const ZnamyPrikaz& vPrvnim = m_znamePrikazy[prvni];
    ZnamyPrikaz& novy =
        m_znamePrikazy[!vPrvnim.prikaz || vPrvnim.prikaz == &prikaz ? prvni : prvni ^ 1];
    const auto [misto, sPracovniky] = tabulkaPrikazu(prikaz);
    novy = {&prikaz, prikaz.GetPripravenyText(), misto, sPracovniky};
    return novy;
}

void CDaoBlokPracovniku::ZapisZacina(const CDaoZapisRadku& prikaz, const CDaoRadekZapisu& hodnoty)
{
    OhlasenyZapis& zapis = m_ohlaseny;
    zapis.platny = false;
    const std::vector<CDaoZapisRadku::SloupecPracovnika>& vazane = prikaz.GetSloupcePracovnika();
    if (!m_platny || vazane.empty())
        return;
    const ZnamyPrikaz& znamy = znamyPrikaz(prikaz);
    if (!znamy.sPracovniky)
        return;
    const std::size_t misto = znamy.tabulka;
    // Each value as the hook would read it from the stored row: a whole number bound reads
    // back as the same whole number whatever the column's type, and so does the value of
    // every row a key column of it chooses; NULL marks nobody. Another value's stored form is
    // not known here.
    zapis.pracovnici.clear();
    for (const CDaoZapisRadku::SloupecPracovnika& sloupec : vazane) {
        for (const qsizetype i : sloupec.hodnoty) {
            if (i < 0 || std::size_t(i) >= hodnoty.size())
                return;
            const CDaoHodnotaZapisu& hodnota = hodnoty[std::size_t(i)];
            if (const qint32* cislo = hodnota.Cele())
                zapis.pracovnici.push_back(*cislo);
            else if (!hodnota.IsNull())
                return;
        }
    }
    switch (prikaz.GetDruh()) {
    case CDaoZapisRadku::Druh::Insert:
        zapis.operace = SQLITE_INSERT;
        break;
    case CDaoZapisRadku::Druh::Delete:
        zapis.operace = SQLITE_DELETE;
        break;
    case CDaoZapisRadku::Druh::Update:
    case CDaoZapisRadku::Druh::UpdatePrecteneho:
        zapis.operace = SQLITE_UPDATE;
        break;
    }
    zapis.tabulka = misto;
    zapis.platny = true;
}

std::pair<std::size_t, bool> CDaoBlokPracovniku::tabulkaPrikazu(const CDaoZapisRadku& prikaz)
{
    const QString& jmeno = prikaz.GetTabulka();
    std::size_t misto = 0;
    while (misto < m_tabulkyZapisu.size() && m_tabulkyZapisu[misto].tabulka != jmeno)
        ++misto;
    if (misto == m_tabulkyZapisu.size()) {
        TabulkaZapisu& nova = m_tabulkyZapisu.emplace_back();
        nova.tabulka = jmeno;
        nova.klic = blokKlicTabulky(jmeno.toUtf8().constData());
        // The table's employee columns are read here, before the write, as SQLite allows no
        // statement while it tells of one.
        if (sloupcePracovnika(nova.klic)) {
            nova.nazvy = &m_tabulkyDatabaze->nazvyPracovnika[nova.klic];
            nova.zmeneni = &m_zmeneno[nova.klic];
        }
    }
    const TabulkaZapisu& tabulka = m_tabulkyZapisu[misto];
    if (!tabulka.zmeneni)
        return {misto, false};
    const std::vector<CDaoZapisRadku::SloupecPracovnika>& vazane = prikaz.GetSloupcePracovnika();
    for (const std::string& nazev : *tabulka.nazvy)
        if (std::none_of(vazane.begin(), vazane.end(),
                         [&](const CDaoZapisRadku::SloupecPracovnika& sloupec) {
                             return sloupec.nazev == nazev;
                         }))
            return {misto, false};
    return {misto, true};
}

void CDaoBlokPracovniku::dohnatZapisy()
{
    if (m_cekajici.empty())
        return;
    for (const auto& [tabulka, zapisy] : m_cekajici) {
        const std::vector<int>* sloupce = sloupcePracovnika(tabulka);
        if (zapisy.preplneno) {
            if (sloupce)
                m_zmenenoVse.insert(tabulka);
            continue;
        }
        if (!sloupce)
            continue;
        QSet<qint32>& zmeneni = m_zmeneno[tabulka];
        for (const auto& [sloupec, hodnota] : zapisy.hodnoty)
            if (std::find(sloupce->begin(), sloupce->end(), sloupec) != sloupce->end())
                zmeneni.insert(qint32(hodnota));
    }
    m_cekajici.clear();
    // The hook kept the last table's place among the waiting writes: it looks the table up
    // again, now with its columns read.
    m_posledniZapis.platny = false;
}

CDaoBlokPracovniku::Tvar& CDaoBlokPracovniku::tvar(const CDaoSqlText& statement)
{
    CDaoSqlKey klic(statement);
    if (const auto it = m_tvary.find(klic); it != m_tvary.end())
        return it->second;
    Tvar novy;
    std::unordered_map<CDaoSqlKey, TvarSelectu, CDaoSqlKey::Hash>& tvary = m_tabulkyDatabaze->tvary;
    if (const auto znamy = tvary.find(klic); znamy != tvary.end()) {
        static_cast<TvarSelectu&>(novy) = znamy->second;
        novy.sdileny = &znamy->second;
    } else {
        static_cast<TvarSelectu&>(novy) = rozebrat(statement.text());
        // Texts of ever new values are kept no more.
        constexpr std::size_t kNejvic = 1024;
        if (tvary.size() < kNejvic)
            novy.sdileny =
                &tvary.emplace(klic, static_cast<const TvarSelectu&>(novy)).first->second;
    }
    Tvar& ulozeny = m_tvary.emplace(std::move(klic), std::move(novy)).first->second;
    if (ulozeny.pracovnika && ulozeny.vhodny) {
        ulozeny.zmeneni = &m_zmeneno[ulozeny.jmeno];
        const auto [tabulka, nova] = m_tvaryTabulek.try_emplace(ulozeny.jmeno);
        tabulka->second.push_back(&ulozeny);
        if (nova)
            std::erase_if(m_znameTabulky, [](const ZnamaTabulka& z) { return !z.tvary; });
    }
    return ulozeny;
}

CDaoBlokPracovniku::TvarSelectu CDaoBlokPracovniku::rozebrat(const QString& text)
{
    // A select of the bound columns of one table by the firm, the employee and perhaps the
    // month, without an order of its own: its rows come in the order of the table's index it
    // looks them up by, which the block's select looks up employee by employee alike.
    TvarSelectu novy;
    if (const std::optional<SelectPracovnika> shoda = RozborSelectuPracovnika(text)) {
        const QString sloupce = shoda->sloupce.toString();
        const QString sloupecPracovnika = shoda->sloupecPracovnika.toString();
        novy.pracovnika = true;
        novy.tabulka = shoda->tabulka.toString();
        novy.jmeno = blokKlicTabulky(shoda->jmeno.toUtf8().constData());
        novy.mesic = shoda->mesic;
        novy.sloupec =
            sloupecPracovnika.mid(1, sloupecPracovnika.size() - 2).toLower().toStdString();
        // Only a table whose writes the block sees (a view's would go to other tables).
        novy.vhodny = sloupcePracovnika(novy.jmeno) != nullptr;
        // The rows' employee and month are read from the select's own columns where it lists
        // them (a row matched holds the employee's id there), so that SQLite reads no value
        // twice. Else the employee's id comes last, so that taking it off a row moves none of
        // the values, and the month before it.
        novy.mistoPracovnika = mistoVSeznamu(shoda->sloupce, shoda->sloupecPracovnika);
        novy.mistoMesice = mistoVSeznamu(shoda->sloupce, u"[mesic]");
        const QString pracovnikNavic =
            novy.mistoPracovnika < 0 ? QStringLiteral(",zulpas_blok.zulpas_blok_id") : QString();
        const QString konecBloku = QStringLiteral(" FROM zulpas_blok CROSS JOIN ") + novy.tabulka +
                                   QStringLiteral(" WHERE ") + sloupecPracovnika +
                                   QStringLiteral("=zulpas_blok.zulpas_blok_id AND [firma_id]=");
        novy.firmaText = QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ") + novy.tabulka +
                         QStringLiteral(" WHERE [firma_id]=");
        novy.blokText = QStringLiteral(") SELECT ") + sloupce + pracovnikNavic + konecBloku;
        // The same for a year of months.
        novy.rokText =
            QStringLiteral(") SELECT ") + sloupce +
            (novy.mistoMesice < 0 ? u',' + novy.tabulka + QStringLiteral(".[mesic]") : QString()) +
            pracovnikNavic + konecBloku;
        // The same held open (RadkyPoRadcich): the block's employees walked in their order.
        // The employee of each row is read from the table's own index, not from the list.
        novy.proudText = QStringLiteral("SELECT ") + sloupce + u',' + novy.tabulka + u'.' +
                         sloupecPracovnika +
                         QStringLiteral(" FROM json_each(?) AS zulpas_blok CROSS JOIN ") +
                         novy.tabulka + QStringLiteral(" WHERE ") + sloupecPracovnika +
                         QStringLiteral("=zulpas_blok.value AND [firma_id]=?");
    } else if (const std::optional<QStringView> tabulka = RozborSelectuTabulky(text)) {
        // A select of one table's rows without functions, subqueries or texts of its own: its
        // rows change only when the table does.
        novy.jmeno = blokKlicTabulky(tabulka->toUtf8().constData());
        novy.vhodny = m_tabulkyDatabaze->tabulky.count(novy.jmeno) > 0;
    }
    return novy;
}

qsizetype CDaoBlokPracovniku::PocetRadkuPracovnika(std::string_view tabulka,
                                                   std::string_view sloupec, qint32 firma,
                                                   qint32 pracovnik, qint64 mesic)
{
    // As Radky: only rows the block read in this transaction, of an employee of the block
    // whose rows of the table nobody has written since.
    if (!m_pocitatRadky || !m_platny || firma != m_firma)
        return -1;
    const qsizetype misto = mistoClena(pracovnik);
    if (misto < 0 || sqlite3_get_autocommit(static_cast<sqlite3*>(m_spojeni)) != 0)
        return -1;
    if (!m_cekajici.empty())
        dohnatZapisy();
    // The callers name the table in capitals and the column in small letters, as the block
    // keeps them.
    const std::vector<const Tvar*>* tvary = nullptr;
    // The walk asks in the same order for every employee, a table sometimes for month after
    // month: the table after the one answered last is looked at first, then that one, then
    // the others in their order.
    const std::size_t znamych = m_znameTabulky.size();
    const auto jeTa = [&](std::size_t i) { return m_znameTabulky[i].tabulka == tabulka; };
    std::size_t znama = m_dalsiZnama < znamych ? m_dalsiZnama : 0;
    if (znamych > 0 && !jeTa(znama)) {
        znama = (znama == 0 ? znamych : znama) - 1;
        if (!jeTa(znama))
            for (znama = 0; znama < znamych && !jeTa(znama);)
                ++znama;
    }
    if (znama < znamych) {
        tvary = m_znameTabulky[znama].tvary;
        m_dalsiZnama = znama + 1;
    } else {
        if (const auto nalezene = m_tvaryTabulek.find(tabulka); nalezene != m_tvaryTabulek.end())
            tvary = &nalezene->second;
        if (znamych < kZnamychTabulek)
            m_znameTabulky.push_back({std::string(tabulka), tvary});
        m_dalsiZnama = 0;
    }
    if (!tvary)
        return -1;
    const bool podleMesice = mesic >= 0;
    for (const Tvar* t : *tvary) {
        if (t->mesic != podleMesice || !t->vhodny || t->sloupec != sloupec)
            continue;
        if (isZmeneno(*t, pracovnik))
            return -1;
        // Every select of the table by the same key gives the employee the same rows, whatever
        // columns it reads.
        const Nacteni* nacteni = nacteniMesice(*t, podleMesice ? mesic : -1);
        if (!nacteni)
            continue;
        const RadkyPracovnika* radky = nacteni->najit(misto);
        if (radky && radky->vzate)
            continue;
        m_databaze.CountServed();
        return radky ? qsizetype(radky->radky.size()) : 0;
    }
    return -1;
}

bool CDaoBlokPracovniku::IsZnamoChybejici(std::string_view tabulka, qint32 firma, qint64 klic)
{
    // As the block's rows: in its transaction only, and forgotten once the table is written.
    if (!m_platny || sqlite3_get_autocommit(static_cast<sqlite3*>(m_spojeni)) != 0)
        return false;
    // A walk asks of the same table or two for every employee, and the block keeps the look-ups
    // of those few alone: they are found by comparing the name as given, without making a key
    // of it for every question.
    if (m_chybejici.empty() || (!m_zapsane.empty() && m_zapsane.count(std::string(tabulka))))
        return false;
    for (const auto& [jmeno, chybejici] : m_chybejici)
        if (jmeno == tabulka)
            return chybejici.count({firma, klic}) > 0;
    return false;
}

void CDaoBlokPracovniku::ZapamatovatChybejici(std::string_view tabulka, qint32 firma, qint64 klic)
{
    std::string jmeno(tabulka);
    if (!m_platny || sqlite3_get_autocommit(static_cast<sqlite3*>(m_spojeni)) != 0 ||
        m_zapsane.count(jmeno) || !m_tabulkyDatabaze->tabulky.count(jmeno))
        return;
    m_chybejici[std::move(jmeno)].insert({firma, klic});
}

CDaoSqlText CDaoBlokPracovniku::prikazBloku(const QList<qint32>& pracovnici)
{
    // The employees go as one bound list, in their order: the text is then the same for every
    // block, prepared once, where a list of values as long as the block cost more to prepare
    // than the block's rows cost to read.
    CDaoSqlText prikaz("WITH zulpas_blok(zulpas_blok_id) AS (SELECT value FROM json_each(?)");
    prikaz.bindValue(pracovnici == m_poradi ? seznamPracovniku() : seznamJson(pracovnici));
    return prikaz;
}

CDaoSqlText CDaoBlokPracovniku::prikazBloku(const QList<qint32>& pracovnici, const Tvar& tvar,
                                            const QVariant& firma)
{
    // A table without a row of the firm (most of an employee's optional tables) then gives its
    // empty answer without a look-up for every employee of the list: SQLite answers the
    // condition once.
    CDaoSqlText prikaz = prikazBloku(pracovnici);
    prikaz += tvar.firmaText;
    prikaz.appendValue(firma);
    prikaz += QStringView(u")");
    return prikaz;
}

// How SQLite looks a select's rows up: each step of its plan without the terms it looks up by.
QStringList CDaoBlokPracovniku::planHledani(const CDaoSqlText& prikaz)
{
    QStringList sloupce;
    std::vector<std::vector<QVariant>> kroky;
    CDaoSqlText dotaz("EXPLAIN QUERY PLAN ");
    dotaz += prikaz;
    m_databaze.RunRead(dotaz, sloupce, kroky);
    QStringList plan;
    for (const std::vector<QVariant>& krok : kroky) {
        const QString popis = krok.empty() ? QString() : krok.back().toString();
        plan.append(popis.left(popis.indexOf(QStringLiteral(" ("))));
    }
    return plan;
}

CDaoBlokPracovniku::Nacteni* CDaoBlokPracovniku::nactiRok(Tvar& tvar, const QVariant& firma,
                                                          qint64 mesic)
{
    // The walk's months of the month's year; a month outside them is read by itself.
    const qint64 mesicRoku = mesic % 100;
    if (tvar.rokVadny || mesicRoku < 1 || mesicRoku > 12 || mesic < m_mesiceOd ||
        mesic > m_mesiceDo)
        return nullptr;
    const qint64 prvni = std::max(mesic - mesicRoku + 1, m_mesiceOd);
    const qint64 posledni = std::min(mesic - mesicRoku + 12, m_mesiceDo);
    if (posledni <= prvni)
        return nullptr;
    const auto rok = [&](const QList<qint32>& pracovnici) {
        CDaoSqlText prikaz = prikazBloku(pracovnici, tvar, firma);
        prikaz += tvar.rokText;
        prikaz.appendValue(firma);
        prikaz += QStringLiteral(" AND [mesic] BETWEEN ");
        prikaz.appendValue(prvni);
        prikaz += QStringLiteral(" AND ");
        prikaz.appendValue(posledni);
        return prikaz;
    };
    std::map<qint64, Nacteni> nove;
    try {
        // The rows of a month come as its own select gives them only when both look the rows
        // up by the same index, in its order: else each month is read by itself.
        if (tvar.planRoku == TvarSelectu::PlanRoku::Neovereny) {
            CDaoSqlText mesicni = prikazBloku({m_poradi.first()}, tvar, firma);
            mesicni += tvar.blokText;
            mesicni.appendValue(firma);
            mesicni += QStringLiteral(" AND [mesic]=");
            mesicni.appendValue(mesic);
            tvar.planRoku = planHledani(mesicni) == planHledani(rok({m_poradi.first()}))
                                ? TvarSelectu::PlanRoku::Shodny
                                : TvarSelectu::PlanRoku::Odlisny;
            if (tvar.sdileny)
                tvar.sdileny->planRoku = tvar.planRoku;
        }
        if (tvar.planRoku == TvarSelectu::PlanRoku::Odlisny) {
            tvar.rokVadny = true;
            return nullptr;
        }
        QStringList sloupce;
        std::vector<std::vector<CDaoHodnota>> radky;
        m_databaze.RunRead(rok(m_poradi), sloupce, radky);
        // The columns read after the list: the month's, then the employee's.
        const qsizetype navic = (tvar.mistoMesice < 0 ? 1 : 0) + (tvar.mistoPracovnika < 0 ? 1 : 0);
        // Every month read has its rows now, also one without any.
        for (qint64 m = prvni; m <= posledni; ++m)
            nove[m].sloupce = sloupce.first(sloupce.size() - navic);
        // The rows come employee by employee, each one's months in order: the list of a row's
        // month and employee is looked up only when one of them differs from the row before's.
        RadkyPracovnika* radkyPracovnika = nullptr;
        qint64 mesicPredchoziho = 0;
        qint32 pracovnikPredchoziho = 0;
        for (std::vector<CDaoHodnota>& radek : radky) {
            const std::size_t konec = radek.size() - std::size_t(navic);
            const qint32 pracovnik =
                pracovnikRadku(radek[tvar.mistoPracovnika < 0 ? radek.size() - 1
                                                              : std::size_t(tvar.mistoPracovnika)]);
            const CDaoHodnota& mesicHodnota =
                radek[tvar.mistoMesice < 0 ? konec : std::size_t(tvar.mistoMesice)];
            const qint64* cisloMesice = mesicHodnota.Cislo();
            const qint64 mesicRadku =
                cisloMesice ? *cisloMesice : CeleCisloZHodnoty(mesicHodnota.JakoVariant());
            radek.resize(konec);
            if (!radkyPracovnika || mesicRadku != mesicPredchoziho ||
                pracovnik != pracovnikPredchoziho) {
                const auto m = nove.find(mesicRadku);
                const qsizetype misto = mistoClena(pracovnik);
                if (m == nove.end() || misto < 0)
                    continue;
                radkyPracovnika = &m->second.pridat(misto);
                mesicPredchoziho = mesicRadku;
                pracovnikPredchoziho = pracovnik;
            }
            radkyPracovnika->radky.push_back(std::move(radek));
        }
    } catch (const CDaoException&) {
        tvar.rokVadny = true;
        return nullptr;
    }
    // A month read by itself before keeps what it read.
    tvar.rokMesicu = mesic - mesicRoku;
    tvar.mesiceRoku = {};
    for (auto& [m, nacteni] : nove)
        tvar.mesiceRoku[std::size_t(m - tvar.rokMesicu - 1)] =
            &tvar.nacteni.try_emplace(m, std::move(nacteni)).first->second;
    return &tvar.nacteni.at(mesic);
}

CDaoBlokPracovniku::Nacteni* CDaoBlokPracovniku::nacti(Tvar& tvar, const QVariantList& hodnoty)
{
    const qint64 mesic = tvar.mesic ? CeleCisloZHodnoty(hodnoty[2]) : -1;
    if (Nacteni* nacteni = nacteniMesice(tvar, mesic))
        return nacteni;
    // A walk that only reads goes through each employee's months one after another: the
    // block's rows of the walk's months in one select, not one a month.
    if (m_pocitatRadky && tvar.mesic)
        if (Nacteni* rok = nactiRok(tvar, hodnoty[0], mesic))
            return rok;
    CDaoSqlText prikaz = prikazBloku(m_poradi, tvar, hodnoty[0]);
    prikaz += tvar.blokText;
    prikaz.appendValue(hodnoty[0]);
    if (tvar.mesic) {
        prikaz += QStringLiteral(" AND [mesic]=");
        prikaz.appendValue(hodnoty[2]);
    }
    Nacteni nove;
    try {
        QStringList sloupce;
        std::vector<std::vector<CDaoHodnota>> radky;
        m_databaze.RunRead(prikaz, sloupce, radky);
        const bool navic = tvar.mistoPracovnika < 0;
        nove.sloupce = navic ? sloupce.first(sloupce.size() - 1) : sloupce;
        // The rows come employee by employee: each employee's list is looked up once.
        RadkyPracovnika* radkyPracovnika = nullptr;
        qint32 posledni = 0;
        for (std::vector<CDaoHodnota>& radek : radky) {
            const qint32 pracovnik =
                pracovnikRadku(navic ? radek.back() : radek[std::size_t(tvar.mistoPracovnika)]);
            if (navic)
                radek.pop_back();
            if (!radkyPracovnika || pracovnik != posledni) {
                const qsizetype misto = mistoClena(pracovnik);
                if (misto < 0)
                    continue;
                radkyPracovnika = &nove.pridat(misto);
                posledni = pracovnik;
            }
            radkyPracovnika->radky.push_back(std::move(radek));
        }
    } catch (const CDaoException&) {
        // A select the block cannot run (a table of unusual columns): each employee's own runs.
        tvar.vhodny = false;
        return nullptr;
    }
    return &tvar.nacteni.emplace(mesic, std::move(nove)).first->second;
}

bool CDaoBlokPracovniku::Radky(const CDaoSqlText& statement, QStringList& sloupce,
                               std::vector<std::vector<QVariant>>& radky)
{
    std::vector<std::vector<CDaoHodnota>> hodnoty;
    if (!RadkyHodnot(statement, sloupce, hodnoty))
        return false;
    CDaoPrevestRadky(hodnoty, radky,
                     [](const CDaoHodnota& hodnota) { return hodnota.JakoVariant(); });
    return true;
}

bool CDaoBlokPracovniku::RadkyHodnot(const CDaoSqlText& statement, QStringList& sloupce,
                                     std::vector<std::vector<CDaoHodnota>>& radky)
{
    const std::vector<std::vector<CDaoHodnota>>* pujcene = nullptr;
    if (!RadkyHodnotPujcene(statement, sloupce, radky, pujcene))
        return false;
    if (pujcene != &radky)
        radky = *pujcene;
    return true;
}

bool CDaoBlokPracovniku::RadkyHodnotPujcene(const CDaoSqlText& statement, QStringList& sloupce,
                                            std::vector<std::vector<CDaoHodnota>>& radky,
                                            const std::vector<std::vector<CDaoHodnota>>*& pujcene)
{
    pujcene = &radky;
    // Outside a transaction each select may see other programs' changes: the block is only
    // as fresh as the transaction it was read in.
    if (!m_platny || sqlite3_get_autocommit(static_cast<sqlite3*>(m_spojeni)) != 0)
        return false;
    dohnatZapisy();
    Tvar& t = tvar(statement);
    if (t.vhodny && !t.pracovnika)
        return radkyTabulky(statement, t, sloupce, radky);
    const QVariantList& hodnoty = statement.values();
    if (!t.vhodny || hodnoty.size() != (t.mesic ? 3 : 2) ||
        CeleCisloZHodnoty(hodnoty[0]) != m_firma)
        return false;
    // The keys are bound as whole numbers, taken as they are; a value of another type is
    // converted as QVariant converts it.
    qint64 id = 0;
    qint32 pracovnik = 0;
    qsizetype misto = -1;
    if (CeleCisloHodnoty(hodnoty[1], id)) {
        pracovnik = qint32(id);
        if (id != pracovnik || (misto = mistoClena(pracovnik)) < 0)
            return false;
    } else {
        pracovnik = hodnoty[1].toInt();
        if ((misto = mistoClena(pracovnik)) < 0 || hodnoty[1].toLongLong() != pracovnik)
            return false;
    }
    if (isZmeneno(t, pracovnik))
        return false;
    Nacteni* nacteni = nacti(t, hodnoty);
    if (!nacteni)
        return false;
    RadkyPracovnika* radkyPracovnika = nacteni->najit(misto);
    if (radkyPracovnika && radkyPracovnika->vzate)
        return false;
    sloupce = nacteni->sloupce;
    if (!radkyPracovnika) {
        radky.clear();
    } else if (m_pocitatRadky) {
        radky = std::move(radkyPracovnika->radky);
        radkyPracovnika->radky.clear();
        radkyPracovnika->vzate = true;
    } else {
        // Without a walk that counts them the block's rows stay as they were read, and none
        // of them goes while the block lives.
        pujcene = &radkyPracovnika->radky;
    }
    m_databaze.CountServed();
    return true;
}

bool CDaoBlokPracovniku::RadkyPoRadcich(const CDaoSqlText& statement,
                                        const std::function<void(const CDaoRadekSelectu&)>& radek)
{
    // As Radky, and only while nobody has written the table since the block was made: the
    // open select reads the table as it stands when each row is stepped to.
    if (!m_pocitatRadky || !m_platny ||
        sqlite3_get_autocommit(static_cast<sqlite3*>(m_spojeni)) != 0)
        return false;
    // A select whose whole text is a numbered head is known by its number alone (the walk
    // asks the same few, employee after employee).
    Tvar* nalezeny = nullptr;
    const bool hlava = statement.headId() != 0 && statement.headLength() == statement.text().size();
    for (const auto& [id, znamy] : m_tvaryHlav)
        if (hlava && id == statement.headId())
            nalezeny = znamy;
    if (!nalezeny) {
        nalezeny = &tvar(statement);
        if (hlava)
            m_tvaryHlav.emplace_back(statement.headId(), nalezeny);
    }
    Tvar& t = *nalezeny;
    const QVariantList& hodnoty = statement.values();
    if (!t.vhodny || !t.pracovnika || t.mesic || t.proud.vadny || hodnoty.size() != 2 ||
        CeleCisloZHodnoty(hodnoty[0]) != m_firma || m_zapsane.count(t.jmeno))
        return false;
    const qint64 id = CeleCisloZHodnoty(hodnoty[1]);
    const qint32 pracovnik = qint32(id);
    if (id != pracovnik || !m_pracovnici.contains(pracovnik))
        return false;
    // The employee's place among those not asked for yet; none when he was asked before.
    qsizetype misto = t.proud.dalsi;
    while (misto < m_poradi.size() && m_poradi.at(misto) != pracovnik)
        ++misto;
    if (misto == m_poradi.size())
        return false;
    return radkyProudu(t, hodnoty, misto, radek);
}

QString CDaoBlokPracovniku::seznamJson(const QList<qint32>& pracovnici)
{
    // The digits are written straight into one buffer of ASCII (a number takes at most eleven
    // signs, the comma one more): a text made for each number cost more than the number's
    // rows of some tables.
    std::string seznam(std::size_t(pracovnici.size()) * 12 + 2, '\0');
    char* kam = seznam.data();
    char* const konec = kam + seznam.size();
    // An employee the list names twice is named once: the rows are handed by his id to his
    // first place, and a second mention would give every row of his twice.
    QSet<qint32> uvedeni;
    uvedeni.reserve(pracovnici.size());
    *kam++ = '[';
    for (const qint32 pracovnik : pracovnici) {
        if (uvedeni.contains(pracovnik))
            continue;
        if (!uvedeni.isEmpty())
            *kam++ = ',';
        uvedeni.insert(pracovnik);
        kam = std::to_chars(kam, konec, pracovnik).ptr;
    }
    *kam++ = ']';
    return QString::fromLatin1(seznam.data(), kam - seznam.data());
}

const QString& CDaoBlokPracovniku::seznamPracovniku()
{
    // The employees go as one list of numbers, bound to a text prepared once: a list of values
    // as long as the block cost more to prepare than the rows cost to read.
    if (m_seznam.isEmpty())
        m_seznam = seznamJson(m_poradi);
    return m_seznam;
}

void CDaoBlokPracovniku::dalsiRadek(Proud& proud)
{
    proud.radek = proud.prikaz->Dalsi();
    if (proud.radek)
        proud.klic = proud.prikaz->Klic();
}

bool CDaoBlokPracovniku::radkyProudu(Tvar& tvar, const QVariantList& hodnoty, qsizetype misto,
                                     const std::function<void(const CDaoRadekSelectu&)>& radek)
{
    Proud& proud = tvar.proud;
    if (!proud.prikaz) {
        // The rows are followed by the employee's id: one listed twice could not be told apart.
        if (m_pracovnici.size() != m_poradi.size()) {
            proud.vadny = true;
            return false;
        }
        try {
            CDaoSqlText prikaz(tvar.proudText);
            prikaz.bindValue(seznamPracovniku());
            prikaz.bindValue(hodnoty[0]);
            proud.prikaz = m_databaze.OpenReadStream(prikaz);
            if (!proud.prikaz) {
                proud.vadny = true;
                return false;
            }
            dalsiRadek(proud);
        } catch (const CDaoException&) {
            // A select the block cannot run: each employee's own runs, and reports its failure.
            proud = Proud();
            proud.vadny = true;
            return false;
        }
    }
    proud.dalsi = misto + 1;
    m_databaze.CountServed();
    bool predano = false;
    try {
        while (proud.radek) {
            // The rows come employee by employee in the block's order, those of the employees
            // not asked for (whose open stopped earlier) passed over.
            while (proud.pozice < m_poradi.size() && m_poradi.at(proud.pozice) != proud.klic)
                ++proud.pozice;
            if (proud.pozice == m_poradi.size()) {
                proud = Proud();
                proud.vadny = true;
                throw std::logic_error("the rows of a block of employees left the block's order");
            }
            if (proud.pozice > misto)
                break;
            if (proud.pozice == misto) {
                predano = true;
                radek(proud.prikaz->Radek());
            }
            dalsiRadek(proud);
        }
    } catch (const CDaoException&) {
        proud = Proud();
        proud.vadny = true;
        if (!predano)
            return false;
        throw;
    }
    return true;
}

bool CDaoBlokPracovniku::radkyTabulky(const CDaoSqlText& statement, Tvar& tvar,
                                      QStringList& sloupce,
                                      std::vector<std::vector<CDaoHodnota>>& radky)
{
    if (m_zapsane.count(tvar.jmeno))
        return false;
    std::vector<Vysledek>& vysledky = tvar.vysledky;
    for (const Vysledek& v : vysledky) {
        if (v.hodnoty == statement.values()) {
            sloupce = v.sloupce;
            radky = v.radky;
            m_databaze.CountServed();
            return true;
        }
    }
    // The first run of these values is the statement's own; a select run with ever new values
    // is kept no more.
    constexpr std::size_t kNejvic = 64;
    if (vysledky.size() >= kNejvic)
        return false;
    Vysledek novy{statement.values(), {}, {}};
    try {
        m_databaze.RunRead(statement, novy.sloupce, novy.radky);
    } catch (const CDaoException&) {
        // Left to the recordset, which reports the failure its own way.
        tvar.vhodny = false;
        return false;
    }
    sloupce = novy.sloupce;
    radky = novy.radky;
    vysledky.push_back(std::move(novy));
    return true;
}

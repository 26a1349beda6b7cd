#pragma once

#include "db/CDaoHodnotaZapisu.h"
#include "db/CDaoRadekSelectu.h"
#include "db/CDaoSqlKey.h"
#include "db/CDaoSqlitePrikaz.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CDaoHodnota;
struct sqlite3;
struct sqlite3_stmt;

// Writes of the desktop kind the program repeats with new values (the employee rows of the pay
// run), prepared once on SQLite's own connection and bound through SQLite's interface: Qt's
// per-value binding cost more than SQLite's work for the row. Each value is bound as Qt's
// SQLite driver binds it, so that a row stores the same whichever way it was written, but a
// text in UTF-8 exactly as it is (a lone half of a surrogate pair, which UTF-8 cannot hold,
// as U+FFFD), and a text is read back exactly as stored: what the program reads compares
// equal with what it wrote. The statements belong to the connection and must go before it
// closes. A kept statement is in use while it runs: a statement that a row callback of its
// run runs (CtiPoRadcich) never takes it, neither the same text, which runs on a statement of
// its own, nor a new text, which makes room by another one.
class CDaoSqliteProud;

// Raises CDaoException for a failure of SQLite's interface on the connection as Qt's driver
// raises it: `popis` its text, with SQLite's code and message.
[[noreturn]] void CDaoSqliteSelhani(sqlite3* spojeni, const QString& popis, int kod);

// The memory the rows of a select may take (`bajtu`, 0: no bound), together with what SQLite
// holds beyond `halda` bytes: the rows read are counted against the same bound as SQLite's own
// memory.
struct CDaoMezPametiCteni
{
    qint64 bajtu = 0;
    qint64 halda = 0;
};

class CDaoSqlitePrikazy
{
public:
    explicit CDaoSqlitePrikazy(sqlite3* spojeni) : m_spojeni(spojeni) {}
    ~CDaoSqlitePrikazy();
    CDaoSqlitePrikazy(const CDaoSqlitePrikazy&) = delete;
    CDaoSqlitePrikazy& operator=(const CDaoSqlitePrikazy&) = delete;

    // Runs the statement with the values bound in order and returns the number of rows it
    // changed; `pripraven` tells whether it had to be prepared. Raises CDaoException as a
    // failure through Qt's driver does (SQLite's code and message).
    int Proved(const CDaoSqlKey& text, const QVariantList& hodnoty, bool& pripraven);
    // The same for a text the program may keep and pass again (a write's fixed text): one
    // that shares its characters with a kept statement is found without reading it.
    int Proved(const QString& text, const QVariantList& hodnoty, bool& pripraven);
    // The same with the values by their own types, each bound as its QVariant would be.
    int ProvedTypove(const QString& text, const CDaoRadekZapisu& hodnoty, bool& pripraven);
    using MezPameti = CDaoMezPametiCteni;
    // Runs a select the same way and gives the names of its columns and its rows, each value
    // as Qt's driver reads it (whole numbers as qlonglong, reals as double, bytes, texts as
    // stored, and NULL as a null text). A select that gives more than `nejvice` rows raises
    // CDaoException::kRowLimit; one whose rows take more than `pamet` allows raises
    // CDaoException with SQLite's code of memory exhausted, before they fill the memory.
    void Cti(const CDaoSqlKey& text, const QVariantList& hodnoty, bool& pripraven,
             QStringList& sloupce, std::vector<std::vector<QVariant>>& radky,
             std::size_t nejvice = SIZE_MAX, MezPameti pamet = {});
    // The same rows with each value by its own type (CDaoHodnota), no QVariant made for it.
    void Cti(const CDaoSqlKey& text, const QVariantList& hodnoty, bool& pripraven,
             QStringList& sloupce, std::vector<std::vector<CDaoHodnota>>& radky,
             std::size_t nejvice = SIZE_MAX, MezPameti pamet = {});
    // Runs a select the same way and hands its rows one at a time to `radek`, which reads the
    // values of the row it is handed and keeps nothing of it: no row is held in memory. With
    // `jenPrvni` the select stops after its first row.
    void CtiPoRadcich(const CDaoSqlKey& text, const QVariantList& hodnoty, bool& pripraven,
                      const std::function<void(const CDaoRadekSelectu&)>& radek,
                      bool jenPrvni = false);
    // The select bound the same way and left open to be stepped as its reader asks, while
    // other statements run (CDaoSqliteProud). Its statement is kept apart from those above,
    // so that making room for others never finalizes it; one its reader still holds is not
    // handed again, and a second reader of the same text gets a statement of its own.
    std::unique_ptr<CDaoSqliteProud> Otevrit(const QString& text, const QVariantList& hodnoty,
                                             bool& pripraven);
    // The types a select's result columns are declared with in their tables, in column order
    // (empty for a column of an expression), from its kept statement without stepping it.
    QStringList Deklarace(const CDaoSqlKey& text, bool& pripraven);

private:
    // The most statements kept; when there are so many, the one used longest ago makes room
    // for a new one. Both the writes and the recordsets' selects of the desktop kind are kept
    // here, and an employee's walk uses a few hundred texts at most.
    static constexpr std::size_t kNejvic = 512;

    void zahodit();
    // Cti into rows of `Radek`, each value appended by `hodnota(radek, prikaz, sloupec)`.
    template <class Radek, class Hodnota>
    void cti(const CDaoSqlKey& text, const QVariantList& hodnoty, bool& pripraven,
             QStringList& sloupce, std::vector<Radek>& radky, std::size_t nejvice, MezPameti pamet,
             Hodnota hodnota);
    // A parameter's value known to be bound: a whole number of 32 bits, a real (by its bits,
    // so that -0.0 and 0.0 stay apart), NULL, or a text bound where its UTF-8 bytes lie in
    // the statement's room (their address in `bity`, the text and its bytes' count in
    // Prikaz::textyVazeb); `Jina` for one not known, always bound again.
    struct Vazba
    {
        enum class Druh : unsigned char
        {
            Jina,
            Null,
            Cele,
            Realne,
            Text
        };
        Druh druh = Druh::Jina;
        std::uint64_t bity = 0;

        // The value's binding where it is one of those, else Jina.
        static Vazba Hodnoty(const CDaoHodnotaZapisu& hodnota);
    };
    struct Prikaz
    {
        CDaoSqlKey text;
        CDaoSqlitePrikaz prikaz;
        // While a run steps it: it is neither bound again nor finalised to make room.
        bool vPouziti = false;
        // A select's column names as SQLite last gave them and as Cti gives them: the same
        // names again (SQLite names a statement's columns anew only when it prepares it
        // again) give the same list without making it again.
        QStringList nazvySqlite;
        QStringList sloupce;
        // How often SQLite had prepared the statement again when the names were last compared
        // (-1: never): while the count stays, so do the names, and they are not compared again.
        int pripravenoNazvu = -1;
        // The UTF-8 bytes of the texts last bound, which SQLite reads from here instead of
        // copying them: they stay unchanged until the statement is bound again.
        std::string texty;
        // What each parameter holds from the last typed binding (empty after any other):
        // SQLite keeps a parameter's value from one run to the next, so a row that writes
        // the same number or NULL there again needs no binding of it, nor the same text
        // where its bytes still lie.
        std::vector<Vazba> vazby;
        // The text and the count of its bytes that each parameter whose binding is a
        // Vazba::Druh::Text holds (the others' entries mean nothing).
        struct VazanyText
        {
            QString text;
            std::size_t bajtu = 0;
        };
        std::vector<VazanyText> textyVazeb;
    };
    using Seznam = std::list<Prikaz>;
    class Pouzity;

    // The statement of the text, prepared when it was not kept, made the most recently used.
    Seznam::iterator najit(const CDaoSqlKey& text, bool& pripraven);
    // The same for a write's fixed text, found by its characters where a kept statement
    // shares them.
    Prikaz& najitZapis(const QString& text, bool& pripraven);
    // The statement bound to the values, left to be stepped.
    sqlite3_stmt* svazat(Prikaz& kept, const QVariantList& hodnoty);
    // The same into `texty`, which must stay unchanged while the statement may be stepped.
    sqlite3_stmt* svazat(sqlite3_stmt* prikaz, const QVariantList& hodnoty, std::string& texty);
    // The same for a typed write's row, binding only the parameters whose value changed.
    sqlite3_stmt* svazat(Prikaz& kept, const CDaoRadekZapisu& hodnoty);
    // The parameter count checked, the statement reset and room made in `texty` for `bajtu`.
    void pripravitVazbu(sqlite3_stmt* prikaz, qsizetype hodnot, std::size_t bajtu,
                        std::string& texty);
    int provest(sqlite3_stmt* prikaz);

    friend class CDaoSqliteProud;
    struct Drzeny
    {
        CDaoSqlitePrikaz prikaz;
        bool vzaty = false;
    };

    sqlite3* m_spojeni;
    // The statements of CDaoSqliteProud by their texts.
    std::unordered_map<QString, Drzeny> m_drzene;
    // The statements, the most recently used first, and the same by their texts.
    Seznam m_prikazy;
    std::unordered_map<CDaoSqlKey, Seznam::iterator, CDaoSqlKey::Hash> m_podleTextu;
    // The same by where the characters of their texts lie. A kept statement holds its text's
    // characters, so while it is kept they neither go nor change (a text that shares them is
    // copied before it changes): a text that shares them is the same text.
    std::unordered_map<const QChar*, Seznam::iterator> m_podleZnaku;
};

// A select of the desktop kind left open between the reads of its rows, stepped one row each
// time its reader asks: a reader that takes the rows of many keys in the order the select gives
// them runs one statement for all. Its last column is the key the reader follows the rows by,
// read apart; the row it hands omits it, and each of its values reads as CDaoSqlitePrikazy's
// rows read. It holds its statement open until its end or until it goes, and must go before
// the statements of its CDaoSqlitePrikazy do.
class CDaoSqliteProud
{
public:
    ~CDaoSqliteProud();
    CDaoSqliteProud(const CDaoSqliteProud&) = delete;
    CDaoSqliteProud& operator=(const CDaoSqliteProud&) = delete;

    // Steps to the next row; false at the end, where the statement is reset and holds nothing
    // open any more. A failure raises CDaoException as CDaoSqlitePrikazy does, and the
    // statement is reset.
    bool Dalsi();
    // The current row without its last column, and that column as a whole number.
    const CDaoRadekSelectu& Radek() const { return *m_radek; }
    qint64 Klic() const;

private:
    friend class CDaoSqlitePrikazy;
    // `drzeny` the kept statement it borrows, else null for `vlastni`, one of its own.
    CDaoSqliteProud(sqlite3* spojeni, CDaoSqlitePrikazy::Drzeny* drzeny, CDaoSqlitePrikaz vlastni);

    sqlite3* m_spojeni;
    CDaoSqlitePrikazy::Drzeny* m_drzeny;
    CDaoSqlitePrikaz m_vlastni;
    sqlite3_stmt* m_prikaz;
    int m_klic; // the last column
    std::unique_ptr<CDaoRadekSelectu> m_radek;
    // The UTF-8 bytes of the texts bound, which SQLite reads from here while the select runs.
    std::string m_texty;
};

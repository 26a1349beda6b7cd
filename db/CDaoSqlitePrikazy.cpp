#include "db/CDaoSqlitePrikazy.h"

#include "db/CDaoException.h"
#include "db/CDaoHodnota.h"
#include "platform/Utf8Zakladni.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QStringDecoder>
#include <QTime>
#include <QUuid>
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <sqlite3.h>
#include <string>
#include <utility>

namespace {

// What Qt's SQL layer binds as NULL: a null variant and the null values of a few types.
bool sqliteJeNull(const QVariant& hodnota)
{
    if (hodnota.isNull())
        return true;
    switch (hodnota.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString*>(hodnota.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(hodnota.constData())->isNull();
    case QMetaType::QDateTime:
        return !static_cast<const QDateTime*>(hodnota.constData())->isValid();
    case QMetaType::QDate:
        return static_cast<const QDate*>(hodnota.constData())->isNull();
    case QMetaType::QTime:
        return !static_cast<const QTime*>(hodnota.constData())->isValid();
    case QMetaType::QUuid:
        return static_cast<const QUuid*>(hodnota.constData())->isNull();
    default:
        return false;
    }
}

bool sqliteSNahradnimi(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar znak) { return znak.isSurrogate(); });
}

// The text with each lone half of a surrogate pair, which UTF-8 has no form for, as U+FFFD.
// SQLite's own translation from UTF-16 would pair such a half with the character after it,
// which was then lost; Qt's encoder would write a question mark.
QString sqliteBezOsamelych(const QString& text)
{
    QString cisty = text;
    for (qsizetype i = 0; i < cisty.size(); ++i) {
        if (cisty[i].isHighSurrogate() && i + 1 < cisty.size() && cisty[i + 1].isLowSurrogate())
            ++i;
        else if (cisty[i].isSurrogate())
            cisty[i] = QChar(QChar::ReplacementCharacter);
    }
    return cisty;
}

// The UTF-8 bytes of a text written at `cil`, which has room for three bytes a unit, as Qt's
// encoder writes them; gives the end of what it wrote, or null at a half of a surrogate pair
// (what it wrote up to there is then of no use). One pass over the text, without the
// encoder's set-up: a row's texts are short, and a scan for surrogates and the encoder's own
// pass cost more than SQLite's binding of the text.
char* sqliteUtf8BezNahradnich(const char16_t* znaky, qsizetype pocet, char* cil)
{
    const char16_t* const konec = znaky + pocet;
    while (znaky != konec) {
        // Four units of ASCII, most of a text, at once.
        if (konec - znaky >= 4 && ((znaky[0] | znaky[1] | znaky[2] | znaky[3]) & 0xFF80) == 0) {
            cil[0] = char(znaky[0]);
            cil[1] = char(znaky[1]);
            cil[2] = char(znaky[2]);
            cil[3] = char(znaky[3]);
            cil += 4;
            znaky += 4;
            continue;
        }
        const char16_t znak = *znaky++;
        if (znak < 0x80)
            *cil++ = char(znak);
        else if (QChar::isSurrogate(znak))
            return nullptr;
        else
            cil = platform::Utf8ZakladniZapsat(znak, cil);
    }
    return cil;
}

int sqliteText(sqlite3_stmt* prikaz, int misto, const QString& text)
{
    // Bound in UTF-8, the database's encoding, SQLite stores the text as it is instead of
    // translating it from UTF-16 for every value written, and keeps every character as it is
    // (SQLite's translation drops a byte-order mark at the start). A short text is encoded on
    // the stack.
    constexpr qsizetype kNaZasobniku = 128;
    if (text.size() <= kNaZasobniku) {
        char zasobnik[kNaZasobniku * 3];
        if (const char* const konec = sqliteUtf8BezNahradnich(
                reinterpret_cast<const char16_t*>(text.constData()), text.size(), zasobnik))
            return sqlite3_bind_text(prikaz, misto, zasobnik, int(konec - zasobnik),
                                     SQLITE_TRANSIENT);
    }
    const QByteArray utf8 = (sqliteSNahradnimi(text) ? sqliteBezOsamelych(text) : text).toUtf8();
    return sqlite3_bind_text(prikaz, misto, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Room for the UTF-8 bytes of the values that are bound as texts of their own: three bytes
// at most for each UTF-16 unit of a text without surrogates.
std::size_t sqliteMistoTextu(const QVariantList& hodnoty)
{
    std::size_t bajtu = 0;
    for (const QVariant& hodnota : hodnoty)
        if (hodnota.typeId() == QMetaType::QString)
            bajtu += std::size_t(static_cast<const QString*>(hodnota.constData())->size()) * 3;
    return bajtu;
}

// A text encoded at `volne`, which then points past it, and bound from there: SQLite takes
// the bytes where they lie (they stay until the statement is bound again), without a copy of
// its own for every value written. Bound as sqliteText binds it.
int sqliteTextNaMiste(sqlite3_stmt* prikaz, int misto, const QString& text, char*& volne)
{
    char* const zacatek = volne;
    char* const za = sqliteUtf8BezNahradnich(reinterpret_cast<const char16_t*>(text.constData()),
                                             text.size(), zacatek);
    if (!za)
        return sqliteText(prikaz, misto, text);
    volne = za;
    return sqlite3_bind_text(prikaz, misto, zacatek, int(za - zacatek), SQLITE_STATIC);
}

// A number of type T bound by `vazat` where the variant keeps it, or NULL `bezHodnoty`.
template <class T, class Vazat>
int sqliteCislo(sqlite3_stmt* prikaz, int misto, const QVariant& hodnota, bool bezHodnoty,
                Vazat vazat)
{
    return bezHodnoty ? sqlite3_bind_null(prikaz, misto)
                      : vazat(prikaz, misto, *static_cast<const T*>(hodnota.constData()));
}

// Binds as Qt's SQLite driver does: whole numbers as integers (Int, Bool, UInt, LongLong),
// Double as a real, bytes as a blob, a date and time in ISO form with milliseconds, a time as
// "hh:mm:ss.zzz", and every other type as its text.
int sqliteVazat(sqlite3_stmt* prikaz, int misto, const QVariant& hodnota, char*& volne)
{
    // The numbers, most values of every row written, are read where the variant keeps them
    // (its conversions cost more than the binding), and a number is null when the variant's
    // own flag says so: QVariant::isNull() adds only what no number is (no type, a pointer).
    const bool bezHodnoty = hodnota.data_ptr().is_null;
    switch (hodnota.typeId()) {
    case QMetaType::Int:
        return sqliteCislo<int>(prikaz, misto, hodnota, bezHodnoty, sqlite3_bind_int);
    case QMetaType::Bool:
        return sqliteCislo<bool>(prikaz, misto, hodnota, bezHodnoty, sqlite3_bind_int);
    case QMetaType::Double:
        return sqliteCislo<double>(prikaz, misto, hodnota, bezHodnoty, sqlite3_bind_double);
    case QMetaType::UInt:
        return sqliteCislo<uint>(prikaz, misto, hodnota, bezHodnoty, sqlite3_bind_int64);
    case QMetaType::LongLong:
        return sqliteCislo<qlonglong>(prikaz, misto, hodnota, bezHodnoty, sqlite3_bind_int64);
    default:
        break;
    }
    if (sqliteJeNull(hodnota))
        return sqlite3_bind_null(prikaz, misto);
    switch (hodnota.typeId()) {
    case QMetaType::QByteArray: {
        const auto* bajty = static_cast<const QByteArray*>(hodnota.constData());
        return sqlite3_bind_blob(prikaz, misto, bajty->constData(), int(bajty->size()),
                                 SQLITE_TRANSIENT);
    }
    case QMetaType::QDateTime:
        return sqliteText(prikaz, misto, hodnota.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime:
        return sqliteText(prikaz, misto, hodnota.toTime().toString(u"hh:mm:ss.zzz"));
    case QMetaType::QString:
        return sqliteTextNaMiste(prikaz, misto, *static_cast<const QString*>(hodnota.constData()),
                                 volne);
    default:
        return sqliteText(prikaz, misto, hodnota.toString());
    }
}

// The room the binding of a value takes for its bytes: a text's, or the text of a date.
std::size_t sqliteMistoHodnoty(const CDaoHodnotaZapisu& hodnota)
{
    using Druh = CDaoHodnotaZapisu::Druh;
    const Druh druh = hodnota.GetDruh();
    if (druh == Druh::Text)
        return std::size_t(hodnota.Text()->size()) * 3;
    if (druh == Druh::Den)
        return CDaoDenZapisu::kNejvicZnaku;
    if (const QString* text = druh == Druh::JakoPrisla ? hodnota.TextJakkoli() : nullptr)
        return std::size_t(text->size()) * 3;
    return 0;
}

// sqliteMistoTextu of a row by its values' own types, with room for the text of each date.
std::size_t sqliteMistoTextu(const CDaoRadekZapisu& hodnoty)
{
    std::size_t bajtu = 0;
    for (const CDaoHodnotaZapisu& hodnota : hodnoty)
        bajtu += sqliteMistoHodnoty(hodnota);
    return bajtu;
}

// Binds a value as sqliteVazat binds the QVariant it stands for, the whole numbers, reals,
// texts and dates without one: a date as the text ToDatabaseValue gives it, composed in ASCII
// at `volne` and bound from there.
int sqliteVazat(sqlite3_stmt* prikaz, int misto, const CDaoHodnotaZapisu& hodnota, char*& volne)
{
    // The kinds in the order rows hold them most: the whole numbers first.
    using Druh = CDaoHodnotaZapisu::Druh;
    const Druh druh = hodnota.GetDruh();
    if (druh == Druh::Cele)
        return sqlite3_bind_int(prikaz, misto, *hodnota.Cele());
    if (druh == Druh::Null)
        return sqlite3_bind_null(prikaz, misto);
    if (druh == Druh::Text) {
        const QString& text = *hodnota.Text();
        return text.isNull() ? sqlite3_bind_null(prikaz, misto)
                             : sqliteTextNaMiste(prikaz, misto, text, volne);
    }
    if (druh == Druh::Realne)
        return sqlite3_bind_double(prikaz, misto, *hodnota.Realne());
    if (druh == Druh::Den) {
        char* const zacatek = volne;
        volne += hodnota.Den()->IsoText(zacatek);
        return sqlite3_bind_text(prikaz, misto, zacatek, int(volne - zacatek), SQLITE_STATIC);
    }
    return sqliteVazat(prikaz, misto, *hodnota.JakoPrisla(), volne);
}

} // namespace

void CDaoSqliteSelhani(sqlite3* spojeni, const QString& popis, int kod)
{
    const QString zprava =
        QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(spojeni)));
    throw CDaoException::fromSqlError(
        QSqlError(popis, zprava, QSqlError::StatementError, QString::number(kod)),
        QStringLiteral("QSQLITE"));
}

void CDaoSqliteFinalizace::operator()(sqlite3_stmt* prikaz) const
{
    sqlite3_finalize(prikaz);
}

CDaoPujcenyPrikaz::~CDaoPujcenyPrikaz()
{
    if (m_prikaz) {
        sqlite3_reset(m_prikaz);
        sqlite3_clear_bindings(m_prikaz);
    }
}

int CDaoPujcenyPrikaz::Reset() const
{
    return m_prikaz ? sqlite3_reset(m_prikaz) : m_kod;
}

CDaoSqlitePrikaz CDaoSqlitePripravit(sqlite3* spojeni, std::string_view text, int& kod,
                                     unsigned priznaky)
{
    sqlite3_stmt* prikaz = nullptr;
    kod = sqlite3_prepare_v3(spojeni, text.data(), int(text.size()), priznaky, &prikaz, nullptr);
    // SQLite leaves no statement where it fails; the owner takes it at once in any case.
    CDaoSqlitePrikaz pripraveny(prikaz);
    if (kod != SQLITE_OK)
        pripraveny.reset();
    return pripraveny;
}

namespace {

// The statement of the text, prepared from its UTF-8 bytes (SQLite's own form, which it would
// otherwise translate the UTF-16 text to) and marked as one that is kept and run many times,
// SQLITE_PREPARE_PERSISTENT: where SQLite keeps a connection's small-block memory, the kept
// statements leave it to the steps. Null for a text without a statement (white space or a
// comment alone) is refused: SQLite has no statement to step for it. SQLite prepares it
// again by itself when the schema changes.
CDaoSqlitePrikaz sqlitePripravit(sqlite3* spojeni, const QString& text)
{
    // A lone half of a surrogate pair goes as U+FFFD, as in a bound text: Qt's encoder would
    // write a question mark, which SQLite reads as a parameter.
    const QByteArray utf8 = (sqliteSNahradnimi(text) ? sqliteBezOsamelych(text) : text).toUtf8();
    int vysledek = SQLITE_OK;
    CDaoSqlitePrikaz pripraveny = CDaoSqlitePripravit(
        spojeni, {utf8.constData(), std::size_t(utf8.size())}, vysledek, SQLITE_PREPARE_PERSISTENT);
    if (vysledek != SQLITE_OK)
        CDaoSqliteSelhani(spojeni, QStringLiteral("Unable to execute statement"), vysledek);
    if (!pripraveny)
        throw CDaoException::fromSqlError(QSqlError(QStringLiteral("Unable to execute statement"),
                                                    QStringLiteral("The statement is empty"),
                                                    QSqlError::StatementError),
                                          QStringLiteral("QSQLITE"));
    return pripraveny;
}

// A stored text as it was written: from its UTF-8 bytes, a byte-order mark at the start and
// the noncharacters kept (SQLite's translation to UTF-16 gives U+FFFD for U+FFFE and U+FFFF,
// and QString::fromUtf8 drops the mark), so that a write that compares it with what is stored
// finds it unchanged.
QString sqliteZUtf8(const unsigned char* znaky, int bajtu)
{
    if (!znaky)
        return {};
    if (bajtu == 0)
        return QString::fromLatin1(reinterpret_cast<const char*>(znaky), 0);
    QStringDecoder cteni(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                   QStringConverter::Flag::ConvertInitialBom);
    return cteni.decode(QByteArrayView(znaky, bajtu));
}

// A stored text value as sqliteZUtf8 reads it. A text of ASCII characters alone is the same
// text in either encoding: it is taken as stored, without SQLite's copy in UTF-16.
QString sqliteTextHodnoty(sqlite3_value* hodnota)
{
    const auto* znaky = sqlite3_value_text(hodnota);
    const int bajtu = sqlite3_value_bytes(hodnota);
    if (znaky && std::all_of(znaky, znaky + bajtu, [](unsigned char z) { return z < 0x80; }))
        return QString::fromLatin1(reinterpret_cast<const char*>(znaky), bajtu);
    return sqliteZUtf8(znaky, bajtu);
}

// Reads a value as Qt's SQLite driver reads it, but a text exactly as stored (sqliteZUtf8).
// The column's value is taken once; the caller holds the connection's mutex while it reads it.
QVariant sqliteHodnota(sqlite3_stmt* prikaz, int sloupec)
{
    sqlite3_value* hodnota = sqlite3_column_value(prikaz, sloupec);
    switch (sqlite3_value_type(hodnota)) {
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(hodnota)),
                          sqlite3_value_bytes(hodnota));
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(hodnota));
    case SQLITE_FLOAT:
        return sqlite3_value_double(hodnota);
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        break;
    }
    return sqliteTextHodnoty(hodnota);
}

// The same value by its own type, without a QVariant, made in its place at the end of the row:
// CDaoHodnota makes it into the one sqliteHodnota gives.
void sqlitePridatTypovou(std::vector<CDaoHodnota>& radek, sqlite3_stmt* prikaz, int sloupec)
{
    sqlite3_value* hodnota = sqlite3_column_value(prikaz, sloupec);
    switch (sqlite3_value_type(hodnota)) {
    case SQLITE_BLOB:
        radek.emplace_back(QByteArray(static_cast<const char*>(sqlite3_value_blob(hodnota)),
                                      sqlite3_value_bytes(hodnota)));
        break;
    case SQLITE_INTEGER:
        radek.emplace_back(qint64(sqlite3_value_int64(hodnota)));
        break;
    case SQLITE_FLOAT:
        radek.emplace_back(sqlite3_value_double(hodnota));
        break;
    case SQLITE_NULL:
        radek.emplace_back();
        break;
    default:
        radek.emplace_back(sqliteTextHodnoty(hodnota));
        break;
    }
}

// The connection's mutex of a statement: none where the connection keeps none.
sqlite3_mutex* sqliteMutex(sqlite3_stmt* prikaz)
{
    return sqlite3_db_mutex(sqlite3_db_handle(prikaz));
}

// Holds the connection's mutex (where SQLite keeps one) while a row's values are read.
struct SqliteZamekRadku
{
    explicit SqliteZamekRadku(sqlite3_stmt* prikaz) : SqliteZamekRadku(sqliteMutex(prikaz)) {}
    // A connection without a mutex (one opened for a single thread) has nothing to hold, so
    // a reader that read its mutex once enters nothing for each value.
    explicit SqliteZamekRadku(sqlite3_mutex* mutexSpojeni) : mutex(mutexSpojeni)
    {
        if (mutex)
            sqlite3_mutex_enter(mutex);
    }
    ~SqliteZamekRadku()
    {
        if (mutex)
            sqlite3_mutex_leave(mutex);
    }
    SqliteZamekRadku(const SqliteZamekRadku&) = delete;
    SqliteZamekRadku& operator=(const SqliteZamekRadku&) = delete;
    sqlite3_mutex* mutex;
};

// Leaves a statement reset when its run ends, so that it holds no lock between its runs.
struct SqliteReset
{
    sqlite3_stmt* prikaz;
    ~SqliteReset() { sqlite3_reset(prikaz); }
};

// The current row of a statement; `skryte` of its last columns are not the row's.
class SqliteRadek final : public CDaoRadekSelectu
{
public:
    explicit SqliteRadek(sqlite3_stmt* prikaz, int skryte = 0)
        : m_prikaz(prikaz), m_mutex(sqliteMutex(prikaz)), m_skryte(skryte)
    {
    }
    int PocetSloupcu() const override { return sqlite3_column_count(m_prikaz) - m_skryte; }
    qint64 Cislo(int sloupec) const override { return sqlite3_column_int64(m_prikaz, sloupec); }
    bool CeleCislo(int sloupec, qint64& cislo) const override
    {
        sqlite3_value* hodnota = sqlite3_column_value(m_prikaz, sloupec);
        if (sqlite3_value_type(hodnota) != SQLITE_INTEGER)
            return false;
        cislo = sqlite3_value_int64(hodnota);
        return true;
    }
    // A text's characters and bytes are read from the column's value, taken once: each
    // column call looks the column up again and checks the connection's state after it, which
    // cost more than the reading itself. The bytes are asked for after the text, as SQLite
    // wants it.
    QString Text(int sloupec) const override
    {
        const SqliteZamekRadku zamek(m_mutex);
        sqlite3_value* hodnota = sqlite3_column_value(m_prikaz, sloupec);
        const auto* znaky = sqlite3_value_text(hodnota);
        return sqliteZUtf8(znaky, sqlite3_value_bytes(hodnota));
    }
    QUtf8StringView TextUtf8(int sloupec) const override
    {
        const SqliteZamekRadku zamek(m_mutex);
        sqlite3_value* hodnota = sqlite3_column_value(m_prikaz, sloupec);
        const auto* znaky = reinterpret_cast<const char*>(sqlite3_value_text(hodnota));
        return znaky ? QUtf8StringView(znaky, sqlite3_value_bytes(hodnota)) : QUtf8StringView();
    }
    bool UlozenyText(int sloupec, QString& text) const override
    {
        const SqliteZamekRadku zamek(m_mutex);
        sqlite3_value* hodnota = sqlite3_column_value(m_prikaz, sloupec);
        switch (sqlite3_value_type(hodnota)) {
        case SQLITE_TEXT:
            text = sqliteTextHodnoty(hodnota);
            return true;
        case SQLITE_NULL:
            text = QString();
            return true;
        default:
            return false;
        }
    }
    QVariant Hodnota(int sloupec) const override
    {
        const SqliteZamekRadku zamek(m_mutex);
        return sqliteHodnota(m_prikaz, sloupec);
    }
    void Hodnoty(std::vector<QVariant>& hodnoty) const override
    {
        const int pocet = PocetSloupcu();
        hodnoty.resize(std::size_t(pocet));
        const SqliteZamekRadku zamek(m_mutex);
        for (int i = 0; i < pocet; ++i) {
            // Row after row of one select a whole number mostly follows one: it is written
            // into the value in place, the value sqliteHodnota gives, without making another.
            QVariant& cil = hodnoty[std::size_t(i)];
            sqlite3_value* hodnota = sqlite3_column_value(m_prikaz, i);
            if (sqlite3_value_type(hodnota) == SQLITE_INTEGER &&
                cil.metaType() == QMetaType::fromType<qlonglong>())
                *static_cast<qlonglong*>(cil.data()) = sqlite3_value_int64(hodnota);
            else
                cil = sqliteHodnota(m_prikaz, i);
        }
    }

private:
    sqlite3_stmt* m_prikaz;
    sqlite3_mutex* m_mutex;
    int m_skryte;
};

} // namespace

CDaoSqlitePrikazy::~CDaoSqlitePrikazy()
{
    zahodit();
}

void CDaoSqlitePrikazy::zahodit()
{
    m_drzene.clear();
    m_podleTextu.clear();
    m_podleZnaku.clear();
    m_prikazy.clear();
}

// A kept statement taken for one run, marked in use until the run ends. One in use already (a
// row callback of its run runs the same text) is left to that run: this run prepares a
// statement of its own, finalised at its end.
class CDaoSqlitePrikazy::Pouzity
{
public:
    // Inline, as every run of a kept statement takes it: the check and the mark are all it
    // costs but where the statement is in use.
    Pouzity(CDaoSqlitePrikazy& prikazy, Prikaz& kept, bool& pripraven) : m_prikaz(&kept)
    {
        if (kept.vPouziti) [[unlikely]]
            m_prikaz = vlastni(prikazy, kept, pripraven);
        m_prikaz->vPouziti = true;
    }
    ~Pouzity() { m_prikaz->vPouziti = false; }
    Pouzity(const Pouzity&) = delete;
    Pouzity& operator=(const Pouzity&) = delete;

    Prikaz& operator*() const { return *m_prikaz; }

private:
    [[gnu::noinline]] Prikaz* vlastni(CDaoSqlitePrikazy& prikazy, const Prikaz& kept,
                                      bool& pripraven)
    {
        m_vlastni =
            std::make_unique<Prikaz>(Prikaz{kept.text,
                                            sqlitePripravit(prikazy.m_spojeni, kept.text.text()),
                                            false,
                                            {},
                                            {},
                                            -1,
                                            {},
                                            {},
                                            {}});
        pripraven = true;
        return m_vlastni.get();
    }

    Prikaz* m_prikaz;
    std::unique_ptr<Prikaz> m_vlastni;
};

CDaoSqlitePrikazy::Seznam::iterator CDaoSqlitePrikazy::najit(const CDaoSqlKey& text,
                                                             bool& pripraven)
{
    const auto nalezeny = m_podleTextu.find(text);
    pripraven = nalezeny == m_podleTextu.end();
    if (!pripraven) {
        m_prikazy.splice(m_prikazy.begin(), m_prikazy, nalezeny->second);
        return m_prikazy.begin();
    }
    CDaoSqlitePrikaz prikaz = sqlitePripravit(m_spojeni, text.text());
    if (m_prikazy.size() >= kNejvic) {
        // The one used longest ago that no run steps makes room.
        auto posledni = std::prev(m_prikazy.end());
        while (posledni->vPouziti && posledni != m_prikazy.begin())
            --posledni;
        if (!posledni->vPouziti) {
            if (const auto misto = m_podleZnaku.find(posledni->text.text().constData());
                misto != m_podleZnaku.end() && misto->second == posledni)
                m_podleZnaku.erase(misto);
            m_podleTextu.erase(posledni->text);
            m_prikazy.erase(posledni);
        }
    }
    m_prikazy.push_front({text, std::move(prikaz), false, {}, {}, -1, {}, {}, {}});
    m_podleTextu.emplace(text, m_prikazy.begin());
    return m_prikazy.begin();
}

sqlite3_stmt* CDaoSqlitePrikazy::svazat(Prikaz& kept, const QVariantList& hodnoty)
{
    kept.vazby.clear();
    return svazat(kept.prikaz.get(), hodnoty, kept.texty);
}

void CDaoSqlitePrikazy::pripravitVazbu(sqlite3_stmt* prikaz, qsizetype hodnot, std::size_t bajtu,
                                       std::string& texty)
{
    // Every parameter is bound after this, so the earlier values need no clearing first. Once
    // the statement is reset, SQLite reads none of the texts it was last bound to until it is
    // bound again, so their room can be taken again.
    sqlite3_reset(prikaz);
    if (hodnot != sqlite3_bind_parameter_count(prikaz))
        throw CDaoException::fromSqlError(QSqlError(QStringLiteral("Parameter count mismatch"),
                                                    QString(), QSqlError::StatementError),
                                          QStringLiteral("QSQLITE"));
    if (texty.size() < bajtu)
        texty.resize(bajtu);
}

sqlite3_stmt* CDaoSqlitePrikazy::svazat(sqlite3_stmt* prikaz, const QVariantList& hodnoty,
                                        std::string& texty)
{
    pripravitVazbu(prikaz, hodnoty.size(), sqliteMistoTextu(hodnoty), texty);
    char* volne = texty.data();
    for (qsizetype i = 0; i < hodnoty.size(); ++i) {
        if (const int vysledek = sqliteVazat(prikaz, int(i + 1), hodnoty[i], volne);
            vysledek != SQLITE_OK)
            CDaoSqliteSelhani(m_spojeni, QStringLiteral("Unable to bind parameters"), vysledek);
    }
    return prikaz;
}

// Inline, as it is read for every value of every row written.
inline CDaoSqlitePrikazy::Vazba CDaoSqlitePrikazy::Vazba::Hodnoty(const CDaoHodnotaZapisu& hodnota)
{
    // The kinds in the order rows hold them most, as sqliteVazat tests them.
    if (const qint32* cele = hodnota.Cele())
        return {Druh::Cele, std::uint64_t(std::int64_t(*cele))};
    if (hodnota.IsNull())
        return {Druh::Null, 0};
    if (const double* realne = hodnota.Realne())
        return {Druh::Realne, std::bit_cast<std::uint64_t>(*realne)};
    return {};
}

sqlite3_stmt* CDaoSqlitePrikazy::svazat(Prikaz& kept, const CDaoRadekZapisu& hodnoty)
{
    sqlite3_stmt* const prikaz = kept.prikaz.get();
    pripravitVazbu(prikaz, qsizetype(hodnoty.size()), 0, kept.texty);
    // The count of parameters is the statement's own, so the lists have the same length each
    // time but after another binding emptied them.
    kept.vazby.resize(hodnoty.size());
    if (kept.textyVazeb.size() != hodnoty.size())
        kept.textyVazeb.resize(hodnoty.size());
    // The bytes of the texts go one after the other into the room the rows before left, which
    // is not counted for every row first: a row that needs more makes the room of all of its
    // own, and all its texts and dates are bound again from the first, as those bound before
    // would read the room given up. Its numbers stay bound.
    // A text equal to the one its parameter holds, whose bytes begin where this row's bytes
    // have come to, is not bound again (a row of an employee repeats his texts): every byte
    // this row wrote before it lies before that place, and the rows before wrote none over it
    // since it was bound, each of them having kept it or bound it anew.
    // Whether the text stays bound as its parameter holds it, `volne` then past its bytes.
    const auto ponechany = [&kept](const Vazba& vazba, const CDaoHodnotaZapisu& hodnota,
                                   char*& volne) {
        if (vazba.druh != Vazba::Druh::Text ||
            vazba.bity != std::uint64_t(reinterpret_cast<std::uintptr_t>(volne)))
            return false;
        const Prikaz::VazanyText& vazany = kept.textyVazeb[std::size_t(&vazba - kept.vazby.data())];
        const QString* const text = hodnota.Text();
        if (!text || text->isNull() || vazany.text != *text)
            return false;
        volne += vazany.bajtu;
        return true;
    };
    const auto poznamenat = [&kept](Vazba& vazba, const CDaoHodnotaZapisu& hodnota,
                                    const char* pred, const char* volne) {
        const QString* const text = hodnota.TextJakkoli();
        if (!text || text->isNull())
            return;
        if (volne == pred && !text->isEmpty()) {
            // Bound from bytes of its own (a half of a surrogate pair), after its encoding
            // into the room may have written past the place it left: no text after it in the
            // row stays bound.
            std::for_each(&vazba + 1, kept.vazby.data() + kept.vazby.size(), [](Vazba& dalsi) {
                if (dalsi.druh == Vazba::Druh::Text)
                    dalsi = {};
            });
            return;
        }
        if (hodnota.Text()) {
            vazba = {Vazba::Druh::Text, std::uint64_t(reinterpret_cast<std::uintptr_t>(pred))};
            kept.textyVazeb[std::size_t(&vazba - kept.vazby.data())] = {*text,
                                                                        std::size_t(volne - pred)};
        }
    };
    const auto vazatDoMista = [&] {
        char* volne = kept.texty.data();
        const char* const konec = volne + kept.texty.size();
        Vazba* posledni = kept.vazby.data();
        int misto = 0;
        const auto vazat = [&](const CDaoHodnotaZapisu& hodnota) {
            if (const int vysledek = sqliteVazat(prikaz, misto, hodnota, volne);
                vysledek != SQLITE_OK) {
                // A failed binding may have left the parameter other than it was.
                kept.vazby.clear();
                CDaoSqliteSelhani(m_spojeni, QStringLiteral("Unable to bind parameters"), vysledek);
            }
        };
        for (const CDaoHodnotaZapisu& hodnota : hodnoty) {
            ++misto;
            // A number or NULL takes no room.
            if (const Vazba nova = Vazba::Hodnoty(hodnota); nova.druh != Vazba::Druh::Jina) {
                if (nova.druh != posledni->druh || nova.bity != posledni->bity) {
                    vazat(hodnota);
                    *posledni = nova;
                }
                ++posledni;
                continue;
            }
            if (ponechany(*posledni, hodnota, volne)) {
                ++posledni;
                continue;
            }
            if (std::size_t(konec - volne) < sqliteMistoHodnoty(hodnota))
                return false;
            char* const pred = volne;
            vazat(hodnota);
            *posledni = {};
            poznamenat(*posledni++, hodnota, pred, volne);
        }
        return true;
    };
    if (!vazatDoMista()) {
        kept.texty.resize(sqliteMistoTextu(hodnoty));
        // The room moved: no text is bound where the row's texts will go.
        for (Vazba& vazba : kept.vazby)
            if (vazba.druh == Vazba::Druh::Text)
                vazba = {};
        vazatDoMista();
    }
    return prikaz;
}

namespace {

// Whether two texts share their characters: the same characters of the same block of memory.
bool sdileji(const QString& a, const QString& b)
{
    return a.data_ptr().isSharedWith(b.data_ptr()) && a.constData() == b.constData() &&
           a.size() == b.size();
}

} // namespace

int CDaoSqlitePrikazy::Proved(const CDaoSqlKey& text, const QVariantList& hodnoty, bool& pripraven)
{
    const Pouzity kept(*this, *najit(text, pripraven), pripraven);
    return provest(svazat(*kept, hodnoty));
}

CDaoSqlitePrikazy::Prikaz& CDaoSqlitePrikazy::najitZapis(const QString& text, bool& pripraven)
{
    if (const auto misto = m_podleZnaku.find(text.constData());
        misto != m_podleZnaku.end() && sdileji(misto->second->text.text(), text)) {
        m_prikazy.splice(m_prikazy.begin(), m_prikazy, misto->second);
        pripraven = false;
        return *misto->second;
    }
    const CDaoSqlKey klic(text);
    const Seznam::iterator nalezeny = najit(klic, pripraven);
    // The kept statement takes this text's characters, so that it is found by them next time.
    if (text.data_ptr().isMutable()) {
        if (!sdileji(nalezeny->text.text(), text)) {
            m_podleZnaku.erase(nalezeny->text.text().constData());
            nalezeny->text = klic;
        }
        m_podleZnaku[text.constData()] = nalezeny;
    }
    return *nalezeny;
}

int CDaoSqlitePrikazy::Proved(const QString& text, const QVariantList& hodnoty, bool& pripraven)
{
    const Pouzity kept(*this, najitZapis(text, pripraven), pripraven);
    return provest(svazat(*kept, hodnoty));
}

int CDaoSqlitePrikazy::ProvedTypove(const QString& text, const CDaoRadekZapisu& hodnoty,
                                    bool& pripraven)
{
    const Pouzity kept(*this, najitZapis(text, pripraven), pripraven);
    return provest(svazat(*kept, hodnoty));
}

int CDaoSqlitePrikazy::provest(sqlite3_stmt* prikaz)
{
    // A statement is left reset, so that it holds no lock between its runs.
    const SqliteReset reset{prikaz};
    int krok = sqlite3_step(prikaz);
    while (krok == SQLITE_ROW)
        krok = sqlite3_step(prikaz);
    if (krok != SQLITE_DONE)
        CDaoSqliteSelhani(m_spojeni, QStringLiteral("Unable to fetch row"), sqlite3_reset(prikaz));
    return sqlite3_changes(m_spojeni);
}

template <class Radek, class Hodnota>
void CDaoSqlitePrikazy::cti(const CDaoSqlKey& text, const QVariantList& hodnoty, bool& pripraven,
                            QStringList& sloupce, std::vector<Radek>& radky, std::size_t nejvice,
                            MezPameti pamet, Hodnota hodnota)
{
    const Pouzity pouzity(*this, *najit(text, pripraven), pripraven);
    Prikaz& kept = *pouzity;
    sqlite3_stmt* prikaz = svazat(kept, hodnoty);
    const SqliteReset reset{prikaz};
    if (const int pripraveno = sqlite3_stmt_status(prikaz, SQLITE_STMTSTATUS_REPREPARE, 0);
        pripraveno != kept.pripravenoNazvu) {
        const int pocet = sqlite3_column_count(prikaz);
        bool stejne = kept.nazvySqlite.size() == pocet;
        for (int i = 0; stejne && i < pocet; ++i)
            stejne = QStringView(static_cast<const char16_t*>(sqlite3_column_name16(prikaz, i))) ==
                     kept.nazvySqlite[i];
        if (!stejne) {
            kept.nazvySqlite.clear();
            kept.sloupce.clear();
            for (int i = 0; i < pocet; ++i) {
                kept.nazvySqlite.append(QString::fromUtf16(
                    static_cast<const char16_t*>(sqlite3_column_name16(prikaz, i))));
                kept.sloupce.append(QString(kept.nazvySqlite.last()).remove(u'"'));
            }
        }
        kept.pripravenoNazvu = pripraveno;
    }
    sloupce = kept.sloupce;
    const int pocet = sqlite3_column_count(prikaz);
    radky.clear();
    sqlite3_mutex* const mutex = sqliteMutex(prikaz);
    // What the rows read take: each value's place in its row, and a text's characters (two
    // bytes each in memory) or a blob's bytes beside it.
    qint64 sebrano = 0;
    const qint64 zaRadek =
        qint64(sizeof(Radek)) + qint64(pocet) * qint64(sizeof(typename Radek::value_type));
    int krok = sqlite3_step(prikaz);
    for (; krok == SQLITE_ROW; krok = sqlite3_step(prikaz)) {
        if (radky.size() >= nejvice)
            throw CDaoException(
                CDaoException::kRowLimit, QStringLiteral("QSQLITE"),
                QStringLiteral("The select gives more than %1 rows.").arg(qulonglong(nejvice)));
        if (pamet.bajtu > 0) {
            sebrano += zaRadek;
            for (int i = 0; i < pocet; ++i) {
                // Asked before the value is read, so that no text is converted for it.
                const int typ = sqlite3_column_type(prikaz, i);
                if (typ == SQLITE_TEXT)
                    sebrano += 2 * qint64(sqlite3_column_bytes(prikaz, i));
                else if (typ == SQLITE_BLOB)
                    sebrano += qint64(sqlite3_column_bytes(prikaz, i));
            }
            if (sebrano + std::max<qint64>(sqlite3_memory_used() - pamet.halda, 0) > pamet.bajtu)
                throw CDaoException(SQLITE_NOMEM, QStringLiteral("QSQLITE"),
                                    QStringLiteral("The rows of the select take more than %1 MB.")
                                        .arg(pamet.bajtu >> 20));
        }
        // Each value made in its place in the row: a whole number, most of them, is then never
        // moved or destroyed as a temporary.
        Radek& radek = radky.emplace_back();
        radek.reserve(std::size_t(pocet));
        const SqliteZamekRadku zamek(mutex);
        for (int i = 0; i < pocet; ++i)
            hodnota(radek, prikaz, i);
    }
    if (krok != SQLITE_DONE)
        CDaoSqliteSelhani(m_spojeni, QStringLiteral("Unable to fetch row"), sqlite3_reset(prikaz));
}

QStringList CDaoSqlitePrikazy::Deklarace(const CDaoSqlKey& text, bool& pripraven)
{
    const Pouzity pouzity(*this, *najit(text, pripraven), pripraven);
    sqlite3_stmt* prikaz = (*pouzity).prikaz.get();
    QStringList typy;
    for (int i = 0; i < sqlite3_column_count(prikaz); ++i) {
        const void* typ = sqlite3_column_decltype16(prikaz, i);
        typy.append(typ ? QString::fromUtf16(static_cast<const char16_t*>(typ)) : QString());
    }
    return typy;
}

void CDaoSqlitePrikazy::Cti(const CDaoSqlKey& text, const QVariantList& hodnoty, bool& pripraven,
                            QStringList& sloupce, std::vector<std::vector<QVariant>>& radky,
                            std::size_t nejvice, MezPameti pamet)
{
    cti(text, hodnoty, pripraven, sloupce, radky, nejvice, pamet,
        [](std::vector<QVariant>& radek, sqlite3_stmt* prikaz, int i) {
            if (sqlite3_value* hodnota = sqlite3_column_value(prikaz, i);
                sqlite3_value_type(hodnota) == SQLITE_INTEGER)
                radek.emplace_back(qlonglong(sqlite3_value_int64(hodnota)));
            else
                radek.push_back(sqliteHodnota(prikaz, i));
        });
}

void CDaoSqlitePrikazy::Cti(const CDaoSqlKey& text, const QVariantList& hodnoty, bool& pripraven,
                            QStringList& sloupce, std::vector<std::vector<CDaoHodnota>>& radky,
                            std::size_t nejvice, MezPameti pamet)
{
    cti(text, hodnoty, pripraven, sloupce, radky, nejvice, pamet,
        [](std::vector<CDaoHodnota>& radek, sqlite3_stmt* prikaz, int i) {
            sqlitePridatTypovou(radek, prikaz, i);
        });
}

void CDaoSqlitePrikazy::CtiPoRadcich(const CDaoSqlKey& text, const QVariantList& hodnoty,
                                     bool& pripraven,
                                     const std::function<void(const CDaoRadekSelectu&)>& radek,
                                     bool jenPrvni)
{
    // In use while `radek` runs, which may run other statements.
    const Pouzity kept(*this, *najit(text, pripraven), pripraven);
    sqlite3_stmt* prikaz = svazat(*kept, hodnoty);
    const SqliteReset reset{prikaz};
    const SqliteRadek aktualni(prikaz);
    int krok = sqlite3_step(prikaz);
    for (; krok == SQLITE_ROW; krok = sqlite3_step(prikaz)) {
        radek(aktualni);
        if (jenPrvni)
            return;
    }
    if (krok != SQLITE_DONE)
        CDaoSqliteSelhani(m_spojeni, QStringLiteral("Unable to fetch row"), sqlite3_reset(prikaz));
}

std::unique_ptr<CDaoSqliteProud>
CDaoSqlitePrikazy::Otevrit(const QString& text, const QVariantList& hodnoty, bool& pripraven)
{
    Drzeny& drzeny = m_drzene[text];
    Drzeny* vypujceny = drzeny.vzaty ? nullptr : &drzeny;
    CDaoSqlitePrikaz vlastni;
    pripraven = !vypujceny || !drzeny.prikaz;
    if (pripraven) {
        CDaoSqlitePrikaz novy = sqlitePripravit(m_spojeni, text);
        (vypujceny ? drzeny.prikaz : vlastni) = std::move(novy);
    }
    // Made before the binding, so that a failure of it gives the statement back.
    std::unique_ptr<CDaoSqliteProud> proud(
        new CDaoSqliteProud(m_spojeni, vypujceny, std::move(vlastni)));
    sqlite3_stmt* const prikaz = proud->m_prikaz;
    // A select without columns has no key column to keep apart.
    if (sqlite3_column_count(prikaz) < 1)
        throw CDaoException::fromSqlError(QSqlError(QStringLiteral("The select has no columns"),
                                                    QString(), QSqlError::StatementError),
                                          QStringLiteral("QSQLITE"));
    svazat(prikaz, hodnoty, proud->m_texty);
    return proud;
}

CDaoSqliteProud::CDaoSqliteProud(sqlite3* spojeni, CDaoSqlitePrikazy::Drzeny* drzeny,
                                 CDaoSqlitePrikaz vlastni)
    : m_spojeni(spojeni), m_drzeny(drzeny), m_vlastni(std::move(vlastni)),
      m_prikaz(m_drzeny ? m_drzeny->prikaz.get() : m_vlastni.get()),
      m_klic(sqlite3_column_count(m_prikaz) - 1),
      m_radek(std::make_unique<SqliteRadek>(m_prikaz, 1))
{
    if (m_drzeny)
        m_drzeny->vzaty = true;
}

CDaoSqliteProud::~CDaoSqliteProud()
{
    // A statement of its own goes with it.
    if (m_drzeny) {
        sqlite3_reset(m_prikaz);
        m_drzeny->vzaty = false;
    }
}

bool CDaoSqliteProud::Dalsi()
{
    const int krok = sqlite3_step(m_prikaz);
    if (krok == SQLITE_ROW)
        return true;
    const int konec = sqlite3_reset(m_prikaz);
    if (krok != SQLITE_DONE)
        CDaoSqliteSelhani(m_spojeni, QStringLiteral("Unable to fetch row"), konec);
    return false;
}

qint64 CDaoSqliteProud::Klic() const
{
    return sqlite3_column_int64(m_prikaz, m_klic);
}

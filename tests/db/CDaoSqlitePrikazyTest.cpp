// Writes bound through SQLite's own interface store every kind of value as Qt's SQLite driver
// stores it, fail with the driver's code and message, and count the rows they changed.

#include "db/CDaoSqlitePrikazy.h"

#include "db/CDaoException.h"
#include "db/CDaoHodnotaZapisu.h"
#include "db/CDaoRadekSelectu.h"
#include "db/CDaoSqlKey.h"
#include "db/DaoValues.h"
#include "platform/COleDateTime.h"
#include "support/TempFolder.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTime>
#include <QUtf8StringView>
#include <QUuid>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

class SqlitePrikazyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kSpojeni);
        db.setDatabaseName(m_slozka.file(QStringLiteral("prikazy.db")));
        // A lock of another connection is met at once, not waited out.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        ASSERT_TRUE(db.open());
        // One column of each affinity, and one key that refuses a repeated value.
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE t (kdo TEXT, c INT, s TEXT, r REAL, "
                                          "b BLOB, n NUMERIC, k INT UNIQUE)"));
        const QVariant handle = db.driver()->handle();
        ASSERT_EQ(qstrcmp(handle.typeName(), "sqlite3*"), 0);
        m_prikazy =
            std::make_unique<CDaoSqlitePrikazy>(*static_cast<sqlite3* const*>(handle.constData()));
    }
    void TearDown() override
    {
        m_prikazy.reset();
        QSqlDatabase::database(kSpojeni, false).close();
        QSqlDatabase::removeDatabase(kSpojeni);
    }

    QSqlDatabase db() const { return QSqlDatabase::database(kSpojeni, false); }

    // A second connection to the same file, which waits for no lock either.
    QSqlDatabase jina()
    {
        QSqlDatabase jina = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kJina);
        jina.setDatabaseName(m_slozka.file(QStringLiteral("prikazy.db")));
        jina.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        EXPECT_TRUE(jina.open());
        return jina;
    }
    static void zavritJinou()
    {
        QSqlDatabase::database(kJina, false).close();
        QSqlDatabase::removeDatabase(kJina);
    }

    // What each column of the rows of `kdo` stores: its type and its literal.
    QStringList ulozeno(const QString& kdo)
    {
        QSqlQuery q(db());
        q.prepare(QStringLiteral(
            "SELECT typeof(c)||quote(c), typeof(s)||quote(s), typeof(r)||quote(r), "
            "typeof(b)||quote(b), typeof(n)||quote(n) FROM t WHERE kdo=? ORDER BY rowid"));
        q.addBindValue(kdo);
        EXPECT_TRUE(q.exec());
        QStringList radky;
        while (q.next())
            radky << QStringList{q.value(0).toString(), q.value(1).toString(),
                                 q.value(2).toString(), q.value(3).toString(),
                                 q.value(4).toString()}
                         .join(u' ');
        return radky;
    }

    static constexpr const char* kVlozit =
        "INSERT INTO t (kdo, c, s, r, b, n) VALUES (?, ?, ?, ?, ?, ?)";
    inline static const QString kSpojeni = QStringLiteral("sqlite-prikazy-test");
    inline static const QString kJina = QStringLiteral("sqlite-prikazy-jina");
    TempFolder m_slozka;
    std::unique_ptr<CDaoSqlitePrikazy> m_prikazy;
};

TEST_F(SqlitePrikazyTest, EveryKindOfValueIsStoredAsQtsDriverStoresIt)
{
    const QVariant hodnoty[] = {
        QVariant(),
        QVariant(QString()),
        QVariant(QStringLiteral("")),
        QVariant(QStringLiteral("Žluťoučký kůň")),
        QVariant(QStringLiteral("42")),
        QVariant(qint32(-7)),
        QVariant(true),
        QVariant(quint32(4000000000u)),
        QVariant(qint64(-9000000000)),
        QVariant(quint64(18000000000000000000u)),
        QVariant(qint16(-3)),
        QVariant(quint16(65000)),
        QVariant::fromValue<qint8>(-5),
        QVariant::fromValue<quint8>(200),
        QVariant(2.5),
        QVariant(0.1f),
        QVariant(QByteArray("\x01\x00\x02", 3)),
        QVariant(QByteArray()),
        QVariant(QDate(2009, 3, 31)),
        QVariant(QDate()),
        QVariant(QDateTime(QDate(2009, 3, 31), QTime(12, 30, 5, 7))),
        QVariant(QDateTime()),
        QVariant(QTime(8, 5, 9, 45)),
        QVariant(QTime()),
        QVariant(QUuid()),
        QVariant(QUuid(QStringLiteral("{67c8770b-44f1-410a-ab9a-f9b5446f13ee}"))),
        // Numbers of a type without a value (as a read gives a NULL column of its type).
        QVariant(QMetaType::fromType<qint32>()),
        QVariant(QMetaType::fromType<bool>()),
        QVariant(QMetaType::fromType<double>()),
        QVariant(QMetaType::fromType<quint32>()),
        QVariant(QMetaType::fromType<qint64>()),
        QVariant(qint32(0)),
        QVariant(0.0),
    };
    bool pripraven = false;
    for (const QVariant& h : hodnoty) {
        QSqlQuery q(db());
        ASSERT_TRUE(q.prepare(QString::fromLatin1(kVlozit)));
        const QVariantList radek{QStringLiteral("qt"), h, h, h, h, h};
        for (int i = 0; i < radek.size(); ++i)
            q.bindValue(i, radek[i]);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        EXPECT_EQ(m_prikazy->Proved(QString::fromLatin1(kVlozit),
                                    {QStringLiteral("sqlite"), h, h, h, h, h}, pripraven),
                  1);
        // The same values by their own types, as the table writes bind them.
        EXPECT_EQ(m_prikazy->ProvedTypove(QString::fromLatin1(kVlozit),
                                          RadekZapisu({QStringLiteral("typed"), h, h, h, h, h}),
                                          pripraven),
                  1);
    }
    const QStringList qt = ulozeno(QStringLiteral("qt"));
    const QStringList sqlite = ulozeno(QStringLiteral("sqlite"));
    const QStringList typed = ulozeno(QStringLiteral("typed"));
    ASSERT_EQ(qt.size(), qsizetype(std::size(hodnoty)));
    for (qsizetype i = 0; i < qt.size(); ++i) {
        EXPECT_EQ(sqlite.value(i), qt[i]) << hodnoty[i].typeName();
        EXPECT_EQ(typed.value(i), qt[i]) << hodnoty[i].typeName();
    }
    // Spot checks of what Qt does, so that a change of it shows here first.
    EXPECT_EQ(qt[1].section(u' ', 1, 1), QStringLiteral("nullNULL"));
    EXPECT_EQ(qt[2].section(u' ', 1, 1), QStringLiteral("text''"));
    EXPECT_EQ(qt[18].section(u' ', 1, 1), QStringLiteral("text'2009-03-31'"));
    EXPECT_EQ(qt[26].section(u' ', 1, 1), QStringLiteral("nullNULL"));
}

// A date of a row's write, by its parts, is stored as exactly the text the desktop kind's
// conversion of the date's QDateTime gives (ToDatabaseValue), in every column type, and goes
// to the server kinds as that same QDateTime; a date without parts as before.
TEST_F(SqlitePrikazyTest, ADateIsStoredAsTheTextOfItsConversion)
{
    std::vector<COleDateTime> datumy = {
        COleDateTime(2010, 1, 1, 0, 0, 0), COleDateTime(2010, 12, 31, 10, 20, 30),
        COleDateTime(2010, 2, 1, 0, 0, 1), COleDateTime(100, 1, 1, 0, 0, 0),
        COleDateTime(999, 3, 4, 5, 6, 7), COleDateTime(9999, 12, 31, 23, 59, 59),
        COleDateTime(2009, 3, 31, 23, 59, 0), COleDateTime(1899, 12, 30, 0, 0, 0),
        // Half a second before midnight rounds to the next day, as the date's parts round it.
        COleDateTime(40000.99999), COleDateTime(-1.5),
        COleDateTime(1.0e7), // out of the calendar
    };
    COleDateTime prazdne;
    prazdne.SetStatus(COleDateTime::null);
    datumy.push_back(prazdne);
    COleDateTime neplatne(2010, 1, 1, 0, 0, 0);
    neplatne.SetStatus(COleDateTime::invalid);
    datumy.push_back(neplatne);
    for (double dny = -600000.3; dny < 2958465.0; dny += 98765.4321)
        datumy.emplace_back(dny);
    bool pripraven = false;
    for (const COleDateTime& datum : datumy) {
        SCOPED_TRACE(datum.GetValue());
        const CDaoHodnotaZapisu hodnota = DateToWriteValue(datum);
        // The value before, as the desktop kind's write converted it.
        const QVariant variant = DateToWriteVariant(datum);
        const CDaoHodnotaZapisu drive(variant.isValid() ? ToDatabaseValue(variant, 1) : QVariant());
        const QVariant zpet = hodnota.JakoVariant();
        EXPECT_EQ(zpet.metaType(), variant.metaType());
        EXPECT_EQ(zpet.isValid(), variant.isValid());
        EXPECT_EQ(zpet, variant);
        if (zpet.typeId() == QMetaType::QDateTime) {
            EXPECT_EQ(zpet.toDateTime().timeSpec(), variant.toDateTime().timeSpec());
        }
        ASSERT_EQ(m_prikazy->ProvedTypove(QString::fromLatin1(kVlozit),
                                          {CDaoHodnotaZapisu(QStringLiteral("drive")), drive, drive,
                                           drive, drive, drive},
                                          pripraven),
                  1);
        ASSERT_EQ(m_prikazy->ProvedTypove(QString::fromLatin1(kVlozit),
                                          {CDaoHodnotaZapisu(QStringLiteral("den")), hodnota,
                                           hodnota, hodnota, hodnota, hodnota},
                                          pripraven),
                  1);
        const QStringList ocekavane = ulozeno(QStringLiteral("drive"));
        ASSERT_FALSE(ocekavane.isEmpty());
        EXPECT_EQ(ulozeno(QStringLiteral("den")), ocekavane);
        QSqlQuery(db()).exec(QStringLiteral("DELETE FROM t"));
    }
    // By hand: a day is its bare ISO text, a time follows it; no date is NULL.
    EXPECT_EQ(DateToWriteValue(COleDateTime(2010, 1, 1, 0, 0, 0)).Den()->IsoText(),
              QStringLiteral("2010-01-01"));
    EXPECT_EQ(DateToWriteValue(COleDateTime(100, 3, 4, 5, 6, 7)).Den()->IsoText(),
              QStringLiteral("100-03-04 05:06:07"));
    EXPECT_TRUE(DateToWriteValue(prazdne).IsNull());
    EXPECT_FALSE(DateToWriteValue(COleDateTime(1.0e7)).Den());
}

// The server kinds write a row's values as QVariants: a row by its values' own types gives back
// each value of its type, null where it was null.
TEST(CDaoHodnotaZapisu, ARowByItsValuesTypesGivesBackTheVariantsItWasMadeOf)
{
    const QVariantList hodnoty{QVariant(),
                               QVariant(QString()),
                               QVariant(QStringLiteral("")),
                               QVariant(QStringLiteral("Kůň")),
                               QVariant(qint32(-7)),
                               QVariant(true),
                               QVariant(qint64(-9000000000)),
                               QVariant(2.5),
                               QVariant(QDateTime(QDate(2009, 3, 31), QTime(12, 30, 5))),
                               QVariant(QMetaType::fromType<qint32>()),
                               QVariant(QMetaType::fromType<QString>())};
    const QVariantList zpet = VariantyZapisu(RadekZapisu(hodnoty));
    ASSERT_EQ(zpet.size(), hodnoty.size());
    for (qsizetype i = 0; i < hodnoty.size(); ++i) {
        EXPECT_EQ(zpet[i].metaType(), hodnoty[i].metaType()) << i;
        EXPECT_EQ(zpet[i].isNull(), hodnoty[i].isNull()) << i;
        EXPECT_EQ(zpet[i], hodnoty[i]) << i;
    }
    EXPECT_TRUE(CDaoHodnotaZapisu(QVariant()).IsNull());
    EXPECT_EQ(*CDaoHodnotaZapisu(QVariant(qint32(-7))).Cele(), -7);
    EXPECT_EQ(*CDaoHodnotaZapisu(QVariant(QStringLiteral("Kůň"))).Text(), QStringLiteral("Kůň"));
}

TEST_F(SqlitePrikazyTest, RowsAreReadAsQtsDriverReadsThem)
{
    bool pripraven = false;
    const QVariant hodnoty[] = {
        QVariant(),    QVariant(QStringLiteral("Žluť")),    QVariant(qint64(-9000000000)),
        QVariant(2.5), QVariant(QByteArray("\x01\x00", 2)), QVariant(QStringLiteral("7"))};
    for (const QVariant& h : hodnoty)
        m_prikazy->Proved(QString::fromLatin1(kVlozit), {QStringLiteral("x"), h, h, h, h, h},
                          pripraven);
    const QString dotaz =
        QStringLiteral("SELECT c, s AS \"text\", r, b, n, rowid FROM t WHERE kdo=? ORDER BY rowid");
    const auto popis = [](const QVariant& v) -> QString {
        return QString::fromLatin1(v.typeName()) + u':' +
               (v.isNull() ? QStringLiteral("NULL") : v.toString());
    };
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(dotaz));
    q.addBindValue(QStringLiteral("x"));
    ASSERT_TRUE(q.exec());
    QStringList qt;
    QStringList sloupceQt;
    for (int i = 0; i < q.record().count(); ++i)
        sloupceQt << q.record().fieldName(i);
    while (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            qt << popis(q.value(i));
    q.finish();

    QStringList sloupce;
    std::vector<std::vector<QVariant>> radky;
    m_prikazy->Cti(dotaz, {QStringLiteral("x")}, pripraven, sloupce, radky);
    QStringList sqlite;
    for (const std::vector<QVariant>& radek : radky)
        for (const QVariant& v : radek)
            sqlite << popis(v);
    EXPECT_EQ(sloupce, sloupceQt);
    EXPECT_EQ(sqlite, qt);
    EXPECT_EQ(radky.size(), std::size(hodnoty));
    EXPECT_EQ(sqlite.value(0), QStringLiteral("QString:NULL"));
}

// A row read row by row gives each column's text as SQLite makes it of the stored value: a
// number's own text, a text's UTF-8 bytes as stored, an empty text as empty but not null, and
// NULL as null; reading a number's text leaves the number as it was.
TEST_F(SqlitePrikazyTest, ARowReadRowByRowGivesEachValuesTextAsSQLiteMakesIt)
{
    bool pripraven = false;
    ASSERT_EQ(m_prikazy->Proved(QString::fromLatin1(kVlozit),
                                {QStringLiteral("x"), 42, QStringLiteral("Žluť"), 1.5, QVariant(),
                                 QStringLiteral("")},
                                pripraven),
              1);
    struct Sloupec
    {
        QString text;
        qsizetype bajtu;
        bool null;
    };
    const std::vector<Sloupec> ocekavane = {{QStringLiteral("42"), 2, false},
                                            {QStringLiteral("Žluť"), 6, false},
                                            {QStringLiteral("1.5"), 3, false},
                                            {QString(), 0, true},
                                            {QString(), 0, false}};
    int radku = 0;
    m_prikazy->CtiPoRadcich(CDaoSqlKey(QStringLiteral("SELECT c, s, r, b, n FROM t WHERE kdo=?")),
                            {QStringLiteral("x")}, pripraven, [&](const CDaoRadekSelectu& radek) {
                                ++radku;
                                ASSERT_EQ(radek.PocetSloupcu(), int(ocekavane.size()));
                                for (int i = 0; i < radek.PocetSloupcu(); ++i) {
                                    SCOPED_TRACE(i);
                                    const Sloupec& o = ocekavane[std::size_t(i)];
                                    const QUtf8StringView utf8 = radek.TextUtf8(i);
                                    EXPECT_EQ(utf8.isNull(), o.null);
                                    EXPECT_EQ(utf8.size(), o.bajtu);
                                    EXPECT_EQ(QString::fromUtf8(utf8.data(), utf8.size()), o.text);
                                    const QString text = radek.Text(i);
                                    EXPECT_EQ(text, o.text);
                                    EXPECT_EQ(text.isNull(), o.null);
                                }
                                EXPECT_EQ(radek.Cislo(0), 42);
                                qint64 cislo = 0;
                                EXPECT_TRUE(radek.CeleCislo(0, cislo));
                                EXPECT_EQ(cislo, 42);
                            });
    EXPECT_EQ(radku, 1);
}

// A text is stored as it was given and read back so: a byte-order mark (also at the start) and
// the noncharacters U+FFFE and U+FFFF stay, a pair stays a pair, and a lone half of a pair,
// which UTF-8 cannot hold, becomes U+FFFD without taking the character after it. A write that
// compares the stored text with what was read, or with what was given, finds its row.
TEST_F(SqlitePrikazyTest, TextsAreStoredAndReadBackAsGivenSoThatAComparisonFindsThem)
{
    const QChar nahrada(QChar::ReplacementCharacter);
    const struct
    {
        const char* popis;
        QString text;
        QString precteny;
    } pripady[] = {
        {"a mark first", QChar(0xFEFF) + QStringLiteral("Novák"), {}},
        {"a mark within", QStringLiteral("No") + QChar(0xFEFF) + QStringLiteral("vák"), {}},
        {"U+FFFF", QStringLiteral("Novák") + QChar(0xFFFF), {}},
        {"U+FFFE", QChar(0xFFFE) + QStringLiteral("Novák"), {}},
        {"a pair",
         QStringLiteral("No") + QChar(0xD83D) + QChar(0xDE00) + QStringLiteral("vák"),
         {}},
        {"a lone high half before a letter", QStringLiteral("No") + QChar(0xD800) + u'v',
         QStringLiteral("No") + nahrada + u'v'},
        {"a lone low half", QChar(0xDC00) + QStringLiteral("Nov"), nahrada + QStringLiteral("Nov")},
        {"a high half at the end", QStringLiteral("Nov") + QChar(0xD800),
         QStringLiteral("Nov") + nahrada},
    };
    bool pripraven = false;
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        const QString kdo = QString::fromLatin1(pripad.popis);
        const QString ocekavany = pripad.precteny.isNull() ? pripad.text : pripad.precteny;
        ASSERT_EQ(
            m_prikazy->Proved(QString::fromLatin1(kVlozit),
                              {kdo, QVariant(), pripad.text, QVariant(), QVariant(), QVariant()},
                              pripraven),
            1);
        const QString dotaz = QStringLiteral("SELECT s, hex(s) FROM t WHERE kdo=?");
        QStringList sloupce;
        std::vector<std::vector<QVariant>> radky;
        m_prikazy->Cti(dotaz, {kdo}, pripraven, sloupce, radky);
        ASSERT_EQ(radky.size(), 1u);
        const QString precteny = radky[0][0].toString();
        EXPECT_EQ(precteny, ocekavany);
        EXPECT_EQ(radky[0][1].toString(),
                  QString::fromLatin1(ocekavany.toUtf8().toHex().toUpper()));
        QString poRadcich;
        m_prikazy->CtiPoRadcich(dotaz, {kdo}, pripraven,
                                [&](const CDaoRadekSelectu& radek) { poRadcich = radek.Text(0); });
        EXPECT_EQ(poRadcich, ocekavany);
        for (const QString& porovnat : {precteny, pripad.text})
            EXPECT_EQ(
                m_prikazy->Proved(QStringLiteral("UPDATE t SET c = 1 WHERE kdo = ? AND s = ?"),
                                  {kdo, porovnat}, pripraven),
                1);
        // The same text as a literal of a statement's own text reaches SQLite as it stands,
        // a lone half of a pair as U+FFFD, as when it is bound.
        const QString sLiteralem =
            QStringLiteral("SELECT '") + pripad.text + QStringLiteral("', ?");
        m_prikazy->Cti(sLiteralem, {1}, pripraven, sloupce, radky);
        ASSERT_EQ(radky.size(), 1u);
        EXPECT_EQ(radky[0][0].toString(), ocekavany);
    }
}

// Every character of the basic plane is stored as its UTF-8 form, whichever way the row is
// bound and wherever the character stands among ASCII (bound several units at a time): a pair
// of surrogates as its four bytes, a lone half as U+FFFD, every other unit as Qt's encoder
// writes it.
TEST_F(SqlitePrikazyTest, EachCharacterIsStoredInUtf8WhereverItStandsInItsText)
{
    QString roviny;
    for (char32_t znak = 0; znak < 0x10000; ++znak)
        if (!QChar::isSurrogate(znak))
            roviny.append(QChar(char16_t(znak)));
    // (text, the text as stored); a row whose texts need more room than the rows before
    // (the longest last) binds them again in the room made for them.
    std::vector<std::pair<QString, QString>> pripady;
    const QString ascii = QStringLiteral("abcdefghij");
    const QChar nahrada(QChar::ReplacementCharacter);
    for (qsizetype misto = 0; misto <= ascii.size(); ++misto) {
        const auto vlozeny = [&](const QString& co) -> QString {
            return ascii.left(misto) + co + ascii.mid(misto);
        };
        for (const QString& znak : {QStringLiteral("č"), QStringLiteral("€"),
                                    QString::fromUtf16(u"\U0001F600"), QStringLiteral("ß€x\x7F")})
            pripady.emplace_back(vlozeny(znak), vlozeny(znak));
        pripady.emplace_back(vlozeny(QChar(0xDE00)), vlozeny(nahrada));
        pripady.emplace_back(vlozeny(QString(QChar(0xD83D)) + u'!'),
                             vlozeny(QString(nahrada) + u'!'));
    }
    pripady.emplace_back(roviny, roviny);
    bool pripraven = false;
    int kdo = 0;
    for (const auto& [text, ulozeny] : pripady) {
        SCOPED_TRACE(ulozeny.left(20).toStdString());
        const QString hex = QString::fromLatin1(ulozeny.toUtf8().toHex().toUpper());
        // The typed row first: the room its texts take is not yet there.
        ++kdo;
        m_prikazy->ProvedTypove(QString::fromLatin1(kVlozit),
                                {CDaoHodnotaZapisu(QString::number(kdo)), CDaoHodnotaZapisu(),
                                 CDaoHodnotaZapisu(text), CDaoHodnotaZapisu(), CDaoHodnotaZapisu(),
                                 CDaoHodnotaZapisu()},
                                pripraven);
        ++kdo;
        m_prikazy->Proved(QString::fromLatin1(kVlozit),
                          {QString::number(kdo), {}, text, {}, {}, {}}, pripraven);
        QSqlQuery q(db());
        ASSERT_TRUE(q.exec(
            QStringLiteral("SELECT hex(s) FROM t WHERE kdo IN ('%1','%2')").arg(kdo - 1).arg(kdo)));
        int radku = 0;
        for (; q.next(); ++radku)
            EXPECT_EQ(q.value(0).toString(), hex);
        EXPECT_EQ(radku, 2);
    }
}

// The texts of a statement are bound where their UTF-8 bytes lie: each stays the statement's
// own until it is bound again, whatever other statements bind meanwhile, and a later row of
// shorter or longer texts stores its own bytes alone.
TEST_F(SqlitePrikazyTest, ABoundTextStaysItsStatementsOwnUntilItIsBoundAgain)
{
    bool pripraven = false;
    // "€" is three bytes in UTF-8 (E2 82 AC), "ů" two (C5 AF), the clef U+1D11E a pair of
    // surrogates (F0 9D 84 9E); 200 of "€" are past any room on the stack.
    const QString dlouhy = QString(200, QChar(0x20AC));
    const QString klic = QString::fromUtf16(u"\U0001D11E");
    m_prikazy->Proved(QString::fromLatin1(kVlozit),
                      {QStringLiteral("kůň"), 1, dlouhy, {}, {}, klic}, pripraven);
    m_prikazy->Proved(QString::fromLatin1(kVlozit),
                      {QStringLiteral("a"), 2, QStringLiteral("€"), {}, {}, QStringLiteral("")},
                      pripraven);
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT hex(kdo), hex(s), length(s), typeof(n), hex(n) "
                                      "FROM t ORDER BY rowid")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("6BC5AFC588"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("E282AC").repeated(200));
    EXPECT_EQ(q.value(2).toInt(), 200);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("F09D849E"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("61"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("E282AC"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("text"));
    EXPECT_EQ(q.value(4).toString(), QString());
    q.finish();

    // A select that compares every row with its bound text, while each of its rows makes
    // another statement bind a text of the same length: it still gives its own rows.
    for (const auto& [kdo, c] : {std::pair{"aaa", 10}, {"bbb", 20}, {"aaa", 11}, {"bbb", 21}})
        m_prikazy->Proved(QString::fromLatin1(kVlozit),
                          {QString::fromLatin1(kdo), c, {}, {}, {}, {}}, pripraven);
    QSqlQuery(db()).exec(QStringLiteral("CREATE TABLE u (x TEXT)"));
    std::vector<qint64> radky;
    m_prikazy->CtiPoRadcich(CDaoSqlKey(QStringLiteral("SELECT c FROM t WHERE kdo=?")),
                            {QStringLiteral("aaa")}, pripraven, [&](const CDaoRadekSelectu& radek) {
                                radky.push_back(radek.Cislo(0));
                                m_prikazy->Proved(QStringLiteral("INSERT INTO u (x) VALUES (?)"),
                                                  {QStringLiteral("bbb")}, pripraven);
                            });
    EXPECT_EQ(radky, (std::vector<qint64>{10, 11}));
}

// A kept select gives its column names at every run, and the new ones once a change of the
// table made SQLite prepare it again.
TEST_F(SqlitePrikazyTest, AKeptSelectGivesTheColumnNamesOfItsStatementAtEachRun)
{
    bool pripraven = false;
    m_prikazy->Proved(QString::fromLatin1(kVlozit), {QStringLiteral("x"), 1, {}, {}, {}, {}},
                      pripraven);
    const QString dotaz = QStringLiteral("SELECT * FROM t WHERE kdo=?");
    const auto nazvy = [&] {
        QStringList sloupce{QStringLiteral("stare")};
        std::vector<std::vector<QVariant>> radky;
        m_prikazy->Cti(dotaz, {QStringLiteral("x")}, pripraven, sloupce, radky);
        EXPECT_EQ(radky.size(), 1u);
        return sloupce.join(u',');
    };
    EXPECT_EQ(nazvy(), QStringLiteral("kdo,c,s,r,b,n,k"));
    EXPECT_TRUE(pripraven);
    EXPECT_EQ(nazvy(), QStringLiteral("kdo,c,s,r,b,n,k"));
    EXPECT_FALSE(pripraven);
    // As many columns, one named anew.
    ASSERT_TRUE(QSqlQuery(db()).exec(QStringLiteral("ALTER TABLE t RENAME COLUMN c TO cislo")));
    // The first run after the change steps the statement prepared again; from then on its names.
    nazvy();
    EXPECT_EQ(nazvy(), QStringLiteral("kdo,cislo,s,r,b,n,k"));
}

TEST_F(SqlitePrikazyTest, AStatementIsPreparedOnceAndCountsTheRowsItChanged)
{
    bool pripraven = false;
    for (int i = 0; i < 3; ++i) {
        m_prikazy->Proved(QString::fromLatin1(kVlozit), {QStringLiteral("x"), i, {}, {}, {}, {}},
                          pripraven);
        EXPECT_EQ(pripraven, i == 0);
    }
    EXPECT_EQ(m_prikazy->Proved(QStringLiteral("UPDATE t SET s=? WHERE c>=?"),
                                {QStringLiteral("a"), 1}, pripraven),
              2);
    EXPECT_EQ(m_prikazy->Proved(QStringLiteral("DELETE FROM t WHERE c=?"), {7}, pripraven), 0);
    // The statement holds no lock after its run: another connection writes.
    QSqlDatabase jina =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("jina"));
    jina.setDatabaseName(m_slozka.file(QStringLiteral("prikazy.db")));
    ASSERT_TRUE(jina.open());
    EXPECT_TRUE(QSqlQuery(jina).exec(QStringLiteral("DELETE FROM t")));
    jina.close();
    jina = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("jina"));
}

// A text the caller keeps and passes again is found by its characters; a kept text the
// caller changes in place runs as changed, and one that made way for others is prepared again.
TEST_F(SqlitePrikazyTest, AKeptTextRunsAsItStandsAtEachRun)
{
    bool pripraven = false;
    m_prikazy->Proved(QStringLiteral("INSERT INTO t (kdo, c) VALUES ('x', 1)"), {}, pripraven);
    QString text = QString::fromLatin1("UPDATE t SET s='a' WHERE c=?");
    m_prikazy->Proved(text, {1}, pripraven);
    EXPECT_TRUE(pripraven);
    m_prikazy->Proved(text, {1}, pripraven);
    EXPECT_FALSE(pripraven);
    const auto hodnota = [&] {
        QSqlQuery q(db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT s FROM t")));
        EXPECT_TRUE(q.next());
        return q.value(0).toString();
    };
    EXPECT_EQ(hodnota(), QStringLiteral("a"));
    // The same length, another value: 'a' at position 16 becomes 'b'.
    text[16] = u'b';
    ASSERT_EQ(text, QStringLiteral("UPDATE t SET s='b' WHERE c=?"));
    m_prikazy->Proved(text, {1}, pripraven);
    EXPECT_TRUE(pripraven);
    EXPECT_EQ(hodnota(), QStringLiteral("b"));
    // More other statements than are kept: the text is prepared again, and runs.
    for (int i = 0; i < 600; ++i)
        m_prikazy->Proved(QStringLiteral("UPDATE t SET c=c WHERE c=%1").arg(i), {}, pripraven);
    text[16] = u'c';
    const QString kept = text;
    m_prikazy->Proved(kept, {1}, pripraven);
    EXPECT_TRUE(pripraven);
    m_prikazy->Proved(kept, {1}, pripraven);
    EXPECT_FALSE(pripraven);
    EXPECT_EQ(hodnota(), QStringLiteral("c"));
}

// A kept statement run row after row stores each row as given, whatever of it the row before
// held: the same values, one changed, a value of another type with the same bits (0 and 0.0,
// -0.0 and 0.0), NULL and back, and a row bound by variants between two typed rows.
TEST_F(SqlitePrikazyTest, RowAfterRowOfOneStatementEachRowIsStoredAsGiven)
{
    const QVariant nic;
    const QVariantList radky[] = {
        {1, 1, 2.5, nic, 0},
        {1, 1, 2.5, nic, 0},
        {2, 1, 2.5, nic, 0},
        {nic, 1, -0.0, nic, 0},
        {nic, 1, 0.0, 3, 0},
        {QStringLiteral("x"), 1, 0.0, 3, 0},
        {1, QStringLiteral("1"), 0.0, 3, 0.0},
        {1, QStringLiteral("1"), 0.0, 3, 0},
        {0.0, 0, 0, 0.0, qint64(0)},
        {0, 0, 0, 0.0, 0},
    };
    bool pripraven = false;
    const auto radek = [](const QString& kdo, const QVariantList& hodnoty) {
        return QVariantList{kdo} + hodnoty;
    };
    for (const QVariantList& hodnoty : radky) {
        QSqlQuery q(db());
        ASSERT_TRUE(q.prepare(QString::fromLatin1(kVlozit)));
        const QVariantList vse = radek(QStringLiteral("qt"), hodnoty);
        for (int i = 0; i < vse.size(); ++i)
            q.bindValue(i, vse[i]);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        ASSERT_EQ(m_prikazy->ProvedTypove(QString::fromLatin1(kVlozit),
                                          RadekZapisu(radek(QStringLiteral("typed"), hodnoty)),
                                          pripraven),
                  1);
    }
    // The same statement bound by variants to other values, then the last typed row again.
    ASSERT_EQ(m_prikazy->Proved(QString::fromLatin1(kVlozit),
                                radek(QStringLiteral("jine"), {9, 9, 9.5, 9, 9}), pripraven),
              1);
    ASSERT_EQ(m_prikazy->ProvedTypove(QString::fromLatin1(kVlozit),
                                      RadekZapisu(radek(QStringLiteral("typed"), radky[9])),
                                      pripraven),
              1);
    QStringList qt = ulozeno(QStringLiteral("qt"));
    ASSERT_EQ(qt.size(), qsizetype(std::size(radky)));
    qt.append(qt.last());
    EXPECT_EQ(ulozeno(QStringLiteral("typed")), qt);
    // Spot checks of the stored rows, so that the comparison compares rows that differ.
    EXPECT_EQ(qt[3], QStringLiteral("nullNULL text'1' real0.0 nullNULL integer0"));
    EXPECT_EQ(qt[4], QStringLiteral("nullNULL text'1' real0.0 integer3 integer0"));
    EXPECT_EQ(qt[8].section(u' ', 0, 0), QStringLiteral("integer0"));
    EXPECT_EQ(qt[8].section(u' ', 3, 3), QStringLiteral("real0.0"));
}

// A kept statement's texts run row after row store each row's own texts, whether a text
// repeats the one before it in the same place (a row of an employee repeats his name), a text
// before it changed its length or a text of the same length changed, a text turned NULL,
// empty or broken and back, a row needed more room, or the statement was bound by variants
// between two typed rows.
TEST_F(SqlitePrikazyTest, ATextRepeatedRowAfterRowIsStoredAsItsOwnRowGivesIt)
{
    // (kdo, s, n) of each row, and s as stored; a null QString is a text that binds NULL. "á" and
    // "í" are two bytes in UTF-8, a lone half of a surrogate pair is stored as U+FFFD.
    const QString jmeno = QStringLiteral("Novák Jan");
    const QString popis = QStringLiteral("Hlavní");
    const QString dlouhy = QString(300, QChar(0x20AC));
    const QString osamely = QStringLiteral("x") + QChar(0xDC00);
    const QString nahrada = QStringLiteral("x") + QChar(QChar::ReplacementCharacter);
    struct Radek
    {
        QString kdo, s, n, ulozenyS;
    };
    const std::vector<Radek> radky = {
        {QStringLiteral("a"), jmeno, popis, jmeno},
        {QStringLiteral("a"), jmeno, popis, jmeno},
        // One byte more before them: both later texts lie one byte further on.
        {QStringLiteral("bb"), jmeno, popis, jmeno},
        {QStringLiteral("bb"), jmeno, popis, jmeno},
        // The same number of bytes, another character.
        {QStringLiteral("bb"), QStringLiteral("Novák Jen"), popis, QStringLiteral("Novák Jen")},
        // One byte less before them.
        {QStringLiteral("c"), QStringLiteral("Novák Jen"), popis, QStringLiteral("Novák Jen")},
        {QStringLiteral("c"), QString(), popis, QString()},
        {QStringLiteral("c"), QStringLiteral(""), popis, QStringLiteral("")},
        {QStringLiteral("c"), QString(), popis, QString()},
        {QStringLiteral("c"), osamely, popis, nahrada},
        {QStringLiteral("c"), osamely, popis, nahrada},
        {QStringLiteral("c"), jmeno, popis, jmeno},
        // More room than the rows before made, after a text that repeats.
        {QStringLiteral("c"), dlouhy, popis, dlouhy},
        {QStringLiteral("c"), dlouhy, popis, dlouhy},
        {QStringLiteral("c"), jmeno, QStringLiteral("Vedlejší"), jmeno},
    };
    bool pripraven = false;
    const auto typovy = [&](const Radek& radek, int c) {
        ASSERT_EQ(m_prikazy->ProvedTypove(QString::fromLatin1(kVlozit),
                                          {CDaoHodnotaZapisu(radek.kdo), CDaoHodnotaZapisu(c),
                                           CDaoHodnotaZapisu(radek.s), CDaoHodnotaZapisu(),
                                           CDaoHodnotaZapisu(), CDaoHodnotaZapisu(radek.n)},
                                          pripraven),
                  1);
    };
    int c = 0;
    for (const Radek& radek : radky)
        typovy(radek, ++c);
    // Bound by variants to other texts, then the last typed row again.
    ASSERT_EQ(
        m_prikazy->Proved(
            QString::fromLatin1(kVlozit),
            {QStringLiteral("d"), ++c, QStringLiteral("Svoboda"), {}, {}, QStringLiteral("Dohoda")},
            pripraven),
        1);
    typovy(radky.back(), ++c);
    std::vector<Radek> ocekavane = radky;
    ocekavane.insert(
        ocekavane.end(),
        {{QStringLiteral("d"), {}, QStringLiteral("Dohoda"), QStringLiteral("Svoboda")},
         radky.back()});

    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT c, hex(kdo), typeof(s), hex(s), typeof(n), hex(n) "
                                      "FROM t ORDER BY rowid")));
    const auto hex = [](const QString& t) {
        return QString::fromLatin1(t.toUtf8().toHex().toUpper());
    };
    std::size_t i = 0;
    for (; q.next(); ++i) {
        ASSERT_LT(i, ocekavane.size());
        SCOPED_TRACE(i + 1);
        const Radek& radek = ocekavane[i];
        EXPECT_EQ(q.value(0).toInt(), int(i + 1));
        EXPECT_EQ(q.value(1).toString(), hex(radek.kdo));
        EXPECT_EQ(q.value(2).toString(),
                  radek.ulozenyS.isNull() ? QStringLiteral("null") : QStringLiteral("text"));
        EXPECT_EQ(q.value(3).toString(), hex(radek.ulozenyS));
        EXPECT_EQ(q.value(4).toString(), QStringLiteral("text"));
        EXPECT_EQ(q.value(5).toString(), hex(radek.n));
    }
    EXPECT_EQ(i, ocekavane.size());
}

// A typed write kept while another connection changes its table (SQLite then prepares the
// statement again at its next run) stores each row as given: a value left bound because the
// row before held it too stays bound in the statement prepared again. A change that takes a
// column the write names fails the write with SQLite's message, and the write runs again once
// the column is back.
TEST_F(SqlitePrikazyTest, ATypedWriteAcrossAnAlterTableStoresEachRowAsGiven)
{
    const QString vlozit = QString::fromLatin1(kVlozit);
    const QVariantList radek{QStringLiteral("a"), 7, QStringLiteral("Novák"), 2.5, {}, 3};
    const QVariantList jiny{QStringLiteral("a"), 8, QStringLiteral("Nová"), 2.5, {}, 3};
    bool pripraven = false;
    const auto zapsat = [&](const QVariantList& hodnoty) {
        return m_prikazy->ProvedTypove(vlozit, RadekZapisu(hodnoty), pripraven);
    };
    const auto zmenit = [&](const QString& zmena) {
        QSqlDatabase druha = jina();
        EXPECT_TRUE(QSqlQuery(druha).exec(zmena)) << zmena.toStdString();
        druha.close();
        druha = QSqlDatabase();
        zavritJinou();
    };
    ASSERT_EQ(zapsat(radek), 1);
    zmenit(QStringLiteral("ALTER TABLE t ADD COLUMN d INT DEFAULT 9"));
    ASSERT_EQ(zapsat(radek), 1);
    EXPECT_FALSE(pripraven);
    ASSERT_EQ(zapsat(jiny), 1);
    zmenit(QStringLiteral("ALTER TABLE t RENAME COLUMN b TO bajty"));
    try {
        zapsat(radek);
        ADD_FAILURE() << "a row was written to a column that is gone";
    } catch (const CDaoException& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(u"no column named b"), -1) << e.what();
    }
    zmenit(QStringLiteral("ALTER TABLE t RENAME COLUMN bajty TO b"));
    ASSERT_EQ(zapsat(jiny), 1);
    ASSERT_EQ(zapsat(jiny), 1);
    // c, s, r, b, n of each row as the row gave them.
    const QString prvni = QStringLiteral("integer7 text'Novák' real2.5 nullNULL integer3");
    const QString druhy = QStringLiteral("integer8 text'Nová' real2.5 nullNULL integer3");
    EXPECT_EQ(ulozeno(QStringLiteral("a")), (QStringList{prvni, prvni, druhy, druhy, druhy}));
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT group_concat(quote(d)) FROM t")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("9,9,9,9,9"));
}

// A write that meets another connection's write is refused with SQLite's busy code and writes
// nothing; it holds no lock after it, so the other connection commits, and it runs again
// afterwards, storing the row it was given.
TEST_F(SqlitePrikazyTest, AWriteMeetingAnotherConnectionsLockFailsAndRunsAgainAfterIt)
{
    const QString vlozit = QString::fromLatin1(kVlozit);
    const QVariantList radek{QStringLiteral("a"), 1, QStringLiteral("x"), {}, {}, {}};
    bool pripraven = false;
    ASSERT_EQ(m_prikazy->ProvedTypove(vlozit, RadekZapisu(radek), pripraven), 1);
    {
        QSqlDatabase druha = jina();
        QSqlQuery q(druha);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO t (kdo, c) VALUES ('jina', 2)")));
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            try {
                if (i == 0)
                    m_prikazy->ProvedTypove(vlozit, RadekZapisu(radek), pripraven);
                else
                    m_prikazy->Proved(vlozit, radek, pripraven);
                ADD_FAILURE() << "a write past another connection's lock was taken as done";
            } catch (const CDaoException& e) {
                EXPECT_EQ(e.GetFirstErrorCode(), 5); // SQLITE_BUSY
                EXPECT_NE(QString::fromUtf8(e.what()).indexOf(u"database is locked"), -1)
                    << e.what();
            }
        }
        EXPECT_TRUE(q.exec(QStringLiteral("COMMIT"))) << q.lastError().text().toStdString();
        q.finish();
        q = QSqlQuery();
        druha.close();
        druha = QSqlDatabase();
        zavritJinou();
    }
    EXPECT_EQ(m_prikazy->ProvedTypove(vlozit, RadekZapisu(radek), pripraven), 1);
    EXPECT_FALSE(pripraven);
    const QString ulozeny = QStringLiteral("integer1 text'x' nullNULL nullNULL nullNULL");
    EXPECT_EQ(ulozeno(QStringLiteral("a")), (QStringList{ulozeny, ulozeny}));
    EXPECT_EQ(ulozeno(QStringLiteral("jina")),
              QStringList{QStringLiteral("integer2 nullNULL nullNULL nullNULL nullNULL")});
}

// A row callback may run statements: the select whose rows it is handed (for another key,
// row by row and all at once) and so many others that the kept ones make room. The select
// still hands each of its own rows once, and is kept for its next run.
TEST_F(SqlitePrikazyTest, ARowCallbackThatRunsStatementsLeavesItsSelectAsItWas)
{
    bool pripraven = false;
    for (const auto& [kdo, c] : {std::pair{"a", 1}, {"a", 2}, {"a", 3}, {"b", 10}, {"b", 20}})
        m_prikazy->Proved(QString::fromLatin1(kVlozit),
                          {QString::fromLatin1(kdo), c, {}, {}, {}, {}}, pripraven);
    const CDaoSqlKey dotaz(QStringLiteral("SELECT c FROM t WHERE kdo=? ORDER BY c"));
    struct Pripad
    {
        const char* nazev;
        std::function<std::vector<qint64>()> uvnitr;
        std::vector<qint64> ocekavane;
    };
    const auto poRadcich = [&] {
        std::vector<qint64> radky;
        m_prikazy->CtiPoRadcich(dotaz, {QStringLiteral("b")}, pripraven,
                                [&](const CDaoRadekSelectu& r) { radky.push_back(r.Cislo(0)); });
        return radky;
    };
    const auto najednou = [&] {
        QStringList sloupce;
        std::vector<std::vector<QVariant>> radky;
        m_prikazy->Cti(dotaz, {QStringLiteral("b")}, pripraven, sloupce, radky);
        std::vector<qint64> cisla;
        for (const auto& r : radky)
            cisla.push_back(r.at(0).toLongLong());
        return cisla;
    };
    int kolo = 0;
    const auto mnohoJinych = [&] {
        // More texts than are kept, each run once.
        ++kolo;
        for (int i = 0; i < 600; ++i)
            m_prikazy->Proved(QStringLiteral("UPDATE t SET n=%1 WHERE c=%2").arg(kolo).arg(i), {},
                              pripraven);
        return std::vector<qint64>{};
    };
    const Pripad pripady[] = {{"the same select row by row", poRadcich, {10, 20}},
                              {"the same select at once", najednou, {10, 20}},
                              {"more statements than are kept", mnohoJinych, {}}};
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        std::vector<qint64> radky;
        int volani = 0;
        try {
            m_prikazy->CtiPoRadcich(dotaz, {QStringLiteral("a")}, pripraven,
                                    [&](const CDaoRadekSelectu& r) {
                                        // A select that hands its rows again never ends.
                                        if (++volani > 6)
                                            throw std::runtime_error("the rows come again");
                                        radky.push_back(r.Cislo(0));
                                        EXPECT_EQ(pripad.uvnitr(), pripad.ocekavane);
                                    });
        } catch (const std::runtime_error& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_EQ(radky, (std::vector<qint64>{1, 2, 3}));
        radky.clear();
        m_prikazy->CtiPoRadcich(dotaz, {QStringLiteral("a")}, pripraven,
                                [&](const CDaoRadekSelectu& r) { radky.push_back(r.Cislo(0)); });
        EXPECT_FALSE(pripraven);
        EXPECT_EQ(radky, (std::vector<qint64>{1, 2, 3}));
    }
}

// A text without a statement (white space, a comment) is refused whichever way it is run.
TEST_F(SqlitePrikazyTest, ATextWithoutAStatementIsRefused)
{
    bool pripraven = false;
    const QString prazdny = QStringLiteral("  -- nothing\n");
    const auto refused = [](const auto& beh) {
        try {
            beh();
            ADD_FAILURE() << "an empty statement ran";
        } catch (const CDaoException& e) {
            EXPECT_NE(QString::fromUtf8(e.what()).indexOf(u"The statement is empty"), -1)
                << e.what();
        }
    };
    refused([&] { m_prikazy->Proved(prazdny, {}, pripraven); });
    refused([&] { m_prikazy->ProvedTypove(prazdny, {}, pripraven); });
    refused([&] {
        QStringList sloupce;
        std::vector<std::vector<QVariant>> radky;
        m_prikazy->Cti(CDaoSqlKey(prazdny), {}, pripraven, sloupce, radky);
    });
    refused([&] {
        m_prikazy->CtiPoRadcich(CDaoSqlKey(prazdny), {}, pripraven, [](const CDaoRadekSelectu&) {
            ADD_FAILURE() << "an empty select gave a row";
        });
    });
    refused([&] { m_prikazy->Otevrit(prazdny, {}, pripraven); });
}

TEST_F(SqlitePrikazyTest, AFailureCarriesTheCodeAndMessageOfQtsDriver)
{
    const QString text = QStringLiteral("INSERT INTO t (kdo, k) VALUES (?, ?)");
    bool pripraven = false;
    m_prikazy->Proved(text, {QStringLiteral("a"), 1}, pripraven);
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(text));
    q.bindValue(0, QStringLiteral("b"));
    q.bindValue(1, 1);
    ASSERT_FALSE(q.exec());
    const CDaoException qt = CDaoException::fromSqlError(q.lastError(), QStringLiteral("QSQLITE"));
    q.finish();
    try {
        m_prikazy->Proved(text, {QStringLiteral("b"), 1}, pripraven);
        ADD_FAILURE() << "a repeated key was stored";
    } catch (const CDaoException& e) {
        EXPECT_NE(e.GetFirstErrorCode(), 0);
        EXPECT_EQ(e.GetFirstErrorCode(), qt.GetFirstErrorCode());
        EXPECT_STREQ(e.what(), qt.what());
    }
    // Nothing of it stayed, and the statement runs again.
    EXPECT_EQ(m_prikazy->Proved(text, {QStringLiteral("c"), 2}, pripraven), 1);
    EXPECT_FALSE(pripraven);

    EXPECT_THROW(m_prikazy->Proved(QStringLiteral("INSERT INTO nic VALUES (?)"), {1}, pripraven),
                 CDaoException);
    EXPECT_THROW(m_prikazy->Proved(text, {1}, pripraven), CDaoException);
}

} // namespace

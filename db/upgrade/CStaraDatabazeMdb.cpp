/*
 * Reads an older database file through mdbtools and hands its tables over as CDaoColumnInfo
 * columns and QVariant rows. Otevrit has to succeed first, because the other readers work on the
 * handle in m_soubor and give nothing without it. Sloupce and CtiRadky both take column types from
 * mdbSloupec, so a value is converted by the type its column is declared with. The library writes
 * each row as text into bound buffers, and mdbHodnota turns these into stored values before the
 * callback gets the row.
 */
#include "db/upgrade/CStaraDatabazeMdb.h"

#include "platform/StringTable.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <mdbtools.h>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kMdbNelzeCist = 15566; // "Soubor %s nelze přečíst jako starší databázi."
// Long texts are read whole up to this length.
constexpr size_t kMdbDelkaHodnoty = 65536;

// A table definition of the open file, freed with its columns.
class MdbTabulka
{
public:
    MdbTabulka(MdbHandle* mdb, const QString& nazev)
    {
        QByteArray jmeno = nazev.toUtf8();
        m_def = mdb_read_table_by_name(mdb, jmeno.data(), MDB_TABLE);
        if (!m_def || !mdb_read_columns(m_def))
            throw std::runtime_error("the table " + jmeno.toStdString() + " cannot be read");
    }
    ~MdbTabulka()
    {
        if (m_def)
            mdb_free_tabledef(m_def);
    }
    // A copy would free the same definition twice.
    MdbTabulka(const MdbTabulka&) = delete;
    MdbTabulka& operator=(const MdbTabulka&) = delete;

    MdbTableDef* def() const { return m_def; }
    const MdbColumn* sloupec(unsigned int i) const
    {
        return static_cast<const MdbColumn*>(g_ptr_array_index(m_def->columns, i));
    }

private:
    MdbTableDef* m_def = nullptr;
};

// Sloupce uses the whole result, CtiRadky only its type, so a changed mapping here also changes
// how the rows are converted.
CDaoColumnInfo mdbSloupec(const MdbColumn& sloupec, bool jet3)
{
    CDaoColumnInfo info;
    info.name = QString::fromUtf8(sloupec.name);
    switch (sloupec.col_type) {
    case MDB_BOOL:
        info.type = CDaoColumnType::Bool;
        break;
    case MDB_BYTE:
        info.type = CDaoColumnType::Byte;
        break;
    case MDB_INT:
        info.type = CDaoColumnType::Short;
        break;
    case MDB_LONGINT:
        info.type = CDaoColumnType::Long;
        break;
    case MDB_MONEY:
        info.type = CDaoColumnType::Currency;
        break;
    // A NUMERIC column becomes a Double too, so digits beyond a double's precision are rounded.
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        info.type = CDaoColumnType::Double;
        break;
    case MDB_DATETIME:
        info.type = CDaoColumnType::DateTime;
        break;
    // A col_size of 100 gives a width of 100 in a Jet 3 file and 50 in a later one.
    case MDB_TEXT:
        info.type = CDaoColumnType::Text;
        // Files of the later engine keep two bytes a character.
        info.width = jet3 ? sloupec.col_size : sloupec.col_size / 2;
        break;
    case MDB_OLE:
        info.type = CDaoColumnType::Binary;
        break;
    // Column types without a case above travel as plain text.
    default:
        info.type = CDaoColumnType::Memo;
        break;
    }
    return info;
}

// An amount of the currency type as the engine holds it: ten-thousandths.
QVariant mdbCastka(const QString& text)
{
    // The sign is taken off first because a whole part of "-0" would lose it: "-0.5" gives 0 *
    // 10000 + 5000, negated to -5000.
    const bool zaporna = text.startsWith(u'-');
    const QString cislo = zaporna ? text.mid(1) : text;
    const QString cela = cislo.section(u'.', 0, 0);
    // Padded with zeros and cut to four digits, so "5" counts as 5000 and a missing fraction as 0;
    // digits past the fourth are dropped.
    const QString desetiny = QString(cislo.section(u'.', 1, 1) + QStringLiteral("0000")).left(4);
    bool ok1 = false, ok2 = false;
    const qint64 hodnota = cela.toLongLong(&ok1) * 10000 + desetiny.toLongLong(&ok2);
    if (!ok1 || !ok2)
        throw std::runtime_error("an amount cannot be read: " + text.toStdString());
    return zaporna ? -hodnota : hodnota;
}

QVariant mdbHodnota(MdbHandle* mdb, MdbColumn* sloupec, CDaoColumnType typ, const char* text,
                    int delka)
{
    // Binary data is fetched from the row last read, so this has to run before the next
    // mdb_fetch_row.
    if (typ == CDaoColumnType::Binary) {
        size_t velikost = 0;
        void* data = mdb_ole_read_full(mdb, sloupec, &velikost);
        if (!data)
            return QVariant();
        QByteArray bajty(static_cast<const char*>(data), qsizetype(velikost));
        // The QByteArray holds its own copy, so the library's buffer can go.
        g_free(data);
        return bajty;
    }
    // A negative length would make fromUtf8 read up to the terminator; as 0 it gives an empty text
    // instead.
    return CStaraDatabazeMdb::HodnotaZTextu(typ, QString::fromUtf8(text, qMax(delka, 0)));
}

} // namespace

QVariant CStaraDatabazeMdb::HodnotaZTextu(CDaoColumnType typ, const QString& text)
{
    // Tested before the empty text, so an empty Boolean becomes 0 and not null.
    if (typ == CDaoColumnType::Bool) {
        // The engine keeps yes as -1; this program as 1.
        return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text.toInt() != 0
                   ? 1
                   : 0;
    }
    if (text.isEmpty())
        return QVariant();
    switch (typ) {
    case CDaoColumnType::Byte:
    case CDaoColumnType::Short:
    case CDaoColumnType::Long:
        return text.toLongLong();
    case CDaoColumnType::Currency:
        return mdbCastka(text);
    case CDaoColumnType::Double:
        return QString(text).replace(u',', u'.').toDouble();
    // "2004-05-01 00:00:00" becomes "2004-05-01", while "2004-05-01 13:30:00" stays whole. The
    // test relies on the date format set in Otevrit.
    case CDaoColumnType::DateTime:
        // A day without a time is kept as the day alone.
        return text.endsWith(QLatin1String(" 00:00:00")) ? text.left(10) : text;
    default:
        return text;
    }
}

struct CStaraDatabazeMdb::Soubor
{
    MdbHandle* mdb = nullptr;
    ~Soubor()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

CStaraDatabazeMdb::CStaraDatabazeMdb() = default;

// Defined here, where Soubor is complete, as the unique_ptr needs for deleting it.
CStaraDatabazeMdb::~CStaraDatabazeMdb() = default;

bool CStaraDatabazeMdb::Otevrit(const QString& soubor, QString& chyba)
{
    // The previous file is closed before the new one is tried, so a failed call leaves no file
    // open.
    m_soubor.reset();
    auto otevreny = std::make_unique<Soubor>();
    if (QFileInfo(soubor).isFile())
        otevreny->mdb = mdb_open(QFile::encodeName(soubor).constData(), MDB_NOFLAGS);
    // Tabulky and the lookup of a table by name need the catalog. On failure otevreny closes the
    // handle as it goes out of scope.
    if (!otevreny->mdb || !mdb_read_catalog(otevreny->mdb, MDB_TABLE)) {
        chyba = platform::tr(kMdbNelzeCist).replace(QLatin1String("%s"), soubor);
        return false;
    }
    mdb_set_date_fmt(otevreny->mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_shortdate_fmt(otevreny->mdb, "%Y-%m-%d");
    // Has to agree with the buffers in CtiRadky, which are one byte longer than this size.
    mdb_set_bind_size(otevreny->mdb, kMdbDelkaHodnoty);
    m_soubor = std::move(otevreny);
    return true;
}

QStringList CStaraDatabazeMdb::Tabulky()
{
    QStringList tabulky;
    if (!m_soubor)
        return tabulky;
    MdbHandle* mdb = m_soubor->mdb;
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* polozka = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (polozka->object_type == MDB_TABLE && !mdb_is_system_table(polozka))
            tabulky.append(QString::fromUtf8(polozka->object_name));
    }
    return tabulky;
}

QList<CDaoColumnInfo> CStaraDatabazeMdb::Sloupce(const QString& tabulka)
{
    QList<CDaoColumnInfo> sloupce;
    if (!m_soubor)
        return sloupce;
    const MdbTabulka t(m_soubor->mdb, tabulka);
    for (unsigned int i = 0; i < t.def()->num_cols; ++i)
        sloupce.append(mdbSloupec(*t.sloupec(i), IS_JET3(m_soubor->mdb)));
    return sloupce;
}

void CStaraDatabazeMdb::CtiRadky(const QString& tabulka,
                                 const std::function<void(const QVariantList&)>& radek)
{
    if (!m_soubor)
        return;
    MdbHandle* mdb = m_soubor->mdb;
    const MdbTabulka t(mdb, tabulka);
    const unsigned int pocet = t.def()->num_cols;
    // The library keeps the addresses of these buffers and lengths, so neither vector may be
    // resized until the last row is read. Each column takes 65537 bytes; a table of 40 columns
    // needs about 2.6 MB.
    std::vector<std::vector<char>> hodnoty(pocet, std::vector<char>(kMdbDelkaHodnoty + 1));
    std::vector<int> delky(pocet, 0);
    std::vector<CDaoColumnType> typy;
    for (unsigned int i = 0; i < pocet; ++i) {
        typy.push_back(mdbSloupec(*t.sloupec(i), IS_JET3(mdb)).type);
        // The library counts bound columns from 1, the column array from 0.
        mdb_bind_column(t.def(), int(i + 1), hodnoty[i].data(), &delky[i]);
    }
    mdb_rewind_table(t.def());
    while (mdb_fetch_row(t.def())) {
        QVariantList radekHodnot;
        for (unsigned int i = 0; i < pocet; ++i)
            radekHodnot.append(mdbHodnota(mdb, const_cast<MdbColumn*>(t.sloupec(i)), typy[i],
                                          hodnoty[i].data(), delky[i]));
        // The list owns its values, so the next fetch may overwrite the buffers. An exception from
        // the callback ends the reading, and t frees the definition on the way out.
        radek(radekHodnot);
    }
}

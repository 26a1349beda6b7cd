// Writing rows of a table with fixed columns: prepared on the desktop kind, composed otherwise.

#include "db/CDaoException.h"
#include "db/CDaoHodnotaZapisu.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoPripravenePrikazy.h"
#include "db/CDaoVariant.h"
#include "db/CDaoZapisRadku.h"
#include "db/CDaoZdrojRadku.h"
#include "db/CDaoZulpasData.h"
#include "db/DaoValues.h"
#include "db/TextWidthRule.h"
#include "platform/COleDateTime.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace {

bool jeNull(const QVariant& hodnota)
{
    return hodnota.isNull() || (hodnota.typeId() == QMetaType::QString &&
                                static_cast<const QString*>(hodnota.constData())->isEmpty());
}

CDaoVariant literal(const QVariant& hodnota)
{
    CDaoVariant v;
    COleDateTime datum;
    if (jeNull(hodnota)) {
        v.vt = CDaoVariant::VT_NULL;
    } else if (hodnota.typeId() == QMetaType::QString) {
        v.vt = CDaoVariant::VT_BSTR;
        v.text = hodnota.toString();
    } else if (hodnota.typeId() == QMetaType::QDateTime && DateFromVariant(hodnota, datum)) {
        v.vt = CDaoVariant::VT_DATE;
        v.real = datum.GetValue();
    } else if (hodnota.typeId() == QMetaType::Double) {
        v.vt = CDaoVariant::VT_R8;
        v.real = hodnota.toDouble();
    } else {
        v.vt = CDaoVariant::VT_I4;
        v.integer = hodnota.toLongLong();
    }
    return v;
}

bool jeDatumZapisu(const CDaoHodnotaZapisu& hodnota)
{
    const QVariant* jina = hodnota.JakoPrisla();
    return jina && jina->typeId() == QMetaType::QDateTime;
}

// jeNull of the value as a QVariant.
bool jeNullZapisu(const CDaoHodnotaZapisu& hodnota)
{
    if (hodnota.IsNull())
        return true;
    if (const QString* text = hodnota.Text())
        return text->isEmpty();
    const QVariant* jina = hodnota.JakoPrisla();
    return jina && jeNull(*jina);
}

// ToDatabaseValue of the value for the desktop kind: a date as its text, the rest as it is.
CDaoHodnotaZapisu naDatabaziZapisu(const CDaoHodnotaZapisu& hodnota)
{
    return jeDatumZapisu(hodnota) ? CDaoHodnotaZapisu(ToDatabaseValue(*hodnota.JakoPrisla(), 1))
                                  : hodnota;
}

// The desktop kind binds a row's values as they come, each by its own type: only an empty
// text (stored as NULL) and a date (stored as its text) are changed, in the row itself
// (`naMiste`). Each value's type is looked at once, for that and for the width rule.
void pripravitHodnotyZapisu(const CDaoZapisRadku& prikaz, CDaoRadekZapisu& radek, bool naMiste)
{
    const QStringList& zapsane = prikaz.GetSloupce();
    // Walked by pointer, its end taken once: most values are numbers, which this only looks at.
    CDaoHodnotaZapisu* const prvni = radek.data();
    CDaoHodnotaZapisu* const konec = prvni + radek.size();
    for (CDaoHodnotaZapisu* dalsi = prvni; dalsi != konec; ++dalsi) {
        CDaoHodnotaZapisu& hodnota = *dalsi;
        if (const QString* text = hodnota.TextJakkoli()) {
            // The width rule of every write: a text wider than its column is refused to the
            // caller, never cut, and the program goes on.
            if (const qsizetype i = dalsi - prvni; i < zapsane.size()) {
                const QString duvod = CheckTextWidth(prikaz.GetTabulka(), zapsane[i], *text);
                if (!duvod.isEmpty())
                    throw TextTooLong(prikaz.GetTabulka(), duvod);
            }
            if (naMiste && text->isEmpty())
                hodnota = CDaoHodnotaZapisu();
        } else if (naMiste && jeDatumZapisu(hodnota)) {
            hodnota = jeNullZapisu(hodnota) ? CDaoHodnotaZapisu() : naDatabaziZapisu(hodnota);
        }
    }
}

} // namespace

void CDaoZulpasDataZaklad::zapisRadek(const CDaoZapisRadku& prikaz, QVariantList hodnoty,
                                      bool odmitnutiVyjimkou)
{
    zapisTypovehoRadku(prikaz, RadekZapisu(hodnoty), odmitnutiVyjimkou);
}

int CDaoZulpasDataZaklad::zapisTypovehoRadku(const CDaoZapisRadku& prikaz, CDaoRadekZapisu radek,
                                             bool odmitnutiVyjimkou)
{
    const qsizetype porovnane = prikaz.GetPorovnane().size();
    const bool naMiste = GetDatabaseKind() == 1 && porovnane == 0;
    pripravitHodnotyZapisu(prikaz, radek, naMiste);
    const qsizetype prvniPorovnana = qsizetype(radek.size()) - porovnane;
    const bool precteny = prikaz.GetDruh() == CDaoZapisRadku::Druh::UpdatePrecteneho;
    const auto tabulka = [&]() -> QString { return u'[' + prikaz.GetTabulka() + u']'; };
    if (GetDatabaseKind() == 1) {
        CDaoRadekZapisu vazane;
        if (porovnane == 0) {
            vazane = std::move(radek);
        } else {
            vazane.reserve(radek.size() + std::size_t(porovnane));
            for (qsizetype i = 0; i < prvniPorovnana; ++i) {
                const CDaoHodnotaZapisu& hodnota = radek[std::size_t(i)];
                vazane.push_back(jeNullZapisu(hodnota) ? CDaoHodnotaZapisu()
                                                       : naDatabaziZapisu(hodnota));
            }
            for (std::size_t i = std::size_t(prvniPorovnana); i < radek.size(); ++i) {
                const CDaoHodnotaZapisu& hodnota = radek[i];
                const CDaoHodnotaZapisu prazdna = hodnota.TextJakkoli()
                                                      ? CDaoHodnotaZapisu(QStringLiteral(""))
                                                      : CDaoHodnotaZapisu(qint32(0));
                vazane.push_back(prazdna);
                vazane.push_back(jeNullZapisu(hodnota) ? prazdna : naDatabaziZapisu(hodnota));
            }
        }
        if (!m_pripravenePrikazy)
            m_pripravenePrikazy = std::make_shared<CDaoPripravenePrikazy>();
        GetTransScope().BeginTrans();
        // The trace gets the statement without its values (they may be personal data).
        if (IsTraceOpen())
            WriteTrace(prikaz.GetPripravenyText());
        int zmeneno = 0;
        try {
            // The block read ahead learns the employees of the rows from the values bound,
            // not from SQLite's record of each row.
            const CDaoOhlasenyZapis ohlaseni(GetDatabase().GetZdrojRadku(), prikaz, vazane);
            zmeneno = m_pripravenePrikazy->ProvedTypove(GetDatabase(), prikaz.GetPripravenyText(),
                                                        vazane);
        } catch (const CDaoException& exception) {
            if (odmitnutiVyjimkou)
                throw;
            FailFatally(exception, prikaz.GetPripravenyText());
        }
        if (precteny)
            RequireOneRowWritten(zmeneno, tabulka());
        return zmeneno;
    }
    // The other kinds get the literal text.
    const QVariantList hodnoty = VariantyZapisu(radek);
    const QStringList& sloupce = prikaz.GetSloupce();
    if (prikaz.GetDruh() == CDaoZapisRadku::Druh::Insert) {
        CDaoSqlText seznam(QStringLiteral("INSERT INTO ") + tabulka() + QStringLiteral(" ("));
        CDaoSqlText literaly;
        for (qsizetype i = 0; i < sloupce.size(); ++i) {
            seznam += u'[' + sloupce[i] + QStringLiteral("],");
            FormatLiteral(literaly, literal(hodnoty.at(i)));
            literaly += i + 1 < sloupce.size() ? QStringLiteral(", ") : QStringLiteral(") ");
        }
        if (odmitnutiVyjimkou)
            ExecuteInsertRaw(seznam, literaly);
        else
            ExecuteInsert(seznam, literaly);
        return -1;
    }
    const auto podleKlice = [&](CDaoSqlText& statement, qsizetype prvniHodnota) {
        BeginWhere(statement);
        const QStringList& klic = prikaz.GetKlic();
        for (qsizetype i = 0; i < klic.size(); ++i) {
            const QString sloupec = u'[' + klic[i] + u']';
            const QString joiner = i + 1 < klic.size() ? QStringLiteral(" AND") : QString();
            const CDaoVariant v = literal(hodnoty.at(prvniHodnota + i));
            if (v.vt == CDaoVariant::VT_BSTR)
                AddWhereString(statement, joiner, sloupec, v.text);
            else if (v.vt == CDaoVariant::VT_DATE)
                AddWhereDatum(statement, joiner, sloupec, COleDateTime(v.real));
            else
                AddWhereLong(statement, joiner, sloupec, qint32(v.integer));
        }
    };
    if (prikaz.GetDruh() == CDaoZapisRadku::Druh::Delete) {
        // Run directly, as every other delete of the data-access object.
        CDaoSqlText statement(QStringLiteral("DELETE FROM ") + tabulka());
        podleKlice(statement, 0);
        ExecuteSQLDirect(statement);
        return -1;
    }
    CDaoSqlText statement(QStringLiteral("UPDATE ") + tabulka() + QStringLiteral(" SET "));
    for (qsizetype i = 0; i < sloupce.size(); ++i) {
        statement += u'[' + sloupce[i] + QStringLiteral("]=");
        FormatLiteral(statement, literal(hodnoty.at(i)));
        statement += i + 1 < sloupce.size() ? QStringLiteral(", ") : QStringLiteral(" ");
    }
    podleKlice(statement, sloupce.size());
    // As the mappers compare a row read before: an empty value also matches NULL.
    for (qsizetype i = 0; i < porovnane; ++i) {
        const QString sloupec = u'[' + prikaz.GetPorovnane()[i] + u']';
        const QVariant& hodnota = hodnoty.at(prvniPorovnana + i);
        const bool text = hodnota.typeId() == QMetaType::QString;
        statement += QStringLiteral(" AND ");
        if (text && hodnota.toString().isEmpty()) {
            statement +=
                u'(' + sloupec + QStringLiteral(" IS NULL OR ") + sloupec + QStringLiteral("='') ");
        } else if (text) {
            AddWhereString(statement, QString(), sloupec, hodnota.toString());
        } else if (hodnota.toInt() == 0) {
            statement += u'(' + sloupec + QStringLiteral(" IS NULL OR ");
            AddWhereLong(statement, QString(), sloupec, 0);
            statement += QStringLiteral(") ");
        } else {
            AddWhereLong(statement, QString(), sloupec, hodnota.toInt());
        }
    }
    ExecuteSQL(statement);
    if (precteny)
        RequireOneRowWritten(GetDatabase().GetRecordsAffected(), tabulka());
    return -1;
}

void CDaoZulpasDataZaklad::zapisTypovychRadku(const CDaoZapisRadku& prikaz,
                                              std::vector<CDaoRadekZapisu> radky)
{
    // One statement for several rows where the desktop kind binds an insert's values as they
    // come; a row at a time elsewhere. A statement binds at most 999 values, the fewest any
    // SQLite allows.
    const std::size_t hodnot = std::max<std::size_t>(prikaz.GetSloupce().size(), 1);
    const std::size_t naPrikaz = std::max<std::size_t>(999 / hodnot, 1);
    const bool najednou = GetDatabaseKind() == 1 && prikaz.GetPorovnane().isEmpty() &&
                          prikaz.GetDruh() == CDaoZapisRadku::Druh::Insert;
    // The block read ahead learns the employees of a statement's rows from its first row:
    // rows of several employees go a row at a time.
    const auto jehoPracovnika = [&](const CDaoRadekZapisu& radek, const CDaoRadekZapisu& prvni) {
        for (const CDaoZapisRadku::SloupecPracovnika& sloupec : prikaz.GetSloupcePracovnika())
            for (const qsizetype i : sloupec.hodnoty) {
                const std::size_t k = std::size_t(i);
                const qint32* a = k < radek.size() ? radek[k].Cele() : nullptr;
                const qint32* b = k < prvni.size() ? prvni[k].Cele() : nullptr;
                if (!a || !b || *a != *b)
                    return false;
            }
        return true;
    };
    for (std::size_t od = 0; od < radky.size(); od += naPrikaz) {
        const std::size_t pocet = std::min(naPrikaz, radky.size() - od);
        const auto zacatek = radky.begin() + std::ptrdiff_t(od);
        if (!najednou || pocet == 1 ||
            !std::all_of(zacatek, zacatek + std::ptrdiff_t(pocet),
                         [&](const CDaoRadekZapisu& r) { return jehoPracovnika(r, *zacatek); })) {
            for (std::size_t i = od; i < od + pocet; ++i)
                zapisTypovehoRadku(prikaz, std::move(radky[i]));
            continue;
        }
        CDaoRadekZapisu vazane;
        vazane.reserve(pocet * radky[od].size());
        for (std::size_t i = od; i < od + pocet; ++i) {
            pripravitHodnotyZapisu(prikaz, radky[i], true);
            std::move(radky[i].begin(), radky[i].end(), std::back_inserter(vazane));
        }
        const QString text = prikaz.GetPripravenyTextRadku(qsizetype(pocet));
        if (!m_pripravenePrikazy)
            m_pripravenePrikazy = std::make_shared<CDaoPripravenePrikazy>();
        GetTransScope().BeginTrans();
        if (IsTraceOpen())
            WriteTrace(text);
        try {
            // The rows are all of the employee of the first, whose values lead the list.
            const CDaoOhlasenyZapis ohlaseni(GetDatabase().GetZdrojRadku(), prikaz, vazane);
            m_pripravenePrikazy->ProvedTypove(GetDatabase(), text, vazane);
        } catch (const CDaoException& exception) {
            FailFatally(exception, text);
        }
    }
}

/*
 * Turns the employee pre-selection into an SQL condition with bound values, a sort list and a
 * readable text, and puts a loaded selection into numeric order. BuildPracVyberWhere collects a
 * fragment for each criterion and joins those that are not empty; an empty fragment stands for a
 * criterion that is not set. PracVyberText runs the same builder and writes the bound values back
 * into its text. SortPracVyberCisla works later, on rows already in the cache.
 */
#include "app/PracVyberSql.h"

#include "app/CAoPracVyberFiltr.h"
#include "common/CAoDatabaseCache.h"
#include "common/CBoDatabaseCache.h"
#include "db/CDaoSqlComposer.h"
#include "platform/COleDateTime.h"

#include <QDate>
#include <QMetaType>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Appended after the keys of every sort kind, so that equal keys fall back to the name; for kind 0
// these columns are the whole sort.
const QStringList kPracVyberJmena = {QStringLiteral("[prijmeni]"), QStringLiteral("[jmeno]"),
                                     QStringLiteral("[titul_pred]"), QStringLiteral("[titul_za]"),
                                     QStringLiteral("[rodne_cislo]")};

// A date with any other status counts as not entered, which leaves that end of a range open.
bool PracVyberPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// "column >= literal" or "column <= literal" in the dialect, the date written from its parts.
CDaoSqlText PracVyberDatum(const CDaoSqlComposer& composer, const QString& column,
                           const COleDateTime& datum, bool od)
{
    CDaoSqlText cast;
    if (od)
        composer.AddWhereMinDatum(cast, {}, column, datum);
    else
        composer.AddWhereMaxDatum(cast, {}, column, datum);
    cast.text() = cast.text().trimmed();
    return cast;
}

// The parts joined by the word, in parentheses when there is more than one.
CDaoSqlText PracVyberSpoj(const QList<CDaoSqlText>& casti, const QString& spojka)
{
    // Empty parts are skipped and not counted, so a single remaining part stays without
    // parentheses. The parentheses keep an OR group whole when the caller joins it to other
    // criteria by AND.
    CDaoSqlText vysledek;
    int pocet = 0;
    for (const CDaoSqlText& cast : casti) {
        if (cast.isEmpty())
            continue;
        if (!vysledek.isEmpty())
            vysledek += spojka;
        vysledek += cast;
        ++pocet;
    }
    if (pocet > 1) {
        CDaoSqlText zavorky("("_sql);
        zavorky += vysledek;
        zavorky += ")";
        return zavorky;
    }
    return vysledek;
}

// Either end may be missing; with both missing the result is empty and the criterion drops out.
CDaoSqlText PracVyberRozsah(const CDaoSqlComposer& composer, const QString& column,
                            const COleDateTime& od, const COleDateTime& doDatum)
{
    // A missing date matches no range, also when the range is negated.
    QList<CDaoSqlText> casti;
    // For a null column this part is false, which makes the whole AND false instead of unknown.
    // NOT then turns it into true; without this part the negated range would stay unknown and drop
    // the row.
    if (PracVyberPlatne(od) || PracVyberPlatne(doDatum))
        casti.append(CDaoSqlText(column + QStringLiteral(" IS NOT NULL")));
    if (PracVyberPlatne(od))
        casti.append(PracVyberDatum(composer, column, od, true));
    if (PracVyberPlatne(doDatum))
        casti.append(PracVyberDatum(composer, column, doDatum, false));
    return PracVyberSpoj(casti, QStringLiteral(" AND "));
}

// An empty condition stays empty, since "NOT ()" would not be valid SQL.
CDaoSqlText PracVyberNegace(const CDaoSqlText& podminka, bool negace)
{
    if (!negace || podminka.isEmpty())
        return podminka;
    CDaoSqlText ne("NOT ("_sql);
    ne += podminka;
    ne += ")";
    return ne;
}

// A row whose column is null matches neither form, because SQL compares null as unknown with both
// = and <>.
CDaoSqlText PracVyberCislo(const QString& column, qint32 hodnota, bool negace)
{
    CDaoSqlText podminka(column + (negace ? QStringLiteral(" <> ") : QStringLiteral(" = ")));
    podminka.appendValue(hodnota);
    return podminka;
}

// A LIKE on the beginning of the text; the typed wildcard "*" stands for any run of
// characters, everything else matches itself.
CDaoSqlText PracVyberLike(const CDaoSqlComposer& composer, const QString& column,
                          const QString& hodnota, bool negace)
{
    QString vzor = hodnota.trimmed();
    vzor.replace(u'*', composer.GetWildcardAny());
    // Typed "NOV" and "NOV*" give the same pattern, as the closing wildcard is added only when it
    // is not there yet.
    if (!vzor.endsWith(composer.GetWildcardAny()))
        vzor += composer.GetWildcardAny();
    CDaoSqlText podminka(column +
                         (negace ? QStringLiteral(" NOT LIKE ") : QStringLiteral(" LIKE ")));
    podminka.appendValue(vzor);
    return podminka;
}

} // namespace

QString BuildPracVyberOrder(const CDaoSqlComposer& composer, int tridit, bool descending)
{
    QStringList klice;
    switch (tridit) {
    case 1:
        klice << QStringLiteral("[utvnazev]");
        break;
    case 2:
        klice << QStringLiteral("[osobni_cislo]");
        break;
    case 3:
        // Padding on the left makes a text sort follow the numeric order: unpadded, "10" would
        // come before "9".
        klice << composer.FormatPadLeft(QStringLiteral("[osobni_cislo]"), 12);
        break;
    case 4:
        klice << QStringLiteral("[praczac]") << QStringLiteral("[osobni_cislo]");
        break;
    case 5:
        klice << QStringLiteral("[prackon]") << QStringLiteral("[osobni_cislo]");
        break;
    default:
        // Unknown kinds become 0 here, so that the DESC rule below treats them as the sort by
        // name.
        tridit = 0;
        break;
    }
    klice << kPracVyberJmena;
    if (descending) {
        // Kind 4 descending gives "[praczac] DESC,[osobni_cislo]" and then the name columns, all
        // ascending; kind 0 descending reverses all five name columns.
        const int pocet = tridit == 0 ? int(klice.size()) : 1;
        for (int i = 0; i < pocet; ++i)
            klice[i] += QStringLiteral(" DESC");
    }
    return klice.join(u',');
}

// The result is built aside and assigned only at the end, so a refused item leaves podminka empty.
// For "12, 15;18" three values are bound in the order typed. An empty list gives no condition when
// negated, too.
bool BuildPracVyberCisla(const QString& seznam, const QString& column, bool cisla, bool negace,
                         CDaoSqlText& podminka, QString* chyba)
{
    podminka.clear();
    static const QRegularExpression oddelovace(QStringLiteral("[,;\\s]+"));
    const QStringList polozky = seznam.split(oddelovace, Qt::SkipEmptyParts);
    if (polozky.isEmpty())
        return true;
    CDaoSqlText seznamSql(column +
                          (negace ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")));
    bool prvni = true;
    for (const QString& polozka : polozky) {
        QVariant hodnota = polozka;
        if (cisla) {
            bool ok = false;
            const qint32 cislo = polozka.toInt(&ok);
            // Zero, negative numbers and numbers beyond 32 bits are refused along with text.
            if (!ok || cislo <= 0) {
                if (chyba)
                    *chyba = polozka;
                return false;
            }
            // Record ids are bound as integers, personal numbers as the text typed, so leading
            // zeros of a personal number count.
            hodnota = cislo;
        } else if (polozka.size() > 20) {
            // Personal numbers are at most 20 characters wide.
            if (chyba)
                *chyba = polozka;
            return false;
        }
        if (!prvni)
            seznamSql += ",";
        seznamSql.appendValue(hodnota);
        prvni = false;
    }
    seznamSql += ")";
    podminka = seznamSql;
    return true;
}

// The criteria are gathered in a list first and podminka is filled only after both number lists
// have been accepted, so it is empty whenever the result is false. A set bit in m_negVyber negates
// its own criterion, not the whole condition.
bool BuildPracVyberWhere(const CDaoSqlComposer& composer, const CAoPracVyberFiltr& filtr,
                         bool po2008, CDaoSqlText& podminka, QString* chyba)
{
    podminka.clear();
    const quint32 neg = filtr.m_negVyber;
    QList<CDaoSqlText> casti;
    if (!filtr.m_jmeno.trimmed().isEmpty())
        casti.append(PracVyberLike(composer, QStringLiteral("UPPER([prijmeni])"),
                                   filtr.m_jmeno.toUpper(), neg & CAoPracVyberFiltr::kNegJmeno));
    // The slash is removed before the search, so a number typed with or without it gives the same
    // pattern.
    if (!filtr.m_rCislo.trimmed().isEmpty())
        casti.append(PracVyberLike(composer, QStringLiteral("[rodne_cislo]"),
                                   QString(filtr.m_rCislo).remove(u'/'),
                                   neg & CAoPracVyberFiltr::kNegRCislo));
    const qint32 druh = po2008 ? filtr.m_druh07 : filtr.m_druh;
    // Zero is a kind that can be searched for; only a negative value means that no kind was
    // chosen. The keys below differ: there 0 means not set.
    if (druh >= 0)
        casti.append(PracVyberCislo(po2008 ? QStringLiteral("[druh07]") : QStringLiteral("[druh]"),
                                    druh, neg & CAoPracVyberFiltr::kNegDruh));
    const struct
    {
        qint32 hodnota;
        const char* column;
        quint32 bit;
    } klice[] = {
        {filtr.m_utvar, "[uutvar_id]", CAoPracVyberFiltr::kNegUtvar},
        {filtr.m_zdroj, "[cislo_zdroj]", CAoPracVyberFiltr::kNegZdroj},
        {filtr.m_stredisko, "[cislo_stred]", CAoPracVyberFiltr::kNegStredisko},
        {filtr.m_cinnost, "[cislo_cinnost]", CAoPracVyberFiltr::kNegCinnost},
        {filtr.m_zakazka, "[cislo_zakazka]", CAoPracVyberFiltr::kNegZakazka},
    };
    for (const auto& klic : klice)
        if (klic.hodnota != 0)
            casti.append(PracVyberCislo(QLatin1String(klic.column), klic.hodnota, neg & klic.bit));

    // Start and end of the relation, both or either.
    const CDaoSqlText zacatek =
        PracVyberRozsah(composer, QStringLiteral("[praczac]"), filtr.m_prZacat1, filtr.m_prZacat2);
    const CDaoSqlText konec =
        PracVyberRozsah(composer, QStringLiteral("[prackon]"), filtr.m_prKonec1, filtr.m_prKonec2);
    // The negation covers start and end together, after they are joined: with OR chosen, the
    // negated form keeps rows that match neither range.
    casti.append(PracVyberNegace(PracVyberSpoj({zacatek, konec}, filtr.m_prZKAndOr
                                                                     ? QStringLiteral(" OR ")
                                                                     : QStringLiteral(" AND ")),
                                 neg & CAoPracVyberFiltr::kNegZacatekKonec));

    // Employed on some day of the range: started by its end, not ended before its start.
    QList<CDaoSqlText> zamestnan;
    if (PracVyberPlatne(filtr.m_prZamPDo))
        zamestnan.append(
            PracVyberDatum(composer, QStringLiteral("[praczac]"), filtr.m_prZamPDo, false));
    if (PracVyberPlatne(filtr.m_prZamPOd)) {
        // A relation without an end date still lasts, so it passes the lower bound. The
        // parentheses are written here because the OR sits inside one part, which PracVyberSpoj
        // does not wrap.
        CDaoSqlText trva("([prackon] IS NULL OR "_sql);
        trva += PracVyberDatum(composer, QStringLiteral("[prackon]"), filtr.m_prZamPOd, true);
        trva += ")";
        zamestnan.append(trva);
    }
    casti.append(PracVyberNegace(PracVyberSpoj(zamestnan, QStringLiteral(" AND ")),
                                 neg & CAoPracVyberFiltr::kNegZamestnan));

    CDaoSqlText seznam;
    if (!BuildPracVyberCisla(filtr.m_osCisla, QStringLiteral("[osobni_cislo]"), false,
                             neg & CAoPracVyberFiltr::kNegOsCisla, seznam, chyba))
        return false;
    casti.append(seznam);
    // The same variable can be used again because BuildPracVyberCisla clears it first; an empty
    // second list therefore does not repeat the first.
    if (!BuildPracVyberCisla(filtr.m_pkCisla, QStringLiteral("[ppracovnik_id]"), true,
                             neg & CAoPracVyberFiltr::kNegPkCisla, seznam, chyba))
        return false;
    casti.append(seznam);

    for (const CDaoSqlText& cast : casti) {
        if (cast.isEmpty())
            continue;
        if (!podminka.isEmpty())
            podminka += " AND ";
        podminka += cast;
    }
    return true;
}

QString PracVyberText(const CDaoSqlComposer& composer, const CAoPracVyberFiltr& filtr, bool po2008)
{
    CDaoSqlText podminka;
    if (!BuildPracVyberWhere(composer, filtr, po2008, podminka))
        return {};
    const QVariantList& hodnoty = podminka.values();
    QString text;
    qsizetype dalsi = 0;
    bool vUvozovkach = false;
    // Each "?" outside quotes takes the next bound value, so text and values must keep the same
    // order. A doubled quote inside a literal flips the flag twice and leaves it unchanged. A "?"
    // with no value left is copied as it stands.
    for (const QChar c : podminka.text()) {
        if (c == u'\'')
            vUvozovkach = !vUvozovkach;
        if (c != u'?' || vUvozovkach || dalsi >= hodnoty.size()) {
            text += c;
            continue;
        }
        const QVariant& h = hodnoty[dalsi++];
        const int typ = h.metaType().id();
        // Quotes inside a value are doubled, as in an SQL literal; a date with a time is shown by
        // its day only.
        if (typ == QMetaType::QString || typ == QMetaType::QChar)
            text += u'\'' + h.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
        else if (typ == QMetaType::QDate || typ == QMetaType::QDateTime)
            text += h.toDate().toString(Qt::ISODate);
        else
            text += h.toString();
    }
    return text;
}

void SortPracVyberCisla(CBoDatabaseCache& vyber, bool sestupne)
{
    // One employee: the first row's personal number is the sort key, and all rows move together.
    struct Skupina
    {
        bool cislo = false;
        qint64 hodnota = 0;
        QString text;
        std::vector<std::pair<CAoIdPracPomer, CAoDatabaseCache>> radky;
    };
    std::vector<Skupina> skupiny;
    for (qsizetype i = 0; i < vyber.GetCount(); ++i) {
        const CAoDatabaseCache* radek = vyber.GetRow(i);
        if (!radek)
            continue;
        // The key is copied, and so is the row below, because the cache is cleared before the rows
        // go back in.
        const CAoIdPracPomer klic = vyber.GetPoradi()[size_t(i)];
        // A key with a positive GetPracId starts a new employee and other keys join the one
        // before. The very first row starts a group in any case, so back() has something to
        // return.
        if (skupiny.empty() || klic.GetPracId() > 0) {
            Skupina skupina;
            skupina.text = radek->m_strOsobniCislo.trimmed();
            // Text that is not a whole number, or is too large for 64 bits, leaves cislo false and
            // is sorted as text.
            skupina.hodnota = skupina.text.toLongLong(&skupina.cislo);
            skupiny.push_back(std::move(skupina));
        }
        skupiny.back().radky.emplace_back(klic, *radek);
    }
    // The numbers 10, 9 and A1 come out as 9, 10, A1, and descending as 10, 9, A1: the direction
    // does not move texts before numbers. Equal keys keep the order in which they were read.
    std::stable_sort(skupiny.begin(), skupiny.end(),
                     [sestupne](const Skupina& a, const Skupina& b) {
                         if (a.cislo != b.cislo)
                             return a.cislo;
                         if (a.cislo)
                             return sestupne ? a.hodnota > b.hodnota : a.hodnota < b.hodnota;
                         return sestupne ? a.text > b.text : a.text < b.text;
                     });
    vyber.Clear();
    for (const Skupina& skupina : skupiny)
        for (const auto& [klic, radek] : skupina.radky)
            *vyber.Add(klic) = radek;
    vyber.SetCurrent(0);
}

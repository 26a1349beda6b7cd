#include "db/VlastniObjekty.h"

#include "db/recordsets/Schema.h"
#include "db/upgrade/ZakladVerze500.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

QString vlastniUvozeny(const QString& nazev)
{
    return u'"' + QString(nazev).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

void vlastniPridatTabulky(VlastniObjekty& objekty, const SchemaDescription& schema)
{
    for (const SchemaTable& tabulka : schema.tables) {
        objekty.tabulky.insert(tabulka.name.toUpper());
        for (const SchemaNamedIndex& index : SqliteTableIndexes(tabulka))
            objekty.indexy.insert(index.name.toUpper());
    }
    for (const SchemaView& pohled : schema.views)
        objekty.pohledy.insert(pohled.name.toUpper());
}

} // namespace

const VlastniObjekty& ObjektyDataSady()
{
    static const VlastniObjekty objekty = [] {
        VlastniObjekty o;
        vlastniPridatTabulky(o, CurrentSchema());
        const ZakladSchema zaklad = ZakladVerze500(ZmenyKVerzi500());
        vlastniPridatTabulky(o, zaklad.schema);
        for (const ZakladIndex& index : zaklad.indexy)
            o.indexy.insert(index.nazev.toUpper());
        // What a step creates or drops on its way from the oldest version to the current one.
        for (const QString& radek : ZmenyKVerzi500().split(u'\n')) {
            const QStringList casti = radek.simplified().split(u' ');
            if (casti.size() < 2)
                continue;
            const QString druh = casti[0].mid(1);
            const QString nazev = casti[1].toUpper();
            if (druh == QLatin1String("T"))
                o.tabulky.insert(nazev);
            else if (druh == QLatin1String("I"))
                o.indexy.insert(nazev);
            else if (druh == QLatin1String("V"))
                o.pohledy.insert(nazev);
        }
        // The upgrade's record of the relations between the tables, and the accounting
        // media's filters that the step to 6.00 makes and no later one drops.
        o.tabulky.insert(QStringLiteral("ER_RELACE"));
        o.tabulky.insert(QStringLiteral("FILTR_UMEDIA"));
        return o;
    }();
    return objekty;
}

const VlastniObjekty& ObjektySkupiny()
{
    static const VlastniObjekty objekty{
        {QStringLiteral("USERS"), QStringLiteral("GROUPS"), QStringLiteral("MEMBERS")}, {}, {}};
    return objekty;
}

std::optional<QStringList> ZahoditCiziObjekty(QSqlDatabase& spojeni, const VlastniObjekty& vlastni)
{
    // The engine's own tables and the indexes it makes for a table's keys.
    static const QSet<QString> stroje{QStringLiteral("SQLITE_SEQUENCE"),
                                      QStringLiteral("SQLITE_STAT1"),
                                      QStringLiteral("SQLITE_STAT4")};
    QSqlQuery dotaz(spojeni);
    // An index of the program's table over its plain columns, for all of its rows, computes
    // nothing: the upgrade's steps name theirs as the version of each step did.
    QSet<QString> prosteIndexy;
    if (!dotaz.exec(QStringLiteral(
            "SELECT upper(m.name), upper(m.tbl_name) FROM main.sqlite_master m, "
            "pragma_index_list(m.tbl_name) l WHERE m.type = 'index' AND l.name = m.name AND "
            "l.partial = 0 AND NOT EXISTS (SELECT 1 FROM pragma_index_xinfo(m.name) x WHERE "
            "x.key = 1 AND x.cid < 0)")))
        return std::nullopt;
    while (dotaz.next())
        if (vlastni.tabulky.contains(dotaz.value(1).toString()))
            prosteIndexy.insert(dotaz.value(0).toString());
    if (!dotaz.exec(QStringLiteral("SELECT type, name FROM main.sqlite_master")))
        return std::nullopt;
    // Triggers first, so that none of them runs while the others go; tables last.
    std::vector<std::pair<int, QString>> cizi;
    bool vyhrazeny = false;
    while (dotaz.next()) {
        const QString druh = dotaz.value(0).toString();
        const QString nazev = dotaz.value(1).toString();
        const QString klic = nazev.toUpper();
        if (druh == QLatin1String("table") &&
            (vlastni.tabulky.contains(klic) || stroje.contains(klic)))
            continue;
        if (druh == QLatin1String("index") &&
            (vlastni.indexy.contains(klic) || prosteIndexy.contains(klic) ||
             klic.startsWith(QLatin1String("SQLITE_AUTOINDEX_"))))
            continue;
        if (druh == QLatin1String("view") && vlastni.pohledy.contains(klic))
            continue;
        if (klic.startsWith(QLatin1String("SQLITE_")))
            vyhrazeny = true;
        const int poradi = druh == QLatin1String("trigger") ? 0
                           : druh == QLatin1String("view")  ? 1
                           : druh == QLatin1String("index") ? 2
                                                            : 3;
        cizi.emplace_back(poradi, druh + u' ' + nazev);
    }
    dotaz.finish();
    if (vyhrazeny)
        return std::nullopt;
    QStringList zahozene;
    if (cizi.empty())
        return zahozene;
    std::stable_sort(cizi.begin(), cizi.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!spojeni.transaction())
        return std::nullopt;
    for (const auto& [poradi, objekt] : cizi) {
        const qsizetype mezera = objekt.indexOf(u' ');
        const QString druh = objekt.left(mezera).toUpper();
        const QString nazev = objekt.mid(mezera + 1);
        // An index goes with its table; one already gone with it is not dropped again.
        const QString prikaz = QStringLiteral("DROP ") + druh + QStringLiteral(" IF EXISTS main.") +
                               vlastniUvozeny(nazev);
        if (!dotaz.exec(prikaz)) {
            spojeni.rollback();
            return std::nullopt;
        }
        zahozene.append(objekt);
    }
    if (!spojeni.commit()) {
        spojeni.rollback();
        return std::nullopt;
    }
    return zahozene;
}

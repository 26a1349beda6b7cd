#pragma once

// The reads of report work tables back through their row bindings: SestavyTabulka::Nacti and
// SestavyUloziste::Cist. Apart from the stores' header because the read needs the table
// description, which the many sources that only write or name a store do without.

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoRadekSelectu.h"
#include "db/CDaoTabulka.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

template <class Vazba> void SestavyTabulka<Vazba>::Nacti(const CDaoODBCRecordset& rs, Zapis& radek)
{
    static const CDaoTabulka popis(QString::fromLatin1(Vazba::kTabulka), cteneSloupce());
    CDaoVazbaRadku::Cteni cteni{popis, rs};
    SestavyKontext beh;
    Vazba()(cteni, radek, beh);
}

template <class Vazba, class Recordset>
void SestavyUloziste<Vazba, Recordset>::Cist(const CDaoSqlText& podminka, const QString& trideni,
                                             std::vector<Zapis>& radky, bool ukazatChybu) const
{
    std::vector<Zapis> prectene;
    Projit(
        Dotaz().Kde(podminka).Text(), trideni,
        [&](CDaoODBCRecordset& rs) {
            Zapis radek;
            SestavyTabulka<Vazba>::Nacti(rs, radek);
            prectene.push_back(std::move(radek));
        },
        ukazatChybu);
    radky = std::move(prectene);
}

template <class Vazba, class Recordset>
void SestavyUloziste<Vazba, Recordset>::CistKazdy(const CDaoSqlText& podminka,
                                                  const std::function<void(Zapis&&)>& radek) const
{
    CDaoODBCDatabase* const db = databaze();
    if (!db || DruhDatabaze() != 1 || !db->IsOpen()) {
        std::vector<Zapis> prectene;
        Cist(podminka, {}, prectene, false);
        for (Zapis& zapis : prectene)
            radek(std::move(zapis));
        return;
    }
    // Every column the binding reads, in its order, as the binding reads a row by position.
    static const std::vector<const char*> nazvy = [] {
        CDaoVazbaRadku::CteneSloupce pruchod;
        Zapis zapis;
        SestavyKontext beh;
        Vazba()(pruchod, zapis, beh);
        return pruchod.sloupce;
    }();
    static const CDaoTabulka popis(QString::fromLatin1(Vazba::kTabulka),
                                   SestavyTabulka<Vazba>::cteneSloupce(), nazvy);
    SestavyDotaz dotaz = Dotaz();
    for (const char* sloupec : nazvy)
        dotaz.Sloupec(sloupec);
    std::vector<QVariant> hodnoty;
    db->RunReadRows(dotaz.Kde(podminka).Text(), [&](const CDaoRadekSelectu& aktualni) {
        Zapis zapis;
        CDaoVazbaRadku::Cteni cteni{popis, aktualni, hodnoty};
        SestavyKontext beh;
        Vazba()(cteni, zapis, beh);
        radek(std::move(zapis));
    });
}

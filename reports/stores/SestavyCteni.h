#pragma once

// The reads of report work tables back through their row bindings: SestavyTabulka::Nacti and
// SestavyUloziste::Cist. Apart from the stores' header because the read needs the table
// description, which the many sources that only write or name a store do without.

#include "db/CDaoTabulka.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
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

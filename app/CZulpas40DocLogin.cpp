#include "app/CZulpas40Doc.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoZulpasData.h"
#include "payroll/CBoCasovyStav.h"

#include <QSqlQuery>

int CZulpas40Doc::OpenFirma(qint32 firma)
{
    CDaoSqlText dotaz(
        "SELECT [firnazev], [zap_obchrej], [verze], [cislo_prac] FROM [FIRMA] WHERE [ffirma_id] = "_sql);
    dotaz.appendValue(firma);
    QString nazev;
    QString rejstrik;
    qint32 verze = 0;
    quint16 cisloPrac = 0;
    try {
        QSqlQuery radek = m_data->GetDatabase().Run(dotaz);
        if (!radek.next())
            return kLoginZrusen;
        nazev = radek.value(0).toString();
        rejstrik = radek.value(1).toString();
        verze = radek.value(2).toInt();
        cisloPrac = quint16(radek.value(3).toInt());
    } catch (const CDaoException&) {
        return kLoginZrusen;
    }
    if (m_stav->OpenFirma(firma, nazev, rejstrik, verze, cisloPrac) < 0)
        return kLoginZrusen;
    NacistVyber();
    return 0;
}

int CZulpas40Doc::LoginStart()
{
    const QList<std::pair<qint32, QString>> firmy = LoadFirmy();
    if (firmy.isEmpty())
        return kLoginNovaFirma;
    return OpenFirma(firmy.first().first);
}

// Replaced by the full set-up.
#include "forms/defaults/InitNovaFirma.h"

#include "db/CDaoZulpasData.h"
#include "payroll/core/CBoCasovyStav.h"

void InitNovaFirma(const QString&, const QString& nazev, const QString&, const QString& rejstrik,
                   quint16 cisloPrac, qint32, quint8, quint16, quint8 pocitanyMesic,
                   quint16 pocitanyRok)
{
    CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav();
    if (!stav)
        return;
    CDaoZulpasData* data = CBoCasovyStav::GetData();
    // Set-up stage 1 in the high word above the data version.
    const qint32 verze = (data->ReadDatabaseVersion() & 0xFFFF) | 0x10000;
    stav->AddTransRef();
    stav->BeginTrans();
    const qint32 firma = data->InsertFirma(nazev, rejstrik, verze, cisloPrac);
    if (firma != 0)
        data->InsertStavKonfig(firma, pocitanyMesic, pocitanyRok);
    stav->CommitTrans();
    if (firma != 0)
        stav->OpenFirma(firma, nazev, rejstrik, verze, 0);
}

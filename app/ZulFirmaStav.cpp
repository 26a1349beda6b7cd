#include "app/ZulFirmaStav.h"

#include "db/CDaoException.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/core/UzivatelNacteni.h"

int LoadUzivatel(CDaoZulpasDataPrihlaseni& data, qint32 firma, qint32 uzivatel,
                 CBoUzivatelHodnoty& hodnoty)
{
    return NacistUzivatele(data, firma, uzivatel, hodnoty);
}

int LoadUzivatelId(CDaoZulpasDataPrihlaseni& data, qint32 firma, qint32 uzivatel,
                   CBoCasovyStav& stav)
{
    return NacistPrihlasenehoUzivatele(data, firma, uzivatel, stav);
}

int OpenFirmaStav(CDaoZulpasDataPrihlaseni& data, qint32 firma, CBoCasovyStav& stav)
{
    QString nazev, rejstrik;
    qint32 verze = 0;
    quint16 cisloPrac = 0;
    if (!data.ReadFirmaStav(firma, nazev, rejstrik, verze, cisloPrac))
        return 0;
    const int faze = stav.OpenFirma(firma, nazev, rejstrik, verze, cisloPrac);
    if (faze >= 0)
        NacistKatalogy(data, stav);
    return faze;
}

void NacistKatalogy(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav)
{
    // Every item the clerk enters is checked against its component's definition, and the
    // tariff methods price by the tariff tables: both are read once the firm is open.
    stav.GetSlozkyStav().Load(data, stav.GetFirma(), stav.GetUzivatelRef().GetJazyk());
    CBoTTarifStav& tarify = stav.GetTarifStav();
    tarify.Reset();
    data.LoadTarifniTridy(stav.GetFirma(), stav.GetAktualni(), stav.GetObdobiZacatekZpracovani(),
                          tarify);
    // Pay slips and report pages name cost objects from the cache alone, never reading a row:
    // without this, every cost object the clerk has not yet picked would print without a name.
    data.LoadStredCinnZakCache(stav.GetFirma(), 0);
    // The period state answers for a unit (its country, its group, whether the user may see
    // it) from the unit cache alone: without this a country that a unit names could be
    // deleted, and a unit settled early pass for one settled at the month's end. The user is
    // loaded before, so that the units are marked by his unit filter.
    data.LoadUtvarCache(stav.GetFirma());
    data.LoadDivizeCache(stav.GetFirma());
}

int ReloadCasovyStav(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav)
{
    const qint32 firma = stav.GetFirma();
    const qint32 uzivatel = stav.GetUzivatelRef().GetId();
    if (firma == 0)
        return 0;
    // The firm stays open: its locks and its run stay as they are, only what was read goes.
    stav.ResetCiselniky();
    if (uzivatel != 0 && LoadUzivatelId(data, firma, uzivatel, stav) == 0)
        return 0;
    QString nazev, rejstrik;
    qint32 verze = 0;
    quint16 cisloPrac = 0;
    if (!data.ReadFirmaStav(firma, nazev, rejstrik, verze, cisloPrac))
        return 0;
    const int faze = stav.OpenFirmaZnovu(firma, nazev, rejstrik, verze, cisloPrac);
    if (faze >= 0)
        NacistKatalogy(data, stav);
    return faze;
}

/*
 * Holds an organisation's record and works out the name to show. For a natural person the single
 * field nazev carries surname, first name and title in this order, separated by semicolons, and
 * the methods cut it apart.
 */
#include "common/CAoOrganizace.h"

#include "common/TextUtils.h"

CAoOrganizace::CAoOrganizace(quint8 druh, qint32 info_org, const QString& ucetni_kod,
                             const QString& zkratka, const QString& nazev, const QString& misto,
                             const QString& ico_kod, const QString& dic, quint16 stat_kod)
    : druh(druh), info_org(info_org), ucetni_kod(ucetni_kod), zkratka(zkratka), nazev(nazev),
      misto(misto), ico_kod(ico_kod), dic(dic), stat_kod(stat_kod)
{
}

QString CAoOrganizace::GetNazev() const
{
    // The flag is tested as a bit, so other bits of info_org do not matter; for other kinds it is
    // ignored.
    if (druh == kFirma && (info_org & kFyzickaOsoba) != 0)
        return FormatJmenoOsoby();
    return nazev;
}

QString CAoOrganizace::FormatJmenoOsoby() const
{
    const QString titul = GetSubStringTrim(nazev, 2, u';');
    const QString jmeno = GetSubStringTrim(nazev, 1, u';');
    const QString prijmeni = GetSubStringTrim(nazev, 0, u';');
    QString text = titul;
    // A blank follows only a part that is present, so a missing title leaves none in front.
    if (!titul.isEmpty())
        text += u' ';
    text += jmeno;
    if (!jmeno.isEmpty())
        text += u' ';
    return text + prijmeni;
}

QString CAoOrganizace::GetPrijmeni() const
{
    return GetSubString(nazev, 0, u';');
}

QString CAoOrganizace::GetJmeno() const
{
    return GetSubString(nazev, 1, u';');
}

QString CAoOrganizace::GetTitul() const
{
    return GetSubString(nazev, 2, u';');
}

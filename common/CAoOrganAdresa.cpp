/*
 * Builds the display texts of an organisation from its code, name or abbreviation, with the place
 * of its address after them where asked. The kind of organisation decides which of these parts are
 * used, and two local helpers keep the bracket and separator form the same wherever it appears.
 */
#include "common/CAoOrganAdresa.h"

namespace {

QString SAdresou(const QString& text, const CAoAdresa& adresa)
{
    return text + QStringLiteral("; ") + adresa.FormatMisto();
}

QString KodVZavorce(const QString& kod)
{
    // The closing blank belongs to the prefix, so callers append the name directly, as in "(999)
    // name".
    return u'(' + kod + QStringLiteral(") ");
}

} // namespace

CAoOrganAdresa::CAoOrganAdresa()
{
    // An organisation's empty address has no kind of house number.
    adresa.cisdom_typ = 0;
}

CAoOrganAdresa::CAoOrganAdresa(quint8 druh, qint32 info_org, const QString& ucetni_kod,
                               const QString& zkratka, const QString& nazev, const QString& misto,
                               const QString& ico_kod, const QString& dic, quint16 stat_kod,
                               const CAoAdresa& adresa)
    : organizace(druh, info_org, ucetni_kod, zkratka, nazev, misto, ico_kod, dic, stat_kod),
      adresa(adresa)
{
}

QString CAoOrganAdresa::FormatNazevMisto() const
{
    QString nazev = organizace.GetNazev();
    if (organizace.druh == CAoOrganizace::kZdravotniPojistovna)
        nazev = KodVZavorce(organizace.ico_kod) + nazev;
    return SAdresou(nazev, adresa);
}

QString CAoOrganAdresa::FormatKodMisto() const
{
    return SAdresou(FormatKod(), adresa);
}

QString CAoOrganAdresa::FormatKod() const
{
    switch (organizace.druh) {
    case CAoOrganizace::kSocialniSprava:
        return organizace.ico_kod;
    case CAoOrganizace::kZdravotniPojistovna:
        return KodVZavorce(organizace.ico_kod) + organizace.zkratka;
    default:
        // GetNazev is used and not the bare field, so that a firm run by a natural person appears
        // under the name in reading order.
        return organizace.GetNazev();
    }
}

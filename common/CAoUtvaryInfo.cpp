/*
 * Holds the cached values of one organisational element and extracts single lines from its
 * multi-line texts. The constructor passes everything to Set, which stores the values unchanged.
 * The note parsers are static and touch no record, so a caller that wants a parsed note value in
 * the record has to parse it before calling Set.
 */
#include "common/CAoUtvaryInfo.h"

#include <QList>

namespace {

QString HodnotaRadku(const QString& poznamka, QStringView predpona)
{
    QString text = poznamka;
    // Without this a value from a note with CR LF line ends would keep a trailing CR. The change
    // is made on a local copy, which must outlive the views split from it.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const auto radky = QStringView(text).split(u'\n');
    for (QStringView radek : radky) {
        // The prefix must open the line and match in case; the first such line wins.
        // "FU5459:NM:12" gives "12", copied out before the local text is destroyed.
        if (radek.startsWith(predpona))
            return radek.sliced(predpona.size()).toString();
    }
    return {};
}

} // namespace

CAoUtvaryInfo::CAoUtvaryInfo(qint16 zeme_cislo, quint8 vyuctgr, qint32 vlastnik_id, qint16 druh_zar,
                             qint32 zdroj_id, qint32 stred_id, qint32 cinn_id, qint32 zakaz_id,
                             const COleDateTime& platnost_od, const COleDateTime& platnost_do,
                             qint32 bezny_md, qint32 bezny_dal, const QString& nazev_kod,
                             const QString& stat_nuts, const QString& poznamka_nm,
                             const QString& poznamka_no, quint8 pristupny, quint8 priznak)
{
    Set(zeme_cislo, vyuctgr, vlastnik_id, druh_zar, zdroj_id, stred_id, cinn_id, zakaz_id,
        platnost_od, platnost_do, bezny_md, bezny_dal, nazev_kod, stat_nuts, poznamka_nm,
        poznamka_no, pristupny, priznak);
}

void CAoUtvaryInfo::Set(qint16 zeme_cislo, quint8 vyuctgr, qint32 vlastnik_id, qint16 druh_zar,
                        qint32 zdroj_id, qint32 stred_id, qint32 cinn_id, qint32 zakaz_id,
                        const COleDateTime& platnost_od, const COleDateTime& platnost_do,
                        qint32 bezny_md, qint32 bezny_dal, const QString& nazev_kod,
                        const QString& stat_nuts, const QString& poznamka_nm,
                        const QString& poznamka_no, quint8 pristupny, quint8 priznak)
{
    this->zeme_cislo = zeme_cislo;
    this->vyuctgr = vyuctgr;
    this->vlastnik_id = vlastnik_id;
    this->druh_zar = druh_zar;
    this->zdroj_id = zdroj_id;
    this->stred_id = stred_id;
    this->cinn_id = cinn_id;
    this->zakaz_id = zakaz_id;
    this->platnost_od = platnost_od;
    this->platnost_do = platnost_do;
    this->bezny_md = bezny_md;
    this->bezny_dal = bezny_dal;
    this->nazev_kod = nazev_kod;
    this->stat_nuts = stat_nuts;
    this->poznamka_nm = poznamka_nm;
    this->poznamka_no = poznamka_no;
    this->pristupny = pristupny;
    this->priznak = priznak;
}

bool CAoUtvaryInfo::IsVyuctgr(bool vyuctovaciSkupina) const
{
    // The two answers are not opposites: a vyuctgr other than 0 or 1 belongs to neither group.
    return vyuctovaciSkupina ? vyuctgr == 1 : vyuctgr == 0;
}

QString CAoUtvaryInfo::ParsePoznamkaNM(const QString& poznamka)
{
    return HodnotaRadku(poznamka, u"FU5459:NM:");
}

QString CAoUtvaryInfo::ParsePoznamkaNO(const QString& poznamka)
{
    return HodnotaRadku(poznamka, u"FU5459:NO:");
}

QString CAoUtvaryInfo::GetNazev() const
{
    // A text without a line feed is all name, and GetKod is then empty.
    return nazev_kod.section(QLatin1Char('\n'), 0, 0);
}

QString CAoUtvaryInfo::GetKod() const
{
    return nazev_kod.section(QLatin1Char('\n'), 1, 1);
}

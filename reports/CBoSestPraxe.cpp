/*
 * Prints one page per employee and relation with the periods of practice, their elapsed and
 * credited days, the totals and a recapitulation by code. BuildPages only decides which pages
 * exist and stores the employee and relation in each page's key. DrawPage later reads the rows
 * again by that key, so the page shows the data as of drawing. While drawing, y moves down the
 * page from one block to the next, and the name heading comes last because it needs the final
 * credited days.
 */
#include "reports/CBoSestPraxe.h"

#include "common/CAoObdobi.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoMesicKontext.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPraxe.h"

#include <QDate>
#include <map>
#include <vector>

namespace {

// The layout's left edge and top line.
constexpr int kPraxeX = 66;
// All positions of the report are offsets from this point, so changing kPraxeX or kPraxeY moves
// the whole layout together.
constexpr int kPraxeY = -112;
constexpr int kPraxeFont = 9;
// The fixed headings print in the font the common header leaves selected.
constexpr int kPraxeFontZahlavi = 10;
constexpr int kPraxeFontTucne = 0x109;
constexpr int kPraxeRadek = 50;
constexpr int kPraxeSirka = 1735;

// An invalid date gives an empty text, so an open period prints with nothing after the dash.
QString praxeDatum(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid ? d.Format(QStringLiteral("%d.%m.%Y")) : QString();
}

// Days, years and days of a day count, right-aligned at the three edges.
void praxeRokyDny(CAoSestStrana& s, int x1, int x2, int x3, int y, qint32 dny)
{
    // A year counts as 365 days regardless of leap years: 800 days print as 800, 2 and 70. The
    // division cuts towards zero, so a negative count gives negative years and days.
    s.TextRight(kPraxeX + x1, y, QString::number(dny));
    s.TextRight(kPraxeX + x2, y, QString::number(dny / 365));
    s.TextRight(kPraxeX + x3, y, QString::number(dny % 365));
}

// The days of a period counted to its end, or to the last day of the current period when it
// is open or ends later; none when it ends before it starts.
qint32 praxeDny(const CAoPraxeRadek& r, const CAoObdobi& obdobi)
{
    // The last day of the current month's period is the upper limit for every row.
    const QDate posledni(obdobi.rok, obdobi.mesic, GetPocetDnu(obdobi.mesic, obdobi.rok));
    const auto den = [](const COleDateTime& d) {
        return d.GetStatus() == COleDateTime::valid ? QDate(d.GetYear(), d.GetMonth(), d.GetDay())
                                                    : QDate();
    };
    // An invalid end marks an open period; it and a later end are both replaced by the limit.
    QDate konec = den(r.praxe_kon);
    if (!konec.isValid() || konec > posledni)
        konec = posledni;
    const QDate zacatek = den(r.praxe_zac);
    if (!zacatek.isValid())
        return 0;
    // Both end days count, hence the + 1: from 1 March to 30 June is 121 + 1 = 122 days. A start
    // after the end can make the result negative, which becomes 0.
    const qint64 dny = zacatek.daysTo(konec) + 1;
    return dny < 0 ? 0 : qint32(dny);
}

} // namespace

// m_sestavy is kept as a plain pointer and may be null; the methods that use it test it first and
// then work without data.
CBoSestPraxe::CBoSestPraxe(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
}

int CBoSestPraxe::BuildPages()
{
    // Pages of an earlier build are removed first, so that building again does not append to them.
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    std::vector<CAoPraxeRadek> radky;
    if (m_sestavy)
        CDBSestavyPraxe(*m_sestavy).LoadPraxe(radky);
    // An employee id of 0 selects all employees.
    const qint32 jen = Param().subjekt_id;
    // Only neighbouring rows are compared, so one page per relation depends on the rows arriving
    // grouped. The pointer refers into radky, which must not change during the loop.
    const CAoPraxeRadek* predchozi = nullptr;
    for (const CAoPraxeRadek& r : radky) {
        if (jen != 0 && r.pracovnik_id != jen)
            continue;
        // A page per relation; the rows come by sort text, employee, relation and order.
        if (!predchozi || predchozi->pracovnik_id != r.pracovnik_id ||
            predchozi->pomer_id != r.pomer_id)
            m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1,
                                 {r.pracovnik_id, r.pomer_id, 0}, {0, 0, 0}, 0);
        predchozi = &r;
    }
    return static_cast<int>(m_definice.PocetStran());
}

// The common header is drawn before m_left is shifted by 70, so the shift affects only the
// report's own content.
void CBoSestPraxe::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info);
    info.m_left -= 70;
    KreslitTiskStranu(info, [this](CAoSestStrana& s) {
        kresliZahlavi(s);
        buildPomer(s);
    });
}

// Text 6349 appears twice because the elapsed and the credited days have the same three columns,
// ending at 1110 to 1280 and at 1560 to 1730.
void CBoSestPraxe::kresliZahlavi(CAoSestStrana& s) const
{
    s.SetFont(kPraxeFontZahlavi);
    s.TextLeft(kPraxeX + 1040, kPraxeY - 300, LoadText(6346));
    s.TextLeft(kPraxeX + 1440, kPraxeY - 300, LoadText(6347));
    s.TextLeft(kPraxeX + 50, kPraxeY - 325, LoadText(6348));
    s.TextLeft(kPraxeX + 1000, kPraxeY - 340, LoadText(6349));
    s.TextLeft(kPraxeX + 1450, kPraxeY - 340, LoadText(6349));
    s.Line(kPraxeX, kPraxeY - 390, kPraxeSirka, 0, 1);
    s.TextLeft(kPraxeX, kPraxeY - 75, LoadText(6350));
    s.TextLeft(kPraxeX + 300, kPraxeY - 75, LoadText(6351));
    s.TextLeft(kPraxeX + 750, kPraxeY - 75, LoadText(6352));
}

// The key's first two values are those BuildPages passed to AddStrana. Elapsed days are computed
// from the dates, credited days are taken from the stored delka_dny.
void CBoSestPraxe::buildPomer(CAoSestStrana& s)
{
    const qint32 pracovnik = s.m_klic1[0];
    const qint32 pomer = s.m_klic1[1];
    int y = kPraxeY - 420;
    qint32 celkem = 0;
    qint32 zapocteno = 0;
    // The map keeps the codes in ascending order, which is the order of the recapitulation.
    std::map<qint16, qint32> druhy;
    const CAoPraxeRadek* posledni = nullptr;
    const CBoMesicKontext* kontext = FindKontext();
    const CAoObdobi obdobiVUziti = kontext ? kontext->GetObdobi() : CAoObdobi();
    // The relation's rows as the table holds them when the page is drawn, in their order.
    std::vector<CAoPraxeRadek> radky;
    if (m_sestavy)
        CDBSestavyPraxe(*m_sestavy).ReadPPomerPraxe(pracovnik, quint16(pomer), radky);
    for (const CAoPraxeRadek& r : radky) {
        const qint32 dny = praxeDny(r, obdobiVUziti);
        kresliRadek(s, y, r, dny);
        y -= kPraxeRadek;
        celkem += dny;
        zapocteno += r.delka_dny;
        druhy[r.kraceni_kod] = qint16(druhy[r.kraceni_kod] + r.delka_dny);
        posledni = &r;
    }
    // Without rows the page keeps just its fixed headings.
    if (!posledni)
        return;
    // The education reduction of the relation's last record.
    const qint32 kraceni = posledni->kratit_vzdel;
    // The reduction is in years of 365 days: 1000 credited days less 2 years leave 270. It is not
    // taken off the sums in druhy, so the recapitulation shows the days before the reduction.
    zapocteno -= 365 * kraceni;
    if (kraceni != 0) {
        s.SetFont(kPraxeFont);
        s.TextLeft(kPraxeX + 5, y, LoadText(6353));
        s.TextRight(kPraxeX + 1560, y, QString::number(-365 * kraceni));
        s.TextRight(kPraxeX + 1640, y, QString::number(-kraceni));
        s.TextRight(kPraxeX + 1730, y, QStringLiteral("0"));
        y -= kPraxeRadek;
    }
    // kresliCelkem takes y by reference and moves it down; when the totals are skipped, the
    // recapitulation follows directly after the rows.
    if (celkem > 0 || zapocteno > 0)
        kresliCelkem(s, y, celkem, zapocteno);
    kresliRekapitulaci(s, y, druhy);
    kresliHlavicku(s, *posledni, zapocteno);
}

QString CBoSestPraxe::textDruhu(qint16 kod) const
{
    CDaoZulpasDataFirma* data = m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    if (!data)
        return {};
    const QString text = data->GetUzivCiselnikText(m_sestavy->GetFirmaId(), quint16(kod));
    // The part before the first hyphen is the short name that gets printed; a text without a
    // hyphen yields an empty one.
    const qsizetype pomlcka = text.indexOf(QLatin1Char('-'));
    return pomlcka < 0 ? QString() : text.left(pomlcka);
}

void CBoSestPraxe::kresliRadek(CAoSestStrana& s, int y, const CAoPraxeRadek& r, qint32 dny) const
{
    s.SetFont(kPraxeFont);
    s.TextLeft(kPraxeX + 5, y, praxeDatum(r.praxe_zac));
    s.TextLeft(kPraxeX + 175, y, QStringLiteral(" - "));
    s.TextLeft(kPraxeX + 210, y, praxeDatum(r.praxe_kon));
    s.TextLeft(kPraxeX + 430, y, textDruhu(r.kraceni_kod));
    praxeRokyDny(s, 1110, 1190, 1280, y, dny);
    praxeRokyDny(s, 1560, 1640, 1730, y, r.delka_dny);
}

void CBoSestPraxe::kresliCelkem(CAoSestStrana& s, int& y, qint32 dny, qint32 zapocteno) const
{
    s.SetFont(kPraxeFont);
    s.Line(kPraxeX, y, kPraxeSirka, 0, 1);
    y -= 20;
    s.TextLeft(kPraxeX + 5, y, LoadText(6354));
    praxeRokyDny(s, 1110, 1190, 1280, y, dny);
    praxeRokyDny(s, 1560, 1640, 1730, y, zapocteno);
    y -= 55;
}

void CBoSestPraxe::kresliRekapitulaci(CAoSestStrana& s, int y,
                                      const std::map<qint16, qint32>& druhy) const
{
    s.SetFont(kPraxeFont);
    s.Line(kPraxeX, y, kPraxeSirka, 0, 1005);
    y -= 20;
    s.TextLeft(kPraxeX + 5, y, LoadText(6355));
    s.TextLeft(kPraxeX + 500, y, LoadText(6349));
    y -= 55;
    s.Line(kPraxeX, y, 765, 0, 1);
    y -= 20;
    for (const auto& [kod, dny] : druhy) {
        // A code whose days add up to zero takes no line.
        if (dny == 0)
            continue;
        s.TextLeft(kPraxeX + 5, y, textDruhu(kod));
        praxeRokyDny(s, 600, 680, 760, y, dny);
        y -= kPraxeRadek;
    }
}

void CBoSestPraxe::kresliHlavicku(CAoSestStrana& s, const CAoPraxeRadek& r, qint32 zapocteno) const
{
    // uplne_jmeno holds the heading's parts separated by line breaks, and they are found by
    // position, 0 to 6.
    const auto cast = [&r](int i) { return GetSubString(r.uplne_jmeno, i, QLatin1Char('\n')); };
    s.SetFont(kPraxeFontTucne);
    s.TextLeft(kPraxeX, kPraxeY + 9, cast(0), 180);
    s.TextLeft(kPraxeX + 200, kPraxeY + 9, cast(1), 500);
    s.TextLeft(kPraxeX + 750, kPraxeY + 9, cast(2), 700);
    s.TextRight(kPraxeX + kPraxeSirka, kPraxeY + 9, cast(3), 300);
    s.SetFont(kPraxeFont);
    s.TextLeft(kPraxeX + 20, kPraxeY - 119, cast(4) + QStringLiteral(" / ") + cast(5));
    // These are the credited days after the education reduction, as years and remaining days.
    s.TextLeft(kPraxeX + 305, kPraxeY - 119,
               QString::number(zapocteno / 365) + QStringLiteral(" / ") +
                   QString::number(zapocteno % 365));
    s.TextLeft(kPraxeX + 750, kPraxeY - 119, cast(6));
}

void RegisterSestavyPraxe(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    // The lambda copies the pointer, not the object, so sestavy has to live as long as the factory
    // can create this report.
    tovarna.Registrovat(QStringLiteral("CBoSestPraxe"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestPraxe>(kod, sestavy, param);
                        });
}

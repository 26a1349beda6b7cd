/*
 * Prints yearly, quarterly and monthly income documents for employees, one to three on a page. The
 * base class packs employee ids into page keys, stores the number of documents as the page's
 * variant and places them by it. The DrawDoklad of each derived class reads its employee's rows,
 * works out the amounts and draws the document between the shared DrawHlava and DrawPaticka.
 * Document positions are offsets from x0 and y0, so one drawing routine serves every place on the
 * page. Units are tenths of a millimetre and y falls down the page.
 */
#include "reports/CBoSestPotvDavSSP.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/RodneCislo.h"
#include "common/TextUtils.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/FormDrawing.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavyPotvrz.h"

#include <QPoint>
#include <QSize>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr int kSspLegenda = 6;
// The room of the legend's texts: from 9 mm into the document to a millimetre inside its width.
constexpr int kSspLegendaMisto = 1900 - 90 - 10;
constexpr int kSsp8 = 8;
constexpr int kSsp9 = 9;
constexpr int kSspTitul = 268;
constexpr int kSspPodtitul = 265;
constexpr int kSspCislo = 264;

QString sspText(const char* text)
{
    return QString::fromUtf8(text);
}

// Takes two corners, while Box wants a width and a height. As y falls down the page, the height is
// y1 - y2: -260 and -360 give 100, so y1 must be the upper edge.
void sspRam(CAoSestStrana& s, int x1, int y1, int x2, int y2, int styl)
{
    s.Box(x1, y1, x2 - x1, y1 - y2, styl);
}

// TextCenter expects the middle of the column, so x is the left edge here: a column at 440 that is
// 110 wide is centred on 495.
void sspStred(CAoSestStrana& s, int x, int sirka, int y, const QString& text)
{
    s.TextCenter(x + sirka / 2, y, text, sirka, 0);
}

// A date the document shows: neither null nor the zero date 0.0 (30 December 1899), which a
// cleared row holds and which prints as empty too.
bool sspDatum(const COleDateTime& d)
{
    return d.IsValidDate() && d.GetValue() != 0.0;
}

// "d/m" of a date, "0/0" for an empty one.
QString sspDenMesic(const COleDateTime& d)
{
    const bool platne = sspDatum(d);
    return QStringLiteral("%1/%2").arg(platne ? d.GetDay() : 0).arg(platne ? d.GetMonth() : 0);
}

// Gives 0 for a date that sspDatum rejects, in line with the "0/0" of sspDenMesic.
int sspRok(const COleDateTime& d)
{
    return sspDatum(d) ? d.GetYear() : 0;
}

// The amount table of the yearly and quarterly documents: frame, headers, lines, the span and
// the code rows.
struct SspTabulka
{
    // Offsets from the document's y0, hence negative, for the top and the bottom of the frame.
    int horni;
    int dolni;
    // The separators between the code rows, one fewer than there are codes. They must match the
    // rows that sspTabulka prints from horni - 70 in steps of 50: with a top of -530 the codes
    // stand at -600, -650, -700 and -750, and the separators at -640, -690 and -740.
    std::vector<int> radky;
    // The height of the one line with the span's dates, about the middle of the code rows.
    int mezi;
};

// Fills the right part of the document, from 1090 to 1900. The number of rows comes from `kody`,
// but the frame does not grow with it, so `t` and `kody` have to be changed together.
void sspTabulka(CAoSestStrana& s, int x0, int y0, const SspTabulka& t, const CAoPotvDavSSPRadek& r,
                const std::vector<std::pair<const char*, qint64>>& kody)
{
    sspRam(s, x0 + 1090, y0 + t.horni, x0 + 1900, y0 + t.dolni, 4);
    s.SetFont(kSsp8);
    const int hlavicka = y0 + t.horni - 10;
    sspStred(s, x0 + 1090, 150, hlavicka, sspText("Od"));
    sspStred(s, x0 + 1240, 150, hlavicka, sspText("Do"));
    sspStred(s, x0 + 1390, 110, hlavicka, sspText("Kód"));
    sspStred(s, x0 + 1500, 400, hlavicka, sspText("Příjem v ČR [Kč]"));
    s.Line(x0 + 1090, y0 + t.horni - 60, 810, 0, 1);
    // Column rules run the full height of the frame. Their length is top minus bottom, a positive
    // number that Line draws downwards.
    for (const int x : {1240, 1390, 1500})
        s.Line(x0 + x, y0 + t.horni, 0, t.horni - t.dolni, 1);
    // The separators begin at 1390, leaving the two date columns as one tall cell, because the
    // span holds for all the codes.
    for (const int y : t.radky)
        s.Line(x0 + 1390, y0 + y, 510, 0, 1);
    sspStred(s, x0 + 1090, 150, y0 + t.mezi, sspDenMesic(r.dateOd));
    sspStred(s, x0 + 1240, 150, y0 + t.mezi, sspDenMesic(r.dateDo));
    // The first row starts 10 below the header's rule, which lies 60 under the top.
    int y = y0 + t.horni - 70;
    for (const auto& [kod, castka] : kody) {
        sspStred(s, x0 + 1390, 110, y, QString::fromLatin1(kod));
        s.TextRight(x0 + 1850, y, FormatCastka(castka));
        y -= 50;
    }
}

} // namespace

CBoSestPotvDavSSP::CBoSestPotvDavSSP(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                                     bool mesicni)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    // The list parameter is split at newlines; this layout choice and the date printed by
    // DrawPaticka are separate fields of it.
    const qint32 hodnota =
        GetSubStringLong(Param().lst_param, 0, QLatin1Char('\n'), mesicni ? 1 : 2);
    // A choice of 0 means the most documents a page: two monthly ones, or three of the others,
    // where 1 means two. Other values give one. The result is thus 1 to 3, which BuildPages relies
    // on: 0 would keep its loop from advancing and more than 3 would overrun the page key.
    if (mesicni)
        m_naStranu = hodnota == 0 ? 2 : 1;
    else
        m_naStranu = hodnota == 0 ? 3 : hodnota == 1 ? 2 : 1;
}

int CBoSestPotvDavSSP::BuildPages()
{
    // Starts from an empty list, so that calling again replaces the pages instead of adding to
    // them.
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    if (!m_sestavy)
        return 0;
    std::vector<qint32> pracovnici;
    CDBSestavyPotvrz(*m_sestavy).LoadPotvDavSSPPracovnici(kod(), pracovnici);
    const std::size_t k = std::size_t(m_naStranu);
    // Steps through the employees one page at a time. Seven employees at three a page give three
    // pages with 3, 3 and 1 documents; on the last one the two unused key slots stay 0.
    for (std::size_t i = 0; i < pracovnici.size(); i += k) {
        CAoSestStrana::Klic klic{0, 0, 0};
        for (std::size_t j = 0; j < k && i + j < pracovnici.size(); ++j)
            klic[j] = pracovnici[i + j];
        // The last argument is the true number of documents on this page, which DrawPage reads
        // back as m_varianta. It cannot be told from the key's zeros alone.
        m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1, klic, {0, 0, 0},
                             static_cast<int>(std::min(k, pracovnici.size() - i)));
    }
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestPotvDavSSP::DrawPage(CAoTiskInfo& info)
{
    info.m_left = Param().GetPosunX();
    info.m_right = info.m_left + 1950;
    info.m_top = Param().GetPosunY() - 45;
    info.m_bottom = Param().GetPosunY() - 2750;
    KreslitTiskStranu(info, [this](CAoSestStrana& s) {
        // Cleared once for the page, as the DrawDoklad calls below add to what is already there.
        s.ClearPrvky();
        // The layout follows the documents on this page, not m_naStranu. A last page with two
        // documents left over from a setting of three is therefore spaced like a page of two.
        const int pocet = s.m_varianta;
        if (pocet >= 3) {
            // Three documents lie 950 apart, and the dividing rules at -905 and -1855 run 25 above
            // the next one's top.
            DrawDoklad(s, 55, 20, s.m_klic1[0]);
            DrawDoklad(s, 55, -930, s.m_klic1[1]);
            DrawDoklad(s, 55, -1880, s.m_klic1[2]);
            s.Line(55, -905, 1900, 0, 1);
            s.Line(55, -1855, 1900, 0, 1);
        } else if (pocet >= 2) {
            // Two documents have 1500 each, which leaves room for the monthly table that grows
            // with its rows.
            DrawDoklad(s, 55, 20, s.m_klic1[0]);
            DrawDoklad(s, 55, -1480, s.m_klic1[1]);
            s.Line(55, -1380, 1900, 0, 1);
        } else if (pocet == 1) {
            DrawDoklad(s, 55, 20, s.m_klic1[0]);
        }
    });
}

void CBoSestPotvDavSSP::DrawHlava(
    CAoSestStrana& s, int x0, int y0, const char* titul, const char* podtitul,
    const CAoPotvDavSSPRadek& r, const std::vector<std::pair<const char*, const char*>>& kody) const
{
    // Titles are centred over the full width of 1900, while the employer's block below shares
    // their height at the left edge. Each font is set just before its text, since TextLeft and
    // TextCenter use the current one.
    s.SetFont(kSspTitul);
    sspStred(s, x0, 1900, y0 - 50, sspText(titul));
    s.SetFont(kSspPodtitul);
    sspStred(s, x0, 1900, y0 - 100, sspText(podtitul));
    s.SetFont(kSsp8);
    // Without an employer the block is left out and the rest keeps its place, because the offsets
    // are fixed.
    if (const CAoOrganAdresa* firma = GetZamestnavatel()) {
        const QString blok = firma->adresa.FormatBlok();
        s.TextLeft(x0, y0, firma->organizace.GetNazev());
        // The first three lines of the address go to -50, -100 and -150, leaving -200 for the
        // identification number whatever the address holds.
        for (int i = 0; i < 3; ++i)
            s.TextLeft(x0, y0 - 50 * (i + 1), GetSubString(blok, i, QLatin1Char('\n')));
        s.TextLeft(x0, y0 - 200, sspText("IČ: ") + firma->organizace.ico_kod);
    }
    sspRam(s, x0, y0 - 260, x0 + 1900, y0 - 360, 4);
    // Cells of the two rows, as left, top and right offsets. A cell is 50 high, so the tops -260
    // and -310 fill the outer frame down to -360.
    const struct
    {
        int x1, y1, x2;
        const char* popis;
    } bunky[] = {{0, -260, 800, "Příjmení:"},
                 {800, -260, 1500, "Jméno:"},
                 {1500, -260, 1900, "Titul:"},
                 {0, -310, 800, "Rodné příjmení:"},
                 {800, -310, 1900, "Rodné číslo:"}};
    for (const auto& b : bunky) {
        sspRam(s, x0 + b.x1, y0 + b.y1, x0 + b.x2, y0 + b.y1 - 50, 2);
        s.TextLeft(x0 + b.x1 + 10, y0 + b.y1 - 10, sspText(b.popis));
    }
    // The values are placed by hand to clear the captions, 10 below the top of their cell like the
    // captions themselves. Moving a cell means moving its value here as well.
    s.TextLeft(x0 + 250, y0 - 270, r.prijmeni);
    s.TextLeft(x0 + 1000, y0 - 270, r.jmeno);
    s.TextLeft(x0 + 1600, y0 - 270, r.titul);
    s.TextLeft(x0 + 250, y0 - 320, r.rod_prijm);
    s.TextLeft(x0 + 1000, y0 - 320, GetRodneCisloText(r.rodne_cislo, false));
    // One face and size for the whole legend: the form's 6 points, narrower or smaller (down to
    // 5 points) where a line would run out of the document.
    QStringList radky;
    // Texts are split first because the width that counts is that of a printed line; a two-line
    // text measured whole would force a needlessly small font.
    for (const auto& k : kody)
        radky << sspText(k.second).split(u'\n');
    const quint16 pismo = FontDoMista(m_print, kSspLegenda, radky, kSspLegendaMisto, 5);
    // The codes end before their texts 9 mm in.
    QStringList nazvy;
    for (const auto& k : kody)
        nazvy << sspText(k.first);
    // The codes get a fitting of their own, in 85 units, so that long texts do not shrink them.
    const quint16 pismoKodu = FontDoMista(m_print, kSspLegenda, nazvy, 90 - 5, 5);
    // The first entry has 60 units, two lines at the step of 30, and the following ones 30. Only
    // the first text may therefore have a line break. There are four places, and the loop's bound
    // drops further entries instead of reading past the array.
    const int y[] = {-370, -430, -460, -490};
    for (std::size_t i = 0; i < std::min(kody.size(), std::size(y)); ++i) {
        // Set again in each round, since the text of the entry before was drawn in the other font.
        s.SetFont(pismoKodu);
        s.TextLeft(x0, y0 + y[i], sspText(kody[i].first));
        DrawTextLinesLeft(s, QPoint(x0 + 90, y0 + y[i]), sspText(kody[i].second), pismo, 0, 30);
    }
}

// Closes a document with who settled it, a telephone and a date; the caller passes y because the
// tables above differ in height.
void CBoSestPotvDavSSP::DrawPaticka(CAoSestStrana& s, int x0, int y) const
{
    s.SetFont(kSsp8);
    s.TextLeft(x0, y, sspText("Zúčtování provedl:"));
    const Kontakt& k = GetKontakt();
    s.TextLeft(x0 + 250, y, k.celeJmeno);
    s.TextLeft(x0 + 800, y, sspText("Telefon:"));
    s.TextLeft(x0 + 950, y, k.telefon);
    s.TextRight(x0 + 1750, y, sspText("Datum:"));
    // A date given in the parameter is printed as the text it is, without parsing; the print time
    // stands in when the field is empty.
    QString datum = GetSubString(Param().lst_param, 1, QLatin1Char('\n'));
    if (datum.isEmpty())
        datum = FormatDatum(GetCasTisku());
    // The date a millimetre clear of its caption, narrower or smaller where it must.
    s.SetFont(FontDoMista(m_print, kSsp8, {datum}, 1900 - 1750 - 10));
    s.TextRight(x0 + 1900, y, datum);
    // The date may have used a fitted font, so the 8 points are put back for what follows.
    s.SetFont(kSsp8);
}

void CBoSestPotvDavSSPRoky::DrawDoklad(CAoSestStrana& s, int x0, int y0, qint32 pracovnik) const
{
    // Stays a default row when there is no data source; the document is then drawn from that
    // instead of being left out. One row covers the whole year.
    CAoPotvDavSSPRadek r;
    if (m_sestavy)
        CDBSestavyPotvrz(*m_sestavy).LoadPotvDavSSPFirst(pracovnik, kod(), r);
    s.SetFont(kSsp9);
    DrawHlava(s, x0, y0, "Doklad o výši ročního příjmu", "Příloha k žádosti o přídavek na dítě", r,
              {{"- Kód a1:",
                "Příjmy ze závislé činnosti a funkční požitky uvedené v § 6 odst. 1 a 10 zákona o "
                "daních z příjmů s výjimkou částky, která se považuje za příjem z důvodu "
                "bezplatného používání\nmotorového vozidla pro služební i soukromé účely podle § 6 "
                "zákona o daních z příjmů."},
               {"- Kód   b:", "Dávky nemocenského pojištění (péče) vyplacené zaměstnavatelem."},
               {"- Kód ap:",
                "Úhrn pojistného, které je povinen platit zaměstnanec sám za sebe z příjmů ze "
                "závislé činnosti a funkčních požitků, které byly zahrnuty do daňového "
                "přiznání."},
               {"- Kód am:",
                "Částka, která se považuje za příjem z důvodu bezplatného používání motorového "
                "vozidla pro služební i soukromé účely podle § 6 odst. 6 zákona o daních z "
                "příjmů."}});
    s.SetFont(kSsp8);
    s.TextLeft(x0, y0 - 640, sspText("Kalendářní rok:"));
    SestRect rc;
    // The year is that of the start of the row's span.
    DrawSestCell(s, SetSestRect(rc, x0 + 250, y0 - 630, x0 + 550, y0 - 680), -3, 0, -10,
                 LongToString(sspRok(r.dateOd)), kSspCislo, {}, 4, 0, 0, false);
    // The first operand is widened so that the whole sum runs in 64 bits. Income of 300000,
    // compensation 5000 and sickness pay 2000, less 20000 insurance and 30000 tax, gives 257000.
    // Sickness pay is counted in here because this document has no row "ab" for it; the vehicle
    // amount is left out as it has its own row "am".
    const qint64 a1 = qint64(r.zdanit_prij_zavcin) + r.nahrada_mzdy + r.prij_pracnesch -
                      r.odpocet_soczab - r.odpocet_dane_zprijmu;
    // Four codes need a frame from -530 to -790; the footer follows 20 below it.
    sspTabulka(
        s, x0, y0, {-530, -790, {-640, -690, -740}, -675}, r,
        {{"a1", a1}, {"b", r.davky_nempoj}, {"ap", r.odpocet_soczab}, {"am", r.prij_uziv_vozidla}});
    DrawPaticka(s, x0, y0 - 810);
}

// Built like the yearly document, from a single row, but with three codes and so a shorter table
// that also starts higher.
void CBoSestPotvDavSSPCtvrt::DrawDoklad(CAoSestStrana& s, int x0, int y0, qint32 pracovnik) const
{
    CAoPotvDavSSPRadek r;
    if (m_sestavy)
        CDBSestavyPotvrz(*m_sestavy).LoadPotvDavSSPFirst(pracovnik, kod(), r);
    s.SetFont(kSsp9);
    DrawHlava(
        s, x0, y0, "Doklad o výši čtvrtletního příjmu",
        "Příloha k žádosti o dávky sociální příplatek a příspěvek na bydlení", r,
        {{"- Kód a1:",
          "Příjmy ze závislé činnosti a funkční požitky uvedené v § 6 odst. 1 a 10 zákona o "
          "daních z příjmů včetně náhrady podle § 129 odst. 3 zákoníku práce s výjimkou "
          "částky, která se považuje za\npříjem z důvodu bezplatného používání motorového "
          "vozidla pro služební i soukromé účely podle § 6 zákona o daních z příjmů."},
         {"- Kód ab:", "Příjmy získané z náhrady mzdy za dobu prvních 14 dnů dočasné pracovní "
                       "neschopnosti (karantény) podle § 192 odst. 2. zákoníku práce."},
         {"- Kód   b:", "Dávky nemocenského pojištění (péče) vyplacené zaměstnavatelem."}});
    s.SetFont(kSsp8);
    s.TextLeft(x0, y0 - 585, sspText("Kalendářní čtvrtletí:"));
    SestRect rc;
    // Quarter 2 of a span starting in 2009 reads "2. čtvrtletí 2009".
    DrawSestCell(s, SetSestRect(rc, x0 + 300, y0 - 575, x0 + 600, y0 - 625), -3, 0, -10,
                 QStringLiteral("%1. čtvrtletí %2").arg(r.ctvrtleti).arg(sspRok(r.dateOd)),
                 kSspCislo, {}, 4, 0, 0, false);
    // Unlike the yearly sum, this one leaves out the sickness pay, which is printed as "ab";
    // adding it here would show it twice. The vehicle amount does not enter this document. Amounts
    // of 90000 and 2000, less 6000 and 9000, give 77000.
    const qint64 a1 =
        qint64(r.zdanit_prij_zavcin) + r.nahrada_mzdy - r.odpocet_soczab - r.odpocet_dane_zprijmu;
    sspTabulka(s, x0, y0, {-500, -710, {-610, -660}, -620}, r,
               {{"a1", a1}, {"ab", r.prij_pracnesch}, {"b", r.davky_nempoj}});
    DrawPaticka(s, x0, y0 - 730);
}

void CBoSestPotvDavSSPMes::DrawDoklad(CAoSestStrana& s, int x0, int y0, qint32 pracovnik) const
{
    // Reads the employee's rows as a list, since this document shows one block for each of them
    // and its height depends on their number.
    std::vector<CAoPotvDavSSPRadek> radky;
    if (m_sestavy)
        CDBSestavyPotvrz(*m_sestavy).LoadPotvDavSSP(pracovnik, kod(), radky);
    // The personal data in the header come from the first row. The test for an empty list is
    // needed because front() on an empty vector is undefined; a default row takes its place.
    const CAoPotvDavSSPRadek prvni = radky.empty() ? CAoPotvDavSSPRadek() : radky.front();
    const int n = static_cast<int>(radky.size());
    s.SetFont(kSsp9);
    DrawHlava(
        s, x0, y0, "Doklad o výši měsíčních příjmů",
        "Příloha k žádosti o dávky pomoci v hmotné nouzi", prvni,
        {{"- Kód a1:",
          "Příjmy ze závislé činnosti a funkční požitky uvedené v § 6 odst. 1 a 10 zákona o "
          "daních z příjmů včetně náhrady podle § 129 odst. 3 zákoníku práce, a to po "
          "odpočtu výdajů vynaložených na\njejich dosažení, zajištění a udržení, po odpočtu "
          "daně z příjmů a pojistného na sociální zabezpečení a příspěvku na státní "
          "politiku zaměstnanosti a pojistného na všeobecné zdravotní pojištění."},
         {"- Kód ab:", "Příjmy získané z náhrady mzdy za dobu prvních 14 dnů dočasné pracovní "
                       "neschopnosti (karantény) podle § 192 odst. 2. zákoníku práce."},
         {"- Kód b1:", "Dávky nemocenského pojištění (péče) vyplacené zaměstnavatelem a "
                       "obdobné příjmy ze zahraničí."}});
    // The frame is 60 for the header plus 150 a row: three rows end at y0 - 1010, and with none
    // just the header is framed.
    sspRam(s, x0, y0 - 500, x0 + 950, y0 - 560 - 150 * n, 4);
    s.SetFont(kSsp8);
    // Left edge and width of the columns; five of 110 and one of 400 fill the 950 of the frame.
    // The rules below repeat the inner edges, so both lists must agree.
    const struct
    {
        int x, w;
        const char* text;
    } sloupce[] = {{0, 110, "Měsíc"}, {110, 110, "Od"},  {220, 110, "Do"},
                   {330, 110, "Rok"}, {440, 110, "Kód"}, {550, 400, "Příjem v ČR [Kč]"}};
    for (const auto& c : sloupce)
        sspStred(s, x0 + c.x, c.w, y0 - 510, sspText(c.text));
    s.Line(x0, y0 - 560, 950, 0, 1);
    for (const int x : {110, 220, 330, 440, 550})
        s.Line(x0 + x, y0 - 500, 0, 60 + 150 * n, 1);
    for (int i = 0; i < n; ++i) {
        const CAoPotvDavSSPRadek& r = radky[std::size_t(i)];
        // The top of this row's block: the first lies at y0 - 560, the second at y0 - 710.
        const int t = y0 - 560 - 150 * i;
        s.Line(x0, t - 150, 950, 0, 1);
        // These two rules split the code and amount columns into three lines of 50, while the
        // columns to the left stay undivided.
        s.Line(x0 + 440, t - 100, 510, 0, 1);
        s.Line(x0 + 440, t - 50, 510, 0, 1);
        CAoObdobi mesic = sspDatum(r.dateOd) ? CAoObdobi::InitFromDatum(r.dateOd) : CAoObdobi();
        // For a row with this value the month shown is the one after the month of dateOd. The
        // shift touches the first column alone; the span and the year column still print the row's
        // own dates.
        if (r.ctvrtleti == 100)
            mesic.Next();
        // Two short lines within a narrow column, the first 35 below the row's top and the second
        // 45 further down.
        const auto dvaRadky = [&](int x, const QString& a, const QString& b) {
            DrawTextLinesCentered(s, QPoint(x0 + x, 0), QSize(110, 0), a + QLatin1Char('\n') + b,
                                  kSsp8, t - 35, 45);
        };
        dvaRadky(0, QString::number(mesic.mesic) + QStringLiteral(" /"),
                 QString::number(mesic.rok));
        // Gives one half of a date, the month when `mesicDne` is true and the day otherwise: 15
        // March comes out as "15." over "3.". A date not shown gives "0." in both places.
        const auto den = [](const COleDateTime& d, bool mesicDne) -> QString {
            const bool platne = sspDatum(d);
            return QString::number(platne ? (mesicDne ? d.GetMonth() : d.GetDay()) : 0) +
                   QLatin1Char('.');
        };
        dvaRadky(110, den(r.dateOd, false), den(r.dateOd, true));
        dvaRadky(220, den(r.dateDo, false), den(r.dateDo, true));
        s.SetFont(kSsp8);
        // A single line at mid-height, so it needs a font set for itself after the two-line
        // columns.
        sspStred(s, x0 + 330, 110, t - 60, QString::number(sspRok(r.dateOd)));
        // Here the vehicle amount is part of the sum, in contrast to the yearly and quarterly
        // documents. Sickness pay is again kept apart as "ab". The cast keeps the sum in 64 bits.
        const qint64 a1 = qint64(r.zdanit_prij_zavcin) + r.prij_uziv_vozidla + r.nahrada_mzdy -
                          r.odpocet_soczab - r.odpocet_dane_zprijmu;
        const std::pair<const char*, qint64> kody[] = {
            {"a1", a1}, {"ab", r.prij_pracnesch}, {"b1", r.davky_nempoj}};
        // Lines at t - 10, t - 60 and t - 110 fall between the rules at t - 50 and t - 100. A
        // further code would need a taller block than 150.
        int y = t - 10;
        for (const auto& [k, castka] : kody) {
            sspStred(s, x0 + 440, 110, y, QString::fromLatin1(k));
            s.TextRight(x0 + 900, y, FormatCastka(castka));
            y -= 50;
        }
    }
    // Follows the frame's bottom at a distance of 20, so the footer moves down with the number of
    // rows: with three it stands at y0 - 1030.
    DrawPaticka(s, x0, y0 - 580 - 150 * n);
}

/*
 * Builds and prints the request for paid tax bonuses, in an annual and a monthly form chosen by
 * `m_rocni`. BuildPages reads one record per key of the report's first month, adds a page for it
 * and writes its values there at once through FillStrana. DrawPage draws the blank form afresh
 * with DrawFormular, which starts with DrawRamec, and prints it before the stored values from the
 * same origin. Form and values meet only through equal coordinates, so a box, label or row moved
 * in one method has to be moved in the other too.
 */
#include "reports/CBoSestZadostBonus.h"

#include "common/CAoObdobi.h"
#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataFirma.h"
#include "reports/CAoSestStrana.h"
#include "reports/FormDrawing.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <QPoint>
#include <algorithm>

namespace {

// The line style of the plain boxes and rules that DrawRamec draws.
constexpr int kZbRamecek = 2;

// The texts of the two requests: the annual top-ups first, the monthly bonuses second.
struct ZbTexty
{
    // The three subtitles are centred lines under the heading, printed by DrawFormular at -510,
    // -570 and -620.
    const char* podtitul1;
    const char* podtitul2;
    const char* podtitul3;
    const char* tabulka;
    // Rows 1 and 3 have labels of two printed lines, the second 35 below the first. Row 2 has no
    // entry here because both forms share its wording.
    const char* radek1[2];
    const char* radek3[2];
    const char* radek4;
    const char* fraze;
    const char* vzor;
    // The dotted leaders are counts of dots, not widths. They were set against the words around
    // them in font 8, so a changed text or font shifts whatever follows the dots on the same line.
    int tecekVeVysi;
    int tecekNedoplatek;
    int tecekSpravce;
    int tecekCastka;
    int tecekPonechat;
};

// The entries are initialised by position and picked with `m_rocni ? 0 : 1`, so a new member of
// ZbTexty needs its value at the same place in both, and the two must not change places.
const ZbTexty kZbTexty[2] = {
    {"podle § 35d odst. 9 zákona o daních z příjmů1)",
     "o poukázání chybějící částky vyplacené plátcem daně poplatníkům na doplatku",
     "na daňovém bonusu z ročního zúčtování záloh a daňového zvýhodnění",
     "Přehled o vyplacených doplatcích na daňovém bonusu",
     {"Celková částka doplatku na daňovém bonusu vyplacená z ročního",
      "zúčtování záloh a daňového zvýhodnění všem oprávněným zaměstnancům"},
     {"Výše částky doplatku na daňovém bonusu z řádku 1",
      "vyplacená z vlastních finančních prostředků plátce"},
     "Datum vyplacení doplatku na daňovém bonusu",
     "doplatku na daňovém bonusu",
     "25 5246 MFin 5246 - vzor č. 4",
     123,
     165,
     102,
     65,
     56},
    {"podle § 35d odst. 5 zákona o daních z příjmů1)",
     "o poukázání chybějící částky vyplacené plátcem daně poplatníkům",
     "na měsíčních daňových bonusech",
     "Přehled o vyplacených měsíčních daňových bonusech",
     {"Celková částka měsíčního daňového bonusu vyplacená",
      "za kalendářní měsíc všem oprávněným zaměstnancům"},
     {"Výše částky měsíčního daňového bonusu z ř. 1",
      "vyplacená z vlastních finančních prostředků"},
     "Datum vyplacení daňového bonusu",
     "měsíčního daňového bonusu",
     "25 5241 MFin 5241 - vzor č. 4",
     119,
     166,
     99,
     69,
     71},
};

QString zbTecky(int n)
{
    return QString(n, QLatin1Char('.'));
}

// The table holds plain `char` texts with Czech letters; they have to be decoded as UTF-8 to come
// out right.
QString zbText(const char* text)
{
    return QString::fromUtf8(text);
}

// DrawRamec draws the signature block from this rectangle and FillStrana fills it from the same
// one, so both move together.
const SestRect& zbPodpis()
{
    static const SestRect r{210, -2140, 1960, -2820};
    return r;
}

} // namespace

CBoSestZadostBonus::CBoSestZadostBonus(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                                       bool rocni)
    : CBoSestDpzVd2(druh, sestavy, param), m_rocni(rocni)
{
}

// Splits the bonus paid into the part covered by the advance tax and the rest, so that `zeZaloh` +
// `zVlastnich` equals `vyplaceno`. A bonus of -1500 with advances of 1000 gives 1500, 1000 and
// 500; with advances of 4000 it gives 1500, 1500 and 0.
CBoSestZadostBonus::Radky CBoSestZadostBonus::SpocitatRadky(qint64 bonus, qint64 zalohy)
{
    Radky r;
    // A paid bonus comes in as a negative amount; zero or a positive one means nothing was paid,
    // and the three rows are then 0.
    r.vyplaceno = std::max<qint64>(0, -bonus);
    const qint64 a = std::max<qint64>(0, zalohy);
    // What is left of the advances once the bonus is taken out, 0 when the bonus uses them up. The
    // difference `a - e` is therefore the smaller of the advances and the bonus. Negative advances
    // count as none, which leaves the whole bonus to the employer's own funds.
    const qint64 e = std::max<qint64>(0, zalohy - r.vyplaceno);
    r.zeZaloh = std::max<qint64>(0, a - e);
    r.zVlastnich = std::max<qint64>(0, r.vyplaceno - r.zeZaloh);
    return r;
}

int CBoSestZadostBonus::BuildPages()
{
    if (!ZacitStavbu({}))
        return 0;
    // The start of the report period alone decides the month; the end of a longer period has no
    // effect here.
    const quint16 kod = MakeObdobiKod(Param().obdobiOd.GetMesic(), Param().obdobiOd.GetRok());
    std::vector<CAoTLong<CDBSestavyDpzv::keyDpzvG>> skupiny;
    CDBSestavyDpzv(*m_sestavy)
        .ReadPocetFuorgVyuctgrMesic(kod, CDBSestavyDpzv::DpzvTabulka::ZadostBonusMR, skupiny);
    for (const auto& g : skupiny) {
        const CDBSestavyDpzv::keyDpzvG klic = g.GetHodnota();
        // The key takes the month code as qint16. FillStrana casts it back to quint16 before
        // decoding, so a code above 32767 survives the round trip.
        CAoZadostBonusMR radek(CDBSestavyDpzv::keyDpzvM(qint16(kod), klic.fuorg_id, klic.vyuctgr));
        CDBSestavyDpzv(*m_sestavy).ReadZadostBonusMR(kod, klic, radek);
        // The last argument is the page variant that DrawPage tests for. `Aktualni()` in the next
        // call means the page just added, so nothing may add another page between the two.
        m_definice.AddStrana(1, klic.fuorg_id, {klic.vyuctgr, 0, 0}, {0, 0, 0}, 1);
        FillStrana(*m_definice.Aktualni(), klic.fuorg_id, radek);
    }
    return int(m_definice.PocetStran());
}

// The stored page carries the values alone, so printing it without the form would give bare
// numbers.
void CBoSestZadostBonus::DrawPage(CAoTiskInfo& info)
{
    const CAoSestStrana* strana = TiskStrana(info);
    if (!strana || !m_print || strana->m_varianta != 1)
        return;
    // The request keeps the drawing area the report view set.
    const QPoint o(info.m_left, info.m_top);
    // A local page, drawn again for each printed page and dropped afterwards, which keeps the form
    // out of the stored pages.
    CAoSestStrana formular;
    DrawFormular(formular);
    formular.Print(o, *m_print);
    strana->Print(o, *m_print);
}

void CBoSestZadostBonus::DrawRamec(CAoSestStrana& s) const
{
    const ZbTexty& t = kZbTexty[m_rocni ? 0 : 1];
    SestRect rc;
    // Draws a captioned box from its absolute edges. Downward coordinates are negative, so the
    // height is `tp - b`: -90 and -150 give 60. With `hreben` the box becomes a comb, whose
    // characters FillStrana later writes over the same rectangle.
    const auto box = [&](int l, int tp, int r, int b, const char* popis, int px, int py,
                         bool hreben) {
        SetSestRect(rc, l, tp, r, b);
        if (hreben)
            DpzvHreben(s, rc, QString());
        else
            s.Box(l, tp, r - l, tp - b, kZbRamecek, true);
        s.SetFont(8);
        s.TextLeft(px, py, zbText(popis));
    };
    box(210, -90, 1010, -150, "Finančnímu úřadu v, ve, pro", 210, -50, false);
    box(210, -210, 810, -270, "Daňové identifikační číslo plátce daně", 210, -170, true);
    s.Box(1160, -50, 800, 350, kZbRamecek, true);
    s.SetFont(8);
    s.TextCenter(1560, -360, QStringLiteral("otisk podacího razítka finančního úřadu"), 800, 0);
    s.SetFont(0x118);
    s.TextCenter(1090, -410, QStringLiteral("ŽÁDOST"));
    box(210, -700, 1960, -760, "Plátce daně", 210, -660, true);
    box(210, -820, 1960, -880, "Sídlo  /  Bydliště plátce daně", 210, -780, true);
    s.SetFont(0x10C);
    s.TextCenter(1090, -900, QStringLiteral("Typ žádosti2)"));
    s.Box(840, -940, 100, 60, kZbRamecek, true);
    s.Box(1460, -940, 100, 60, kZbRamecek, true);
    s.SetFont(12);
    s.TextRight(815, -950, QStringLiteral("běžná"));
    s.TextRight(1435, -950, QStringLiteral("dodatečná"));
    s.Box(210, -1060, 1760, 340, kZbRamecek, true);
    s.SetFont(8);
    s.TextLeft(210, -1020, zbText(t.tabulka));
    s.Line(1320, -1060, 0, 340, kZbRamecek);
    // The table runs from -1060 to -1400, so these rules leave a heading of 50, three rows of 70
    // and a last row of 80.
    for (const int y : {-1110, -1180, -1250, -1320})
        s.Line(210, y, 1760, 0, kZbRamecek);
    // The column of row numbers starts under the heading: 290 down from -1110 ends at the table's
    // bottom, -1400.
    s.Line(310, -1110, 0, 290, kZbRamecek);
    s.Box(210, -1990, 1210, 60, kZbRamecek, true);
    s.Box(1460, -1990, 510, 60, kZbRamecek, true);
    s.SetFont(8);
    s.TextLeft(240, -2015, QStringLiteral("žádost sestavil ") + zbTecky(117));
    s.TextLeft(1480, -2015, QStringLiteral("telefon ") + zbTecky(45));
    // The numbers stand level with the row labels of DrawFormular. Rows 1 and 3 start just under
    // their rule because their labels take two lines; the one-line rows 2 and 4 start 20 under it.
    const std::pair<int, const char*> cisla[] = {
        {-1112, "ř. 1"}, {-1200, "ř. 2"}, {-1252, "ř. 3"}, {-1340, "ř. 4"}};
    for (const auto& [y, text] : cisla)
        s.TextCenter(260, y, zbText(text));
    // Three currency marks for four rows, since row 4 holds a date.
    for (const int y : {-1130, -1200, -1270})
        s.TextLeft(1920, y, QStringLiteral("Kč"));
    DrawPodpisProhlaseni(s, zbPodpis(),
                         QStringLiteral("PROHLAŠUJI, ŽE VŠECHNY MNOU UVEDENÉ ÚDAJE V TÉTO ŽÁDOSTI "
                                        "JSOU PRAVDIVÉ A ÚPLNÉ\nA STVRZUJI JE SVÝM PODPISEM 8)"),
                         75, 40);
}

// Adds what differs between the two requests, along with the shared wording of the table and of
// the choices a) to c), to the frame that DrawRamec draws first.
void CBoSestZadostBonus::DrawFormular(CAoSestStrana& s) const
{
    const ZbTexty& t = kZbTexty[m_rocni ? 0 : 1];
    DrawRamec(s);
    s.SetFont(0x10E);
    s.TextCenter(1090, -510, zbText(t.podtitul1));
    s.SetFont(0x10C);
    s.TextCenter(1090, -570, zbText(t.podtitul2));
    s.TextCenter(1090, -620, zbText(t.podtitul3));
    s.SetFont(8);
    // The gaps in these headings are filled by FillStrana: the year at 960 for the annual form,
    // the month name at 560 and the year at 1060 for the monthly one.
    if (m_rocni) {
        s.TextCenter(760, -1065, QStringLiteral("Za zdaňovací období3)"), 1100, 0);
    } else {
        s.TextLeft(230, -1065, QStringLiteral("Za kalendářní měsíc3)"));
        s.TextLeft(960, -1065, QStringLiteral("roku:"));
    }
    s.TextLeft(340, -1112, zbText(t.radek1[0]));
    s.TextLeft(340, -1147, zbText(t.radek1[1]));
    s.TextLeft(340, -1200, QStringLiteral("Z toho uspokojeno z celkového objemu záloh na daň"));
    s.TextLeft(340, -1252, zbText(t.radek3[0]));
    s.TextLeft(340, -1287, zbText(t.radek3[1]));
    s.TextLeft(340, -1340, zbText(t.radek4));
    const QString fraze = zbText(t.fraze);
    s.TextLeft(210, -1430,
               QStringLiteral("a) Žádám o vrácení4) ") + fraze +
                   QStringLiteral(" vyplaceného z vlastních finančních prostředků (částka z řádku "
                                  "3, popř. nižší)"));
    s.TextLeft(245, -1470,
               QStringLiteral("ve výši") + zbTecky(t.tecekVeVysi) +
                   (m_rocni ? QStringLiteral("Kč") : QStringLiteral(" Kč")));
    s.TextLeft(245, -1510, QStringLiteral("\u2013 na adresu5)") + zbTecky(194));
    s.TextLeft(245, -1550,
               QStringLiteral("\u2013 na účet5) vedený u ") + zbTecky(94) +
                   QStringLiteral(" č. účtu ") + zbTecky(75));
    s.TextLeft(270, -1590,
               QStringLiteral("kód banky") + zbTecky(109) + QStringLiteral(" specifický symbol") +
                   zbTecky(59));
    s.TextLeft(210, -1630,
               QStringLiteral("b) Žádám o převedení4) ") + fraze +
                   QStringLiteral(" vyplaceného z vlastních finančních prostředků z řádku 3 "
                                  "(popř. částky nižší):"));
    for (const int y : {-1670, -1750, -1830}) {
        s.TextLeft(245, y,
                   QStringLiteral("\u2013 na úhradu nedoplatku daně6)") +
                       zbTecky(t.tecekNedoplatek));
        s.TextLeft(270, y - 40,
                   QStringLiteral("u správce daně7)") + zbTecky(t.tecekSpravce) +
                       QStringLiteral(" v částce") + zbTecky(t.tecekCastka) + QStringLiteral("Kč"));
    }
    // The sentence goes on in the next call and breaks at a different word in each form: the
    // monthly one carries "povinností" over to the second line. Both calls have to be changed
    // together.
    s.TextLeft(210, -1910,
               QStringLiteral("c) Částku z řádku 3 (popř. částku nižší) ponechejte ve výši") +
                   zbTecky(t.tecekPonechat) +
                   (m_rocni ? QStringLiteral(" Kč na úhradu splatných daňových povinností")
                            : QStringLiteral(" Kč na úhradu splatných daňových")));
    s.TextLeft(245, -1950,
               m_rocni ? QStringLiteral("daně z příjmů fyzických osob ze závislé činnosti a z "
                                        "funkčních požitků")
                       : QStringLiteral("povinností daně z příjmů fyzických osob ze závislé "
                                        "činnosti a z funkčních požitků"));
    s.SetFont(6);
    s.TextLeft(210, -2830, zbText(t.vzor));
}

// Runs while the pages are built, so the amounts and addresses printed are those found at that
// moment.
void CBoSestZadostBonus::FillStrana(CAoSestStrana& s, qint32 urad,
                                    const CAoZadostBonusMR& radek) const
{
    const CAoObdobi obdobi = ObdobiFromKod(quint16(radek.mesic));
    s.SetFont(8);
    if (m_rocni) {
        // The annual request names the year before the report month's: a month in 2010 prints
        // 2009.
        s.TextLeft(960, -1065, QString::number(obdobi.GetRok() - 1));
    } else {
        s.TextLeft(560, -1065, obdobi.FormatNazevMesice(0));
        s.TextLeft(1060, -1065, QString::number(obdobi.GetRok()));
    }
    // One record carries both pairs of amounts; the flag picks the annual or the monthly pair.
    const Radky r = m_rocni ? SpocitatRadky(radek.zal_bonus_r, radek.zal_predb_r)
                            : SpocitatRadky(radek.zal_bonus_m, radek.zal_predb_m);
    s.SetFont(10);
    // The values end at 1870, which leaves room for the "Kč" that DrawRamec puts at 1920.
    s.TextRight(1870, -1125, FormatCastka(r.vyplaceno));
    s.TextRight(1870, -1195, FormatCastka(r.zeZaloh));
    s.TextRight(1870, -1265, FormatCastka(r.zVlastnich));
    s.TextRight(1870, -1335, FormatDatum(radek.zal_dat_vyp));
    SestRect rc;
    // Without the company data the address boxes stay blank, while the amounts, the contact and
    // the signature are still printed.
    if (CDaoZulpasDataFirma* data =
            m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr) {
        DrawTextInRect(s, SetSestRect(rc, 210, -90, 1010, -150), -1, 20,
                       data->GetOrganAdresa(urad).GetMisto(), 10, 0, 0, 0, 0);
        // The employer's own record, unlike the one above, which belongs to the tax office of the
        // page.
        const CAoOrganAdresa& platce = data->GetOrganAdresa(GetOrgFirmy());
        DpzvDoBoxu(s, SetSestRect(rc, 210, -210, 810, -270), FormatDic(platce.organizace.dic));
        DpzvDoBoxu(s, SetSestRect(rc, 210, -700, 1960, -760), platce.organizace.GetNazev());
        DpzvDoBoxu(s, SetSestRect(rc, 210, -820, 1960, -880), platce.adresa.FormatRadek(true));
    }
    QString jmeno;
    QString telefon;
    FormatKontakt(jmeno, telefon, false);
    s.SetFont(8);
    // Contact name and telephone are set 5 higher than the dotted lines that DrawRamec prints at
    // -2015, so they stand on the dots.
    s.TextLeft(460, -2010, jmeno, 1210, 0);
    s.TextCenter(1715, -2010, telefon, 510, 0);
    FillPodpis(s, zbPodpis());
}

/*
 * Builds and prints the sheets listing employees by place of work, in two phases. BuildPages reads
 * the rows of each group and stores pages holding only the values, marked as table or signature
 * sheets. DrawPage later draws the blank form for a table sheet afresh, because its counter needs
 * the final number of pages. Form and values are placed by separate literal coordinates, so moving
 * a box or column in DrawList means moving its counterpart in FillList too.
 */
#include "reports/CBoSestDpzVd2VetaB.h"

#include "common/CAoOrganAdresa.h"
#include "db/CDaoZulpasDataFirma.h"
#include "reports/CAoSestStrana.h"
#include "reports/FormDrawing.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <QPoint>

namespace {

constexpr int kPocZamRamecek = 2;
constexpr int kPocZamSilny = 4;

// A captioned box of the attachment: a rounded frame, its caption 4 mm above it.
void pocZamBox(CAoSestStrana& s, int x, int y, int w, int h, const char* popis)
{
    s.SetFont(8);
    s.TextLeft(x, y + 40, QString::fromUtf8(popis));
    s.Box(x, y, w, h, kPocZamRamecek, true);
}

// A cell's text, cut to the cell so that it never runs into the next one.
void pocZamBunka(CAoSestStrana& s, int l, int t, int r, const QString& text, bool vpravo = false)
{
    if (text.isEmpty())
        return;
    SestRect rc;
    SetSestRect(rc, l, t, r, t - 80);
    // The right-aligned case moves the cell's edge in by 40 and passes offset 0, where the
    // left-aligned one keeps the full cell and passes offset 40.
    if (vpravo)
        DrawTextInRect(s, SetSestRect(rc, l, t, r - 40, t - 80), -2, 0, text, 10, 0, 0, 0, 0);
    else
        DrawTextInRect(s, rc, -1, 40, text, 10, 0, 0, 0, 0);
}

} // namespace

int CBoSestDpzVd2VetaB::BuildPages()
{
    // When the build cannot start, no page is added and the report has zero pages.
    if (!ZacitStavbu({}))
        return 0;
    const quint16 rok = Param().obdobiOd.GetRok();
    std::vector<CAoTLong<CDBSestavyDpzv::keyDpzvG>> skupiny;
    CDBSestavyDpzv(*m_sestavy)
        .ReadPocetFuorgVyuctgrRok(rok, CDBSestavyDpzv::DpzvTabulka::D2VetaB, skupiny);
    for (const auto& s : skupiny) {
        const CDBSestavyDpzv::keyDpzvG klic = s.GetHodnota();
        std::vector<CAoDpzv2VetaB> radky;
        CDBSestavyDpzv(*m_sestavy).ReadDpzv2VetaB(rok, klic, radky);
        // Each pass adds a table sheet and a signature sheet: 40 rows start at 0, 18 and 36 and
        // make six pages. A group without rows adds none.
        for (std::size_t i = 0; i < radky.size(); i += kRadkuListu) {
            m_definice.AddStrana(m_bPortrait, klic.fuorg_id, {klic.vyuctgr, 0, 0}, {0, 0, 0},
                                 kListTabulka);
            // Aktualni() is read right after AddStrana, so the values land on the sheet just
            // added; another add in between would send them elsewhere.
            FillList(*m_definice.Aktualni(), klic.fuorg_id, radky, i);
            m_definice.AddStrana(m_bPortrait, klic.fuorg_id, {klic.vyuctgr, 0, 0}, {0, 0, 0},
                                 kListPodpis);
            DrawPodpisovyList(*m_definice.Aktualni());
        }
    }
    return int(m_definice.PocetStran());
}

void CBoSestDpzVd2VetaB::DrawPage(CAoTiskInfo& info)
{
    // Numbered from 1 within this report, whatever page it starts on in the whole print job. The
    // signature sheets count too, so with two sheets per pass the tables carry 1, 3, 5 and so on.
    const int list = info.m_nCurPage - PrvniStrana() + 1;
    TisknoutSFormularem(info, [&](const CAoSestStrana& strana, QPoint o) {
        CAoSestStrana formular;
        // A signature sheet gets an empty form, since its block was already stored by BuildPages.
        if (strana.m_varianta == kListTabulka)
            DrawList(formular, list, int(m_definice.PocetStran()));
        formular.Print(o, *m_print);
        return true;
    });
}

void CBoSestDpzVd2VetaB::DrawList(CAoSestStrana& s, int list, int listu) const
{
    // The attachment's title ends at 145 mm and the counter at the form's edge: the counter
    // in the narrow face (or smaller) where the device's font would run it into the title.
    s.SetFont(0x10A);
    s.TextRight(1450, -50, QStringLiteral("Příloha č. 1"));
    const QString pocitadlo =
        QStringLiteral(" / list číslo ..%1.. / listů celkem ....%2....").arg(list).arg(listu);
    // The room is the 520 between the title's right edge and the counter's, less a gap of 20.
    s.SetFont(FontDoMista(m_print, 9, {pocitadlo}, 1970 - 1450 - 20));
    s.TextRight(1970, -55, pocitadlo);
    // The two long notes in the narrow face: in the form's own face they run past its edge.
    s.SetFont(0x4108);
    s.TextLeft(210, -105,
               QStringLiteral("Tiskopis je povinnou přílohou tiskopisu \u201eVyúčtování daně z "
                              "příjmů fyzických osob ze závislé činnosti a z funkčních "
                              "požitků\u201d."));
    pocZamBox(s, 210, -225, 800, 60, "Finančnímu úřadu v, ve, pro");
    pocZamBox(s, 210, -345, 600, 60, "Daňové identifikační číslo plátce (DIČ)");
    s.Box(1170, -225, 800, 350, kPocZamRamecek, true);
    s.SetFont(8);
    s.TextCenter(1570, -225 - 310, QStringLiteral("otisk podacího razítka finančního úřadu"), 800,
                 0);
    // The title ends before the reference date at 132 mm: narrow (or smaller) where the
    // device's font makes it longer.
    const QString titul = QStringLiteral("POČET ZAMĚSTNANCŮ");
    s.SetFont(FontDoMista(m_print, 0x118, {titul}, 1320 - 320 - 20));
    s.TextLeft(320, -640, titul);
    s.SetFont(0x110);
    s.TextLeft(
        1320, -665,
        QStringLiteral("ke dni 1. 12. %1").arg(Param().obdobiOd.GetRok(), 4, 10, QLatin1Char('0')));
    s.SetFont(0x10A);
    s.TextCenter(1085, -750,
                 QStringLiteral("(§ 38j odst. 6 zákona č. 586/1992 Sb., o daních z příjmů, ve "
                                "znění pozdějších předpisů)"),
                 1750, 0);
    pocZamBox(s, 210, -880, 1750, 60, "01  Plátce daně");
    pocZamBox(s, 210, -1000, 1750, 60, "02  Sídlo/Bydliště plátce daně");
    // The table: a header of 200 and 18 rows of 80.
    const int l = 210;
    const int t = -1110;
    // The height is 200 + 18 * 80 = 1640, written out here and in the column lines. A change of
    // kRadkuListu also needs these literals and the 17 row lines below changed, or the numbering
    // leaves the frame.
    s.Box(l, t, 1750, 1640, kPocZamSilny, true);
    // Starts 80 in, so that the row-number column keeps an undivided header.
    s.Line(l + 80, t - 40, 1750 - 80, 0, kPocZamRamecek);
    s.Line(l, t - 200, 1750, 0, kPocZamSilny);
    for (const int x : {80, 480, 720, 1130, 1330})
        s.Line(l + x, t, 0, 1640, kPocZamRamecek);
    for (int k = 1; k <= 17; ++k)
        s.Line(l, t - 200 - 80 * k, 1750, 0, kPocZamRamecek);
    s.SetFont(8);
    s.TextLeft(l + 10, t - 80, QStringLiteral("Č. ř."));
    for (int k = 0; k < kRadkuListu; ++k)
        s.TextCenter(l + 40, t - 200 - 80 * k - 30, QStringLiteral("%1.").arg(k + 1), 80, 0);
    struct Sloupec
    {
        int x;
        int sirka;
        const char* cislo;
        const char* popis;
    };
    static const Sloupec sloupce[] = {{80, 400, "03", "Název místa\nvýkonu práce"},
                                      {480, 240, "04", "Počet\nzaměstnanců"},
                                      {720, 400, "05", "Název obce"},
                                      {1130, 200, "06", "Kód obce\n(ZÚJ)"},
                                      {1330, 430, "07", "Název území okresu"}};
    for (const Sloupec& c : sloupce) {
        const QString popis = QString::fromUtf8(c.popis);
        // Column 03 is centred at 210 + 80 + 400 / 2 = 490.
        const int stred = l + c.x + c.sirka / 2;
        s.TextCenter(stred, t - 5, QString::fromLatin1(c.cislo), c.sirka, 0);
        // A one-line caption starts 20 lower than a two-line one, which keeps both near the middle
        // of the header.
        DpzvRadkyNaStred(s, stred, popis, 8, t - 40 - (popis.contains(u'\n') ? 30 : 50), 35);
    }
    s.SetFont(0x4008);
    s.TextLeft(210, -2775,
               QStringLiteral("V případě, že nebude pro Vaše údaje tento tiskopis \u201ePočet "
                              "zaměstnanců\u201d dostačující, vyplňte, prosím, další. "
                              "Nevyplněné řádky proškrtněte."));
    s.SetFont(6);
    s.TextLeft(210, -2820, QStringLiteral("25 5490/1 MFin 5490/1 - vzor č. 9"));
}

void CBoSestDpzVd2VetaB::FillList(CAoSestStrana& s, qint32 urad,
                                  const std::vector<CAoDpzv2VetaB>& radky, std::size_t od) const
{
    CDaoZulpasDataFirma* data = m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    s.SetFont(9);
    SestRect rc;
    // Without the data source the office and payer boxes stay blank, but the rows below are still
    // printed.
    if (data) {
        DrawTextInRect(s, SetSestRect(rc, 210, -225, 1010, -285), -1, 20,
                       data->GetOrganAdresa(urad).GetMisto(), 10, 0, 0, 0, 0);
        const CAoOrganAdresa& platce = data->GetOrganAdresa(GetOrgFirmy());
        // The cuts follow the box widths: 600 over 12 characters and 1750 over 35 both leave 50
        // for each.
        DpzvDoBoxu(s, SetSestRect(rc, 210, -345, 810, -405),
                   FormatDic(platce.organizace.dic).left(12));
        DpzvDoBoxu(s, SetSestRect(rc, 210, -880, 1960, -940),
                   platce.organizace.GetNazev().left(35));
        DpzvDoBoxu(s, SetSestRect(rc, 210, -1000, 1960, -1060),
                   platce.adresa.FormatRadek(true).left(35));
    }
    // The second test ends the last sheet early: with 40 rows and od 36 only four lines are
    // filled.
    for (std::size_t k = 0; k < std::size_t(kRadkuListu) && od + k < radky.size(); ++k) {
        const CAoDpzv2VetaB& r = radky[od + k];
        // -1310 is the table's top at -1110 less the header of 200; the eighteenth row starts at
        // -2670 and ends on the frame's foot at -2750.
        const int t = -1310 - 80 * int(k);
        pocZamBunka(s, 290, t, 690, r.naz_vykonu);
        // A count of zero prints as "0", because the number's text is never empty and so is not
        // skipped.
        pocZamBunka(s, 690, t, 930, QString::number(r.poc_zam), true);
        pocZamBunka(s, 930, t, 1330, r.naz_obce_zuj);
        pocZamBunka(s, 1540, t, 1970, r.naz_zko);
    }
}

void CBoSestDpzVd2VetaB::DrawPodpisovyList(CAoSestStrana& s) const
{
    s.SetFont(9);
    SestRect r;
    // The block is drawn and filled over the same rectangle, and both go into the stored page
    // while the report is being built.
    SetSestRect(r, 90, -225, 1840, -915);
    DrawPodpis(s, r, true);
    FillPodpis(s, r);
}

// The printed pay slips: how the slips stored by a report run are placed on pages, one or two
// on a page, cut into parts where they do not fit, and in which order the employees come.

#include "reports/CBoSestVyplatniListky.h"

#include "PrvkyStrany.h"
#include "VyplatniceFixture.h"
#include "bench/BenchPodlaha.h"
#include "common/CAoSestParam.h"
#include "db/CDaoZulpasDataCasti.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "support/TempFolder.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Listky = CBoSestVyplatniListky;
using Listek = CBoSestVyplatniListky::Listek;
using Cast = CBoSestVyplatniListky::ListekCast;

// Employee, start row, first line, last line, part.
void ocekavat(const Cast& c, qint32 id, int pocatek, int prvni, int posledni, int cast)
{
    EXPECT_EQ(c.pracovnik, id);
    if (id == 0)
        return;
    EXPECT_EQ(c.pocatek, pocatek);
    EXPECT_EQ(c.prvni, prvni);
    EXPECT_EQ(c.posledni, posledni);
    EXPECT_EQ(c.cast, cast);
}

// Two slips a page with the places 1..27 and 30..56.
TEST(CBoSestVyplatniListkyLayout, TwoSlipsShareAPageAndALongSlipGrowsOverItWithTheWholePageOption)
{
    {
        SCOPED_TRACE("two slips of 20 lines: one page, the second from row 30");
        const auto s =
            Listky::LayoutPoDvou({{1, 20, 3, {}}, {2, 20, 3, {}}}, false, 1, 27, 30, 27, true);
        ASSERT_EQ(s.size(), 1u);
        ocekavat(s[0].prvni, 1, 1, 0, 20, 1);
        ocekavat(s[0].druha, 2, 30, 0, 20, 1);
        EXPECT_EQ(s[0].titul, Listky::kBezTitulu);
    }
    {
        SCOPED_TRACE("27 lines fit the first place; 28 grow over the page and stand alone");
        const auto s =
            Listky::LayoutPoDvou({{1, 27, 3, {}}, {2, 28, 3, {}}}, false, 1, 27, 30, 27, true);
        // The 27 lines wait for a second slip; the 28 lines, placed at row 30 with 27 rows, do
        // not fit: the waiting slip is printed alone and the long one moves to the next page,
        // growing from row 1 over the page.
        ASSERT_EQ(s.size(), 2u);
        ocekavat(s[0].prvni, 1, 1, 0, 27, 1);
        ocekavat(s[0].druha, 0, 0, 0, 0, 0);
        ocekavat(s[1].prvni, 2, 1, 0, 28, 1);
        ocekavat(s[1].druha, 0, 0, 0, 0, 0);
    }
    {
        SCOPED_TRACE("70 lines, longer than 56 rows, are never cut");
        const auto s = Listky::LayoutPoDvou({{1, 70, 3, {}}}, false, 1, 27, 30, 27, true);
        ASSERT_EQ(s.size(), 1u);
        ocekavat(s[0].prvni, 1, 1, 0, 70, 1);
    }
}

// Without the whole-page option a slip of 30 lines goes on in the second place: lines 1..27,
// then (with the header of 3 rows kept) lines 28..30, both parts on one page.
TEST(CBoSestVyplatniListkyLayout, WithoutTheWholePageOptionALongSlipContinuesInTheNextPlace)
{
    const auto s = Listky::LayoutPoDvou({{1, 30, 3, {}}}, false, 1, 27, 30, 27, false);
    ASSERT_EQ(s.size(), 1u);
    ocekavat(s[0].prvni, 1, 1, 0, 27, 1);
    ocekavat(s[0].druha, 1, 30, 28, 30, 2);
}

// Grouped, a slip of another group does not share the page: two pages with their groups'
// titles; ungrouped both share one page.
TEST(CBoSestVyplatniListkyLayout, ANewGroupStartsAPage)
{
    const std::vector<Listek> listky = {{1, 10, 3, QStringLiteral("Výroba")},
                                        {2, 10, 3, QStringLiteral("Sklad")}};
    const auto s = Listky::LayoutPoDvou(listky, true, 1, 27, 30, 27, true);
    ASSERT_EQ(s.size(), 2u);
    ocekavat(s[0].prvni, 1, 1, 0, 10, 1);
    ocekavat(s[0].druha, 0, 0, 0, 0, 0);
    EXPECT_EQ(s[0].titul, QStringLiteral("Výroba"));
    ocekavat(s[1].prvni, 2, 1, 0, 10, 1);
    EXPECT_EQ(s[1].titul, QStringLiteral("Sklad"));
    EXPECT_EQ(Listky::LayoutPoDvou(listky, false, 1, 27, 30, 27, true).size(), 1u);
}

// One slip a page from row 1 with 27 rows, header of 3 rows: 60 lines make three pages, the
// continuations keeping room for the repeated header (24 lines each): 0..27, 28..52, 53..60.
TEST(CBoSestVyplatniListkyLayout, OneSlipAPageCutsALongSlipIntoParts)
{
    const auto s = Listky::LayoutJednotlive({{1, 60, 3, {}}, {2, 5, 3, {}}}, false, 1, 27);
    ASSERT_EQ(s.size(), 4u);
    ocekavat(s[0].prvni, 1, 1, 0, 27, 1);
    ocekavat(s[1].prvni, 1, 1, 28, 52, 2);
    ocekavat(s[2].prvni, 1, 1, 53, 60, 3);
    ocekavat(s[3].prvni, 2, 1, 0, 5, 1);
    for (const auto& strana : s)
        ocekavat(strana.druha, 0, 0, 0, 0, 0);
}

class CBoSestVyplatniListkyTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        datumyVyplat();
        // Created out of the order of their names.
        m_cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0});
        m_adamkova = zamestnanec({"Adámková", "Eva", "101", 30000, 3});
    }

    CAoSestParam parametry(const QString& lst, const QString& txt = {})
    {
        CAoSestParam p;
        p.druh = 12;
        p.kod_data = 8;
        p.tridit = 1;
        p.lst_param = lst;
        p.txt_param = txt;
        return p;
    }

    // The parameters of the built-in definition, with `zmena` put in at its line.
    static QString vestavene(int radek = -1, const QString& zmena = {})
    {
        QStringList r =
            QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n0\n0\n1\n27\n30\n27")
                .split(u'\n');
        while (r.size() <= radek)
            r.append(QString());
        if (radek >= 0)
            r[radek] = zmena;
        return r.join(u'\n') + u'\n';
    }

    qint32 m_cerny = 0;
    qint32 m_adamkova = 0;
};

// Both slips of the run on one page in the order of the names, the second from row 30; each
// slip spans its stored lines, and a second drawing of the page reads nothing again.
TEST_F(CBoSestVyplatniListkyTest, TheStoredSlipsArePlacedInTheOrderOfTheNames)
{
    definice(12, 8);
    spustit({12});
    CBoSestVyplatniListky sestava(12, &m_sestavy, parametry(vestavene()));
    ASSERT_EQ(sestava.PreparePages(1), 1);
    const auto& strana = sestava.Strany().at(0);
    EXPECT_EQ(strana.prvni.pracovnik, m_adamkova);
    EXPECT_EQ(strana.prvni.pocatek, 1);
    EXPECT_EQ(strana.druha.pracovnik, m_cerny);
    EXPECT_EQ(strana.druha.pocatek, 30);
    const int radku = value(QStringLiteral("SELECT MAX(radek) - MIN(radek) + 1 FROM "
                                           "ZSEST_VYPL_LISTKY WHERE pracovnik_id=%1")
                                .arg(m_cerny))
                          .toInt();
    EXPECT_EQ(strana.druha.posledni, radku);

    CAoTiskInfo info;
    info.m_nCurPage = 1;
    sestava.DrawPage(info);
    sestava.DrawPage(info);
    EXPECT_EQ(sestava.PocetNacteni(), 1);
    ASSERT_EQ(sestava.ListkyStrany().size(), 2u);
    // Not cut: no part mark on the name line.
    for (const CAoRadkyVL& listek : sestava.ListkyStrany()) {
        for (const CAoRadekVL& r : listek.Radky()) {
            if ((r.typ & 0x3F) == 2) {
                EXPECT_FALSE(r.text.contains(u'/')) << r.text.toStdString();
            }
        }
    }
}

// One slip a page for the employee of the filter alone; the note line and a slip text of two
// lines end the slip: a separator and the note, a separator and the two lines (2 + 3 lines).
TEST_F(CBoSestVyplatniListkyTest, TheEmployeeFilterAndTheTextsAtTheEndOfTheSlip)
{
    definice(12, 8);
    spustit({12});
    QStringList radky = vestavene(17, QStringLiteral("Děkujeme")).split(u'\n');
    radky[12] = QStringLiteral("1");
    CAoSestParam p =
        parametry(radky.join(u'\n'), QStringLiteral("Výplata v pokladně\r\nod 8 do 12 hodin"));
    p.expInfo.m_hodnota = m_cerny;
    CBoSestVyplatniListky sestava(12, &m_sestavy, p);
    ASSERT_EQ(sestava.PreparePages(1), 1);
    const int ulozeno = value(QStringLiteral("SELECT MAX(radek) - MIN(radek) + 1 FROM "
                                             "ZSEST_VYPL_LISTKY WHERE pracovnik_id=%1")
                                  .arg(m_cerny))
                            .toInt();
    EXPECT_EQ(sestava.Strany().at(0).prvni.pracovnik, m_cerny);
    EXPECT_EQ(sestava.Strany().at(0).prvni.posledni, ulozeno + 5);
    CAoTiskInfo info;
    sestava.DrawPage(info);
    ASSERT_EQ(sestava.ListkyStrany().size(), 1u);
    QStringList konec;
    for (const CAoRadekVL& r : sestava.ListkyStrany()[0].Radky())
        if ((r.typ & 0x3F) == 11)
            konec.append(r.text);
    EXPECT_EQ(konec, QStringList({QStringLiteral("Děkujeme"), QStringLiteral("Výplata v pokladně"),
                                  QStringLiteral("od 8 do 12 hodin")}));
}

// The printed slips name the firm beside their title: its organisation's name and seat.
TEST_F(CBoSestVyplatniListkyTest, ThePrintedSlipsNameTheFirm)
{
    firmaSeSidlem();
    definice(12, 8);
    spustit({12});
    CBoSestVyplatniListky sestava(12, &m_sestavy, parametry(vestavene()));
    ASSERT_EQ(sestava.PreparePages(1), 1);
    CAoTiskInfo info;
    info.m_nCurPage = 1;
    sestava.DrawPage(info);
    ASSERT_EQ(sestava.ListkyStrany().size(), 2u);
    for (const CAoRadkyVL& listek : sestava.ListkyStrany())
        EXPECT_EQ(listek.TextFirmy(), QStringLiteral("Firma s.r.o.; Brno, Nádražní 12"));
}

// A slip cut into two parts: both carry their part mark, the continuation keeps the header.
TEST_F(CBoSestVyplatniListkyTest, ASlipInTwoPartsCarriesItsPartMarks)
{
    definice(12, 8);
    spustit({12});
    // One slip a page with 12 rows: the slips are longer and go on on the next page.
    QStringList radky = vestavene(27, QStringLiteral("0")).split(u'\n');
    radky[12] = QStringLiteral("1");
    radky[14] = QStringLiteral("12");
    CAoSestParam p = parametry(radky.join(u'\n'));
    p.expInfo.m_hodnota = m_adamkova;
    CBoSestVyplatniListky sestava(12, &m_sestavy, p);
    const int stran = sestava.PreparePages(1);
    ASSERT_GE(stran, 2);
    for (int n = 1; n <= 2; ++n) {
        CAoTiskInfo info;
        info.m_nCurPage = n;
        sestava.DrawPage(info);
        ASSERT_EQ(sestava.ListkyStrany().size(), 1u);
        QString jmeno;
        bool hlavicka = false;
        for (const CAoRadekVL& r : sestava.ListkyStrany()[0].Radky()) {
            if ((r.typ & 0x3F) == 2)
                jmeno = r.text;
            hlavicka = hlavicka || (r.typ & 0x3F) == 1;
        }
        EXPECT_TRUE(hlavicka);
        EXPECT_TRUE(jmeno.contains(QStringLiteral("%1/%2").arg(n).arg(stran)))
            << jmeno.toStdString();
    }
}

// The window-envelope layout marks both folds of an A4 page at both edges: 1 to 5 mm from the
// left and from 200 mm on to the right edge of the paper, 99 and 198 mm from the top.
TEST_F(CBoSestVyplatniListkyTest, TheEnvelopeLayoutMarksTheFoldsAtBothEdgesOfThePaper)
{
    definice(12, 8);
    spustit({12});
    QStringList radky = vestavene().split(u'\n');
    radky[12] = QStringLiteral("2");
    radky[13] = QStringLiteral("16");
    CBoSestVyplatniListky sestava(12, &m_sestavy, parametry(radky.join(u'\n')));
    ASSERT_EQ(sestava.PreparePages(1), 2);
    // An A4 page, one pixel a tenth of a millimetre.
    QImage image(2100, 2970, QImage::Format_RGB32);
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    image.fill(Qt::white);
    QPainter painter(&image);
    CAoSestavyPrint device(false, 0, false, false);
    device.AttachDC(&painter);
    sestava.SetPrint(&device);
    CAoTiskInfo info{1, 0, 0, 2100, -2970, false};
    sestava.DrawPage(info);
    painter.end();
    // How many pixels of the row band around a fold are dark between x `od` and `do_`.
    const auto tmave = [&image](int y, int od, int do_) {
        int n = 0;
        for (int x = od; x < do_; ++x)
            for (int r = y - 3; r <= y + 3; ++r)
                n += qGray(image.pixel(x, r)) < 128 ? 1 : 0;
        return n;
    };
    for (const int y : {990, 1980}) {
        SCOPED_TRACE(y);
        EXPECT_GT(tmave(y, 15, 45), 25);
        EXPECT_GT(tmave(y, 2005, 2045), 35);
        // On to the edge of the paper, not ending 5 mm after the fold mark's start.
        EXPECT_GT(tmave(y, 2060, 2095), 30);
    }
}

// Not a timed test: the month's pay slips of 10 000 employees (ZULPAS_BENCH_PRACOVNIKU sets
// another number), each entered and computed through the payroll engine and stored by the
// report run, printed two a page into a PDF file as the export prints them, against drawing the
// same pages' texts with the same fonts, at the places the print drew them, straight onto Qt's
// PDF writer; run it by hand with --gtest_also_run_disabled_tests to see the ratio.
TEST_F(CBoSestVyplatniListkyTest, DISABLED_BenchmarkMonthsSlipsToPdfAgainstAPdfWriter)
{
    const int pocet = qEnvironmentVariableIsSet("ZULPAS_BENCH_PRACOVNIKU")
                          ? qEnvironmentVariableIntValue("ZULPAS_BENCH_PRACOVNIKU")
                          : 10000;
    for (int i = 1; i <= pocet; ++i) {
        const QByteArray prijmeni =
            QStringLiteral("Zaměstnanec %1").arg(i, 5, 10, QChar(u'0')).toUtf8();
        const QByteArray cislo = QByteArray::number(1000 + i);
        zamestnanec({prijmeni.constData(), "Jan", cislo.constData(), 20000 + i, 0});
    }
    definice(12, 8);
    spustit({12});

    TempFolder slozka;
    const QString listky = slozka.file(QStringLiteral("listky.pdf"));
    const bench::Stopky stopky;
    CBoSestVyplatniListky sestava(12, &m_sestavy, parametry(vestavene()));
    const int stran = sestava.PreparePages(1);
    prvky::TisknoutPdf(sestava, listky, stran);
    const bench::Cas tisk = bench::zmerit(stopky);
    ASSERT_GE(stran, (pocet + 2 + 1) / 2);

    // The texts the print draws, each with its page, place and font, taken from a second print
    // that tells of them.
    struct Text
    {
        int strana = 0;
        QString text;
        QPointF bod;
        quint16 font = 0;
    };
    std::vector<Text> texty;
    {
        QPdfWriter pdf(slozka.file(QStringLiteral("zaznam.pdf")));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        QPainter painter(&pdf);
        CAoSestavyPrint device(false, 0, true, false);
        device.AttachDC(&painter);
        int strana = 0;
        device.SetZaznamTextu([&](const CAoTistenyText& t) {
            texty.push_back({strana, t.kresleny, t.inkoust.bottomLeft(), device.AktualniFont()});
        });
        sestava.SetPrint(&device);
        for (strana = 0; strana < stran; ++strana) {
            if (strana > 0)
                pdf.newPage();
            CAoTiskInfo info;
            info.m_nCurPage = sestava.PrvniStrana() + strana;
            info.m_pdfExport = true;
            sestava.DrawPage(info);
        }
        sestava.SetPrint(nullptr);
    }
    ASSERT_GT(texty.size(), std::size_t(pocet) * 10);
    const QString primo = slozka.file(QStringLiteral("primo.pdf"));
    const bench::Stopky primoStopky;
    {
        QPdfWriter pdf(primo);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        QPainter painter(&pdf);
        CAoSestavyPrint fonty(false, 0, true, false);
        fonty.AttachDC(&painter);
        // From 0.1 mm to the writer's dots.
        const double naBod = 300.0 / 254.0;
        int strana = 0;
        int font = -1;
        for (const Text& t : texty) {
            for (; strana < t.strana; ++strana)
                pdf.newPage();
            if (t.font != font) {
                font = t.font;
                painter.setFont(fonty.Font(t.font));
            }
            painter.drawText(t.bod * naBod, t.text);
        }
    }
    const bench::Cas zaklad = bench::zmerit(primoStopky);
    bench::vypsatPodlahu("pay slips of the month to PDF",
                         "drawing their pages with Qt's PDF writer", QFileInfo(listky).size(), tisk,
                         zaklad);
    EXPECT_GT(QFileInfo(primo).size(), 0);
}

} // namespace

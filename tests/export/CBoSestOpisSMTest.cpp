// The printed transcripts of the collecting media of a pension fund and of the post office, laid
// out from the collecting-medium writer run without writing, read back from the pages and PDF.

#include "export/text/CBoSestOpisSM.h"

#include "SberneMediumTest.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/PdfStrany.h"
#include "reports/PrvkyStrany.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using prvky::textNa;

constexpr quint16 opisVlevo = 1 << 2;
constexpr quint16 opisVpravo = 3 << 2;

class CBoSestOpisSMTest : public SberneMediumTest
{
protected:
    std::unique_ptr<CBoSestava> vytvor(const CAoSestParam& param, const QString& trida)
    {
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyOpisuSM(tovarna, &m_sestavy, m_slozka.path());
        EXPECT_EQ(tovarna.VyberTridu(250, param), trida);
        return tovarna.CreateSestava(250, param);
    }

    static const std::vector<CAoSestPrvek>& strana(const CBoSestava& s, int k)
    {
        return s.Definice().GetStrana(std::size_t(k - 1)).Prvky();
    }

    QStringList soubory() const
    {
        return QDir(m_slozka.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    // A pension fund's medium with two transfers. Header: the medium's name and the row count,
    // the widest 12 characters; items: the record number (3, right), the payee account (20,
    // left), the amount (12, right) and the variable symbol of transcript width 0, which the
    // file gets and the transcript leaves out; footer: the medium's total.
    void penzijniFond()
    {
        medium(3);
        pole(1, 1, 2, 0, 0, 1, {}, QStringLiteral("Médium"), 10);
        pole(1, 2, 11, 0, 0, 2, {}, QStringLiteral("Počet"), 12);
        pole(2, 1, 51, opisVpravo, 0, 2, {}, QStringLiteral("Č."), 3);
        pole(2, 2, 97, opisVlevo, 0, 1, {}, QStringLiteral("Účet"), 20);
        pole(2, 3, 14, opisVpravo, 0, 2, {}, QStringLiteral("Částka"), 12);
        pole(2, 4, 29, 0, 0, 1, {}, QStringLiteral("VS"), 0);
        pole(3, 1, 60, 0, 0, 2, {}, QStringLiteral("Celkem"), 10);
        dvePlatby();
    }
};

TEST_F(CBoSestOpisSMTest, HeaderTransfersAndSummaryEachBeginAPageOfTheirOwn)
{
    penzijniFond();

    const std::unique_ptr<CBoSestava> s = vytvor(parametry(), QStringLiteral("CBoSestOpisSM"));
    ASSERT_EQ(s->PreparePages(1), 3);
    // Page 1: the header fields from line 3, values at 10 x 12 = 120.
    const auto& p1 = strana(*s, 1);
    EXPECT_EQ(textNa(p1, -1, 0, -50), QStringLiteral("OTISK SBĚRNÉHO MÉDIA - Úvodní  věta"));
    EXPECT_EQ(textNa(p1, -2, 1830, -50), QStringLiteral("STRANA:  1"));
    EXPECT_EQ(textNa(p1, -1, 0, -150), QStringLiteral("Médium"));
    EXPECT_EQ(textNa(p1, -1, 120, -150), QStringLiteral("Penzijní fond"));
    EXPECT_EQ(textNa(p1, -1, 120, -200), QStringLiteral("2"));
    // Page 2: captions on line 3, a transfer a line; columns 30, 200 and 120 wide with 10
    // between: the account from 40, the amount ending at 30 + 10 + 200 + 10 + 120 = 370.
    const auto& p2 = strana(*s, 2);
    EXPECT_EQ(textNa(p2, -1, 0, -50), QStringLiteral("OTISK SBĚRNÉHO MÉDIA - Běžná   věta"));
    EXPECT_EQ(textNa(p2, -1, 40, -150), QStringLiteral("Účet"));
    EXPECT_EQ(textNa(p2, -2, 370, -150), QStringLiteral("Částka"));
    EXPECT_EQ(textNa(p2, -2, 30, -200), QStringLiteral("1"));
    EXPECT_EQ(textNa(p2, -1, 40, -200), QStringLiteral("19-2000145399"));
    EXPECT_EQ(textNa(p2, -2, 370, -200), QStringLiteral("150000"));
    EXPECT_EQ(textNa(p2, -1, 40, -250), QStringLiteral("2000145399"));
    EXPECT_EQ(textNa(p2, -2, 370, -250), QStringLiteral("31000"));
    // The variable symbol of width 0 is not in the transcript: nothing after the amount.
    EXPECT_EQ(textNa(p2, -1, 380, -150), QString());
    // Page 3: the summary from line 3; 1 500 + 310 crowns = 181 000 hundredths.
    const auto& p3 = strana(*s, 3);
    EXPECT_EQ(textNa(p3, -1, 0, -50), QStringLiteral("OTISK SBĚRNÉHO MÉDIA - Sumární věta"));
    EXPECT_EQ(textNa(p3, -1, 0, -150), QStringLiteral("Celkem"));
    EXPECT_EQ(textNa(p3, -1, 120, -150), QStringLiteral("181000"));

    const QStringList pdf = dukaz::PdfStrany(*s, 3);
    for (const char* text : {"OTISK SBĚRNÉHO MÉDIA - Běžná", "Účet", "19-2000145399", "150000"})
        EXPECT_TRUE(pdf[1].contains(dukaz::bez(text))) << text << "\n" << pdf[1].toStdString();
    EXPECT_FALSE(pdf[1].contains(QStringLiteral("VS"))) << pdf[1].toStdString();
    // Nothing was written and the counter stayed.
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_EQ(ulozene().soubor_next, 3);
}

TEST_F(CBoSestOpisSMTest, ASummaryAfterTheHeaderWithoutTransfersStaysOnTheHeadersPage)
{
    medium(4);
    pole(1, 1, 2, 0, 0, 1, {}, QStringLiteral("Médium"), 10);
    pole(3, 1, 11, 0, 0, 2, {}, QStringLiteral("Počet"), 10);
    dvePlatby();
    const std::unique_ptr<CBoSestava> s = vytvor(parametry(), QStringLiteral("CBoSestOpisSM"));
    ASSERT_EQ(s->PreparePages(1), 1);
    const auto& p1 = strana(*s, 1);
    EXPECT_EQ(textNa(p1, -1, 0, -50), QStringLiteral("OTISK SBĚRNÉHO MÉDIA - Úvodní  věta"));
    EXPECT_EQ(textNa(p1, -1, 0, -150), QStringLiteral("Médium"));
    EXPECT_EQ(textNa(p1, -1, 0, -200), QStringLiteral("Počet"));
    EXPECT_EQ(textNa(p1, -1, 100, -200), QStringLiteral("2"));
}

// A column of width 0 in the writer's protocol is drawn where the previous column's gap ends,
// and the next column begins one gap later: "Č." right-aligned ending at 30, "Pozn." left at
// 30 + 10 = 40, "Účet" left at 40 + 0 + 10 = 50.
TEST_F(CBoSestOpisSMTest, AColumnOfWidthZeroIsDrawnAndTakesOnlyTheGap)
{
    medium(3);
    const std::unique_ptr<CBoSestava> s = vytvor(parametry(), QStringLiteral("CBoSestOpisSM"));
    auto& opis = dynamic_cast<CBoSestOpisSM&>(*s);
    ASSERT_EQ(opis.BuildPages({QStringLiteral("2\nČ.\nPozn.\nÚčet\n"),
                               QStringLiteral("2\n3\n0\n20\n"), QStringLiteral("2\n3\n1\n1\n"),
                               QStringLiteral("2\n1\nzáloha\n19-2000145399\n")},
                              0),
              1);
    const auto& p1 = strana(*s, 1);
    EXPECT_EQ(textNa(p1, -2, 30, -150), QStringLiteral("Č."));
    EXPECT_EQ(textNa(p1, -1, 40, -150), QStringLiteral("Pozn."));
    EXPECT_EQ(textNa(p1, -1, 50, -150), QStringLiteral("Účet"));
    EXPECT_EQ(textNa(p1, -2, 30, -200), QStringLiteral("1"));
    EXPECT_EQ(textNa(p1, -1, 40, -200), QStringLiteral("záloha"));
    EXPECT_EQ(textNa(p1, -1, 50, -200), QStringLiteral("19-2000145399"));
}

TEST_F(CBoSestOpisSMTest, ThePostalTranscriptListsTheCoverSheetAndThePayees)
{
    medium(2);
    dvePlatby();
    CAoSestParam param = parametry();
    // Landscape is asked for; the postal transcript stays portrait with 50 lines.
    param.tisknout = 0x0080;
    const std::unique_ptr<CBoSestava> s = vytvor(param, QStringLiteral("CBoSestOpisPosta"));
    ASSERT_EQ(s->PreparePages(1), 2);
    const auto* posta = dynamic_cast<const CBoSestOpisPosta*>(s.get());
    ASSERT_NE(posta, nullptr);
    EXPECT_EQ(posta->GetRadkuNaStranu(), 50);

    // The heading: settled 12 March 2009, handed over two working days later.
    const auto& p1 = strana(*s, 1);
    EXPECT_EQ(textNa(p1, -1, 0, -50), QStringLiteral("OPIS MÉDIA PRO ČESKOU POSTU"));
    EXPECT_EQ(textNa(p1, -2, 900, -50), QStringLiteral("DNE: 16/03/09"));
    EXPECT_EQ(textNa(p1, -1, 1600, -50), QStringLiteral("STRANA:"));
    EXPECT_EQ(textNa(p1, -2, 1830, -50), QStringLiteral("1"));
    // The cover sheet's 19 lines from line 2: label, ":" at 50 mm, value ending at 90 mm.
    EXPECT_EQ(textNa(p1, -1, 0, -100), QStringLiteral("Název VDS"));
    EXPECT_EQ(textNa(p1, -1, 500, -100), QStringLiteral(":"));
    EXPECT_EQ(textNa(p1, -2, 900, -100), QStringLiteral("003PF.TXT"));
    EXPECT_EQ(textNa(p1, -2, 900, -450), QStringLiteral("0042031603"));
    EXPECT_EQ(textNa(p1, -2, 900, -600), QStringLiteral("    1 810,00"));
    EXPECT_EQ(textNa(p1, -1, 0, -1000), QStringLiteral("Počet disket"));
    EXPECT_EQ(textNa(p1, -2, 900, -1000), QStringLiteral("1"));
    // Signature and stamp seven lines below the last one (27).
    EXPECT_EQ(textNa(p1, -1, 0, -1350),
              QStringLiteral("Podpis  : ....................................................."
                             "................"));
    EXPECT_TRUE(textNa(p1, -2, 1830, -1350).startsWith(QStringLiteral("Razítko : ")));

    // The payees on a page of their own: captions on line 2, payees from line 3. Only the
    // employee's own payment shows his birth number.
    const auto& p2 = strana(*s, 2);
    EXPECT_EQ(textNa(p2, -1, 0, -100), QStringLiteral("Jméno"));
    EXPECT_EQ(textNa(p2, -2, 700, -100), QStringLiteral("Rodné č."));
    EXPECT_EQ(textNa(p2, -1, 0, -150), QStringLiteral("Novák Jan"));
    EXPECT_TRUE(textNa(p2, -2, 700, -150).startsWith(QStringLiteral("800101")));
    EXPECT_EQ(textNa(p2, -2, 900, -150), QStringLiteral("1 500"));
    EXPECT_EQ(textNa(p2, -1, 950, -150), QStringLiteral("Dlouhá 5, 110 00 Praha 1"));
    EXPECT_EQ(textNa(p2, -1, 0, -200), QStringLiteral("Penzijní fond a.s."));
    EXPECT_EQ(textNa(p2, -2, 700, -200), QString());
    EXPECT_EQ(textNa(p2, -2, 900, -200), QStringLiteral("310"));
    EXPECT_EQ(textNa(p2, -1, 950, -200), QStringLiteral("Na Příkopě 1, Praha"));

    const QStringList pdf = dukaz::PdfStrany(*s, 2);
    for (const char* text : {"OPIS MÉDIA PRO ČESKOU POSTU", "DNE: 16/03/09", "Název VDS"})
        EXPECT_TRUE(pdf[0].contains(dukaz::bez(text))) << text << "\n" << pdf[0].toStdString();
    for (const char* text : {"Novák Jan", "Dlouhá 5, 110 00 Praha 1", "Na Příkopě 1, Praha"})
        EXPECT_TRUE(pdf[1].contains(dukaz::bez(text))) << text << "\n" << pdf[1].toStdString();
    EXPECT_TRUE(soubory().isEmpty());
}

TEST_F(CBoSestOpisSMTest, AMediumThatCarriesNoBirthNumbersPrintsNone)
{
    medium(2 | 0x200);
    dvePlatby();
    const std::unique_ptr<CBoSestava> s = vytvor(parametry(), QStringLiteral("CBoSestOpisPosta"));
    ASSERT_EQ(s->PreparePages(1), 2);
    EXPECT_EQ(textNa(strana(*s, 2), -1, 0, -150), QStringLiteral("Novák Jan"));
    EXPECT_EQ(textNa(strana(*s, 2), -2, 700, -150), QString());
}

// The transfers' page as the printer gets it, against the layout: under the common header every
// line 5 mm below the one before from line 1, all in the fixed-pitch face, bold 9 points; the
// caption from the content area's left edge and the page number ending at its right edge 1830;
// the column captions on line 3 and a transfer a line below them, columns 30, 200 and 120 wide
// with 10 between.
TEST_F(CBoSestOpisSMTest, TheTransfersPageAgainstItsLayout)
{
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    penzijniFond();
    const std::unique_ptr<CBoSestava> s = vytvor(parametry(), QStringLiteral("CBoSestOpisSM"));
    CAoTiskInfo info;
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            s->SetPrint(&device);
            ASSERT_EQ(s->PreparePages(1), 3);
            info.m_nCurPage = 2;
            info.m_right = 1830;
            info.m_bottom = -2770;
            s->DrawPage(info);
            s->SetPrint(nullptr);
        });
    std::vector<Text> tabulka = {
        {"OTISK SBĚRNÉHO MÉDIA - Běžná   věta", 0, -50, L, 9, true},
        {"STRANA:  2", 1830, -50, R, 9, true},
        {"Č.", 30, -150, R, 9, true},
        {"Účet", 40, -150, L, 9, true},
        {"Částka", 370, -150, R, 9, true},
        {"1", 30, -200, R, 9, true},
        {"19-2000145399", 40, -200, L, 9, true},
        {"150000", 370, -200, R, 9, true},
        {"2", 30, -250, R, 9, true},
        {"2000145399", 40, -250, L, 9, true},
        {"31000", 370, -250, R, 9, true},
    };
    // The content area's top-left corner under the common header.
    rozvrzeni_formulare::Posunout(tabulka, info.m_left, info.m_top);
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    for (const CAoTistenyText& t : texty) {
        if (t.text == QStringLiteral("19-2000145399") || t.text == QStringLiteral("Částka")) {
            EXPECT_TRUE(t.rodina.contains(QStringLiteral("Mono"))) << t.rodina.toStdString();
        }
    }
}

} // namespace

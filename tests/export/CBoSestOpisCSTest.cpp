// The printed transcript of the savings bank's collecting medium: the branch pages, both
// recapitulations and the cover sheet, from payment rows written through the payment store.

#include "export/text/CBoSestOpisCS.h"

#include "SestavyExportTest.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoSberneMedium.h"
#include "common/Datum.h"
#include "db/CDaoZulpasDataMedia.h"
#include "export/text/CBoSestOpisSM.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/PdfStrany.h"
#include "reports/PrvkyStrany.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using prvky::textNa;

// Savings-bank account kinds by their last digits: "...0" a passbook, "...013" a savings-giro
// account, "...569" a loan, "...565" none of them.
const QString kKnizka = QStringLiteral("1234567890");
const QString kSporoziro = QStringLiteral("1234567013");
const QString kUver = QStringLiteral("1234567569");
const QString kNezname = QStringLiteral("1234567565");

class CBoSestOpisCSTest : public SestavyExportTest
{
protected:
    void SetUp() override
    {
        SestavyExportTest::SetUp();
        // The report user, whose report list the new medium joins.
        sql(QStringLiteral("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno) VALUES "
                           "(1, 7, 'mzdy')"));
        CAoBankSpojeni ucet;
        ucet.ucet = QStringLiteral("77-1122334455");
        ucet.ustav = QStringLiteral("0800");
        const qint32 bspoj = m_data.InsertBankSpojOrg(1, 0, ucet);
        ASSERT_NE(bspoj, 0);
        CAoSberneMedium m;
        m.nazev = QStringLiteral("Spořitelna");
        m.info_medium = 1;
        m.soubor1 = QStringLiteral("KPC");
        m.soubor2 = QStringLiteral("SP");
        m.soub_txt1 = QStringLiteral("CS");
        m.soub_cis1 = 12; // the month of the report period
        m.cislo_klienta = QStringLiteral("445566");
        m.par_kod_obr11 = QStringLiteral("11");
        m.par_kod_obr32 = QStringLiteral("32");
        // The last file written was number 2.
        m.soubor_start = 1;
        m.soubor_stop = 5;
        m.soubor_next = 3;
        m.bezny_bkspoj_id = bspoj;
        m.crc = -1;
        m_medium = m_data.InsertSberneMedium(m);
        ASSERT_NE(m_medium, 0);
        m_platby.BeginPlatby();
    }

    void platba(const QString& pobocka, quint8 kod, const QString& ucet, qint32 castka,
                const QString& ss, bool kontrolni = false)
    {
        CAoPlatbaRadek p;
        p.sbmedium = m_medium;
        p.kod = 5001;
        p.zpusob = 1;
        p.pobocka = pobocka;
        p.platba = kod;
        p.castka = castka;
        p.c_ucet = ucet;
        p.c_zadany_ucet = ucet;
        p.c_bankakod = QStringLiteral("800");
        p.c_spec_symbol = ss;
        p.c_konst_symbol = QStringLiteral("558");
        p.c_var_symbol = QStringLiteral("9901");
        p.uplne_jmeno = QStringLiteral("Novák Jan ") + ss;
        if (!kontrolni)
            p.datum = COleDateTime(2009, 3, 12, 0, 0, 0);
        p.splatnost = COleDateTime(2009, 3, 15, 0, 0, 0);
        m_platby.InsertPlatba(p);
    }

    // Branch 0100: two passbook credits of 1 000 and 2 500, a savings-giro debit of 700;
    // branch 0050: a loan credit of 400 and an unclassified credit of 300, the loan's row
    // without a date.
    void platby()
    {
        platba(QStringLiteral("0100"), 11, kKnizka, 1000, QStringLiteral("1"));
        platba(QStringLiteral("0100"), 11, kKnizka, 2500, QStringLiteral("2"));
        platba(QStringLiteral("0100"), 32, kSporoziro, 700, QStringLiteral("3"));
        platba(QStringLiteral("0050"), 11, kUver, 400, QStringLiteral("4"), true);
        platba(QStringLiteral("0050"), 11, kNezname, 300, QStringLiteral("5"));
        m_platby.FinishPlatby(0, 0);
    }

    CAoSestParam parametry(qint32 tisknout = 0) { return parametryMedia(2, m_medium, tisknout); }

    std::unique_ptr<CBoSestava> vytvor(const CAoSestParam& param)
    {
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyOpisuSM(tovarna, &m_sestavy, m_slozka.path());
        EXPECT_EQ(tovarna.VyberTridu(250, param), QStringLiteral("CBoSestOpisCS"));
        return tovarna.CreateSestava(250, param);
    }

    static const std::vector<CAoSestPrvek>& strana(const CBoSestava& s, int k)
    {
        return s.Definice().GetStrana(std::size_t(k - 1)).Prvky();
    }

    qint32 m_medium = 0;
};

TEST_F(CBoSestOpisCSTest, WithoutPrintOptionsEachBranchListsAllItsItemsUnderOneHeading)
{
    platby();
    const std::unique_ptr<CBoSestava> s = vytvor(parametry());
    // Two branch pages, the client's and the medium's recapitulations and the cover sheet.
    ASSERT_EQ(s->PreparePages(1), 5);

    // Branch 0050 first (ascending codes): the heading block on lines 1 to 9.
    const auto& p1 = strana(*s, 1);
    EXPECT_EQ(textNa(p1, -1, 0, -50), QStringLiteral("OPIS  KOMPATIBILNÍHO  MEDIA"));
    EXPECT_EQ(textNa(p1, -2, 760, -50), QStringLiteral("ÚHRADA"));
    EXPECT_EQ(textNa(p1, -1, 910, -50), QStringLiteral("  SRÁŽKY Z MEZD za Březen 2009"));
    // Settlement 12 March 2009: "0903"; soubor_next 3 gives file 2.
    EXPECT_EQ(textNa(p1, -1, 610, -100), QStringLiteral("OBDOBI : 0903"));
    EXPECT_EQ(textNa(p1, -1, 610, -150), QStringLiteral("PORADOVE CISLO SOUBORU : 0102"));
    EXPECT_EQ(textNa(p1, -1, 330, -250), QStringLiteral("Firma"));
    EXPECT_EQ(textNa(p1, -1, 330, -300), QStringLiteral("77-1122334455"));
    EXPECT_EQ(textNa(p1, -1, 1240, -300), QStringLiteral("  1"));
    EXPECT_EQ(textNa(p1, -1, 330, -350), QStringLiteral("11/32"));
    EXPECT_EQ(textNa(p1, -1, 330, -400), QStringLiteral("445566"));
    EXPECT_EQ(textNa(p1, -1, 330, -450), QStringLiteral("0050"));
    // No kind name without print options.
    EXPECT_EQ(textNa(p1, -1, 1200, -450), QString());
    // Captions on line 11, items from line 12 in the order of the specific symbol.
    EXPECT_EQ(textNa(p1, -2, 500, -550), QStringLiteral("PŘEDČ-ČÍSLO ÚČTU"));
    EXPECT_EQ(textNa(p1, -2, 210, -600), QStringLiteral("400"));
    EXPECT_EQ(textNa(p1, -2, 610, -600), QStringLiteral("0800"));
    EXPECT_EQ(textNa(p1, -2, 900, -600), QStringLiteral("K.TISK"));
    EXPECT_EQ(textNa(p1, -2, 210, -650), QStringLiteral("300"));
    EXPECT_EQ(textNa(p1, -2, 900, -650), QStringLiteral("090315"));
    EXPECT_EQ(textNa(p1, -1, 1500, -650), QStringLiteral("Novák Jan 5"));
    // The branch summary two lines below (15), the kind captions (16, 17), the code 11 row
    // (18): kinds 1, 2, 3 and in total 0, 0, 1, 2 items; 0, 0, 400 and 700 crowns.
    EXPECT_EQ(textNa(p1, -1, 0, -750), QStringLiteral("SOUČET ZA ČS,A.S. :  "));
    EXPECT_EQ(textNa(p1, -1, 330, -750), QStringLiteral("0050"));
    EXPECT_EQ(textNa(p1, -1, 350, -800), QStringLiteral("VKLADNÍ KNÍŽKY"));
    EXPECT_EQ(textNa(p1, -2, 400, -850), QStringLiteral("POC.POL."));
    EXPECT_EQ(textNa(p1, -1, 0, -900), QStringLiteral(" 11"));
    EXPECT_EQ(textNa(p1, -2, 1200, -900), QStringLiteral("1,00"));
    EXPECT_EQ(textNa(p1, -2, 1600, -900), QStringLiteral("2,00"));
    EXPECT_EQ(textNa(p1, -2, 1390, -900), QStringLiteral("400,00"));
    EXPECT_EQ(textNa(p1, -2, 1790, -900), QStringLiteral("700,00"));
    EXPECT_EQ(textNa(p1, -1, 0, -950), QString());

    // Branch 0100 on its own page: both codes.
    const auto& p2 = strana(*s, 2);
    EXPECT_EQ(textNa(p2, -1, 330, -450), QStringLiteral("0100"));
    EXPECT_EQ(textNa(p2, -2, 210, -700), QStringLiteral("700"));
    EXPECT_EQ(textNa(p2, -1, 0, -950), QStringLiteral(" 11"));
    EXPECT_EQ(textNa(p2, -2, 400, -950), QStringLiteral("2,00"));
    EXPECT_EQ(textNa(p2, -2, 1790, -950), QStringLiteral("3500,00"));
    EXPECT_EQ(textNa(p2, -1, 0, -1000), QStringLiteral(" 32"));
    EXPECT_EQ(textNa(p2, -2, 800, -1000), QStringLiteral("1,00"));
    EXPECT_EQ(textNa(p2, -2, 990, -1000), QStringLiteral("700,00"));

    // The client's recapitulation: line 1 on a new page, kind 0 only in the totals
    // (2 + 0 + 1 of 4 credits; 3 500 + 400 of 4 200 crowns).
    const auto& p3 = strana(*s, 3);
    EXPECT_EQ(textNa(p3, -1, 0, -50), QStringLiteral("REKAPITULACE ZA CISLO PODNIKU: "));
    EXPECT_EQ(textNa(p3, -1, 500, -50), QStringLiteral("445566"));
    EXPECT_EQ(textNa(p3, -2, 400, -200), QStringLiteral("2,00"));
    EXPECT_EQ(textNa(p3, -2, 1200, -200), QStringLiteral("1,00"));
    EXPECT_EQ(textNa(p3, -2, 1600, -200), QStringLiteral("4,00"));
    EXPECT_EQ(textNa(p3, -2, 590, -200), QStringLiteral("3500,00"));
    EXPECT_EQ(textNa(p3, -2, 1790, -200), QStringLiteral("4200,00"));
    EXPECT_EQ(textNa(p3, -1, 0, -250), QStringLiteral(" 32"));
    EXPECT_EQ(textNa(p3, -2, 1200, -350), QStringLiteral("POTVRZENI SPRAVNOSTI UDAJU : "));

    // The medium's recapitulation from line 0: code 11 with both branches in ascending order
    // and the total, code 32 with branch 0100 alone.
    const auto& p4 = strana(*s, 4);
    EXPECT_EQ(textNa(p4, -1, 900, 0), QStringLiteral("REKAPITULACE KOMPATIBILNÍHO MÉDIA"));
    EXPECT_EQ(textNa(p4, -1, 900, -100), QStringLiteral("PORADOVE CISLO SOUBORU : 0102"));
    EXPECT_EQ(textNa(p4, -1, 320, -250), QStringLiteral(": 11"));
    // 250 the code, 300 empty, 350 and 400 the kind captions, then the branches.
    EXPECT_EQ(textNa(p4, -1, 0, -450), QStringLiteral("0050"));
    EXPECT_EQ(textNa(p4, -1, 0, -500), QStringLiteral("0100"));
    EXPECT_EQ(textNa(p4, -1, 0, -550), QStringLiteral("CELKEM"));
    EXPECT_EQ(textNa(p4, -2, 1600, -550), QStringLiteral("4,00"));
    // Code 32: its kind captions follow at once (650, 700), branch 0100 on 750.
    EXPECT_EQ(textNa(p4, -1, 320, -600), QStringLiteral(": 32"));
    EXPECT_EQ(textNa(p4, -1, 0, -650), QStringLiteral("ČS, a.s."));
    EXPECT_EQ(textNa(p4, -1, 0, -750), QStringLiteral("0100"));
    EXPECT_EQ(textNa(p4, -1, 0, -800), QStringLiteral("CELKEM"));
    EXPECT_EQ(textNa(p4, -2, 1790, -800), QStringLiteral("700,00"));

    // The cover sheet: the file rows from line 13 (y -650) on.
    const auto& p5 = strana(*s, 5);
    EXPECT_EQ(textNa(p5, -1, 300, -50),
              QStringLiteral("P R Ů V O D K A   K   M É D I U / M É D I Í M"));
    EXPECT_EQ(textNa(p5, -1, 870, -700), QStringLiteral("Firma/"));
    EXPECT_EQ(textNa(p5, -1, 870, -750), QStringLiteral("CS03SP.KPC"));
    EXPECT_EQ(textNa(p5, -1, 870, -800), QStringLiteral("77-1122334455"));
    EXPECT_EQ(textNa(p5, -1, 870, -850), QStringLiteral("0102"));
    // Debit: code 32, one item of 700; credit: code 11, four items of 4 200.
    EXPECT_EQ(textNa(p5, -1, 870, -900), QStringLiteral("1,00"));
    EXPECT_EQ(textNa(p5, -1, 870, -950), QStringLiteral("700,00"));
    EXPECT_EQ(textNa(p5, -1, 870, -1000), QStringLiteral("4,00"));
    EXPECT_EQ(textNa(p5, -1, 870, -1050), QStringLiteral("4200,00"));
    EXPECT_EQ(textNa(p5, -1, 870, -1100), QStringLiteral(" Nespočteno - nebyla vytvořena disketa"));
    EXPECT_EQ(textNa(p5, -2, 850, -1300), QStringLiteral("POTVRZENI SPRAVNOSTI UDAJU : "));

    const QStringList pdf = dukaz::PdfStrany(*s, 5);
    // Laid out here without a device to measure on, DATTR's six digits of the 8-point face do
    // not fit its 10 mm and are shortened; laid out for the device that prints them they are
    // narrowed to fit (ThePagesAgainstTheLayout).
    for (const char* text : {"OPIS KOMPATIBILNÍHO MEDIA", "OBDOBI : 0903", "K.TISK", "0903...",
                             "Novák Jan 5", "11 0,00 0,00 0,00 0,00 1,00 400,00 2,00 700,00"})
        EXPECT_TRUE(pdf[0].contains(dukaz::bez(text))) << text << "\n" << pdf[0].toStdString();
    EXPECT_TRUE(pdf[4].contains(dukaz::bez("Nespočteno - nebyla vytvořena disketa")))
        << pdf[4].toStdString();
}

TEST_F(CBoSestOpisCSTest, PrintOptionsGroupABranchByAccountKindWithSubtotals)
{
    platby();
    // Any print option groups by kind; the unclassified item is then not listed.
    const std::unique_ptr<CBoSestava> s = vytvor(parametry(0x0001));
    // 0050: loans; 0100: passbooks, savings-giro accounts; then the three closing pages.
    ASSERT_EQ(s->PreparePages(1), 6);
    const auto& p1 = strana(*s, 1);
    EXPECT_EQ(textNa(p1, -1, 1200, -450), QStringLiteral("ÚVĚRY"));
    EXPECT_EQ(textNa(p1, -2, 210, -600), QStringLiteral("400"));
    EXPECT_EQ(textNa(p1, -2, 210, -650), QString());
    // The subtotal two lines below the item: kind, branch, count and sum.
    EXPECT_EQ(textNa(p1, -1, 0, -700), QStringLiteral("ÚVĚRY"));
    EXPECT_EQ(textNa(p1, -1, 600, -700), QStringLiteral("0050"));
    EXPECT_EQ(textNa(p1, -1, 900, -700), QStringLiteral("1"));
    EXPECT_EQ(textNa(p1, -1, 1600, -700), QStringLiteral("400,00"));
    // The branch summary still counts the unclassified credit in its total.
    EXPECT_EQ(textNa(p1, -2, 1600, -1000), QStringLiteral("2,00"));

    const auto& p2 = strana(*s, 2);
    EXPECT_EQ(textNa(p2, -1, 1200, -450), QStringLiteral("VKLADNÍ KNÍŽKY"));
    EXPECT_EQ(textNa(p2, -1, 1600, -750), QStringLiteral("3500,00"));
    const auto& p3 = strana(*s, 3);
    EXPECT_EQ(textNa(p3, -1, 1200, -450), QStringLiteral("SPOROŽIROVÉ ÚČTY"));
    EXPECT_EQ(textNa(p3, -2, 210, -600), QStringLiteral("700"));
    EXPECT_EQ(textNa(p3, -1, 1600, -700), QStringLiteral("700,00"));
    // The subtotal ends with an empty line (15), the branch summary follows on 17.
    EXPECT_EQ(textNa(p3, -1, 0, -850), QStringLiteral("SOUČET ZA ČS,A.S. :  "));
    EXPECT_EQ(textNa(strana(*s, 4), -1, 0, -50), QStringLiteral("REKAPITULACE ZA CISLO PODNIKU: "));
}

TEST_F(CBoSestOpisCSTest, ALongBranchRunsOnToBarePagesAndAWrittenFileShowsItsChecksum)
{
    for (int i = 1; i <= 60; ++i)
        platba(QStringLiteral("0100"), 11, kKnizka, 10 * i, QString::number(100 + i));
    m_platby.FinishPlatby(0, 0);
    CAoSberneMedium m;
    m.smedium_id = m_medium;
    ASSERT_EQ(m_data.LoadSberneMedium(m), 1);
    m.crc = 4711;
    m_sestavy.SaveSberneMedium(m);

    const std::unique_ptr<CBoSestava> s = vytvor(parametry());
    // Items on lines 12 to 50 (39) and from line 0 of a bare page (21 more, lines 0-20).
    ASSERT_EQ(s->PreparePages(1), 5);
    EXPECT_EQ(textNa(strana(*s, 1), -2, 210, -2500), QStringLiteral("390"));
    const auto& p2 = strana(*s, 2);
    EXPECT_EQ(textNa(p2, -2, 210, 0), QStringLiteral("400"));
    EXPECT_EQ(textNa(p2, -2, 210, -1000), QStringLiteral("600"));
    EXPECT_EQ(textNa(p2, -1, 0, -50), QString());
    // The summary two lines after the last item (line 22).
    EXPECT_EQ(textNa(p2, -1, 0, -1100), QStringLiteral("SOUČET ZA ČS,A.S. :  "));
    // Only code 11: no " 32" block anywhere, the debit rows of the cover sheet 0.
    EXPECT_EQ(textNa(strana(*s, 3), -1, 0, -250), QString());
    const auto& p5 = strana(*s, 5);
    EXPECT_EQ(textNa(p5, -1, 870, -900), QStringLiteral("0,00"));
    EXPECT_EQ(textNa(p5, -1, 870, -1000), QStringLiteral("60,00"));
    // 10 + 20 + ... + 600 = 10 x 60 x 61 / 2 = 18 300.
    EXPECT_EQ(textNa(p5, -1, 870, -1050), QStringLiteral("18300,00"));
    EXPECT_EQ(textNa(p5, -1, 870, -1100), QStringLiteral(" (A)  4711"));
}

TEST_F(CBoSestOpisCSTest, AMediumWithoutPaymentsHasNoPagesAndAnUnknownKindNoTranscript)
{
    const std::unique_ptr<CBoSestava> s = vytvor(parametry());
    EXPECT_EQ(s->PreparePages(1), 0);

    CAoSberneMedium m;
    m.smedium_id = m_medium;
    ASSERT_EQ(m_data.LoadSberneMedium(m), 1);
    m.info_medium = 5;
    m_sestavy.SaveSberneMedium(m);
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyOpisuSM(tovarna, &m_sestavy, m_slozka.path());
    EXPECT_EQ(tovarna.VyberTridu(250, parametry()), QString());
    CAoSestParam chybi = parametry();
    chybi.subjekt_id = m_medium + 100;
    EXPECT_EQ(tovarna.VyberTridu(250, chybi), QString());
}

namespace zkratky = rozvrzeni_formulare::zkratky;
using rozvrzeni_formulare::Text;

// The report's `stran` pages drawn one by one through the print device it was laid out for,
// every text of them whole, and the pages of `tabulky` against their layout's texts.
void porovnatStrany(CBoSestava& s, int stran,
                    const std::map<int, const std::vector<Text>*>& tabulky)
{
    rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
        s.SetPrint(&device);
        ASSERT_EQ(s.PreparePages(1), stran);
        for (int k = 1; k <= stran; ++k) {
            CAoTiskInfo info;
            info.m_nCurPage = k;
            const std::vector<CAoTistenyText> strana =
                rozvrzeni_formulare::Zaznamenat(device, [&] { s.DrawPage(info); });
            for (const CAoTistenyText& t : strana)
                EXPECT_FALSE(t.Zkraceny()) << "page " << k << ": \"" << t.text.toStdString()
                                           << "\" drawn as \"" << t.kresleny.toStdString() << '"';
            const auto tabulka = tabulky.find(k);
            if (tabulka == tabulky.end())
                continue;
            std::vector<Text> texty = *tabulka->second;
            rozvrzeni_formulare::Posunout(texty, info.m_left, info.m_top);
            const QStringList rozdily = rozvrzeni_formulare::Rozdily(strana, texty);
            EXPECT_TRUE(rozdily.isEmpty()) << "page " << k << "\n"
                                           << rozdily.join(u'\n').toStdString();
        }
        s.SetPrint(nullptr);
    });
}

// The transcript's pages drawn through the print device, every text in the 8 points of the
// savings bank's form, placed 5 mm a line as the logical pages give it; page by page against
// the texts of the layout. No text is shortened: where the device's font runs a text out of its
// room the narrow face, or a point smaller, keeps it whole.
TEST_F(CBoSestOpisCSTest, ThePagesAgainstTheLayout)
{
    using zkratky::L;
    using zkratky::R;
    platby();
    const std::unique_ptr<CBoSestava> s = vytvor(parametry());
    const QByteArray vytvoreno = FormatDatum(COleDateTime(2009, 3, 10, 0, 0, 0)).toUtf8();
    // Branch 0050: the heading block, the captions on line 11, the loan's credit of 400 (no
    // date: a control print) and the unclassified one of 300 due on 15 March 2009 on lines 12
    // and 13, the summary from line 15: kinds 1, 2, 3 and in total 0, 0, 1 and 2 items, 0, 0,
    // 400 and 700 crowns.
    std::vector<Text> pobocka = {
        {"OPIS  KOMPATIBILNÍHO  MEDIA", 0, -50, L, 8, false},
        {"-", 550, -50, L, 8, false},
        {"ÚHRADA", 760, -50, R, 8, false},
        {"-", 900, -50, L, 8, false},
        {"  SRÁŽKY Z MEZD za Březen 2009", 910, -50, L, 8, false},
        {"OBDOBI : 0903", 610, -100, L, 8, false},
        {"PORADOVE CISLO SOUBORU : 0102", 610, -150, L, 8, false},
        {"NAZEV PODNIKU", 0, -250, L, 8, false},
        {":", 320, -250, L, 8, false},
        {"Firma", 330, -250, L, 8, false},
        {"DATUM VYTVORENI : ", 1240, -250, R, 8, false},
        {vytvoreno.constData(), 1240, -250, L, 8, false},
        {"C.U. CS, A.S.", 0, -300, L, 8, false},
        {"77-1122334455", 330, -300, L, 8, false},
        {"STRANA C.   :", 1240, -300, R, 8, false},
        {"  1", 1240, -300, L, 8, false},
        {"KOD OBRATU", 0, -350, L, 8, false},
        {"11/32", 330, -350, L, 8, false},
        {"CISLO PODNIKU", 0, -400, L, 8, false},
        {"445566", 330, -400, L, 8, false},
        {"OP CS, A.S.", 0, -450, L, 8, false},
        {"0050", 330, -450, L, 8, false},
        {"PŘEDČ-ČÍSLO ÚČTU", 500, -550, R, 8, false, false, zkratky::kDoMista},
        {"BANKA", 610, -550, R, 8, false},
        {"SSYM", 790, -550, R, 8, false},
        {"DATTR", 900, -550, R, 8, false},
        {"KSYM", 1070, -550, R, 8, false},
        {"VSYM1", 1240, -550, R, 8, false},
        {"VSYM2", 1350, -550, R, 8, false},
        {"SSYM2", 1480, -550, R, 8, false},
        {"TEXT", 1500, -550, L, 8, false},
        {"400", 210, -600, R, 8, false},
        {"1234567569", 500, -600, R, 8, false},
        {"0800", 610, -600, R, 8, false},
        {"4", 790, -600, R, 8, false},
        {"K.TISK", 900, -600, R, 8, false, false, zkratky::kDoMista},
        {"558", 1070, -600, R, 8, false},
        {"9901", 1240, -600, R, 8, false},
        {"Novák Jan 4", 1500, -600, L, 8, false},
        {"300", 210, -650, R, 8, false},
        {"1234567565", 500, -650, R, 8, false},
        {"5", 790, -650, R, 8, false},
        {"090315", 900, -650, R, 8, false, false, zkratky::kDoMista},
        {"Novák Jan 5", 1500, -650, L, 8, false},
        {"SOUČET ZA ČS,A.S. :  ", 0, -750, L, 8, false},
        {"0050", 330, -750, L, 8, false},
        {"ČS, a.s.", 0, -800, L, 8, false},
        {"VKLADNÍ KNÍŽKY", 350, -800, L, 8, false},
        {"SPOROŽIROVÉ ÚČTY", 720, -800, L, 8, false},
        {"ÚVĚRY", 1150, -800, L, 8, false},
        {"CELKEM", 1550, -800, L, 8, false},
    };
    for (int i = 1; i <= 4; ++i) {
        pobocka.push_back({"POC.POL.", 400 * i, -850, R, 8, false});
        pobocka.push_back({"SUMA", 400 * i + 190, -850, R, 8, false});
    }
    pobocka.insert(pobocka.end(), {
                                      {" 11", 0, -900, L, 8, false},
                                      {"0,00", 400, -900, R, 8, false},
                                      {"0,00", 990, -900, R, 8, false},
                                      {"1,00", 1200, -900, R, 8, false},
                                      {"400,00", 1390, -900, R, 8, false},
                                      {"2,00", 1600, -900, R, 8, false},
                                      {"700,00", 1790, -900, R, 8, false},
                                  });
    // The client's recapitulation from line 1; the medium's from line 0 of its page.
    const std::vector<Text> rekapPodniku = {
        {"REKAPITULACE ZA CISLO PODNIKU: ", 0, -50, L, 8, false},
        {"445566", 500, -50, L, 8, false},
        {" 11", 0, -200, L, 8, false},
        {" 32", 0, -250, L, 8, false},
        {"4200,00", 1790, -200, R, 8, false},
        {"POTVRZENI SPRAVNOSTI UDAJU : ", 1200, -350, R, 8, false},
    };
    const std::vector<Text> rekapMedia = {
        {"REKAPITULACE KOMPATIBILNÍHO MÉDIA", 900, 0, L, 8, false},
        {"PORADOVE CISLO SOUBORU : 0102", 900, -100, L, 8, false},
        {"NAZEV PODNIKU", 0, -200, L, 8, false},
        {"Firma", 330, -200, L, 8, false},
        {"DATUM VYTVORENI : ", 1240, -200, R, 8, false},
        {"TYP TRANSAKCE", 0, -250, L, 8, false},
        {": 11", 320, -250, L, 8, false},
        {"0050", 0, -450, L, 8, false},
        {"0100", 0, -500, L, 8, false},
        {"CELKEM", 0, -550, L, 8, false},
        {": 32", 320, -600, L, 8, false},
    };
    // The cover sheet: its title on line 1, the counts' box from line 6, the files' box from
    // line 13; debit is code 32 (one item of 700), credit code 11 (four items of 4 200).
    const std::vector<Text> pruvodka = {
        {"P R Ů V O D K A   K   M É D I U / M É D I Í M", 300, -50, L, 8, false},
        {"Průvodka k médiu č. : 1", 0, -150, L, 8, false},
        {"Počet stránek (včetně této) : 1", 0, -200, L, 8, false},
        {"Počet souborů :", 30, -300, L, 8, false},
        {" 1", 430, -300, L, 8, false},
        {"Počet nosičů dat :", 870, -300, L, 8, false},
        {" 1", 1270, -300, L, 8, false},
        {"Typ nosiče(ů):", 30, -350, L, 8, false},
        {"disketa", 430, -350, L, 8, false},
        {"Hustota dat:", 870, -350, L, 8, false},
        {"Doručeno: OP ", 30, -400, L, 8, false},
        {"Zpracováno v OP:", 870, -400, L, 8, false},
        {"Doručeno:ZVT ÚPD", 30, -450, L, 8, false},
        {"Zpracováno v:", 870, -450, L, 8, false},
        {"Předáno objednateli:", 30, -500, L, 8, false},
        {"Informace o souborech (zadané ve stejném poradí, v jakém se soubory vyskytují na "
         "pásce/páskách):",
         30, -600, L, 8, false},
        {"Soubor č.:", 30, -650, L, 8, false},
        {" 1 ", 870, -650, L, 8, false},
        {"Organizace/telefon:", 30, -700, L, 8, false},
        {"Firma/", 870, -700, L, 8, false},
        {"Název souboru (DSN):", 30, -750, L, 8, false},
        {"Číslo účtu u ČS,a.s.:", 30, -800, L, 8, false},
        {"77-1122334455", 870, -800, L, 8, false},
        {"Pořadové číslo souboru:", 30, -850, L, 8, false},
        {"0102", 870, -850, L, 8, false},
        {"Počet debetních položek:", 30, -900, L, 8, false},
        {"1,00", 870, -900, L, 8, false},
        {"Celková částka debet:", 30, -950, L, 8, false},
        {"700,00", 870, -950, L, 8, false},
        {"Počet kreditních položek:", 30, -1000, L, 8, false},
        {"4,00", 870, -1000, L, 8, false},
        {"Celková částka kredit:", 30, -1050, L, 8, false},
        {"4200,00", 870, -1050, L, 8, false},
        {"Celkový kontrolní součet CRC:", 30, -1100, L, 8, false},
        {" Nespočteno - nebyla vytvořena disketa", 870, -1100, L, 8, false},
        {"Označení nosiče(ů) souboru:", 30, -1150, L, 8, false},
        {"Firma", 870, -1150, L, 8, false},
        {"POTVRZENI SPRAVNOSTI UDAJU : ", 850, -1300, R, 8, false},
    };
    porovnatStrany(*s, 5, {{1, &pobocka}, {3, &rekapPodniku}, {4, &rekapMedia}, {5, &pruvodka}});
}

// With a print option a branch lists its items by account kind: branch 0050 its loan alone,
// the kind's name beside the heading block, its subtotal two lines below the item (line 14):
// the kind, the branch after "- SOUČET ZA ČS,A.S. :  " ending at 60 mm, the count after
// "POČ.POL :  " ending at 90 mm, the sum after "SUMA :  " ending at 160 mm.
TEST_F(CBoSestOpisCSTest, TheAccountKindsPageAgainstTheLayout)
{
    using zkratky::L;
    using zkratky::R;
    platby();
    const std::unique_ptr<CBoSestava> s = vytvor(parametry(0x0001));
    const std::vector<Text> uvery = {
        {"0050", 330, -450, L, 8, false},
        {"ÚVĚRY", 1200, -450, L, 8, false},
        {"400", 210, -600, R, 8, false},
        {"ÚVĚRY", 0, -700, L, 8, false},
        {"- SOUČET ZA ČS,A.S. :  ", 600, -700, R, 8, false},
        {"0050", 600, -700, L, 8, false},
        {"POČ.POL :  ", 900, -700, R, 8, false},
        {"1", 900, -700, L, 8, false},
        {"SUMA :  ", 1600, -700, R, 8, false},
        {"400,00", 1600, -700, L, 8, false},
        {"SOUČET ZA ČS,A.S. :  ", 0, -850, L, 8, false},
    };
    porovnatStrany(*s, 6, {{1, &uvery}});
}

} // namespace

// The printed transcript of the savings bank's collecting medium: the branch pages, both
// recapitulations and the cover sheet, from payment rows written through the payment store.

#include "export/text/CBoSestOpisCS.h"

#include "SestavyExportTest.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoSberneMedium.h"
#include "db/CDaoZulpasDataMedia.h"
#include "export/text/CBoSestOpisSM.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/PdfStrany.h"
#include "reports/PrvkyStrany.h"

#include <gtest/gtest.h>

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
    // DATTR is 10 mm wide: six digits of the 8-point face do not fit and are shortened.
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

} // namespace

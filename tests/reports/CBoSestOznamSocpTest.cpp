// The notice of start or end of employment printed from the notices a run stored: its pages,
// the values in their boxes and the form read back from a PDF file.

#include "reports/CBoSestOznamSocp.h"

#include "ExportZaznam.h"
#include "PrvkyStrany.h"
#include "SestavaUraduTest.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyOznamSocp.h"
#include "support/TempFolder.h"

namespace {

class OznamSocpFormTest : public SestavaUraduTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        OtevritFirmu();
        if (HasFatalFailure())
            return;
    }

    static CAoOznamSocpRadek radek(qint32 pracovnik, quint16 pomer, const char* prijmeni)
    {
        CAoOznamSocpRadek r;
        r.pracovnik_id = pracovnik;
        r.pomer_id = pomer;
        r.uplne_jmeno = QString::fromUtf8(prijmeni);
        CAoOznamSocp& o = r.oznameni;
        o.act_akce_kod = 1;
        o.fro_datum_platnosti = InitDatum(2010, 3, 1);
        o.dat_datum_vyplneni = InitDatum(2010, 3, 8);
        o.job_fro = InitDatum(2010, 3, 1);
        o.dep_okres_kod = 3209;
        o.ossznazev = QStringLiteral("Praha-západ");
        o.sur_prijmeni = QString::fromUtf8(prijmeni);
        o.fir_jmeno = QStringLiteral("Jana");
        o.bno_rodne_cislo = QStringLiteral("8551011234");
        o.dat_narozeni = InitDatum(1985, 1, 1);
        o.tp.obec = QStringLiteral("Černošice");
        o.tp.posta = QStringLiteral("Černo");
        o.tp.psc = QStringLiteral("25228");
        o.nam_nazev_zam = QStringLiteral("Firma s.r.o.");
        o.id_ico = QStringLiteral("12345678");
        return r;
    }

    // The notices of a run, written as the notice source writes them.
    void zapsat(const std::vector<CAoOznamSocpRadek>& radky)
    {
        CDBSestavyOznamSocp uloziste(m_sestavy);
        uloziste.OpenOznamSocp();
        for (const CAoOznamSocpRadek& r : radky)
            uloziste.InsertOznamSocp(r, false);
    }

    static CAoSestParam param(int druh, CAoObdobi obdobi = CAoObdobi(3, 2010))
    {
        CAoSestParam p;
        p.druh = static_cast<quint8>(druh);
        p.kod_data = 81;
        p.obdobiOd = obdobi;
        p.obdobiDo = obdobi;
        return p;
    }

    std::vector<CAoSestPrvek> prvky(CBoSestOznamSocp& s, int n) { return prvky::Nakreslit(s, n); }
};

using prvky::najit;
using prvky::obsahuje;
using prvky::textNa;

} // namespace

TEST_F(OznamSocpFormTest, OnePagePerNoticeByNameAndOnlyTheChosenEmployee)
{
    zapsat({radek(5, 1, "Zelená"), radek(3, 2, "Adamová"), radek(3, 1, "Adamová"),
            radek(4, 1, "Adamová")});
    CBoSestOznamSocp s(81, &m_sestavy, param(81));
    ASSERT_EQ(s.PreparePages(1), 4);
    // By full name, then employee, then relation.
    const std::pair<qint32, qint32> poradi[] = {{3, 1}, {3, 2}, {4, 1}, {5, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.Definice().GetStrana(i).m_klic1[0], poradi[i].first);
        EXPECT_EQ(s.Definice().GetStrana(i).m_klic2[0], poradi[i].second);
    }
    CAoSestParam p = param(81);
    p.expInfo.m_hodnota = 3;
    CBoSestOznamSocp jeden(81, &m_sestavy, p);
    EXPECT_EQ(jeden.PreparePages(1), 2);
    CBoSestOznamSocp zadny(81, &m_sestavy, param(81));
    zapsat({});
    EXPECT_EQ(zadny.PreparePages(1), 0);
}

TEST_F(OznamSocpFormTest, ValuesFallIntoTheirBoxes)
{
    CAoOznamSocpRadek r = radek(3, 1, "Adamová");
    r.oznameni.sme_zam_maly_rozsah = 2;
    r.oznameni.cur_specifikace = 3;
    r.oznameni.tit_titul = QStringLiteral("Ing. Mgr. Bc. PhDr. MUDr. PhD.");
    zapsat({r});
    CBoSestOznamSocp s(81, &m_sestavy, param(81));
    ASSERT_EQ(s.PreparePages(1), 1);
    const auto e = prvky(s, 1);
    // Centred values on x + w / 2 of their box; left ones 2 mm inside the box's left edge;
    // every value 1.5 mm below its box's top.
    EXPECT_EQ(textNa(e, -3, 950 + 50, -90), QStringLiteral("1"));
    EXPECT_EQ(textNa(e, -3, 1435 + 137, -90), QStringLiteral(" 1. 3.2010"));
    EXPECT_EQ(textNa(e, -3, 35 + 50, -300), QStringLiteral("3209"));
    EXPECT_EQ(textNa(e, -1, 195, -300), QStringLiteral("Praha-západ"));
    EXPECT_EQ(textNa(e, -3, 355 + 190, -450), QStringLiteral(" 1. 3.2010"));
    EXPECT_EQ(textNa(e, -3, 1270 + 190, -450), QString());
    EXPECT_EQ(textNa(e, -1, 45, -615), QStringLiteral("Adamová"));
    EXPECT_EQ(textNa(e, -1, 640, -615), QStringLiteral("Jana"));
    // The birth number whole in its box, the date of filling in at the foot.
    EXPECT_EQ(textNa(e, -3, 1645 + 162, -615), QStringLiteral("8551011234"));
    EXPECT_EQ(textNa(e, -3, 205 + 152, -2475), QStringLiteral(" 8. 3.2010"));
    EXPECT_EQ(textNa(e, -1, 865, -850), QStringLiteral("Černo"));
    EXPECT_EQ(textNa(e, -3, 1680 + 25, -1855), QStringLiteral("S"));
    // A title wider than its box is clipped to the box: its width goes with it.
    const CAoSestPrvek* titul = najit(e, -3, 1010 + 150, -615);
    ASSERT_NE(titul, nullptr);
    EXPECT_EQ(titul->A(), 300);
    // Small-scale employment "yes": the cross over the "ano" box only.
    int krizky = 0;
    for (const CAoSestPrvek& p : e)
        if (p.Kind() == -4) {
            ++krizky;
            EXPECT_EQ(p.X(), 1045);
        }
    EXPECT_EQ(krizky, 2);
}

TEST_F(OznamSocpFormTest, CodesWithoutAMeaningPrintNothing)
{
    struct Case
    {
        quint8 rozsah;
        quint8 specifikace;
        int xKrizku; // 0: no cross
        const char* pismeno;
    };
    const Case cases[] = {{0, 0, 0, ""}, {3, 4, 0, ""}, {1, 1, 1153, "N"}, {2, 2, 1045, "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rozsah);
        CAoOznamSocpRadek r = radek(3, 1, "Adamová");
        r.oznameni.sme_zam_maly_rozsah = c.rozsah;
        r.oznameni.cur_specifikace = c.specifikace;
        zapsat({r});
        CBoSestOznamSocp s(90, &m_sestavy, param(90));
        ASSERT_EQ(s.PreparePages(1), 1);
        const auto e = prvky(s, 1);
        std::vector<int> krizky;
        for (const CAoSestPrvek& p : e)
            if (p.Kind() == -4)
                krizky.push_back(p.X());
        if (c.xKrizku == 0)
            EXPECT_TRUE(krizky.empty());
        else
            EXPECT_EQ(krizky, (std::vector<int>{c.xKrizku, c.xKrizku}));
        EXPECT_EQ(textNa(e, -3, 1680 + 25, -1855), QString::fromUtf8(c.pismeno));
    }
}

TEST_F(OznamSocpFormTest, ActivityCodeZeroFollowsTheCodeTableOfThePeriodInUse)
{
    // Code 0 prints nothing with the table valid from 2009 and "0" with the older one; the
    // period in use decides (as for the notice's XML file), not the report's own period.
    CAoOznamSocpRadek r = radek(3, 1, "Adamová");
    r.oznameni.rel_druhcin_kod = 0;
    zapsat({r});
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2010, 0, 0, 0, 0, 0, 0);
    CBoSestOznamSocp soucasne(90, &m_sestavy, param(90, CAoObdobi(11, 2008)));
    ASSERT_EQ(soucasne.PreparePages(1), 1);
    EXPECT_EQ(textNa(prvky(soucasne, 1), -3, 45 + 45, -1555), QString());

    m_stav->SelectMinuleObdobi(CAoObdobi(11, 2008));
    ASSERT_EQ(m_stav->GetObdobiVUziti().rok, 2008);
    CBoSestOznamSocp minule(90, &m_sestavy, param(90, CAoObdobi(3, 2010)));
    ASSERT_EQ(minule.PreparePages(1), 1);
    EXPECT_EQ(textNa(prvky(minule, 1), -3, 45 + 45, -1555), QStringLiteral("0"));
    m_stav->ResetObdobi();
}

TEST_F(OznamSocpFormTest, ValuesOnlyAreTheWholeFormsValuesAtTheSamePlaces)
{
    zapsat({radek(3, 1, "Adamová")});
    CBoSestOznamSocp cely(81, &m_sestavy, param(81));
    CBoSestOznamSocp hodnoty(90, &m_sestavy, param(90));
    ASSERT_EQ(cely.PreparePages(1), 1);
    ASSERT_EQ(hodnoty.PreparePages(1), 1);
    const auto formular = prvky(cely, 1);
    const auto jenHodnoty = prvky(hodnoty, 1);
    ASSERT_GT(jenHodnoty.size(), 10u);
    for (const CAoSestPrvek& p : jenHodnoty) {
        SCOPED_TRACE(p.Text().toStdString());
        EXPECT_TRUE(obsahuje(formular, p));
    }
    // No frame, caption or form text among the values.
    EXPECT_EQ(textNa(jenHodnoty, -1, 1665, -2740), QString());
    EXPECT_EQ(textNa(formular, -1, 1665, -2740), QStringLiteral("ČSSZ 89 503 0 - I/2009"));
    // Captions sit 2.3 mm above their boxes and run past narrow ones whole; the signature
    // captions stand inside their boxes, 2.3 mm above the bottom edge.
    const CAoSestPrvek* obcanstvi = najit(formular, -1, 1650 - 50, -1005 + 23);
    ASSERT_NE(obcanstvi, nullptr);
    EXPECT_EQ(obcanstvi->Text(), QStringLiteral("Státní občanství"));
    EXPECT_EQ(obcanstvi->A(), 0);
    EXPECT_EQ(textNa(formular, -3, 550 + 250, -2745 + 23),
              QStringLiteral("Podpis a razítko zaměstnavatele"));
    // A page drawn again holds the same elements, not twice as many.
    EXPECT_EQ(prvky(cely, 1).size(), formular.size());
}

TEST_F(OznamSocpFormTest, ANoticeGoneSinceCreationAsksForTheReportAgain)
{
    zapsat({radek(3, 1, "Adamová")});
    CBoSestOznamSocp s(81, &m_sestavy, param(81));
    ASSERT_EQ(s.PreparePages(1), 1);
    zapsat({});
    const auto e = prvky(s, 1);
    bool zprava = false;
    for (const CAoSestPrvek& p : e) {
        EXPECT_NE(p.Text(), QStringLiteral("0"));
        EXPECT_NE(p.Text(), QStringLiteral("ČSSZ 89 503 0 - I/2009"));
        zprava = zprava || p.Text().contains(QStringLiteral("Vytvořte sestavu znovu"));
    }
    EXPECT_TRUE(zprava);
}

TEST_F(OznamSocpFormTest, PagesExportedToPdfCarryTheFormAndTheirOwnNotice)
{
    CAoOznamSocpRadek druhy = radek(4, 1, "Zelená");
    druhy.oznameni.act_akce_kod = 2;
    druhy.oznameni.job_to = InitDatum(2010, 3, 31);
    druhy.oznameni.bno_rodne_cislo = QStringLiteral("7905054321");
    CAoOznamSocpRadek titulovana = radek(3, 1, "Adamová");
    titulovana.oznameni.tit_titul = QStringLiteral("Ing. Mgr. Bc. PhDr. MUDr. PhD.");
    zapsat({titulovana, druhy});
    CBoSestOznamSocp s(81, &m_sestavy, param(81));
    ASSERT_EQ(s.PreparePages(1), 2);
    TempFolder dir;
    const QString cesta = dir.filePath(QStringLiteral("oznameni.pdf"));
    prvky::TisknoutPdf(s, cesta, 2);
    EXPECT_EQ(dukaz::pocetStranPdf(cesta), 2);
    const QString prvni = dukaz::textStrany(cesta, 1);
    EXPECT_TRUE(prvni.contains(dukaz::bez("Oznámení o nástupu do zaměstnání")))
        << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(dukaz::bez("ČSSZ 89 503 0 - I/2009")));
    EXPECT_TRUE(prvni.contains(QStringLiteral("8551011234")));
    EXPECT_TRUE(prvni.contains(QStringLiteral("Adamova")));
    EXPECT_FALSE(prvni.contains(QStringLiteral("Zelena")));
    // The title is wider than its 30 mm box: shortened with "...", never run into the next box.
    EXPECT_TRUE(prvni.contains(QStringLiteral("...")));
    EXPECT_FALSE(prvni.contains(QStringLiteral("PhD.")));
    const QString druha = dukaz::textStrany(cesta, 2);
    EXPECT_TRUE(druha.contains(QStringLiteral("7905054321"))) << druha.toStdString();
    EXPECT_TRUE(druha.contains(QStringLiteral("31. 3.2010")));
    EXPECT_TRUE(druha.contains(QStringLiteral("Zelena")));
}

// A later month of a run replaces the relation's notice: one page, with the later values, and
// the other relations' notices stay.
TEST_F(OznamSocpFormTest, ALaterMonthsNoticeReplacesTheRelationsEarlierOne)
{
    zapsat({radek(3, 1, "Adamová"), radek(5, 1, "Zelená")});
    CAoOznamSocpRadek pozdejsi = radek(3, 1, "Adamová");
    pozdejsi.oznameni.fro_datum_platnosti = InitDatum(2010, 4, 1);
    CDBSestavyOznamSocp uloziste(m_sestavy);
    uloziste.InsertOznamSocp(pozdejsi, true);
    std::vector<std::pair<qint32, quint16>> klice;
    uloziste.ListOznamSocp(klice);
    EXPECT_EQ(klice, (std::vector<std::pair<qint32, quint16>>{{3, 1}, {5, 1}}));
    CAoOznamSocp o;
    ASSERT_TRUE(uloziste.LoadOznamSocp(3, 1, o));
    EXPECT_EQ(o.fro_datum_platnosti, InitDatum(2010, 4, 1));
}

#include "../payroll/PayrollTestSupport.h"
#include "common/CAoObdobi.h"
#include "common/CAoOrganAdresa.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestava.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"

#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

CAoSestParam param(quint8 typLst = 0)
{
    CAoSestParam p;
    p.typ_lst = typLst;
    p.popis = QStringLiteral("Rekapitulace\n");
    p.obdobiOd = CAoObdobi(1, 2009);
    p.obdobiDo = CAoObdobi(1, 2009);
    return p;
}

const COleDateTime kVytvoreno(2009, 2, 1, 10, 30, 0);
const COleDateTime kVyuctovano(2009, 1, 31, 0, 0, 0);

// A firm processing March 2009 that pays on the 31st of the month after the month paid for.
class CBoSestavaTextyTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev) VALUES (1, 10, 1, 'Firma')");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
        CBoCasovyStav::ProgramovyStav()->GetKonfig().denvyplaty = 31;
        CBoCasovyStav::ProgramovyStav()->GetKonfig().vpocmesv = 0;
        // The report data service of a run, which hands the reports the period state.
        m_sestavy.InitBasic(DataCelek(m_data), *m_stav);
    }

    CDBSestavy m_sestavy;
    TempFolder m_slozka;
};

} // namespace

TEST_F(CBoSestavaTextyTest, StateTextOfPayOutAndOtherReports)
{
    struct Pripad
    {
        int druh;
        quint8 typLst;
        CAoObdobi obdobi;
        bool vytvoreno;
        bool vyuctovano;
        QString text;
    };
    const QString vytvoreno = QStringLiteral("Vytvořeno:  1. 2.2009 10:30:00    ");
    const Pripad pripady[] = {
        // Pay-out reports (kind 20 or list type 4): paid out with the date; not paid out for
        // a month before the current one (March 2009); nothing for the current month.
        {20, 0, CAoObdobi(1, 2009), true, true, QStringLiteral("Vyplaceno: 31. 1.2009")},
        {5, 4, CAoObdobi(2, 2009), false, false, QStringLiteral("Nevyplaceno")},
        {20, 0, CAoObdobi(3, 2009), true, false, QString()},
        // Others: created and settled, settled only, created only, neither.
        {5, 0, CAoObdobi(1, 2009), true, true,
         vytvoreno + QStringLiteral("Vyúčtováno: 31. 1.2009")},
        {5, 0, CAoObdobi(1, 2009), false, true, QStringLiteral("Vyúčtováno: 31. 1.2009")},
        {5, 0, CAoObdobi(1, 2009), true, false, vytvoreno + QStringLiteral("KONTROLNÍ TISK")},
        {5, 0, CAoObdobi(3, 2009), false, false, QStringLiteral("KONTROLNÍ TISK")},
    };
    for (const Pripad& pripad : pripady) {
        CAoSestParam p = param(pripad.typLst);
        p.obdobiOd = pripad.obdobi;
        if (pripad.vytvoreno)
            p.vytvor_dat = kVytvoreno;
        if (pripad.vyuctovano)
            p.vyuct_dat = kVyuctovano;
        const CBoSestava sestava(pripad.druh, &m_sestavy, p);
        EXPECT_EQ(sestava.GetStavText(), pripad.text) << pripad.druh << " " << int(pripad.typLst);
    }
}

// A pay-out report is told by the current period of the month it is handed: February 2009 is
// not paid out while March is processed, and is the month in progress for a month whose
// current period it is.
TEST_F(CBoSestavaTextyTest, APayOutReportIsToldByTheCurrentPeriodOfTheMonthItIsHanded)
{
    CAoSestParam p = param();
    p.obdobiOd = CAoObdobi(2, 2009);
    const CBoMesicKontext brezen = CBoMesicKontext::VUziti(*m_stav);
    const CBoMesicKontext unor = brezen.ProAktualni(CAoObdobi(2, 2009));
    const CBoSestavyTovarna tovarna({}, {});
    EXPECT_EQ(tovarna.CreateSestava(20, p, &brezen)->GetStavText(), QStringLiteral("Nevyplaceno"));
    EXPECT_EQ(tovarna.CreateSestava(20, p, &unor)->GetStavText(), QString());
    // Neither a month nor a period state: nothing tells.
    EXPECT_EQ(tovarna.CreateSestava(20, p)->GetStavText(), QString());
    // The month handed wins over the report data service's period state.
    CBoSestava sestava(20, &m_sestavy, p);
    EXPECT_EQ(sestava.GetStavText(), QStringLiteral("Nevyplaceno"));
    sestava.SetMesic(unor);
    EXPECT_EQ(sestava.GetStavText(), QString());
    EXPECT_TRUE(m_stav->GetAktualni().IsEqual(CAoObdobi(3, 2009)));
}

TEST_F(CBoSestavaTextyTest, PayDatesFollowTheFirmsPayDay)
{
    CAoSestParam p = param();
    p.obdobiOd = CAoObdobi(1, 2009);
    // Paid in the month after: the 31st cut to the 28 days of February 2009.
    EXPECT_EQ(CBoSestava(5, &m_sestavy, p).GetDatumVyplaty(1), COleDateTime(2009, 2, 28, 0, 0, 0));
    CBoCasovyStav::ProgramovyStav()->GetKonfig().vpocmesv = 1;
    EXPECT_EQ(CBoSestava(5, &m_sestavy, p).GetDatumVyplaty(1), COleDateTime(2009, 1, 31, 0, 0, 0));
    // Day 0 gives no date; mode 0 is the settlement date, which the report has not.
    CBoCasovyStav::ProgramovyStav()->GetKonfig().denvyplaty = 0;
    EXPECT_NE(CBoSestava(5, &m_sestavy, p).GetDatumVyplaty(1).GetStatus(), COleDateTime::valid);
    EXPECT_NE(CBoSestava(5, &m_sestavy, p).GetDatumVyplaty(0).GetStatus(), COleDateTime::valid);

    // The mode comes from token 0 of the text parameters.
    CBoCasovyStav::ProgramovyStav()->GetKonfig().denvyplaty = 15;
    p.txt_param = QStringLiteral("1\nx");
    EXPECT_EQ(CBoSestava(5, &m_sestavy, p).GetDatumVyplatyText(), QStringLiteral("15. 1.2009"));
    p.txt_param.clear();
    EXPECT_EQ(CBoSestava(5, &m_sestavy, p).GetDatumVyplatyText(), QStringLiteral("KONTROLNÍ TISK"));
    EXPECT_EQ(CBoSestava(5, &m_sestavy, p).GetDatumVyplatyText2(), QString());
    p.vyuct_dat = kVyuctovano;
    EXPECT_EQ(CBoSestava(5, &m_sestavy, p).GetDatumVyplatyText(), QStringLiteral("31. 1.2009"));
    // No due date without a settlement date.
    p.vyuct_dat = COleDateTime();
    p.vyuct_dat.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(CBoSestava(5, &m_sestavy, p).GetDatumSplatnosti(3100, 0), QString());
}

TEST(CBoSestavaObdobiTest, MonthsOfTheReportByTheirCodes)
{
    CAoSestParam p = param();
    p.obdobiOd = CAoObdobi(11, 2008);
    p.obdobiDo = CAoObdobi(2, 2009);
    const CBoSestava sestava(5, p);
    // Code = year mod 100 x 100 + month.
    for (const quint16 kod : {811, 812, 901, 902})
        EXPECT_TRUE(sestava.ObdobiObsahuje(kod)) << kod;
    for (const quint16 kod : {810, 903, 1111, 0})
        EXPECT_FALSE(sestava.ObdobiObsahuje(kod)) << kod;
}

TEST(CBoSestavaHlavickaTest, PersonalDataNoticeByTheInformationBits)
{
    const std::tuple<quint16, int, bool> pripady[] = {
        {0x20, 1, true},  {0x20, 2, false}, {0x40, 1, true},  {0x40, 7, true},
        {0x60, 1, false}, {0x80, 1, false}, {0x00, 1, false}, {0x41, 3, true},
    };
    for (const auto& [informace, strana, ano] : pripady) {
        CAoSestParam p = param();
        p.informace = informace;
        EXPECT_EQ(CBoSestava(5, p).MaUpozorneniOsobniUdaje(strana), ano)
            << informace << " " << strana;
    }
}

// The notice on personal data in the page's footer: the firm's own text when it has one, else
// the program's notice; read back from a page printed into a PDF file.
TEST_F(CBoSestavaTextyTest, TheFirmsTextOnPersonalDataStandsInTheFooter)
{
    const auto zapati = [this](const QString& nazev) {
        CAoSestParam p = param();
        p.informace = 0x40; // the notice on every page
        CBoSestava sestava(5, &m_sestavy, p);
        const QString cesta = m_slozka.file(nazev);
        {
            QPdfWriter pdf(cesta);
            pdf.setResolution(254);
            QPainter painter(&pdf);
            CAoSestavyPrint tisk(false, 0, false, false);
            tisk.AttachDC(&painter);
            sestava.SetPrint(&tisk);
            CAoTiskInfo info;
            info.m_nCurPage = 1;
            info.m_right = 2000;
            info.m_bottom = -2900;
            sestava.DrawHlavicka(info);
        }
        return PdfTextStrany(cesta, 1);
    };
    // Without a text of the firm: the program's notice.
    const QString vychozi = zapati(QStringLiteral("vychozi.pdf"));
    EXPECT_TRUE(vychozi.contains(QStringLiteral("Zakona 101/2000 Sb."))) << vychozi.toStdString();

    // The firm's text, read with its configuration when the firm is opened.
    sql(QStringLiteral("INSERT INTO FIRMA (ffirma_id, firnazev, sest_textoou) VALUES "
                       "(1, 'Firma', 'Správce údajů: Firma, pověřenec Jan Novák')"));
    ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    const QString firmy = zapati(QStringLiteral("firmy.pdf"));
    EXPECT_TRUE(firmy.contains(QStringLiteral("Spravce udaju: Firma, poverenec Jan Novak")))
        << firmy.toStdString();
    EXPECT_FALSE(firmy.contains(QStringLiteral("101/2000")));
}

TEST(CBoSestavaHlavickaTest, PaySlipsUseTheWidthOfTheirPaper)
{
    // A portrait page 200 mm wide: d = 2000 - 2020 = -20, left 0 + (-10) + 40, right
    // 0 + (-10) + 1990. Other reports keep 12 mm and 195 mm; option 0x4000 still sets them.
    const std::tuple<int, qint32, int, int> pripady[] = {
        {12, 0, 30, 1980}, {5, 0, 120, 1950}, {5, 0x4000, 120, 1950}, {12, 0x4000, 30, 1980}};
    for (const auto& [druh, tisknout, vlevo, vpravo] : pripady) {
        CAoSestParam p = param();
        p.tisknout = tisknout;
        CBoSestava sestava(druh, p);
        CAoTiskInfo info;
        info.m_right = 2000;
        info.m_bottom = -2900;
        sestava.DrawHlavicka(info);
        EXPECT_EQ(info.m_left, vlevo) << druh;
        EXPECT_EQ(info.m_right, vpravo) << druh;
        EXPECT_EQ(info.m_top, -150);
    }
    // Wider paper leaves pay slips at 4 mm and 199 mm.
    CBoSestava listky(12, param());
    CAoTiskInfo siroky;
    siroky.m_right = 2100;
    siroky.m_bottom = -2900;
    listky.DrawHlavicka(siroky);
    EXPECT_EQ(siroky.m_left, 40);
    EXPECT_EQ(siroky.m_right, 1990);
}

TEST(CBoSestavaKontaktTest, ContactOfThePersonHandlingTheReport)
{
    CBoSestava sestava(5, param());
    sestava.SetKontakt({QStringLiteral("222 111 000"), QStringLiteral("jana@firma.cz"),
                        QStringLiteral("25"), QStringLiteral("Ing. Jana Nová"),
                        QStringLiteral("Nová"), QStringLiteral("Jana")});
    QString jmeno, telefon, email;
    sestava.FormatKontakt(jmeno, telefon, false);
    EXPECT_EQ(jmeno, QStringLiteral("Ing. Jana Nová"));
    EXPECT_EQ(telefon, QStringLiteral("222 111 000 (l. 25)"));
    sestava.FormatKontaktEmail(jmeno, telefon, email, true, true);
    EXPECT_EQ(jmeno, QStringLiteral("Ing. Jana Nová, 222 111 000 (l. 25), jana@firma.cz"));
    EXPECT_EQ(email, QStringLiteral("jana@firma.cz"));

    // No telephone: the extension alone, without a leading blank.
    sestava.SetKontakt(
        {QString(), QString(), QStringLiteral("25"), QString(), QString(), QString()});
    sestava.FormatKontakt(jmeno, telefon, true);
    EXPECT_EQ(telefon, QStringLiteral("(l. 25)"));
    EXPECT_EQ(jmeno, QStringLiteral("(l. 25)"));
}

TEST(CBoSestavaKontaktTest, OverridesOfTheHandlingPerson)
{
    const CBoSestava::Kontakt kontakt{QStringLiteral("222"),
                                      QString(),
                                      QString(),
                                      QStringLiteral("Jana Nová"),
                                      QStringLiteral("Nová"),
                                      QStringLiteral("Jana")};
    struct Pripad
    {
        CBoSestava::Vyrizuje vyrizuje;
        const char* vyrizujeJmeno; // FormatVyrizuje with the telephone and the extra text joined
        const char* jmenoPrijmeni; // FormatVyrizujeJmeno the same way
    };
    const Pripad pripady[] = {
        {{}, "Jana Nová, 222", "Jana Nová, 222"},
        // An override name; one of blanks gives no name.
        {{"Petr Malý", "", "", "", "", ""}, "Petr Malý, 222", "Petr Malý, 222"},
        {{"  ", "", "", "", "", ""}, "222", "222"},
        // Parts: the first part and the second; with both, the name form turns them round.
        {{"", "Malý", "Petr", "", "", ""}, "Malý Petr, 222", "Petr Malý, 222"},
        {{"X", "Malý", "Petr", "", "", ""}, "X, 222", "Petr Malý, 222"},
        {{"", "", "Petr", "", "", ""}, "Petr, 222", "Petr, 222"},
        {{"", "Malý", " ", "", "", ""}, "Malý, 222", "Malý, 222"},
        // Telephone and extension overrides; a blank extension removes the telephone.
        {{"", "", "", "333", "7", ""}, "Jana Nová, 333 (l. 7)", "Jana Nová, 333 (l. 7)"},
        {{"", "", "", "", "7", ""}, "Jana Nová, (l. 7)", "Jana Nová, (l. 7)"},
        {{"", "", "", "333", " ", ""}, "Jana Nová", "Jana Nová"},
        // The extra text after the name; on its own when there is no name.
        {{"", "", "", "", "", "odd. mezd"},
         "Jana Nová, odd. mezd, 222",
         "Jana Nová, odd. mezd, 222"},
        {{" ", "", "", "", "", "odd. mezd"}, "odd. mezd, 222", "odd. mezd, 222"},
    };
    for (const Pripad& pripad : pripady) {
        CBoSestava sestava(5, param());
        sestava.SetKontakt(kontakt);
        sestava.m_vyrizuje = pripad.vyrizuje;
        QString jmeno, telefon;
        sestava.FormatVyrizuje(jmeno, telefon, true, true);
        EXPECT_EQ(jmeno, QString::fromUtf8(pripad.vyrizujeJmeno))
            << pripad.vyrizuje.jmeno.toStdString() << "|" << pripad.vyrizuje.cast1.toStdString();
        sestava.FormatVyrizujeJmeno(jmeno, telefon, true, true);
        EXPECT_EQ(jmeno, QString::fromUtf8(pripad.jmenoPrijmeni))
            << pripad.vyrizuje.jmeno.toStdString() << "|" << pripad.vyrizuje.cast1.toStdString();
    }
    // Without joining, the telephone stays apart.
    CBoSestava sestava(5, param());
    sestava.SetKontakt(kontakt);
    QString jmeno, telefon;
    sestava.FormatVyrizuje(jmeno, telefon, false, false);
    EXPECT_EQ(jmeno, QStringLiteral("Jana Nová"));
    EXPECT_EQ(telefon, QStringLiteral("222"));
}

TEST_F(CBoSestavaTextyTest, TheRunContextNamesTheLoggedInUserByHisNameNotHisLogin)
{
    struct Pripad
    {
        const char* uplne;
        const char* jmeno;
        const char* prijmeni;
        const char* celeJmeno; // the name a form's contact line prints
        const char* kontakt;   // FormatKontakt with the telephone joined
    };
    const Pripad pripady[] = {
        // Only the login name: no person is named (the login is not his name).
        {"", "", "", "", "222"},
        // First name and surname without a full name: both joined.
        {"", "Jana", "Nová", "Jana Nová", "Jana Nová, 222"},
        // The full name wins over the parts.
        {"Ing. Jana Nová", "Jana", "Nová", "Ing. Jana Nová", "Ing. Jana Nová, 222"},
    };
    for (const Pripad& pripad : pripady) {
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uzivjmeno = QString::fromUtf8("Vedoucí");
        uzivatel.telefon = QStringLiteral("222");
        uzivatel.uplne_jmeno = QString::fromUtf8(pripad.uplne);
        uzivatel.pjmeno = QString::fromUtf8(pripad.jmeno);
        uzivatel.prijmeni = QString::fromUtf8(pripad.prijmeni);
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        const CBoSestava sestava(5, &m_sestavy, param());
        EXPECT_EQ(sestava.GetKontakt().celeJmeno, QString::fromUtf8(pripad.celeJmeno))
            << pripad.uplne;
        QString jmeno, telefon;
        sestava.FormatKontakt(jmeno, telefon, true);
        EXPECT_EQ(jmeno, QString::fromUtf8(pripad.kontakt)) << pripad.uplne;
        EXPECT_EQ(sestava.GetKontakt().telefon, QStringLiteral("222"));
    }
}

TEST_F(CBoSestavaTextyTest, TheEmployerIsTheOrganisationOfTheUsersSeat)
{
    sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev) VALUES (1, 20, 2, 'Pobočka')");
    CDBSestavy sestavy;
    sestavy.Init(DataCelek(m_data), *m_stav);
    const CBoSestava firma(5, &sestavy, param());
    ASSERT_NE(firma.GetZamestnavatel(), nullptr);
    EXPECT_EQ(firma.GetZamestnavatel()->organizace.nazev, QStringLiteral("Firma"));
    EXPECT_TRUE(firma.GetFirmaText().startsWith(QStringLiteral("Firma")))
        << firma.GetFirmaText().toStdString();

    CBoUzivatelHodnoty uzivatel;
    uzivatel.uzivsidlo = 20;
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
    const CBoSestava pobocka(5, &sestavy, param());
    ASSERT_NE(pobocka.GetZamestnavatel(), nullptr);
    EXPECT_EQ(pobocka.GetZamestnavatel()->organizace.nazev, QStringLiteral("Pobočka"));
    // Without a run context there is no employer.
    EXPECT_EQ(CBoSestava(5, param()).GetZamestnavatel(), nullptr);
}

TEST_F(CBoSestavaTextyTest, DueDateCountsTheCodesDueDaysInWorkingDays)
{
    m_stav->AddTransRef();
    m_data.InsertPlatbaKonfig(1, 3100, 1, 5, 0, 0, 0, 0, 0, 0, 0);
    m_stav->CommitTrans();
    CDBSestavy sestavy;
    sestavy.Init(DataCelek(m_data), *m_stav);
    CAoSestParam p = param();
    // Friday 30 January 2009 and five working days: 2, 3, 4, 5 and 6 February.
    p.vyuct_dat = COleDateTime(2009, 1, 30, 0, 0, 0);
    EXPECT_EQ(CBoSestava(5, &sestavy, p).GetDatumSplatnosti(3100, 0), QStringLiteral(" 6. 2.2009"));
    // A code without configuration is due on the settlement date itself.
    EXPECT_EQ(CBoSestava(5, &sestavy, p).GetDatumSplatnosti(5100, 0), QStringLiteral("30. 1.2009"));
}

// The older record sheets as the XML filing "RELDP", written from the work table that the
// source filled from the computed February 2008 (figures of Eldp04Fixture.h) and parsed back
// part by part against the tree written by hand from the filing's layout. The social security
// administration's schema of this older filing is not among the schemas we have, so the
// document is checked against its layout alone.

#include "export/xml/CBoExportELDPXML.h"

#include "../reports/Eldp04Fixture.h"
#include "XmlCastiDokumentu.h"
#include "ZapisXml.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "support/OkresniSprava.h"
#include "support/TempFolder.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class CBoExportELDPXMLTest : public Eldp04Fixture
{
protected:
    void SetUp() override
    {
        Eldp04Fixture::SetUp();
        // The firm's own organisation (a six-digit number) and the office whose bank
        // connection keeps the employer's variable symbol; the firm is opened again.
        m_stav->AddTransRef();
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                                  QStringLiteral("Firma s.r.o."), QString(),
                                  QStringLiteral("123456"), QString(), 512);
        const CAoAdresa sidlo(0, 512, QStringLiteral("Brno"), QString(), 5, 1,
                              QStringLiteral("Nádražní"), 0, QChar(), QStringLiteral("602 00"),
                              QString(), false, 1);
        ASSERT_NE(m_data.InsertOrganizace(1, true, false, firma, 0, sidlo, CAoBankSpojeni()), 0);
        m_sprava = VlozitOkresniSpravu(m_data, 0);
        ASSERT_NE(m_sprava, 0);
        m_stav->CommitTrans();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        definujFebruar();
    }

    int exportovat(quint16 kodLst = kLstEldp04, qint32 davka = 0,
                   std::function<bool()> otazkaDavky = {})
    {
        CAoSestParam param;
        param.kod_data = CBoZdrojELDP04::kKodData;
        param.expInfo.m_hodnota = davka;
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        zapisovace.SetOtazkaDavkyReldp(std::move(otazkaDavky));
        const ZapisXml z = zapsatXml(zapisovace, CBoExportDruh::ELDPXML, kodLst, param, m_sestavy);
        m_cesta = z.cesta;
        m_chyba = z.chyba;
        return z.vysledek;
    }

    TempFolder m_slozka;
    QString m_cesta;
    QString m_chyba;
};

QString bezZnacek()
{
    QString m;
    for (int i = 1; i <= 13; ++i)
        m += QStringLiteral(" m%1=").arg(i);
    return m;
}

// The person part of one of the fixture's employees (no address of his own).
QStringList klient(const QString& rc, const QString& prijmeni)
{
    return {QStringLiteral("<client bno=") + rc + u'>',
            QStringLiteral("#n"),
            QStringLiteral("<name sur=") + prijmeni + QStringLiteral(" fir=Jan tit=>"),
            QStringLiteral("</name>"),
            QStringLiteral("#n"),
            QStringLiteral("<adr cit= str= num= pos= pnu=>"),
            QStringLiteral("</adr>"),
            QStringLiteral("#n"),
            QStringLiteral("<birth dat=1980-01-01 nam= cit=>"),
            QStringLiteral("</birth>"),
            QStringLiteral("#n"),
            QStringLiteral("</client>"),
            QStringLiteral("#n")};
}

// The employer part: the number padded to eight places, the office's variable symbol, made
// today, employed since 1.1.2005; the firm's address with its postal code as five digits.
QStringList organizace(const QString& dnes)
{
    return {QStringLiteral("<comp nam=Firma s.r.o. id=00123456 vs=4455667788 cre=") + dnes +
                QStringLiteral(" fro=2005-01-01>"),
            QStringLiteral("#n"),
            QStringLiteral("<adr cit=Brno str=Nádražní num=5 pnu=60200>"),
            QStringLiteral("</adr>"),
            QStringLiteral("#n"),
            QStringLiteral("</comp>"),
            QStringLiteral("#n")};
}

} // namespace

TEST_F(CBoExportELDPXMLTest, TheSheetsOfTheRunAreTheFilingOfTheOlderLayout)
{
    zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1), InitDatum(2008, 2, 15),
                 InitDatum(2008, 2, 11)});
    spustit();
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    EXPECT_EQ(m_cesta, QDir(m_slozka.path()).filePath(QStringLiteral("RELDP.XML")));

    COleDateTime den;
    SetDnes(den);
    const QString dnes = FormatDatumISO(den);
    const QString m = bezZnacek();
    QStringList ocekavano{
        QStringLiteral("<?xml 1.0|?>"),
        QStringLiteral("<RELDP id=00123456 vs=4455667788 nam=Firma s.r.o. cit=Brno "
                       "str=Nádražní num=5 pnu=60200>"),
        QStringLiteral("#n"),
        // Celý: one line of 29 days and the base 20 000; no sum of excluded or deducted days.
        QStringLiteral("<reldp yer=2008 typ=01 dre=>"), QStringLiteral("#n")};
    ocekavano << klient(QStringLiteral("8001011234"), QStringLiteral("Celý"));
    ocekavano << QStringLiteral("<items coun=1 sdex= sinc=20000 sdar=>") << QStringLiteral("#n")
              << QStringLiteral("<t1 row=1 cod=0++ fro=2008-02-01 to=2008-02-29 din=29") + m +
                     QStringLiteral(" inc=20000 dex= dar=>")
              << QStringLiteral("</t1>") << QStringLiteral("#n") << QStringLiteral("</items>")
              << QStringLiteral("#n");
    ocekavano << organizace(dnes) << QStringLiteral("</reldp>") << QStringLiteral("#n");
    // Konečný: type 02, the ordinary line (15 days, 5 excluded, 5 714) and the excluded line
    // after the end (14 days, all excluded, no base): sums 19 and 5 714.
    ocekavano << QStringLiteral("<reldp yer=2008 typ=02 dre=>") << QStringLiteral("#n");
    ocekavano << klient(QStringLiteral("7512310019"), QStringLiteral("Konečný"));
    ocekavano << QStringLiteral("<items coun=2 sdex=19 sinc=5714 sdar=>") << QStringLiteral("#n")
              << QStringLiteral("<t1 row=1 cod=0++ fro=2008-02-01 to=2008-02-15 din=15") + m +
                     QStringLiteral(" inc=5714 dex=5 dar=>")
              << QStringLiteral("</t1>") << QStringLiteral("#n")
              << QStringLiteral("<t1 row=2 cod=0N+ fro=2008-02-16 to=2008-02-29 din=14") + m +
                     QStringLiteral(" inc= dex=14 dar=>")
              << QStringLiteral("</t1>") << QStringLiteral("#n") << QStringLiteral("</items>")
              << QStringLiteral("#n");
    ocekavano << organizace(dnes) << QStringLiteral("</reldp>") << QStringLiteral("#n")
              << QStringLiteral("</RELDP>");
    EXPECT_EQ(castiDokumentu(obsahXml(m_cesta)), ocekavano);
}

TEST_F(CBoExportELDPXMLTest, NoSheetsWriteNoFileAndABatchViewTakesOnlyItsBatch)
{
    ASSERT_EQ(exportovat(), 0);
    EXPECT_FALSE(QFile::exists(QDir(m_slozka.path()).filePath(QStringLiteral("RELDP.XML"))));
    // The frame says there is nothing to export.
    EXPECT_TRUE(m_chyba.contains(QStringLiteral("nic k exportu"))) << m_chyba.toStdString();
    // With sheets in the work table, a batch view without a stored batch of them has none.
    zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    spustit();
    EXPECT_EQ(exportovat(CBoExportELDPXML::kSestavaDavky, 77), 0);
}

TEST(CBoExportELDPXMLPole, PostalCodesAndEmployerNumbers)
{
    EXPECT_EQ(CBoExportELDPXML::NormujPsc(QStringLiteral("602 00")), QStringLiteral("60200"));
    EXPECT_EQ(CBoExportELDPXML::NormujPsc(QStringLiteral(" 999 99x ")), QStringLiteral("999 99x"));
    EXPECT_EQ(CBoExportELDPXML::NormujPsc(QStringLiteral("1234")), QStringLiteral("1234"));
    EXPECT_EQ(CBoExportELDPXML::IdOrganizace(QStringLiteral("123456")), QStringLiteral("00123456"));
    EXPECT_EQ(CBoExportELDPXML::IdOrganizace(QStringLiteral("12345678")),
              QStringLiteral("12345678"));
    EXPECT_EQ(CBoExportELDPXML::IdOrganizace(QString()), QString());
}

// The clerk answers Yes: the exported sheets become a batch (every line of the employees'
// year), and the batch view exports the same filing again from the batch.
TEST_F(CBoExportELDPXMLTest, TheExportedSheetsKeptAsABatchExportAgainFromTheBatch)
{
    zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1), InitDatum(2008, 2, 15),
                 InitDatum(2008, 2, 11)});
    spustit();
    int otazek = 0;
    ASSERT_EQ(exportovat(kLstEldp04, 0,
                         [&otazek] {
                             ++otazek;
                             return true;
                         }),
              1)
        << m_chyba.toStdString();
    EXPECT_EQ(otazek, 1);
    const QStringList zPrace = castiDokumentu(obsahXml(m_cesta));
    const qint32 davka =
        value(QStringLiteral("SELECT max(ddavka_reldp_id) FROM UZIV_RELDP_DAVKA")).toInt();
    ASSERT_NE(davka, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT info_davka FROM UZIV_RELDP_DAVKA WHERE "
                                   "ddavka_reldp_id=%1")
                        .arg(davka))
                  .toInt(),
              2);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PRAC_RELDP_DATA")).toInt(), 3);
    ASSERT_EQ(exportovat(CBoExportELDPXML::kSestavaDavky, davka), 1) << m_chyba.toStdString();
    EXPECT_EQ(castiDokumentu(obsahXml(m_cesta)), zPrace);
    // The batch view asks nothing and keeps no second batch.
    EXPECT_EQ(otazek, 1);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM UZIV_RELDP_DAVKA")).toInt(), 1);
}

// Maternity (2450) the whole of February is a service period "M" of the sheet: its "t2" entry
// follows the lines under the next row number, counted in coun with them.
TEST_F(CBoExportELDPXMLTest, AMaternityPeriodIsTheSheetsPeriodEntry)
{
    zamestnanec({"Matka", "8555011234", InitDatum(2005, 1, 1), InitDatumNull(),
                 InitDatum(2008, 2, 1), InitDatumNull(), 0, 2450});
    spustit();
    ASSERT_EQ(exportovat(), 1) << m_chyba.toStdString();
    const QStringList casti = castiDokumentu(obsahXml(m_cesta));
    qsizetype t1 = 0;
    QString t2;
    QString items;
    for (const QString& c : casti) {
        if (c.startsWith(QStringLiteral("<t1 ")))
            ++t1;
        if (c.startsWith(QStringLiteral("<t2 ")))
            t2 = c;
        if (c.startsWith(QStringLiteral("<items ")))
            items = c;
    }
    EXPECT_EQ(t2, QStringLiteral("<t2 row=1 cod=M fro=2008-02-01 to=2008-02-29>"));
    EXPECT_TRUE(items.startsWith(QStringLiteral("<items coun=%1 ").arg(t1 + 1)))
        << items.toStdString();
}

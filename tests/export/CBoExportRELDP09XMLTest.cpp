// The 2009 pension-insurance record sheets as the XML filing, written from the work tables that
// a report run over March 2010 filled from the months the program computed and stored.
//
// The sheets by hand (the months as the record-sheet source's own tests work them out):
//   Konečný, since 2005, leaves on 20 March, sick from 15 March: line 1 "1++" 1.3.-20.3., 20
//     days, base 8 696, 6 excluded days; line 2, the benefit after the end, "1N+"
//     21.3.-31.3., 11 days, no base, 11 excluded; the employment ended (type "02"); sums
//     excluded 6 + 11 = 17, base 8 696, deducted 0; the activity lasts from the start of
//     his sickness insurance, 1.1.2005, before the sheet's year, so comp fro is 2005-01-01.
//   Nový starts on 8 March: one line "1++" 8.3.-31.3., 24 days, base 15 652 (type "01"); an
//     activity begun in the year gives an empty comp fro.
// Employees of an office follow surname and first name: Konečný (sheet 1) before Nový (2).

#include "export/xml/CBoExportRELDP09XML.h"

#include "../reports/ExportZaznam.h"
#include "../reports/VyplatniceFixture.h"
#include "XmlCastiDokumentu.h"
#include "ZapisXml.h"
#include "bench/BenchPodlaha.h"
#include "bench/BenchSqlite.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/recordsets/ZsestReldp09.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/PrivateFolder.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoZdrojRELDP09.h"
#include "reports/CZulpasExportXML.h"
#include "reports/stores/CDBSestavyReldp09.h"
#include "support/FileBytes.h"
#include "support/OkresniSprava.h"
#include "support/PrivateFileChecks.h"
#include "support/TempFolder.h"
#include "support/TestData.h"
#include "support/ZabitiPresunu.h"
#include "support/ZaznamZruseni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QXmlStreamReader>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr quint16 kLstEldp09 = 84;

QString mesiceBezZnacek()
{
    QString m;
    for (int i = 1; i <= 13; ++i)
        m += QStringLiteral(" m%1=").arg(i);
    return m;
}

class CBoExportRELDP09XMLTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        // The firm's own organisation and its office come first; the firm is opened again.
        m_stav->AddTransRef();
        // The district "702" in the firm's list of districts (item 2 of list 18).
        m_data.InsertUzivCiselnik(1, 18, 2, QStringLiteral("Brno-město"), QStringLiteral("702"),
                                  QString(), 0);
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                                  QStringLiteral("Firma s.r.o."), QString(),
                                  QStringLiteral("12345678"), QString(), 512);
        const CAoAdresa sidlo(0, 512, QStringLiteral("Brno"), QString(), 5, 1,
                              QStringLiteral("Nádražní"), 0, QChar(), QStringLiteral("602 00"),
                              QString(), false, 1);
        ASSERT_NE(m_data.InsertOrganizace(1, true, false, firma, 0, sidlo, CAoBankSpojeni()), 0);
        // The office: no variable symbol of its own, so the firm's connection kept for it.
        m_urad = VlozitOkresniSpravu(m_data, 18 * 256 + 2);
        ASSERT_NE(m_urad, 0);
        m_stav->CommitTrans();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        definujSlozkyBrezna();
        datumyVyplat();
        definice(kLstEldp09, CBoZdrojRELDP09::kKodData);
        // Sickness benefit counts as an excluded period.
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        CAoPopisSlozka popis;
        katalog.FindPopis(2400, popis);
        popis.vypocet = 61;
        popis.infsumace |= 0x4 | 0x20;
        katalog.SetPopis(2400, popis);
    }

    qint32 zamestnanec(const char* prijmeni, const char* rodneCislo, const COleDateTime& zacatek,
                       const COleDateTime& konec, const COleDateTime& nemocOd,
                       const CAoAdresa* adresa = nullptr)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(prijmeni);
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.rodne_cislo = QString::fromUtf8(rodneCislo);
        s.m_pracovnik.nema_rodcis = 0;
        s.m_pracovnik.duchod_nar = InitDatumNull();
        s.m_pracovnik.datum_narozeni = InitDatum(1975, 12, 31);
        if (adresa) {
            s.m_adresy.clear();
            s.m_adresy.push_back(*adresa);
        }
        s.m_pomery.clear();
        CAoPracPomerS pomer(1);
        // An employment relation: activity code "1" of the 2009 table.
        pomer.druh07 = 1;
        pomer.praczac = zacatek;
        pomer.prackon = konec;
        pomer.SetNemPojZac(zacatek);
        pomer.SetZdrPojZac(zacatek);
        s.m_pomery.push_back(pomer);
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(kPlat, 0, 20000 * 100));
        mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        if (nemocOd.GetStatus() == COleDateTime::valid) {
            CBoNeprS n(celyPolozka(2400, 0));
            n.zacatek = nemocOd;
            n.konec = InitDatum(2010, 3, 31);
            mes.AddNeprit(n);
        }
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar));
        EXPECT_TRUE(s.SetZdravPoj(111, QString::fromUtf8(rodneCislo), false, false));
        s.m_mesic.InsertPolozka(celyPolozka(6101, 0));
        EXPECT_TRUE(s.m_mesic.SetZarazeniUcet(QString::fromUtf8(rodneCislo), m_urad));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        const qint32 id = UlozitOtevritSpocitat(s);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        m_ids.insert(id);
        return id;
    }

    // Nový's and Konečný's ids.
    std::pair<qint32, qint32> dvaZamestnanci()
    {
        const CAoAdresa adresa(0, 512, QStringLiteral("Brno"), QString(), 12, 1,
                               QStringLiteral("Dlouhá"), 0, QChar(), QStringLiteral("602 00"),
                               QStringLiteral("Brno 2"), true, 1);
        const qint32 novy = zamestnanec("Nový", "8001011234", InitDatum(2010, 3, 8),
                                        InitDatumNull(), InitDatumNull(), &adresa);
        const qint32 konecny = zamestnanec("Konečný", "7512310019", InitDatum(2005, 1, 1),
                                           InitDatum(2010, 3, 20), InitDatum(2010, 3, 15));
        return {novy, konecny};
    }

    // Exports the sheets of the last run as the clerk would, with the selection `vyber`.
    int exportovat(const QString& vyber, std::function<bool()> otazkaDavky = {},
                   quint16 kodLst = kLstEldp09, qint32 davka = 0, qint32 jenPracovnik = 0,
                   const COleDateTime& vytvoreno = InitDatum(2010, 4, 6))
    {
        CAoSestParam param;
        param.kod_data = CBoZdrojRELDP09::kKodData;
        param.vytvor_dat = vytvoreno;
        param.vytvor_txt = vyber;
        // A batch view names its batch and the employee whose sheets it shows.
        param.expInfo.m_hodnota = davka;
        param.subjekt_id = jenPracovnik;
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path(),
                                               QStringLiteral("http://schemas.cssz.cz"));
        zapisovace.SetOtazkaDavkyReldp(std::move(otazkaDavky));
        const ZapisXml z =
            zapsatXml(zapisovace, CBoExportDruh::RELDP09XML, kodLst, param, m_sestavy);
        m_cesta = z.cesta;
        m_chyba = z.chyba;
        m_uspech = z.uspech;
        return z.vysledek;
    }

    QByteArray obsah() const { return obsahXml(m_cesta); }

    // `pocet` employees computed alike, their valid birth numbers those of men born in 1980
    // (the date, then a number that makes the whole divisible by eleven) and their surnames
    // "Zaměstnanec 00001", ... in the order of their sheets.
    void mnohoZamestnancu(int pocet)
    {
        qint64 rodneCislo = 8001010000;
        for (int i = 1; i <= pocet; ++i) {
            while (rodneCislo % 11 != 0 || rodneCislo % 10000 >= 9990)
                rodneCislo =
                    rodneCislo % 10000 >= 9990 ? (rodneCislo / 10000 + 1) * 10000 : rodneCislo + 1;
            const QByteArray prijmeni =
                QStringLiteral("Zaměstnanec %1").arg(i, 5, 10, QChar(u'0')).toUtf8();
            const QByteArray cislo = QByteArray::number(rodneCislo);
            zamestnanec(prijmeni.constData(), cislo.constData(), InitDatum(2005, 1, 1),
                        InitDatumNull(), InitDatumNull());
            rodneCislo += 11;
        }
    }

    // The written filing passes the authority's schema.
    void overitSchema() const { overitSchema(m_cesta); }
    static void overitSchema(const QString& cesta)
    {
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        ASSERT_FALSE(xmllint.isEmpty())
            << "xmllint is needed to check the filing against its schema";
        QProcess kontrola;
        kontrola.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                 testDataFolder() + QStringLiteral("/xsd/ELDP09.xsd"), cesta});
        ASSERT_TRUE(kontrola.waitForFinished(30000));
        EXPECT_EQ(kontrola.exitCode(), 0) << kontrola.readAllStandardError().toStdString();
    }

    TempFolder m_slozka;
    qint32 m_urad = 0;
    QString m_cesta;
    QString m_chyba;
    QString m_uspech;
};

TEST_F(CBoExportRELDP09XMLTest, TheSheetsOfTheRunAreTheFilingTheSchemaAccepts)
{
    dvaZamestnanci();
    spustit({kLstEldp09});
    ASSERT_EQ(exportovat(QStringLiteral("A; B - C/D")), 1) << m_chyba.toStdString();
    // "; " becomes "-" and " - " "_" before the blanks and "/" become "_".
    EXPECT_EQ(m_cesta, QDir(m_slozka.path()).filePath(QStringLiteral("RELDP09-A-B_C_D.XML")));
    EXPECT_EQ(m_uspech, QStringLiteral("Export <Evidenčních listů> byl vytvořen do souboru:"));
    const QByteArray xml = obsah();
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\"?>")) << xml.left(60).toStdString();

    const QString m = mesiceBezZnacek();
    const QString comp =
        QStringLiteral("<comp nam=Firma s.r.o., Brno id=12345678 vs=4455667788 cre=2010-04-06 ");
    const QStringList ocekavano{
        QStringLiteral("<?xml 1.0|?>"),
        QStringLiteral("<RELDP version=2009.1 xmlns=http://schemas.cssz.cz/ELDP09>"),
        QStringLiteral("#n"),
        // Konečný: no address of his own, the domestic state only.
        QStringLiteral("<eldp09 sqnr=1 yer=2010 typ=02 dre= tco= dep=702 nam=Brno>"),
        QStringLiteral("#n"),
        QStringLiteral("<client bno=7512310019>"),
        QStringLiteral("#n"),
        QStringLiteral("<name sur=Konečný fir=Jan tit=>"),
        QStringLiteral("</name>"),
        QStringLiteral("#n"),
        QStringLiteral("<adr cit= str= num= pos= pnu= cnt=CZ>"),
        QStringLiteral("</adr>"),
        QStringLiteral("#n"),
        QStringLiteral("<birth dat=1975-12-31 nam= cit=>"),
        QStringLiteral("</birth>"),
        QStringLiteral("</client>"),
        QStringLiteral("#n"),
        QStringLiteral("<items coun=2 sdex=17 sinc=8696 sdar=0>"),
        QStringLiteral("#n"),
        QStringLiteral("<t1 row=1 cod=1++ sre=N fro=2010-03-01 to=2010-03-20 din=20") + m +
            QStringLiteral(" inc=8696 dex=6 dar=0>"),
        QStringLiteral("</t1>"),
        QStringLiteral("#n"),
        QStringLiteral("<t1 row=2 cod=1N+ sre=N fro=2010-03-21 to=2010-03-31 din=11") + m +
            QStringLiteral(" inc=0 dex=11 dar=0>"),
        QStringLiteral("</t1>"),
        QStringLiteral("</items>"),
        QStringLiteral("#n"),
        comp + QStringLiteral("fro=2005-01-01>"),
        QStringLiteral("</comp>"),
        QStringLiteral("#n"),
        QStringLiteral("</eldp09>"),
        // Nový: the birth number whole, the post office "Brno 2" whole, the postal code
        // "602 00" as its five digits.
        QStringLiteral("<eldp09 sqnr=2 yer=2010 typ=01 dre= tco= dep=702 nam=Brno>"),
        QStringLiteral("#n"),
        QStringLiteral("<client bno=8001011234>"),
        QStringLiteral("#n"),
        QStringLiteral("<name sur=Nový fir=Jan tit=>"),
        QStringLiteral("</name>"),
        QStringLiteral("#n"),
        QStringLiteral("<adr cit=Brno str=Dlouhá num=12 pos=Brno 2 pnu=60200 cnt=CZ>"),
        QStringLiteral("</adr>"),
        QStringLiteral("#n"),
        QStringLiteral("<birth dat=1975-12-31 nam= cit=>"),
        QStringLiteral("</birth>"),
        QStringLiteral("</client>"),
        QStringLiteral("#n"),
        QStringLiteral("<items coun=1 sdex=0 sinc=15652 sdar=0>"),
        QStringLiteral("#n"),
        QStringLiteral("<t1 row=1 cod=1++ sre=N fro=2010-03-08 to=2010-03-31 din=24") + m +
            QStringLiteral(" inc=15652 dex=0 dar=0>"),
        QStringLiteral("</t1>"),
        QStringLiteral("</items>"),
        QStringLiteral("#n"),
        comp + QStringLiteral("fro=>"),
        QStringLiteral("</comp>"),
        QStringLiteral("#n"),
        QStringLiteral("</eldp09>"),
        QStringLiteral("</RELDP>"),
    };
    EXPECT_EQ(castiDokumentu(xml), ocekavano);
    ASSERT_NO_FATAL_FAILURE(overitSchema());
}

// An address with the postal code 591 01 and no post-office name: the town stands for the
// post office and is written whole, as the filing's schema takes any text there.
TEST_F(CBoExportRELDP09XMLTest, APostOfficeWithoutItsNameIsTheTownWhole)
{
    const CAoAdresa adresa(0, 512, QStringLiteral("Žďár nad Sázavou"), QString(), 7, 1,
                           QStringLiteral("Nádražní"), 0, QChar(), QStringLiteral("591 01"),
                           QString(), true, 1);
    zamestnanec("Nový", "8001011234", InitDatum(2010, 3, 8), InitDatumNull(), InitDatumNull(),
                &adresa);
    spustit({kLstEldp09});
    ASSERT_EQ(exportovat(QString()), 1) << m_chyba.toStdString();
    EXPECT_TRUE(castiDokumentu(obsah()).contains(
        QStringLiteral("<adr cit=Žďár nad Sázavou str=Nádražní num=7 "
                       "pos=Žďár nad Sázavou pnu=59101 cnt=CZ>")))
        << castiDokumentu(obsah()).join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(overitSchema());
}

TEST_F(CBoExportRELDP09XMLTest, ARunWithoutSheetsSaysSoAndWritesNoFile)
{
    zamestnanec("Nový", "8001011234", InitDatum(2010, 3, 8), InitDatumNull(), InitDatumNull());
    // No run: the work tables hold no sheet.
    EXPECT_EQ(exportovat(QString()), 0);
    EXPECT_EQ(m_cesta, QDir(m_slozka.path()).filePath(QStringLiteral("RELDP09.XML")));
    EXPECT_FALSE(QFile::exists(m_cesta));
    EXPECT_EQ(m_chyba, QStringLiteral("Sestava neobsahuje nic k exportu, soubor nebyl vytvořen."));
}

qint32 pocetDavek(CDBSestavy& sestavy)
{
    return sestavy.QueryCount(
        CDaoSqlText(QStringLiteral("SELECT COUNT(*) as pocet FROM UZIV_RELDP_DAVKA")));
}

TEST_F(CBoExportRELDP09XMLTest, AnsweringYesRecordsTheExportedSheetsAsABatch)
{
    dvaZamestnanci();
    spustit({kLstEldp09});
    int otazek = 0;
    ASSERT_EQ(exportovat(QString(),
                         [&otazek] {
                             ++otazek;
                             return true;
                         }),
              1)
        << m_chyba.toStdString();
    EXPECT_EQ(otazek, 1);
    ASSERT_EQ(pocetDavek(m_sestavy), 1);
    std::vector<CDBSestavyReldp09::ReldpSeznamRadek> davky;
    std::map<qint32, quint16> roky;
    ASSERT_EQ(CDBSestavyReldp09(m_sestavy).FillDavkaRows09(davky, roky), 1);
    EXPECT_EQ(davky[0].text, QStringLiteral("při exportu"));
    const qint32 davka = davky[0].davka;
    std::vector<qint32> pracovnici;
    CDBSestavyReldp09(m_sestavy).ListDavkaPracovnici(davka, m_urad, pracovnici);
    ASSERT_EQ(pracovnici.size(), 2u);
    // Konečný's two lines are in the batch with their totals (base 8 696, excluded 6 and 11).
    std::vector<qint32> stranky;
    CDBSestavyReldp09(m_sestavy).ListDavkaStranky(davka, pracovnici[0], m_urad, stranky);
    ASSERT_EQ(stranky.size(), 1u);
    std::vector<qint32> cisla;
    CDBSestavyReldp09(m_sestavy).ListDavkaRadky(davka, pracovnici[0], m_urad, stranky[0], cisla);
    ASSERT_EQ(cisla.size(), 2u);
    CAoReldp09Poj prvni;
    CAoReldp09Poj druha;
    CDBSestavyReldp09(m_sestavy).LoadReldp09Poj(davka, pracovnici[0], m_urad, stranky[0], 1, prvni);
    CDBSestavyReldp09(m_sestavy).LoadReldp09Poj(davka, pracovnici[0], m_urad, stranky[0], 2, druha);
    EXPECT_EQ(prvni.vymer_zaklad[0], 8696);
    EXPECT_EQ(prvni.vylouc_doby[0], 6);
    EXPECT_EQ(druha.vylouc_doby[0], 11);

    // Answering No writes the same file and records nothing more.
    const QByteArray sDavkou = obsah();
    ASSERT_EQ(exportovat(QString(), [] { return false; }), 1);
    EXPECT_EQ(obsah(), sDavkou);
    EXPECT_EQ(pocetDavek(m_sestavy), 1);
}

TEST_F(CBoExportRELDP09XMLTest, FromABatchViewTheSheetsComeFromTheSelectedBatch)
{
    const auto [novy, konecny] = dvaZamestnanci();
    spustit({kLstEldp09});
    const COleDateTime dnes = COleDateTime::GetCurrentTime();
    // The run's sheets as filed the day the batch is issued.
    ASSERT_EQ(exportovat(QString(), {}, kLstEldp09, 0, 0,
                         InitDatum(dnes.GetYear(), dnes.GetMonth(), dnes.GetDay())),
              1);
    const QStringList zBehu = castiDokumentu(obsah());
    const qint32 davka =
        CDBSestavyReldp09(m_sestavy).UlozitDavkuReldp09(CDBSestavyReldp09::kDavkaTisk);
    ASSERT_GT(davka, 0);
    // A later run over Nový alone: the work tables no longer hold Konečný's sheet.
    m_ids.erase(konecny);
    spustit({kLstEldp09});

    // The batch view exports as report 45: both sheets, issued with the batch.
    ASSERT_EQ(exportovat(QString(), {}, CBoExportRELDP09XML::kSestavaDavky, davka), 1)
        << m_chyba.toStdString();
    EXPECT_EQ(castiDokumentu(obsah()), zBehu);

    // The employee's sheets of the batch alone (the view of the open employee's sheets).
    ASSERT_EQ(exportovat(QString(), {}, CBoExportRELDP09XML::kSestavaDavkyFormular, davka, novy),
              1);
    const QStringList jenNovy = castiDokumentu(obsah());
    EXPECT_EQ(jenNovy.count(QStringLiteral("</eldp09>")), 1);
    EXPECT_TRUE(jenNovy.contains(QStringLiteral("<name sur=Nový fir=Jan tit=>")));
    EXPECT_TRUE(jenNovy.filter(QStringLiteral("<eldp09 sqnr=1 ")).size() == 1);

    // No batch selected: nothing to write.
    EXPECT_EQ(exportovat(QString(), {}, CBoExportRELDP09XML::kSestavaDavky), 0);
    EXPECT_EQ(m_chyba, QStringLiteral("Sestava neobsahuje nic k exportu, soubor nebyl vytvořen."));
}

// The authority's schema requires the employer's variable symbol as a number: an office that
// has none (neither a tax number nor a symbol on its bank connection) is named to the clerk and
// no file is written, rather than a filing the authority would refuse.
// A place typed into the postal code's box on the personal page ("Jihlava", which the page
// keeps as typed) is no postal code: the filing is refused with the employee and the text named,
// where cut to five characters it reached the authority as pnu="Jihla".
TEST_F(CBoExportRELDP09XMLTest, APostalCodeThatIsNotFiveDigitsIsNamedAndWritesNoFile)
{
    const CAoAdresa adresa(0, 512, QStringLiteral("Jihlava"), QString(), 7, 1,
                           QStringLiteral("Husova"), 0, QChar(), QStringLiteral("Jihlava"),
                           QStringLiteral("Jihlava"), true, 1);
    zamestnanec("Nový", "8001011234", InitDatum(2010, 3, 8), InitDatumNull(), InitDatumNull(),
                &adresa);
    spustit({kLstEldp09});
    EXPECT_EQ(exportovat(QString(), [] { return true; }), 0);
    EXPECT_FALSE(QFile::exists(m_cesta));
    EXPECT_EQ(pocetDavek(m_sestavy), 0);
    EXPECT_TRUE(m_chyba.endsWith(QStringLiteral(
        "\nEvidenční listy nebyly vytvořeny: pracovník Nový Jan má v adrese PSČ „Jihlava“, které "
        "není pětimístné číslo. Opravte PSČ v osobních údajích pracovníka a export opakujte.")))
        << m_chyba.toStdString();
}

TEST_F(CBoExportRELDP09XMLTest, AnOfficeWithoutTheEmployersVariableSymbolWritesNoFile)
{
    dvaZamestnanci();
    spustit({kLstEldp09});
    sql(QStringLiteral("UPDATE BANK_SPOJ SET varsymb = '' WHERE org_id = %1").arg(m_urad));
    m_sestavy.Init(DataCelek(m_data), *m_stav);
    EXPECT_EQ(exportovat(QString(), [] { return true; }), 0);
    EXPECT_FALSE(QFile::exists(m_cesta));
    EXPECT_EQ(pocetDavek(m_sestavy), 0);
    EXPECT_TRUE(m_chyba.endsWith(
        QStringLiteral("\nSpráva sociálního zabezpečení (%1) nemá variabilní symbol "
                       "zaměstnavatele; zadejte jej v Konfigurace → Správa soc. zabezpečení.")
            .arg(m_urad)))
        << m_chyba.toStdString();
}

// In a closed year's archive the office's page only shows it: the message names the road to
// the present, where the symbol typed is the firm's and reaches the archive's sheets.
TEST_F(CBoExportRELDP09XMLTest, InTheArchiveTheMissingSymbolNamesTheRoadToThePresent)
{
    dvaZamestnanci();
    spustit({kLstEldp09});
    sql(QStringLiteral("UPDATE BANK_SPOJ SET varsymb = '' WHERE org_id = %1").arg(m_urad));
    m_stav->SelectHistorieObdobi(CAoObdobi(12, 2009));
    m_sestavy.Init(DataCelek(m_data), *m_stav);
    EXPECT_EQ(exportovat(QString()), 0);
    EXPECT_FALSE(QFile::exists(m_cesta));
    EXPECT_TRUE(m_chyba.endsWith(
        QStringLiteral("\nSpráva sociálního zabezpečení (%1) nemá variabilní symbol "
                       "zaměstnavatele. Toto období je jen pro čtení (archiv roku nebo uzavřený "
                       "měsíc), údaje úřadů se v něm nemění: zvolte „Období“ → „Návrat do "
                       "přítomnosti“, zadejte symbol v Konfigurace → Správa soc. zabezpečení do "
                       "pole „Nový Variab. symb.(10 míst)“ a listy vytvořte znovu; symbol platí "
                       "pro firmu, tedy i pro archivní rok.")
            .arg(m_urad)))
        << m_chyba.toStdString();
    // The symbol typed in the present (the office's own field) is the archive's too.
    m_stav->ResetObdobiHistorie();
    sql(QStringLiteral("UPDATE ORGANIZACE SET dic = '9988776655' WHERE org_id = %1").arg(m_urad));
    m_stav->SelectHistorieObdobi(CAoObdobi(12, 2009));
    m_sestavy.Init(DataCelek(m_data), *m_stav);
    ASSERT_EQ(exportovat(QString()), 1) << m_chyba.toStdString();
    EXPECT_TRUE(obsah().contains("9988776655"));
}

TEST_F(CBoExportRELDP09XMLTest, AFailedSaveLeavesThePlaceAsItWasAndSaysWhy)
{
    dvaZamestnanci();
    spustit({kLstEldp09});
    // The place of the file is taken by a folder of the clerk's: the finished document cannot
    // be put there.
    const QString misto = m_slozka.file(QStringLiteral("RELDP09.XML"));
    ASSERT_TRUE(QDir().mkpath(misto));
    QFile drivejsi(QDir(misto).filePath(QStringLiteral("drivejsi.txt")));
    ASSERT_TRUE(drivejsi.open(QIODevice::WriteOnly));
    drivejsi.write("x");
    drivejsi.close();

    // The batch asked for goes with the file: neither remains.
    EXPECT_EQ(exportovat(QString(), [] { return true; }), 0);
    EXPECT_EQ(pocetDavek(m_sestavy), 0);
    EXPECT_TRUE(m_chyba.startsWith(
        QStringLiteral("Export <Evidenčních listů důchodového pojištění> nebyl proveden.\n")))
        << m_chyba.toStdString();
    EXPECT_GT(m_chyba.size(), 66);
    // Nothing half-written is left beside it, and the folder keeps what it held.
    EXPECT_EQ(QDir(m_slozka.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("RELDP09.XML")});
    EXPECT_EQ(QDir(misto).entryList(QDir::Files), QStringList{QStringLiteral("drivejsi.txt")});
}

TEST_F(CBoExportRELDP09XMLTest, TheXmlExportCommandShowsWhatBecameOfTheFiling)
{
    // Through the XML export driver as the report view starts it: the data code chooses the
    // writer; first with empty work tables, then after the run.
    dvaZamestnanci();
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
    CAoSestParamMap definice;
    CAoSestParam& param = definice[kLstEldp09];
    param.kod_data = CBoZdrojRELDP09::kKodData;
    param.popis = QStringLiteral("Evidenční listy 2009\n\n\n\n");
    dukaz::ExportOkno prazdne;
    CZulpasExportXML(definice, prazdne, zapisovace)
        .Run(kLstEldp09, true, param, m_sestavy, true, true, true, 1);
    EXPECT_EQ(prazdne.zpravy, QStringList{QStringLiteral(
                                  "Sestava neobsahuje nic k exportu, soubor nebyl vytvořen.")});
    EXPECT_TRUE(QDir(m_slozka.path()).isEmpty());

    spustit({kLstEldp09});
    dukaz::ExportOkno okno;
    CZulpasExportXML(definice, okno, zapisovace)
        .Run(kLstEldp09, true, param, m_sestavy, true, true, true, 1);
    EXPECT_EQ(okno.zpravy,
              QStringList{QStringLiteral("Export <Evidenčních listů> byl vytvořen do souboru:")});
    const QString cesta = QDir(m_slozka.path()).filePath(QStringLiteral("RELDP09.XML"));
    EXPECT_EQ(okno.soubory, QStringList{cesta});
    // The default schema host names the namespace.
    m_cesta = cesta;
    EXPECT_TRUE(obsah().contains("xmlns=\"http://schemas.cssz.cz/ELDP09\""))
        << obsah().left(80).toStdString();
}

// A file is written as the sheets are made, a printer port takes the document held whole: the
// device gets the very bytes the file holds.
TEST_F(CBoExportRELDP09XMLTest, APrinterPortGetsTheBytesOfTheFile)
{
    dvaZamestnanci();
    spustit({kLstEldp09});
    CAoSestParamMap definice;
    CAoSestParam& param = definice[kLstEldp09];
    param.kod_data = CBoZdrojRELDP09::kKodData;
    param.popis = QStringLiteral("Evidenční listy 2009\n\n\n\n");
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
    dukaz::ExportOkno soubor;
    CZulpasExportXML(definice, soubor, zapisovace)
        .Run(kLstEldp09, true, param, m_sestavy, true, true, true, 1);
    ASSERT_EQ(soubor.soubory.size(), 1);
    m_cesta = soubor.soubory.front();
    const QByteArray zeSouboru = obsah();
    ASSERT_TRUE(zeSouboru.contains("<eldp09 ")) << zeSouboru.left(80).toStdString();

    // The port's device is there before, as a printer's is.
    const QString zarizeni = m_slozka.file(QStringLiteral("lpt1.out"));
    ASSERT_TRUE(QFile(zarizeni).open(QIODevice::WriteOnly));
    dukaz::PortOkno port(CBoExportTxtInfo::kLpt1, zarizeni);
    CZulpasExportXML(definice, port, zapisovace)
        .Run(kLstEldp09, true, param, m_sestavy, true, true, true, 1);
    ASSERT_EQ(port.zpravy.size(), 1);
    EXPECT_TRUE(port.zpravy.front().contains(QStringLiteral("tiskárnu")))
        << port.zpravy.front().toStdString();
    QFile vystup(zarizeni);
    ASSERT_TRUE(vystup.open(QIODevice::ReadOnly));
    EXPECT_EQ(vystup.readAll(), zeSouboru);
}

// The driver's window steps once per employee and has a Cancel button; a Cancel pressed after
// the first employee writes nothing: the earlier filing stays as it was, and the batch the clerk
// asked for is not recorded.
TEST_F(CBoExportRELDP09XMLTest, TheXmlExportsWindowStepsPerEmployeeAndItsCancelKeepsTheFiling)
{
    dvaZamestnanci();
    spustit({kLstEldp09});
    const QString cesta = QDir(m_slozka.path()).filePath(QStringLiteral("RELDP09.XML"));
    {
        QFile drivejsi(cesta);
        ASSERT_TRUE(drivejsi.open(QIODevice::WriteOnly));
        drivejsi.write("<RELDP/>\n");
    }
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
    zapisovace.SetOtazkaDavkyReldp([] { return true; });
    CAoSestParamMap definice;
    CAoSestParam& param = definice[kLstEldp09];
    param.kod_data = CBoZdrojRELDP09::kKodData;
    param.popis = QStringLiteral("Evidenční listy 2009\n\n\n\n");
    QStringList zaznam;
    ZaznamZruseni zruseni(zaznam, 1);
    dukaz::ExportOkno okno;
    okno.prubeh = &zruseni;
    CZulpasExportXML(definice, okno, zapisovace)
        .Run(kLstEldp09, true, param, m_sestavy, true, true, true, 1);
    EXPECT_EQ(okno.zrusitelne, QList<bool>{true});
    // Two employees: the first stepped, the press seen at that step.
    EXPECT_EQ(zaznam, (QStringList{QStringLiteral("range 0 2"), QStringLiteral("step"),
                                   QStringLiteral("cancel")}));
    ASSERT_EQ(okno.zpravy.size(), 1);
    EXPECT_TRUE(okno.zpravy[0].endsWith(
        QStringLiteral("\nExport byl zrušen; dříve zapsaný soubor zůstal beze změny.")))
        << okno.zpravy[0].toStdString();
    m_cesta = cesta;
    EXPECT_EQ(obsah(), QByteArray("<RELDP/>\n"));
    EXPECT_EQ(
        QDir(m_slozka.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("RELDP09.XML")});
    EXPECT_EQ(pocetDavek(m_sestavy), 0);

    // Not cancelled: both employees stepped, the filing and its batch written.
    zaznam.clear();
    ZaznamZruseni bezZruseni(zaznam, 0);
    dukaz::ExportOkno dokonceno;
    dokonceno.prubeh = &bezZruseni;
    CZulpasExportXML(definice, dokonceno, zapisovace)
        .Run(kLstEldp09, true, param, m_sestavy, true, true, true, 1);
    EXPECT_EQ(zaznam.count(QStringLiteral("step")), 2);
    EXPECT_FALSE(zaznam.contains(QStringLiteral("cancel")));
    EXPECT_EQ(dokonceno.soubory, QStringList{cesta});
    EXPECT_EQ(obsah().count("<eldp09"), 2) << obsah().left(80).toStdString();
    EXPECT_EQ(pocetDavek(m_sestavy), 1);
}

// The authority's schema takes at most 1 500 sheets in one filing: the sheets of 1 501 employees
// are two whole filings, the first under the usual name with sheets 1 to 1 500, the second with
// the last employee's sheet numbered 1 again. The two are put in place together or not at all.
TEST_F(CBoExportRELDP09XMLTest, MoreSheetsThanOneFileTakesAreWholeFilingsPutInPlaceTogether)
{
    mnohoZamestnancu(1501);
    spustit({kLstEldp09});
    const QString prvni = m_slozka.file(QStringLiteral("RELDP09.XML"));
    const QString druhy = m_slozka.file(QStringLiteral("RELDP09-2.XML"));
    const auto vSlozce = [this] {
        return QDir(m_slozka.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };

    // The second file's place taken by a folder of the clerk's: neither file is written, and
    // nothing of them is left.
    ASSERT_TRUE(QDir().mkpath(druhy));
    EXPECT_EQ(exportovat(QString()), 0);
    EXPECT_TRUE(m_chyba.startsWith(
        QStringLiteral("Export <Evidenčních listů důchodového pojištění> nebyl proveden.\n")))
        << m_chyba.toStdString();
    EXPECT_EQ(vSlozce(), QStringList{QStringLiteral("RELDP09-2.XML")});
    ASSERT_TRUE(QDir(druhy).removeRecursively());

    ASSERT_EQ(exportovat(QString()), 1) << m_chyba.toStdString();
    EXPECT_EQ(m_cesta, prvni);
    EXPECT_EQ(m_uspech,
              QStringLiteral("Export <Evidenčních listů> byl vytvořen do 2 souborů (v jednom "
                             "souboru jich správa sociálního zabezpečení přijme nejvýše 1500): "
                             "RELDP09.XML, RELDP09-2.XML. První z nich:"));
    // Beside them the record of the filing's files, hidden and the clerk's alone.
    EXPECT_EQ(vSlozce(),
              (QStringList{QStringLiteral(".RELDP09.XML.zulpas-set"),
                           QStringLiteral("RELDP09-2.XML"), QStringLiteral("RELDP09.XML")}));
    EXPECT_EQ(fileMode(m_slozka.file(QStringLiteral(".RELDP09.XML.zulpas-set"))), 0600);
    const QByteArray zacatek = "<?xml version=\"1.0\"?>\n<RELDP version=\"2009.1\" "
                               "xmlns=\"http://schemas.cssz.cz/ELDP09\">\n<eldp09 sqnr=\"1\" ";
    const QByteArray jedna = obsahXml(prvni);
    EXPECT_TRUE(jedna.startsWith(zacatek)) << jedna.left(200).toStdString();
    EXPECT_TRUE(jedna.endsWith("</eldp09></RELDP>"));
    EXPECT_EQ(jedna.count("<eldp09 "), 1500);
    EXPECT_TRUE(jedna.contains("<eldp09 sqnr=\"1500\" "));
    EXPECT_TRUE(jedna.contains("sur=\"Zaměstnanec 01500\""));
    EXPECT_FALSE(jedna.contains("sur=\"Zaměstnanec 01501\""));
    const QByteArray dva = obsahXml(druhy);
    EXPECT_TRUE(dva.startsWith(zacatek)) << dva.left(200).toStdString();
    EXPECT_TRUE(dva.endsWith("</eldp09></RELDP>"));
    EXPECT_EQ(dva.count("<eldp09 "), 1);
    EXPECT_TRUE(dva.contains("sur=\"Zaměstnanec 01501\""));
    ASSERT_NO_FATAL_FAILURE(overitSchema(prvni));
    ASSERT_NO_FATAL_FAILURE(overitSchema(druhy));

    // A name the clerk gave without an extension: the second file's name has none either, not
    // a bare dot at its end.
    CAoSestParam param;
    param.kod_data = CBoZdrojRELDP09::kKodData;
    param.vytvor_dat = InitDatum(2010, 4, 6);
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path(),
                                           QStringLiteral("http://schemas.cssz.cz"));
    const ZapisXml bezPripony = zapsatXml(zapisovace, CBoExportDruh::RELDP09XML, kLstEldp09, param,
                                          m_sestavy, [](CBoExportTxtInfo& info) {
                                              info.m_soubor = QStringLiteral("ELDP");
                                              return true;
                                          });
    ASSERT_EQ(bezPripony.vysledek, 1) << bezPripony.chyba.toStdString();
    EXPECT_TRUE(bezPripony.uspech.contains(QStringLiteral(": ELDP, ELDP-2. ")))
        << bezPripony.uspech.toStdString();
    EXPECT_EQ(obsahXml(m_slozka.file(QStringLiteral("ELDP-2"))).count("<eldp09 "), 1);
}

// A filing of two files after an earlier one of three: the earlier third file goes, as the
// program wrote it, together with the new two; a file of such a name the clerk put there or
// changed stays. A run killed while the two go in leaves the earlier three whole, byte for
// byte, once the next sweep has run. A filing of one file after one of two takes the second
// away and leaves no record.
TEST_F(CBoExportRELDP09XMLTest, AFilingTakesAwayTheEarlierFilingsFurtherFilesAsTheProgramWroteThem)
{
    mnohoZamestnancu(3001);
    spustit({kLstEldp09});
    const auto vSlozce = [this] {
        return QDir(m_slozka.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList tri{QStringLiteral(".RELDP09.XML.zulpas-set"),
                          QStringLiteral("RELDP09-2.XML"), QStringLiteral("RELDP09-3.XML"),
                          QStringLiteral("RELDP09.XML")};
    ASSERT_EQ(exportovat(QString()), 1) << m_chyba.toStdString();
    ASSERT_EQ(vSlozce(), tri);
    std::map<QString, QByteArray> drivejsi;
    for (const QString& nazev : tri)
        drivejsi[nazev] = readFile(m_slozka.file(nazev));
    // The clerk's own file of a further file's name.
    ASSERT_TRUE(writeWholeFile(m_slozka.file(QStringLiteral("RELDP09-4.XML")), "<RELDP/>"));
    // 1 501 employees: two files.
    m_ids.erase(std::next(m_ids.begin(), 1501), m_ids.end());
    spustit({kLstEldp09});

    // Killed before each move (the two files, the record, the third file taken away) and after
    // the last.
    for (const int presun : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(presun);
        EXPECT_TRUE(ZabitPriPresunu(presun, [this] { exportovat(QString()); }));
        platform::PrivateFolder::RemoveLeftovers(m_slozka.path());
        EXPECT_EQ(vSlozce(),
                  (QStringList{QStringLiteral(".RELDP09.XML.zulpas-set"),
                               QStringLiteral("RELDP09-2.XML"), QStringLiteral("RELDP09-3.XML"),
                               QStringLiteral("RELDP09-4.XML"), QStringLiteral("RELDP09.XML")}));
        for (const auto& [nazev, obsah] : drivejsi)
            EXPECT_TRUE(readFile(m_slozka.file(nazev)) == obsah) << nazev.toStdString();
    }

    ASSERT_EQ(exportovat(QString()), 1) << m_chyba.toStdString();
    EXPECT_EQ(
        vSlozce(),
        (QStringList{QStringLiteral(".RELDP09.XML.zulpas-set"), QStringLiteral("RELDP09-2.XML"),
                     QStringLiteral("RELDP09-4.XML"), QStringLiteral("RELDP09.XML")}));
    EXPECT_EQ(obsahXml(m_slozka.file(QStringLiteral("RELDP09-2.XML"))).count("<eldp09 "), 1);
    EXPECT_EQ(readFile(m_slozka.file(QStringLiteral("RELDP09-4.XML"))), "<RELDP/>");

    // The second file changed by the clerk after the filing: a filing of one file keeps it.
    {
        QFile f(m_slozka.file(QStringLiteral("RELDP09-2.XML")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("<!-- sent -->");
    }
    m_ids.erase(std::next(m_ids.begin(), 1), m_ids.end());
    spustit({kLstEldp09});
    ASSERT_EQ(exportovat(QString()), 1) << m_chyba.toStdString();
    EXPECT_EQ(vSlozce(),
              (QStringList{QStringLiteral("RELDP09-2.XML"), QStringLiteral("RELDP09-4.XML"),
                           QStringLiteral("RELDP09.XML")}));
    EXPECT_EQ(obsah().count("<eldp09 "), 1);
}

namespace {

// Lets a reader that waits for a writer of the FIFO go on once `kSekund` have passed, and says
// whether one had to be let go.
class HlidacFronty
{
public:
    static constexpr int kSekund = 20;
    explicit HlidacFronty(const QString& cesta)
        : m_cesta(QFile::encodeName(cesta)), m_vlakno([this] {
              std::unique_lock zamek(m_zamek);
              if (m_podminka.wait_for(zamek, std::chrono::seconds(kSekund),
                                      [this] { return m_konec; }))
                  return;
              m_vyprsel = true;
              const int fd = ::open(m_cesta.constData(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0)
                  ::close(fd);
          })
    {
    }
    ~HlidacFronty()
    {
        {
            const std::lock_guard zamek(m_zamek);
            m_konec = true;
        }
        m_podminka.notify_all();
        m_vlakno.join();
    }
    HlidacFronty(const HlidacFronty&) = delete;
    HlidacFronty& operator=(const HlidacFronty&) = delete;
    bool Vyprsel()
    {
        const std::lock_guard zamek(m_zamek);
        return m_vyprsel;
    }

private:
    QByteArray m_cesta;
    std::mutex m_zamek;
    std::condition_variable m_podminka;
    bool m_konec = false;
    bool m_vyprsel = false;
    std::thread m_vlakno;
};

bool jeFronta(const QString& cesta)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(cesta).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

} // namespace

// A FIFO another user put in place of a further file the filing's record lists, or under the
// record's own name, holds no filing up: neither is read or taken away, and the filing is
// saved.
TEST_F(CBoExportRELDP09XMLTest, AFifoAsTheRecordOrAFileItListsHoldsNoFilingUp)
{
    // 1 501 employees: two files and their record.
    mnohoZamestnancu(1501);
    spustit({kLstEldp09});
    ASSERT_EQ(exportovat(QString()), 1) << m_chyba.toStdString();
    const QString druhy = m_slozka.file(QStringLiteral("RELDP09-2.XML"));
    const QString zaznam = m_slozka.file(QStringLiteral(".RELDP09.XML.zulpas-set"));
    ASSERT_TRUE(QFile::exists(zaznam));
    ASSERT_TRUE(QFile::remove(druhy));
    ASSERT_EQ(::mkfifo(QFile::encodeName(druhy).constData(), 0600), 0);
    // One employee: one file, which would take the second away and the record with it.
    m_ids.erase(std::next(m_ids.begin(), 1), m_ids.end());
    spustit({kLstEldp09});
    {
        HlidacFronty hlidac(druhy);
        EXPECT_EQ(exportovat(QString()), 1) << m_chyba.toStdString();
        EXPECT_FALSE(hlidac.Vyprsel());
    }
    EXPECT_TRUE(jeFronta(druhy));
    EXPECT_FALSE(QFile::exists(zaznam));

    ASSERT_EQ(::mkfifo(QFile::encodeName(zaznam).constData(), 0600), 0);
    {
        HlidacFronty hlidac(zaznam);
        EXPECT_EQ(exportovat(QString()), 1) << m_chyba.toStdString();
        EXPECT_FALSE(hlidac.Vyprsel());
    }
    EXPECT_TRUE(jeFronta(zaznam));
    EXPECT_EQ(obsah().count("<eldp09 "), 1);
}

// The inputs of the filing read straight through SQLite's interface, each value taken into a C++
// variable: the run's insured persons by office, surname and first name, and their lines in
// the order the run wrote them, every column the filing reads; the rows read.
qint64 vstupyFilingu(const bench::SqliteSpojeni& db, qint32 firma, qint32 uzivatel)
{
    bench::SqliteHodnoty hodnoty;
    bench::sqliteCist(db,
                      "SELECT pracovnik_id, sprava_id, eldp_rok, eldp_oprava, prijmeni, jmeno, "
                      "titul, rodne_prijmeni, datum_narozeni, rodne_cislo, ulice, cislo_domu, "
                      "obec, posta, psc, stat, misto_narozeni FROM ZSEST_RELDP09_PRAC WHERE "
                      "firma_id = ? AND uzivatel_id = ? ORDER BY sprava_id, prijmeni, jmeno",
                      {firma, uzivatel}, hodnoty);
    std::string radky = "SELECT pracovnik_id, sprava_id, stranka, radek, eldp_typ, kod, "
                        "maly_rozsah, cinn_od, cinn_do, dny, vyd_cinn_od, s1_12";
    using Poj = VazbaReldp09Poj<false>;
    for (std::size_t m = 0; m < 12; ++m)
        radky = bench::spojit({radky, ", ", Poj::kPriznaky[m], ", ", Poj::kMesice[m][0], ", ",
                               Poj::kMesice[m][1], ", ", Poj::kMesice[m][2]});
    bench::sqliteCist(db, radky + " FROM ZSEST_RELDP09_POJ WHERE firma_id = ? AND uzivatel_id = ?",
                      {firma, uzivatel}, hodnoty);
    return hodnoty.radku;
}

// Not a timed test: the 2009 record sheets of the whole firm, 10 000 employees
// (ZULPAS_BENCH_PRACOVNIKU sets another number), each entered and computed through the payroll
// engine and filled in by the report run, written as the XML filing, against writing the
// filing's bytes raw; run it by hand with --gtest_also_run_disabled_tests to see the ratio
// (ZULPAS_BENCH_VYSTUP names a folder that keeps a copy of the file).
TEST_F(CBoExportRELDP09XMLTest, DISABLED_BenchmarkTheWholeFirmsSheetsAgainstRawBytes)
{
    const int pocet = qEnvironmentVariableIsSet("ZULPAS_BENCH_PRACOVNIKU")
                          ? qEnvironmentVariableIntValue("ZULPAS_BENCH_PRACOVNIKU")
                          : 10000;
    mnohoZamestnancu(pocet);
    spustit({kLstEldp09});
    const bench::Stopky stopky;
    ASSERT_EQ(exportovat(QString()), 1) << m_chyba.toStdString();
    const bench::Cas export_ = bench::zmerit(stopky);
    // The filing's files (one for each 1 500 sheets), each copied for comparing two builds'
    // outputs into the folder the variable names, and written raw.
    const QStringList soubory =
        QDir(m_slozka.path()).entryList({QStringLiteral("RELDP09*.XML")}, QDir::Files, QDir::Name);
    qint64 bajtu = 0;
    qint64 listu = 0;
    bench::SqliteCas surove;
    for (const QString& nazev : soubory) {
        const QString soubor = m_slozka.file(nazev);
        if (const QString kopie = qEnvironmentVariable("ZULPAS_BENCH_VYSTUP"); !kopie.isEmpty())
            QFile::copy(soubor, QDir(kopie).filePath(nazev));
        bajtu += QFileInfo(soubor).size();
        listu += obsahXml(soubor).count("<eldp09 ");
        bench::pridatBajty(surove, soubor, m_slozka.file(QStringLiteral("surove.xml")));
    }
    EXPECT_EQ(listu, pocet) << soubory.join(u' ').toStdString();
    EXPECT_EQ(soubory.size(), (pocet + CBoExportRELDP09XML::kNejviceListu - 1) /
                                  CBoExportRELDP09XML::kNejviceListu);
    bench::vypsatPodlahu("record sheets of the firm to XML", "writing their bytes raw", bajtu,
                         export_, {surove.ms, surove.cpuMs});
    // No job that reads the firm's rows comes near a write alone: the floor it is held to is its
    // own inputs read the plainest way and the same bytes written raw.
    // The connection is opened and its schema read before, as the job finds its own.
    const bench::SqliteSpojeni db(m_path, true);
    db.exec("SELECT count(*) FROM sqlite_master");
    const bench::Stopky cteniStopky;
    const qint64 precteno = vstupyFilingu(db, m_sestavy.GetFirmaId(), m_sestavy.GetUzivatelId());
    const bench::Cas cteni = bench::zmerit(cteniStopky);
    EXPECT_EQ(precteno, 2 * pocet);
    std::printf("  the filing's inputs: %lld rows read in %.0f ms (CPU %.0f ms)\n",
                static_cast<long long>(precteno), cteni.ms, cteni.cpuMs);
    bench::vypsatPodlahu("record sheets of the firm to XML", "inputs read + bytes written", bajtu,
                         export_, {cteni.ms + surove.ms, cteni.cpuMs + surove.cpuMs});
}

} // namespace

// The notices of start and end of employment for the social security administration (ONZ),
// written from the notices the program made of a March 2010 it computed and stored itself.
//
// By hand: two relations begun in March 2010, the default notice (a start, action 1, every
// item but the end of employment). The office has the district item "110;Praha-západ", so
// dep is 110, and its tax number 1234567890 is the variable symbol. The employer is
// "Firma s.r.o." with the company number 12345678. Relation kind 1 of the code table of 2009
// writes rel "1"; a citizen of the Czech Republic (512) is cnt "CZ", a woman mal "Ž". Nobody
// has an address, a foreign insurer or an insurer item, so adr, fdr, cdr, forin, insh, inso and
// insp stay out. Dvořáková draws the pension 820, whose item's statistical code is "I3;...";
// Adámek draws none (818) and gets no "pens". By full name Adámek is notice 1, Dvořáková 2.

#include "export/xml/CBoExportOznamSocpXML.h"

#include "../reports/ExportZaznam.h"
#include "../reports/OznamyCSSZFixture.h"
#include "XmlCastiDokumentu.h"
#include "ZapisXml.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoZdrojOznamSocp.h"
#include "reports/CZulpasExportXML.h"
#include "support/TempFolder.h"

#include <QDate>
#include <QDir>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstOnz = 44;
const QString kHostOnz = QStringLiteral("http://schemas.example.cz");

struct NastupOnz
{
    const char* prijmeni;
    const char* jmeno;
    const char* rodneCislo;
    COleDateTime narozeni;
    quint8 pohlavi;
    qint16 duchod;
    COleDateTime duchodOd = InitDatumNull();
    const char* titul = "";
};

class CBoExportOznamSocpXMLTest : public OznamyCSSZFixture
{
protected:
    void SetUp() override
    {
        OznamyCSSZFixture::SetUp();
        m_stav->AddTransRef();
        // Item 3 of the districts (18) and item 52 of the pension kinds (3, id 820).
        m_data.InsertUzivCiselnik(1, 18, 3, QStringLiteral("Praha-západ"),
                                  QStringLiteral("110;Praha-západ"), QString(), 0);
        m_data.InsertUzivCiselnik(1, 3, 52, QStringLiteral("Invalidní třetího stupně"),
                                  QStringLiteral("I3;invalidní"), QString(), 0);
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                                  QStringLiteral("Firma s.r.o."), QString(),
                                  QStringLiteral("12345678"), QString(), 512);
        ASSERT_NE(m_data.InsertOrganizace(1, true, true, firma, 0, CAoAdresa(), CAoBankSpojeni()),
                  0);
        const CAoOrganizace urad(CAoOrganizace::kSocialniSprava, 0, QString(),
                                 QStringLiteral("OSSZ"), QStringLiteral("OSSZ Praha-západ"),
                                 QStringLiteral("Praha-západ"), QString(),
                                 QStringLiteral("1234567890"), 512);
        m_ossz = m_data.InsertOrganizace(1, false, false, urad, static_cast<qint16>(18 * 256 + 3),
                                         CAoAdresa(), CAoBankSpojeni());
        ASSERT_NE(m_ossz, 0);
        m_stav->CommitTrans();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        datumyVyplat();
        definice(kLstOnz, CBoZdrojOznamSocp::kKodData);
    }

    qint32 nastup(const NastupOnz& z)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(z.prijmeni);
        s.m_pracovnik.jmeno = QString::fromUtf8(z.jmeno);
        s.m_pracovnik.rodne_prijmeni = QString::fromUtf8(z.prijmeni);
        s.m_pracovnik.rodne_cislo = QString::fromUtf8(z.rodneCislo);
        s.m_pracovnik.nema_rodcis = 0;
        s.m_pracovnik.datum_narozeni = z.narozeni;
        s.m_pracovnik.pohlavi = z.pohlavi;
        s.m_pracovnik.obcan_kod = 512;
        s.m_pracovnik.titul_pred = QString::fromUtf8(z.titul);
        s.m_pracovnik.duchod_kod = z.duchod;
        s.m_pracovnik.duchod_pob = z.duchodOd;
        CAoPracPomerS pomer(1);
        pomer.druh07 = 1;
        pomer.praczac = InitDatum(2010, 3, 16);
        pomer.SetNemPojZac(pomer.praczac);
        pomer.SetZdrPojZac(pomer.praczac);
        return ulozitPojistence(pomer, m_ossz, 2010);
    }

    CAoSestParam param(const QString& vyber = QString()) const
    {
        CAoSestParam p;
        p.kod_data = CBoZdrojOznamSocp::kKodData;
        p.obdobiOd = CAoObdobi(3, 2010);
        p.obdobiDo = CAoObdobi(3, 2010);
        p.vytvor_txt = vyber;
        return p;
    }

    int exportovat(const CAoSestParam& p)
    {
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path(), kHostOnz);
        const ZapisXml z =
            zapsatXml(zapisovace, CBoExportDruh::OznamSocpXML, kLstOnz, p, m_sestavy);
        m_cesta = z.cesta;
        m_chyba = z.chyba;
        return z.vysledek;
    }

    QStringList souboryOnz() const
    {
        return QDir(m_slozka.path()).entryList({QStringLiteral("*.XML")}, QDir::Files);
    }

    TempFolder m_slozka;
    qint32 m_ossz = 0;
    QString m_cesta;
    QString m_chyba;
};

TEST_F(CBoExportOznamSocpXMLTest, TheMonthsStartsAreNoticesInTheOrderOfTheNames)
{
    nastup({"Dvořáková", "Eva", "8552150011", InitDatum(1985, 2, 15), 2, 820, InitDatum(2008, 6, 1),
            "Ing."});
    nastup({"Adámek", "Jan", "8001011234", InitDatum(1980, 1, 1), 1, 818});
    spustitOznamy(&RegisterZdrojOznamSocp, nullptr, kLstOnz, CAoObdobi(3, 2010));

    ASSERT_EQ(exportovat(param(QStringLiteral("Nástupy; Praha - západ"))), 1)
        << m_chyba.toStdString();
    EXPECT_EQ(
        m_cesta,
        QDir(m_slozka.path()).filePath(QStringLiteral("ONZCSSZ_2009-Nástupy-Praha_západ.XML")));
    const QByteArray xml = obsahXml(m_cesta);
    // Version 1.0 without an encoding: the file is UTF-8.
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\"?>")) << xml.left(60).toStdString();

    // The notices are filled in today.
    const QString dnes = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString zam = QStringLiteral("<comp vs=1234567890 id=12345678 nam=Firma s.r.o.>");
    const QString job = QStringLiteral("<job fro=2010-03-16 rel=1 per=CZ sme=N>");
    const QStringList ocekavano{
        QStringLiteral("<?xml 1.0|?>"),
        QStringLiteral("<ONZ version=2009.1 xmlns=%1/ONZ2009>").arg(kHostOnz),
        QStringLiteral("#n"),
        QStringLiteral("<employee sqnr=1 dep=110 act=1 dat=%1 ver=2>").arg(dnes),
        QStringLiteral("#n"),
        QStringLiteral("<client bno=8001011234>"),
        QStringLiteral("#n"),
        QStringLiteral("<name sur=Adámek fir=Jan>"),
        QStringLiteral("</name>"),
        QStringLiteral("#n"),
        QStringLiteral("<birth dat=1980-01-01 nam=Adámek>"),
        QStringLiteral("</birth>"),
        QStringLiteral("#n"),
        QStringLiteral("<stat mal=M cnt=CZ>"),
        QStringLiteral("</stat>"),
        QStringLiteral("#n"),
        QStringLiteral("</client>"),
        QStringLiteral("#n"),
        zam,
        QStringLiteral("</comp>"),
        QStringLiteral("#n"),
        job,
        QStringLiteral("</job>"),
        QStringLiteral("#n"),
        QStringLiteral("</employee>"),
        QStringLiteral("#n"),
        QStringLiteral("<employee sqnr=2 dep=110 act=1 dat=%1 ver=2>").arg(dnes),
        QStringLiteral("#n"),
        QStringLiteral("<client bno=8552150011>"),
        QStringLiteral("#n"),
        QStringLiteral("<name sur=Dvořáková fir=Eva tit=Ing.>"),
        QStringLiteral("</name>"),
        QStringLiteral("#n"),
        QStringLiteral("<birth dat=1985-02-15 nam=Dvořáková>"),
        QStringLiteral("</birth>"),
        QStringLiteral("#n"),
        QStringLiteral("<stat mal=Ž cnt=CZ>"),
        QStringLiteral("</stat>"),
        QStringLiteral("#n"),
        QStringLiteral("</client>"),
        QStringLiteral("#n"),
        zam,
        QStringLiteral("</comp>"),
        QStringLiteral("#n"),
        job,
        QStringLiteral("</job>"),
        QStringLiteral("#n"),
        QStringLiteral("<pens typ=I3 tak=2008-06-01>"),
        QStringLiteral("</pens>"),
        QStringLiteral("#n"),
        QStringLiteral("</employee>"),
        QStringLiteral("#n"),
        QStringLiteral("</ONZ>"),
    };
    EXPECT_EQ(castiDokumentu(xml), ocekavano);
}

TEST_F(CBoExportOznamSocpXMLTest, WithoutNoticesTheDocumentIsSavedWithItsRootAlone)
{
    ASSERT_EQ(exportovat(param()), 1) << m_chyba.toStdString();
    EXPECT_EQ(souboryOnz(), QStringList{QStringLiteral("ONZCSSZ_2009.XML")});
    const QStringList ocekavano{
        QStringLiteral("<?xml 1.0|?>"),
        QStringLiteral("<ONZ version=2009.1 xmlns=%1/ONZ2009>").arg(kHostOnz),
        QStringLiteral("#n"),
        QStringLiteral("</ONZ>"),
    };
    EXPECT_EQ(castiDokumentu(obsahXml(m_cesta)), ocekavano);
}

TEST_F(CBoExportOznamSocpXMLTest, TheXmlExportCommandWritesTheNotices)
{
    // Through the XML export driver as the report view starts it: report kind 81 chooses the
    // writer.
    nastup({"Adámek", "Jan", "8001011234", InitDatum(1980, 1, 1), 1, 818});
    spustitOznamy(&RegisterZdrojOznamSocp, nullptr, kLstOnz, CAoObdobi(3, 2010));
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path(), kHostOnz);
    CAoSestParamMap definice;
    CAoSestParam& p = definice[81];
    p = param();
    p.popis = QStringLiteral("Oznámení o nástupu\n\n\n\n");
    dukaz::ExportOkno okno;
    CZulpasExportXML(definice, okno, zapisovace).Run(81, true, p, m_sestavy, true, true, true, 1);
    const QString soubor = QDir(m_slozka.path()).filePath(QStringLiteral("ONZCSSZ_2009.XML"));
    EXPECT_EQ(okno.soubory, QStringList{soubor});
    EXPECT_TRUE(
        castiDokumentu(obsahXml(soubor)).contains(QStringLiteral("<name sur=Adámek fir=Jan>")));
}

} // namespace

// The registration of insured persons for the social security administration (PRIHL), written
// from rows of June 2008 as the register's store writes them.
//
// By hand, in the order of the name lines (Malá, Nový, Zelený):
//   Malá, a woman raising 2 children: chl 2. Action 12 (start and end in one) is written as 1.
//     37.50 hours on 5 days: tim "37,50", day 5; income 400. Relation kind 1 of the table valid
//     up to 2008: rel "1". Pension 820, whose item's statistical code is "I3;...": typ "I3".
//     Postal code " 110 00 " is "11000"; no end of work: an empty to.
//   Nový, 0 hours: neither tim nor day. Pension 818 has no item: an empty typ.
//   Zelený, a man with 5 children: an empty chl. A change (3) valid from 20 June: fro. An
//     agreement to complete a job (22): tim and day empty whatever the hours; rel "Z".

#include "export/xml/CBoExportRegistrCSSZXML.h"

#include "../reports/ExportZaznam.h"
#include "../reports/OznamyCSSZFixture.h"
#include "XmlCastiDokumentu.h"
#include "ZapisXml.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/recordsets/ZsestCSSZ.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoZdrojRegistrCSSZ.h"
#include "reports/CZulpasExportXML.h"
#include "reports/stores/CDBSestavyRegistrCSSZ.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Rows of the register are stored through CDBSestavyRegistrCSSZ into the shared m_sestavy,
// exported to XML, and the parts of the written document are compared with lists put together by
// hand. exportovat calls the writer directly and returns its result, path and messages, while
// spustitExport goes through the export driver with a window that records what it is told. Both
// read the same store and write into the test's own folder, so a test must store its rows before
// it exports. The last test needs neither store nor folder and checks the formatting of weekly
// hours by itself.
constexpr quint16 kLstPrihl = 43;

// A row with the values that the persons share; a test then overwrites only the fields it is
// about. The name and the sex are lists with one entry to a line: "Zelený\nPetr\nIng.\nKladno\n"
// gives sur, fir and tit, and an empty third entry leaves tit out of the element.
CAoRegistrCSSZRadek radekPrihl(qint32 pracovnik, const char* jmeno, const char* pohlavi)
{
    CAoRegistrCSSZRadek r;
    r.pracovnik_id = pracovnik;
    r.pomer_id = 1;
    r.uplne_jmeno = QString::fromUtf8(jmeno);
    CAoRegistrCSSZ& o = r.registrace;
    o.dep_okres_kod = 123;
    o.act_akce_kod = 1;
    o.dat_vyhotoveni = InitDatum(2008, 7, 2);
    // Everybody gets the same birth number and birth date, which is why the expected client and
    // birth tags can be constants in the test below.
    o.bno_rodne_cislo = QStringLiteral("8552150011");
    o.dat_narozeni = InitDatum(1985, 2, 15);
    o.mal_pohlavi_kod = QString::fromUtf8(pohlavi);
    o.cnt_obcan_kod = QStringLiteral("CZ");
    o.vs_varsymb = QStringLiteral("1234567890");
    o.nam_firma_nazev = QStringLiteral("Firma s.r.o.");
    // The start of work goes to fro of the job element; the fro of the employee element comes from
    // fro_platiod.
    o.fro_praczac = InitDatum(2008, 6, 16);
    o.rel_druh_kod = 1;
    o.per_stat_kod = QStringLiteral("CZ");
    o.typ_duchod_kod = CAoRegistrCSSZ::kDuchodZadny;
    return r;
}

class CBoExportRegistrCSSZXMLTest : public OznamyCSSZFixture
{
protected:
    void SetUp() override
    {
        OznamyCSSZFixture::SetUp();
        // Item 52 of the pension kinds (3): id 820.
        m_stav->AddTransRef();
        // Malá's typ_duchod_kod of 820 must meet this item; the numbers fit 3 x 256 + 52 = 820.
        // Only the text before the semicolon reaches the document.
        m_data.InsertUzivCiselnik(1, 3, 52, QStringLiteral("Invalidní třetího stupně"),
                                  QStringLiteral("I3;invalidní"), QString(), 0);
        m_stav->CommitTrans();
        definice(kLstPrihl, CBoZdrojRegistrCSSZ::kKodData);
    }

    ZapisXml exportovat()
    {
        CAoSestParam p;
        p.kod_data = CBoZdrojRegistrCSSZ::kKodData;
        // Both ends are the same month, so the period is June 2008 alone. The rows are dated 2
        // July and are exported all the same.
        p.obdobiOd = CAoObdobi(6, 2008);
        p.obdobiDo = CAoObdobi(6, 2008);
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path(), QString());
        return zapsatXml(zapisovace, CBoExportDruh::RegistrCSSZXML, kLstPrihl, p, m_sestavy);
    }

    // Through the XML export driver as the report view starts it: the register's data kind
    // chooses the writer, whatever the report.
    void spustitExport(dukaz::ExportOkno& okno)
    {
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path(), QString());
        // Inside this method the local map hides the inherited definice that SetUp calls.
        CAoSestParamMap definice;
        // A reference, so that the values set below land in the map handed to the driver; a copy
        // would leave the map's entry unfilled.
        CAoSestParam& p = definice[kLstPrihl];
        p.kod_data = CBoZdrojRegistrCSSZ::kKodData;
        p.obdobiOd = CAoObdobi(6, 2008);
        p.obdobiDo = CAoObdobi(6, 2008);
        p.popis = QStringLiteral("Registr pojištěnců\n\n\n\n");
        CZulpasExportXML(definice, okno, zapisovace)
            .Run(kLstPrihl, true, p, m_sestavy, true, true, true, 1);
    }

    // GoogleTest builds a new fixture for each test, so a REGCSSZ.XML found here was written by
    // that same test.
    TempFolder m_slozka;
};

TEST_F(CBoExportRegistrCSSZXMLTest, EveryRelationIsRegisteredWithItsWorkingTime)
{
    CAoRegistrCSSZRadek mala = radekPrihl(7, "Malá\nEva\n\nKladno\n", "Ž\nŽ\n");
    mala.registrace.act_akce_kod = 12;
    mala.registrace.chl_vychov_deti = 2;
    mala.registrace.tim_uvaztyd_hod = 3750;
    mala.registrace.day_uvaztyd_dny = 5;
    mala.registrace.ear_prijem = 400;
    mala.registrace.typ_duchod_kod = 820;
    mala.registrace.tak_duchod_pob = InitDatum(2007, 5, 1);
    mala.registrace.str_tp_ulice = QStringLiteral("Hlavní");
    // The blanks inside the code must go as well as those at its ends.
    mala.registrace.pnu_tp_psc = QStringLiteral(" 110 00 ");
    CAoRegistrCSSZRadek novy = radekPrihl(5, "Nový\nJan\n\nKladno\n", "M\nM\n");
    CAoRegistrCSSZRadek zeleny = radekPrihl(3, "Zelený\nPetr\nIng.\nKladno\n", "M\nM\n");
    zeleny.registrace.chl_vychov_deti = 5;
    zeleny.registrace.act_akce_kod = 3;
    zeleny.registrace.fro_platiod = InitDatum(2008, 6, 20);
    zeleny.registrace.rel_druh_kod = 22;
    // 4000 hundredths would be written as "40" for another kind of relation, so the empty tim
    // proves that the kind decides and not a missing value.
    zeleny.registrace.tim_uvaztyd_hod = 4000;
    zeleny.registrace.day_uvaztyd_dny = 5;
    // Stored as Zelený, Malá, Nový with the ids 3, 7 and 5: neither the order of storing nor
    // rising ids would give the order expected below.
    CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ({zeleny, mala, novy});

    const ZapisXml z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    EXPECT_EQ(z.cesta, QDir(m_slozka.path()).filePath(QStringLiteral("REGCSSZ.XML")));

    // Appends the expected parts of one person; the arguments are the tags that differ between
    // persons, the rest is fixed here.
    const auto osoba = [](QStringList& d, const QString& employee, const QString& name,
                          const QString& stat, const QString& adr, const QString& job,
                          const QString& pens) {
        d << employee << QStringLiteral("#n") << QStringLiteral("<client bno=8552150011>")
          << QStringLiteral("#n");
        // The end tag is cut from the start tag: in "<birth dat=..." the first blank is at 6, so
        // mid(1, 5) gives "birth" and the part is "</birth>". Each tag listed must therefore have
        // a blank after its name.
        for (const QString& prvek : {name, QStringLiteral("<birth dat=1985-02-15 nam= cit=>"), stat,
                                     adr, QStringLiteral("<fdr str= num= pnu= cit=>")})
            d << prvek << QStringLiteral("</%1>").arg(prvek.mid(1, prvek.indexOf(u' ') - 1))
              << QStringLiteral("#n");
        d << QStringLiteral("</client>") << QStringLiteral("#n");
        for (const QString& prvek :
             {QStringLiteral("<comp vs=1234567890 id= cni= nam=Firma s.r.o. str= num= pnu= "
                             "cit= cnt=>"),
              job, QStringLiteral("<forin nam= str= num= pnu= cit= cnt= id=>"), pens})
            d << prvek << QStringLiteral("</%1>").arg(prvek.mid(1, prvek.indexOf(u' ') - 1))
              << QStringLiteral("#n");
        d << QStringLiteral("</employee>") << QStringLiteral("#n");
    };
    QStringList d{QStringLiteral("<?xml 1.0|?>"), QStringLiteral("<PRIHL>"), QStringLiteral("#n")};
    osoba(d, QStringLiteral("<employee dep=123 act=1 dat=2008-07-02>"),
          QStringLiteral("<name sur=Malá fir=Eva>"),
          QStringLiteral("<stat mal=Ž sta= cnt=CZ chl=2>"),
          QStringLiteral("<adr str=Hlavní num= pnu=11000 cit= cnt=>"),
          QStringLiteral("<job fro=2008-06-16 to= rel=1 per=CZ tim=37,50 day=5 ear=400>"),
          QStringLiteral("<pens typ=I3 tak=2007-05-01>"));
    // With 0 hours the attributes tim and day are missing altogether, and so is ear without an
    // income.
    osoba(d, QStringLiteral("<employee dep=123 act=1 dat=2008-07-02>"),
          QStringLiteral("<name sur=Nový fir=Jan>"),
          QStringLiteral("<stat mal=M sta= cnt=CZ chl=>"),
          QStringLiteral("<adr str= num= pnu= cit= cnt=>"),
          QStringLiteral("<job fro=2008-06-16 to= rel=1 per=CZ>"),
          QStringLiteral("<pens typ= tak=>"));
    // Here tim and day are present but empty, unlike Nový's, where they are left out; a reader of
    // the document can tell the two apart.
    osoba(d, QStringLiteral("<employee dep=123 act=3 fro=2008-06-20 dat=2008-07-02>"),
          QStringLiteral("<name sur=Zelený fir=Petr tit=Ing.>"),
          QStringLiteral("<stat mal=M sta= cnt=CZ chl=>"),
          QStringLiteral("<adr str= num= pnu= cit= cnt=>"),
          QStringLiteral("<job fro=2008-06-16 to= rel=Z per=CZ tim= day=>"),
          QStringLiteral("<pens typ= tak=>"));
    d << QStringLiteral("</PRIHL>");
    // The whole list is compared, so a changed order, an extra attribute or a missing empty one
    // fails the test.
    EXPECT_EQ(castiDokumentu(obsahXml(z.cesta)), d);
}

TEST_F(CBoExportRegistrCSSZXMLTest, WithoutRegistrationsTheDocumentIsSavedWithItsRootAlone)
{
    // Nothing was stored before this call, yet the result is 1 as for a filled register.
    const ZapisXml z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    EXPECT_EQ(z.cesta, QDir(m_slozka.path()).filePath(QStringLiteral("REGCSSZ.XML")));
    EXPECT_EQ(z.uspech, QStringLiteral("Export <Registru pojištěnců> byl vytvořen do souboru:"));
    const QStringList ocekavano{QStringLiteral("<?xml 1.0|?>"), QStringLiteral("<PRIHL>"),
                                QStringLiteral("#n"), QStringLiteral("</PRIHL>")};
    EXPECT_EQ(castiDokumentu(obsahXml(z.cesta)), ocekavano);
}

TEST_F(CBoExportRegistrCSSZXMLTest, TheRegisterChosenForThePrinterPortIsSentToItsDevice)
{
    CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ(
        {radekPrihl(7, "Malá\nEva\n\nKladno\n", "Ž\nŽ\n")});
    const QString zarizeni = QDir(m_slozka.path()).filePath(QStringLiteral("lp1"));
    {
        // The block closes the empty file before the export opens it as its device.
        QFile port(zarizeni);
        ASSERT_TRUE(port.open(QIODevice::WriteOnly));
    }
    // The clerk chooses the second printer port; a file stands for its device.
    dukaz::PortOkno okno(CBoExportTxtInfo::kLpt2, zarizeni);
    spustitExport(okno);
    EXPECT_EQ(okno.zpravy,
              QStringList{QStringLiteral("Export <Registru pojištěnců> byl proveden na tiskárnu")});
    // The window is told the name of the port, not the path of the file behind it.
    EXPECT_EQ(okno.soubory, QStringList{QStringLiteral("LPT2")});
    EXPECT_TRUE(
        castiDokumentu(obsahXml(zarizeni)).contains(QStringLiteral("<name sur=Malá fir=Eva>")));
    // Output to the port must not leave a second copy in the print folder.
    EXPECT_FALSE(QFile::exists(QDir(m_slozka.path()).filePath(QStringLiteral("REGCSSZ.XML"))));
}

TEST_F(CBoExportRegistrCSSZXMLTest, TheXmlExportCommandWritesTheRegister)
{
    CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ(
        {radekPrihl(7, "Malá\nEva\n\nKladno\n", "Ž\nŽ\n")});
    dukaz::ExportOkno okno;
    spustitExport(okno);
    const QString soubor = QDir(m_slozka.path()).filePath(QStringLiteral("REGCSSZ.XML"));
    // Without a port chosen, the one name reported is the full path of the file.
    EXPECT_EQ(okno.soubory, QStringList{soubor});
    EXPECT_TRUE(
        castiDokumentu(obsahXml(soubor)).contains(QStringLiteral("<name sur=Malá fir=Eva>")));
}

TEST(CBoExportRegistrCSSZXMLHodiny, WeeklyHoursAreWholeOrHaveADecimalCommaInFivePlaces)
{
    // Hundredths of an hour and their text. Whole hours stand without padding: 100 is "1". Others
    // are filled from the left to five places, 750 being " 7,50", and what does not fit is cut off
    // at the right: 12345 would be "123,45" and becomes "123,4".
    const struct
    {
        qint32 setiny;
        const char* text;
    } pripady[] = {{4000, "40"}, {3750, "37,50"},  {750, " 7,50"},
                   {100, "1"},   {12345, "123,4"}, {5, " 0,05"}};
    for (const auto& p : pripady)
        EXPECT_EQ(CBoExportRegistrCSSZXML::FormatHodinyTydne(p.setiny), QString::fromUtf8(p.text))
            << p.setiny;
}

} // namespace

// The monthly overview of social-insurance premiums for the social security administration
// (PVPOJ), written from the premium overview's rows: those of March 2010 as the program
// computed and stored the month, and rows of September 2009 as the overview's store writes
// them.
//
// March 2010 by hand (the employee's 6.5 % is on the rows, the employer's 25 % comes from the
// base, rounded up to whole crowns):
//   Office A: Novák 20 000 (employee 1 300) and Malá 12 345 (802.425 -> 803). Base 32 345;
//     25 % = 8 086.25 -> 8 087; with the employees' 2 103: 10 190. No pension-only base,
//     no wage compensation: the difference to pay is 10 190. Two insured relations.
//   Office B: Dvořák 30 000: 7 500 + 1 950 = 9 450, one relation.

#include "export/xml/CBoExportPrehlSocpXML.h"

#include "../reports/ExportZaznam.h"
#include "../reports/SocPojistenecFixture.h"
#include "XmlCastiDokumentu.h"
#include "ZapisXml.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoZdrojPrehlSocp.h"
#include "reports/CZulpasExportXML.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

#include <QDate>
#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstPvpoj = 41;
// The host handed to the writer set. The layouts' XML namespaces are built on it: the tests expect
// it followed by /POJ/PVPOJ2010 for March 2010 and /POJ/PVPOJ2009 for September 2009.
const QString kHostPvpoj = QStringLiteral("http://schemas.example.cz");

// Sets up one firm, its two social-insurance offices and the user who files the overview, then
// lets a test export a month and look at the file. A and B take their district, place and variable
// symbol from different records, so a document holding both offices checks both ways of finding
// them. The rows come either from a computed month (pojistenec, then spustit) or straight from the
// store, as in the derived class.
class CBoExportPrehlSocpXMLTest : public SocPojistenecFixture
{
protected:
    void SetUp() override
    {
        SocPojistenecFixture::SetUp();
        // The district list, the firm and the offices are inserted between this call and
        // CommitTrans below. Opening the firm and initialising m_sestavy come after the commit,
        // since both work on that data.
        m_stav->AddTransRef();
        // Item 3 of the firm's list of districts.
        m_data.InsertUzivCiselnik(1, 18, 3, QStringLiteral("Praha-západ"),
                                  QStringLiteral("110;Praha-západ"), QString(), 0);
        // The blanks around the firm's name are deliberate: the document is expected to carry
        // "Firma s.r.o." without them. The number 12345678 comes back as the element IC.
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                                  QStringLiteral("  Firma s.r.o. "), QString(),
                                  QStringLiteral("12345678"), QString(), 512);
        const CAoAdresa sidlo(0, 512, QStringLiteral("Brno"), QString(), 5, 1,
                              QStringLiteral("Nádražní"), 0, QChar(), QStringLiteral("602 00"),
                              QString(), false, 1);
        // Number and bank code are stored apart and expected joined as 123456789/0800 in
        // bankaCisloUctu.
        const CAoBankSpojeni ucet(0, QStringLiteral("123456789"), QStringLiteral("0800"), QString(),
                                  QString(), QString(), 0, QString(), QString(), QString(), 1, 0);
        ASSERT_NE(m_data.InsertOrganizace(1, true, true, firma, 0, sidlo, ucet), 0);
        // Office A has a variable symbol of its own; office B's is that of its connection.
        const CAoOrganizace a(CAoOrganizace::kSocialniSprava, 0, QString(), QStringLiteral("OSSZ"),
                              QStringLiteral("OSSZ Praha-západ"), QStringLiteral("Praha-západ"),
                              QString(), QStringLiteral("1110002222"), 512);
        // The district is passed as one number: the list, 18, in the high byte and the item, 3, in
        // the low one, so 18 * 256 + 3 = 4611. It must match the list entry inserted above, whose
        // text "110;Praha-západ" supplies the district code 110. Address and bank connection are
        // left empty, so nothing for this office can come from them.
        m_osszA = m_data.InsertOrganizace(1, false, false, a, static_cast<qint16>(18 * 256 + 3),
                                          CAoAdresa(), CAoBankSpojeni());
        const CAoOrganizace b(CAoOrganizace::kSocialniSprava, 0, QString(), QStringLiteral("OSSZ"),
                              QStringLiteral("OSSZ Kladno"), QString(), QString(), QString(), 512);
        const CAoAdresa mestoB(0, 512, QStringLiteral("Kladno"), QString(), 1, 1,
                               QStringLiteral("Hlavní"), 0, QChar(), QStringLiteral("272 01"),
                               QString(), false, 1);
        const CAoBankSpojeni spojeniB(0, QStringLiteral("555"), QStringLiteral("0710"),
                                      QStringLiteral("3330004444"), QString(), QString(), 0,
                                      QString(), QString(), QString(), 1, 0);
        // No district here (0) and no place or symbol on the office itself. The overview therefore
        // has an empty kodOSSZ, the municipality Kladno from the address and the symbol 3330004444
        // from the connection.
        m_osszB = m_data.InsertOrganizace(1, true, true, b, 0, mestoB, spojeniB);
        ASSERT_NE(m_osszA, 0);
        ASSERT_NE(m_osszB, 0);
        m_stav->CommitTrans();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        // The values are read, changed and set back as a whole, so fields not named here keep what
        // they held. Tests that need a user without some name clear the fields themselves and set
        // him again in the same way.
        CBoUzivatelHodnoty uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetHodnoty();
        uzivatel.pjmeno = QStringLiteral("Eva");
        uzivatel.prijmeni = QStringLiteral("Mzdová");
        uzivatel.telefon = QStringLiteral("603 123 456");
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        definujSlozkyBrezna();
        datumyVyplat();
        // Registers the report under the same data code that param() puts into kod_data, so that
        // the computed rows and the export meet.
        definice(kLstPvpoj, CBoZdrojPrehlSocp::kKodData);
    }

    // Parameters for a single month, with the start and end of the period alike. The first line of
    // `lstParam` is the date of filling; when it is empty or "0" the settlement date, 12 April
    // 2010, takes its place. The creation date is a different day, 6 April, so an expected
    // 2010-04-12 can only come from the settlement.
    CAoSestParam param(const CAoObdobi& obdobi, const QString& lstParam) const
    {
        CAoSestParam p;
        p.kod_data = CBoZdrojPrehlSocp::kKodData;
        p.obdobiOd = obdobi;
        p.obdobiDo = obdobi;
        p.lst_param = lstParam;
        p.vytvor_dat = InitDatum(2010, 4, 6);
        p.vyuct_dat = InitDatum(2010, 4, 12);
        return p;
    }

    // Runs the writer for the overview on `p` and returns its result: 1 when the file was written,
    // 0 when the export was refused or failed. The path and the error text are kept in m_cesta and
    // m_chyba, and each call overwrites those of the one before.
    int exportovat(const CAoSestParam& p)
    {
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path(), kHostPvpoj);
        const ZapisXml z =
            zapsatXml(zapisovace, CBoExportDruh::PrehlSocpXML, kLstPvpoj, p, m_sestavy);
        m_cesta = z.cesta;
        m_chyba = z.chyba;
        return z.vysledek;
    }

    // `n` counts occurrences from zero. An element that stands once in each overview therefore has
    // office A's value at 0 and office B's at 1.
    static QString hodnotaPvpoj(const QStringList& casti, const char* prvek, int n = 0)
    {
        return hodnotaPrvku(casti, prvek, n);
    }

    // Reads the folder at the moment of the call; an empty list after a refused export shows that
    // no XML file was left behind.
    QStringList souboryPvpoj() const
    {
        return QDir(m_slozka.path()).entryList({QStringLiteral("*.XML")}, QDir::Files);
    }

    TempFolder m_slozka;
    // Identifiers of the two offices, filled in by SetUp; 0 means not inserted, which SetUp
    // asserts against. Employees and rows are tied to an office through them.
    qint32 m_osszA = 0;
    qint32 m_osszB = 0;
    QString m_cesta;
    QString m_chyba;
};

// The tree of one element list, by hand: a container's children each on a line of their own.
struct StromPvpoj
{
    // The expected parts in document order, in the notation of castiDokumentu: a tag in angle
    // brackets with its attributes unquoted, a text after "#", and "#n" for a line break. The
    // order matters, as the whole list is compared at once.
    QStringList d;
    // An element on one line. Content gives four parts, for example <mesic>, #3, </mesic>, #n;
    // empty content gives no "#" part at all, so an empty kodOSSZ or poznamka is three parts.
    void text(const char* nazev, const QString& obsah)
    {
        d << QStringLiteral("<%1>").arg(QLatin1String(nazev));
        if (!obsah.isEmpty())
            d << QLatin1Char('#') + obsah;
        d << QStringLiteral("</%1>").arg(QLatin1String(nazev)) << QStringLiteral("#n");
    }
    // Takes the complete tag with its brackets, because the root and prehled carry attributes;
    // text() and konec() take the bare name.
    void zacatek(const QString& tag) { d << tag << QStringLiteral("#n"); }
    void konec(const char* nazev)
    {
        d << QStringLiteral("</%1>").arg(QLatin1String(nazev)) << QStringLiteral("#n");
    }
};

// Appends one office's complete overview in the 2010 layout. Only the parameters differ between
// offices; everything else repeats what SetUp and the calling test entered. `pojistne` stands in
// three places, the premium, the total and the difference to pay, which is right only while the
// pension-only base and the wage compensation are zero, as in this month.
void prehled2010(StromPvpoj& s, const QString& ns, const QString& kod, const QString& urad,
                 const QString& vs, const QString& pocet, const QString& zaklad,
                 const QString& pojistne)
{
    // One arg() call fills both places marked %1, the schema location and the default namespace,
    // so the two cannot differ.
    s.zacatek(QStringLiteral("<prehled typPrehledu=N verze=2010.1 corrIDStorna= "
                             "xsi:schemaLocation=%1 PVPOJ_2010_1_0.xsd xmlns=%1 "
                             "xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance>")
                  .arg(ns));
    s.zacatek(QStringLiteral("<okres>"));
    s.text("kodOSSZ", kod);
    s.text("nazevOSSZ", urad);
    s.konec("okres");
    s.zacatek(QStringLiteral("<obdobi>"));
    s.text("mesic", QStringLiteral("3"));
    s.text("rok", QStringLiteral("2010"));
    s.konec("obdobi");
    s.zacatek(QStringLiteral("<zamestnavatel>"));
    s.text("vs", vs);
    s.text("IC", QStringLiteral("12345678"));
    s.text("nazev", QStringLiteral("Firma s.r.o."));
    s.zacatek(QStringLiteral("<adresa>"));
    s.text("ulice", QStringLiteral("Nádražní"));
    s.text("cisloDomu", QStringLiteral("5"));
    s.text("obec", QStringLiteral("Brno"));
    s.text("PSC", QStringLiteral("602 00"));
    s.text("stat", QStringLiteral("CZ"));
    s.konec("adresa");
    s.text("sazba", QStringLiteral("1"));
    s.text("pocetZamestnancu", pocet);
    s.konec("zamestnavatel");
    s.zacatek(QStringLiteral("<pojistne>"));
    s.text("uhrnVymerovacichZakladu", zaklad);
    s.text("uhrnPojistneho", pojistne);
    s.text("uhrnVymerovacichZakladuDuchodove", QStringLiteral("0"));
    s.text("uhrnPojistnehoDuchodove", QStringLiteral("0"));
    s.text("pojistneCelkem", pojistne);
    s.konec("pojistne");
    s.zacatek(QStringLiteral("<nahradyMzdy>"));
    s.text("uhrnZuctovanychNahrad", QStringLiteral("0"));
    s.text("polovinaZuctovanychNahrad", QStringLiteral("0"));
    s.konec("nahradyMzdy");
    s.text("rozdilPojistneNahrady", pojistne);
    s.zacatek(QStringLiteral("<platebniUdaje>"));
    s.text("bankaCisloUctu", QStringLiteral("123456789/0800"));
    s.konec("platebniUdaje");
    s.zacatek(QStringLiteral("<pracovnik>"));
    s.text("jmeno", QStringLiteral("Eva"));
    s.text("prijmeni", QStringLiteral("Mzdová"));
    s.text("telefon", QStringLiteral("603 123 456"));
    // The date given in the calling test's parameter, 25 April, not the settlement date from
    // param(). A caller with another date of filling would not match this tree.
    s.text("datumVyplneni", QStringLiteral("2010-04-25"));
    s.konec("pracovnik");
    // The note is written even when empty, as an opening and a closing tag.
    s.text("poznamka", QString());
    s.konec("prehled");
}

TEST_F(CBoExportPrehlSocpXMLTest, TheComputedMonthIsAnOverviewPerOfficeAsTheAdministrationReadsIt)
{
    pojistenec({"Novák", "8001011234", 20000, m_osszA});
    pojistenec({"Dvořák", "7512310019", 30000, m_osszB});
    // Entered after office B's employee, so office A's people do not follow one another in the
    // input. The overview must still gather both under A: 20 000 + 12 345 = 32 345.
    pojistenec({"Malá", "8552150011", 12345, m_osszA});
    // The month has to be computed and stored before the export, which reads the stored rows and
    // does not compute them.
    spustit({kLstPvpoj});

    // Only the first line of the parameter is the date, and the blank before it is ignored;
    // "zbytek" on the second line must not disturb it.
    ASSERT_EQ(exportovat(param(CAoObdobi(3, 2010), QStringLiteral(" 25.4.2010\nzbytek"))), 1)
        << m_chyba.toStdString();
    EXPECT_EQ(m_cesta, QDir(m_slozka.path()).filePath(QStringLiteral("PVPOJCSSZ_2010.XML")));
    const QByteArray xml = obsahXml(m_cesta);
    // Version 1.0 without an encoding: the file is UTF-8.
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\"?>")) << xml.left(60).toStdString();
    // The two bytes are "á" in UTF-8, so the user's surname shows the encoding actually used.
    EXPECT_TRUE(xml.contains("Mzdov\xc3\xa1"));

    const QString ns = kHostPvpoj + QStringLiteral("/POJ/PVPOJ2010");
    StromPvpoj s;
    s.d << QStringLiteral("<?xml 1.0|?>");
    s.zacatek(QStringLiteral("<pvpoj xmlns=%1>").arg(ns));
    // Office A: district "110", its own place and variable symbol.
    prehled2010(s, ns, QStringLiteral("110"), QStringLiteral("Praha-západ"),
                QStringLiteral("1110002222"), QStringLiteral("2"), QStringLiteral("32345"),
                QStringLiteral("10190"));
    // Office B: no district, no place (its address's municipality), its connection's symbol.
    prehled2010(s, ns, QString(), QStringLiteral("Kladno"), QStringLiteral("3330004444"),
                QStringLiteral("1"), QStringLiteral("30000"), QStringLiteral("9450"));
    // Added directly, since konec() would also append a line break and the document's parts end
    // with the root's closing tag.
    s.d << QStringLiteral("</pvpoj>");
    EXPECT_EQ(castiDokumentu(xml), s.d);
}

// September 2009 rows as the overview's store writes them:
//   A1 (employee 1): state 1, base 10 001, employee 651, discount -1.50 and extraordinary
//     discount -2.50 (hundredths -150, -250), wage compensation 3; benefits: sickness 5 days
//     1 000, care 2 days 300, maternity aid 1 case 50, compensation 1 case 40.
//   A2 (employee 2): state 2 (its base 5 000 stays out of the base), employee 100, no day
//     coefficient (not counted).
//   A3 (employee 3): pension only, base 4 000, employee 260.
//   B (employee 4): base 20 000, employee 1 300.
// Office A: base 10 001 x 25 % = 2 500.25 -> 2 501, + 651 + 100 = 3 252; pension base 4 000 x
//   21.5 % = 860, + 260 = 1 120; total 4 372. Discount 1.50 -> 2, extraordinary 2.50 -> 3:
//   4 372 - 2 - 3 = 4 367. Half the compensation 1.5 -> 2. Benefits 1 390.
//   4 367 - 2 - 1 390 = 2 975. Counted: A1 and A3 (2); with a discount: employee 1 (1).
class CBoExportPrehlSocp2009Test : public CBoExportPrehlSocpXMLTest
{
protected:
    void SetUp() override
    {
        CBoExportPrehlSocpXMLTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function. Without this return the
        // rows below would be written with office identifiers that may still be 0.
        if (HasFatalFailure())
            return;
        PrehlSocpZapis a1 = radek(1, m_osszA);
        a1.nemppoj_zap_prijem = 10001;
        a1.nemppoj_pojist_zam = 651;
        a1.nempmes_pojist_slv = -150;
        a1.nempmim_pojist_slv = -250;
        a1.nahrmzdy_kc = 3;
        a1.nemoc_dny = 5;
        a1.nemoc_kc = 1000;
        a1.osetrovani_dny = 2;
        a1.osetrovani_kc = 300;
        a1.materstvi_n = 1;
        a1.materstvi_kc = 50;
        a1.vyrovnani_n = 1;
        a1.vyrovnani_kc = 40;
        PrehlSocpZapis a2 = radek(2, m_osszA);
        // This row separates three rules: its state keeps the base of 5 000 out of the sum, the
        // zero day coefficient keeps the employee out of the count, yet the 100 paid by the
        // employee still enters the premium of 3 252.
        a2.ppomStav = 2;
        a2.koefDen = 0;
        a2.nemppoj_zap_prijem = 5000;
        a2.nemppoj_pojist_zam = 100;
        PrehlSocpZapis a3 = radek(3, m_osszA);
        // Switching sickness insurance off and pension insurance on moves the row to the
        // pension-only sums, where the employer's rate is 21.5 % and not 25 %. The employee is
        // still counted.
        a3.nemPoj = false;
        a3.duchPoj = true;
        a3.duchpoj_zap_prijem = 4000;
        a3.duchpoj_pojist_zam = 260;
        PrehlSocpZapis b = radek(4, m_osszB);
        b.nemppoj_zap_prijem = 20000;
        b.nemppoj_pojist_zam = 1300;
        // The rows go straight to the store, so the tests of this class export without running a
        // computation first. The data code must be the one in param(), or the export would look
        // for other rows.
        CDBSestavyPrehlSocp(m_sestavy).WritePrehlSocp(CBoZdrojPrehlSocp::kKodData, {a1, a2, a3, b});
    }

    // An ordinary row: sickness-insured, state 1 and a non-zero day coefficient, so its base is
    // summed and its employee counted. Amounts are left for the caller to set, and the identifiers
    // of employee and office are the only ones that vary.
    static PrehlSocpZapis radek(qint32 pracovnik, qint32 sprava)
    {
        PrehlSocpZapis r;
        r.firmaId = 1;
        r.pracovnikId = pracovnik;
        r.pomerId = 1;
        r.socspravaId = sprava;
        r.ucastPoj = true;
        r.nemPoj = true;
        r.ppomStav = 1;
        r.koefDen = 100;
        r.uplneJmeno = QStringLiteral("Zaměstnanec %1").arg(pracovnik);
        return r;
    }
};

TEST_F(CBoExportPrehlSocp2009Test, The2009LayoutCarriesTheDiscountsAndTheBenefits)
{
    // "0" in the parameter means that no date was entered, so datumVyplneni below is the
    // settlement date.
    ASSERT_EQ(exportovat(param(CAoObdobi(9, 2009), QStringLiteral("0"))), 1)
        << m_chyba.toStdString();
    EXPECT_EQ(m_cesta, QDir(m_slozka.path()).filePath(QStringLiteral("PVPOJCSSZ_2009.XML")));
    const QStringList casti = castiDokumentu(obsahXml(m_cesta));
    const QString ns = kHostPvpoj + QStringLiteral("/POJ/PVPOJ2009");
    // Part 0 is the XML declaration, 1 the root, 2 a line break and 3 the first overview. value()
    // yields an empty string beyond the end, so a document that is too short fails the comparison
    // and does not stop the program.
    EXPECT_EQ(casti.value(1), QStringLiteral("<pvpoj xmlns=%1>").arg(ns));
    EXPECT_EQ(casti.value(3), QStringLiteral("<prehled typPrehledu=N verze=2009.2 corrIDStorna= "
                                             "xsi:schemaLocation=%1 PVPOJ_2009_2_0.xsd xmlns=%1 "
                                             "xmlns:xsi=http://www.w3.org/2001/"
                                             "XMLSchema-instance>")
                                  .arg(ns));
    struct Ocekavani
    {
        const char* prvek;
        const char* a; // office A
        const char* b; // office B: 20 000 x 25 % = 5 000 + 1 300
    };
    // Amounts are whole crowns, as they stand in the document. Office B has neither discounts nor
    // benefits, so its zeros show that those elements are written even when there is nothing to
    // report, and its 6 300 passes unchanged through each difference.
    const Ocekavani ocekavani[] = {
        {"mesic", "9", "9"},
        {"rok", "2009", "2009"},
        {"pocetZamestnancu", "2", "1"},
        {"uhrnVymerovacichZakladu", "10001", "20000"},
        {"uhrnPojistneho", "3252", "6300"},
        {"uhrnVymerovacichZakladuDuchodove", "4000", "0"},
        {"uhrnPojistnehoDuchodove", "1120", "0"},
        {"pojistneCelkem", "4372", "6300"},
        {"slevyPocetZamestnancu", "1", "0"},
        {"slevyVyse", "2", "0"},
        {"rozdilPojistneSlevy", "4367", "6300"},
        {"uhrnZuctovanychNahrad", "3", "0"},
        {"polovinaZuctovanychNahrad", "2", "0"},
        {"nemocenskeDny", "5", "0"},
        {"nemocenskeCastka", "1000", "0"},
        {"osetrovneDny", "2", "0"},
        {"osetrovneCastka", "300", "0"},
        {"vypomocMaterstviPripady", "1", "0"},
        {"vypomocMaterstviCastka", "50", "0"},
        {"vyrovnavaciPrispevekMaterstviPripady", "1", "0"},
        {"vyrovnavaciPrispevekMaterstviCastka", "40", "0"},
        {"uhrnVyplacenychDavek", "1390", "0"},
        {"rozdilPojistneSlevyDavky", "2975", "6300"},
        // Without a date of filling: the settlement date.
        {"datumVyplneni", "2010-04-12", "2010-04-12"},
    };
    for (const Ocekavani& o : ocekavani) {
        EXPECT_EQ(hodnotaPvpoj(casti, o.prvek, 0), QString::fromLatin1(o.a)) << o.prvek;
        EXPECT_EQ(hodnotaPvpoj(casti, o.prvek, 1), QString::fromLatin1(o.b)) << o.prvek;
    }
    // The davky block comes between the compensation and the difference.
    EXPECT_LT(casti.indexOf(QStringLiteral("</nahradyMzdy>")),
              casti.indexOf(QStringLiteral("<davky>")));
    EXPECT_LT(casti.indexOf(QStringLiteral("</davky>")),
              casti.indexOf(QStringLiteral("<rozdilPojistneSlevyDavky>")));
    // This difference belongs to the 2010 layout. In the 2009 one rozdilPojistneSlevyDavky takes
    // its place, after the benefits are deducted as well.
    EXPECT_EQ(casti.indexOf(QStringLiteral("<rozdilPojistneNahrady>")), -1);
}

TEST_F(CBoExportPrehlSocp2009Test, OneEmployeesRunSumsHisRowsButCountsTheOffice)
{
    CAoSestParam p = param(CAoObdobi(9, 2009), QString());
    // Restricts the run to employee 1, the one with row A1.
    p.expInfo.m_hodnota = 1;
    ASSERT_EQ(exportovat(p), 1) << m_chyba.toStdString();
    const QStringList casti = castiDokumentu(obsahXml(m_cesta));
    // Only office A; employee 1's base 10 001 -> 2 501 + 651 = 3 152, no pension base.
    EXPECT_EQ(casti.count(QStringLiteral("<okres>")), 1);
    EXPECT_EQ(hodnotaPvpoj(casti, "uhrnVymerovacichZakladu"), QStringLiteral("10001"));
    EXPECT_EQ(hodnotaPvpoj(casti, "uhrnPojistneho"), QStringLiteral("3152"));
    // The pension premium of 1 120 seen in the full run came from employee 3 alone, whose row is
    // left out of the sums here.
    EXPECT_EQ(hodnotaPvpoj(casti, "uhrnPojistnehoDuchodove"), QStringLiteral("0"));
    // Still the whole office's number, employees 1 and 3, although only one of them is summed.
    EXPECT_EQ(hodnotaPvpoj(casti, "pocetZamestnancu"), QStringLiteral("2"));
    EXPECT_EQ(hodnotaPvpoj(casti, "slevyPocetZamestnancu"), QStringLiteral("1"));
}

TEST_F(CBoExportPrehlSocp2009Test, ADateOfFillingThatIsNoDateIsRefusedAndNothingIsWritten)
{
    EXPECT_EQ(exportovat(param(CAoObdobi(9, 2009), QStringLiteral("31.2.2010\n"))), 0);
    EXPECT_TRUE(
        m_chyba.startsWith(QStringLiteral("Export <Registru pojištěnců ČSSZ> nebyl proveden.\n")))
        << m_chyba.toStdString();
    // The message quotes the line without its line break, so the clerk sees exactly what was not
    // accepted.
    EXPECT_TRUE(m_chyba.contains(QStringLiteral("\"31.2.2010\" není platné datum")))
        << m_chyba.toStdString();
    EXPECT_TRUE(souboryPvpoj().isEmpty());
}

TEST_F(CBoExportPrehlSocpXMLTest, WithoutOfficesTheOverviewIsSavedWithItsRootAlone)
{
    // Nothing was computed, so there are no rows. That is not an error: the result is still 1, and
    // the year in the file name and namespace comes from the requested period.
    ASSERT_EQ(exportovat(param(CAoObdobi(3, 2010), QString())), 1) << m_chyba.toStdString();
    EXPECT_EQ(m_cesta, QDir(m_slozka.path()).filePath(QStringLiteral("PVPOJCSSZ_2010.XML")));
    const QStringList ocekavano{
        QStringLiteral("<?xml 1.0|?>"),
        QStringLiteral("<pvpoj xmlns=%1/POJ/PVPOJ2010>").arg(kHostPvpoj),
        QStringLiteral("#n"),
        QStringLiteral("</pvpoj>"),
    };
    EXPECT_EQ(castiDokumentu(obsahXml(m_cesta)), ocekavano);
}

TEST_F(CBoExportPrehlSocpXMLTest, TheXmlExportCommandWritesTheOverview)
{
    // Through the XML export driver as the report view starts it: report kind 80 chooses the
    // writer.
    pojistenec({"Novák", "8001011234", 20000, m_osszA});
    spustit({kLstPvpoj});
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path(), kHostPvpoj);
    CAoSestParamMap definice;
    // A reference to the entry that operator[] creates under 80. Filling `p` fills the map as
    // well, so the driver gets the same parameters both ways. Within this test `definice` is the
    // map, not the function called in SetUp.
    CAoSestParam& p = definice[80];
    p = param(CAoObdobi(3, 2010), QString());
    p.popis = QStringLiteral("Přehled o výši pojistného\n\n\n\n");
    dukaz::ExportOkno okno;
    CZulpasExportXML(definice, okno, zapisovace).Run(80, true, p, m_sestavy, true, true, true, 1);
    const QString soubor = QDir(m_slozka.path()).filePath(QStringLiteral("PVPOJCSSZ_2010.XML"));
    // Exactly one file is reported to the window, the overview itself. The outcome is judged by
    // this and by the file's content.
    EXPECT_EQ(okno.soubory, QStringList{soubor});
    // 20 000 x 25 % = 5 000 + 1 300.
    EXPECT_EQ(hodnotaPvpoj(castiDokumentu(obsahXml(soubor)), "rozdilPojistneNahrady"),
              QStringLiteral("6300"));
}

// A user known only by his login name: the overview names no one rather than the login.
TEST_F(CBoExportPrehlSocpXMLTest, TheLoginNameIsNotTheFilersSurname)
{
    pojistenec({"Novák", "8001011234", 20000, m_osszA});
    spustit({kLstPvpoj});
    CBoUzivatelHodnoty uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetHodnoty();
    uzivatel.uzivjmeno = QString::fromUtf8("Vedoucí");
    uzivatel.pjmeno.clear();
    uzivatel.prijmeni.clear();
    // The full name has to go too: it would otherwise stand in for the missing surname, as the
    // next test shows, and the login name would not be put to the test.
    uzivatel.uplne_jmeno.clear();
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
    ASSERT_EQ(exportovat(param(CAoObdobi(3, 2010), QString())), 1) << m_chyba.toStdString();
    const QStringList casti = castiDokumentu(obsahXml(m_cesta));
    EXPECT_EQ(hodnotaPvpoj(casti, "prijmeni"), QString());
    EXPECT_EQ(hodnotaPvpoj(casti, "jmeno"), QString());
}

// Made before the month's settlement by a user whose record has his full name but no surname
// of its own: the contact is named as the printed overview names him, and the overview is
// filled in today.
TEST_F(CBoExportPrehlSocpXMLTest, BeforeTheSettlementTheOverviewIsFilledInTodayByTheUser)
{
    pojistenec({"Novák", "8001011234", 20000, m_osszA});
    spustit({kLstPvpoj});
    CBoUzivatelHodnoty uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetHodnoty();
    uzivatel.prijmeni.clear();
    uzivatel.uplne_jmeno = QStringLiteral("Eva Mzdová");
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
    CAoSestParam p = param(CAoObdobi(3, 2010), QString());
    // With neither a date in the parameter nor a settlement date, the day of the export is the
    // last resort.
    p.vyuct_dat = InitDatumNull();
    ASSERT_EQ(exportovat(p), 1) << m_chyba.toStdString();
    const QStringList casti = castiDokumentu(obsahXml(m_cesta));
    // The full name takes the place of the missing surname, while the first name, still on the
    // record, is written as usual; "Eva" therefore appears in both elements.
    EXPECT_EQ(hodnotaPvpoj(casti, "prijmeni"), QStringLiteral("Eva Mzdová"));
    EXPECT_EQ(hodnotaPvpoj(casti, "jmeno"), QStringLiteral("Eva"));
    EXPECT_EQ(hodnotaPvpoj(casti, "datumVyplneni"),
              QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

// Checks the date rule by itself, without a database or a file. The function returns whether the
// line is acceptable and hands the date back through its last argument as year-month-day.
TEST(CBoExportPrehlSocpXMLDatum, TheDateOfFillingIsADateOrTheSettlementDate)
{
    struct Pripad
    {
        const char* radek;
        bool platne;
        const char* datum;
    };
    const COleDateTime vyuctovani = InitDatum(2010, 4, 12);
    // Accepted are day.month.year with blanks around or between the parts, and an empty line or
    // "0", which give the settlement date. Refused are days and months that do not exist, the
    // year-first order, a two-digit year and words.
    for (const Pripad& p :
         {Pripad{"1.2.2010", true, "2010-02-01"}, Pripad{" 25. 4. 2010 ", true, "2010-04-25"},
          Pripad{"", true, "2010-04-12"}, Pripad{"0", true, "2010-04-12"},
          Pripad{"31.2.2010", false, ""}, Pripad{"2010-02-01", false, ""},
          Pripad{"1.13.2010", false, ""}, Pripad{"1.2.10", false, ""},
          Pripad{"zítra", false, ""}}) {
        QString datum;
        EXPECT_EQ(
            CBoExportPrehlSocpXML::DatumVyplneni(QString::fromUtf8(p.radek), vyuctovani, datum),
            p.platne)
            << p.radek;
        // For a refused line only the return value is checked, so the empty date in the table is a
        // filler and says nothing about `datum`.
        if (p.platne) {
            EXPECT_EQ(datum, QString::fromLatin1(p.datum)) << p.radek;
        }
    }
    // An overview made before the month's settlement is filled in today.
    QString datum;
    EXPECT_TRUE(CBoExportPrehlSocpXML::DatumVyplneni(QString(), InitDatumNull(), datum));
    EXPECT_EQ(datum, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // A date that was entered holds even without a settlement date; today's date is used only when
    // both are missing.
    EXPECT_TRUE(
        CBoExportPrehlSocpXML::DatumVyplneni(QStringLiteral("1.2.2010"), InitDatumNull(), datum));
    EXPECT_EQ(datum, QStringLiteral("2010-02-01"));
}

} // namespace

// On a full disk the export says that the disk is full and names the folder the clerk chose,
// not the system's "No space left on device" with the path of the file being staged.
TEST_F(CBoExportPrehlSocpXMLTest, AFullDiskIsNamedWithTheClerksFolder)
{
    const auto disk = FullDisk(m_slozka.path());
    // Where the small file system cannot be set up the test is reported as skipped, not failed.
    if (!disk)
        GTEST_SKIP() << "no memory file system can be mounted here";
    // The same export without rows returns 1 on an ordinary disk, as the test with the root alone
    // shows, so the 0 here is due to the full disk.
    EXPECT_EQ(exportovat(param(CAoObdobi(3, 2010), QString())), 0);
    EXPECT_TRUE(NamesTheFullDisk(m_chyba, m_slozka.path()));
}

// The confirmation for the compensatory allowance in pregnancy and maternity, made by its report
// source from the month the program computed and stored, printed into a PDF file and read back
// with pdftotext.

#include "PotvrzeniTisk.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CAoStavKonfig.h"
#include "reports/CBoSestPotVpTehMat.h"
#include "reports/CBoZdrojPotVpTehMat.h"
#include "support/PdfText.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstVptTisk = 101;

class PotVpTehMatTiskTest : public PotvrzeniTiskFixture
{
protected:
    // The item covers March 2010 with both end days counted, which gives the 31 days expected on
    // the page. Two items made here differ only in `cislo_obj`.
    static CBoNeprS prispevekVpt(quint16 cisloObj)
    {
        CBoNeprS n;
        n.kod = CBoZdrojPotVpTehMat::kKodPrispevku;
        n.cislo_obj = cisloObj;
        n.zacatek = InitDatum(2010, 3, 1);
        n.konec = InitDatum(2010, 3, 31);
        return n;
    }
};

TEST_F(PotVpTehMatTiskTest, EachAllowanceItemPrintsItsMonthsIncomeAndDaysOnAPageOfItsOwn)
{
    // Two allowance items in March 2010: two confirmations of the relation, each with the
    // month's assessment base 20 000 and its 31 days (none excluded).
    odchazejici(0, {prispevekVpt(1), prispevekVpt(2)});
    definiceTexty(kLstVptTisk, CBoZdrojPotVpTehMat::kKodData, QString(),
                  QStringLiteral("\nJana Veselá\n\n\n602 111 222\n15\nmzdová účetní\n"));
    // The run stores the confirmations before the firm and the office below exist, so their data
    // on the pages must be looked up when printing.
    spustitPotvrzeni(kLstVptTisk, nullptr);
    // The firm's organisation and its social-security office, whose account code is the
    // variable symbol; the firm opened again.
    m_stav->AddTransRef();
    const qint32 firma = m_data.InsertOrganizace(
        1, false, false,
        CAoOrganizace(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                      QStringLiteral("Strojírny Brno s.r.o."), QStringLiteral("Brno"),
                      QStringLiteral("12345678"), QString(), 512),
        0, CAoAdresa(), CAoBankSpojeni());
    ASSERT_NE(firma, 0);
    const qint32 ossz = m_data.InsertOrganizace(
        1, false, false,
        CAoOrganizace(CAoOrganizace::kSocialniSprava, 0, QStringLiteral("4455667788"),
                      QStringLiteral("OSSZ"), QStringLiteral("OSSZ Brno-město"),
                      QStringLiteral("Brno"), QString(), QString(), 512),
        0, CAoAdresa(), CAoBankSpojeni());
    m_stav->CommitTrans();
    // The clerk's seat is the firm (the fixture's other organisation of that kind is the
    // recipient of the maintenance).
    CBoUzivatelHodnoty uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetHodnoty();
    // `uzivatel` is a copy; the new seat takes effect only when SetUzivatel hands it back.
    uzivatel.uzivsidlo = firma;
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
    ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    m_sestavy.Init(DataCelek(m_data), *m_stav);
    // Through this id the report finds the office and its account code 4455667788, sought on both
    // pages below.
    CBoCasovyStav::ProgramovyStav()->GetKonfig().soc_sprava = ossz;
    TempFolder slozka;
    const QString cesta = tisknout(kLstVptTisk, slozka);
    EXPECT_EQ(m_vytisknuto, 2);
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    // The pages carry the day of printing, so the expected text comes from the clock: on 5 March
    // it is "05.03.", with the year sought on its own.
    const QDate dnes = QDate::currentDate();
    const QString denMesic = QString::asprintf("%02d.%02d.", dnes.day(), dnes.month());
    for (int strana = 1; strana <= 2; ++strana) {
        const QString text = PdfTextStrany(cesta, strana);
        // The texts are sought without diacritics, as they come back from the PDF: the stored
        // "Strojírny" is read as "Strojirny".
        for (const QString& hledany :
             {QStringLiteral("Potvrzeni pro ucely vyplaty vyrovnavaciho prispevku"),
              QStringLiteral("Strojirny Brno s.r.o.,"), QStringLiteral("ICO: 12345678"),
              QStringLiteral("4455667788"), QStringLiteral("Cislo telefonu: 602 111 222 (l. 15)"),
              QStringLiteral("Dvorak Petr"), QStringLiteral("31. 3.2010"),
              QStringLiteral("Brezen 2010 20 000 31"), QStringLiteral("Jana Vesela, mzdova ucetni"),
              QStringLiteral("V Brno"), denMesic, QString::number(dnes.year()),
              QStringLiteral("CSSZ - 89 620 0"), QStringLiteral("I/2009")}) {
            EXPECT_TRUE(text.contains(hledany)) << hledany.toStdString() << "\n"
                                                << text.toStdString();
        }
        // The birth number digit by digit in its ten boxes, the last digit too.
        EXPECT_TRUE(text.contains(QStringLiteral("7 0 0 1 0 1 1 2 3 4"))) << text.toStdString();
        // The transfer's end stays blank.
        EXPECT_TRUE(text.contains(QStringLiteral("skoncilo dne: Dosazeny prijem")))
            << text.toStdString();
    }
}

} // namespace

TEST_F(PotVpTehMatTiskTest, FreeTextsReplaceTheContactAndATextOfBlanksEmptiesIt)
{
    struct Pripad
    {
        const char* texty; // the text parameter; line 0 is not the contact's
        const char* jmeno;
        const char* telefon;
    };
    const Pripad pripady[] = {
        {"", "Eva Horká", "541 000 111 (l. 22)"},
        {"\n   \n\n\n\n\n\n", "", "541 000 111 (l. 22)"},
        {"\n\nVeselá\nJana\n\n\n\n", "Veselá Jana", "541 000 111 (l. 22)"},
        {"\n\n\n\n\n\núčetní\n", "Eva Horká, účetní", "541 000 111 (l. 22)"},
        {"\n\n\n\n602 111 222\n  \n\n", "Eva Horká", "602 111 222"},
    };
    for (const Pripad& p : pripady) {
        CAoSestParam param;
        param.txt_param = QString::fromUtf8(p.texty);
        CBoSestPotVpTehMat sestava(kLstVptTisk, &m_sestavy, param);
        // The contact is the same in each pass, so a difference in the result comes from the text
        // parameter alone. Number and extension are joined as "541 000 111 (l. 22)".
        CBoSestava::Kontakt k;
        k.celeJmeno = QStringLiteral("Eva Horká");
        k.telefon = QStringLiteral("541 000 111");
        k.linka = QStringLiteral("22");
        sestava.SetKontakt(k);
        QString jmeno;
        QString telefon;
        sestava.FormatKontaktVpt(jmeno, telefon);
        EXPECT_EQ(jmeno, QString::fromUtf8(p.jmeno)) << p.texty;
        EXPECT_EQ(telefon, QString::fromUtf8(p.telefon)) << p.texty;
    }
}

TEST_F(PotVpTehMatTiskTest, WithoutTheOfficesAccountCodeTheBankConnectionsSymbolIsTheVariableOne)
{
    // One report object is asked twice, before and after the office is set, so GetVariabilniSymbol
    // has to read the configuration at each call and not keep what it found at construction.
    CBoSestPotVpTehMat sestava(kLstVptTisk, &m_sestavy, CAoSestParam());
    // Zero means no office is chosen; the symbol is then empty.
    CBoCasovyStav::ProgramovyStav()->GetKonfig().soc_sprava = 0;
    EXPECT_EQ(sestava.GetVariabilniSymbol(), QString());
    CAoBankSpojeni spojeni;
    spojeni.SetUcet(QStringLiteral("1234567"), QStringLiteral("0710"), QStringLiteral("9988776655"),
                    QString(), QString());
    m_stav->AddTransRef();
    // The account code, the third argument of CAoOrganizace, is empty here, unlike in the printing
    // test. The symbol therefore has to come from `spojeni`, whose third value 9988776655 is
    // expected below.
    const qint32 ossz = m_data.InsertOrganizace(
        1, false, true,
        CAoOrganizace(CAoOrganizace::kSocialniSprava, 0, QString(), QStringLiteral("OSSZ"),
                      QStringLiteral("OSSZ Brno-město"), QStringLiteral("Brno"), QString(),
                      QString(), 512),
        0, CAoAdresa(), spojeni);
    m_stav->CommitTrans();
    m_sestavy.Init(DataCelek(m_data), *m_stav);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().soc_sprava = ossz;
    EXPECT_EQ(sestava.GetVariabilniSymbol(), QStringLiteral("9988776655"));
}

#include "ParamFixture.h"
#include "common/CAoObdobiInline.h"
#include "db/CDaoProgress.h"
#include "forms/CAoImportLog.h"
#include "payroll/base/CAoValutyInfo.h"
#include "payroll/base/CAoZemePKInfo.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/rules/ValutyXDbf.h"
#include "views/CBoValutyDbfImport.h"

#include <gtest/gtest.h>
#include <shapefil.h>

namespace {

const CAoObdobi kDbfBrezen(3, 2009);

struct DbfRadek
{
    const char* ref;
    const char* typ;
    double mnoz;
    const char* iso;
    double newk;
    const char* datum;
};

class ValutyDbfImportTest : public ParamTest
{
protected:
    void SetUp() override
    {
        ParamTest::SetUp();
        euro = Valuta("EUR", "Euro", 26.0, 0, kDbfBrezen);
        // Germany twice under one name (two capitals), each with March's figures.
        berlin = Zeme("Německo", "Berlín", euro, 1.0, 0.04, kDbfBrezen);
        bonn = Zeme("Německo", "Bonn", euro, 1.1, 0.05, kDbfBrezen);
        // Austria has figures only in February.
        rakousko = Zeme("Rakousko", "Vídeň", euro, 1.2, 0.046, CAoObdobi(2, 2009));
        Utvar("U-DE", berlin);
        Utvar("U-AT", rakousko);
    }

    QString Tabulka(std::initializer_list<DbfRadek> radky)
    {
        const QString cesta = slozka.file("kurzy.dbf");
        DBFHandle dbf = DBFCreate(QFile::encodeName(cesta).constData());
        EXPECT_NE(dbf, nullptr);
        DBFAddField(dbf, "REF_CISLO", FTString, 10, 0);
        DBFAddField(dbf, "TYP", FTString, 3, 0);
        DBFAddField(dbf, "MNOZ", FTDouble, 10, 2);
        DBFAddField(dbf, "ISO", FTString, 3, 0);
        DBFAddField(dbf, "NEWK", FTDouble, 14, 6);
        DBFAddNativeFieldType(dbf, "DAT_VYH", 'D', 8, 0);
        int i = 0;
        for (const DbfRadek& r : radky) {
            DBFWriteStringAttribute(dbf, i, 0, r.ref);
            DBFWriteStringAttribute(dbf, i, 1, r.typ);
            DBFWriteDoubleAttribute(dbf, i, 2, r.mnoz);
            DBFWriteStringAttribute(dbf, i, 3, r.iso);
            DBFWriteDoubleAttribute(dbf, i, 4, r.newk);
            QByteArray datum(r.datum);
            DBFWriteAttributeDirectly(dbf, i, 5, datum.data());
            ++i;
        }
        DBFClose(dbf);
        return cesta;
    }

    CBoValutyDbfImport::Vysledek Importovat(const QString& cesta)
    {
        return CBoValutyDbfImport(data, CBoFormKontext(casovyStav))
            .Import(ReadValutyXDbf(cesta), log, InitDatumNull(), InitDatumNull());
    }

    CAoZemePKInfo ZemeInfo(quint16 cislo)
    {
        CAoZemePKInfo zeme;
        EXPECT_TRUE(CBoCasovyStav::ProgramovyStav()->GetValutyStav().FindZeme(cislo, zeme));
        return zeme;
    }

    quint16 euro = 0, berlin = 0, bonn = 0, rakousko = 0;
    CAoImportLog log;
};

TEST_F(ValutyDbfImportTest, RatesComeFirstThenCoefficientsAndRelationsOfEveryNamesake)
{
    // In the table the relation and the coefficient come before the rates.
    const QString cesta = Tabulka({
        {"U-DE", "REL", 0, "", 0.06, "20090315"},
        {"U-DE", "KOE", 0, "", 1.5, "20090315"},
        // Lower case is not a kind the import knows.
        {"", "akr", 1, "USD", 20.0, "20090315"},
        {"", "AKR", 100, "JPY", 25.5, "20090315"},
        {"", "AKR", 1, "EUR", 27.0, "20090315"},
        // A reference of no unit of the firm is not this firm's record.
        {"U-XX", "KOE", 0, "", 9.0, "20090315"},
    });
    const auto vysledek = Importovat(cesta);
    EXPECT_FALSE(vysledek.problem);
    EXPECT_EQ(vysledek.prevzato, 4);
    EXPECT_EQ(log.GetRadky(), QStringList());

    const CBoValutyStav& valuty = CBoCasovyStav::ProgramovyStav()->GetValutyStav();
    // MNOZ 100 is exponent 2; a new currency is named by its abbreviation.
    const quint16 jen = valuty.FindValutaByZkodNazev("JPY", "JPY");
    ASSERT_NE(jen, 0);
    CAoValutyInfo info;
    ASSERT_TRUE(valuty.GetValutaInfo(jen, info));
    EXPECT_EQ(info.GetJedn(GetObdobiKod(kDbfBrezen)), 2);
    EXPECT_DOUBLE_EQ(valuty.GetKurz(jen, kDbfBrezen), 0.255);
    EXPECT_DOUBLE_EQ(valuty.GetKurz(euro, kDbfBrezen), 27.0);
    EXPECT_EQ(valuty.FindValutaByZkod("USD"), 0);

    // Both countries named Německo take the coefficient and the relation.
    const quint16 mesic = GetObdobiKod(kDbfBrezen);
    for (quint16 cislo : {berlin, bonn}) {
        SCOPED_TRACE(cislo);
        EXPECT_DOUBLE_EQ(ZemeInfo(cislo).GetKoef(mesic), 1.5);
        EXPECT_DOUBLE_EQ(ZemeInfo(cislo).GetRelace(mesic), 0.06);
    }
    EXPECT_EQ(Pocet("ZEME_PLATKOEF_MES", "mesic = " + QString::number(mesic)), 2);
}

// The import's window runs over the five listed elements and names each one as it is read:
// a rate by its abbreviation twice, a coefficient or relation by the unit it refers to and its
// (empty) abbreviation; an element taken steps the bar, the unit of no firm's record does not,
// and the bar stands at the elements read after the coefficients and at the end.
TEST_F(ValutyDbfImportTest, TheProgressWindowNamesEachElement)
{
    class Zaznam : public CDaoProgress
    {
    public:
        void Create(int, const QString&) override {}
        void SetMessage(const QString& text) override { kroky << text; }
        void SetRange(int od, int po) override { kroky << QStringLiteral("%1-%2").arg(od).arg(po); }
        void StepIt() override { kroky << QStringLiteral("krok"); }
        void SetPos(int pos) override { kroky << QStringLiteral("na %1").arg(pos); }
        void BeginWaitCursor() override {}
        void EndWaitCursor() override {}
        QStringList kroky;
    } prubeh;
    const QString cesta = Tabulka({
        {"U-DE", "REL", 0, "", 0.06, "20090315"},
        {"U-DE", "KOE", 0, "", 1.5, "20090315"},
        {"", "AKR", 100, "JPY", 25.5, "20090315"},
        {"", "AKR", 1, "EUR", 27.0, "20090315"},
        {"U-XX", "KOE", 0, "", 9.0, "20090315"},
    });
    const auto vysledek =
        CBoValutyDbfImport(data, CBoFormKontext(casovyStav))
            .Import(ReadValutyXDbf(cesta), log, InitDatumNull(), InitDatumNull(), &prubeh);
    EXPECT_EQ(vysledek.prevzato, 4);
    EXPECT_EQ(prubeh.kroky,
              QStringList({"0-5", "Importuje se - JPY (JPY)", "krok", "Importuje se - EUR (EUR)",
                           "krok", "Importuje se - U-DE ()", "krok", "Importuje se - U-XX ()",
                           "na 4", "Importuje se - U-DE ()", "krok", "na 5"}));
}

TEST_F(ValutyDbfImportTest, ACountryWithoutTheMonthsRelationRefusesTheCoefficient)
{
    const auto vysledek = Importovat(Tabulka({{"U-AT", "KOE", 0, "", 1.3, "20090310"}}));
    EXPECT_TRUE(vysledek.problem);
    EXPECT_EQ(vysledek.prevzato, 0);
    EXPECT_EQ(log.GetRadky(), QStringList({">>>Error:   \tPlatová relace musí být větší než 0!"}));
    EXPECT_DOUBLE_EQ(ZemeInfo(rakousko).GetKoef(GetObdobiKod(kDbfBrezen)), 0.0);
}

TEST_F(ValutyDbfImportTest, RecordsOfAnotherMonthAreLoggedAndNotStored)
{
    const auto vysledek = Importovat(Tabulka(
        {{"", "AKR", 1, "EUR", 30.0, "20090415"}, {"U-DE", "REL", 0, "", 0.07, "20090201"}}));
    EXPECT_EQ(vysledek.prevzato, 0);
    EXPECT_EQ(vysledek.zpracovano, 2);
    EXPECT_FALSE(vysledek.problem);
    EXPECT_EQ(
        log.GetRadky(),
        QStringList(2, ">>>Error:   \tDatum valutových kurzů není shodné s počítaným obdobím!"));
    EXPECT_DOUBLE_EQ(CBoCasovyStav::ProgramovyStav()->GetValutyStav().GetKurz(euro, kDbfBrezen),
                     26.0);
}

} // namespace

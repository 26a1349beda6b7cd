/*
 * Checks how the report factory picks a report class and builds the object for it. The choice is
 * tested as a class name, from the report code together with the print parameters, and the
 * creation as an object, from a maker registered under such a name or else from the base class.
 * Two lookups handed to the factory stand in for the tables of media, so no database is needed.
 * The last test passes the factory to a print job and checks a sort setting after printing has
 * begun.
 */
#include "reports/CBoSestavyTovarna.h"

#include "reports/CBoSestava.h"
#include "reports/CZulpasSestavy.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

// The defaults let a case name just the parameters that decide it; tridit is not among them and is
// set by the tests that need it.
CAoSestParam parametry(quint8 typLst = 0, quint16 kodData = 0, qint32 tisknout = 0,
                       qint32 subjekt = 0, quint16 informace = 0)
{
    CAoSestParam p;
    p.typ_lst = typLst;
    p.kod_data = kodData;
    p.tisknout = tisknout;
    p.subjekt_id = subjekt;
    p.informace = informace;
    return p;
}

// GoogleTest builds a new fixture for each test, so a class registered in one test is unknown to
// the factory of the others.
class CBoSestavyTovarnaTest : public ::testing::Test
{
protected:
    // Media by id: collection medium 3 of kind 2 (post), payment medium 4 of kind 0x17.
    CBoSestavyTovarna m_tovarna{[](qint32 id) -> std::optional<int> {
                                    return id == 3 ? std::optional<int>(2) : std::nullopt;
                                },
                                [](qint32 id) -> std::optional<int> {
                                    return id == 4 ? std::optional<int>(0x17) : std::nullopt;
                                }};
};

TEST_F(CBoSestavyTovarnaTest, ChoosesTheClassByCodeAndParameters)
{
    struct Case
    {
        quint16 kod;
        CAoSestParam param;
        const char* trida;
    };
    // An empty name means that no class fits. With list type 2, subject 3 is found as kind 2 and
    // gives CBoSestOpisPosta, while 99 is not found and gives none. For code 9, 2 << 16 has 2 in
    // its high word, but plain 3 has 0 there and stays standard.
    const Case cases[] = {
        {1, parametry(), "CBoSestSocPoj"},
        {7, parametry(), "CBoSestRekap"},
        {63, parametry(), "CBoSestRekap"},
        {12, parametry(), "CBoSestVyplatniListky"},
        {32, parametry(), "CBoSestVyplListina"},
        {93, parametry(), "CBoSestRELDP09"},
        {102, parametry(), "CBoSestPotOsr111"},
        // Code 9 by the high word of the print options: 2 details, 7 (unknown) standard.
        {9, parametry(0, 0, 2 << 16), "CBoSestSrazPodrobUdaje"},
        {9, parametry(0, 0, 7 << 16), "CBoSestSrazStand"},
        {9, parametry(0, 0, 3), "CBoSestSrazStand"},
        {45, parametry(0, 84), "CBoSestRELDP09"},
        {46, parametry(0, 29), "CBoSestEldp04"},
        {45, parametry(0, 30), ""},
        // Codes without a class of their own go by the list type.
        {0, parametry(1), "CBoSestOpisUM"},
        {19, parametry(2, 0, 0, 3), "CBoSestOpisPosta"},
        {19, parametry(2, 0, 0, 99), ""},
        {103, parametry(3, 0, 0, 4), "CBoSestOpisCNBFS2"},
        {103, parametry(3, 0, 0, 5), ""},
        {0, parametry(4), "CBoUzivSest"},
        {0, parametry(5, 0, 0, 0, 1), ""},
        {26, parametry(9), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.kod);
        // QString compares null and empty as equal, so either passes for "".
        EXPECT_EQ(m_tovarna.VyberTridu(c.kod, c.param), QString::fromLatin1(c.trida));
    }
}

// A report of a class not built yet still gets the base, so the job has an object per entry.
class SestavaPrikazu : public CBoSestava
{
public:
    using CBoSestava::CBoSestava;
    int BuildPages() override { return 2; }
};

TEST_F(CBoSestavyTovarnaTest, MakesRegisteredClassesAndTheBaseOtherwise)
{
    // The key must equal the class name chosen for code 10, or the maker is never reached.
    m_tovarna.Registrovat(QStringLiteral("CBoSestHPrikaz"),
                          [](int kod, const CAoSestParam& p) -> std::unique_ptr<CBoSestava> {
                              return std::make_unique<SestavaPrikazu>(kod, p);
                          });
    const auto prikaz = m_tovarna.CreateSestava(10, parametry());
    ASSERT_NE(dynamic_cast<SestavaPrikazu*>(prikaz.get()), nullptr);
    const auto jina = m_tovarna.CreateSestava(11, parametry());
    // Stops here on null, since Druh() is called on the object below.
    ASSERT_NE(jina, nullptr);
    EXPECT_EQ(dynamic_cast<SestavaPrikazu*>(jina.get()), nullptr);
    EXPECT_EQ(jina->Druh(), 11);
}

TEST_F(CBoSestavyTovarnaTest, DataCodeSevenSortsLikeThePaymentOrders)
{
    CZulpasSestavy sestavy(
        [this](quint16 kod, const CAoSestParam& p) { return m_tovarna.CreateSestava(kod, p); });
    CAoSestParam rekap = parametry(0, 7);
    rekap.tridit = 0;
    CAoSestParam prikazy = parametry();
    prikazy.tridit = 3;
    // Added before the payment orders, so their sort 3 is not yet in the job at this point.
    sestavy.AddSestava(5, rekap);
    sestavy.AddSestava(10, prikazy);
    // Declared before the painter, so it outlives it.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    sestavy.BeginPrinting(&painter);
    EXPECT_EQ(sestavy.FindSestava(5)->Param().tridit, 3);
    // One base page each: 2 pages in the job.
    EXPECT_EQ(sestavy.CountPages(), 2);
    sestavy.EndPrinting();
}

} // namespace

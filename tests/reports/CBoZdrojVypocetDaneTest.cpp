// The annual tax computations of the settlement sheets over a firm in March 2010: the
// computation of 2009 from the employee's yearly row that the clerk entered with its settlement
// in February, and the sheet printed from the run's rows to a PDF file.
//
// Novák in 2009: income 240 000 (12 x 20 000), the employer's insurance 34 % = 81 600, the
// base 321 600 (already whole hundreds); tax 15 % = 48 240; the taxpayer's credit of 2009
// 24 840; tax after credits 23 400, equal to the advances after reliefs (48 240 - 24 840).

#include "reports/CBoZdrojVypocetDane.h"

#include "DpzvFixture.h"
#include "ExportZaznam.h"
#include "PrvkyStrany.h"
#include "reports/CBoSestPotvrzZdanPrij.h"
#include "reports/CBoSestVypDane.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavyVypDane.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstVypDane = 15;

class CBoZdrojVypocetDaneTest : public DpzvFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        datumyDpzv(false);
        definice(kLstVypDane, CBoZdrojVypocetDane::kKodData, QString());
        m_novak = zamestnanec({"Novák", "Jan", "3", 20000});
        zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        urady();
        // The yearly row of 2009 as the clerk entered it, settled in February 2010.
        zuctovany2009(m_novak);
    }

    // The parameter line 1, saved as the report's settings: the annual-settlement item is
    // demanded only where the year's row names no month of settlement.
    void vynutitJenBezMesice()
    {
        m_stav->AddTransRef();
        m_data.SaveSestavaNastaveni(kLstVypDane, 1, 0, 0, false, QString(), QStringLiteral("1"),
                                    false);
        m_stav->CommitTrans();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    }

    qint32 m_novak = 0;
};

TEST_F(CBoZdrojVypocetDaneTest, TheRunsSheetPrintsTheComputationOfLastYear)
{
    // By default the annual-settlement item is demanded of everybody, and March has none.
    spustit({kLstVypDane});
    std::vector<qint32> ids;
    CDBSestavyVypDane(m_sestavy).ListVypDanePracovnici(ids);
    EXPECT_TRUE(ids.empty());
    // With the parameter line 1 it is not demanded where the year's row names its settlement
    // month: Novák has a row; Malá, without a row of 2009, has none.
    vynutitJenBezMesice();
    spustit({kLstVypDane});
    CDBSestavyVypDane(m_sestavy).ListVypDanePracovnici(ids);
    ASSERT_EQ(ids, std::vector<qint32>{m_novak});
    CAoVypDaneRadek r;
    r.pracovnik_id = m_novak;
    CDBSestavyVypDane(m_sestavy).ReadVypDane(r);
    EXPECT_EQ(r.obdobi, QStringLiteral("2009"));
    const QStringList castky = r.text_castky.split(u'\n');
    ASSERT_GE(castky.size(), 45);
    EXPECT_EQ(castky[0], QStringLiteral("240 000"));
    EXPECT_EQ(castky[16], QStringLiteral("321 600"));
    EXPECT_EQ(castky[17], QStringLiteral("24 840"));
    EXPECT_EQ(castky[25], QStringLiteral("48 240"));

    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyDanovychDokladu(tovarna, &m_sestavy);
    CAoSestParam p;
    p.obdobiOd = CAoObdobi(3, 2010);
    const auto sestava = tovarna.CreateSestava(kLstVypDane, p);
    auto* list = dynamic_cast<CBoSestVypDane*>(sestava.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetRok(), 2009);
    ASSERT_EQ(list->PreparePages(1), 1);
    TempFolder dir;
    const QString cesta = dir.filePath(QStringLiteral("vypocet.pdf"));
    prvky::TisknoutPdf(*list, cesta, 1);
    const QString text = dukaz::textStrany(cesta, 1);
    // The form of 2009 and later, "vzor č. 14", with the tax year beside its title.
    EXPECT_TRUE(text.contains(QStringLiteral("vzor c. 14"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("VYPOCET DANE")));
    EXPECT_TRUE(text.contains(QStringLiteral("2009")));
    for (const char* castka : {"240 000", "321 600", "48 240", "24 840"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(castka))) << castka;
    EXPECT_TRUE(text.contains(QStringLiteral("Novak")));
}

} // namespace

// The database refuses Novák's row: the refusal is shown and Dvořák's computation, the same
// year's row of 2009 (income 240 000, base 321 600), is still written.
TEST_F(CBoZdrojVypocetDaneTest, ARefusedRowIsShownAndTheOtherEmployeesAreWritten)
{
    const qint32 dvorak = zamestnanec({"Dvořák", "Karel", "4", 20000});
    zuctovany2009(dvorak);
    vynutitJenBezMesice();
    sql(QStringLiteral("CREATE TRIGGER vyp_dane_odmitnout BEFORE INSERT ON ZSEST_VYP_DANE "
                       "WHEN NEW.pracovnik_id = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(m_novak));
    m_handler.errors.clear();
    EXPECT_NO_THROW(spustit({kLstVypDane}));
    EXPECT_FALSE(m_handler.errors.empty());
    m_handler.errors.clear();
    std::vector<qint32> ids;
    CDBSestavyVypDane(m_sestavy).ListVypDanePracovnici(ids);
    ASSERT_EQ(ids, std::vector<qint32>{dvorak});
    CAoVypDaneRadek r;
    r.pracovnik_id = dvorak;
    CDBSestavyVypDane(m_sestavy).ReadVypDane(r);
    const QStringList castky = r.text_castky.split(u'\n');
    ASSERT_GE(castky.size(), 45);
    EXPECT_EQ(castky[0], QStringLiteral("240 000"));
    EXPECT_EQ(castky[16], QStringLiteral("321 600"));
}

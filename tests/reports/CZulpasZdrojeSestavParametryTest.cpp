// The user's values of an SQL query reach the database as bound values.

#include "../payroll/PayrollTestSupport.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/VestaveneSestavy.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CBoZdroj.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/stores/CDBSestavy.h"

#include <QList>
#include <memory>
#include <optional>

namespace {

// A query source that keeps the ids of the rows it gets.
class RadkyZdroj : public CBoZdroj, public CBoZdrojDotaz
{
public:
    RadkyZdroj(const CBoZdrojeTovarna::Vstup& vstup, QList<qint32>& radky)
        : CBoZdroj(vstup.sestavy, vstup.param), m_radky(radky)
    {
    }
    void BeginDotaz(CDaoODBCRecordset&, bool prepsat) override { m_prepsat = prepsat; }
    void ProcessRadek(CDaoODBCRecordset& radky) override
    {
        qint32 id = 0;
        radky.GetFieldLong(QStringLiteral("ppracovnik_id"), id);
        m_radky.append(id);
    }

    bool m_prepsat = false;

private:
    QList<qint32>& m_radky;
};

// Gives preset values, or none (the window closed without confirming).
class PevneParametry : public CBoDotazParametry
{
public:
    bool Zadat(const QString& sql, CAoDotazHodnoty& hodnoty) override
    {
        dotaz = sql;
        if (!odpoved)
            return false;
        hodnoty = *odpoved;
        return true;
    }

    std::optional<CAoDotazHodnoty> odpoved;
    QString dotaz;
};

class NeotevrenyStroj : public CBoZdrojeStroj
{
public:
    int OpenPracovnik(qint32) override { return 1; }
    void ClosePracovnik() override {}
    bool IsOtevren() const override { return false; }
    QString FormatPracovnik() override { return {}; }
    void UlozUkazatele() override {}
};

// Firm 1 in June 2009, user 7 who sees every unit, employees 100 Novotná, 200 Král and
// 300 Malý; report 150 is a user SQL query (group 6) of list type 4.
class DotazParametryTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        for (const char* prikaz : {
                 "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
                 "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], "
                 "[uzivfunkce]) VALUES (1, 7, 'novak', 4)",
                 "INSERT INTO [PRAC] ([firma_id], [ppracovnik_id], [prijmeni], [jmeno], "
                 "[osobni_cislo], [rodne_cislo], [nema_rodcis]) VALUES "
                 "(1, 100, 'Novotná', 'Eva', '0100', '8551011234', 0),"
                 " (1, 200, 'Král', 'Jiří', '0200', '7001011234', 0),"
                 " (1, 300, 'Malý', 'Petr', '0300', '6001011234', 0)",
             })
            sql(QString::fromUtf8(prikaz));
        m_stav->SetFirma(1, 7);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2009, 1, 2009, 6, 2009, 0, 0, 0, 0, 0, 0);
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        uzivatel.uzivfunkce = 0x04;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        m_sestavy.InitBasic(DataCelek(m_data), *m_stav);
        m_tovarna.RegisterTypLst(4, [this](const CBoZdrojeTovarna::Vstup& vstup) {
            return std::make_unique<RadkyZdroj>(vstup, m_radky);
        });
        CDaoVestavenaSestava sestava;
        sestava.nazevId = 6559;
        sestava.kod_data = 150;
        sestava.druh = 1;
        sestava.skupina = 6;
        sestava.typ_lst = 4;
        m_stav->AddTransRef();
        m_data.RegisterSestava(1, {7}, 150, sestava);
        m_data.SaveSestavaNastaveni(
            150, 0, 0, 0, false,
            QStringLiteral("SELECT ppracovnik_id FROM PRAC WHERE firma_id=1 AND "),
            QStringLiteral("(prijmeni = :1 OR ppracovnik_id = :2) ORDER BY ppracovnik_id"), false);
        m_stav->CommitTrans();
    }

    // Runs report 150 with the values the user gives.
    void spustit()
    {
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, m_stroj);
        beh.SetTovarna(m_tovarna);
        beh.SetDotazParametry(&m_parametry);
        beh.AddZdroj(150);
        ASSERT_EQ(beh.GetDotazy().size(), 1u);
        beh.Run(1);
        beh.ReleaseZdroje();
    }

    QString stav150()
    {
        return value(QStringLiteral("SELECT CASE WHEN vytvor_dat IS NULL THEN 'rozpracovano' "
                                    "ELSE 'vytvoreno' END FROM SESTAVY_UDATA WHERE firma_id=1 "
                                    "AND uzivatel_id=7 AND kod_data=150"))
            .toString();
    }

    CDBSestavy m_sestavy;
    CBoZdrojeTovarna m_tovarna;
    NeotevrenyStroj m_stroj;
    PevneParametry m_parametry;
    QList<qint32> m_radky;
};

} // namespace

TEST_F(DotazParametryTest, ValuesAreBoundAndCannotChangeTheStatement)
{
    CAoDotazHodnoty hodnoty;
    hodnoty.hodnoty[0] = QStringLiteral("Král");
    hodnoty.hodnoty[1] = qlonglong(300);
    m_parametry.odpoved = hodnoty;
    spustit();
    EXPECT_TRUE(m_parametry.dotaz.contains(QStringLiteral(":1")));
    // Král is 200; 300 by its id.
    EXPECT_EQ(m_radky, (QList<qint32>{200, 300}));
    EXPECT_EQ(stav150(), u"vytvoreno");

    // A text that would widen the condition is only a surname no one has.
    m_radky.clear();
    hodnoty.hodnoty[0] = QStringLiteral("x' OR 'a'='a");
    hodnoty.hodnoty[1] = qlonglong(100);
    m_parametry.odpoved = hodnoty;
    spustit();
    EXPECT_EQ(m_radky, QList<qint32>{100});
}

TEST_F(DotazParametryTest, WithoutValuesTheQueryIsNotRun)
{
    m_parametry.odpoved.reset();
    spustit();
    EXPECT_FALSE(m_parametry.dotaz.isEmpty());
    EXPECT_TRUE(m_radky.isEmpty());
    EXPECT_EQ(stav150(), u"rozpracovano");
}

TEST_F(DotazParametryTest, PlaceholderInsideAQuotedTextTakesTheValueInside)
{
    CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, m_stroj);
    beh.SetTovarna(m_tovarna);
    beh.AddZdroj(150);
    const CBoZdroj& zdroj = *beh.GetDotazy().begin()->second;
    CAoDotazHodnoty hodnoty;
    hodnoty.hodnoty[0] = QStringLiteral("O'Brien");
    hodnoty.hodnoty[1] = qlonglong(7);
    // Outside quotes both are bound, ":12" being the first value and then the digit 2, kept
    // apart so that it does not make the placeholder "?2"; inside quotes the text is written
    // with its apostrophe doubled, so it stays in the text.
    const CDaoSqlText sql =
        beh.PrepareDotaz(QStringLiteral("SELECT a FROM T WHERE b = :12 AND c = 'n:1' AND d = :2"),
                         zdroj, 0, &hodnoty);
    EXPECT_EQ(sql.text(), u"SELECT a FROM T WHERE b = ? 2 AND c = 'nO''Brien' AND d = ?");
    EXPECT_EQ(sql.values(), (QVariantList{QStringLiteral("O'Brien"), qlonglong(7)}));
    beh.ReleaseZdroje();
}

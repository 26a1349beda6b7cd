// An SQL user report run by the report-run manager on a data set opened on the SQL Server kind
// through the ODBC driver manager and the SQLite3 ODBC driver: the user's value is bound, the
// rows of the query become the report's rows, and a statement that is not one read-only query
// is refused before it reaches the database.

#include "../db/DaoTestSupport.h"
#include "common/UserPrompt.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/VestaveneSestavy.h"
#include "db/recordsets/CAoUzivSestRadek.h"
#include "db/recordsets/NewDataSet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"
#include "reports/CBoZdrojUzivSestavy.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyUzivSest.h"
#include "support/StavProgramu.h"

#include <memory>

namespace {

// The value the user types for ":1".
class OdbcParametry : public CBoDotazParametry
{
public:
    bool Zadat(const QString&, CAoDotazHodnoty& hodnoty) override
    {
        hodnoty = zadane;
        return true;
    }
    CAoDotazHodnoty zadane;
};

class OdbcPrompter : public CUserPrompter
{
public:
    OdbcPrompter() { CUserPrompter::Install(this); }
    ~OdbcPrompter() override { CUserPrompter::Install(nullptr); }
    bool AskYesNo(const QString&) override { return false; }
    void ShowError(const QString& text, const QString&) override { chyby.append(text); }
    QStringList chyby;
};

// The run reads no employee: a query report needs none.
class OdbcStroj : public CBoZdrojeStroj
{
public:
    int OpenPracovnik(qint32) override { return 1; }
    void ClosePracovnik() override {}
    bool IsOtevren() const override { return false; }
    QString FormatPracovnik() override { return {}; }
    void UlozUkazatele() override {}
};

// Firm 1 in June 2009, user 7 who sees every unit, employees 100 Novotná, 200 Král and
// 300 Malý.
class SqlSestavaOdbcTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateDataSetDatabase(m_path);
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
            SideConnection(m_path).exec(QString::fromUtf8(prikaz));
        m_odbc = std::make_unique<OdbcDataSource>(m_folder, m_path);
        ASSERT_NO_FATAL_FAILURE(OpenOdbcDataSet(m_data, m_settings, m_path, *m_odbc));
        ASSERT_EQ(m_data.GetDatabase().GetDatabaseKind(), 10);
        m_stav = std::make_unique<StavProgramu>(&DataCelek(m_data));
        m_stav->SetFirma(1, 7);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2009, 1, 2009, 6, 2009, 0, 0, 0, 0, 0, 0);
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        uzivatel.uzivfunkce = 0x04;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        CBoZdrojUzivSestavy::Register(m_tovarna);
    }

    void TearDown() override
    {
        m_stav.reset();
        m_data.CloseDatabase();
        m_data.Close();
        EXPECT_TRUE(m_handler.errors.isEmpty())
            << (m_handler.errors.isEmpty() ? QString() : m_handler.errors.front().errorText)
                   .toStdString();
    }

    // User 7's SQL report of the number with the statement, run with the user's value.
    void spustit(quint16 kod, const QString& dotaz, const QVariant& hodnota)
    {
        CDaoVestavenaSestava sestava;
        sestava.nazevId = 6559;
        sestava.kod_data = kod;
        sestava.druh = 1;
        sestava.skupina = 6;
        sestava.typ_lst = 4;
        m_stav->AddTransRef();
        m_data.RegisterSestava(1, {7}, kod, sestava);
        m_data.SaveSestavaNastaveni(kod, 0, 0, 0, false, dotaz, QString(), false);
        m_stav->CommitTrans();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        m_parametry.zadane.hodnoty[0] = hodnota;
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, m_stroj);
        beh.SetTovarna(m_tovarna);
        beh.SetDotazParametry(&m_parametry);
        beh.AddZdroj(kod);
        ASSERT_EQ(beh.GetDotazy().size(), 1u);
        beh.Run(1);
        beh.ReleaseZdroje();
    }

    QStringList radky(quint16 kod, int n)
    {
        std::vector<CAoUzivSestRadek> vse;
        CDBSestavyUzivSest(m_sestavy).LoadUzivSest(kod, -2147483647, 2147483647, -1, -1, n, vse);
        QStringList vysledek;
        for (const CAoUzivSestRadek& r : vse)
            vysledek << QStringLiteral("%1:%2:").arg(r.cislo_radku).arg(r.typ_radku) +
                            r.texty.join(u'|');
        return vysledek;
    }

    RecordingHandler m_handler;
    TempFolder m_folder;
    QString m_path = m_folder.file(QStringLiteral("zulpas.db"));
    std::unique_ptr<OdbcDataSource> m_odbc;
    TestSettings m_settings;
    CDaoZulpasDataVlastnik m_celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& m_data = *DataCast<CDaoZulpasDataPrihlaseni>(m_celek.get());
    std::unique_ptr<CBoCasovyStav> m_stav;
    CDBSestavy m_sestavy;
    CBoZdrojeTovarna m_tovarna;
    OdbcStroj m_stroj;
    OdbcParametry m_parametry;
    OdbcPrompter m_prompter;
};

} // namespace

// The employees from number 200 on: the value is bound, the query's fields make the columns.
TEST_F(SqlSestavaOdbcTest, QueryRowsBecomeTheReportsRows)
{
    spustit(150,
            QStringLiteral("SELECT prijmeni, ppracovnik_id FROM PRAC WHERE firma_id = 1 AND "
                           "ppracovnik_id >= :1 ORDER BY ppracovnik_id"),
            qlonglong(200));
    EXPECT_TRUE(m_prompter.chyby.isEmpty()) << m_prompter.chyby.join(u'\n').toStdString();
    EXPECT_EQ(radky(150, 2),
              QStringList({QStringLiteral("1:0:prijmeni|ppracovnik_id"),
                           QStringLiteral("2:1:Král|200"), QStringLiteral("3:1:Malý|300")}));
}

// A statement that would change the data is refused with its message; the data stay.
TEST_F(SqlSestavaOdbcTest, AStatementThatIsNotOneQueryIsRefused)
{
    for (const char* prikaz : {"DELETE FROM PRAC WHERE ppracovnik_id = :1",
                               "SELECT 1; DELETE FROM PRAC WHERE ppracovnik_id = :1"}) {
        SCOPED_TRACE(prikaz);
        m_prompter.chyby.clear();
        spustit(151, QString::fromUtf8(prikaz), qlonglong(100));
        ASSERT_EQ(m_prompter.chyby.size(), 1);
        EXPECT_EQ(SideConnection(m_path).value(QStringLiteral("SELECT count(*) FROM PRAC")).toInt(),
                  3);
        EXPECT_TRUE(radky(151, 1).filter(QStringLiteral(":1:")).isEmpty());
    }
}

// A user whom the head removes while the user's own run works: that run's next command and
// its next save are refused with the message that he was removed, and nothing of them is
// written. The head works in another run (another connection to the data set).

#include "../payroll/PayrollTestSupport.h"
#include "TriPracovniciFixture.h"
#include "app/CBoZulSprava.h"
#include "app/CZulpas40Main.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoUtvarHodnoty.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "payroll/core/CBoUzivatel.h"
#include "views/CUiVPracovView.h"

#include <QAction>
#include <QSqlQuery>
#include <optional>

namespace {

constexpr char kOdstranen[] = "Přihlášený uživatel byl mezitím z firmy odstraněn";
constexpr char kSnizena[] = "Přístupová práva přihlášeného uživatele byla mezitím snížena";
constexpr char kOdebran[] = "Útvar, se kterým přihlášený uživatel pracoval, mu byl mezitím odebrán";
constexpr int kPrikazOprava = 44024;
constexpr int kPrikazVyuctovani = 44042;
constexpr int kPrikazZalohy = 44041;

// The firm of three employees with a deputy head "Zástupce" (rights 5, password "heslo") made
// by the user administration; he logs in.
class OdstranenyUzivatelTest : public TriPracovniciTest
{
protected:
    void SetUp() override
    {
        m_prihlaseny = QStringLiteral("Zástupce");
        m_hesloPrihlaseneho = QStringLiteral("heslo");
        TriPracovniciTest::SetUp();
    }

    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        CBoZulSprava sprava(data, stav);
        CDaoZulpasDataPrihlaseni::NovyUzivatel novy;
        novy.bezSestav = true;
        novy.firma = m_firma;
        novy.jmeno = QStringLiteral("Zástupce");
        novy.funkce = m_prava;
        ASSERT_EQ(sprava.NovyUzivatel(novy, m_zastupce), CBoZulSprava::kPristupPlny);
        ASSERT_NE(m_zastupce, 0);
        data.SetUzivatelHeslo(m_firma, m_zastupce,
                              CBoHesloUzivatele::Vytvorit(QStringLiteral("heslo")));
        // A clerk of own units keeps the unit of the three employees.
        if (m_vzitUtvar) {
            ASSERT_NO_FATAL_FAILURE(ulozitUtvar(m_utvar, QStringLiteral("Útvar1"), m_zastupce));
        }
    }

    QString hodnota(const QString& sql)
    {
        return SideConnection(doc().GetRegData()->GetDatabaseName()).value(sql).toString();
    }

    // What the refused work could have changed: the employees, the firm's months, the locks.
    QString stavDat()
    {
        return hodnota(QStringLiteral(
                   "SELECT group_concat(ppracovnik_id || ':' || jmeno || ':' || prijmeni, ';') "
                   "FROM (SELECT * FROM PRAC ORDER BY ppracovnik_id)")) +
               u'|' +
               hodnota(QStringLiteral("SELECT group_concat(x, ';') FROM (SELECT firma_id || ':' "
                                      "|| mesic AS x FROM STAV_MES ORDER BY 1)")) +
               u'|' +
               hodnota(QStringLiteral(
                   "SELECT group_concat(x, ';') FROM (SELECT uzivatel_id || ':' || semaf_type || "
                   "':' || semaf_flag || ':' || pracov_id AS x FROM STAV_SEMAFOR ORDER BY 1)"));
    }

    // The head, in his own run, removes the deputy as the user administration does.
    void odstranitZastupce()
    {
        TestSettings nastaveni;
        CDaoZulpasDataVlastnik jinaCelek = VytvorZulpasData();
        CDaoZulpasDataPrihlaseni& jina = *DataCast<CDaoZulpasDataPrihlaseni>(jinaCelek.get());
        ASSERT_NO_FATAL_FAILURE(
            OpenDesktopDataSet(jina, nastaveni, doc().GetRegData()->GetDatabaseName()));
        if (m_vzitUtvar) {
            // Or takes his unit, as the unit form stores the unit's new clerk.
            QString vedouci = QStringLiteral("Vedoucí");
            CDaoUtvarHodnoty utvar;
            ASSERT_EQ(jina.LoadUtvar(m_firma, m_utvar, &utvar), 1);
            utvar.uzivatel_id = jina.FindUzivatelIdByName(m_firma, vedouci);
            ASSERT_NE(utvar.uzivatel_id, 0);
            jina.UpdateUtvar(true, m_firma, m_utvar, utvar);
            ASSERT_EQ(hodnota(QStringLiteral("SELECT uzivatel_id FROM UTVAR WHERE uutvar_id = %1")
                                  .arg(m_utvar)),
                      QString::number(utvar.uzivatel_id));
            return;
        }
        if (m_novaPrava) {
            // Or, instead, gives him other rights.
            jina.SaveUzivatelPrava(m_firma, m_zastupce, *m_novaPrava, 0, 0, 0, 0);
            return;
        }
        jina.DeleteUzivatel(m_firma, m_zastupce);
        ASSERT_EQ(hodnota(QStringLiteral("SELECT count(*) FROM UZIVATEL WHERE uuzivatel_id = %1")
                              .arg(m_zastupce)),
                  QStringLiteral("0"));
    }

    CZulpas40Main* okno() { return m_instance->GetMainWindow(); }

    // The first employee, opened before the head's change, changed and saved after it: the
    // save is refused with the message that starts as `zprava`, and nothing is written.
    void ulozitPoZmene(const char* zprava)
    {
        ASSERT_EQ(stroj().OpenPracovnik(m_pracovnici[0]), 0);
        ASSERT_NO_FATAL_FAILURE(odstranitZastupce());
        const QString pred = stavDat();
        stroj().m_pracovnik.jmeno = QStringLiteral("Změněný");
        EXPECT_FALSE(stroj().SavePracovnik());
        ASSERT_EQ(m_handler.errors.size(), 1);
        EXPECT_TRUE(m_handler.errors.first().errorText.contains(QString::fromUtf8(zprava)))
            << m_handler.errors.first().errorText.toStdString();
        m_handler.errors.clear();
        EXPECT_EQ(stavDat(), pred);
        EXPECT_EQ(hodnota(QStringLiteral("SELECT jmeno FROM PRAC WHERE ppracovnik_id = %1")
                              .arg(m_pracovnici[0])),
                  QStringLiteral("Adam"));
    }

    // The run's next command, the list shown: it says `zprava` and closes the employee.
    void dalsiPrikaz(const char* zprava)
    {
        m_zpravy.clear();
        okno()->RunCommand(CUiVPracovView::kView);
        ASSERT_FALSE(m_zpravy.isEmpty());
        EXPECT_TRUE(m_zpravy.first().startsWith(QString::fromUtf8(zprava)))
            << m_zpravy.first().toStdString();
        EXPECT_FALSE(stroj().IsOtevren());
    }

    // Closed unsaved: the typed name was not stored afterwards either; the program then ends
    // without a failure.
    void ukoncitBezUlozeni()
    {
        EXPECT_EQ(hodnota(QStringLiteral("SELECT jmeno FROM PRAC WHERE ppracovnik_id = %1")
                              .arg(m_pracovnici[0])),
                  QStringLiteral("Adam"));
        m_instance.reset();
        EXPECT_TRUE(m_handler.errors.isEmpty());
    }

    qint32 m_zastupce = 0;
    quint8 m_prava = 0x05;
    // The rights the head gives the deputy instead of removing him.
    std::optional<quint8> m_novaPrava;
    // The head takes the clerk's unit instead.
    bool m_vzitUtvar = false;
};

// A deputy who keeps the employees and administers the firm (rights 0x06), whom the head lowers
// to a viewer (0x08) in his own run while the deputy's run works.
class SnizenaPravaTest : public OdstranenyUzivatelTest
{
protected:
    void SetUp() override
    {
        m_prava = 0x06;
        m_novaPrava = 0x08;
        OdstranenyUzivatelTest::SetUp();
    }
};

// A payroll clerk kept to his own units (0x02) who keeps the unit of the three employees; the
// head takes the unit in his own run while the clerk's run works.
class OdebranyUtvarTest : public OdstranenyUzivatelTest
{
protected:
    void SetUp() override
    {
        m_prava = 0x02;
        m_vzitUtvar = true;
        OdstranenyUzivatelTest::SetUp();
    }
};

// The list's "Oprava" and both pay-outs, sent as the menu sends them, are refused with the
// message: no employee opens, nobody holds the firm and nothing is written.
TEST_F(OdstranenyUzivatelTest, CommandsOfTheRemovedUsersRunAreRefused)
{
    ASSERT_TRUE(okno()->RunCommand(CUiVPracovView::kView));
    doc().GetVyber().SetCurrent(0);
    ASSERT_NO_FATAL_FAILURE(odstranitZastupce());
    const QString pred = stavDat();

    for (const int prikaz :
         {kPrikazOprava, kPrikazZalohy, kPrikazVyuctovani, int(CUiVPracovView::kView)}) {
        SCOPED_TRACE(prikaz);
        m_zpravy.clear();
        EXPECT_FALSE(okno()->RunCommand(prikaz));
        ASSERT_EQ(m_zpravy.size(), 1);
        EXPECT_TRUE(m_zpravy.first().startsWith(QString::fromUtf8(kOdstranen)))
            << m_zpravy.first().toStdString();
        EXPECT_FALSE(stroj().IsOtevren());
        EXPECT_FALSE(
            CBoCasovyStav::ProgramovyStav()->HasSemafor(CBoCasovyStav::kSemaforExkluzivni));
    }
    EXPECT_EQ(stavDat(), pred);
}

// An employee the deputy opened before he was removed: changed and saved afterwards, the save
// is refused with the message and the stored employee stays as he was; opening another one
// (the list's own route, as its keys take it) holds nothing of him either; the program then
// ends without a failure.
TEST_F(OdstranenyUzivatelTest, TheSaveAndTheOpenOfTheRemovedUsersRunWriteNothing)
{
    ASSERT_NO_FATAL_FAILURE(ulozitPoZmene(kOdstranen));
    const QString pred = stavDat();
    stroj().ClosePracovnik();
    m_handler.errors.clear();

    // A second employee opened by the engine, as the list opens him: refused, no hold taken.
    EXPECT_NE(stroj().OpenPracovnik(m_pracovnici[1]), 0);
    m_handler.errors.clear();
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(stavDat(), pred);
    // Closing the program gives back what the run holds without a failure.
    m_instance.reset();
    EXPECT_TRUE(m_handler.errors.isEmpty());
}

} // namespace

namespace {

// The employee the deputy opened before he was lowered: changed and saved afterwards, the save
// is refused with the message and the stored employee stays as he was. His next command takes
// the viewer's rights: said, the employee closed unsaved, and no new employee offered; the
// program then ends without a failure.
TEST_F(SnizenaPravaTest, LoweredRightsRefuseTheNextSaveAndHoldFromTheNextCommand)
{
    ASSERT_NO_FATAL_FAILURE(ulozitPoZmene(kSnizena));
    ASSERT_NO_FATAL_FAILURE(dalsiPrikaz(kSnizena));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetPrava(), 0x08);
    EXPECT_FALSE(okno()->FindAction(CZulpas40Doc::kPrikazNovyPracovnik)->isEnabled());
    EXPECT_FALSE(okno()->FindAction(44249)->isEnabled());
    ASSERT_NO_FATAL_FAILURE(ukoncitBezUlozeni());
}

} // namespace

namespace {

// The employee of his unit the clerk opened before the head took the unit: changed and saved
// afterwards, the save is refused with the message and the stored employee stays as he was.
// His next command holds him to the units he has now: said, the employee closed unsaved, and
// the list holds none of the unit's employees.
TEST_F(OdebranyUtvarTest, ATakenUnitRefusesTheNextSaveAndHoldsFromTheNextCommand)
{
    ASSERT_NO_FATAL_FAILURE(ulozitPoZmene(kOdebran));
    ASSERT_NO_FATAL_FAILURE(dalsiPrikaz(kOdebran));
    EXPECT_EQ(doc().GetVyber().GetCount(), 0u);
    ASSERT_NO_FATAL_FAILURE(ukoncitBezUlozeni());
}

} // namespace

// "Česká spořitelna - import": the bank's answer to the conversion file, written as the bank
// writes it, read into the firm of a real data set; the accounts read back from the database.

#include "UctyCSFixture.h"
#include "app/CAoZulRegData.h"
#include "support/ObsahDatabaze.h"
#include "support/ZaznamZruseni.h"

#include <QDir>
#include <memory>
#include <optional>

class ImportUctuCSTest : public UctyCSTest
{
};

// The employee's deduction moves to a new connection with the new account, the organisation's
// connection gets the new account; an account the firm does not have and a zero account are
// logged and change nothing. A line without a symbol keeps its fields in their places.
TEST_F(ImportUctuCSTest, TheOldAccountsAreReplacedAndTheUnknownOnesReported)
{
    const QString soubor = zapsat(
        {QStringLiteral("PM:1234567890:00000:4:D:Pila, Brno"),
         QStringLiteral("19-1620008::19-2000145399:%1@0@%2@").arg(m_stare).arg(m_pracovnici[0]),
         QStringLiteral("7200008:99:2000145399:"), QStringLiteral("555-123456:1:2000000001:1@0@0@"),
         QStringLiteral("888:0:0:")});
    m_zpravy.clear();
    EXPECT_EQ(doc().ImportBankSpojCSFile(soubor), 1);

    // The old connection stays for the months paid to it; the other bank's is untouched.
    EXPECT_EQ(spojeni(), (QStringList{QStringLiteral("19-1620008/0800/"),
                                      QStringLiteral("19-2000145399/0800/0000000"),
                                      QStringLiteral("2000145399/0800/0000000"),
                                      QStringLiteral("7200008/0100/99")}));
    const qint32 nove =
        sql(QStringLiteral("SELECT bspoj_id FROM BANK_SPOJ WHERE ucet = '19-2000145399'")).toInt();
    EXPECT_EQ(cilSrazky(), nove);
    EXPECT_EQ(sql(QStringLiteral("SELECT pracovnik_id || '/' || varsymb FROM BANK_SPOJ WHERE "
                                 "bspoj_id = %1")
                      .arg(nove))
                  .toString(),
              QStringLiteral("%1/55").arg(m_pracovnici[0]));
    EXPECT_EQ(sql(QStringLiteral("SELECT org_id FROM BANK_SPOJ WHERE ucet = '2000145399'")).toInt(),
              m_org);

    const QString ok = QStringLiteral(">>>OK:      \t");
    const QString varovani = QStringLiteral(">>>Warning: \t");
    EXPECT_EQ(log(soubor),
              (QStringList{
                  ok + QStringLiteral("Založeni nového účtu pro pracovnika 101 => 19-1620008::19-"
                                      "2000145399:%1@0@%2@")
                           .arg(m_stare)
                           .arg(m_pracovnici[0]),
                  ok + QStringLiteral("Změna účtu u organizace => 7200008:99:2000145399:"),
                  varovani + QStringLiteral("Účet ze souboru ČS nemá ve firmě žádné bankovní "
                                            "spojení => 555-123456:1:2000000001:1@0@0@"),
                  varovani + QStringLiteral("banka vratila nulovy ucet, musi se resit s bankou"),
                  varovani + QStringLiteral("Nulovy zaznam => 888:0:0:")}));
    // The run's messages of kind 37, dated the first day of January 2010.
    const QStringList zmeny =
        radky(QStringLiteral("SELECT pracovnik_id || '|' || uplne_jmeno || '|' || text || '|' "
                             "|| zmena_od AS r FROM ZSEST_VYUCT_ZMENY WHERE kod_lst = 37 ORDER "
                             "BY rowid"));
    EXPECT_EQ(zmeny, (QStringList{QStringLiteral("%1|Absolon Adam\n101\n|Změna účtu [19-1620008] "
                                                 "= [19-2000145399]|2010-01-01")
                                      .arg(m_pracovnici[0]),
                                  QStringLiteral("0|Org: Pojišťovna\nBrno\n|Změna účtu [7200008] = "
                                                 "[2000145399]|2010-01-01"),
                                  QStringLiteral("0|888\n0\n|banka vratila nulovy ucet, musi se "
                                                 "resit s bankou|2010-01-01")}));
    // Something was not processed: the log is named with the problem message.
    ASSERT_EQ(m_zpravy.size(), 1);
    EXPECT_TRUE(m_zpravy[0].startsWith(QStringLiteral("Během importu došlo k problémům!")));

    // The same answer once more: the old accounts are no longer in the firm, so nothing moves.
    EXPECT_EQ(doc().ImportBankSpojCSFile(soubor), 0);
    EXPECT_EQ(cilSrazky(), nove);
}

// A header that is not the bank's changes nothing: a ":" in the orderer's name, another
// section than "PM".
TEST_F(ImportUctuCSTest, AFileThatIsNotTheBanksAnswerChangesNothing)
{
    const QStringList pred = spojeni();
    const QString dobra = QStringLiteral("7200008:99:2000145399:");
    const struct
    {
        QStringList radky;
        QString chyba;
    } pripady[] = {
        {{QStringLiteral("PM:1234567890:00000:1:D:Pila: Brno"), dobra},
         QStringLiteral("Chybný počet parametrů v řádce (1)!")},
        {{QStringLiteral("XX:1234567890:00000:1:D:Pila"), dobra},
         QStringLiteral("Neznámý typ sekce!")},
    };
    for (const auto& p : pripady) {
        const QString soubor = zapsat(p.radky);
        m_zpravy.clear();
        EXPECT_EQ(doc().ImportBankSpojCSFile(soubor), 0) << p.chyba.toStdString();
        EXPECT_EQ(spojeni(), pred) << p.chyba.toStdString();
        EXPECT_EQ(log(soubor).value(0), QStringLiteral(">>>Error:   \t") + p.chyba);
        EXPECT_EQ(m_zpravy.size(), 1);
    }
    EXPECT_EQ(cilSrazky(), m_stare);
}

// A faulty line ends the reading: the lines before it are applied, the line is logged after
// them and the clerk is sent to the log. A line without its three ":" first, then a line without
// its old account.
TEST_F(ImportUctuCSTest, AFaultyLineEndsTheReadingAndTheLinesBeforeItAreApplied)
{
    const QString hlavicka = QStringLiteral("PM:1234567890:00000:2:D:Pila");
    const QString ok = QStringLiteral(">>>OK:      \t");
    const QString chyba = QStringLiteral(">>>Error:   \t");

    const QString organizace =
        zapsat({hlavicka, QStringLiteral("7200008:99:2000145399:"), QStringLiteral("7200008;99"),
                QStringLiteral("19-1620008::19-2000145399:")});
    m_zpravy.clear();
    EXPECT_EQ(doc().ImportBankSpojCSFile(organizace), 1);
    EXPECT_EQ(log(organizace),
              (QStringList{ok + QStringLiteral("Změna účtu u organizace => 7200008:99:2000145399:"),
                           chyba + QStringLiteral("Tento soubor není importní soubor účtů od ČS!"),
                           chyba + QStringLiteral("7200008;99")}));
    EXPECT_EQ(sql(QStringLiteral("SELECT org_id FROM BANK_SPOJ WHERE ucet = '2000145399'")).toInt(),
              m_org);
    // The employee's line after the faulty one is not read.
    EXPECT_EQ(cilSrazky(), m_stare);
    ASSERT_EQ(m_zpravy.size(), 1);
    EXPECT_TRUE(m_zpravy[0].startsWith(QStringLiteral("Během importu došlo k problémům!")));

    const QString pracovnik =
        zapsat({hlavicka, QStringLiteral("19-1620008::19-2000145399:"), QStringLiteral(":99:1:")});
    m_zpravy.clear();
    EXPECT_EQ(doc().ImportBankSpojCSFile(pracovnik), 1);
    EXPECT_EQ(log(pracovnik).mid(1),
              (QStringList{chyba + QStringLiteral("Chybný počet parametrů v řádce (-1)!"),
                           chyba + QStringLiteral(":99:1:")}));
    EXPECT_NE(cilSrazky(), m_stare);
    ASSERT_EQ(m_zpravy.size(), 1);
    EXPECT_TRUE(m_zpravy[0].startsWith(QStringLiteral("Během importu došlo k problémům!")));
}

// The database refuses the organisation's change after the employee's was stored: each line's
// change is stored on its own, so the employee's stays with its row of the run's list, the
// organisation's is taken back whole, and the reading ends there with the line in the log.
TEST_F(ImportUctuCSTest, AFailureWhileStoringKeepsTheLinesStoredBeforeIt)
{
    const QString organizace = QStringLiteral("7200008:99:2000145399:");
    const QString soubor = zapsat({QStringLiteral("PM:1234567890:00000:3:D:Pila"),
                                   QStringLiteral("19-1620008::19-2000145399:"), organizace,
                                   QStringLiteral("888:0:0:")});
    SideConnection(doc().GetRegData()->GetDatabaseName())
        .exec(QStringLiteral("CREATE TRIGGER cs_odmitnuti BEFORE UPDATE ON BANK_SPOJ WHEN "
                             "NEW.ucet = '2000145399' BEGIN SELECT RAISE(ABORT, 'disk full'); "
                             "END"));
    m_zpravy.clear();
    EXPECT_EQ(doc().ImportBankSpojCSFile(soubor), 1);
    const QString chyba = QStringLiteral(">>>Error:   \t");
    EXPECT_EQ(log(soubor).mid(1, 2),
              (QStringList{chyba + QStringLiteral("Změnu účtu se nepodařilo uložit; změny účtů "
                                                  "z řádků souboru před ní (1) zůstávají "
                                                  "provedeny, další řádky nebyly načteny."),
                           chyba + organizace}));
    EXPECT_EQ(log(soubor).size(), 3);
    ASSERT_EQ(m_zpravy.size(), 1);
    EXPECT_TRUE(m_zpravy[0].startsWith(QStringLiteral("Během importu došlo k problémům!")));
    SideConnection(doc().GetRegData()->GetDatabaseName())
        .exec(QStringLiteral("DROP TRIGGER cs_odmitnuti"));
    // The employee's deduction is paid to his new account; the organisation keeps its old one.
    EXPECT_NE(cilSrazky(), m_stare);
    EXPECT_EQ(sql(QStringLiteral("SELECT ucet FROM BANK_SPOJ WHERE bspoj_id = %1").arg(cilSrazky()))
                  .toString(),
              QStringLiteral("19-2000145399"));
    EXPECT_EQ(spojeni(),
              (QStringList{QStringLiteral("19-1620008/0800/"),
                           QStringLiteral("19-2000145399/0800/0000000"),
                           QStringLiteral("7200008/0100/99"), QStringLiteral("7200008/0800/99")}));
    // The run's list holds the employee's change alone: the zero line after the failure was
    // not read.
    EXPECT_EQ(
        radky(QStringLiteral("SELECT pracovnik_id || '|' || text AS r FROM "
                             "ZSEST_VYUCT_ZMENY WHERE kod_lst = 37 ORDER BY rowid")),
        QStringList{
            QStringLiteral("%1|Změna účtu [19-1620008] = [19-2000145399]").arg(m_pracovnici[0])});
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(doc().GetData<CDaoZulpasDataZaklad>().GetTransScope().GetDepth(), 0);
}

// The import's window has a Cancel, looked at before each line: pressed at the first line,
// every account and every row of the data set stay as they were, but for the run's list of
// changes, begun empty; pressed at the second, the
// first line's change stays and the second's is not made. The clerk is told so, in the log too.
// Not pressed, the same answer changes the accounts.
TEST_F(ImportUctuCSTest, ACancelledImportKeepsTheLinesAppliedBeforeAndSaysSo)
{
    const QString soubor = zapsat({QStringLiteral("PM:1234567890:00000:2:D:Pila"),
                                   QStringLiteral("19-1620008::19-2000145399:"),
                                   QStringLiteral("7200008:99:2000145399:")});
    doc().SetImportCSDialog([&] { return std::optional<QString>(soubor); });
    const QString databaze = doc().GetRegData()->GetDatabaseName();
    const QStringList pred = obsahDatabaze(databaze);
    ASSERT_FALSE(pred.isEmpty());
    // The message counts the accounts changed before the Cancel.
    const auto zruseno = [](int zmenenych) {
        return QStringLiteral("Import účtů byl zrušen; účty změněné před zrušením (%1) "
                              "zůstávají změněny, další řádky souboru nebyly načteny.")
            .arg(zmenenych);
    };
    QStringList prubeh;
    int zrusitPo = 1;
    doc().SetProgressFactory([&] { return std::make_unique<ZaznamZruseni>(prubeh, zrusitPo); });
    m_zpravy.clear();
    EXPECT_EQ(doc().ImportBankSpojCS(), 0);
    EXPECT_EQ(m_zpravy, QStringList{zruseno(0)});
    EXPECT_TRUE(prubeh.contains(QStringLiteral("range 0 2"))) << prubeh.join(u'|').toStdString();
    EXPECT_EQ(prubeh.count(QStringLiteral("step")), 1);
    EXPECT_TRUE(prubeh.contains(QStringLiteral("cancel")));
    EXPECT_EQ(log(soubor), QStringList{QStringLiteral(">>>Error:   \t") + zruseno(0)});
    for (const QString& rozdil : rozdilObsahu(pred, obsahDatabaze(databaze)))
        EXPECT_TRUE(rozdil.mid(1).startsWith(QStringLiteral("SESTAVY_UDATA|")))
            << rozdil.toStdString();
    EXPECT_FALSE(stroj().IsOtevren());

    // At the second line: the employee's account is changed, the organisation's is not.
    zrusitPo = 2;
    prubeh.clear();
    m_zpravy.clear();
    EXPECT_EQ(doc().ImportBankSpojCS(), 1);
    EXPECT_EQ(m_zpravy, QStringList{zruseno(1)});
    EXPECT_EQ(prubeh.count(QStringLiteral("step")), 2);
    EXPECT_EQ(log(soubor).size(), 2);
    EXPECT_EQ(log(soubor).value(1), QStringLiteral(">>>Error:   \t") + zruseno(1));
    EXPECT_NE(cilSrazky(), m_stare);
    EXPECT_EQ(
        sql(QStringLiteral("SELECT count(*) FROM BANK_SPOJ WHERE ucet = '2000145399'")).toInt(), 0);
    EXPECT_FALSE(stroj().IsOtevren());

    zrusitPo = 0;
    prubeh.clear();
    m_zpravy.clear();
    EXPECT_EQ(doc().ImportBankSpojCS(), 1);
    EXPECT_FALSE(prubeh.contains(QStringLiteral("cancel")));
    EXPECT_EQ(sql(QStringLiteral("SELECT org_id FROM BANK_SPOJ WHERE ucet = '2000145399'")).toInt(),
              m_org);
}

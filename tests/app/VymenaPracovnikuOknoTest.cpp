// "&Export pracovníků" and "&Import dat ze souboru" in the running program: the employees of
// a firm whose month the engine computed are written as exchange files and read into an empty
// firm, which then holds the same employees, relations and month row by row.

#include "UrednikTest.h"
#include "app/CAoZulRegData.h"
#include "common/CAoDanRok.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/MesicniPriznaky.h"
#include "forms/CUiArchivImportPsh.h"
#include "forms/CUiArchivVyplat1Ppg.h"
#include "forms/defaults/InitNovaFirma.h"
#include "platform/CodePage.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

// A connection of the test's own to the data set's file, closed with the object.
class VymenaSpojeni
{
public:
    explicit VymenaSpojeni(const QString& cesta)
        : m_nazev(QStringLiteral("vymena-") + QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nazev);
        db.setDatabaseName(cesta);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    ~VymenaSpojeni()
    {
        QSqlDatabase::database(m_nazev, false).close();
        QSqlDatabase::removeDatabase(m_nazev);
    }
    VymenaSpojeni(const VymenaSpojeni&) = delete;
    VymenaSpojeni& operator=(const VymenaSpojeni&) = delete;

    QSqlQuery dotaz(const QString& sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_nazev, false));
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << " " << q.lastError().text().toStdString();
        return q;
    }

    // Every row of the firm's employee tables (those keyed by firm and employee, and the
    // employees themselves) as "TABLE|personal number|column=value|...", sorted. Row ids of
    // the firm are left out: they are numbered anew in every firm.
    QStringList radkyFirmy(qint32 firma) const
    {
        QStringList radky;
        QSqlQuery tabulky =
            dotaz(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY "
                                 "name"));
        while (tabulky.next()) {
            const QString tabulka = tabulky.value(0).toString();
            QStringList sloupce;
            bool sFirmou = false;
            bool sPracovnikem = false;
            QSqlQuery info = dotaz(QStringLiteral("PRAGMA table_info([%1])").arg(tabulka));
            while (info.next()) {
                const QString sloupec = info.value(1).toString();
                sFirmou = sFirmou || sloupec == u"firma_id";
                sPracovnikem = sPracovnikem || sloupec == u"pracovnik_id";
                if (!sloupec.endsWith(QStringLiteral("_id")))
                    sloupce << sloupec;
            }
            const bool prac = tabulka == u"PRAC";
            // What the exchange records do not carry: the relation's insurance code of the
            // years before 2009 and its participation and processing dates.
            if (tabulka == u"PPOMER")
                for (const char* s : {"druh", "nempzac", "nastzam", "evidzac"})
                    sloupce.removeAll(QLatin1String(s));
            if (!sFirmou || (!sPracovnikem && !prac) || sloupce.isEmpty())
                continue;
            QStringList vyber;
            for (const QString& s : std::as_const(sloupce))
                vyber << QStringLiteral("'%1=' || quote(%2)").arg(s, hodnotaSloupce(tabulka, s));
            const QString spojeni =
                prac ? QStringLiteral("t.osobni_cislo FROM [PRAC] t WHERE t.firma_id = %1")
                     : QStringLiteral("p.osobni_cislo FROM [%2] t JOIN [PRAC] p ON "
                                      "p.ppracovnik_id = t.pracovnik_id AND p.firma_id = "
                                      "t.firma_id WHERE t.firma_id = %1")
                           .arg(firma)
                           .arg(tabulka);
            QSqlQuery r = dotaz(QStringLiteral("SELECT %1 || '|' || %2")
                                    .arg(vyber.join(QStringLiteral(" || '|' || ")),
                                         prac ? spojeni.arg(firma) : spojeni));
            while (r.next())
                radky << tabulka + u'|' + r.value(0).toString();
        }
        radky.sort();
        return radky;
    }

private:
    // A column as compared: the month's assignment items hold the ids of the unit and the
    // health insurer (6100) and of the social security office (6101), which are compared by
    // the unit's name and the organisations' numbers.
    static QString hodnotaSloupce(const QString& tabulka, const QString& sloupec)
    {
        if (tabulka == u"DAN" && (sloupec == u"hodnota" || sloupec == u"sazba"))
            return QStringLiteral(
                       "CASE t.kod WHEN 6100 THEN (SELECT utvnazev FROM UTVAR WHERE uutvar_id = "
                       "t.[%1]) WHEN 6101 THEN (SELECT ico_kod FROM ORGANIZACE WHERE org_id = "
                       "t.[%1]) ELSE t.[%1] END")
                .arg(sloupec);
        // The health insurer of the month, by its number.
        if (tabulka == u"DAN" && sloupec == u"pocjed")
            return QStringLiteral("CASE t.kod WHEN 6100 THEN (SELECT ico_kod FROM ORGANIZACE "
                                  "WHERE org_id = t.pocjed) ELSE t.pocjed END");
        return QStringLiteral("t.[%1]").arg(sloupec);
    }

    QString m_nazev;
};

} // namespace

class VymenaPracovnikuOknoTest : public UrednikTest
{
protected:
    // Each employee is insured with the general health insurer and the Brno office, and his
    // relation works forty hours a week for a salary of 20 000 Kč.
    void doplnitPomer(CBoMzdyStroj& s) override
    {
        CDaoZulpasData& data = *CBoCasovyStav::GetData();
        if (m_pojistovna == 0) {
            CAoOrganizace o;
            o.druh = 2;
            o.ico_kod = QStringLiteral("111");
            o.nazev = QStringLiteral("Všeobecná zdravotní pojišťovna");
            o.zkratka = QStringLiteral("VZP");
            o.misto = QStringLiteral("Praha");
            CAoAdresa a;
            a.obec = QStringLiteral("Praha");
            a.cisdom_hod = 1;
            CAoBankSpojeni b;
            b.ucet = QStringLiteral("19-2000145399");
            b.ustav = QStringLiteral("0800");
            CDaoTransScopeGuard zapis(data.GetTransScope());
            m_pojistovna =
                data.InsertOrganizace(CBoCasovyStav::GetFirmaId(), true, true, o, 0, a, b);
            zapis.Commit();
            m_ossz = ZalozitOsszBrno(data, CBoCasovyStav::GetFirmaId());
        }
        ASSERT_TRUE(s.SetZdravPoj(m_pojistovna, s.m_pracovnik.rodne_cislo, false, false));
        ASSERT_TRUE(s.SetZarazeniUcet(QString(), m_ossz));
        tydenCtyricetHodin(s);
        CBoMzdaS plat;
        plat.kod = 1000;
        plat.cislo = 1;
        plat.sazba = 2000000;
        plat.informace = 0x80;
        s.GetPracMes()->FindPomer(1)->AddPolozka(plat);
    }

    qint32 m_pojistovna = 0;
    qint32 m_ossz = 0;

    QString databaze() { return doc().GetRegData()->GetDatabaseName(); }

    // The import sheet answered: no archive, the file typed, Finish.
    void importovat(const QString& soubor)
    {
        bool archivStranka = false;
        bool zadano = false;
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* sheet = dynamic_cast<CUiArchivImportPsh*>(modalni);
            if (!sheet || !sheet->isVisible())
                return false;
            if (sheet->currentPage() == sheet->GetArchivPage()) {
                if (!archivStranka) {
                    archivStranka = true;
                    QAbstractButton* nearchivovat =
                        urednik::tlacitko(sheet, CUiArchivVyplat1Ppg::kIdNearchivovat);
                    QTest::mouseClick(nearchivovat, Qt::LeftButton, {},
                                      QPoint(6, nearchivovat->height() / 2));
                    m_ruce->stisknout(sheet->button(QWizard::NextButton));
                }
                return true;
            }
            if (!zadano) {
                zadano = true;
                urednik::psat(sheet, CUiArchivImport2Ppg::kIdSoubor, soubor);
                m_ruce->stisknout(sheet->button(QWizard::FinishButton));
            }
            return true;
        };
        ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), 44132));
        m_zpravy.clear();
        zvolit(CZulpas40Doc::kPrikazImportDat);
        vyckat([&] { return zadano && QApplication::activeModalWidget() == nullptr; }, 30000);
        QTest::qWait(200);
        m_ruce->odpoved = nullptr;
    }
};

TEST_F(VymenaPracovnikuOknoTest, AnExportedFirmImportedIntoAnEmptyFirmHasTheSameEmployeesRows)
{
    const QString slozka = m_folder.file("archiv");
    ASSERT_TRUE(QDir().mkpath(slozka));
    doc().GetRegData()->SetDatabaseArchiv(slozka);
    // The month computed by the engine for every employee.
    doc().ComputePracovniciSeznam({m_pracovnici.begin(), m_pracovnici.end()});

    zvolit(CZulpas40Doc::kPrikazExportPracovniku);
    vyckat([&] { return !m_zpravy.isEmpty(); }, 15000);
    const QString soubor = QDir(slozka).filePath(QStringLiteral("EXP02_Pila_PRAC.TXT"));
    const QString souborFirmy = QDir(slozka).filePath(QStringLiteral("EXP01_Pila.TXT"));
    ASSERT_EQ(m_zpravy, QStringList{QStringLiteral("Data firmy byla exportována do souboru:\n") +
                                    QDir::toNativeSeparators(soubor)});
    EXPECT_EQ(
        QDir(slozka).entryList(QDir::Files),
        (QStringList{QStringLiteral("EXP01_Pila.TXT"), QStringLiteral("EXP02_Pila_PRAC.TXT")}));
    QFile vystup(soubor);
    ASSERT_TRUE(vystup.open(QIODevice::ReadOnly));
    const QStringList vety = platform::decode(vystup.readAll(), platform::CodePage::Windows1250)
                                 .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    vystup.close();
    // Each employee: master, pay-out, personal, health, social, tax year, month, relation and
    // work load, the salary.
    EXPECT_EQ(vety.filter(QRegularExpression(QStringLiteral("^@1\\|"))).size(), 3);
    EXPECT_EQ(vety.filter(QRegularExpression(QStringLiteral("^@17\\|"))).size(), 3);
    EXPECT_TRUE(vety.contains(
        QStringLiteral("@19||101|(1) Pracovní poměr|1000||0|0|0|2000000|0||||1||#|#|")))
        << vety.join(u'\n').toStdString();

    const QStringList puvodni = VymenaSpojeni(databaze()).radkyFirmy(m_firma);
    ASSERT_FALSE(puvodni.isEmpty());

    // An empty firm of the data set, its head logged in.
    doc().CloseFirma();
    qint32 prazdna = 0;
    InitNovaFirma(QStringLiteral("87654321"), QStringLiteral("Pila"), QStringLiteral("Brno"),
                  QStringLiteral("C 4321"), 0, 1, 1, m_rok, 1, m_rok);
    prazdna = CBoCasovyStav::GetFirmaId();
    ASSERT_NE(prazdna, 0);
    ASSERT_NE(prazdna, m_firma);
    qint32 vedouci = 0;
    ASSERT_NO_FATAL_FAILURE(NastavitHesloVedouciho(doc().GetData(), prazdna, vedouci));
    ASSERT_EQ(doc().LoginFirma(prazdna, QStringLiteral("Vedoucí"), QStringLiteral("tajne")), 0);
    ASSERT_TRUE(doc().NacistVyber());
    ASSERT_EQ(doc().GetVyber().GetCount(), 0);

    // The new firm's own social security office, as its own forms enter it.
    ASSERT_NE(ZalozitOsszBrno(doc().GetData(), prazdna), 0);
    doc().ImportFirmaFile(souborFirmy);
    ASSERT_NO_FATAL_FAILURE(importovat(soubor));
    QFile log(QDir(slozka).filePath(QStringLiteral("EXP02_Pila_PRAC.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString zaznam = QString::fromUtf8(log.readAll());
    EXPECT_FALSE(zaznam.contains(QStringLiteral(">>>Error"))) << zaznam.toStdString();
    EXPECT_EQ(m_zpravy, QStringList{}) << m_zpravy.join(u'\n').toStdString();

    const QStringList nove = VymenaSpojeni(databaze()).radkyFirmy(prazdna);
    QStringList chybi;
    for (const QString& r : puvodni)
        if (!nove.contains(r))
            chybi << r;
    QStringList navic;
    for (const QString& r : nove)
        if (!puvodni.contains(r))
            navic << r;
    EXPECT_TRUE(nove == puvodni) << "missing:\n"
                                 << chybi.join(u'\n').toStdString() << "\nextra:\n"
                                 << navic.join(u'\n').toStdString();
}

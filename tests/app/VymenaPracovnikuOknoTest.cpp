// "&Export pracovníků" and "&Import dat ze souboru" in the running program: the employees of
// a firm whose month the engine computed are written as exchange files and read into an empty
// firm, which then holds the same employees, relations and month row by row; the files equal
// those written by hand, and after a year of pay runs the current month travels the same way.

#include "ImportListOdpoved.h"
#include "UrednikTest.h"
#include "app/CAoZulRegData.h"
#include "common/CAoDanRok.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CUiKDuplprDlg.h"
#include "forms/defaults/InitNovaFirma.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/CodePage.h"
#include "support/FileBytes.h"
#include "support/ObsahDatabaze.h"
#include "support/PrivateFileChecks.h"
#include "support/TestData.h"
#include "support/UsazeniUdalosti.h"
#include "support/ZaznamZruseni.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <functional>
#include <optional>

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
        auto& data = *CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>();
        if (m_pojistovna == 0) {
            m_pojistovna = ZalozitVzp(data, CBoCasovyStav::ProgramovyStav()->GetFirmaId());
            m_ossz = ZalozitOsszBrno(data, CBoCasovyStav::ProgramovyStav()->GetFirmaId());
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
    // Whether the import's offer to compute the months again is declined, and its questions.
    bool m_bezPrepoctu = false;
    QStringList m_odmitnuto;

    QString databaze() { return doc().GetRegData()->GetDatabaseName(); }

    // The rows counted, as "SOURCE=count", of each source given (a table, or a table with a
    // condition), by default of the tables an employee import writes.
    QStringList poctyRadku(const QString& zdroj = {})
    {
        VymenaSpojeni db(databaze());
        const QStringList zdroje =
            zdroj.isEmpty() ? QStringList{QStringLiteral("PRAC"),   QStringLiteral("OSDATA"),
                                          QStringLiteral("PPOMER"), QStringLiteral("MZDA"),
                                          QStringLiteral("DAN"),    QStringLiteral("ADRESA"),
                                          QStringLiteral("UVAZEK")}
                            : QStringList{zdroj};
        QStringList pocty;
        for (const QString& z : zdroje) {
            QSqlQuery q = db.dotaz(QStringLiteral("SELECT count(*) FROM ") + z);
            pocty << z + u'=' + (q.next() ? q.value(0).toString() : QString());
        }
        return pocty;
    }

    // The import sheet answered: no archive, the file typed, Finish.
    void importovat(const QString& soubor)
    {
        bool zadano = false;
        m_ruce->odpoved =
            urednik::odpovedImportu(*m_ruce, soubor, QStringLiteral("import-pracovniku"), zadano);
        if (m_bezPrepoctu) {
            // The recomputation the import offers afterwards declined.
            m_ruce->odpoved = [this, list = m_ruce->odpoved](QWidget* modalni) {
                auto* box = qobject_cast<QMessageBox*>(modalni);
                if (!box || !box->button(QMessageBox::No))
                    return list(modalni);
                m_odmitnuto << box->text();
                m_ruce->stisknout(box->button(QMessageBox::No));
                return true;
            };
        }
        ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), 44132));
        m_zpravy.clear();
        zvolit(CZulpas40Doc::kPrikazImportDat);
        vyckat([&] { return zadano && QApplication::activeModalWidget() == nullptr; }, 30000);
        UsaditUdalosti();
        m_ruce->odpoved = nullptr;
    }

    // The import from the menu with its sheet answered (`naStrance` looks at the file page);
    // every birth-number dialog it shows is handed to `duplicita` and then skipped.
    void importovatSDuplicitou(const QString& soubor,
                               std::function<void(CUiArchivImportPsh&)> naStrance,
                               const std::function<void(CUiKDuplprDlg&)>& duplicita)
    {
        bool zadano = false;
        const auto list = urednik::odpovedImportu(
            *m_ruce, soubor, QStringLiteral("import-duplicita"), zadano, std::move(naStrance));
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* dlg = dynamic_cast<CUiKDuplprDlg*>(modalni);
            if (!dlg)
                return list(modalni);
            if (dlg->isVisible()) {
                duplicita(*dlg);
                m_ruce->stisknout(urednik::tlacitko(dlg, CUiXKontrolaDlg::kIdCancel));
            }
            return true;
        };
        ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), 44132));
        zvolit(CZulpas40Doc::kPrikazImportDat);
        vyckat([&] { return zadano && QApplication::activeModalWidget() == nullptr; }, 30000);
        UsaditUdalosti();
        m_ruce->odpoved = nullptr;
    }

    // "&Export pracovníků" from the menu into the data set's archive folder `slozka`: the
    // clerk is told of the employee file, and the folder holds it and its companion of the
    // firm data, EXP01_Pila.TXT.
    void exportovat(const QString& slozka)
    {
        ASSERT_TRUE(QDir().mkpath(slozka));
        doc().GetRegData()->SetDatabaseArchiv(slozka);
        m_zpravy.clear();
        zvolit(CZulpas40Doc::kPrikazExportPracovniku);
        vyckat([&] { return !m_zpravy.isEmpty(); }, 15000);
        ASSERT_EQ(m_zpravy,
                  QStringList{QStringLiteral("Data firmy byla exportována do souboru:\n") +
                              QDir::toNativeSeparators(souborPracovniku(slozka))});
        EXPECT_EQ(
            QDir(slozka).entryList(QDir::Files),
            (QStringList{QStringLiteral("EXP01_Pila.TXT"), QStringLiteral("EXP02_Pila_PRAC.TXT")}));
    }

    static QString souborPracovniku(const QString& slozka)
    {
        return QDir(slozka).filePath(QStringLiteral("EXP02_Pila_PRAC.TXT"));
    }
    static QString souborFirmy(const QString& slozka)
    {
        return QDir(slozka).filePath(QStringLiteral("EXP01_Pila.TXT"));
    }

    // An empty new firm of the data set beginning in January of `rok`, its head logged in,
    // with its own social security office as its forms enter it; the exported files of
    // `slozka` imported into it, the firm's file first, then the employees' from the menu,
    // which log no error; `predPracovniky` runs between the two. The new firm's id.
    qint32 importovatDoPrazdneFirmy(const QString& slozka, int rok,
                                    const std::function<void()>& predPracovniky = {})
    {
        doc().CloseFirma();
        InitNovaFirma(CBoFormKontext(*CBoCasovyStav::ProgramovyStav()), QStringLiteral("87654321"),
                      QStringLiteral("Pila"), QStringLiteral("Brno"), QStringLiteral("C 4321"), 0,
                      1, 1, rok, 1, rok);
        const qint32 prazdna = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
        EXPECT_NE(prazdna, 0);
        EXPECT_NE(prazdna, m_firma);
        qint32 vedouci = 0;
        NastavitHesloVedouciho(doc().GetData<CDaoZulpasDataPrihlaseni>(), prazdna, vedouci);
        EXPECT_EQ(doc().LoginFirma(prazdna, QStringLiteral("Vedoucí"), QStringLiteral("tajne")), 0);
        EXPECT_TRUE(doc().NacistVyber());
        EXPECT_EQ(doc().GetVyber().GetCount(), 0);
        EXPECT_NE(ZalozitOsszBrno(doc().GetData<CDaoZulpasDataPrihlaseni>(), prazdna), 0);
        doc().ImportFirmaFile(souborFirmy(slozka));
        if (predPracovniky)
            predPracovniky();
        importovat(souborPracovniku(slozka));
        QFile log(QDir(slozka).filePath(QStringLiteral("EXP02_Pila_PRAC.log")));
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        const QString zaznam = QString::fromUtf8(log.readAll());
        EXPECT_FALSE(zaznam.contains(QStringLiteral(">>>Error"))) << zaznam.toStdString();
        EXPECT_EQ(m_zpravy, QStringList{}) << m_zpravy.join(u'\n').toStdString();
        return prazdna;
    }

    // The rows of both firms equal, or the ones missing from the new firm and those it has
    // beyond the old one.
    static void stejneRadky(const QStringList& puvodni, const QStringList& nove)
    {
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
};

TEST_F(VymenaPracovnikuOknoTest, AnExportedFirmImportedIntoAnEmptyFirmHasTheSameEmployeesRows)
{
    const QString slozka = m_folder.file("archiv");
    // The month computed by the engine for every employee.
    doc().ComputePracovniciSeznam({m_pracovnici.begin(), m_pracovnici.end()});

    ASSERT_NO_FATAL_FAILURE(exportovat(slozka));
    QFile vystup(souborPracovniku(slozka));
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

    const qint32 prazdna = importovatDoPrazdneFirmy(slozka, m_rok);
    ASSERT_FALSE(HasFailure());
    stejneRadky(puvodni, VymenaSpojeni(databaze()).radkyFirmy(prazdna));
}

// A deduction of 150.00 EUR a month (method 159) leaves with "Export pracovníků" as record 21
// with the euros in field 5 (15000), the crowns in field 6 and the currency in field 30: 150
// EUR at 26.465 Kč are 3 969.75 Kč, deducted as 3 970 (397000 in hundredths). Imported with
// "Import dat ze souboru" into a firm with the same euro rate of January, the recomputation
// the import offers declined, it arrives with its 150.00 EUR and its 3 970 Kč, and the month
// deducts them.
TEST_F(VymenaPracovnikuOknoTest, ADeductionInEurosKeepsItsCrownsInTheFirmItIsImportedInto)
{
    const QString slozka = m_folder.file("archiv");
    const quint16 euro = zalozitEuro();
    ASSERT_NE(euro, 0);
    const quint16 vMene = zalozitSrazku(QStringLiteral("Srážka v měně"), QStringLiteral("SRVAL"),
                                        Vypocet::SRAZKY_VALUTA);
    ASSERT_NE(vMene, 0);
    CBoMzdyStroj& s = stroj();
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
    ASSERT_NO_FATAL_FAILURE(ulozitSrazkuVMene(vMene, euro, 150.0));
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();

    ASSERT_NO_FATAL_FAILURE(exportovat(slozka));
    QFile vystup(souborPracovniku(slozka));
    ASSERT_TRUE(vystup.open(QIODevice::ReadOnly));
    const QStringList vety =
        platform::decode(vystup.readAll(), platform::CodePage::Windows1250)
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)
            .filter(QRegularExpression(QStringLiteral("^@21\\|\\|101\\|%1\\|").arg(vMene)));
    vystup.close();
    ASSERT_EQ(vety.size(), 1);
    const QStringList pole = vety.front().split(u'|');
    EXPECT_EQ(pole.value(5), QStringLiteral("15000"));
    EXPECT_EQ(pole.value(6), QStringLiteral("397000"));
    EXPECT_EQ(pole.value(30), QStringLiteral("EUR"));

    m_bezPrepoctu = true;
    importovatDoPrazdneFirmy(slozka, m_rok, [this] { EXPECT_NE(zalozitEuro(), 0); });
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(m_odmitnuto.size(), 1) << m_odmitnuto.join(u'|').toStdString();
    const QStringList ulozene =
        VymenaSpojeni(databaze())
            .radkyFirmy(CBoCasovyStav::ProgramovyStav()->GetFirmaId())
            .filter(
                QRegularExpression(QStringLiteral("^SRAZKA\\|.*\\|kod=%1\\|.*\\|101$").arg(vMene)));
    ASSERT_EQ(ulozene.size(), 1);
    // The euros in `pocdal` (hundredths) and the crowns in `sazba`, which the month deducts
    // once it is computed.
    for (const char* cast : {"|pocdal=15000|", "|sazba=3970|", "|cislo_obj=2|"})
        EXPECT_TRUE(ulozene.front().contains(QLatin1String(cast))) << ulozene.front().toStdString();
}

// The files of the firm's export equal the files written by hand from the record layouts and
// the fixture's data (tests/data/vymena, with the working in its POPIS.md), byte for byte:
// Windows-1250 text, each line ended by CR LF. No field of them varies by run: the records
// name units, organisations and relations by their names and codes, never by a row id, and
// carry no date of the day of the export.
TEST_F(VymenaPracovnikuOknoTest, TheExportedFilesEqualTheFilesWrittenByHand)
{
    // January settled, February computed.
    ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(2, m_rok));
    doc().ComputePracovniciSeznam({m_pracovnici.begin(), m_pracovnici.end()});
    const QString slozka = m_folder.file("archiv");
    ASSERT_NO_FATAL_FAILURE(exportovat(slozka));
    for (const QString& nazev :
         {QStringLiteral("EXP01_Pila.TXT"), QStringLiteral("EXP02_Pila_PRAC.TXT")}) {
        QFile vzor(testDataFolder() + QStringLiteral("/vymena/") + nazev);
        ASSERT_TRUE(vzor.open(QIODevice::ReadOnly)) << vzor.fileName().toStdString();
        QFile vystup(QDir(slozka).filePath(nazev));
        ASSERT_TRUE(vystup.open(QIODevice::ReadOnly)) << nazev.toStdString();
        const QByteArray ocekavane = vzor.readAll();
        const QByteArray zapsane = vystup.readAll();
        if (zapsane == ocekavane)
            continue;
        // The first line that differs, decoded, to say which record and field.
        const QList<QByteArray> radkyVzoru = ocekavane.split('\n');
        const QList<QByteArray> radky = zapsane.split('\n');
        qsizetype i = 0;
        while (i < radkyVzoru.size() && i < radky.size() && radkyVzoru[i] == radky[i])
            ++i;
        const auto text = [](const QList<QByteArray>& r, qsizetype n) {
            return n < r.size()
                       ? platform::decode(r[n], platform::CodePage::Windows1250).toStdString()
                       : std::string("(none)");
        };
        ADD_FAILURE() << nazev.toStdString() << " differs at line " << i + 1
                      << "\nexpected: " << text(radkyVzoru, i) << "\nwritten:  " << text(radky, i);
    }
}

namespace {

// The rows of an employee table less what the exchange records do not carry once the firm has
// paid its months: `mesic` the period key of the exported month (month + 100 x (year - 2000)).
// Each rule names what it leaves out and why; a row or value outside them is compared.
QStringList vymenaNesenyRadky(const QStringList& radky, int mesic)
{
    const int rok = 2000 + mesic / 100;
    const auto cislo = [](const QString& radek, const QString& sloupec) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\\|%1=(-?\\d+)\\|").arg(sloupec)).match(radek);
        return m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::nullopt;
    };
    QStringList nesene;
    for (QString radek : radky) {
        const QString tabulka = radek.section(u'|', 0, 0);
        // The work tables of the reports the pay runs created (pay slips, pay-out lists, the
        // payroll sheet's months, the insurers' overviews): outputs of each firm's own runs.
        if (tabulka.startsWith(QStringLiteral("ZSEST_")))
            continue;
        // The monthly income rows go out in the tax year's record, which has no import rule
        // for them.
        if (tabulka == u"PRIJMY_MES")
            continue;
        // The notices to the health insurer: each firm reports the employee's entry itself,
        // in its own first month; the records carry the insurer and the insured number only.
        if (tabulka == u"HLASENI_ZP")
            continue;
        // Only the exported month travels: the items, deductions, absences and month rows of
        // the closed months stay in the data set that paid them.
        if (const std::optional<int> m = cislo(radek, QStringLiteral("mesic")); m && *m < mesic)
            continue;
        // The relation's holiday rows of past years: the relation record carries the holiday
        // figures of the current year only.
        if (tabulka == u"PPOMER_DOV_ROK")
            if (const std::optional<int> r = cislo(radek, QStringLiteral("rok")); r && *r < rok)
                continue;
        // So the holiday carried over from the past year, which the month takes from that
        // year's row while the year is not closed, is not carried either.
        if (tabulka == u"PPOMER_DOV")
            radek.remove(QRegularExpression(QStringLiteral("\\|lonska=-?\\d+")));
        // The average the month computes again from the closed months' rows (item 6002 with
        // its computed mark 0x02, not typed): those rows stay in the data set that paid them,
        // so the new firm has no quarter to compute it from.
        if (tabulka == u"MZDA" && cislo(radek, QStringLiteral("kod")) == 6002)
            if (const std::optional<int> f = cislo(radek, QStringLiteral("informace"));
                f && (*f & 0x0002) && !(*f & 0x0004))
                continue;
        // The date from which the relation's health insurance is reported, which the engine
        // sets in the firm's first computed month of the relation.
        if (tabulka == u"PPOMER")
            radek.remove(QRegularExpression(QStringLiteral("\\|zdrpzac=[^|]*")));
        // The health insurer's registration flag (0x10) of the month's insurer item, set
        // once the firm reported the entry; the records carry no registration state.
        if (tabulka == u"DAN" && cislo(radek, QStringLiteral("kod")) == 6100)
            if (const std::optional<int> f = cislo(radek, QStringLiteral("informace")))
                radek.replace(QStringLiteral("|informace=%1|").arg(*f),
                              QStringLiteral("|informace=%1|").arg(*f & ~0x10));
        nesene << radek;
    }
    return nesene;
}

} // namespace

// A year of pay runs: January to December 2010 settled from "Výplata vyúčtování" of the running
// program, each month computed by the settlement and closed, then January 2011 computed; the
// export of January 2011 imported into an empty firm beginning in January 2011 gives the same
// rows of every employee table, less what the records do not carry.
TEST_F(VymenaPracovnikuOknoTest, AYearOfPayRunsImportedIntoAnEmptyFirmHasTheSameEmployeesRows)
{
    for (int mesic = 1; mesic <= 12; ++mesic)
        ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1) << mesic;
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, m_rok + 1));
    doc().ComputePracovniciSeznam({m_pracovnici.begin(), m_pracovnici.end()});
    const QString slozka = m_folder.file("archiv");
    ASSERT_NO_FATAL_FAILURE(exportovat(slozka));
    const QStringList vsechny = VymenaSpojeni(databaze()).radkyFirmy(m_firma);
    // The year paid: twelve months of the salary's item for each of the three employees.
    EXPECT_EQ(vsechny.filter(QRegularExpression(QStringLiteral("^MZDA\\|.*\\|kod=1000\\|"))).size(),
              3 * 13);
    const int leden = (m_rok + 1 - 2000) * 100 + 1;
    const QStringList puvodni = vymenaNesenyRadky(vsechny, leden);
    // What is compared holds the month's items, relations, holiday year and tax years.
    for (const char* tabulka : {"PRAC|", "PPOMER|", "MZDA|", "DAN|", "PRIJMY|", "PROHLASENI|",
                                "PPOMER_DOV|", "PPOMER_DOV_ROK|", "SRAZKA|"})
        EXPECT_FALSE(puvodni
                         .filter(QRegularExpression(
                             u'^' + QRegularExpression::escape(QLatin1String(tabulka))))
                         .isEmpty())
            << tabulka;

    const qint32 prazdna = importovatDoPrazdneFirmy(slozka, m_rok + 1);
    ASSERT_FALSE(HasFailure());
    stejneRadky(puvodni, vymenaNesenyRadky(VymenaSpojeni(databaze()).radkyFirmy(prazdna), leden));
}

namespace {

// The records of a new employee as another data set's export writes them: master data,
// relation, work load and a salary of 15 000 Kč.
QStringList vymenaNovyPracovnik(const QString& cislo, const QString& rodneCislo,
                                const QString& prijmeni)
{
    // Fields from field 2 on, each followed by the separator.
    const auto veta = [](int id, const QStringList& pole) -> QString {
        return QStringLiteral("@%1||").arg(id) + pole.join(u'|') + u'|';
    };
    QStringList kmen{cislo, rodneCislo, prijmeni, QStringLiteral("Útvar1"), {},
                     {},    {},         prijmeni, QStringLiteral("Jan")};
    while (kmen.size() < 17)
        kmen << QString();
    kmen << QStringLiteral("Brno") << QString() << QStringLiteral("7") << QStringLiteral("1");
    while (kmen.size() < 35)
        kmen << QString();
    QStringList uvazek{cislo,
                       QStringLiteral("(1) Pracovní poměr"),
                       QStringLiteral("0"),
                       QStringLiteral("1"),
                       QStringLiteral("480"),
                       QStringLiteral("480"),
                       QStringLiteral("#"),
                       {},
                       {},
                       {}};
    while (uvazek.size() < 78)
        uvazek << QStringLiteral("#");
    // As the export writes a new employee: his pay-out in cash, his health insurer (the
    // firm's general insurer) and social security office (none named), then his relation and
    // its work load.
    QStringList vyplata{cislo, QStringLiteral("0")};
    while (vyplata.size() < 16)
        vyplata << QString();
    return {
        veta(1, kmen),
        veta(2, vyplata),
        veta(5, {cislo, QStringLiteral("111"), QStringLiteral("Praha"), {}, QStringLiteral("0")}),
        veta(6, {cislo, {}, {}}),
        QStringLiteral("@17||%1|(1) Pracovní poměr| 1. 1.2010||1|1|1|1|0|0|#|||#|0|0||0|0|||||"
                       "||40|0|0|40|0|0|0|1|")
            .arg(cislo),
        veta(18, uvazek),
        QStringLiteral("@19||%1|(1) Pracovní poměr|1000||0|0|0|1500000|0||||1||#|#|").arg(cislo),
    };
}

void vymenaZapsat(const QString& cesta, const QStringList& radky)
{
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(
        platform::encode(QString(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")),
                         platform::CodePage::Windows1250));
}

// A file of two new employees, 301 Dvořák and 302 Eliáš.
void zapsatDvaNove(const QString& vstup)
{
    QStringList radky = vymenaNovyPracovnik(QStringLiteral("301"), QStringLiteral("8505050004"),
                                            QStringLiteral("Dvořák"));
    radky << vymenaNovyPracovnik(QStringLiteral("302"), QStringLiteral("8707070009"),
                                 QStringLiteral("Eliáš"));
    vymenaZapsat(vstup, radky);
}

QStringList vymenaLog(const QString& cesta)
{
    QFile log(cesta);
    EXPECT_TRUE(log.open(QIODevice::ReadOnly));
    return QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

// A file with records of every kind of fault: each refused record is logged with its line and
// the reason, the others are applied; the clerk is told where the log is.
TEST_F(VymenaPracovnikuOknoTest, RefusedRecordsAreLoggedWithTheirLinesAndTheRestIsStored)
{
    const QString vstup = m_folder.file("pracovnici.txt");
    QStringList radky = vymenaNovyPracovnik(QStringLiteral("201"), QStringLiteral("8505050004"),
                                            QStringLiteral("Dvořák"));
    const QStringList chybne{
        QStringLiteral("@29||201|x|"),
        QStringLiteral("@2||201|0|#|#|#|#|#|#|#|#|#|#|#|#|#|"),
        QStringLiteral("@19||999|(1) Pracovní poměr|1000||0|0|0|100000|0||||1||#|#|"),
        QStringLiteral("x|y|"),
        QStringLiteral("@19||201|:3|1000||0|0|0|100000|0||||1||#|#|"),
        QStringLiteral("19||201|x|"),
    };
    // His temporary address.
    radky << QStringLiteral("@31||201|Olomouc||7|1|Dlouhá|77900||||");
    radky << chybne;
    // An employee without a surname is refused by his form; his later records find nobody.
    QStringList bezJmena =
        vymenaNovyPracovnik(QStringLiteral("202"), QStringLiteral("8606060001"), QString());
    radky << bezJmena;
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, radky));
    m_zpravy.clear();
    EXPECT_FALSE(doc().ImportDatFile(vstup) == false);

    const QString ok = QStringLiteral(">>>OK:      \t");
    const QString chyba = QStringLiteral(">>>Error:   \t");
    const QStringList log = vymenaLog(m_folder.file("pracovnici.log"));
    // Every line in the file's order: Dvořák's seven records and his address stored, each
    // refused line with its reason as it comes.
    QStringList ocekavane;
    for (qsizetype i = 0; i < 8; ++i)
        ocekavane << ok + radky[i];
    ocekavane << chyba + QStringLiteral("Neznámý typ sekce!") << chyba + chybne[0]
              << chyba + QStringLiteral("Chybný počet parametrů v řádce (-1)!") << chyba + chybne[1]
              << chyba + QStringLiteral("Pracovník s osobním číslem neexistuje (999)")
              << chyba + chybne[2]
              << chyba + QStringLiteral("Pracovník s osobním číslem neexistuje ()")
              << chyba + chybne[3]
              << chyba + QStringLiteral(
                             "Nejednoznačné označení pracovního poměru nebo poměr nenalezen!")
              << chyba + chybne[4]
              << chyba + QStringLiteral("Pracovník s osobním číslem neexistuje ()")
              << chyba + chybne[5];
    ASSERT_GE(log.size(), ocekavane.size()) << log.join(u'\n').toStdString();
    EXPECT_EQ(log.mid(0, ocekavane.size()), ocekavane) << log.join(u'\n').toStdString();
    // The employee without a surname: his form's reason, then each of his records.
    const QStringList zbytek = log.mid(ocekavane.size());
    ASSERT_EQ(zbytek.size(), 2 * bezJmena.size()) << zbytek.join(u'\n').toStdString();
    EXPECT_TRUE(zbytek[0].startsWith(chyba)) << zbytek[0].toStdString();
    EXPECT_EQ(zbytek[1], chyba + bezJmena[0]);
    for (qsizetype i = 1; i < bezJmena.size(); ++i) {
        EXPECT_EQ(zbytek[2 * i],
                  chyba + QStringLiteral("Pracovník s osobním číslem neexistuje (202)"));
        EXPECT_EQ(zbytek[2 * i + 1], chyba + bezJmena[i]);
    }
    EXPECT_EQ(m_zpravy,
              QStringList{QStringLiteral("Během importu došlo k problémům!\n(viz ") +
                          QDir::toNativeSeparators(m_folder.file("pracovnici.log")) + u')'});

    VymenaSpojeni db(databaze());
    const auto jeden = [&](const QString& dotaz) {
        QSqlQuery q = db.dotaz(dotaz.arg(m_firma));
        return q.next() ? q.value(0).toString() : QString();
    };
    EXPECT_EQ(jeden(QStringLiteral("SELECT group_concat(osobni_cislo || ' ' || prijmeni) FROM "
                                   "PRAC WHERE firma_id = %1 AND osobni_cislo > '200'")),
              QStringLiteral("201 Dvořák"));
    // The relation with its salary of 15 000 Kč (in hundredths) and its work load.
    EXPECT_EQ(
        jeden(QStringLiteral("SELECT p.pompopis || ' ' || m.sazba FROM PPOMER p JOIN PRAC r ON "
                             "r.ppracovnik_id = p.pracovnik_id JOIN MZDA m ON m.pracovnik_id = "
                             "p.pracovnik_id AND m.cislo_pp = p.cislo_pp AND m.kod = 1000 WHERE "
                             "r.firma_id = %1 AND r.osobni_cislo = '201'")),
        QStringLiteral("(1) Pracovní poměr 1500000"));
    // The permanent address of his master record and the temporary one of record 31.
    EXPECT_EQ(jeden(QStringLiteral("SELECT group_concat(a.obec || ' ' || ifnull(a.ulice, '') || "
                                   "' ' || a.cisdom_hod || ' ' || a.trv_adr_prac, ', ') FROM "
                                   "(SELECT * FROM ADRESA ORDER BY trv_adr_prac DESC) a JOIN PRAC "
                                   "r ON r.ppracovnik_id = a.pracovnik_id WHERE r.firma_id = %1 "
                                   "AND r.osobni_cislo = '201'")),
              QStringLiteral("Brno  7 1, Olomouc Dlouhá 7 0"));
}

// A failure of the database while the file is stored ends the program, as every failed write
// of an employee does. The employees are committed in batches, each employee whole: the failure
// takes with it the batch not yet committed (as a kill would), so the one stored before it is
// there whole or not at all, and nothing of the one it struck is kept.
TEST_F(VymenaPracovnikuOknoTest, AFailureWhileStoringKeepsTheEmployeesStoredBeforeItWhole)
{
    const QString vstup = m_folder.file("pracovnici.txt");
    ASSERT_NO_FATAL_FAILURE(zapsatDvaNove(vstup));
    // The disk refuses the second employee's relation.
    VymenaSpojeni(databaze())
        .dotaz(QStringLiteral(
            "CREATE TRIGGER vymena_odmitnuti BEFORE INSERT ON PPOMER WHEN (SELECT osobni_cislo "
            "FROM "
            "PRAC WHERE ppracovnik_id = NEW.pracovnik_id) = '302' BEGIN SELECT RAISE(ABORT, "
            "'disk full'); END"));
    EXPECT_THROW(doc().ImportDatFile(vstup), CDaoProgramEnd);
    EXPECT_EQ(m_handler.programEnds, 1);
    EXPECT_FALSE(m_handler.errors.isEmpty());
    m_handler.errors.clear();
    stroj().ResetPracovnik();
    VymenaSpojeni(databaze()).dotaz(QStringLiteral("DROP TRIGGER vymena_odmitnuti"));
    // 301 with his relation, or without either (his batch not committed); of 302 no row at all.
    const auto pocet = [&](const QString& tabulka, const char* cislo) {
        VymenaSpojeni db(databaze());
        QSqlQuery q = db.dotaz(
            QStringLiteral("SELECT count(*) FROM %1 t JOIN PRAC p ON p.ppracovnik_id = %2 WHERE "
                           "p.osobni_cislo = '%3'")
                .arg(tabulka,
                     tabulka == u"PRAC" ? QStringLiteral("t.ppracovnik_id")
                                        : QStringLiteral("t.pracovnik_id"),
                     QLatin1String(cislo)));
        return q.next() ? q.value(0).toInt() : -1;
    };
    const int stored = pocet(QStringLiteral("PRAC"), "301");
    EXPECT_TRUE(stored == 0 || stored == 1) << stored;
    EXPECT_EQ(pocet(QStringLiteral("PPOMER"), "301"), stored);
    EXPECT_EQ(pocet(QStringLiteral("PRAC"), "302"), 0);
    EXPECT_EQ(pocet(QStringLiteral("PPOMER"), "302"), 0);
}

// A second master record of an employee the file has opened already, one field short (its
// fields from the lost one on shifted by one place), is refused with its line like the first
// would be: read place by place it would put his first name into his surname.
TEST_F(VymenaPracovnikuOknoTest, AShiftedSecondMasterRecordIsRefusedWithItsLine)
{
    const QString vstup = m_folder.file("pracovnici.txt");
    const QString cely =
        vymenaNovyPracovnik(QStringLiteral("101"), QString::fromLatin1(kOsoby[0].rodneCislo),
                            QStringLiteral("Absolon"))[0];
    QStringList pole = cely.split(u'|');
    pole.removeAt(4);
    const QString posunuty = pole.join(u'|');
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, {cely, posunuty}));
    EXPECT_TRUE(doc().ImportDatFile(vstup));
    const QStringList log = vymenaLog(m_folder.file("pracovnici.log"));
    const QString chyba = QStringLiteral(">>>Error:   \t");
    EXPECT_EQ(log, (QStringList{QStringLiteral(">>>OK:      \t") + cely,
                                chyba + QStringLiteral("Chybný počet parametrů v řádce (-1)!"),
                                chyba + posunuty}))
        << log.join(u'\n').toStdString();
    VymenaSpojeni db(databaze());
    QSqlQuery q = db.dotaz(
        QStringLiteral("SELECT prijmeni FROM PRAC WHERE ppracovnik_id = %1").arg(m_pracovnici[0]));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Absolon"));
}

// A new employee whose master record the database refuses is left out whole, as the log says:
// he is not stored again under a birth surname marked with his personal number, which would
// not be his. The file's other employee is stored.
TEST_F(VymenaPracovnikuOknoTest, ANewEmployeeTheDatabaseRefusesIsLeftOutUnderHisOwnName)
{
    const QString vstup = m_folder.file("pracovnici.txt");
    ASSERT_NO_FATAL_FAILURE(zapsatDvaNove(vstup));
    VymenaSpojeni(databaze())
        .dotaz(QStringLiteral("CREATE TRIGGER vymena_prac BEFORE INSERT ON PRAC WHEN "
                              "NEW.osobni_cislo = '302' AND NEW.rodne_prijmeni NOT LIKE '%[%' "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_TRUE(doc().ImportDatFile(vstup));
    EXPECT_FALSE(m_handler.errors.isEmpty());
    m_handler.errors.clear();
    VymenaSpojeni(databaze()).dotaz(QStringLiteral("DROP TRIGGER vymena_prac"));
    const QStringList log = vymenaLog(m_folder.file("pracovnici.log"));
    EXPECT_TRUE(log.contains(QStringLiteral(">>>Error:   \tData pracovníka 302 se nepodařilo "
                                            "uložit; jeho záznamy souboru nejsou uloženy.")))
        << log.join(u'\n').toStdString();
    VymenaSpojeni db(databaze());
    QSqlQuery q = db.dotaz(QStringLiteral("SELECT osobni_cislo, rodne_prijmeni FROM PRAC WHERE "
                                          "osobni_cislo IN ('301', '302') ORDER BY 1"));
    QStringList ulozeni;
    while (q.next())
        ulozeni << q.value(0).toString() + u'/' + q.value(1).toString();
    EXPECT_EQ(ulozeni, QStringList{QStringLiteral("301/Dvořák")});
}

// The import's window has a Cancel: pressed while the records are applied, it stops after the
// employee in hand, whose records the bar's step ended in; the employees stored so far stay
// whole, the others are not read, and the clerk is told so, also in the log. Not pressed, the
// same file stores all its employees.
TEST_F(VymenaPracovnikuOknoTest, ACancelledImportKeepsTheEmployeesStoredAndSaysSo)
{
    // Forty new employees of seven records each: 280 records, the bar's five steps of 64.
    const QString vstup = m_folder.file("pracovnici.txt");
    QStringList radky;
    // Birth numbers of 5 May 1985, divisible by eleven.
    constexpr qint64 kDen = 8505050000;
    for (int i = 0; i < 40; ++i)
        radky << vymenaNovyPracovnik(QString::number(500 + i),
                                     QString::number(kDen + (11 - kDen % 11) + 11 * i),
                                     QStringLiteral("Novák%1").arg(i));
    ASSERT_EQ(radky.size(), 280);
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, radky));
    QStringList prubeh;
    int zrusitPo = 0;
    // The clerk presses Cancel in the import's window, not in that of the recomputation it
    // offers afterwards.
    doc().SetProgressFactory(
        [&] { return std::make_unique<ZaznamZruseni>(prubeh, std::exchange(zrusitPo, 0)); });
    // The message counts the employees stored before the Cancel: 500 to 509, ten.
    const QString zruseno = QStringLiteral("Import dat byl zrušen; uložení pracovníci (10) "
                                           "zůstávají, ostatní záznamy souboru nebyly načteny.");
    const auto ulozenych = [&] {
        VymenaSpojeni db(databaze());
        QSqlQuery q = db.dotaz(
            QStringLiteral("SELECT group_concat(osobni_cislo) FROM (SELECT osobni_cislo FROM PRAC "
                           "WHERE firma_id = %1 AND osobni_cislo BETWEEN '500' AND '539' ORDER "
                           "BY osobni_cislo)")
                .arg(m_firma));
        return q.next() ? q.value(0).toString() : QString();
    };
    // Pressed at the first step: it ends with the 64th record, the first of the tenth
    // employee's seven (records 64 to 70), so employees 500 to 509 are stored.
    zrusitPo = 1;
    ASSERT_NO_FATAL_FAILURE(importovat(vstup));
    EXPECT_EQ(m_zpravy, QStringList{zruseno});
    ASSERT_FALSE(prubeh.isEmpty());
    EXPECT_EQ(prubeh.first(), QStringLiteral("create 6219 Pila"));
    // The import's own window, before that of the recomputation offered for what it stored.
    const QStringList zruseneho =
        prubeh.mid(0, prubeh.indexOf(QRegularExpression(QStringLiteral("create .*")), 1));
    EXPECT_TRUE(zruseneho.contains(QStringLiteral("range 0 5")));
    EXPECT_EQ(zruseneho.last(), QStringLiteral("cancel")) << prubeh.join(u'|').toStdString();
    EXPECT_EQ(zruseneho.count(QStringLiteral("step")), 1);
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(ulozenych(), QStringLiteral("500,501,502,503,504,505,506,507,508,509"));
    const QStringList log = vymenaLog(m_folder.file("pracovnici.log"));
    ASSERT_EQ(log.size(), 71) << log.join(u'\n').toStdString();
    EXPECT_EQ(log.last(), QStringLiteral(">>>Error:   \t") + zruseno);

    zrusitPo = 0;
    prubeh.clear();
    ASSERT_NO_FATAL_FAILURE(importovat(vstup));
    const qsizetype dalsi = prubeh.indexOf(QRegularExpression(QStringLiteral("create .*")), 1);
    EXPECT_EQ(prubeh.mid(0, dalsi).count(QStringLiteral("step")), 5)
        << prubeh.join(u'|').toStdString();
    EXPECT_FALSE(prubeh.contains(QStringLiteral("cancel")));
    EXPECT_EQ(ulozenych().split(u',').size(), 40);
    // The recomputation the clerk agreed to ends the import, as its window says.
    ASSERT_GT(dalsi, 0);
    EXPECT_EQ(prubeh[dalsi], QStringLiteral("create 6219 Pila"));
    EXPECT_TRUE(prubeh.mid(dalsi).contains(QStringLiteral("msg Dokončení importu pracovníků")))
        << prubeh.mid(dalsi).join(u'|').toStdString();
}

// The recomputation the clerk agrees to at the end of the import stores each employee as he is
// done: its Cancel, pressed after the second employee, keeps those two recomputed and leaves the
// others as they were, and the clerk is told so. The three employees' salary amounts are spoilt
// beforehand (1 in place of the 20 000 Kč the month's computation gives), so that an amount
// back at 20 000 shows an employee the run recomputed and stored.
TEST_F(VymenaPracovnikuOknoTest, ACancelledRecomputationKeepsTheEmployeesItStored)
{
    const QString vstup = m_folder.file("pracovnici.txt");
    ASSERT_NO_FATAL_FAILURE(
        vymenaZapsat(vstup, vymenaNovyPracovnik(QStringLiteral("401"), QStringLiteral("7504150005"),
                                                QStringLiteral("Bartoš"))));
    VymenaSpojeni(databaze()).dotaz(QStringLiteral("UPDATE MZDA SET hodnota = 1 WHERE kod = 1000"));
    const auto castky = [&] {
        QStringList c;
        for (const qint32 id : m_pracovnici) {
            QSqlQuery q = VymenaSpojeni(databaze())
                              .dotaz(QStringLiteral("SELECT hodnota FROM MZDA WHERE kod = 1000 "
                                                    "AND pracovnik_id = %1")
                                         .arg(id));
            c << (q.next() ? q.value(0).toString() : QString());
        }
        return c;
    };
    ASSERT_EQ(castky(), (QStringList{"1", "1", "1"}));
    QStringList prubeh;
    // The import's own window takes one step (its seven records); the recomputation's one a
    // step per employee, and the press is seen at its second.
    doc().SetProgressFactory([&] { return std::make_unique<ZaznamZruseni>(prubeh, 2); });
    ASSERT_NO_FATAL_FAILURE(importovat(vstup));
    const qsizetype prepocet = prubeh.lastIndexOf(QStringLiteral("create 6219 Pila"));
    ASSERT_GT(prepocet, 0) << prubeh.join(u'|').toStdString();
    const QStringList okno = prubeh.mid(prepocet);
    EXPECT_TRUE(okno.contains(QStringLiteral("msg Dokončení importu pracovníků")))
        << okno.join(u'|').toStdString();
    EXPECT_EQ(okno.count(QStringLiteral("step")), 2) << okno.join(u'|').toStdString();
    EXPECT_EQ(okno.last(), QStringLiteral("cancel")) << okno.join(u'|').toStdString();
    // The firm's employees are walked in the order they were stored: Absolon and Bílý are
    // done, Černý and the new Bartoš are not reached.
    EXPECT_EQ(castky(), (QStringList{"20000", "20000", "1"}));
    EXPECT_EQ(m_zpravy, QStringList{QStringLiteral("Zpracování bylo zrušeno. Pracovníci "
                                                   "zpracovaní do té doby (2) zůstávají "
                                                   "uloženi, ostatní jsou beze změny.")});
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(doc().GetData<CDaoZulpasDataZaklad>().GetTransScope().GetDepth(), 0);
}

// A new employee is built in the steps of the guided new-employee views: his pay-out, health
// and social insurance, relation and its work load. A file whose new employee stops short of
// his relation stores him all the same, logs the step he stopped at, and the clerk is sent to
// the log; a record that comes before its step is passed over without a line, and the step
// stays. A complete employee ends without either.
TEST_F(VymenaPracovnikuOknoTest, ANewEmployeeStoppedShortOfHisRelationIsLoggedWithHisStep)
{
    const QStringList cele = vymenaNovyPracovnik(
        QStringLiteral("601"), QStringLiteral("8505050004"), QStringLiteral("Dvořák"));
    ASSERT_EQ(cele.size(), 7);
    const QString ok = QStringLiteral(">>>OK:      \t");
    const QString preruseno =
        QStringLiteral(">>>Error:   \tVložení dat pracovníka bylo přerušeno ve stavu: (%1)");
    struct Pripad
    {
        const char* nazev;
        QList<int> radky; // of the complete employee's seven, in this order
        QStringList log;  // "+n": line n logged as taken; else the line as it stands
        int relaci;       // his relations stored
    };
    const Pripad pripady[] = {
        // Master record, pay-out, health and social insurance: the relation's step is pending.
        {"no relation", {0, 1, 2, 3}, {"+0", "+1", "+2", "+3", preruseno.arg(6)}, 0},
        // The insurer's record before the pay-out: passed over, the pay-out's step stays.
        {"insurer first", {0, 2, 1}, {"+0", "+1", preruseno.arg(3)}, 0},
        {"complete", {0, 1, 2, 3, 4, 5, 6}, {"+0", "+1", "+2", "+3", "+4", "+5", "+6"}, 1},
    };
    int n = 0;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case a person of his own.
        const QString cislo = QString::number(601 + n);
        const QStringList vety = vymenaNovyPracovnik(cislo, QString::number(8505050004LL + 11 * n),
                                                     QStringLiteral("Dvořák%1").arg(n));
        ++n;
        QStringList radky;
        for (const int i : p.radky)
            radky << vety[i];
        const QString vstup = m_folder.file("pracovnici.txt");
        ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, radky));
        ASSERT_NO_FATAL_FAILURE(importovat(vstup));
        QStringList ocekavany;
        for (const QString& r : p.log)
            ocekavany << (r.startsWith(u'+') ? ok + vety[r.mid(1).toInt()] : r);
        EXPECT_EQ(vymenaLog(m_folder.file("pracovnici.log")), ocekavany);
        const QString problem = QStringLiteral("Během importu došlo k problémům!\n(viz ") +
                                QDir::toNativeSeparators(m_folder.file("pracovnici.log")) + u')';
        EXPECT_EQ(m_zpravy.contains(problem), p.relaci == 0) << m_zpravy.join(u'|').toStdString();
        VymenaSpojeni db(databaze());
        QSqlQuery q = db.dotaz(QStringLiteral("SELECT count(*), (SELECT count(*) FROM PPOMER pp "
                                              "WHERE pp.pracovnik_id = max(r.ppracovnik_id)) FROM "
                                              "PRAC r WHERE r.firma_id = %1 AND r.osobni_cislo = "
                                              "'%2'")
                                   .arg(m_firma)
                                   .arg(cislo));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        EXPECT_EQ(q.value(1).toInt(), p.relaci);
    }
}

// A new personal number with the birth number of Adam Absolon: the clerk's confirmation in the
// duplicate dialog attaches the file's employee to him, which the log says, and the file's
// later records reach him; without the confirmation the employee is not taken over.
TEST_F(VymenaPracovnikuOknoTest, AnEmployeeIsTakenByBirthNumberOnlyOnTheClerksConfirmation)
{
    const QString vstup = m_folder.file("pracovnici.txt");
    const QStringList radky =
        vymenaNovyPracovnik(QStringLiteral("401"), QString::fromLatin1(kOsoby[0].rodneCislo),
                            QStringLiteral("Absolon"));
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, {radky[0], radky.last()}));
    const QString varovani = QStringLiteral(">>>Warning: \t");

    // Skipped in the dialog: nothing of the record is stored, the rest finds nobody.
    QList<qint32> nabidnuti;
    doc().SetDuplicitaDialog(
        [&](const CAoPracovnik& novy, const CAoAdresa*, const QList<qint32>& ids, qint32&) {
            EXPECT_EQ(novy.osobni_cislo, QStringLiteral("401"));
            nabidnuti = ids;
            return 2;
        });
    m_zpravy.clear();
    EXPECT_TRUE(doc().ImportDatFile(vstup));
    EXPECT_EQ(nabidnuti, QList<qint32>{m_pracovnici[0]});
    QStringList log = vymenaLog(m_folder.file("pracovnici.log"));
    ASSERT_EQ(log.size(), 4) << log.join(u'\n').toStdString();
    EXPECT_EQ(log[0],
              QStringLiteral(">>>Error:   \tPracovník s rodným číslem %1 už ve firmě je; bez "
                             "potvrzení přidání k němu je záznam vynechán.")
                  .arg(QString::fromLatin1(kOsoby[0].rodneCislo)));
    // His salary of the fixture stays.
    EXPECT_EQ(ulozene(m_pracovnici[0], 1000), QList<qint32>{2000000});

    // "Přidat k" Absolon: the file's salary item comes to his month beside his own.
    doc().SetDuplicitaDialog(
        [&](const CAoPracovnik&, const CAoAdresa*, const QList<qint32>&, qint32& vybrany) {
            vybrany = m_pracovnici[0];
            return 7;
        });
    EXPECT_TRUE(doc().ImportDatFile(vstup));
    log = vymenaLog(m_folder.file("pracovnici.log"));
    ASSERT_GE(log.size(), 2) << log.join(u'\n').toStdString();
    EXPECT_EQ(log[0], varovani + QStringLiteral("Záznam přidán k pracovníkovi Absolon Adam (101) "
                                                "se stejným rodným číslem."));
    EXPECT_TRUE(log.contains(QStringLiteral(">>>OK:      \t") + radky.last()))
        << log.join(u'\n').toStdString();
    EXPECT_EQ(ulozene(m_pracovnici[0], 1000), (QList<qint32>{2000000, 1500000}));
    // No employee of the personal number 401 was made.
    VymenaSpojeni db(databaze());
    QSqlQuery q = db.dotaz(QStringLiteral("SELECT count(*) FROM PRAC WHERE osobni_cislo = '401'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

// The yearly tax record of a file's employee attached to Adam Absolon by his birth number is the
// file's employer's, another payer for Absolon: it becomes his record of the year under the
// firm's and its organisation's names, found by its months, and his own record of this employer
// keeps its figures. The months "111111000000" are 1 in January to June (0x555 = 1365), the
// declaration "222" is 2 in January to March (2 + 8 + 32 = 42), the relief of kind 3 "0220" is
// 2 in February and March (8 + 32 = 40); income 60 000.00, insurance 7 500.00, advance
// 9 000.00 and the taxpayer's credit 24 840.00 in hundredths. The same record again reaches
// the same yearly record.
TEST_F(VymenaPracovnikuOknoTest, TheTaxYearOfAnAttachedEmployeeIsAnotherPayersRecord)
{
    const CAoObdobi obdobi = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();
    const QStringList radky =
        vymenaNovyPracovnik(QStringLiteral("401"), QString::fromLatin1(kOsoby[0].rodneCislo),
                            QStringLiteral("Absolon"));
    const QString rok7 = QStringLiteral("@7||401|%1|111111000000|222|0220|||6000000|750000|900000|"
                                        "0|2484000|0|0|0|0|")
                             .arg(obdobi.rok);
    // The month's declaration (1) and the relief of kind 4 (2) in the period's month, and a
    // child claimed all year.
    const QString mesic8 = QStringLiteral("@8||401|1|0|2|0|");
    const QString dite9 = QStringLiteral("@9||401|%1|0353010009|Absolonová|Jana|||0|12|2027|"
                                         "111111111111|1|")
                              .arg(obdobi.rok);
    const QString vstup = m_folder.file("pracovnici.txt");
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, {radky[0], rok7, mesic8, dite9}));
    doc().SetDuplicitaDialog(
        [&](const CAoPracovnik&, const CAoAdresa*, const QList<qint32>&, qint32& vybrany) {
            vybrany = m_pracovnici[0];
            return 7;
        });
    const auto prijmy = [&] {
        VymenaSpojeni db(databaze());
        // Payer 120 holds the settlement's items, not a payer's figures.
        QSqlQuery q = db.dotaz(
            QStringLiteral("SELECT cislo_platce, platce, dic_platce, obdobi, zal_prijem, "
                           "zal_pojistne, zaloha, popl_sleva FROM PRIJMY WHERE pracovnik_id = "
                           "%1 AND rok = %2 AND cislo_platce < 120 ORDER BY cislo_platce")
                .arg(m_pracovnici[0])
                .arg(obdobi.rok));
        QStringList radky;
        while (q.next()) {
            QStringList r;
            for (int i = 0; i < 8; ++i)
                r << q.value(i).toString();
            radky << r.join(u'/');
        }
        return radky;
    };
    ASSERT_EQ(prijmy(), QStringList{});

    QString organizace;
    {
        VymenaSpojeni db(databaze());
        QSqlQuery q = db.dotaz(QStringLiteral("SELECT nazev FROM ORGANIZACE WHERE firma_id = %1 "
                                              "AND druh = 1")
                                   .arg(m_firma));
        // A firm without its organisation record names none.
        if (q.next())
            organizace = q.value(0).toString();
    }
    const QString jiny = QStringLiteral("5/%1/%2/1365/6000000/750000/900000/2484000")
                             .arg(CBoCasovyStav::ProgramovyStav()->GetFirmaNazev(), organizace);
    for (int kolo = 0; kolo < 2; ++kolo) {
        EXPECT_TRUE(doc().ImportDatFile(vstup));
        const QStringList log = vymenaLog(m_folder.file("pracovnici.log"));
        for (const QString& radek : {rok7, mesic8})
            EXPECT_TRUE(log.contains(QStringLiteral(">>>OK:      \t") + radek))
                << log.join(u'\n').toStdString();
        // His own record of the year, which his month's computation keeps, has none of the
        // file's figures.
        EXPECT_EQ(prijmy(), (QStringList{QStringLiteral("1///0/0/0/0/0"), jiny})) << kolo;
    }
    stroj().OpenPracovnik(m_pracovnici[0]);
    QStringList polozky;
    bool diteVlastni = false;
    for (const CAoDanRok& r : stroj().m_danRoky) {
        for (const CAoProhlaseniPolozka& p : r.polozky) {
            if (r.rok == obdobi.rok && r.cislo_platce == 5)
                polozky << QStringLiteral("%1:%2").arg(p.kod).arg(p.kod == 2 ? 0 : p.obdobi);
            diteVlastni = diteVlastni || (r.cislo_platce == 1 && p.kod == 2);
        }
    }
    stroj().ClosePracovnik();
    // The month's states two bits a month from January: the declaration's 1 merged into the
    // 2 of January to March (a month of 2 keeps it), the relief of kind 4 new with 2.
    const int posun = 2 * (obdobi.mesic - 1);
    const qint32 prohlaseni = obdobi.mesic <= 3 ? 42 : 42 | (1 << posun);
    EXPECT_EQ(polozky,
              (QStringList{QStringLiteral("1:%1").arg(prohlaseni), QStringLiteral("2:0"),
                           QStringLiteral("3:40"), QStringLiteral("4:%1").arg(2 << posun)}));
    EXPECT_FALSE(diteVlastni);
}

// The duplicate dialog of an import shows the file's person as the file gives him: titles,
// place of birth and permanent address beside the names; "Přeskočit" leaves the record out.
TEST_F(VymenaPracovnikuOknoTest, TheDuplicateDialogShowsTheFilesPersonWhole)
{
    QStringList radky =
        vymenaNovyPracovnik(QStringLiteral("401"), QString::fromLatin1(kOsoby[0].rodneCislo),
                            QStringLiteral("Absolon"));
    QStringList pole = radky[0].split(u'|');
    pole[11] = QStringLiteral("Ing.");
    pole[12] = QStringLiteral("Ph.D.");
    pole[14] = QStringLiteral("Znojmo");
    pole[23] = QStringLiteral("Dlouhá");
    pole[24] = QStringLiteral("60200");
    radky[0] = pole.join(u'|');
    const QString vstup = m_folder.file("pracovnici.txt");
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, {radky[0], radky.last()}));

    QStringList vlevo;
    importovatSDuplicitou(vstup, {}, [&](CUiKDuplprDlg& dlg) {
        if (vlevo.isEmpty())
            for (const int id : CUiKDuplprDlg::kIdNovy)
                vlevo << qobject_cast<QLineEdit*>(GetDlgItem(&dlg, id))->text();
    });
    EXPECT_EQ(vlevo,
              (QStringList{QString::fromLatin1(kOsoby[0].rodneCislo), "Absolon", "Jan", "Ing.",
                           "Ph.D.", "Znojmo", "Absolon", "Dlouhá 7", "602 00 Brno"}));
    EXPECT_EQ(ulozene(m_pracovnici[0], 1000), QList<qint32>{2000000});
}

// With "Nezobrazovat dialog prac.poměru" ticked the import asks nothing: a record of a birth
// number the firm knows goes to that employee, unless it is valid before the period in use,
// which leaves it out.
TEST_F(VymenaPracovnikuOknoTest, WithoutTheDialogABirthNumberTheFirmKnowsReachesItsEmployee)
{
    const CAoObdobi obdobi = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();
    const QString prvni =
        QStringLiteral("%1%2").arg(obdobi.rok).arg(obdobi.mesic, 2, 10, QLatin1Char('0')) +
        QStringLiteral("01");
    const CAoObdobi minuly = obdobi.GetPrev();
    const QString predtim = QStringLiteral("%1%2%3")
                                .arg(minuly.rok)
                                .arg(minuly.mesic, 2, 10, QLatin1Char('0'))
                                .arg(GetPocetDnuMesice(minuly.rok, minuly.mesic));
    const auto sDatem = [](QString radek, const QString& datum) {
        return radek.replace(QStringLiteral("@1||"), QStringLiteral("@1|") + datum + u'|');
    };
    const QStringList radky =
        vymenaNovyPracovnik(QStringLiteral("401"), QString::fromLatin1(kOsoby[0].rodneCislo),
                            QStringLiteral("Absolon"));
    const QString vstup = m_folder.file("pracovnici.txt");
    int dialogu = 0;
    const auto importBezDialogu = [&] {
        importovatSDuplicitou(
            vstup,
            [](CUiArchivImportPsh& sheet) {
                QTest::mouseClick(
                    qobject_cast<QCheckBox*>(GetDlgItem(&sheet, CUiArchivImport2Ppg::kIdVolba2)),
                    Qt::LeftButton);
            },
            [&](CUiKDuplprDlg&) { ++dialogu; });
    };

    // Valid from the first day of the period: Absolon takes the file's salary.
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, {sDatem(radky[0], prvni), radky.last()}));
    importBezDialogu();
    EXPECT_EQ(dialogu, 0);
    QStringList log = vymenaLog(m_folder.file("pracovnici.log"));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log[0], QStringLiteral(">>>Warning: \tZáznam přidán k pracovníkovi Absolon Adam "
                                     "(101) se stejným rodným číslem."));
    EXPECT_EQ(ulozene(m_pracovnici[0], 1000), (QList<qint32>{2000000, 1500000}));

    // Valid on the last day before the period: left out, his items stay.
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, {sDatem(radky[0], predtim), radky.last()}));
    importBezDialogu();
    EXPECT_EQ(dialogu, 0);
    log = vymenaLog(m_folder.file("pracovnici.log"));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log[0].startsWith(QStringLiteral(">>>Error:"))) << log.join(u'\n').toStdString();
    EXPECT_EQ(ulozene(m_pracovnici[0], 1000), (QList<qint32>{2000000, 1500000}));
    VymenaSpojeni db(databaze());
    QSqlQuery q = db.dotaz(QStringLiteral("SELECT count(*) FROM PRAC WHERE osobni_cislo = '401'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

// The import reads the rows of the employees a file names ahead, in the file's order; an
// employee the file names again after others, and one reached through another number by his
// birth number, are opened with what the file's earlier records stored: each salary item the
// file gives reaches the month beside the ones before it, as it would in files of their own.
TEST_F(VymenaPracovnikuOknoTest,
       AnEmployeeNamedAgainOrJoinedByBirthNumberKeepsTheFilesEarlierRecords)
{
    const auto plat = [](const char* cislo, const char* sazba) {
        return QStringLiteral("@19||%1|(1) Pracovní poměr|1000||0|0|0|%2|0||||1||#|#|")
            .arg(QLatin1String(cislo), QLatin1String(sazba));
    };
    // 401 is a new number with Bedřich Bílý's birth number; the clerk attaches him to Bílý.
    const QStringList novy = vymenaNovyPracovnik(
        QStringLiteral("401"), QString::fromLatin1(kOsoby[1].rodneCislo), QStringLiteral("Bílý"));
    const QStringList radky{plat("101", "1500000"), plat("102", "1500000"), plat("101", "1200000"),
                            novy[0], plat("401", "1100000")};
    const QString vstup = m_folder.file("pracovnici.txt");
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, radky));
    doc().SetDuplicitaDialog(
        [&](const CAoPracovnik&, const CAoAdresa*, const QList<qint32>&, qint32& vybrany) {
            vybrany = m_pracovnici[1];
            return 7;
        });
    m_zpravy.clear();
    EXPECT_TRUE(doc().ImportDatFile(vstup));
    const QStringList log = vymenaLog(m_folder.file("pracovnici.log"));
    for (const QString& radek : {radky[0], radky[1], radky[2], radky[4]})
        EXPECT_TRUE(log.contains(QStringLiteral(">>>OK:      \t") + radek))
            << log.join(u'\n').toStdString();
    // Each keeps the fixture's 20 000 Kč and gets the file's items in the file's order.
    EXPECT_EQ(ulozene(m_pracovnici[0], 1000), (QList<qint32>{2000000, 1500000, 1200000}));
    EXPECT_EQ(ulozene(m_pracovnici[1], 1000), (QList<qint32>{2000000, 1500000, 1100000}));
    EXPECT_EQ(ulozene(m_pracovnici[2], 1000), QList<qint32>{2000000});
    VymenaSpojeni db(databaze());
    QSqlQuery q = db.dotaz(QStringLiteral("SELECT count(*) FROM PRAC WHERE osobni_cislo = '401'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

// A number no employee of the firm held is a new employee; once the import has stored him,
// the file's later records of that number, after another employee's, reach him and add no
// second employee.
TEST_F(VymenaPracovnikuOknoTest, ANewEmployeeNamedAgainAfterAnotherIsTheOneTheImportStored)
{
    QStringList radky = vymenaNovyPracovnik(QStringLiteral("402"), QStringLiteral("8505050004"),
                                            QStringLiteral("Dvořák"));
    radky << QStringLiteral("@19||101|(1) Pracovní poměr|1000||0|0|0|1200000|0||||1||#|#|")
          << QStringLiteral("@19||402|(1) Pracovní poměr|1000||0|0|0|1100000|0||||1||#|#|");
    const QString vstup = m_folder.file("pracovnici.txt");
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, radky));
    m_zpravy.clear();
    EXPECT_TRUE(doc().ImportDatFile(vstup));
    const QStringList log = vymenaLog(m_folder.file("pracovnici.log"));
    EXPECT_TRUE(log.contains(QStringLiteral(">>>OK:      \t") + radky.last()))
        << log.join(u'\n').toStdString();
    VymenaSpojeni db(databaze());
    QSqlQuery q =
        db.dotaz(QStringLiteral("SELECT ppracovnik_id FROM PRAC WHERE osobni_cislo LIKE '%402'"));
    ASSERT_TRUE(q.next());
    const qint32 novy = q.value(0).toInt();
    EXPECT_FALSE(q.next());
    // The file's 15 000 Kč, then its 11 000 Kč; 12 000 Kč went to Adam.
    EXPECT_EQ(ulozene(novy, 1000), (QList<qint32>{1500000, 1100000}));
    EXPECT_EQ(ulozene(m_pracovnici[0], 1000), (QList<qint32>{2000000, 1200000}));
}

// Two new employees of one file with one birth number: the second meets the first, whom the
// import has stored meanwhile, as a birth number the firm knows; skipped in the dialog, he is
// not stored, and his later records find nobody.
TEST_F(VymenaPracovnikuOknoTest, ASecondNewEmployeeOfTheFileWithTheFirstsBirthNumberIsADuplicate)
{
    QStringList radky = vymenaNovyPracovnik(QStringLiteral("401"), QStringLiteral("8505050004"),
                                            QStringLiteral("Dvořák"));
    const QStringList druhy = vymenaNovyPracovnik(
        QStringLiteral("402"), QStringLiteral("8505050004"), QStringLiteral("Dvořák"));
    radky << druhy[0] << druhy.last();
    const QString vstup = m_folder.file("pracovnici.txt");
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, radky));
    QList<QList<qint32>> nabidnuti;
    doc().SetDuplicitaDialog(
        [&](const CAoPracovnik& novy, const CAoAdresa*, const QList<qint32>& ids, qint32&) {
            EXPECT_EQ(novy.osobni_cislo, QStringLiteral("402"));
            nabidnuti << ids;
            return 2;
        });
    m_zpravy.clear();
    EXPECT_TRUE(doc().ImportDatFile(vstup));
    VymenaSpojeni db(databaze());
    QSqlQuery q = db.dotaz(QStringLiteral("SELECT osobni_cislo, ppracovnik_id FROM PRAC WHERE "
                                          "rodne_cislo = '8505050004'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("401"));
    EXPECT_EQ(nabidnuti, QList<QList<qint32>>{{q.value(1).toInt()}});
    EXPECT_FALSE(q.next());
    const QStringList log = vymenaLog(m_folder.file("pracovnici.log"));
    const QString chyba = QStringLiteral(">>>Error:   \t");
    const qsizetype prvni = log.indexOf(
        chyba + QStringLiteral("Pracovník s rodným číslem 8505050004 už ve firmě je; bez "
                               "potvrzení přidání k němu je záznam vynechán."));
    ASSERT_GE(prvni, 0) << log.join(u'\n').toStdString();
    EXPECT_EQ(log.mid(prvni + 1),
              (QStringList{chyba + druhy[0],
                           chyba + QStringLiteral("Pracovník s osobním číslem neexistuje (402)"),
                           chyba + druhy.last()}))
        << log.join(u'\n').toStdString();
}

// A firm in which two employees hold the personal number 101 (the clerk stored the second
// after the form's question).
class VymenaDvojeCisloTest : public VymenaPracovnikuOknoTest
{
protected:
    void doplnitFirmu(CDaoZulpasDataPrihlaseni&, CBoCasovyStav& stav) override
    {
        ASSERT_NO_FATAL_FAILURE(ulozitPracovnika(stav, QStringLiteral("101"),
                                                 QStringLiteral("Adamec"), QStringLiteral("Karel"),
                                                 QStringLiteral("7505050003")));
    }
};

// The master record of an employee warns that another employee holds his personal number
// exactly where one does: for the number two employees hold, whichever of them the record
// reaches (Adam by the number, Karel by his birth number from a new number the clerk attaches
// to him), each in an import of its own; not for a number only its employee holds, nor for a
// new employee's number that the file gives again after another employee.
TEST_F(VymenaDvojeCisloTest, AMasterRecordWarnsOfAnotherHolderOfItsPersonalNumber)
{
    const QStringList adam =
        vymenaNovyPracovnik(QStringLiteral("101"), QString::fromLatin1(kOsoby[0].rodneCislo),
                            QStringLiteral("Absolon"));
    const QStringList karel = vymenaNovyPracovnik(
        QStringLiteral("402"), QStringLiteral("7505050003"), QStringLiteral("Adamec"));
    const QStringList cyril = vymenaNovyPracovnik(
        QStringLiteral("103"), QString::fromLatin1(kOsoby[2].rodneCislo), QStringLiteral("Černý"));
    const QStringList novy = vymenaNovyPracovnik(
        QStringLiteral("401"), QStringLiteral("8505050004"), QStringLiteral("Dvořák"));
    const QString vstup = m_folder.file("pracovnici.txt");
    doc().SetDuplicitaDialog(
        [&](const CAoPracovnik&, const CAoAdresa*, const QList<qint32>& ids, qint32& vybrany) {
            EXPECT_EQ(ids, QList<qint32>{m_pracovnici[3]});
            vybrany = m_pracovnici[3];
            return 7;
        });
    const QString varovani = QStringLiteral(">>>Warning: \t");
    const QString jiny = varovani + QStringLiteral("Pozor, pracovník s tímto osobním číslem již "
                                                   "existuje! Přesto uložit?");
    const QString ok = QStringLiteral(">>>OK:      \t");

    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, {novy[0], cyril[0], adam[0], novy[0]}));
    EXPECT_TRUE(doc().ImportDatFile(vstup));
    QStringList log = vymenaLog(m_folder.file("pracovnici.log"));
    // A new employee of a lone master record is logged as stopped at his pay-out's step.
    const QString preruseno =
        QStringLiteral(">>>Error:   \tVložení dat pracovníka bylo přerušeno ve stavu: (2)");
    EXPECT_EQ(log, (QStringList{ok + novy[0], preruseno, ok + cyril[0], jiny, varovani + adam[0],
                                ok + novy[0]}))
        << log.join(u'\n').toStdString();

    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, {karel[0]}));
    EXPECT_TRUE(doc().ImportDatFile(vstup));
    log = vymenaLog(m_folder.file("pracovnici.log"));
    EXPECT_EQ(log, (QStringList{varovani + QStringLiteral("Záznam přidán k pracovníkovi Adamec "
                                                          "Karel (101) se stejným rodným číslem."),
                                jiny, varovani + karel[0]}))
        << log.join(u'\n').toStdString();
    VymenaSpojeni db(databaze());
    QSqlQuery q = db.dotaz(QStringLiteral("SELECT count(*) FROM PRAC WHERE osobni_cislo = '401'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

// A personal number longer than its column is stored cut to the column: a later new employee
// of the file under the cut number is warned of the one stored under it, as is one of a birth
// number that the cut makes the stored one's.
TEST_F(VymenaPracovnikuOknoTest, ANumberStoredCutToItsColumnIsAnotherHoldersNumber)
{
    const QStringList dlouhy = vymenaNovyPracovnik(
        QStringLiteral("1234567890123"), QStringLiteral("8505050004"), QStringLiteral("Dvořák"));
    const QStringList kratky = vymenaNovyPracovnik(
        QStringLiteral("123456789012"), QStringLiteral("8707070009"), QStringLiteral("Eliáš"));
    const QString vstup = m_folder.file("pracovnici.txt");
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, {dlouhy[0], kratky[0]}));
    EXPECT_TRUE(doc().ImportDatFile(vstup));
    const QStringList log = vymenaLog(m_folder.file("pracovnici.log"));
    const QString varovani = QStringLiteral(">>>Warning: \t");
    // Each new employee of a lone master record is logged as stopped at his pay-out's step.
    const QString preruseno =
        QStringLiteral(">>>Error:   \tVložení dat pracovníka bylo přerušeno ve stavu: (2)");
    EXPECT_EQ(log, (QStringList{QStringLiteral(">>>OK:      \t") + dlouhy[0], preruseno,
                                varovani + QStringLiteral("Pozor, pracovník s tímto osobním "
                                                          "číslem již existuje! Přesto uložit?"),
                                varovani + kratky[0], preruseno}))
        << log.join(u'\n').toStdString();
    VymenaSpojeni db(databaze());
    QSqlQuery q =
        db.dotaz(QStringLiteral("SELECT count(*) FROM PRAC WHERE osobni_cislo = '123456789012'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
}

// Another system's file writes its texts as they are: a backslash in a note (a folder of the
// employee's contract) reaches the person's note unchanged.
TEST_F(VymenaPracovnikuOknoTest, ABackslashInAnotherSystemsTextIsImportedAsItStands)
{
    QStringList radky = vymenaNovyPracovnik(QStringLiteral("403"), QStringLiteral("8505050004"),
                                            QStringLiteral("Dvořák"));
    radky << QStringLiteral("@4||403|Smlouva C:\\Smlouvy\\2010\\403.pdf|");
    const QString vstup = m_folder.file("pracovnici.txt");
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, radky));
    EXPECT_TRUE(doc().ImportDatFile(vstup));
    VymenaSpojeni db(databaze());
    QSqlQuery q = db.dotaz(QStringLiteral(
        "SELECT o.poznamka FROM OSDATA o JOIN PRAC r ON r.ppracovnik_id = o.pracovnik_id WHERE "
        "r.osobni_cislo LIKE '%403'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Smlouva C:\\Smlouvy\\2010\\403.pdf"));
}

// A relation named "$" (the employee's current one) takes the record's data only when the clerk
// ticks "Kombinovat údaje pracovních poměrů"; otherwise a relation of its own time, which
// overlaps none of the employee's, is a new relation beside them. Each case returns Absolon's
// relations as "start year-end year" in their order.
class VymenaSoucasnyPomerTest : public VymenaPracovnikuOknoTest
{
protected:
    QString importovatSoucasnyPomer(bool kombinovat, const QString& klic = QStringLiteral("$"))
    {
        const QString vstup = m_folder.file("pracovnici.txt");
        vymenaZapsat(vstup, {QStringLiteral("@17||101|%2| 1. 1.%1|31.12.%1|1|1|1|1|0|0|#|||#|0|0|"
                                            "|0|0|||||||40|0|0|40|0|0|0|1|")
                                 .arg(m_rok - 2)
                                 .arg(klic)});
        importovatSDuplicitou(
            vstup,
            [kombinovat](CUiArchivImportPsh& sheet) {
                if (kombinovat)
                    QTest::mouseClick(qobject_cast<QCheckBox*>(
                                          GetDlgItem(&sheet, CUiArchivImport2Ppg::kIdVolba3)),
                                      Qt::LeftButton);
            },
            [](CUiKDuplprDlg&) {});
        VymenaSpojeni db(databaze());
        QSqlQuery q = db.dotaz(QStringLiteral(
            "SELECT group_concat(strftime('%Y', p.praczac) || '-' || "
            "ifnull(strftime('%Y', p.prackon), ''), ', ') FROM (SELECT * FROM PPOMER ORDER BY "
            "cislo_pp) p JOIN PRAC r ON r.ppracovnik_id = p.pracovnik_id WHERE r.osobni_cislo = "
            "'101'"));
        return q.next() ? q.value(0).toString() : QString();
    }
};

TEST_F(VymenaSoucasnyPomerTest, WithoutCombiningTheRecordIsANewRelation)
{
    EXPECT_EQ(importovatSoucasnyPomer(false), QStringLiteral("2010-, 2008-2008"))
        << vymenaLog(m_folder.file("pracovnici.log")).join(u'\n').toStdString();
}

TEST_F(VymenaSoucasnyPomerTest, CombiningTheCurrentRelationTakesTheRecord)
{
    EXPECT_EQ(importovatSoucasnyPomer(true), QStringLiteral("2008-2008"))
        << vymenaLog(m_folder.file("pracovnici.log")).join(u'\n').toStdString();
}

// A relation named by its dates is the current one as "$" is.
TEST_F(VymenaSoucasnyPomerTest, ARelationNamedByItsDatesCombinesAsTheCurrentOne)
{
    EXPECT_EQ(importovatSoucasnyPomer(true, QStringLiteral("/20080101/20081231")),
              QStringLiteral("2008-2008"))
        << vymenaLog(m_folder.file("pracovnici.log")).join(u'\n').toStdString();
}

// A note for a cash deduction the employee has not got is passed over: the log names only the
// records that did something.
TEST_F(VymenaPracovnikuOknoTest, ANoteForACashDeductionTheEmployeeHasNotGotLeavesNoLogLine)
{
    const QString vstup = m_folder.file("pracovnici.txt");
    const QStringList radky{
        QStringLiteral("@19||101|(1) Pracovní poměr|1000||0|0|0|1500000|0||||1||#|#|"),
        QStringLiteral("@23||101|5300||1000|10000|||||||||||||||||||Půjčka|")};
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, radky));
    m_zpravy.clear();
    EXPECT_TRUE(doc().ImportDatFile(vstup));
    EXPECT_EQ(vymenaLog(m_folder.file("pracovnici.log")),
              QStringList{QStringLiteral(">>>OK:      \t") + radky[0]});
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
}

// The recompute the clerk agrees to after an import settles the import marks of the personal
// numbers of every employee of the firm: the new employee's "#N401" becomes "401", and so does
// Černý's "#K103", left by an earlier import whose recompute was declined, although this file
// has nothing of his.
TEST_F(VymenaPracovnikuOknoTest, TheRecomputeSettlesTheMarksOfEveryEmployee)
{
    ASSERT_EQ(stroj().OpenPracovnik(m_pracovnici[2]), 0);
    stroj().m_pracovnik.osobni_cislo = QStringLiteral("#K103");
    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj().SavePracovnik());
    stroj().ClosePracovnik();

    const QString vstup = m_folder.file("pracovnici.txt");
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, vymenaNovyPracovnik(QStringLiteral("#N401"),
                                                                    QStringLiteral("7504150005"),
                                                                    QStringLiteral("Bartoš"))));
    m_ruce->zpravy.clear();
    EXPECT_TRUE(doc().ImportDatFile(vstup));
    // The offer to recompute, answered Yes.
    EXPECT_TRUE(m_ruce->zpravy.join(u'|').contains(QStringLiteral("přepočet všech záznamů")))
        << m_ruce->zpravy.join(u'|').toStdString();

    VymenaSpojeni db(databaze());
    QSqlQuery q = db.dotaz(QStringLiteral("SELECT prijmeni || ':' || osobni_cislo FROM PRAC "
                                          "WHERE firma_id = %1 ORDER BY prijmeni")
                               .arg(m_firma));
    QStringList cisla;
    while (q.next())
        cisla << q.value(0).toString();
    EXPECT_EQ(cisla, (QStringList{QStringLiteral("Absolon:101"), QStringLiteral("Bartoš:401"),
                                  QStringLiteral("Bílý:102"), QStringLiteral("Černý:103")}));
}

// The exchange files hold every employee's birth number and accounts, the import's log the
// records it refused: under the usual umask each is its owner's alone. A link planted under the
// employee file's or the log's name, one that leads nowhere or to a file of the clerk's, stops
// the command with its message: the link stays, what it leads to is neither changed nor made,
// and the firm file is not written without its employees.
TEST_F(VymenaPracovnikuOknoTest, ExchangeFilesAndTheImportLogAreTheOwnersAloneAndNoLinkIsFollowed)
{
    const UmaskScope umask;
    const QString slozka = m_folder.file("archiv");
    ASSERT_NO_FATAL_FAILURE(exportovat(slozka));
    EXPECT_EQ(fileMode(souborPracovniku(slozka)), 0600);
    EXPECT_EQ(fileMode(souborFirmy(slozka)), 0600);
    const QString vstup = m_folder.file("pracovnici.txt");
    ASSERT_NO_FATAL_FAILURE(vymenaZapsat(vstup, {QStringLiteral("@29||201|x|")}));
    EXPECT_TRUE(doc().ImportDatFile(vstup));
    EXPECT_EQ(fileMode(m_folder.file("pracovnici.log")), 0600);

    const auto odkaz = [](const QString& soubor) -> QString {
        return QStringLiteral("Soubor ") + QDir::toNativeSeparators(soubor) +
               QStringLiteral(" je symbolický odkaz; nelze jej přepsat.");
    };
    for (const bool cilExistuje : {false, true}) {
        SCOPED_TRACE(cilExistuje ? "link to the clerk's file" : "dangling link");
        const QString dalsi = m_folder.file(cilExistuje ? "archiv-b" : "archiv-a");
        ASSERT_TRUE(QDir().mkpath(dalsi));
        const QString cizi = QDir(dalsi).filePath(QStringLiteral("vlastni.txt"));
        if (cilExistuje) {
            ASSERT_NO_FATAL_FAILURE(vymenaZapsat(cizi, {QStringLiteral("vlastni")}));
        }
        ASSERT_TRUE(QFile::link(cizi, souborPracovniku(dalsi)));
        doc().GetRegData()->SetDatabaseArchiv(dalsi);
        m_zpravy.clear();
        zvolit(CZulpas40Doc::kPrikazExportPracovniku);
        vyckat([&] { return !m_zpravy.isEmpty(); }, 15000);
        EXPECT_EQ(m_zpravy, QStringList{odkaz(souborPracovniku(dalsi))});
        EXPECT_TRUE(QFileInfo(souborPracovniku(dalsi)).isSymLink());
        EXPECT_FALSE(nameTaken(souborFirmy(dalsi)));
        EXPECT_EQ(QFileInfo::exists(cizi), cilExistuje);
        if (cilExistuje) {
            EXPECT_EQ(readFile(cizi), "vlastni\r\n");
        }

        // The import's log beside its input.
        const QString log = QDir(dalsi).filePath(QStringLiteral("pracovnici.log"));
        const QString dalsiVstup = QDir(dalsi).filePath(QStringLiteral("pracovnici.txt"));
        ASSERT_TRUE(QFile::copy(vstup, dalsiVstup));
        ASSERT_TRUE(QFile::link(cizi, log));
        m_zpravy.clear();
        EXPECT_FALSE(doc().ImportDatFile(dalsiVstup));
        EXPECT_EQ(m_zpravy, QStringList{odkaz(log)});
        EXPECT_TRUE(QFileInfo(log).isSymLink());
        EXPECT_EQ(QFileInfo::exists(cizi), cilExistuje);
        if (cilExistuje) {
            EXPECT_EQ(readFile(cizi), "vlastni\r\n");
        }
    }
}

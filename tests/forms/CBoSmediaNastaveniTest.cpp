// The settings file of a collecting medium: its records, the reading of each record kind, and
// an import that names other accounts and another folder, refused and then confirmed.

#include "forms/CBoSmediaNastaveni.h"

#include "MediaFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"
#include "forms/CBoKSmediaWiz.h"
#include "platform/CodePage.h"
#include "support/KontextTestu.h"
#include "support/TempFolder.h"
#include "tests/app/ZaznamPrubehu.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A progress that tells when it was closed.
class SmNastPrubeh : public ZaznamPrubehu
{
public:
    SmNastPrubeh(QStringList& zaznam, bool& zavreno) : ZaznamPrubehu(zaznam), m_zavreno(zavreno) {}
    ~SmNastPrubeh() override { m_zavreno = true; }

private:
    bool& m_zavreno;
};

class SmediaNastaveniTest : public SmediaFirmaTest
{
protected:
    static QString zaznam250(const QString& konec)
    {
        return QStringLiteral("@250||SPORITELNA|/tmp/cs|CS|TXT|123|Firma||1|1|0|1|0|0|1|0|0|||"
                              "2000145399|0800||||0||||||0|0|0") +
               konec;
    }

    QString soubor(const QStringList& radky)
    {
        const QString cesta = slozka.file(QStringLiteral("IMPORT.TXT"));
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            platform::encode(QString(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")),
                             platform::CodePage::Windows1250));
        return cesta;
    }

    TempFolder slozka;
};

TEST_F(SmediaNastaveniTest, TheExportShowsEachRecordAndAFeeRowAsPoplatek)
{
    CBoKSmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    platny(wiz);
    wiz.m_poplatky.Insert(CAoPoplatek(5000, 0, 250, 0, InitDatum(2008, 1, 1), InitDatumNull()));
    QStringList zaznam;
    ZaznamPrubehu prubeh(zaznam);
    ASSERT_TRUE(
        CBoSmediaNastaveni::Export(wiz, slozka.file(QStringLiteral("EXPORT.TXT")), &prubeh));
    // A medium not saved yet has no stored items or rules: its record and its fee row.
    EXPECT_EQ(zaznam, QStringList({"range 0 2", "msg SPORITELNA", "step", "msg Poplatek", "step"}));
}

TEST_F(SmediaNastaveniTest, TheSettingsRecordCarriesTheFormsValuesInFieldOrder)
{
    CBoKSmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    platny(wiz);
    wiz.m_poplatky.Insert(CAoPoplatek(5000, 0, 250, 0, InitDatum(2008, 1, 1), InitDatumNull()));
    CBoSmediaNastaveni::Obsah obsah;
    obsah.filtry.Insert(
        CAoFiltrMedia(0, 0, 3, "12  ", "V", "K", "S", "Filtr", "0100", 0, 0, 0, 0, 0, 0, 0));
    const QStringList z = CBoSmediaNastaveni::Zaznamy(wiz, obsah);
    ASSERT_EQ(z.size(), 3);
    // Fields 2-35: name, folder, text 1, extension, client number and name, phone, kind 1,
    // hand-over 1/0, transaction 1/0, due 0, created at settlement 1/0/0, codes, the
    // collecting account with its symbols, fees 0, the fee account, interval 0 0 0,
    // transfer 1/0.
    EXPECT_EQ(z[0], zaznam250(QStringLiteral("|1|0|")));
    // Key 1, way 3, blanks of the pattern as "#".
    EXPECT_EQ(z[1], "@254||Filtr|1|3|0100|12##|K|V|S|");
    // The date in the program's form "%2.0f.%2.0f.%4.0f": " 1. 1.2008".
    EXPECT_EQ(z[2], "@255||5000|250|0| 1. 1.2008||");
}

TEST_F(SmediaNastaveniTest, EachRecordKindIsReadOrRefusedByItsFieldCount)
{
    struct Pripad
    {
        const char* popis;
        QString radek;
        int kod;
        int rozdil;
    };
    const Pripad pripady[] = {
        {"34 fields keep the transfer", zaznam250(QStringLiteral("|")), 0, 0},
        {"36 fields set it", zaznam250(QStringLiteral("|6|2|")), 0, 0},
        {"35 fields", zaznam250(QStringLiteral("|6|")), 15474, -1},
        {"33 fields", QStringLiteral("@250||A|B|") + QString(29, u'|'), 15474, -1},
        // The due day has 8 bits: 300 and -3 cannot be held.
        {"due 300", QStringLiteral("@250||A|B|C|D|E|F||1|1|0|1|0|300|1|0|0|||||||||||||||0|0|0|"),
         15593, 0},
        {"due -3", QStringLiteral("@250||A|B|C|D|E|F||1|1|0|1|0|-3|1|0|0|||||||||||||||0|0|0|"),
         15593, 0},
        {"filter with 11 fields", QStringLiteral("@254||F|1|3|0100|1|K|V|S|x|"), 15474, 1},
        {"fee with 8 fields", QStringLiteral("@255||5000|250|0|01.01.2008|||"), 15474, 1},
        // A validity date that gives no date is refused, not stored as 1 January 1900.
        {"fee from x", QStringLiteral("@255||5000|250|0|x||"), 16984, 0},
        {"fee to zeros", QStringLiteral("@255||5000|250|0|01.01.2008|00000000|"), 16984, 0},
        {"unknown record", QStringLiteral("@224||x|"), 15475, 0},
    };
    for (const Pripad& p : pripady) {
        CBoKSmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.m_prevod = 3;
        CBoSmediaNastaveni::Obsah obsah;
        int rozdil = 0;
        EXPECT_EQ(CBoSmediaNastaveni::CtiRadek(p.radek, wiz, obsah, rozdil), p.kod) << p.popis;
        EXPECT_EQ(rozdil, p.rozdil) << p.popis;
    }
    CBoKSmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.m_prevod = 3;
    CBoSmediaNastaveni::Obsah obsah;
    int rozdil = 0;
    ASSERT_EQ(CBoSmediaNastaveni::CtiRadek(zaznam250(QStringLiteral("|")), wiz, obsah, rozdil), 0);
    EXPECT_EQ(wiz.m_prevod, 3);
    EXPECT_EQ(wiz.GetUcet(CBoKSmediaWiz::kSberny).ucet, "2000145399");
    ASSERT_EQ(CBoSmediaNastaveni::CtiRadek(zaznam250(QStringLiteral("|6|2|")), wiz, obsah, rozdil),
              0);
    EXPECT_EQ(wiz.m_prevod, 6);
    EXPECT_EQ(wiz.m_dnyPrevodu, 2);
    ASSERT_EQ(CBoSmediaNastaveni::CtiRadek(QStringLiteral("@254||F|4|3|0100|1##2|K|V|S|"), wiz,
                                           obsah, rozdil),
              0);
    EXPECT_EQ(obsah.filtry.begin()->cislo_uctu, "1  2");
    EXPECT_EQ(obsah.filtry.begin()->cislo, 4);
    // Two fee rows of the same start and amount: the first stays.
    for (const char* r : {"@255||5000|250|0|20080101||", "@255||5000|999|0|01.01.2008||"})
        ASSERT_EQ(CBoSmediaNastaveni::CtiRadek(QString::fromLatin1(r), wiz, obsah, rozdil), 0);
    ASSERT_EQ(wiz.m_poplatky.GetCount(), 1u);
    EXPECT_EQ(wiz.m_poplatky.begin()->sazba, 250);
}

TEST_F(SmediaNastaveniTest, AnImportIsSavedOnlyWhenItsAccountAndFolderChangesAreConfirmed)
{
    CBoKSmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    platny(wiz);
    wiz.m_poplatky.Insert(CAoPoplatek(5000, 0, 250, 0, InitDatum(2008, 1, 1), InitDatumNull()));
    ASSERT_EQ(wiz.Save(0), 0);
    const qint32 id = wiz.m_medium.smedium_id;
    {
        CDaoMediaStore store(DataCelek(data));
        data.GetTransScope().AddTransRef();
        CAoFiltrMedia(0, id, 3, {}, {}, {}, {}, "Stary", "1", 0, 0, 0, 0, 0, 0, 0)
            .DbInsert(store, id);
        data.GetTransScope().CommitTrans();
    }
    // Another collecting account (123457/0100: weighted sum 77 = 7 x 11), a folder that
    // tries to leave the archive, one body item and one fee row.
    const QString cesta = soubor(
        {QStringLiteral("@250||SPORITELNA|C:\\..\\JINDE\\..\\VEN|CS|TXT|123|Firma||1|1|0|1|0|0|1|"
                        "0|0|||123457|0100||||0||||||0|0|0|"),
         QStringLiteral("@252||Castka|1|9#9|1|2|100|0|10|10|1|"),
         QStringLiteral("@255||7000|300|0|01.01.2009||")});
    const QString archiv = slozka.path();
    const QStringList pred = rows(QStringLiteral("SELECT b.ucet, s.smedium_id FROM SBERNE_MEDIUM s "
                                                 "JOIN BANK_SPOJ b ON b.bspoj_id = "
                                                 "s.bezny_bkspoj_id"));

    QString zmeny;
    int chyba = -1;
    QStringList prubeh;
    bool zavreno = false;
    bool zavrenoPredOtazkou = false;
    EXPECT_EQ(CBoSmediaNastaveni::Import(
                  cesta, wiz, archiv,
                  [&](const QString& text) {
                      zmeny = text;
                      zavrenoPredOtazkou = zavreno;
                      return false;
                  },
                  chyba, std::make_unique<SmNastPrubeh>(prubeh, zavreno)),
              CBoSmediaNastaveni::Vysledek::Odmitnuto);
    // Four lines (the empty end counted): each record named, the fee row by its validity
    // date; the window is closed before the clerk is asked.
    EXPECT_EQ(prubeh, QStringList({"range 0 4", QStringLiteral("msg Importuje se - SPORITELNA"),
                                   "step", "msg Importuje se - Castka", "step",
                                   "msg Importuje se - 01.01.2009", "step", "step"}));
    EXPECT_TRUE(zavrenoPredOtazkou);
    EXPECT_EQ(chyba, 0);
    EXPECT_TRUE(zmeny.contains(QStringLiteral("Sběrný účet: 2000145399/0800 → 123457/0100")))
        << zmeny.toStdString();
    const QString slozkaImportu = QDir(archiv).filePath(QStringLiteral("JINDE/VEN"));
    EXPECT_TRUE(zmeny.contains(slozkaImportu)) << zmeny.toStdString();
    // Refused: the medium and its rows are as they were, in the form and in the database.
    EXPECT_EQ(wiz.GetUcet(CBoKSmediaWiz::kSberny).ucet, "2000145399");
    EXPECT_EQ(wiz.m_medium.exp_cesta, "/tmp/cs");
    EXPECT_EQ(wiz.m_poplatky.GetCount(), 1u);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT b.ucet, s.smedium_id FROM SBERNE_MEDIUM s JOIN BANK_SPOJ b "
                            "ON b.bspoj_id = s.bezny_bkspoj_id")),
        pred);
    EXPECT_EQ(count("FILTR_MEDIA"), 1);

    EXPECT_EQ(CBoSmediaNastaveni::Import(
                  cesta, wiz, archiv, [](const QString&) { return true; }, chyba),
              CBoSmediaNastaveni::Vysledek::Ulozeno);
    EXPECT_EQ(rows(QStringLiteral("SELECT b.ucet, b.ustav FROM SBERNE_MEDIUM s JOIN BANK_SPOJ b "
                                  "ON b.bspoj_id = s.bezny_bkspoj_id")),
              QStringList{"123457|0100"});
    EXPECT_EQ(wiz.m_medium.exp_cesta, slozkaImportu);
    // The file's layout, filters (none) and fee rows replace the stored ones.
    EXPECT_EQ(rows(QStringLiteral("SELECT skupina, poradi, nadpis, format_str FROM DETAIL_MEDIA "
                                  "WHERE smedium_id = %1")
                       .arg(id)),
              QStringList{"2|1|Castka|9 9"});
    EXPECT_EQ(count("FILTR_MEDIA"), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT castka_do, sazba FROM POPLATKY")),
              QStringList{"7000|300"});
}

} // namespace

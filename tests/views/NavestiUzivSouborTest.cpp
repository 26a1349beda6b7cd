#include "views/NavestiUzivSoubor.h"

#include "KonfFixture.h"
#include "db/CDaoFiltryNavestiCil.h"
#include "forms/CUiKNavestiUzivFrm.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "support/ModalAnswers.h"
#include "support/PsaniDoPole.h"
#include "ui/CUiMsgFileDlg.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"
#include "views/CUiImportUzivNavDlg.h"
#include "views/SeznamImport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

namespace {

class NavestiSouborTest : public KonfTest
{
protected:
    qint16 navesti(const QString& nazev, const QString& poznamka = {}, bool dolni = false)
    {
        qint16 kod = 0;
        Ulozit([&] { kod = data.InsertNavestiUziv(kFirma, nazev, poznamka, dolni); });
        EXPECT_NE(kod, 0);
        return kod;
    }

    // A filter item of the label: a component range, or with `odkaz` a reference.
    void filtr(qint16 kod, quint8 poradi, qint16 polozka, quint8 typ = 1)
    {
        CDaoFiltrNavestiPolozka p;
        p.kod_navesti = kod;
        p.poradi = poradi;
        p.typ_filtru = typ;
        p.kod_polozky = polozka;
        p.kod_begin = 1000;
        p.kod_end = 1099;
        p.sazba_pr = 150;
        Ulozit([&] { data.InsertNavestiFiltr(kFirma, p); });
    }

    // The stored labels as "name(filter type:item,...)" ordered by name, references by name.
    QString ulozene()
    {
        return Value(QStringLiteral(
                         "SELECT group_concat(t, ';') FROM (SELECT n.nazev || '(' || "
                         "coalesce((SELECT group_concat(f.typ_filtru || ':' || CASE WHEN "
                         "f.typ_filtru IN (3, 103) THEN (SELECT r.nazev FROM NAVESTI_UZIV r "
                         "WHERE r.firma_id = f.firma_id AND r.kod_navesti = f.kod_polozky) ELSE "
                         "f.kod_polozky || '/' || f.kod_begin || '-' || f.kod_end || '/' || "
                         "f.sazba_pr END, ',') FROM NAVESTI_FILTR f WHERE f.firma_id = "
                         "n.firma_id AND f.kod_navesti = n.kod_navesti), '') || ')' AS t FROM "
                         "NAVESTI_UZIV n WHERE n.firma_id = %1 ORDER BY n.nazev)")
                         .arg(kFirma))
            .toString();
    }

    // The clerk takes the automatic assignment (Yes), then reads the message that follows.
    static void anoAZprava(ModalAnswers& odpovedi, QString& zprava,
                           QMessageBox::Icon* ikona = nullptr)
    {
        odpovedi
            .then([](QWidget* okno) {
                auto* box = qobject_cast<QMessageBox*>(okno);
                ASSERT_NE(box, nullptr);
                box->button(QMessageBox::Yes)->click();
            })
            .then([&zprava, ikona](QWidget* okno) {
                auto* box = qobject_cast<QMessageBox*>(okno);
                ASSERT_NE(box, nullptr);
                zprava = box->text();
                if (ikona)
                    *ikona = box->icon();
                box->accept();
            });
    }

    SeznamImportVysledek nacist(const QString& text, CBoNavestiUzivImport& import)
    {
        return ImportovatSeznam(soubor(QStringLiteral("UZIV_NAV_1.TXT"),
                                       platform::encode(text, platform::CodePage::Windows1250)),
                                import, true);
    }
};

TEST_F(NavestiSouborTest, LabelsAreWrittenOnceWithTheLabelsTheyReferTo)
{
    const qint16 spolecne = navesti(QStringLiteral("Společné"), QStringLiteral("první\r\ndruhý"));
    const qint16 dolni = navesti(QStringLiteral("Dolní"), {}, true);
    ASSERT_LT(dolni, 2000);
    const qint16 a = navesti(QStringLiteral("A|B"));
    const qint16 b = navesti(QStringLiteral("B"));
    filtr(a, 1, spolecne, 3);
    filtr(a, 2, 1100);
    filtr(b, 1, spolecne, 103);
    filtr(spolecne, 1, dolni, 3);

    const QString text = FormatNavestiExport(data, kFirma, {a, b});
    const QStringList radky = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A after the label it names and the one that one names (deepest first), then B, whose
    // referred label is already written; each label once. The separator in a name is escaped,
    // the note's two lines are joined.
    const QStringList ocekavane = {"@290||Dolní||",
                                   "@280||Společné|prvnídruhý|",
                                   "@282||1|3|0|0|0|150|0|Dolní|1000|1099|",
                                   "@280||A\\|B||",
                                   "@282||2|1|0|0|0|150|0|1100|1000|1099|",
                                   "@282||1|3|0|0|0|150|0|Společné|1000|1099|",
                                   "@280||B||",
                                   "@282||1|103|0|0|0|150|0|Společné|1000|1099|"};
    EXPECT_EQ(radky, ocekavane);
    EXPECT_TRUE(
        NavestiSouborCesta(QStringLiteral("/a"), QDateTime(QDate(2026, 12, 17), QTime(9, 5, 7)))
            .endsWith(QStringLiteral("/a/UZIV_NAV_20261217090507.TXT")));
}

// Every referred label stands before the labels that refer to it: A, B, C for A -> B -> C
// is written C, B, A; with A -> C, A -> B and B -> C the label C comes once, at the depth of
// B's reference (level 2), before B (level 1) and A (level 0). References that close a cycle
// end at the label met again.
TEST_F(NavestiSouborTest, ReferredLabelsStandBeforeTheLabelsThatReferToThem)
{
    const auto nazvy = [this](const std::vector<qint16>& kody) {
        QStringList vety;
        for (const QString& radek :
             FormatNavestiExport(data, kFirma, kody).split(QStringLiteral("\r\n")))
            if (radek.startsWith(QStringLiteral("@280")))
                vety << radek.section(u'|', 2, 2);
        return vety;
    };
    const qint16 a = navesti(QStringLiteral("A"));
    const qint16 b = navesti(QStringLiteral("B"));
    const qint16 c = navesti(QStringLiteral("C"));
    filtr(a, 1, b, 3);
    filtr(b, 1, c, 3);
    EXPECT_EQ(nazvy({a}), QStringList({"C", "B", "A"}));
    filtr(a, 2, c, 103);
    EXPECT_EQ(nazvy({a}), QStringList({"C", "B", "A"}));
    // C is known by the time B names it, B by the time A does: the file reads back whole.
    EXPECT_EQ(nazvy({b, a}), QStringList({"C", "B", "A"}));
    const qint16 d = navesti(QStringLiteral("D"));
    filtr(c, 1, d, 3);
    filtr(d, 1, b, 3);
    // A cycle has no order; the export ends and writes each label once, A last.
    QStringList cyklus = nazvy({a});
    ASSERT_EQ(cyklus.size(), 4);
    EXPECT_EQ(cyklus.back(), "A");
    cyklus.sort();
    EXPECT_EQ(cyklus, QStringList({"A", "B", "C", "D"}));
}

// A reference to a label that is no longer there: the referred label is written without a
// name, note or items at its level, and the referring item names nobody.
TEST_F(NavestiSouborTest, AReferenceToAMissingLabelIsWrittenAsALabelWithoutAName)
{
    const qint16 a = navesti(QStringLiteral("A"));
    filtr(a, 1, 2999, 3);
    const QStringList radky =
        FormatNavestiExport(data, kFirma, {a}).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(radky, QStringList({"@280||||", "@280||A||", "@282||1|3|0|0|0|150|0||1000|1099|"}));
}

// A note is written on its label's line without its line breaks, its lines joined as they
// stand; a "|" or a backslash beside them keeps its escape, so that the label reads back whole
// with the note as written, and the note stored from the file is written again the same.
TEST_F(NavestiSouborTest, ANotesLineBreaksAreDroppedAndItsSeparatorsReadBack)
{
    struct Pripad
    {
        QString ulozena;
        QString radek;    // the label's line in the file, by hand
        QString prectena; // the note read back
        QString znovu;    // the line of the note stored from the file
    };
    const QString spojene = QStringLiteral("@280||N|první\\|druhý|");
    const Pripad pripady[] = {
        {QStringLiteral("první\r\n|druhý"), spojene, QStringLiteral("první|druhý"), spojene},
        {QStringLiteral("první|\ndruhý"), spojene, QStringLiteral("první|druhý"), spojene},
        // backslash, line break, separator: the backslash and the separator, each escaped.
        {QStringLiteral("\\\r\n|"), QStringLiteral("@280||N|\\\\\\||"), QStringLiteral("\\|"),
         QStringLiteral("@280||N|\\\\\\||")},
        {QStringLiteral("konec\r\n"), QStringLiteral("@280||N|konec|"), QStringLiteral("konec"),
         QStringLiteral("@280||N|konec|")},
        // What a line break kept apart from the field's edge is trimmed when read, as every
        // field is.
        {QStringLiteral("\n začátek"), QStringLiteral("@280||N| začátek|"),
         QStringLiteral("začátek"), QStringLiteral("@280||N|začátek|")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.ulozena.toStdString());
        const qint16 kod = navesti(QStringLiteral("N"), p.ulozena);
        const QString text = FormatNavestiExport(data, kFirma, {kod});
        EXPECT_EQ(text, p.radek + QStringLiteral("\r\n"));
        CBoNavestiUzivImport import(CBoFormKontext(casovyStav), [] { return true; });
        ASSERT_EQ(nacist(text, import).stav, SeznamImportVysledek::kHotovo);
        ASSERT_EQ(import.GetNavesti().size(), 1u);
        EXPECT_EQ(import.GetNavesti()[0].nazev, QStringLiteral("N"));
        EXPECT_EQ(import.GetNavesti()[0].poznamka, p.prectena);
        Ulozit([&] { import.Ulozit(data, kFirma, true, [](const QString&) { return true;
        });
    });
    QString ulozena;
    data.ReadNavestiUziv(kFirma, kod, nullptr, &ulozena);
    EXPECT_EQ(ulozena, p.prectena);
    EXPECT_EQ(FormatNavestiExport(data, kFirma, {kod}), p.znovu + QStringLiteral("\r\n"));
    Ulozit([&] { data.DeleteNavestiUziv(kFirma, kod); });
}
}

// A file of an earlier version of the program, which wrote a note's line breaks as "\r" and
// "\n", still reads: the note keeps its lines, a name's escaped separator and backslash are
// read as text.
TEST_F(NavestiSouborTest, AnOlderFileWithEscapedLineBreaksStillReads)
{
    const QString text = QStringLiteral("@280||Mzdy\\|A\\\\B|první\\r\\ndruhá|\r\n"
                                        "@282||1|1|0|0|0|5|0|1300|1|2|\r\n");
    CBoNavestiUzivImport import(CBoFormKontext(casovyStav), [] { return true; });
    ASSERT_EQ(nacist(text, import).stav, SeznamImportVysledek::kHotovo);
    ASSERT_EQ(import.GetNavesti().size(), 1u);
    EXPECT_EQ(import.GetNavesti()[0].nazev, QStringLiteral("Mzdy|A\\B"));
    EXPECT_EQ(import.GetNavesti()[0].poznamka, QStringLiteral("první\r\ndruhá"));
    Ulozit([&] { EXPECT_EQ(import.Ulozit(data, kFirma, false, {}), 1); });
    EXPECT_EQ(ulozene(), QStringLiteral("Mzdy|A\\B(1:1300/1-2/5)"));
}

// The clerk types a label in its form: a name with a "|" and a backslash, a note over two lines.
// The form's export writes it on one line, the note's lines joined, the "|" and the backslash
// escaped; once she has changed the note and saved it, the form's import of that file finds the
// label by its name and takes the file's note back into it.
TEST_F(NavestiSouborTest, ALabelTypedInTheFormGoesToItsFileOnOneLineAndComesBack)
{
    const CBoFormKontext kontext(casovyStav);
    CUiKNavestiUzivFrm view{kontext};
    QString soubor;
    view.SetSoubory(
        [&](qint16 kod) {
            soubor = ExportovatNavestiUziv(&view, kontext, slozka.path(), kod,
                                           NavestiSouborJmeno::Nazev);
        },
        [&](qint16 kod) { return ImportovatNavestiFormulare(&view, kontext, soubor, kod); });
    view.resize(640, 560);
    view.OnInitialUpdate();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* nazev = qobject_cast<QLineEdit*>(GetDlgItem(&view, CUiKNavestiUzivFrm::kIdNazev));
    auto* poznamka =
        qobject_cast<QPlainTextEdit*>(GetDlgItem(&view, CUiKNavestiUzivFrm::kIdPoznamka));
    ASSERT_TRUE(nazev && poznamka);
    QTest::mouseClick(nazev, Qt::LeftButton);
    PsatZnaky(nazev, QStringLiteral("Mzdy|A\\B"));
    QTest::mouseClick(poznamka->viewport(), Qt::LeftButton);
    PsatZnaky(poznamka, QStringLiteral("první"));
    QTest::keyClick(poznamka, Qt::Key_Return);
    PsatZnaky(poznamka, QStringLiteral("druhá"));

    ModalAnswers vyvoz;
    vyvoz.then([](QWidget* okno) {
        auto* dialog = dynamic_cast<CUiMsgFileDlg*>(okno);
        ASSERT_NE(dialog, nullptr);
        dialog->accept();
    });
    QTest::mouseClick(GetDlgItem(&view, CUiKNavestiUzivFrm::kIdExport), Qt::LeftButton);
    EXPECT_TRUE(vyvoz.allGiven());
    ASSERT_FALSE(soubor.isEmpty());
    const qint16 kod = view.GetKontroler().GetKod();
    ASSERT_NE(kod, 0);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Windows-1250: í is 0xED, á is 0xE1.
    EXPECT_EQ(f.readAll(), QByteArray("@280||Mzdy\\|A\\\\B|prvn\xED"
                                      "druh\xE1|\r\n"));
    f.close();

    poznamka->selectAll();
    QTest::keyClick(poznamka, Qt::Key_Delete);
    PsatZnaky(poznamka, QStringLiteral("jiná"));
    ASSERT_TRUE(view.ValidateAndSave());
    ModalAnswers dovoz;
    dovoz.then([](QWidget* okno) {
        auto* box = qobject_cast<QMessageBox*>(okno);
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(GetDlgItem(&view, CUiKNavestiUzivFrm::kIdImport), Qt::LeftButton);
    EXPECT_TRUE(dovoz.allGiven());
    EXPECT_EQ(Pocet(QStringLiteral("NAVESTI_UZIV")), 1);
    QString jmeno;
    QString ulozena;
    data.ReadNavestiUziv(kFirma, kod, &jmeno, &ulozena);
    EXPECT_EQ(jmeno, QStringLiteral("Mzdy|A\\B"));
    EXPECT_EQ(ulozena, QStringLiteral("prvnídruhá"));
    EXPECT_EQ(poznamka->toPlainText(), QStringLiteral("prvnídruhá"));
}

TEST_F(NavestiSouborTest, AnExportedFileRecreatesTheLabelsWithTheirReferences)
{
    const qint16 spolecne = navesti(QStringLiteral("Společné"));
    const qint16 a = navesti(QStringLiteral("A"));
    filtr(a, 1, spolecne, 3);
    filtr(spolecne, 1, 1200);
    const QString pred = ulozene();
    const QString text = FormatNavestiExport(data, kFirma, {a});
    Ulozit([&] {
        data.DeleteNavestiUziv(kFirma, a);
        data.DeleteNavestiUziv(kFirma, spolecne);
    });
    ASSERT_EQ(ulozene(), "");

    int otazky = 0;
    CBoNavestiUzivImport import(CBoFormKontext(casovyStav), [&otazky] { return ++otazky, true; });
    ASSERT_EQ(nacist(text, import).stav, SeznamImportVysledek::kHotovo);
    EXPECT_EQ(otazky, 1);
    int pridane = 0;
    Ulozit([&] { pridane = import.Ulozit(data, kFirma, false, {}); });
    EXPECT_EQ(pridane, 2);
    EXPECT_EQ(ulozene(), pred);
}

TEST_F(NavestiSouborTest, ExistingLabelsAreReplacedOnlyWithTheOptionAndConsent)
{
    const qint16 a = navesti(QStringLiteral("A"));
    filtr(a, 1, 1100);
    const QString text = QStringLiteral("@280|| A |nová|\r\n@282||1|1|0|0|0|5|0|1300|1|2|\r\n");
    {
        // Without the option an existing label keeps its filter.
        CBoNavestiUzivImport import(CBoFormKontext(casovyStav), [] { return true; });
        ASSERT_EQ(nacist(text, import).stav, SeznamImportVysledek::kHotovo);
        ASSERT_EQ(import.GetNavesti().size(), 1u);
        EXPECT_EQ(import.GetNavesti()[0].nazev, "A");
        Ulozit([&] { EXPECT_EQ(import.Ulozit(data, kFirma, false, {}), 0); });
        EXPECT_EQ(ulozene(), "A(1:1100/1000-1099/150)");
    }
    {
        // With the option and automatic matching the question decides.
        CBoNavestiUzivImport import(CBoFormKontext(casovyStav), [] { return true; });
        ASSERT_EQ(nacist(text, import).stav, SeznamImportVysledek::kHotovo);
        QStringList otazky;
        Ulozit([&] {
            import.Ulozit(data, kFirma, true, [&otazky](const QString& nazev) {
                otazky << nazev;
            return false;
        });
    });
    EXPECT_EQ(otazky, QStringList{"A"});
    EXPECT_EQ(ulozene(), "A(1:1100/1000-1099/150)");
    Ulozit([&] { import.Ulozit(data, kFirma, true, [](const QString&) { return true;
    });
});
EXPECT_EQ(ulozene(), "A(1:1300/1-2/5)");
}
}

// The import asks for the automatic assignment first, then shows its progress: the window
// over the firm, the label being read named in it (here while the clerk assigns it).
TEST_F(NavestiSouborTest, TheImportNamesEachLabelInItsProgressWindow)
{
    const QString cesta = soubor(
        QStringLiteral("UZIV_NAV_3.TXT"),
        platform::encode(QStringLiteral("@280||Odměny|roční|\r\n@282||1|1|0|0|0|5|0|1300|1|2|\r\n"),
                         platform::CodePage::Windows1250));
    const auto prubeh = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (QLabel* text = qobject_cast<QLabel*>(GetDlgItem(w, CZulpasProgDlg::kIdcMessage));
                text && w->isVisible())
                return std::pair{w->windowTitle(), text->text()};
        return std::pair{QString(), QString()};
    };
    std::pair<QString, QString> priOtazce;
    std::pair<QString, QString> priPrirazeni;
    ModalAnswers odpovedi;
    odpovedi
        .then([&](QWidget* okno) {
            priOtazce = prubeh();
            auto* box = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->text().startsWith(QStringLiteral("Přejete si provést import")));
            box->button(QMessageBox::No)->click();
        })
        .then([&](QWidget* okno) {
            // The clerk's assignment of the label: a new one under its own name.
            priPrirazeni = prubeh();
            QTest::keyClick(GetDlgItem(okno, CUiImportUzivNavDlg::kIdNazev), Qt::Key_Return);
        });
    EXPECT_EQ(ImportovatNavestiUziv(nullptr, CBoFormKontext(casovyStav), cesta, false), 1);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_TRUE(priOtazce.first.isEmpty());
    EXPECT_TRUE(priPrirazeni.first.startsWith(QStringLiteral("Import dat pracovníků do firmy")))
        << priPrirazeni.first.toStdString();
    EXPECT_EQ(priPrirazeni.second, QStringLiteral("Importuje se - Odměny"));
    EXPECT_EQ(ulozene(), QStringLiteral("Odměny(1:1300/1-2/5)"));
}

// The label form's import takes the file's note and filter into the form's own label only
// when the file ends with that label; the firm's other labels stay as they are, and the form
// is given the file's last label to show.
TEST_F(NavestiSouborTest, TheFormsImportRewritesOnlyTheFormsLabelWhenTheFileEndsWithIt)
{
    const qint16 b = navesti(QStringLiteral("B"), QStringLiteral("stará"));
    filtr(b, 1, 1100);
    const qint16 a = navesti(QStringLiteral("A"), QStringLiteral("stará"));
    filtr(a, 1, 1200);
    // B with another filter, then A with a filter of its own and a reference to B.
    const QString cesta =
        soubor(QStringLiteral("UZIV_NAV_4.TXT"),
               platform::encode(QStringLiteral("@280||B|jiná|\r\n@282||1|1|0|0|0|5|0|1300|1|2|\r\n"
                                               "@280||A|nová|\r\n@282||1|1|0|0|0|5|0|1400|1|2|\r\n"
                                               "@282||2|3|0|0|0|0|0|B|0|0|\r\n"),
                                platform::CodePage::Windows1250));
    const QString pred = QStringLiteral("A(1:1200/1000-1099/150);B(1:1100/1000-1099/150)");
    ASSERT_EQ(ulozene(), pred);
    const auto automaticky = [](QWidget* okno) {
        auto* box = qobject_cast<QMessageBox*>(okno);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().startsWith(QStringLiteral("Přejete si provést import")));
        box->button(QMessageBox::Yes)->click();
    };
    const auto poznamka = [this](qint16 kod) {
        return Value(QStringLiteral("SELECT poznamka FROM NAVESTI_UZIV WHERE firma_id = %1 AND "
                                    "kod_navesti = %2")
                         .arg(kFirma)
                         .arg(kod))
            .toString();
    };
    {
        // The form shows B, which the file does not end with: nothing is rewritten.
        ModalAnswers odpovedi;
        odpovedi.then(automaticky);
        EXPECT_EQ(ImportovatNavestiFormulare(nullptr, CBoFormKontext(casovyStav), cesta, b),
                  std::optional<qint16>(a));
        EXPECT_TRUE(odpovedi.allGiven());
        EXPECT_EQ(ulozene(), pred);
        EXPECT_EQ(poznamka(b), QStringLiteral("stará"));
    }
    {
        // The form shows A: A takes the file's note and exactly its filter, B stays.
        ModalAnswers odpovedi;
        odpovedi.then(automaticky);
        EXPECT_EQ(ImportovatNavestiFormulare(nullptr, CBoFormKontext(casovyStav), cesta, a),
                  std::optional<qint16>(a));
        EXPECT_TRUE(odpovedi.allGiven());
        EXPECT_EQ(ulozene(), QStringLiteral("A(1:1400/1-2/5,3:B);B(1:1100/1000-1099/150)"));
        EXPECT_EQ(poznamka(a), QStringLiteral("nová"));
        EXPECT_EQ(poznamka(b), QStringLiteral("stará"));
    }
    {
        // A label the firm has not got is added and is the one the form shows next.
        const QString nova = soubor(
            QStringLiteral("UZIV_NAV_5.TXT"),
            platform::encode(QStringLiteral("@280||C||\r\n"), platform::CodePage::Windows1250));
        ModalAnswers odpovedi;
        odpovedi.then(automaticky);
        const std::optional<qint16> c =
            ImportovatNavestiFormulare(nullptr, CBoFormKontext(casovyStav), nova, a);
        ASSERT_TRUE(c.has_value());
        EXPECT_GE(*c, 2000);
        EXPECT_NE(*c, a);
        EXPECT_NE(*c, b);
        EXPECT_EQ(ulozene(), QStringLiteral("A(1:1400/1-2/5,3:B);B(1:1100/1000-1099/150);C()"));
    }
}

TEST_F(NavestiSouborTest, AFaultyLineEndsTheReadingAndKeepsTheLabelsBeforeIt)
{
    CBoNavestiUzivImport import(CBoFormKontext(casovyStav), [] { return false; });
    const SeznamImportVysledek v =
        nacist(QStringLiteral("@280||P||\r\n@282||1|1|0|0|0|0|0|1000|1|\r\n@280||Q||\r\n"), import);
    EXPECT_EQ(v.stav, SeznamImportVysledek::kChybaRadku);
    QFile log(v.logCesta);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // 11 fields of the 12 a record 282 has: -1.
    EXPECT_TRUE(QString::fromLatin1(log.readAll()).contains(QStringLiteral("(-1)!")));
    ASSERT_EQ(import.GetNavesti().size(), 1u);
    Ulozit([&] { EXPECT_EQ(import.Ulozit(data, kFirma, false, {}), 1); });
    EXPECT_EQ(ulozene(), "P()");
}

// Both imports of the clerk, the list's and the label form's, stop at a faulty line, name it
// and take the labels read before it.
TEST_F(NavestiSouborTest, TheImportsTakeTheLabelsBeforeAFaultyLineAndSayItFailed)
{
    // A label and its filter, then a filter record of 11 fields (12 are required), then Q.
    const auto vadny = [this](const QString& jmeno, const QString& nazev) {
        return soubor(jmeno, platform::encode(QStringLiteral("@280||%1||\r\n"
                                                             "@282||1|1|0|0|0|5|0|1300|1|2|\r\n"
                                                             "@282||2|1|0|0|0|0|0|1000|1|\r\n"
                                                             "@280||Q||\r\n")
                                                  .arg(nazev),
                                              platform::CodePage::Windows1250));
    };
    const QString cesta = vadny(QStringLiteral("UZIV_NAV_6.TXT"), QStringLiteral("P"));
    QStringList zpravy;
    const auto odpovedi = [&zpravy](ModalAnswers& o) {
        o.then([&zpravy](QWidget* okno) {
             auto* box = qobject_cast<QMessageBox*>(okno);
             ASSERT_NE(box, nullptr);
             zpravy << box->text().left(25);
             box->button(QMessageBox::Yes)->click();
         }).then([&zpravy](QWidget* okno) {
            auto* dialog = dynamic_cast<CUiMsgFileDlg*>(okno);
            ASSERT_NE(dialog, nullptr);
            zpravy << dialog->GetText().section(u'\n', 0, 1);
            dialog->accept();
        });
    };
    const QString problem = QStringLiteral("Během importu došlo k problémům!\n(viz %1)")
                                .arg(QDir::toNativeSeparators(LogCesta(cesta)));
    {
        ModalAnswers o;
        odpovedi(o);
        EXPECT_EQ(ImportovatNavestiUziv(nullptr, CBoFormKontext(casovyStav), cesta, false), 1);
        EXPECT_TRUE(o.allGiven());
    }
    EXPECT_EQ(zpravy, QStringList({QStringLiteral("Přejete si provést import"), problem}));
    EXPECT_EQ(ulozene(), QStringLiteral("P(1:1300/1-2/5)"));

    // The label form's import of another such file, for a label not stored yet: R is taken and
    // given to the form to show.
    const QString formular = vadny(QStringLiteral("UZIV_NAV_7.TXT"), QStringLiteral("R"));
    zpravy.clear();
    {
        ModalAnswers o;
        odpovedi(o);
        const std::optional<qint16> p =
            ImportovatNavestiFormulare(nullptr, CBoFormKontext(casovyStav), formular, 0);
        EXPECT_TRUE(o.allGiven());
        EXPECT_TRUE(p.has_value() && *p != 0);
    }
    EXPECT_EQ(zpravy, QStringList({QStringLiteral("Přejete si provést import"),
                                   QStringLiteral("Během importu došlo k problémům!\n(viz %1)")
                                       .arg(QDir::toNativeSeparators(LogCesta(formular)))}));
    EXPECT_EQ(ulozene(), QStringLiteral("P(1:1300/1-2/5);R(1:1300/1-2/5)"));
}

TEST_F(NavestiSouborTest, ALabelWithoutANameOrWithAByteUnknownToTheCodePageIsRefused)
{
    struct Pripad
    {
        QByteArray radek;
        QString zprava;
    };
    const Pripad pripady[] = {
        {"@280||   |Bez jména|", QStringLiteral("Není zadán název uživatelského návěští!")},
        {"@290||||", QStringLiteral("Není zadán název uživatelského návěští!")},
        // 0x81 and 0x98 stand for no character in Windows-1250.
        {"@280||Pr\x81mie||",
         QStringLiteral("Řádek obsahuje bajt, který kódová stránka Windows-1250 nezná!")},
        {"@280||P||\r\n@282||1|1|0|0|0|0|0|1000|1|1099|x\x98|",
         QStringLiteral("Řádek obsahuje bajt, který kódová stránka Windows-1250 nezná!")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.radek.constData());
        CBoNavestiUzivImport import(CBoFormKontext(casovyStav), [] { return false; });
        const SeznamImportVysledek v =
            ImportovatSeznam(soubor(QStringLiteral("UZIV_NAV_2.TXT"),
                                    "@280||Q||\r\n" + p.radek + "\r\n@280||R||\r\n"),
                             import, true);
        EXPECT_EQ(v.stav, SeznamImportVysledek::kChybaRadku);
        QFile log(v.logCesta);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString text = platform::decode(log.readAll(), platform::CodePage::Windows1250);
        EXPECT_TRUE(text.startsWith(QStringLiteral(">>>Error:   \t") + p.zprava + "\r\n"))
            << text.toStdString();
        // Only the label before the faulty line was read; the faulty one never reaches the data.
        Ulozit([&] { import.Ulozit(data, kFirma, false, {}); });
        EXPECT_FALSE(ulozene().contains(QStringLiteral("R()"))) << ulozene().toStdString();
        EXPECT_FALSE(ulozene().contains(QChar(QChar::ReplacementCharacter)));
        EXPECT_EQ(Pocet(QStringLiteral("NAVESTI_UZIV"), QStringLiteral("trim(nazev) = ''")), 0);
    }
}

// Without automatic matching the clerk assigns each label in dialog 12017: B, which the firm
// has, is put to the firm's "Prémie" (a name taken by neither), A to a new label; a new
// label's name the firm has is refused and the dialog stays. A's reference to B then points to
// "Prémie", and B is stored under no name of its own.
TEST_F(NavestiSouborTest, TheClerkAssignsEachLabelInTheAssignmentDialog)
{
    const qint16 premie = navesti(QStringLiteral("Prémie"), QStringLiteral("roční"));
    const qint16 b = navesti(QStringLiteral("B"));
    const QString text = QStringLiteral("@280||B|dílčí|\r\n@282||1|1|0|0|0|5|0|1300|1|2|\r\n"
                                        "@280||A|souhrn|\r\n@282||1|3|0|0|0|0|0|B|0|0|\r\n");
    CBoNavestiUzivImport import(CBoFormKontext(casovyStav), [] { return false; });
    import.SetVolba(VolbaNavestiUziv(nullptr, import));
    QStringList zpravy;
    QString poznamkaPremie;
    const auto zvolit = [](QWidget* okno, int hodnota) {
        auto* combo = qobject_cast<QComboBox*>(GetDlgItem(okno, CUiImportUzivNavDlg::kIdNavesti));
        ASSERT_NE(combo, nullptr);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        while (combo->currentData().toInt() != hodnota &&
               combo->currentIndex() + 1 < combo->count())
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentData().toInt(), hodnota);
    };
    const auto ok = [](QWidget* okno) {
        QTest::keyClick(GetDlgItem(okno, CUiImportUzivNavDlg::kIdNazev), Qt::Key_Return);
    };
    ModalAnswers odpovedi;
    odpovedi
        .then([&](QWidget* okno) {
            // B: preset to the firm's B; put to "Prémie".
            EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(okno, CUiImportUzivNavDlg::kIdNavesti))
                          ->currentData()
                          .toInt(),
                      b);
            ASSERT_NO_FATAL_FAILURE(zvolit(okno, premie));
            poznamkaPremie = qobject_cast<QPlainTextEdit*>(
                                 GetDlgItem(okno, CUiImportUzivNavDlg::kIdPoznamkaNavesti))
                                 ->toPlainText();
            EXPECT_FALSE(GetDlgItem(okno, CUiImportUzivNavDlg::kIdNazev)->isEnabled());
            ok(okno);
        })
        .then([&](QWidget* okno) {
            // A: a new label, first under a name the firm has.
            ASSERT_NO_FATAL_FAILURE(zvolit(okno, 0));
            auto* nazev = qobject_cast<QLineEdit*>(GetDlgItem(okno, CUiImportUzivNavDlg::kIdNazev));
            ASSERT_TRUE(nazev->isEnabled());
            nazev->selectAll();
            QTest::keyClicks(nazev, QStringLiteral("B"));
            ok(okno);
        })
        .then([&](QWidget* okno) {
            zpravy << qobject_cast<QMessageBox*>(okno)->text();
            qobject_cast<QMessageBox*>(okno)->accept();
        })
        .then([&](QWidget* okno) {
            // The assignment dialog again, still open: the name typed anew.
            auto* nazev = qobject_cast<QLineEdit*>(GetDlgItem(okno, CUiImportUzivNavDlg::kIdNazev));
            ASSERT_NE(nazev, nullptr);
            nazev->selectAll();
            QTest::keyClicks(nazev, QStringLiteral("Souhrn"));
            ok(okno);
        });
    ASSERT_EQ(nacist(text, import).stav, SeznamImportVysledek::kHotovo);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(poznamkaPremie, QStringLiteral("roční"));
    EXPECT_EQ(zpravy, QStringList{platform::tr(16031)});
    EXPECT_EQ(import.GetCilovyNazev(QStringLiteral("B")), QStringLiteral("Prémie"));
    Ulozit([&] { EXPECT_EQ(import.Ulozit(data, kFirma, false, {}), 1); });
    EXPECT_EQ(ulozene(), QStringLiteral("B();Prémie();Souhrn(3:Prémie)"));
}

// The label form's file is named after the label, its "/" made harmless, in the archive
// folder; the dialog about it names it with 5856 and the file holds the label's records.
TEST_F(NavestiSouborTest, TheLabelFormsFileIsNamedAfterTheLabel)
{
    const qint16 kod = navesti(QStringLiteral("Prémie/roční"), QStringLiteral("ročně"));
    filtr(kod, 1, 0);
    QString zprava;
    ModalAnswers odpovedi;
    odpovedi.then([&](QWidget* okno) {
        auto* dialog = dynamic_cast<CUiMsgFileDlg*>(okno);
        ASSERT_NE(dialog, nullptr);
        zprava = dialog->GetText();
        dialog->accept();
    });
    const QString cesta = ExportovatNavestiUziv(nullptr, CBoFormKontext(casovyStav), slozka.path(),
                                                kod, NavestiSouborJmeno::Nazev);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(cesta, slozka.path() + QStringLiteral("/Prémie_roční.TXT"));
    EXPECT_TRUE(zprava.startsWith(
        QStringLiteral("Struktura uživatelského návěští byla exportována do souboru:\n") + cesta))
        << zprava.toStdString();
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        platform::decode(f.readAll(), platform::CodePage::Windows1250),
        QStringLiteral("@280||Prémie/roční|ročně|\r\n@282||1|1|0|0|0|150|0|0|1000|1099|\r\n"));
}

// The label form's export shows its window over the firm until the clerk is told where the
// file went: the label's name in it, one step for each nesting level (the label and the one
// it refers to make two).
TEST_F(NavestiSouborTest, TheLabelFormsExportStepsOnceForEachLevel)
{
    const qint16 odkazovane = navesti(QStringLiteral("Základ"));
    const qint16 kod = navesti(QStringLiteral("Odměny"));
    filtr(kod, 1, odkazovane, 3);
    QString titulek;
    QString zprava;
    int pozice = -1;
    int horni = -1;
    bool povoleno = false;
    ModalAnswers odpovedi;
    odpovedi.then([&](QWidget* okno) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* text = qobject_cast<QLabel*>(GetDlgItem(w, CZulpasProgDlg::kIdcMessage));
            auto* pruh = qobject_cast<QProgressBar*>(GetDlgItem(w, CZulpasProgDlg::kIdcBar));
            if (text && pruh && w->isVisible()) {
                titulek = w->windowTitle();
                zprava = text->text();
                pozice = pruh->value();
                horni = pruh->maximum();
            }
        }
        povoleno = okno->isEnabled();
        okno->close();
    });
    // Over the main window, which the progress window disables: the clerk still answers the
    // dialog about the file.
    QMainWindow hlavni;
    hlavni.show();
    EXPECT_FALSE(ExportovatNavestiUziv(&hlavni, CBoFormKontext(casovyStav), slozka.path(), kod,
                                       NavestiSouborJmeno::Nazev)
                     .isEmpty());
    EXPECT_TRUE(povoleno);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_TRUE(titulek.startsWith(QStringLiteral("Export dat do firmy"))) << titulek.toStdString();
    EXPECT_EQ(zprava, QStringLiteral("Odměny"));
    EXPECT_EQ(horni, 2);
    EXPECT_EQ(pozice, 2);
}

// Two filter lines of one type with the same order number: the later line goes before the
// earlier one, which moves one up (1 -> 2), and the item after them too (2 -> 3); the item of
// another type keeps its number.
TEST_F(NavestiSouborTest, FilterLinesOfOneOrderNumberAreStoredOneBehindTheOther)
{
    const QString cesta =
        soubor(QStringLiteral("UZIV_NAV_4.TXT"),
               platform::encode(QStringLiteral("@280||Odměny||\r\n"
                                               "@282||1|1|0|0|1|0|0|1300|0|0|\r\n"
                                               "@282||2|1|0|0|1|0|0|1500|0|0|\r\n"
                                               "@282||1|2|0|0|0|0|1|0|0|0|\r\n"
                                               "@282||1|1|0|0|1|0|0|1400|0|0|\r\n"),
                                platform::CodePage::Windows1250));
    ModalAnswers odpovedi;
    odpovedi.then([](QWidget* okno) {
        auto* box = qobject_cast<QMessageBox*>(okno);
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(ImportovatNavestiUziv(nullptr, CBoFormKontext(casovyStav), cesta, false), 1);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(Value(QStringLiteral("SELECT group_concat(t, ',') FROM (SELECT typ_filtru || '/' || "
                                   "poradi || '=' || kod_polozky AS t FROM NAVESTI_FILTR WHERE "
                                   "firma_id = %1 ORDER BY typ_filtru, poradi)")
                        .arg(kFirma))
                  .toString(),
              QStringLiteral("1/1=1400,1/2=1300,1/3=1500,2/1=0"));
}

// Two labels of one new name in a file: the first is added, the second refused with 16031 in
// an exclamation box, and the firm has one label of that name, with the first one's note.
TEST_F(NavestiSouborTest, ASecondNewLabelOfTheSameNameIsRefusedWithAMessage)
{
    const QString cesta = soubor(QStringLiteral("UZIV_NAV_5.TXT"),
                                 platform::encode(QStringLiteral("@280||Nové|první|\r\n"
                                                                 "@280||Nové|druhá|\r\n"),
                                                  platform::CodePage::Windows1250));
    QString zprava;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    ModalAnswers odpovedi;
    anoAZprava(odpovedi, zprava, &ikona);
    EXPECT_EQ(ImportovatNavestiUziv(nullptr, CBoFormKontext(casovyStav), cesta, false), 1);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(zprava, QStringLiteral("Uživatelské návěští s tímto názvem již existuje!"));
    EXPECT_EQ(ikona, QMessageBox::Warning);
    EXPECT_EQ(Value(QStringLiteral("SELECT group_concat(nazev || ':' || poznamka) FROM "
                                   "NAVESTI_UZIV WHERE firma_id = %1")
                        .arg(kFirma))
                  .toString(),
              QStringLiteral("Nové:první"));
}

// A file with a filter line but no label record, taken into the label form: no label of it
// has a name, so the form says so with 16025 and its own label stays as it is.
TEST_F(NavestiSouborTest, TheFormsImportOfAFileWithoutALabelSaysTheNameIsMissing)
{
    const qint16 kod = navesti(QStringLiteral("Prémie"), QStringLiteral("roční"));
    filtr(kod, 1, 1100);
    const QString cesta =
        soubor(QStringLiteral("UZIV_NAV_6.TXT"),
               platform::encode(QStringLiteral("@282||1|1|0|0|1|0|0|1300|0|0|\r\n"),
                                platform::CodePage::Windows1250));
    QString zprava;
    ModalAnswers odpovedi;
    anoAZprava(odpovedi, zprava);
    EXPECT_FALSE(ImportovatNavestiFormulare(nullptr, CBoFormKontext(casovyStav), cesta, kod));
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(zprava, QStringLiteral("Není zadán název uživatelského návěští!"));
    EXPECT_EQ(ulozene(), QStringLiteral("Prémie(1:1100/1000-1099/150)"));
}

} // namespace

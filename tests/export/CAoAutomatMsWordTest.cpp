// Employee documents from a .docx template: the copy under the employee's name, its custom
// document properties read back from the package's custom.xml.

#include "export/word/CAoAutomatMsWord.h"

#include "common/CAoAutomatPrac.h"
#include "common/CAoSestParam.h"
#include "export/word/CAoDocx.h"
#include "support/LinkWatcher.h"
#include "support/TempFolder.h"
#include "support/TestData.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>
#include <zip.h>

namespace {

class CAoAutomatMsWordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(m_slozka.file(QStringLiteral("Sablony")));
        for (const char* nazev : {"Smlouva.docx", "Bez vlastnosti.docx", "Stara.doc"})
            QFile::copy(testDataFolder() + QStringLiteral("/word/") + QString::fromUtf8(nazev),
                        m_slozka.file(QStringLiteral("Sablony/") + QString::fromUtf8(nazev)));
        m_prac.SetText(CAoAutomatPrac::ZulfirNazev, QStringLiteral("Firma s.r.o."));
        m_prac.SetText(CAoAutomatPrac::ZulpracUJmeno, QStringLiteral("Nováková Jana"));
        m_prac.SetText(CAoAutomatPrac::ZulpracOsCislo, QStringLiteral("17"));
    }

    CAoSestParam definice(const QString& sablona, const QString& slozka = {}) const
    {
        CAoSestParam d;
        d.popis = QStringLiteral("Smlouva\nPracovní smlouva");
        d.lst_param = m_slozka.file(QStringLiteral("Sablony/") + sablona) + u'\n' +
                      (slozka.isEmpty() ? m_slozka.file(QStringLiteral("Dokumenty")) : slozka);
        return d;
    }

    // The custom properties of a document as custom.xml holds them: name -> (kind, value).
    static std::map<QString, std::pair<QString, QString>> vlastnosti(const QString& cesta)
    {
        CAoDocx docx;
        QString chyba;
        EXPECT_TRUE(docx.Load(cesta, chyba)) << chyba.toStdString();
        QDomDocument xml;
        EXPECT_TRUE(xml.setContent(docx.GetPart(QStringLiteral("docProps/custom.xml"))));
        std::map<QString, std::pair<QString, QString>> mapa;
        const QDomNodeList seznam = xml.elementsByTagName(QStringLiteral("property"));
        for (int i = 0; i < seznam.count(); ++i) {
            const QDomElement p = seznam.item(i).toElement();
            mapa[p.attribute(QStringLiteral("name"))] = {p.firstChildElement().tagName(),
                                                         p.firstChildElement().text()};
        }
        return mapa;
    }

    TempFolder m_slozka;
    CAoAutomatPrac m_prac;
};

TEST_F(CAoAutomatMsWordTest, TheDocumentIsTheTemplateWithTheEmployeesTextsInItsProperties)
{
    std::vector<QString> otazky;
    CAoAutomatMsWord word([&otazky](const QString& otazka) {
        otazky.push_back(otazka);
        return true;
    });
    const CAoSestParam d = definice(QStringLiteral("Smlouva.docx"));
    QString cesta;
    ASSERT_EQ(word.CreateDocument(&d, &m_prac, cesta), 1) << word.m_strError.toStdString();
    // The folder is made; the blank of the name becomes an underscore.
    EXPECT_EQ(cesta, m_slozka.file(QStringLiteral("Dokumenty/Smlouva-Nováková_Jana.docx")));
    EXPECT_TRUE(otazky.empty());

    // Exact names get their texts; another name and the lower-case one become empty texts.
    const auto v = vlastnosti(cesta);
    const std::map<QString, std::pair<QString, QString>> ocekavane{
        {QStringLiteral("ZULFIR_NAZEV"),
         {QStringLiteral("vt:lpwstr"), QStringLiteral("Firma s.r.o.")}},
        {QStringLiteral("Poznamka"), {QStringLiteral("vt:lpwstr"), QString()}},
        {QStringLiteral("zulfir_nazev"), {QStringLiteral("vt:lpwstr"), QString()}},
        {QStringLiteral("ZULPRAC_UJMENO"),
         {QStringLiteral("vt:lpwstr"), QStringLiteral("Nováková Jana")}},
        // A relation text the employee's record leaves empty.
        {QStringLiteral("ZULPPOM_ZACDATUM"), {QStringLiteral("vt:lpwstr"), QString()}}};
    EXPECT_EQ(v, ocekavane);

    // The word processor updates the fields on opening; the body is the template's.
    CAoDocx docx;
    QString chyba;
    ASSERT_TRUE(docx.Load(cesta, chyba));
    QDomDocument nastaveni;
    ASSERT_TRUE(nastaveni.setContent(docx.GetPart(QStringLiteral("word/settings.xml"))));
    const QDomElement aktualizace =
        nastaveni.documentElement().firstChildElement(QStringLiteral("w:updateFields"));
    EXPECT_EQ(aktualizace.attribute(QStringLiteral("w:val")), QStringLiteral("true"));
    EXPECT_EQ(docx.GetText(), QStringLiteral("Smlouva s jméno\nZaměstnavatel: firma\n"));

    // Again: the clerk is asked before the document is replaced.
    m_prac.SetText(CAoAutomatPrac::ZulfirNazev, QStringLiteral("Jiná firma"));
    ASSERT_EQ(word.CreateDocument(&d, &m_prac, cesta), 1);
    ASSERT_EQ(otazky.size(), 1u);
    EXPECT_EQ(otazky[0], QStringLiteral("Soubor ") + cesta +
                             QStringLiteral("\njiž existuje, chcete jej přepsat?"));
    EXPECT_EQ(vlastnosti(cesta).at(QStringLiteral("ZULFIR_NAZEV")).second,
              QStringLiteral("Jiná firma"));
}

// Another user of a shared folder who replaces every new name there by a link gets nothing of
// the filled document: it is written in a private folder of the program's own and moved onto
// its name whole. A document that could not be written says so.
TEST_F(CAoAutomatMsWordTest, AWatcherOfASharedFolderGetsNothingOfTheDocument)
{
    LinkWatcher cizi;
    ASSERT_TRUE(cizi.IsValid());
    CAoAutomatMsWord word([](const QString&) { return true; });
    const CAoSestParam d = definice(QStringLiteral("Smlouva.docx"), cizi.Slozka());
    for (int i = 0; i < 10; ++i) {
        QString cesta;
        if (word.CreateDocument(&d, &m_prac, cesta) != 1) {
            EXPECT_FALSE(word.m_strError.isEmpty());
        }
    }
    cizi.Zastavit();
    EXPECT_GT(cizi.Nahrazeno(), 0);
    EXPECT_EQ(cizi.Ziskane(), QStringList());
}

TEST_F(CAoAutomatMsWordTest, AKeptFileAnOldFormatAndATemplateWithoutProperties)
{
    const CAoSestParam d = definice(QStringLiteral("Smlouva.docx"));
    QString cesta;
    CAoAutomatMsWord prvni;
    ASSERT_EQ(prvni.CreateDocument(&d, &m_prac, cesta), 1);
    const QByteArray puvodni = [&] {
        QFile f(cesta);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // The answer No keeps the existing file as it was.
    m_prac.SetText(CAoAutomatPrac::ZulfirNazev, QStringLiteral("Jiná firma"));
    CAoAutomatMsWord ne([](const QString&) { return false; });
    EXPECT_EQ(ne.CreateDocument(&d, &m_prac, cesta), 0);
    EXPECT_TRUE(ne.m_strError.isEmpty());
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), puvodni);

    // A document that cannot take the old one's place fails with the reason and leaves the
    // place as it was (a folder stands in the way here); no temporary file stays.
    m_prac.SetText(CAoAutomatPrac::ZulpracUJmeno, QStringLiteral("Svoboda Petr"));
    const QString prekazka = m_slozka.file(QStringLiteral("Dokumenty/Smlouva-Svoboda_Petr.docx"));
    ASSERT_TRUE(QDir().mkpath(prekazka));
    CAoAutomatMsWord ano([](const QString&) { return true; });
    EXPECT_EQ(ano.CreateDocument(&d, &m_prac, cesta), 0);
    EXPECT_EQ(cesta, prekazka);
    EXPECT_TRUE(ano.m_strError.startsWith(QStringLiteral("doc.Save\nDokument ") + prekazka +
                                          QStringLiteral(" nelze uložit: ")))
        << ano.m_strError.toStdString();
    EXPECT_TRUE(QFileInfo(prekazka).isDir());
    EXPECT_FALSE(QFile::exists(prekazka + QStringLiteral(".tmp")));
    m_prac.SetText(CAoAutomatPrac::ZulpracUJmeno, QStringLiteral("Nováková Jana"));

    // A binary .doc template is refused with the reason; nothing is written.
    const CAoSestParam stara = definice(QStringLiteral("Stara.doc"));
    CAoAutomatMsWord doc;
    EXPECT_EQ(doc.CreateDocument(&stara, &m_prac, cesta), 0);
    EXPECT_TRUE(doc.m_strError.startsWith(QStringLiteral("m_app.OpenDoc\nŠablona ")));
    EXPECT_TRUE(doc.m_strError.contains(QStringLiteral("(.docx)")));
    EXPECT_FALSE(QFile::exists(cesta));

    // Without custom properties the document is the template with its fields to update.
    const CAoSestParam bez = definice(QStringLiteral("Bez vlastnosti.docx"));
    CAoAutomatMsWord word;
    ASSERT_EQ(word.CreateDocument(&bez, &m_prac, cesta), 1);
    CAoDocx docx;
    QString chyba;
    ASSERT_TRUE(docx.Load(cesta, chyba));
    EXPECT_FALSE(docx.HasPart(QStringLiteral("docProps/custom.xml")));
    EXPECT_EQ(docx.GetText(), QStringLiteral("Bez vlastností\n"));
}

// A template whose part unpacks beyond the limit is refused with the reason before the memory
// holds it, whatever size the part claims; no document is written.
TEST_F(CAoAutomatMsWordTest, ATemplatePartBeyondTheLimitIsRefused)
{
    const QString sablona = m_slozka.file(QStringLiteral("Sablony/Velka.docx"));
    ASSERT_TRUE(QFile::copy(m_slozka.file(QStringLiteral("Sablony/Smlouva.docx")), sablona));
    // A picture of zeros a byte beyond the limit: a few dozen kilobytes packed.
    const QByteArray nuly(qsizetype(CAoDocx::kCastLimit + 1), '\0');
    {
        int kod = 0;
        zip_t* archiv = zip_open(QFile::encodeName(sablona).constData(), 0, &kod);
        ASSERT_NE(archiv, nullptr);
        zip_source_t* zdroj = zip_source_buffer(archiv, nuly.constData(), nuly.size(), 0);
        ASSERT_GE(zip_file_add(archiv, "word/media/obrazek.bin", zdroj, 0), 0);
        ASSERT_EQ(zip_close(archiv), 0);
    }
    ASSERT_LT(QFileInfo(sablona).size(), 1 << 20);

    const CAoSestParam d = definice(QStringLiteral("Velka.docx"));
    CAoAutomatMsWord word([](const QString&) { return true; });
    QString cesta;
    EXPECT_EQ(word.CreateDocument(&d, &m_prac, cesta), 0);
    EXPECT_TRUE(word.m_strError.contains(QStringLiteral("word/media/obrazek.bin")))
        << word.m_strError.toStdString();
    EXPECT_TRUE(word.m_strError.contains(QStringLiteral("64 MB"))) << word.m_strError.toStdString();
    EXPECT_FALSE(QFile::exists(cesta));
}

TEST(CAoAutomatMsWordCesta, TheNameIsCleanedTheFolderIsNot)
{
    struct Pripad
    {
        const char* jmeno;
        const char* cesta;
    };
    for (const Pripad& c : {Pripad{"Nováková Jana", "/Dok umenty/Smlouva-Nováková_Jana.doc"},
                            Pripad{"Novák - Svoboda", "/Dok umenty/Smlouva-Novák_Svoboda.doc"},
                            Pripad{"A; B/C", "/Dok umenty/Smlouva-A-B_C.doc"}})
        EXPECT_EQ(CAoAutomatMsWord::GetCestaDokumentu(QStringLiteral("/Sablony/Smlouva.doc"),
                                                      QStringLiteral("/Dok umenty"),
                                                      QString::fromUtf8(c.jmeno)),
                  QString::fromUtf8(c.cesta))
            << c.jmeno;
}

} // namespace

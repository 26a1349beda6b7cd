// A medium of each kind defined by the clerk in the running program, exported to its settings
// file with the form's button, and imported with the same form's button, through the import
// sheet, into a second, empty firm of the data set: what the second firm stores equals what the
// first stored, and the file reads as the clerk's entries.

#include "ImportListOdpoved.h"
#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "ZalozeniDataSetu.h"
#include "app/CAoZulRegData.h"
#include "app/CUiAppStav.h"
#include "app/CUiKLoginDlg.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Instance.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/DataSetFolder.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CBoKDivizeStredWiz.h"
#include "forms/CBoKOrgdataWiz.h"
#include "forms/CBoKStrcinzakWiz.h"
#include "forms/CBoKUmediaWiz.h"
#include "forms/CBoKVetnapolozkaWiz.h"
#include "forms/CUiKFiltrmediaDlg.h"
#include "forms/CUiKPmediaFrm.h"
#include "forms/CUiKSmediaFrm.h"
#include "forms/CUiKUmediaFrm.h"
#include "forms/CUiKVetnapolozkaDlg.h"
#include "forms/CUiKonverzeCSASDlg.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "support/KontextTestu.h"
#include "support/TempFolder.h"
#include "support/UsazeniUdalosti.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznKonfView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace media_nastaveni {

using namespace urednik;

// The rows of a query, each column as "name=value" joined by '|', leaving out the columns
// that are ids of the firm or of records (they differ between the two firms by nature).
QStringList radkyBezId(const QString& sql, const QStringList& vynechat)
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("kontrola"));
    QSqlQuery dotaz(db);
    QStringList radky;
    if (!dotaz.exec(sql)) {
        ADD_FAILURE() << sql.toStdString();
        return radky;
    }
    while (dotaz.next()) {
        const QSqlRecord zaznam = dotaz.record();
        QStringList sloupce;
        for (int i = 0; i < zaznam.count(); ++i) {
            const QString jmeno = zaznam.fieldName(i).toLower();
            if (!vynechat.contains(jmeno))
                sloupce << jmeno + u'=' + dotaz.value(i).toString();
        }
        radky << sloupce.join(u'|');
    }
    return radky;
}

QVariant hodnota(const QString& sql)
{
    QSqlQuery dotaz(QSqlDatabase::database(QStringLiteral("kontrola")));
    if (!dotaz.exec(sql) || !dotaz.next())
        return {};
    return dotaz.value(0);
}

// The report-list entries of the firm's media of the table (list kind `typ`) with each user's
// export folder: the medium's name, file and folder are kept there.
QStringList seznamSestav(qint32 firma, int typ, const QString& tabulka, const QString& id)
{
    return radkyBezId(
        QStringLiteral("SELECT l.nazev, l.soubor, l.trideni, l.typ_lst, u.exp_cesta FROM "
                       "SESTAVY_LST l JOIN SESTAVY_ULST u ON u.firma_id = l.firma_id AND "
                       "u.kod_lst = l.kod_lst WHERE l.firma_id = %1 AND l.typ_lst = %2 AND "
                       "l.subjekt_id IN (SELECT %3 FROM %4 WHERE firma_id = %1) ORDER BY "
                       "u.uzivatel_id")
            .arg(firma)
            .arg(typ)
            .arg(id, tabulka),
        {});
}

// The settings file's lines split into fields at "|" (ASCII texts only are checked).
QList<QStringList> zaznamy(const QString& cesta)
{
    QFile f(cesta);
    QList<QStringList> vysledek;
    if (!f.open(QIODevice::ReadOnly))
        return vysledek;
    const QByteArray obsah = f.readAll();
    for (const QByteArray& radek : obsah.split('\n')) {
        QString text = QString::fromLatin1(radek);
        if (text.endsWith(u'\r'))
            text.chop(1);
        if (!text.isEmpty())
            vysledek << text.split(u'|');
    }
    return vysledek;
}

class MediaNastaveniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv(platform::SettingsStore::kRootVariable, m_folder.file("settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, m_folder.file("data").toUtf8());
        // Two firms of the new-firm set-up, each with its head, in one data set.
        ASSERT_NO_FATAL_FAILURE(
            ZalozitDataSet([this](CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) {
                ASSERT_NO_FATAL_FAILURE(ZalozitPilu(m_pila));
                qint32 vedouci = 0;
                ASSERT_NO_FATAL_FAILURE(NastavitHesloVedouciho(data, m_pila, vedouci));
                ASSERT_NO_FATAL_FAILURE(zalozitNakladoveObjekty(stav));
                ASSERT_NO_FATAL_FAILURE(zalozitFond(stav));
                InitNovaFirma(CBoFormKontext(*CBoCasovyStav::ProgramovyStav()),
                              QStringLiteral("87654321"), QStringLiteral("Hora"),
                              QStringLiteral("Jihlava"), QStringLiteral("C 4321"), 0, 1, 1, 2010, 1,
                              2010);
                m_hora = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
                ASSERT_NE(m_hora, m_pila);
                ASSERT_NO_FATAL_FAILURE(NastavitHesloVedouciho(data, m_hora, vedouci));
                ASSERT_NO_FATAL_FAILURE(zalozitNakladoveObjekty(stav));
            }));
        // The data set's archive folder, where settings files go.
        m_archiv = m_folder.file("archiv");
        ASSERT_TRUE(QDir().mkpath(m_archiv));
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(QStringLiteral("DATA_START"));
        ASSERT_TRUE(reg.Load());
        reg.SetDatabaseArchiv(m_archiv);
        ASSERT_TRUE(reg.Save(true));
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kontrola"));
        db.setDatabaseName(DataSetFolder::databasePath(QStringLiteral("DATA_START")));
        ASSERT_TRUE(db.open());
    }

    // The chosen firm's division and one cost source, centre, activity and job order, stored
    // by their forms' controllers; an accounting medium names one of each.
    static void zalozitNakladoveObjekty(CBoCasovyStav& stav)
    {
        CBoKDivizeStredWiz divize(nullptr, 0, ParamKontextu(stav));
        divize.m_nazev = QStringLiteral("Provoz");
        ASSERT_EQ(divize.Validate(0), 0);
        ASSERT_EQ(divize.Save(0), 0);
        for (const quint8 druh : {CBoKStrcinzakWiz::kDruhZdroj, CBoKStrcinzakWiz::kDruhStred,
                                  CBoKStrcinzakWiz::kDruhCinnost, CBoKStrcinzakWiz::kDruhZakazka}) {
            CBoKStrcinzakWiz wiz(nullptr, 0, ParamKontextu(stav));
            wiz.NovyDruh(druh);
            wiz.m_nazev = QStringLiteral("Objekt %1").arg(QChar(druh));
            wiz.m_divize = divize.m_id;
            ASSERT_EQ(wiz.Validate(0), 0) << druh;
            ASSERT_EQ(wiz.Save(0), 0) << druh;
        }
    }

    // The pension fund a collecting medium pays, with its account, stored by its form's
    // controller.
    static void zalozitFond(CBoCasovyStav& stav)
    {
        CBoKOrgdataWiz fond(nullptr, 0, ParamKontextu(stav));
        fond.InitNew(7, QStringLiteral("Fond Jistota"));
        fond.GetOrganizace().misto = QStringLiteral("Praha");
        fond.GetAdresa().obec = QStringLiteral("Praha");
        fond.GetAdresa().ucet = QStringLiteral("2000145399");
        fond.GetAdresa().ustav = QStringLiteral("0800");
        ASSERT_EQ(fond.Validate(1), 0);
        ASSERT_EQ(fond.Save(1), 0);
    }

    // The four cost objects of the accounting medium picked in their boxes.
    static void vybratNakladoveObjekty(QWidget* formular)
    {
        for (const auto& [id, druh] :
             {std::pair{CBoKUmediaWiz::kIdZdroj, 'n'}, std::pair{CBoKUmediaWiz::kIdStred, 'd'},
              std::pair{CBoKUmediaWiz::kIdCinnost, 'e'}, std::pair{CBoKUmediaWiz::kIdZakazka, 'f'}})
            vybrat(formular, id, QStringLiteral("Objekt %1").arg(QChar(druh)));
    }

    void TearDown() override
    {
        m_instance.reset();
        m_ruce.reset();
        QSqlDatabase::database(QStringLiteral("kontrola")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("kontrola"));
    }

    // The program started on the data set, the head of the firm `firma` logged in at the form.
    void spustit(const QString& firma)
    {
        m_instance.reset();
        int loginu = 0;
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* login = dynamic_cast<CUiKLoginDlg*>(modalni);
            if (!login || loginu > 0)
                return false;
            ++loginu;
            vybrat(login, CUiKLoginDlg::kIdFirma, firma);
            psat(login, CUiKLoginDlg::kIdJmeno, QStringLiteral("Vedoucí"));
            psat(login, CUiKLoginDlg::kIdHeslo, QStringLiteral("tajne"));
            m_ruce->stisknout(tlacitko(login, CUiKLoginDlg::kIdOk));
            return true;
        };
        CZulpasCommandLineInfo radek;
        radek.ParseArguments({QStringLiteral("/data"), QStringLiteral("DATA_START")});
        m_instance = std::make_unique<CZulpas40Instance>();
        m_instance->SetMessageHook([this](const QString& text) { m_ruce->zpravy.append(text); });
        ASSERT_TRUE(m_instance->Init(radek, m_folder.path()));
        vyckat([] { return CBoCasovyStav::ProgramovyStav()->GetFirmaId() != 0; });
        m_ruce->odpoved = nullptr;
        ASSERT_EQ(loginu, 1);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaNazev(), firma);
        okno()->resize(1280, 900);
        okno()->activateWindow();
    }

    CZulpas40Main* okno() const { return m_instance->GetMainWindow(); }

    // Picks the command with its button on a bar where one shows it, else from its menu.
    void zvolit(int prikaz) { urednik::zvolit(okno(), prikaz); }

    // The media list from the menu, then Insert in it and the new medium of `druh` from the
    // menu that offers them; the form of the new medium.
    template <class Frm> Frm* novyFormular(int seznam, int formular, const QString& druh)
    {
        // The menu names each list after the media it shows.
        const QString nazev =
            seznam == CUiSeznKonfView::kViewPlatebni ? QStringLiteral("Platební média")
            : seznam == CUiSeznKonfView::kViewSberna ? QStringLiteral("Sběrné účty")
                                                     : QStringLiteral("Účetní médium");
        EXPECT_EQ(okno()->FindAction(seznam)->text(), nazev);
        zvolit(seznam);
        vyckat([seznam] { return GetAppStav().GetActiveView() == seznam; });
        EXPECT_EQ(GetAppStav().GetActiveView(), seznam);
        auto* list = dynamic_cast<CUiSeznKonfView*>(okno()->GetViewWidget());
        EXPECT_NE(list, nullptr);
        if (!list)
            return nullptr;
        QStringList nabidka;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (!menu || !nabidka.isEmpty())
                return false;
            for (const QAction* a : menu->actions())
                if (!a->isSeparator())
                    nabidka << a->text();
            m_ruce->vybratVMenu(menu, druh);
            return true;
        };
        QApplication::setActiveWindow(okno());
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Insert);
        vyckat([formular] { return GetAppStav().GetActiveView() == formular; });
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(nabidka.contains(druh)) << nabidka.join(u'|').toStdString();
        EXPECT_EQ(GetAppStav().GetActiveView(), formular);
        UsaditUdalosti();
        return dynamic_cast<Frm*>(okno()->GetViewWidget());
    }

    // The GEMINI payment medium's header typed into its form, and its file's folder chosen.
    void vyplnitGemini(QWidget* formular, const QString& slozka)
    {
        psat(formular, CUiKPmediaFrm::kIdNazev, QStringLiteral("GEMPLAT"));
        psat(formular, CUiKPmediaFrm::kIdMena, QStringLiteral("CZK"));
        psat(formular, CUiKPmediaFrm::kIdPripona, QStringLiteral("DAT"));
        psat(formular, CUiKPmediaFrm::kIdNazevKlienta, QStringLiteral("Pila"));
        psat(formular, CUiKPmediaFrm::kIdCisloPobocky, QStringLiteral("0710"));
        psat(formular, CUiKPmediaFrm::kIdPridelenyKod, QStringLiteral("K77"));
        ASSERT_TRUE(QDir().mkpath(slozka));
        ASSERT_NO_FATAL_FAILURE(vybratCestu(formular, CUiKPmediaFrm::kIdAdresar, slozka));
    }

    // A click on the button, whose file or folder dialog is answered with the path.
    void vybratCestu(QWidget* formular, int id, const QString& cesta)
    {
        int dialogu = 0;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || dialogu > 0)
                return false;
            ++dialogu;
            m_ruce->zadatCestu(dialog, cesta);
            return true;
        };
        QAbstractButton* b = tlacitko(formular, id);
        ASSERT_NE(b, nullptr) << id;
        QTest::mouseClick(b, Qt::LeftButton);
        vyckat([&] { return dialogu == 1 && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        EXPECT_EQ(dialogu, 1) << id;
    }

    // "<< Import struktury": the settings file typed on the file page of the import sheet,
    // which has no archive page, and Finish.
    void importovat(QWidget* formular, int id, const QString& soubor)
    {
        bool zadano = false;
        bool archiv = true;
        m_ruce->odpoved = urednik::odpovedImportu(
            *m_ruce, soubor, QStringLiteral("nastaveni-import"), zadano,
            [&](CUiArchivImportPsh& sheet) { archiv = sheet.GetArchivPage() != nullptr; });
        QAbstractButton* b = tlacitko(formular, id);
        ASSERT_NE(b, nullptr) << id;
        QTest::mouseClick(b, Qt::LeftButton);
        vyckat([&] { return zadano && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(zadano) << id;
        EXPECT_FALSE(archiv);
    }

    // A click on the button; the message boxes it shows are read and confirmed.
    void kliknout(QWidget* formular, int id)
    {
        QAbstractButton* b = tlacitko(formular, id);
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->isEnabled()) << id;
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(b, Qt::LeftButton);
        vyckat([] { return !QApplication::activeModalWidget(); });
    }

    // "Návrat": the form is left, and stored on the way; back in the list.
    void ulozitNavratem(int seznam)
    {
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(zvolit(44245));
        vyckat([seznam] {
            return GetAppStav().GetActiveView() == seznam && !QApplication::activeModalWidget();
        });
        ASSERT_EQ(GetAppStav().GetActiveView(), seznam) << m_ruce->zpravy.join(u'|').toStdString();
        // The view left goes once the event loop has turned.
        UsaditUdalosti();
    }

    // The payee: "Penzijní fondy" in the button's menu, then the fund in the picker; its
    // account becomes the collecting account.
    void vybratFond(CUiKSmediaFrm* formular)
    {
        int kroku = 0;
        m_ruce->odpoved = [&](QWidget* w) {
            if (auto* menu = qobject_cast<QMenu*>(w); menu && kroku == 0) {
                ++kroku;
                m_ruce->vybratVMenu(menu, QStringLiteral("Penzijní fondy"));
                return true;
            }
            auto* vyber = dynamic_cast<CUiOrganVyberDlg*>(w);
            if (!vyber || kroku != 1)
                return false;
            ++kroku;
            auto* seznam =
                qobject_cast<CUiListCtrlEx*>(GetDlgItem(vyber, CUiOrganVyberDlg::kIdSeznam));
            if (seznam && seznam->topLevelItemCount() > 0)
                QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                                  seznam->visualItemRect(seznam->topLevelItem(0)).center());
            m_ruce->stisknout(tlacitko(vyber, CUiOrganVyberDlg::kIdVybrat));
            return true;
        };
        ASSERT_NO_FATAL_FAILURE(kliknout(formular, CUiKSmediaFrm::kIdPrijemce));
        vyckat([&] { return kroku == 2 && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        ASSERT_EQ(kroku, 2);
    }

    // The new savings-bank medium named and stored through "Návrat".
    void ulozitMediumCS(CUiKSmediaFrm* formular)
    {
        psat(formular, CUiKSmediaFrm::kIdNazev, QStringLiteral("CSAS"));
        psat(formular, CUiKSmediaFrm::kIdSoubTxt1, QStringLiteral("CS"));
        psat(formular, CUiKSmediaFrm::kIdPripona, QStringLiteral("TXT"));
        psat(formular, CUiKSmediaFrm::kIdKlient, QStringLiteral("Pila"));
        psat(formular, CUiKSmediaFrm::kIdCisloKlienta, QStringLiteral("4455"));
        ASSERT_NO_FATAL_FAILURE(vybratFond(formular));
        const QString slozka = m_archiv + QStringLiteral("/cs");
        ASSERT_TRUE(QDir().mkpath(slozka));
        ASSERT_NO_FATAL_FAILURE(vybratCestu(formular, CUiKSmediaFrm::kIdAdresar, slozka));
        ASSERT_NO_FATAL_FAILURE(ulozitNavratem(CUiSeznKonfView::kViewSberna));
        auto* list = dynamic_cast<CUiSeznKonfView*>(okno()->GetViewWidget());
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->topLevelItemCount(), 1) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // Opens the list's only medium with Enter.
    template <class Frm> Frm* otevritPrvni(int seznam, int formular)
    {
        zvolit(seznam);
        vyckat([seznam] { return GetAppStav().GetActiveView() == seznam; });
        auto* list = dynamic_cast<CUiSeznKonfView*>(okno()->GetViewWidget());
        EXPECT_NE(list, nullptr);
        if (!list || list->topLevelItemCount() == 0)
            return nullptr;
        QApplication::setActiveWindow(okno());
        const QPoint bod = list->visualItemRect(list->topLevelItem(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bod);
        QTest::keyClick(list, Qt::Key_Return);
        vyckat([formular] { return GetAppStav().GetActiveView() == formular; });
        EXPECT_EQ(GetAppStav().GetActiveView(), formular);
        UsaditUdalosti();
        return dynamic_cast<Frm*>(okno()->GetViewWidget());
    }

    void snimek(const QString& nazev)
    {
        urednik::snimek(okno(), QStringLiteral("media-nastaveni-") + nazev);
    }

    TempFolder m_folder;
    QString m_archiv;
    qint32 m_pila = 0;
    qint32 m_hora = 0;
    std::unique_ptr<Ruce> m_ruce = std::make_unique<Ruce>(Ruce::Volby{.popupy = true});
    std::unique_ptr<CZulpas40Instance> m_instance;
};

// The item dialog filled: its label (the first one offered), length, heading and prefix.
bool vyplnitPolozku(Ruce& ruce, QWidget* w, const QString& nadpis, const QString& prefix)
{
    auto* dialog = dynamic_cast<CUiKVetnapolozkaDlg*>(w);
    if (!dialog)
        return false;
    auto* navesti = qobject_cast<QComboBox*>(GetDlgItem(dialog, CBoKVetnapolozkaWiz::kIdNavesti));
    if (navesti && navesti->count() > 1)
        vybrat(dialog, CBoKVetnapolozkaWiz::kIdNavesti, navesti->itemText(1));
    psat(dialog, CBoKVetnapolozkaWiz::kIdDelka, QStringLiteral("12"));
    psat(dialog, CBoKVetnapolozkaWiz::kIdNadpis, nadpis);
    psat(dialog, CBoKVetnapolozkaWiz::kIdPrefix, prefix);
    ruce.stisknout(tlacitko(dialog, CUiXKontrolaDlg::kIdOk));
    return true;
}

} // namespace media_nastaveni

using namespace media_nastaveni;

// GEMINI: a payment medium with a header and a body item, whose format string holds a blank.
TEST_F(MediaNastaveniTest, APaymentMediumTravelsToTheSecondFirm)
{
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Pila")));
    auto* formular = novyFormular<CUiKPmediaFrm>(CUiSeznKonfView::kViewPlatebni, 44098,
                                                 QStringLiteral("GEMINI"));
    ASSERT_NE(formular, nullptr);
    const QString slozka = m_archiv + QStringLiteral("/gemini");
    ASSERT_NO_FATAL_FAILURE(vyplnitGemini(formular, slozka));
    for (const auto& [id, nadpis, prefix] :
         {std::tuple{CUiKPmediaFrm::kIdHlavicka, QStringLiteral("Hlava"), QStringLiteral("H 1")},
          std::tuple{CUiKPmediaFrm::kIdDetail, QStringLiteral("Telo"), QStringLiteral("D 2")}}) {
        int dialogu = 0;
        m_ruce->odpoved = [&, nadpis = nadpis, prefix = prefix](QWidget* w) {
            if (dialogu > 0 || !vyplnitPolozku(*m_ruce, w, nadpis, prefix))
                return false;
            ++dialogu;
            return true;
        };
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(kliknout(formular, id));
        m_ruce->odpoved = nullptr;
        EXPECT_EQ(dialogu, 1);
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }
    EXPECT_EQ(formular->GetSeznam()->topLevelItemCount(), 2);
    snimek(QStringLiteral("platebni-zadani"));
    ASSERT_NO_FATAL_FAILURE(ulozitNavratem(CUiSeznKonfView::kViewPlatebni));
    const QString vyber = QStringLiteral("SELECT * FROM PLATEBNI_MEDIUM WHERE firma_id = %1");
    const QStringList idSloupce = {QStringLiteral("pmedium_id"), QStringLiteral("firma_id"),
                                   QStringLiteral("detail_id"),  QStringLiteral("banka_id"),
                                   QStringLiteral("smedium_id"), QStringLiteral("umedium_id")};
    const QStringList medium = radkyBezId(vyber.arg(m_pila), idSloupce);
    ASSERT_EQ(medium.size(), 1);
    const QString polozky = QStringLiteral(
        "SELECT d.* FROM DETAIL_MEDIA d JOIN PLATEBNI_MEDIUM m ON m.pmedium_id = d.pmedium_id "
        "WHERE m.firma_id = %1 ORDER BY d.skupina, d.poradi");
    const QStringList vrstva = radkyBezId(polozky.arg(m_pila), idSloupce);
    ASSERT_EQ(vrstva.size(), 2);
    const auto sestavy = [](qint32 firma) {
        return seznamSestav(firma, 3, QStringLiteral("PLATEBNI_MEDIUM"),
                            QStringLiteral("pmedium_id"));
    };
    const QStringList polozkaSeznamu = sestavy(m_pila);
    ASSERT_FALSE(polozkaSeznamu.isEmpty());
    EXPECT_TRUE(polozkaSeznamu.first().startsWith(QStringLiteral("nazev=GEMPLAT|")))
        << polozkaSeznamu.first().toStdString();
    EXPECT_TRUE(polozkaSeznamu.first().endsWith(QStringLiteral("|exp_cesta=") + slozka))
        << polozkaSeznamu.first().toStdString();

    // Export from the stored medium's form.
    auto* ulozeny = otevritPrvni<CUiKPmediaFrm>(CUiSeznKonfView::kViewPlatebni, 44098);
    ASSERT_NE(ulozeny, nullptr);
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(kliknout(ulozeny, CUiKPmediaFrm::kIdExport));
    const QString soubor = QDir(m_archiv).filePath(QStringLiteral("GEMPLAT.TXT"));
    ASSERT_EQ(m_ruce->zpravy.size(), 1);
    EXPECT_TRUE(m_ruce->zpravy.first().contains(soubor)) << m_ruce->zpravy.first().toStdString();
    // 220, then the body item (222), then the header item (221); blanks of a format string
    // as "#". Format 4 (GEMINI), the folder as chosen.
    const QList<QStringList> radky = zaznamy(soubor);
    ASSERT_EQ(radky.size(), 3);
    EXPECT_EQ(radky[0].mid(0, 6), (QStringList{"@220", "", "GEMPLAT", slozka, "DAT", "4"}));
    EXPECT_EQ(radky[0].value(28), "CZK");
    EXPECT_EQ(radky[1].mid(0, 5), (QStringList{"@222", "", "Telo", "1", "D#2"}));
    EXPECT_EQ(radky[2].mid(0, 5), (QStringList{"@221", "", "Hlava", "1", "H#1"}));
    EXPECT_EQ(radky[1].size(), 13); // 12 fields and the empty text after the last "|"
    ASSERT_NO_FATAL_FAILURE(ulozitNavratem(CUiSeznKonfView::kViewPlatebni));

    // The second firm: a new GEMINI medium, the file imported into it and stored.
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Hora")));
    auto* novy = novyFormular<CUiKPmediaFrm>(CUiSeznKonfView::kViewPlatebni, 44098,
                                             QStringLiteral("GEMINI"));
    ASSERT_NE(novy, nullptr);
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(importovat(novy, CUiKPmediaFrm::kIdImport, soubor));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(novy, CUiKPmediaFrm::kIdNazev))->text(),
              "GEMPLAT");
    EXPECT_EQ(novy->GetSeznam()->topLevelItemCount(), 2);
    snimek(QStringLiteral("platebni-import"));
    ASSERT_NO_FATAL_FAILURE(ulozitNavratem(CUiSeznKonfView::kViewPlatebni));
    EXPECT_EQ(radkyBezId(vyber.arg(m_hora), idSloupce), medium);
    EXPECT_EQ(radkyBezId(polozky.arg(m_hora), idSloupce), vrstva);
    EXPECT_EQ(sestavy(m_hora), polozkaSeznamu);
    // A clean import leaves an empty log beside the file.
    EXPECT_EQ(QFileInfo(QDir(m_archiv).filePath(QStringLiteral("GEMPLAT.log"))).size(), 0);
}

// TWIST Inspire: an accounting medium with its default layout, its keys and signs typed.
TEST_F(MediaNastaveniTest, AnAccountingMediumTravelsToTheSecondFirm)
{
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Pila")));
    auto* formular = novyFormular<CUiKUmediaFrm>(CUiSeznKonfView::kViewUcetniMedia, 44099,
                                                 QStringLiteral("TWIST Inspire"));
    ASSERT_NE(formular, nullptr);
    psat(formular, CUiKUmediaFrm::kIdKlicMd, QStringLiteral("MD7"));
    psat(formular, CUiKUmediaFrm::kIdKlicDal, QStringLiteral("DAL7"));
    psat(formular, CUiKUmediaFrm::kIdZnamPlus, QStringLiteral("P"));
    psat(formular, CUiKUmediaFrm::kIdZnamMinus, QStringLiteral("M"));
    ASSERT_NO_FATAL_FAILURE(vybratNakladoveObjekty(formular));
    const QString slozka = m_archiv + QStringLiteral("/ucto");
    ASSERT_TRUE(QDir().mkpath(slozka));
    ASSERT_NO_FATAL_FAILURE(vybratCestu(formular, CUiKUmediaFrm::kIdAdresar, slozka));
    snimek(QStringLiteral("ucetni-zadani"));
    ASSERT_NO_FATAL_FAILURE(ulozitNavratem(CUiSeznKonfView::kViewUcetniMedia));
    const QString vyber = QStringLiteral("SELECT * FROM UCETNI_MEDIUM WHERE firma_id = %1");
    const QStringList idSloupce = {QStringLiteral("umedium_id"),  QStringLiteral("firma_id"),
                                   QStringLiteral("detail_id"),   QStringLiteral("pmedium_id"),
                                   QStringLiteral("smedium_id"),  QStringLiteral("korekce_zdr"),
                                   QStringLiteral("korekce_str"), QStringLiteral("korekce_cin"),
                                   QStringLiteral("korekce_zak")};
    const QStringList medium = radkyBezId(vyber.arg(m_pila), idSloupce);
    ASSERT_EQ(medium.size(), 1);
    EXPECT_TRUE(medium.first().contains(QStringLiteral("ucto_klicmd=MD7")))
        << medium.first().toStdString();
    const QString polozky = QStringLiteral(
        "SELECT d.* FROM DETAIL_MEDIA d JOIN UCETNI_MEDIUM m ON m.umedium_id = d.umedium_id "
        "WHERE m.firma_id = %1 ORDER BY d.skupina, d.poradi");
    const QStringList vrstva = radkyBezId(polozky.arg(m_pila), idSloupce);
    // The default layout of TWIST Inspire is stored with the medium.
    ASSERT_GE(vrstva.size(), 2);
    const auto sestavy = [](qint32 firma) {
        return seznamSestav(firma, 1, QStringLiteral("UCETNI_MEDIUM"),
                            QStringLiteral("umedium_id"));
    };
    const QStringList polozkaSeznamu = sestavy(m_pila);
    ASSERT_FALSE(polozkaSeznamu.isEmpty());
    EXPECT_TRUE(polozkaSeznamu.first().endsWith(QStringLiteral("|exp_cesta=") + slozka))
        << polozkaSeznamu.first().toStdString();

    auto* ulozeny = otevritPrvni<CUiKUmediaFrm>(CUiSeznKonfView::kViewUcetniMedia, 44099);
    ASSERT_NE(ulozeny, nullptr);
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(kliknout(ulozeny, CUiKUmediaFrm::kIdExport));
    // The file pattern already ends with its extension, and ".TXT" follows it.
    const QString soubor = QDir(m_archiv).filePath(QStringLiteral("TWISTMMRRRR.TXT.TXT"));
    ASSERT_EQ(m_ruce->zpravy.size(), 1);
    EXPECT_TRUE(m_ruce->zpravy.first().contains(soubor)) << m_ruce->zpravy.first().toStdString();
    // 210 with the folder, the system 3, the keys and signs; then one item record a stored
    // item, the introductory record's (211) before the regular record's (212).
    const QList<QStringList> radky = zaznamy(soubor);
    ASSERT_EQ(radky.size(), 1 + vrstva.size());
    EXPECT_EQ(radky[0].mid(0, 3), (QStringList{"@210", "", slozka}));
    EXPECT_EQ(radky[0].value(10), "3");
    EXPECT_EQ(radky[0].mid(22, 4), (QStringList{"MD7", "DAL7", "P", "M"}));
    QStringList druhy;
    for (int i = 1; i < radky.size(); ++i)
        druhy << radky[i].value(0);
    const int uvodnich = int(hodnota(QStringLiteral("SELECT COUNT(*) FROM DETAIL_MEDIA d JOIN "
                                                    "UCETNI_MEDIUM m ON m.umedium_id = "
                                                    "d.umedium_id WHERE m.firma_id = %1 AND "
                                                    "d.skupina = 1")
                                         .arg(m_pila))
                                 .toInt());
    EXPECT_EQ(druhy.count(QStringLiteral("@211")), uvodnich);
    EXPECT_EQ(druhy.count(QStringLiteral("@212")), vrstva.size() - uvodnich);
    ASSERT_NO_FATAL_FAILURE(ulozitNavratem(CUiSeznKonfView::kViewUcetniMedia));

    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Hora")));
    auto* novy = novyFormular<CUiKUmediaFrm>(CUiSeznKonfView::kViewUcetniMedia, 44099,
                                             QStringLiteral("TWIST Inspire"));
    ASSERT_NE(novy, nullptr);
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(importovat(novy, CUiKUmediaFrm::kIdImport, soubor));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(novy, CUiKUmediaFrm::kIdKlicMd))->text(), "MD7");
    // The cost objects are the firm's own and not in the file: the clerk picks them.
    ASSERT_NO_FATAL_FAILURE(vybratNakladoveObjekty(novy));
    snimek(QStringLiteral("ucetni-import"));
    ASSERT_NO_FATAL_FAILURE(ulozitNavratem(CUiSeznKonfView::kViewUcetniMedia));
    EXPECT_EQ(radkyBezId(vyber.arg(m_hora), idSloupce), medium);
    EXPECT_EQ(radkyBezId(polozky.arg(m_hora), idSloupce), vrstva);
    EXPECT_EQ(sestavy(m_hora), polozkaSeznamu);
    // The second firm's medium names the second firm's cost source.
    EXPECT_EQ(hodnota(QStringLiteral("SELECT s.nazev FROM UCETNI_MEDIUM m JOIN STRED_CINZAK s "
                                     "ON s.firma_id = m.firma_id AND s.strcinzak_id = "
                                     "m.korekce_zdr WHERE m.firma_id = %1")
                          .arg(m_hora))
                  .toString(),
              "Objekt n");
}

// Česká spořitelna: a collecting medium paying a pension fund, with its default layout, a
// filter rule and the fund's account as the collecting account.
TEST_F(MediaNastaveniTest, ACollectingMediumTravelsToTheSecondFirm)
{
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Pila")));
    auto* formular = novyFormular<CUiKSmediaFrm>(CUiSeznKonfView::kViewSberna, 44097,
                                                 QStringLiteral("Médium pro Českou spořitelnu"));
    ASSERT_NE(formular, nullptr);
    psat(formular, CUiKSmediaFrm::kIdNazev, QStringLiteral("FONDSB"));
    psat(formular, CUiKSmediaFrm::kIdSoubTxt1, QStringLiteral("PF"));
    psat(formular, CUiKSmediaFrm::kIdPripona, QStringLiteral("TXT"));
    psat(formular, CUiKSmediaFrm::kIdKlient, QStringLiteral("Pila"));
    psat(formular, CUiKSmediaFrm::kIdCisloKlienta, QStringLiteral("4455"));
    psat(formular, CUiKSmediaFrm::kIdKodMd, QStringLiteral("11"));
    psat(formular, CUiKSmediaFrm::kIdKodDal, QStringLiteral("32"));
    const QString slozka = m_archiv + QStringLiteral("/fond");
    ASSERT_TRUE(QDir().mkpath(slozka));
    ASSERT_NO_FATAL_FAILURE(vybratCestu(formular, CUiKSmediaFrm::kIdAdresar, slozka));
    ASSERT_NO_FATAL_FAILURE(vybratFond(formular));
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(formular, CUiKSmediaFrm::kIdUctu[0][0]))->text(),
              "2000145399");
    snimek(QStringLiteral("sberne-zadani"));
    ASSERT_NO_FATAL_FAILURE(ulozitNavratem(CUiSeznKonfView::kViewSberna));

    // A filter rule from the stored medium's own bar, written when its list is left.
    auto* ulozeny = otevritPrvni<CUiKSmediaFrm>(CUiSeznKonfView::kViewSberna, 44097);
    ASSERT_NE(ulozeny, nullptr);
    ASSERT_NO_FATAL_FAILURE(zvolit(44244));
    vyckat([] { return GetAppStav().GetActiveView() == 44114; });
    ASSERT_EQ(GetAppStav().GetActiveView(), 44114);
    auto* filtry = qobject_cast<QTreeWidget*>(okno()->GetViewWidget());
    ASSERT_NE(filtry, nullptr);
    int dialogu = 0;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dialog = dynamic_cast<CUiKFiltrmediaDlg*>(w);
        if (!dialog || dialogu > 0)
            return false;
        ++dialogu;
        psat(dialog, CUiKFiltrmediaDlg::kIdPopis, QStringLiteral("Fond"));
        psat(dialog, CUiKFiltrmediaDlg::kIdPobocka, QStringLiteral("01"));
        m_ruce->stisknout(tlacitko(dialog, CUiXKontrolaDlg::kIdOk));
        return true;
    };
    QApplication::setActiveWindow(okno());
    filtry->setFocus();
    QTest::keyClick(filtry, Qt::Key_Insert);
    vyckat([&] { return dialogu == 1 && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    ASSERT_EQ(dialogu, 1);
    EXPECT_EQ(filtry->topLevelItemCount(), 1);
    ASSERT_NO_FATAL_FAILURE(ulozitNavratem(44097));

    const QString vyber = QStringLiteral("SELECT * FROM SBERNE_MEDIUM WHERE firma_id = %1");
    // The payee is not in the file: the second firm has its own payees.
    const QStringList idSloupce = {QStringLiteral("smedium_id"), QStringLiteral("firma_id"),
                                   QStringLiteral("detail_id"),  QStringLiteral("pmedium_id"),
                                   QStringLiteral("umedium_id"), QStringLiteral("filtr_id"),
                                   QStringLiteral("bspoj_id"),   QStringLiteral("bezny_bkspoj_id"),
                                   QStringLiteral("prijem_id"),  QStringLiteral("org_id"),
                                   QStringLiteral("banka_id"),   QStringLiteral("pracovnik_id")};
    const QStringList medium = radkyBezId(vyber.arg(m_pila), idSloupce);
    ASSERT_EQ(medium.size(), 1);
    const QString polozky = QStringLiteral(
        "SELECT d.* FROM DETAIL_MEDIA d JOIN SBERNE_MEDIUM m ON m.smedium_id = d.smedium_id "
        "WHERE m.firma_id = %1 ORDER BY d.skupina, d.poradi");
    const QStringList vrstva = radkyBezId(polozky.arg(m_pila), idSloupce);
    ASSERT_GE(vrstva.size(), 2);
    const QString pravidla = QStringLiteral(
        "SELECT f.* FROM FILTR_MEDIA f JOIN SBERNE_MEDIUM m ON m.smedium_id = f.smedium_id "
        "WHERE m.firma_id = %1 ORDER BY f.popis");
    const QStringList filtr = radkyBezId(pravidla.arg(m_pila), idSloupce);
    ASSERT_EQ(filtr.size(), 1);
    const QString ucty = QStringLiteral(
        "SELECT b.* FROM BANK_SPOJ b JOIN SBERNE_MEDIUM m ON b.bspoj_id = m.bezny_bkspoj_id "
        "WHERE m.firma_id = %1");
    const QStringList ucet = radkyBezId(ucty.arg(m_pila), idSloupce);
    ASSERT_EQ(ucet.size(), 1);
    EXPECT_TRUE(ucet.first().contains(QStringLiteral("ucet=2000145399|ustav=0800")))
        << ucet.first().toStdString();
    const auto sestavy = [](qint32 firma) {
        return seznamSestav(firma, 2, QStringLiteral("SBERNE_MEDIUM"),
                            QStringLiteral("smedium_id"));
    };
    const QStringList polozkaSeznamu = sestavy(m_pila);
    ASSERT_FALSE(polozkaSeznamu.isEmpty());

    auto* zdroj = dynamic_cast<CUiKSmediaFrm*>(okno()->GetViewWidget());
    ASSERT_NE(zdroj, nullptr);
    m_ruce->zpravy.clear();
    snimek(QStringLiteral("sberne-export"));
    ASSERT_NO_FATAL_FAILURE(kliknout(zdroj, CUiKSmediaFrm::kIdExport));
    const QString soubor = QDir(m_archiv).filePath(QStringLiteral("FONDSB.TXT"));
    ASSERT_EQ(m_ruce->zpravy.size(), 1);
    EXPECT_TRUE(m_ruce->zpravy.first().contains(soubor)) << m_ruce->zpravy.first().toStdString();
    // 250 with the name, folder, file text, extension, client, kind 1 and the collecting
    // account; the stored body items (252), header items (251) and trailer items (253); the
    // rule (254). No fee rows.
    const QList<QStringList> radky = zaznamy(soubor);
    ASSERT_EQ(radky.size(), 1 + vrstva.size() + 1);
    EXPECT_EQ(radky[0].mid(0, 7), (QStringList{"@250", "", "FONDSB", slozka, "PF", "TXT", "4455"}));
    EXPECT_EQ(radky[0].value(9), "1");
    EXPECT_EQ(radky[0].mid(18, 4), (QStringList{"11", "32", "2000145399", "0800"}));
    EXPECT_EQ(radky[0].size(), 37); // 36 fields and the empty text after the last "|"
    QStringList druhy;
    for (const QStringList& r : radky)
        druhy << r.value(0);
    const QStringList poradi = {"@250", "@252", "@251", "@253", "@254"};
    for (int i = 1; i < druhy.size(); ++i)
        EXPECT_LE(poradi.indexOf(druhy[i - 1]), poradi.indexOf(druhy[i])) << i;
    EXPECT_EQ(radky.last().mid(0, 3), (QStringList{"@254", "", "Fond"}));
    EXPECT_EQ(radky.last().value(5), "01");
    ASSERT_NO_FATAL_FAILURE(ulozitNavratem(CUiSeznKonfView::kViewSberna));

    // The second firm: a new savings-bank medium; the import names what it changes, the clerk
    // confirms, and the medium is stored with the file's layout, rule and account.
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Hora")));
    auto* novy = novyFormular<CUiKSmediaFrm>(CUiSeznKonfView::kViewSberna, 44097,
                                             QStringLiteral("Médium pro Českou spořitelnu"));
    ASSERT_NE(novy, nullptr);
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(importovat(novy, CUiKSmediaFrm::kIdImport, soubor));
    ASSERT_EQ(m_ruce->zpravy.size(), 1) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(m_ruce->zpravy.first().contains(QStringLiteral("2000145399")))
        << m_ruce->zpravy.first().toStdString();
    EXPECT_TRUE(m_ruce->zpravy.first().contains(slozka)) << m_ruce->zpravy.first().toStdString();
    snimek(QStringLiteral("sberne-import"));
    ASSERT_NO_FATAL_FAILURE(ulozitNavratem(CUiSeznKonfView::kViewSberna));
    EXPECT_EQ(radkyBezId(vyber.arg(m_hora), idSloupce), medium);
    EXPECT_EQ(radkyBezId(polozky.arg(m_hora), idSloupce), vrstva);
    EXPECT_EQ(radkyBezId(pravidla.arg(m_hora), idSloupce), filtr);
    EXPECT_EQ(radkyBezId(ucty.arg(m_hora), idSloupce), ucet);
    EXPECT_EQ(sestavy(m_hora), polozkaSeznamu);
}

// "Číselníky → Platební média" adds a medium from its page's bar, "Vložení", as the Insert key
// does. The new medium's form says that filters need a saved medium and how to save it; its
// bar's "Ulož změny" stores it and keeps the form shown, saved again it stays one medium, and
// its filters then open.
TEST_F(MediaNastaveniTest, APaymentMediumIsAddedAndSavedFromThePagesBars)
{
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Pila")));
    zvolit(CUiSeznKonfView::kViewPlatebni);
    vyckat([] { return GetAppStav().GetActiveView() == CUiSeznKonfView::kViewPlatebni; });
    okno()->UpdateCommandStates();
    auto* lista = okno()->findChild<QToolBar*>(QStringLiteral("pohled"));
    ASSERT_NE(lista, nullptr);
    const auto tlacitkoListy = [&](int prikaz) -> QWidget* {
        okno()->UpdateCommandStates();
        QAction* akce = okno()->FindAction(prikaz);
        if (!akce || !lista->actions().contains(akce))
            return nullptr;
        QWidget* t = lista->widgetForAction(akce);
        return t && t->isVisible() && t->isEnabled() ? t : nullptr;
    };
    QWidget* vlozeni = tlacitkoListy(44023);
    ASSERT_NE(vlozeni, nullptr);
    bool vybrano = false;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu || vybrano)
            return false;
        vybrano = true;
        m_ruce->vybratVMenu(menu, QStringLiteral("GEMINI"));
        return true;
    };
    QApplication::setActiveWindow(okno());
    QTest::mouseClick(vlozeni, Qt::LeftButton);
    vyckat([] { return GetAppStav().GetActiveView() == 44098; });
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(vybrano);
    ASSERT_EQ(GetAppStav().GetActiveView(), 44098);
    UsaditUdalosti();
    auto* formular = dynamic_cast<CUiKPmediaFrm*>(okno()->GetViewWidget());
    ASSERT_NE(formular, nullptr);
    const QString slozka = m_archiv + QStringLiteral("/gemini");
    ASSERT_NO_FATAL_FAILURE(vyplnitGemini(formular, slozka));

    // Unsaved, the filters say how the medium is saved.
    QWidget* filtry = tlacitkoListy(44243);
    ASSERT_NE(filtry, nullptr);
    m_ruce->zpravy.clear();
    QTest::mouseClick(filtry, Qt::LeftButton);
    vyckat([&] { return !m_ruce->zpravy.isEmpty() && !QApplication::activeModalWidget(); });
    EXPECT_EQ(m_ruce->zpravy, QStringList{platform::tr(48521)});
    EXPECT_TRUE(platform::tr(48521).contains(QStringLiteral("„Ulož změny“")));

    const QString pocet =
        QStringLiteral("SELECT count(*) FROM PLATEBNI_MEDIUM WHERE firma_id = %1").arg(m_pila);
    const auto ulozeno = [&] {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("kontrola")));
        return q.exec(pocet) && q.next() ? q.value(0).toInt() : -1;
    };
    EXPECT_EQ(ulozeno(), 0);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QWidget* ulozit = tlacitkoListy(CZulpas40Doc::kPrikazUlozZmeny);
        ASSERT_NE(ulozit, nullptr);
        m_ruce->zpravy.clear();
        QTest::mouseClick(ulozit, Qt::LeftButton);
        vyckat([] { return !QApplication::activeModalWidget(); });
        UsaditUdalosti();
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        EXPECT_EQ(GetAppStav().GetActiveView(), 44098);
        EXPECT_EQ(ulozeno(), 1);
    }
    // Saved, the filters open.
    filtry = tlacitkoListy(44243);
    ASSERT_NE(filtry, nullptr);
    m_ruce->zpravy.clear();
    QTest::mouseClick(filtry, Qt::LeftButton);
    vyckat(
        [] { return !QApplication::activeModalWidget() && GetAppStav().GetActiveView() != 44098; },
        3000);
    EXPECT_FALSE(m_ruce->zpravy.contains(platform::tr(48521)));
    EXPECT_NE(GetAppStav().GetActiveView(), 44098);
}

// A new payment medium that cannot be stored yet is no dead end: "Návrat" asks whether to drop
// it and leave (No keeps the form with what was typed), Esc asks whether to drop what was
// typed; either way the list is shown again and nothing of the medium is stored.
TEST_F(MediaNastaveniTest, ANewPaymentMediumCanBeLeftWithoutStoringIt)
{
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Pila")));
    const QString vyber = QStringLiteral("SELECT * FROM PLATEBNI_MEDIUM WHERE firma_id = %1");
    QStringList otazky;
    bool ano = false;
    // The main window's questions (Yes and No) answered as `ano` says, each kept as a screen.
    m_ruce->odpoved = [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->button(QMessageBox::No))
            return false;
        const bool zahodit = box->text().startsWith(QStringLiteral("Zahodit"));
        urednik::snimek(box, zahodit ? QStringLiteral("media-nastaveni-otazka-zahodit")
                                     : QStringLiteral("media-nastaveni-otazka-opustit"));
        otazky << box->text();
        m_ruce->stisknout(box->button(ano ? QMessageBox::Yes : QMessageBox::No));
        return true;
    };
    const auto novy = [&] {
        const auto odpoved = std::exchange(m_ruce->odpoved, nullptr);
        auto* formular = novyFormular<CUiKPmediaFrm>(CUiSeznKonfView::kViewPlatebni, 44098,
                                                     QStringLiteral("GEMINI"));
        m_ruce->odpoved = odpoved;
        return formular;
    };
    auto* formular = novy();
    ASSERT_NE(formular, nullptr);
    // The form's bar offers the way out.
    okno()->UpdateCommandStates();
    QAction* storno = okno()->FindAction(44018);
    ASSERT_NE(storno, nullptr);
    auto* lista = okno()->findChild<QToolBar*>(QStringLiteral("pohled"));
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->actions().contains(storno));
    EXPECT_TRUE(storno->isVisible() && storno->isEnabled());
    // The name only: the currency, the folder and the client are missing.
    psat(formular, CUiKPmediaFrm::kIdNazev, QStringLiteral("GEMPLAT"));

    ASSERT_NO_FATAL_FAILURE(zvolit(44245));
    vyckat([&] { return otazky.size() == 1 && !QApplication::activeModalWidget(); });
    ASSERT_EQ(otazky.size(), 1);
    EXPECT_TRUE(otazky[0].startsWith(QStringLiteral("Změny na této stránce nelze uložit.\n"
                                                    "Opustit stránku a změny zahodit?")))
        << otazky[0].toStdString();
    UsaditUdalosti();
    EXPECT_EQ(GetAppStav().GetActiveView(), 44098);
    ASSERT_EQ(okno()->GetViewWidget(), formular);
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(formular, CUiKPmediaFrm::kIdNazev))->text(),
              QStringLiteral("GEMPLAT"));
    snimek(QStringLiteral("platebni-neuplne"));

    ano = true;
    ASSERT_NO_FATAL_FAILURE(zvolit(44245));
    vyckat([&] {
        return GetAppStav().GetActiveView() == CUiSeznKonfView::kViewPlatebni &&
               !QApplication::activeModalWidget();
    });
    EXPECT_EQ(otazky.size(), 2);
    ASSERT_EQ(GetAppStav().GetActiveView(), CUiSeznKonfView::kViewPlatebni);
    UsaditUdalosti();
    auto* list = dynamic_cast<CUiSeznKonfView*>(okno()->GetViewWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_TRUE(radkyBezId(vyber.arg(m_pila), {}).isEmpty());

    // Esc with the name typed and the edit not left yet: No keeps the form, Yes drops it.
    formular = novy();
    ASSERT_NE(formular, nullptr);
    auto* nazev = qobject_cast<QLineEdit*>(GetDlgItem(formular, CUiKPmediaFrm::kIdNazev));
    ASSERT_NE(nazev, nullptr);
    QApplication::setActiveWindow(okno());
    nazev->setFocus();
    QTest::keyClicks(nazev, QStringLiteral("NOVE"));
    otazky.clear();
    ano = false;
    QTest::keyClick(nazev, Qt::Key_Escape);
    vyckat([&] { return otazky.size() == 1 && !QApplication::activeModalWidget(); });
    ASSERT_EQ(otazky, QStringList{QStringLiteral(
                          "Zahodit změny na této stránce?\nCo bylo zapsáno a dosud neuloženo, "
                          "se zahodí.")});
    UsaditUdalosti();
    ASSERT_EQ(okno()->GetViewWidget(), formular);
    EXPECT_EQ(nazev->text(), QStringLiteral("NOVE"));
    ano = true;
    QApplication::setActiveWindow(okno());
    nazev->setFocus();
    QTest::keyClick(nazev, Qt::Key_Escape);
    vyckat([&] {
        return GetAppStav().GetActiveView() == CUiSeznKonfView::kViewPlatebni &&
               !QApplication::activeModalWidget();
    });
    EXPECT_EQ(otazky.size(), 2);
    EXPECT_EQ(GetAppStav().GetActiveView(), CUiSeznKonfView::kViewPlatebni);
    m_ruce->odpoved = nullptr;
    vyckat([this] { return dynamic_cast<CUiSeznKonfView*>(okno()->GetViewWidget()) != nullptr; });
    UsaditUdalosti();
    EXPECT_NE(dynamic_cast<CUiSeznKonfView*>(okno()->GetViewWidget()), nullptr);
    EXPECT_TRUE(radkyBezId(vyber.arg(m_pila), {}).isEmpty());
    snimek(QStringLiteral("platebni-zahozeno"));
}

// A new payment medium opened and left at once by the way back asks nothing (its empty
// required fields are not changes of the clerk) and stores nothing.
TEST_F(MediaNastaveniTest, AnUntouchedNewMediumIsLeftWithoutAQuestion)
{
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Pila")));
    auto* formular = novyFormular<CUiKPmediaFrm>(CUiSeznKonfView::kViewPlatebni, 44098,
                                                 QStringLiteral("GEMINI"));
    ASSERT_NE(formular, nullptr);
    QStringList otazky;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return false;
        otazky << box->text();
        m_ruce->stisknout(box->button(QMessageBox::No) ? box->button(QMessageBox::No)
                                                       : box->buttons().constFirst());
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zvolit(44245));
    vyckat([] {
        return GetAppStav().GetActiveView() == CUiSeznKonfView::kViewPlatebni &&
               !QApplication::activeModalWidget();
    });
    UsaditUdalosti();
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(otazky, QStringList{});
    EXPECT_EQ(GetAppStav().GetActiveView(), CUiSeznKonfView::kViewPlatebni);
    EXPECT_TRUE(
        radkyBezId(QStringLiteral("SELECT * FROM PLATEBNI_MEDIUM WHERE firma_id = %1").arg(m_pila),
                   {})
            .isEmpty());
}

// "Česká spořitelna - export" from the collecting-medium form's tool bar: the savings bank's
// dialog opens over the medium's collecting account; cancelled, it writes nothing.
TEST_F(MediaNastaveniTest, TheSavingsBankExportStartsFromTheCollectingMediumForm)
{
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Pila")));
    auto* formular = novyFormular<CUiKSmediaFrm>(CUiSeznKonfView::kViewSberna, 44097,
                                                 QStringLiteral("Médium pro Českou spořitelnu"));
    ASSERT_NE(formular, nullptr);
    // A medium not stored yet has no savings-bank tools.
    okno()->UpdateCommandStates();
    EXPECT_FALSE(okno()->FindAction(CZulpas40Doc::kPrikazNastrojeCS)->isEnabled());
    EXPECT_FALSE(okno()->FindAction(CZulpas40Doc::kPrikazExportCS)->isEnabled());
    ASSERT_NO_FATAL_FAILURE(ulozitMediumCS(formular));
    formular = otevritPrvni<CUiKSmediaFrm>(CUiSeznKonfView::kViewSberna, 44097);
    ASSERT_NE(formular, nullptr);
    bool otevren = false;
    QString ucet;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dialog = dynamic_cast<CUiKonverzeCSASDlg*>(w);
        if (!dialog || otevren)
            return false;
        otevren = true;
        ucet = qobject_cast<QLineEdit*>(GetDlgItem(dialog, CUiKonverzeCSASDlg::kIdUcet))->text();
        urednik::snimek(dialog, QStringLiteral("konverze-cs"));
        dialog->reject();
        return true;
    };
    zvolit(CZulpas40Doc::kPrikazExportCS);
    vyckat([&] { return otevren; });
    EXPECT_TRUE(otevren);
    // The dialog starts with the stored medium's collecting account.
    EXPECT_EQ(ucet, QStringLiteral("2000145399"));
    m_ruce->odpoved = nullptr;
}

// "Česká spořitelna - import" from the same bar: the import sheet without an archive page takes
// the bank's answer, whose account the firm does not have; the log beside it says so.
TEST_F(MediaNastaveniTest, TheSavingsBanksAnswerIsReadFromTheCollectingMediumForm)
{
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Pila")));
    auto* formular = novyFormular<CUiKSmediaFrm>(CUiSeznKonfView::kViewSberna, 44097,
                                                 QStringLiteral("Médium pro Českou spořitelnu"));
    ASSERT_NE(formular, nullptr);
    ASSERT_NO_FATAL_FAILURE(ulozitMediumCS(formular));
    formular = otevritPrvni<CUiKSmediaFrm>(CUiSeznKonfView::kViewSberna, 44097);
    ASSERT_NE(formular, nullptr);
    const QString vstup = m_folder.file("OBJE0001.RET");
    {
        QFile soubor(vstup);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write("PM:0000000000:00000:1:D:Pila\r\n555-123456:1:2000000001:1@0@0@\r\n");
    }
    bool zadano = false;
    bool archiv = true;
    auto odpoved = urednik::odpovedImportu(
        *m_ruce, vstup, QStringLiteral("import-cs"), zadano,
        [&](CUiArchivImportPsh& sheet) { archiv = sheet.GetArchivPage() != nullptr; });
    m_ruce->odpoved = odpoved;
    m_ruce->zpravy.clear();
    zvolit(CZulpas40Doc::kPrikazImportCS);
    vyckat([&] { return !m_ruce->zpravy.isEmpty(); }, 15000);
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(zadano);
    EXPECT_FALSE(archiv);
    ASSERT_EQ(m_ruce->zpravy.size(), 1);
    EXPECT_EQ(m_ruce->zpravy[0], QStringLiteral("Během importu došlo k problémům!\n(viz ") +
                                     QDir::toNativeSeparators(m_folder.file("OBJE0001.log")) +
                                     u')');
    QFile log(m_folder.file("OBJE0001.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()),
              QStringLiteral(">>>Warning: \tÚčet ze souboru ČS nemá ve firmě žádné bankovní "
                             "spojení => 555-123456:1:2000000001:1@0@0@\r\n"));
}

// The commands that change employees' data ask the logged-in user's rights where they run, not
// the view in front of them: restricted users made through the user administration log in to
// the firm of three employees and send the commands as the menu sends them, or as the
// selection list's keys hand them to the list.

#include "TriPracovniciFixture.h"
#include "VyberSestav.h"
#include "app/CBoZulSprava.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CAoHromadneParam.h"
#include "forms/CUiArchivVyplatPsh.h"
#include "forms/CUiHromadneDlgBar.h"
#include "forms/CUiKDivizeStredDlg.h"
#include "forms/CUiKHromadneDlg.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKStavMesDlg.h"
#include "forms/CUiKZpracDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/CUiXKontrolaFrm.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoUzivatel.h"
#include "ui/DlgItem.h"
#include "views/CUiPValutyView.h"
#include "views/CUiVPracovView.h"
#include "views/CUiVSestavView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <utility>

namespace {

constexpr char kBezPrav[] = "Na tuto operaci nemáte přístupová práva.";

// Whatever opens while a command runs: each dialog is confirmed with OK, each message box read
// and answered Yes (or OK). A refused command opens nothing.
class PotvrzujiciUrednik : public QObject
{
public:
    PotvrzujiciUrednik()
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, this, [this] { tick(); });
        m_casovac.start();
    }

    QStringList zpravy;
    QStringList dialogy;
    // What the clerk types into a dialog before he confirms it.
    std::function<void(QDialog*)> vyplnit;

private:
    void tick()
    {
        if (m_ceka)
            return;
        // A menu that asks which kind of record to make is noted and closed.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            dialogy.append(QStringLiteral("QMenu"));
            menu->close();
            return;
        }
        QWidget* okno = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(okno)) {
            zpravy.append(box->text());
            QAbstractButton* tlacitko = box->button(QMessageBox::Yes);
            if (!tlacitko)
                tlacitko = box->button(QMessageBox::Ok);
            stisknout(tlacitko);
            return;
        }
        // The forms of a bulk run are made one after another in the same place: a mark tells
        // the form met from the next one.
        auto* dialog = qobject_cast<QDialog*>(okno);
        if (!dialog || dialog->property("potvrzeno").toBool())
            return;
        dialog->setProperty("potvrzeno", true);
        dialogy.append(dynamic_cast<CUiKZpracDlg*>(dialog)
                           ? QStringLiteral("CUiKZpracDlg")
                           : QString::fromLatin1(dialog->metaObject()->className()));
        if (vyplnit)
            vyplnit(dialog);
        // A dialog without the forms' OK (a file choice) or with a disabled one (a read-only
        // form) is closed unanswered.
        auto* ok = qobject_cast<QAbstractButton*>(GetDlgItem(dialog, CUiXKontrolaDlg::kIdOk));
        if (ok && ok->isEnabled())
            stisknout(ok);
        else
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }

    void stisknout(QAbstractButton* tlacitko)
    {
        m_ceka = true;
        QMetaObject::invokeMethod(
            this,
            [this, tlacitko = QPointer<QAbstractButton>(tlacitko)] {
                m_ceka = false;
                if (tlacitko)
                    tlacitko->click();
            },
            Qt::QueuedConnection);
    }

    QTimer m_casovac;
    bool m_ceka = false;
};

struct Omezeny
{
    const char* jmeno;
    quint8 prava;
};

// The restricted roles: a viewer, a personnel clerk, an insurance referent.
constexpr Omezeny kOmezeni[] = {{"Prohlížeč", 0x08}, {"Personalista", 0x01}, {"Referent", 0x20}};

// The firm of three employees with a user of each restricted role (password "heslo"), made by
// the user administration; `prihlasit` chooses who logs in.
class PravaPrikazuTest : public TriPracovniciTest
{
protected:
    void SetUp() override {}

    void prihlasit(const QString& jmeno, const QString& heslo = QStringLiteral("heslo"))
    {
        m_prihlaseny = jmeno;
        m_hesloPrihlaseneho = heslo;
        TriPracovniciTest::SetUp();
    }

    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        for (const Omezeny& o : kOmezeni) {
            qint32 id = 0;
            ASSERT_NO_FATAL_FAILURE(novyUzivatel(data, stav, o, id));
        }
    }

    // A user made by the user administration, who has chosen the password "heslo" at his
    // first login.
    void novyUzivatel(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav, const Omezeny& uzivatel,
                      qint32& id)
    {
        CBoZulSprava sprava(data, stav);
        CDaoZulpasDataPrihlaseni::NovyUzivatel novy;
        novy.bezSestav = true;
        novy.firma = m_firma;
        novy.jmeno = QString::fromUtf8(uzivatel.jmeno);
        novy.funkce = uzivatel.prava;
        ASSERT_EQ(sprava.NovyUzivatel(novy, id), CBoZulSprava::kPristupPlny);
        ASSERT_NE(id, 0);
        data.SetUzivatelHeslo(m_firma, id, CBoHesloUzivatele::Vytvorit(QStringLiteral("heslo")));
    }

    QString dotaz(const QString& sql)
    {
        QSqlQuery q(doc().GetData<CDaoZulpasDataPrihlaseni>().GetDatabase().connection());
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0).toString();
    }

    int pocetPracovniku()
    {
        return dotaz(QStringLiteral("SELECT count(*) FROM PRAC WHERE firma_id = %1").arg(m_firma))
            .toInt();
    }

    CZulpas40Main* okno() { return m_instance->GetMainWindow(); }

    // The month the firm is in, as stored.
    int pocitanyMesic()
    {
        return dotaz(QStringLiteral("SELECT pocitanymes FROM STAV_KONFIG WHERE firma_id = %1")
                         .arg(m_firma))
            .toInt();
    }

    // An empty archive folder of the data set, which an archive would fill.
    QString archivniSlozka()
    {
        const QString slozka = m_folder.file("archiv");
        EXPECT_TRUE(QDir().mkpath(slozka));
        doc().GetRegData()->SetDatabaseArchiv(slozka);
        return slozka;
    }

    // The selection list shown with its first entry current, as a click on its row leaves it.
    CUiVPracovView* seznamSPrvnim()
    {
        EXPECT_TRUE(okno()->RunCommand(CUiVPracovView::kView));
        doc().GetVyber().SetCurrent(0);
        auto* seznam = qobject_cast<CUiVPracovView*>(okno()->GetViewWidget());
        EXPECT_NE(seznam, nullptr);
        if (seznam)
            seznam->OnUpdate();
        return seznam;
    }
};

// A payroll clerk of own units (rights 0x02), made by the user administration, who keeps the
// unit of the three employees; the head keeps a second unit, "Útvar2".
class VlastniUtvaryTest : public PravaPrikazuTest
{
protected:
    void SetUp() override { prihlasit(QStringLiteral("Účetní")); }

    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        PravaPrikazuTest::doplnitFirmu(data, stav);
        qint32 ucetni = 0;
        ASSERT_NO_FATAL_FAILURE(novyUzivatel(data, stav, {"Účetní", 0x02}, ucetni));
        QString vedouci = QStringLiteral("Vedoucí");
        ASSERT_NO_FATAL_FAILURE(ulozitUtvar(m_utvar, QStringLiteral("Útvar1"), ucetni));
        ASSERT_NO_FATAL_FAILURE(ulozitUtvar(m_utvarVedouciho, QStringLiteral("Útvar2"),
                                            data.FindUzivatelIdByName(m_firma, vedouci)));
    }

    qint32 m_utvarVedouciho = 0;
};

// The same firm with the head logged in: he keeps "Útvar2" alone, the clerk "Útvar1" with the
// three employees.
class VedouciSUtvaremUcetniTest : public VlastniUtvaryTest
{
protected:
    void SetUp() override { prihlasit(QStringLiteral("Vedoucí"), QStringLiteral("tajne")); }
};

// A payroll clerk who is not kept to his own units (rights 0x42: the unit bit reversed) but
// has no right to carry the data set out.
class MzdovaBezArchivuTest : public PravaPrikazuTest
{
protected:
    void SetUp() override { prihlasit(QStringLiteral("Mzdová")); }

    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        PravaPrikazuTest::doplnitFirmu(data, stav);
        qint32 id = 0;
        ASSERT_NO_FATAL_FAILURE(novyUzivatel(data, stav, {"Mzdová", 0x42}, id));
    }
};

// A clerk of own units (0x02) and a viewer (0x08) made as the user administration's form makes
// them, with the reports the firm has; the clerk keeps "Útvar1" with the three employees.
class SestavyNovychUzivateluTest : public PravaPrikazuTest,
                                   public ::testing::WithParamInterface<Omezeny>
{
protected:
    void SetUp() override { prihlasit(QString::fromUtf8(GetParam().jmeno)); }

    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        qint32 ucetni = 0;
        for (const Omezeny& o : {Omezeny{"Účetní", 0x02}, Omezeny{"Prohlížeč", 0x08}}) {
            CBoZulSprava sprava(data, stav);
            CDaoZulpasDataPrihlaseni::NovyUzivatel novy;
            novy.firma = m_firma;
            novy.jmeno = QString::fromUtf8(o.jmeno);
            novy.funkce = o.prava;
            qint32 id = 0;
            ASSERT_EQ(sprava.NovyUzivatel(novy, id), CBoZulSprava::kPristupPlny);
            ASSERT_NE(id, 0);
            data.SetUzivatelHeslo(m_firma, id,
                                  CBoHesloUzivatele::Vytvorit(QStringLiteral("heslo")));
            if (o.prava == 0x02)
                ucetni = id;
        }
        ASSERT_NO_FATAL_FAILURE(ulozitUtvar(m_utvar, QStringLiteral("Útvar1"), ucetni));
    }
};

constexpr Omezeny kNoviUzivatele[] = {{"Účetní", 0x02}, {"Prohlížeč", 0x08}};

// Each restricted role logged in.
class PravaOmezenehoTest : public PravaPrikazuTest, public ::testing::WithParamInterface<Omezeny>
{
protected:
    void SetUp() override { prihlasit(QString::fromUtf8(GetParam().jmeno)); }
};

std::string JmenoRole(const ::testing::TestParamInfo<Omezeny>& info)
{
    return std::to_string(info.param.prava);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Role, PravaOmezenehoTest, ::testing::ValuesIn(kOmezeni), JmenoRole);
INSTANTIATE_TEST_SUITE_P(Role, SestavyNovychUzivateluTest, ::testing::ValuesIn(kNoviUzivatele),
                         JmenoRole);

// "Zrušení pracovníka", "Zrušení prac. poměru", "Změna počítaného období" and "Nastavení -
// Nárok na dovolenou" are offered to none of the restricted roles, sent through the document
// they open nothing, and handed to the list by its keys they are refused with a message: no
// employee is removed.
TEST_P(PravaOmezenehoTest, NoEmployeeIsRemovedOrChanged)
{
    CUiVPracovView* seznam = seznamSPrvnim();
    ASSERT_NE(seznam, nullptr);
    okno()->UpdateCommandStates();
    // "Nový pracovník" is not offered either.
    EXPECT_FALSE(okno()->FindAction(CZulpas40Doc::kPrikazNovyPracovnik)->isEnabled());
    for (const int prikaz : {44249, 44282, 44481, 44487}) {
        SCOPED_TRACE(prikaz);
        EXPECT_FALSE(okno()->FindAction(prikaz)->isEnabled());
        PotvrzujiciUrednik urednik;
        m_zpravy.clear();
        okno()->RunCommand(prikaz);
        EXPECT_TRUE(urednik.dialogy.isEmpty()) << urednik.dialogy.join(u' ').toStdString();
        EXPECT_TRUE(urednik.zpravy.isEmpty()) << urednik.zpravy.join(u'\n').toStdString();
        // The list's own route, as its keys take it.
        EXPECT_TRUE(seznam->OnCommand(prikaz));
        EXPECT_TRUE(urednik.dialogy.isEmpty()) << urednik.dialogy.join(u' ').toStdString();
        EXPECT_TRUE(urednik.zpravy.isEmpty()) << urednik.zpravy.join(u'\n').toStdString();
        EXPECT_EQ(m_zpravy, QStringList{QString::fromUtf8(kBezPrav)});
    }
    EXPECT_EQ(pocetPracovniku(), 3);
    EXPECT_FALSE(stroj().IsOtevren());
}

// The clerk's list still shows an employee whom another run has moved into the head's unit
// since it was read: "Zrušení pracovníka" and "Změna počítaného období" chosen in the menu and
// Enter pressed on his row are refused with the message; he is neither removed nor opened. An
// employee of the clerk's own unit opens.
TEST_F(VlastniUtvaryTest, AnEmployeeOfAnotherClerksUnitIsNeitherRemovedNorOpenedFromTheList)
{
    CUiVPracovView* seznam = seznamSPrvnim();
    ASSERT_NE(seznam, nullptr);
    ASSERT_NO_FATAL_FAILURE(presunout(stroj(), m_pracovnici[0], m_utvarVedouciho));
    ASSERT_EQ(doc().GetVyber().GetCount(), 3);
    ASSERT_EQ(doc().GetVyber().GetCurrentKey()->GetPracId(), m_pracovnici[0]);
    okno()->UpdateCommandStates();
    ASSERT_TRUE(okno()->FindAction(44249)->isEnabled());
    const std::pair<const char*, std::function<void()>> pokusy[] = {
        {"Zrušení pracovníka", [&] { okno()->FindAction(44249)->trigger(); }},
        {"Změna počítaného období", [&] { okno()->FindAction(44481)->trigger(); }},
        {"Enter", [&] { QTest::keyClick(seznam, Qt::Key_Return); }},
    };
    for (const auto& [nazev, pokus] : pokusy) {
        SCOPED_TRACE(nazev);
        doc().GetVyber().SetCurrent(0);
        seznam->OnUpdate();
        seznam->setFocus();
        PotvrzujiciUrednik urednik;
        m_zpravy.clear();
        pokus();
        EXPECT_TRUE(urednik.dialogy.isEmpty()) << urednik.dialogy.join(u' ').toStdString();
        EXPECT_EQ(m_zpravy, QStringList{QString::fromUtf8(kBezPrav)});
        EXPECT_FALSE(stroj().IsOtevren());
        EXPECT_EQ(GetAppStav().GetActiveView(), CUiVPracovView::kView);
    }
    EXPECT_EQ(pocetPracovniku(), 3);

    // The second row, Bílý, is still in the clerk's unit.
    doc().GetVyber().SetCurrent(1);
    seznam->OnUpdate();
    m_zpravy.clear();
    QTest::keyClick(seznam, Qt::Key_Return);
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    ASSERT_TRUE(stroj().IsOtevren());
    EXPECT_EQ(stroj().GetPracovnikId(), m_pracovnici[1]);
}

// The same stale list in the commands that work through the whole selection: "Hromadně"
// opens the wage item form only for Bedřich and Cyril, who are in the clerk's unit, and stores
// the typed 100 Kč (10 000 hundredths) with them alone; "Nastavení - Nárok na dovolenou" gives
// the configuration's 50 half days (basic 40) to their relations and leaves Adam's as they were.
TEST_F(VlastniUtvaryTest, TheWholeSelectionCommandsLeaveAnotherUnitsEmployee)
{
    ASSERT_NE(seznamSPrvnim(), nullptr);
    ASSERT_NO_FATAL_FAILURE(presunout(stroj(), m_pracovnici[0], m_utvarVedouciho));
    ASSERT_EQ(doc().GetVyber().GetCount(), 3);

    CAoHromadneParam& param = doc().GetHromadneParam();
    param.m_nPrikaz = 44140;
    param.m_nOperace = 1;
    param.m_nKod = 1100;
    param.m_nZpusob = 1;
    param.m_bAktivni = 1;
    QStringList pracovnici;
    {
        PotvrzujiciUrednik urednik;
        urednik.vyplnit = [&](QDialog* dialog) {
            auto* mzda = dynamic_cast<CUiKMzdaDlg*>(dialog);
            ASSERT_NE(mzda, nullptr);
            ASSERT_NE(mzda->GetBar(), nullptr);
            pracovnici.append(
                qobject_cast<QLineEdit*>(GetDlgItem(mzda->GetBar(), CUiHromadneDlgBar::kIdText))
                    ->text());
            auto* castka = qobject_cast<QLineEdit*>(GetDlgItem(mzda, CUiKMzdaDlg::kIdCastka));
            ASSERT_NE(castka, nullptr);
            castka->setFocus();
            castka->selectAll();
            QTest::keyClicks(castka, QStringLiteral("100"));
            QTest::keyClick(castka, Qt::Key_Tab);
        };
        EXPECT_EQ(doc().RunHromadne(), 2);
        EXPECT_TRUE(urednik.zpravy.isEmpty()) << urednik.zpravy.join(u'\n').toStdString();
    }
    EXPECT_EQ(pracovnici, (QStringList{QStringLiteral("Vkládání/Bedřich Bílý"),
                                       QStringLiteral("Vkládání/Cyril Černý")}));
    param.m_bAktivni = 0;
    EXPECT_EQ(ulozene(m_pracovnici[0], 1100), QList<qint32>{});
    EXPECT_EQ(ulozene(m_pracovnici[1], 1100), QList<qint32>{10000});
    EXPECT_EQ(ulozene(m_pracovnici[2], 1100), QList<qint32>{10000});

    const auto narok = [this](qint32 pracovnik) {
        return dotaz(QStringLiteral("SELECT group_concat(narokdovol || '/' || narokzakld, ' ') "
                                    "FROM PPOMER WHERE pracovnik_id = %1")
                         .arg(pracovnik));
    };
    const QString adamuv = narok(m_pracovnici[0]);
    ASSERT_NE(adamuv, QStringLiteral("50/40"));
    CBoCasovyStav::ProgramovyStav()->GetKonfig().narokdovol = 50;
    CBoCasovyStav::ProgramovyStav()->GetKonfig().zaklddovol = 40;
    ASSERT_NE(seznamSPrvnim(), nullptr);
    okno()->UpdateCommandStates();
    ASSERT_TRUE(okno()->FindAction(44487)->isEnabled());
    {
        PotvrzujiciUrednik urednik;
        m_zpravy.clear();
        okno()->FindAction(44487)->trigger();
        EXPECT_EQ(urednik.zpravy.size(), 1) << urednik.zpravy.join(u'\n').toStdString();
    }
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    EXPECT_EQ(narok(m_pracovnici[0]), adamuv);
    EXPECT_EQ(narok(m_pracovnici[1]), QStringLiteral("50/40"));
    EXPECT_EQ(narok(m_pracovnici[2]), QStringLiteral("50/40"));
}

// "Nová firma" from the menu needs the right to administer firms: it is not offered to the
// restricted roles, and sent anyway it asks nothing and leaves the firm open.
TEST_P(PravaOmezenehoTest, ANewFirmFromTheMenuIsRefused)
{
    okno()->UpdateCommandStates();
    EXPECT_FALSE(okno()->FindAction(44285)->isEnabled());
    PotvrzujiciUrednik urednik;
    okno()->RunCommand(44285);
    EXPECT_TRUE(urednik.zpravy.isEmpty()) << urednik.zpravy.join(u'\n').toStdString();
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
    EXPECT_FALSE(GetAppStav().IsStepMode());
}

// The head, who changes employees' data and administers firms, is offered both commands; the
// removal's dialog opens and, confirmed, removes the employee.
TEST_F(PravaPrikazuTest, TheHeadRemovesAnEmployee)
{
    ASSERT_NO_FATAL_FAILURE(prihlasit(QStringLiteral("Vedoucí"), QStringLiteral("tajne")));
    ASSERT_NE(seznamSPrvnim(), nullptr);
    okno()->UpdateCommandStates();
    EXPECT_TRUE(okno()->FindAction(44249)->isEnabled());
    EXPECT_TRUE(okno()->FindAction(44285)->isEnabled());
    PotvrzujiciUrednik urednik;
    okno()->RunCommand(44249);
    EXPECT_EQ(urednik.dialogy, QStringList{QStringLiteral("CUiKZpracDlg")});
    EXPECT_EQ(pocetPracovniku(), 2);
}

// The pay-outs close the month of the whole firm, and their first page archives the whole data
// set: a clerk kept to his own units is offered neither pay-out, and sent through the menu or
// the document's own route they open no sheet, write no archive and leave the month open.
TEST_F(VlastniUtvaryTest, TheClerkOfOwnUnitsNeitherPaysOutNorArchivesTheWholeFirm)
{
    const QString slozka = archivniSlozka();
    const int mesic = pocitanyMesic();
    ASSERT_NE(seznamSPrvnim(), nullptr);
    okno()->UpdateCommandStates();
    for (const int prikaz : {44041, 44042}) {
        SCOPED_TRACE(prikaz);
        EXPECT_FALSE(okno()->FindAction(prikaz)->isEnabled());
        PotvrzujiciUrednik urednik;
        okno()->RunCommand(prikaz);
        m_zpravy.clear();
        EXPECT_FALSE(doc().ExecuteCommand(prikaz));
        EXPECT_TRUE(urednik.dialogy.isEmpty()) << urednik.dialogy.join(u' ').toStdString();
        EXPECT_EQ(m_zpravy, QStringList{QString::fromUtf8(kBezPrav)});
    }
    EXPECT_TRUE(QDir(slozka).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(pocitanyMesic(), mesic);
}

// A clerk of every unit pays out, but one without the right to carry the data set out gets the
// pay-out sheet without its archive page: cancelled there, nothing is archived or closed.
TEST_F(MzdovaBezArchivuTest, ThePayOutSheetOffersNoArchiveWithoutTheExportRight)
{
    const QString slozka = archivniSlozka();
    const int mesic = pocitanyMesic();
    ASSERT_NE(seznamSPrvnim(), nullptr);
    okno()->UpdateCommandStates();
    EXPECT_TRUE(okno()->FindAction(44042)->isEnabled());
    EXPECT_FALSE(okno()->FindAction(CZulpas40Doc::kPrikazArchivace)->isEnabled());
    PotvrzujiciUrednik urednik;
    std::optional<bool> archivStranka;
    urednik.vyplnit = [&](QDialog* dialog) {
        if (auto* sheet = dynamic_cast<CUiArchivVyplatPsh*>(dialog))
            archivStranka = sheet->GetArchivPage() != nullptr;
    };
    okno()->RunCommand(44042);
    EXPECT_EQ(urednik.dialogy, QStringList{QStringLiteral("QWizard")});
    EXPECT_EQ(archivStranka, std::optional<bool>(false));
    EXPECT_TRUE(QDir(slozka).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(pocitanyMesic(), mesic);
}

// The head administers the firm and works on every unit, whoever keeps it: after the unit of
// the three employees was given to the clerk, his next login lists all three, in the
// selection and in the window.
TEST_F(VedouciSUtvaremUcetniTest, TheHeadSeesTheEmployeesOfAUnitGivenToAClerk)
{
    ASSERT_EQ(doc().GetVyber().GetCount(), 3u);
    CUiVPracovView* seznam = seznamSPrvnim();
    ASSERT_NE(seznam, nullptr);
    ASSERT_EQ(seznam->topLevelItemCount(), 3);
    QStringList jmena;
    for (int i = 0; i < seznam->topLevelItemCount(); ++i)
        for (int sloupec = 0; sloupec < seznam->columnCount(); ++sloupec)
            if (seznam->topLevelItem(i)->text(sloupec).startsWith(QStringLiteral("Absolon")) ||
                seznam->topLevelItem(i)->text(sloupec).startsWith(QStringLiteral("Bílý")) ||
                seznam->topLevelItem(i)->text(sloupec).startsWith(QStringLiteral("Černý")))
                jmena << seznam->topLevelItem(i)->text(sloupec).section(u' ', 0, 0);
    EXPECT_EQ(jmena, (QStringList{QStringLiteral("Absolon"), QStringLiteral("Bílý"),
                                  QStringLiteral("Černý")}));
}

// A user made after the firm finds its reports in the lists of forms, monthly and yearly
// reports; "Vytvoření sestavy za celou firmu", which would hold every unit, is greyed for the
// clerk kept to his unit and offered to the viewer, whom no unit restricts.
TEST_P(SestavyNovychUzivateluTest, TheReportListsHoldTheFirmsReports)
{
    for (const int pohled : {44145, 44146, 44147}) {
        SCOPED_TRACE(pohled);
        CUiVSestavView* sestavy = urednik::vyberSestav(okno(), pohled);
        ASSERT_NE(sestavy, nullptr);
        EXPECT_GT(sestavy->topLevelItemCount(), 0);
        sestavy->setCurrentItem(sestavy->topLevelItem(0));
        sestavy->topLevelItem(0)->setSelected(true);
        okno()->UpdateCommandStates();
        EXPECT_EQ(okno()->FindAction(CUiVSestavView::kCmdVytvoritFirma)->isEnabled(),
                  GetParam().prava != 0x02);
    }
}

// "Hromadně" needs the right to change one of the monthly lists: the viewer and the personnel
// clerk get no bulk dialog; a bulk run of wage items prepared anyway (the way the selection
// list starts it) is refused to the insurance referent, who may change only taxes and
// insurance, and stores no item.
TEST_P(PravaOmezenehoTest, BulkProcessingAsksTheRightsOfTheListItWrites)
{
    ASSERT_NE(seznamSPrvnim(), nullptr);
    okno()->UpdateCommandStates();
    const bool referent = GetParam().prava == 0x20;
    EXPECT_EQ(okno()->FindAction(44035)->isEnabled(), referent);
    if (!referent) {
        PotvrzujiciUrednik urednik;
        m_zpravy.clear();
        doc().Hromadne(okno());
        EXPECT_TRUE(urednik.dialogy.isEmpty()) << urednik.dialogy.join(u' ').toStdString();
        EXPECT_EQ(m_zpravy, QStringList{QString::fromUtf8(kBezPrav)});
    }
    CAoHromadneParam& param = doc().GetHromadneParam();
    param.m_nPrikaz = 44140;
    param.m_nOperace = 1;
    param.m_nKod = 1100;
    param.m_nZpusob = 1;
    param.m_bAktivni = 1;
    PotvrzujiciUrednik urednik;
    EXPECT_EQ(doc().RunHromadne(), -1);
    EXPECT_TRUE(urednik.dialogy.isEmpty()) << urednik.dialogy.join(u' ').toStdString();
    EXPECT_FALSE(doc().IsHromadneAktivni());
    for (const qint32 pracovnik : m_pracovnici)
        EXPECT_EQ(ulozene(pracovnik, 1100), QList<qint32>{});
}

namespace {

// The pointer over the entry of the command in its menu of the main window, opened from the menu
// bar: what the status bar says then. Closing the menu clears it.
QString vyzvaPodUkazatelem(CZulpas40Main* okno, int prikaz, const QString& ocekavana)
{
    QAction* akce = okno->FindAction(prikaz);
    QMenu* menu = nullptr;
    for (QObject* o : akce ? akce->associatedObjects() : QList<QObject*>())
        if (auto* m = qobject_cast<QMenu*>(o))
            menu = m;
    if (!menu)
        return QStringLiteral("<no menu>");
    QTest::mouseClick(okno->menuBar(), Qt::LeftButton, {},
                      okno->menuBar()->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
        return QStringLiteral("<menu not shown>");
    EXPECT_FALSE(akce->isEnabled());
    QTest::mouseMove(menu, menu->actionGeometry(akce).center());
    static_cast<void>(
        QTest::qWaitFor([&] { return okno->statusBar()->currentMessage() == ocekavana; }, 2000));
    const QString vyzva = okno->statusBar()->currentMessage();
    menu->close();
    EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000));
    EXPECT_TRUE(okno->statusBar()->currentMessage().isEmpty());
    return vyzva;
}

} // namespace

// The pointer of a viewer over a greyed entry of the main menu: the status bar gives the
// entry's prompt and the user function it needs, a payroll clerk's for the employees' data, one
// of all units for the pay-outs, the head's for carrying the data out.
TEST_F(PravaPrikazuTest, AGreyedCommandsPromptNamesTheRightItNeeds)
{
    ASSERT_NO_FATAL_FAILURE(prihlasit(QStringLiteral("Prohlížeč")));
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno()));
    const struct
    {
        int prikaz;
        const char* vyzva;
    } pripady[] = {
        {CZulpas40Doc::kPrikazNovyPracovnik, "Vyžaduje funkci uživatele „Účetní“."},
        {44249, "Fyzické zrušení dat pracovníka – Vyžaduje funkci uživatele „Účetní“."},
        {44041, "Vyžaduje funkci uživatele „Účetní“ bez omezení na vlastní útvary."},
        {CZulpas40Doc::kPrikazExportPracovniku, "Vyžaduje funkci uživatele „Vedoucí“."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.prikaz);
        const QString ocekavana = QString::fromUtf8(p.vyzva);
        EXPECT_EQ(vyzvaPodUkazatelem(okno(), p.prikaz, ocekavana), ocekavana);
    }
}

// A payroll clerk kept to his own unit has the clerk's function, but not every unit: the
// pay-outs and the whole firm's report say so, while the employees' commands are his.
TEST_F(VlastniUtvaryTest, TheClerkOfOwnUnitsReadsWhyThePayOutIsGreyed)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno()));
    for (const int prikaz : {44041, CUiVSestavView::kCmdVytvoritFirma}) {
        SCOPED_TRACE(prikaz);
        const QString ocekavana =
            prikaz == 44041
                ? QStringLiteral(
                      "Vyžaduje funkci uživatele „Účetní“ bez omezení na vlastní útvary.")
                : QStringLiteral("Vyžaduje uživatele bez omezení na vlastní útvary.");
        EXPECT_EQ(vyzvaPodUkazatelem(okno(), prikaz, ocekavana), ocekavana);
    }
    QAction* novy = okno()->FindAction(CZulpas40Doc::kPrikazNovyPracovnik);
    ASSERT_NE(novy, nullptr);
    okno()->UpdateCommandStates();
    EXPECT_TRUE(novy->isEnabled());
    EXPECT_TRUE(novy->statusTip().isEmpty()) << novy->statusTip().toStdString();
}

// The same clerk's greyed pay-outs, archive, restore, imports and exports say in their tool
// tips, which their tool bar buttons show, which right is missing: a clerk of all units for the
// pay-outs, the head for carrying data in and out. The new employee, which is his, keeps its
// own tip; a button of a greyed command shows the tip under the pointer.
TEST_F(VlastniUtvaryTest, TheClerkOfOwnUnitsReadsWhyInTheToolTips)
{
    okno()->UpdateCommandStates();
    const QString vsechUtvaru =
        QStringLiteral("Vyžaduje funkci uživatele „Účetní“ bez omezení na vlastní útvary.");
    const QString vedouci = QStringLiteral("Vyžaduje funkci uživatele „Vedoucí“.");
    const struct
    {
        int prikaz;
        const char* tip;
        const QString& chybi;
    } pripady[] = {
        {44041, "Výplata zálohy", vsechUtvaru},
        {44042, "Výplata vyúčtování", vsechUtvaru},
        {CZulpas40Doc::kPrikazArchivace, "Archivace", vedouci},
        {CZulpas40Doc::kPrikazObnova, "Obnovení dat z archivu", vedouci},
        {CZulpas40Doc::kPrikazImportDat, "Import dat ze souboru", vedouci},
        {CZulpas40Doc::kPrikazImportFirmy, "Import dat firmy", vedouci},
        {CZulpas40Doc::kPrikazExportFirmy, "Export dat firmy", vedouci},
        {CZulpas40Doc::kPrikazExportPracovniku, "Export pracovníků", vedouci},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.prikaz);
        QAction* akce = okno()->FindAction(p.prikaz);
        ASSERT_NE(akce, nullptr);
        EXPECT_FALSE(akce->isEnabled());
        EXPECT_EQ(akce->toolTip(), QString::fromUtf8(p.tip) + QStringLiteral(" – ") + p.chybi);
    }
    QAction* novy = okno()->FindAction(CZulpas40Doc::kPrikazNovyPracovnik);
    ASSERT_NE(novy, nullptr);
    EXPECT_TRUE(novy->isEnabled());
    EXPECT_FALSE(novy->toolTip().contains(QStringLiteral("Vyžaduje")))
        << novy->toolTip().toStdString();

    // The archive's button on a bar of the window, the pointer held over it.
    QAction* archivace = okno()->FindAction(CZulpas40Doc::kPrikazArchivace);
    QToolBar lista(okno());
    lista.addAction(archivace);
    okno()->addToolBar(&lista);
    lista.show();
    auto* tlacitko = qobject_cast<QToolButton*>(lista.widgetForAction(archivace));
    ASSERT_NE(tlacitko, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno()));
    QHelpEvent dotaz(QEvent::ToolTip, tlacitko->rect().center(),
                     tlacitko->mapToGlobal(tlacitko->rect().center()));
    QApplication::sendEvent(tlacitko, &dotaz);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Archivace – ") + vedouci);
    QToolTip::hideText();
    okno()->removeToolBar(&lista);
}

// The media forms, the employee selection and the firm's disability quota form are read-only
// for a viewer; opening the quota form writes no year row of its own.
TEST_F(PravaPrikazuTest, TheViewerOnlyReadsTheFormsAndTheQuotaFormWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(prihlasit(QStringLiteral("Prohlížeč")));
    for (const int pohled : {44097, 44099, 44132, 44182, 44177, 44194})
        EXPECT_EQ(doc().GetViewAccess(pohled), 1) << pohled;
    // The media forms open from the menu with nothing to change.
    for (const int pohled : {44097, 44099}) {
        SCOPED_TRACE(pohled);
        ASSERT_TRUE(okno()->RunCommand(pohled));
        auto* formular = dynamic_cast<CUiXKontrolaFrm*>(okno()->GetViewWidget());
        ASSERT_NE(formular, nullptr);
        EXPECT_FALSE(formular->IsEditable());
    }
    const QString radky = QStringLiteral("SELECT count(*) FROM STAV_OZP WHERE firma_id = %1");
    const QString pred = dotaz(radky.arg(m_firma));
    ASSERT_TRUE(okno()->RunCommand(44177));
    EXPECT_EQ(GetAppStav().GetActiveView(), 44177);
    EXPECT_EQ(dotaz(radky.arg(m_firma)), pred);
}

namespace {

// The code lists of payment recipients, cost objects and divisions, which a new firm fills.
constexpr int kCiselnikySeZaznamy[] = {44158, 44169, 44173};
constexpr int kPrikazVlozit = 44023;
constexpr int kPrikazSmazat = 44022;
constexpr int kPrikazOprava = 44024;

} // namespace

// The code lists' own commands change records only for who may change the configuration: for
// the restricted roles "Vložení" and "Zrušení" from the menu and the Delete and Insert keys on
// a row open nothing, ask nothing and remove no record.
TEST_P(PravaOmezenehoTest, TheCodeListsKeepTheirRecords)
{
    for (const int pohled : kCiselnikySeZaznamy) {
        SCOPED_TRACE(pohled);
        ASSERT_TRUE(okno()->RunCommand(pohled));
        auto* seznam = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
        ASSERT_NE(seznam, nullptr);
        const int pred = seznam->topLevelItemCount();
        ASSERT_GT(pred, 0);
        const std::pair<const char*, std::function<void()>> pokusy[] = {
            {"Zrušení", [&] { okno()->RunCommand(kPrikazSmazat); }},
            {"Delete", [&] { QTest::keyClick(seznam, Qt::Key_Delete); }},
            {"Vložení", [&] { okno()->RunCommand(kPrikazVlozit); }},
            {"Insert", [&] { QTest::keyClick(seznam, Qt::Key_Insert); }},
        };
        for (const auto& [nazev, pokus] : pokusy) {
            SCOPED_TRACE(nazev);
            seznam->setCurrentItem(seznam->topLevelItem(0));
            seznam->setFocus();
            PotvrzujiciUrednik urednik;
            pokus();
            EXPECT_TRUE(urednik.dialogy.isEmpty()) << urednik.dialogy.join(u' ').toStdString();
            EXPECT_TRUE(urednik.zpravy.isEmpty()) << urednik.zpravy.join(u'\n').toStdString();
            seznam = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
            ASSERT_NE(seznam, nullptr);
            EXPECT_EQ(seznam->topLevelItemCount(), pred);
        }
    }
}

// "Oprava" on the first row of the divisions and of "Parametry měsíční" opens its form
// read-only for the restricted roles: the name or the norm's percentage typed over it and
// confirmed is not stored.
TEST_P(PravaOmezenehoTest, ACodeListsRecordOpensReadOnly)
{
    const struct
    {
        int pohled;
        int pole;
        const char* text;
        const char* ulozene;
    } pripady[] = {
        {44173, CUiKDivizeStredDlg::kIdNazev, "Nova divize", "SELECT diviznazev FROM DIVIZE_STRED"},
        {44467, CUiKStavMesDlg::kIdProcNorm, "12,5",
         "SELECT group_concat(proczivnakl_norm) FROM STAV_MES"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pohled);
        const QString pred = dotaz(QString::fromUtf8(p.ulozene));
        ASSERT_FALSE(pred.isEmpty());
        ASSERT_TRUE(okno()->RunCommand(p.pohled));
        auto* seznam = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
        ASSERT_NE(seznam, nullptr);
        ASSERT_GT(seznam->topLevelItemCount(), 0);
        seznam->setCurrentItem(seznam->topLevelItem(0));
        PotvrzujiciUrednik urednik;
        urednik.vyplnit = [&p](QDialog* dialog) {
            auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dialog, p.pole));
            ASSERT_NE(pole, nullptr);
            pole->setFocus();
            pole->selectAll();
            QTest::keyClicks(pole, QString::fromUtf8(p.text));
            QTest::keyClick(pole, Qt::Key_Tab);
        };
        okno()->RunCommand(kPrikazOprava);
        EXPECT_EQ(urednik.dialogy.size(), 1);
        EXPECT_EQ(dotaz(QString::fromUtf8(p.ulozene)), pred);
    }
}

// The currency list's imports of exchange rates and of salary coefficients store them: they
// are not offered to the restricted roles, and sent anyway they open no file choice.
TEST_P(PravaOmezenehoTest, NoRatesOrCoefficientsAreImported)
{
    const std::pair<int, int> dovozy[] = {
        {CUiPValutyView::kViewValuty, CUiPValutyView::kCmdImportKurzu},
        {CUiPValutyView::kViewZeme, CUiPValutyView::kCmdImportKoeficientu}};
    for (const auto& [pohled, prikaz] : dovozy) {
        SCOPED_TRACE(prikaz);
        ASSERT_TRUE(okno()->RunCommand(pohled));
        auto* seznam = qobject_cast<CUiPValutyView*>(okno()->GetViewWidget());
        ASSERT_NE(seznam, nullptr);
        EXPECT_EQ(seznam->GetCommandState(prikaz), std::optional<int>(0));
        PotvrzujiciUrednik urednik;
        seznam->OnCommand(prikaz);
        EXPECT_TRUE(urednik.dialogy.isEmpty()) << urednik.dialogy.join(u' ').toStdString();
    }
}

// The head removes a payment recipient with "Zrušení" after the question.
TEST_F(PravaPrikazuTest, TheHeadRemovesACodeListsRecord)
{
    ASSERT_NO_FATAL_FAILURE(prihlasit(QStringLiteral("Vedoucí"), QStringLiteral("tajne")));
    ASSERT_TRUE(okno()->RunCommand(kCiselnikySeZaznamy[0]));
    auto* seznam = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    const int pred = seznam->topLevelItemCount();
    seznam->setCurrentItem(seznam->topLevelItem(pred - 1));
    PotvrzujiciUrednik urednik;
    okno()->RunCommand(kPrikazSmazat);
    EXPECT_EQ(urednik.zpravy.size(), 1) << urednik.zpravy.join(u'\n').toStdString();
    seznam = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    EXPECT_EQ(seznam->topLevelItemCount(), pred - 1);
}

namespace {

// The five roles of a restricted user: a viewer, a personnel clerk, a payroll clerk of own
// units, an insurance referent and a personnel clerk of own units.
constexpr Omezeny kRole[] = {{"Prohlížeč", 0x08},
                             {"Personalista", 0x01},
                             {"Účetní", 0x02},
                             {"Referent", 0x20},
                             {"Personalista útvaru", 0x41}};

// What a command may have changed: every table's rows, and every file below the program's
// folder (name, size and time) but the database's own journal.
struct Otisk
{
    QByteArray tabulky;
    QStringList soubory;
    bool operator==(const Otisk&) const = default;
};

// A clerk who gives up whatever an allowed command opens: every dialog rejected, every message
// box answered No (or closed), every menu closed; the texts of the boxes are kept. Leaving a
// page he answers Yes (`zahodit`): its changes are dropped.
class OdmitajiciUrednik : public QObject
{
public:
    explicit OdmitajiciUrednik(bool zahodit = false) : m_zahodit(zahodit)
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, this, [this] { tick(); });
        m_casovac.start();
    }

    QStringList zpravy;

private:
    void tick()
    {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menu->close();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("odmitnuto").toBool())
            return;
        dialog->setProperty("odmitnuto", true);
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            zpravy.append(box->text());
            if (QAbstractButton* odpoved =
                    box->button(m_zahodit ? QMessageBox::Yes : QMessageBox::No)) {
                QMetaObject::invokeMethod(odpoved, &QAbstractButton::click, Qt::QueuedConnection);
                return;
            }
        }
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }

    QTimer m_casovac;
    bool m_zahodit;
};

// The firm of three employees with a user of each of the five roles: the payroll clerk keeps
// the unit of Adam and Bedřich, the personnel clerk of own units a unit of his own, to which
// Cyril has been moved; the head keeps none. Each role logs in to a data set of its own.
class PravaVsechPrikazuTest : public VlastniUtvaryTest,
                              public ::testing::WithParamInterface<Omezeny>
{
protected:
    void SetUp() override
    {
        m_prihlaseny = QString::fromUtf8(GetParam().jmeno);
        m_hesloPrihlaseneho = QStringLiteral("heslo");
        ASSERT_NO_FATAL_FAILURE(spustitJako(m_prihlaseny, m_hesloPrihlaseneho));
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetPrava(), GetParam().prava);
    }

    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        VlastniUtvaryTest::doplnitFirmu(data, stav);
        qint32 id = 0;
        ASSERT_NO_FATAL_FAILURE(novyUzivatel(data, stav, {"Personalista útvaru", 0x41}, id));
        ASSERT_NO_FATAL_FAILURE(ulozitUtvar(m_utvarVedouciho, QStringLiteral("Útvar2"), id));
        ASSERT_NO_FATAL_FAILURE(
            presunout(stav.GetMzdyStrojRef(), m_pracovnici[2], m_utvarVedouciho));
    }

    Otisk otisk(bool tabulky = true)
    {
        Otisk o;
        if (tabulky)
            o.tabulky = otiskTabulek();
        QDirIterator soubory(m_folder.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (soubory.hasNext()) {
            const QFileInfo info(soubory.next());
            if (info.fileName().contains(QStringLiteral(".db-")))
                continue;
            o.soubory.append(QStringLiteral("%1 %2 %3")
                                 .arg(info.filePath(), QString::number(info.size()),
                                      QString::number(info.lastModified().toMSecsSinceEpoch())));
        }
        o.soubory.sort();
        return o;
    }

    QByteArray otiskTabulek()
    {
        QSqlDatabase db = doc().GetData<CDaoZulpasDataPrihlaseni>().GetDatabase().connection();
        QSqlQuery tabulky(db);
        tabulky.exec(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        QStringList nazvy;
        while (tabulky.next())
            nazvy.append(tabulky.value(0).toString());
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QString& nazev : nazvy) {
            QSqlQuery radky(db);
            hash.addData(nazev.toUtf8());
            if (!radky.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(nazev)))
                continue;
            // The record copies every value of the row: its width is taken once.
            const int sloupcu = radky.record().count();
            while (radky.next())
                for (int i = 0; i < sloupcu; ++i)
                    hash.addData(QByteArray(radky.value(i).toString().toUtf8() + '\x1f'));
        }
        return hash.result();
    }

    // The commands of the real main menu, each once, in menu order.
    QList<int> prikazyMenu()
    {
        QList<int> prikazy;
        std::function<void(QMenu*)> projit = [&](QMenu* menu) {
            for (QAction* akce : menu->actions()) {
                if (akce->menu())
                    projit(akce->menu());
                else if (const int prikaz = akce->data().toInt();
                         prikaz != 0 && !prikazy.contains(prikaz))
                    prikazy.append(prikaz);
            }
        };
        for (QAction* menu : okno()->menuBar()->actions())
            if (menu->menu())
                projit(menu->menu());
        return prikazy;
    }

    // The commands of the bar of the view shown, with those of its drop-downs.
    QList<int> prikazyListy()
    {
        QList<int> prikazy;
        auto* lista = okno()->findChild<QToolBar*>(QStringLiteral("pohled"));
        if (!lista)
            return prikazy;
        for (QAction* akce : lista->actions()) {
            QList<QAction*> vsechny{akce};
            if (akce->menu())
                vsechny += akce->menu()->actions();
            for (QAction* a : vsechny)
                if (const int prikaz = a->data().toInt(); prikaz != 0 && !prikazy.contains(prikaz))
                    prikazy.append(prikaz);
        }
        return prikazy;
    }

    // The rows this run has written, inserted or deleted since the database was opened.
    qint64 zmenenoRadku() { return dotaz(QStringLiteral("SELECT total_changes()")).toLongLong(); }

    // Each greyed command sent as the menu sends it opens nothing, says nothing and leaves
    // every table and file as it was; each offered one sent and given up is not refused.
    // `ukazat` brings the place of the commands back before each offered one runs.
    void overit(const QString& misto, const QList<int>& prikazy,
                const std::function<void()>& ukazat)
    {
        const auto popis = [&](int prikaz) {
            QAction* akce = okno()->FindAction(prikaz);
            return QStringLiteral("%1: %2 %3")
                .arg(misto)
                .arg(prikaz)
                .arg(akce ? akce->text() : QString())
                .toStdString();
        };
        okno()->UpdateCommandStates();
        QList<int> zasedle;
        QList<int> povolene;
        for (const int prikaz : prikazy) {
            QAction* akce = okno()->FindAction(prikaz);
            ASSERT_NE(akce, nullptr) << prikaz;
            // The end of the program and a new login leave the run.
            if (prikaz != 57665 && prikaz != 44040)
                (akce->isEnabled() ? povolene : zasedle).append(prikaz);
        }
        // The greyed ones first, all from the same place; the tables are compared whole
        // around them, the rows written and the files after each.
        const Otisk pred = otisk();
        for (const int prikaz : zasedle) {
            SCOPED_TRACE(popis(prikaz));
            okno()->UpdateCommandStates();
            ASSERT_FALSE(okno()->FindAction(prikaz)->isEnabled());
            const qint64 radky = zmenenoRadku();
            m_zpravy.clear();
            PotvrzujiciUrednik urednik;
            okno()->RunCommand(prikaz);
            QCoreApplication::processEvents();
            EXPECT_TRUE(urednik.dialogy.isEmpty()) << urednik.dialogy.join(u' ').toStdString();
            EXPECT_TRUE(urednik.zpravy.isEmpty()) << urednik.zpravy.join(u'\n').toStdString();
            EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
            EXPECT_EQ(zmenenoRadku(), radky);
            EXPECT_EQ(otisk(false).soubory, pred.soubory);
        }
        if (!zasedle.isEmpty()) {
            EXPECT_EQ(otisk().tabulky, pred.tabulky) << misto.toStdString();
        }
        m_zasedle += int(zasedle.size());
        for (const int prikaz : povolene) {
            SCOPED_TRACE(popis(prikaz));
            m_zpravy.clear();
            OdmitajiciUrednik urednik;
            okno()->RunCommand(prikaz);
            QCoreApplication::processEvents();
            ukazat();
            EXPECT_FALSE(urednik.zpravy.contains(QString::fromUtf8(kBezPrav)));
            EXPECT_FALSE(m_zpravy.contains(QString::fromUtf8(kBezPrav)));
        }
        m_povolene += int(povolene.size());
    }

    int m_zasedle = 0;
    int m_povolene = 0;
};

std::string JmenoRole5(const ::testing::TestParamInfo<Omezeny>& info)
{
    return std::to_string(info.param.prava);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Role, PravaVsechPrikazuTest, ::testing::ValuesIn(kRole), JmenoRole5);

// Every command of the main menu and of the bars of the views the role can open: what the
// role is not offered does nothing when it is sent through the routing, what it is offered
// runs without a refusal. The savings bank's commands of the collecting medium form and the
// exports of employees and of the firm are among the greyed ones of every role.
TEST_P(PravaVsechPrikazuTest, AGreyedCommandChangesNothingAndAnOfferedOneIsNotRefused)
{
    // The menu is sent from the employee list, where its employee commands apply.
    ASSERT_TRUE(okno()->RunCommand(CUiVPracovView::kView));
    const int start = GetAppStav().GetActiveView();
    const QList<int> menu = prikazyMenu();
    ASSERT_GT(menu.size(), 50);
    overit(QStringLiteral("menu"), menu, [&] {
        OdmitajiciUrednik urednik(true);
        if (GetAppStav().GetActiveView() != start)
            okno()->RunCommand(start);
    });
    for (const int prikaz : {44288, 44469, 44289, 44296, 44287})
        EXPECT_FALSE(okno()->FindAction(prikaz)->isEnabled()) << prikaz;

    // The views with a bar of their own, shown with the first employee of the role's list open.
    QList<int> pohledy;
    for (int v = 44000; v < 45000; ++v)
        if (doc().IsViewAvailable(v) && !doc().GetViewToolbar(v).isEmpty())
            pohledy.append(v);
    ASSERT_TRUE(pohledy.contains(44097));
    const auto otevrit = [&](int pohled) {
        // A page left behind that cannot be saved is left without its changes.
        OdmitajiciUrednik urednik(true);
        if (doc().GetVyber().GetCount() > 0 && !stroj().IsOtevren()) {
            okno()->RunCommand(CUiVPracovView::kView);
            doc().GetVyber().SetCurrent(0);
            okno()->RunCommand(44248);
        }
        if (GetAppStav().GetActiveView() != pohled)
            okno()->RunCommand(pohled);
        return GetAppStav().GetActiveView() == pohled;
    };
    QStringList ukazane;
    for (const int pohled : pohledy) {
        if (!otevrit(pohled))
            continue;
        ukazane.append(QString::number(pohled));
        const QList<int> lista = prikazyListy();
        overit(QStringLiteral("lišta %1").arg(pohled), lista, [&] { otevrit(pohled); });
        if (pohled == 44097) {
            for (const int cs : {44297, 44298, 44299})
                EXPECT_TRUE(lista.contains(cs)) << cs;
        }
    }
    EXPECT_TRUE(ukazane.contains(QStringLiteral("44097"))) << ukazane.join(u' ').toStdString();
    EXPECT_GT(m_zasedle, 0);
    EXPECT_GT(m_povolene, 0);
}

// The head may exchange data, but the savings bank's commands belong to a collecting medium of
// its kind: on the collecting medium form showing none they are greyed, and sent anyway they
// open no sheet.
TEST_F(PravaPrikazuTest, TheSavingsBankCommandsOfNoSuchMediumAreNotRunForTheHead)
{
    ASSERT_NO_FATAL_FAILURE(prihlasit(QStringLiteral("Vedoucí"), QStringLiteral("tajne")));
    ASSERT_TRUE(okno()->RunCommand(44097));
    ASSERT_EQ(GetAppStav().GetActiveView(), 44097);
    for (const int prikaz : {CZulpas40Doc::kPrikazExportCS, CZulpas40Doc::kPrikazImportCS}) {
        SCOPED_TRACE(prikaz);
        okno()->UpdateCommandStates();
        EXPECT_FALSE(okno()->FindAction(prikaz)->isEnabled());
        PotvrzujiciUrednik urednik;
        EXPECT_FALSE(okno()->RunCommand(prikaz));
        QCoreApplication::processEvents();
        EXPECT_TRUE(urednik.dialogy.isEmpty()) << urednik.dialogy.join(u' ').toStdString();
    }
}

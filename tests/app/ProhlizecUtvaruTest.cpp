// A viewer kept to his own units (rights 0x48: browsing with the units' columns reversed)
// works on the employees of the units whose "Prohlížení" names him, and on no others: being
// named as a unit's clerk makes none of its employees his. The firm "Pila" has "Útvar1",
// whose clerk is the head and whose viewer is "Prohlížeč útvaru", with Bílý (102) and Černý
// (103), and "Dílna", whose clerk the same user was named while he was a clerk of own units,
// with Absolon (101); the head then made him a viewer kept to his units. The users and units
// are made by the user administration and the unit form's controller; the viewer logs in
// through the login form.

#include "TriPracovniciFixture.h"
#include "VyberSestav.h"
#include "app/CAoPracVyberFiltr.h"
#include "app/CBoZulSprava.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CUiKUtvarDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CBoUzivatel.h"
#include "ui/CUiVyberOrgJedn.h"
#include "ui/DlgItem.h"
#include "views/CUiPracFiltruj.h"
#include "views/CUiPracPredvyber.h"
#include "views/CUiVPracovView.h"
#include "views/CUiVSestavView.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr char kProhlizec[] = "Prohlížeč útvaru";
constexpr quint8 kProhlizecVlastnich = 0x48;
constexpr char kBezPrav[] = "Na tuto operaci nemáte přístupová práva.";
constexpr int kListkyFormulare = 44145;
constexpr quint16 kVyplatniListky = 12;
constexpr int kVyplatniListek = 44135;
constexpr int kMesicniSestavy = 44146;
constexpr quint16 kRekapitulacePracovnici = 54;
constexpr quint16 kPotvrzeniVpt = 101;
constexpr int kHromadne = 44035;

class ProhlizecUtvaruTest : public TriPracovniciTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            spustitJako(QString::fromUtf8(kProhlizec), QStringLiteral("heslo")));
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetPrava(), kProhlizecVlastnich);
    }

    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        qint32 prohlizec = 0;
        ASSERT_NO_FATAL_FAILURE(zalozitUzivatele(data, stav, QString::fromUtf8(kProhlizec),
                                                 QStringLiteral("heslo"), prohlizec));

        CBoKUtvarWiz utvar1(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        utvar1.LoadUtvar(m_utvar);
        utvar1.m_prohlizet = prohlizec;
        ASSERT_EQ(utvar1.Validate(0), 0);
        ASSERT_EQ(utvar1.Save(0), 0);
        ASSERT_NO_FATAL_FAILURE(ulozitUtvar(m_dilna, QStringLiteral("Dílna"), prohlizec));
        ASSERT_NO_FATAL_FAILURE(presunout(stav.GetMzdyStrojRef(), m_pracovnici[0], m_dilna));

        ASSERT_EQ(CBoZulSprava(data, stav).UlozitPrava(prohlizec, kProhlizecVlastnich, 0, 0, 0, 0),
                  CBoZulSprava::kPristupPlny);
    }

    CZulpas40Main* okno() { return m_instance->GetMainWindow(); }

    // Enter pressed on the selection list's row `radek`.
    void otevritZeSeznamu(CUiVPracovView* seznam, int radek)
    {
        doc().GetVyber().SetCurrent(radek);
        seznam->OnUpdate();
        seznam->setFocus();
        m_zpravy.clear();
        QTest::keyClick(seznam, Qt::Key_Return);
    }

    qint32 m_dilna = 0;
};

} // namespace

// The selection lists Bílý and Černý, and "Výplatní lístky" created for it hold their slips,
// not Absolon's. Enter on Bílý opens him and "Výplatní lístek" shows his slip. Another run
// moves Černý into "Dílna" after the list was read: the list still shows him, but Enter on his
// row is refused with the message and opens nobody, and the slips hold Bílý's alone.
TEST_F(ProhlizecUtvaruTest, TheViewerOpensAndPrintsTheSlipsOfTheUnitsHeViewsAlone)
{
    const auto listky = [&](const char* nazev) {
        CUiVSestavView* view = urednik::vyberSestav(okno(), kListkyFormulare);
        if (!view)
            return QString();
        EXPECT_NO_FATAL_FAILURE(urednik::kliknoutSestavu(view, kVyplatniListky));
        EXPECT_TRUE(okno()->RunCommand(CUiVSestavView::kCmdVytvoritVyber));
        return urednik::exportovatSestavu(view, kVyplatniListky, m_folder.file(nazev), m_zpravy)
            .join(u'\n');
    };
    ASSERT_EQ(vyber(), (QStringList{QStringLiteral("102"), QStringLiteral("103")}));
    QString text = listky("listky.pdf");
    EXPECT_TRUE(text.contains(QStringLiteral("Bily"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Cerny"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Absolon"))) << text.toStdString();

    ASSERT_TRUE(okno()->RunCommand(CUiVPracovView::kView));
    auto* seznam = qobject_cast<CUiVPracovView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    otevritZeSeznamu(seznam, 0);
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    ASSERT_TRUE(stroj().IsOtevren());
    EXPECT_EQ(stroj().GetPracovnikId(), m_pracovnici[1]);
    ASSERT_TRUE(okno()->RunCommand(kVyplatniListek));
    EXPECT_EQ(GetAppStav().GetActiveView(), kVyplatniListek);
    EXPECT_EQ(stroj().GetPracovnikId(), m_pracovnici[1]);

    ASSERT_TRUE(okno()->RunCommand(CUiVPracovView::kView));
    seznam = qobject_cast<CUiVPracovView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    ASSERT_NO_FATAL_FAILURE(presunout(stroj(), m_pracovnici[2], m_dilna));
    ASSERT_EQ(vyber(), (QStringList{QStringLiteral("102"), QStringLiteral("103")}));
    otevritZeSeznamu(seznam, 1);
    EXPECT_EQ(m_zpravy, QStringList{QString::fromUtf8(kBezPrav)});
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(GetAppStav().GetActiveView(), CUiVPracovView::kView);

    text = listky("listky2.pdf");
    EXPECT_TRUE(text.contains(QStringLiteral("Bily"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Cerny"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Absolon"))) << text.toStdString();
}

// A viewer kept to his own units who is named in one unit alone, in the column of his role
// ("Prohlížení" for browsing 0x48, "Omez. přístup" for restricted browsing 0x50), reaches that
// unit's employees and no others, on every road his rights open. "Útvar1" with Bílý (102) and
// Černý (103) names him, chosen by the head in the unit form; "Dílna" with Absolon (101) names
// no viewer; the head is the clerk of both. Each employee's January carries the compensatory
// allowance in pregnancy, so that its certificate holds a page per employee.
namespace {

struct RoleProhlizece
{
    quint8 prava;
    int sloupec;  // the unit form's box of the role
    bool sestavy; // the built-in reports are his (restricted browsing has the user's own alone)
};

void PrintTo(const RoleProhlizece& role, std::ostream* os)
{
    *os << int(role.prava);
}

class ProhlizecJednohoUtvaruTest : public TriPracovniciTest,
                                   public ::testing::WithParamInterface<RoleProhlizece>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            spustitJako(QString::fromUtf8(kProhlizec), QStringLiteral("heslo")));
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetPrava(), GetParam().prava);
    }

    void doplnitPomer(CBoMzdyStroj& s) override { vlozitVyrovnavaciPrispevek(s); }

    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        CBoZulSprava sprava(data, stav);
        CDaoZulpasDataPrihlaseni::NovyUzivatel novy;
        novy.firma = m_firma;
        novy.jmeno = QString::fromUtf8(kProhlizec);
        novy.funkce = GetParam().prava;
        qint32 prohlizec = 0;
        ASSERT_EQ(sprava.NovyUzivatel(novy, prohlizec), CBoZulSprava::kPristupPlny);
        data.SetUzivatelHeslo(m_firma, prohlizec,
                              CBoHesloUzivatele::Vytvorit(QStringLiteral("heslo")));
        // He has entered his own name, so that no paper asks him for it.
        ASSERT_EQ(sprava.UlozitJmenoUzivatele(prohlizec, QStringLiteral("Petr"),
                                              QStringLiteral("Prohlížeč")),
                  CBoZulSprava::kPristupPlny);

        // The head names him in the unit form of "Útvar1": the box of his role moved by the
        // keyboard to his name, then OK.
        {
            CUiKUtvarDlg dlg(m_utvar, kontext(), nullptr);
            dlg.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
            auto* volba = qobject_cast<QComboBox*>(GetDlgItem(&dlg, GetParam().sloupec));
            ASSERT_NE(volba, nullptr);
            volba->setFocus(Qt::TabFocusReason);
            QTest::keyClick(volba, Qt::Key_Home);
            for (int i = 0; i < volba->count() && volba->currentText() != novy.jmeno; ++i)
                QTest::keyClick(volba, Qt::Key_Down);
            ASSERT_EQ(volba->currentText(), novy.jmeno);
            QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)),
                              Qt::LeftButton);
            ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
            ASSERT_EQ(dlg.CommitData(), 0);
        }
        QString vedouci = QStringLiteral("Vedoucí");
        ASSERT_NO_FATAL_FAILURE(ulozitUtvar(m_dilna, QStringLiteral("Dílna"),
                                            data.FindUzivatelIdByName(m_firma, vedouci)));
        ASSERT_NO_FATAL_FAILURE(presunout(stav.GetMzdyStrojRef(), m_pracovnici[0], m_dilna));
    }

    CZulpas40Main* okno() { return m_instance->GetMainWindow(); }

    // The report created by the command on its row of "Formuláře, hlášení" and exported to
    // PDF: which of the three employees its pages name.
    QStringList jmenaVSestave(quint16 kod, int prikaz, const QString& soubor)
    {
        CUiVSestavView* view = urednik::vyberSestav(okno(), kListkyFormulare);
        if (!view)
            return {QStringLiteral("no report list")};
        urednik::kliknoutSestavu(view, kod);
        EXPECT_TRUE(okno()->RunCommand(prikaz));
        const QString text =
            urednik::exportovatSestavu(view, kod, m_folder.file(soubor), m_zpravy).join(u'\n');
        QStringList jmena;
        for (const char* jmeno : {"Absolon", "Bily", "Cerny"})
            if (text.contains(QLatin1String(jmeno)))
                jmena << QLatin1String(jmeno);
        return jmena;
    }

    QStringList rekapitulace(int prikaz)
    {
        return urednik::vytvoritRekapitulaci(
            okno(), kMesicniSestavy, kRekapitulacePracovnici, prikaz,
            m_folder.file(QStringLiteral("rekap-%1.XLS").arg(prikaz)), m_zpravy);
    }

    // The recapitulation created for the units the clerk marks in the units' window: the kind
    // "Útvary" chosen, every unit it offers clicked, then OK.
    QStringList rekapitulaceUtvaru()
    {
        ModalAnswers okna(20000);
        okna.then([](QWidget* okno) {
            auto* dialog = qobject_cast<CUiVyberOrgJedn*>(okno);
            ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
            auto* druh = dialog->findChild<QComboBox*>(QString::number(CUiVyberOrgJedn::kIdcDruh));
            ASSERT_NE(druh, nullptr);
            druh->setFocus(Qt::TabFocusReason);
            QTest::keyClick(druh, Qt::Key_Home);
            for (int i = 0; i < druh->count() && druh->currentText() != QStringLiteral("Útvary");
                 ++i)
                QTest::keyClick(druh, Qt::Key_Down);
            ASSERT_EQ(druh->currentText(), QStringLiteral("Útvary"));
            auto* seznam =
                dialog->findChild<QListWidget*>(QString::number(CUiVyberOrgJedn::kIdcJednotky));
            ASSERT_NE(seznam, nullptr);
            // His own unit alone is offered.
            QStringList nabidka;
            for (int i = 0; i < seznam->count(); ++i)
                nabidka << seznam->item(i)->text();
            EXPECT_EQ(nabidka, QStringList{QStringLiteral("Útvar1")});
            for (int i = 0; i < seznam->count(); ++i)
                QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                                  seznam->visualItemRect(seznam->item(i)).center());
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
        });
        const QStringList cisla = rekapitulace(CUiVSestavView::kCmdVytvoritJednotky);
        EXPECT_TRUE(okna.allGiven());
        return cisla;
    }

    // The pre-selection's criteria confirmed as the clerk confirms them: the personal numbers
    // then listed; the pre-selection cleared again.
    QStringList predvyber(const std::function<void(CAoPracVyberFiltr&)>& kriteria)
    {
        doc().SetPredvyberDialog([&kriteria](CAoPracVyberFiltr& filtr) {
            kriteria(filtr);
            return true;
        });
        EXPECT_TRUE(doc().Predvyber());
        const QStringList cisla = vyber();
        doc().SetPredvyberDialog([](CAoPracVyberFiltr& filtr) {
            filtr.Reset();
            return true;
        });
        EXPECT_TRUE(doc().Predvyber());
        return cisla;
    }

    qint32 m_dilna = 0;
};

const RoleProhlizece kRoleProhlizece[] = {{0x48, CUiKUtvarDlg::kIdProhlizet, true},
                                          {0x50, CUiKUtvarDlg::kIdOmezProh, false}};

std::string JmenoRoleProhlizece(const ::testing::TestParamInfo<RoleProhlizece>& info)
{
    return std::to_string(info.param.prava);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Role, ProhlizecJednohoUtvaruTest, ::testing::ValuesIn(kRoleProhlizece),
                         JmenoRoleProhlizece);

// Each road gives Bílý and Černý of "Útvar1" and never Absolon of "Dílna"; the report roads
// are taken by the role that has the built-in reports.
TEST_P(ProhlizecJednohoUtvaruTest, EveryRoadKeepsTheViewerToTheUnitThatNamesHim)
{
    const QStringList utvaru{QStringLiteral("102"), QStringLiteral("103")};
    const QStringList jmena{QStringLiteral("Bily"), QStringLiteral("Cerny")};
    EXPECT_EQ(vyber(), utvaru);

    struct Cesta
    {
        const char* nazev;
        std::function<QStringList()> projit;
        QStringList ocekavano;
        bool sestava = true;
    };
    const Cesta cesty[] = {
        {"pre-selection by surname",
         [&] { return predvyber([](CAoPracVyberFiltr& f) { f.m_jmeno = QStringLiteral("A"); }); },
         {},
         false},
        {"pre-selection of the other unit",
         [&] { return predvyber([&](CAoPracVyberFiltr& f) { f.m_utvar = m_dilna; }); },
         {},
         false},
        {"pre-selection outside his unit",
         [&] {
             return predvyber([&](CAoPracVyberFiltr& f) {
                 f.m_utvar = m_utvar;
                 f.m_negVyber = CAoPracVyberFiltr::kNegUtvar;
             });
         },
         {},
         false},
        {"pre-selection by record id",
         [&] {
             return predvyber(
                 [&](CAoPracVyberFiltr& f) { f.m_pkCisla = QString::number(m_pracovnici[0]); });
         },
         {},
         false},
        {"recapitulation for the selection",
         [&] { return rekapitulace(CUiVSestavView::kCmdVytvoritVyber); }, utvaru},
        {"recapitulation for every unit", [&] { return rekapitulaceUtvaru(); }, utvaru},
        {"pay slips for the selection",
         [&] {
             return jmenaVSestave(kVyplatniListky, CUiVSestavView::kCmdVytvoritVyber,
                                  QStringLiteral("listky.pdf"));
         },
         jmena},
        {"pay slips among the automatic reports",
         [&] {
             return jmenaVSestave(kVyplatniListky, CUiVSestavView::kCmdVytvoritAuto,
                                  QStringLiteral("listky-auto.pdf"));
         },
         jmena},
        {"certificates for the selection",
         [&] {
             return jmenaVSestave(kPotvrzeniVpt, CUiVSestavView::kCmdVytvoritVyber,
                                  QStringLiteral("vpt.pdf"));
         },
         jmena},
    };
    for (const Cesta& cesta : cesty) {
        if (cesta.sestava && !GetParam().sestavy)
            continue;
        SCOPED_TRACE(cesta.nazev);
        EXPECT_EQ(cesta.projit(), cesta.ocekavano) << m_zpravy.join(u'|').toStdString();
    }
    EXPECT_EQ(vyber(), utvaru);
    EXPECT_TRUE(doc().IsUtvarUzivatele(m_utvar));
    EXPECT_FALSE(doc().IsUtvarUzivatele(m_dilna));
    // The bulk runs change the items of every listed employee: not for a viewer.
    m_zpravy.clear();
    const bool hromadne = okno()->RunCommand(kHromadne);
    EXPECT_TRUE(!hromadne || m_zpravy == QStringList{QString::fromUtf8(kBezPrav)})
        << m_zpravy.join(u'|').toStdString();
    EXPECT_FALSE(doc().IsHromadneAktivni());
}

// "Výběr pracovníků" offers the viewer his own unit among the units to pick, and no other;
// picked with the keyboard and confirmed, it lists Bílý and Černý.
TEST_P(ProhlizecJednohoUtvaruTest, ThePreSelectionOffersTheUnitThatNamesHim)
{
    QStringList nabidka;
    ModalAnswers okna(20000);
    okna.then([&nabidka](QWidget* okno) {
        auto* sheet = qobject_cast<CUiPracPredvyber*>(okno);
        ASSERT_NE(sheet, nullptr) << okno->metaObject()->className();
        auto* utvar = qobject_cast<QComboBox*>(GetDlgItem(sheet, CUiPracFiltruj::kIdUtvar));
        ASSERT_NE(utvar, nullptr);
        for (int i = 0; i < utvar->count(); ++i)
            if (utvar->itemData(i).toLongLong() != 0)
                nabidka << utvar->itemText(i);
        utvar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(utvar, Qt::Key_Home);
        for (int i = 0; i < utvar->count() && utvar->currentText() != QStringLiteral("Útvar1"); ++i)
            QTest::keyClick(utvar, Qt::Key_Down);
        QTest::mouseClick(urednik::tlacitko(sheet, 1), Qt::LeftButton);
    });
    ASSERT_TRUE(okno()->RunCommand(CZulpas40Doc::kPrikazPredvyber));
    EXPECT_TRUE(okna.allGiven());
    EXPECT_EQ(nabidka, QStringList{QStringLiteral("Útvar1")});
    EXPECT_EQ(vyber(), (QStringList{QStringLiteral("102"), QStringLiteral("103")}));
    EXPECT_EQ(doc().GetVyberFiltr().m_utvar, m_utvar);
}

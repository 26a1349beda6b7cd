// "Nový pracovník" walked to its end in the running program: every step of the guided sequence
// filled or passed with "Pokračovat" from the toolbar, the employee stored with his relation,
// and the stored employee opened again from the list shows what the steps left.

#include "LoginFormTestSupport.h"
#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "ZalozeniDataSetu.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Instance.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/DataSetFolder.h"
#include "common/CAoAdresa.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoMzdaS.h"
#include "common/CBoSrazkaS.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DaoTestSupport.h"
#include "forms/CBoKXPuvazWiz.h"
#include "forms/CUiKPracovFrm.h"
#include "forms/CUiKSocpojFrm.h"
#include "forms/CUiKXPomerFrm.h"
#include "forms/CUiKXPuvazFrm.h"
#include "forms/CUiKZdravpojFrm.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"
#include "support/UsazeniUdalosti.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace novy_pracovnik_cely {

using namespace urednik;

// What the steps leave of an employee, one line each, read from the payroll engine.
QStringList obraz(CBoMzdyStroj& stroj, const CBoFormKontext& kontext)
{
    QStringList o;
    const CAoPracovnik& p = stroj.m_pracovnik;
    o << QStringLiteral("jméno ") + p.prijmeni + u' ' + p.jmeno
      << QStringLiteral("rodné číslo ") + p.rodne_cislo
      << QStringLiteral("osobní číslo ") + p.osobni_cislo;
    CBoPracMes* mesic = stroj.GetPracMes();
    if (!mesic)
        return o << QStringLiteral("bez měsíce");
    o << QStringLiteral("útvar ") + QString::number(mesic->GetUtvar());
    qint32 urad = -1;
    if (mesic->GetZarazeniUcet(urad))
        o << QStringLiteral("správa ") + QString::number(urad);
    for (const CAoPracPomerS& pomer : stroj.m_pomery) {
        o << QStringLiteral("poměr %1 od %2 druh %3/%4")
                 .arg(pomer.cislo_pp)
                 .arg(pomer.GetPraczac().Format(u"%d.%m.%Y"))
                 .arg(pomer.GetDruh())
                 .arg(pomer.GetDruh07());
        if (CBoPomerMes* m = mesic->FindPomer(pomer.cislo_pp))
            if (const CBoMzdaS* uvazek = m->FindPolozka(0, 6000, 1))
                o << QStringLiteral("položka úvazku %1 %2").arg(uvazek->pocjed).arg(uvazek->sazba);
    }
    // The working time as its form reads it.
    CBoKXPuvazWiz uvazky(nullptr, 0, CAoParamKontextDDX({}, kontext));
    if (uvazky.LoadPomer(stroj, stroj.GetPomer(1)) == 0)
        o << QStringLiteral("rozvrh %1 režim %2 úvazek %3")
                 .arg(uvazky.m_rozvrh)
                 .arg(uvazky.m_rezimMinut)
                 .arg(uvazky.m_uvazekMinut);
    for (const CBoSrazkaS& s : mesic->m_srazky)
        if (s.kod == 5099)
            o << QStringLiteral("výplata způsobem %1").arg(s.zpusob);
    return o;
}

// The program started on a data set whose one firm "Pila" (January 2010, department "Útvar1")
// was made by the new-firm set-up; its head "Vedoucí" logs in with "tajne".
class NovyPracovnikCelyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv(platform::SettingsStore::kRootVariable, m_folder.file("settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, m_folder.file("data").toUtf8());
        ASSERT_NO_FATAL_FAILURE(
            ZalozitDataSet([this](CDaoZulpasDataPrihlaseni& data, CBoCasovyStav&) {
                ASSERT_NO_FATAL_FAILURE(ZalozitPilu(m_firma));
                qint32 vedouci = 0;
                ASSERT_NO_FATAL_FAILURE(NastavitHesloVedouciho(data, m_firma, vedouci));
                m_ossz = ZalozitOsszBrno(data, m_firma);
                ASSERT_NE(m_ossz, 0);
            }));
        CZulpasCommandLineInfo radek;
        radek.ParseArguments({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                              QStringLiteral("/data"), QStringLiteral("DATA_START")});
        m_instance = std::make_unique<CZulpas40Instance>();
        m_instance->SetMessageHook([this](const QString& text) { m_zpravy.append(text); });
        m_clerk = std::make_unique<LoginFormClerk>(QStringLiteral("tajne"));
        ASSERT_TRUE(m_instance->Init(radek, m_folder.path()));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
        okno()->resize(1280, 1000);
        okno()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno()));
    }

    void TearDown() override
    {
        m_ruce.reset();
        m_instance.reset();
        m_clerk.reset();
        for (const CDaoErrorReport& chyba : m_handler.errors)
            ADD_FAILURE() << chyba.errorText.toStdString() << "\n" << chyba.statement.toStdString();
    }

    CZulpas40Main* okno() const { return m_instance->GetMainWindow(); }
    CBoMzdyStroj& stroj() { return CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(); }
    // The running document's context, which the forms the clerk opens work in.
    CBoFormKontext kontext() { return m_instance->GetDocument()->GetKontext(); }

    // Picks the command with its button on a bar where one shows it, else from its menu.
    void zvolit(int prikaz) { urednik::zvolit(okno(), prikaz); }

    // "Pokračovat" from the toolbar, then the next step's view.
    void pokracovat(int dalsi)
    {
        const int pohled = GetAppStav().GetActiveView();
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(zvolit(44019));
        vyckat([pohled] { return GetAppStav().GetActiveView() != pohled; }, 2000);
        UsaditUdalosti();
        ASSERT_EQ(GetAppStav().GetActiveView(), dalsi)
            << "after " << pohled << ": " << m_ruce->zpravy.join(u'|').toStdString() << " "
            << m_zpravy.join(u'|').toStdString();
    }

    // Jana Nováková through every step of "Nový pracovník" (see the test below), to the last
    // "Pokračovat", which stores her.
    void projitKroky()
    {
        ASSERT_NO_FATAL_FAILURE(zvolit(44246));
        ASSERT_EQ(GetAppStav().GetActiveView(), 44082);
        EXPECT_TRUE(GetAppStav().IsStepMode());
        auto* zaklad = dynamic_cast<CUiKPracovFrm*>(okno()->GetViewWidget());
        ASSERT_NE(zaklad, nullptr);
        vyckat([zaklad] { return zaklad->isVisible(); }, 2000);
        // 855512/0002: a woman born on 12 May 1985 (month 55 = 50 + 5); 855512000 mod 11 = 2.
        psat(zaklad, CUiKPracovFrm::kIdRodneCislo, QStringLiteral("855512/0002"));
        psat(zaklad, CUiKPracovFrm::kIdOsobniCislo, QStringLiteral("101"));
        psat(zaklad, CUiKPracovFrm::kIdPrijmeni, QStringLiteral("Nováková"));
        psat(zaklad, CUiKPracovFrm::kIdRodnePrijmeni, QStringLiteral("Nováková"));
        psat(zaklad, CUiKPracovFrm::kIdJmeno, QStringLiteral("Jana"));
        psat(zaklad, CUiKPracovFrm::kIdObec, QStringLiteral("Brno"));
        psat(zaklad, CUiKPracovFrm::kIdUlice, QStringLiteral("Lesní"));
        psat(zaklad, CUiKPracovFrm::kIdCisDom, QStringLiteral("12"));
        ASSERT_NO_FATAL_FAILURE(pokracovat(44087));
        ASSERT_NO_FATAL_FAILURE(pokracovat(44143));

        auto* zdravotni = dynamic_cast<CUiKZdravpojFrm*>(okno()->GetViewWidget());
        ASSERT_NE(zdravotni, nullptr);
        ASSERT_NO_FATAL_FAILURE(kliknoutRadek(zdravotni->GetSeznam(), QStringLiteral("111")));
        psat(zdravotni, CUiKZdravpojFrm::kIdCislo, QStringLiteral("8555120002"));
        ASSERT_NO_FATAL_FAILURE(pokracovat(44086));
        auto* socialni = dynamic_cast<CUiKSocpojFrm*>(okno()->GetViewWidget());
        ASSERT_NE(socialni, nullptr);
        ASSERT_NO_FATAL_FAILURE(kliknoutRadek(socialni->GetSeznam(), QStringLiteral("713")));
        ASSERT_NO_FATAL_FAILURE(pokracovat(44142));
        ASSERT_NO_FATAL_FAILURE(pokracovat(44139));

        auto* pomer = dynamic_cast<CUiKXPomerFrm*>(okno()->GetViewWidget());
        ASSERT_NE(pomer, nullptr);
        // Leaving the start date says nothing of the fields below it, not filled in yet.
        m_ruce->zpravy.clear();
        psat(pomer, CUiKXPomerFrm::kIdZacatek, QStringLiteral("1.1.2010"));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        ASSERT_NO_FATAL_FAILURE(
            vybrat(pomer, CUiKXPomerFrm::kIdDruhPomeru, QStringLiteral("pracovní poměr")));
        ASSERT_NO_FATAL_FAILURE(
            vybrat(pomer, CUiKXPomerFrm::kIdCinnostPoj09, QStringLiteral("1 - jeden")));
        snimek(QStringLiteral("pomer"));
        for (const int dalsi : {44484, 44136, 44485, 44088, 44089}) {
            ASSERT_NO_FATAL_FAILURE(pokracovat(dalsi));
            EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
            if (dalsi == 44136) {
                // The short week at half the full time: 50 % of 40 h = 20 h a week, 1 200 minutes.
                ASSERT_NO_FATAL_FAILURE(vybrat(okno()->GetViewWidget(), CUiKXPuvazFrm::kIdRozvrh,
                                               QStringLiteral("Týden-Zkrácený")));
                psat(okno()->GetViewWidget(), CUiKXPuvazFrm::kIdUvazekProcenta,
                     QStringLiteral("50"));
                snimek(QStringLiteral("uvazek"));
            }
        }
        ASSERT_NO_FATAL_FAILURE(ukoncitKroky(QStringLiteral("konec")));
    }

    // The last "Pokračovat" of a sequence: it stores and ends the sequence without a message.
    void ukoncitKroky(const QString& snimekKonce)
    {
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(zvolit(44019));
        vyckat([] { return !GetAppStav().IsStepMode(); }, 2000);
        ASSERT_FALSE(GetAppStav().IsStepMode());
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        snimek(snimekKonce);
    }

    // Clicks the first row of the list with a column that starts with `text`.
    static void kliknoutRadek(QTreeWidget* seznam, const QString& text)
    {
        ASSERT_NE(seznam, nullptr);
        QList<QTreeWidgetItem*> nalezene;
        for (int sloupec = 0; sloupec < seznam->columnCount() && nalezene.isEmpty(); ++sloupec)
            nalezene = seznam->findItems(text, Qt::MatchStartsWith, sloupec);
        ASSERT_FALSE(nalezene.isEmpty())
            << text.toStdString() << " among " << seznam->topLevelItemCount();
        QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                          seznam->visualItemRect(nalezene.front()).center());
    }

    void snimek(const QString& nazev)
    {
        urednik::snimek(okno(), QStringLiteral("novy-pracovnik-cely-") + nazev);
    }

    RecordingHandler m_handler;
    TempFolder m_folder;
    std::unique_ptr<LoginFormClerk> m_clerk;
    std::unique_ptr<CZulpas40Instance> m_instance;
    std::unique_ptr<Ruce> m_ruce = std::make_unique<Ruce>(Ruce::Volby{.hlidat = false});
    qint32 m_firma = 0;
    qint32 m_ossz = 0;
    QStringList m_zpravy;
};

// Jana Nováková through every step: the master record typed; the pay-out left in cash; the
// health insurer VZP (111) picked with her insurance number; the firm's social security office;
// the declaration as it opens; an employment from 1 January 2010 of the kind "pracovní poměr",
// the first in the insurance; holiday, working time with the short week at half the full time,
// pay, average and countable earnings passed. The last "Pokračovat" stores her and ends the
// sequence; opened again from the list of employees she is as the steps left her.
TEST_F(NovyPracovnikCelyTest, EveryStepLeadsToAStoredEmployeeWithHerRelation)
{
    ASSERT_NO_FATAL_FAILURE(projitKroky());

    // Stored with the one relation the steps worked on.
    ASSERT_TRUE(stroj().IsOtevren());
    const qint32 id = stroj().GetPracovnikId();
    ASSERT_GT(id, 0);
    ASSERT_EQ(stroj().GetPocetPomeru(), 1);
    const QStringList poKrocich = obraz(stroj(), kontext());
    const QStringList ocekavane = {
        QStringLiteral("jméno Nováková Jana"),
        QStringLiteral("rodné číslo 8555120002"),
        QStringLiteral("osobní číslo 101"),
    };
    EXPECT_EQ(poKrocich.mid(0, 3), ocekavane);
    EXPECT_TRUE(poKrocich.contains(QStringLiteral("správa %1").arg(m_ossz)))
        << poKrocich.join(u'\n').toStdString();
    EXPECT_TRUE(poKrocich.contains(QStringLiteral("výplata způsobem 0")))
        << poKrocich.join(u'\n').toStdString();
    EXPECT_EQ(poKrocich.filter(QStringLiteral("poměr 1 od 01.01.2010 ")).size(), 1)
        << poKrocich.join(u'\n').toStdString();
    ASSERT_NE(stroj().FindAdresaTrvala(), nullptr);
    EXPECT_EQ(stroj().FindAdresaTrvala()->obec, QStringLiteral("Brno"));
    EXPECT_EQ(stroj().FindAdresaTrvala()->ulice, QStringLiteral("Lesní"));
    EXPECT_EQ(stroj().FindAdresaTrvala()->cisdom_hod, 12);
    // The full week is 40 h, 2 400 minutes; half of it 1 200.
    EXPECT_TRUE(poKrocich.filter(QStringLiteral("rozvrh "))
                    .value(0)
                    .endsWith(QStringLiteral(" úvazek 1200")))
        << poKrocich.join(u'\n').toStdString();

    // Opened again from the list of employees: the same employee, read from the database.
    stroj().ClosePracovnik();
    ASSERT_FALSE(stroj().IsOtevren());
    ASSERT_NO_FATAL_FAILURE(zvolit(44132));
    vyckat([] { return GetAppStav().GetActiveView() == 44132; });
    auto* vyber = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
    ASSERT_NE(vyber, nullptr);
    QTreeWidgetItem* radek = nullptr;
    for (int i = 0; i < vyber->topLevelItemCount() && !radek; ++i)
        for (int j = 0; j < vyber->columnCount(); ++j)
            if (vyber->topLevelItem(i)->text(j).contains(QStringLiteral("Nováková")))
                radek = vyber->topLevelItem(i);
    ASSERT_NE(radek, nullptr);
    const QPoint bod = vyber->visualItemRect(radek).center();
    QTest::mouseClick(vyber->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseDClick(vyber->viewport(), Qt::LeftButton, {}, bod);
    vyckat([this] { return stroj().IsOtevren(); });
    ASSERT_TRUE(stroj().IsOtevren());
    EXPECT_EQ(stroj().GetPracovnikId(), id);
    EXPECT_EQ(obraz(stroj(), kontext()), poKrocich);
    ASSERT_NE(stroj().FindAdresaTrvala(), nullptr);
    EXPECT_EQ(stroj().FindAdresaTrvala()->obec, QStringLiteral("Brno"));
    EXPECT_EQ(stroj().FindAdresaTrvala()->ulice, QStringLiteral("Lesní"));
    EXPECT_EQ(stroj().FindAdresaTrvala()->cisdom_hod, 12);
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'|').toStdString();
}

} // namespace novy_pracovnik_cely

namespace novy_pracovnik_cely {

// The rows of the employee list that show `prijmeni`, in list order.
QList<QTreeWidgetItem*> radkyPracovnika(QTreeWidget* vyber, const QString& prijmeni)
{
    QList<QTreeWidgetItem*> radky;
    for (int i = 0; i < vyber->topLevelItemCount(); ++i)
        for (int j = 0; j < vyber->columnCount(); ++j)
            if (vyber->topLevelItem(i)->text(j).contains(prijmeni)) {
                radky << vyber->topLevelItem(i);
                break;
            }
    return radky;
}

// "Nový poměr" on the master record's bar gives the stored Jana a second relation: the
// relation form starts relation 2 in the guided steps, its holiday, working time, pay and
// averages follow, and the last "Pokračovat" stores her with both. "Storno" in those steps
// drops the relation begun and nothing else. In the list of employees she has a row per
// relation, and the second row opens the lists of relation 2.
TEST_F(NovyPracovnikCelyTest, ANewRelationOfAStoredEmployee)
{
    ASSERT_NO_FATAL_FAILURE(projitKroky());
    ASSERT_EQ(stroj().GetPocetPomeru(), 1);
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), 44082));

    // Begun and dropped: she stays with her one relation.
    ASSERT_NO_FATAL_FAILURE(zvolit(44247));
    vyckat([] { return GetAppStav().GetActiveView() == 44139; }, 2000);
    ASSERT_EQ(GetAppStav().GetActiveView(), 44139);
    EXPECT_TRUE(GetAppStav().IsStepMode());
    // "Storno" (a question whether the page's changes go is answered yes).
    ASSERT_NO_FATAL_FAILURE(zvolit(44018));
    vyckat([] { return !GetAppStav().IsStepMode(); }, 2000);
    ASSERT_FALSE(GetAppStav().IsStepMode());
    ASSERT_TRUE(stroj().IsOtevren());
    EXPECT_EQ(stroj().GetPocetPomeru(), 1);

    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), 44082));
    ASSERT_NO_FATAL_FAILURE(zvolit(44247));
    vyckat([] { return GetAppStav().GetActiveView() == 44139; }, 2000);
    auto* pomer = dynamic_cast<CUiKXPomerFrm*>(okno()->GetViewWidget());
    ASSERT_NE(pomer, nullptr);
    auto* popis = qobject_cast<QLineEdit*>(GetDlgItem(pomer, CUiKXPomerFrm::kIdPopis));
    ASSERT_NE(popis, nullptr);
    EXPECT_EQ(popis->text(), QStringLiteral("(2) Pracovní poměr"));
    psat(pomer, CUiKXPomerFrm::kIdZacatek, QStringLiteral("1.1.2010"));
    ASSERT_NO_FATAL_FAILURE(
        vybrat(pomer, CUiKXPomerFrm::kIdDruhPomeru, QStringLiteral("pracovní poměr")));
    ASSERT_NO_FATAL_FAILURE(
        vybrat(pomer, CUiKXPomerFrm::kIdCinnostPoj09, QStringLiteral("1 - jeden")));
    for (const int dalsi : {44484, 44136, 44485, 44088, 44089})
        ASSERT_NO_FATAL_FAILURE(pokracovat(dalsi));
    ASSERT_NO_FATAL_FAILURE(ukoncitKroky(QStringLiteral("druhy-pomer")));

    // Read again from the data set: two rows, the second of relation 2.
    stroj().ClosePracovnik();
    ASSERT_NO_FATAL_FAILURE(zvolit(44132));
    vyckat([] { return GetAppStav().GetActiveView() == 44132; });
    auto* vyber = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
    ASSERT_NE(vyber, nullptr);
    const QList<QTreeWidgetItem*> radky = radkyPracovnika(vyber, QStringLiteral("Nováková"));
    ASSERT_EQ(radky.size(), 2);
    // The second row picked with the arrow key and opened with Enter.
    vyber->setFocus();
    QTest::keyClick(vyber, Qt::Key_Down);
    ASSERT_EQ(vyber->selectedItems().value(0), radky[1]);
    QTest::keyClick(vyber, Qt::Key_Return);
    vyckat([this] { return stroj().IsOtevren(); });
    ASSERT_TRUE(stroj().IsOtevren());
    ASSERT_EQ(stroj().GetPocetPomeru(), 2);
    EXPECT_EQ(obraz(stroj(), kontext()).filter(QStringLiteral("poměr 2 od 01.01.2010 ")).size(), 1)
        << obraz(stroj(), kontext()).join(u'\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), 44140));
    EXPECT_EQ(GetAppStav().GetViewParam(), 2);

    // The salaries typed into each relation's wage list: 5 000 in the second (its working time
    // the full week the step offers), 20 000 in the first, of which her half week pays 10 000.
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("5000")));
    ASSERT_NO_FATAL_FAILURE(zvolit(44132));
    vyckat([] { return GetAppStav().GetActiveView() == 44132; });
    vyber = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
    ASSERT_NE(vyber, nullptr);
    vyber->setFocus();
    QTest::keyClick(vyber, Qt::Key_Up);
    ASSERT_EQ(vyber->selectedItems().value(0),
              radkyPracovnika(vyber, QStringLiteral("Nováková")).value(0));
    QTest::keyClick(vyber, Qt::Key_Return);
    vyckat([this] { return stroj().IsOtevren(); });
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), 44140));
    EXPECT_EQ(GetAppStav().GetViewParam(), 1);
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));

    // One month of both: gross 15 000; social 6.5 % = 650 + 325, health 4.5 % = 450 + 225;
    // the super-gross of both together 15 000 x 1.34 = 20 100, the advance 15 % = 3 015, less
    // the basic relief of her declaration.
    CBoPracMes* mesic = stroj().GetPracMes();
    ASSERT_NE(mesic, nullptr);
    const auto hodnota = [](const auto& polozky, quint16 kod) {
        qint64 suma = 0;
        for (const CBoMzdaS& m : polozky)
            if (m.kod == kod && m.odkud == 0)
                suma += m.hodnota;
        return suma;
    };
    ASSERT_NE(mesic->FindPomer(2), nullptr);
    EXPECT_EQ(hodnota(mesic->FindPomer(1)->m_mzdy, 1000), 10000);
    EXPECT_EQ(hodnota(mesic->FindPomer(2)->m_mzdy, 1000), 5000);
    EXPECT_EQ(hodnota(mesic->m_dane, 3016), 975);
    EXPECT_EQ(hodnota(mesic->m_dane, 3025), 675);
    EXPECT_EQ(hodnota(mesic->m_dane, 3008), 3015);
    const qint64 sleva = -hodnota(mesic->m_dane, 3070);
    EXPECT_EQ(sleva, 2070);
    qint64 vyplata = 0;
    for (const CBoSrazkaS& v : mesic->m_srazky)
        if (v.kod == 5099)
            vyplata = v.hodnota;
    EXPECT_EQ(vyplata, 15000 - 975 - 675 - (3015 - 2070));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'|').toStdString();
}

} // namespace novy_pracovnik_cely

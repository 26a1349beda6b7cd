#pragma once

// The program started as `scripts/run` starts it on empty settings and data folders, with the
// clerk's hands on its windows: the firm "Pila" set up through the new-firm sequence, its
// employees entered through the new-employee sequence, the items of the month typed into the
// lists and the months paid out, as docs/first-month.md walks them.

#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "app/CUiAppStav.h"
#include "app/CUiKLoginDlg.h"
#include "app/CUiUzivHesloDlg.h"
#include "app/CZulpas40Instance.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/DataSetFolder.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "forms/CUiArchivVyplat2Ppg.h"
#include "forms/CUiArchivVyplatPsh.h"
#include "forms/CUiKFirDataFrm.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "forms/CUiKOrgFrm.h"
#include "forms/CUiKPracovFrm.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "forms/CUiKPrumvydFrm.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/CUiKSocpojFrm.h"
#include "forms/CUiKSrazkaPsh.h"
#include "forms/CUiKSrazkaSrPpg.h"
#include "forms/CUiKXPomerFrm.h"
#include "forms/CUiKXPuvazFrm.h"
#include "forms/CUiKZdravpojFrm.h"
#include "forms/OrgdataOvladace.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"
#include "support/UsazeniUdalosti.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiSlozInsDlg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace prvni_mesic {

using namespace urednik;

// Clicks the first row of the list with a column that starts with `kod`.
inline void kliknoutRadek(QTreeWidget* seznam, const QString& kod)
{
    ASSERT_NE(seznam, nullptr);
    QList<QTreeWidgetItem*> radky;
    for (int sloupec = 0; sloupec < seznam->columnCount() && radky.isEmpty(); ++sloupec)
        radky = seznam->findItems(kod, Qt::MatchStartsWith, sloupec);
    ASSERT_FALSE(radky.isEmpty()) << kod.toStdString() << " among " << seznam->topLevelItemCount();
    const QRect obdelnik = seznam->visualItemRect(radky.front());
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, obdelnik.center());
}

// A child typed into the relief subject dialog, claimed until the end of the year.
struct Dite
{
    QString prijmeni;
    QString jmeno;
    QString rodneCislo;
    // The last month of the claim as typed ("12/2011"); empty claims it to the end of 2010.
    QString konec = {};
};

inline void vyplnitDite(CUiKRodprisDlg* dialog, const Dite& dite)
{
    urednik::vyplnitDite(dialog, dite.prijmeni, dite.jmeno, dite.rodneCislo);
    if (!dite.konec.isEmpty())
        psat(dialog, CUiKRodprisDlg::kIdKonec, dite.konec);
}

// An employee entered through the new-employee sequence.
struct Osoba
{
    QString rodneCislo;
    QString osobniCislo;
    QString prijmeni;
    QString jmeno;
    QList<Dite> deti;
    bool podepsal;
    // The share of the full working time typed on the working-time page; empty keeps it.
    QString uvazek;
    // The first day of the employment.
    QString zacatek = QStringLiteral("1.1.2010");
    // The kind of the relation and its insurance activity, as their lists begin.
    QString druhPomeru = QStringLiteral("pracovní poměr");
    QString cinnost = QStringLiteral("1 - jeden");
    // The box an employee who does not sign has ticked: the advance tax, or the withholding tax
    // of a small income.
    int nepodepsal = CUiKProhlaseniFrm::kIdZalohova;
    // The last day of the relation, empty when it goes on.
    QString konec = {};
    // The average hourly earnings typed on the average step, empty for none.
    QString prumer = {};
    // The cost centre picked on the relation's form by the start of its text, empty for none.
    QString stredisko = {};
};

// The program started as `scripts/run` starts it, on empty settings and data folders.
class PrvniMesicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv(platform::SettingsStore::kRootVariable, m_folder.file("settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, m_folder.file("data").toUtf8());
    }

    void TearDown() override
    {
        m_instance.reset();
        m_ruce.reset();
    }

    CZulpas40Main* okno() const { return m_instance->GetMainWindow(); }

    // Picks the command as the clerk does: its button on a bar where one shows it, else its
    // menu opened from the menu bar and the entry clicked.
    // Picks the command with its button on a bar where one shows it, else from its menu.
    void zvolit(int prikaz) { urednik::zvolit(okno(), prikaz); }

    // Shows a list or page of the toolbar and waits until the main window shows it.
    void ukazat(int pohled) { urednik::zobrazit(okno(), pohled); }

    // A picture of the main window in the build folder.
    void snimek(const QString& nazev)
    {
        urednik::snimek(okno(), QStringLiteral("prvni-mesic-") + nazev);
    }

    // "Nový pracovník" and its steps as the clerk goes through them with "Pokračovat": the
    // master record, the pay-out (cash, as offered), the health insurer VZP, the firm's social
    // security office, the declaration, an employment from 1 January 2010 (the employee's
    // first for the insurance), its holiday, working time, pay, average and countable
    // earnings. "Pokračovat" hands the new relation to each step after the relation's.
    void zadatPracovnika(const Osoba& osoba, bool snimky)
    {
        const auto obrazek = [&](const QString& nazev) {
            if (snimky)
                snimek(nazev);
        };
        ASSERT_NO_FATAL_FAILURE(zvolit(44246));
        ASSERT_EQ(GetAppStav().GetActiveView(), 44082);
        auto* zaklad = dynamic_cast<CUiKPracovFrm*>(okno()->GetViewWidget());
        ASSERT_NE(zaklad, nullptr);
        vyckat([zaklad] { return zaklad->isVisible(); }, 2000);
        psat(zaklad, CUiKPracovFrm::kIdRodneCislo, osoba.rodneCislo);
        psat(zaklad, CUiKPracovFrm::kIdOsobniCislo, osoba.osobniCislo);
        psat(zaklad, CUiKPracovFrm::kIdPrijmeni, osoba.prijmeni);
        psat(zaklad, CUiKPracovFrm::kIdRodnePrijmeni, osoba.prijmeni);
        psat(zaklad, CUiKPracovFrm::kIdJmeno, osoba.jmeno);
        psat(zaklad, CUiKPracovFrm::kIdObec, QStringLiteral("Brno"));
        psat(zaklad, CUiKPracovFrm::kIdUlice, QStringLiteral("Lesní"));
        psat(zaklad, CUiKPracovFrm::kIdCisDom, QStringLiteral("12"));
        obrazek(QStringLiteral("05-pracovnik"));
        ASSERT_NO_FATAL_FAILURE(pokracovat(44087));
        ASSERT_NO_FATAL_FAILURE(pokracovat(44143));
        auto* zdravotni = dynamic_cast<CUiKZdravpojFrm*>(okno()->GetViewWidget());
        ASSERT_NE(zdravotni, nullptr);
        ASSERT_NO_FATAL_FAILURE(kliknoutRadek(zdravotni->GetSeznam(), QStringLiteral("111")));
        psat(zdravotni, CUiKZdravpojFrm::kIdCislo, QString(osoba.rodneCislo).remove(u'/'));
        ASSERT_NO_FATAL_FAILURE(pokracovat(44086));
        auto* socialni = dynamic_cast<CUiKSocpojFrm*>(okno()->GetViewWidget());
        ASSERT_NE(socialni, nullptr);
        ASSERT_GT(socialni->GetSeznam()->topLevelItemCount(), 0);
        ASSERT_NO_FATAL_FAILURE(kliknoutRadek(socialni->GetSeznam(), QStringLiteral("MSSZ")));
        ASSERT_NO_FATAL_FAILURE(pokracovat(44142));

        // The declaration opens signed. The children are added with their rows' buttons; an
        // employee who does not sign it is taxed in advance at 15 %.
        auto* prohlaseni = dynamic_cast<CUiKProhlaseniFrm*>(okno()->GetViewWidget());
        ASSERT_NE(prohlaseni, nullptr);
        auto* podepsal =
            qobject_cast<QCheckBox*>(GetDlgItem(prohlaseni, CUiKProhlaseniFrm::kIdPodepsal));
        ASSERT_NE(podepsal, nullptr);
        EXPECT_TRUE(podepsal->isChecked());
        if (!osoba.podepsal) {
            auto* zalohova = qobject_cast<QCheckBox*>(GetDlgItem(prohlaseni, osoba.nepodepsal));
            ASSERT_NE(zalohova, nullptr);
            QTest::mouseClick(zalohova, Qt::LeftButton, {}, QPoint(5, zalohova->height() / 2));
            EXPECT_TRUE(zalohova->isChecked());
            EXPECT_FALSE(podepsal->isChecked());
        }
        for (int i = 0; i < osoba.deti.size(); ++i) {
            int dialogu = 0;
            m_ruce->odpoved = [&](QWidget* modalni) {
                auto* dialog = dynamic_cast<CUiKRodprisDlg*>(modalni);
                if (!dialog || dialogu > 0)
                    return false;
                ++dialogu;
                vyplnitDite(dialog, osoba.deti[i]);
                if (snimky && i == 1)
                    snimekOkna(dialog, QStringLiteral("07-dite"));
                m_ruce->stisknout(
                    qobject_cast<QAbstractButton*>(GetDlgItem(dialog, CUiXKontrolaDlg::kIdOk)));
                return true;
            };
            m_ruce->zpravy.clear();
            auto* tlacitko = qobject_cast<QAbstractButton*>(
                GetDlgItem(prohlaseni, CUiKProhlaseniFrm::kIdTlacitka[i]));
            ASSERT_NE(tlacitko, nullptr);
            QTest::mouseClick(tlacitko, Qt::LeftButton);
            vyckat([] { return QApplication::activeModalWidget() == nullptr; });
            m_ruce->odpoved = nullptr;
            EXPECT_EQ(dialogu, 1);
            EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
            auto* text = qobject_cast<QLineEdit*>(
                GetDlgItem(prohlaseni, CUiKProhlaseniFrm::kIdPrvniText + i));
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->text().contains(osoba.deti[i].jmeno + u' ' + osoba.deti[i].prijmeni))
                << text->text().toStdString();
        }
        obrazek(QStringLiteral("06-prohlaseni"));
        ASSERT_NO_FATAL_FAILURE(pokracovat(44139));

        auto* pomer = dynamic_cast<CUiKXPomerFrm*>(okno()->GetViewWidget());
        ASSERT_NE(pomer, nullptr);
        psat(pomer, CUiKXPomerFrm::kIdZacatek, osoba.zacatek);
        if (!osoba.konec.isEmpty())
            psat(pomer, CUiKXPomerFrm::kIdKonec, osoba.konec);
        ASSERT_NO_FATAL_FAILURE(vybrat(pomer, CUiKXPomerFrm::kIdDruhPomeru, osoba.druhPomeru));
        ASSERT_NO_FATAL_FAILURE(vybrat(pomer, CUiKXPomerFrm::kIdCinnostPoj09, osoba.cinnost));
        if (!osoba.stredisko.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(vybrat(pomer, CUiKXPomerFrm::kIdStredisko, osoba.stredisko));
        }
        obrazek(QStringLiteral("07-pomer"));
        for (const int dalsi : {44484, 44136, 44485, 44088, 44089}) {
            ASSERT_NO_FATAL_FAILURE(pokracovat(dalsi));
            EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
            if (dalsi == 44136 && !osoba.uvazek.isEmpty()) {
                // A shorter load: the short week, then its share of the full time.
                ASSERT_NO_FATAL_FAILURE(vybrat(okno()->GetViewWidget(), CUiKXPuvazFrm::kIdRozvrh,
                                               QStringLiteral("Týden-Zkrácený")));
                psat(okno()->GetViewWidget(), CUiKXPuvazFrm::kIdUvazekProcenta, osoba.uvazek);
                obrazek(QStringLiteral("07-uvazek"));
            }
            if (dalsi == 44088 && !osoba.prumer.isEmpty())
                psat(okno()->GetViewWidget(), CUiKPrumvydFrm::kIdZadany, osoba.prumer);
        }
        obrazek(QStringLiteral("08-konec-kroku"));
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(zvolit(44019));
        vyckat([] { return !GetAppStav().IsStepMode(); }, 2000);
        EXPECT_FALSE(GetAppStav().IsStepMode());
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // Insert in the list: the code typed into the quick entry box, then the amount into the
    // item's form, each confirmed with OK.
    void vlozitSlozku(CUiSeznamyView* seznam, const QString& kod, int idCastky,
                      const QString& castka)
    {
        // The item's form: a dialog for a wage, a sheet for a deduction.
        EXPECT_TRUE(vlozitKodem(
            *m_ruce, okno(), seznam, kod,
            [&](QWidget* modalni) {
                if (!dynamic_cast<CUiKMzdaDlg*>(modalni) && !dynamic_cast<CUiKSrazkaPsh*>(modalni))
                    return false;
                psat(modalni, idCastky, castka);
                snimekOkna(modalni, QStringLiteral("polozka-") + kod);
                m_ruce->stisknout(tlacitko(modalni, CUiXKontrolaDlg::kIdOk));
                return true;
            },
            5000))
            << kod.toStdString();
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    static void snimekOkna(QWidget* w, const QString& nazev)
    {
        urednik::snimek(w, QStringLiteral("prvni-mesic-") + nazev);
    }

    // Goes on with "Pokračovat" and waits for the next step.
    void pokracovat(int dalsi)
    {
        const int pohled = GetAppStav().GetActiveView();
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(zvolit(44019));
        vyckat([pohled] { return GetAppStav().GetActiveView() != pohled; }, 2000);
        UsaditUdalosti();
        ASSERT_EQ(GetAppStav().GetActiveView(), dalsi)
            << "after " << pohled << ": " << m_ruce->zpravy.join(u'|').toStdString();
    }

    static constexpr quint8 kUradPrace = 10;

    // The account each office of the new firm is paid to, as the office gives it (all at the
    // Czech National Bank, 0710): the tax office's base number, before which the program puts
    // the prefix of the tax paid (713 advance tax, 7720 withholding tax); the social security
    // office's and the health insurer's own accounts; the statutory employee insurer's and the
    // labour office's. Each passes the bank's check of weights (its digits times 6, 3, 7, 9,
    // 10, 5, 8, 4, 2, 1 from the left give a multiple of 11).
    static QString ucetUradu(quint8 druh)
    {
        switch (druh) {
        case 4: // the tax office
            return QStringLiteral("77628621");
        case 3: // the social security office
            return QStringLiteral("47728621");
        case 2: // the health insurer
            return QStringLiteral("11828620");
        case kUradPrace:
            return QStringLiteral("27728624");
        default: // the statutory employee insurer
            return QStringLiteral("17271624");
        }
    }

    // An office of the new firm: its place, town, house number and its own account are typed
    // where empty, its kind of office and district picked where not chosen.
    static void vyplnitUrad(CUiKOrgFrm* urad)
    {
        const auto doplnit = [urad](int id, const QString& text) {
            auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(urad, id));
            if (pole && pole->isVisible() && pole->isEnabled() && pole->text().isEmpty())
                psat(urad, id, text);
        };
        const auto zvolitZ = [urad](int id, const QString& text) {
            auto* box = qobject_cast<QComboBox*>(GetDlgItem(urad, id));
            if (box && box->isVisible() && box->isEnabled() && box->currentIndex() <= 0)
                vybrat(urad, id, text);
        };
        doplnit(orgdata::kIdNazev, QStringLiteral("Úřad Brno"));
        zvolitZ(orgdata::kIdSprava, QStringLiteral("Městská"));
        zvolitZ(orgdata::kIdOkres, QStringLiteral("Brno - město"));
        zvolitZ(orgdata::kIdPojistovna, QStringLiteral("Všeobecná"));
        doplnit(orgdata::kIdMisto, QStringLiteral("Brno"));
        doplnit(orgdata::kIdObec, QStringLiteral("Brno"));
        doplnit(orgdata::kIdCisloDomu, QStringLiteral("1"));
        doplnit(orgdata::kIdUcet, ucetUradu(urad->GetDruh()));
        doplnit(orgdata::kIdUstav, QStringLiteral("0710"));
    }

    // The labour office's page as the set-up offers it: its text says what it is for without a
    // doubled word, its group names the office, and its address fields are empty for the clerk
    // to fill in, with no placeholder words that would reach the payment orders.
    void zkontrolovatUradPrace(CUiKOrgFrm* urad)
    {
        auto* text = qobject_cast<QLabel*>(GetDlgItem(urad, orgdata::kIdText));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->text().contains(QStringLiteral("je používáno pro odvody plateb")))
            << text->text().toStdString();
        EXPECT_FALSE(text->text().contains(QStringLiteral("pro  pro")));
        QStringList skupiny;
        for (const QGroupBox* skupina : urad->findChildren<QGroupBox*>())
            skupiny << skupina->title();
        EXPECT_TRUE(skupiny.contains(QStringLiteral("Údaje o úřadu práce")))
            << skupiny.join(u'|').toStdString();
        EXPECT_FALSE(skupiny.contains(QStringLiteral("Údaje o pojišťovně")));
        for (const int id : {orgdata::kIdObec, orgdata::kIdUlice, orgdata::kIdPosta}) {
            auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(urad, id));
            ASSERT_NE(pole, nullptr) << id;
            EXPECT_TRUE(pole->text().isEmpty()) << id << " " << pole->text().toStdString();
        }
        snimek(QStringLiteral("01-urad-prace"));
    }

    // "Výplata zálohy..." from the menu: the sheet offers the firm's advance day, the clerk
    // chooses to carry it out and finishes; the month stays the one worked on. The date the
    // sheet offered is given back.
    COleDateTime vyplatitZalohu()
    {
        int listu = 0;
        COleDateTime nabidnuto;
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* sheet = dynamic_cast<CUiArchivVyplatPsh*>(modalni);
            if (!sheet || listu > 0 || !sheet->isVisible())
                return false;
            if (urednik::minoutArchiv(*m_ruce, sheet))
                return true;
            ++listu;
            nabidnuto = sheet->GetDatum();
            CUiArchivVyplat2Ppg* strana = sheet->GetVyplataPage();
            auto* provest =
                qobject_cast<QRadioButton*>(GetDlgItem(strana, CUiArchivVyplat2Ppg::kIdProvest));
            QTest::mouseClick(provest, Qt::LeftButton, {}, QPoint(6, provest->height() / 2));
            snimekOkna(sheet, QStringLiteral("zaloha-") +
                                  QString::number(
                                      CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi().mesic));
            m_ruce->stisknout(sheet->button(QWizard::FinishButton));
            return true;
        };
        m_ruce->zpravy.clear();
        const CAoObdobi obdobi = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();
        zvolit(44041);
        vyckat([&] { return listu == 1 && !QApplication::activeModalWidget(); });
        UsaditUdalosti();
        m_ruce->odpoved = nullptr;
        EXPECT_EQ(listu, 1);
        // The pay-out says what it did, and nothing else.
        EXPECT_EQ(m_ruce->zpravy,
                  QStringList{QStringLiteral("Výplata záloh za období %1/%2 je provedena.")
                                  .arg(obdobi.mesic)
                                  .arg(obdobi.rok)});
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), obdobi);
        return nabidnuto;
    }

    // "Výplata vyúčtování..." from the menu: the sheet offers its date, the clerk chooses to
    // carry it out and finishes; the month is closed and the next one becomes current.
    void vyuctovat()
    {
        m_ruce->zpravy.clear();
        const CAoObdobi dalsi = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi().GetNext();
        const int listu = urednik::vyuctovat(*m_ruce, okno(), [](QWidget* sheet) {
            snimekOkna(sheet, QStringLiteral("vyplata-") +
                                  QString::number(
                                      CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi().mesic));
        });
        EXPECT_EQ(listu, 1);
        const CAoObdobi vyplacene = dalsi.GetMinusMesice(1);
        EXPECT_EQ(m_ruce->zpravy,
                  QStringList{QStringLiteral("Výplata za období %1/%2 je provedena, zpracovává se "
                                             "období %3/%4.")
                                  .arg(vyplacene.mesic)
                                  .arg(vyplacene.rok)
                                  .arg(dalsi.mesic)
                                  .arg(dalsi.rok)});
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), dalsi);
    }

    // Opens the employee from the list of employees: the row clicked, then "Načtení
    // pracovníka".
    void nacist(const QString& prijmeni)
    {
        ASSERT_NO_FATAL_FAILURE(ukazat(44132));
        auto* seznam = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
        ASSERT_NE(seznam, nullptr);
        ASSERT_NO_FATAL_FAILURE(kliknoutRadek(seznam, prijmeni));
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(zvolit(44248));
        const CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        vyckat([&] { return stroj.IsOtevren() && stroj.m_pracovnik.prijmeni == prijmeni; });
        ASSERT_TRUE(stroj.IsOtevren());
        ASSERT_EQ(stroj.m_pracovnik.prijmeni, prijmeni);
    }

    // The pay slip of the employee as the main window shows it: the remainder of his holiday
    // ("Zbývá z nároku") and the slip's lines.
    QString zbyvaDovolene(const QString& prijmeni, QStringList* radky = nullptr)
    {
        nacist(prijmeni);
        if (::testing::Test::HasFatalFailure())
            return {};
        const QStringList listek = urednik::radkyListku(okno());
        if (radky)
            *radky = listek;
        for (const QString& r : listek) {
            const QStringList sloupce = r.split(u'|');
            const qsizetype i = sloupce.indexOf(QStringLiteral("Zbývá z nároku"));
            if (i >= 0)
                return sloupce.value(i + 1);
        }
        return QStringLiteral("?");
    }

    // Insert in the absence list: the sickness code typed into the quick entry box, then the
    // dates, the certificate's number and what `doplnit` types besides them into the sickness
    // dialog, each confirmed with OK.
    void vlozitNemoc(CUiSeznamyView* seznam, const QString& od, const QString& doDne,
                     const QString& doklad, const std::function<void(QWidget*)>& doplnit = {})
    {
        EXPECT_TRUE(vlozitKodem(
            *m_ruce, okno(), seznam, QStringLiteral("2300"),
            [&](QWidget* modalni) {
                auto* nemoc = dynamic_cast<CUiKNeprNemoc09Dlg*>(modalni);
                if (!nemoc)
                    return false;
                psat(nemoc, CUiKNeprNemoc09Dlg::kIdOd, od);
                psat(nemoc, CUiKNeprNemoc09Dlg::kIdDo, doDne);
                psat(nemoc, CUiKNeprNemoc09Dlg::kIdDoklad, doklad);
                if (doplnit)
                    doplnit(nemoc);
                snimekOkna(nemoc, QStringLiteral("13-nemoc"));
                m_ruce->stisknout(tlacitko(nemoc, CUiXKontrolaDlg::kIdOk));
                return true;
            },
            5000));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The half-time employee's month as the clerk reads it after opening her: her hours from
    // "Náhrady a dávky", then the wage, tax and insurance and deduction lists, each compared
    // with the figures worked out by hand, which are January's in every month (the load's
    // share of the fund is always half, so the pay is 20 000 / 2).
    void porovnatNovakovou(const QString& hodiny)
    {
        ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Nováková")));
        ASSERT_NO_FATAL_FAILURE(ukazat(44141));
        const QStringList nahrady = radky(okno()->GetViewWidget());
        ASSERT_NO_FATAL_FAILURE(ukazat(44140));
        const QStringList mzdy = radky(okno()->GetViewWidget());
        ASSERT_NO_FATAL_FAILURE(ukazat(44133));
        const QStringList dane = radky(okno()->GetViewWidget());
        ASSERT_NO_FATAL_FAILURE(ukazat(44134));
        const QStringList srazky = radky(okno()->GetViewWidget());
        porovnatBunky({
            {&nahrady, QStringLiteral("Pracovní režim a úvazek"), 3, hodiny},
            {&mzdy, QStringLiteral("Základní plat"), 3, hodiny},
            {&mzdy, QStringLiteral("Základní plat"), 4, QStringLiteral("10 000")},
            {&dane, QStringLiteral("Zdanitelný příjem"), 2, QStringLiteral("13 400")},
            {&dane, QStringLiteral("Daň zálohová (Záloha na daň ze závislé činnosti)"), 6,
             QStringLiteral("2 010")},
            {&dane, QStringLiteral("Sociální pojištění"), 6, QStringLiteral("650")},
            {&dane, QStringLiteral("Zdravotní pojištění"), 6, QStringLiteral("450")},
            {&srazky, QStringLiteral("Výživné"), 5, QStringLiteral("1 000")},
            {&srazky, QStringLiteral("Částka k výplatě"), 2, QStringLiteral("6 890")},
            {&srazky, QStringLiteral("Částka k výplatě"), 5, QStringLiteral("5 890")},
        });
        EXPECT_TRUE(dane.filter(QStringLiteral("sleva"), Qt::CaseInsensitive).isEmpty());
    }

    // 1. and 2. of the road: the first start, "Nová firma" and its sequence, then the first
    // login as the head with the first password.
    // The first password of a firm's head typed twice in its dialog and confirmed, once; the
    // dialog left with a picture when `obrazek` names one.
    bool zvolitPrvniHeslo(QWidget* modalni, const QString& heslo, bool& zvoleno,
                          const QString& obrazek = {})
    {
        auto* dialog = dynamic_cast<CUiUzivHesloDlg*>(modalni);
        if (!dialog || zvoleno)
            return false;
        psat(dialog, CUiUzivHesloDlg::kIdHeslo, heslo);
        psat(dialog, CUiUzivHesloDlg::kIdOvereni, heslo);
        if (!obrazek.isEmpty())
            snimekOkna(dialog, obrazek);
        zvoleno = true;
        m_ruce->stisknout(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        return true;
    }

    // The new firm's data typed on its form (the short name, the name, the IČO, the start of
    // processing; the place, address and account of "Pila"), then its details, parameters,
    // offices, insurers and statistics, each confirmed with "Pokračovat". The state lists wait
    // for the firm's own code lists, so they are hidden until the firm exists.
    void vyplnitNovouFirmu(CUiKFirDataFrm* firma, const QString& zkratka, const QString& nazev,
                           const QString& ico, const QString& mesic, const QString& rok,
                           bool snimky)
    {
        for (const int id : {CUiKFirDataFrm::kIdOrgStat, CUiKFirDataFrm::kIdAdresaStat}) {
            auto* stat = qobject_cast<QComboBox*>(GetDlgItem(firma, id));
            ASSERT_NE(stat, nullptr) << id;
            EXPECT_FALSE(stat->isVisible()) << id;
        }
        m_ruce->zpravy.clear();
        psat(firma, CUiKFirDataFrm::kIdZkratka, zkratka);
        ASSERT_NO_FATAL_FAILURE(vybrat(firma, CUiKFirDataFrm::kIdZacatekMesic, mesic));
        psat(firma, CUiKFirDataFrm::kIdZacatekRok, rok);
        psat(firma, CUiKFirDataFrm::kIdNazev, nazev);
        psat(firma, CUiKFirDataFrm::kIdMisto, QStringLiteral("Brno"));
        psat(firma, CUiKFirDataFrm::kIdIco, ico);
        psat(firma, CUiKFirDataFrm::kIdObec, QStringLiteral("Brno"));
        psat(firma, CUiKFirDataFrm::kIdUlice, QStringLiteral("Lesní"));
        psat(firma, CUiKFirDataFrm::kIdCisDom, QStringLiteral("5"));
        psat(firma, CUiKFirDataFrm::kIdPsc, QStringLiteral("60200"));
        psat(firma, CUiKFirDataFrm::kIdUcet, QStringLiteral("19-2000145399"));
        psat(firma, CUiKFirDataFrm::kIdUstav, QStringLiteral("0710"));
        if (snimky)
            snimek(QStringLiteral("01-nova-firma"));
        // Leaving a field, the start of use among them, says nothing of the fields not reached yet.
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        for (const int dalsi : {44167, 44466, 44155, 44163, 44172, 44093, 44094, 44164}) {
            ASSERT_NO_FATAL_FAILURE(pokracovat(dalsi));
            if (auto* urad = dynamic_cast<CUiKOrgFrm*>(okno()->GetViewWidget())) {
                if (urad->GetDruh() == kUradPrace) {
                    ASSERT_NO_FATAL_FAILURE(zkontrolovatUradPrace(urad));
                }
                ASSERT_NO_FATAL_FAILURE(vyplnitUrad(urad));
                // Each office's own account passes the bank's check: no question is asked.
                EXPECT_TRUE(m_ruce->zpravy.isEmpty())
                    << urad->GetDruh() << ": " << m_ruce->zpravy.join(u'|').toStdString();
            }
        }
    }

    // The program started as `scripts/run` starts it, without arguments; the messages it
    // shows are kept in the hands' list.
    void spustit()
    {
        m_instance = std::make_unique<CZulpas40Instance>();
        m_instance->SetMessageHook([this](const QString& text) { m_ruce->zpravy.append(text); });
        CZulpasCommandLineInfo radek;
        radek.ParseArguments({});
        ASSERT_TRUE(m_instance->Init(radek, m_folder.path()))
            << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The firm "Pila" processed from the period given, its month picked by its name.
    void zalozitFirmu(const QString& mesic = QStringLiteral("Leden"),
                      CAoObdobi obdobi = CAoObdobi(1, 2010))
    {
        // 1. The first start: the login form of the new data set, which has no firm yet, offers
        // "Nová firma". After the set-up the clerk logs in to the new firm as its head, whose
        // password is still empty, and chooses the first password.
        int loginu = 0;
        bool noveHeslo = false;
        const QString kHeslo = QStringLiteral("Pila-2010");
        m_ruce->odpoved = [&](QWidget* modalni) {
            if (dynamic_cast<CUiUzivHesloDlg*>(modalni))
                return zvolitPrvniHeslo(modalni, kHeslo, noveHeslo,
                                        QStringLiteral("03-prvni-heslo"));
            auto* login = dynamic_cast<CUiKLoginDlg*>(modalni);
            if (!login || loginu == 2)
                return false;
            ++loginu;
            const auto tlacitko = [login](int id) {
                return qobject_cast<QAbstractButton*>(GetDlgItem(login, id));
            };
            auto* firmy = qobject_cast<QComboBox*>(GetDlgItem(login, CUiKLoginDlg::kIdFirma));
            if (firmy->count() == 0) {
                m_ruce->stisknout(tlacitko(CUiKLoginDlg::kIdNovaFirma));
                return true;
            }
            psat(login, CUiKLoginDlg::kIdJmeno, QStringLiteral("Vedoucí"));
            psat(login, CUiKLoginDlg::kIdHeslo, QString());
            snimekOkna(login, QStringLiteral("02-prihlaseni"));
            m_ruce->stisknout(tlacitko(CUiKLoginDlg::kIdOk));
            return true;
        };
        ASSERT_NO_FATAL_FAILURE(spustit());
        vyckat([] { return GetAppStav().GetActiveView() == 44154; });
        ASSERT_EQ(GetAppStav().GetActiveView(), 44154);
        EXPECT_EQ(loginu, 1);
        auto* firma = dynamic_cast<CUiKFirDataFrm*>(okno()->GetViewWidget());
        ASSERT_NE(firma, nullptr);
        okno()->resize(1280, 1000);
        okno()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno()));

        // 2. "Nová firma": the firm's data, processing from January 2010, then the firm's
        // details, parameters, offices, insurers and statistics, each confirmed with
        // "Pokračovat".
        ASSERT_NO_FATAL_FAILURE(vyplnitNovouFirmu(
            firma, QStringLiteral("Pila"), QStringLiteral("Pila Brno s.r.o."),
            QStringLiteral("12345678"), mesic, QString::number(obdobi.rok), true));
        // The last step ends the sequence and the login form opens for the finished firm.
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(zvolit(44019));
        vyckat([&] { return noveHeslo && !QApplication::activeModalWidget(); });
        EXPECT_EQ(loginu, 2);
        EXPECT_TRUE(noveHeslo);
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        EXPECT_FALSE(GetAppStav().IsStepMode());
        ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaNazev(), QStringLiteral("Pila"));
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetJmeno(),
                  QStringLiteral("Vedoucí"));
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), obdobi);
        UsaditUdalosti();
        snimek(QStringLiteral("04-po-prihlaseni"));
    }

    // "Nová firma" in Soubor while a firm is open: the firm `zkratka` ("Drevo", "Dřevo Brno
    // s.r.o.", IČO 87654321) processed from January of `rok`, its head logged in with the
    // first password `heslo`.
    void zalozitDalsiFirmu(const QString& zkratka, int rok, const QString& heslo)
    {
        int prihlaseni = 0;
        bool hesloNove = false;
        m_ruce->odpoved = [&](QWidget* modalni) {
            if (dynamic_cast<CUiUzivHesloDlg*>(modalni))
                return zvolitPrvniHeslo(modalni, heslo, hesloNove);
            auto* login = dynamic_cast<CUiKLoginDlg*>(modalni);
            if (!login || prihlaseni > 0)
                return false;
            ++prihlaseni;
            vybrat(login, CUiKLoginDlg::kIdFirma, zkratka);
            psat(login, CUiKLoginDlg::kIdJmeno, QStringLiteral("Vedoucí"));
            psat(login, CUiKLoginDlg::kIdHeslo, QString());
            m_ruce->stisknout(tlacitko(login, CUiKLoginDlg::kIdOk));
            return true;
        };
        ASSERT_NO_FATAL_FAILURE(zvolit(44285));
        vyckat([] { return GetAppStav().GetActiveView() == 44154; });
        auto* novaFirma = dynamic_cast<CUiKFirDataFrm*>(okno()->GetViewWidget());
        ASSERT_NE(novaFirma, nullptr);
        ASSERT_NO_FATAL_FAILURE(vyplnitNovouFirmu(
            novaFirma, zkratka, QStringLiteral("Dřevo Brno s.r.o."), QStringLiteral("87654321"),
            QStringLiteral("Leden"), QString::number(rok), false));
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(zvolit(44019));
        vyckat([&] { return hesloNove && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        ASSERT_TRUE(hesloNove) << m_ruce->zpravy.join(u'|').toStdString();
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaNazev(), zkratka);
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, rok));
    }

    // The clerk's name, which he types when an output that names him asks for it.
    std::pair<QString, QString> m_urednik{QStringLiteral("Jana"), QStringLiteral("Veselá")};
    TempFolder m_folder;
    std::unique_ptr<Ruce> m_ruce = [this] {
        auto ruce = std::make_unique<Ruce>();
        ruce->jmenoVyplnovatele = m_urednik;
        return ruce;
    }();
    std::unique_ptr<CZulpas40Instance> m_instance;
};

} // namespace prvni_mesic

// The social and health insurance pages of the running program: the organisations' lists with
// the icons of the document's image list.

#include "UrednikTest.h"
#include "app/CZulpas40Doc.h"
#include "forms/CUiKOrgdataDlg.h"
#include "forms/CUiKSocpojFrm.h"
#include "forms/CUiKZdravpojFrm.h"
#include "forms/OrgdataOvladace.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/ListView.h"

#include <QApplication>
#include <QMessageBox>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

class SocialniPojisteniOknoTest : public UrednikTest
{
protected:
    // The page of Adam Absolon that the command opens.
    template <class Stranka> Stranka* otevritStranku(int prikaz)
    {
        okno()->resize(1280, 1000);
        okno()->activateWindow();
        otevritPracovnika(QStringLiteral("Absolon"));
        urednik::zobrazit(okno(), prikaz);
        return dynamic_cast<Stranka*>(okno()->GetViewWidget());
    }

    // The document's image of the icon resource, not the 0 of an image it does not hold, nor the
    // image of the icon of every kind (384).
    void obrazekIkony(int zdroj, int& ikona)
    {
        ikona = doc().RegisterImage(zdroj);
        ASSERT_NE(ikona, 0);
        ASSERT_NE(doc().GetImageIndex(384), ikona) << "the icon of every kind is another image";
    }

    // An organisation as the clerk enters it: its kind picked by the text of its entry (the
    // first entry for an empty text), which names it and gives its code, then its address and
    // account at bank 0710 typed in.
    struct Organizace
    {
        int idDruhu;
        QString druh;
        QString misto;
        QString ulice;
        QString cisloDomu;
        QString psc;
        QString ucet;
    };

    // "Nový..." of the page, the organisation form filled in by the clerk and confirmed.
    void pridatOrganizaci(QWidget* stranka, int idNovy, const Organizace& org)
    {
        bool ulozeno = false;
        m_ruce->odpoved = [&](QWidget* w) {
            if (ulozeno || !dynamic_cast<CUiKOrgdataDlg*>(w))
                return false;
            ulozeno = true;
            urednik::vybrat(w, org.idDruhu, org.druh);
            urednik::psat(w, orgdata::kIdMisto, org.misto);
            urednik::psat(w, orgdata::kIdObec, org.misto);
            urednik::psat(w, orgdata::kIdUlice, org.ulice);
            urednik::psat(w, orgdata::kIdCisloDomu, org.cisloDomu);
            urednik::psat(w, orgdata::kIdPsc, org.psc);
            urednik::psat(w, orgdata::kIdUcet, org.ucet);
            urednik::psat(w, orgdata::kIdUstav, QStringLiteral("0710"));
            m_ruce->stisknout(urednik::tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        };
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(urednik::tlacitko(stranka, idNovy), Qt::LeftButton);
        vyckat([&] { return ulozeno && !QApplication::activeModalWidget(); }, 15000);
        m_ruce->odpoved = nullptr;
        ASSERT_TRUE(ulozeno);
        ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The row of the list with the text in one of its columns, or none.
    static QTreeWidgetItem* radek(CUiListCtrlEx* seznam, const QString& text)
    {
        for (int i = 0; i < seznam->topLevelItemCount(); ++i)
            for (int sloupec = 0; sloupec < seznam->columnCount(); ++sloupec)
                if (seznam->topLevelItem(i)->text(sloupec) == text)
                    return seznam->topLevelItem(i);
        return nullptr;
    }
};

} // namespace

// The clerk opens "Sociální pojištění" of Adam Absolon by its command and adds the Brno office
// with "Nový..." through the organisation form (the first kind of office offered): the office's row
// shows the office icon (icon resource 389), the image the document's image list holds for it.
TEST_F(SocialniPojisteniOknoTest, TheOfficesRowShowsTheOfficeIconOfTheDocument)
{
    int ikona = 0;
    ASSERT_NO_FATAL_FAILURE(obrazekIkony(389, ikona));

    auto* stranka = otevritStranku<CUiKSocpojFrm>(CUiKSocpojFrm::kCmd);
    ASSERT_NE(stranka, nullptr);
    ASSERT_NO_FATAL_FAILURE(pridatOrganizaci(
        stranka, CUiKSocpojFrm::kIdNovy,
        {orgdata::kIdSprava, QString(), QStringLiteral("Brno"), QStringLiteral("Veveří"),
         QStringLiteral("5"), QStringLiteral("60200"), QStringLiteral("2000145399")}));

    CUiListCtrlEx* seznam = stranka->GetSeznam();
    ASSERT_EQ(seznam->topLevelItemCount(), 1);
    EXPECT_EQ(seznam->topLevelItem(0)->text(2), QStringLiteral("Brno"));
    EXPECT_EQ(seznam->topLevelItem(0)->data(0, kListImageRole).toInt(), ikona);
}

// The clerk opens "Zdravotní pojištění" of Adam Absolon by its command and adds the general
// health insurer (picked by its name) with "Nový..." through the organisation form: the
// insurer's row shows the insurer icon (icon resource 390), the image the document's image list
// holds for it, and not the icon of every kind (384).
TEST_F(SocialniPojisteniOknoTest, TheInsurersRowShowsTheInsurerIconOfTheDocument)
{
    int ikona = 0;
    ASSERT_NO_FATAL_FAILURE(obrazekIkony(390, ikona));

    auto* stranka = otevritStranku<CUiKZdravpojFrm>(CUiKZdravpojFrm::kCmd);
    ASSERT_NE(stranka, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        pridatOrganizaci(stranka, CUiKZdravpojFrm::kIdNovy,
                         {orgdata::kIdPojistovna, QStringLiteral("Všeobecná"),
                          QStringLiteral("Kolín"), QStringLiteral("Husova"), QStringLiteral("12"),
                          QStringLiteral("28002"), QStringLiteral("17271624")}));

    CUiListCtrlEx* seznam = stranka->GetSeznam();
    QTreeWidgetItem* pojistovna = radek(seznam, QStringLiteral("Kolín"));
    ASSERT_NE(pojistovna, nullptr);
    EXPECT_EQ(pojistovna->data(0, kListImageRole).toInt(), ikona);
}

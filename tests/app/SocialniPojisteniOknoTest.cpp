// The social insurance page of the running program: the offices' list with the icons of the
// document's image list.

#include "UrednikTest.h"
#include "app/CZulpas40Doc.h"
#include "forms/CUiKOrgdataDlg.h"
#include "forms/CUiKSocpojFrm.h"
#include "forms/OrgdataOvladace.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/ListView.h"

#include <QApplication>
#include <QMessageBox>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

using SocialniPojisteniOknoTest = UrednikTest;

} // namespace

// The clerk opens "Sociální pojištění" of Adam Absolon by its command and adds the Brno office
// with "Nový..." through the organisation form (the first kind of office offered): the office's row
// shows the office icon (icon resource 389), the image the document's image list holds for it.
TEST_F(SocialniPojisteniOknoTest, TheOfficesRowShowsTheOfficeIconOfTheDocument)
{
    // The document's image of the office icon, not the 0 of an image it does not hold.
    const int ikona = doc().RegisterImage(389);
    ASSERT_NE(ikona, 0);
    ASSERT_NE(doc().GetImageIndex(384), ikona) << "the icon of every kind is another image";

    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), CUiKSocpojFrm::kCmd));
    auto* stranka = dynamic_cast<CUiKSocpojFrm*>(okno()->GetViewWidget());
    ASSERT_NE(stranka, nullptr);

    bool ulozeno = false;
    m_ruce->odpoved = [&](QWidget* w) {
        if (ulozeno || !dynamic_cast<CUiKOrgdataDlg*>(w))
            return false;
        ulozeno = true;
        // The office's name and code come from the kind of office picked.
        urednik::vybrat(w, orgdata::kIdSprava, QString());
        urednik::psat(w, orgdata::kIdMisto, QStringLiteral("Brno"));
        urednik::psat(w, orgdata::kIdObec, QStringLiteral("Brno"));
        urednik::psat(w, orgdata::kIdUlice, QStringLiteral("Veveří"));
        urednik::psat(w, orgdata::kIdCisloDomu, QStringLiteral("5"));
        urednik::psat(w, orgdata::kIdPsc, QStringLiteral("60200"));
        urednik::psat(w, orgdata::kIdUcet, QStringLiteral("2000145399"));
        urednik::psat(w, orgdata::kIdUstav, QStringLiteral("0710"));
        m_ruce->stisknout(urednik::tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    };
    QApplication::setActiveWindow(okno());
    QTest::mouseClick(urednik::tlacitko(stranka, CUiKSocpojFrm::kIdNovy), Qt::LeftButton);
    vyckat([&] { return ulozeno && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(ulozeno);
    ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    CUiListCtrlEx* seznam = stranka->GetSeznam();
    ASSERT_EQ(seznam->topLevelItemCount(), 1);
    EXPECT_EQ(seznam->topLevelItem(0)->text(2), QStringLiteral("Brno"));
    EXPECT_EQ(seznam->topLevelItem(0)->data(0, kListImageRole).toInt(), ikona);
}

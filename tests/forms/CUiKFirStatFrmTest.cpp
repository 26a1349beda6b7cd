/*
 * Clicks through four statistics pages that share the button ids 5055 to 5064, each showing its
 * own part of that range. Their buttons rebuild the user code lists in UZIV_CISELNIK or write
 * group words into POPIS_SLOZKA_H. NastavOdpovedi answers the message boxes and collects their
 * texts, so it has to exist before a click that opens one. The group words are not checked against
 * fixed numbers: the tests fill the column by two routes and require the same result.
 */
#include "NastavFirmaFixture.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/TestProgress.h"
#include "forms/CAoSlozPrepStat.h"
#include "forms/CUiKFiripamFrm.h"
#include "forms/CUiKFirisopFrm.h"
#include "forms/CUiKFirispvFrm.h"
#include "forms/CUiKFirisrpFrm.h"
#include "ui/DlgItem.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace {

class FirStatFrmTest : public NastavFirmaTest
{
protected:
    static QPushButton* tlacitko(QWidget* view, int id)
    {
        return qobject_cast<QPushButton*>(GetDlgItem(view, id));
    }
    // The buttons that are shown, in id order.
    static QList<int> viditelne(QWidget* view)
    {
        // Hidden buttons are looked up too, so a page must have a push button under each of the
        // ten ids, shown or not. The window must already be on screen, or the list would come out
        // empty.
        QList<int> ids;
        for (int id = 5055; id <= 5064; ++id) {
            if (tlacitko(view, id)->isVisible())
                ids << id;
        }
        return ids;
    }
    // Takes any of the page classes. Visibility can be asked only after this has run, since
    // children of an unshown window count as hidden.
    template <class View> void otevri(View& view)
    {
        view.resize(900, 600);
        view.show();
        view.OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // Returns the column for the whole table as "code:word code:word ...". The inner query sorts
    // by code, so two results can be compared as plain text.
    QString slova(const QString& sloupec)
    {
        return Value(QStringLiteral("SELECT group_concat(psloz_kod || ':' || %1, ' ') FROM "
                                    "(SELECT psloz_kod, %1 FROM POPIS_SLOZKA_H ORDER BY psloz_kod)")
                         .arg(sloupec))
            .toString();
    }
};

TEST_F(FirStatFrmTest, EachPageShowsOnlyItsActiveRows)
{
    CUiKFiripamFrm skoly{CBoFormKontext(casovyStav)};
    otevri(skoly);
    EXPECT_EQ(viditelne(&skoly), QList<int>({5055, 5056, 5057}));
    snimek(&skoly, QStringLiteral("zulpas-firipam.png"));
    CUiKFirisopFrm isp{CBoFormKontext(casovyStav)};
    otevri(isp);
    EXPECT_EQ(viditelne(&isp), QList<int>({5055}));
    CUiKFirispvFrm ispv{CBoFormKontext(casovyStav)};
    otevri(ispv);
    EXPECT_EQ(viditelne(&ispv), QList<int>({5055, 5056}));
    CUiKFirisrpFrm isropo{CBoFormKontext(casovyStav)};
    otevri(isropo);
    EXPECT_EQ(viditelne(&isropo), QList<int>({5055, 5056}));
    // A row outside the page's active ones is disabled as well as hidden.
    EXPECT_FALSE(tlacitko(&isropo, 5057)->isEnabled());
}

TEST_F(FirStatFrmTest, TheSchoolButtonsRebuildTheListsAndSetTheP104Groups)
{
    CUiKFiripamFrm view{CBoFormKontext(casovyStav)};
    otevri(view);
    // A user item of kind 3 (id 3 x 256 + 101 = 869) goes with the rebuild.
    Ulozit(
        [this] { data.InsertUzivCiselnik(firma, 3, 101, QStringLiteral("Vlastní"), {}, {}, 0); });
    const QString otazka = QStringLiteral("Nastavení přepíše uživatelské číselníky: ");
    {
        // The clerk is asked first; No writes nothing.
        NastavOdpovedi odpovedi(QMessageBox::No);
        QTest::mouseClick(tlacitko(&view, 5055), Qt::LeftButton);
        // One text means that only the question appeared; after a No there is no closing message,
        // and item 869 is still there.
        ASSERT_EQ(odpovedi.texty.size(), 1);
        EXPECT_TRUE(odpovedi.texty[0].startsWith(otazka));
        EXPECT_EQ(Pocet("UZIV_CISELNIK", "uzc_kod = 869"), 1);
    }
    {
        NastavOdpovedi odpovedi(QMessageBox::Yes);
        QTest::mouseClick(tlacitko(&view, 5055), Qt::LeftButton);
        ASSERT_EQ(odpovedi.texty.size(), 2);
        EXPECT_EQ(odpovedi.texty[1], QStringLiteral("Aktualizace uživatelského\nčíselníku byla "
                                                    "provedena"));
        EXPECT_EQ(Pocet("UZIV_CISELNIK", "uzc_kod = 869"), 0);
        // Again, with nothing left to change: the question says so, then the message.
        QTest::mouseClick(tlacitko(&view, 5055), Qt::LeftButton);
        // The texts pile up in the same object: 0 and 1 belong to the first click, 2 and 3 to the
        // second.
        ASSERT_EQ(odpovedi.texty.size(), 4);
        EXPECT_EQ(odpovedi.texty[2], otazka + QStringLiteral("0 položek se změní, 0 přibude a 0 "
                                                             "bude odstraněno nebo zrušeno.\n"
                                                             "Přejete si nastavení provést?"));
        // A hidden row's handler does nothing.
        view.Klik(5058);
        // The handler was called directly, since a hidden button cannot be clicked. An unchanged
        // count shows that it opened neither a question nor a message.
        EXPECT_EQ(odpovedi.texty.size(), 4);
    }

    // The P 1-04 button writes the P 1-04 words into infstat104, leaves infstatist and says
    // for how many of the firm's definitions it set them.
    Exec("UPDATE POPIS_SLOZKA_H SET infstat104 = 12345, infstatist = 6");
    const qint32 pocet = Pocet("POPIS_SLOZKA_H");
    // With an empty table the comparisons of counts below would hold without proving anything.
    ASSERT_GT(pocet, 0);
    NastavOdpovedi odpovedi;
    QTest::mouseClick(tlacitko(&view, 5057), Qt::LeftButton);
    EXPECT_EQ(odpovedi.texty, QStringList(QStringLiteral("Skupiny pro statistiku P 1-04 (školy) "
                                                         "jsou nastaveny u %1 složek.")
                                              .arg(pocet)));
    // The 6 was put into every row beforehand, so a full count means the button left this column
    // alone.
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "infstatist = 6"), pocet);
    // The button's result is kept, the column is reset to 12345, and the same job is run straight
    // through the controller with the P 1-04 rules. Equal texts show that the button applies those
    // rules to that column.
    const QString tlacitkem = slova("infstat104");
    Exec("UPDATE POPIS_SLOZKA_H SET infstat104 = 12345");
    TestProgress progress;
    ASSERT_TRUE(CBoKFirStatWiz::NastavSkupiny(CBoKFirStatWiz::Sloupec::InfStat104,
                                              CAoSlozPrepP104(), progress,
                                              CBoFormKontext(casovyStav)));
    EXPECT_EQ(slova("infstat104"), tlacitkem);
    // At least one marker must be gone. Without this, two runs that both wrote nothing would also
    // give equal texts.
    EXPECT_LT(Pocet("POPIS_SLOZKA_H", "infstat104 = 12345"), pocet);
}

TEST_F(FirStatFrmTest, TheIsropoGroupsButtonGivesTheIspvWordsAndReadOnlyRunsNothing)
{
    const qint32 pocet = Pocet("POPIS_SLOZKA_H");
    NastavOdpovedi odpovedi;
    CUiKFirispvFrm ispv{CBoFormKontext(casovyStav)};
    otevri(ispv);
    QTest::mouseClick(tlacitko(&ispv, 5056), Qt::LeftButton);
    const QString slovaIspv = slova("infstatist");
    // The words are zeroed between the two pages, so those found after the second click cannot be
    // left over from the first.
    Exec("UPDATE POPIS_SLOZKA_H SET infstatist = 0");
    CUiKFirisrpFrm isropo{CBoFormKontext(casovyStav)};
    otevri(isropo);
    QTest::mouseClick(tlacitko(&isropo, 5056), Qt::LeftButton);
    EXPECT_EQ(slova("infstatist"), slovaIspv);
    // One object collects the messages of both pages. Exactly two texts also show that these
    // buttons ask no question first.
    EXPECT_EQ(
        odpovedi.texty,
        QStringList(
            {QStringLiteral("Skupiny pro statistiku ISPV jsou nastaveny u %1 složek.").arg(pocet),
             QStringLiteral("Skupiny pro statistiku ISROPO jsou nastaveny u %1 "
                            "složek.")
                 .arg(pocet)}));

    pristup.m_pristup = 1;
    Exec("UPDATE POPIS_SLOZKA_H SET infstatist = 0");
    CUiKFirisopFrm isp{CBoFormKontext(casovyStav)};
    otevri(isp);
    EXPECT_FALSE(tlacitko(&isp, 5055)->isEnabled());
    // A disabled button ignores the mouse, so the handler is called directly to show that it
    // checks the rights itself. The column was zeroed above, so a single nonzero word would reveal
    // a run.
    isp.Klik(5055);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "infstatist <> 0"), 0);
}

} // namespace

/*
 * Types into the recipient form with key events, as a clerk would, and checks its controls, the
 * messages it raises and the rows it stores in ORGANIZACE, ADRESA and BANK_SPOJ. The kind (druh)
 * given when a view is opened selects the dialog template, and with it the controls that exist, so
 * tests look controls up by id and treat a null result as "not in this template". Text goes in
 * field by field, then ValidateAndSave either refuses or stores. After a successful save the
 * controller holds the organisation's id, which the database checks use. Messages collect in one
 * recorder per test and stay there until it is cleared.
 */
#include "forms/CUiKPrijemciFrm.h"

#include "OrgdataFixture.h"
#include "forms/CAoKontrolaZpravyZaznam.h"
#include "support/KontextTestu.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class PrijemciFrmTest : public OrgdataTest
{
protected:
    // With org left at 0 the form starts a new recipient; a stored id opens that organisation
    // instead. The order matters: the controls are looked up and filled only after
    // OnInitialUpdate, and the recorder is attached last, so it holds only messages raised after
    // the form has loaded.
    std::unique_ptr<CUiKPrijemciFrm> otevrit(quint8 druh, qint32 org = 0)
    {
        auto view = std::make_unique<CUiKPrijemciFrm>(druh, org, CBoFormKontext(casovyStav));
        // A fixed size keeps the saved pictures comparable between runs.
        view->resize(700, 700);
        view->show();
        view->OnInitialUpdate();
        // Messages are recorded instead of shown, so that a refusal does not wait for a click.
        view->GetKontroler().SetZpravy(&zpravy);
        return view;
    }

    // Types the text into an emptied edit, as the clerk does.
    static void napsat(QWidget* view, int id, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(view, id));
        // A failed ASSERT returns from this helper only and the calling test goes on, so the
        // printed id is what tells which field was missing.
        ASSERT_NE(edit, nullptr) << id;
        edit->setFocus();
        // Emptying by selection and Delete sends the same edit signals as a user's deletion, which
        // setText would not. It also makes the new text replace a stored value instead of being
        // added to it.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        PsatZnaky(edit, text);
        // Tab takes the focus away, so whatever the form does when a field is left has run before
        // the next field is typed.
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    static void snimek(QWidget* view, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        // mkpath also succeeds when the folder is already there; a picture of the same name is
        // overwritten.
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(view->grab().save(slozka + QStringLiteral("/") + nazev));
    }

    // Views get a pointer to this recorder. It is a fixture member and the views are locals of the
    // test body, so it outlives them; GoogleTest builds a new fixture for each test, so it starts
    // empty.
    CAoKontrolaZpravyZaznam zpravy;
};

TEST_F(PrijemciFrmTest, ANewBankIsTypedInAndStoredWhenTheViewIsLeft)
{
    auto view = otevrit(CBoKOrgdataWiz::kDruhBanka);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    EXPECT_EQ(view->GetTemplateId(), 17001);
    // A bank has no accounting code and no bank connection of its own.
    EXPECT_EQ(GetDlgItem(view.get(), CUiKPrijemciFrm::kIdUcetniKod), nullptr);
    EXPECT_EQ(GetDlgItem(view.get(), CUiKPrijemciFrm::kIdUcet), nullptr);

    napsat(view.get(), CUiKPrijemciFrm::kIdNazev, QStringLiteral("Komerční banka"));
    napsat(view.get(), CUiKPrijemciFrm::kIdMisto, QStringLiteral("Praha"));
    napsat(view.get(), CUiKPrijemciFrm::kIdKod, QStringLiteral("0100"));
    napsat(view.get(), CUiKPrijemciFrm::kIdZkratka, QStringLiteral("KB"));
    // The municipality takes its first letter in upper case.
    napsat(view.get(), CUiKPrijemciFrm::kIdObec, QStringLiteral("praha"));
    napsat(view.get(), CUiKPrijemciFrm::kIdUlice, QStringLiteral("Na Příkopě"));
    napsat(view.get(), CUiKPrijemciFrm::kIdCisloDomu, QStringLiteral("969"));
    snimek(view.get(), QStringLiteral("zulpas-prijemci-banka.png"));
    EXPECT_TRUE(view->ValidateAndSave());

    // The id must be read after saving: a new recipient starts with 0, and the row checks below
    // need the id of the stored organisation.
    const qint32 org = view->GetKontroler().GetOrganizace().org_id;
    ASSERT_NE(org, 0);
    // The leading 5 is the bank's kind. The bank code typed into kIdKod lands in ico_kod, the same
    // column that holds 87654321 for the other firm in the next test.
    EXPECT_EQ(sloupec("ORGANIZACE",
                      "druh || '|' || nazev || '|' || misto || '|' || ico_kod || "
                      "'|' || zkratka",
                      org),
              "5|Komerční banka|Praha|0100|KB");
    EXPECT_EQ(sloupec("ADRESA", "obec || '|' || ulice || '|' || cisdom_hod", org),
              "Praha|Na Příkopě|969");
    EXPECT_EQ(Pocet(QStringLiteral("BANK_SPOJ"), QStringLiteral("org_id = %1").arg(org)), 0);
}

TEST_F(PrijemciFrmTest, AStoredRecipientIsShownAndChangedInPlace)
{
    // Another firm as the organisation controller stores it, without bank data.
    CBoKOrgdataWiz ulozeni(nullptr, 0, ParamKontextu(casovyStav));
    // The row is prepared through the controller alone, so the form under test meets data it did
    // not write itself.
    ulozeni.InitNew(CBoKOrgdataWiz::kDruhJinaFirma, QStringLiteral("Dodavatel"));
    ulozeni.GetOrganizace().misto = QStringLiteral("Ostrava");
    ulozeni.GetOrganizace().ico_kod = QStringLiteral("87654321");
    ulozeni.GetAdresa().obec = QStringLiteral("Ostrava");
    ASSERT_EQ(ulozeni.Validate(1), 0);
    ASSERT_EQ(ulozeni.Save(1), 0);
    const qint32 org = ulozeni.GetOrganizace().org_id;

    auto view = otevrit(CBoKOrgdataWiz::kDruhJinaFirma, org);
    EXPECT_EQ(view->GetTemplateId(), 17017);
    auto* nazev = qobject_cast<QLineEdit*>(GetDlgItem(view.get(), CUiKPrijemciFrm::kIdNazev));
    ASSERT_NE(nazev, nullptr);
    EXPECT_EQ(nazev->text(), "Dodavatel");
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(view.get(), CUiKPrijemciFrm::kIdIco))->text(),
              "87654321");
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(view.get(), CUiKPrijemciFrm::kIdObec))->text(),
              "Ostrava");

    napsat(view.get(), CUiKPrijemciFrm::kIdNazev, QStringLiteral("Dodavatel a.s."));
    napsat(view.get(), CUiKPrijemciFrm::kIdUlice, QStringLiteral("Nádražní"));
    napsat(view.get(), CUiKPrijemciFrm::kIdCisloDomu, QStringLiteral("12"));
    // value(0) gives a default value when nothing was recorded, so the failure text can be built
    // even without a message.
    EXPECT_TRUE(view->ValidateAndSave()) << zpravy.GetKody().value(0);
    EXPECT_EQ(sloupec("ORGANIZACE", "nazev", org), "Dodavatel a.s.");
    // Only the street and house number were typed; "Ostrava" has to survive from the stored
    // address.
    EXPECT_EQ(sloupec("ADRESA", "obec || '|' || ulice || '|' || cisdom_hod", org),
              "Ostrava|Nádražní|12");
    // Another firm without bank data stays without a bank connection, and nothing is doubled.
    EXPECT_EQ(Pocet(QStringLiteral("BANK_SPOJ"), QStringLiteral("org_id = %1").arg(org)), 0);
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("druh = 8")), 1);
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA"), QStringLiteral("org_id = %1").arg(org)), 1);
}

TEST_F(PrijemciFrmTest, AnEmptyRequiredNameKeepsTheViewAndStoresNothing)
{
    // Everything but the name is filled in, so the refusal can only be put down to the name.
    auto view = otevrit(CBoKOrgdataWiz::kDruhPojistovna);
    napsat(view.get(), CUiKPrijemciFrm::kIdMisto, QStringLiteral("Praha"));
    napsat(view.get(), CUiKPrijemciFrm::kIdObec, QStringLiteral("Praha"));
    napsat(view.get(), CUiKPrijemciFrm::kIdCisloDomu, QStringLiteral("1"));
    napsat(view.get(), CUiKPrijemciFrm::kIdUcet, QStringLiteral("19-2000145399"));
    napsat(view.get(), CUiKPrijemciFrm::kIdUstav, QStringLiteral("0710"));
    EXPECT_FALSE(view->ValidateAndSave());
    // The empty required name is refused with the focus on it.
    ASSERT_FALSE(zpravy.GetZpravy().isEmpty());
    EXPECT_EQ(zpravy.GetZpravy().back().controlId, CUiKPrijemciFrm::kIdNazev);
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("druh = 6")), 0);

    // The refusal would otherwise stay in the recorder and fail the check for no messages after
    // the second save. The same view is used again, so the earlier fields keep their text and only
    // the name is added.
    zpravy.Clear();
    napsat(view.get(), CUiKPrijemciFrm::kIdNazev, QStringLiteral("Kooperativa"));
    EXPECT_TRUE(view->ValidateAndSave()) << zpravy.GetKody().value(0);
    EXPECT_TRUE(zpravy.GetZpravy().isEmpty());
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("druh = 6")), 1);
}

TEST_F(PrijemciFrmTest, TheKindDecidesTemplateAndControls)
{
    // Kind 5 is not in the table; its template, 17001, is checked in the bank test.
    const struct
    {
        quint8 druh;
        int sablona;
        bool vyber; // the selection button is there but hidden
        bool stat;  // the state combo of the organisation is bound
    } pripady[] = {
        {2, 17027, false, false}, {3, 17022, true, false},  {4, 17016, true, false},
        {6, 17021, false, false}, {7, 17020, false, false}, {8, 17017, false, true},
        {9, 17019, false, false}, {10, 17023, true, false}, {11, 17025, false, false},
        {12, 17002, false, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.druh);
        EXPECT_EQ(CUiKPrijemciFrm::GetDialogId(p.druh), p.sablona);
        auto view = otevrit(p.druh);
        QWidget* vyber = GetDlgItem(view.get(), CUiKPrijemciFrm::kIdVyber);
        EXPECT_EQ(vyber != nullptr, p.vyber);
        if (vyber) {
            // The view itself has been shown, so a false isVisible() comes from the button being
            // hidden and not from an unshown window.
            EXPECT_FALSE(vyber->isVisible());
        }
        auto* stat = qobject_cast<QComboBox*>(GetDlgItem(view.get(), CUiKPrijemciFrm::kIdStat));
        EXPECT_EQ(stat != nullptr, p.stat);
        if (stat) {
            EXPECT_TRUE(stat->isEnabled());
        }
        // A social-security office's code comes from its type.
        if (auto* kod = qobject_cast<QLineEdit*>(GetDlgItem(view.get(), CUiKPrijemciFrm::kIdKod))) {
            // The comparison works both ways: read-only for kinds 2 and 3, editable for the
            // others. Templates without this edit skip it.
            EXPECT_EQ(kod->isReadOnly(), p.druh == 2 || p.druh == 3);
        }
    }
    // Values on both sides of the used range 2 to 12 give 0, meaning no dialog.
    EXPECT_EQ(CUiKPrijemciFrm::GetDialogId(0), 0);
    EXPECT_EQ(CUiKPrijemciFrm::GetDialogId(1), 0);
    EXPECT_EQ(CUiKPrijemciFrm::GetDialogId(13), 0);
}

TEST_F(PrijemciFrmTest, ANewHealthInsurerOffersTheListAndLocksCodeAndShortName)
{
    auto view = otevrit(CBoKOrgdataWiz::kDruhZdravotniPojistovna);
    auto* seznam = qobject_cast<QComboBox*>(GetDlgItem(view.get(), CUiKPrijemciFrm::kIdPojistovna));
    ASSERT_NE(seznam, nullptr);
    EXPECT_FALSE(view->GetKontroler().GetPojistovny().empty());
    EXPECT_EQ(std::size_t(seznam->count()), view->GetKontroler().GetPojistovny().size());
    // Code and short name come from the list and cannot be typed.
    for (int id : {CUiKPrijemciFrm::kIdKod, CUiKPrijemciFrm::kIdZkratka}) {
        auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(view.get(), id));
        ASSERT_NE(edit, nullptr) << id;
        EXPECT_TRUE(edit->isReadOnly()) << id;
    }
    EXPECT_EQ(GetDlgItem(view.get(), CUiKPrijemciFrm::kIdNazev), nullptr);
    // The account and bank code are required for an insurer.
    EXPECT_TRUE(view->IsRequiredColoured(CUiKPrijemciFrm::kIdUcet));

    // The insurer chosen from the list brings name, code and short name; saved without the
    // export to the insurers' portal.
    const int vzp = seznam->findData(1110);
    // findData returns -1 for a missing entry. The loop below would then press Up for ever at row
    // 0, so the test has to stop here.
    ASSERT_GE(vzp, 0);
    seznam->setFocus();
    // Arrow keys make each step count as a user's choice, which setCurrentIndex would not signal
    // through activated(). With the target at row 3 and the list at row 0, Down is pressed three
    // times.
    while (seznam->currentIndex() != vzp)
        QTest::keyClick(seznam, seznam->currentIndex() < vzp ? Qt::Key_Down : Qt::Key_Up);
    napsat(view.get(), CUiKPrijemciFrm::kIdMisto, QStringLiteral("Praha"));
    napsat(view.get(), CUiKPrijemciFrm::kIdObec, QStringLiteral("Praha"));
    napsat(view.get(), CUiKPrijemciFrm::kIdCisloDomu, QStringLiteral("1"));
    napsat(view.get(), CUiKPrijemciFrm::kIdUcet, QStringLiteral("19-2000145399"));
    napsat(view.get(), CUiKPrijemciFrm::kIdUstav, QStringLiteral("0710"));
    EXPECT_TRUE(view->ValidateAndSave()) << zpravy.GetKody().value(0);
    const qint32 org = view->GetKontroler().GetOrganizace().org_id;
    ASSERT_NE(org, 0);
    // None of these three values was typed; they come with the chosen entry. The entry is found by
    // its data 1110, while the stored code is 111.
    EXPECT_EQ(sloupec("ORGANIZACE", "nazev || '|' || ico_kod || '|' || zkratka", org),
              "Všeobecná zdravotní pojišťovna ČR|111|VZP");
    // The test enters no constant symbol, so 3558 must be supplied by the program.
    EXPECT_EQ(sloupec("BANK_SPOJ", "ucet || '/' || ustav || ' ' || konsymb", org),
              "19-2000145399/0710 3558");
}

TEST_F(PrijemciFrmTest, ATaxOfficeShowsItsPrefixesInBoldBeforeAShortAccount)
{
    auto view = otevrit(CBoKOrgdataWiz::kDruhFinancniUrad);
    snimek(view.get(), QStringLiteral("zulpas-prijemci-fu.png"));
    const struct
    {
        int id;
        const char* text;
    } predcisli[] = {{CUiKPrijemciFrm::kIdPredcisli713, "713 - "},
                     {CUiKPrijemciFrm::kIdPredcisli7720, "7720 - "},
                     {CUiKPrijemciFrm::kIdPredcisli3797, "3797 - "}};
    for (const auto& p : predcisli) {
        auto* label = qobject_cast<QLabel*>(GetDlgItem(view.get(), p.id));
        ASSERT_NE(label, nullptr) << p.id;
        EXPECT_EQ(label->text(), QString::fromLatin1(p.text));
        EXPECT_TRUE(label->font().bold()) << p.id;
    }
    // Twelve digits typed, eleven kept.
    napsat(view.get(), CUiKPrijemciFrm::kIdUcet, QStringLiteral("123456789012"));
    // The surplus digit is lost at the end: the final 2 is missing and the first eleven digits
    // stay in order.
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(view.get(), CUiKPrijemciFrm::kIdUcet))->text(),
              "12345678901");
    // Another kind's account takes 18 characters.
    auto jina = otevrit(CBoKOrgdataWiz::kDruhPojistovna);
    EXPECT_EQ(
        qobject_cast<QLineEdit*>(GetDlgItem(jina.get(), CUiKPrijemciFrm::kIdUcet))->maxLength(),
        18);
}

} // namespace

/*
 * Drives the dialogs for foreign insurance and for the disability record from typed input to the
 * stored insurer. The fixture inserts one organisation and replaces the organisation chooser with
 * a function that notes the requested kind and returns that organisation, so no chooser window has
 * to be operated. Each test fills its dialog, confirms it and only then calls CommitData, which
 * hands the record over. The first test checks the result in the database, the second in the
 * engine's list of insurers.
 */
#include "forms/CUiKPojistitelDlg.h"

#include "DovolFixture.h"
#include "DovolOkna.h"
#include "common/CAoAdresa.h"
#include "common/CAoOrganizace.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CUiKPojistOZPDlg.h"
#include "forms/VyberOrganizace.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

class PojistitelDlgTest : public DovolTest
{
protected:
    void SetUp() override
    {
        DovolTest::SetUp();
        CAoOrganizace o;
        o.druh = 12;
        o.nazev = QStringLiteral("Allgemeine Ortskrankenkasse");
        CAoAdresa a;
        a.obec = QStringLiteral("Wien");
        m_org = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), true, false, o,
                                      0, a, {});
        // An id of 0 means that nothing was inserted. The assertion then ends the set-up before
        // the chooser is replaced, and the test body does not run.
        ASSERT_NE(m_org, 0);
        SetVyberOrganizace([this](QWidget*, quint8 druh) {
            druhy.append(druh);
            return m_org;
        });
    }
    void TearDown() override
    {
        // The chooser function captures this fixture, so it is taken out before the fixture goes;
        // left in place, it would be called on a destroyed object.
        SetVyberOrganizace({});
        DovolTest::TearDown();
    }

    // Reads the data behind the selected item, not its text. A missing combo box gives an invalid
    // QVariant, whose toInt() is 0 and matches none of the expected codes.
    static QVariant vybrano(QWidget* dlg, int id)
    {
        auto* combo = qobject_cast<QComboBox*>(GetDlgItem(dlg, id));
        return combo ? combo->currentData() : QVariant();
    }

    QList<int> druhy;
    qint32 m_org = 0;
};

// A foreign insurance typed in, refused for its dates, asked for its insurer, and stored
// with the insurer picked through the button.
TEST_F(PojistitelDlgTest, AForeignInsuranceIsTypedAndStored)
{
    CUiKPojistitelDlg dlg(CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(vybrano(&dlg, CUiKPojistitelDlg::kIdStat).toInt(), 512);
    dovolPsat(&dlg, CUiKPojistitelDlg::kIdCislo, QStringLiteral("AT-77"));
    dovolPsat(&dlg, CUiKPojistitelDlg::kIdOd, QStringLiteral("1.1.2010"));
    // The end equals the start on purpose: the end must lie strictly after the start, so even a
    // single common day is refused.
    dovolPsat(&dlg, CUiKPojistitelDlg::kIdDo, QStringLiteral("1.1.2010"));
    {
        DovolOdpovedi odpovedi;
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(odpovedi.texty.size(), 1);
        EXPECT_EQ(odpovedi.texty.first(), "Datum do nesmí být menší nebo stejné než datum od!");
    }
    EXPECT_TRUE(dlg.isVisible());
    // An empty end date passes the date check, so the next confirmation gets as far as the missing
    // organisation.
    dovolPsat(&dlg, CUiKPojistitelDlg::kIdDo, QString());
    {
        DovolOdpovedi odpovedi({false});
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(odpovedi.texty.size(), 1);
        EXPECT_TRUE(odpovedi.texty.first().startsWith("Není vybraná žádná organizace!"));
    }
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dovolEdit(&dlg, CUiKPojistitelDlg::kIdCislo)->text(), "AT-77");

    dovolKlik(&dlg, CUiKPojistitelDlg::kIdPojistovna);
    EXPECT_EQ(druhy, QList<int>{12});
    EXPECT_EQ(dovolEdit(&dlg, CUiKPojistitelDlg::kIdNazev)->text(), "Allgemeine Ortskrankenkasse");
    EXPECT_TRUE(dovolEdit(&dlg, CUiKPojistitelDlg::kIdNazev)->isReadOnly());
    EXPECT_TRUE(dovolEdit(&dlg, CUiKPojistitelDlg::kIdAdresa)->text().contains("Wien"));
    EXPECT_EQ(dovolEdit(&dlg, CUiKPojistitelDlg::kIdCislo)->text(), "AT-77");
    dovolSnimek(&dlg, QStringLiteral("zulpas-cizi-pojistitel.png"));
    {
        DovolOdpovedi odpovedi;
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        EXPECT_TRUE(odpovedi.texty.isEmpty());
    }
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);

    ulozitAOtevrit();
    // The three columns are joined into one string, so one comparison covers the whole row. A NULL
    // in any of them would make the result NULL and fail the test. This dialog stores druh_cssz
    // 10, the disability dialog 2.
    EXPECT_EQ(Value(QStringLiteral("SELECT cislo_poj || '|' || druh_cssz || '|' || org_id FROM "
                                   "POJISTITEL WHERE pracovnik_id = %1")
                        .arg(stroj().GetPracovnikId()))
                  .toString(),
              QStringLiteral("AT-77|10|%1").arg(m_org));
}

// The disability record starts with the first items; its issuer is chosen from the menu of
// issuers under their bold title, here a holder of foreign insurance (kind 12).
TEST_F(PojistitelDlgTest, TheDisabilityIssuerIsChosenByKind)
{
    CUiKPojistOZPDlg dlg(CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Evidence osob se zdravotním postižením");
    EXPECT_EQ(vybrano(&dlg, CUiKPojistOZPDlg::kIdStat).toInt(), 512);
    EXPECT_EQ(vybrano(&dlg, CUiKPojistOZPDlg::kIdZdravStav).toInt(), 256);
    EXPECT_EQ(vybrano(&dlg, CUiKPojistOZPDlg::kIdKategorie).toInt(), 3840);

    QStringList polozky;
    bool tucnyTitul = false;
    // The timer has to be set before the click, because the click does not return until the menu
    // is closed. The function runs inside the menu's own event loop and fills the locals by
    // reference; without an open menu they stay empty and the checks after the click fail.
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            polozky.append(a->text());
        QAction* titul = menu->actions().value(0);
        tucnyTitul =
            titul && !titul->isEnabled() && titul->font().bold() && menu->defaultAction() == titul;
        // The issuer is found by the command in its data, so the choice does not depend on its
        // position; Return then triggers the active item.
        for (QAction* a : menu->actions())
            if (a->data().toInt() == CUiKPojistOZPDlg::kCmdCiziPojistitel)
                menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    dovolKlik(&dlg, CUiKPojistOZPDlg::kIdVydavatel);
    EXPECT_EQ(polozky, (QStringList{"Vydavatelé", "&Správa sociálního zabezpečení",
                                    "&Nositel cizozemského pojištění", "Úřad práce"}));
    EXPECT_TRUE(tucnyTitul);
    EXPECT_EQ(druhy, QList<int>{12});
    EXPECT_EQ(dovolEdit(&dlg, CUiKPojistOZPDlg::kIdNazev)->text(), "Allgemeine Ortskrankenkasse");
    // Picking the issuer alone already counts as a change, before anything is typed.
    EXPECT_TRUE(dlg.GetKontroler().IsModified());

    dovolPsat(&dlg, CUiKPojistOZPDlg::kIdOd, QStringLiteral("1.2.2010"));
    dovolSnimek(&dlg, QStringLiteral("zulpas-ozp.png"));
    {
        DovolOdpovedi odpovedi;
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    }
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    {
        // A decision from February on does not reach back before the current month.
        DovolOdpovedi odpovedi;
        ASSERT_EQ(dlg.CommitData(), 0);
        EXPECT_TRUE(odpovedi.texty.isEmpty());
    }
    ASSERT_EQ(stroj().m_pojistitele.size(), 1u);
    EXPECT_EQ(stroj().m_pojistitele.front().druh_cssz, 2);
    EXPECT_EQ(stroj().m_pojistitele.front().org_id, m_org);
    EXPECT_EQ(stroj().m_pojistitele.front().plati_od, COleDateTime(2010, 2, 1, 0, 0, 0));
}

} // namespace

#include "forms/CBoKPojistitelWiz.h"

#include "DovolFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoKontrolaZpravyZaznam.h"
#include "forms/CBoKPojistOZPWiz.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Notes each window as it opens: its caption and the texts of its labels, joined by "|".
class OknaPriOtevreni : public QObject
{
public:
    explicit OknaPriOtevreni(QStringList& okna) : m_okna(okna) {}

    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        auto* okno = qobject_cast<QWidget*>(objekt);
        if (udalost->type() == QEvent::Show && okno != nullptr && okno->isWindow()) {
            QStringList texty{okno->windowTitle()};
            for (const QLabel* l : okno->findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    texty.append(l->text());
            m_okna.append(texty.join(u'|'));
        }
        return false;
    }

private:
    QStringList& m_okna;
};

class PojistitelWizTest : public DovolTest
{
protected:
    // A foreign insurer of the firm's organisation register, with its address.
    qint32 pojistovna()
    {
        CAoOrganizace o;
        o.druh = 12;
        o.nazev = QStringLiteral("Allgemeine Ortskrankenkasse");
        CAoAdresa a;
        a.obec = QStringLiteral("Wien");
        a.ulice = QStringLiteral("Ringstraße");
        a.psc = QStringLiteral("10100");
        const qint32 id = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), true,
                                                false, o, 0, a, {});
        EXPECT_NE(id, 0);
        return id;
    }

    const CAoPojistitelS* registrace(qint16 druh)
    {
        for (const CAoPojistitelS& r : stroj().m_pojistitele)
            if (r.druh_cssz == druh)
                return &r;
        return nullptr;
    }
};

// New records start with the code lists' first items.
TEST_F(PojistitelWizTest, NewRecordsStartWithTheFirstItems)
{
    CBoKPojistitelWiz cizi(nullptr, 0, ParamKontextu(casovyStav));
    EXPECT_EQ(cizi.m_stat, 512);
    CBoKPojistOZPWiz ozp(nullptr, 0, ParamKontextu(casovyStav));
    EXPECT_EQ(ozp.m_stat, 512);
    EXPECT_EQ(ozp.m_zdravStav, 256);
    EXPECT_EQ(ozp.m_kategorie, 3840);
}

// The checks in their order; an empty date is open.
TEST_F(PojistitelWizTest, ValidationChecksTheDatesThenTheOrganisation)
{
    const qint32 org = pojistovna();
    const COleDateTime leden(2010, 1, 1, 0, 0, 0);
    const COleDateTime unor(2010, 2, 1, 0, 0, 0);
    const struct
    {
        const char* pripad;
        COleDateTime od;
        COleDateTime do_;
        qint32 org;
        bool jenCteni;
        int kod;
    } pripady[] = {
        {"to equal to from", leden, leden, org, false, 15241},
        {"to before from", unor, leden, org, false, 15241},
        {"to after from", leden, unor, org, false, 0},
        {"no to date", unor, InitDatumNull(), org, false, 0},
        {"no from date", InitDatumNull(), leden, org, false, 0},
        {"no organisation", leden, unor, 0, false, 10112},
        {"dates first", unor, leden, 0, false, 15241},
        {"read-only", unor, leden, 0, true, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        CBoKPojistitelWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.m_platiOd = p.od;
        w.m_platiDo = p.do_;
        w.SetPojistovna(p.org);
        w.SetReadOnly(p.jenCteni);
        EXPECT_EQ(w.Validate(0), p.kod);
    }
}

// Handed the form context of its data set, the page shows the insurer of that firm's register
// with its address, while the program holds another period state, one without a data set.
TEST_F(PojistitelWizTest, TheInsurerIsReadFromTheContextItIsHanded)
{
    const qint32 org = pojistovna();
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    CBoKPojistitelWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.SetKontext(CBoFormKontext(casovyStav));
    w.SetPojistovna(org);
    EXPECT_EQ(w.m_nazevOrganizace, QStringLiteral("Allgemeine Ortskrankenkasse"));
    EXPECT_TRUE(w.m_adresaOrganizace.contains(QStringLiteral("Wien")))
        << w.m_adresaOrganizace.toStdString();
}

// A foreign insurance is stored with the employee as kind 10 and loads back with the
// insurer's name and address.
TEST_F(PojistitelWizTest, AForeignInsuranceIsStoredAndLoadsBack)
{
    const qint32 org = pojistovna();
    CBoKPojistitelWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.m_stat = 2 * 256 + 3;
    w.m_cisloPojisteni = QStringLiteral("AT-123456");
    w.m_platiOd = COleDateTime(2010, 1, 1, 0, 0, 0);
    w.SetPojistovna(org);
    EXPECT_EQ(w.m_nazevOrganizace, QStringLiteral("Allgemeine Ortskrankenkasse"));
    EXPECT_TRUE(w.m_adresaOrganizace.contains(QStringLiteral("Wien")));
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    EXPECT_NE(w.GetCislo(), 0);

    ulozitAOtevrit();
    const CAoPojistitelS* r = registrace(10);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->cislo_poj, QStringLiteral("AT-123456"));
    EXPECT_EQ(r->stat_kod, 2 * 256 + 3);
    EXPECT_EQ(r->org_id, org);
    EXPECT_EQ(r->zdrav_kod, 256);
    EXPECT_EQ(r->zpsst_kod, 3840);

    // A change goes into the same registration.
    CBoKPojistitelWiz z(nullptr, 0, ParamKontextu(casovyStav));
    z.LoadPojistitel(*r);
    EXPECT_EQ(z.m_nazevOrganizace, QStringLiteral("Allgemeine Ortskrankenkasse"));
    z.m_platiDo = COleDateTime(2010, 12, 31, 0, 0, 0);
    ASSERT_EQ(z.Save(0), 0);
    EXPECT_EQ(stroj().m_pojistitele.size(), 1u);
    EXPECT_EQ(registrace(10)->plati_do, COleDateTime(2010, 12, 31, 0, 0, 0));
}

// A disability decision from before the current month offers a recomputation; one from the
// current month on does not.
TEST_F(PojistitelWizTest, ADecisionInThePastOffersARecomputation)
{
    const struct
    {
        const char* pripad;
        COleDateTime od;
        int otazek;
    } pripady[] = {
        {"before January 2010", COleDateTime(2009, 12, 1, 0, 0, 0), 1},
        {"open", InitDatumNull(), 1},
        {"from the current month", COleDateTime(2010, 1, 1, 0, 0, 0), 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        CAoKontrolaZpravyZaznam zpravy;
        zpravy.AddOdpovedi({true});
        CBoKPojistOZPWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.SetZpravy(&zpravy);
        w.m_platiOd = p.od;
        w.m_zdravStav = 256 + 2;
        w.m_kategorie = 15 * 256 + 1;
        // The recomputation runs under the progress window "Přepočet pracovníka...", which
        // opens with a message line naming the employee.
        QStringList okna;
        OknaPriOtevreni hlidka(okna);
        qApp->installEventFilter(&hlidka);
        const int ulozeni = w.Save(0);
        qApp->removeEventFilter(&hlidka);
        ASSERT_EQ(ulozeni, 0);
        EXPECT_EQ(zpravy.GetKody().count(10024), p.otazek);
        const QString ocekavane =
            QStringLiteral("Přepočet pracovníka...|Čekejte, probíhá přepočet pracovníka ");
        EXPECT_EQ(std::count_if(okna.begin(), okna.end(),
                                [&ocekavane](const QString& t) {
                                    return t.startsWith(ocekavane) &&
                                           t.contains(QStringLiteral("Nováková"));
                                }) > 0,
                  p.otazek > 0)
            << okna.join(u'#').toStdString();
        const CAoPojistitelS* r = registrace(2);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->zdrav_kod, 256 + 2);
        EXPECT_EQ(r->zpsst_kod, 15 * 256 + 1);
    }
}

} // namespace

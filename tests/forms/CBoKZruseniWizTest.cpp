#include "ZruseniFixture.h"
#include "common/CAoPracPomerS.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKZppomWiz.h"
#include "forms/CBoKZpracWiz.h"
#include "payroll/core/CBoFormKontext.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

const QString kOtazkaPomer = QStringLiteral("Požadujete skutečně zrušit pracovní poměr?");
const QString kOtazkaPracovnik = QStringLiteral("Požadujete skutečně zrušit pracovníka?");

QList<int> kody(const CAoKontrolaData& w)
{
    QList<int> vysledek;
    for (const CAoKontrolaData::Vysledek& v : w.GetResults())
        vysledek.append(v.kod);
    return vysledek;
}

class ZruseniWizTest : public ZruseniTest
{
};

// Both relations began in the firm's first month, so each asks its question and the removal of
// the employee adds its own: three lines joined by carriage returns. Confirming asks each
// distinct question once; saving removes every row of the employee.
TEST_F(ZruseniWizTest, EmployeeRemovalShowsEveryQuestionAndRemovesTheRows)
{
    const qint32 id = ulozitPracovnika(2);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CBoKZpracWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadPracovnik(stroj());
    EXPECT_EQ(w.m_poznamka, kOtazkaPomer + u'\r' + kOtazkaPomer + u'\r' + kOtazkaPracovnik);
    EXPECT_TRUE(stroj().GetVarovani().empty()) << "the engine's list is emptied after the note";
    EXPECT_EQ(w.m_prijmeni, QStringLiteral("Nováková"));
    EXPECT_EQ(w.m_jmeno, QStringLiteral("Jana"));
    EXPECT_EQ(w.m_titulPred, QStringLiteral("Ing."));
    EXPECT_EQ(w.m_rodneCislo, QStringLiteral("8555120002"));
    EXPECT_EQ(w.m_nemaRodCis, 0);
    EXPECT_EQ(w.m_pracovnikId, id);
    EXPECT_EQ(w.m_utvar, utvar);

    EXPECT_EQ(w.Validate(1), 0);
    EXPECT_EQ(kody(w), (QList<int>{10051, 10005}));
    EXPECT_TRUE(stroj().GetVarovani().empty());

    ASSERT_EQ(w.Save(1), 0);
    EXPECT_FALSE(stroj().IsOtevren());
    for (const char* tabulka : {"PRAC", "PPOMER", "MZDA"})
        EXPECT_EQ(pocet(QString::fromLatin1(tabulka), id), 0) << tabulka;
}

// A relation of an employee with two: its own fields, its question, and saving removes it from
// the open employee; closing the employee stores the change.
TEST_F(ZruseniWizTest, RelationRemovalRemovesOnlyThatRelation)
{
    const qint32 id = ulozitPracovnika(2);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CBoKZppomWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadPomer(stroj(), 2);
    EXPECT_EQ(w.m_cisloPP, 2);
    EXPECT_EQ(w.m_popis, QStringLiteral("Brigáda"));
    EXPECT_EQ(w.m_zacatek, COleDateTime(2010, 1, 1, 0, 0, 0));
    EXPECT_EQ(w.m_konec, COleDateTime(2010, 6, 30, 0, 0, 0));
    EXPECT_EQ(w.m_duvodKonce, 6 * 256 + 2);
    // Code 1 of the table valid from 2009 (the period in use is January 2010).
    EXPECT_EQ(w.m_druhCinnosti, 1);
    EXPECT_EQ(w.m_poznamka, kOtazkaPomer);

    EXPECT_EQ(w.Validate(1), 0);
    EXPECT_EQ(kody(w), QList<int>{10051});
    ASSERT_EQ(w.Save(1), 0);
    EXPECT_EQ(stroj().GetPocetPomeru(), 1);
    EXPECT_EQ(stroj().GetPomer(2), nullptr);
    stroj().ClosePracovnik();
    EXPECT_EQ(pocet(QStringLiteral("PPOMER"), id), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT cislo_pp FROM PPOMER WHERE pracovnik_id = %1").arg(id))
                  .toInt(),
              1);
}

// The only relation is refused by the relation form (the note shows the refusal, confirming
// returns it and nothing is removed), while the employee form removes the employee with it.
TEST_F(ZruseniWizTest, TheOnlyRelationGoesOnlyWithTheEmployee)
{
    const qint32 id = ulozitPracovnika(1);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CBoKZppomWiz pomer(nullptr, 0, ParamKontextu(casovyStav));
    pomer.LoadPomer(stroj(), 1);
    EXPECT_EQ(pomer.m_poznamka,
              QStringLiteral("Pracovní poměr nelze zrušit!\rPracovník musí mít alespoň jeden "
                             "pracovní poměr!"));
    EXPECT_EQ(pomer.Validate(1), 15059);
    EXPECT_TRUE(pomer.GetResults().isEmpty());
    EXPECT_TRUE(stroj().GetVarovani().empty());
    EXPECT_EQ(pomer.Save(1), 15059) << "a refused removal is reported to the caller";
    EXPECT_EQ(stroj().GetPocetPomeru(), 1);

    CBoKZpracWiz pracovnik(nullptr, 0, ParamKontextu(casovyStav));
    pracovnik.LoadPracovnik(stroj());
    EXPECT_EQ(pracovnik.m_poznamka, kOtazkaPomer + u'\r' + kOtazkaPracovnik);
    EXPECT_EQ(pracovnik.Validate(1), 0);
    ASSERT_EQ(pracovnik.Save(1), 0);
    EXPECT_EQ(pocet(QStringLiteral("PRAC"), id), 0);
    EXPECT_EQ(pocet(QStringLiteral("PPOMER"), id), 0);
}

// In a past period both forms show the refusal and remove nothing, even when saved.
TEST_F(ZruseniWizTest, APastPeriodRefusesBothRemovals)
{
    const qint32 id = ulozitPracovnika(2);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    casovyStav.SelectMinuleObdobi(CAoObdobi(12, 2009));

    CBoKZppomWiz pomer(nullptr, 0, ParamKontextu(casovyStav));
    pomer.LoadPomer(stroj(), 2);
    EXPECT_EQ(pomer.m_poznamka, QStringLiteral("V minulosti nelze rušit pracovní poměr!"));
    EXPECT_EQ(pomer.Validate(1), 15070);

    CBoKZpracWiz pracovnik(nullptr, 0, ParamKontextu(casovyStav));
    pracovnik.LoadPracovnik(stroj());
    EXPECT_EQ(pracovnik.m_poznamka, QStringLiteral("V minulosti nelze rušit pracovníka!"));
    EXPECT_EQ(pracovnik.Validate(1), 15020);
    EXPECT_EQ(pracovnik.Save(1), 15020) << "the engine refuses and the caller is told";
    casovyStav.ResetObdobi();
    EXPECT_EQ(pocet(QStringLiteral("PRAC"), id), 1);
}

// A relation number the employee does not have leaves the relation at its defaults and an
// empty note; confirming and saving are refused without reaching the engine.
TEST_F(ZruseniWizTest, AMissingRelationCannotBeConfirmed)
{
    const qint32 id = ulozitPracovnika(2);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CBoKZppomWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadPomer(stroj(), 7);
    EXPECT_EQ(w.m_cisloPP, 7);
    EXPECT_TRUE(w.m_popis.isEmpty());
    EXPECT_TRUE(w.m_poznamka.isEmpty());
    EXPECT_EQ(w.m_duvodKonce, 0x0600);
    EXPECT_EQ(w.m_prijmeni, QStringLiteral("Nováková")) << "the employee part is loaded";
    EXPECT_EQ(w.Validate(1), CBoKZppomWiz::kChybaBezPomeru);
    EXPECT_EQ(w.Save(1), CBoKZppomWiz::kChybaBezPomeru);
    EXPECT_EQ(stroj().GetPocetPomeru(), 2);
}

// Read-only forms accept without asking the engine and save nothing.
TEST_F(ZruseniWizTest, ReadOnlyFormsRemoveNothing)
{
    const qint32 id = ulozitPracovnika(2);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CBoKZppomWiz pomer(nullptr, 0, ParamKontextu(casovyStav));
    pomer.LoadPomer(stroj(), 2);
    pomer.SetReadOnly(true);
    EXPECT_EQ(pomer.Validate(1), 0);
    EXPECT_TRUE(pomer.GetResults().isEmpty());
    EXPECT_EQ(pomer.Save(1), 0);
    EXPECT_EQ(stroj().GetPocetPomeru(), 2);

    CBoKZpracWiz pracovnik(nullptr, 0, ParamKontextu(casovyStav));
    pracovnik.LoadPracovnik(stroj());
    pracovnik.SetReadOnly(true);
    EXPECT_EQ(pracovnik.Validate(1), 0);
    EXPECT_EQ(pracovnik.Save(1), 0);
    EXPECT_TRUE(stroj().IsOtevren());
    EXPECT_EQ(pocet(QStringLiteral("PRAC"), id), 1);
}

// Cancel brings the defaults back.
TEST_F(ZruseniWizTest, CancelRestoresTheDefaults)
{
    const qint32 id = ulozitPracovnika(2);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CBoKZppomWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadPomer(stroj(), 2);
    w.ClearResults();
    EXPECT_EQ(w.m_cisloPP, 0);
    EXPECT_TRUE(w.m_prijmeni.isEmpty());
    EXPECT_TRUE(w.m_poznamka.isEmpty());
    EXPECT_EQ(w.m_duvodKonce, 0x0600);
    EXPECT_EQ(w.Validate(1), CBoKZppomWiz::kChybaBezPomeru);
}

// The lists of the form: the employee's department, and the activity kinds of the year of the
// period in use (2010: codes 1 to 24, then 40 for the agreement to complete a job).
TEST_F(ZruseniWizTest, ListsOfTheRelationForm)
{
    const qint32 id = ulozitPracovnika(2);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CBoKZppomWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadPomer(stroj(), 2);
    CAoKontrolaOkno okno;
    okno.AddPrvek(CBoKZppomWiz::kIdUtvar);
    okno.AddPrvek(CBoKZppomWiz::kIdDruhCinnosti);
    okno.AddPrvek(CBoKZppomWiz::kIdDuvodKonce);
    for (const int idPrvku :
         {CBoKZppomWiz::kIdUtvar, CBoKZppomWiz::kIdDruhCinnosti, CBoKZppomWiz::kIdDuvodKonce})
        EXPECT_EQ(w.SetupControl(&okno, idPrvku, 0), 1) << idPrvku;

    const CAoKontrolaPrvek& utvary = *okno.FindPrvek(CBoKZppomWiz::kIdUtvar);
    EXPECT_TRUE(utvary.m_data.contains(utvar));
    EXPECT_TRUE(utvary.m_polozky.join(u'|').contains(QStringLiteral("Útvar1")));

    const CAoKontrolaPrvek& druhy = *okno.FindPrvek(CBoKZppomWiz::kIdDruhCinnosti);
    ASSERT_EQ(druhy.m_data.size(), 25);
    EXPECT_EQ(druhy.m_data.first(), 1);
    EXPECT_EQ(druhy.m_data[23], 24);
    EXPECT_EQ(druhy.m_data.last(), 40);
    EXPECT_TRUE(druhy.m_polozky.first().startsWith(u'1'));
    EXPECT_TRUE(druhy.m_polozky.last().startsWith(u'X'));

    // End reasons: the firm's user code list 6, whose item ids are 6 x 256 + item.
    const CAoKontrolaPrvek& duvody = *okno.FindPrvek(CBoKZppomWiz::kIdDuvodKonce);
    ASSERT_FALSE(duvody.m_data.isEmpty());
    for (const qint32 polozka : duvody.m_data)
        EXPECT_EQ(polozka / 256, 6) << polozka;

    // A filled list is left as it is.
    const qsizetype pred = druhy.m_data.size();
    w.SetupControl(&okno, CBoKZppomWiz::kIdDruhCinnosti, 0);
    EXPECT_EQ(druhy.m_data.size(), pred);
}

// The employee without a birth number is shown so.
TEST_F(ZruseniWizTest, TheNoBirthNumberFlagIsLoaded)
{
    const qint32 id = ulozitPracovnika(1, true);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CBoKZpracWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadPracovnik(stroj());
    EXPECT_EQ(w.m_nemaRodCis, 1);
}

// Handed the form context of the firm's period state while the program holds another one,
// without a data set, the relation form offers the departments the context's user may choose
// and the end reasons of the context firm's code list.
TEST_F(ZruseniWizTest, TheListsComeFromTheContextTheFormIsHanded)
{
    const qint32 id = ulozitPracovnika(2);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    CBoKZppomWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.SetKontext(CBoFormKontext(casovyStav));
    w.LoadPomer(stroj(), 2);
    CAoKontrolaOkno okno;
    okno.AddPrvek(CBoKZppomWiz::kIdUtvar);
    okno.AddPrvek(CBoKZppomWiz::kIdDuvodKonce);
    EXPECT_EQ(w.SetupControl(&okno, CBoKZppomWiz::kIdUtvar, 0), 1);
    EXPECT_EQ(w.SetupControl(&okno, CBoKZppomWiz::kIdDuvodKonce, 0), 1);
    EXPECT_TRUE(okno.FindPrvek(CBoKZppomWiz::kIdUtvar)
                    ->m_polozky.join(u'|')
                    .contains(QStringLiteral("Útvar1")));
    const CAoKontrolaPrvek& duvody = *okno.FindPrvek(CBoKZppomWiz::kIdDuvodKonce);
    ASSERT_FALSE(duvody.m_data.isEmpty());
    EXPECT_EQ(duvody.m_data.first() / 256, 6);
}
} // namespace

#include "app/CBoKPpredWiz.h"

#include "PpredFixture.h"
#include "db/CBoPrihlaseniPokusy.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The form starts from the logged-in clerk and the open employee; only the other clerks are
// offered, and without a receiving clerk the target shows "<žádný útvar>".
TEST_F(PpredWizTest, TheFormStartsFromTheLoggedInClerkAndTheEmployee)
{
    vytvoritOkno();
    CBoKPpredWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitFromStroj(stroj());
    const CBoUzivatel& prihlaseny = casovyStav.GetUzivatelRef();
    EXPECT_EQ(w.m_predavajici, prihlaseny.GetId());
    EXPECT_EQ(w.m_jmenoPredavajiciho, prihlaseny.GetJmeno());
    EXPECT_EQ(w.m_utvar, utvar);
    EXPECT_EQ(w.m_prijmeni, QStringLiteral("Nováková"));
    EXPECT_EQ(w.m_jmeno, QStringLiteral("Jana"));
    EXPECT_EQ(w.m_rodneCislo, QStringLiteral("8555120002"));
    EXPECT_EQ(w.m_pracovnikId, pracovnik);
    EXPECT_EQ(w.m_prebirajici, 0);
    EXPECT_EQ(w.m_cilUtvar, 0);
    EXPECT_TRUE(w.m_heslo.isEmpty());

    pripravit(w);
    EXPECT_EQ(okno.FindPrvek(CBoKPpredWiz::kIdPredavajici)->m_polozky,
              QStringList{prihlaseny.GetJmeno()});
    EXPECT_TRUE(okno.FindPrvek(CBoKPpredWiz::kIdUtvar)->m_data.contains(utvar));
    EXPECT_EQ(okno.FindPrvek(CBoKPpredWiz::kIdPrebirajici)->m_data, (QList<qint32>{marie, petr}));
    EXPECT_EQ(cil().m_polozky, QStringList{QStringLiteral("<žádný útvar>")});
    EXPECT_EQ(cil().m_data, QList<qint32>{0});
    EXPECT_FALSE(w.IsCilMozny());
    EXPECT_EQ(w.Validate(1), CBoKPpredWiz::kChybaNeuplne);
}

// A clerk without a department keeps the target closed; a clerk with one department has it
// chosen at once; changing the clerk again empties the chosen target.
TEST_F(PpredWizTest, TheReceivingClerkDecidesTheTargetDepartments)
{
    vytvoritOkno();
    CBoKPpredWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitFromStroj(stroj());
    pripravit(w);

    vybrat(w, petr);
    EXPECT_EQ(w.m_pocetUtvaru, 0);
    EXPECT_FALSE(w.IsCilMozny());
    EXPECT_EQ(cil().m_polozky, QStringList{QStringLiteral("<žádný útvar>")});
    EXPECT_EQ(w.m_cilUtvar, 0);

    vybrat(w, marie);
    EXPECT_EQ(w.m_pocetUtvaru, 1);
    EXPECT_TRUE(w.IsCilMozny());
    EXPECT_EQ(cil().m_data, QList<qint32>{utvar2});
    EXPECT_EQ(w.m_cilUtvar, utvar2) << "the only department is chosen";

    CAoKontrolaPrvek& seznam = *okno.FindPrvek(CBoKPpredWiz::kIdPrebirajici);
    seznam.m_nIndex = qint32(seznam.m_data.indexOf(petr));
    w.OnPrebirajici(CAoKontrolaData::kSmerSave, seznam, 53, &w.m_prebirajici);
    EXPECT_EQ(w.m_cilUtvar, 0);
    EXPECT_TRUE(cil().m_polozky.isEmpty()) << "refilled on the next load";
}

// The receiving clerk's password is checked against the stored hash, exactly: a wrong or
// differently cased password is refused; the typed text is wiped after every check.
TEST_F(PpredWizTest, ThePasswordOfTheReceivingClerkIsChecked)
{
    vytvoritOkno();
    CBoKPpredWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitFromStroj(stroj());
    pripravit(w);
    vybrat(w, marie);
    const struct
    {
        const char* heslo;
        int kod;
    } pripady[] = {
        {"", CBoKPpredWiz::kChybaHeslo},
        {"heslo-2", CBoKPpredWiz::kChybaHeslo},
        {"Heslo-2 ", CBoKPpredWiz::kChybaHeslo},
        {"petr", CBoKPpredWiz::kChybaHeslo}, // another clerk's password
        {"Heslo-2", 0},
    };
    for (const auto& pripad : pripady) {
        w.m_heslo = QString::fromUtf8(pripad.heslo);
        EXPECT_EQ(w.Validate(1), pripad.kod) << pripad.heslo;
        EXPECT_TRUE(w.m_heslo.isEmpty()) << pripad.heslo;
    }
}

// Guessing the receiving clerk's password costs what guessing it at the login costs: after
// four failures the fifth makes the name wait 5 s, within which even the right password is
// refused unseen, and the login of that name waits as well; nothing is handed over.
TEST_F(PpredWizTest, GuessedPasswordsAreMetByTheLoginsWait)
{
    vytvoritOkno();
    CBoKPpredWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitFromStroj(stroj());
    pripravit(w);
    vybrat(w, marie);
    for (int i = 1; i <= 20; ++i) {
        w.m_heslo = QStringLiteral("hadam-%1").arg(i);
        EXPECT_EQ(w.Validate(1), i <= 5 ? CBoKPpredWiz::kChybaHeslo : CBoKPpredWiz::kChybaCekat)
            << i;
    }
    w.m_heslo = QStringLiteral("Heslo-2");
    EXPECT_EQ(w.Validate(1), CBoKPpredWiz::kChybaCekat);
    EXPECT_TRUE(w.m_heslo.isEmpty());
    QString zprava;
    w.GetMessageText(zprava, CBoKPpredWiz::kChybaCekat, {});
    // The wait ends on a whole second: 4 s are left once a second's turn passed since the fifth.
    EXPECT_TRUE(zprava.contains(QRegularExpression(QStringLiteral("až za [45] s\\."))))
        << zprava.toStdString();

    const qint32 firma = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
    EXPECT_EQ(data.ReadNeuspesnaPrihlaseni(firma, QStringLiteral("Marie")).pocet, 5);
    EXPECT_GT(CBoPrihlaseniPokusy(data, firma, QStringLiteral("Marie")).ZbyvaCekat(), 0)
        << "the login of the guessed name waits too";
    EXPECT_EQ(CBoPrihlaseniPokusy(data, firma, QStringLiteral("Petr")).ZbyvaCekat(), 0);
    EXPECT_EQ(stroj().GetPracMes()->GetUtvar(), utvar);
}

// Saving moves the employee into the receiving clerk's department; the saved employee keeps it.
TEST_F(PpredWizTest, TheHandOverMovesTheEmployeeIntoTheTargetDepartment)
{
    vytvoritOkno();
    CBoKPpredWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitFromStroj(stroj());
    pripravit(w);
    vybrat(w, marie);
    w.m_heslo = QStringLiteral("Heslo-2");
    ASSERT_EQ(w.Validate(1), 0);
    ASSERT_EQ(w.Save(1), 0);
    EXPECT_EQ(stroj().GetPracMes()->GetUtvar(), utvar2);
    ASSERT_TRUE(stroj().SavePracovnik());
    stroj().ClosePracovnik();

    ASSERT_EQ(stroj().OpenPracovnik(pracovnik), 0);
    EXPECT_EQ(stroj().GetPracMes()->GetUtvar(), utvar2);
}

// The month's department assignment (its first and second department and its two marks).
struct Zarazeni
{
    qint32 prvni = 0;
    qint32 druhy = 0;
    bool rozdeleno = false; // 0x200
    bool skupina1 = false;  // 0x4000
};

Zarazeni zarazeniMesice(CBoMzdyStroj& stroj)
{
    for (const CBoMzdaS& p : stroj.GetPracMes()->m_zarazeni)
        if (p.odkud == 0 && p.kod == 6100)
            return {p.hodnota, p.sazba, (p.informace & 0x0200) != 0, (p.informace & 0x4000) != 0};
    ADD_FAILURE() << "no department assignment";
    return {};
}

// A shared hand-over splits the month: into a department of group 1 it takes the month's first
// department and marks the split, into any other the second. An immediate hand-over moves the
// whole month, a split one too, into its target; the group mark follows the second department.
TEST_F(PpredWizTest, AnImmediateHandOverMovesASplitMonthWhole)
{
    const qint32 utvar3 = utvarSkupiny1();
    ASSERT_NE(utvar3, 0);
    ASSERT_TRUE(casovyStav.IsUtvarSkupina1(utvar3));
    ASSERT_FALSE(casovyStav.IsUtvarSkupina1(utvar2));

    vytvoritOkno();
    const struct
    {
        const char* krok;
        qint32 varianta;
        qint32 cil;
        Zarazeni po;
    } kroky[] = {
        {"shared into Útvar2",
         CBoKPpredWiz::kVariantaSdilene,
         utvar2,
         {utvar, utvar2, false, false}},
        {"shared into Útvar3 (group 1)",
         CBoKPpredWiz::kVariantaSdilene,
         utvar3,
         {utvar3, utvar2, true, false}},
        {"at once into Útvar3",
         CBoKPpredWiz::kVariantaOkamzite,
         utvar3,
         {utvar3, utvar3, false, true}},
    };
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.krok);
        CBoKPpredWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.InitFromStroj(stroj());
        pripravit(w);
        vybrat(w, marie);
        w.m_cilUtvar = k.cil;
        w.m_varianta = k.varianta;
        w.m_heslo = QStringLiteral("Heslo-2");
        ASSERT_EQ(w.Validate(1), 0);
        ASSERT_EQ(w.Save(1), 0);
        const Zarazeni z = zarazeniMesice(stroj());
        EXPECT_EQ(z.prvni, k.po.prvni);
        EXPECT_EQ(z.druhy, k.po.druhy);
        EXPECT_EQ(z.rozdeleno, k.po.rozdeleno);
        EXPECT_EQ(z.skupina1, k.po.skupina1);
    }

    ASSERT_TRUE(stroj().SavePracovnik());
    stroj().ClosePracovnik();
    ASSERT_EQ(stroj().OpenPracovnik(pracovnik), 0);
    const Zarazeni z = zarazeniMesice(stroj());
    EXPECT_EQ(z.prvni, utvar3);
    EXPECT_EQ(z.druhy, utvar3);
    EXPECT_TRUE(z.skupina1);
}

// A read-only form accepts without a check and changes nothing.
TEST_F(PpredWizTest, AReadOnlyFormHandsNothingOver)
{
    vytvoritOkno();
    CBoKPpredWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitFromStroj(stroj());
    pripravit(w);
    vybrat(w, marie);
    w.SetReadOnly(true);
    EXPECT_EQ(w.Validate(1), 0);
    EXPECT_EQ(w.Save(1), 0);
    EXPECT_EQ(stroj().GetPracMes()->GetUtvar(), utvar);
}

// The form works from the context it is handed, also while another period state (another data
// set's, without a firm) is the program's: the handing-over clerk, the departments and the
// password are the form's firm's, and a shared hand-over into a group-1 department splits the
// month as that firm's department groups say.
TEST_F(PpredWizTest, TheFormTakesItsFirmFromItsContextNotFromTheProgramsState)
{
    const qint32 utvar3 = utvarSkupiny1();
    ASSERT_NE(utvar3, 0);

    auto jiny = std::make_unique<StavProgramu>(nullptr);
    jiny->ResetBezFirmy();
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), jiny.get());

    vytvoritOkno();
    CBoKPpredWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitFromStroj(stroj());
    EXPECT_EQ(w.m_predavajici, casovyStav.GetUzivatelRef().GetId());
    EXPECT_EQ(w.m_jmenoPredavajiciho, casovyStav.GetUzivatelRef().GetJmeno());
    pripravit(w);
    EXPECT_TRUE(okno.FindPrvek(CBoKPpredWiz::kIdUtvar)->m_data.contains(utvar));
    EXPECT_EQ(okno.FindPrvek(CBoKPpredWiz::kIdPrebirajici)->m_data, (QList<qint32>{marie, petr}));
    vybrat(w, marie);
    EXPECT_EQ(w.m_pocetUtvaru, 2);
    w.m_cilUtvar = utvar3;
    w.m_varianta = CBoKPpredWiz::kVariantaSdilene;
    w.m_heslo = QStringLiteral("Heslo-2");
    EXPECT_EQ(w.Validate(1), 0);
    EXPECT_EQ(w.Save(1), 0);
    const Zarazeni z = zarazeniMesice(stroj());
    // The group-1 target takes the month's first department; the employee's own stays second.
    EXPECT_EQ(z.prvni, utvar3);
    EXPECT_EQ(z.druhy, utvar);
    EXPECT_TRUE(z.rozdeleno);

    jiny.reset();
    casovyStav.SetStavProgramu();
}

} // namespace

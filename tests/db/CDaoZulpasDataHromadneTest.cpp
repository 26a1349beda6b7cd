// The runs over all employees of the month: the recalculation of the incomes and the setting
// of the holiday entitlement, driven against a payroll engine that records what it is asked.

#include "TestProgress.h"
#include "ZamestnanciTestSupport.h"
#include "common/DatumInline.h"
#include "db/CDaoMzdyStroj.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

// One journal of the engine's and the progress window's calls, in the order they came.
using Denik = QStringList;

// Employees with their relations as the engine would hold them; opening one that is locked
// fails. The close records the depth of the transaction scopes it runs in.
class TestMzdyStroj : public CDaoMzdyStroj
{
public:
    // The journal and the scope are held by reference, so both must outlive the engine.
    TestMzdyStroj(Denik& denik, CDaoTransactionScope& scope) : m_denik(denik), m_scope(scope) {}

    int OpenPracovnik(qint32 pracovnik, bool readOnly) override
    {
        // A refused opening is journalled too, so the tests can see that the employee was tried
        // and then passed over.
        const bool otevren = !zamceni.contains(pracovnik);
        m_denik << QStringLiteral("open %1%2%3")
                       .arg(pracovnik)
                       .arg(readOnly ? " read-only" : "")
                       .arg(otevren ? "" : " refused");
        // After a refusal nobody is open. A later call would then show employee 0 in the journal
        // instead of the one opened before.
        m_otevreny = otevren ? pracovnik : 0;
        // Any code but 0 means refused; the data layer does not tell the engine's reasons apart.
        return otevren ? 0 : 1;
    }
    void ClosePracovnik() override
    {
        // The entry must be made before the id is cleared, or every close would name employee 0.
        // The depth tells whether the caller still holds a transaction scope at that moment.
        m_denik << QStringLiteral("close %1 in scope %2").arg(m_otevreny).arg(m_scope.GetDepth());
        m_otevreny = 0;
    }
    QString FormatPracovnik(int formatId) override
    {
        return QStringLiteral("text %1 of %2").arg(formatId).arg(m_otevreny);
    }
    void PrepocetMesicuOkna() override { m_denik << QStringLiteral("window"); }
    void PrepocetMesicuOd(const std::optional<CAoObdobi>& od) override
    {
        // A missing start month is written as a dash, so that "not given" can be told from any
        // real month. Trimming keeps padding in the formatted month out of the comparison.
        m_denik << QStringLiteral("from ") + (od ? od->Format().trimmed() : QStringLiteral("-"));
    }
    void ComputeMzda() override { m_denik << QStringLiteral("compute"); }
    std::vector<CAoPracPomerS*> GetPomeryMes() override
    {
        // The pointers lead into the vectors stored in pomery, so whatever the caller writes
        // through them can be read there afterwards. Those vectors must not grow while the
        // pointers are in use.
        std::vector<CAoPracPomerS*> sMesicem;
        // Indexing the map creates an empty entry for an employee without relations, so such a
        // person simply yields no relations.
        for (CAoPracPomerS& pomer : pomery[m_otevreny]) {
            if (!bezMesice.contains(pomer.cislo_pp))
                sMesicem.push_back(&pomer);
        }
        return sMesicem;
    }
    void PrepocetDovolene(CAoPracPomerS& pomer, qint16 narok, qint16 druhaHodnota) override
    {
        // Records the call and leaves the relation alone. Values that have changed after a run
        // were therefore set by the data layer, not by this engine.
        m_denik << QStringLiteral("holiday %1/%2 %3 %4")
                       .arg(m_otevreny)
                       .arg(pomer.cislo_pp)
                       .arg(narok)
                       .arg(druhaHodnota);
    }

    // Employees whose opening is refused.
    std::set<qint32> zamceni;
    // Relations by employee id. Their order here is the order in which they are handed out.
    std::map<qint32, std::vector<CAoPracPomerS>> pomery;
    // Relation numbers that have no relation month in the employee month.
    std::set<quint16> bezMesice;

private:
    Denik& m_denik;
    CDaoTransactionScope& m_scope;
    // The employee open at the moment, or 0 when there is none.
    qint32 m_otevreny = 0;
};

// In March 2009 the stepping view lists Novotná (100), Král (200) and Malý (300); Dvořák
// (400) has rows of February only.
class HromadneTest : public DataSetTest
{
protected:
    void SetUp() override
    {
        // The base class has to set up first, since the statements below need its database.
        DataSetTest::SetUp();
        for (const char* statement : kFixture)
            sql(QString::fromUtf8(statement));
    }

    // The DAN rows decide who belongs to a month. Its mesic column holds 903 for March 2009 and
    // 902 for February, so employee 400 exists as a person but is not listed in March.
    static constexpr const char* kFixture[] = {
        "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
        "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id],"
        " [prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 5, 'Výroba', 0, 0, 0, 0, 0)",
        "INSERT INTO [PRAC] ([firma_id], [ppracovnik_id], [prijmeni], [jmeno], [osobni_cislo],"
        " [rodne_cislo], [nema_rodcis]) VALUES (1, 100, 'Novotná', 'Eva', '0100', '', 1),"
        " (1, 200, 'Král', 'Jiří', '0200', '', 1), (1, 300, 'Malý', 'Petr', '0300', '', 1),"
        " (1, 400, 'Dvořák', 'Jan', '0400', '', 1)",
        "INSERT INTO [PPOMER] ([firma_id], [pracovnik_id], [cislo_pp], [praczac]) VALUES"
        " (1, 100, 1, '2005-01-01'), (1, 200, 1, '2000-01-01'), (1, 300, 1, '2001-01-01'),"
        " (1, 400, 1, '2001-01-01')",
        "INSERT INTO [DAN] ([firma_id], [pracovnik_id], [mesic], [odkud], [kod], [cislo],"
        " [sazba], [hodnota], [informace]) VALUES"
        " (1, 100, 903, 0, 6100, 1, 5, 5, 0), (1, 100, 903, 0, 6101, 1, 0, 0, 0),"
        " (1, 200, 903, 0, 6100, 1, 5, 5, 0), (1, 200, 903, 0, 6101, 1, 0, 0, 0),"
        " (1, 300, 903, 0, 6100, 1, 5, 5, 0), (1, 300, 903, 0, 6101, 1, 0, 0, 0),"
        " (1, 400, 902, 0, 6100, 1, 5, 5, 0), (1, 400, 902, 0, 6101, 1, 0, 0, 0)",
    };

    // The journal of one employee's open, text and what follows, up to its step.
    static QStringList zpracovani(qint32 pracovnik, const QStringList& kroky)
    {
        // The steps given by the caller go between the employee's text and the close, which is the
        // only part that differs between the two recalculations.
        QStringList denik{QStringLiteral("open %1").arg(pracovnik),
                          QStringLiteral("text 5382 of %1").arg(pracovnik)};
        denik << kroky;
        // Scope 1 means the close happens while the run's transaction scope is still open. The
        // holiday tests expect depth 0 and therefore write their journals out without this helper.
        // The progress step comes after the close.
        denik << QStringLiteral("close %1 in scope 1").arg(pracovnik) << QStringLiteral("step");
        return denik;
    }

    QStringList zacatek(int pocet) const
    {
        // The upper end of the range is the number of employees to walk, including those that will
        // turn out to be locked.
        return {QStringLiteral("create 6560 Firma s.r.o."),
                QStringLiteral("Přepočet všech pracovníků"),
                QStringLiteral("range 0-%1").arg(pocet)};
    }

    // Members are initialised in the order of declaration, so the journal must stay ahead of the
    // progress window and the engine that refer to it.
    Denik m_denik;
    TestProgress m_progress{m_denik};
    TestMzdyStroj m_mzdyStroj{m_denik, m_data.GetTransScope()};
};

TEST_F(HromadneTest, RecalculationWalksTheMonthsEmployeesAndPassesOverALockedOne)
{
    m_mzdyStroj.zamceni = {200};
    m_data.PrepocetPrijmuSSP(m_mzdyStroj, m_progress);

    QStringList ocekavany = zacatek(3);
    ocekavany << zpracovani(100, {"window", "compute"});
    // A locked employee has no text, computation or close but still gets a progress step, so three
    // steps are made for the range 0-3.
    ocekavany << QStringLiteral("open 200 refused") << QStringLiteral("step");
    ocekavany << zpracovani(300, {"window", "compute"});
    EXPECT_EQ(m_denik, ocekavany);
    // The scopes opened during the run must be balanced, including for the employee who was passed
    // over.
    EXPECT_EQ(m_data.GetTransScope().GetDepth(), 0);
    EXPECT_FALSE(m_data.GetTransScope().IsTransactionOpen());
}

TEST_F(HromadneTest, TaxRecalculationStartsWhereItIsTold)
{
    struct Pripad
    {
        std::optional<CAoObdobi> od;
        const char* predkrok;
    };
    // An empty start month must reach the engine as empty and not be replaced by the current
    // month. The given one must arrive unchanged.
    const Pripad pripady[] = {{std::nullopt, "from -"}, {CAoObdobi(1, 2008), "from 1/2008"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.predkrok);
        // Both cases share one journal, so it has to be emptied for each comparison to start from
        // nothing.
        m_denik.clear();
        m_data.PrepocetPrijmuDan(m_mzdyStroj, m_progress, p.od);
        QStringList ocekavany = zacatek(3);
        for (const qint32 pracovnik : {100, 200, 300})
            ocekavany << zpracovani(pracovnik, {p.predkrok, "compute"});
        EXPECT_EQ(m_denik, ocekavany);
    }
}

TEST_F(HromadneTest, AMonthWithoutEmployeesOpensNobody)
{
    // The fixture has no rows for April 2009, so the list of employees is empty.
    m_stav.aktualni = CAoObdobi(4, 2009);
    m_data.PrepocetPrijmuSSP(m_mzdyStroj, m_progress);
    // The progress window is still created, with the range 0-0, but no employee is opened and no
    // step is made.
    EXPECT_EQ(m_denik, zacatek(0));
}

TEST_F(HromadneTest, AnEngineFailureReachesTheCallerAndSavesNothingMore)
{
    class SelhavajiciStroj : public TestMzdyStroj
    {
    public:
        using TestMzdyStroj::TestMzdyStroj;
        // The exception comes before anything is journalled, so the failed computation leaves no
        // "compute" entry.
        void ComputeMzda() override { throw std::runtime_error("computation failed"); }
    };
    SelhavajiciStroj stroj(m_denik, m_data.GetTransScope());
    // The data layer must let the exception through instead of reporting it and going on with the
    // next employee.
    EXPECT_THROW(m_data.PrepocetPrijmuSSP(stroj, m_progress), std::runtime_error);
    // The journal ends at the failure: employee 100 is neither closed nor stepped over, and 200 is
    // never opened.
    QStringList ocekavany = zacatek(3);
    ocekavany << "open 100"
              << "text 5382 of 100"
              << "window";
    EXPECT_EQ(m_denik, ocekavany);
}

class NarokDovoleneTest : public HromadneTest
{
protected:
    void SetUp() override
    {
        HromadneTest::SetUp();
        // 100: a running relation, one ended in February, one with holiday flag 0x01, one
        // without a relation month and one beginning in April; 300: one running relation.
        m_mzdyStroj.pomery[100] = {pomer(1, InitDatum(2005, 1, 1), InitDatumNull()),
                                   pomer(2, InitDatum(2008, 1, 1), InitDatum(2009, 2, 28)),
                                   pomer(3, InitDatum(2009, 3, 10), InitDatumNull(), 0x11),
                                   pomer(4, InitDatum(2005, 1, 1), InitDatumNull()),
                                   pomer(5, InitDatum(2009, 4, 1), InitDatumNull())};
        m_mzdyStroj.pomery[300] = {pomer(1, InitDatum(2001, 1, 1), InitDatumNull())};
        // The exclusion goes by relation number alone and would apply to any employee. Here just
        // employee 100 has a relation 4.
        m_mzdyStroj.bezMesice = {4};
    }

    // The flag test concerns bit 0x01. Relation 3 is given 0x11, so a comparison with the whole
    // value 1 would miss it.
    static CAoPracPomerS pomer(quint16 cislo, const COleDateTime& od, const COleDateTime& konec,
                               quint16 flags = 0)
    {
        CAoPracPomerS p(cislo);
        p.praczac = od;
        p.prackon = konec;
        p.flg_dovolena = flags;
        // The starting values 7 and 9 differ from everything the tests set, so a relation that was
        // not touched reads "7/9".
        p.narokdovol = 7;
        p.narokzakld = 9;
        return p;
    }

    // "entitlement/second value" of each relation of the employee.
    QStringList naroky(qint32 pracovnik)
    {
        QStringList hodnoty;
        for (const CAoPracPomerS& p : m_mzdyStroj.pomery[pracovnik])
            hodnoty << QStringLiteral("%1/%2").arg(p.narokdovol).arg(p.narokzakld);
        return hodnoty;
    }

    // Answers Yes or No and keeps the question.
    std::function<bool(const QString&)> odpoved(bool ano)
    {
        // The callback keeps a pointer to the fixture and stores the question there, so it must
        // not be used after the test has ended.
        return [this, ano](const QString& otazka) {
            m_otazky << otazka;
            return ano;
        };
    }

    QStringList m_otazky;
};

TEST_F(NarokDovoleneTest, EveryRunningRelationOfTheMonthTakesTheValues)
{
    m_mzdyStroj.zamceni = {200};
    // A null selection stands for all employees of the month. The entitlement is counted in half
    // days, so 41 is asked about as 20 and a half days.
    m_data.SetNarokDovolene(m_mzdyStroj, m_progress, nullptr, 41, 40, odpoved(true));

    QStringList ocekavany = zacatek(3);
    // Relation 2 ended on 28 February, before the month, and relation 4 has no month, so neither
    // is passed on. Relation 3 has the flag and gets 0 and 0. Relation 5 takes the values even
    // though it begins only in April, so a late beginning does not exclude a relation. The close
    // runs at depth 0, outside any transaction scope.
    ocekavany << "open 100"
              << "text 5382 of 100"
              << "holiday 100/1 41 40"
              << "holiday 100/3 0 0"
              << "holiday 100/5 41 40"
              << "close 100 in scope 0"
              << "step";
    // The refusal skips the locked employee and the run goes on to 300.
    ocekavany << "open 200 refused"
              << "step";
    ocekavany << "open 300"
              << "text 5382 of 300"
              << "holiday 300/1 41 40"
              << "close 300 in scope 0"
              << "step";
    EXPECT_EQ(m_denik, ocekavany);
    // The ended relation and the one without a relation month keep their values; the flagged
    // one gets nothing.
    EXPECT_EQ(naroky(100), (QStringList{"41/40", "7/9", "0/0", "7/9", "41/40"}));
    EXPECT_EQ(naroky(300), (QStringList{"41/40"}));
    // The question is asked once for the whole run, not once per employee.
    ASSERT_EQ(m_otazky.size(), 1);
    EXPECT_EQ(m_otazky.first(),
              QStringLiteral("Tato volba provede\nnastavení nároku dovolené a letošní dovolené\n"
                             "U VŠECH PRACOVNÍKŮ na přednastavenou hodnotu [ 20 a půl dne]!\n"
                             "Přejete si pokračovat?"));
}

TEST_F(NarokDovoleneTest, ASelectionIsWalkedInItsOrderWhateverTheMonthLists)
{
    // A std::set iterates in ascending order, so 300 comes before 400 whatever order they are
    // written in. Employee 400 is not listed in March and is walked all the same.
    const std::set<qint32> vyber{400, 300};
    m_data.SetNarokDovolene(m_mzdyStroj, m_progress, &vyber, 40, 0, odpoved(true));

    // The range follows the size of the selection, not the month's three employees.
    QStringList ocekavany = zacatek(2);
    ocekavany << "open 300"
              << "text 5382 of 300"
              << "holiday 300/1 40 0"
              << "close 300 in scope 0"
              << "step";
    // The engine holds no relations for 400, so this employee is opened and closed with no holiday
    // entry in between.
    ocekavany << "open 400"
              << "text 5382 of 400"
              << "close 400 in scope 0"
              << "step";
    EXPECT_EQ(m_denik, ocekavany);
    // Employee 100 is in the month but not in the selection, so nothing changes there.
    EXPECT_EQ(naroky(100), (QStringList{"7/9", "7/9", "7/9", "7/9", "7/9"}));
    EXPECT_TRUE(m_otazky.first().contains(
        QStringLiteral("U VYBRANÝCH PRACOVNÍKŮ na přednastavenou hodnotu [ 20  dny(dnů)]!")));
}

TEST_F(NarokDovoleneTest, TheQuestionShowsTheEntitlementInDaysAndHalfDays)
{
    struct Pripad
    {
        qint16 narok;
        const char* text;
    };
    // Half of 40 is 20 whole days; 41 leaves one half day over; 1 has no whole day, so the number
    // is dropped and just the half remains. The double spaces belong to the expected text.
    const Pripad pripady[] = {{40, "[ 20  dny(dnů)]"}, {41, "[ 20 a půl dne]"}, {1, "[  půl dne]"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.narok);
        m_otazky.clear();
        // Answering No ends the call after the question, which is all this test needs from it.
        m_data.SetNarokDovolene(m_mzdyStroj, m_progress, nullptr, p.narok, 0, odpoved(false));
        ASSERT_EQ(m_otazky.size(), 1);
        EXPECT_TRUE(m_otazky.first().contains(QString::fromUtf8(p.text)))
            << m_otazky.first().toStdString();
    }
}

TEST_F(NarokDovoleneTest, DecliningChangesNothing)
{
    m_data.SetNarokDovolene(m_mzdyStroj, m_progress, nullptr, 40, 40, odpoved(false));
    // The question comes before the progress window, so after a No the journal does not hold even
    // its creation.
    EXPECT_TRUE(m_denik.isEmpty());
    EXPECT_EQ(naroky(100), (QStringList{"7/9", "7/9", "7/9", "7/9", "7/9"}));
    EXPECT_EQ(naroky(300), (QStringList{"7/9"}));
}

} // namespace

// The absence interval controller on a data set made by the program: an employee saved
// through the payroll engine and opened again, intervals entered, changed and checked through
// the controller, the employee saved and the stored PRAC_NEPRIT rows read back.

#include "forms/CBoKPracNepritWiz.h"

#include "common/CAoPracNepritS.h"
#include "common/CAoVeta.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/engine/CelyMesicFixture.h"
#include "support/KontextTestu.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

class CBoKPracNepritWizTest : public CelyMesicFixture
{
protected:
    static constexpr quint16 kVojCviceni = 2060; // method 66, admitted
    static constexpr quint16 kNeplacene2011 = 2011;
    static constexpr quint16 kPriloha = 2800;

    // January 2009 of relation 1, saved and opened again, with the absence components.
    CBoMzdyStroj& leden2009()
    {
        CBoMzdyStroj& s = spocitej(1, 2009, {Pomer{}});
        definuj(kVojCviceni, 66);
        definuj(kNeplacene2011, 79);
        definuj(kPriloha, 1);
        return s;
    }

    // The stored records of the open employee, in number order: "start-end/days/series".
    QString ulozene()
    {
        return value(QStringLiteral(
                         "SELECT group_concat(r, ';') FROM (SELECT strftime('%d.%m', zacat) || "
                         "'-' || strftime('%d.%m', konec) || '/' || pocet_dny || '/' || "
                         "(cislo_ser = (SELECT min(cislo) FROM PRAC_NEPRIT) AND cislo_ser <> 0) "
                         "AS r FROM PRAC_NEPRIT ORDER BY cislo)"))
            .toString();
    }

    void ulozitPracovnika(CBoMzdyStroj& s) { ASSERT_TRUE(s.SavePracovnik()); }

    // The interval as the list joins it from the records of one series.
    static CAoPracNepritS spojit(const CBoMzdyStroj& s)
    {
        CAoPracNepritS spojeny = s.m_pracNeprit.front();
        spojeny.konec = s.m_pracNeprit.back().konec;
        spojeny.pocet_dny = 0;
        for (const CAoPracNepritS& z : s.m_pracNeprit)
            spojeny.pocet_dny = quint16(spojeny.pocet_dny + z.pocet_dny);
        return spojeny;
    }

    // Types a date into a bound date field as the dialog's exchange does.
    void datum(const KontrolaPole& pole, const QString& text)
    {
        CAoKontrolaPrvek prvek;
        prvek.m_text = text;
        wiz.OnDatum(CAoKontrolaData::kSmerSave, prvek, 11, pole);
    }

    // The controller is made before the fixture opens its period state, and works in it.
    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        wiz.SetKontext(CBoFormKontext(*m_stav));
    }

    CBoKPracNepritWiz wiz{nullptr, 0, CAoParamKontextDDX({}, CBoFormKontext())};
};

} // namespace

// 20 January to 10 March 2009: 12 + 28 + 10 = 50 days; stored as three monthly records with
// the first record's number as their series. An interval within one month is one record
// without a series.
TEST_F(CBoKPracNepritWizTest, AnIntervalOverThreeMonthsIsStoredAsASeries)
{
    CBoMzdyStroj& s = leden2009();
    wiz.InitNew(kNemoc);
    datum(&wiz.m_zacat, QStringLiteral("20.1.2009"));
    datum(&wiz.m_konec, QStringLiteral("10.3.2009"));
    EXPECT_EQ(wiz.m_pocetDny, 50); // 31 - 20 + 1 = 12, 28, 10
    wiz.m_cisloPp = 1;
    wiz.m_doklad = QStringLiteral("PN 123");
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    ulozitPracovnika(s);
    EXPECT_EQ(ulozene(), QStringLiteral("20.01-31.01/12/1;01.02-28.02/28/1;01.03-10.03/10/1"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PRAC_NEPRIT WHERE kod = 2300 AND "
                                   "cislo_pp = 1 AND cisdoklad = 'PN 123'"))
                  .toInt(),
              3);

    CBoKPracNepritWiz jeden{nullptr, 0, ParamKontextu(*m_stav)};
    jeden.InitNew(kNeplacene);
    jeden.m_zacat = InitDatum(2009, 4, 6);
    jeden.m_konec = InitDatum(2009, 4, 8);
    jeden.m_pocetDny = 3;
    ASSERT_EQ(jeden.Save(1), 0);
    EXPECT_EQ(jeden.m_cisloSer, 0);
    ulozitPracovnika(s);
    EXPECT_EQ(value(QStringLiteral("SELECT cislo_ser || '/' || pocet_dny FROM PRAC_NEPRIT WHERE "
                                   "kod = 2020"))
                  .toString(),
              QStringLiteral("0/3"));
}

// Changing one record of the series through the joined interval replaces the whole series:
// the end moved to 15 March gives 12, 28 and 15 days, still one series.
TEST_F(CBoKPracNepritWizTest, EditingARecordOfASeriesReplacesTheSeries)
{
    CBoMzdyStroj& s = leden2009();
    wiz.InitNew(kNemoc);
    wiz.m_zacat = InitDatum(2009, 1, 20);
    wiz.m_konec = InitDatum(2009, 3, 10);
    wiz.m_pocetDny = 50;
    ASSERT_EQ(wiz.Save(1), 0);
    ulozitPracovnika(s);
    ASSERT_EQ(s.m_pracNeprit.size(), 3U);

    CAoPracNepritS* unor = &*std::next(s.m_pracNeprit.begin());
    CBoKPracNepritWiz zmena{nullptr, 0, ParamKontextu(*m_stav)};
    zmena.InitEditInterval(unor, spojit(s));
    EXPECT_TRUE(IsDatumEqual(zmena.m_zacat, InitDatum(2009, 1, 20)));
    EXPECT_TRUE(IsDatumEqual(zmena.m_konec, InitDatum(2009, 3, 10)));
    EXPECT_EQ(zmena.m_pocetDny, 50);
    CAoKontrolaPrvek prvek;
    prvek.m_text = QStringLiteral("15.3.2009");
    zmena.OnDatum(CAoKontrolaData::kSmerSave, prvek, 11, &zmena.m_konec);
    EXPECT_EQ(zmena.m_pocetDny, 55);
    ASSERT_EQ(zmena.Validate(1), 0);
    ASSERT_EQ(zmena.Save(1), 0);
    ulozitPracovnika(s);
    EXPECT_EQ(ulozene(), QStringLiteral("20.01-31.01/12/1;01.02-28.02/28/1;01.03-15.03/15/1"));
    // The controller now keeps the series' first record, so a second save changes it again.
    ASSERT_NE(zmena.GetZaznam(), nullptr);
    EXPECT_EQ(zmena.GetZaznam()->cislo, zmena.m_cisloSer);
}

// The interval checks: the calendar days follow the dates; an end on the start is one day,
// an end before it, an empty date or no days are refused; a read-only controller passes.
TEST_F(CBoKPracNepritWizTest, IntervalsAreChecked)
{
    leden2009();
    struct Pripad
    {
        const char* od;
        const char* do_;
        int dny;
        int kod;
    };
    const Pripad pripady[] = {
        {"5.2.2009", "5.2.2009", 1, 0},
        // The days become 4 - 5 + 1 = 0, and the message names the order.
        {"5.2.2009", "4.2.2009", 0, CBoKPracNepritWiz::kChybaKonecPredZacatkem},
        {"", "4.2.2009", 0, CBoKPracNepritWiz::kChybaInterval},
        {"5.2.2009", "", 0, CBoKPracNepritWiz::kChybaInterval},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.od) + " " + p.do_);
        wiz.InitNew(kNemoc);
        datum(&wiz.m_zacat, QString::fromLatin1(p.od));
        datum(&wiz.m_konec, QString::fromLatin1(p.do_));
        EXPECT_EQ(wiz.m_pocetDny, p.dny);
        EXPECT_EQ(wiz.Validate(1), p.kod);
    }
    wiz.InitNew(kNemoc);
    wiz.m_zacat = InitDatum(2009, 2, 5);
    wiz.m_konec = InitDatum(2009, 2, 6);
    wiz.m_pocetDny = 0;
    EXPECT_EQ(wiz.Validate(1), CBoKPracNepritWiz::kChybaInterval);
    wiz.SetReadOnly(true);
    EXPECT_EQ(wiz.Validate(1), 0);
    EXPECT_EQ(wiz.Save(1), 0);
    EXPECT_TRUE(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracNeprit.empty());
    QString text;
    wiz.GetMessageText(text, CBoKPracNepritWiz::kChybaKonecPredZacatkem, {});
    EXPECT_EQ(text, QStringLiteral("Datum do nesmí být menší nebo stejné než datum od!"));
}

// The excluded-period choice: preset for a component summed as excluded, read from a record's
// flags ("not counted" wins), and saved as exactly one bit or none.
TEST_F(CBoKPracNepritWizTest, TheExcludedPeriodChoiceFollowsTheFlags)
{
    CBoMzdyStroj& s = leden2009();
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    CAoPopisSlozka popis;
    ASSERT_TRUE(katalog.FindPopis(kNeplacene, popis));
    popis.infsumace |= 0x4;
    katalog.SetPopis(kNeplacene, popis);
    wiz.InitNew(kNeplacene);
    EXPECT_EQ(wiz.m_vyloucena, CBoKPracNepritWiz::kVyloucenaAno);
    popis.infsumace &= ~0x4U;
    katalog.SetPopis(kNeplacene, popis);
    wiz.InitNew(kNeplacene);
    EXPECT_EQ(wiz.m_vyloucena, CBoKPracNepritWiz::kVyloucenaNezadano);

    CAoPracNepritS z;
    z.kod = kNeplacene;
    z.informace = CAoPracNepritS::kVyloucenaDoba | CAoPracNepritS::kNeniVyloucenaDoba | 0x0100;
    z.zacat = InitDatum(2009, 1, 12);
    z.konec = InitDatum(2009, 1, 16);
    z.pocet_dny = 99; // the days are counted again from the dates
    s.VlozPracNeprit(z);
    CAoPracNepritS* zaznam = &s.m_pracNeprit.front();
    wiz.InitEdit(zaznam);
    EXPECT_EQ(wiz.m_vyloucena, CBoKPracNepritWiz::kVyloucenaNe);
    EXPECT_EQ(wiz.m_pocetDny, 5);
    wiz.m_vyloucena = CBoKPracNepritWiz::kVyloucenaNezadano;
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(zaznam->informace, 0x0100);
    wiz.InitEdit(zaznam);
    wiz.m_vyloucena = CBoKPracNepritWiz::kVyloucenaAno;
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(zaznam->informace, 0x0104);
    ulozitPracovnika(s);
    EXPECT_EQ(value(QStringLiteral("SELECT informace FROM PRAC_NEPRIT")).toInt(), 0x0104);
}

// The kind list offers the admitted components in code order, without the unpaid leave 2011;
// the excluded-period list and the relation list start with "<nezadáno>".
TEST_F(CBoKPracNepritWizTest, TheListsOfferTheAdmittedComponentsAndRelations)
{
    leden2009();
    CAoKontrolaOkno okno;
    okno.AddPrvek(CBoKPracNepritWiz::kIdTyp);
    okno.AddPrvek(CBoKPracNepritWiz::kIdVyloucena);
    okno.AddPrvek(CBoKPracNepritWiz::kIdPomer);
    for (const int id :
         {CBoKPracNepritWiz::kIdTyp, CBoKPracNepritWiz::kIdVyloucena, CBoKPracNepritWiz::kIdPomer})
        EXPECT_EQ(wiz.SetupControl(&okno, id, 54), 1) << id;
    // 2020 unpaid (79), 2060 military exercise (66), 2300 sickness (191), 2800 by its code;
    // 2011 (79) and the holiday 2100 (64) are left out.
    EXPECT_EQ(okno.FindPrvek(CBoKPracNepritWiz::kIdTyp)->m_data,
              (QList<qint32>{kNeplacene, kVojCviceni, kNemoc, kPriloha}));
    const CAoKontrolaPrvek* vyloucena = okno.FindPrvek(CBoKPracNepritWiz::kIdVyloucena);
    EXPECT_EQ(vyloucena->m_polozky,
              (QStringList{QStringLiteral("<nezadáno>"),
                           QStringLiteral("ANO, posuzovat jako VYLOUČENOU DOBU"),
                           QStringLiteral("NEPOSUZOVAT jako VYLOUČENOU DOBU")}));
    EXPECT_EQ(vyloucena->m_data, (QList<qint32>{0, 4, 2}));
    EXPECT_EQ(okno.FindPrvek(CBoKPracNepritWiz::kIdPomer)->m_data, (QList<qint32>{0, 1}));
    // A filled list is left as it is.
    EXPECT_EQ(wiz.SetupControl(&okno, CBoKPracNepritWiz::kIdPomer, 54), 0);
}

// An exchange record: relation ":1", the component by its code, the dates, days, choice 1
// (counted as excluded), note, employer, number, no birth date, amount; stored as a new
// interval after the check passed.
TEST_F(CBoKPracNepritWizTest, AnExchangeRecordIsImportedAsANewInterval)
{
    CBoMzdyStroj& s = leden2009();
    const CAoVeta veta{QStringLiteral("@44"),
                       QString(),
                       QString(),
                       QStringLiteral(":1"),
                       QStringLiteral("2020"),
                       QString(),
                       QStringLiteral("20090202"),
                       QStringLiteral("20090206"),
                       QStringLiteral("5"),
                       QStringLiteral("1"),
                       QStringLiteral("Doklad"),
                       QStringLiteral("Jiná firma"),
                       QStringLiteral("12345678"),
                       QStringLiteral("#"),
                       QStringLiteral("250")};
    wiz.ImportVeta(veta);
    EXPECT_EQ(wiz.m_cisloPp, 1);
    EXPECT_EQ(wiz.m_kod, kNeplacene);
    EXPECT_EQ(wiz.m_vyloucena, CBoKPracNepritWiz::kVyloucenaAno);
    EXPECT_EQ(wiz.m_informace, CAoPracNepritS::kVyloucenaDoba);
    EXPECT_EQ(wiz.m_porod.GetStatus(), COleDateTime::null);
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    ulozitPracovnika(s);
    EXPECT_EQ(value(QStringLiteral("SELECT pocet_dny || '/' || nazev_zam || '/' || ickod_zam || "
                                   "'/' || hodnota || '/' || informace FROM PRAC_NEPRIT"))
                  .toString(),
              QStringLiteral("5/Jiná firma/12345678/250/4"));

    // Without dates the record is refused and nothing more is stored.
    CAoVeta bezData = veta;
    bezData[6] = QString();
    wiz.ImportVeta(bezData);
    EXPECT_EQ(wiz.Validate(1), CBoKPracNepritWiz::kChybaInterval);
    EXPECT_EQ(s.m_pracNeprit.size(), 1U);
}

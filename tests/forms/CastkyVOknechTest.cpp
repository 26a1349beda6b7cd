// Amounts a clerk may type into the number fields of the wage item, deduction and absence
// windows, the sound and the absurd: none ends the program. Each text runs in a program of its
// own (this test program started again on its hidden case), which types it into every number
// field of the window in turn, a fresh window for each, and confirms; the program must end
// normally, and a text no field can hold must be refused at the field with its type's message.

#include "../payroll/engine/CelyMesicFixture.h"
#include "DovolOkna.h"
#include "SrazkaFixture.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoKontrolaMapa.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKNeprDlg.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "forms/CUiKSrazkaPsh.h"
#include "forms/CUiXKontrolaPpg.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaTypy.h"
#include "forms/ObsluhaOkna.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoInterval09.h"
#include "platform/StringTable.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr char kPromennaOkna[] = "ZULPAS_CASTKA_OKNO";
constexpr char kPromennaTextu[] = "ZULPAS_CASTKA_TEXT";

// Which number fields must refuse a text: none, the amount fields (crowns as reals or
// hundredths) or every one.
enum class Odmitnuti
{
    Zadne,
    Castky,
    Vsechna,
};

// The texts typed and who must refuse them.
struct TypedText
{
    const char* text;
    Odmitnuti odmitnout;
};
constexpr TypedText kTexty[] = {
    // The largest amount in hundredths, which a computation may still exceed.
    {"21474836,47", Odmitnuti::Zadne},
    {"21474836,48", Odmitnuti::Vsechna},
    // Within 32 bits, as a document number may be, but not an amount a month can compute.
    {"100000000", Odmitnuti::Castky},
    {"-99999999999", Odmitnuti::Vsechna},
    {"1e30", Odmitnuti::Vsechna},
    {"abc", Odmitnuti::Vsechna},
    {"", Odmitnuti::Zadne},
};

bool musiOdmitnout(Odmitnuti odmitnout, int typ)
{
    if (odmitnout == Odmitnuti::Castky)
        return typ == 9 || typ == 10 || typ == 20;
    return odmitnout == Odmitnuti::Vsechna;
}

// A number field of a window: the page that holds it, its control id and its type code.
struct CisloPole
{
    int stranka = 0;
    int id = 0;
    int typ = 0;
};

// The number fields the clerk can type into, page by page.
std::vector<CisloPole> cislaOkna(const std::vector<std::pair<QWidget*, CAoKontrolaMapa*>>& strany)
{
    std::vector<CisloPole> pole;
    for (int s = 0; s < int(strany.size()); ++s) {
        const auto& [okno, mapa] = strany[std::size_t(s)];
        for (const int id : mapa->GetRuleOrder()) {
            const int typ = mapa->GetRuleType(id);
            const KontrolaTyp* druh = FindKontrolaTyp(typ);
            const QLineEdit* edit = dovolEdit(okno, id);
            if (druh && druh->druh == KontrolaDruh::Cislo && edit && edit->isVisible() &&
                edit->isEnabled() && !edit->isReadOnly())
                pole.push_back({s, id, typ});
        }
    }
    return pole;
}

// A window under test: shown, ready for typing, with its pages and its confirming button.
struct OtevreneOkno
{
    std::unique_ptr<QWidget> okno;
    std::vector<std::pair<QWidget*, CAoKontrolaMapa*>> strany;
    int potvrdit = CUiXKontrolaDlg::kIdOk;
};

// Types the text into each number field of a fresh window in turn and confirms it. A refused
// text keeps the window open with its field's message.
void zkusitText(const std::function<OtevreneOkno()>& otevrit, const QString& text,
                Odmitnuti odmitnout)
{
    std::vector<CisloPole> pole;
    {
        OtevreneOkno pruzkum = otevrit();
        ASSERT_TRUE(pruzkum.okno);
        pole = cislaOkna(pruzkum.strany);
    }
    ASSERT_FALSE(pole.empty());
    for (const CisloPole& p : pole) {
        SCOPED_TRACE(testing::Message() << "field " << p.id << " of type " << p.typ);
        OtevreneOkno o = otevrit();
        ASSERT_TRUE(o.okno);
        QWidget* stranka = o.strany[std::size_t(p.stranka)].first;
        DovolOdpovedi odpovedi;
        // The other fields hold sound values, so that a refusal is this field's.
        for (const CisloPole& jine : pole)
            if (QWidget* s = o.strany[std::size_t(jine.stranka)].first;
                jine.id != p.id && dovolEdit(s, jine.id)->text().trimmed().isEmpty())
                dovolPsat(s, jine.id, QStringLiteral("1"));
        dovolPsat(stranka, p.id, text);
        if (auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(o.okno.get(), o.potvrdit)))
            QTest::mouseClick(tlacitko, Qt::LeftButton);
        // A field too short for the text keeps what it can hold, as the clerk sees it.
        if (!musiOdmitnout(odmitnout, p.typ) || dovolEdit(stranka, p.id)->text() != text)
            continue;
        EXPECT_TRUE(o.okno->isVisible());
        // A warning that the sound values of the other fields raise may come before it.
        ASSERT_FALSE(odpovedi.texty.isEmpty());
        EXPECT_EQ(odpovedi.texty.last(), platform::tr(FindKontrolaTyp(p.typ)->zprava))
            << odpovedi.texty.join(u'|').toStdString();
        EXPECT_EQ(o.okno->focusWidget(), GetDlgItem(stranka, p.id));
    }
}

// Runs the hidden case of the window with each text in a program of its own, where an
// exception that leaves a slot ends the program as it ends the clerk's; each must end normally
// and pass.
void kazdyTextSvymProgramem(const char* okno)
{
    for (const TypedText& t : kTexty) {
        SCOPED_TRACE(t.text);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kPromennaOkna), QString::fromLatin1(okno));
        env.insert(QString::fromLatin1(kPromennaTextu), QString::fromUtf8(t.text));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_also_run_disabled_tests"),
                       QStringLiteral("--gtest_catch_exceptions=0"),
                       QStringLiteral("--gtest_filter=CastkyVOknech*.DISABLED_*")});
        ASSERT_TRUE(program.waitForFinished(120000));
        const std::string vystup = program.readAll().toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << vystup;
        EXPECT_EQ(program.exitCode(), 0) << vystup;
    }
}

// The case the started program runs: the window and the text of its environment.
bool pripadProgramu(const char* okno, QString& text, Odmitnuti& odmitnout)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.value(QString::fromLatin1(kPromennaOkna)) != QLatin1String(okno))
        return false;
    text = env.value(QString::fromLatin1(kPromennaTextu));
    odmitnout = Odmitnuti::Zadne;
    for (const TypedText& t : kTexty)
        if (text == QString::fromUtf8(t.text))
            odmitnout = t.odmitnout;
    return true;
}

// The wage items of March 2009 (one relation, a monthly wage of 20 000 Kč) and the absences of
// March 2010, one template of each kind of wage item and of each absence method typed in
// crowns.
class CastkyVOknechMesicTest : public CelyMesicFixture
{
protected:
    static constexpr quint16 kOdmena = 1100;    // a bonus of a fixed amount (method 4)
    static constexpr quint16 kHodinovka = 1150; // overtime paid by hours (method 6)
    static constexpr quint16 kValuta = 1500;    // an amount in a foreign currency (method 41)
    static constexpr quint16 kPrumer = 1740;    // a percentage of the average (method 122)
    static constexpr quint16 kKcNahrada = 2472; // an absence compensated in crowns (method 75)

    CBoMzdyStroj& mzdy()
    {
        return brezen2009({{kOdmena, 4}, {kHodinovka, 6}, {kValuta, 41}, {kPrumer, 122}});
    }

    CBoMzdyStroj& nepritomnosti(quint16 rok)
    {
        CBoMzdyStroj& s = spocitej(3, rok, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        });
        if (rok == 2010)
            definuj(kKcNahrada, 75, 0, CAoObdobi(3, 2010));
        return s;
    }

    static OtevreneOkno ukazat(std::unique_ptr<CUiXKontrolaDlg> dlg)
    {
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        OtevreneOkno o;
        o.strany.emplace_back(dlg.get(), dlg->GetKontrolaMapa());
        o.okno = std::move(dlg);
        return o;
    }

    // The dates of the absence, Wednesday 10 to Thursday 11 March, typed first.
    template <class Dlg> static OtevreneOkno nepritomnost(std::unique_ptr<Dlg> dlg, quint16 rok)
    {
        Dlg* d = dlg.get();
        OtevreneOkno o = ukazat(std::move(dlg));
        dovolPsat(d, Dlg::kIdOd, FormatDatum(InitDatum(rok, 3, 10)));
        dovolPsat(d, Dlg::kIdDo, FormatDatum(InitDatum(rok, 3, 11)));
        return o;
    }

    void spustit()
    {
        QString text;
        Odmitnuti odmitnout = Odmitnuti::Zadne;
        if (pripadProgramu("mzda", text, odmitnout)) {
            CBoMzdyStroj& s = mzdy();
            CBoMzdaS* plat = s.GetPracMes()->FindPomer(1)->FindPolozka(0, kPlat, 1);
            ASSERT_NE(plat, nullptr);
            ASSERT_NO_FATAL_FAILURE(zkusitText(
                [this, plat] {
                    return ukazat(std::make_unique<CUiKMzdaDlg>(1, plat, nullptr,
                                                                CBoFormKontext(*m_stav), nullptr));
                },
                text, odmitnout));
            for (const quint16 kod : {kOdmena, kHodinovka, kValuta, kPrumer}) {
                SCOPED_TRACE(kod);
                ASSERT_NO_FATAL_FAILURE(zkusitText(
                    [this, kod] {
                        return ukazat(std::make_unique<CUiKMzdaDlg>(
                            1, kod, nullptr, CBoFormKontext(*m_stav), nullptr));
                    },
                    text, odmitnout));
            }
        } else if (pripadProgramu("nepritomnost", text, odmitnout)) {
            CBoMzdyStroj& s = nepritomnosti(2010);
            CBoInterval* i = nullptr;
            ASSERT_EQ(s.GetNeprInterval(i, kKcNahrada, 1, nullptr), 0);
            ASSERT_NO_FATAL_FAILURE(zkusitText(
                [this, i] {
                    return nepritomnost(
                        std::make_unique<CUiKNeprDlg>(*i, CBoFormKontext(*m_stav), nullptr), 2010);
                },
                text, odmitnout));
        } else if (pripadProgramu("nemoc", text, odmitnout)) {
            CBoMzdyStroj& s = nepritomnosti(2009);
            CBoInterval09* i = nullptr;
            ASSERT_EQ(s.GetNeprInterval09(i, kNemoc, 1, nullptr), 0);
            ASSERT_NO_FATAL_FAILURE(zkusitText(
                [this, i] {
                    return nepritomnost(
                        std::make_unique<CUiKNeprNemoc09Dlg>(*i, CBoFormKontext(*m_stav), nullptr),
                        2009);
                },
                text, odmitnout));
        }
    }
};

TEST_F(CastkyVOknechMesicTest, DISABLED_Pripad)
{
    spustit();
}

// The deductions of January 2010: one of a fixed amount with its payment page, and one of a
// foreign amount.
class CastkyVOknechSrazkaTest : public SrazkaTest
{
protected:
    OtevreneOkno ukazat(quint16 kod)
    {
        auto sheet =
            std::make_unique<CUiKSrazkaPsh>(kod, &mesic(), nullptr, CBoFormKontext(casovyStav));
        sheet->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        OtevreneOkno o;
        for (CUiXKontrolaPpg* stranka : *sheet->GetPageList())
            o.strany.emplace_back(stranka, stranka->GetKontrolaMapa());
        o.potvrdit = 1;
        o.okno = std::move(sheet);
        return o;
    }
};

TEST_F(CastkyVOknechSrazkaTest, DISABLED_Pripad)
{
    QString text;
    Odmitnuti odmitnout = Odmitnuti::Zadne;
    if (!pripadProgramu("srazka", text, odmitnout))
        return;
    for (const quint16 kod : {kKodKc, kKodOsr, kKodZbyva, kKodStrav}) {
        SCOPED_TRACE(kod);
        ASSERT_NO_FATAL_FAILURE(zkusitText([this, kod] { return ukazat(kod); }, text, odmitnout));
    }
}

} // namespace

TEST(CastkyVOknech, TheWageItemWindowTakesAnyTypedText)
{
    kazdyTextSvymProgramem("mzda");
}

TEST(CastkyVOknech, TheDeductionSheetTakesAnyTypedText)
{
    kazdyTextSvymProgramem("srazka");
}

TEST(CastkyVOknech, TheAbsenceWindowsTakeAnyTypedText)
{
    kazdyTextSvymProgramem("nepritomnost");
    kazdyTextSvymProgramem("nemoc");
}

// What a slot of a window throws is shown over the window and goes no further: a computation
// beyond its range with the form's message 16976, another failure with its own text.
TEST(CastkyVOknech, TheWindowsGuardReportsWhatASlotThrows)
{
    QWidget okno;
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    DovolOdpovedi odpovedi;
    bool dobehlo = false;
    ObsluhaOkna(&okno, [] { ThrowZulpasException(); });
    ObsluhaOkna(&okno, [] { throw std::runtime_error("Disk je plný."); });
    ObsluhaOkna(&okno, [&dobehlo] { dobehlo = true; });
    EXPECT_TRUE(dobehlo);
    EXPECT_EQ(odpovedi.texty,
              (QStringList{platform::tr(kKodMimoRozsahVypoctu), QStringLiteral("Disk je plný.")}));
}

// The value rows of the report variables against the catalogue: every variable of the
// evaluator's levels gives its value through a row of that level, unless the README names it
// among the variables whose rule is given nowhere, and no row answers for another level's
// variable.

#include "common/CAoUSestNavesti.h"
#include "reports/CBoUzivNavesti.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>

namespace {

// The data levels of the evaluator: firm, employee, relation, relation month and wage item.
// The catalogue's levels 32 and 64 are the generic columns of a query's fields, whose values are
// the fields themselves.
constexpr std::array<quint8, 5> kUrovne{1, 2, 4, 8, 16};

// The numbers in the README's bullet of the user reports' variables left without a rule.
std::set<qint32> readmeBezPravidla()
{
    QFile soubor(QDir(testDataFolder()).filePath(QStringLiteral("../../README.md")));
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(soubor.readAll());
    const qsizetype od = text.indexOf(QStringLiteral("\n- User reports: the report variables"));
    if (od < 0)
        return {};
    const qsizetype po = text.indexOf(QStringLiteral("\n- "), od + 1);
    std::set<qint32> cisla;
    static const QRegularExpression cislo(QStringLiteral("\\b1[2-7]\\d{3}\\b"));
    for (const auto& m : cislo.globalMatch(text.mid(od, po < 0 ? -1 : po - od)))
        cisla.insert(m.captured().toInt());
    return cisla;
}

bool maRadek(const std::vector<qint32>& cisla, qint32 id)
{
    return std::ranges::binary_search(cisla, id);
}

} // namespace

TEST(CBoUzivNavestiRadkyTest, EveryVariableOfALevelWithRowsHasAValueOrIsNamedInTheReadme)
{
    ASSERT_TRUE(QFile::exists(QDir(testDataFolder()).filePath(QStringLiteral("../../README.md"))));
    const std::set<qint32> bezPravidla = readmeBezPravidla();
    const CAoUSestNavesti katalog;
    for (quint8 uroven : kUrovne) {
        const std::vector<qint32> cisla = CBoUzivNavesti::GetCislaUrovne(uroven);
        for (const auto& [id, polozka] : katalog.GetPolozky()) {
            if (polozka.uroven != uroven || id < 0)
                continue;
            EXPECT_TRUE(maRadek(cisla, id) || bezPravidla.contains(id))
                << "variable " << id << " of level " << int(uroven) << " has no value function";
            EXPECT_FALSE(maRadek(cisla, id) && bezPravidla.contains(id))
                << "the README names variable " << id << ", which has a value function";
        }
    }
}

TEST(CBoUzivNavestiRadkyTest, ARowAnswersOnlyForAVariableOfItsLevel)
{
    const CAoUSestNavesti katalog;
    for (quint8 uroven : kUrovne) {
        const std::vector<qint32> cisla = CBoUzivNavesti::GetCislaUrovne(uroven);
        ASSERT_FALSE(cisla.empty()) << "level " << int(uroven);
        for (qint32 id : cisla) {
            // A number the catalogue does not list is one that other sources ask for by number.
            if (const CAoUSestNavesti::Polozka* polozka = katalog.FindPolozka(id)) {
                EXPECT_EQ(polozka->uroven, uroven) << "row " << id;
            }
        }
    }
}

TEST(CBoUzivNavestiRadkyTest, AVariableTheReadmeNamesIsOneOfTheCatalogue)
{
    const CAoUSestNavesti katalog;
    for (qint32 id : readmeBezPravidla())
        EXPECT_NE(katalog.FindPolozka(id), nullptr) << id;
}

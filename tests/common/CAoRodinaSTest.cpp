/*
 * Covers the CAoRodinaS record, which holds family members but also schools and lenders, told
 * apart by the pomer code. The first test compares three texts for each sort of entry: the
 * identification, the full name, and the label that joins the two with a separator supplied by the
 * caller. The second test covers how a new entry gets its sequence number from the last one, and
 * which changes leave that number alone.
 */
#include "common/CAoRodinaS.h"

#include <gtest/gtest.h>

namespace {

// Names the arguments that matter for the texts; the remaining constructor arguments are fixed at
// zero, a null date or an empty period.
CAoRodinaS rodinaClen(quint8 pomer, const QString& rc, quint8 nemaRc, const QString& prijmeni,
                      const QString& jmeno, const QString& pred = {}, const QString& za = {})
{
    return CAoRodinaS(0, rc, InitDatumNull(), 0, nemaRc, prijmeni, jmeno, pred, za, pomer,
                      CAoObdobi(), 0);
}

TEST(CAoRodinaSTest, IdentifyingTextsLabelsAndFullNames)
{
    struct Pripad
    {
        const char* nazev;
        CAoRodinaS clen;
        QString identifikace;
        QString popis;
        QString jmeno;
    };
    const QString sep = QStringLiteral(" ... ");
    // The same fields are read differently by code. A substitute birth number 05010120 holds year,
    // month and day, then the century: 05, 01, 01 and 20 give 1 January 2005, with day and month
    // padded to two places. For lender 51 the za field goes before the number as a branch, and the
    // first name and pred are used just when the surname is empty. If the identification is empty,
    // the label drops the separator too.
    const Pripad pripady[] = {
        {"child with a birth number",
         rodinaClen(1, QStringLiteral("0551011234"), 0, QStringLiteral("Nová"),
                    QStringLiteral("Eva")),
         QStringLiteral("0551011234"), QStringLiteral("055101/1234 ... Eva Nová"),
         QStringLiteral("Eva Nová")},
        {"substitute birth number with the century",
         rodinaClen(2, QStringLiteral("05010120"), 1, QStringLiteral("Nová"),
                    QStringLiteral("Eva")),
         QStringLiteral(" 1. 1.2005"), QStringLiteral(" 1. 1.2005 ... Eva Nová"),
         QStringLiteral("Eva Nová")},
        {"unreadable substitute",
         rodinaClen(1, QStringLiteral("xx"), 1, QStringLiteral("Nová"), QStringLiteral("Eva")),
         QString(), QStringLiteral("Eva Nová"), QStringLiteral("Eva Nová")},
        {"spouse with titles",
         rodinaClen(11, QString(), 0, QStringLiteral("Nový"), QStringLiteral("Jan"),
                    QStringLiteral("Ing."), QStringLiteral("CSc.")),
         QString(), QStringLiteral("Ing. Jan Nový CSc."), QStringLiteral("Ing. Jan Nový CSc.")},
        {"no titles and no first name",
         rodinaClen(12, QString(), 0, QStringLiteral("Nový"), QString()), QString(),
         QStringLiteral(" Nový"), QStringLiteral(" Nový")},
        {"school",
         rodinaClen(50, QStringLiteral("123"), 0, QStringLiteral("VŠE"), QStringLiteral("Praha")),
         QStringLiteral("123"), QStringLiteral("123 ... VŠE, Praha"), QStringLiteral("VŠE, Praha")},
        {"school without a name", rodinaClen(50, QString(), 0, QString(), QString()), QString(),
         QString(), QString()},
        {"lender with a name and branch",
         rodinaClen(51, QStringLiteral("4711"), 0, QStringLiteral("Banka a.s."),
                    QStringLiteral("ignored"), QStringLiteral("ignored"), QStringLiteral("0800")),
         QStringLiteral("0800 - 4711"), QStringLiteral("0800 - 4711 ... Banka a.s."),
         QStringLiteral("Banka a.s.")},
        {"lender without a name",
         rodinaClen(51, QStringLiteral("4711"), 0, QString(), QStringLiteral("Pobočka"),
                    QStringLiteral("Brno")),
         QStringLiteral("4711"), QStringLiteral("4711 ... Pobočka, Brno"),
         QStringLiteral("Pobočka, Brno")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(p.clen.GetIdentifikace(), p.identifikace);
        EXPECT_EQ(p.clen.GetPopis(sep), p.popis);
        EXPECT_EQ(p.clen.FormatCeleJmeno(), p.jmeno);
    }
    // Rows are picked by position here, so inserting or moving a row above means adjusting these
    // indexes. Only the real birth number gets a slash; the substitute stays as stored, although
    // GetIdentifikace turns it into a date.
    EXPECT_EQ(pripady[0].clen.GetRodCisloText(), QStringLiteral("055101/1234"));
    EXPECT_EQ(pripady[1].clen.GetRodCisloText(), QStringLiteral("05010120"));
    EXPECT_EQ(pripady[5].clen.GetRodCisloText(), QStringLiteral("123"));
}

TEST(CAoRodinaSTest, NumberingAndValuesWithoutTheNumber)
{
    CAoRodinaS posledni;
    posledni.cislo_prisl = 4;
    CAoRodinaS novy;
    // The number is one more than that of the entry passed in; a null pointer means there is no
    // earlier entry and numbering starts at 1.
    novy.PriradCislo(&posledni);
    EXPECT_EQ(novy.cislo_prisl, 5);
    CAoRodinaS prvni;
    prvni.PriradCislo(nullptr);
    EXPECT_EQ(prvni.cislo_prisl, 1);
    CAoRodinaS cislovany;
    cislovany.cislo_prisl = 9;
    // An entry that already has a number keeps it: 9 stays, and is not replaced by 5.
    cislovany.PriradCislo(&posledni);
    EXPECT_EQ(cislovany.cislo_prisl, 9);

    CAoRodinaS zmena = cislovany;
    // SetUdaje has no argument for the number, so an edited entry remains the same entry in the
    // sequence.
    zmena.SetUdaje(QStringLiteral("1"), InitDatumNull(), 1, 0, QStringLiteral("A"),
                   QStringLiteral("B"), QString(), QString(), 50, CAoObdobi(1, 2010), 7);
    EXPECT_EQ(zmena.cislo_prisl, 9);
    EXPECT_FALSE(zmena.IsEqual(cislovany));
    CAoRodinaS urok = zmena;
    urok.sniz_urok = 8;
    EXPECT_FALSE(urok.IsEqual(zmena)) << "sniz_urok is compared";
}

} // namespace

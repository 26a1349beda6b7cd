/*
 * Checks the catalogue of label codes offered for three media families, and the functions that
 * fill vectors with the default fields of a medium. Constructing CAoSBMediaNavesti with a family
 * number selects its codes, each mapped to a kind of value, while names are looked up without an
 * object. The fill functions split the work by media kind: one serves kinds 1 and 2, the other 3
 * and 4, and each leaves its vectors empty for the other's kinds.
 */
#include "common/CAoSBMediaNavesti.h"

#include "common/CAoVetnaPolozka.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A group's fields as "number:label", checking that every field belongs to the group, the
// medium and the kind given.
QString pole(const CBoVector<CAoVetnaPolozka>& skupina, quint8 cislo, qint32 medium, qint32 druh)
{
    QStringList text;
    for (const CAoVetnaPolozka& p : skupina) {
        EXPECT_EQ(p.m_bSkupina, cislo);
        EXPECT_EQ(p.m_lMediumId, medium);
        EXPECT_EQ(p.m_lDruhMedia, druh);
        EXPECT_EQ(p.m_lDetailId, 0);
        // The position comes from the field itself and not from the loop, so the expected text
        // also proves the numbering inside the group.
        text << QStringLiteral("%1:%2").arg(p.poradi).arg(p.m_lNavesti);
    }
    return text.join(u' ');
}

} // namespace

TEST(CAoSBMediaNavestiTest, EachFamilyOffersItsOwnCodesWithTheirValueKinds)
{
    const CAoSBMediaNavesti sberna(1), ucetni(2), platebni(3);
    // 105 codes for collecting media, 70 for accounting media, 93 for payment media.
    EXPECT_EQ(sberna.size(), 105u);
    EXPECT_EQ(ucetni.size(), 70u);
    EXPECT_EQ(platebni.size(), 93u);
    // Zero means the family does not offer the code. Codes 14 and 78 therefore show that the
    // families are kept apart: the first is missing in accounting, the second exists there alone.
    EXPECT_EQ(sberna.GetTypHodnoty(14), 6);
    EXPECT_EQ(platebni.GetTypHodnoty(14), 6);
    EXPECT_EQ(ucetni.GetTypHodnoty(14), 0);
    EXPECT_EQ(ucetni.GetTypHodnoty(78), 5);
    EXPECT_EQ(sberna.GetTypHodnoty(78), 0);
    EXPECT_EQ(platebni.GetTypHodnoty(78), 0);
    EXPECT_EQ(platebni.GetTypHodnoty(213), 1);
    EXPECT_EQ(sberna.GetTypHodnoty(118), 9);
    for (const CAoSBMediaNavesti* rodina : {&sberna, &ucetni, &platebni})
        EXPECT_EQ(rodina->GetTypHodnoty(61), 0);
    // These are the numbers just outside the valid families 1 to 3; they give an empty catalogue.
    for (int prazdna : {0, 4})
        EXPECT_EQ(CAoSBMediaNavesti(prazdna).size(), 0u);
    // Listed in ascending order.
    EXPECT_EQ(sberna.begin()->first, 1);
    EXPECT_EQ(std::prev(platebni.end())->first, 221);

    EXPECT_EQ(CAoSBMediaNavesti::GetNazevNavesti(119),
              QStringLiteral("Pošta - var. symb. XXXXYYYYZZ(podavatel,datum předání,pořadí)"));
    EXPECT_EQ(CAoSBMediaNavesti::GetNazevNavesti(99), QStringLiteral("IČ"));
    EXPECT_EQ(CAoSBMediaNavesti::GetNazevNavesti(213), QStringLiteral("Označení položky"));
    EXPECT_EQ(CAoSBMediaNavesti::GetNazevNavesti(61), QString());
}

TEST(CAoSBMediaNavestiTest, DefaultLayoutsOfTheMediaKinds)
{
    CBoVector<CAoVetnaPolozka> h, d, p;
    // The arguments are the media kind and then the medium id, and both must be stamped on each
    // field created. Header, detail and the third vector carry group numbers 1, 2 and 3.
    NaplnVychoziPolozkySM(1, 12, h, d, p);
    EXPECT_EQ(pole(h, 1, 12, 1), "1:1 2:1 3:52 4:53 5:8 6:58 7:59 8:4 9:5 10:6 11:3");
    EXPECT_EQ(pole(d, 2, 12, 1),
              "1:1 2:1 3:14 4:59 5:24 6:25 7:26 8:28 9:57 10:1 11:4 12:47 13:29 14:56");
    EXPECT_EQ(pole(p, 3, 12, 1), "1:1 2:11 3:60 4:1 5:1");
    // The account holder's name with its "NP:" prefix, 20 characters with CR LF after it.
    EXPECT_EQ(h[10].m_sText, QStringLiteral("NP:"));
    EXPECT_EQ(h[10].m_wSirka, 20);
    EXPECT_EQ(h[10].IsCrLf(), 1);
    // Index 9 is the field listed above as 10:1. Label 1 appears several times in one layout, so a
    // field has to be found by its position and not by its label.
    EXPECT_EQ(d[9].m_sText, QStringLiteral("TE:MZDA"));

    CBoVector<CAoVetnaPolozka> h2, d2, p2;
    NaplnVychoziPolozkySM(2, 13, h2, d2, p2);
    EXPECT_EQ(h2.GetSize(), 24u);
    EXPECT_EQ(d2.GetSize(), 13u);
    EXPECT_EQ(p2.GetSize(), 0u);
    EXPECT_EQ(h2[23].m_wSirka, 139);

    for (int jiny : {3, 4}) {
        CBoVector<CAoVetnaPolozka> a, b, c;
        NaplnVychoziPolozkySM(jiny, 1, a, b, c);
        EXPECT_TRUE(a.IsEmpty() && b.IsEmpty() && c.IsEmpty()) << jiny;
    }

    CBoVector<CAoVetnaPolozka> th, td;
    NaplnVychoziPolozkyUM(3, 5, th, td);
    EXPECT_TRUE(th.IsEmpty());
    // The detail fields keep group number 2 even though this kind has no header fields.
    EXPECT_EQ(pole(td, 2, 5, 2), "1:76 2:77 3:73 4:74 5:78 6:87 7:89 8:88 9:94 10:200");
    EXPECT_EQ(td[4].m_sNadpis, QStringLiteral("Částka"));
    EXPECT_EQ(td[4].m_wPriznaky, 0x1E);
    CBoVector<CAoVetnaPolozka> nh, nd;
    NaplnVychoziPolozkyUM(4, 6, nh, nd);
    EXPECT_EQ(nh.GetSize(), 14u);
    EXPECT_EQ(nd.GetSize(), 14u);
    EXPECT_EQ(nh[13].m_sNadpis, QStringLiteral("POZNAMKA"));
    EXPECT_EQ(nd[0].m_sText, QString());
    EXPECT_EQ(nd[0].m_sNadpis, QStringLiteral("ZU_MZDY"));
    for (int jiny : {1, 2}) {
        CBoVector<CAoVetnaPolozka> a, b;
        NaplnVychoziPolozkyUM(jiny, 1, a, b);
        EXPECT_TRUE(a.IsEmpty() && b.IsEmpty()) << jiny;
    }
}

// The attachment of the settlement of withholding tax against its layout: the correction
// table's column headers centred where the form puts them and each inside its column's lines.

#include "common/CAoSestParam.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CBoSestDpzVS2VetaF.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

TEST(RozvrzeniDpzVS2VetaFTest, TheCorrectionTableHeaders)
{
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([](CAoSestavyPrint& device) {
            CBoSestDpzVS2VetaF sestava(CBoSestDpzVS2VetaF::kDruh, nullptr, CAoSestParam());
            sestava.SetPrint(&device);
            CAoSestStrana strana;
            sestava.DrawPrvniList(strana);
            strana.Print({}, device);
            sestava.SetPrint(nullptr);
        });
    // The first sheet's table: left edge 21 mm, top -121 mm; the columns between the lines at
    // 60, 400, 740, 1080, 1420 and 1760 from its left edge, the texts of columns 4 and 5 1 mm to
    // the right of their columns' middles.
    constexpr int l = 210;
    constexpr int t = -1210;
    const struct
    {
        int stred, levy, pravy;
        const char* popis;
        const char* jednotka;
    } sloupce[] = {
        {230, 60, 400, "Měsíc sražení,\nve kterém bylo\npůvodně\nchybně sraženo", "Měsíc a rok"},
        {570, 400, 740,
         "Měsíc sražení, ve kterém\nbyla daň dodatečně\nsražena / byl vrácen\npřeplatek daně",
         "Měsíc"},
        {910, 740, 1080, "Datum dodatečného\nsražení daně\npoplatníkovi\n(zaměstnanci)",
         "Den, měsíc a rok"},
        {1260, 1080, 1420,
         "Datum vrácení přeplatku\nvyšší sražené daně\npoplatníkovi\n(zaměstnanci)",
         "Den, měsíc a rok"},
        {1595, 1420, 1760, "Částka\n(+ dodatečně\nsražená daň / - vrácený\npřeplatek daně)", "Kč"}};
    // The texts the table points to, kept in place.
    std::vector<QByteArray> radky;
    radky.reserve(64);
    std::vector<Text> tabulka;
    int n = 1;
    for (const auto& c : sloupce) {
        radky.push_back(QStringLiteral("sloupec %1").arg(n++).toUtf8());
        tabulka.push_back({radky.back().constData(), l + c.stred, t - 15, C, 8, false});
        const QStringList popis = QString::fromUtf8(c.popis).split(u'\n');
        for (int i = 0; i < popis.size(); ++i) {
            radky.push_back(popis[i].toUtf8());
            tabulka.push_back({radky.back().constData(), l + c.stred, t - 75 - 35 * i, C, 8, false,
                               false, kDoMista});
        }
        tabulka.push_back({c.jednotka, l + c.stred, t - 235, C, 8, false});
    }
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    for (const auto& c : sloupce) {
        for (const QString& radek : QString::fromUtf8(c.popis).split(u'\n')) {
            for (const CAoTistenyText& tx : texty) {
                if (tx.text != radek || std::abs(tx.uchyt.x() - (l + c.stred)) > 1)
                    continue;
                EXPECT_GE(tx.inkoust.left(), l + c.levy) << radek.toStdString();
                EXPECT_LE(tx.inkoust.right(), l + c.pravy) << radek.toStdString();
            }
        }
    }
}

} // namespace

// The certificate of employment ("Potvrzení o zaměstnání") against its layout: the first page's
// captions, values and the note under the incapacity table, where and how the print device
// draws them, each caption in its room and every text on the sheet.

#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "db/recordsets/CAoP313Vedl.h"
#include "db/recordsets/CAoPotvrzHlav.h"
#include "platform/COleDateTime.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CBoSestPotvrz313.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

TEST(RozvrzeniPotvrz313Test, TheFirstPage)
{
    CAoPotvrzHlav h;
    h.uplne_jmeno = QStringLiteral("Eva Nováková");
    h.zamest_od = COleDateTime(2009, 10, 1, 0, 0, 0);
    h.zamest_do = COleDateTime(2009, 12, 31, 0, 0, 0);
    CAoP313Vedl v;
    v.zamestnani = QStringLiteral("truhlářka");
    const QString od = FormatDatum(h.zamest_od);
    const QString doDne = FormatDatum(h.zamest_do);

    // Every option ticked: an empty parameter list.
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            CBoSestPotvrz313 sestava(76, nullptr, CAoSestParam());
            sestava.SetPrint(&device);
            CAoSestStrana strana;
            sestava.DrawStrana1(strana, h, v, {});
            strana.Print({}, device);
            sestava.SetPrint(nullptr);
        });

    const QByteArray odText = od.toUtf8();
    const QByteArray doText = doDne.toUtf8();
    const std::vector<Text> tabulka = {
        {"POTVRZENÍ O ZAMĚSTNÁNÍ", 1055, -120, C, 24, true},
        {"Zaměstnavatel", 1050, -470, C, 8, false},
        {"Pan/paní:", 180, -580, L, 8, false},
        {"Eva Nováková", 360, -575, L, 8, false},
        {"Číslo OP:", 180, -660, L, 8, false},
        {"Datum narození:", 940, -660, R, 8, false},
        {"Rodné číslo:", 1520, -660, R, 8, false},
        {"Adresa:", 180, -740, L, 8, false},
        {"Zdravotní pojišťovna:", 180, -820, L, 8, false},
        {"Byl v naší organizaci zaměstnán od", 180, -900, L, 8, false, false, kDoMista},
        {odText.constData(), 670, -895, L, 8, false},
        {"Do", 1320, -900, R, 8, false},
        {doText.constData(), 1360, -895, L, 8, false},
        {"v pracovním poměru", 200, -975, L, 8, false},
        {"Zaměstnání nebylo ukončeno zaměstnavatelem z důvodu porušení povinností vyplývající z "
         "právních předpisů vztahujících se k",
         200, -1055, L, 8, false, false, kDoMista},
        {"zaměstnancem vykonávané práci zvlášť hrubým způsobem (§ 55 odst. 1 písm. b) nebo § 52 "
         "písm. g) zákona 262/2006 Sb.)",
         200, -1090, L, 8, false, false, kDoMista},
        {"Vykonával zaměstnání", 180, -1180, L, 8, false},
        {"Dosažená kvalifikace", 180, -1260, L, 8, false},
        {"Odpracovaná doba a další skutečnosti rozhodné pro dosažení nejvýše přípustné expoziční "
         "doby",
         180, -1380, L, 8, false},
        {"celkem dnů", 180, -1800, L, 8, false},
        {"Poznámka:", 230, -2750, L, 6, false, false, kDoMista},
        {"Onemocníte-li v ochranné lhůtě, je třeba předložit k vyplacení nemocenských dávek "
         "Potvrzení o pracovní neschopnosti a spolu s tim toto Potvrzení o zaměstnání (Zápočtový "
         "list)",
         230, -2780, L, 6, false, false, kDoMista},
        {"k doplnění kalendářních dnů nemoci.", 230, -2810, L, 6, false, false, kDoMista},
    };
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();

    const auto inkoust = [&texty](const QString& text) {
        for (const CAoTistenyText& t : texty)
            if (t.text == text)
                return t.inkoust;
        return QRectF();
    };
    // The caption ends before the date it introduces.
    EXPECT_LE(inkoust(QStringLiteral("Byl v naší organizaci zaměstnán od")).right(),
              inkoust(od).left());
    // The reason of the ending stays in its frame, the note on the sheet within the table's
    // width: nothing passes x 192 mm.
    for (const Text& r : tabulka) {
        if (r.y <= -1055) {
            EXPECT_LE(inkoust(QString::fromUtf8(r.text)).right(), 1920) << r.text;
        }
    }
}

} // namespace

// The printed pay slips against their layout: every line of the slips a report run stored,
// drawn on their page as the printer gets it, each text at the share of the slip's width, the
// row and the font its kind of line gives it.

#include "VyplatniceFixture.h"
#include "common/CAoSestParam.h"
#include "reports/CAoRadkyVL.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestVyplatniListky.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using rozvrzeni_formulare::Zarovnani;
using namespace rozvrzeni_formulare::zkratky;

constexpr int kVyskaRadku = 43;
constexpr int kPocetRadkuMin = 27;

// The texts of one kind of line: a column of the line (or a fixed text, or the firm's text, or
// the title composed of columns), its place as a share of the slip's width, its alignment and
// its font: 8 pt, 10 pt bold, or the amount's font (10 pt bold up to 8 characters, else 8 pt).
enum class Pismo
{
    Osm,
    DesetTucne,
    Castka,
};
constexpr int kFirma = -2;
constexpr int kTitul = -3;

struct Pole
{
    int sloupec;
    int procento;
    Zarovnani zarovnani;
    Pismo pismo;
    const char* pevny = nullptr;
};

std::vector<Pole> polePodleDruhu(int druh, bool paticka)
{
    using P = Pismo;
    switch (druh) {
    case 1:
        return {{-1, 1, L, P::Osm, "Výplatní lístek"},
                {kFirma, 15, L, P::Osm},
                {kTitul, 55, L, P::Osm},
                {4, 99, R, P::Osm}};
    case 2:
        return {
            {1, 1, L, P::Osm}, {0, 15, L, P::DesetTucne}, {2, 55, L, P::Osm}, {3, 99, R, P::Osm}};
    case 4:
        return {
            {0, 1, L, P::Osm}, {2, 26, L, P::Osm}, {1, 24, R, P::Castka}, {3, 49, R, P::Castka}};
    case 8:
        return {
            {0, 51, L, P::Osm}, {2, 76, L, P::Osm}, {1, 75, R, P::Castka}, {3, 99, R, P::Castka}};
    case 9:
        if (paticka)
            return {{0, 51, L, P::Osm}, {1, 89, R, P::Osm}, {3, 99, R, P::Castka}};
        return {{0, 51, L, P::Osm}, {3, 99, R, P::Castka}};
    case 5:
        return {{0, 1, L, P::Osm}, {3, 49, R, P::Castka}};
    case 11:
        return {{0, 1, L, P::Osm}};
    case 20:
        return {{-1, 1, L, P::Osm, "Adresa :"}, {0, 15, L, P::Osm}};
    default:
        return {};
    }
}

QString sloupec(const QString& text, int n)
{
    const QStringList s = text.split(u'\n');
    return n < s.size() ? s[n] : QString();
}

// The table of what the slips of a page must show, worked out from their lines: x0 and W the
// page body's left edge and width, y0 its top; each slip starts `pocatek` rows down.
class Tabulka
{
public:
    Tabulka(int x0, int sirka, int top) : m_x0(x0), m_sirka(sirka), m_top(top) {}

    void Listek(const CAoRadkyVL& listek, int pocatek, const QString& firma)
    {
        // The last row, and the row after which the payout and notes move down to the bottom
        // of the minimum height: the last body row (flags exactly 0x40), else the row before
        // the first note.
        int posledni = 0;
        int natazeni = 0;
        int prvniPoznamka = 100;
        for (const CAoRadekVL& r : listek.Radky()) {
            posledni = std::max(posledni, int(r.radek));
            if ((r.typ & 0xC0) == 0x40)
                natazeni = std::max(natazeni, int(r.radek));
            if ((r.typ & 0x3F) == 11 || (r.typ & 0x3F) == 13)
                prvniPoznamka = std::min(prvniPoznamka, int(r.radek));
        }
        if (natazeni == 0)
            natazeni = prvniPoznamka - 1;
        const int pad = std::max(kPocetRadkuMin, posledni) - posledni;
        const int y0 = m_top - 50 - pocatek * kVyskaRadku;
        for (const CAoRadekVL& r : listek.Radky()) {
            const int y = y0 - (r.radek + (r.radek > natazeni ? pad : 0)) * kVyskaRadku;
            const int druh = r.typ & 0x3F;
            for (const Pole& p : polePodleDruhu(druh, (r.typ & 0xC0) >= 0x80)) {
                QString text;
                if (p.pevny)
                    text = QString::fromUtf8(p.pevny);
                else if (p.sloupec == kFirma)
                    text = firma;
                else if (p.sloupec == kTitul)
                    text = titul(r.text);
                else
                    text = sloupec(r.text, p.sloupec);
                pridat(text, p.procento, y, p.zarovnani, p.pismo);
            }
            if (druh == 5 || druh == 9) {
                if (druh == 5)
                    mnozstvi(y, sloupec(r.text, 2), sloupec(r.text, 1), 30, 39, 29, u".,:/=");
                else if ((r.typ & 0xC0) < 0x80)
                    mnozstvi(y, sloupec(r.text, 2), sloupec(r.text, 1), 81, 90, 80, u".,:/");
            }
        }
    }

    const std::vector<Text>& Texty() const { return m_texty; }

private:
    // Title mode 0: the unit, and "/" and the cost centre when there is one.
    static QString titul(const QString& text)
    {
        const QString druhy = sloupec(text, 2).trimmed();
        return sloupec(text, 1).trimmed() + (druhy.isEmpty() ? QString() : u'/' + druhy);
    }

    // The units and the rate of an item line: units with a number's punctuation right-aligned
    // at qr, else left at q; a rate "number<TAB>code" beside such units (or none) split into
    // the number at a in the amount's font and the code at q in the same font.
    void mnozstvi(int y, const QString& jednotky, const QString& sazba, int q, int qr, int a,
                  const char16_t* znaky)
    {
        const QString z = QString::fromUtf16(znaky);
        const bool cislo =
            std::any_of(jednotky.begin(), jednotky.end(), [&](QChar c) { return z.contains(c); });
        pridat(jednotky, cislo ? qr : q, y, cislo ? R : L, Pismo::Osm);
        const qsizetype tab = sazba.indexOf(u'\t');
        if (tab >= 0 && (cislo || jednotky.isEmpty())) {
            const QString cislo0 = sazba.left(tab);
            pridat(cislo0, a, y, R, Pismo::Castka);
            pridat(sazba.mid(tab + 1), q, y, L,
                   cislo0.size() <= 8 ? Pismo::DesetTucne : Pismo::Osm);
        } else {
            pridat(sazba, a, y, R, Pismo::Castka);
        }
    }

    void pridat(const QString& text, int procento, int y, Zarovnani z, Pismo pismo)
    {
        // A left text's trailing blanks draw nothing; an empty text nothing at all.
        const QString t =
            z == L ? QString(text).remove(QRegularExpression(QStringLiteral("\\s+$"))) : text;
        if (t.trimmed().isEmpty())
            return;
        if (pismo == Pismo::Castka)
            pismo = t.size() <= 8 ? Pismo::DesetTucne : Pismo::Osm;
        const bool tucne = pismo == Pismo::DesetTucne;
        // A share of the width rounded to the nearest unit, a half away from zero.
        const int x = m_x0 + int(std::lround(m_sirka * procento / 100.0));
        m_uloziste.push_back(t.toUtf8());
        m_texty.push_back({m_uloziste.back().constData(), x, y, z, tucne ? 10 : 8, tucne});
    }

    int m_x0;
    int m_sirka;
    int m_top;
    std::deque<QByteArray> m_uloziste;
    std::vector<Text> m_texty;
};

class RozvrzeniVyplatnichListkuTest : public VyplatniceFixture
{
};

// Two slips on a page, the second from row 30: the title, the employee, the body's pairs of
// names and amounts and the payout moved down to the bottom of the 27 rows, on a page body 195
// mm wide, where 1 % is 19.5 units and so every share of the width falls on a half.
TEST_F(RozvrzeniVyplatnichListkuTest, TheSlipsOfAPage)
{
    // The firm's own organisation, whose name and seat the title line shows.
    firmaSeSidlem();
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 30000, 3});
    zamestnanec({"Černý", "Petr", "103", 20000, 0});
    definice(12, 8);
    spustit({12});
    CAoSestParam p;
    p.druh = 12;
    p.kod_data = 8;
    p.tridit = 1;
    p.lst_param = QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n0\n0\n1\n27\n30\n27\n");
    CBoSestVyplatniListky sestava(12, &m_sestavy, p);
    ASSERT_EQ(sestava.PreparePages(1), 1);
    CAoTiskInfo info;
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            info.m_right = 1900;
            info.m_bottom = -2770;
            sestava.SetPrint(&device);
            sestava.DrawPage(info);
            sestava.SetPrint(nullptr);
        });
    ASSERT_EQ(info.Sirka(), 1950);
    ASSERT_EQ(sestava.ListkyStrany().size(), 2u);

    const QString firma = QStringLiteral("Firma s.r.o.; Brno, Nádražní 12");
    Tabulka tabulka(info.m_left, info.Sirka(), info.m_top);
    const auto& strana = sestava.Strany().at(0);
    tabulka.Listek(sestava.ListkyStrany()[0], strana.prvni.pocatek, firma);
    tabulka.Listek(sestava.ListkyStrany()[1], strana.druha.pocatek, firma);
    // The lines the run stored for the net wage and the payout are among them.
    const auto ma = [&](const char* text) {
        return std::any_of(tabulka.Texty().begin(), tabulka.Texty().end(),
                           [&](const Text& t) { return QByteArray(t.text) == text; });
    };
    EXPECT_TRUE(ma("Výplatní lístek"));
    EXPECT_TRUE(ma("Firma s.r.o.; Brno, Nádražní 12"));
    EXPECT_TRUE(ma("Adámková Eva"));
    EXPECT_TRUE(ma("22 740"));
    EXPECT_TRUE(ma("15 850"));

    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka.Texty());
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

} // namespace

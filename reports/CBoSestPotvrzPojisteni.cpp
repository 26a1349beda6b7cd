/*
 * Lays out two yearly insurance certificates at fixed coordinates in tenths of a millimetre, with
 * y decreasing down the page. For both, BuildPages turns the list of keys from the database into
 * page entries, BuildStrana later reads the records for one page's keys, and a drawing method
 * places them. The health certificate fills a page of its own, while the social one is drawn twice
 * on a sheet from the page's two keys, so its drawing takes an origin. Both share helpers for
 * captioned boxes and the closing declaration, which pick a font that fits the room before
 * drawing.
 */
#include "reports/CBoSestPotvrzPojisteni.h"

#include "common/CAoOrganAdresa.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "reports/CAoSestStrana.h"
#include "reports/FormDrawing.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPotvrz.h"
#include "reports/stores/CDBSestavyPotvrzeni.h"

#include <QSize>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kPoj8 = 8;
constexpr int kPoj9 = 9;
// The bold codes are 256 plus the size in points, so 276 is 20 points and 262 is 6; pismoMensi
// relies on the size being in the low byte.
constexpr int kPojTitul = 276;
constexpr int kPoj12Tucne = 268;
constexpr int kPoj10Tucne = 266;
constexpr int kPoj8Tucne = 264;
constexpr int kPoj6Tucne = 262;
constexpr int kPoj6 = 6;
constexpr int kPojRam = 2;
// How far a caption's advance may reach past its ink, the side bearing of its last letter,
// without the caption touching the box it ends at.
constexpr int kPojPresah = 5;

QString pojText(const char* text)
{
    return QString::fromUtf8(text);
}

// Of two fonts that lines chose to fit their rooms, the one all of them fit: the narrow face
// where either took it, in the smaller of their sizes (the low byte).
quint16 pismoMensi(quint16 a, quint16 b)
{
    // The style bits come from the first font, and the narrow bit from either. Sizes 9 and 0x4008
    // give 0x4008: 8 points, narrow. Both arguments should therefore start from the same style.
    const auto velikost = static_cast<quint16>(std::min(a & 0xFF, b & 0xFF));
    return static_cast<quint16>((a & ~0xFF) | (b & 0x4000) | velikost);
}

// A captioned box of the certificates: the caption in 8 pt from `odstup` left of the box and
// 2 mm below its top, ending before the box (narrower or smaller where it must),
// the value 2 mm in and 1.5 mm below the top, clipped to the box less 6 mm.
void pojPole(CAoSestavyPrint* print, CAoSestStrana& s, QPoint o, int x1, int x2, int horni,
             int vyska, const QString& popis, int odstup, const QString& hodnota,
             bool zaobleny = true)
{
    s.BoxAt(o, x1, horni, x2 - x1, vyska, kPojRam, zaobleny);
    if (!popis.isEmpty()) {
        // The room is the distance from the caption's start to the box plus the permitted
        // overhang: 160 becomes 165. Without the overhang a caption that visibly fits would be
        // narrowed.
        s.SetFont(FontDoMista(print, kPoj8, {popis}, odstup + kPojPresah));
        s.TextLeftAt(o, x1 - odstup, horni - 20, popis);
    }
    s.SetFont(kPoj8);
    // The limit keeps 20 free on the left and 40 on the right: a box from 210 to 660 leaves 390
    // for the value. A box narrower than 60 gives 0 instead of a negative width.
    s.TextLeftAt(o, x1 + 20, horni - 15, hodnota, std::max(0, x2 - x1 - 60), 0);
}

void pojNaStred(CAoSestStrana& s, QPoint o, int x1, int x2, int y, const QString& text, int font)
{
    s.SetFont(font);
    s.TextCenterAt(o, (x1 + x2) / 2, y, text, x2 - x1, 0);
}

// A certificate's declaration from (50, y) of its body, lines 4 mm apart, in the form's 9
// points, narrower or smaller where its first line would run out of the body (its inner edge at
// 1960) or its second into the year's box at `rokX`; the year centred in its 4 mm high box, the
// close at 1420.
void pojProhlaseni(CAoSestavyPrint* print, CAoSestStrana& s, QPoint o, int y,
                   const QString& prohlaseni, int rokX, int rok, const QString& zaver)
{
    const QStringList radky = prohlaseni.split(u'\n');
    // Both lines share one font, so the tighter one decides for the two. The 180 is the body's
    // left edge at 130 plus the indent of 50, so the origin passed in must have x = 130. The
    // second line may run to 10 before the year's box: 1200 for a box at 1260. A text without a
    // line break measures an empty second line.
    const quint16 pismo = pismoMensi(FontDoMista(print, kPoj9, {radky.value(0)}, 1960 - 180),
                                     FontDoMista(print, kPoj9, {radky.value(1)}, rokX - 50 - 10));
    DrawTextLinesLeft(s, o + QPoint(50, y), prohlaseni, pismo, 0, 40);
    // The box and the closing words sit at y - 40 because the second line, 40 below the first,
    // runs on through the year into the close.
    s.BoxAt(o, rokX, y - 40, 150, 40, kPojRam, true);
    pojNaStred(s, o, rokX, rokX + 150, y - 45, QString::number(rok), kPoj9);
    const int zaverX = 1420;
    // Unlike the first line's room, this one is computed from the origin: 1960 - 130 - 1420 = 410
    // up to the body's inner edge.
    s.SetFont(FontDoMista(print, kPoj9, {zaver}, 1960 - o.x() - zaverX));
    s.TextLeftAt(o, zaverX, y - 40, zaver);
}

QString pojSidlo(const CAoOrganAdresa* firma)
{
    if (!firma)
        return {};
    const QString misto = firma->adresa.FormatMisto();
    const QString posta = firma->adresa.FormatPscPosta();
    // With one part missing, joining the two gives the other alone, without a stray comma.
    if (misto.isEmpty() || posta.isEmpty())
        return misto + posta;
    return misto + QStringLiteral(", ") + posta;
}

} // namespace

// ---- health insurers ----

CBoSestPotvrzZP::CBoSestPotvrzZP(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestPotvrzObdobi(druh, sestavy, param)
{
}

int CBoSestPotvrzZP::BuildPages()
{
    // Entries of an earlier build are dropped first, otherwise a repeated call would append the
    // same pages again.
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    if (!m_sestavy || !GetPriznak(1))
        return 0;
    // The three key numbers are all a page entry holds of its certificate; BuildStrana reads the
    // records from them when the page is needed.
    for (const std::array<qint32, 3>& k :
         CDBSestavyPotvrz(*m_sestavy).ListPotvrzStranky(false, Param().expInfo.m_hodnota))
        m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1, {k[0], k[1], k[2]},
                             {0, 0, 0}, 1);
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestPotvrzZP::BuildStrana(CAoSestStrana& strana)
{
    CAoPotvrzHlav h;
    CAoPotvrzZPRadek r;
    // Without a database object both records keep their initial state and the form is still drawn.
    // The header is found by the first two key numbers, the insurance row by all three.
    if (m_sestavy) {
        CDBSestavyPotvrzeni(*m_sestavy)
            .ReadPotvrzHlav(kKodData, strana.m_klic1[0], static_cast<quint16>(strana.m_klic1[1]),
                            &h);
        CDBSestavyPotvrz(*m_sestavy)
            .LoadPotvrzZP(strana.m_klic1[0], static_cast<qint16>(strana.m_klic1[1]),
                          static_cast<qint16>(strana.m_klic1[2]), r);
    }
    DrawList(strana, h, r);
}

void CBoSestPotvrzZP::DrawList(CAoSestStrana& s, const CAoPotvrzHlav& h,
                               const CAoPotvrzZPRadek& r) const
{
    s.ClearPrvky();
    s.SetFont(kPoj9);
    const QPoint stranka(0, 0);
    s.Box(130, -70, 1850, 170, kPojRam, true);
    pojNaStred(s, stranka, 130, 1980, -70 - 50, pojText("POTVRZENÍ ZAMĚSTNAVATELE"), kPojTitul);
    s.Box(130, -260, 1850, 2610, kPojRam, true);
    // From here most items are placed relative to the body's top-left corner; the title above and
    // the date and signature boxes below use page coordinates.
    const QPoint o(130, -260);

    const CAoOrganAdresa* firma = GetZamestnavatel();
    // In the captioned fields x1 and the caption offset are chosen together so that captions start
    // at 50: 210 - 160, 300 - 250 and 450 - 400. Moving a box means changing both.
    pojPole(m_print, s, o, 210, 1790, -40, 60, pojText("Název:"), 160,
            firma ? firma->organizace.GetNazev() : QString());
    pojPole(m_print, s, o, 210, 1790, -120, 60, pojText("Sídlo:"), 160, pojSidlo(firma));
    pojPole(m_print, s, o, 210, 1790, -200, 60, pojText("IČ:"), 160,
            firma ? firma->organizace.ico_kod : QString());
    pojPole(m_print, s, o, 210, 1790, -280, 60, pojText("Telefon:"), 160,
            FormatZamestnavatelTelefon());
    s.SetFont(kPoj12Tucne);
    s.TextLeftAt(o, 50, -400, pojText("Potvrzení se vydává pro:"));
    pojPole(m_print, s, o, 300, 1790, -520, 60, pojText("Jméno a příjmení:"), 250, h.uplne_jmeno);
    // The number from cislo_prukaz takes precedence, and the birth number stands in only when it
    // is empty.
    pojPole(m_print, s, o, 450, 1790, -600, 60, pojText("Rodné číslo (číslo pojištěnce):"), 400,
            h.cislo_prukaz.isEmpty() ? h.rodne_cislo : h.cislo_prukaz);

    struct Oddil
    {
        const char* nazev;
        int horni;
        // A reference into the row passed to DrawList, so the table must not outlive that
        // argument.
        const QString& text;
        qint32 zaklad;
        qint32 pojistne;
        const char* radek1;
        const char* radek2;
    };
    const Oddil oddily[] = {
        {"A) Kód a název zdravotní pojišťovny:", -720, r.zdravA_kod, r.zdravA_zak, r.zdravA_poj,
         "A1", "A2"},
        {"B) Kód a název zdravotní pojišťovny:", -1420, r.zdravB_kod, r.zdravB_zak, r.zdravB_poj,
         "B1", "B2"},
    };
    // The blocks stand 700 apart. The first ends at -720 - 120 - 2 * 150 = -1140, which leaves the
    // space down to -1420 for the note about a change of insurer; the second ends at -1840, above
    // the declaration at -1940.
    for (const Oddil& d : oddily) {
        s.BoxAt(o, 820, d.horni, 970, 60, kPojRam, true);
        // The caption ends a millimetre before its box, narrower or smaller where it must.
        const QString nazev = pojText(d.nazev);
        s.SetFont(FontDoMista(m_print, kPoj12Tucne, {nazev}, 770 - 10));
        s.TextLeftAt(o, 820 - 770, d.horni - 5, nazev);
        s.SetFont(kPoj8);
        s.TextLeftAt(o, 840, d.horni - 15, d.text, 970 - 60, 0);
        const struct
        {
            const char* stitek;
            const char* text;
            qint32 castka;
        } radky[] = {
            {d.radek1,
             "Úhrn vyměřovacích základů, z nichž bylo za zaměstnance odvedeno této\nzdravotní "
             "pojišťovně pojistné",
             d.zaklad},
            {d.radek2,
             "Úhrn pojistného odvedeného zaměstnavatelem za zaměstnance této\nzdravotní "
             "pojišťovně",
             d.pojistne},
        };
        int horni = d.horni - 120;
        for (const auto& radek : radky) {
            s.BoxAt(o, 50, horni, 1740, 150, kPojRam, false);
            // The two lines split the row into a label cell from 50 to 170, a text cell up to 1470
            // and an amount cell up to 1790, with the amount right-aligned 20 before the edge.
            s.LineAt(o, 50 + 120, horni, 0, 150, kPojRam);
            s.LineAt(o, 50 + 1420, horni, 0, 150, kPojRam);
            s.SetFont(kPoj10Tucne);
            s.TextCenterAt(o, 50 + 60, horni - 50, QString::fromLatin1(radek.stitek));
            DrawTextLinesLeft(s, o + QPoint(50 + 130, horni - 25), pojText(radek.text), kPoj10Tucne,
                              0, 50);
            s.SetFont(kPoj8);
            s.TextRightAt(o, 1790 - 20, horni - 60, FormatCastka(radek.castka));
            // The step equals the row height, so the second row's top border falls on the first
            // one's bottom border.
            horni -= 150;
        }
    }
    // The note and the declaration in the form's 9 points, narrower or smaller where a line
    // would run out of the body (its inner edge at 1960), the declaration's second line out of
    // the room before the year's box.
    const QString poznamka =
        pojText("Následující údaje vyplní zaměstnavatel v případě, že zaměstnanec změnil v "
                "kalendářním roce, za který potvrzení vydává,\nzdravotní pojišťovnu - pod "
                "písmenem B se uvede zdravotní pojišťovna, ke které se zaměstnanec v průběhu "
                "roku přihlásil.");
    // All lines of the note are passed for measuring, so the widest sets the font for the whole
    // note. The room is 1780, from the text's start at 180 to the inner edge at 1960.
    DrawTextLinesLeft(s, o + QPoint(50, -1240), poznamka,
                      FontDoMista(m_print, kPoj9, poznamka.split(u'\n'), 1960 - 180), 0, 35);
    // The year is that of the period's start. Its box spans 1260 to 1410, just before the closing
    // words at 1420.
    pojProhlaseni(m_print, s, o, -1940,
                  pojText("V souladu s ustanovením § 3, odst. 18 zákona č. 592/1992 Sb., ve znění "
                          "pozdějších předpisů, potvrzujeme, že vyměřovací\nzáklady a pojistné na "
                          "zdravotní pojištění zaplacené zaměstnancem za kalendářní rok"),
                  1260, Param().obdobiOd.GetRok(), pojText("činí výše uvedené částky."));

    // In page coordinates 180 is the body's 130 plus the indent of 50, which lines this box up
    // with the rows above. The captions go below the boxes and the values inside them.
    s.Box(180, -2670, 735, 60, kPojRam, true);
    pojNaStred(s, stranka, 180, 915, -2770, pojText("Datum:"), kPoj8);
    pojNaStred(s, stranka, 180, 915, -2685, GetDatumVytvoreni(), kPoj8);
    s.Box(1170, -2670, 735, 60, kPojRam, true);
    pojNaStred(s, stranka, 1170, 1905, -2770, pojText("Razítko a podpis"), kPoj8);
    pojNaStred(s, stranka, 1170, 1905, -2685, FormatZamestnavatel(false), kPoj8);
}

// ---- social insurance bases ----

CBoSestPotvrzSP::CBoSestPotvrzSP(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestPotvrzObdobi(druh, sestavy, param)
{
}

qint64 CBoSestPotvrzSP::GetZakladRoku(qint64 zaklad, int rok)
{
    const qint64 maximum = GetMaxVymerovaciZaklad(rok);
    // A maximum of 0 or less means no limit. With a maximum of 2,000,000 a base of 2,500,000 gives
    // 2,000,000 and one of 900,000 stays as it is.
    return maximum > 0 ? std::min(zaklad, maximum) : zaklad;
}

int CBoSestPotvrzSP::BuildPages()
{
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    if (!m_sestavy || !GetPriznak(1))
        return 0;
    // Tells whether the last page still has its lower half free. Five keys make three pages: the
    // first two carry two certificates each, the third one, with its second key left at zeros.
    bool druha = false;
    for (const std::array<qint32, 3>& k :
         CDBSestavyPotvrz(*m_sestavy).ListPotvrzStranky(true, Param().expInfo.m_hodnota)) {
        if (druha) {
            m_definice.GetStrana(m_definice.PocetStran() - 1).m_klic2 = {k[0], k[1], k[2]};
        } else {
            m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1,
                                 {k[0], k[1], k[2]}, {0, 0, 0}, 1);
        }
        druha = !druha;
    }
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestPotvrzSP::BuildStrana(CAoSestStrana& strana)
{
    // Cleared here and not in DrawPotvrzeni, which runs twice on a full sheet and would otherwise
    // erase the upper certificate while drawing the lower one.
    strana.ClearPrvky();
    const auto potvrzeni = [&](const CAoSestStrana::Klic& k, QPoint o) {
        CAoPotvrzHlav h;
        CAoPotvrzSPRadek r;
        if (m_sestavy) {
            CDBSestavyPotvrzeni(*m_sestavy)
                .ReadPotvrzHlav(kKodData, k[0], static_cast<quint16>(k[1]), &h);
            CDBSestavyPotvrz(*m_sestavy)
                .LoadPotvrzSP(k[0], static_cast<qint16>(k[1]), static_cast<qint16>(k[2]), r);
        }
        DrawPotvrzeni(strana, o, h, r);
    };
    // The origins are 1400 apart. The upper certificate's body ends at 30 - 1370 = -1340 and its
    // last footnote line starts at -1410, while the lower title box begins at -1370 - 100 = -1470.
    // A taller certificate would run into the one below.
    potvrzeni(strana.m_klic1, QPoint(0, 30));
    // A zero first number marks the lower half as empty, so the key of a real certificate must
    // start with a nonzero number.
    if (strana.m_klic2[0] != 0)
        potvrzeni(strana.m_klic2, QPoint(0, -1370));
}

void CBoSestPotvrzSP::DrawPotvrzeni(CAoSestStrana& s, QPoint o, const CAoPotvrzHlav& h,
                                    const CAoPotvrzSPRadek& r) const
{
    s.SetFont(kPoj9);
    s.BoxAt(o, 130, -100, 1850, 170, kPojRam, true);
    pojNaStred(s, o, 130, 1980, -100 - 20, pojText("POTVRZENÍ ZAMĚSTNAVATELE"), kPojTitul);
    pojNaStred(s, o, 130, 1980, -100 - 100,
               pojText("o úhrnu vyměřovacích základů ze zaměstnání, které zakládá účast na"),
               kPoj8Tucne);
    // The line breaks and # are markup that sets the asterisk in the small font, not a second line
    // of the heading. The asterisk refers to the first footnote, about striking out what does not
    // apply.
    DrawStyledText2At(s, o, 130 + 500, -100 - 130,
                      pojText("nemocenském a důchodovém pojištění  /  důchodovém pojištění "
                              "\n#*\n)"),
                      kPoj8Tucne, kPoj8Tucne, kPoj6Tucne, 0);
    s.BoxAt(o, 130, -290, 1850, 1080, kPojRam, true);
    // The body's top-left corner; since o moves with the half of the sheet, the positions taken
    // from t hold for both halves.
    const QPoint t = o + QPoint(130, -290);

    const CAoOrganAdresa* firma = GetZamestnavatel();
    pojPole(m_print, s, t, 210, 1790, -40, 60, pojText("Název:"), 160,
            firma ? firma->organizace.GetNazev() : QString());
    pojPole(m_print, s, t, 210, 1790, -120, 60, pojText("Sídlo:"), 160, pojSidlo(firma));
    pojPole(m_print, s, t, 210, 660, -200, 60, pojText("IČ:"), 160,
            firma ? firma->organizace.ico_kod : QString());
    // Here only the part at index 1 of the newline-separated cislo_prukaz is printed, as the
    // variable symbol, whereas the health certificate prints the whole field as the insured
    // person's number.
    pojPole(m_print, s, t, 1340, 1790, -200, 60, pojText("Variabilní symbol:"), 230,
            GetSubString(h.cislo_prukaz, 1, QLatin1Char('\n')));
    s.SetFont(kPoj12Tucne);
    s.TextLeftAt(t, 50, -290, pojText("Potvrzení se vydává pro:"));
    pojPole(m_print, s, t, 300, 870, -360, 60, pojText("Jméno a příjmení:"), 250, h.uplne_jmeno);
    pojPole(m_print, s, t, 1340, 1790, -360, 60, pojText("Rodné číslo:"), 160, h.rodne_cislo);
    QString pobyt = h.adresa_cast1;
    // The comma is added only between two filled parts, so an address with just the second part
    // does not begin with one.
    if (!h.adresa_cast2.isEmpty())
        pobyt += (pobyt.isEmpty() ? QString() : QStringLiteral(", ")) + h.adresa_cast2;
    pojPole(m_print, s, t, 300, 1790, -440, 60, pojText("Trvalý pobyt:"), 250, pobyt);
    // The empty caption makes pojPole skip the caption and draw just the box with its value, here
    // from the indent to the right edge.
    pojPole(m_print, s, t, 50, 1790, -520, 60, QString(), 0, r.soc_kod);

    s.BoxAt(t, 50, -600, 1740, 75, kPojRam, false);
    s.LineAt(t, 50 + 1420, -600, 0, 75, kPojRam);
    // The row's text with its mark ends before the amount's cell, narrower or smaller where it
    // must.
    const QString uhrn = pojText("Úhrn vyměřovacích základů, z nichž bylo za zaměstnance odvedeno "
                                 "pojistné \n#**\n)");
    // The markup characters are removed before measuring because they are not printed. The
    // asterisks are measured in the large font though drawn in 6 points, so the estimate errs on
    // the wide side. The room is 1375: from the text's start at 85 to 10 before the dividing line
    // at 1470.
    const quint16 pismoUhrnu = FontDoMista(
        m_print, kPoj10Tucne, {QString(uhrn).remove(u'\n').remove(u'#')}, 1420 - 35 - 10);
    DrawStyledText2At(s, t, 50 + 35, -600 - 25, uhrn, pismoUhrnu, pismoUhrnu, kPoj6, 0);
    const int rok = Param().obdobiOd.GetRok();
    s.SetFont(kPoj8);
    // The limit is applied only to the printed amount, as the second footnote explains; the row
    // that was read is not changed.
    s.TextRightAt(t, 1790 - 20, -600 - 25, FormatCastka(GetZakladRoku(r.soc_zak, rok)));

    pojProhlaseni(
        m_print, s, t, -770,
        pojText("V souladu s ustanovením § 15a, odst. 3 zákona č. 589/1992 Sb., ve znění "
                "pozdějších předpisů, potvrzujeme, že úhrn\nvyměřovacích základů zaměstnance na "
                "sociální pojištění za kalendářní rok"),
        1160, rok, pojText("činí výše uvedenou částku."));

    // From the body's bottom-left corner.
    const QPoint b = o + QPoint(130, -1370);
    // The corner is at -290 - 1080 = -1370 from the certificate's origin, so a positive y lies
    // inside the body, and the footnotes at -10, -40 and -70 fall below its frame. If the body's
    // height changes, this point has to follow.
    pojPole(m_print, s, b, 370, 780, 200, 60, pojText("Za zaměstnance vyřizuje:"), 320,
            FormatZamestnavatel(false));
    pojPole(m_print, s, b, 1340, 1790, 200, 60, pojText("Telefon:"), 120,
            FormatZamestnavatelTelefon());
    s.BoxAt(b, 50, 120, 735, 100, kPojRam, true);
    pojNaStred(s, b, 50, 785, 120 - 70, pojText("Datum"), kPoj8);
    pojNaStred(s, b, 50, 785, 120 - 25, GetDatumVytvoreni(), kPoj8);
    s.BoxAt(b, 1040, 120, 750, 100, kPojRam, true);
    pojNaStred(s, b, 1040, 1790, 120 - 70, pojText("Razítko a podpis"), kPoj8);

    // The footnotes in 8 points with their marks in 6, narrower or smaller where a line would
    // run out of the body.
    const QString poznamka1 = pojText(") Pokud úhrn vyměřovacích základů v kaledářním roce "
                                      "přesáhne maximální vyměřovací základ, uvede se maximální "
                                      "vyměřovací základ");
    const QString poznamka2 = pojText("pro daný kalendářní rok stanovený podle §15a, odst. 1 "
                                      "zákona č. 589/1992 Sb., ve znění pozdějších předpisů");
    // The two lines form one footnote and must look alike, so they take the smaller fit. The first
    // has 1765: it starts at 35 and leaves 30 for the asterisks, which are not in the measured
    // text. The second starts at 75 and has 1755.
    const quint16 pismoPoznamek =
        pismoMensi(FontDoMista(m_print, kPoj8, {poznamka1}, 1960 - 130 - 35 - 30),
                   FontDoMista(m_print, kPoj8, {poznamka2}, 1960 - 130 - 75));
    DrawStyledText2At(s, b, 35, -10, pojText("#*\n) Nehodící se škrtněte"), kPoj8, kPoj8, kPoj6, 0);
    DrawStyledText2At(s, b, 35, -40, pojText("#**\n") + poznamka1, pismoPoznamek, pismoPoznamek,
                      kPoj6, 0);
    s.SetFont(pismoPoznamek);
    // Indented to 75 so that the continuation stands clear of the marks at 35, one line step of 30
    // below the first line.
    s.TextLeftAt(b, 75, -70, poznamka2);
}

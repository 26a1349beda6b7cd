/*
 * Prints the monthly statement of social premium, one page per office, on one of three form
 * editions chosen by the report's period. BuildPages stores only the office id in the page key;
 * FillStrana later draws the form and then the values loaded by NacistUdaje and computed by
 * SpocitatCastky. For two editions, drawing the form also records its boxes in m_rect, and the
 * values are placed by those boxes, so the form has to be drawn first even when only values are
 * printed. Edition I/2009 keeps no boxes and repeats its coordinates in the value method.
 */
#include "reports/CBoSestPrehlSocp.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/CBoPlatbyKonfig.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/rules/PojistneZamestnavatele.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/SestavyCssz.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"

#include <QSize>
#include <QStringList>
#include <algorithm>

namespace {

// The code-list item of the office code printed when the office is not found.
constexpr quint16 kPsOkresNeznamy = 4608;
// The country item that prints as "CZ".
constexpr quint16 kPsStatCesko = 512;
// The wage-component code of the liability payment of the social premium.
constexpr quint16 kPsPlatbaSocPoj = 3100;
// The page origin of every layout, 0.1 mm.
constexpr int kPsOriginX = 15;
// Heights grow upwards, so places down the page have negative offsets from this origin.
constexpr int kPsOriginY = 20;
// Where a row's number and label stand, from the page origin.
constexpr int kPsCisloRadku = 80;
// The step between the lines of a value text.
constexpr int kPsRadek = 35;

// Value-box slots of the I/2010 edition.
enum PsSlot : int
{
    // The numbers are indexes into m_rect, not the line numbers printed on the form. An edition
    // fills only the slots it has boxes for: the discount and benefit slots, for example, are set
    // by III/2009 and not by I/2010.
    kPsObdobi = 0,
    kPsKodOssz = 1,
    kPsOssz = 2,
    kPsNazev = 3,
    kPsUlice = 4,
    kPsObec = 5,
    kPsPsc = 6,
    kPsIco = 7,
    kPsCisloDomu = 8,
    kPsStat = 9,
    kPsVarSymbol = 10,
    kPsPocet = 11,
    kPsZakladNemDuch = 12,
    kPsPojistneNemDuch = 13,
    kPsZakladDuch = 14,
    kPsPojistneDuch = 15,
    kPsPojistneCelkem = 16,
    kPsNahrady = 21,
    kPsPolovinaNahrad = 22,
    kPsPocetSleva = 17,
    kPsSleva = 18,
    kPsMimoradnaSleva = 19,
    kPsPoSlevach = 20,
    kPsNemocDny = 23,
    kPsNemocKc = 24,
    kPsOsetrovaniDny = 25,
    kPsOsetrovaniKc = 26,
    kPsMaterstviN = 27,
    kPsMaterstviKc = 28,
    kPsVyrovnaniN = 29,
    kPsVyrovnaniKc = 30,
    kPsDavkyCelkem = 31,
    kPsKUhrade = 32,
    kPsUcet = 33,
    kPsKontakt = 34,
    kPsDatum = 35,
    // Slot 35 holds the date box in I/2010 but the contact box in III/2009. That works because a
    // report draws the form and the values of one edition, chosen from the same period. Slot 36 is
    // the highest, so m_rect needs at least 37 elements.
    kPsKontakt2009 = 35,
    kPsDatum2009 = 36,
};

// Turns offsets from the page origin into page coordinates. With the origin at (15, 20), the
// offsets 50, -50, 550, -300 become left 65, top -30, right 565, bottom -280.
SestRect psRect(QPoint o, int left, int top, int right, int bottom)
{
    return SestRect{o.x() + left, o.y() + top, o.x() + right, o.y() + bottom};
}

// A rounded frame of a form section with its title 3 mm right of and 1.5 mm below the corner.
void psSekce(CAoSestStrana& s, QPoint o, int left, int top, int right, int bottom,
             const QString& titul)
{
    DrawSestCellOval(s, psRect(o, left, top, right, bottom), -1, 30, -15, titul, 0x410B, {}, 2, 0,
                     0);
}

// The corner is the top left one; dx moves it to the right to leave a margin before the text.
QPoint psRohBoxu(const SestRect& r, int dx = 0)
{
    return {r.left + dx, r.top};
}

int psSirka(const SestRect& r)
{
    return r.right - r.left;
}

// The top is the larger number, so this order gives a positive height.
int psVyska(const SestRect& r)
{
    return r.top - r.bottom;
}

// A non-zero dx moves the corner but not the width, so the text is centred that much further to
// the right.
void psHodnotaStred(CAoSestStrana& s, const SestRect& r, const QString& text, int font, int dx = 0)
{
    DrawTextLinesCentered(s, psRohBoxu(r, dx), QSize(psSirka(r), psVyska(r)), text, font, -15,
                          kPsRadek);
}

// Amounts end 25 before the right edge of the box, which lines them up in a column whatever their
// length.
void psHodnotaVpravo(CAoSestStrana& s, const SestRect& r, qint64 castka, int font)
{
    DrawTextLinesRight(s, QPoint(r.right - 25, r.top), FormatCastka(castka), font, -15, kPsRadek);
}

} // namespace

CBoSestPrehlSocp::CBoSestPrehlSocp(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    // Item 0 of lst_param is the date to print, as text; an empty text or "0" later counts as not
    // given. Item 1 of txt_param switches the list to all offices when it is 1, and a missing item
    // gives 0.
    m_datumVyplneni = GetSubString(param.lst_param, 0, QLatin1Char('\n'));
    m_vsechnySpravy = GetSubStringLong(param.txt_param, 1, QLatin1Char('\n'), 0) == 1;
}

// One source for the employee filter: the list of offices and the sums both take it from here, so
// the pages and the amounts on them follow the same choice.
qint32 CBoSestPrehlSocp::pracovnikFiltr() const
{
    return Param().expInfo.m_hodnota;
}

int CBoSestPrehlSocp::BuildPages()
{
    m_spravy.clear();
    if (m_sestavy)
        CDBSestavyPrehlSocp(*m_sestavy)
            .ListPrehlSocpSpravy(Param().kod_data, m_spravy, pracovnikFiltr(), m_vsechnySpravy);
    // The database gives the offices in no set order: the pages follow the office id.
    std::sort(m_spravy.begin(), m_spravy.end());
    // The office id in the first key is all that a page carries; NacistUdaje reads it back from
    // m_klic1[0] when the page is drawn. No offices means no pages.
    for (const qint32 sprava : m_spravy)
        m_definice.AddStrana(1, 0, {sprava, 0, 0}, {0, 0, 0}, 0);
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestPrehlSocp::DrawPage(CAoTiskInfo& info)
{
    NastavitPlochuCssz(info, Param());
    // The content is created only when the page is drawn, so the data is read from the database at
    // that moment and not in BuildPages.
    KreslitTiskStranu(info, [this](CAoSestStrana& strana) { FillStrana(strana); });
}

void CBoSestPrehlSocp::FillStrana(CAoSestStrana& strana)
{
    // A page can be drawn more than once; without clearing, the elements would pile up on it.
    strana.ClearPrvky();
    const QPoint origin(kPsOriginX, kPsOriginY);
    if (Druh() == kDruhFormular) {
        DrawFormular(strana, origin);
        DrawHodnoty(strana, origin);
    } else if (Druh() == kDruhHodnoty) {
        // The form lays out the value boxes; only the values are printed.
        CAoSestStrana pomocna;
        // The scratch page takes the lines and captions and is thrown away; what stays is m_rect.
        // The values go to the real page, whose key holds the office id. For I/2009 this step
        // records no boxes, as its values have fixed coordinates.
        DrawFormular(pomocna, origin);
        DrawHodnoty(strana, origin);
    }
}

// The year decides first: 2010 and later get I/2010. For earlier periods JeRok2009OdSrpna decides
// on the first day of the month, and what it turns down gets I/2009, the last resort.
CBoSestPrehlSocp::Vydani CBoSestPrehlSocp::GetVydani(const CAoObdobi& obdobi)
{
    if (obdobi.rok >= 2010)
        return Vydani::I2010;
    const CAoObdobi platne = CAoObdobi::InitFromDatum(InitDatum(obdobi.rok, obdobi.mesic, 1));
    if (JeRok2009OdSrpna(platne))
        return Vydani::III2009;
    return Vydani::I2009;
}

// Turns the summed columns into the amounts of the form, without touching the database. It gives
// several final differences side by side, and each edition prints the one that matches its own
// lines, so a change to one of them affects only the editions that use it.
CBoSestPrehlSocp::Castky CBoSestPrehlSocp::SpocitatCastky(const Soucty& s, const CAoObdobi& obdobi)
{
    Castky c;
    c.zakladNemDuch = s.zakladNemDuch;
    c.zakladDuch = s.zakladDuch;
    // Base x rate (per ten thousand) is in ten-thousandths of a crown: up to whole hundredths,
    // then up to whole crowns.
    const auto podilOrg = [](qint64 zaklad, qint32 sazba) {
        // The product is 64-bit because zaklad is. For example, a base of 10 001 with a rate of
        // 2500 gives 25 002 500, then 250 025 hundredths, and is rounded up to 2 501 crowns.
        return CeilKorunyInt64(CeilKorunyHal(zaklad * sazba) / 100);
    };
    // The organisation's share is computed from the total base, and the stored amounts of both
    // sides are added to it. The two discount corrections are in hundredths, so each is rounded up
    // to crowns on its own before it is added.
    c.pojistneNemDuch = podilOrg(s.zakladNemDuch, GetSazbaSocPojOrg(obdobi)) + s.nemDuchOrg +
                        s.nemDuchZam + CeilKoruny(static_cast<double>(s.opravaSlevy)) +
                        CeilKoruny(static_cast<double>(s.opravaMimSlevy));
    c.pojistneDuch = podilOrg(s.zakladDuch, GetSazbaDuchPojOrg(obdobi)) + s.duchOrg + s.duchZam;
    c.pojistneCelkem = c.pojistneNemDuch + c.pojistneDuch;
    c.nahradyMzdy = s.nahradyMzdy;
    // The wage compensation is in crowns, so it goes to hundredths before halving: 1 001 gives 50
    // 050 hundredths, rounded up to 501 crowns. Halving whole crowns in integers would lose the
    // half.
    c.polovinaNahrad = CeilKoruny(static_cast<double>(s.nahradyMzdy) * 100.0 / 2.0);
    // This difference leaves out discounts and benefits. I/2010 prints it as it is; I/2009 prints
    // it and then takes the benefits off for its last section.
    c.kUhrade = c.pojistneCelkem - c.polovinaNahrad;
    // The discounts are stored as negative hundredths and print as positive crowns.
    c.sleva = CeilKoruny(static_cast<double>(-s.sleva));
    c.mimoradnaSleva = CeilKoruny(static_cast<double>(-s.mimoradnaSleva));
    c.poSlevach = c.pojistneCelkem - c.sleva - c.mimoradnaSleva;
    c.davky = s.nemocKc + s.osetrovaniKc + s.materstviKc + s.vyrovnaniKc;
    // The amount due in III/2009. With a premium of 10 000, a discount of 124, no extraordinary
    // discount, half compensation of 501 and benefits of 2 000, poSlevach is 9 876 and this is 7
    // 375, while kUhrade stays 9 499. It goes below zero when the deductions exceed the premium.
    c.kUhradePoDavkach = c.poSlevach - c.polovinaNahrad - c.davky;
    return c;
}

// Collects the sums of one office into the input of SpocitatCastky. The full record goes back
// through p as well, since the counts of days and cases are printed but take no part in the
// calculation.
CBoSestPrehlSocp::Soucty CBoSestPrehlSocp::NacistSoucty(CDBSestavy& sestavy, quint16 kodData,
                                                        qint32 sprava, qint32 pracovnik,
                                                        PrehlSocpPojistne& p)
{
    Soucty soucty;
    // The query fills 32-bit variables; they are widened here so that multiplying by the rate
    // later is done in 64 bits.
    qint32 nem = 0;
    qint32 duch = 0;
    CDBSestavyPrehlSocp(sestavy).SumPrehlSocpPrijmy(kodData, sprava, pracovnik, true, nem, duch);
    soucty.zakladNemDuch = nem;
    soucty.zakladDuch = duch;
    CDBSestavyPrehlSocp(sestavy).SumPrehlSocpPojistne(kodData, sprava, pracovnik, true, p);
    soucty.nemDuchZam = p.nemppojPojistZam;
    soucty.nemDuchOrg = p.nemppojPojistOrg;
    soucty.duchZam = p.duchpojPojistZam;
    soucty.duchOrg = p.duchpojPojistOrg;
    soucty.opravaSlevy = p.nempmesOpravaSlv;
    soucty.opravaMimSlevy = p.nempmimOpravaSlv;
    soucty.nahradyMzdy = p.nahrmzdy;
    soucty.sleva = p.nempmesPojistSlv;
    soucty.mimoradnaSleva = p.nempmimPojistSlv;
    soucty.nemocKc = p.nemocKc;
    soucty.osetrovaniKc = p.osetrovaniKc;
    soucty.materstviKc = p.materstviKc;
    soucty.vyrovnaniKc = p.vyrovnaniKc;
    return soucty;
}

// Chooses by the same period as DrawHodnoty. If the two differed, values would be placed by boxes
// that the form on the page never set.
void CBoSestPrehlSocp::DrawFormular(CAoSestStrana& strana, QPoint origin)
{
    switch (GetVydani(Param().obdobiOd)) {
    case Vydani::I2010:
        DrawFormular2010(strana, origin);
        break;
    case Vydani::III2009:
        DrawFormular2009III(strana, origin);
        break;
    case Vydani::I2009:
        DrawFormular2009I(strana, origin);
        break;
    }
}

void CBoSestPrehlSocp::DrawHodnoty(CAoSestStrana& strana, QPoint origin)
{
    switch (GetVydani(Param().obdobiOd)) {
    case Vydani::I2010:
        DrawHodnoty2010(strana);
        break;
    case Vydani::III2009:
        DrawHodnoty2009III(strana);
        break;
    case Vydani::I2009:
        // The only edition whose values need the origin, because it computes its places itself and
        // does not take them from m_rect.
        DrawHodnoty2009I(strana, origin);
        break;
    }
}

// Draws a captioned box and remembers its rectangle under the slot, where GetRect finds it for the
// value. The box is given by its bottom edge, and m_vyskaBoxu sets the height, so changing the
// height moves the top edges and the bottoms stay on their lines. The at() call throws for a slot
// outside m_rect.
void CBoSestPrehlSocp::Pole(CAoSestStrana& s, QPoint o, int slot, int left, int right, int bottom,
                            int kind, const QString& popis, int font)
{
    m_rect.at(static_cast<std::size_t>(slot)) =
        DrawPole(s, o, left, bottom, right - left, m_vyskaBoxu, kind, popis, font, 0, 0);
}

// Like Pole, but for a numbered row with an amount: the number and text stand at kPsCisloRadku
// from the origin, far left of the box. A second box in the same row passes an empty number and
// text, so that the label is not printed twice.
void CBoSestPrehlSocp::RadekKc(CAoSestStrana& s, QPoint o, int slot, int left, int right,
                               int bottom, const QString& cislo, const QString& text,
                               const QString& popis, int font)
{
    m_rect.at(static_cast<std::size_t>(slot)) =
        DrawPoleKc(s, o, left, bottom, right - left, m_vyskaBoxu, -3, kPsCisloRadku, cislo, text,
                   popis, font, 0, 0);
}

// The counterpart of RadekKc for boxes that hold text or a count, such as the account, the contact
// and the date. It goes through DrawPolePopis but records the box in the same way.
void CBoSestPrehlSocp::Radek(CAoSestStrana& s, QPoint o, int slot, int left, int right, int bottom,
                             const QString& cislo, const QString& text, const QString& popis,
                             int font)
{
    m_rect.at(static_cast<std::size_t>(slot)) =
        DrawPolePopis(s, o, left, bottom, right - left, m_vyskaBoxu, -3, kPsCisloRadku, cislo, text,
                      popis, font, 0, 0);
}

// Shared by I/2010 and III/2009, which place the same boxes at different heights. The array gives
// the bottom edges of the three rows from the top down, -745, -850 and -955 in I/2010; the
// horizontal places are the same in both.
void CBoSestPrehlSocp::DrawFormularZamestnavatel(CAoSestStrana& s, QPoint o,
                                                 const std::array<int, 3>& radky)
{
    Pole(s, o, kPsNazev, 80, 1120, radky[0], -1, QStringLiteral("Název"), 0x4009);
    Pole(s, o, kPsUlice, 80, 1120, radky[1], -1, QStringLiteral("Ulice"), 0x4009);
    Pole(s, o, kPsObec, 80, 830, radky[2], -1, QStringLiteral("Obec"), 0x4009);
    Pole(s, o, kPsPsc, 905, 1115, radky[2], -3, QStringLiteral("PSČ"), 0x4009);
    Pole(s, o, kPsIco, 1190, 1470, radky[0], -3, QStringLiteral("IČ"), 0x4009);
    Pole(s, o, kPsCisloDomu, 1190, 1470, radky[1], -3, QStringLiteral("Číslo domu"), 0x4009);
    Pole(s, o, kPsStat, 1190, 1470, radky[2], -3, QStringLiteral("Stát"), 0x4009);
    Pole(s, o, kPsVarSymbol, 1550, 1925, radky[0], -3, QStringLiteral("Variabilní symbol"), 0x4109);
    Pole(s, o, kPsPocet, 1650, 1840, radky[2], -3, QStringLiteral("Počet zaměstnanců"), 0x4009);
}

void CBoSestPrehlSocp::DrawFormularPojistne(CAoSestStrana& s, QPoint o, const QString& prispevek,
                                            const std::array<int, 3>& radky)
{
    RadekKc(s, o, kPsZakladNemDuch, 1060, 1390, radky[0], QStringLiteral("1."),
            QStringLiteral("Pojistné na nemocenské a důchodové pojištění\na ") + prispevek +
                QStringLiteral(" na státní politiku zaměstnanosti"),
            QStringLiteral("Úhrn vyměřovacích základů"), 0x4009);
    RadekKc(s, o, kPsPojistneNemDuch, 1540, 1870, radky[0], QString(), QString(),
            QStringLiteral("Úhrn pojistného"), 0x4009);
    RadekKc(s, o, kPsZakladDuch, 1060, 1390, radky[1], QStringLiteral("2."),
            QStringLiteral("Pojistné pouze na důchodové pojištění"),
            QStringLiteral("Úhrn vyměřovacích základů"), 0x4009);
    RadekKc(s, o, kPsPojistneDuch, 1540, 1870, radky[1], QString(), QString(),
            QStringLiteral("Úhrn pojistného"), 0x4009);
    RadekKc(s, o, kPsPojistneCelkem, 1540, 1870, radky[2], QStringLiteral("3."),
            QStringLiteral("Pojistné celkem"), QString(), 0x4109);
}

void CBoSestPrehlSocp::DrawFormularPolovina(CAoSestStrana& s, QPoint o, int dole, int font)
{
    // "1/2" in the smaller face goes before the caption "náhrad mzdy" under the box.
    s.SetFont(0x4007);
    // The caption below starts with four spaces to leave room for this text, so the two have to be
    // moved together. The font is set back afterwards; the font parameter affects only the box.
    s.TextLeft(o.x() + 1590, o.y() + dole - 5, QStringLiteral("1/2"));
    s.SetFont(0x4009);
    RadekKc(s, o, kPsPolovinaNahrad, 1540, 1870, dole, QString(), QString(),
            QStringLiteral("    náhrad mzdy"), font);
}

// The two editions word the condition differently, because III/2009 also deducts discounts and
// benefits; the explanatory note is the same and keeps its distance of 70 from the box bottom.
void CBoSestPrehlSocp::DrawFormularUcet(CAoSestStrana& s, QPoint o, int dole,
                                        const QString& podminka)
{
    Radek(s, o, kPsUcet, 1480, 1920, dole, QString(), podminka, QString(), 0x4009);
    s.SetFont(0x4009);
    s.TextLeft(o.x() + 130, o.y() + dole + 70,
               QStringLiteral("předčíslí – číslo účtu/kód banky nebo IBAN = číslo účtu, na který "
                              "má být zaslán rozdíl k úhradě,"));
}

// Lays out edition I/2010 from the top down. Each box is given by its bottom edge and has to stay
// inside the frame drawn for its section, so moving a section means changing both. The values need
// no change, as they follow the recorded boxes.
void CBoSestPrehlSocp::DrawFormular2010(CAoSestStrana& s, QPoint o)
{
    s.SetFont(0x4009);
    DrawSestCell(s, psRect(o, 50, -50, 550, -300), -3, 0, -110, QStringLiteral("Evidenční štítek"),
                 0x4008, {}, 1001, 0, 0, false);
    DrawSestCellOval(s, psRect(o, 600, -50, 1960, -400), -3, 0, -30,
                     QStringLiteral("Přehled o výši pojistného"), 0x4110, {}, 2, 0, 0);
    Pole(s, o, kPsObdobi, 1030, 1520, -210, -3, QStringLiteral("za období (kal. měsíc)"), 0x4009);
    Pole(s, o, kPsKodOssz, 625, 885, -350, -3, QStringLiteral("Kód OSSZ"), 0x4009);
    Pole(s, o, kPsOssz, 975, 1925, -350, -3, QStringLiteral("Místně příslušná OSSZ (ÚP PSSZ)"),
         0x4009);

    psSekce(s, o, 50, -440, 1960, -570, QStringLiteral("Záznamy OSSZ"));
    // Labelled fields: the label before the field, 1.5 mm below its centring offset.
    DrawPoleOffset(s, o, 390, -545, 430, m_vyskaBoxu, -1, 80 - 390,
                   QStringLiteral("Přehled zaúčtován dne"), 0x4009, 15);
    DrawPoleOffset(s, o, 1340, -545, 430, m_vyskaBoxu, -1, 1060 - 1340,
                   QStringLiteral("Přehled doručen dne"), 0x4009, 15);

    psSekce(s, o, 50, -615, 1960, -1015, QStringLiteral("A. IDENTIFIKACE ZAMĚSTNAVATELE"));
    DrawFormularZamestnavatel(s, o, {-745, -850, -955});

    psSekce(s, o, 50, -1050, 1960, -1450,
            QStringLiteral("B. POJISTNÉ ODVÁDĚNÉ ZA ZAMĚSTNANCE A ZA ZAMĚSTNAVATELE"));
    DrawFormularPojistne(s, o, QStringLiteral("příspěvek"), {-1190, -1310, -1420});

    psSekce(s, o, 50, -1500, 1960, -1680, QStringLiteral("C. ODEČTY OD POJISTNÉHO"));
    RadekKc(s, o, kPsNahrady, 1060, 1390, -1630, QStringLiteral("4."),
            QStringLiteral("Náhrady mzdy"), QStringLiteral("Úhrn zúčtovaných náhrad mzdy"), 0x4009);
    DrawFormularPolovina(s, o, -1630, 0x4009);

    psSekce(s, o, 50, -1730, 1960, -1870, QStringLiteral("D. POJISTNÉ K ÚHRADĚ"));
    // Drawn directly and not through RadekKc, because this label needs a second font and an offset
    // of -17 in place of -3. The slot is still set here, otherwise the amount due would have no
    // box to go to.
    m_rect[kPsKUhrade] = DrawPoleKc(
        s, o, 1540, -1840, 330, m_vyskaBoxu, -17, kPsCisloRadku, QStringLiteral("5."),
        QStringLiteral("Rozdíl mezi pojistným celkem a \n@1/2 \nzúčtovaných náhrad mzdy (ř. 3 - "
                       "ř. 4)"),
        QString(), 0x4109, 0x4107, 0);

    psSekce(s, o, 50, -1910, 1960, -2080, QStringLiteral("E. BANKOVNÍ SPOJENÍ"));
    DrawFormularUcet(s, o, -2050,
                     QStringLiteral("je-li úhrn odečtu z řádky 4 vyšší než pojistné celkem z "
                                    "řádky 3"));

    psSekce(s, o, 50, -2120, 1960, -2290,
            QStringLiteral("F. KONTAKTNÍ PRACOVNÍK (tel. číslo, e-mail)"));
    Radek(s, o, kPsKontakt, 65, 1945, -2260, QString(), QString(), QString(), 0x4009);
    psSekce(s, o, 50, -2330, 1960, -2650, QStringLiteral("G. DATUM VYPLNĚNÍ, PODPISY A RAZÍTKA"));
    Radek(s, o, kPsDatum, 65, 1945, -2490, QString(), QString(), QString(), 0x4009);

    s.SetFont(0x4006);
    s.TextRight(o.x() + 1960, o.y() - 2770, QStringLiteral("ČSSZ  –  89  542  6"));
    s.TextRight(o.x() + 1960, o.y() - 2800, QStringLiteral("I/2010"));
    DrawSestCell(s, psRect(o, 50, -2680, 390, -2820), -3, 0, -100,
                 QStringLiteral("6  4  8  6  2  3  6  1  4  0"), 0x4108, {}, 2, 0, 0, false);
}

// All that one page prints about its office, loaded in a single step before drawing starts. It
// keeps both the raw sums and the computed amounts: the editions from 2009 take counts of days
// from soucty, and I/2009 computes its amounts again from it.
struct CBoSestPrehlSocp::Udaje
{
    QString kodOssz;
    QString nazevOssz;
    QString nazev;
    QString ico;
    QString ulice;
    QString cisloDomu;
    QString obec;
    QString psc;
    QString stat;
    QString varSymbol;
    qint32 pocet = 0;
    qint32 pocetSleva = 0;
    PrehlSocpPojistne soucty;
    Castky castky;
    QString ucet;
    QString datum;
};

// Gathers the data for the office in the page key. Each source may be absent, and its fields then
// stay empty or zero, so the form can still be printed with blank boxes when there is no database
// or no heading organisation.
CBoSestPrehlSocp::Udaje CBoSestPrehlSocp::NacistUdaje(const CAoSestStrana& strana)
{
    Udaje u;
    const qint32 sprava = strana.m_klic1[0];
    const qint32 pracovnik = pracovnikFiltr();
    const quint16 kodData = Param().kod_data;
    CDaoZulpasDataFirma* data = m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    const qint32 firma = m_sestavy ? m_sestavy->GetFirmaId() : 0;

    // The office: its place (or its address's municipality) and the code of its district.
    CAoOrganizace ossz;
    // Set before the load, so that the lookup below still has a code to work with if the load
    // leaves okres as it is.
    qint16 okres = static_cast<qint16>(kPsOkresNeznamy);
    if (data) {
        data->LoadOrganizace(firma, sprava, &ossz, &okres);
        u.kodOssz = data->GetUzivCiselnikZkratka(firma, static_cast<quint16>(okres));
        u.nazevOssz = ossz.misto;
        if (u.nazevOssz.isEmpty())
            u.nazevOssz = data->LoadAdresaOrg(firma, sprava).FormatObec();
    }

    if (const CAoOrganAdresa* zam = m_sestavy ? m_sestavy->GetHlavickaOrganizace() : nullptr) {
        u.nazev = zam->organizace.GetNazev();
        u.ico = zam->organizace.ico_kod;
        u.ulice = zam->adresa.FormatUlice();
        u.cisloDomu = zam->adresa.FormatCisloDomu();
        u.obec = zam->adresa.FormatObec();
        u.psc = zam->adresa.GetPsc();
        // The home country has a fixed text and needs no database; other countries take their
        // short code from the code list, or stay blank without data.
        u.stat =
            zam->adresa.stat_kod == kPsStatCesko
                ? QStringLiteral("CZ")
                : (data ? data->GetUzivCiselnikZkratka(firma, zam->adresa.stat_kod) : QString());
    }

    // The symbol kept with the bank connection is taken first and then replaced by ossz.dic when
    // that is filled in, so the order of the two steps decides which one wins. This relies on ossz
    // loaded above. Office 0 gets no symbol.
    if (sprava != 0 && m_sestavy) {
        if (const CAoBankSpojeni* spoj = m_sestavy->FindBankSpojeni(sprava))
            u.varSymbol = spoj->varsymb;
        if (!ossz.dic.isEmpty())
            u.varSymbol = ossz.dic;
    }

    Soucty soucty;
    if (m_sestavy) {
        CDBSestavyPrehlSocp(*m_sestavy)
            .CountPrehlSocp(kodData, sprava, true, true, true, false, false, true, u.pocet, true);
        CDBSestavyPrehlSocp(*m_sestavy)
            .CountPrehlSocp(kodData, sprava, true, true, true, true, true, false, u.pocetSleva);
        soucty = NacistSoucty(*m_sestavy, kodData, sprava, pracovnik, u.soucty);
    }
    // The rates follow the report's own period, so a reprint gives the figures of its month.
    u.castky = SpocitatCastky(soucty, Param().obdobiOd);

    if (m_sestavy) {
        const CAoBankSpojeni* spoj = m_sestavy->GetVychoziSpojeni();
        // The default connection is the fallback for the payment settings. If its id is 7 and the
        // settings return 12, connection 12 is printed; if they return 0, spoj still points to the
        // default. The account stays empty when the chosen connection is not found.
        const qint32 vychozi = spoj ? spoj->bspoj_id : 0;
        const qint32 id = CDBSestavyPlatby(*m_sestavy)
                              .GetPlatbyKonfig()
                              .GetBankSpojFirmy(kPsPlatbaSocPoj, vychozi);
        if (id != 0)
            spoj = m_sestavy->GetBankSpojeni(id);
        if (spoj)
            u.ucet = spoj->FormatCisloUctu();
    }
    // Without a given date the form carries the day the report was created. The text "0" has to be
    // tested too, as it also stands for no date.
    u.datum = (m_datumVyplneni.isEmpty() || m_datumVyplneni == QLatin1String("0"))
                  ? GetDatumVytvoreni()
                  : m_datumVyplneni;
    return u;
}

void CBoSestPrehlSocp::DrawHodnotyHlavicky(CAoSestStrana& s, const Udaje& u)
{
    s.SetFont(0x0009);
    const auto r = [this](int slot) -> const SestRect& { return GetRect(slot); };
    psHodnotaStred(s, r(kPsObdobi), Param().obdobiOd.Format(), 0x0108);
    psHodnotaStred(s, r(kPsKodOssz), u.kodOssz, 0x0008, 20);
    psHodnotaStred(s, r(kPsOssz), u.nazevOssz, 0x0008);
    // The name gets the width and height of its box to keep a long one inside. The width is
    // reduced by the same 20 the text is shifted by, or the last characters could pass the right
    // edge.
    DrawTextLinesLeft(s, psRohBoxu(r(kPsNazev), 20), u.nazev, 0x0008, -15, kPsRadek,
                      psSirka(r(kPsNazev)) - 20, psVyska(r(kPsNazev)));
    psHodnotaStred(s, r(kPsIco), u.ico, 0x0008);
    psHodnotaStred(s, r(kPsVarSymbol), u.varSymbol, 0x0108);
    DrawTextLinesLeft(s, psRohBoxu(r(kPsUlice), 20), u.ulice, 0x0008, -15, kPsRadek);
    psHodnotaStred(s, r(kPsCisloDomu), u.cisloDomu, 0x0008);
    DrawTextLinesLeft(s, psRohBoxu(r(kPsObec), 20), u.obec, 0x0008, -15, kPsRadek);
    psHodnotaStred(s, r(kPsPsc), u.psc, 0x0008);
    psHodnotaStred(s, r(kPsStat), u.stat, 0x0008);
    psHodnotaStred(s, r(kPsPocet), QString::number(u.pocet), 0x0008);
    const Castky& c = u.castky;
    psHodnotaVpravo(s, r(kPsZakladNemDuch), c.zakladNemDuch, 0x0008);
    psHodnotaVpravo(s, r(kPsPojistneNemDuch), c.pojistneNemDuch, 0x0008);
    psHodnotaVpravo(s, r(kPsZakladDuch), c.zakladDuch, 0x0008);
    psHodnotaVpravo(s, r(kPsPojistneDuch), c.pojistneDuch, 0x0008);
    psHodnotaVpravo(s, r(kPsPojistneCelkem), c.pojistneCelkem, 0x0008);
}

void CBoSestPrehlSocp::DrawHodnoty2010(CAoSestStrana& s)
{
    const Udaje u = NacistUdaje(s);
    DrawHodnotyHlavicky(s, u);
    const auto r = [this](int slot) -> const SestRect& { return GetRect(slot); };
    const Castky& c = u.castky;
    psHodnotaVpravo(s, r(kPsNahrady), c.nahradyMzdy, 0x0008);
    psHodnotaVpravo(s, r(kPsPolovinaNahrad), c.polovinaNahrad, 0x0008);
    // The forms share this slot but not the amount: this edition has no lines for discounts or
    // benefits, so it takes kUhrade and not kUhradePoDavkach.
    psHodnotaVpravo(s, r(kPsKUhrade), c.kUhrade, 0x0108);
    psHodnotaStred(s, r(kPsUcet), u.ucet, 0x0008);
    QString kontakt, telefon, email;
    // All three texts are filled by the call, but only kontakt is printed, in a box that spans
    // nearly the whole page.
    FormatKontaktEmail(kontakt, telefon, email, true, true);
    DrawTextLinesLeft(s, psRohBoxu(r(kPsKontakt), 60), kontakt, 0x0008, -15, kPsRadek,
                      psSirka(r(kPsKontakt)));
    DrawTextLinesLeft(s, psRohBoxu(r(kPsDatum), 60), u.datum, 0x0008, -15, kPsRadek,
                      psSirka(r(kPsDatum)));
}

// Prints the extra lines of III/2009 after the shared ones. Counts come straight from the summed
// record, amounts from the record or from SpocitatCastky, and each benefit is a pair of a centred
// count and an amount aligned to the right.
void CBoSestPrehlSocp::DrawHodnoty2009III(CAoSestStrana& s)
{
    const Udaje u = NacistUdaje(s);
    DrawHodnotyHlavicky(s, u);
    const auto r = [this](int slot) -> const SestRect& { return GetRect(slot); };
    const Castky& c = u.castky;
    const PrehlSocpPojistne& p = u.soucty;
    psHodnotaStred(s, r(kPsPocetSleva), QString::number(u.pocetSleva), 0x0008);
    psHodnotaVpravo(s, r(kPsSleva), c.sleva, 0x0008);
    psHodnotaVpravo(s, r(kPsMimoradnaSleva), c.mimoradnaSleva, 0x0008);
    psHodnotaVpravo(s, r(kPsPoSlevach), c.poSlevach, 0x0108);
    psHodnotaVpravo(s, r(kPsNahrady), c.nahradyMzdy, 0x0008);
    psHodnotaVpravo(s, r(kPsPolovinaNahrad), c.polovinaNahrad, 0x0008);
    psHodnotaStred(s, r(kPsNemocDny), QString::number(p.nemocDny), 0x0008);
    psHodnotaVpravo(s, r(kPsNemocKc), p.nemocKc, 0x0008);
    psHodnotaStred(s, r(kPsOsetrovaniDny), QString::number(p.osetrovaniDny), 0x0008);
    psHodnotaVpravo(s, r(kPsOsetrovaniKc), p.osetrovaniKc, 0x0008);
    psHodnotaStred(s, r(kPsMaterstviN), QString::number(p.materstviN), 0x0008);
    psHodnotaVpravo(s, r(kPsMaterstviKc), p.materstviKc, 0x0008);
    psHodnotaStred(s, r(kPsVyrovnaniN), QString::number(p.vyrovnaniN), 0x0008);
    psHodnotaVpravo(s, r(kPsVyrovnaniKc), p.vyrovnaniKc, 0x0008);
    psHodnotaVpravo(s, r(kPsDavkyCelkem), c.davky, 0x0108);
    psHodnotaVpravo(s, r(kPsKUhrade), c.kUhradePoDavkach, 0x0108);
    psHodnotaStred(s, r(kPsUcet), u.ucet, 0x0008);
    // Only the contact's name fits the narrow box of this edition.
    QString kontakt, telefon;
    FormatKontakt(kontakt, telefon, false);
    psHodnotaStred(s, r(kPsKontakt2009), kontakt, 0x0008, 20);
    DrawTextLinesLeft(s, psRohBoxu(r(kPsDatum2009), 60), u.datum, 0x0008, -15, kPsRadek,
                      psSirka(r(kPsDatum2009)));
}

// Lays out edition III/2009, which has more lines on the same page height than I/2010 and so packs
// its rows closer. The shared blocks get their own heights here, and the boxes for discounts and
// benefits are added.
void CBoSestPrehlSocp::DrawFormular2009III(CAoSestStrana& s, QPoint o)
{
    s.SetFont(0x4009);
    DrawSestCell(s, psRect(o, 50, -50, 550, -300), -3, 0, -110, QStringLiteral("Evidenční štítek"),
                 0x4008, {}, 1001, 0, 0, false);
    DrawSestCellOval(s, psRect(o, 600, -50, 1960, -365), -3, 0, -30,
                     QStringLiteral("Přehled o výši pojistného a vyplacených dávkách"), 0x4110, {},
                     2, 0, 0);
    Pole(s, o, kPsObdobi, 1030, 1520, -205, -3, QStringLiteral("za období (kal. měsíc)"), 0x4009);
    Pole(s, o, kPsKodOssz, 625, 885, -305, -3, QStringLiteral("Kód OSSZ"), 0x4009);
    Pole(s, o, kPsOssz, 975, 1925, -305, -3, QStringLiteral("Místně příslušná OSSZ (ÚP PSSZ)"),
         0x4009);

    psSekce(s, o, 50, -400, 1960, -765, QStringLiteral("A. IDENTIFIKACE ZAMĚSTNAVATELE"));
    DrawFormularZamestnavatel(s, o, {-515, -610, -705});

    psSekce(s, o, 50, -800, 1960, -1400,
            QStringLiteral("B. POJISTNÉ ODVÁDĚNÉ ZA ZAMĚSTNANCE A ZA ZAMĚSTNAVATELE"));
    DrawFormularPojistne(s, o, QStringLiteral("příspěvku"), {-920, -1020, -1110});
    Radek(s, o, kPsPocetSleva, 1060, 1390, -1180, QStringLiteral("4."),
          QStringLiteral("Úhrn slev na pojistném podle § 21a zákona"),
          QStringLiteral("Počet zaměstnanců"), 0x4009);
    RadekKc(s, o, kPsSleva, 1540, 1870, -1180, QString(), QString(), QStringLiteral("Výše slevy"),
            0x4009);
    RadekKc(s, o, kPsMimoradnaSleva, 1540, 1870, -1270, QStringLiteral("5."),
            QStringLiteral("Mimořádná sleva na pojistném"), QString(), 0x4009);
    RadekKc(s, o, kPsPoSlevach, 1540, 1870, -1335, QStringLiteral("6."),
            QStringLiteral("Rozdíl mezi pojistným celkem a slevami na pojistném"), QString(),
            0x4109);
    s.SetFont(0x4009);
    s.TextLeft(o.x() + 110, o.y() - 1345, QStringLiteral("(řádka 6 = řádka 3 mínus řádky 4 a 5)"));

    psSekce(s, o, 50, -1460, 1960, -1620, QStringLiteral("C. NÁHRADY MZDY"));
    RadekKc(s, o, kPsNahrady, 1060, 1390, -1570, QStringLiteral("7."),
            QStringLiteral("Náhrada mzdy za dobu dočasné pracovní neschopnosti"),
            QStringLiteral("Úhrn zúčtovaných náhrad mzdy"), 0x4109);
    DrawFormularPolovina(s, o, -1570, 0x4109);

    psSekce(s, o, 50, -1670, 1960, -2220, QStringLiteral("D. VYPLACENÉ DÁVKY"));
    // One entry per benefit row, pairing the slot of the count with the slot of the amount. Both
    // boxes of a row share one bottom edge, and the rows are 95 apart. A swapped slot would print
    // a value in another benefit's row without any error.
    struct Davka
    {
        int slotPocet;
        int slotCastka;
        int dole;
        const char* cislo;
        const char* text;
        const char* pocet;
    };
    static const Davka davky[] = {
        {kPsNemocDny, kPsNemocKc, -1780, "8.", "Nemocenské", "Počet proplac. dnů"},
        {kPsOsetrovaniDny, kPsOsetrovaniKc, -1875, "9.", "Ošetřovné", "Počet proplac. dnů"},
        {kPsMaterstviN, kPsMaterstviKc, -1970, "10.", "Peněžitá pomoc v mateřství",
         "Počet proplac. případů"},
        {kPsVyrovnaniN, kPsVyrovnaniKc, -2065, "11.",
         "Vyrovnávací příspěvek v těhotenství a mateřství", "Počet proplac. případů"},
    };
    for (const Davka& d : davky) {
        RadekKc(s, o, d.slotPocet, 1060, 1390, d.dole, QString::fromUtf8(d.cislo),
                QString::fromUtf8(d.text), QString::fromUtf8(d.pocet), 0x4009);
        RadekKc(s, o, d.slotCastka, 1540, 1870, d.dole, QString(), QString(),
                QStringLiteral("Vyplacená částka"), 0x4009);
    }
    RadekKc(s, o, kPsDavkyCelkem, 1540, 1870, -2160, QStringLiteral("12."),
            QStringLiteral("Celkem"), QStringLiteral("Úhrn vyplac. dávek"), 0x4109);

    psSekce(s, o, 50, -2260, 1960, -2420, QStringLiteral("E. POJISTNÉ K ÚHRADĚ"));
    RadekKc(s, o, kPsKUhrade, 1540, 1870, -2355, QStringLiteral("13."),
            QStringLiteral("Rozdíl mezi pojistným celkem, slevami na pojistném,"), QString(),
            0x4109);
    DrawStyledText2At(s, o, 130, -2365,
                      QStringLiteral("1/2\n@ zúčtovaných náhrad mzdy a vyplacenými dávkami \n#"
                                     "(řádka 13 = řádka 6 mínus řádky 7 a 12)"),
                      0x4107, 0x4109, 0x0009, 0);

    psSekce(s, o, 50, -2460, 1960, -2610, QStringLiteral("F. BANKOVNÍ SPOJENÍ"));
    DrawFormularUcet(s, o, -2585,
                     QStringLiteral("je-li úhrn odečitatelných položek z řádek 4, 5, 7 a 12 vyšší "
                                    "než pojistné celkem z řádky 3"));

    psSekce(s, o, 430, -2640, 940, -2820, QStringLiteral("G. KONTAKTNÍ PRACOVNÍK"));
    // The contact shares its strip with the date, which leaves a box only 480 wide, against 1880
    // in I/2010.
    Radek(s, o, kPsKontakt2009, 445, 925, -2800, QString(), QString(), QString(), 0x4009);
    psSekce(s, o, 980, -2640, 1960, -2820, QStringLiteral("H. DATUM VYPLNĚNÍ, PODPIS A RAZÍTKO"));
    Radek(s, o, kPsDatum2009, 995, 1945, -2800, QString(), QString(), QString(), 0x4009);

    s.SetFont(0x4008);
    s.TextRight(o.x() + 1830, o.y() - 2830, QStringLiteral("ČSSZ  –  89  542  5"));
    s.TextRight(o.x() + 1960, o.y() - 2830, QStringLiteral("III/2009"));
    DrawSestCell(s, psRect(o, 50, -2680, 390, -2820), -3, 0, -100,
                 QStringLiteral("5  0  7  6  3  1  5  5  6  8"), 0x4108, {}, 2, 0, 0, false);
}

namespace {

// Fonts of edition I/2009: 8 pt, 8 pt bold, 11 pt bold (the unit "Kč"), 14 pt bold (the title).
constexpr int kPs9Hodnota = 8;
constexpr int kPs9Tucne = 264;
constexpr int kPs9Kc = 267;
constexpr int kPs9Titul = 270;
// Built like the three fonts above: 262 is 256 + 6, so size 6 in bold.
constexpr int kPs9Popis = 262;
// 4102 is 4096 + 6: size 6 again, but with another style bit in place of the bold one.
constexpr int kPs9Kurziva = 4102;

// Sections run across the full width of 1975 and touch: the bottom passed for one is the top of
// the next, as with -770 and -1265. Moving one edge means changing two calls.
void ps9Sekce(CAoSestStrana& s, QPoint o, int top, int bottom, const QString& titul)
{
    DrawTitledField(s, psRect(o, 0, top, 1975, bottom), 35, titul, kPs9Tucne, 1, 200);
}

// Leaves its font set on the page, so text drawn directly afterwards would use it; the helpers
// here each name their own font.
void ps9Text(CAoSestStrana& s, QPoint o, int x, int y, const QString& text, int font)
{
    s.SetFont(font);
    s.TextLeft(o.x() + x, o.y() + y, text);
}

// A value centred over its box (left to right) 1.5 mm below the box's top, clipped to it.
void ps9Stred(CAoSestStrana& s, QPoint o, int left, int top, int right, const QString& text,
              int font = kPs9Hodnota)
{
    // The height goes into the offset and not into the corner, so top is the same number the form
    // uses for the box: for -335 the text starts at -350.
    DrawTextLinesCentered(s, QPoint(o.x() + left, o.y()), QSize(right - left, 0), text, font,
                          top - 15, 35);
}

// Unlike ps9Stred this takes the height of the text itself, so callers subtract the 15 themselves:
// the box at -420 has its text at -435. The default zeros pass no width or height.
void ps9Vlevo(CAoSestStrana& s, QPoint o, int x, int y, const QString& text, int sirka = 0,
              int vyska = 0)
{
    DrawTextLinesLeft(s, QPoint(o.x() + x, o.y()), text, kPs9Hodnota, y, 35, sirka, vyska);
}

} // namespace

// Lays out edition I/2009 with boxes that are not recorded in m_rect. DrawHodnoty2009I repeats the
// same coordinates as numbers, so a box moved here has to be moved there too, or its value will be
// printed outside it.
void CBoSestPrehlSocp::DrawFormular2009I(CAoSestStrana& s, QPoint o)
{
    s.SetFont(9);
    // Adds the origin and the caption offset common to all boxes of this edition, so the calls
    // below use the same plain offsets as the value method.
    const auto box = [&](int left, int top, int right, int bottom, const QString& popis,
                         bool naStred, int dx, int styl) {
        DrawBoxCssz(s, psRect(o, left, top, right, bottom), popis, naStred, dx, m_odsazeniPopisu,
                    styl);
    };
    // An amount box with the unit behind it, 1.2 mm below its top.
    const auto kc = [&](int left, int top, int right, const QString& popis, int mezera) {
        box(left, top, right, top - m_vyskaBoxu, popis, true, 0, 2);
        ps9Text(s, o, right + mezera, top - 12, QStringLiteral("Kč"), kPs9Kc);
    };

    ps9Text(s, o, 470, -1, QStringLiteral("Přehled o výši pojistného a vyplacených dávkách"),
            kPs9Titul);
    DrawNastaveniPsacihoStroje(s, psRect(o, 15, 0, 400, -60), psRect(o, 15, -85, 400, -145),
                               m_odsazeniPopisu, false);
    box(800, -95, 1180, -155, QStringLiteral("za období (MM/RRRR)"), true, 0, 4);
    s.BlackSquare(o.x() + 565, o.y() - 85, 42);
    s.BlackSquare(o.x() + 1385, o.y() - 85, 42);
    box(15, -175, 115, -235, QStringLiteral("Kód OSSZ"), false, 0, 2);
    box(155, -175, 1960, -235, QStringLiteral("Místně příslušná OSSZ (ÚP PSSZ)"), false, 0, 2);
    ps9Text(s, o, 130, -195, QStringLiteral("-"), kPs9Popis);

    ps9Sekce(s, o, -275, -770, QStringLiteral("1. Identifikace zaměstnavatele"));
    DrawTitledFieldCentered(s, psRect(o, 1625, -275, 1975, -410), 35,
                            QStringLiteral("Variabilní symbol"), kPs9Tucne, 4, 100);
    box(1640, -335, 1965, -395, QString(), false, 0, 4);
    box(10, -335, 1250, -395, QStringLiteral("Název"), false, 0, 2);
    box(1275, -335, 1600, -395, QStringLiteral("IČ"), true, 0, 2);
    box(10, -420, 985, -480, QStringLiteral("Ulice"), false, 0, 2);
    box(1005, -420, 1255, -480, QStringLiteral("Číslo domu"), true, 0, 2);
    box(10, -505, 985, -565, QStringLiteral("Obec"), false, 0, 2);
    box(1005, -505, 1255, -565, QStringLiteral("PSČ"), true, 0, 2);
    ps9Text(s, o, 10, -675,
            QStringLiteral("Zaměstnavatel se základní procentní sazbou pojistného uvede kód 1"),
            kPs9Tucne);
    ps9Text(s, o, 10, -710,
            QStringLiteral("Zaměstnavatel se zvýšenou procentní sazbou pojistného uvede kód 2"),
            kPs9Tucne);
    box(1090, -675, 1160, -735, QStringLiteral("Kód sazby"), false, -15, 2);

    ps9Sekce(s, o, -770, -1265,
             QStringLiteral("2. Pojistné odváděné za zaměstnance a za zaměstnavatele"));
    ps9Text(s, o, 40, -860, QStringLiteral("a) "), kPs9Tucne);
    DrawTextLinesLeft(s, QPoint(o.x() + 80, o.y()),
                      QStringLiteral("Pojistné na nemocenské a důchodové pojištění\na příspěvek "
                                     "na státní politiku zaměstnanosti"),
                      kPs9Tucne, -845, 35);
    ps9Text(s, o, 40, -950, QStringLiteral("b) Pojistné pouze na důchodové pojištění"), kPs9Tucne);
    ps9Text(s, o, 40, -1030, QStringLiteral("Náhrady mzdy za dobu dočasné pracovní neschopnosti"),
            kPs9Tucne);
    // The rows for the two kinds of premium have the same pair of boxes, so one loop draws both;
    // the compensation row below has other captions and is drawn separately.
    for (const int top : {-850, -935}) {
        kc(880, top, 1260, QStringLiteral("Úhrn vyměřovacích základů"), 10);
        kc(1330, top, 1710, QStringLiteral("Úhrn pojistného"), 20);
    }
    kc(880, -1020, 1260, QStringLiteral("Úhrn zúčtovaných náhrad mzdy"), 10);
    kc(1330, -1020, 1710, QStringLiteral("1/2 zúčtovaných náhrad mzdy"), 20);
    s.Box(o.x(), o.y() - 1130, 1975, 135, 2);
    box(1330, -1190, 1710, -1250,
        QStringLiteral("Rozdíl mezi pojistným a 1/2 zúčtovaných náhrad mzdy"), false, -80, 4);
    ps9Text(s, o, 1730, -1202, QStringLiteral("Kč"), kPs9Kc);

    ps9Sekce(s, o, -1265, -1875, QStringLiteral("3. Vyplacené dávky"));
    // One entry per benefit. The label height y and the box top are given separately, because the
    // labels do not keep the same distance from their boxes in all rows. The caption settings vary
    // too, since most captions are wider than the count box of 150.
    struct Davka
    {
        const char* text;
        int y;
        int top;
        const char* pocet;
        bool naStred;
        int dx;
    };
    static const Davka davky[] = {
        {"a) Nemocenské", -1385, -1365, "Počet proplac. dnů", false, -17},
        {"b) Ošetřovné", -1465, -1450, "Počet proplac. dnů", false, -17},
        {"c) Peněžitá pomoc v mateřství", -1555, -1535, "Počet nových případů", false, -30},
        {"d) Vyrovnávací příspěvek v těhotenství a mateřství", -1635, -1620, "Počet případů", true,
         0},
    };
    for (const Davka& d : davky) {
        ps9Text(s, o, 40, d.y, QString::fromUtf8(d.text), kPs9Tucne);
        box(990, d.top, 1140, d.top - m_vyskaBoxu, QString::fromUtf8(d.pocet), d.naStred, d.dx, 2);
        box(1330, d.top, 1710, d.top - m_vyskaBoxu, QStringLiteral("Částka vyplacených dávek"),
            true, 0, 2);
        ps9Text(s, o, 1730, d.top - 12, QStringLiteral("Kč"), kPs9Kc);
    }
    s.Box(o.x(), o.y() - 1735, 1975, 140, 2);
    box(1325, -1790, 1705, -1850, QStringLiteral("Úhrn vyplacených dávek"), true, 0, 4);
    ps9Text(s, o, 1725, -1802, QStringLiteral("Kč"), kPs9Kc);

    ps9Sekce(s, o, -1875, -2045, QStringLiteral("4. Rozdíl mezi pojistným a vyplacenými dávkami"));
    box(1325, -1960, 1705, -2020, QStringLiteral("Rozdíl mezi pojistným a vyplacenými dávkami"),
        false, -40, 4);
    ps9Text(s, o, 1725, -1972, QStringLiteral("Kč"), kPs9Kc);
    ps9Sekce(s, o, -2045, -2215, QStringLiteral("5. Bankovní spojení"));
    box(440, -2130, 1200, -2190,
        QStringLiteral("Bankovní spojení (předčíslí - číslo účtu / kód banky nebo IBAN)"), true, 0,
        2);
    box(1230, -2130, 1530, -2190, QStringLiteral("Den platby"), true, 0, 2);
    ps9Sekce(s, o, -2215, -2385, QStringLiteral("6. Kontaktní pracovník"));
    box(290, -2300, 870, -2360, QStringLiteral("Příjmení"), false, 0, 2);
    box(895, -2300, 1270, -2360, QStringLiteral("Jméno"), false, 0, 2);
    box(1295, -2300, 1675, -2360, QStringLiteral("Kontaktní telefon"), true, 0, 2);
    ps9Sekce(s, o, -2385, -2845, QStringLiteral("7. Datum vyplnění, podpisy a razítka"));
    box(45, -2555, 430, -2615, QStringLiteral("Datum vyplnění"), true, 0, 2);
    // The signature captions stand inside their 32 mm high boxes, near the bottom.
    DrawBoxCssz(s, psRect(o, 505, -2495, 1005, -2815),
                QStringLiteral("Datum, podpis a razítko zaměstnavatele"), true, 0,
                m_odsazeniPopisu - 320, 2, kPs9Kurziva);
    DrawBoxCssz(s, psRect(o, 1075, -2495, 1575, -2815), QStringLiteral("Pro potřeby OSSZ"), true, 0,
                m_odsazeniPopisu - 320, 2, kPs9Kurziva);
    box(1630, -2555, 1935, -2615, QStringLiteral("Datum přijetí formuláře na OSSZ"), false, -10, 2);
    s.BlackSquare(o.x() + 25, o.y() - 2740, 42);
    s.BlackSquare(o.x() + 1890, o.y() - 2740, 42);
    ps9Text(s, o, 1645, -2820, QStringLiteral("ČSSZ 89 542 4 - I/2009"), kPs9Kurziva);
    DrawPoznamkaCssz(s, o.y() - 2846, o.x() + 270);
}

// Prints the values of I/2009 at fixed places that match the boxes of DrawFormular2009I. The
// amounts in u.castky are not used directly, because they include discount corrections that this
// edition leaves out; they are computed again from a reduced set of sums.
void CBoSestPrehlSocp::DrawHodnoty2009I(CAoSestStrana& s, QPoint o)
{
    s.SetFont(9);
    const Udaje u = NacistUdaje(s);
    const PrehlSocpPojistne& p = u.soucty;
    // The discount columns take no part in this edition.
    Soucty z;
    // SpocitatCastky passes the bases through unchanged, so they can be taken back from its
    // result; the other sums come from the raw record. For example, a correction of 5 000
    // hundredths raises the premium in u.castky by 50 crowns but has no part in c.
    z.zakladNemDuch = u.castky.zakladNemDuch;
    z.zakladDuch = u.castky.zakladDuch;
    z.nemDuchZam = p.nemppojPojistZam;
    z.nemDuchOrg = p.nemppojPojistOrg;
    z.duchZam = p.duchpojPojistZam;
    z.duchOrg = p.duchpojPojistOrg;
    z.nahradyMzdy = p.nahrmzdy;
    z.nemocKc = p.nemocKc;
    z.osetrovaniKc = p.osetrovaniKc;
    z.materstviKc = p.materstviKc;
    z.vyrovnaniKc = p.vyrovnaniKc;
    // The rates follow the report's own period, so a reprint gives the figures of its month.
    const Castky c = SpocitatCastky(z, Param().obdobiOd);

    ps9Stred(s, o, 800, -95, 1180, Param().obdobiOd.Format(), kPs9Tucne);
    ps9Vlevo(s, o, 175, -190, u.nazevOssz);
    ps9Stred(s, o, 15, -175, 115, u.kodOssz);
    // The width of 1220 is that of the box, from 30 to 1250, so a long name stays within it.
    ps9Vlevo(s, o, 30, -350, u.nazev, 1220, m_vyskaBoxu);
    ps9Stred(s, o, 1275, -335, 1600, u.ico);
    ps9Stred(s, o, 1640, -335, 1965, u.varSymbol, kPs9Tucne);
    ps9Vlevo(s, o, 30, -435, u.ulice);
    ps9Stred(s, o, 1005, -420, 1255, u.cisloDomu);
    ps9Vlevo(s, o, 30, -520, u.obec);
    ps9Stred(s, o, 1005, -505, 1255, u.psc);

    ps9Stred(s, o, 880, -850, 1260, FormatCastka(c.zakladNemDuch));
    ps9Stred(s, o, 1330, -850, 1710, FormatCastka(c.pojistneNemDuch));
    ps9Stred(s, o, 880, -935, 1260, FormatCastka(c.zakladDuch));
    ps9Stred(s, o, 1330, -935, 1710, FormatCastka(c.pojistneDuch));
    ps9Stred(s, o, 880, -1020, 1260, FormatCastka(c.nahradyMzdy));
    ps9Stred(s, o, 1330, -1020, 1710, FormatCastka(c.polovinaNahrad));
    ps9Stred(s, o, 1330, -1190, 1710, FormatCastka(c.kUhrade), kPs9Tucne);

    const std::pair<qint32, qint64> davky[] = {{p.nemocDny, p.nemocKc},
                                               {p.osetrovaniDny, p.osetrovaniKc},
                                               {p.materstviN, p.materstviKc},
                                               {p.vyrovnaniN, p.vyrovnaniKc}};
    // The tops of the benefit rows in the form's order; davky above has to list the benefits in
    // that same order, as the loop pairs them by index.
    const int radky[] = {-1365, -1450, -1535, -1620};
    for (std::size_t i = 0; i < 4; ++i) {
        ps9Stred(s, o, 990, radky[i], 1140, QString::number(davky[i].first));
        ps9Stred(s, o, 1330, radky[i], 1710, FormatCastka(davky[i].second));
    }
    ps9Stred(s, o, 1325, -1790, 1705, FormatCastka(c.davky), kPs9Tucne);
    // The benefits are taken off only here, since the previous section shows the difference
    // without them: 9 499 with benefits of 2 000 gives 7 499.
    ps9Stred(s, o, 1325, -1960, 1705, FormatCastka(c.kUhrade - c.davky), kPs9Tucne);

    ps9Stred(s, o, 440, -2130, 1200, u.ucet);
    // In this edition the date given by the user fills the box for the day of payment. Without
    // one, the due date for the social premium and this office is printed. The box for the day of
    // filling in gets the creation date in either case.
    const QString denPlatby = (m_datumVyplneni.isEmpty() || m_datumVyplneni == QLatin1String("0"))
                                  ? GetDatumSplatnosti(kPsPlatbaSocPoj, s.m_klic1[0])
                                  : m_datumVyplneni;
    ps9Stred(s, o, 1230, -2130, 1530, denPlatby);
    // Surname, first name and phone have a box each here, so the contact is read in parts and not
    // as the one formatted text the other editions print.
    ps9Vlevo(s, o, 310, -2315, GetKontakt().prijmeni);
    ps9Vlevo(s, o, 915, -2315, GetKontakt().jmeno);
    ps9Stred(s, o, 1295, -2300, 1675, GetKontakt().telefon);
    ps9Stred(s, o, 45, -2555, 430, GetDatumVytvoreni());
}

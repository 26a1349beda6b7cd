/*
 * Prints the employer's attachment to a claim for a sickness insurance benefit, with a front and a
 * back side, in the edition of 2009 or of 2010. BuildPages only lays down pages with their keys
 * and side; DrawPage fetches the claim when a page is printed, or takes the one handed to the
 * constructor, and kreslitStranu picks the drawing method. In the 2010 edition a frame method
 * draws the printed form and records the rectangles of its numbered fields through pole2010. The
 * value methods then write into those rectangles, so the frame has to come first.
 */
#include "reports/CBoSestZadostNem.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/DruhPomeru.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "common/VypocetCisla.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/COleDateTimeInline.h"
#include "platform/PrintfFormat.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyZadostNem.h"

#include <QPoint>
#include <QSize>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

// Compared with the absence code in UrcitDavku when the calculation type has not settled the
// benefit.
constexpr quint16 kZnKodVyrovnavaci = 2800;
// This value doubles as the answer "no pension" and as the lower bound of the accepted range;
// DruhDuchodu turns whatever lies outside the range into it.
constexpr qint16 kZnBezDuchodu = 818;
constexpr qint16 kZnPosledniDuchod = 824;
// The short name of item 0 of the district list stands for an office without a district.
constexpr qint16 kZnOkresBezUradu = 4608;
// Numbers of texts fetched with LoadText. This one is a template in which mesice replaces "%4.4i"
// by the year; the next is a printf format for hours and minutes.
constexpr int kZnRokObdobi = 5546;
constexpr int kZnHodinyMinuty = 5409;
// The limit on the rows mesice prints.
constexpr int kZnMesicuNejvyse = 13;

// The fonts of the 2010 edition.
constexpr int kZn10Predni = 0x4009;
// The back side's texts in 10 points narrow, each a point smaller at a time only where this
// device's font runs it out of its room: up to the frame's right edge less 2 mm, or to the
// field it stands before; its longest lines need two points.
constexpr int kZn10Zadni = 0x400A;
constexpr int kZn10ZadniNejmensi = 8;
// Coordinates are tenths of a millimetre: the frame's right edge at 1955 less 20 makes 1935.
constexpr int kZn10ZadniPravy = 1935;
// The low byte of a font code is its size in points, as in 0x4109 for 9 and 0x4006 for 6.
constexpr int kZn10Tucne9 = 0x4109;
constexpr int kZn10Tucne8 = 0x4108;
constexpr int kZn10Kurziva = 0x5008;
constexpr int kZn10Uzky6 = 0x4006;
constexpr int kZn10Nadpis = 0x113;
constexpr int kZn10Pouceni = 0x10E;

QString zn10(const char* text)
{
    return QString::fromUtf8(text);
}

// A strike-out line from the lower-left to the upper-right corner of a box.
void znSkrtnout(CAoSestStrana& s, int levy, int horni, int pravy, int dolni)
{
    // A positive height runs downwards in `Line`, so `dolni - horni` has to be negative for the
    // stroke to rise: -630 less -590 is -40.
    s.Line(levy, dolni, pravy - levy, dolni - horni, 4);
}

void znBox(CAoSestStrana& s, int levy, int horni, int pravy, int dolni, int styl,
           bool zaoblene = false)
{
    // Callers give the four edges, while `Box` wants width and height; the height is `horni -
    // dolni` because downward coordinates are negative.
    s.Box(levy, horni, pravy - levy, horni - dolni, styl, zaoblene);
}

// Lines of a "\n"-separated text, centred over the span from `levy` to `pravy`.
void znNaStred(CAoSestStrana& s, int levy, int pravy, int y, const QString& text, int font,
               int krok)
{
    DrawTextLinesCentered(s, QPoint(levy, 0), QSize(pravy - levy, 0), text, font, y, krok);
}

int znStred(const SestRect& r)
{
    return (r.left + r.right) / 2;
}

// A value centred in a field, 15 below its top and cut to its width.
void znDoPole(CAoSestStrana& s, const SestRect& r, const QString& text)
{
    s.TextCenter(znStred(r), r.top - 15, text, r.right - r.left);
}

// A value left-aligned 20 right of a field's left edge.
void znDoPoleVlevo(CAoSestStrana& s, const SestRect& r, const QString& text, int dy = 15)
{
    s.TextLeft(r.left + 20, r.top - dy, text, r.right - r.left - 20);
}

// The two footnotes of a side, their marks ending at x, the second 40 below the first.
void zn10Poznamky(CAoSestStrana& s, int x, int y)
{
    s.SetFont(kZn10Kurziva);
    s.TextRight(x, y, QStringLiteral("*)"));
    s.TextLeft(x + 20, y,
               zn10("Není-li rodné číslo přidělené, uvede se evidenční číslo pojištěnce nebo "
                    "datum narození."));
    s.TextRight(x, y - 40, QStringLiteral("**)"));
    s.TextLeft(x + 20, y - 40, zn10("Nehodící se škrtněte."));
}

} // namespace

CBoSestZadostNem::CBoSestZadostNem(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
}

CBoSestZadostNem::CBoSestZadostNem(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                                   const CBoNemDavkyRozh& zadost)
    : CBoSestZadostNem(druh, sestavy, param)
{
    // The claim is kept as a member, but whether it is printed is decided in BuildPages by its
    // decisive period.
    m_zadost = zadost;
}

void CBoSestZadostNem::ParseParams(const CAoSestParam& param)
{
    // Line 0 set (not 0) leaves out the front side, line 1 the back side; one side at least.
    m_predni = GetSubStringLong(param.lst_param, 0, QLatin1Char('\n'), 0) == 0;
    m_zadni = GetSubStringLong(param.lst_param, 1, QLatin1Char('\n'), 0) == 0;
    // With both sides left out, as "1\n1" asks, the front side is put back so that a claim still
    // yields a page.
    if (!m_predni && !m_zadni)
        m_predni = true;
    // The contact person's name parts, telephone, extension and an addition (the text
    // parameter holds the message parameter after it).
    SetVyrizujeRadky(param.txt_param);
}

void CBoSestZadostNem::pridatStrany(const CAoSestStrana::Klic& klic1,
                                    const CAoSestStrana::Klic& klic2)
{
    // Side 1 is the front and side 2 the back. The number becomes the page variant that
    // kreslitStranu switches on, and this order makes the back follow its front.
    for (const int druh : {1, 2}) {
        if ((druh == 1 && !m_predni) || (druh == 2 && !m_zadni))
            continue;
        // The page number is taken from the pages present, so it runs on across claims: with both
        // sides printed, the second claim gets pages 3 and 4. The keys are stored for DrawPage,
        // which reads the claim by them.
        m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1, klic1, klic2, druh);
        m_definice.Aktualni()->m_prenasenyTitul.clear();
    }
}

int CBoSestZadostNem::BuildPages()
{
    // pridatStrany appends and numbers from the current count, so a second build without this
    // clearing would repeat the pages and number them on from the old ones.
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    // A claim handed to the report is printed when its decisive period is known.
    m_primo = m_zadost.m_obdobiOd.GetStatus() == COleDateTime::valid;
    // The handed claim needs no keys, hence the zeros; DrawPage knows from `m_primo` that it must
    // not look anything up by them.
    if (m_primo) {
        pridatStrany({0, 0, 0}, {0, 0, 0});
        return static_cast<int>(m_definice.PocetStran());
    }
    if (!m_sestavy)
        return 0;
    std::vector<qint32> pracovnici;
    std::vector<qint32> pomery;
    std::vector<qint32> cisla;
    // The three lists run in parallel: entry i of each belongs to the same claim.
    CDBSestavyZadostNem(*m_sestavy).ListZadostNemKlice(pracovnici, pomery, cisla);
    // The employee goes into the first key, the employment and the claim's number into the second.
    // DrawPage takes them out again from the same places.
    for (std::size_t i = 0; i < pracovnici.size(); ++i)
        pridatStrany({pracovnici[i], 0, 0}, {pomery[i], cisla[i], 0});
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestZadostNem::DrawPage(CAoTiskInfo& info)
{
    // The drawing area follows the user's shift of the print. With no shift it reaches from 0 to
    // 1950 across and from -45 to -2750 down.
    info.m_left = Param().GetPosunX();
    info.m_right = info.m_left + 1950;
    info.m_top = Param().GetPosunY() - 45;
    info.m_bottom = Param().GetPosunY() - 2750;
    // The content is drawn in this callback, at printing; until then a page holds its keys and its
    // variant.
    KreslitTiskStranu(info, [this](CAoSestStrana& s) {
        // The road is the one the pages were made for: a claim handed over without its
        // decisive period has the run's pages, and each of them shows its own row, never the
        // handed claim under another employee's keys.
        if (m_primo) {
            // A handed claim chooses its edition by the start of the incapacity: 31 December 2009
            // gives the older form, 1 January 2010 the newer. The status is tested before the
            // year, and an invalid date falls to the older form.
            const COleDateTime& zacatek = m_zadost.m_zacatekNeschopnosti;
            const bool vydani2010 =
                zacatek.GetStatus() == COleDateTime::valid && zacatek.GetYear() > 2009;
            kreslitStranu(s, m_zadost, vydani2010);
            return;
        }
        // Starts from a default claim, so without a store the form is still drawn, only without a
        // claim's data. The row is read for each side separately.
        CBoNemDavkyRozh z;
        if (m_sestavy)
            CDBSestavyZadostNem(*m_sestavy)
                .ReadZadostNem(s.m_klic1[0], static_cast<quint16>(s.m_klic2[0]),
                               static_cast<quint16>(s.m_klic2[1]), z);
        // For the run's pages the edition depends on the end of the report period and not on the
        // dates of the single claim, so one run does not mix the two forms.
        kreslitStranu(s, z, Param().obdobiDo.rok > 2009);
    });
}

void CBoSestZadostNem::kreslitStranu(CAoSestStrana& s, const CBoNemDavkyRozh& z, bool vydani2010)
{
    // A variant other than 1 or 2 draws nothing.
    switch (s.m_varianta) {
    case 1:
        if (vydani2010)
            DrawPredni2010(s, z);
        else
            DrawPredni2009(s, z);
        break;
    case 2:
        if (vydani2010)
            DrawZadni2010(s, z);
        else
            DrawZadni2009(s, z);
        break;
    default:
        break;
    }
}

// ---- what both editions share ----

CBoSestZadostNem::Davka CBoSestZadostNem::UrcitDavku(quint8 vypocet, quint16 kodNepritomnosti)
{
    // The calculation type has the first word. The absence code is looked at only in the default
    // branch, so it cannot override a type listed here.
    switch (vypocet) {
    case Vypocet::INT_DAV07_MINZK:
    case Vypocet::INT_KAR07_MINZK:
    case Vypocet::INT_NUR07_MINZK:
        return Davka::Nemocenske;
    case Vypocet::INT_OCR07_MINZK:
        return Davka::Osetrovne;
    case Vypocet::INT_MAT07_MINZK:
        return Davka::Materska;
    default:
        return kodNepritomnosti == kZnKodVyrovnavaci ? Davka::Vyrovnavaci : Davka::Zadna;
    }
}

bool CBoSestZadostNem::SmiPracoval(quint8 vypocet, const CBoNemDavkyRozh& z)
{
    // Tells whether the form may say that the employee worked on the first day. Care and maternity
    // claims may say so at once, the sickness types under a condition, and others not at all.
    switch (vypocet) {
    case Vypocet::INT_OCR07_MINZK:
    case Vypocet::INT_MAT07_MINZK:
        return true;
    case Vypocet::INT_DAV07_MINZK:
    case Vypocet::INT_KAR07_MINZK:
    case Vypocet::INT_NUR07_MINZK:
        // Holds when the claim has no working days or when `m_zbyvaZacatek` equals the whole
        // shift. With working days present, 480 of 480 minutes passes and 240 of 480 does not.
        return z.m_pracovniDny == 0 || z.m_zbyvaZacatek == z.m_smenaZacatek;
    default:
        return false;
    }
}

qint16 CBoSestZadostNem::DruhDuchodu(qint16 druh)
{
    // Values from 818 to 824 pass unchanged; 0, 817 and 825 all become 818, which the back side
    // treats as no pension.
    return druh < kZnBezDuchodu || druh > kZnPosledniDuchod ? kZnBezDuchodu : druh;
}

COleDateTime CBoSestZadostNem::KonecObdobi(const CBoNemDavkyRozh& z)
{
    // A single entry with month 0 stands for a whole year, and the period then ends on 31 December
    // of that year, whatever end the claim itself carries. A single ordinary month, or several
    // entries, keep the claim's own end.
    if (z.m_mesice.size() == 1) {
        const CAoObdobi o = ObdobiFromKod(z.m_mesice.begin()->first);
        if (o.mesic == 0 && o.rok != 0)
            return COleDateTime(o.rok, 12, 31, 0, 0, 0);
    }
    return z.m_obdobiDo;
}

quint8 CBoSestZadostNem::vypocet(quint16 kod) const
{
    const CBoSlozkyStav* slozky = FindSlozky();
    // Falls back to 0 when there is no component state to ask.
    return slozky ? slozky->GetVypocet(kod) : 0;
}

CBoSestZadostNem::Davka CBoSestZadostNem::davka(const CBoNemDavkyRozh& z) const
{
    return UrcitDavku(vypocet(z.m_kodNepritomnosti), z.m_kodNepritomnosti);
}

QString CBoSestZadostNem::zamestnavatel() const
{
    const CAoOrganAdresa* firma = GetZamestnavatel();
    if (!firma)
        return {};
    QString text = firma->organizace.GetNazev();
    // The comma and the line break are added together with the town, so a company without one
    // prints as a single line with no stray comma. DrawPredni2010 splits the text at the break.
    if (!firma->GetMisto().isEmpty())
        text += QStringLiteral(",\n") + firma->GetMisto();
    return text;
}

QString CBoSestZadostNem::icoFirmy() const
{
    const CAoOrganAdresa* firma = GetZamestnavatel();
    return firma ? firma->organizace.ico_kod : QString();
}

QString CBoSestZadostNem::mistoFirmy() const
{
    const CAoOrganAdresa* firma = GetZamestnavatel();
    return firma ? firma->GetMisto() : QString();
}

QString CBoSestZadostNem::variabilniSymbol() const
{
    const CBoCasovyStav* stav = GetCasovyStav();
    if (!stav || !m_sestavy)
        return {};
    // The insurance office comes from the configuration of the payroll state, where 0 means that
    // none is set.
    const qint32 sprava = stav->GetKonfigRef().soc_sprava;
    if (sprava == 0)
        return {};
    CAoOrganizace urad;
    if (CDaoZulpasDataFirma* data = m_sestavy->GetData<CDaoZulpasDataFirma>())
        data->LoadOrganizace(m_sestavy->GetFirmaId(), sprava, &urad);
    // The office record's `dic` takes precedence as the variable symbol; the symbol of the
    // office's bank connection serves when that is empty, and an empty text is returned when
    // neither exists.
    if (!urad.dic.isEmpty())
        return urad.dic;
    if (const CAoBankSpojeni* b = m_sestavy->FindBankSpojeni(sprava))
        return b->varsymb;
    return {};
}

QString CBoSestZadostNem::textDuchodu(qint16 druh) const
{
    CDaoZulpasDataFirma* data = m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    if (!data)
        return {};
    // The list's texts may carry this prefix, which has no place on the form; `remove` leaves a
    // text without it unchanged.
    return data->GetUzivCiselnikText(m_sestavy->GetFirmaId(), static_cast<quint16>(druh))
        .remove(QStringLiteral("Registr - "));
}

QString CBoSestZadostNem::hodiny(qint32 minuty) const
{
    // Whole hours and the remaining minutes: 510 gives 8 and 30. The division is done in integers
    // before the conversion, so no fraction of an hour gets into the first number.
    return platform::formatPrintf(LoadText(kZnHodinyMinuty),
                                  {double(minuty / 60), double(minuty % 60)});
}

COleDateTime CBoSestZadostNem::dnes() const
{
    // A date set in `m_dnes` replaces the clock.
    return m_dnes ? *m_dnes : GetNow();
}

// Fills the income table and its totals. The caller supplies the first row's top, the row height,
// the columns and the height of the totals, so these must agree with the rules its frame has
// drawn.
void CBoSestZadostNem::mesice(CAoSestStrana& s, const CBoNemDavkyRozh& z, int prvni, int krok,
                              int xObdobi, int xPrijem, int xDny, int yCelkem) const
{
    s.SetFont(8);
    qint64 prijem = 0;
    qint32 dny = 0;
    int i = 0;
    for (const auto& [kod, mesic] : z.m_mesice) {
        // The cut comes before the sums, so the totals agree with the rows printed.
        if (i >= kZnMesicuNejvyse)
            break;
        // The text starts 20 under the top of its row: with a first row at -1470 and a step of 80,
        // the third row (i = 2) is written at -1650.
        const int y = prvni - krok * i - 20;
        const CAoObdobi o = ObdobiFromKod(kod);
        // Month 0 marks an entry for a whole year. Its text has the printf placeholder swapped for
        // the year padded to four digits; other entries print the month's name.
        const QString obdobi =
            o.mesic == 0 ? LoadText(kZnRokObdobi)
                               .replace(QStringLiteral("%4.4i"),
                                        QStringLiteral("%1").arg(o.rok, 4, 10, QLatin1Char('0')))
                         : o.FormatNazevMesice(1);
        // The claim keeps the excluded days in three counts, while the form has one column for
        // them.
        const qint32 vylouceno = mesic.vylouceno1 + mesic.vylouceno2 + mesic.vylouceno3;
        s.TextLeft(xObdobi, y, obdobi);
        s.TextRight(xPrijem, y, FormatCastka(mesic.vydelek));
        s.TextRight(xDny, y, QString::number(vylouceno));
        prijem += mesic.vydelek;
        dny += vylouceno;
        ++i;
    }
    s.SetFont(12);
    s.TextRight(xPrijem, yCelkem, FormatCastka(prijem));
    s.TextRight(xDny, yCelkem, QString::number(dny));
}

// ---- the edition of 2010 ----

void CBoSestZadostNem::pole2010(CAoSestStrana& s, int i, int levy, int pravy, int dolni)
{
    // Records the field under its index and draws just its bottom rule. The rectangle reaches up
    // from that rule by `m_vyskaPole`. Labels and values later refer to `pole(i)`, so this call
    // has to precede them; the front side uses indexes 0 to 10 and the back side 11 to 23.
    pole(i) = SestRect{levy, dolni + m_vyskaPole, pravy, dolni};
    s.Line(levy, dolni, pravy - levy, 0, 1001);
}

void CBoSestZadostNem::DrawPredniRamec2010(CAoSestStrana& s)
{
    // A page is drawn again whenever it is printed, so it has to be emptied first or the elements
    // would pile up.
    s.ClearPrvky();
    s.SetFont(7);
    znBox(s, 55, 0, 555, -250, 1001);
    s.TextCenter(305, -110, zn10("Evidenční štítek"));
    s.SetFont(kZn10Predni);
    znBox(s, 605, 0, 1255, -350, 2, true);
    s.TextLeft(630, -35, zn10("Zaměstnavatel:"));
    s.TextLeft(630, -185, zn10("IČ:"));
    s.TextLeft(630, -275, zn10("Variabilní symbol:"));
    znBox(s, 1305, 0, 1955, -350, 2, true);
    s.TextLeft(1325, -35, zn10("Pro záznamy OSSZ (PSSZ, MSSZ)"));

    // The office.
    znBox(s, 55, -380, 1955, -470, 1, true);
    pole2010(s, 0, 375, 705, -450);
    // The label ends where the field begins. The piece starting with `@` is a footnote mark, set
    // in the size 6 given after the text.
    s.TextStyledRight(375, pole(0).top - 16, zn10("Kód OSSZ/ÚP PSSZ\n@1)\n:"), 6, 0, 0);
    pole2010(s, 1, 1205, 1905, -450);
    s.TextRight(1205, pole(1).top - 16, zn10("Místně příslušná OSSZ/ÚP PSSZ:"));

    // The benefit claimed.
    znBox(s, 55, -500, 1955, -740, 2, true);
    s.SetFont(kZn10Nadpis);
    s.TextCenter(1005, -515, zn10("Příloha k žádosti o:"));
    pole2010(s, 2, 315, 965, -630);
    pole2010(s, 3, 1225, 1905, -630);
    znNaStred(s, 315, 965, -635, zn10("číslo rozhodnutí o dočasné pracovní neschopnosti"),
              kZn10Uzky6, 0);
    znNaStred(s, 1225, 1905, -635, zn10("číslo rozhodnutí o potřebě ošetřování (péče)"), kZn10Uzky6,
              0);
    s.SetFont(kZn10Predni);
    // Here the benefit's name is the `@` piece in bold and the mark is the `#` piece in size 6.
    // The lower two options make bold the current font instead, so only their mark needs a style.
    s.TextStyled(95, -595, zn10("@nemocenské\n#**)"), kZn10Tucne9, 6, 0);
    s.TextStyled(1035, -595, zn10("@ošetřovné\n#**)"), kZn10Tucne9, 6, 0);
    s.SetFont(kZn10Tucne9);
    s.TextStyled(95, -690, zn10("peněžitou pomoc v mateřství\n@**)"), 6, 0, 0);
    s.TextStyled(1035, -690, zn10("vyrovnávací příspěvek v těhotenství a mateřství\n@**)"), 6, 0,
                 0);

    // The employee.
    s.SetFont(kZn10Predni);
    znBox(s, 55, -780, 1955, -1170, 1, true);
    pole2010(s, 4, 295, 1125, -890);
    DrawTextLinesLeft(s, QPoint(95, -810), zn10("Příjmení\nzaměstnance:"), 0, 0, m_krok);
    pole2010(s, 5, 295, 1125, -980);
    DrawTextLinesLeft(s, QPoint(95, -900), zn10("Jméno\nzaměstnance:"), 0, 0, m_krok);
    znBox(s, 1405, -795, 1915, -855, 2);
    // Ten boxes: nine separators 50 apart, the last box 60 wide.
    for (int x = 1455; x <= 1855; x += 50)
        s.Line(x, -795, 0, 60, x == 1705 ? 4 : 1);
    s.TextLeft(1205, -815, zn10("Rodné číslo*)"));
    pole2010(s, 6, 455, 1125, -1035);
    s.TextLeft(95, -1000, zn10("Je u nás zaměstnán/a od:"));
    pole2010(s, 7, 1255, 1895, -1035);
    s.TextLeft(1200, -1000, zn10("do:"));
    s.SetFont(kZn10Uzky6);
    s.TextLeft(95, -1040, zn10("(uvede se datum nástupu do zaměstnání)"));
    s.TextLeft(1195, -1040, zn10("(vyplňuje se jen při skončení zaměstnání)"));
    s.SetFont(kZn10Predni);
    pole2010(s, 8, 415, 1905, -1130);
    s.TextStyled(95, -1095, zn10("jako /druh činnosti/\n@2)\n:"), 6, 0, 0);

    // The countable income of the decisive period.
    znBox(s, 55, -1200, 1955, -2590, 2, true);
    s.SetFont(10);
    s.TextCenter(1005, -1215, zn10("ÚDAJE O ZAPOČITATELNÉM PŘÍJMU V ROZHODNÉM OBDOBÍ:"));
    znBox(s, 55, -1270, 1955, -1340, 2);
    znBox(s, 55, -1340, 1955, -1470, 2);
    znBox(s, 55, -2430, 1955, -2510, 2);
    // Twelve rules 80 apart, from -1550 to -2430, the last on the top edge of the totals box.
    // DrawPredni2010 hands mesice the matching start of -1470 and step of 80.
    for (int i = 0; i < 12; ++i)
        s.Line(55, -1550 - 80 * i, 1900, 0, 1);
    // The two column rules run from the table head at -1340 to the bottom of the frame at -2590,
    // and so also cross the totals and the probable income.
    s.Line(645, -1340, 0, 2590 - 1340, 1);
    s.Line(1265, -1340, 0, 2590 - 1340, 1);
    s.SetFont(kZn10Predni);
    pole2010(s, 9, 535, 1125, -1325);
    pole2010(s, 10, 1185, 1775, -1325);
    s.TextStyledRight(535, pole(9).top - 16, zn10("Rozhodné období od\n@3)\n:"), 6, 0, 0);
    s.TextRight(1185, pole(10).top - 16, zn10("do:"));
    znNaStred(s, 55, 645, -1365, zn10("Kalendářní\nměsíc, rok:"), kZn10Predni, m_krok);
    s.TextStyled(820, -1365, zn10("Započitatelný příjem \n@4\n):"), 6, 0, 0);
    znNaStred(s, 645, 1265, -1410, zn10("(vyměřovací základ) v Kč:"), kZn10Predni, m_krok);
    znNaStred(s, 1265, 1955, -1355,
              zn10("Vyloučené doby podle § 18 odst. 8\nzákona číslo 187/2006 Sb.\nPočet "
                   "kalendářních dnů:"),
              kZn10Predni, m_krok);
    s.TextLeft(95, -2455, zn10("Celkem"));
    s.TextStyled(95, -2535, zn10("Pravděpodobná výše příjmu\n@5)\n:"), 6, 0, 0);

    zn10Poznamky(s, 485, -2615);

    znBox(s, 55, -2615, 395, -2755, 2);
    s.SetFont(kZn10Tucne8);
    s.TextCenter(225, -2715, zn10("4  8  8  8  3  3  9  0  4  7"));
    s.SetFont(kZn10Uzky6);
    s.TextRight(1955, -2710, zn10("ČSSZ - 89 621 3"));
    s.TextRight(1955, -2740, zn10("I/2010"));
}

void CBoSestZadostNem::DrawPredni2010(CAoSestStrana& s, const CBoNemDavkyRozh& z)
{
    // Has to come first: it empties the page and sets the field rectangles 0 to 10 used below.
    DrawPredniRamec2010(s);
    DrawTextLinesLeft(s, QPoint(650, -80), zamestnavatel(), 8, 0, 40, 620);
    s.SetFont(9);
    s.TextLeft(730, -185, icoFirmy());
    s.TextLeft(880, -275, variabilniSymbol());

    // The office: the short name of its district and its place.
    s.SetFont(8);
    // Stays in force when no office is configured or its record is not found, so the field then
    // shows the short name of the list's own entry for that case.
    qint16 okres = kZnOkresBezUradu;
    QString misto;
    CDaoZulpasDataFirma* data = m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    const CBoCasovyStav* stav = GetCasovyStav();
    if (data && stav && stav->GetKonfigRef().soc_sprava != 0) {
        const qint32 firma = m_sestavy->GetFirmaId();
        const qint32 sprava = stav->GetKonfigRef().soc_sprava;
        CAoOrganizace urad;
        qint16 kod = 0;
        // A result other than 0 means the office was found, and `kod` then holds its district. The
        // place comes from the office's record, or from its address when the record has none.
        if (data->LoadOrganizace(firma, sprava, &urad, &kod) != 0) {
            okres = kod;
            misto =
                urad.misto.isEmpty() ? data->LoadAdresaOrg(firma, sprava).FormatObec() : urad.misto;
        }
    }
    if (data)
        znDoPole(
            s, pole(0),
            data->GetUzivCiselnikZkratka(m_sestavy->GetFirmaId(), static_cast<quint16>(okres)));
    znDoPole(s, pole(1), misto);

    // Every option but the claimed benefit is struck; the decision number of the first two.
    const Davka d = davka(z);
    // The four options are tested one by one, so a claim whose benefit is not recognised
    // (`Davka::Zadna`) has them all struck out.
    if (d != Davka::Nemocenske)
        znSkrtnout(s, 95, -590, 275, -630);
    if (d != Davka::Osetrovne)
        znSkrtnout(s, 1025, -590, 1175, -630);
    if (d != Davka::Materska)
        znSkrtnout(s, 95, -690, 495, -730);
    if (d != Davka::Vyrovnavaci)
        znSkrtnout(s, 1035, -690, 1665, -730);
    s.SetFont(8);
    // The form has a number field for sickness and for care alone; the other two benefits print no
    // decision number.
    if (d == Davka::Nemocenske)
        znDoPole(s, pole(2), z.m_cisloRozhodnuti);
    else if (d == Davka::Osetrovne)
        znDoPole(s, pole(3), z.m_cisloRozhodnuti);

    s.TextLeft(pole(4).left + 20, pole(4).top, z.m_prijmeni, pole(4).right - pole(4).left - 20);
    s.TextLeft(pole(5).left + 20, pole(5).top, z.m_jmeno, pole(5).right - pole(5).left - 20);
    // The birth number's ten digits in the ten boxes (the separator has no box of its own).
    QString cislo = z.m_cisloSocPoj;
    // Ten digits remain when the number is written with a slash. Left in, the slash would take a
    // box and push the last four digits one place on.
    cislo.remove(QLatin1Char('/'));
    SestRect rc;
    // The step of 50 matches the distance of the separators in the frame.
    DrawTextInRect(s, SetSestRect(rc, 1405, -795, 1915, -855), -3, 0, cislo, 8, 50, 50, 0, 0);
    s.SetFont(8);
    znDoPole(s, pole(6), FormatDatum(z.m_zacatekZamestnani));
    znDoPole(s, pole(7), FormatDatum(z.m_konecZamestnani));
    znDoPoleVlevo(s, pole(8), FormatDruhCinnostiText(z.m_druhCinnosti));
    znDoPole(s, pole(9), FormatDatum(z.m_obdobiOd));
    znDoPole(s, pole(10), FormatDatum(KonecObdobi(z)));
    // The last argument puts the totals 20 under the top of their box at -2430.
    mesice(s, z, -1470, 80, 155, 1165, 1855, -2450);
}

void CBoSestZadostNem::DrawZadniRamec2010(CAoSestStrana& s)
{
    s.ClearPrvky();
    s.SetFont(kZn10Zadni);
    znBox(s, 55, 0, 1955, -2110, 2, true);
    znBox(s, 55, -2160, 1955, -2440, 2, true);

    // The heights pair with the letters below by index, and the loop counts by this array, so the
    // two must stay equally long. Each height is repeated in the first line of its item further
    // down.
    const int y[] = {-55, -285, -435, -530, -610, -805, -960, -1180, -1275};
    const char* pismena[] = {"a)", "b)", "c)", "d)", "e)", "f)", "g)", "h)", "i)"};
    for (std::size_t i = 0; i < std::size(y); ++i)
        s.TextLeft(95, y[i], QString::fromLatin1(pismena[i]));
    // A text from x on one line, in the room up to `pravy`; its footnote marks, printed small,
    // are left out of the measure.
    const auto radek = [&](int x, int y, const QString& text, int pravy = kZn10ZadniPravy) {
        QString cely;
        // A line break here separates differently styled pieces of one printed line, so the pieces
        // are joined again for measuring.
        for (const QString& kus : text.split(u'\n'))
            if (!kus.startsWith(u'@') && !kus.startsWith(u'#'))
                cely += kus;
        // The room is counted from x: a text at 145 has 1790 up to the right limit. The font then
        // shrinks from 10 points towards 8 until it fits.
        s.SetFont(
            FontDoMista(m_print, kZn10Zadni, {cely.trimmed()}, pravy - x, kZn10ZadniNejmensi));
        s.TextStyled(x, y, text, 6, 0, 0);
    };
    // Here a line break does start a new printed line. The lines are measured together and share
    // one font, so a paragraph keeps an even size.
    const auto odstavec = [&](int x, int y, const QString& text, int krok) {
        DrawTextLinesLeft(s, QPoint(x, y), text,
                          FontDoMista(m_print, kZn10Zadni, text.split(u'\n'), kZn10ZadniPravy - x,
                                      kZn10ZadniNejmensi),
                          0, krok);
    };
    // A field's text before it and after it, 35 above its bottom; the one before it ends where
    // the field begins.
    const auto pred = [&](int i, int x, const char* text) {
        // Reads the field's rectangle, so pole2010 must have run for the same index. The text may
        // reach as far as the field's left edge.
        radek(x, pole(i).bottom + m_krok, zn10(text), pole(i).left);
    };
    const auto za = [&](int i, const char* text) {
        radek(pole(i).right + 10, pole(i).bottom + m_krok, zn10(text));
    };

    radek(145, -55,
          zn10("V den vzniku sociální události (týká se jen nemocenského, ošetřovného a "
               "peněžité pomoci v mateřství)"));
    pole2010(s, 11, 835, 1155, -150);
    // DrawZadni2010 strikes out "ano" or "ne" at fixed positions, so a change to this wording or
    // its start moves the words from under the strokes.
    pred(11, 145, "zaměstnanec pracoval – ano – ne\n@**\n) a odpracoval: ");
    za(11, "hodin.");
    pole2010(s, 12, 1445, 1915, -220);
    pred(12, 145,
         "Délka směny první den sociální události podle rozvržení pracovní doby platné pro "
         "zaměstnance:");

    radek(145, -285,
          zn10("Zaměstnanec ze zaměstnání malého rozsahu dosáhl v kalendářním měsíci vzniku "
               "sociální události"));
    pole2010(s, 13, 435, 875, -375);
    pred(13, 145, "započitatelný příjem ");
    za(13, "Kč.");

    pole2010(s, 14, 1065, 1905, -470);
    // The same holds for "pobírá" and "nepobírá", which are struck at fixed positions across; the
    // height of those strokes follows field 14.
    radek(145, -435, zn10("Zaměstnanec pobírá – nepobírá\n@**\n) důchod (uveďte druh důchodu):"),
          pole(14).left);

    radek(145, -530,
          zn10("Zaměstnanec je – není\n@**\n) žákem (studentem) a zaměstnání spadá – "
               "nespadá\n@**\n) výlučně do období školních prázdnin."));

    radek(145, -610,
          zn10("V době vzniku sociální události zaměstnanec má – nemá\n@**\n) zaměstnání "
               "sjednáno jen na dobu pracovního volna v prvním zaměstnání"));
    odstavec(145, -670,
             zn10("(§ 14 odst. 3 zákona č. 187/2006 Sb.) nebo jen na dobu dovolené na "
                  "zotavenou z jiného zaměstnání (§ 28 odst. 2 zákona č. 187/2006\nSb.)."),
             55);

    radek(145, -805,
          zn10("V době vzniku dočasné pracovní neschopnosti nebo ošetřovného má zaměstnanec "
               "pracovní volno bez náhrady příjmu, včetně"));
    pole2010(s, 15, 540, 1900, -900);
    pred(15, 145, "rodičovské dovolené od – do");

    radek(145, -960,
          zn10("Pojištěnka nastupuje – nenastupuje\n@**\n) na peněžitou pomoc v mateřství "
               "do čtyř let věku předchozího dítěte, které se narodilo"));
    pole2010(s, 16, 205, 715, -1060);
    pred(16, 145, "dne ");
    za(16, ". Denní výše neredukovaného denního vyměřovacího základu, ze kterého byla peněžitá");
    pole2010(s, 17, 550, 1060, -1120);
    pred(17, 145, "pomoc v mateřství stanovena ");
    za(17, "Kč.\n@6)");

    radek(145, -1180,
          zn10("Před vznikem sociální události pojištěnka byla – nebyla\n@**\n) převedena "
               "na jinou práci z důvodu těhotenství.\n@6)"));

    radek(145, -1275,
          zn10("Další sdělení (např. porušení režimu dočasně práce neschopného pojištěnce v "
               "prvních 14 dnech dočasné pracovní neschopnosti):"));
    pole2010(s, 18, 145, 1895, -1370);

    odstavec(95, -1410,
             zn10("Prohlašujeme, že údaje v této příloze odpovídají skutečnosti a jsou ve shodě s "
                  "účetními záznamy a doklady i se záznamy pracovními. Jsme\nsi vědomi následků, "
                  "které by měla nesprávnost údajů uvedených v této příloze, jakož i toho, že "
                  "přeplatky, které by vznikly v důsledku\nnesprávného uvedení údajů, jsme povinni "
                  "nahradit."),
             45);

    pole2010(s, 19, 95, 1895, -1685);
    // This caption stands above its field, 95 over the rule, because the field takes the full
    // width of the side.
    radek(95, -1685 + 95, zn10("Kontaktní pracovník zaměstnavatele – jméno a příjmení:"));
    pole2010(s, 20, 210, 785, -1770);
    pred(20, 95, "Telefon:");

    pole2010(s, 21, 125, 495, -2045);
    pred(21, 95, "V ");
    pole2010(s, 22, 565, 765, -2045);
    pred(22, 505, "dne ");
    // The century is printed as part of the form, so the value method supplies just the last two
    // digits of the year.
    pole2010(s, 23, 815, 905, -2045);
    pred(23, 780, "20");
    s.Line(1155, -2045, 1905 - 1155, 0, 1001);
    znNaStred(s, 1155, 1905, -2050, zn10("razítko a podpis zaměstnavatele"), kZn10Zadni, 0);

    s.SetFont(kZn10Pouceni);
    s.TextCenter(1005, -2185, zn10("Poučení"));
    odstavec(95, -2260,
             zn10("Přílohu k žádosti o dávku nemocenského pojištění předkládá zaměstnavatel "
                  "současně se žádostí zaměstnance o dávku, kterou\nzaměstnanec uplatňuje nárok na "
                  "dávku nemocenského pojištění nahrazující mzdu (tj. rozhodnutím o dočasné "
                  "pracovní neschopnosti,\nžádostí o ošetřovné, žádostí o peněžitou pomoc v "
                  "mateřství, žádostí o vyrovnávací příspěvek v těhotenství a mateřství). Tato "
                  "povinnost\nvyplývá z ustanovení § 97 zákona č. 187/2006 Sb."),
             m_krok);

    zn10Poznamky(s, 145, -2465);
}

void CBoSestZadostNem::DrawZadni2010(CAoSestStrana& s, const CBoNemDavkyRozh& z)
{
    // Empties the page and sets the field rectangles 11 to 23, so it has to precede the values.
    DrawZadniRamec2010(s);
    s.SetFont(8);
    // Whether the employee worked on the first day: "ano" stands when the answer may be given
    // and time was worked, otherwise "ne".
    if (SmiPracoval(vypocet(z.m_kodNepritomnosti), z) && z.m_zbyvaZacatek != 0) {
        // Strikes "ne". The hours worked and the length of the shift are filled in together with
        // this answer; the other branch strikes "ano" and leaves both fields blank.
        znSkrtnout(s, 545, -105, 580, -165);
        znDoPole(s, pole(11), hodiny(z.m_zbyvaZacatek));
        znDoPoleVlevo(s, pole(12), hodiny(z.m_smenaZacatek));
    } else {
        znSkrtnout(s, 460, -105, 515, -165);
    }
    // The income is printed just for an employment flagged as small-scale.
    if (z.m_malyRozsah != 0)
        znDoPole(s, pole(13), FormatCastka(z.m_prijemMalyRozsah));

    const qint16 duchod = DruhDuchodu(z.m_druhDuchodu);
    // Tied to the bottom of field 14, whose rule lies at -470, so the strokes run between -425 and
    // -485.
    const int horni = pole(14).bottom + 45;
    // Without a pension "pobírá" is struck and the field stays empty; otherwise "nepobírá" is
    // struck and the kind of pension is written in.
    if (duchod == kZnBezDuchodu) {
        znSkrtnout(s, 325, horni, 325 + 90, horni - 60);
    } else {
        znSkrtnout(s, 440, horni, 440 + 115, horni - 60);
        znDoPoleVlevo(s, pole(14), textDuchodu(duchod));
    }

    QString jmeno;
    QString telefon;
    // Gives the name and the telephone of the contact person, whose lines ParseParams took from
    // the text parameter.
    FormatVyrizuje(jmeno, telefon, false, true);
    znDoPoleVlevo(s, pole(19), jmeno);
    znDoPoleVlevo(s, pole(20), telefon);
    znDoPoleVlevo(s, pole(21), mistoFirmy());
    // The date is fetched once, so the day and month and the year below cannot come from two
    // different days around midnight.
    const COleDateTime den = dnes();
    s.SetFont(9);
    znDoPole(s, pole(22), FormatDenMesic(den));
    // Completes the printed "20": the year 2010 gives "10", and 2009 is padded to "09".
    znDoPoleVlevo(s, pole(23),
                  QStringLiteral("%1").arg(den.GetYear() % 100, 2, 10, QLatin1Char('0')));
}

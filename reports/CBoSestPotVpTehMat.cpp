/*
 * Lays out and fills a one-page form: a static layer of frames, captions and texts, with one
 * employee's values printed over it. BuildPages fixes the page list and gives a page the three ids
 * of its row as key; DrawPage later uses that key to read the record again, so no record data is
 * kept between the two. When a record was handed to the constructor, both skip the work tables and
 * use it instead. DrawData first calls DrawFormular, which empties the page, and then adds the
 * values. Coordinates are tenths of a millimetre, with y falling to negative values down the page.
 */
#include "reports/CBoSestPotVpTehMat.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/absence/NemDavkyRozhObdobi.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/FormDrawing.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPotVpt.h"

#include <QPoint>
#include <QSize>
#include <QStringList>
#include <vector>

namespace {

constexpr int kVpt7 = 7;
constexpr int kVpt8 = 8;
constexpr int kVpt9 = 9;
constexpr int kVpt10 = 10;
constexpr int kVptNadpis = 268;
constexpr int kVptTucne = 266;
// Where the long lines' room ends: a millimetre inside the frames' right edge.
constexpr int kVptPravy = 1945;
// The heights of the character and value boxes and the line step of the form code.
constexpr int kVptBox = 60;
constexpr int kVptKrokKodu = 35;

// The literals hold Czech letters as UTF-8 bytes, so they are decoded explicitly here.
QString vptText(const char* text)
{
    return QString::fromUtf8(text);
}

// Draws a cell without text, which leaves just its frame. The arguments are edges, not sizes, and
// `dolni` is the more negative of the two y values.
void vptRam(CAoSestStrana& s, int levy, int horni, int pravy, int dolni)
{
    SestRect rc;
    DrawSestCell(s, SetSestRect(rc, levy, horni, pravy, dolni), -1, 0, 0, {}, kVpt9, {}, 1, 0, 0,
                 false);
}

// Lines centred over the span from `levy` to `pravy`, the first at y.
void vptNaStred(CAoSestStrana& s, int levy, int pravy, int y, const QString& text, int font,
                int krok)
{
    // The vertical position is passed on its own as y, so the point and the size carry zeros
    // there. Callers give a `krok` of 0 for text of a single line.
    DrawTextLinesCentered(s, QPoint(levy, 0), QSize(pravy - levy, 0), text, font, y, krok);
}

// Lines left-aligned from (x, y) 4.5 mm apart in the form's 9 points, narrower or smaller where
// one would run out of its frame.
void vptRadky(CAoSestavyPrint* print, CAoSestStrana& s, int x, int y, const QString& text)
{
    // The lines are measured as a set, so one font serves the whole paragraph; from x = 85 they
    // have 1945 - 85 = 1860 units. Line breaks must already stand in the text as newlines, since
    // the split pieces are what gets measured.
    DrawTextLinesLeft(s, QPoint(x, y), text,
                      FontDoMista(print, kVpt9, text.split(u'\n'), kVptPravy - x), 0, 45);
    // The lines may have been drawn in a fitted font, so the 9 points are set again for callers
    // that go on with TextLeft.
    s.SetFont(kVpt9);
}

// A caption from (x, y) in the form's 9 points, narrower or smaller where it would run into
// what follows it at `konec`.
void vptPopis(CAoSestavyPrint* print, CAoSestStrana& s, int x, int y, const QString& text,
              int konec)
{
    // A caption at 575 whose value starts at 845 has 270 units to fit in. The font must be set
    // before TextLeft, which takes none itself.
    s.SetFont(FontDoMista(print, kVpt9, {text}, konec - x));
    s.TextLeft(x, y, text);
    s.SetFont(kVpt9);
}

// A heading centred in its block and its text left-aligned 10 in, first line 90 below the top.
void vptPoucka(CAoSestavyPrint* print, CAoSestStrana& s, int levy, int horni, int pravy,
               const char* nadpis, const char* text)
{
    // For a block with its top at -1745 the heading goes to -1755 and the text starts at -1835.
    vptNaStred(s, levy, pravy, horni - 10, vptText(nadpis), kVptTucne, 45);
    vptRadky(print, s, levy + 10, horni - 90, vptText(text));
}

} // namespace

CBoSestPotVpTehMat::CBoSestPotVpTehMat(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    // Lines 1 to 6 of the text parameter: the free texts of the contact.
    const QStringList texty = Param().txt_param.split(QLatin1Char('\n'));
    for (std::size_t i = 0; i < m_texty.size(); ++i) {
        const qsizetype radek = static_cast<qsizetype>(i) + 1;
        m_texty[i] = radek < texty.size() ? texty.at(radek) : QString();
    }
}

CBoSestPotVpTehMat::CBoSestPotVpTehMat(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                                       const CBoNemDavkyRozh& zaznam)
    : CBoSestPotVpTehMat(druh, sestavy, param)
{
    // The texts were already split by the constructor delegated to. The member holds its own copy,
    // so the caller's record need not outlive the report.
    m_zaznam = zaznam;
}

// There is no separate flag for a record handed over: the valid start of its period is the sign.
// BuildPages and DrawPage must both ask here, or the page list and the drawn data would come from
// different sources.
bool CBoSestPotVpTehMat::jeZaznam() const
{
    return m_zaznam.m_obdobiOd.GetStatus() == COleDateTime::valid;
}

int CBoSestPotVpTehMat::BuildPages()
{
    // Pages of an earlier call are dropped first; otherwise a second call would append to them and
    // number on from there.
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    // Tested before m_sestavy, so a record can be printed without a data source. The key stays
    // zero because DrawPage does not look at it in this case.
    if (jeZaznam()) {
        m_definice.AddStrana(1, 1, {0, 0, 0}, {0, 0, 0}, 1);
        return 1;
    }
    if (!m_sestavy)
        return 0;
    // Three parallel lists, one row per page. The loop runs over the first and indexes the other
    // two with it, so ListPotVpt has to fill them to the same length.
    std::vector<qint32> pracovnici;
    std::vector<qint32> pomery;
    std::vector<qint32> objekty;
    CDBSestavyPotVpt(*m_sestavy).ListPotVpt(pracovnici, pomery, objekty);
    // The row's ids become the key of the page in the order DrawPage unpacks them. The page number
    // is the count so far plus one, giving 1, 2, 3 and so on.
    for (std::size_t i = 0; i < pracovnici.size(); ++i)
        m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1,
                             {pracovnici[i], pomery[i], objekty[i]}, {0, 0, 0}, 1);
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestPotVpTehMat::DrawPage(CAoTiskInfo& info)
{
    // With both shifts at 0 the area spans x from 0 to 1950 and y from -45 to -2750.
    info.m_left = Param().GetPosunX();
    info.m_right = info.m_left + 1950;
    info.m_top = Param().GetPosunY() - 45;
    info.m_bottom = Param().GetPosunY() - 2750;
    KreslitTiskStranu(info, [this](CAoSestStrana& s) {
        if (jeZaznam()) {
            DrawData(s, m_zaznam);
            return;
        }
        // Starts as a default record and is filled from the page's key. Without a data source it
        // stays that way and the form is still drawn. The second and third ids are narrowed to 16
        // bits for the read, so they must fit in 0 to 65535.
        CBoNemDavkyRozh d;
        if (m_sestavy)
            CDBSestavyPotVpt(*m_sestavy)
                .ReadPotVpt(s.m_klic1[0], static_cast<quint16>(s.m_klic1[1]),
                            static_cast<quint16>(s.m_klic1[2]), d);
        DrawData(s, d);
    });
}

void CBoSestPotVpTehMat::FormatKontaktVpt(QString& jmeno, QString& telefon) const
{
    // Both outputs start from the report's contact and are then overridden piece by piece. The
    // emptiness tests look at the untrimmed text on purpose of the rule that a blank one clears
    // its part; trimming first would make it count as missing.
    const Kontakt& k = GetKontakt();
    jmeno = k.celeJmeno;
    QString cislo = k.telefon;
    QString linka = k.linka;
    const auto text = [&](int i) -> const QString& { return m_texty.at(std::size_t(i)); };
    // Text 0 stands for the whole name and wins; texts 1 and 2 are looked at just when it is
    // empty, and one of them suffices. The outer trim removes the joining space when the other is
    // missing.
    if (!text(0).isEmpty())
        jmeno = text(0).trimmed();
    else if (!text(1).isEmpty() || !text(2).isEmpty())
        jmeno = QString(text(1).trimmed() + QLatin1Char(' ') + text(2).trimmed()).trimmed();
    if (!text(3).isEmpty())
        cislo = text(3).trimmed();
    if (!text(4).isEmpty())
        linka = text(4).trimmed();
    // This text adds to the name instead of replacing it, so a blank one is ignored here. A name
    // "A B" with "C" gives "A B, C"; without a name it is "C" alone.
    if (!text(5).trimmed().isEmpty())
        jmeno =
            jmeno.isEmpty() ? text(5).trimmed() : jmeno + QStringLiteral(", ") + text(5).trimmed();
    // A number 123 with extension 45 reads "123 (l. 45)"; without an extension the number stands
    // alone.
    telefon = linka.isEmpty() ? cislo : cislo + QStringLiteral(" (l. ") + linka + QLatin1Char(')');
}

QString CBoSestPotVpTehMat::GetVariabilniSymbol() const
{
    if (!m_sestavy || !m_sestavy->GetCasovyStav())
        return {};
    // The office is found through its id in the payroll configuration, where 0 means that none is
    // set.
    const qint32 sprava = m_sestavy->GetCasovyStav()->GetKonfigRef().soc_sprava;
    if (sprava == 0)
        return {};
    // If no data object is available, `urad` stays as constructed and the search goes on to the
    // bank connection.
    CAoOrganizace urad;
    if (CDaoZulpasDataFirma* data = m_sestavy->GetData<CDaoZulpasDataFirma>())
        data->LoadOrganizace(m_sestavy->GetFirmaId(), sprava, &urad);
    if (!urad.ucetni_kod.isEmpty())
        return urad.ucetni_kod;
    if (const CAoBankSpojeni* b = m_sestavy->FindBankSpojeni(sprava))
        return b->varsymb;
    return {};
}

void CBoSestPotVpTehMat::DrawFormular(CAoSestStrana& s) const
{
    // Everything on the page is discarded here, so values must be drawn after this method. The
    // layer is not wholly fixed: the contact's telephone and name are printed here too, not in
    // DrawData.
    s.ClearPrvky();
    s.SetFont(kVpt9);
    vptRam(s, 75, -70, 520, -290);
    s.TextLeft(75 + 30, -70 - 20, vptText("Evidenční štítek"));
    vptRam(s, 550, -70, 1155, -450);
    s.TextLeft(575, -90, vptText("Zaměstnavatel:"));
    s.TextLeft(575, -240, vptText("IČO:"));
    // These captions must end by 845, where DrawData prints the variable symbol and the telephone
    // starts below it.
    vptPopis(m_print, s, 575, -345, vptText("Variabilní symbol:"), 845);
    vptPopis(m_print, s, 575, -395, vptText("Číslo telefonu:"), 845);
    QString jmeno;
    QString telefon;
    FormatKontaktVpt(jmeno, telefon);
    s.TextLeft(845, -395, telefon);
    vptRam(s, 1180, -70, 1920, -455);
    s.TextLeft(1180 + 20, -70 - 10, vptText("Pro záznamy OSSZ (PSSZ, MSSZ)"));

    vptRam(s, 75, -500, 1955, -620);
    vptNaStred(s, 75, 1955, -510,
               vptText("Potvrzení pro účely výplaty vyrovnávacího příspěvku\nv těhotenství a "
                       "mateřství"),
               kVptNadpis, 60);

    // The employee.
    vptRam(s, 75, -655, 1955, -965);
    // The heading above was drawn in its own font, so the form's font is set again.
    s.SetFont(kVpt9);
    vptPopis(m_print, s, 95, -675, vptText("Zaměstnankyně:"), 395);
    // Line takes a start and extents, not a second point, hence the subtraction of the two x
    // values.
    s.Line(395, -725, 1125 - 395, 0, 1);
    vptNaStred(s, 395, 1125, -730, vptText("(příjmení a jméno)"), kVpt8, 0);
    vptPopis(m_print, s, 1145, -675, vptText("Rodné číslo*)"), 1390);
    SestRect rc;
    // Ten boxes of 45 side by side, from 1390 to 1840. DrawData spreads the digits over the same
    // rectangle, so the two must be moved together.
    for (int i = 0; i < 10; ++i)
        DrawSestCell(s, SetSestRect(rc, 1390 + 45 * i, -665, 1390 + 45 * (i + 1), -665 - kVptBox),
                     -1, 0, 0, {}, kVpt8, {}, 1, 0, 0, false);
    // Divides the boxes after the sixth digit, at 1390 + 270 = 1660. A positive height in Line
    // runs down the page, although y itself falls.
    s.Line(1390 + 45 * 6, -665, 0, kVptBox, 4);
    vptPopis(m_print, s, 95, -775,
             vptText("Byla u nás zaměstnána do (vyplňuje se jen při skončení zaměstnání):"), 1165);
    s.Line(1165, -825, 1915 - 1165, 0, 1);
    vptPopis(m_print, s, 95, -875, vptText("Převedení na jinou práci skončilo dne:"), 665);
    s.Line(665, -925, 1925 - 665, 0, 1);

    // The income.
    vptRam(s, 75, -1025, 1955, -2025);
    s.SetFont(kVpt10);
    s.TextLeft(95, -1040, vptText("Dosažený příjem:"));
    // The column edges come to 75, 635, 1235 and 1925. The loop below frames a caption row and,
    // under it, the value row that DrawData fills at -1205.
    const int hrany[] = {75, 75 + 560, 75 + 560 + 600, 75 + 560 + 600 + 690};
    for (int i = 0; i < 3; ++i) {
        vptRam(s, hrany[i], -1085, hrany[i + 1], -1185);
        vptRam(s, hrany[i], -1185, hrany[i + 1], -1285);
    }
    // One-line captions start 40 below the row's top and the two-line one 10 below with a step of
    // 40, so they sit about level in the row.
    vptNaStred(s, hrany[0], hrany[1], -1085 - 40, vptText("Měsíc, rok:"), kVpt9, 40);
    vptNaStred(s, hrany[1], hrany[2], -1085 - 40, vptText("Dosažený příjem:"), kVpt9, 40);
    vptNaStred(s, hrany[2], hrany[3], -1085 - 10,
               vptText("Počet kalendářních dnů s výjimkou dnů\nuvedených v § 43 odst. 2 znp"),
               kVpt9, 40);

    // The declaration and the signature.
    vptRam(s, 75, -1325, 1955, -1685);
    vptRadky(
        m_print, s, 85, -1335,
        vptText("Prohlašujeme, že údaje v tomto potvrzení odpovídají skutečnosti a jsou ve shodě "
                "s účetními záznamy a doklady i se záznamy\npracovními. Jsme si vědomi následků, "
                "které by měla nesprávnost tohoto potvrzení, jakož i toho, že přeplatky, které "
                "by vznikly v\ndůsledku nesprávného potvrzení, jsme povinni nahradit."));
    s.TextLeft(125, -1605, QStringLiteral("V"));
    // Rules for the place, the day with month, the year and the signature. DrawData writes on the
    // first three 45 above them.
    s.Line(155, -1640, 565 - 155, 0, 1);
    s.TextLeft(585, -1605, QStringLiteral("dne"));
    s.Line(665, -1640, 925 - 665, 0, 1);
    s.Line(985, -1640, 1115 - 985, 0, 1);
    s.Line(1185, -1640, 1885 - 1185, 0, 1);
    vptNaStred(s, 1185, 1885, -1645, vptText("Razítko a podpis zaměstnavatele"), kVpt9, 0);
    // The contact's name stands just above the signature rule, with the caption right below it.
    vptNaStred(s, 1185, 1885, -1605, jmeno, kVpt9, 0);

    // Shares its bottom edge at -2025 with the large income frame, which also encloses the
    // declaration.
    vptRam(s, 75, -1745, 1955, -2025);
    vptPoucka(m_print, s, 75, -1745, 1955, "Poučení",
              "Potvrzení pro účely výplaty vyrovnávacího příspěvku v těhotenství a mateřství "
              "předkládá zaměstnavatel příslušné OSSZ(PSSZ) za\nkaždý kalendářní měsíc, ve "
              "kterém trvalo alespoň po jeho část převedení zaměstnankyně, která uplatnila "
              "nárok na tuto dávku\nnemocenského pojištění, na jinou práci podle ustanovení § 42 "
              "zákona č. 187/2006 Sb. Toto potvrzení se podává nejpozději v\nnásledující "
              "pracovní den po dni, který je určen pro výplatu mezd a platů.");
    vptRam(s, 75, -2065, 1955, -2385);
    vptPoucka(m_print, s, 75, -2065, 1955, "Vysvětlivky",
              "Ustanovení § 43 odst. 2 zákona č. 187/2006 Sb. určuje kalendářní dny, za které se "
              "vyrovnávací příspěvek v těhotenství a\nmateřství nevyplácí. Jsou to dny, ve "
              "kterých zaměstnankyně byla dočasně práce neschopnou nebo jí byla nařízena "
              "karanténa,\nošetřovala dítě mladší 10 let nebo o ně pečovala nebo ošetřovala "
              "jiného člena domácnosti, měla pracovní volno bez náhrady\npříjmu, měla "
              "neomluvenou nepřítomnost v práci a to i po část kalendářního dne, byla "
              "účastnicí stávky, byla na mateřské nebo\nrodičovské dovolené.");

    s.SetFont(kVpt7);
    // The mark belongs to the asterisk in the birth number's caption. It is right-aligned at 105,
    // clear of the note that starts at 175.
    s.TextRight(105, -2455, QStringLiteral("*)"));
    s.TextLeft(175, -2455,
               vptText("Není-li rodné číslo přidělené, uvede se evidenční číslo pojištěnce nebo "
                       "datum narození."));
    DrawTextLinesRight(s, QPoint(1865, 0), vptText("ČSSZ - 89 620 0\nI/2009"), kVpt9, -2485,
                       kVptKrokKodu);
}

void CBoSestPotVpTehMat::DrawData(CAoSestStrana& s, const CBoNemDavkyRozh& d) const
{
    // Has to come first, as it clears the page.
    DrawFormular(s);
    s.SetFont(kVpt9);
    if (const CAoOrganAdresa* firma = GetZamestnavatel()) {
        // The place goes on a second line after a comma; without one the name stands alone and no
        // comma is left hanging.
        QString text = firma->organizace.GetNazev();
        if (!firma->GetMisto().isEmpty())
            text += QStringLiteral(",\n") + firma->GetMisto();
        DrawTextLinesLeft(s, QPoint(595, -135), text, kVpt9, 0, 45, 560, 380);
        s.TextLeft(595, -290, firma->organizace.ico_kod);
    }
    s.TextLeft(845, -345, GetVariabilniSymbol());

    // Title before, surname, first name and the title after.
    const QString pred = GetSubString(d.m_uplneJmeno, 2, QLatin1Char('\n'));
    const QString za = GetSubString(d.m_uplneJmeno, 3, QLatin1Char('\n'));
    // The parts are stored as surname, first name, title before, title after. S, F, Ing. and Ph.D.
    // thus print as "Ing. S F, Ph.D.".
    QString jmeno = GetSubString(d.m_uplneJmeno, 0, QLatin1Char('\n')) + QLatin1Char(' ') +
                    GetSubString(d.m_uplneJmeno, 1, QLatin1Char('\n'));
    if (!pred.isEmpty())
        jmeno = pred + QLatin1Char(' ') + jmeno;
    if (!za.isEmpty())
        jmeno += QStringLiteral(", ") + za;
    // With both names missing just the joining space would be left, which the trim removes.
    vptNaStred(s, 395, 1125, -680, jmeno.trimmed(), kVpt8, 0);

    // The birth number's ten digits in the ten boxes (the separator has no box of its own).
    QString cislo = d.m_cisloSocPoj;
    cislo.remove(QLatin1Char('/'));
    SestRect rc;
    DrawTextInRect(s, SetSestRect(rc, 1390, -665, 1390 + 45 * 10, -665 - kVptBox), -3, 0, cislo,
                   kVpt8, 35, 46, 0, 0);

    // A date without valid status gives an empty text, so its rule on the form stays blank.
    const auto datum = [](const COleDateTime& x) {
        return x.GetStatus() == COleDateTime::valid ? FormatDatum(x) : QString();
    };
    vptNaStred(s, 1165, 1915, -780, datum(d.m_konecZamestnani), kVpt8, 0);
    vptNaStred(s, 665, 1925, -880, datum(d.m_zacatekNeschopnosti), kVpt8, 0);

    // The form has a single value row, so the first entry is printed and further ones are not. The
    // key is a coded period that has to be decoded for the month's name. Without entries the row
    // stays blank.
    if (!d.m_mesice.empty()) {
        const auto& [kod, mesic] = *d.m_mesice.begin();
        s.SetFont(kVpt9);
        s.TextLeft(175, -1205, ObdobiFromKod(kod).FormatNazevMesice());
        s.TextRight(1135, -1205, FormatCastka(mesic.vydelek));
        s.TextRight(1825, -1205, LongToString(mesic.GetDny()));
    }

    if (const CAoOrganAdresa* firma = GetZamestnavatel()) {
        s.SetFont(kVpt8);
        s.TextLeft(175, -1595, firma->GetMisto());
    }
    // Taken once, so that the day and the year beside it come from the same moment.
    const COleDateTime dnes = GetCasTisku();
    vptNaStred(s, 665, 925, -1595, FormatDenMesic(dnes), kVpt9, 0);
    vptNaStred(s, 985, 1115, -1595, QString::number(dnes.GetYear()), kVpt9, 0);
}

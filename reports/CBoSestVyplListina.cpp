/*
 * Builds a cash payout list as page records and prints them later one by one. BuildPages loads the
 * rows, writes the employees' lines and at the end of a group adds signatures and the count of
 * notes and coins; DrawPage then sends a finished record to the printer. m_radek is the next free
 * line of the current page and the drawing helpers read or advance it, so their order matters. Two
 * counters run side by side: one is cleared after a group block, the other, m_vycetListiny,
 * gathers the amounts for the end of the list without the groups taken by a filter rule.
 */
#include "reports/CBoSestVyplListina.h"

#include "common/Money.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataMedia.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyVyplListiny.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <optional>

namespace {

constexpr int kTucne = 266;
constexpr int kNormalni = 10;
constexpr int kMale = 8;
constexpr int kPlna = 1;
constexpr int kTeckovana = 1001;

int y(int radek)
{
    return -50 * radek;
}

// A row with too few fields reads as empty text, which the callers' toInt and toLongLong turn into
// 0, so a short row counts as group 0 or amount 0 instead of stopping the list.
QString radekTextu(const QStringList& radek, int i)
{
    return i < radek.size() ? radek[i] : QString();
}

// The row text after its ninth line break: the title a page carries.
QString zbytekRadku(const QString& text)
{
    int pozice = -1;
    for (int i = 0; i < 9; ++i) {
        pozice = text.indexOf(u'\n', pozice + 1);
        if (pozice < 0)
            return {};
    }
    return text.mid(pozice + 1);
}

} // namespace

CBoSestVyplListina::CBoSestVyplListina(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy),
      m_data(sestavy ? sestavy->GetData<CDaoZulpasDataMedia>() : nullptr),
      m_vycetListiny(GetSubStringLong(param.lst_param, 0, u'\n', 0), druh == 32, std::nullopt)
{
    // Without a data source m_filtry stays empty, and IsSkupinaVeFiltru then answers no for every
    // group.
    if (!m_data)
        return;
    std::map<qint32, CAoFiltrMedia> vse;
    m_data->LoadAllFiltrMedia(vse, false);
    // A rule is kept when the low four bits of zpusob are zero: 0x20 stays, 0x21 is dropped. The
    // rules may be moved out because vse ends with the constructor.
    for (auto& [id, filtr] : vse)
        if ((filtr.zpusob & 0xF) == 0)
            m_filtry.emplace(id, std::move(filtr));
}

// vzdy matters just for a group kind outside 1 to 6: the page title then goes without a label,
// while the column heading falls back to the label of kind 1.
QString CBoSestVyplListina::GetPopisekSkupiny(bool vzdy) const
{
    switch (Param().tridit) {
    case 1:
        return LoadText(1604);
    case 2:
        return LoadText(1622);
    case 3:
        return LoadText(1626);
    case 4:
    case 5:
    case 6:
        return LoadText(1630);
    default:
        return vzdy ? LoadText(1604) : QString();
    }
}

QString CBoSestVyplListina::textSkupiny(qint32 skupina) const
{
    if (!m_data)
        return {};
    switch (Param().tridit) {
    case 2:
        return m_data->LookupStredText(skupina);
    case 3:
        return m_data->LookupDivizeText(skupina);
    case 4:
    case 6:
        return m_data->LookupCinnostText(skupina);
    case 5:
        return m_data->LookupZakazkaText(skupina);
    default:
        return m_data->LookupUtvarText(skupina);
    }
}

QString CBoSestVyplListina::kodSkupiny(qint32 skupina) const
{
    if (!m_data)
        return {};
    switch (Param().tridit) {
    case 1:
        return m_data->GetUtvarUcetniKod(skupina);
    case 2:
        return m_data->GetStredUcetniKod(skupina);
    case 3:
        return m_data->GetDivizeUcetniKod(skupina);
    case 4:
    case 6:
        return m_data->GetCinnostUcetniKod(skupina);
    case 5:
        return m_data->GetZakazkaUcetniKod(skupina);
    default:
        return {};
    }
}

// For kind 6 the title puts field 7 before the group text: "A" and "B" give "A/B". souhrn is built
// from titul and so carries both texts, while sloupec keeps the group text alone.
CBoSestVyplListina::TextySkupiny CBoSestVyplListina::GetTextySkupiny(const QStringList& radek) const
{
    const qint32 g = radekTextu(radek, 0).toInt();
    TextySkupiny t;
    t.sloupec = textSkupiny(g);
    t.titul = Param().tridit == 6 ? radekTextu(radek, 7) + u'/' + t.sloupec : t.sloupec;
    switch (Param().tridit) {
    case 2:
        t.souhrn = LoadText(1620) + t.titul;
        t.prevzal = LoadText(1623);
        break;
    case 3:
        t.souhrn = LoadText(1624) + t.titul;
        t.prevzal = LoadText(1627);
        break;
    case 4:
    case 5:
    case 6:
        t.souhrn = LoadText(1628) + t.titul;
        t.prevzal = LoadText(1631);
        break;
    default:
        t.souhrn = LoadText(1598) + t.titul;
        t.prevzal = LoadText(1613);
        break;
    }
    return t;
}

// A group is taken when a single rule fits it on both symbols, and an empty symbol fits anything.
// With konsymb "12" and an empty varsymb the group whose code is 12 is taken whatever the
// component; a rule with both symbols empty takes every group. Both sides are trimmed, so padding
// in the stored texts does not spoil the comparison.
bool CBoSestVyplListina::IsSkupinaVeFiltru(qint32 skupina) const
{
    if (m_filtry.empty())
        return false;
    const QString kod = kodSkupiny(skupina).trimmed();
    const CBoSlozkyStav* slozky = FindSlozky();
    // The rule's variable symbol names the payout component by its mnemonic code.
    const QString slozka = slozky ? slozky->GetMnemo(5099).trimmed() : QString();
    for (const auto& [id, filtr] : m_filtry) {
        const QString konst = filtr.konsymb.trimmed();
        const QString var = filtr.varsymb.trimmed();
        if ((konst.isEmpty() || konst == kod) && (var.isEmpty() || var == slozka))
            return true;
    }
    return false;
}

// Setting m_radek to 0 is also the sign for BuildPages to print the heading before the next row,
// so a page has to be opened here and not by calling AddStrana alone.
void CBoSestVyplListina::novaStrana()
{
    m_definice.AddStrana(1, 0, {}, {}, 0);
    m_definice.SetFont(kNormalni);
    m_radek = 0;
}

void CBoSestVyplListina::hlavickaStrany(const QString& titul, bool datum, bool castka)
{
    m_definice.SetFont(kTucne);
    m_definice.TextLeft(0, y(1), GetPopisekSkupiny(false) + titul);
    m_definice.SetFont(kNormalni);
    m_definice.TextRight(950, y(3), datum ? LoadText(1605) : GetPopisekSkupiny(true));
    m_definice.TextRight(200, y(3), LoadText(1606));
    m_definice.TextLeft(250, y(3), LoadText(1607));
    if (castka)
        m_definice.TextRight(1200, y(3), LoadText(1608));
    m_definice.TextLeft(1250, y(3), LoadText(1609));
    m_definice.Line(0, -190, 1830, 0, kPlna);
    m_radek += 4;
}

// Writes at the current line and leaves m_radek alone; the caller advances it once the row is
// done. With datum the group column gives way to field 6, set against the right edge at 950 as its
// heading is.
void CBoSestVyplListina::radekPracovnika(const QStringList& radek, bool datum, bool castka)
{
    const int yy = y(m_radek);
    m_definice.TextRight(200, yy, radekTextu(radek, 2));
    m_definice.TextLeftIn(250, yy, radekTextu(radek, 3), 500, 0);
    if (datum)
        m_definice.TextRightIn(950, yy, radekTextu(radek, 6), 200, 0);
    else
        m_definice.TextLeftIn(790, yy, GetTextySkupiny(radek).sloupec, 290, 0);
    if (castka)
        m_definice.TextRight(1200, yy, FormatCastka(radekTextu(radek, 5).toLongLong()));
    m_definice.Line(1250, yy - 40, 580, 0, kTeckovana);
}

void CBoSestVyplListina::podpisy(const QString& prevzal)
{
    // Two signature lines of 58 mm, from the left edge and from 125 mm, each caption centred
    // below its line; a caption wider than its line in the device's font takes the narrow face
    // (or a smaller point) rather than being cut.
    constexpr int kCara = 580;
    constexpr int kVpravo = 1250;
    const auto popisek = [&](int x, int yy, const QString& text) {
        m_definice.SetFont(pismoPopisku(text, kCara));
        m_definice.TextCenter(x + kCara / 2, yy, text, kCara);
    };
    // Draws both lines and captions at the current m_radek without advancing it. popisek changes
    // the font, so the bold face has to be chosen again before the texts written between the
    // pairs.
    const auto dvojice = [&](int id1, const QString& text2) {
        const int yy = y(m_radek);
        popisek(0, yy, LoadText(id1));
        popisek(kVpravo, yy, text2);
        m_definice.Line(0, yy, kCara, 0, kTeckovana);
        m_definice.Line(kVpravo, yy, kCara, 0, kTeckovana);
    };
    m_radek += 3;
    dvojice(1610, LoadText(1611));
    m_radek += 3;
    dvojice(1612, prevzal);
    m_radek += 2;
    m_definice.SetFont(kTucne);
    m_definice.TextCenter(kVpravo + kCara / 2, y(m_radek), GetFirmaText(), kCara);
    m_radek += 1;
    dvojice(1614, LoadText(1615));
    m_radek += 2;
    m_definice.SetFont(kTucne);
    m_definice.TextCenter(kCara / 2, y(m_radek), GetDatumVyuctovani(), kCara);
    m_definice.TextCenter(kVpravo + kCara / 2, y(m_radek), GetDatumVytvoreni(), kCara);
    m_radek += 1;
    dvojice(1616, LoadText(1617));
    m_radek += 1;
    m_definice.SetFont(kNormalni);
}

quint16 CBoSestVyplListina::pismoPopisku(const QString& text, int misto)
{
    // The captions return with each group, so a measured font is kept. The key is the text alone,
    // which holds as long as a caption is asked for with one width; podpisy passes kCara
    // throughout.
    const auto nalezeny = m_pismaPopisku.find(text);
    if (nalezeny != m_pismaPopisku.end())
        return nalezeny->second;
    // 600 dots per inch.
    constexpr int kBoduNaMetr = 23622;
    // The size of the image plays no part, as it is thrown away after the measuring; its
    // resolution is what the measured widths depend on.
    QImage stranka(1, 1, QImage::Format_Mono);
    stranka.setDotsPerMeterX(kBoduNaMetr);
    stranka.setDotsPerMeterY(kBoduNaMetr);
    QPainter painter(&stranka);
    CAoSestavyPrint mereni(false, 0, false, false);
    mereni.AttachDC(&painter);
    const quint16 pismo = FontDoMista(&mereni, kMale, {text}, misto);
    m_pismaPopisku.emplace(text, pismo);
    return pismo;
}

// Starts with a blank line and takes three lines besides one for each denomination: the blank one,
// the headings and the sum.
void CBoSestVyplListina::vycetka(const CAoVycet& vycet, const QString& popisek, const QString& mena)
{
    m_radek += 1;
    int yy = y(m_radek);
    m_definice.SetFont(kTucne);
    m_definice.TextLeft(0, yy, LoadText(1600));
    m_definice.TextRight(600, yy, LoadText(1601));
    m_definice.TextRight(900, yy, LoadText(1602));
    m_definice.TextRight(1200, yy, mena);
    m_definice.SetFont(kNormalni);
    m_definice.Line(0, yy - 40, 1200, 0, kPlna);
    m_radek += 1;
    QStringList radky;
    vycet.GetRadky(radky);
    qint64 soucet = 0;
    for (const QString& r : radky) {
        yy = y(m_radek);
        // The fields are indexed directly, so GetRadky has to give at least three in each row; the
        // third is the value that enters the sum.
        const QStringList casti = r.split(u'\n');
        m_definice.TextRight(600, yy, FormatCastka(casti[0].toLongLong()));
        m_definice.TextRight(900, yy, FormatCastka(casti[1].toLongLong()));
        m_definice.TextRight(1200, yy, FormatCastka(casti[2].toLongLong()));
        soucet += casti[2].toLongLong();
        m_radek += 1;
    }
    yy = y(m_radek);
    m_definice.SetFont(kTucne);
    m_definice.Line(0, yy + 10, 1200, 0, kPlna);
    m_definice.TextLeftIn(0, yy, popisek, 1000, 0);
    m_definice.TextRight(1200, yy, FormatCastka(soucet));
    m_definice.SetFont(kNormalni);
    m_radek += 1;
}

// m_bezVyplat is set by BuildPages, so the answer has a meaning after that call; before it, and
// for a list with rows, the text is empty.
QString CBoSestVyplListina::GetDuvodBezStran() const
{
    constexpr int kBezHotovosti = 15664;
    constexpr int kBezMimoradnych = 15665;
    return m_bezVyplat ? platform::tr(Druh() == 21 ? kBezMimoradnych : kBezHotovosti) : QString();
}

int CBoSestVyplListina::BuildPages()
{
    m_radek = 0;
    QStringList texty;
    if (m_sestavy)
        CDBSestavyVyplListiny(*m_sestavy).LoadVyplListiny(texty, static_cast<qint16>(Druh()));
    m_bezVyplat = texty.isEmpty();
    const quint16 volby = Param().GetTisknout();
    const bool bezRadku = volby & kBezRadku;
    // Kind 21 has no group blocks whatever the options say; it closes with one total line instead.
    const bool bezBloku = (volby & kBezBloku) || Druh() == 21;
    const bool castka = !(volby & kBezCastky);
    const bool datum = Druh() == 21;
    const qint32 maximum = GetSubStringLong(Param().lst_param, 0, u'\n', 0);
    CAoVycet vycetSkupiny(maximum, false, std::nullopt);
    for (int i = 0; i < texty.size(); ++i) {
        const QStringList radek = texty[i].split(u'\n');
        // The last row is compared with itself, so zmena is false there and posledni has to be
        // tested beside it.
        const QStringList dalsi = texty[std::min<int>(i + 1, int(texty.size()) - 1)].split(u'\n');
        const bool posledni = i + 1 == texty.size();
        const bool zmena = radekTextu(radek, 0) != radekTextu(dalsi, 0) ||
                           radekTextu(radek, 1) != radekTextu(dalsi, 1) ||
                           (Param().tridit == 6 && radekTextu(radek, 7) != radekTextu(dalsi, 7));
        const qint32 kolik = radekTextu(radek, 5).toInt();
        // The amount enters the group's count in any case, but the list's count only when no rule
        // takes the group.
        vycetSkupiny.AddCastka(kolik);
        if (!IsSkupinaVeFiltru(radekTextu(radek, 0).toInt()))
            m_vycetListiny.AddCastka(kolik);
        // With both rows and blocks left out nothing is written for a row, so no page is opened
        // here for it.
        if ((i == 0 || m_radek > kRadkuNaStranu) && !(bezRadku && (volby & kBezBloku)))
            novaStrana();
        const TextySkupiny skupina = GetTextySkupiny(radek);
        if (!bezRadku) {
            if (m_radek == 0)
                hlavickaStrany(skupina.titul, datum, castka);
            if (volby & kMezera)
                m_radek += 1;
            radekPracovnika(radek, datum, castka);
            // Each row overwrites the page's title, so the last row on the page decides it.
            if (CAoSestStrana* strana = m_definice.Aktualni())
                strana->m_titul1 = zbytekRadku(texty[i]);
            m_radek += 1;
        }
        if (bezBloku) {
            // Without blocks a change of group still begins a new page. After the last row kind 21
            // stays on its page, because its total line belongs under the rows.
            if ((posledni && Druh() != 21) || (zmena && !posledni))
                novaStrana();
            continue;
        }
        if (posledni || zmena) {
            if (m_radek + 35 > kRadkuNaStranu)
                novaStrana();
            podpisy(skupina.prevzal);
            vycetka(vycetSkupiny, skupina.souhrn, LoadText(1603));
            vycetSkupiny.Clear();
            // Opened after the last group as well, so that the closing count begins on a fresh
            // page; the test of m_radek before that count then adds no second one.
            novaStrana();
        }
    }
    // The last row may have left m_radek at 50, past the page, and the total line of kind 21 still
    // needs a place.
    if (m_radek > kRadkuNaStranu)
        novaStrana();
    if (!texty.isEmpty()) {
        if (Druh() == 21) {
            const int yy = y(m_radek);
            m_definice.TextLeftIn(250, yy, LoadText(1618), 500, 0);
            m_definice.TextRight(1200, yy, FormatCastka(m_vycetListiny.GetSoucet()));
            m_definice.Line(0, yy + 10, 1830, 0, kPlna);
            m_radek += 1;
        } else {
            if (m_radek != 0)
                novaStrana();
            int popisek = 0;
            // A group kind outside 1 to 6 leaves popisek at 0, and the closing sum is then printed
            // without a label.
            switch (Param().tridit) {
            case 1:
                popisek = 1599;
                break;
            case 2:
                popisek = 1621;
                break;
            case 3:
                popisek = 1625;
                break;
            case 4:
            case 5:
            case 6:
                popisek = 1629;
                break;
            default:
                break;
            }
            vycetka(m_vycetListiny, popisek ? LoadText(popisek) : QString(), LoadText(1603));
        }
    }
    return static_cast<int>(m_definice.PocetStran());
}

// When there is no page record or m_print is not set, the page gets its header alone.
void CBoSestVyplListina::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info);
    // The rows, 183 mm wide, are laid out from the top-left corner of the body, below the
    // page header.
    if (const CAoSestStrana* strana = GetTiskStrana(&info); strana && m_print)
        strana->Print(QPoint(info.m_left, info.m_top), *m_print);
}

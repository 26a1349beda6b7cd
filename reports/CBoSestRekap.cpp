/*
 * Prints a stored table in three steps that depend on each other. PreparePages counts rows and
 * column blocks and fixes the number of pages; DrawPage turns a page number into a block and a
 * page within it; BuildSkupina reads that block and lays out its pages, with the print helpers
 * placing the values in columns. The page list holds one block at a time, and m_postavena and
 * m_souhrn record which one and in which form. PreparePages has to run first, because DrawPage
 * draws nothing while m_stranSkupiny is 0. Vertical positions run downwards as negative numbers.
 */
#include "reports/CBoSestRekap.h"

#include "common/CZuFormat.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "reports/CAoSestStrana.h"
#include "reports/RekapKody.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavyRekapit.h"

#include <QStringList>
#include <QVariant>

namespace {

// The low byte is the point size: 0x109 and 9 are two faces of the same size 9, and printTexty
// masks with 0xFF to get at the size.
constexpr int kRekapTiskTucne = 0x109;
constexpr int kRekapTiskNormalni = 9;
constexpr int kRekapTiskRadek = 40;
constexpr int kRekapTiskPopis = 500;

bool rekapTiskMezi(qint32 kod, qint32 od, qint32 po)
{
    return kod >= od && kod <= po;
}

// The code of a row within its repeated block; the title line of a block becomes its title
// code.
qint32 rekapTiskNormalizovat(qint32 kod, int rok)
{
    // Folds a code back into the first repetition of its block. For 11025 with base 11000 and step
    // 20 the position is 25 % 20 = 5, giving 11005; for 11040 the position is 0, so the title code
    // comes back instead.
    const auto blok = [&](qint32 zaklad, int krok, qint32 titul) {
        const qint32 pozice = (kod - zaklad) % krok;
        return pozice == 0 ? titul : zaklad + pozice;
    };
    if (rekapTiskMezi(kod, 11000, 11499))
        return blok(11000, 20, 35000);
    // The year matters just for the title code of this block and of the one from 15500; the
    // positions inside the blocks fold the same way in all years.
    if (rekapTiskMezi(kod, 11500, 11999))
        return blok(11500, 30, rok >= 2009 ? 35100 : 35000);
    if (rekapTiskMezi(kod, 12000, 15499))
        return 30160;
    if (rekapTiskMezi(kod, 15500, 16999))
        return blok(15500, 20, rok >= 2009 ? 36030 : 35050);
    if (rekapTiskMezi(kod, 17000, 18999))
        return blok(17000, 50, 35200);
    if (rekapTiskMezi(kod, 19000, 19999))
        return blok(19000, 7, 35300);
    if (rekapTiskMezi(kod, 20000, 20999))
        return blok(20000, 6, 35400);
    if (rekapTiskMezi(kod, 21000, 21999))
        return blok(21000, 4, 35500);
    if (rekapTiskMezi(kod, 35000, 35998))
        return kod - 33000;
    return kod;
}

// The number of values in a row text: field 0 holds the row's rule setting, so each newline starts
// one value. "2\n100\n200" gives 2.
int rekapTiskCasti(const QString& text)
{
    return int(text.count(QLatin1Char('\n')));
}

} // namespace

CBoSestRekap::CBoSestRekap(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    m_naVysku = (param.tisknout & 0x80) == 0;
    m_radkuStrany = m_naVysku ? 65 : 41;
    m_sirka = m_naVysku ? 1830 : 2710;
    // The replacement by 6 also protects BuildSkupina, which divides the page width by this
    // number.
    const qint32 sloupcu = GetSubStringLong(param.lst_param, 3, u'\n', 0);
    m_sloupcu = sloupcu <= 0 ? 6 : sloupcu;
    // Zero codes are skipped, so the levels close up: codes 0, 101, 0, 110 become level 0 = 101
    // and level 1 = 110. With no code at all the pair 102, 100 applies.
    for (int i = 0; i < 4; ++i) {
        const qint32 kod = GetSubStringLong(param.txt_param, i, u'\n', 0);
        if (kod != 0)
            m_urovne.push_back(quint16(kod));
    }
    if (m_urovne.empty())
        m_urovne = {102, 100};
}

bool CBoSestRekap::IsPortrait(const CAoTiskInfo* info) const
{
    Q_UNUSED(info);
    return m_naVysku;
}

QString CBoSestRekap::GetPageTitle(const CAoTiskInfo* info) const
{
    Q_UNUSED(info);
    return {};
}

int CBoSestRekap::GetHlavickaTextId(quint16 kodLst, int radek, const std::vector<quint16>& urovne)
{
    switch (kodLst) {
    case 5:
    case 50:
        return 6647;
    case 6:
    case 52:
        return 6648;
    case 7:
    case 59:
        return 6649;
    case 8:
    case 58:
        return 6651;
    case 51:
    case 53:
        return 6652;
    case 60:
    case 61:
        return 7049;
    case 62:
    case 63:
        return 7050;
    case 54:
    case 55:
        return radek >= 0 && radek <= 4 ? 9700 + radek : 0;
    case 56:
    case 57:
        if (radek < 0 || std::size_t(radek) >= urovne.size())
            return 0;
        switch (urovne[std::size_t(radek)]) {
        case 100:
            return 6648;
        case 101:
            return 6651;
        case 102:
            return 6649;
        case 110:
            return 7049;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

QString CBoSestRekap::ZkratNaSouhrn(qint32 kod, const QString& text)
{
    // Field 0 has to stay in front because the readers of a row text count values from field 1.
    // "0\n10\n20\n30" becomes "0\n30", and a row of code 12000 to 15499 such as "0\nUSD\n10\n30"
    // becomes "0\nUSD\n30".
    QString zkraceny = GetSubString(text, 0, u'\n') + QLatin1Char('\n');
    if (rekapTiskMezi(kod, 12000, 15499))
        zkraceny += GetSubString(text, 1, u'\n') + QLatin1Char('\n');
    return zkraceny + text.section(QLatin1Char('\n'), -1);
}

int CBoSestRekap::PreparePages(int firstPage)
{
    m_radku = 0;
    m_skupin = 0;
    qint32 hlavicek = 0;
    if (m_sestavy) {
        const CDBSestavyRekapit uloziste(*m_sestavy);
        uloziste.CountRekapit(quint16(Druh()), m_radku, m_skupin);
        hlavicek = m_radku > 0 ? uloziste.CountRekapitHlavicky(quint16(Druh())) : 0;
    }
    // Every page repeats the block's header lines (up to five) and takes of the other rows
    // what is left of its lines; without rows below the header the report has no pages.
    const qint32 telo = m_radku - hlavicek;
    const qint32 naStranu = m_radkuStrany - hlavicek;
    // Rounds up. With 130 rows, 3 of them header lines, an upright page has 65 - 3 = 62 lines for
    // the other 127 rows: (127 + 61) / 62 = 3 pages for each block.
    m_stranSkupiny = telo <= 0 || naStranu <= 0 ? 0 : int((telo + naStranu - 1) / naStranu);
    m_stran = m_stranSkupiny * m_skupin;
    if ((Param().tisknout & 0x100) != 0)
        m_stran += m_stranSkupiny;
    // 255 stands for "no block built yet", so the first DrawPage after this reads its block
    // afresh. BuildPages merely hands back m_stran, which is why the count is complete before the
    // base class takes over.
    m_postavena = 255;
    return CBoSestava::PreparePages(firstPage);
}

void CBoSestRekap::DrawPage(CAoTiskInfo& info)
{
    if (m_stranSkupiny == 0)
        return;
    int r = info.m_nCurPage - PrvniStrana() + 1;
    bool souhrn = false;
    // The total pages follow the last block and reuse its number. With 3 pages per block, 2 blocks
    // and totals, m_stran is 9: page 8 becomes r = 5, which is block 1, page index 1, in the total
    // form.
    if ((Param().tisknout & 0x100) != 0 && r > m_stran - m_stranSkupiny) {
        r -= m_stranSkupiny;
        souhrn = true;
    }
    const int skupina = (r - 1) / m_stranSkupiny;
    const int k = (r - 1) % m_stranSkupiny;
    // The block number alone can't tell the last block from its total form, as both share it. So a
    // total page is rebuilt each time, and m_souhrn forces a rebuild when an ordinary page follows
    // one.
    if (skupina != m_postavena || souhrn || m_souhrn) {
        BuildSkupina(quint8(skupina), souhrn);
        m_postavena = skupina;
    }
    // The page count came from counted rows, the page list from the rows actually read; where the
    // list is shorter, the page stays empty.
    if (std::size_t(k) >= m_definice.PocetStran())
        return;
    const CAoSestStrana& strana = m_definice.GetStrana(std::size_t(k));
    DrawHlavickaStrany(info, &strana);
    // The rows are laid out from the top-left corner of the body, below the page header.
    if (m_print)
        strana.Print(QPoint(info.m_left, info.m_top), *m_print);
}

void CBoSestRekap::printTexty(CAoSestStrana& strana, int y, const QString& text, int sirka) const
{
    const int n = rekapTiskCasti(text);
    // Value i ends at 500 + i * sirka. With a width of 221 the first column ends at 721 and the
    // second at 942. A skipped "0" still uses up its column, so later names keep their places.
    for (int i = 1; i <= n; ++i) {
        const QString cast = GetSubString(text, i, u'\n');
        if (cast == QLatin1String("0"))
            continue;
        // A name too wide for its column takes the narrow face, and a point less where even
        // that is too wide; a longer name is shortened.
        const quint16 font =
            FontDoMista(m_print, kRekapTiskTucne, {cast}, sirka - 10, (kRekapTiskTucne & 0xFF) - 1);
        if (font != kRekapTiskTucne)
            strana.SetFont(font);
        strana.TextRight(kRekapTiskPopis + i * sirka, y, cast, sirka);
        if (font != kRekapTiskTucne)
            strana.SetFont(kRekapTiskTucne);
    }
}

void CBoSestRekap::printCastky(CAoSestStrana& strana, int y, const QString& text, int sirka) const
{
    const int n = rekapTiskCasti(text);
    for (int i = 1; i <= n; ++i) {
        // An empty field leaves its column blank, while a stored 0 is formatted and printed like
        // other amounts.
        const QString cast = GetSubString(text, i, u'\n');
        if (!cast.isEmpty())
            strana.TextRight(kRekapTiskPopis + i * sirka, y, FormatCastka(cast.toLongLong()),
                             sirka);
    }
}

void CBoSestRekap::printHodnoty(CAoSestStrana& strana, int y, const QString& text, int sirka,
                                int format) const
{
    const CZuFormat formaty;
    const int n = rekapTiskCasti(text);
    for (int i = 1; i <= n; ++i) {
        // Values are read here as 32-bit integers, unlike the 64-bit amounts of printCastky; toInt
        // gives 0 for text that is no number or is out of range.
        const QString cast = GetSubString(text, i, u'\n');
        if (!cast.isEmpty())
            strana.TextRight(kRekapTiskPopis + i * sirka, y,
                             formaty.FormatHodnota(format, QVariant(cast.toInt())), sirka);
    }
}

void CBoSestRekap::BuildSkupina(quint8 skupina, bool souhrn)
{
    m_souhrn = souhrn;
    for (QString& h : m_hlavicky)
        h.clear();
    struct Radek
    {
        qint32 kod;
        QString text;
        int vyska;
    };
    std::vector<Radek> radky;
    const quint16 kodLst = quint16(Druh());
    if (m_sestavy) {
        CDBSestavyRekapit uloziste(*m_sestavy);
        uloziste.OpenRekapitSkupina(kodLst, skupina);
        qint32 kod = 0;
        quint16 lst = 0;
        QString text;
        while (uloziste.NextRekapitRadek(kod, lst, text)) {
            // Shortening comes before the rows are sorted into header and body, so the column
            // names shrink to the last one together with the values.
            if (souhrn)
                text = ZkratNaSouhrn(kod, text);
            // Codes 0 to 4 are the index of the header line. They are kept apart from the body
            // because they are drawn again at the top of each page.
            if (kod >= 0 && kod <= 4)
                m_hlavicky[std::size_t(kod)] = text;
            else
                radky.push_back({kod, text, GetSubStringLong(text, 0, u'\n', 0)});
        }
        uloziste.CloseRekapitSkupina();
    }
    // The pages of the block built before are dropped, as DrawPage indexes the list from the first
    // page of the current block.
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();

    // The width left after the 500 for captions, shared out in whole units: upright with 6 columns
    // (1830 - 500) / 6 = 221.
    const int w = (m_sirka - kRekapTiskPopis) / m_sloupcu;
    const int rok = Param().obdobiDo.rok != 0 ? Param().obdobiDo.rok : Param().obdobiOd.rok;
    const CBoSlozkyStav& slozky = GetSlozky();
    const int hodnot = radky.empty() ? 0 : rekapTiskCasti(radky.back().text);
    // A rule in two pieces: under the caption and first column, then under the remaining columns.
    // With 6 values and a width of 221 the second piece starts at 721 and is 5 * 221 = 1105 long.
    const auto linka = [&](CAoSestStrana& strana, int y) {
        strana.Line(0, y, kRekapTiskPopis + w, 0, 1);
        if (hodnot > 1)
            strana.Line(kRekapTiskPopis + w, y, w * (hodnot - 1), 0, 1);
    };
    // Starting at a full page makes the first row open one; without body rows no page is added.
    int s = m_radkuStrany;
    for (const Radek& r : radky) {
        if (s >= m_radkuStrany) {
            m_definice.AddStrana(m_naVysku ? 1 : 0, 0, {}, {}, 0);
            CAoSestStrana& strana = *m_definice.Aktualni();
            strana.SetFont(kRekapTiskTucne);
            s = 0;
            bool hlavicka = false;
            for (int i = 0; i < 5; ++i) {
                const QString& text = m_hlavicky[std::size_t(i)];
                if (text.isEmpty())
                    continue;
                if (const int id = GetHlavickaTextId(kodLst, i, m_urovne); id != 0)
                    strana.TextLeft(0, -kRekapTiskRadek * s, LoadText(id), kRekapTiskPopis + w);
                printTexty(strana, -kRekapTiskRadek * s, text, w);
                // The line counter advances just for header lines that hold text, so the body
                // starts right below the last one printed.
                ++s;
                hlavicka = true;
            }
            if (hlavicka)
                linka(strana, -kRekapTiskRadek * s);
            strana.SetFont(kRekapTiskNormalni);
        }
        CAoSestStrana& strana = *m_definice.Aktualni();
        const int y = -kRekapTiskRadek * s;
        // Field 0 of the row asks for rules: 1 below the row, 2 above it, 3 both, other values
        // none.
        if (r.vyska == 1 || r.vyska == 3)
            linka(strana, -kRekapTiskRadek * (s + 1));
        if (r.vyska == 2 || r.vyska == 3)
            linka(strana, y);
        const qint32 kod = rekapTiskNormalizovat(r.kod, rok);
        const auto popis = [&](qint32 k) {
            strana.TextLeft(0, y, FormatRekapKodText(slozky, k, quint16(rok), true));
        };
        // Raw codes are tested before folded ones, and the order matters: a raw 35000 is a value
        // row, whereas a folded 35000 is a block title. Codes 11 and 12 print no text but still
        // take up a line and may carry rules.
        if (r.kod == 11 || r.kod == 12) {
            // an empty line
        } else if (rekapTiskMezi(r.kod, 35000, 35998)) {
            // The caption needs the raw code here, because folding has taken 33000 off it (35010
            // became 2010).
            popis(r.kod);
            printHodnoty(strana, y, r.text, w, 11);
        } else if (kod == 35000 || kod == 35050 || kod == 35100 || kod == 35200 || kod == 35300 ||
                   kod == 35400 || kod == 35500 || kod == 36030) {
            strana.TextLeft(0, y, GetSubString(r.text, 1, u'\n'));
        } else if (kod == 30160) {
            strana.TextLeft(0, y, GetSubString(r.text, 1, u'\n'));
            // Field 1 is the caption, so field 0 is cut off and the caption takes its place:
            // "0\nUSD\n100\n200" is passed as "USD\n100\n200", which puts 100 in the first column.
            printCastky(strana, y, r.text.section(QLatin1Char('\n'), 1), w);
        } else if (kod == 30157 || kod == 30158 || kod == 30132 || kod == 30140 || kod == 30188 ||
                   kod == 36000 || kod == 36050 || kod == 36100 || kod == 36110 || kod == 36130 ||
                   kod == 36150 || kod == 36200 || kod == 36207 || kod == 36213) {
            popis(kod);
        } else if (rekapTiskMezi(kod, 30133, 30139) || rekapTiskMezi(kod, 30141, 30149)) {
            popis(kod);
            printHodnoty(strana, y, r.text, w, 11);
        } else if (rekapTiskMezi(kod, 30126, 30131)) {
            popis(kod);
            printHodnoty(strana, y, r.text, w, 8);
        } else if (rekapTiskMezi(kod, 20001, 20004) || rekapTiskMezi(kod, 36208, 36211)) {
            popis(kod);
            printHodnoty(strana, y, r.text, w, 5);
        } else {
            // Codes without a branch of their own end up here and are printed as amounts.
            popis(kod);
            printCastky(strana, y, r.text, w);
        }
        ++s;
    }
}

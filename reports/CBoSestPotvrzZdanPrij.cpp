#include "reports/CBoSestPotvrzZdanPrij.h"

#include "common/TextUtils.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestInfZmenyVyuct.h"
#include "reports/CBoSestVypDane.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"

#include <QPoint>
#include <memory>

namespace {

// Fonts of the form: the low byte the size, 0x100 bold, 0x4000 narrow.
constexpr int kPzpTitul = 279;
constexpr int kPzpPodtitul = 269;
constexpr int kPzpTucne10 = 266;
constexpr int kPzpHodnota = 265;
constexpr int kPzpTucne8 = 264;
constexpr int kPzpText = 8;
constexpr int kPzpKod = 6;
constexpr int kPzpPoznamka = 5;
constexpr int kPzpUzke = 16392;
// Pens: cells, the main table, writing lines, dotted writing lines.
constexpr int kPzpBunka = 2;
constexpr int kPzpTabulka = 4;
constexpr int kPzpCara = 1;
constexpr int kPzpTeckovane = 1001;

// Line `n` of a text whose lines end with "\n"; empty when it has no such line.
QString pzpRadek(const QString& text, int n)
{
    return GetSubString(text, n, QLatin1Char('\n'));
}

// A value right-aligned in a cell (left, top, right, bottom), 9 pt bold unless said otherwise.
void pzpVpravo(CAoSestStrana& s, int l, int t, int r, int b, const QString& text,
               int font = kPzpHodnota)
{
    Q_UNUSED(b);
    s.SetFont(font);
    s.TextRight(r, t - 5, text, r - l, 0);
}

void pzpVlevo(CAoSestStrana& s, int l, int t, int r, const QString& text, int font = kPzpHodnota)
{
    s.SetFont(font);
    s.TextLeft(l, t - 5, text, r - l, 0);
}

// Strikes out the word that does not apply: a line from the box's top left to its bottom right.
void pzpPreskrtnout(CAoSestStrana& s, int l, int t, int r, int b)
{
    s.Line(l, t, r - l, t - b, kPzpTabulka);
}

} // namespace

CBoSestPotvrzZdanPrij::CBoSestPotvrzZdanPrij(int druh, CDBSestavy* sestavy,
                                             const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy),
      m_datum(GetSubString(param.lst_param, 1, QLatin1Char('\n')))
{
}

int CBoSestPotvrzZdanPrij::GetRok(const QString& obdobi)
{
    int rok = 0;
    for (const QChar c : obdobi) {
        if (!c.isDigit())
            break;
        rok = rok * 10 + c.digitValue();
    }
    return rok;
}

int CBoSestPotvrzZdanPrij::BuildPages()
{
    m_pracovnici.clear();
    if (m_sestavy) {
        std::vector<qint32> ids;
        m_sestavy->LoadDanPrijmyIds(ids, quint16(Druh()));
        // Only the years whose form is laid out give pages.
        for (const qint32 id : ids) {
            CAoDanPrijmyData d;
            d.pracovnik_id = id;
            m_sestavy->LoadDanPrijmy(d, quint16(Druh()));
            if (GetRok(d.obdobi) >= kPrvniRokFormulare)
                m_pracovnici.push_back(id);
        }
    }
    m_zobrazena = -1;
    return int(m_pracovnici.size());
}

void CBoSestPotvrzZdanPrij::LoadData(qint32 pracovnik)
{
    m_zaznam.pracovnik_id = pracovnik;
    if (m_sestavy)
        m_sestavy->LoadDanPrijmy(m_zaznam, quint16(Druh()));
}

void CBoSestPotvrzZdanPrij::DrawPage(CAoTiskInfo& info)
{
    const int i = info.m_nCurPage - PrvniStrana() + 1;
    if (i < 1 || std::size_t(i) > m_pracovnici.size())
        return;
    const int levy = info.m_left;
    const int horni = info.m_top;
    info.m_left = -70;
    info.m_top = 50;
    if (i != m_zobrazena) {
        LoadData(m_pracovnici[std::size_t(i - 1)]);
        if (m_pozadi.Prvky().empty())
            BuildPozadi2010();
        FillData2010(m_pracovnici[std::size_t(i - 1)], m_zaznam);
        m_zobrazena = i;
    }
    if (m_print) {
        const QPoint o(info.m_left, info.m_top);
        m_pozadi.Print(o, *m_print);
        m_data.Print(o, *m_print);
    }
    info.m_left = levy;
    info.m_top = horni;
}

void CBoSestPotvrzZdanPrij::BuildPozadi2010()
{
    CAoSestStrana& s = m_pozadi;
    s.ClearPrvky();
    // Title.
    s.SetFont(kPzpTitul);
    s.TextCenterRes(1145, -115, 1356, 1750, 0);
    s.SetFont(kPzpPodtitul);
    s.TextCenterRes(1145, -195, 1357, 1750, 0);
    s.TextCenterRes(1145, -255, 1358, 1750, 0);
    s.SetFont(kPzpTucne8);
    s.TextLeft(1695, -255, QStringLiteral("1"));
    s.SetFont(kPzpTucne10);
    s.TextCenterRes(1145, -315, 1359, 1750, 0);
    s.TextCenterRes(1065, -380, 1360, 1670, 0);

    // The taxpayer's cell.
    s.Box(270, -430, 1750, 250, kPzpBunka, true);
    s.SetFont(kPzpText);
    s.TextLeftRes(310, -440, 1031);
    s.TextLeftRes(310, -470, 1032);
    s.TextLeftRes(1380, -470, 1033);
    s.TextLeftRes(310, -520, 1837);
    s.TextLeftRes(1680, -520, 5119);
    s.Line(460, -500, 870, 0, kPzpCara);
    s.Line(1570, -500, 420, 0, kPzpCara);
    s.Line(820, -550, 840, 0, kPzpCara);
    s.Line(1760, -550, 230, 0, kPzpCara);
    s.TextLeftRes(310, -570, 1366);
    s.TextPieces(940, -570, QStringLiteral("- na zdaňovací období\n#3\n)"), kPzpText, 0);
    s.TextPieces(940, -620,
                 QStringLiteral("- na tyto měsíce zdaňovacího období (číselné označení)\n#3\n)"),
                 kPzpText, 0);
    s.Line(1250, -600, 740, 0, kPzpCara);
    s.Line(1690, -655, 300, 0, kPzpCara);
    s.SetFont(kPzpPoznamka);
    s.TextLeft(1530, -470, QStringLiteral("2"));
    s.TextLeft(730, -570, QStringLiteral("3"));
    s.TextLeft(895, -570, QStringLiteral("4"));

    // The main table: rows 1 to 18 with the row numbers and the value column.
    s.Box(270, -700, 1750, 1600, kPzpTabulka, true);
    s.Line(370, -700, 0, 1600, kPzpBunka);
    static const int kOddelovace[] = {-750,  -800,  -850,  -920,  -970,  -1020, -1070, -1120, -1170,
                                      -1220, -1270, -1320, -1370, -1620, -1820, -1980, -2240};
    for (const int y : kOddelovace)
        s.Line(270, y, 1750, 0, kPzpBunka);
    s.Line(370, -2030, 1650, 0, kPzpBunka);
    s.Line(1495, -700, 0, 670, kPzpBunka);
    s.Line(1495, -2240, 0, 60, kPzpBunka);
    s.Line(1070, -800, 0, 50, kPzpBunka);
    static const int kRadky[18] = {-700,  -750,  -800,  -850,  -920,  -970,  -1020, -1070, -1120,
                                   -1170, -1220, -1270, -1320, -1370, -1620, -1820, -1980, -2240};
    s.SetFont(kPzpText);
    for (int r = 0; r < 18; ++r)
        s.TextCenter(320, kRadky[r] - 10, QString::number(r + 1) + u'.', 100, 0);
    // Row 2 names the end of January after the record's own tax year.
    const int rok = GetRok(m_zaznam.obdobi);
    const QString popisky[13] = {
        QStringLiteral("Úhrn zúčtovaných příjmů ze závislé činnosti a funkčních požitků"),
        QStringLiteral("Z ř. 1 příjmy vyplacené nebo obdržené do 31. ledna %1 (§ 5 odst. 4 zákona)")
            .arg(rok + 1),
        QStringLiteral("Zúčtováno v měsících (číselné označení)"),
        QString(),
        QStringLiteral("Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných ve zdaňovacím "
                       "období 2008-2009"),
        QStringLiteral("Úhrn povinného pojistného z příjmů uvedených na ř. 2 (§ 6 odst. 13 "
                       "zákona)\n#5\n)"),
        QStringLiteral("Úhrn pojistného, které byl povinen platit zaměstnavatel z příjmů "
                       "uvedených na ř. 5\n#6\n)"),
        QStringLiteral("Základ daně (ř. 2 + ř. 4 + ř. 5 + ř. 6 + ř. 7)"),
        QStringLiteral("Skutečně sražená záloha na daň z příjmů uvedených na ř. 2"),
        QStringLiteral("Skutečně sražená záloha na daň z příjmů uvedených na ř. 4\n#7\n)"),
        QStringLiteral("Skutečně sražená záloha na daň z příjmů uvedených na ř. 5\n#8\n)"),
        QStringLiteral("Záloha na daň z příjmů celkem (ř. 9 + ř. 10 + ř. 11)"),
        QStringLiteral("Úhrn vyplacených měsíčních daňových bonusů"),
    };
    for (int r = 0; r < 13; ++r)
        if (!popisky[r].isEmpty())
            s.TextPieces(390, kRadky[r] - 10, popisky[r], kPzpText, 0);
    s.SetFont(kPzpText);
    s.TextLeft(390, -855, QStringLiteral("Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných"));
    s.TextLeft(390, -885, QStringLiteral("ve zdaňovacích obdobích 2005-2007"));
    const std::pair<int, QStringList> vicerade[] = {
        {-1380,
         {QStringLiteral("Děti uplatněné jako"), QStringLiteral("vyživované pro účely"),
          QStringLiteral("daňového zvýhodnění podle"), QStringLiteral("§ 35c a § 35d zákona")}},
        {-1630,
         {QStringLiteral("Invalidita (ZTP/P) poplatníka"),
          QStringLiteral("uplatněná jako sleva na"), QStringLiteral("dani podle § 35ba odst. 1"),
          QStringLiteral("písm. c) až e) zákona"), QStringLiteral("pro snížení záloh na daň")}},
        {-1825,
         {QStringLiteral("Soustavná příprava na budou-"),
          QStringLiteral("cí povolání poplatníka uplatně"),
          QStringLiteral("-ná jako sleva na dani podle"),
          QStringLiteral("§ 35ba odst. 1 písm. f) zákona"),
          QStringLiteral("pro snížení záloh na daň")}},
    };
    for (const auto& [y, radky] : vicerade)
        for (int i = 0; i < radky.size(); ++i)
            s.TextLeft(390, y - i * (y == -1825 ? 30 : 35), radky[i]);
    s.TextPieces(390, -1990,
                 QStringLiteral("Roční zúčtování záloh a daňového zvýhodnění nebylo - bylo\n#3\n) "
                                "provedeno s tímto výsledkem\n#10\n):"),
                 kPzpText, 0);
    s.TextPieces(390, -2250,
                 QStringLiteral("Úhrn pojistného podle § 38j odst. 8 zákona, které je povinen "
                                "platit poplatník uvedený v § 2 odst. 3 zákona \n#11\n)"),
                 kPzpUzke, 0);
    s.TextPieces(270, -2325,
                 QStringLiteral("Toto potvrzení nahrazuje potvrzení vydané "
                                "dne...................................\n#12\n)"),
                 kPzpTucne8, 0);
    s.SetFont(kPzpText);
    s.TextCenter(1757, -810, QStringLiteral("XXXXXXXXXXXXXXXXXXXXXXXXXXX"), 525, 0);

    // The sub-tables of rows 14 to 16.
    const struct
    {
        int horni, dolni;
        const char* hlavicka;
        std::vector<int> cary;
    } podtabulky[] = {
        {-1370, -1620, "Jméno - rodné číslo", {-1420, -1470, -1520, -1570}},
        {-1620, -1820, "Stupeň invalidity (ZTP/P)", {-1670, -1720, -1770}},
        {-1820, -1980, "Škola", {-1870, -1925}},
    };
    for (const auto& p : podtabulky) {
        s.Box(770, p.horni, 1250, p.horni - p.dolni, kPzpBunka, false);
        s.Line(1020, p.horni, 0, p.horni - p.dolni, kPzpBunka);
        s.SetFont(kPzpText);
        s.TextLeftRes(840, p.horni - 10, 1373);
        s.TextCenter(1520, p.horni - 10, QString::fromUtf8(p.hlavicka), 1000, 0);
        for (const int y : p.cary)
            s.Line(770, y, 1250, 0, kPzpBunka);
    }

    // Row 17's result lines.
    s.SetFont(kPzpText);
    s.TextLeft(390, -2055,
               QStringLiteral("Přeplatek na dani z ročního zúčtování záloh (§ 38ch odst. 5 "
                              "zákona) ve výši"));
    s.TextLeft(1470, -2055, QStringLiteral("Kč byl vrácen poplatníkovi dne"));
    s.TextLeft(390, -2100, QStringLiteral("Doplatek ze zúčtování (§ 35d odst. 8 zákona) ve výši"));
    s.TextLeft(1470, -2100, QStringLiteral("Kč byl vrácen poplatníkovi dne"));
    s.TextLeft(390, -2145, QStringLiteral("z toho činí přeplatek na dani po slevě"));
    s.TextLeft(1970, -2145, QStringLiteral("Kč"));
    s.TextPieces(390, -2190,
                 QStringLiteral("z toho činí doplatek na daňovém bonusu\n#3\n)\n#9\n) / "
                                "přeplacená částka na daňovém bonusu\n#3\n)\n#9\n)"),
                 kPzpText, 0);
    s.TextLeft(1970, -2190, QStringLiteral("Kč"));
    s.Line(1340, -2085, 120, 0, kPzpTeckovane);
    s.Line(1870, -2085, 150, 0, kPzpTeckovane);
    s.Line(1070, -2135, 390, 0, kPzpTeckovane);
    s.Line(1870, -2135, 150, 0, kPzpTeckovane);
    s.Line(1570, -2185, 350, 0, kPzpTeckovane);
    s.Line(1570, -2225, 350, 0, kPzpTeckovane);

    // The payer's block.
    const struct
    {
        int id, l, t, r, b;
    } bunky[] = {{1395, 270, -2400, 1070, -2560},
                 {1399, 270, -2600, 870, -2660},
                 {1396, 1310, -2400, 2020, -2460},
                 {1397, 1310, -2505, 2020, -2565},
                 {1398, 1310, -2605, 2020, -2665}};
    for (const auto& b : bunky) {
        s.Box(b.l, b.t, b.r - b.l, b.t - b.b, kPzpBunka, true);
        s.SetFont(kPzpText);
        s.TextLeftRes(b.l, b.t + 35, b.id);
    }
    for (int x = 320; x < 870; x += 50)
        s.Line(x, -2660, 0, -15, kPzpBunka);
    s.TextCenterRes(1520, -2860, 1409, 1000, 0);
    s.SetFont(kPzpKod);
    s.TextLeft(270, -2850, QStringLiteral("25 5460 MFin 5460 - vzor č. 18"));
}

void CBoSestPotvrzZdanPrij::FillData2010(qint32 pracovnik, CAoDanPrijmyData d)
{
    Q_UNUSED(pracovnik);
    CAoSestStrana& s = m_data;
    s.ClearPrvky();
    s.SetFont(kPzpTucne10);
    s.TextLeft(1320, -380, d.obdobi);
    pzpVlevo(s, 550, -450, 1150, pzpRadek(d.popl_text, 0));
    pzpVpravo(s, 1650, -450, 1950, -500, pzpRadek(d.popl_text, 1));
    pzpVlevo(s, 820, -500, 1670, pzpRadek(d.popl_text, 2));
    pzpVpravo(s, 1800, -500, 1950, -550, pzpRadek(d.popl_text, 3));
    if (pzpRadek(d.popl_text, 4) == u"N")
        pzpPreskrtnout(s, 430, -570, 560, -610);
    else
        pzpPreskrtnout(s, 570, -570, 720, -610);
    pzpVpravo(s, 1300, -550, 1950, -600, pzpRadek(d.popl_text, 5));
    pzpVpravo(s, 1700, -605, 1950, -655, pzpRadek(d.popl_text, 6));

    const QString nula = QStringLiteral("0");
    const struct
    {
        int t, b;
        QString text;
    } radky[] = {{-700, -750, pzpRadek(d.bod1_5, 0)},
                 {-750, -800, pzpRadek(d.bod1_5, 0)},
                 {-850, -920, nula},
                 {-920, -970, nula},
                 {-970, -1020, pzpRadek(d.bod1_5, 2)},
                 {-1020, -1070, nula},
                 {-1070, -1120, pzpRadek(d.bod1_5, 3)},
                 {-1120, -1170, pzpRadek(d.bod1_5, 4)},
                 {-1170, -1220, nula},
                 {-1220, -1270, nula},
                 {-1270, -1320, pzpRadek(d.bod1_5, 4)},
                 {-1320, -1370, pzpRadek(d.bod1_5, 6)},
                 {-2245, -2295, pzpRadek(d.bod9_10, 13)}};
    for (const auto& r : radky)
        pzpVpravo(s, 1500, r.t, 1950, r.b, r.text);
    pzpVpravo(s, 1080, -800, 1430, -850, pzpRadek(d.bod1_5, 1));

    // The children, invalidity and schools: months and the name, two lines each.
    const struct
    {
        const QString& text;
        int prvni, vyska, pocet;
    } seznamy[] = {{d.bod6, -1420, 50, 4}, {d.bod7, -1670, 50, 3}, {d.bod8, -1875, 55, 2}};
    for (const auto& z : seznamy) {
        for (int i = 0; i < z.pocet; ++i) {
            const int y = z.prvni - i * z.vyska;
            s.SetFont(kPzpText);
            s.TextCenter(895, y - 10, pzpRadek(z.text, 2 * i), 250, 0);
            s.TextLeft(1040, y - 10, pzpRadek(z.text, 2 * i + 1), 990, 0);
        }
    }

    const QString vysledek = pzpRadek(d.bod9_10, 4);
    if (vysledek == u"N")
        pzpPreskrtnout(s, 1090, -1980, 1140, -2035);
    else if (vysledek == u"B")
        pzpPreskrtnout(s, 980, -1980, 1060, -2035);
    pzpVpravo(s, 1340, -2035, 1460, -2085, pzpRadek(d.bod9_10, 5), kPzpTucne8);
    pzpVpravo(s, 1870, -2035, 2020, -2085, pzpRadek(d.bod9_10, 6), kPzpTucne8);
    pzpVpravo(s, 1070, -2085, 1460, -2135, pzpRadek(d.bod9_10, 7), kPzpTucne8);
    pzpVpravo(s, 1870, -2085, 2020, -2135, pzpRadek(d.bod9_10, 8), kPzpTucne8);
    pzpVpravo(s, 1570, -2135, 1920, -2185, pzpRadek(d.bod9_10, 9), kPzpTucne8);
    pzpVpravo(s, 1570, -2180, 1920, -2225, pzpRadek(d.bod9_10, 10), kPzpTucne8);

    pzpVlevo(s, 1330, -2410, 2020, d.vyhotovil);
    pzpVlevo(s, 1330, -2515, 2020, d.telefon);
    pzpVlevo(s, 1330, -2615, 2020, m_datum.isEmpty() ? d.dne : m_datum);
    QString dic = pzpRadek(d.dic, 0) + pzpRadek(d.dic, 1);
    if (!dic.startsWith(QStringLiteral("CZ")))
        dic.prepend(QStringLiteral("CZ"));
    s.SetFont(kPzpHodnota);
    for (int i = 0; i < dic.size() && i < 12; ++i)
        s.TextCenter(270 + 20 + i * 50 + 25, -2615, dic.mid(i, 1), 50, 0);
    s.SetFont(kPzpTucne8);
    const QStringList adresa = d.adresa.split(u'\n');
    for (int i = 0; i < adresa.size(); ++i)
        s.TextLeft(290, -2405 - i * 40, adresa[i], 770, 0);
}

void RegisterSestavyDanovychDokladu(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    RegisterSestavaVypDane(tovarna, sestavy);
    RegisterSestavaInfZmenyVyuct(tovarna, sestavy);
    tovarna.Registrovat(QStringLiteral("CBoSestPotvrzZdanPrij"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestPotvrzZdanPrij>(kod, sestavy, param);
                        });
}

/*
 * Prints payments grouped by code and way of payment as a paged text of two halves, with a
 * recapitulation after the groups of each way. ExportTxt sorts the groups, has BuildPlan divide
 * them into headings, runs of items, totals and page breaks, and then loads the payments of the
 * planned range into m_platby. WritePolozkaPlanu writes the plan, looking the payments up by
 * position. The plan counts lines before anything is written, so the counts added in BuildPlan and
 * AddRekapZpusobu must equal the lines WritePolozkaPlanu puts out.
 */
#include "export/text/CBoExportSrazka.h"

#include "common/Money.h"
#include "common/Psc.h"
#include "common/TextUtils.h"
#include "db/CDaoProgress.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/TridySlozek.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/RekapKody.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int kSrChyba = 5099;
constexpr int kSrPrubeh = 6563;
constexpr int kSrTitulTiskarna = 5100;
constexpr int kSrUspechTiskarna = 5101;
constexpr int kSrTitulSoubor = 5102;
constexpr int kSrUspechSoubor = 5103;
constexpr int kSrBezDat = 5104;
constexpr int kSrRekapitulace = 5105;
constexpr int kSrDruhPolozek = 5107;
constexpr int kSrPocet = 5108;
constexpr int kSrCastka = 5109;
constexpr int kSrPolozkyCelkem = 5110;
constexpr int kSrPrijemce = 5111;
constexpr int kSrCastkaKc = 5112;
constexpr int kSrUtvar = 5113;
constexpr int kSrPracovnik = 5114;
constexpr int kSrCastkaKcVpravo = 5115;
constexpr int kSrRodneCislo = 5116;
constexpr int kSrZbyva = 5117;
constexpr int kSrAdresa = 5118;
constexpr int kSrPsc = 5119;
constexpr int kSrCisloUctu = 5120;
constexpr int kSrBanka = 5121;
constexpr int kSrPolozek = 6120;
constexpr int kSrVychoziParametry = 6023;
constexpr int kSrSVychozimi = 6151;
constexpr int kSrSberneMedium = 5226;
// The first of three consecutive texts, 6696 to 6698, for the ways 0, 1 and 2.
constexpr int kSrBezZpusobu = 6696;
constexpr int kSrSberna = 5436;
constexpr int kSrSbernaPoplatky = 5437;

// The stored way of a collecting medium's transfer.
constexpr quint8 kSrZpusobSberne = 100;
// A deduction with a remaining amount.
constexpr quint8 kSrVypocetZbyva = 92;

// FormatFixedField changes its argument, hence the copy. Mode 3 sets the text to the left;
// srVpravo uses mode 1 for the right.
QString srVlevo(const QString& text, int sirka)
{
    QString pole = text;
    CBoExportTxt::FormatFixedField(pole, 3, sirka);
    return pole;
}

QString srVpravo(const QString& text, int sirka)
{
    QString pole = text;
    CBoExportTxt::FormatFixedField(pole, 1, sirka);
    return pole;
}

// Crowns and hundredths rounded to whole crowns, without grouping.
QString srCastka(std::pair<qint32, qint32> castka)
{
    // Both parts are joined before rounding: 1234 crowns and 50 hundredths are rounded as 123450
    // hundredths.
    return QString::number(RoundKoruny(double(castka.first) * 100.0 + castka.second));
}

bool srZbyva(const CBoSlozkyStav& slozky, qint32 kod)
{
    // Both conditions must hold, the code's group 5 and the calculation kind 92; the column for
    // the remaining amount depends on this in the heading and in the item.
    return SplitKodSkupina(quint16(kod)).first == 5 &&
           slozky.GetVypocet(quint16(kod)) == kSrVypocetZbyva;
}

} // namespace

CBoExportSrazka::CBoExportSrazka(const CAoSestParam& param, CDBSestavy& data,
                                 CBoExportTxtInfo& info)
    : CBoExport(param, data, info)
{
    m_chyba = platform::tr(kSrChyba);
    QString parametry = m_param.lst_param;
    // The fourth number, the share of the first left column, decides for the whole set: when it is
    // missing or 0, the nine numbers are replaced by the default ones together.
    const bool vychozi = GetSubStringLong(parametry, 3, QLatin1Char('\n'), 0) == 0;
    if (vychozi)
        parametry = platform::tr(kSrVychoziParametry);
    const auto cislo = [&parametry](int i) {
        return GetSubStringLong(parametry, i, QLatin1Char('\n'), 0);
    };
    // A page holds at least a heading, its columns, a line and an item.
    m_delka = qMax<int>(cislo(0), 4);
    m_sirka = qMax<int>(cislo(1), 1);
    // The third number is the left half's share in percent, and the right half takes the rest: a
    // width of 100 with 60 gives 60 and 40. The column shares below are percentages of their own
    // half.
    m_levy = RoundToInt(double(m_sirka) * cislo(2) / 100.0);
    const int pravy = m_sirka - m_levy;
    for (int i = 0; i < 3; ++i) {
        m_sloupce[i] = RoundToInt(double(m_levy) * cislo(3 + i) / 100.0);
        m_sloupce[4 + i] = RoundToInt(double(pravy) * cislo(6 + i) / 100.0);
    }
    // The last column of a half is what the other three leave, so rounding cannot change the
    // width: 60 with shares of 30, 30 and 20 gives 18, 18, 12 and a remainder of 12.
    m_sloupce[3] = m_levy - m_sloupce[0] - m_sloupce[1] - m_sloupce[2];
    m_sloupce[7] = pravy - m_sloupce[4] - m_sloupce[5] - m_sloupce[6];
    m_plnaCara = QString(m_sirka, QLatin1Char('-'));
    m_pulCara = QString(m_levy, QLatin1Char('-')) + QString(pravy, QLatin1Char(' '));

    const bool tiskarna =
        ZvolitVystup(QStringLiteral("PRSRAZKY.TXT"), m_data.GetSlozkaTisku(), m_sirka);
    m_titul = platform::tr(tiskarna ? kSrTitulTiskarna : kSrTitulSoubor);
    m_titulPrubehu = platform::tr(kSrPrubeh);
    m_uspech = platform::tr(tiskarna ? kSrUspechTiskarna : kSrUspechSoubor);
    // Tells the clerk, ahead of the usual success message, that the default layout was used.
    if (vychozi)
        m_uspech = platform::tr(kSrSVychozimi) + QStringLiteral("\r\n") + m_uspech;
}

QString CBoExportSrazka::GetZpusobText(quint8 zpusob)
{
    // The collecting way has a text of its own outside the consecutive ids; a way other than 0, 1,
    // 2 and 100 gives an empty text.
    if (zpusob == kSrZpusobSberne)
        return platform::tr(kSrSberneMedium);
    return zpusob <= 2 ? platform::tr(kSrBezZpusobu + zpusob) : QString();
}

int CBoExportSrazka::GetTridaKodu(qint32 kod)
{
    // The thousands decide: 4512 gives 4 and so class 2, with unit, employee and birth number in
    // columns; 3512 gives class 1, with a name and an amount.
    const int tisice = quint16(kod) / 1000;
    return tisice == 4 || tisice == 5 ? 2 : 1;
}

QString CBoExportSrazka::KodText(qint32 kod) const
{
    // The higher limit has to be tested first, since codes from 20000 also pass the test for
    // 10000.
    if (kod >= 20000)
        return platform::tr(kSrSbernaPoplatky);
    if (kod >= 10000)
        return platform::tr(kSrSberna);
    return FormatRekapKodText(GetSlozky(), kod, m_param.obdobiOd.GetRok(), true);
}

QString CBoExportSrazka::Pole(const QString& popis, const QString& hodnota, int sirka)
{
    return FormatField(popis, hodnota, sirka, 0, true);
}

int CBoExportSrazka::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    CDBSestavyPlatby platby(m_data);
    platby.ListPlatbyDruhy(m_skupiny);
    // Ends before a path is set or output opened, so an empty selection creates no file.
    if (m_skupiny.empty()) {
        m_chyba += QLatin1Char('\n') + platform::tr(kSrBezDat);
        return 0;
    }
    // In the order the rows are numbered (way, currency, code): the groups of a way stand
    // together and its recapitulation follows them once.
    std::stable_sort(m_skupiny.begin(), m_skupiny.end(),
                     [](const CAoPlatbaSkupina& a, const CAoPlatbaSkupina& b) {
                         return a.prvniPozice < b.prvniPozice;
                     });
    BuildPlan();
    // Start values for a minimum and a maximum. Recapitulation entries carry position 0 and are
    // skipped; counting them would pull the start of the range down to 0.
    qint32 od = 99999;
    qint32 po = 0;
    for (const Polozka& polozka : m_plan) {
        if (polozka.druh == Polozka::Hlavicka || polozka.druh == Polozka::Polozky ||
            polozka.druh == Polozka::Soucet) {
            od = qMin(od, polozka.od);
            po = qMax(po, polozka.po);
        }
    }
    // The payments must be in the map before writing starts: column headings, items and the
    // recapitulation's names are looked up there.
    m_platby.clear();
    platby.OpenPlatbyRozsah(od, po, QStringLiteral("poz_vse"));
    platby.ReadPlatbyRozsah(m_platby, QStringLiteral("poz_vse"));
    platby.ClosePlatbyRozsah();
    SetFilePath(QString(), false, 0);
    return ZapisVystup([this] {
        // The bar moves once for each heading, run of items, total and page break written.
        if (m_prubeh)
            m_prubeh->SetRange(0, int(m_plan.size()));
        for (const Polozka& polozka : m_plan) {
            WritePolozkaPlanu(polozka);
            if (m_prubeh)
                m_prubeh->StepIt();
        }
    });
}

// Resets the caller's line count along with the page break, so the two cannot drift apart.
void CBoExportSrazka::AddStranka(int& u, int novy)
{
    m_plan.push_back(Polozka(Polozka::Stranka));
    u = novy;
}

void CBoExportSrazka::BuildPlan()
{
    // u counts the lines written on the current page, a heading's three included, and a run of
    // items takes only the lines left: a page never takes more than its length, so a printer's
    // page is not overrun and the form feed does not eject a nearly empty sheet.
    m_plan.clear();
    const int L = m_delka;
    int u = 0;
    for (std::size_t g = 0; g < m_skupiny.size(); ++g) {
        const CAoPlatbaSkupina& skupina = m_skupiny[g];
        // Room for the three heading lines and one item, so that a heading does not end a page
        // alone. The minimum page length of 4 makes a fresh page sufficient.
        if (L - u < 4)
            AddStranka(u, 0);
        const QString kodText = KodText(skupina.kod);
        const QString nadpis = skupina.kod < 10000
                                   ? kodText + QStringLiteral(" - ") + GetZpusobText(skupina.zpusob)
                                   : kodText;
        // Carries the position of the group's first payment, from which the column headings are
        // chosen.
        m_plan.push_back(
            Polozka(Polozka::Hlavicka, skupina.prvniPozice, skupina.prvniPozice, nadpis));
        u += 3;
        // Cuts the group into runs that fit. With a page of 10 lines, 3 of them used, and 12
        // items, the first run takes 7, a page break follows, and the other 5 leave the count at
        // 5. The heading is not repeated. At least one line is free in each pass, so the loop
        // moves forward.
        for (qint32 k = 0; k < skupina.pocet;) {
            const qint32 prvni = skupina.prvniPozice + k;
            const qint32 zbyva = skupina.pocet - k;
            qint32 posledni = prvni + zbyva - 1;
            const bool zlom = L - u < zbyva;
            if (zlom)
                posledni = prvni + (L - u) - 1;
            m_plan.push_back(Polozka(Polozka::Polozky, prvni, posledni));
            if (zlom)
                AddStranka(u, 0);
            else
                u += zbyva;
            k += posledni - prvni + 1;
        }
        // The rule and the total stay together on one page.
        if (L - u < 2)
            AddStranka(u, 0);
        const qint32 konec = skupina.prvniPozice + skupina.pocet - 1;
        m_plan.push_back(Polozka(Polozka::Soucet, konec, konec, kodText, skupina.kod, skupina.pocet,
                                 srCastka(skupina.GetCastka())));
        u += 2;
        const bool posledniSkupina = g + 1 == m_skupiny.size();
        // Compares just the neighbouring group, which is why the groups must be sorted beforehand.
        // The recapitulation follows the last group of a way, and the next way starts on a new
        // page.
        if (!posledniSkupina && m_skupiny[g + 1].zpusob == skupina.zpusob)
            continue;
        AddRekapZpusobu(skupina.zpusob, u);
        if (!posledniSkupina)
            AddStranka(u, 0);
    }
}

void CBoExportSrazka::AddRekapZpusobu(quint8 zpusob, int& u)
{
    const int L = m_delka;
    std::vector<const CAoPlatbaSkupina*> radky;
    qint32 pocet = 0;
    qint32 castka = 0;
    qint32 poplatky = 0;
    for (const CAoPlatbaSkupina& skupina : m_skupiny) {
        if (skupina.zpusob != zpusob)
            continue;
        radky.push_back(&skupina);
        pocet += skupina.pocet;
        // Crowns and hundredths are added separately and rounded once at the end. Two groups of
        // 100.40 and 200.40 give 300.80, so the printed total may differ from the sum of the
        // rounded rows.
        const auto [koruny, halere] = skupina.GetCastka();
        castka += koruny;
        poplatky += halere;
    }
    // Three heading lines, the rows and the total: five groups need 9 lines. A block that does not
    // fit moves to a new page; one longer than a page is still broken between its rows below.
    if (L - u < int(radky.size()) + 4)
        AddStranka(u, 0);
    m_plan.push_back(Polozka(Polozka::RekapHlavicka, 0, 0, GetZpusobText(zpusob)));
    u += 3;
    for (std::size_t i = 0; i < radky.size(); ++i) {
        if (L - u < 1)
            AddStranka(u, 0);
        m_plan.push_back(Polozka(Polozka::RekapRadek, 0, 0, QString(), radky[i]->kod,
                                 radky[i]->pocet, srCastka(radky[i]->GetCastka())));
        ++u;
    }
    if (L - u < 1)
        AddStranka(u, 0);
    m_plan.push_back(
        Polozka(Polozka::RekapSoucet, 0, 0, QString(), 0, pocet, srCastka({castka, poplatky})));
    u += 1;
}

QString CBoExportSrazka::FindPlatbaKod(qint32 kod) const
{
    // A linear search that returns the name of the first payment found with the code. The
    // recapitulation uses it for codes from 10000, where KodText gives one common text; without a
    // match the label is empty.
    for (const auto& [pozice, platba] : m_platby)
        if (platba.kod == kod)
            return platba.uplne_jmeno;
    return {};
}

void CBoExportSrazka::WritePolozkaPlanu(const Polozka& polozka)
{
    const int* c = m_sloupce;
    // The line ends written per entry must match the plan: 3 for a heading, one per item, 2 for a
    // total, 3 for a recapitulation heading and 1 for its row or total.
    switch (polozka.druh) {
    case Polozka::Hlavicka:
        // The heading takes the page's width: a page length shorter than the heading would cut
        // it at a word.
        WriteText(Pole(polozka.text, QStringLiteral(" "), m_sirka));
        WriteText(m_konecRadku);
        WriteZahlaviSloupcu(polozka.od);
        WriteText(m_konecRadku);
        WriteText(m_plnaCara);
        WriteText(m_konecRadku);
        break;
    case Polozka::Polozky:
        for (qint32 pozice = polozka.od; pozice <= polozka.po; ++pozice) {
            // A position without a payment still gets its line end, so the page keeps the planned
            // number of lines.
            if (const auto it = m_platby.find(pozice); it != m_platby.end())
                WritePolozka(it->second);
            WriteText(m_konecRadku);
        }
        break;
    case Polozka::Soucet:
        WriteText(m_plnaCara);
        WriteText(m_konecRadku);
        // The amount was stored as plain digits in whole crowns and is turned back into a number
        // here to be formatted. The left half holds the group's text and amount, the right half
        // the number of items.
        WriteText(Pole(polozka.text, FormatCastka(polozka.castka.toLongLong()), m_levy) +
                  Pole(QStringLiteral(" "),
                       platform::formatPrintf(platform::tr(kSrPolozek), {qint64(polozka.pocet)}),
                       m_sirka - m_levy));
        WriteText(m_konecRadku);
        break;
    case Polozka::RekapHlavicka:
        WriteText(srVlevo(platform::tr(kSrRekapitulace) + polozka.text, m_levy));
        WriteText(m_konecRadku);
        WriteText(m_pulCara);
        WriteText(m_konecRadku);
        WriteText(srVlevo(platform::tr(kSrDruhPolozek), c[0] + c[1]) +
                  srVlevo(platform::tr(kSrPocet), c[2]) + srVlevo(platform::tr(kSrCastka), c[3]));
        WriteText(m_konecRadku);
        break;
    case Polozka::RekapRadek: {
        const QString popis =
            polozka.kod >= 10000 ? FindPlatbaKod(polozka.kod) : KodText(polozka.kod);
        WriteText(srVlevo(popis, c[0] + c[1]) + srVlevo(QString::number(polozka.pocet), c[2]) +
                  srVlevo(polozka.castka, c[3]));
        WriteText(m_konecRadku);
        break;
    }
    case Polozka::RekapSoucet:
        WriteText(srVlevo(platform::tr(kSrPolozkyCelkem), c[0] + c[1]) +
                  srVlevo(QString::number(polozka.pocet), c[2]) + srVlevo(polozka.castka, c[3]));
        WriteText(m_konecRadku);
        break;
    case Polozka::Stranka:
        WriteText(QStringLiteral("\f"));
        break;
    }
}

void CBoExportSrazka::WriteZahlaviSloupcu(qint32 pozice)
{
    // The first payment stands for the whole group: its code selects the left half and its way the
    // right half. Without it nothing is written, and the caller still ends the line.
    const auto it = m_platby.find(pozice);
    if (it == m_platby.end())
        return;
    const CAoPlatbaRadek& p = it->second;
    const int* c = m_sloupce;
    QString levy;
    if (GetTridaKodu(p.kod) == 1)
        levy = Pole(platform::tr(kSrPrijemce), platform::tr(kSrCastkaKc), m_levy);
    else
        levy = srVlevo(platform::tr(kSrUtvar), c[0]) + srVlevo(platform::tr(kSrPracovnik), c[1]) +
               srVlevo(platform::tr(kSrRodneCislo), c[2]) +
               srVpravo(platform::tr(kSrCastkaKcVpravo), c[3]);
    // For way 2 this heading is built but not used, because account, bank and symbols fill the
    // right half.
    QString r =
        srZbyva(GetSlozky(), p.kod) ? srVpravo(platform::tr(kSrZbyva), c[6] + c[7]) : QString();
    if (r.isEmpty())
        r = QStringLiteral(" ");
    QString pravy;
    if (p.zpusob == 1)
        pravy = Pole(srVlevo(platform::tr(kSrAdresa), c[4] + c[5]), r, c[4] + c[5] + c[6]) +
                srVlevo(platform::tr(kSrPsc), c[7]);
    else if (p.zpusob == 2)
        pravy =
            srVpravo(platform::tr(kSrCisloUctu), c[4]) + srVpravo(platform::tr(kSrBanka), c[5]) +
            srVpravo(QStringLiteral("V_symbol"), c[6]) + srVpravo(QStringLiteral("K_symbol"), c[7]);
    else
        pravy = r;
    WriteText(levy + pravy);
}

void CBoExportSrazka::WritePolozka(const CAoPlatbaRadek& p)
{
    const int* c = m_sloupce;
    const QStringList nazev = p.c_nazev.split(QLatin1Char('\n'));
    QString prijemce;
    QString banka;
    if (p.zpusob == 1) {
        prijemce = nazev.value(1);
        for (int i = 2; i <= 3; ++i) {
            if (!prijemce.isEmpty())
                prijemce += QLatin1Char(',');
            prijemce += nazev.value(i);
        }
    } else if (p.zpusob == 2) {
        if (!p.c_bankakod.isEmpty())
            banka = p.c_bankakod.rightJustified(4, QLatin1Char('0'));
    } else {
        prijemce = nazev.value(0);
    }
    const QString castka = srCastka(p.GetCastka());
    const bool trida2 = GetTridaKodu(p.kod) == 2;
    const QString levy = trida2 ? srVlevo(p.utvar_nazev, c[0]) + srVlevo(p.uplne_jmeno, c[1]) +
                                      srVlevo(p.rodne_cislo, c[2]) + srVpravo(castka, c[3])
                                : Pole(p.uplne_jmeno, castka, m_levy);
    // The remaining amount is shown just where the payee text is empty. Both are passed to the
    // same field of the right half, so an address or a name takes precedence. Way 2 ignores the
    // value.
    QString r = trida2 && srZbyva(GetSlozky(), p.kod) && prijemce.isEmpty()
                    ? srVpravo(FormatCastka(p.zbyva), c[6] + c[7])
                    : QString();
    if (r.isEmpty())
        r = QStringLiteral(" ");
    QString pravy;
    if (p.zpusob == 2)
        pravy = srVpravo(p.c_zadany_ucet, c[4]) +
                srVpravo(banka.isEmpty() ? QStringLiteral(" ") : banka, c[5]) +
                srVpravo(p.c_var_symbol, c[6]) + srVpravo(p.c_konst_symbol, c[7]);
    else
        pravy = Pole(srVlevo(prijemce, c[4] + c[5]), r, c[4] + c[5] + c[6]) +
                srVlevo(p.zpusob == 1 ? FormatPsc(p.c_psc) : QStringLiteral(" "), c[7]);
    WriteText(levy + pravy);
}

/*
 * Lays out stored recapitulation rows as text pages of fixed length and width, for a printer or a
 * file. The constructor works out the page and column sizes and the output name. ExportTxt reads
 * the rows block by block and hands them to WriteRadek, which picks the form of a line by the
 * row's code and sends it through WriteRadekStrany, where full pages are broken. These methods
 * share the line count m_radku: WriteZahlavi starts it and WriteZapati fills the page from it, so
 * a header must precede body lines and a footer must close them.
 */
#include "export/text/CBoExportRekap.h"

#include "common/CZuFormat.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "platform/COleDateTime.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoSestRekap.h"
#include "reports/CBoSestava.h"
#include "reports/RekapKody.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyRekapit.h"

#include <QVariant>

namespace {

constexpr int kRkChyba = 5085;
constexpr int kRkPrubeh = 6621;
constexpr int kRkTitulTiskarna = 5090;
constexpr int kRkUspechTiskarna = 5091;
constexpr int kRkTitulSoubor = 5092;
constexpr int kRkUspechSoubor = 5093;
constexpr int kRkBezDat = 5094;
constexpr int kRkVychozi = 6022;
constexpr int kRkSVychozimi = 6151;
constexpr int kRkPreteceni = 6619;
constexpr int kRkZaObdobi = 1527;
constexpr quint16 kRkSoucty = 0x100;

// Ties the code in the parameters (kodData) to the code the stored rows are read under (kodLst)
// and to the start of the output name. The two codes differ below 50, as 22 and 29 do, and are
// equal from 50 on.
struct RekapDruh
{
    quint16 kodData;
    quint16 kodLst;
    const char* kmen;
};

constexpr RekapDruh kRekapDruhy[] = {
    {3, 5, "REKAPUTV"},     {4, 6, "REKAPSTR"},     {5, 7, "REKAPZAK"},     {6, 8, "REKAPCIN"},
    {22, 29, "REKAPUTV_1"}, {23, 30, "REKAPUTV_2"}, {50, 50, "REKAPUTV_R"}, {51, 51, "REKAPDIV"},
    {52, 52, "REKAPSTR_R"}, {53, 53, "REKAPDIV_R"}, {54, 54, "REKAPPRAC"},  {55, 55, "REKAPPRACR"},
    {56, 56, "REKAPUCET"},  {57, 57, "REKAPUCETR"}, {58, 58, "REKAPCIN_R"}, {59, 59, "REKAPZAK_R"},
    {60, 60, "REKAPZDR"},   {61, 61, "REKAPZDR_R"}, {62, 62, "REKAPZEM"},   {63, 63, "REKAPZEM_R"},
};

const RekapDruh* rekapDruh(quint16 kodData)
{
    for (const RekapDruh& d : kRekapDruhy)
        if (d.kodData == kodData)
            return &d;
    return nullptr;
}

QString rekapCast(const QString& text, int i)
{
    return GetSubString(text, i, QLatin1Char('\n'));
}

} // namespace

CBoExportRekap::CBoExportRekap(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info)
    : CBoExport(param, data, info)
{
    m_chyba = platform::tr(kRkChyba);
    m_kodLst = KodLstDruhu(param.kod_data);
    m_seskupeni = Seskupeni(param);

    QString parametry = param.lst_param;
    // The column count in the fourth field decides: if it is zero, the whole layout is taken from
    // the default text, not just the missing value. Both hold page length, width, label share in
    // percent and column count, in this order.
    const bool vychozi = GetSubStringLong(parametry, 3, QLatin1Char('\n'), 0) == 0;
    if (vychozi)
        parametry = platform::tr(kRkVychozi);
    const auto cislo = [&parametry](int i) {
        return GetSubStringLong(parametry, i, QLatin1Char('\n'), 0);
    };
    // Room for the header, a row and the footer; columns of at least one character.
    m_delka = qMax<int>(cislo(0), 6);
    m_sloupcu = qBound<int>(1, cislo(3), 20);
    m_sirka = qMax<int>(cislo(1), m_sloupcu + 1);
    const int popisky = int(RoundToLong(double(m_sirka) * (double(cislo(2)) / 100.0)));
    // Rounding leftovers go to the label column, so that the widths add up to m_sirka. With width
    // 80, 30 percent and 3 columns the label share is 24, each value column gets 56 / 3 = 18 and
    // the label column 80 - 54 = 26.
    const int hodnoty = qMax((m_sirka - popisky) / m_sloupcu, 1);
    m_sirky.assign(size_t(m_sloupcu) + 1, hodnoty);
    m_sirky[0] = m_sirka - hodnoty * m_sloupcu;
    // One run of dashes per column, label first, from which WriteOddelovac puts its line together.
    for (const int sirka : m_sirky)
        m_cary.push_back(QString(qMax(sirka, 0), QLatin1Char('-')));

    QString soubor = KmenDruhu(param.kod_data);
    if (!param.vytvor_txt.isEmpty())
        soubor += QLatin1Char('-') + param.vytvor_txt;
    soubor += QStringLiteral(".TXT");
    // Done on the finished name, so blanks in the suffix are replaced too: code 3 with the suffix
    // "A 1" gives "REKAPUTV-A_1.TXT".
    soubor.replace(QLatin1Char(' '), QLatin1Char('_'));
    const bool tiskarna = ZvolitVystup(soubor, m_data.GetSlozkaTisku(), m_sirka);
    m_titul = platform::tr(tiskarna ? kRkTitulTiskarna : kRkTitulSoubor);
    m_titulPrubehu = platform::tr(kRkPrubeh);
    m_uspech = platform::tr(tiskarna ? kRkUspechTiskarna : kRkUspechSoubor);
    if (vychozi)
        m_uspech = platform::tr(kRkSVychozimi) + QStringLiteral("\r\n") + m_uspech;
}

quint16 CBoExportRekap::KodLstDruhu(quint16 kodData)
{
    const RekapDruh* druh = rekapDruh(kodData);
    // A code outside the table stands for itself, and KmenDruhu gives it the general stem.
    return druh ? druh->kodLst : kodData;
}

QString CBoExportRekap::KmenDruhu(quint16 kodData)
{
    const RekapDruh* druh = rekapDruh(kodData);
    return QString::fromLatin1(druh ? druh->kmen : "REKAP");
}

std::vector<quint16> CBoExportRekap::Seskupeni(const CAoSestParam& param)
{
    std::vector<quint16> seskupeni;
    // Up to four codes in their given order; zeros are skipped and leave no gap, so "100", "0",
    // "102" gives {100, 102}. If nothing remains, the pair 102, 100 is used.
    for (int i = 0; i < 4; ++i)
        if (const qint32 kod = GetSubStringLong(param.txt_param, i, QLatin1Char('\n'), 0); kod != 0)
            seskupeni.push_back(quint16(kod));
    if (seskupeni.empty())
        seskupeni = {102, 100};
    return seskupeni;
}

int CBoExportRekap::GetNadpisId(quint16 kodData, int radek) const
{
    // The captions are the printed recapitulation's; a grouping of one caption puts it only
    // before the first heading row, so that the text's further heading rows stand bare.
    const RekapDruh* druh = rekapDruh(kodData);
    if (!druh)
        return 0;
    // These four kinds have a caption for each heading row; the others have one for row 0 only.
    const bool poRadcich = druh->kodLst >= 54 && druh->kodLst <= 57;
    if (radek != 0 && !poRadcich)
        return 0;
    return CBoSestRekap::GetHlavickaTextId(druh->kodLst, radek, m_seskupeni);
}

// Folds ranges of repeating codes onto their first cycle, so that WriteRadek can compare with a
// few fixed values. 11047 becomes 11000 + 47 % 20 = 11007, 19015 becomes 19001, and everything
// from 12000 to 15499 becomes 12000. Codes outside the ranges pass unchanged.
qint32 CBoExportRekap::NormalizeKod(qint32 k)
{
    if (k >= 11000 && k <= 11499)
        return 11000 + (k - 11000) % 20;
    if (k >= 11500 && k <= 11999)
        return 11500 + (k - 11500) % 30;
    if (k >= 12000 && k <= 15499)
        return 12000;
    if (k >= 15500 && k <= 16999)
        return 15500 + (k - 15500) % 20;
    if (k >= 17000 && k <= 18999)
        return 17000 + (k - 17000) % 50;
    if (k >= 19000 && k <= 19999)
        return 19000 + (k - 19000) % 7;
    if (k >= 20000 && k <= 20999)
        return 20000 + (k - 20000) % 6;
    if (k >= 21000 && k <= 21999)
        return 21000 + (k - 21000) % 4;
    return k;
}

// Returns the rows of one block in reading order. Each text still begins with the separator code,
// which ExportTxt splits off before the row is written.
std::vector<std::pair<qint32, QString>> CBoExportRekap::ReadSkupina(quint8 skupina)
{
    std::vector<std::pair<qint32, QString>> radky;
    CDBSestavyRekapit uloziste(m_data);
    uloziste.OpenRekapitSkupina(m_kodLst, skupina);
    qint32 kod = 0;
    quint16 kodLst = 0;
    for (QString text; uloziste.NextRekapitRadek(kod, kodLst, text);)
        radky.emplace_back(kod, text);
    uloziste.CloseRekapitSkupina();
    return radky;
}

int CBoExportRekap::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    qint32 radku = 0;
    qint32 skupin = 0;
    CDBSestavyRekapit(m_data).CountRekapit(m_kodLst, radku, skupin);
    if (radku == 0 && skupin == 0) {
        m_chyba += QLatin1Char('\n') + platform::tr(kRkBezDat);
        return 0;
    }
    SetFilePath(QString(), false, 0);
    const int vysledek = ZapisVystup([this, skupin] {
        // The bar spans every stored row of the blocks and moves once for each written.
        std::vector<std::vector<std::pair<qint32, QString>>> bloky;
        int vsech = 0;
        // Rows may be counted while the group count is zero; block 0 is then still read. All
        // blocks are loaded before writing because the progress range needs their total.
        for (int s = 0; s < qMax(skupin, 1); ++s) {
            bloky.push_back(ReadSkupina(quint8(s)));
            vsech += int(bloky.back().size());
        }
        if (m_prubeh)
            m_prubeh->SetRange(0, vsech);
        // The page state is reset here, so each run starts at page 1 without headings kept from an
        // earlier one.
        m_radku = 0;
        m_strana = 1;
        m_pocetCar = 0;
        m_oddeleno = false;
        m_zahlavi = {};
        WriteZahlavi();
        for (std::size_t s = 0; s < bloky.size(); ++s) {
            // Each further block starts on a new page. The column headings are not repeated here,
            // since the block brings its own heading rows.
            if (s > 0) {
                WriteZapati();
                WriteZahlavi();
            }
            bool prvni = true;
            for (const auto& [kod, text] : bloky[s]) {
                // The first field says where separator lines go: 1 after the row, 2 before it, 3
                // on both sides. The remaining fields are the row's cells.
                const int vyska = rekapCast(text, 0).toInt();
                WriteRadek(kod, text.section(QLatin1Char('\n'), 1), vyska, prvni);
                if (m_prubeh)
                    m_prubeh->StepIt();
            }
        }
        WriteZapati();
        // The totals of the last block once more, by themselves.
        if (m_param.GetTisknout() & kRkSoucty) {
            const auto souhrn = ReadSkupina(quint8(qMax(skupin - 1, 0)));
            if (!souhrn.empty()) {
                WriteZahlavi();
                bool prvni = true;
                for (const auto& [kod, celyText] : souhrn) {
                    const QString text = celyText.section(QLatin1Char('\n'), 1);
                    // Rows outside 12000 to 15499 are cut to their last field, so the value lands
                    // in the first value column. The range is tested on the raw code and matches
                    // the one NormalizeKod folds to 12000.
                    const QString posledni = rekapCast(text, CountRadky(text));
                    const QString zkraceny = kod >= 12000 && kod <= 15499
                                                 ? rekapCast(text, 1) + posledni + QLatin1Char('\n')
                                                 : posledni;
                    WriteRadek(kod, zkraceny, rekapCast(celyText, 0).toInt(), prvni);
                }
                WriteZapati();
            }
        }
    });
    if (vysledek && !GetPreteceni().empty())
        m_uspech = platform::tr(kRkPreteceni) + QLatin1Char('\n') + m_uspech;
    return vysledek;
}

void CBoExportRekap::WriteRadekStrany(const QString& radek)
{
    // Two lines are kept for the footer. On a page of 66 lines the header takes 3, the body runs
    // until m_radku is 64, and the blank line and the date line make 66.
    if (m_radku >= m_delka - 2) {
        WriteZapati();
        WriteZahlavi();
        // After a break inside a block the headings seen so far are written again, and they count
        // as body lines of the new page.
        for (const QString& nadpis : m_zahlavi) {
            if (nadpis.isEmpty())
                continue;
            WriteText(nadpis);
            WriteText(m_konecRadku);
            ++m_radku;
        }
    }
    WriteText(radek);
    WriteText(m_konecRadku);
    ++m_radku;
}

void CBoExportRekap::WriteZahlavi()
{
    QString firma;
    // Without this database the company name stays empty and the header keeps its three lines.
    if (CDaoZulpasDataPracovnik* db = m_data.GetData<CDaoZulpasDataPracovnik>())
        db->GetFirmaOrganizaceText(firma);
    WriteText(FormatField(firma, NazevSestavy(), m_sirka, 0, true));
    WriteText(m_konecRadku);
    WriteText(platform::tr(kRkZaObdobi) + FormatObdobiOdDo(m_param.obdobiOd, m_param.obdobiDo));
    WriteText(m_konecRadku);
    WriteText(m_konecRadku);
    m_radku = 3;
}

void CBoExportRekap::WriteZapati()
{
    // Blank lines push the footer to the same place on every page that is not yet full.
    while (m_radku < m_delka - 2) {
        WriteText(m_konecRadku);
        ++m_radku;
    }
    WriteText(m_konecRadku);
    WriteText(FormatField(FormatDatum(COleDateTime::GetCurrentTime()), QString::number(m_strana),
                          m_sirka, 0, true));
    WriteText(QStringLiteral("\f"));
    ++m_strana;
    m_radku = 0;
}

void CBoExportRekap::WriteOddelovac()
{
    QString cary;
    // Only as many columns are underlined as the last heading row had. With widths 26, 18, 18, 18
    // and m_pocetCar 3 the line has 62 dashes and is padded to 80.
    for (int i = 0; i < m_pocetCar; ++i)
        cary += size_t(i) < m_cary.size() ? m_cary[size_t(i)] : QString();
    WriteRadekStrany(
        cary.size() == m_sirka ? cary : FormatField(cary, QStringLiteral(" "), m_sirka, 0, true));
}

void CBoExportRekap::WriteRadek(qint32 kod, const QString& text, int vyska, bool& prvni)
{
    const qint32 n = NormalizeKod(kod);
    // The first row after the headings gets a line above it, whatever its stored code says, and
    // heading rows get none. The flag belongs to the caller, who sets it anew for each block.
    if (n > 4 && prvni) {
        vyska = 2;
        prvni = false;
    } else if (n <= 4) {
        vyska = 0;
    }
    // A line just drawn after the previous row also serves as the one before this row. If a row
    // with 3 is followed by one with 2, a single line stands between them.
    if ((vyska == 2 || vyska == 3) && !m_oddeleno)
        WriteOddelovac();
    if (n >= 0 && n <= 4) {
        m_pocetCar = qMin(CountRadky(text) + 2, int(m_cary.size()));
        QString radek =
            FormatSeparatedField(platform::tr(GetNadpisId(m_param.kod_data, n)), 3, m_sirky[0]);
        for (int i = 0; i < m_sloupcu; ++i)
            radek += FormatSeparatedField(rekapCast(text, i), 1, m_sirky[size_t(i) + 1]);
        // Kept under the row's number for WriteRadekStrany, which needs the finished text to
        // repeat it on later pages.
        m_zahlavi[size_t(n)] = radek;
        WriteRadekStrany(radek);
    } else if (n == 11 || n == 12) {
        WriteRadekStrany(QString());
    } else if (n == 11000 || n == 11500 || n == 15500 || n == 17000 || n == 19000 || n == 20000 ||
               n == 21000) {
        // These are the first codes of the folded ranges; such a row is a title over the full
        // width, without value columns.
        WriteRadekStrany(FormatField(text, QStringLiteral(" "), m_sirka, 0, true));
    } else if (n == 12000 || n == 35300 || n == 35400 || n == 35500) {
        // Here field 0 is the label, so the values start at field 1. For the 35xxx codes the field
        // is inserted into the text stored under that same number.
        const QString popis = n == 12000
                                  ? rekapCast(text, 0)
                                  : platform::formatPrintf(platform::tr(n), {rekapCast(text, 0)});
        QString radek = FormatField(popis, QStringLiteral(" "), m_sirky[0], 0, true);
        for (int q = 1; q <= m_sloupcu; ++q)
            radek +=
                FormatField(QStringLiteral(" "), rekapCast(text, q), m_sirky[size_t(q)], 0, true);
        WriteRadekStrany(radek);
    } else if (n != 35000) {
        WriteCastky(text, n);
    }
    m_oddeleno = false;
    if (vyska == 1 || vyska == 3) {
        WriteOddelovac();
        m_oddeleno = true;
    }
}

// Writes a row whose fields are all values: the label comes from the row code and the year of the
// period's end, so field 0 already belongs to the first value column.
void CBoExportRekap::WriteCastky(const QString& text, qint32 n)
{
    static const CZuFormat formaty;
    QString radek =
        FormatField(FormatRekapKodText(GetSlozky(), n, m_param.obdobiDo.GetRok(), false),
                    QStringLiteral(" "), m_sirky[0], 0, true);
    for (int i = 0; i < m_sloupcu; ++i) {
        QString bunka = rekapCast(text, i);
        const auto format = [&bunka](int kod) {
            // An empty cell stays empty; converted, it would be formatted as a zero.
            if (!bunka.isEmpty())
                bunka = formaty.FormatHodnota(kod, QVariant(bunka.toInt()));
        };
        // The row code alone picks the format. Values in rows without a branch are printed as they
        // were stored, and the codes with clear() show only their label.
        if (n >= 30126 && n <= 30131)
            format(8);
        else if (n >= 30132 && n <= 30149)
            format(11);
        else if (n == 36000 || n == 36050 || n == 36100 || n == 36110 || n == 36130 || n == 36150 ||
                 n == 36200 || n == 36207 || n == 36213)
            bunka.clear();
        else if (n >= 36208 && n <= 36211)
            format(5);
        else if (n >= 35000 && n <= 35998)
            format(11);
        else if (n >= 20000 && n <= 20999 && n % 10 >= 1 && n % 10 <= 4)
            format(5);
        radek += FormatField(QStringLiteral(" "), bunka, m_sirky[size_t(i) + 1], 0, true);
    }
    WriteRadekStrany(radek);
}

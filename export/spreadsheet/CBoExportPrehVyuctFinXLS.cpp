/*
 * Builds a table with a column per group and a last column of totals. ExportTxt reads the header
 * rows, the item rows and the groups' descriptors, collects each group's captions and values in a
 * VyuctXlsSloupec, and sorts these columns before anything is written. The header lines and the
 * item lines then walk the same sorted list, which is what keeps captions and values under one
 * another. The totals are read from the store separately and are not added up here.
 */
#include "export/spreadsheet/CBoExportPrehVyuctFinXLS.h"

#include "common/Money.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "reports/stores/CDBSestavyPrehVyuctFin.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int kVyuctXlsCekejte = 6621;
constexpr int kVyuctXlsCelkem = 5289;
// Header descriptors, overview items and the values summed.
constexpr qint32 kVyuctXlsHlavickaOd = 100;
constexpr qint32 kVyuctXlsHlavickaDo = 110;
constexpr qint32 kVyuctXlsPsanaHlavickaDo = 105;
constexpr qint32 kVyuctXlsRadkyOd = 10;
constexpr qint32 kVyuctXlsHodnotyOd = 1000;
constexpr qint32 kVyuctXlsHodnotyDo = 1000000;

// One column of the table: its sort key, the captions by descriptor code and the values by item
// code.
struct VyuctXlsSloupec
{
    // The descriptors' texts and numbers in ascending code, as the program's bytes.
    std::vector<QByteArray> klic;
    qint16 skupina = 0;
    std::map<qint32, QString> nadpisy;
    std::map<qint32, qint32> hodnoty;
};

} // namespace

CBoExportPrehVyuctFinXLS::CBoExportPrehVyuctFinXLS(const CAoSestParam& param, CDBSestavy& data,
                                                   CBoExportTxtInfo& info)
    : CBoExportXLS(param, data, info)
{
    ZvolitXls(NazevXls(QStringLiteral("PREHLED_VFIN"), m_param.vytvor_txt),
              {5085, 5090, 5092, 5091, 5093});
}

QString CBoExportPrehVyuctFinXLS::FormatHodnoty(qint16 format, qint32 hodnota)
{
    // Format 0 does not get this far from ExportTxt, which writes such an item as its description
    // alone. Other unknown formats still yield a cell, so the row keeps its number of columns.
    if (format == 2)
        return FormatCastka(hodnota);
    if (format == 3)
        return FormatCastkaTisiciny(hodnota);
    return {};
}

int CBoExportPrehVyuctFinXLS::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    const quint16 kod = m_param.kod_data;
    std::vector<CAoPrehVyuctFinRadek> hlavicky;
    std::vector<CAoPrehVyuctFinRadek> radky;
    CDBSestavyPrehVyuctFin::PrehVyuctFinSkupiny skupiny;
    CDBSestavyPrehVyuctFin(m_data).ReadPrehVyuctFinRadky200(kod, kVyuctXlsHlavickaOd,
                                                            kVyuctXlsHlavickaDo, hlavicky);
    CDBSestavyPrehVyuctFin(m_data).ReadPrehVyuctFinRadky(kod, kVyuctXlsRadkyOd, kVyuctXlsHodnotyDo,
                                                         radky);
    CDBSestavyPrehVyuctFin(m_data).ReadPrehVyuctFinSkupiny(kod, kVyuctXlsHlavickaOd,
                                                           kVyuctXlsHlavickaDo, skupiny);

    // Columns in the order of their descriptors compared as the program's bytes; groups with
    // equal descriptors keep the order of their numbers, each its own column: a group left
    // out would lose its values from the columns while the total still counts them.
    std::vector<VyuctXlsSloupec> sloupce;
    for (const auto& [skupina, popisy] : skupiny) {
        VyuctXlsSloupec s;
        s.skupina = skupina;
        for (const auto& [kodPopisu, h] : popisy) {
            // Each descriptor adds three parts to the key: an empty one, the text and the number.
            // Keys are compared part by part, so the number decides only between equal texts. It
            // is compared as text too, which puts "10" before "9". In Windows-1250 an accented
            // capital such as "Č" has a higher byte than "Z" and sorts after it.
            s.klic.push_back(QByteArray());
            s.klic.push_back(platform::encode(h.text, platform::CodePage::Windows1250));
            s.klic.push_back(QByteArray::number(h.hodnota));
            s.nadpisy[kodPopisu] = h.text;
        }
        CDBSestavyPrehVyuctFin(m_data).ReadHodnVyuctFin(kod, skupina, kVyuctXlsHodnotyOd,
                                                        kVyuctXlsHodnotyDo, s.hodnoty);
        sloupce.push_back(std::move(s));
    }
    std::stable_sort(
        sloupce.begin(), sloupce.end(),
        [](const VyuctXlsSloupec& a, const VyuctXlsSloupec& b) { return a.klic < b.klic; });
    // The total column is headed where the group of the lowest number is described.
    std::map<qint32, QString> nadpisyCelkem;
    // This has to look at the groups as read, by number, and not at the sorted columns, whose
    // first entry may be another group. A header line that this group does not describe gets no
    // caption over the totals.
    if (!skupiny.empty())
        for (const auto& [kodPopisu, h] : skupiny.begin()->second)
            nadpisyCelkem[kodPopisu] = platform::tr(kVyuctXlsCelkem);
    std::map<qint32, qint32> celkem;
    CDBSestavyPrehVyuctFin(m_data).ReadCelkVyuctFin(kod, kVyuctXlsHodnotyOd, kVyuctXlsHodnotyDo,
                                                    celkem);

    SetFilePath(QString(), false, 0);
    return ZapisVystup([&, this] {
        ZacitPrubeh(kVyuctXlsCekejte, int(hlavicky.size() + radky.size()));
        // An item the group has no value for counts as 0, so it is printed as a formatted zero and
        // not as a gap.
        const auto hodnota = [](const std::map<qint32, qint32>& hodnoty, qint32 kodRadku) {
            const auto it = hodnoty.find(kodRadku);
            return it == hodnoty.end() ? 0 : it->second;
        };
        const auto nadpis = [](const std::map<qint32, QString>& nadpisy, qint32 kodRadku) {
            const auto it = nadpisy.find(kodRadku);
            return it == nadpisy.end() ? QString() : it->second;
        };
        for (const CAoPrehVyuctFinRadek& h : hlavicky) {
            // The header rows are read for codes 100 to 110, but those above 105 are not written
            // as captions. The progress step below is taken for them all the same, because the
            // total announced counts every row read.
            if (h.kod >= kVyuctXlsHlavickaOd && h.kod <= kVyuctXlsPsanaHlavickaDo) {
                // A group without this descriptor gets an empty caption, so that the captions
                // after it stay over their own columns.
                QStringList bunky{h.popis_text};
                for (const VyuctXlsSloupec& s : sloupce)
                    bunky << nadpis(s.nadpisy, h.kod);
                bunky << nadpis(nadpisyCelkem, h.kod);
                WriteRadek(bunky, true);
            }
            Krok();
        }
        for (const CAoPrehVyuctFinRadek& r : radky) {
            // Code 11 stands for an empty line and code 10 writes nothing. Codes 100 to 105 are
            // passed over because the range read here, from 10 on, contains them again after the
            // loop above has written them as headers.
            if (r.kod == 11) {
                WriteLine(QString());
            } else if (r.kod != 10 &&
                       (r.kod < kVyuctXlsHlavickaOd || r.kod > kVyuctXlsPsanaHlavickaDo)) {
                QStringList bunky{r.popis_text};
                // An item of format 0 is a line of text with no value cells at all; the others get
                // one cell per column and then the total, in the order of the header lines.
                if (r.format_hod != 0) {
                    for (const VyuctXlsSloupec& s : sloupce)
                        bunky << FormatHodnoty(r.format_hod, hodnota(s.hodnoty, r.kod));
                    bunky << FormatHodnoty(r.format_hod, hodnota(celkem, r.kod));
                }
                WriteRadek(bunky, true);
            }
            Krok();
        }
    });
}

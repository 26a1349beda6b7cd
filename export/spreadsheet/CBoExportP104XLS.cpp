/*
 * Turns the P1-04 rows read from the store into one or two spreadsheet files. ExportTxt reads
 * facilities and tariff rows together, sorts both, turns the facilities' values round into one
 * line per statement code and writes them. The tariff rows follow in a second file, which is begun
 * after the first has been written, because its name is derived from the first one's.
 */
#include "export/spreadsheet/CBoExportP104XLS.h"

#include "db/recordsets/ZsestP104.h"
#include "export/text/CBoExportP104.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavyP104.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int kP104XlsCekejte = 9501;
const QString kP104XlsCisloRadku = QStringLiteral("Číslo řádku");

} // namespace

CBoExportP104XLS::CBoExportP104XLS(const CAoSestParam& param, CDBSestavy& data,
                                   CBoExportTxtInfo& info)
    : CBoExportXLS(param, data, info)
{
    ZvolitXls(NazevXls(QStringLiteral("P1-04"), m_param.vytvor_txt), {9500, 6134, 6135, 6136, 6137},
              NazevSestavy());
}

QString CBoExportP104XLS::NazevOddilu(const QString& nazev)
{
    // "P1-04.XLS" becomes "P1-04 Oddil IV.XLS" and is then split at ".XLS", so that the stem and
    // the extension reach CleanExportName apart. A name without a full stop gets the addition at
    // its end. The search for ".XLS" is case-sensitive; without a match the whole name is the
    // stem.
    QString oddil = nazev;
    const qsizetype tecka = oddil.lastIndexOf(QLatin1Char('.'));
    oddil.insert(tecka < 0 ? oddil.size() : tecka, QStringLiteral(" Oddil IV"));
    const qsizetype pripona = oddil.indexOf(QStringLiteral(".XLS"));
    const QString kmen = pripona < 0 ? oddil : oddil.left(pripona);
    return CleanExportName(kmen, QString(), pripona < 0 ? QString() : oddil.mid(pripona));
}

int CBoExportP104XLS::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    std::vector<CAoP104Radek> zarizeni;
    std::vector<CAoP104TarRadek> tarify;
    CDBSestavyP104(m_data).ReadP104(zarizeni, tarify);
    if (zarizeni.empty())
        return BezDat();
    // The sort fixes the column order, so it has to come before the lines are built; facilities of
    // equal name keep the order they were read in.
    std::stable_sort(
        zarizeni.begin(), zarizeni.end(),
        [](const CAoP104Radek& a, const CAoP104Radek& b) { return a.nazev_zar < b.nazev_zar; });
    std::stable_sort(
        tarify.begin(), tarify.end(),
        [](const CAoP104TarRadek& a, const CAoP104TarRadek& b) { return a.radek < b.radek; });

    // The cells of each statement line, key 0 the facilities' names.
    std::map<quint16, QStringList> radky;
    const auto& kody = CAoP104Radek::Kody();
    // Each facility appends one cell to every line, which keeps column n the same facility
    // throughout. The map's ascending keys bring the names, under key 0, out first.
    for (const CAoP104Radek& z : zarizeni) {
        radky[0] << z.nazev_zar;
        for (std::size_t i = 0; i < kody.size(); ++i)
            radky[kody[i]] << FormatTisicinyP104(z.hodnoty[i]);
    }
    ZacitPrubeh(kP104XlsCekejte, int(radky.size() + tarify.size()));

    SetFilePath(QString(), false, 0);
    if (ZapisVystup([this, &radky] {
            WriteTitul(kSirkaTitulu);
            for (const auto& [cislo, bunky] : radky) {
                WriteRadek(QStringList{cislo == 0 ? kP104XlsCisloRadku : QString::number(cislo)} +
                           bunky);
                Krok();
            }
        }) == 0)
        return 0;
    // Without tariff rows the first file alone is a complete export.
    if (tarify.empty())
        return 1;

    return ZapisDalsiSoubor(NazevOddilu(m_info.m_soubor), [this, &tarify] {
        WriteTitul(kSirkaTitulu);
        QStringList hlavicka{kP104XlsCisloRadku};
        for (int stupen = 1; stupen <= 12; ++stupen)
            hlavicka << QStringLiteral("Stupeň %1.").arg(stupen);
        WriteRadek(hlavicka);
        for (const CAoP104TarRadek& t : tarify) {
            QStringList bunky{QString::number(t.radek)};
            for (std::size_t i = 0; i < 12; ++i)
                bunky << FormatTisicinyP104(t.stupne[i]);
            WriteRadek(bunky);
            Krok();
        }
    });
}

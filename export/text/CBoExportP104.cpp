/*
 * Writes a statistical form as lines of quoted texts and decimal numbers, with a line per
 * establishment in the first file and one per tariff row in the second. ExportTxt reads both sets
 * of rows, sorts the establishments and sets m_ico before any line is built, because both line
 * heads use it. AddText and AddCislo end each field with the separator, and the line builders take
 * the last one off again.
 */
#include "export/text/CBoExportP104.h"

#include "common/TextUtils.h"
#include "db/CDaoProgress.h"
#include "db/recordsets/ZsestP104.h"
#include "export/text/ExportZdrPojSoubory.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyP104.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kP104Chyba = 9500;
constexpr int kP104Prubeh = 9501;
constexpr int kP104BezDat = 5094;
constexpr int kP104TitulTiskarna = 6134;
constexpr int kP104TitulSoubor = 6135;
constexpr int kP104UspechTiskarna = 6136;
constexpr int kP104UspechSoubor = 6137;
// The tariff rows of section 01 end with this row; section 02 follows.
constexpr qint16 kP104KonecOddilu1 = 417;

// The form rows of an establishment line in the order of the file; 0 stands for a place the
// work table has no row for, written as the number 0.
const std::vector<quint16>& p104PoradiRadku()
{
    // Built once, on the first call. The list has 127 places, and its order is the order of the
    // columns, so inserting or removing a number moves all the figures behind it.
    static const std::vector<quint16> poradi = [] {
        std::vector<quint16> p;
        // Both ends are included, so 102 to 114 gives 13 places.
        const auto rozsah = [&p](quint16 od, quint16 po) {
            for (quint16 r = od; r <= po; ++r)
                p.push_back(r);
        };
        const auto nuly = [&p](int pocet) { p.insert(p.end(), std::size_t(pocet), quint16(0)); };
        rozsah(102, 114);
        // Holds the place between 114 and 116, so that the later figures keep their columns.
        nuly(1);
        rozsah(116, 124);
        nuly(1);
        rozsah(126, 128);
        rozsah(201, 205);
        rozsah(302, 309);
        nuly(1);
        p.insert(p.end(), {311, 312, 340, 341});
        rozsah(313, 326);
        nuly(1);
        p.insert(p.end(), {328, 329, 342, 343});
        rozsah(330, 335);
        p.insert(p.end(), {338, 339});
        nuly(19);
        rozsah(501, 517);
        rozsah(601, 604);
        nuly(1);
        rozsah(130, 133);
        rozsah(350, 356);
        p.insert(p.end(), {520, 521, 206});
        return p;
    }();
    return poradi;
}

qint32 p104Hodnota(const CAoP104Radek& zarizeni, quint16 kod)
{
    const auto& kody = CAoP104Radek::Kody();
    // Kody and hodnoty run in parallel, so the position of the code is also that of its value. A
    // code that is not in the list counts as 0 and still fills its column.
    const auto it = std::find(kody.begin(), kody.end(), kod);
    return it == kody.end() ? 0 : zarizeni.hodnoty[std::size_t(it - kody.begin())];
}

QString p104Dve(qint64 cislo)
{
    // Two digits at least: 5 becomes "05".
    return platform::formatPrintf(u"%02d", {cislo});
}

} // namespace

CBoExportP104::CBoExportP104(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info)
    : CBoExport(param, data, info)
{
    m_chyba = platform::tr(kP104Chyba);
    m_nazevSouboru = SetNazevSouboru(m_nazevFormulare);
    const bool tiskarna =
        ZvolitVystup(m_nazevSouboru, m_data.GetSlozkaTisku(),
                     GetSubStringLong(m_param.lst_param, 1, QLatin1Char('\n'), 0));
    const QString nazev = NazevSestavy();
    m_titul = platform::formatPrintf(platform::tr(tiskarna ? kP104TitulTiskarna : kP104TitulSoubor),
                                     {nazev});
    m_titulPrubehu = platform::tr(kP104Prubeh);
    m_uspech = platform::formatPrintf(
        platform::tr(tiskarna ? kP104UspechTiskarna : kP104UspechSoubor), {nazev});
}

QString CBoExportP104::SetNazevSouboru(const QString& kmen)
{
    QString nazev = kmen;
    if (!m_param.vytvor_txt.isEmpty())
        nazev = platform::formatPrintf(u"%s-%s", {kmen, m_param.vytvor_txt});
    // Only an empty extension is replaced, and the choice stays in m_pripona for later calls.
    if (m_pripona.isEmpty())
        m_pripona = QStringLiteral(".TXT");
    nazev += m_pripona;
    // Comes last, so blanks from the stem, the definition's text and the extension are all
    // replaced: "P 1-04" becomes "P_1-04.TXT".
    nazev.replace(QLatin1Char(' '), QLatin1Char('_'));
    return nazev;
}

QString CBoExportP104::GetNazevOddilu(const QString& nazev)
{
    QString oddil = nazev;
    const qsizetype tecka = oddil.indexOf(QLatin1Char('.'));
    // Without a definition's text "P_1-04.TXT" first becomes "P_1-04 Oddil IV.TXT", is split
    // before ".TXT" and comes back from SetNazevSouboru as "P_1-04_Oddil_IV.TXT". A name without a
    // dot gets the part at its end.
    oddil.insert(tecka < 0 ? oddil.size() : tecka, m_nazevCasti);
    const qsizetype pripona = oddil.indexOf(QStringLiteral(".TXT"));
    // Emptied when the name holds no ".TXT", so that SetNazevSouboru falls back on its default.
    m_pripona = pripona < 0 ? QString() : oddil.mid(pripona);
    return SetNazevSouboru(pripona < 0 ? oddil : oddil.left(pripona));
}

void CBoExportP104::AddText(const QString& text, QString& radek) const
{
    radek += QLatin1Char('"') + text + QLatin1Char('"') + m_oddelovac;
}

void CBoExportP104::AddCislo(qint32 hodnota, QString& radek) const
{
    radek += FormatTisicinyP104(hodnota) + m_oddelovac;
}

QString FormatTisicinyP104(qint32 hodnota)
{
    if (hodnota == 0)
        return QStringLiteral("0");
    // Widened before the sign is turned, since the smallest qint32 has no positive counterpart in
    // 32 bits.
    const qint64 velikost = hodnota < 0 ? -qint64(hodnota) : qint64(hodnota);
    // The sign is written apart because the whole part of -500 is 0 and would lose it, which gives
    // "-0,500". Filling the remainder to three digits turns 1005 into "1,005" and not "1,5".
    return (hodnota < 0 ? QStringLiteral("-") : QString()) + QString::number(velikost / 1000) +
           QLatin1Char(',') + QString::number(velikost % 1000).rightJustified(3, QLatin1Char('0'));
}

void CBoExportP104::AddHlavicka(QString& radek) const
{
    AddText(QStringLiteral("4340"), radek);
    // The period is given by its end: one that ends in June 2004 gives "04" and "06".
    AddText(p104Dve(m_param.obdobiDo.GetRok() % 100), radek);
    AddText(p104Dve(m_param.obdobiDo.GetMesic()), radek);
    AddText(m_ico, radek);
    for (int i = 0; i < 9; ++i)
        AddText(QString(), radek);
    AddText(QStringLiteral("N"), radek);
    AddText(QString(), radek);
    AddText(QStringLiteral("01"), radek);
    AddText(QStringLiteral("01"), radek);
    for (int i = 0; i < 5; ++i)
        AddText(QString(), radek);
}

void CBoExportP104::AddHlavickaTar(QString& radek) const
{
    AddText(m_ico, radek);
    for (int i = 0; i < 5; ++i)
        AddText(QString(), radek);
}

QString CBoExportP104::RadekZarizeni(const CAoP104Radek& zarizeni) const
{
    QString radek;
    AddHlavicka(radek);
    // The head has 22 fields and the name is the 23rd; with the 127 figures a line has 150.
    AddText(zarizeni.nazev_zar, radek);
    for (const quint16 kod : p104PoradiRadku())
        AddCislo(kod == 0 ? 0 : p104Hodnota(zarizeni, kod), radek);
    // Takes off the separator after the last field. It counts on m_oddelovac being a single
    // character; a longer one would need a longer cut.
    radek.chop(1);
    return radek;
}

QString CBoExportP104::RadekTarifu(const CAoP104TarRadek& tarif) const
{
    // Added up in 64 bits, so that twelve large 32-bit grades cannot overflow.
    qint64 soucet = 0;
    for (int i = 0; i < 12; ++i)
        soucet += tarif.stupne[std::size_t(i)];
    if (soucet <= 0)
        return {};
    const bool oddil1 = tarif.radek <= kP104KonecOddilu1;
    QString radek;
    AddHlavickaTar(radek);
    AddText(oddil1 ? QStringLiteral("01") : QStringLiteral("02"), radek);
    // The row number starts again in section 02, while the one written two fields later runs on
    // through both. Row 417 gives "01", "17" and "17"; row 418 gives "02", "01" and "18".
    AddText(p104Dve(tarif.radek - (oddil1 ? 400 : kP104KonecOddilu1)), radek);
    AddText(QString(), radek);
    AddText(p104Dve(tarif.radek - 400), radek);
    for (int i = 0; i < 12; ++i)
        AddCislo(tarif.stupne[std::size_t(i)], radek);
    radek.chop(1);
    return radek;
}

void CBoExportP104::Krok() const
{
    if (m_prubeh)
        m_prubeh->StepIt();
}

int CBoExportP104::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    std::vector<CAoP104Radek> zarizeni;
    std::vector<CAoP104TarRadek> tarify;
    CDBSestavyP104(m_data).ReadP104(zarizeni, tarify);
    // Checked before any output is opened, so a run without data makes no file and only extends
    // the failure text.
    if (zarizeni.empty() && tarify.empty()) {
        m_chyba += QLatin1Char('\n') + platform::tr(kP104BezDat);
        return 0;
    }
    // Names are compared by character code, not by Czech collation, so a name starting with Č
    // comes after one starting with Z. Establishments of the same name keep the order they were
    // read in.
    std::stable_sort(
        zarizeni.begin(), zarizeni.end(),
        [](const CAoP104Radek& a, const CAoP104Radek& b) { return a.nazev_zar < b.nazev_zar; });
    if (m_prubeh)
        m_prubeh->SetRange(0, int(zarizeni.size() + tarify.size()));
    // The employer's number in eight places, zeros before a shorter one.
    m_ico = ExportZdrPoj::IcoFirmy(m_data).left(8).rightJustified(8, QLatin1Char('0'));

    SetFilePath(QString(), false, 0);
    // When the first file fails or is stopped, the second is not begun. With tariff rows but no
    // establishments the first file gets no lines.
    if (ZapisVystup([this, &zarizeni] {
            for (const CAoP104Radek& z : zarizeni) {
                WriteText(RadekZarizeni(z));
                WriteText(m_konecRadku);
                Krok();
            }
        }) == 0)
        return 0;
    // Without tariff rows the first file alone is the whole export.
    if (tarify.empty())
        return 1;

    return ZapisDalsiSoubor(GetNazevOddilu(m_info.m_soubor), [this, &tarify] {
        for (const CAoP104TarRadek& t : tarify) {
            // A row without any sum gives an empty text and leaves no blank line behind.
            if (const QString radek = RadekTarifu(t); !radek.isEmpty()) {
                WriteText(radek);
                WriteText(m_konecRadku);
            }
            // Steps for rows left out as well, because the range counts all tariff rows.
            Krok();
        }
    });
}

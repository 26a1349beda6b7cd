/*
 * Lays the stored recapitulation rows out as one long page of tab-separated cells. The constructor
 * settles the page length and the cell widths; ExportTxt then places the rows of all column groups
 * side by side in a map keyed by position, and WriteRadekRekap turns each entry into one line
 * according to its row kind. Body lines go through WriteRadekStrany, which keeps the line count in
 * m_radku that the filling of the page depends on. Output starts after all rows have been placed,
 * since a line may take texts from the last group read.
 */
#include "export/spreadsheet/CBoExportRekapXLS.h"

#include "common/CZuFormat.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "export/text/CBoExportRekap.h"
#include "platform/COleDateTime.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoSestRekap.h"
#include "reports/RekapKody.h"
#include "reports/stores/CAoRekapitRadek.h"
#include "reports/stores/CDBSestavyRekapit.h"

#include <QVariant>
#include <map>
#include <tuple>

namespace {

constexpr int kRekapXlsVychozi = 6022;
constexpr int kRekapXlsPreteceni = 6619;
constexpr int kRekapXlsCekejte = 6621;

// Row kinds whose value cells stay empty.
constexpr qint32 kRekapXlsPrazdne[] = {30188, 36000, 36050, 36100, 36110,
                                       36130, 36150, 36200, 36207, 36213};

// Kinds written as a heading over the full width, without value cells.
bool rekapXlsNadpis(qint32 druh)
{
    return druh == 11000 || druh == 11500 || druh == 15500 || druh == 17000 || druh == 19000 ||
           druh == 20000 || druh == 21000;
}

} // namespace

CBoExportRekapXLS::CBoExportRekapXLS(const CAoSestParam& param, CDBSestavy& data,
                                     CBoExportTxtInfo& info)
    : CBoExportXLS(param, data, info), m_kodLst(CBoExportRekap::KodLstDruhu(param.kod_data)),
      m_seskupeni(CBoExportRekap::Seskupeni(param))
{
    // Reads the layout text anew at each call, so the calls after the default has been put in
    // place see the default's numbers.
    const auto cislo = [this](int i) {
        return GetSubStringLong(m_param.lst_param, i, QLatin1Char('\n'), 0);
    };
    const bool vychozi = cislo(3) == 0 || cislo(0) == 0;
    if (vychozi)
        m_param.lst_param = platform::tr(kRekapXlsVychozi);
    // A page holds at least the title block and the footer; each cell at least one character.
    m_delka = qMax<int>(cislo(0), 6);
    const int sloupcu = qMax<int>(cislo(3), 1);
    m_sirka = qMax<int>(cislo(1), sloupcu + 1);
    const int podil = qBound<int>(0, cislo(2), 100);
    // Width 100, share 30 and 6 columns give 30 for the description and 70 / 6 = 11 for a value;
    // the description then takes what is left, 100 - 66 = 34, so the cells add up to the full
    // width. With share 100 each value still keeps one character and the description gets 94.
    const int popis = int(RoundToLong(double(m_sirka) * double(podil) / 100.0));
    m_sirkaHodnoty = qMax((m_sirka - popis) / sloupcu, 1);
    m_sirkaPopisu = m_sirka - m_sirkaHodnoty * sloupcu;
    ZvolitXls(NazevXls(CBoExportRekap::KmenDruhu(param.kod_data), m_param.vytvor_txt),
              {5085, 5090, 5092, 5091, 5093});
    if (vychozi)
        SVychozimiParametry();
}

qint32 CBoExportRekapXLS::DruhRadku(qint32 kod)
{
    // Code 35123 becomes kind 2123. This range is tested first, so its codes do not go through
    // NormalizeKod.
    if (kod >= 35000 && kod <= 35998)
        return kod - 33000;
    return CBoExportRekap::NormalizeKod(kod);
}

QString CBoExportRekapXLS::HlavickovaBunka(const QString& text, int sirka)
{
    // For width 11 a longer text is cut to 10 characters and a shorter one padded to 10 before the
    // closing blank. A width of 1 or less leaves just the blank.
    return text.leftJustified(qMax(sirka - 1, 0), QLatin1Char(' '), true) + QLatin1Char(' ');
}

int CBoExportRekapXLS::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    std::vector<CAoRekapitRadek> radky;
    CDBSestavyRekapit(m_data).ReadRekapit(m_kodLst, radky);
    if (radky.empty())
        return BezDat();
    ZacitPrubeh(kRekapXlsCekejte, int(radky.size()));

    // Lines by (position in the group, code, rule-line code); a group is a run of rows of one
    // column block, its rows numbered from 1.
    std::map<std::tuple<qint32, qint32, qint32>, Skupiny> mapa;
    std::size_t skupina = 0;
    qint32 predSkupinou = radky.front().poradi - 1;
    for (std::size_t i = 0; i < radky.size(); ++i) {
        const CAoRekapitRadek& r = radky[i];
        // If the first block ends at number 40, the next block's row 41 becomes position 1 and
        // shares a line with row 1 of the first, provided that code and rule-line code agree too;
        // otherwise each has a line of its own.
        if (i > 0 && r.skupina != radky[i - 1].skupina) {
            ++skupina;
            predSkupinou = radky[i - 1].poradi;
        }
        Skupiny& radek = mapa[{r.poradi - predSkupinou, r.kod, qint32(r.vyska)}];
        radek.resize(skupina + 1);
        // When two rows of one group fall on the same key, the first one's texts stay.
        if (!radek[skupina])
            radek[skupina] = r.text.split(QLatin1Char('\n'));
        Krok();
    }
    // Lines last touched by an earlier group are shorter than the rest; they are extended with
    // empty entries so that each line has one entry per group.
    for (auto& [klic, skupiny] : mapa)
        skupiny.resize(skupina + 1);
    ZacitPrubeh(kRekapXlsCekejte, int(mapa.size()));

    SetFilePath(QString(), false, 0);
    const int vysledek = ZapisVystup([this, &mapa] {
        WriteTitul(m_sirka);
        // The title counts as 3 lines. At length 65 the body is filled up to 63, and the empty
        // line and the footer make 65. A longer recapitulation runs on without a page break, and
        // the filling adds nothing.
        m_radku = 3;
        for (const auto& [klic, skupiny] : mapa) {
            WriteRadekRekap(std::get<1>(klic), skupiny);
            Krok();
        }
        while (m_radku < m_delka - 2)
            WriteRadekStrany(QString());
        WriteLine(QString());
        WriteText(FormatField(FormatDatum(COleDateTime::GetCurrentTime()), QStringLiteral("1"),
                              m_sirka, 0, true) +
                  QLatin1Char('\f'));
    });
    // The overflow list is looked at after the output is written; the warning goes before the
    // success text and the result stays a success.
    if (vysledek && !GetPreteceni().empty())
        m_uspech = platform::tr(kRekapXlsPreteceni) + QLatin1Char('\n') + m_uspech;
    return vysledek;
}

void CBoExportRekapXLS::WriteRadekStrany(const QString& radek)
{
    m_radku += m_radku == m_delka - 2 ? 2 : 1;
    WriteLine(radek);
}

QString CBoExportRekapXLS::PopisRadku(int radek) const
{
    const int id = CBoSestRekap::GetHlavickaTextId(m_kodLst, radek, m_seskupeni);
    return id == 0 ? QString() : platform::tr(id);
}

QString CBoExportRekapXLS::HodnotaRadku(qint32 druh, qint32 kod, const QString& text) const
{
    if (text.isEmpty())
        return text;
    for (const qint32 prazdny : kRekapXlsPrazdne)
        if (druh == prazdny)
            return {};
    // The kind is tested before the code, and the code is needed besides the kind because 35000 to
    // 35998 can no longer be recognised once reduced. Of 20000 to 20999 the last digit decides:
    // 20013 is formatted, 20015 stays as stored.
    int format = 0;
    if (druh >= 30126 && druh <= 30131)
        format = 8;
    else if (druh >= 30132 && druh <= 30149)
        format = 11;
    else if (druh >= 36208 && druh <= 36211)
        format = 5;
    else if (kod >= 35000 && kod <= 35998)
        format = 11;
    else if (kod >= 20000 && kod <= 20999 && kod % 10 >= 1 && kod % 10 <= 4)
        format = 5;
    if (format == 0)
        return text;
    static const CZuFormat formaty;
    try {
        return formaty.FormatHodnota(format, QVariant(text.toInt()));
    } catch (const CZuFormatError&) {
        // A value the formatter refuses is shown as stored, so one bad row does not stop the
        // export.
        return text;
    }
}

void CBoExportRekapXLS::WriteRadekRekap(qint32 kod, const Skupiny& skupiny)
{
    const qint32 druh = DruhRadku(kod);
    if (druh == 11 || druh == 12) {
        WriteRadekStrany(QString());
        return;
    }
    const QStringList* prvni = nullptr;
    // A group without a row here still fills its cells, so that no value moves columns.
    qsizetype bunek = 0;
    for (const auto& s : skupiny) {
        if (!s)
            continue;
        if (!prvni)
            prvni = &*s;
        // The largest number of texts in any group sets the cells for all groups of this line.
        bunek = qMax(bunek, s->size());
    }
    if (!prvni)
        return;
    if (rekapXlsNadpis(druh)) {
        WriteRadekStrany(Bunka(FormatField(prvni->value(0), m_mezera, m_sirka, 0, true)));
        return;
    }
    const auto popisBunka = [this](const QString& text) {
        return FormatField(Bunka(text), m_mezera, m_sirkaPopisu, 0, true);
    };
    const auto hodnotaBunka = [this](const QString& text) {
        return FormatField(m_mezera, Bunka(text), m_sirkaHodnoty, 0, true);
    };
    QStringList bunky;
    // Two groups with at most 3 texts give 6 cells from index 0 on; a group with 2 texts, or with
    // no row here, is filled up with empty cells.
    const auto kazda = [&](qsizetype od, const auto& bunka) {
        for (const auto& s : skupiny)
            for (qsizetype i = od; i < bunek; ++i)
                bunky << bunka(s && i < s->size() ? (*s)[i] : QString());
    };
    // Kinds 0 to 4 are the header lines, described by texts of the layout and not by the row
    // itself. The cells of kind 0 are brought to the value width, those of the others are not
    // padded here.
    if (druh >= 0 && druh <= 4) {
        bunky << HlavickovaBunka(PopisRadku(druh), m_sirkaPopisu);
        if (druh == 0)
            kazda(0,
                  [this](const QString& t) { return HlavickovaBunka(Bunka(t), m_sirkaHodnoty); });
        else
            kazda(0, [](const QString& t) { return Bunka(t); });
    } else if (druh == 30160 || druh == 35300 || druh == 35400 || druh == 35500) {
        // The first text is the description here, which is why the values start at index 1. For
        // the 35300, 35400 and 35500 kinds the number is also that of the pattern the text is put
        // into.
        const QString popis = druh == 30160
                                  ? prvni->value(0)
                                  : platform::formatPrintf(platform::tr(druh), {prvni->value(0)});
        bunky << popisBunka(popis);
        kazda(1, hodnotaBunka);
    } else {
        const CBoSlozkyStav* slozky = FindSlozky();
        // Without the component table the line is kept and described by its kind number.
        bunky << popisBunka(slozky
                                ? FormatRekapKodText(*slozky, druh, m_param.obdobiDo.GetRok(), true)
                                : QString::number(druh));
        kazda(0, [&](const QString& t) { return hodnotaBunka(HodnotaRadku(druh, kod, t)); });
    }
    WriteRadekStrany(bunky.join(QLatin1Char('\t')) + QLatin1Char('\t'));
}

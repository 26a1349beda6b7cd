// The lists the configuration views show: budgets, events and accounting media.

#include "common/CAoObdobi.h"
#include "common/CAoStavMessage.h"
#include "common/CListRowSink.h"
#include "common/Datum.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/StavRows.h"
#include "db/recordsets/UcetniRecordsets.h"
#include "platform/PrintfFormat.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

// Kinds of cost objects.
constexpr quint8 kDruhStredisko = 100; // 'd'
constexpr quint8 kDruhCinnost = 101;   // 'e'
constexpr quint8 kDruhZakazka = 102;   // 'f'
constexpr quint8 kDruhZdroj = 110;     // 'n'
// The user code list that labels the fifteen budget values.

// The mode-2 source: one record per cost object with the year's values summed.
std::vector<CDaoStredRozpocetRow> souhrnRozpoctu(const std::vector<CDaoStredRozpocetRow>& radky,
                                                 quint16 rok)
{
    // Keyed by the cost object, so the result comes out in ascending order of strcinzak_id and not
    // in the order of the source rows.
    std::map<qint32, CDaoStredRozpocetRow> souhrn;
    for (const CDaoStredRozpocetRow& radek : radky) {
        if (radek.rok != rok)
            continue;
        // The first row of an object is copied whole and supplies the name, dates and note of the
        // summary. Later rows add only their values.
        const auto [it, novy] = souhrn.try_emplace(radek.strcinzak_id, radek);
        if (novy)
            continue;
        // The additions run on unsigned numbers because signed overflow is undefined in C++. A sum
        // that is too large wraps around: 2147483647 plus 1 becomes -2147483648.
        for (size_t i = 0; i < radek.rozp_data.size(); ++i)
            it->second.rozp_data[i] = qint32(quint32(it->second.rozp_data[i]) +
                                             quint32(radek.rozp_data[i])); // 32-bit additions
    }
    std::vector<CDaoStredRozpocetRow> vysledek;
    for (auto& [id, radek] : souhrn)
        vysledek.push_back(std::move(radek));
    return vysledek;
}

// The first three values are kept in thousandths and shown with three decimals, the others as
// whole numbers: 1500 appears as 1.500 for value 3 and as 1500 for value 4.
QString hodnotaText(int cislo, qint32 hodnota)
{
    if (cislo <= 3)
        return platform::formatPrintf(u"%.3lf", {double(hodnota) / 1000.0});
    return platform::formatPrintf(u"%li", {qint64(hodnota)});
}

} // namespace

// Mode 2 lists one summed row per cost object, mode 1 labels repeated rows by their change code,
// and other modes list the rows as they are. The result counts completed rows; when the list
// refuses an item, filling stops and the row in progress is not counted.
int CDaoZulpasDataFirma::FillRozpocetList(CListRowSink* list, qint32 firma,
                                          const std::vector<CDaoStredRozpocetRow>& rozpocet,
                                          const CAoObdobi& obdobi, int mode, int imageDefault,
                                          int imageN, int imageD, int imageE, int imageF)
{
    // The summary is a named local because zdroj below only refers to it and must stay valid
    // through the whole loop. Outside mode 2 it stays empty.
    const std::vector<CDaoStredRozpocetRow> souhrn =
        mode == 2 ? souhrnRozpoctu(rozpocet, obdobi.rok) : std::vector<CDaoStredRozpocetRow>();
    const std::vector<CDaoStredRozpocetRow>& zdroj = mode == 2 ? souhrn : rozpocet;

    CAoUzivCiselnikList polozky;
    putUzivCiselniky(firma, 0, polozky);
    bool aktivni[CDaoStredRozpocetRow::kHodnoty] = {};
    // Code list numbers start at 1 and the array at 0. A value without an entry stays inactive and
    // gets no column, and if a number occurs twice, the later entry decides.
    for (const CAoUzivCiselnik& polozka : polozky) {
        const int i = polozka.GetCislo() - 1;
        if (polozka.GetDruh() == kDruhRozpoctoveHodnoty && i >= 0 &&
            i < CDaoStredRozpocetRow::kHodnoty)
            aktivni[i] = polozka.GetZruseno() == 0;
    }

    if (list != nullptr)
        list->Clear();
    int radek = 0;
    // An optional, so that a first row with an empty name is not mistaken for a repetition of a
    // previous one.
    std::optional<QString> predchoziNazev;
    for (const CDaoStredRozpocetRow& zaznam : zdroj) {
        if (zaznam.rok != obdobi.rok)
            continue;
        QString text = zaznam.strcinzak_nazev;
        int image = imageDefault;
        switch (zaznam.strcinzak_druh) {
        case kDruhStredisko:
            image = imageD;
            break;
        case kDruhCinnost:
            image = imageE;
            break;
        case kDruhZakazka:
            image = imageF;
            break;
        case kDruhZdroj:
            image = imageN;
            break;
        default:
            break;
        }
        // Compares only with the row just before, so the rows of one cost object must be adjacent
        // in the source; otherwise the name is shown again.
        if (mode == 1 && predchoziNazev == zaznam.strcinzak_nazev) {
            // A cost object's further rows show their change codes.
            const auto zmena =
                std::find_if(polozky.begin(), polozky.end(), [&](const CAoUzivCiselnik& p) {
                    return p.GetKod() == zaznam.zmena_kod;
                });
            // An unknown change code leaves the cell empty rather than repeating the object's
            // name.
            text = zmena != polozky.end() ? zmena->GetNazev() : QString();
            image = imageDefault;
        }
        predchoziNazev = zaznam.strcinzak_nazev;

        // Column 0 creates the row and reports failure by a negative result, while the further
        // columns report it by 0. The two checks are not interchangeable, since row 0 is a valid
        // result here.
        if (SetListItem(list, radek, 0, text, zaznam.rozpocet_id, image) < 0)
            return radek;
        int sloupec = 1;
        for (const COleDateTime* datum :
             {&zaznam.datum, &zaznam.platnost_od, &zaznam.platnost_do}) {
            if (SetListItem(list, radek, sloupec++, FormatDatum(*datum)) == 0)
                return radek;
        }
        for (int i = 0; i < CDaoStredRozpocetRow::kHodnoty; ++i) {
            // An inactive value does not advance the column, so the shown values stay side by
            // side. With only values 1 and 4 active they take columns 4 and 5, after the name and
            // three dates, and the note goes to column 6.
            if (!aktivni[i])
                continue;
            if (SetListItem(list, radek, sloupec++,
                            hodnotaText(i + 1, zaznam.rozp_data[size_t(i)])) == 0)
                return radek;
        }
        QString poznamka = zaznam.poznamka;
        // Keeps a note of several lines on the single line of its cell.
        poznamka.replace(QStringLiteral("\r\n"), QStringLiteral("; "));
        if (SetListItem(list, radek, sloupec, poznamka) == 0)
            return radek;
        ++radek;
    }
    return radek;
}

// Returns the number of events listed, or 0 as soon as an item fails, even if earlier rows are
// already in the list. FillRozpocetList differs by returning the rows completed so far.
int CDaoZulpasDataFirma::FillStavMessageList(const CAoStavMessageList& list, CListRowSink* control,
                                             int imageAktivni, int imageNeaktivni)
{
    constexpr int kZobrazeno = 80;
    int radek = 0;
    for (const CAoStavMessage& udalost : list.GetItems()) {
        const int image = udalost.platnost != 0 ? imageAktivni : imageNeaktivni;
        // Texts for columns 1 to 4, hence the index shift by one in the loop; the start date goes
        // to column 0 with the image. Titles and messages are cut to 80 characters for display
        // only.
        const QString texty[] = {FormatDatum(udalost.plati_do), udalost.msg_title.left(kZobrazeno),
                                 udalost.msg_text.left(kZobrazeno), QString::number(udalost.cislo)};
        if (SetListItem(control, radek, 0, FormatDatum(udalost.plati_od), udalost.cislo, image) < 0)
            return 0;
        for (int sloupec = 1; sloupec <= 4; ++sloupec) {
            if (SetListItem(control, radek, sloupec, texty[sloupec - 1]) == 0)
                return 0;
        }
        ++radek;
    }
    return radek;
}

// Lists the media of the current user in the current firm and, like the event list, returns 0 on a
// failed item.
int CDaoZulpasDataMedia::FillUcetniMediaList(CListRowSink* list, int image)
{
    CDaoVyberUCMedia rs(&GetDatabase());
    OpenByUzivatel(rs, aktualniFirma(), aktualniUzivatel(),
                   QStringLiteral("trideni, nazev, kod_lst"));
    int radek = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The first test must run first because it creates the row that the second one fills. The
        // path and file name are joined without adding a separator.
        if (SetListItem(list, radek, 0, rs.m_nazev, rs.m_umedium_id, image) < 0 ||
            SetListItem(list, radek, 1, rs.m_exp_cesta + rs.m_soubor) == 0)
            return 0;
        ++radek;
    }
    return radek;
}

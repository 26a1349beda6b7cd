/*
 * Writes the postings of an accounting medium as text records, or gathers the same values for its
 * printed transcript. The constructor loads the medium with its header and posting layouts;
 * ExportTxt and BuildOpis then read the batch and pass it through WriteHeader and WriteDetail.
 * Both end in WriteSkupina, where Hodnota turns a field's code into a value and FormatPolozka adds
 * padding, quotes and separators for the file alone. The flag opis decides whether a text is
 * written or stored in m_opis, from which BuildOpis makes its lines. Both runs set the record
 * number m_cisloVety to 1 before the header.
 */
#include "export/text/CBoUMExportTxt.h"

#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "db/CDaoException.h"
#include "db/CDaoProgress.h"
#include "db/recordsets/ZsestDavkaUcetni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/COleDateTimeInline.h"
#include "platform/StringTable.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDavkaUcetni.h"

#include <QDate>
#include <QVariant>
#include <cstdlib>

namespace {

constexpr int kUmChyba = 6781;
constexpr int kUmBezDat = 5869;
constexpr int kUmUspechSoubor = 5870;
constexpr int kUmTitulSoubor = 5871;
constexpr int kUmUspechTiskarna = 5872;
constexpr int kUmTitulTiskarna = 5873;

// The value of a code before it is formatted; unformatted values are written as they stand.
struct UmHodnota
{
    // False by default, so a value that no branch fills in comes out as an empty text and does not
    // reach the formatter.
    bool formatovat = false;
    QVariant hodnota;
    int format = -1; // -1: the field's own format
};

UmHodnota umText(const QString& text)
{
    return {true, QVariant(text)};
}

UmHodnota umCislo(qint32 cislo)
{
    return {true, QVariant(cislo)};
}

// A date that is not valid gives an empty text.
UmHodnota umDatum(const COleDateTime& datum)
{
    if (datum.GetStatus() != COleDateTime::valid)
        return {};
    return {true, QVariant::fromValue(datum)};
}

// The amount codes offer the formats of whole crowns, but a posting holds hundredths: a format
// that reads whole crowns is given its counterpart that reads hundredths, so that "Částka v Kč"
// shows crowns and "Číslo 100x" the hundredths, and no heller is lost. The plain numbers and the
// formats that read hundredths are handed the hundredths as they stand.
UmHodnota umCastka(qint32 halere, int format)
{
    // A format set here takes precedence over the field's own in Hodnota; the default branch
    // leaves -1 and so keeps the field's.
    switch (format) {
    case 9:
        return {true, QVariant(halere), 32};
    case 35:
        // llabs works on a wider type, so even the smallest qint32 has a positive counterpart. An
        // amount of -12345 is handed on as 12345.
        return {true, QVariant(qint64(std::llabs(halere))), 32};
    case 29:
        return {true, QVariant(halere), 2};
    case 34:
        return {true, QVariant(halere), 33};
    case 56:
        return {true, QVariant(halere), 4};
    case 57:
        return {true, QVariant(halere), 5};
    default:
        return umCislo(halere);
    }
}

UmHodnota umBezFormatu(const QString& text)
{
    return {false, QVariant(text)};
}

// Line `index` of a text of lines separated by line feeds; empty past the last line.
QString umRadek(const QString& text, int index)
{
    // value() returns an empty string for an index past the end, where plain indexing would be out
    // of range.
    return text.split(QLatin1Char('\n')).value(index);
}

// An account part with the budget paragraph, item and sub-item, the last after two blanks.
QString umUcetRozpoctu(const QString& analytika, const CAoUcetniZapis& z)
{
    // The parts "100", "3613", "5011" and "01" give "10036135011  01". The two blanks stay even
    // when the sub-item is empty.
    return analytika + z.rozp_paragraf + z.rozp_polozka + QStringLiteral("  ") + z.rozp_podpoloz;
}

} // namespace

CBoUMExportTxt::CBoUMExportTxt(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                               const QString& exportAdresar, QString uvozovky)
    : CBoExport(param, data, info), m_uvozovky(std::move(uvozovky))
{
    // Failures append their reason to this text on a new line.
    m_chyba = platform::tr(kUmChyba);
    m_mediumId = m_subjektId;
    m_medium.umedium_id = m_mediumId;
    // The medium is loaded before the output is chosen, because the file name and the folder below
    // are taken from it.
    if (m_data.GetData()) {
        m_data.LoadDetailUcMedia(m_mediumId, m_hlavicka, m_polozky);
        m_data.LoadUcetniMedium(m_medium);
    }
    // The report's own period serves only when there is no time state; otherwise the period in use
    // goes into the file name.
    CAoObdobi obdobi = m_param.obdobiOd;
    if (const CBoCasovyStav* stav = m_data.GetCasovyStav())
        obdobi = stav->GetObdobiVUziti();
    // The medium's own folder wins over exportAdresar, which fills in when the medium has none.
    // The result also picks the printer or the file texts.
    const bool tiskarna =
        ZvolitVystup(m_medium.GetNazevSouboru(0, obdobi),
                     m_medium.exp_cesta.isEmpty() ? exportAdresar : m_medium.exp_cesta);
    m_titul = platform::tr(tiskarna ? kUmTitulTiskarna : kUmTitulSoubor);
    m_uspech = platform::tr(tiskarna ? kUmUspechTiskarna : kUmUspechSoubor);
}

CBoUMExportTxt::~CBoUMExportTxt() = default;

COleDateTime CBoUMExportTxt::PrvniDenMesice() const
{
    // A period without a year or a month gives a null date, which umDatum turns into an empty
    // field.
    const CAoObdobi& obdobi = m_param.obdobiOd;
    if (obdobi.GetRok() == 0 || obdobi.GetMesic() == 0)
        return InitDatumNull();
    return COleDateTime(obdobi.GetRok(), obdobi.GetMesic(), 1, 0, 0, 0);
}

int CBoUMExportTxt::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    try {
        std::vector<CAoUcetniDavkaRadek> radky;
        // The batch is read before SetFilePath and ZapisVystup, so a database error here ends the
        // run before output starts.
        CDBSestavyDavkaUcetni(m_data).ReadDavkaUcetni(m_mediumId, radky);
        // Nothing posted: no file, and the clerk is told why.
        if (radky.empty()) {
            m_chyba += QLatin1Char('\n') + platform::tr(kUmBezDat);
            return 0;
        }
        if (m_prubeh)
            m_prubeh->SetRange(0, int(radky.size()));
        SetFilePath(QString(), false, 0);
        return ZapisVystup([&] {
            m_cisloVety = 1;
            // The header takes its values from the first posting, which is why the batch must not
            // be empty here.
            WriteHeader(radky.front(), false);
            for (const CAoUcetniDavkaRadek& radek : radky) {
                WriteDetail(radek, false);
                if (m_prubeh)
                    m_prubeh->StepIt();
            }
        });
    } catch (const CBoExportChyba& chyba) {
        // Hodnota throws this when a field's format cannot show its value; the reason joins
        // m_chyba and the result is 0.
        m_chyba += QLatin1Char('\n') + chyba.Text();
    } catch (const CDaoException& chyba) {
        m_chyba += QLatin1Char('\n') + QString::fromUtf8(chyba.what());
    }
    return 0;
}

void CBoUMExportTxt::WriteSkupina(const CBoVector<CAoVetnaPolozka>& polozky,
                                  const CAoUcetniDavkaRadek& radek, bool opis)
{
    // Starts empty for each record, so a joined field at the end of one record has no effect on
    // the quotes of the next.
    const CAoVetnaPolozka* predchozi = nullptr;
    for (const CAoVetnaPolozka& pole : polozky) {
        const QString text = FormatPolozka(pole, predchozi, radek, opis);
        if (opis)
            AddOpisPolozka(pole.m_bSkupina, pole.poradi, pole.m_sNadpis, pole.m_wSirkaOp,
                           pole.GetZarovnaniSloupce(), text);
        else
            WriteText(text);
        predchozi = &pole;
    }
}

void CBoUMExportTxt::WriteHeader(const CAoUcetniDavkaRadek& radek, bool opis)
{
    WriteSkupina(m_hlavicka, radek, opis);
    // A layout without header fields produces no header record, so the first posting is then
    // number 1 instead of 2.
    if (m_hlavicka.GetSize() > 0)
        ++m_cisloVety;
}

void CBoUMExportTxt::WriteDetail(const CAoUcetniDavkaRadek& radek, bool opis)
{
    WriteSkupina(m_polozky, radek, opis);
    // Raised after the record, so that code 67 shows the same number wherever it stands in it.
    ++m_cisloVety;
}

QString CBoUMExportTxt::FormatPolozka(const CAoVetnaPolozka& pole, const CAoVetnaPolozka* predchozi,
                                      const CAoUcetniDavkaRadek& radek, bool opis)
{
    QString text = Hodnota(pole, radek);
    // The transcript places values in columns of its own, so padding, quotes and separators are
    // left out.
    if (opis)
        return text;
    // Padding comes before the quotes, which therefore lie outside the fixed width.
    if (pole.IsPevnaDelka())
        FormatFixedField(text, pole.GetZarovnaniExportu(), pole.m_wSirka);
    // A joined field and the one after it form one quoted value.
    const bool spojena = pole.IsBezOddelovace() != 0;
    // Take a joined field A followed by B, both quoted with a double quote: the first gives "A
    // with no closing quote or separator, the second gives B" with no opening one, and the record
    // holds "AB".
    if (pole.IsUvozovky()) {
        QString uvozena;
        if (!predchozi || !predchozi->IsBezOddelovace())
            uvozena = m_uvozovky;
        uvozena += text;
        if (!spojena)
            uvozena += m_uvozovky;
        text = uvozena;
    }
    // The line end takes the separator's place, also after a joined field.
    if (pole.IsCrLf())
        text += m_konecRadku;
    else if (!spojena)
        text += m_medium.GetOddelovac();
    return text;
}

QString CBoUMExportTxt::Hodnota(const CAoVetnaPolozka& pole, const CAoUcetniDavkaRadek& radek) const
{
    const CAoUcetniZapis& z = radek.zapis;
    // The posting's key decides which side it belongs to; codes 100 to 103 and 152 depend on these
    // two flags.
    const bool md = z.uctovani_klic == m_medium.ucto_klicmd;
    const bool dal = z.uctovani_klic == m_medium.ucto_klicdal;
    // Stays empty and unformatted for an unknown code and for a branch whose condition fails.
    UmHodnota h;
    switch (pole.m_lNavesti) {
    case 1:
        h = umText(pole.m_sText);
        break;
    case 12:
        h = umText(radek.mena_kod);
        break;
    case 50:
        h = umDatum(PrvniDenMesice());
        break;
    case 62:
        h = umCislo(radek.ucetni_mes);
        break;
    case 63:
        h = umCislo(radek.ucetni_rok);
        break;
    case 64:
        h = umCislo(radek.gener_mes);
        break;
    case 65:
        h = umCislo(radek.gener_rok);
        break;
    case 66:
        h = umCislo(z.doklad_cislo);
        break;
    case 67:
        h = umCislo(m_cisloVety);
        break;
    case 68:
        h = umText(radek.doklad_druh);
        break;
    case 69:
        h = umDatum(z.doklad_den);
        break;
    case 70:
        h = umDatum(z.splatnost);
        break;
    case 71:
        h = umText(z.uctovani_klic);
        break;
    case 72:
        h = umText(z.dalucet_skup);
        break;
    case 73:
        h = umText(z.dalucet_synt);
        break;
    case 74:
        h = umText(z.dalucet_anal);
        break;
    case 75:
        h = umText(z.mducet_skup);
        break;
    case 76:
        h = umText(z.mducet_synt);
        break;
    case 77:
        h = umText(z.mducet_anal);
        break;
    case 78:
        h = umCastka(z.castka_mddal, pole.m_bFormat);
        break;
    case 79:
        h = umText(radek.znam_mddal);
        break;
    case 80:
        h = umText(z.rozp_kapitola);
        break;
    case 81:
        h = umText(z.rozp_paragraf);
        break;
    case 82:
        h = umText(z.rozp_polozka);
        break;
    case 83:
        h = umText(z.rozp_podpoloz);
        break;
    case 84:
        h = umText(z.rozp_zazpoloz);
        break;
    case 85:
        h = umText(z.rozp_ucelzdroj);
        break;
    case 86:
        h = umText(z.rozp_kompetent);
        break;
    case 87:
        h = umText(z.stredisko);
        break;
    case 88:
        h = umText(z.cinnost);
        break;
    case 89:
        h = umText(z.zakazka);
        break;
    case 90:
        h = umText(z.divize);
        break;
    case 91:
        // The value appears only when z.stredisko is filled in, while code 90 gives it regardless.
        h = umText(z.stredisko.isEmpty() ? QString() : z.divize);
        break;
    case 92:
        h = umText(z.osobni_cislo);
        break;
    case 94:
        h = umText(z.radek_text);
        break;
    case 99:
        // Without organisation data the field stays empty.
        if (const CAoOrganAdresa* firma = m_data.GetHlavickaOrganizace())
            h = umText(firma->organizace.ico_kod);
        break;
    case 100:
        // A posting of another key still gives an amount of 0 that goes through the format,
        // whereas its sign in codes 102 and 103 stays empty.
        h = umCastka(md ? z.castka_mddal : 0, pole.m_bFormat);
        break;
    case 101:
        h = umCastka(dal ? z.castka_mddal : 0, pole.m_bFormat);
        break;
    case 102:
        if (md)
            h = umText(radek.znam_mddal);
        break;
    case 103:
        if (dal)
            h = umText(radek.znam_mddal);
        break;
    case 104:
        h = umDatum(m_param.vyuct_dat);
        break;
    case 105:
        h = umDatum(m_param.vytvor_dat);
        break;
    case 106:
        h = umDatum(m_hodiny());
        break;
    case 134:
        h = umText(z.doklad_text);
        break;
    case 135:
        h = umText(z.rozp_akce);
        break;
    case 136:
        h = umText(z.evid_cislo);
        break;
    case 150:
        h = umText(umUcetRozpoctu(z.mducet_anal, z));
        break;
    case 151:
        h = umText(umUcetRozpoctu(z.dalucet_anal, z));
        break;
    case 152:
        // With the key ucto_klicdal 150000 becomes -150000; with another key the amount keeps its
        // stored sign.
        h = umCastka(dal ? -z.castka_mddal : z.castka_mddal, pole.m_bFormat);
        break;
    case 153:
        // The quote mark bypasses the formatter, so the field's format has no effect on it.
        h = umBezFormatu(QStringLiteral("\""));
        break;
    case 154:
        h = umBezFormatu(QStringLiteral("'"));
        break;
    case 155:
        // Tabs divide the text: from "Mzdy\tleden" code 155 gives "Mzdy" and code 156 gives
        // "leden". Without a tab the whole text belongs to 155 and 156 is empty.
        h = umText(z.radek_text.section(QLatin1Char('\t'), 0, 0));
        break;
    case 156:
        h = umText(z.radek_text.section(QLatin1Char('\t'), 1, 1));
        break;
    case 157:
        h = umText(z.zdroj);
        break;
    case 200: {
        const COleDateTime prvni = PrvniDenMesice();
        // The last day comes from the length of the month, so February 2024 gives the 29th. A null
        // date is passed on as it is and ends as an empty field.
        h = umDatum(prvni.GetStatus() == COleDateTime::valid
                        ? COleDateTime(prvni.GetYear(), prvni.GetMonth(),
                                       QDate(prvni.GetYear(), prvni.GetMonth(), 1).daysInMonth(), 0,
                                       0, 0)
                        : prvni);
        break;
    }
    case 214:
        h = umText(z.uplne_jmeno);
        break;
    default:
        if (pole.m_lNavesti >= 137 && pole.m_lNavesti <= 149)
            h = umText(umRadek(z.banka_text, int(pole.m_lNavesti - 137)));
        break;
    }
    if (!h.formatovat)
        return h.hodnota.toString();
    try {
        return m_formaty.FormatHodnota(h.format < 0 ? pole.m_bFormat : h.format, h.hodnota);
    } catch (const CZuFormatError& chyba) {
        // A value the field's format cannot show would leave a wrong record: the export stops.
        throw CBoExportChyba(pole.m_sNadpis + QStringLiteral(": ") +
                             QString::fromUtf8(chyba.what()));
    }
}

void CBoUMExportTxt::AddOpisPolozka(quint8 skupina, quint8 poradi, const QString& nadpis, int sirka,
                                    int zarovnani, const QString& hodnota)
{
    // Entries keep the order in which the fields were visited, and BuildOpis relies on it to find
    // where a posting ends.
    m_opis.push_back({skupina, poradi, nadpis, sirka, zarovnani, hodnota});
}

// Returns 1 when the batch was turned into lines, and 0 for an empty batch, a read error, a format
// error or a field of another group. In the first three of these cases nothing has been added to
// radky.
int CBoUMExportTxt::BuildOpis(QStringList& radky, int& sirka)
{
    // The fields stay in the object after a build, so a second call would otherwise repeat them.
    m_opis.clear();
    std::vector<CAoUcetniDavkaRadek> davka;
    try {
        CDBSestavyDavkaUcetni(m_data).ReadDavkaUcetni(m_mediumId, davka);
    } catch (const CDaoException& chyba) {
        m_chyba += QLatin1Char('\n') + QString::fromUtf8(chyba.what());
        return 0;
    }
    if (davka.empty())
        return 0;
    SetFilePath(QString(), true, 0);
    try {
        m_cisloVety = 1;
        WriteHeader(davka.front(), true);
        for (const CAoUcetniDavkaRadek& radek : davka)
            WriteDetail(radek, true);
    } catch (const CBoExportChyba& chyba) {
        m_chyba += QLatin1Char('\n') + chyba.Text();
        return 0;
    }

    // The three lines grow side by side, one field for each column: "2\nA\nB\n", "2\n10\n12\n" and
    // "2\n1\n3\n". The reader knows them only by this order.
    QString nadpisy = QStringLiteral("2\n");
    QString sirky = QStringLiteral("2\n");
    QString zarovnani = QStringLiteral("2\n");
    QString radek;
    bool sloupcePridany = false;
    bool prvniPolozka = true;
    int posledniPoradi = -1;
    for (const OpisPolozka& p : m_opis) {
        // Fields of width 0 are dropped before anything else, so they make no column and play no
        // part in finding the next posting.
        if (p.sirka == 0)
            continue;
        if (p.skupina == CAoVetnaPolozka::kHlavicka) {
            radky << QStringLiteral("1\n%1\n%2\n%3\n").arg(p.nadpis, p.hodnota).arg(p.sirka);
            // The largest width among the header fields goes back to the caller, which places the
            // values to the right of the labels by it.
            sirka = qMax(sirka, p.sirka);
            continue;
        }
        // Lines added so far stay in radky, but the row still being gathered is not among them.
        if (p.skupina != CAoVetnaPolozka::kDetail)
            return 0;
        // A field not after the one before it starts the next posting.
        if (posledniPoradi >= 0 && int(p.poradi) <= posledniPoradi) {
            if (!sloupcePridany) {
                // By now the first posting is complete and its columns are known; their
                // description has to come before its row.
                radky << nadpisy << sirky << zarovnani;
                sloupcePridany = true;
            }
            prvniPolozka = false;
            radky << radek;
            radek.clear();
        }
        if (radek.isEmpty())
            radek = QStringLiteral("2\n");
        radek += p.hodnota + QLatin1Char('\n');
        // Only the first posting describes the columns, as the later ones go through the same
        // layout.
        if (prvniPolozka) {
            nadpisy += p.nadpis + QLatin1Char('\n');
            sirky += QString::number(p.sirka) + QLatin1Char('\n');
            zarovnani += QString::number(p.zarovnani) + QLatin1Char('\n');
        }
        posledniPoradi = p.poradi;
    }
    // A single posting meets no break in the loop, so its column lines are added here, ahead of
    // its row. When no column has a width there is nothing to describe.
    if (!sloupcePridany && nadpisy != QStringLiteral("2\n"))
        radky << nadpisy << sirky << zarovnani;
    // The last posting has no successor to push its row out.
    if (!radek.isEmpty())
        radky << radek;
    return 1;
}

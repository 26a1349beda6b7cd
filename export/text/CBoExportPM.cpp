/*
 * Turns the orders of one payment medium into bank text files, or into the lines of a printed
 * transcript, following a layout of header, item and trailer fields. The constructor loads the
 * layout and shows the settings dialog; ExportTxt and GetOpisRadky then both divide the orders
 * with RozdelitSoubory and pass each file to WriteSkupina. That method sets m_polozka, and for
 * items m_platba, FormatPolozka turns them into m_hodnota, and the value is written or added to
 * the transcript. Because these members carry the current state, they must be set before
 * FormatPolozka is called.
 */
#include "export/text/CBoExportPM.h"

#include "common/CAoFiltrPMedia.h"
#include "common/CAoOrganAdresa.h"
#include "common/TextUtils.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataMedia.h"
#include "export/text/PoleMedia.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/COleDateTimeInline.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportPripravna.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/RekapKody.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kPmTitulTiskarna = 5081;
constexpr int kPmUspechTiskarna = 5082;
constexpr int kPmTitulSoubor = 5083;
constexpr int kPmUspechSoubor = 5084;
constexpr int kPmChyba = 6091;
constexpr int kPmBezPlateb = 5864;
// "Platební médium „%s“ nemá žádné větné položky ..."
constexpr int kPmBezPolozek = 48725;
constexpr int kPmTajnaCastZrusena = 43002;
constexpr int kPmPrilisSouboru = 43003;

// The medium's format that asks for the bank's secret part.
constexpr int kPmFormatTajnaCast = 6;

using PmHodnota = CAoHodnotaPole;
using H = CAoHodnotaPole;

PmHodnota pmCastka(double halere)
{
    return {PmHodnota::Castka, QVariant(halere)};
}

// The line of the payment source's accounting key that a code reads; -1 for other codes.
int pmRadekKlice(qint32 kod)
{
    if (kod >= 75 && kod <= 77)
        return kod - 75;
    if (kod >= 72 && kod <= 74)
        return kod - 72 + 3;
    if (kod == 157)
        return 6;
    if (kod >= 87 && kod <= 90)
        return kod - 87 + 7;
    if (kod == 221)
        return 11;
    if (kod >= 217 && kod <= 220)
        return kod - 217 + 12;
    if (kod >= 80 && kod <= 83)
        return kod - 80 + 16;
    return -1;
}

} // namespace

QString CBoExportPM::FormatUcet(const QString& predcisli, const QString& ucet)
{
    return predcisli.isEmpty() ? ucet : predcisli + QLatin1Char('-') + ucet;
}

QString CBoExportPM::FormatDatumPole(int format, const COleDateTime& datum)
{
    // The method is static and has no m_formaty to use, so one formatter is built on the first
    // call and shared by later ones.
    static const CZuFormat formaty;
    return CBoMzdyStroj::FormatDatumHodnota(formaty, format, datum);
}

QString CBoExportPM::DoplnitNuly(const QString& text, int sirka)
{
    return text.rightJustified(sirka, QLatin1Char('0'));
}

void CBoExportPM::AddRadekBezKonce(QStringList& radky, const QString& radek)
{
    QString text = radek;
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (!text.isEmpty())
        radky.append(text);
}

void CSouborPlatbaSum::Add(const CSouborPlatbaSum& jiny)
{
    // The positions are overwritten, not compared, so records must arrive in rising order and each
    // must carry the file's first position in prvni. Hundredths are not carried into castka, so
    // halere can pass 99; code 107 in FormatPolozka joins the two.
    prvni = jiny.prvni;
    posledni = jiny.posledni;
    pocet += jiny.pocet;
    castka += jiny.castka;
    halere += jiny.halere;
}

CBoExportPM::CBoExportPM(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                         const QString& exportAdresar)
    : CBoExport(param, data, info)
{
    // The heading of a possible error message is set first; later failures append their cause on a
    // new line.
    m_chyba = platform::tr(kPmChyba);
    const qint32 id = m_subjektId;
    m_data.LoadDetailPlMedia(id, m_hlavicka, m_polozky, m_pata);
    if (CDaoZulpasDataMedia* dao = m_data.GetData<CDaoZulpasDataMedia>()) {
        // Only whether the medium has filters matters: a medium without any takes the payments
        // that no filter gave to a medium.
        std::map<qint32, CAoFiltrPMedia> filtry;
        dao->LoadFiltrPMediaMap(id, filtry, false);
        // The loops that read the orders open their cursor with this number, so the totals, the
        // split and the written items cover the same set.
        m_filtrMedium = filtry.empty() ? 0 : id;
    }
    m_medium.pmedium_id = id;
    m_data.LoadPlatebniMedium(m_medium);

    // The day the medium is handed to the bank counts from the pay-out day the clerk set for the
    // month, not from the day the report's data were made: only "V den vytvoření" takes that one.
    COleDateTime predani = m_param.vyuct_dat;
    if (predani.GetStatus() != COleDateTime::valid)
        predani = GetCasovyStav()->GetKonfigRef().GetDatumVyplatyPred();
    // The codes 100 and 101 pick a date directly; another value counts working days on from the
    // pay-out day. Without a valid pay-out day neither rule is applied and den_predani stays
    // invalid.
    if (predani.GetStatus() == COleDateTime::valid) {
        if (m_medium.datum_predani == 101)
            predani = m_hodiny();
        else if (m_medium.datum_predani == 100)
            predani = m_param.vytvor_dat;
        else
            predani =
                GetCasovyStav()->GetKonfigRef().AddPracovniDny(predani, m_medium.datum_predani);
    }
    m_medium.den_predani = predani;

    CDBSestavyPlatby platby(m_data);
    platby.OpenPlatbyPlMedium(m_filtrMedium);
    // The row is replaced by a fresh one after each read, so a field that the next read leaves
    // alone cannot keep the previous order's value.
    for (CAoPlatbaRadek platba; platby.ReadPlatbaDalsi(platba); platba = CAoPlatbaRadek()) {
        ++m_pocet;
        m_sumaCastka += platba.castka;
        m_sumaPoplatky += platba.poplatky;
    }
    platby.ClosePlatbyCursor();

    if (m_info.m_stav != CBoExportTxtInfo::kPotvrzeno)
        m_info.SetTarget(CBoExportTxtInfo::kSoubor, m_medium.GetNazevSouboru(0, PrvniDenMesice()),
                         m_medium.exp_cesta.isEmpty() ? exportAdresar : m_medium.exp_cesta, 0, 0);
    m_info.DoExportDialog();
    // Read after the dialog, because the target can change there.
    const bool tiskarna = m_info.IsTiskarna();
    m_titul = platform::tr(tiskarna ? kPmTitulTiskarna : kPmTitulSoubor);
    m_uspech = platform::tr(tiskarna ? kPmUspechTiskarna : kPmUspechSoubor);
    // The window steps once per payment and stops on Cancel.
    m_zrusitelny = true;
}

COleDateTime CBoExportPM::PrvniDenMesice() const
{
    const CAoObdobi& obdobi = m_param.obdobiOd;
    if (obdobi.GetRok() == 0 || obdobi.GetMesic() == 0)
        return InitDatumNull();
    return COleDateTime(obdobi.GetRok(), obdobi.GetMesic(), 1, 0, 0, 0);
}

std::pair<bool, qint32> CBoExportPM::GetRozdeleni() const
{
    // lst_param holds values separated by line breaks: value 0 is the split flag, value 2 the item
    // limit. With the flag off the limit comes back as 0, so callers must look at the flag first.
    const bool delit = GetSubStringLong(m_param.lst_param, 0, QLatin1Char('\n'), 0) != 0;
    const qint32 nejvic =
        delit ? quint16(GetSubStringLong(m_param.lst_param, 2, QLatin1Char('\n'), 0)) : 0;
    return {delit, nejvic};
}

QString CBoExportPM::NazevSouboru(quint16 cislo, bool cislovat) const
{
    return cislovat ? m_medium.GetNazevSouboruCislovany(0, PrvniDenMesice(), cislo)
                    : m_medium.GetNazevSouboru(0, PrvniDenMesice());
}

CAoSouboryPlatby CBoExportPM::RozdelitSoubory()
{
    // Walks the orders once and assigns each to a file. With a limit of 2 and orders at positions
    // 1 to 5, i reaches 3 at the third order, which starts file 2; the files cover positions 1-2,
    // 3-4 and 5-5. m_prvniPlatby is filled along the way and gets an entry for each file number
    // returned.
    const auto [delit, nejvic] = GetRozdeleni();
    CAoSouboryPlatby soubory;
    m_prvniPlatby.clear();
    qint32 cislo = 1;
    qint32 prvni = 1;
    qint32 i = 1;
    CDBSestavyPlatby platby(m_data);
    platby.OpenPlatbyPlMedium(m_filtrMedium);
    for (CAoPlatbaRadek platba; platby.ReadPlatbaDalsi(platba); platba = CAoPlatbaRadek()) {
        // With splitting on, a largest number of 0 puts every order into a file of its own, and
        // file number 1 stays unused.
        if (delit && i > nejvic) {
            i = 1;
            ++cislo;
            prvni = platba.poz_prikazy;
        }
        // The map keys have 16 bits, so a number above 65535 would wrap round and collide with
        // earlier files.
        if (cislo > 0xFFFF) {
            platby.ClosePlatbyCursor();
            throw CBoExportChyba(platform::tr(kPmPrilisSouboru));
        }
        if (i == 1)
            m_prvniPlatby[quint16(cislo)] = platba;
        const auto [koruny, halere] = platba.GetCastka();
        // Each order is added as a one-item record; repeating prvni keeps the file's start intact
        // through Add.
        soubory.Add(quint16(cislo), {prvni, platba.poz_prikazy, 1, koruny, halere});
        ++i;
    }
    platby.ClosePlatbyCursor();
    return soubory;
}

int CBoExportPM::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    try {
        if (m_medium.GetFormatMedia() == kPmFormatTajnaCast) {
            // A missing callback counts as a cancelled question: there is no value, and the export
            // ends before a file is written.
            const std::optional<QString> tajna =
                m_tajnaCast ? m_tajnaCast(m_medium.den_predani) : std::nullopt;
            if (!tajna)
                throw CBoExportChyba(platform::tr(kPmTajnaCastZrusena));
            m_tajna = *tajna;
        }
        // The split is worked out before writing, because a header can show the file's count and
        // total, which are known only after its orders have been read.
        const CAoSouboryPlatby soubory = RozdelitSoubory();
        // Nothing to pay: no file, and the counter stays.
        if (soubory.empty())
            throw CBoExportChyba(platform::tr(kPmBezPlateb));
        // Only the body lines carry the payments: a layout without any would hand the bank a
        // file without them.
        if (m_polozky.IsEmpty())
            throw CBoExportChyba(platform::formatPrintf(platform::tr(kPmBezPolozek),
                                                        {m_medium.nazev, qint64(m_pocet)}));
        // Numbering follows the flag, not the number of files: a split medium that fits into one
        // file still gets a numbered name.
        const bool delit = GetRozdeleni().first;
        m_viceSouboru = soubory.size() > 1;
        qint32 platbyCelkem = 0;
        for (const auto& [cislo, soubor] : soubory)
            platbyCelkem += soubor.pocet;
        ZacitKroky(platbyCelkem);

        // Files are written whole into the program's private folder beside their place and put
        // there together once every one of them is complete; a printer gets them in turn.
        std::unique_ptr<CBoExportPripravna> pripravna;
        std::vector<QString> cile;
        for (const auto& [cislo, soubor] : soubory) {
            m_info.SetFileName(NazevSouboru(cislo, delit));
            SetFilePath(QString(), false, 0);
            if (!IsTiskarna()) {
                const QFileInfo cil(m_cesta);
                if (!pripravna)
                    pripravna = std::make_unique<CBoExportPripravna>(cil.absolutePath());
                cile.push_back(cil.absoluteFilePath());
                m_cesta = PripravitSoubor(*pripravna, cil.fileName());
            }
            const CSouborPlatbaSum sum = soubor;
            const quint16 c = cislo;
            // A result of 0 ends the run before Presunout and before the counter moves.
            if (ZapisVystup([&] {
                    m_platba = m_prvniPlatby[c];
                    m_cisloPolozky = 1;
                    WriteSkupina(m_hlavicka, nullptr, c, sum, CAoVetnaPolozka::kHlavicka);
                    WriteSkupina(m_polozky, nullptr, c, sum, CAoVetnaPolozka::kDetail);
                    // The item pass leaves m_platba on the file's last order, while trailer codes
                    // read the first, so it is set again. m_cisloPolozky is not reset: after three
                    // items, code 51 in the trailer gives 4.
                    m_platba = m_prvniPlatby[c];
                    WriteSkupina(m_pata, nullptr, c, sum, CAoVetnaPolozka::kPata);
                }) == 0)
                return 0;
        }

        if (pripravna && !pripravna->Presunout())
            throw CBoExportChyba(pripravna->Chyba());

        // The counter moves on once a run, from the last number back to the first, and only
        // once the run's files are in their places: a run that did not place them numbers its
        // files the same again.
        ++m_medium.soubor_next;
        if (m_medium.soubor_next > m_medium.soubor_stop)
            m_medium.soubor_next = m_medium.soubor_start;
        m_data.SavePlatebniMedium(m_medium);

        // m_cesta still points to the prepared copy, so it is set to the real place: the folder
        // for several files, the file itself for one. For a printer cile is empty and m_cesta
        // stays.
        if (soubory.size() > 1 && !cile.empty())
            m_cesta = QFileInfo(cile.back()).absolutePath();
        else if (!cile.empty())
            m_cesta = cile.back();
        return 1;
    } catch (const CBoExportChyba& chyba) {
        m_chyba += QLatin1Char('\n') + chyba.Text();
    } catch (const CDaoException& chyba) {
        m_chyba += QLatin1Char('\n') + QString::fromUtf8(chyba.what());
    }
    return 0;
}

void CBoExportPM::WriteSkupina(const CBoVector<CAoVetnaPolozka>& polozky, QStringList* seznam,
                               quint16 cisloSouboru, const CSouborPlatbaSum& soubor, int skupina)
{
    // Header and trailer fields are formatted once per file, with item codes switched off.
    // m_platba must already hold the file's first order, because some codes read it here too.
    if (skupina != CAoVetnaPolozka::kDetail) {
        for (const CAoVetnaPolozka& polozka : polozky) {
            m_polozka = &polozka;
            FormatPolozka(cisloSouboru, &soubor, false);
            if (!seznam)
                WritePolozka(m_hodnota);
            else
                seznam->append(QStringLiteral("%1\n%2\n%3\n%4\n")
                                   .arg(skupina)
                                   .arg(polozka.m_sNadpis, m_hodnota)
                                   .arg(polozka.m_wSirkaOp));
        }
        return;
    }
    CDBSestavyPlatby platby(m_data);
    // The cursor covers the whole medium, so each file walks it from the start, skips the orders
    // before its range and stops at the first one past it. This needs the orders in rising
    // poz_prikazy; otherwise the break would drop items.
    platby.OpenPlatbyPlMedium(m_filtrMedium);
    m_cisloPolozky = 1;
    for (CAoPlatbaRadek platba; platby.ReadPlatbaDalsi(platba); platba = CAoPlatbaRadek()) {
        if (platba.poz_prikazy < soubor.prvni)
            continue;
        if (platba.poz_prikazy > soubor.posledni)
            break;
        m_platba = platba;
        QString radek = QStringLiteral("2\n");
        for (const CAoVetnaPolozka& polozka : polozky) {
            m_polozka = &polozka;
            FormatPolozka(cisloSouboru, &soubor, true);
            // A field with print width 0 still leaves an empty cell, so the cells stay in step
            // with the headings from GetOpisSloupce.
            if (!seznam)
                WritePolozka(m_hodnota);
            else
                radek += (polozka.m_wSirkaOp != 0 ? m_hodnota : QString()) + QLatin1Char('\n');
        }
        if (seznam)
            seznam->append(radek);
        else
            KrokPrubehu();
        ++m_cisloPolozky;
    }
    platby.ClosePlatbyCursor();
}

void CBoExportPM::WritePolozka(const QString& hodnota)
{
    const CAoVetnaPolozka& polozka = *m_polozka;
    // The separator follows the value and precedes the line end, so the last field of a line is
    // also followed by a separator unless it is flagged to go without one.
    WriteText(TextPoleMedia(polozka, hodnota));
    const QString oddelovac = m_medium.GetOddelovac();
    if (!polozka.IsBezOddelovace() && !oddelovac.isEmpty())
        WriteText(oddelovac);
    if (polozka.IsCrLf())
        WriteText(m_konecRadku);
}

void CBoExportPM::GetOpisSloupce(const CBoVector<CAoVetnaPolozka>& polozky, QStringList* radky,
                                 int& sirka)
{
    // Without a list the method widens sirka to the widest field; with a list it adds the three
    // column lines and leaves sirka alone.
    if (!radky) {
        for (const CAoVetnaPolozka& polozka : polozky)
            sirka = qMax(sirka, int(polozka.m_wSirkaOp));
        return;
    }
    QString nadpisy = QStringLiteral("2\n");
    QString sirky = QStringLiteral("2\n");
    QString zarovnani = QStringLiteral("2\n");
    for (const CAoVetnaPolozka& polozka : polozky) {
        nadpisy += polozka.m_sNadpis + QLatin1Char('\n');
        sirky += QString::number(polozka.m_wSirkaOp) + QLatin1Char('\n');
        zarovnani += QString::number(polozka.GetZarovnaniSloupce()) + QLatin1Char('\n');
    }
    *radky << nadpisy << sirky << zarovnani;
}

int CBoExportPM::GetOpisRadky(QStringList& radky, int& sirka)
{
    try {
        GetOpisSloupce(m_polozky, &radky, sirka);
        GetOpisSloupce(m_hlavicka, nullptr, sirka);
        GetOpisSloupce(m_pata, nullptr, sirka);
        // Splitting again here also fills m_prvniPlatby, which the header and trailer lines below
        // depend on.
        const CAoSouboryPlatby soubory = RozdelitSoubory();
        const bool delit = GetRozdeleni().first;
        for (const auto& [cislo, soubor] : soubory) {
            // The transcript names each file as the export names it.
            m_info.SetFileName(NazevSouboru(cislo, delit));
            SetFilePath(QString(), true, 0);
            radky << QStringLiteral("0\n%1\n%2\n%3\n")
                         .arg(cislo)
                         .arg(m_info.GetFolder(), m_info.m_soubor);
            m_platba = m_prvniPlatby[cislo];
            m_cisloPolozky = 1;
            WriteSkupina(m_hlavicka, &radky, cislo, soubor, CAoVetnaPolozka::kHlavicka);
            WriteSkupina(m_polozky, &radky, cislo, soubor, CAoVetnaPolozka::kDetail);
            m_platba = m_prvniPlatby[cislo];
            WriteSkupina(m_pata, &radky, cislo, soubor, CAoVetnaPolozka::kPata);
        }
    } catch (const CBoExportChyba& chyba) {
        m_chyba += QLatin1Char('\n') + chyba.Text();
        return 0;
    }
    return 1;
}

void CBoExportPM::FormatPolozka(quint16 cisloSouboru, const CSouborPlatbaSum* soubor, bool polozka)
{
    // The result goes to m_hodnota, which WriteSkupina reads right after the call. m_platba is the
    // current order for items and the file's first order for headers and trailers.
    m_hodnota.clear();
    const CAoVetnaPolozka& pole = *m_polozka;
    const CAoPlatbaRadek& p = m_platba;
    const qint32 kod = pole.m_lNavesti;
    // A code that gives nothing leaves h empty but still runs through the formatting and fixed
    // width below, so a fixed record keeps its columns.
    PmHodnota h;
    // The codes of an item's own values give nothing in a header or trailer.
    const auto zPolozky = [polozka](PmHodnota hodnota) { return polozka ? hodnota : PmHodnota{}; };
    const bool druh3 = m_typSestavy == 3;
    switch (kod) {
    case 1:
        h = {PmHodnota::Neformatovana, pole.m_sText};
        break;
    case 2:
        h = H::Textu(m_medium.nazev);
        break;
    case 3:
        h = H::Textu(m_medium.nazev_klienta);
        break;
    case 7:
        h = H::Textu(soubor ? m_medium.GetNazevSouboruCislovany(0, PrvniDenMesice(), cisloSouboru)
                            : m_medium.GetNazevSouboru(0, PrvniDenMesice()));
        break;
    case 8:
        h = H::Cisla(m_medium.soubor_next);
        break;
    case 9:
        h = H::Cisla(m_medium.soubor_start);
        break;
    case 10:
        h = H::Cisla(m_medium.soubor_stop);
        break;
    case 11:
        h = H::Cisla(soubor ? soubor->pocet : m_pocet);
        break;
    case 14:
    case 60:
        h = zPolozky(pmCastka(p.GetCastkaHal()));
        break;
    case 48:
        h = zPolozky(H::Textu(p.rodne_cislo));
        break;
    case 50:
        h = H::Datumu(PrvniDenMesice());
        break;
    case 51:
        h = H::Cisla(m_cisloPolozky);
        break;
    case 58:
        h = H::Datumu(m_hodiny());
        break;
    case 99:
        if (const CAoOrganAdresa* firma = m_data.GetHlavickaOrganizace())
            h = H::Textu(firma->organizace.ico_kod);
        break;
    case 104:
        h = H::Datumu(m_param.vyuct_dat);
        break;
    case 105:
        h = H::Datumu(m_param.vytvor_dat);
        break;
    case 106:
        h = {PmHodnota::DatumCas, QVariant::fromValue(m_hodiny())};
        break;
    case 107:
        // The amount is built in hundredths: 1500 whole units and 250 hundredths give 150250. The
        // arithmetic is in double, because 30000000 units times 100 would pass the 32-bit range.
        h = pmCastka(soubor ? double(soubor->castka) * 100.0 + soubor->halere
                            : double(m_sumaCastka) * 100.0 + m_sumaPoplatky);
        break;
    case 153:
        h = {PmHodnota::Neformatovana, QStringLiteral("\"")};
        break;
    case 154:
        h = {PmHodnota::Neformatovana, QStringLiteral("'")};
        break;
    case 200: {
        // The last day of the month, leap years included: February 2024 gives the 29th. Without a
        // month, vyuct_dat is used instead.
        const COleDateTime prvni = PrvniDenMesice();
        h = prvni.GetStatus() == COleDateTime::valid
                ? H::Datumu(COleDateTime(prvni.GetYear(), prvni.GetMonth(),
                                         QDate(prvni.GetYear(), prvni.GetMonth(), 1).daysInMonth(),
                                         0, 0, 0))
                : H::Datumu(m_param.vyuct_dat);
        break;
    }
    case 201:
        h = H::Datumu(m_medium.den_predani);
        break;
    case 205:
        // Unlike code 48, this one also gives a value in a header or trailer, taken from the
        // file's first order.
        h = H::Textu(QString(p.rodne_cislo).remove(QLatin1Char('/')));
        break;
    case 210:
        h = H::Textu(m_medium.cislo_pobocky);
        break;
    case 211:
        if (druh3)
            h = H::Textu(m_medium.prideleny_kod);
        break;
    case 212:
        if (druh3)
            h = H::Textu(m_tajna);
        break;
    case 213:
        if (druh3)
            h = H::Textu(m_medium.GetOznaceniPolozky(p.poradi, PrvniDenMesice()));
        break;
    case 215:
        // With utvar_nazev empty, the first line of c_nazev is used; otherwise the text comes from
        // the order's kod, not from utvar_nazev itself.
        if (m_typSestavy == 2 || druh3)
            h = H::Textu(p.utvar_nazev.isEmpty() ? RadekPole(p.c_nazev, 0)
                                                 : FormatExportKodText(GetSlozky(), quint16(p.kod),
                                                                       m_param.obdobiDo.GetRok()));
        break;
    case 216:
        h = H::Textu(p.evid_cislo);
        break;
    default:
        // Key codes and 202 to 204 are also filled in headers and trailers, from the first order.
        // The key check comes first, as zPolozky would blank those codes outside items.
        if (const int radek = pmRadekKlice(kod); radek >= 0)
            h = H::Textu(RadekPole(p.ucetni_klic, radek));
        else if (kod >= 202 && kod <= 204)
            h = HodnotaPlatby(p, kod);
        else
            h = zPolozky(HodnotaPlatby(p, kod));
        break;
    }

    QString text = FormatHodnotaPole(m_formaty, pole.m_bFormat, h, pole.m_sNadpis);
    // The corrections for codes 26 and 48 must precede the padding below, or the field would end
    // up shorter than its fixed width.
    if (kod == 26)
        text = text.trimmed();
    if (kod == 48)
        text.remove(QLatin1Char('/'));
    if (pole.IsPevnaDelka())
        FormatFixedField(text, pole.GetZarovnaniExportu(), pole.m_wSirka);
    m_hodnota = text;
}

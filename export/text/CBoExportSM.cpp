/*
 * Writes the payments of one collecting medium as a text file laid out by loaded lists of field
 * items, and builds transcripts and a cover sheet from the same fields. The constructor loads
 * medium, layout, totals and accounts; ExportTxt then settles the sequence number, writes header,
 * items and footer, adds the cover sheet, and saves the next number and the checksum. Fields pass
 * through shared state: WriteGroup sets m_platba and m_polozka, BuildPolozka turns them into
 * m_hodnota, and WriteField or AddOpisPolozka takes the result. The counter must move only after
 * the cover sheet is built, because its fields show the number just used.
 */
#include "export/text/CBoExportSM.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganAdresa.h"
#include "common/CisloUctu.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/ObdobiZnacky.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataMedia.h"
#include "export/text/PoleMedia.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/COleDateTimeInline.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/RekapKody.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QVariant>
#include <cmath>

namespace {

constexpr int kSmTitulTiskarna = 5095;
constexpr int kSmUspechTiskarna = 5096;
constexpr int kSmTitulSoubor = 5097;
constexpr int kSmUspechSoubor = 5098;
// The opening line of the error text; ExportTxt and BuildOpis append the reason below it after a
// line feed.
constexpr int kSmChyba = 6097;
constexpr int kSmPocetDisket = 6098;
constexpr int kSmNadpisPruvodky = 6119;
constexpr int kSmPopisPruvodky = 6101; // 6101 to 6118 in the order of the cover sheet

// The medium's formats: the sequence number asked for before writing; the postal cover sheet.
constexpr int kSmFormatPoradi = 1;
constexpr int kSmFormatPruvodka = 2;

// Fixed width, blanks on the left (22) or zeros on the left (38); alignment 1 in a transcript.
constexpr quint16 kSmMezeryVlevo = 22;
// The two flag values differ only in bits 4 to 6: 22 is 0x16 and holds 1 there, 38 is 0x26 and
// holds 2. BuildPolozka rewrites the same three bits for code 130.
constexpr quint16 kSmNulyVlevo = 38;

using SmHodnota = CAoHodnotaPole;
using H = CAoHodnotaPole;

// Line n (from 1) of a text of lines; empty when it has fewer.
QString smRadek(const QString& text, int n)
{
    // RadekPole counts from 0 while the callers here count from 1, so the first line of a payee's
    // name is fetched with index 0.
    return RadekPole(text, n - 1);
}

// SplitCisloUctu returns both parts through its reference arguments; the number is dropped here
// and the prefix is dropped in smCisloUctu, so both use the same split of one account.
QString smPredcisli(const QString& ucet)
{
    QString predcisli;
    QString cislo;
    SplitCisloUctu(ucet, predcisli, cislo);
    return predcisli;
}

QString smCisloUctu(const QString& ucet)
{
    QString predcisli;
    QString cislo;
    SplitCisloUctu(ucet, predcisli, cislo);
    return cislo;
}

} // namespace

CBoExportSM::CBoExportSM(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                         const QString& exportAdresar)
    : CBoExport(param, data, info)
{
    m_chyba = platform::tr(kSmChyba);
    // Set outside the test below, so the medium carries the report's id even when there is no data
    // object and nothing gets loaded.
    m_medium.smedium_id = m_subjektId;
    // Without the data object the layout lists stay empty, the totals stay 0 and both account
    // pointers stay null, yet the output dialog further down is still shown.
    if (m_data.GetData<CDaoZulpasDataMedia>()) {
        m_data.LoadDetailSbMedia(m_subjektId, m_hlavicka, m_polozky, m_pata);
        m_data.LoadSberneMedium(m_medium);

        CDBSestavyPlatby platby(m_data);
        platby.OpenPlatbySbMedium(m_subjektId, true);
        // A first pass over the payments just for the totals: header fields such as codes 11, 60
        // and 108 need them before the first item is written. The row is replaced by a fresh one
        // after each read, so no value carries over from the payment before.
        for (CAoPlatbaRadek p; platby.ReadPlatbaDalsi(p); p = CAoPlatbaRadek()) {
            ++m_pocet;
            // The sum is kept in hundredths. The conversion to double comes before the
            // multiplication, so neither the product nor the sum is bound to the 32-bit range.
            m_sumaCastka += double(p.castka) * 100.0;
            m_sumaPoplatky += p.poplatky;
        }
        platby.ClosePlatbyCursor();

        CAoBankSpojeni sberny;
        m_data.GetData<CDaoZulpasDataMedia>()->LoadBankSpoj(m_data.GetFirmaId(),
                                                            m_medium.bezny_bkspoj_id, &sberny);
        SplitCisloUctu(sberny.ucet, m_sbPredcisli, m_sbCislo);
        m_sbBanka = sberny.ustav;
        m_sbKonstSymbol = sberny.konsymb;
        m_sbVarSymbol = sberny.varsymb;
        m_sbSpecSymbol = sberny.specsymb;
        // Period marks are filled in from the first period of the report, and just in the
        // collecting account's variable and specific symbols; the constant symbol is taken as
        // stored.
        ReplaceObdobiZnacky(m_param.obdobiOd, m_sbVarSymbol);
        ReplaceObdobiZnacky(m_param.obdobiOd, m_sbSpecSymbol);

        const CAoBankSpojeni* vychozi = m_data.GetVychoziSpojeni();
        const qint32 vychoziId = vychozi ? vychozi->bspoj_id : 0;
        // The medium's own debit account wins, otherwise the default connection, with id 0 when
        // there is none. The pointer comes from the data object and is not freed here; it may be
        // null, which BuildPolozka replaces by an empty record.
        m_hlavniUcet = m_data.GetBankSpojeni(m_medium.IsJinyUcetUhrady() ? m_medium.debet_bkspoj_id
                                                                         : vychoziId);
        m_ucetPoplatku = m_data.GetBankSpojeni(
            m_medium.IsJinyUcetUhradyPoplatku() ? m_medium.dpopl_bkspoj_id : vychoziId);
    }

    // This has to follow the loading: both the proposed file name and the folder come from the
    // medium, and the export folder steps in when the medium has none.
    const bool tiskarna = ZvolitVystup(
        NazevSouboru(), m_medium.exp_cesta.isEmpty() ? exportAdresar : m_medium.exp_cesta);
    m_titul = platform::tr(tiskarna ? kSmTitulTiskarna : kSmTitulSoubor);
    m_uspech = platform::tr(tiskarna ? kSmUspechTiskarna : kSmUspechSoubor);
    // The window steps once per payment and stops on Cancel.
    m_zrusitelny = true;
}

// Gives the null date when the period lacks a year or a month. The file name and the field codes
// 50 and 200 all start from this date.
COleDateTime CBoExportSM::PrvniDenMesice() const
{
    const CAoObdobi& obdobi = m_param.obdobiOd;
    if (obdobi.GetRok() == 0 || obdobi.GetMesic() == 0)
        return InitDatumNull();
    return COleDateTime(obdobi.GetRok(), obdobi.GetMesic(), 1, 0, 0, 0);
}

QString CBoExportSM::NazevSouboru() const
{
    return m_medium.GetNazevSouboru(0, PrvniDenMesice());
}

// The shift is counted in working days by the calendar in the payroll configuration. A missing
// time state gives the null date just as an invalid settlement date does, so callers must check
// the status.
COleDateTime CBoExportSM::GetDatumPredani() const
{
    const COleDateTime& vyuct = m_param.vyuct_dat;
    const CBoCasovyStav* stav = GetCasovyStav();
    if (vyuct.GetStatus() != COleDateTime::valid || !stav)
        return InitDatumNull();
    return stav->GetKonfigRef().AddPracovniDny(vyuct, m_medium.datum_predani);
}

// Compares ids rather than pointers, with a missing account counted as id 0. Two missing accounts
// are therefore the same one, while a missing and a present account differ. Codes 127 to 133
// depend on the answer.
bool CBoExportSM::JinyUcetPoplatku() const
{
    const qint32 hlavni = m_hlavniUcet ? m_hlavniUcet->bspoj_id : 0;
    const qint32 poplatky = m_ucetPoplatku ? m_ucetPoplatku->bspoj_id : 0;
    return hlavni != poplatky;
}

int CBoExportSM::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    bool zvysit = true;
    // The number has to be final before the path is set and the first field is built, because
    // codes 8 and 119 write it into the data. The answer is cut to its low eight bits, the width
    // of the stored counter. Without a callback the stored number is used and the counter moves
    // on.
    if (GetFormatMedia() == kSmFormatPoradi && m_poradoveCislo) {
        const COleDateTime predani = GetDatumPredani();
        int cislo = m_medium.soubor_next;
        m_poradoveCislo(predani.GetStatus() == COleDateTime::valid ? FormatDatum(predani)
                                                                   : QString(),
                        cislo, zvysit);
        m_medium.soubor_next = quint8(cislo & 0xFF);
    }
    SetFilePath(QString(), false, 0);
    const int zapsano = ZapisVystup([this] {
        // The steps equal the payments counted in the constructor; WriteGroup takes one step per
        // payment and none for the header and footer rows.
        ZacitKroky(m_pocet);
        WriteGroup(m_hlavicka, 0, false);
        WriteGroup(m_polozky, 1, false);
        WriteGroup(m_pata, 0, false);
    });
    // A failed or cancelled writing leaves before the counter changes, so the same sequence number
    // is offered again next time.
    if (zapsano == 0)
        return 0;
    // WritePruvodka points m_cesta at the cover sheet, so the data file's path is kept and put
    // back; otherwise the checksum below would be taken from the wrong file.
    const QString soubor = m_cesta;
    WritePruvodka();
    m_cesta = soubor;

    // The counter runs in a circle from soubor_start to soubor_stop: with 1 and 99, the number 99
    // is raised to 100, exceeds the end and becomes 1.
    if (zvysit) {
        ++m_medium.soubor_next;
        if (m_medium.soubor_next > m_medium.soubor_stop)
            m_medium.soubor_next = m_medium.soubor_start;
    }
    m_medium.crc = GetFileChecksum(m_cesta);
    try {
        m_data.SaveSberneMedium(m_medium);
    } catch (const CDaoException& chyba) {
        // The file is written; the clerk learns that the medium's counter and checksum are not.
        m_chyba += QLatin1Char('\n') + QString::fromUtf8(chyba.what());
        // Reports failure although the data file stays on disk; the appended text tells the two
        // cases apart.
        return 0;
    }
    return 1;
}

// Runs the whole field list once for each row of the source, so a header list is repeated when the
// medium has several transfer rows. Source 1 opens the payments, 0 the transfer rows.
void CBoExportSM::WriteGroup(CBoVector<CAoVetnaPolozka>& polozky, int zdroj, bool opis)
{
    CDBSestavyPlatby platby(m_data);
    platby.OpenPlatbySbMedium(m_subjektId, zdroj == 1);
    // Code 51 prints this number. It restarts with the group, so the first row of header, items
    // and footer is 1 in each of them.
    m_cisloZaznamu = 0;
    for (CAoPlatbaRadek p; platby.ReadPlatbaDalsi(p); p = CAoPlatbaRadek()) {
        m_platba = p;
        ++m_cisloZaznamu;
        for (CAoVetnaPolozka& polozka : polozky) {
            // Points into the caller's list rather than at a copy, so a flag that BuildPolozka
            // changes stays changed for the following rows.
            m_polozka = &polozka;
            BuildPolozka(false);
            if (opis)
                AddOpisPolozka(polozka.m_bSkupina, polozka.poradi, polozka.m_sNadpis,
                               polozka.m_wSirkaOp, polozka.GetZarovnaniSloupce(), m_hodnota);
            else
                WriteField(m_hodnota);
        }
        if (zdroj == 1 && !opis)
            KrokPrubehu();
    }
    platby.ClosePlatbyCursor();
}

// Relies on m_polozka, which supplies the width and flags. Line ends come from the layout: a
// record ends where an item asks for it, not after each row.
void CBoExportSM::WriteField(const QString& hodnota)
{
    const CAoVetnaPolozka& polozka = *m_polozka;
    WriteText(TextPoleMedia(polozka, hodnota));
    if (polozka.IsCrLf())
        WriteText(m_konecRadku);
}

// Works in three steps: the code selects a typed value, the format turns it into text, and
// fixed-width items are padded last. A case that sets nothing leaves the default value, which
// still passes through formatting and padding, so a fixed field keeps its place in the record.
void CBoExportSM::BuildPolozka(bool pruvodka)
{
    m_hodnota.clear();
    CAoVetnaPolozka& pole = *m_polozka;
    const CAoPlatbaRadek& p = m_platba;
    const qint32 kod = pole.m_lNavesti;
    // A local copy, because the cover sheet replaces the format of its amount codes: 60 and 108
    // are listed there with format 2 but are built with 10.
    int format = pole.m_bFormat;
    if (pruvodka && (kod == 13 || kod == 15))
        format = 9;
    if (pruvodka && (kod == 14 || kod == 16 || kod == 60 || kod == 108))
        format = 10;
    const bool platneVyuct = m_param.vyuct_dat.GetStatus() == COleDateTime::valid;
    const bool rodnaCisla = !m_medium.IsBezRodnehoCisla();
    const auto ucet = [](const CAoBankSpojeni* s) { return s ? *s : CAoBankSpojeni(); };
    // Copies with an empty record for a missing account, so the cases below can read the members
    // without a null test.
    const CAoBankSpojeni hlavni = ucet(m_hlavniUcet);
    const CAoBankSpojeni poplatky = ucet(m_ucetPoplatku);
    const bool jiny = JinyUcetPoplatku();
    SmHodnota h;
    switch (kod) {
    case 1:
        h = {SmHodnota::Neformatovana, pole.m_sText};
        break;
    case 2:
        h = H::Textu(m_medium.nazev);
        break;
    case 3:
        h = H::Textu(m_medium.nazev_klienta);
        break;
    case 4:
        h = H::Textu(m_medium.cislo_klienta);
        break;
    case 5:
        h = H::Textu(m_medium.par_kod_obr11);
        break;
    case 6:
        h = H::Textu(m_medium.par_kod_obr32);
        break;
    case 7:
        h = H::Textu(NazevSouboru());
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
        h = H::Cisla(m_pocet);
        break;
    case 14: {
        // Crowns and hundredths become one whole number: 1234 crowns and 50 hundredths give
        // 123450.
        const auto [koruny, halere] = p.GetCastka();
        h = H::Cisla(koruny * 100 + halere);
        break;
    }
    case 48:
        // A third party's payment carries no birth number of the employee.
        if (rodnaCisla && smRadek(p.c_nazev, 1) == p.uplne_jmeno)
            h = H::Textu(QString(p.rodne_cislo).remove(QLatin1Char('/')));
        break;
    case 50:
        h = H::Datumu(PrvniDenMesice());
        break;
    case 51:
        h = H::Cisla(m_cisloZaznamu);
        break;
    case 52:
        h = H::Textu(m_sbPredcisli);
        break;
    case 53:
        h = H::Textu(m_sbCislo);
        break;
    case 54:
        h = H::Textu(m_sbBanka);
        break;
    case 55:
        h = H::Textu(m_sbSpecSymbol);
        break;
    case 56:
        h = H::Textu(m_sbVarSymbol);
        break;
    case 57:
        h = H::Textu(m_sbKonstSymbol);
        break;
    case 58:
    case 106:
        h = H::Datumu(m_hodiny());
        break;
    case 60:
        h = {SmHodnota::Castka, QVariant(m_sumaCastka)};
        break;
    case 93:
        h = {SmHodnota::Neformatovana, QString()};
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
    case 108:
        h = H::Cisla(m_sumaPoplatky);
        break;
    case 109:
        h = H::Textu(smPredcisli(poplatky.ucet));
        break;
    case 110:
        h = H::Textu(smCisloUctu(poplatky.ucet));
        break;
    case 111:
        h = H::Textu(poplatky.ustav);
        break;
    case 112:
        h = H::Textu(poplatky.specsymb);
        break;
    case 113:
        h = H::Textu(poplatky.varsymb);
        break;
    case 114:
        h = H::Textu(poplatky.konsymb);
        break;
    case 115:
        h = H::Textu(smRadek(p.avizo, 3));
        break;
    case 116:
        h = H::Textu(smRadek(p.avizo, 1));
        break;
    case 117:
        h = H::Textu(smRadek(p.avizo, 2));
        break;
    case 118:
        if (platneVyuct && GetCasovyStav())
            h = H::Datumu(GetCasovyStav()->GetKonfigRef().AddPracovniDny(
                m_param.vyuct_dat, m_medium.datum_splatnosti));
        break;
    case 119:
        // The last four characters of the client number, filled with zeros from the left, then
        // month, day and sequence number by two digits. Client 12345, hand-over on 7 March and
        // file 5 give 2345030705.
        if (platneVyuct) {
            const COleDateTime predani = GetDatumPredani();
            const QString klient = m_medium.cislo_klienta.right(4).rightJustified(4, u'0');
            h = H::Textu(klient + QString::asprintf("%02d%02d%02d", predani.GetMonth(),
                                                    predani.GetDay(), int(m_medium.soubor_next)));
        }
        break;
    case 121:
        h = H::Textu(hlavni.ustav);
        break;
    case 122:
        h = H::Textu(smPredcisli(hlavni.ucet));
        break;
    case 123:
        h = H::Textu(smCisloUctu(hlavni.ucet));
        break;
    case 124:
        h = H::Textu(hlavni.konsymb);
        break;
    case 125:
        h = H::Textu(hlavni.specsymb);
        break;
    case 126:
        h = H::Textu(hlavni.varsymb);
        break;
    case 127:
        h = H::Textu(jiny ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case 128:
        h = H::Textu(jiny ? smPredcisli(poplatky.ucet) : QString());
        break;
    case 129:
        h = H::Textu(jiny ? smCisloUctu(poplatky.ucet) : QString());
        break;
    case 130:
        if (jiny) {
            // The bank code goes out as a number, so 0100 becomes 100 and its leading zero depends
            // on the fill of the field.
            h = H::Cisla(poplatky.ustav.toInt());
        } else {
            // Without a fee account of its own the field is blank, not zeros.
            const int druh = pole.GetZarovnaniExportu();
            // Clears bits 4 to 6 and puts 1 there: flags 38 become 6 and then 22, the fill with
            // blanks. In a layout item the change lasts, which suits the following rows because
            // the choice of accounts is the same for them.
            if (druh == 2 || druh == 6)
                pole.m_wPriznaky = quint16((pole.m_wPriznaky & ~0x70) | (1 << 4));
            h = H::Textu(QString());
        }
        break;
    case 131:
        if (jiny)
            h = H::Textu(poplatky.specsymb);
        break;
    case 132:
        if (jiny)
            h = H::Textu(poplatky.varsymb);
        break;
    case 133:
        if (jiny)
            h = H::Textu(poplatky.konsymb);
        break;
    case 153:
        h = {SmHodnota::Neformatovana, QStringLiteral("\"")};
        break;
    case 154:
        h = {SmHodnota::Neformatovana, QStringLiteral("'")};
        break;
    case 200: {
        // The last day of the report's first month, from the length of that month: for February
        // 2024 it is the 29th. A null first day is passed on as it is.
        const COleDateTime prvni = PrvniDenMesice();
        h = H::Datumu(prvni.GetStatus() == COleDateTime::valid
                          ? COleDateTime(prvni.GetYear(), prvni.GetMonth(),
                                         QDate(prvni.GetYear(), prvni.GetMonth(), 1).daysInMonth(),
                                         0, 0, 0)
                          : prvni);
        break;
    }
    case 201:
        if (platneVyuct)
            h = H::Datumu(GetDatumPredani());
        break;
    case 205:
        // Unlike code 48, this one does not compare the payee with the employee; the medium's
        // switch alone decides.
        if (rodnaCisla)
            h = H::Textu(QString(p.rodne_cislo).remove(QLatin1Char('/')));
        break;
    case 215:
        if (m_typSestavy == 2 || m_typSestavy == 3) {
            // Rows with a unit name get the text of their component code for the year of the last
            // period; rows without one, or a report without the component list, fall back to the
            // payee's name.
            const CBoSlozkyStav* slozky = FindSlozky();
            if (!p.utvar_nazev.isEmpty() && slozky)
                h = H::Textu(
                    FormatExportKodText(*slozky, p.kod & 0xFFFF, m_param.obdobiDo.GetRok()));
            else
                h = H::Textu(smRadek(p.c_nazev, 1));
        }
        break;
    default:
        // The payment row's own values; code 61 and codes outside the table leave the field
        // empty.
        h = HodnotaPlatby(p, kod);
        break;
    }

    QString text = FormatHodnotaPole(m_formaty, format, h, pole.m_sNadpis);
    // Trimming has to precede the padding below, or it would take away the blanks that give a
    // fixed field its width.
    if (kod == 26)
        text = text.trimmed();
    if (pole.IsPevnaDelka())
        FormatFixedField(text, pole.GetZarovnaniExportu(), pole.m_wSirka);
    m_hodnota = text;
}

QString CBoExportSM::BuildPolozkaKod(qint32 kod, quint16 info, quint16 sirka, quint8 format,
                                     const QString& text)
{
    // BuildPolozka reads its settings through m_polozka, so a temporary item stands in for the
    // layout's. The former pointer is put back before the local item goes out of scope. m_hodnota
    // is overwritten on the way, and m_platba is still the row read last.
    CAoVetnaPolozka docasna;
    docasna.m_lNavesti = kod;
    docasna.m_wPriznaky = info;
    docasna.m_wSirka = sirka;
    docasna.m_bFormat = format;
    docasna.m_sText = text;
    CAoVetnaPolozka* puvodni = m_polozka;
    m_polozka = &docasna;
    BuildPolozka(true);
    m_polozka = puvodni;
    return m_hodnota;
}

void CBoExportSM::WritePruvodka()
{
    if (GetFormatMedia() != kSmFormatPruvodka)
        return;
    // On a printer the path is left alone. For a file the first two characters give way, so
    // AB0305.TXT gets the cover sheet PR0305.TXT.
    if (!IsTiskarna()) {
        // Beside the data file, its name with "PR" for its first two characters.
        const QFileInfo data(m_cesta);
        const QString nazev = QStringLiteral("PR") + data.fileName().mid(2);
        m_cesta = data.dir().filePath(nazev);
    }
    // The text is built before the output is opened, and while soubor_next still holds the number
    // of the file just written.
    QString pruvodka;
    BuildPruvodka(pruvodka);
    // A cover sheet that cannot be written leaves the medium written.
    ZapisVystup([this, &pruvodka] {
        WriteText(platform::tr(kSmNadpisPruvodky));
        for (const QString& radek : pruvodka.split(QLatin1Char('\n'))) {
            // The first empty line ends the sheet.
            if (radek.isEmpty())
                break;
            // Splits at the first colon, so a value may contain further ones. A line without a
            // colon becomes a label with a blank value. The padding to 30 and 20 characters does
            // not shorten longer texts.
            const qsizetype dvojtecka = radek.indexOf(QLatin1Char(':'));
            const QString popis = dvojtecka < 0 ? radek : radek.left(dvojtecka);
            const QString hodnota = dvojtecka < 0 ? QString() : radek.mid(dvojtecka + 1);
            WriteText(popis.rightJustified(30) + QLatin1Char(':') + hodnota.rightJustified(20) +
                      QLatin1Char('\n'));
        }
    });
}

void CBoExportSM::AddOpisPolozka(int skupina, int poradi, const QString& nadpis, int sirkaOp,
                                 int zarovnani, const QString& text)
{
    // Six values, one per line, in the order in which BuildOpis reads them back by index 0 to 5;
    // the two must be changed together.
    m_opis.append(QStringLiteral("%1\n%2\n%3\n%4\n%5\n%6\n")
                      .arg(skupina)
                      .arg(poradi)
                      .arg(nadpis)
                      .arg(sirkaOp)
                      .arg(zarovnani)
                      .arg(text));
}

int CBoExportSM::BuildOpis(QStringList& radky, int& sirka)
{
    // The collected fields are cleared first, so a second call does not repeat the first
    // transcript.
    m_opis.clear();
    try {
        WriteGroup(m_hlavicka, 0, true);
        WriteGroup(m_polozky, 1, true);
        WriteGroup(m_pata, 0, true);
    } catch (const CBoExportChyba& chyba) {
        // The lines made so far are printed.
        m_chyba += QLatin1Char('\n') + chyba.Text();
    }
    SetFilePath(QString(), true, 0);

    // Table lines start with their group number. Headings, widths and alignments are gathered in
    // parallel while the first row is read, so the three lines have matching columns.
    const QString zacatek = QStringLiteral("2\n");
    QString nadpisy = zacatek;
    QString sirky = zacatek;
    QString zarovnani = zacatek;
    QString radek = zacatek;
    bool nadpisyCekaji = true;
    int predchozi = 0;
    const auto pridatNadpisy = [&] {
        radky << nadpisy << sirky << zarovnani;
        nadpisyCekaji = false;
    };
    for (const QString& polozka : std::as_const(m_opis)) {
        const QStringList casti = polozka.split(QLatin1Char('\n'));
        const int skupina = casti.value(0).toInt();
        const int poradi = casti.value(1).toInt();
        const QString& nadpis = casti.at(2);
        const int sirkaOp = casti.value(3).toInt();
        const QString& zarovnaniPole = casti.at(4);
        const QString& text = casti.at(5);
        // A field of transcript width 0 is kept out of the transcript (it is still written to
        // the file), as the other media's transcripts keep theirs.
        if (sirkaOp == 0)
            continue;
        switch (skupina) {
        case 1:
            radky << QStringLiteral("1\n") + nadpis + u'\n' + text + u'\n';
            // The width only grows, so the caller has to give it a starting value. Table fields do
            // not count towards it.
            sirka = qMax(sirka, sirkaOp);
            break;
        case 3:
            // A table with a single row has no drop in order to trigger its headings, so the first
            // footer field brings them out, ahead of that row.
            if (nadpisyCekaji && predchozi != 0 && nadpisy.size() > zacatek.size())
                pridatNadpisy();
            // Emptied after being passed on, so later footer fields and the code after the loop do
            // not add the last table row again.
            if (!radek.isEmpty()) {
                radky << radek;
                radek.clear();
            }
            radky << QStringLiteral("3\n") + nadpis + u'\n' + text + u'\n';
            sirka = qMax(sirka, sirkaOp);
            break;
        case 2:
            // Rows carry no mark of their own; a new one is recognised by the order falling back.
            // With the orders 1, 2, 3, 1 the fourth field closes the row, lets the headings out if
            // they still wait, and starts the next row.
            if (poradi < predchozi) {
                if (nadpisyCekaji)
                    pridatNadpisy();
                radky << radek;
                radek = zacatek + text + u'\n';
            } else {
                if (nadpisyCekaji) {
                    nadpisy += nadpis + u'\n';
                    sirky += QString::number(sirkaOp) + u'\n';
                    zarovnani += zarovnaniPole + u'\n';
                }
                radek += text + u'\n';
            }
            predchozi = poradi;
            break;
        default:
            return 0;
        }
    }
    // Without a footer the last table row is still open here, and its headings too if it was the
    // sole row.
    if (!radek.isEmpty()) {
        if (nadpisyCekaji && predchozi != 0)
            pridatNadpisy();
        radky << radek;
    }
    return 1;
}

int CBoExportSM::BuildPrijemciPosta(QStringList& radky)
{
    radky.clear();
    CDBSestavyPlatby platby(m_data);
    platby.OpenPlatbySbMedium(m_subjektId, true);
    m_cisloZaznamu = 0;
    // The birth number only of a payment to the employee himself, and never where the medium
    // is to carry none.
    const bool rodnaCisla = !m_medium.IsBezRodnehoCisla();
    for (CAoPlatbaRadek p; platby.ReadPlatbaDalsi(p); p = CAoPlatbaRadek()) {
        ++m_cisloZaznamu;
        const QString jmeno = smRadek(p.c_nazev, 1);
        QString adresa;
        // Empty second and third lines are left out together with their separator: Long Street 5,
        // an empty line and Brno give "Long Street 5, Brno".
        for (int n : {2, 3})
            if (const QString r = smRadek(p.c_nazev, n); !r.isEmpty())
                adresa += r + QStringLiteral(", ");
        adresa += smRadek(p.c_nazev, 4);
        radky << jmeno + u'\n' +
                     (rodnaCisla && jmeno == p.uplne_jmeno ? p.rodne_cislo : QString()) + u'\n' +
                     FormatCastka(p.castka) + u'\n' + adresa + u'\n';
    }
    platby.ClosePlatbyCursor();
    return 1;
}

int CBoExportSM::BuildPruvodka(QString& text)
{
    // A field as the layout would describe it: code, flags, width, format and the fixed text that
    // code 1 prints.
    struct PolePruvodky
    {
        qint32 kod;
        quint16 info;
        quint16 sirka;
        quint8 format;
        const char* text;
    };
    // The cover sheet's fields after the file name, in the order of their labels.
    static constexpr PolePruvodky kPole[] = {
        {201, kSmMezeryVlevo, 4, 20, ""}, {8, kSmNulyVlevo, 2, 2, ""},
        {4, kSmMezeryVlevo, 6, 2, ""},    {121, kSmNulyVlevo, 4, 1, ""},
        {122, kSmMezeryVlevo, 6, 2, ""},  {123, kSmMezeryVlevo, 10, 1, ""},
        {119, kSmMezeryVlevo, 10, 1, ""}, {57, kSmMezeryVlevo, 4, 1, ""},
        {55, kSmMezeryVlevo, 10, 1, ""},  {60, kSmMezeryVlevo, 12, 2, ""},
        {108, kSmMezeryVlevo, 12, 2, ""}, {11, kSmMezeryVlevo, 5, 2, ""},
        {1, kSmMezeryVlevo, 8, 1, "0"},   {130, kSmNulyVlevo, 4, 2, ""},
        {128, kSmMezeryVlevo, 6, 2, ""},  {129, kSmMezeryVlevo, 10, 2, ""},
        {133, kSmMezeryVlevo, 4, 1, ""},
    };
    text = platform::tr(kSmPopisPruvodky) + NazevSouboru() + u'\n';
    // Labels are taken by consecutive ids: the file name uses 6101 and the 17 fields 6102 to 6118.
    // A field added or moved in the table shifts the labels after it. The listed codes read the
    // medium, its totals and accounts; a code of a payment row would show the row read last.
    int id = kSmPopisPruvodky + 1;
    for (const PolePruvodky& pole : kPole)
        text += platform::tr(id++) +
                BuildPolozkaKod(pole.kod, pole.info, pole.sirka, pole.format,
                                QString::fromLatin1(pole.text)) +
                u'\n';
    text += platform::tr(kSmPocetDisket);
    return 1;
}

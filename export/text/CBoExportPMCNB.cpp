/*
 * Sorts the orders of a medium into data files and produces for each one its data records, a cover
 * sheet and transcript lines. The constructor places the orders into a tree of data files,
 * accounting files and groups, whose AddPlatba methods refuse an order at a limit so that the
 * level above opens a new container. BuildMedium then walks the tree and fills the lines, and
 * ExportTxt writes the data and cover files. The cover sheet's sums are gathered from transcript
 * lines as these are added, so the transcript lines must come first.
 */
#include "export/text/CBoExportPMCNB.h"

#include "common/CAoBankSpojeni.h"
#include "common/CisloUctu.h"
#include "common/TextUtils.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {

constexpr int kCnbNelzeVlozit = 5127;
constexpr int kCnbNazevSouboru = 5128;
constexpr int kCnbNazevOrganizace = 5129;
constexpr int kCnbZakladniUcet = 5130;
constexpr int kCnbHlavickaTabulky = 5131;
constexpr int kCnbOpisKonec = 5132;
constexpr int kCnbPruvodka = 6092;
constexpr int kCnbDatumKodu = 6093;
constexpr int kCnbCelkem = 6094;
constexpr int kCnbPodpisy = 6095;
constexpr int kCnbOpisSkupiny = 6096;
constexpr int kCnbBezPlateb = 5864;
constexpr int kCnbTajnaCastZrusena = 43002;

constexpr std::size_t kCnbNejviceSkupin = 98;
constexpr int kCnbNejviceRadku = 995;
constexpr int kCnbVelikostSkupiny = 32;

bool cnbStejneDatum(const COleDateTime& a, const COleDateTime& b)
{
    // Two invalid dates count as equal, so orders without a due date can share a group; a valid
    // and an invalid date differ.
    const bool platneA = a.GetStatus() == COleDateTime::valid;
    const bool platneB = b.GetStatus() == COleDateTime::valid;
    return platneA == platneB && (!platneA || a == b);
}

// An amount of the transcript ("1500,00") in hundredths.
qint64 cnbHalere(const QString& castka)
{
    return std::llround(QString(castka).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() *
                        100.0);
}

QString cnbFmt(QStringView format, std::initializer_list<platform::PrintfArg> hodnoty)
{
    return platform::formatPrintf(format, hodnoty);
}

} // namespace

bool CBoCNBSkupina::AddPlatba(const CAoPlatbaRadek& platba, int& umisteno, int& radky, int velikost)
{
    // An order joins while there is room and its due date, payer bank and payer account equal
    // those of the group's last order. Comparing with the last is enough, because the earlier ones
    // passed the same test. The counters move only when the order is taken.
    if (int(m_platby.size()) >= velikost)
        return false;
    if (!m_platby.empty()) {
        const CAoPlatbaRadek& posledni = m_platby.back();
        if (!cnbStejneDatum(platba.splatnost, posledni.splatnost) ||
            platba.d_bankakod != posledni.d_bankakod || platba.d_pred != posledni.d_pred ||
            platba.d_ucet != posledni.d_ucet)
            return false;
    }
    m_platby.push_back(platba);
    ++umisteno;
    ++radky;
    return true;
}

bool CBoCNBSoubor::AddPlatba(const CAoPlatbaRadek& platba, int& umisteno, int& radky)
{
    if (m_skupiny.empty())
        m_skupiny.emplace_back();
    // The limits are tested before the order is tried, so the 98th group keeps just the order that
    // opened it. The line count can pass 995 by one step: from 995, a new group adds 2 and its
    // order 1, giving 998.
    if (m_skupiny.size() >= kCnbNejviceSkupin || radky > kCnbNejviceRadku ||
        (m_nejvicePolozek != 0 && umisteno >= m_nejvicePolozek))
        return false;
    if (m_skupiny.back().AddPlatba(platba, umisteno, radky, m_velikostSkupiny))
        return true;
    // A new group costs two lines, its opening and closing records. Being empty, it accepts the
    // order, since the constructor keeps the group size at 1 or more.
    m_skupiny.emplace_back();
    radky += 2;
    return m_skupiny.back().AddPlatba(platba, umisteno, radky, m_velikostSkupiny);
}

bool CBoCNBDatSoubor::AddPlatba(const CAoPlatbaRadek& platba)
{
    // m_radky starts again at 2 for each accounting file, while m_umisteno runs on through the
    // whole data file. A refusal at the order limit therefore goes back to the constructor, which
    // opens another data file; a different refusal opens the next accounting file here.
    if (m_soubory.empty()) {
        m_radky = 2;
        m_soubory.emplace_back(m_nejvicePolozek, m_velikostSkupiny);
    }
    if (m_soubory.back().AddPlatba(platba, m_umisteno, m_radky))
        return true;
    if (m_nejvicePolozek != 0 && m_umisteno >= m_nejvicePolozek)
        return false;
    m_soubory.emplace_back(m_nejvicePolozek, m_velikostSkupiny);
    m_radky = 2;
    return m_soubory.back().AddPlatba(platba, m_umisteno, m_radky);
}

int CBoCNBDatSoubor::GetOpisLines(QStringList& radky) const
{
    radky += m_opisRadky;
    return 1;
}

int CBoCNBDatSoubor::GetPruvodkaLines(QStringList& radky) const
{
    radky += m_pruvodkaRadky;
    return 1;
}

void CBoCNBDatSoubor::AddDataLine(const QString& radek)
{
    // Trimming matters for records whose last field is empty, where the format leaves its
    // separating space at the end.
    CBoExportPM::AddRadekBezKonce(m_dataRadky, radek);
}

void CBoCNBDatSoubor::AddPruvodkaLine(const QString& radek)
{
    // Empty lines are dropped, so a blank line on the sheet has to be passed as a single space.
    if (!radek.isEmpty())
        m_pruvodkaRadky.append(radek);
}

void CBoCNBDatSoubor::AddOpisLine(const QString& radek)
{
    if (radek.isEmpty())
        return;
    m_opisRadky.append(radek);
    ++m_pocetOpisu;
    // Fields are counted from 0. A group line has "HSK" in field 0, an order line has it empty,
    // and both carry the amount in field 3, so an order of "1500,00" adds 150000 to m_sumaPolozek.
    // Moving fields in these texts changes the totals.
    const QString druh = GetSubString(radek, 0, QLatin1Char('\n'));
    const QString castka = GetSubString(radek, 3, QLatin1Char('\n'));
    if (druh == QLatin1String("HSK")) {
        m_sumaSkupin += cnbHalere(castka);
    } else if (druh.isEmpty()) {
        ++m_pocetPolozek;
        m_sumaPolozek += cnbHalere(castka);
    }
}

void CBoCNBDatSoubor::Vyprazdnit()
{
    // The orders placed in the tree stay; the built lines and sums are emptied, or a second
    // BuildMedium would double them.
    m_dataRadky.clear();
    m_opisRadky.clear();
    m_pruvodkaRadky.clear();
    m_pocetOpisu = 0;
    m_pocetPolozek = 0;
    m_sumaSkupin = 0;
    m_sumaPolozek = 0;
}

CBoExportPMCNB::CBoExportPMCNB(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                               const QString& exportAdresar)
    : CBoExportPM(param, data, info, exportAdresar)
{
    const QString& rozdeleni = m_param.lst_param;
    const bool delit = GetSubStringLong(rozdeleni, 0, QLatin1Char('\n'), 0) != 0;
    // Here a limit of 0 means no limit, unlike in RozdelitSoubory, where it gives each order its
    // own file. The group size is 32 when 0 is given and otherwise held between 1 and 32: 50
    // becomes 32 and -3 becomes 1.
    m_nejvicePolozek = delit ? quint16(GetSubStringLong(rozdeleni, 2, QLatin1Char('\n'), 0)) : 0;
    const qint32 velikost = GetSubStringLong(rozdeleni, 4, QLatin1Char('\n'), 0);
    m_velikostSkupiny =
        velikost == 0 ? kCnbVelikostSkupiny : int(qBound<qint32>(1, velikost, kCnbVelikostSkupiny));
    CDBSestavyPlatby platby(m_data);
    platby.OpenPlatbyPlMedium(m_filtrMedium);
    for (CAoPlatbaRadek platba; platby.ReadPlatbaDalsi(platba); platba = CAoPlatbaRadek()) {
        if (m_soubory.empty())
            m_soubory.emplace_back(m_nejvicePolozek, m_velikostSkupiny);
        if (m_soubory.back().AddPlatba(platba))
            continue;
        m_soubory.emplace_back(m_nejvicePolozek, m_velikostSkupiny);
        // The empty data file is removed again when it refuses the order, so that no file without
        // orders is built.
        if (!m_soubory.back().AddPlatba(platba)) {
            m_soubory.pop_back();
            m_chyba += platform::tr(kCnbNelzeVlozit);
            break;
        }
    }
    platby.ClosePlatbyCursor();
}

int CBoExportPMCNB::PrepareMedium()
{
    BuildMedium();
    return 1;
}

QString CBoExportPMCNB::GetNumberedFilePath(int cislo, const QString& typ) const
{
    const COleDateTime mesic = PrvniDenMesice();
    // A single data file takes the name the clerk gave it, whatever it shares with the
    // medium's; numbered files take their numbers from the medium's numbered names.
    const QString data =
        cislo == 0
            ? m_info.GetFilePath(m_info.m_soubor, true)
            : m_info.GetNumberedFilePath(m_info.m_soubor, m_medium.GetNazevSouboru(0, mesic),
                                         m_medium.GetNazevSouboruCislovany(0, mesic, cislo), true);
    if (typ != QLatin1String("p.PRU"))
        return data;
    // The cover sheet's name is derived from the file name alone, so a folder with .KPC in its
    // name stays as it is.
    const QFileInfo soubor(data);
    return QFileInfo(soubor.dir(), NazevPruvodky(soubor.fileName())).filePath();
}

QString CBoExportPMCNB::NazevPruvodky(const QString& data)
{
    // The replaced text keeps the case the clerk typed it in: "mzdy.kpc" goes with "mzdy.pru".
    const auto nahradit = [](QString& nazev, QLatin1StringView co, QLatin1StringView cim) {
        // The search goes on after the inserted text. Lower case is used only when the found text
        // is all lower case: ".Kpc" becomes ".PRU".
        for (qsizetype i = nazev.indexOf(co, 0, Qt::CaseInsensitive); i >= 0;
             i = nazev.indexOf(co, i + cim.size(), Qt::CaseInsensitive)) {
            const bool male = nazev.mid(i, co.size()) == QString(co).toLower();
            nazev.replace(i, co.size(), male ? QString(cim).toLower() : QString(cim));
        }
    };
    QString nazev = data;
    // The longer pattern goes first, or ".KPC" would take its end and leave the d: "mzdyd.KPC"
    // gives "mzdyp.PRU", not "mzdyd.PRU".
    nahradit(nazev, QLatin1StringView("d.KPC"), QLatin1StringView("p.PRU"));
    nahradit(nazev, QLatin1StringView(".KPC"), QLatin1StringView(".PRU"));
    // A name with no KPC in it gets its extension replaced; one that is a PRU name already
    // gets another added: the cover sheet never takes the data file's name.
    if (nazev.compare(data, Qt::CaseInsensitive) == 0) {
        const QFileInfo soubor(data);
        nazev = soubor.suffix().isEmpty() ? data + QStringLiteral(".PRU")
                                          : soubor.completeBaseName() + QStringLiteral(".PRU");
    }
    // "mzdy.pru" became "mzdy.PRU" above, the same name apart from case, so it ends as
    // "mzdy.pru.PRU".
    if (nazev.compare(data, Qt::CaseInsensitive) == 0)
        nazev = data + QStringLiteral(".PRU");
    return nazev;
}

int CBoExportPMCNB::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    if (m_soubory.empty()) {
        // Nothing to pay: no file.
        m_chyba += QLatin1Char('\n') + platform::tr(kCnbBezPlateb);
        return 0;
    }
    const std::optional<QString> tajna =
        m_tajnaCast ? m_tajnaCast(m_medium.den_predani) : std::nullopt;
    if (!tajna) {
        m_chyba += QLatin1Char('\n') + platform::tr(kCnbTajnaCastZrusena);
        return 0;
    }
    // The header record contains the secret part, so it has to be stored before BuildMedium runs.
    m_tajna = *tajna;
    BuildMedium();

    // A data file and its cover sheet per data file, all in the target's folder, put in place
    // only when every one is written. The medium's counters stay: each file and transcript of
    // the medium numbers its accounting files from the same counter.
    const bool jeden = m_soubory.size() == 1;
    std::vector<VystupSouboru> vystupy;
    QString slozka;
    for (std::size_t i = 0; i < m_soubory.size(); ++i) {
        const int cislo = jeden ? 0 : int(i) + 1;
        const CBoCNBDatSoubor& dat = m_soubory[i];
        // The data file comes first in each pair; vystupy.front() relies on that when m_cesta is
        // set for a single data file.
        for (const char* typ : {"d.KPC", "p.PRU"}) {
            const QFileInfo cesta(GetNumberedFilePath(cislo, QString::fromLatin1(typ)));
            slozka = cesta.absolutePath();
            QStringList radky;
            if (typ[0] == 'd')
                radky = dat.GetDataLines();
            else
                dat.GetPruvodkaLines(radky);
            vystupy.push_back({cesta.fileName(), [this, radky] {
                                   for (const QString& radek : radky)
                                       WriteText(radek + m_konecRadku);
                               }});
        }
    }
    // The files of these names are replaced; the folder's other files stay.
    if (ZapisVystupy(slozka, {}, vystupy) == 0)
        return 0;
    if (!IsTiskarna())
        m_cesta = jeden
                      ? QFileInfo(slozka + QLatin1Char('/') + vystupy.front().relativni).filePath()
                      : slozka;
    return 1;
}

void CBoExportPMCNB::BuildMedium()
{
    const QString oddelovac(80, QLatin1Char('-'));
    const CAoBankSpojeni* vychozi = m_data.GetVychoziSpojeni();
    QString ucetFirmy;
    if (vychozi) {
        QString predcisli;
        QString cislo;
        SplitCisloUctu(vychozi->ucet, predcisli, cislo);
        const QString banka = m_medium.ustav.isEmpty() ? vychozi->ustav : m_medium.ustav;
        // The firm's account is used only when the medium's bank is the bank of that account, or
        // the medium names no bank. In other cases the field becomes ten zeros. A short number is
        // filled with spaces here, which leaves DoplnitNuly nothing to add.
        if (banka == vychozi->ustav)
            ucetFirmy = cislo.rightJustified(10, QLatin1Char(' '));
    }
    ucetFirmy = DoplnitNuly(ucetFirmy, 10);
    // The client's name is cut to its place: the header record does not shift.
    const QString klient = m_medium.nazev_klienta.left(20);
    const QString predani = FormatDatumPole(23, m_medium.den_predani);
    // A counter already past its last number starts again at the first, so that no
    // accounting file is left out.
    int sss = m_medium.soubor_next;
    if (sss > m_medium.soubor_stop || sss < m_medium.soubor_start)
        sss = m_medium.soubor_start;
    const bool jeden = m_soubory.size() == 1;
    for (std::size_t i = 0; i < m_soubory.size(); ++i) {
        CBoCNBDatSoubor& dat = m_soubory[i];
        dat.Vyprazdnit();
        const int cislo = jeden ? 0 : int(i) + 1;
        dat.AddDataLine(cnbFmt(u"UHL1%6s%-20s%s%03d%03d%s%s",
                               {predani, klient, ucetFirmy, qint64(m_medium.soubor_start),
                                qint64(m_medium.soubor_stop),
                                DoplnitNuly(m_medium.prideleny_kod, 6), DoplnitNuly(m_tajna, 6)}));
        dat.AddPruvodkaLine(platform::tr(kCnbPruvodka));
        dat.AddPruvodkaLine(QStringLiteral(" "));
        dat.AddPruvodkaLine(platform::tr(kCnbNazevSouboru) +
                            m_medium.GetNazevSouboruCislovany(0, PrvniDenMesice(), cislo));
        dat.AddPruvodkaLine(
            cnbFmt(platform::tr(kCnbDatumKodu),
                   {QStringLiteral(" "), FormatDatumPole(26, m_medium.den_predani)}));
        dat.AddPruvodkaLine(cnbFmt(platform::tr(kCnbNazevOrganizace), {klient}));
        dat.AddPruvodkaLine(
            cnbFmt(platform::tr(kCnbZakladniUcet), {QStringLiteral(" "), ucetFirmy}));
        dat.AddPruvodkaLine(QStringLiteral(" "));
        dat.AddPruvodkaLine(platform::tr(kCnbHlavickaTabulky));
        dat.AddPruvodkaLine(oddelovac);
        for (const CBoCNBSoubor& soubor : dat.Soubory()) {
            BuildUcetniSoubor(dat, soubor, sss);
            // The number runs on across data files and wraps at the end of the range: with 1 to 3
            // and a start at 3, the accounting files get 3, 1, 2. The counter in m_medium is not
            // touched.
            ++sss;
            if (sss > m_medium.soubor_stop)
                sss = m_medium.soubor_start;
        }
        dat.AddPruvodkaLine(oddelovac);
        // AddOpisLine gathered m_sumaSkupin in hundredths during BuildUcetniSoubor, so this line
        // cannot move above the loop.
        dat.AddPruvodkaLine(cnbFmt(platform::tr(kCnbCelkem),
                                   {QStringLiteral(" "), double(dat.m_sumaSkupin) / 100.0}));
        for (int j = 0; j < 5; ++j)
            dat.AddPruvodkaLine(QStringLiteral(" "));
        dat.AddPruvodkaLine(
            cnbFmt(platform::tr(kCnbPodpisy),
                   {FormatDatumPole(26, m_hodiny()), QStringLiteral(" "), QStringLiteral(" ")}));
        dat.AddOpisLine(cnbFmt(platform::tr(kCnbOpisKonec),
                               {qint64(dat.m_pocetPolozek + 1), double(dat.m_sumaSkupin) / 100.0}));
    }
}

void CBoExportPMCNB::BuildUcetniSoubor(CBoCNBDatSoubor& dat, const CBoCNBSoubor& soubor, int sss)
{
    // These counters run on through the whole data file; their starting values are kept so that
    // the cover sheet line can show this accounting file's share.
    const int opisu = dat.m_pocetOpisu;
    const qint64 suma = dat.m_sumaPolozek;
    const CAoBankSpojeni* vychozi = m_data.GetVychoziSpojeni();
    const QString banka = m_medium.ustav.isEmpty() && vychozi ? vychozi->ustav : m_medium.ustav;
    dat.AddDataLine(
        cnbFmt(u"1 1501 %03d%s %s",
               {qint64(sss), DoplnitNuly(m_medium.cislo_pobocky, 3), DoplnitNuly(banka, 4)}));
    dat.AddOpisLine(cnbFmt(u"SSSPPB=%03d%s\n\nRMOO=1501",
                           {qint64(sss), DoplnitNuly(m_medium.cislo_pobocky, 3)}));
    int polozek = 0;
    for (const CBoCNBSkupina& skupina : soubor.Skupiny()) {
        BuildSkupina(dat, skupina);
        polozek += int(skupina.Platby().size());
    }
    dat.AddDataLine(QStringLiteral("5 +"));
    // The record count takes the transcript lines and adds 1 for "5 +", which has none. One group
    // with two orders gives the SSSPPB line, the group line, two order lines and KSK, so 5 + 1 =
    // 6, equal to the data records from "1" to "5 +".
    dat.AddPruvodkaLine(
        cnbFmt(u"%03d%s%-14s%03d%-17s%03d%-18s%019.2f",
               {qint64(sss), DoplnitNuly(m_medium.cislo_pobocky.left(3), 3), QStringLiteral(" "),
                qint64(polozek), QStringLiteral(" "), qint64(dat.m_pocetOpisu - opisu + 1),
                QString(), double(dat.m_sumaPolozek - suma) / 100.0}));
}

void CBoExportPMCNB::BuildSkupina(CBoCNBDatSoubor& dat, const CBoCNBSkupina& skupina)
{
    if (skupina.Platby().empty())
        return;
    double celkem = 0.0;
    for (const CAoPlatbaRadek& p : skupina.Platby())
        celkem += p.GetCastkaHal();
    // AddPlatba let in only orders with the same payer and due date, so the first one can stand
    // for the group.
    const CAoPlatbaRadek& prvni = skupina.Platby().front();
    const QString platce = FormatUcet(prvni.d_pred, prvni.d_ucet);
    // Amounts go out in hundredths with no decimal point: 1500.00 is written as 150000. The
    // precision cuts the account at 17 characters, room for a 6-digit prefix, the dash and 10
    // digits.
    dat.AddDataLine(
        cnbFmt(u"2 %0.17s %.0f %s ", {platce, celkem, FormatDatumPole(23, prvni.splatnost)}));
    dat.AddOpisLine(cnbFmt(platform::tr(kCnbOpisSkupiny),
                           {platce, celkem / 100.0, FormatDatumPole(26, prvni.splatnost)}));
    for (const CAoPlatbaRadek& p : skupina.Platby()) {
        const QString prijemce = FormatUcet(p.c_pred, p.c_ucet);
        const double castka = p.GetCastkaHal();
        // Bank code and constant symbol are written without a gap, so each needs its full four
        // places: "100" and "138" give "01000138".
        dat.AddDataLine(cnbFmt(u"%2.17s %.0f %1.10s %s%s %0.10s",
                               {prijemce, castka, p.c_var_symbol, DoplnitNuly(p.c_bankakod, 4),
                                DoplnitNuly(p.c_konst_symbol, 4), p.c_spec_symbol}));
        // The empty field in front marks an order for AddOpisLine, and the amount must stay in
        // field 3.
        dat.AddOpisLine(cnbFmt(u"\n\n%s\n%.2f\n%s\n%s\n%s%s\n%s",
                               {prijemce, castka / 100.0, QString(), p.c_var_symbol,
                                DoplnitNuly(p.c_bankakod, 4), p.c_konst_symbol, p.c_spec_symbol}));
    }
    dat.AddDataLine(QStringLiteral("3 +"));
    // KSK adds to the line count but to neither sum.
    dat.AddOpisLine(QStringLiteral("KSK"));
}

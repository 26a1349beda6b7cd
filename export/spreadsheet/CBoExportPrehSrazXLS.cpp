/*
 * Writes the payment items to one spreadsheet, group after group. ExportTxt first lists the
 * groups, each with its code, its way of payment and a run of positions, then loads one group's
 * items at a time and has Polozka turn each into a row of cells. The cells of Polozka and the
 * captions of srazXlsHlavicka are matched by position alone, so a column added, moved or removed
 * in one must be changed in the other too.
 */
#include "export/spreadsheet/CBoExportPrehSrazXLS.h"

#include "common/Money.h"
#include "common/Psc.h"
#include "common/TextUtils.h"
#include "platform/StringTable.h"
#include "reports/RekapKody.h"
#include "db/recordsets/CAoPlatbaRadek.h"
#include "reports/stores/CAoPlatbaSkupina.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <map>
#include <vector>

namespace {

constexpr int kSrazXlsVychozi = 6023;
constexpr int kSrazXlsSbernaMedia = 5436;
constexpr int kSrazXlsPoplatky = 5437;
constexpr int kSrazXlsSberneMedium = 5226;
constexpr int kSrazXlsZpusob = 6696;
constexpr quint8 kSrazXlsMedium = 100;

const QStringList& srazXlsHlavicka()
{
    static const QStringList hlavicka{
        QStringLiteral("Platba"),         QStringLiteral("Způsob"),
        QStringLiteral("Příjemce-Útvar"), QStringLiteral("Příjemce"),
        QStringLiteral("Zbývá"),          QStringLiteral("Částka"),
        QStringLiteral("Minule"),         QStringLiteral("Změna Kč"),
        QStringLiteral("Číslo účtu"),     QStringLiteral("Banka"),
        QStringLiteral("Var.symbol"),     QStringLiteral("Konst.symbol"),
        QStringLiteral("Spec.symbol"),    QStringLiteral("Adresa"),
        QStringLiteral("Poznámka")};
    return hlavicka;
}

} // namespace

QString FormatBankaXls(const QString& kod)
{
    // "800" becomes "0800", and a code longer than four characters is left whole. The test for an
    // empty code keeps an item without a bank from showing "0000".
    return kod.isEmpty() ? QString() : kod.rightJustified(4, QLatin1Char('0'));
}

CBoExportPrehSrazXLS::CBoExportPrehSrazXLS(const CAoSestParam& param, CDBSestavy& data,
                                           CBoExportTxtInfo& info)
    : CBoExportXLS(param, data, info)
{
    // The spreadsheet uses no layout numbers but the second, which the dialog proposes.
    const bool vychozi = GetSubStringLong(m_param.lst_param, 3, QLatin1Char('\n'), 0) == 0;
    // The flag is taken before the layout text is replaced, since afterwards the text no longer
    // tells whether the default was used.
    if (vychozi)
        m_param.lst_param = platform::tr(kSrazXlsVychozi);
    ZvolitXls(QStringLiteral("PREHSRAZ.XLS"), {5099, 5100, 5102, 5101, 5103});
    if (vychozi)
        SVychozimiParametry();
}

QStringList CBoExportPrehSrazXLS::Polozka(qint32 kod, quint8 zpusob, const CAoPlatbaRadek& p) const
{
    QString platba;
    // The higher limit has to be tested first, because codes from 20000 on would also pass the
    // test for 10000. Smaller codes are named from the component table; without that table the
    // cell stays empty.
    if (kod >= 20000)
        platba = platform::tr(kSrazXlsPoplatky);
    else if (kod >= 10000)
        platba = platform::tr(kSrazXlsSbernaMedia);
    else if (const CBoSlozkyStav* slozky = FindSlozky())
        platba = FormatRekapKodText(*slozky, kod, m_param.obdobiDo.GetRok(), true);
    // Ways 0 to 2 take the consecutive texts 6696 to 6698, way 100 has a text of its own, and any
    // other way leaves the cell empty.
    QString zpusobText;
    if (zpusob == kSrazXlsMedium)
        zpusobText = platform::tr(kSrazXlsSberneMedium);
    else if (zpusob <= 2)
        zpusobText = platform::tr(kSrazXlsZpusob + zpusob);
    // Just the items of way 100 carry their fees into the amount and the change; for the others
    // that part is 0.
    const qint32 halere = p.zpusob == kSrazXlsMedium ? p.poplatky : 0;
    const bool ucet = p.zpusob == 2;
    QStringList adresa;
    if (p.zpusob == 1) {
        for (int i = 1; i <= 3; ++i)
            adresa << GetSubString(p.c_nazev, i, QLatin1Char('\n'));
        adresa << FormatPsc(p.c_psc);
        adresa.removeAll(QString());
    }
    return {platba,
            zpusobText,
            p.utvar_nazev,
            p.uplne_jmeno,
            FormatCastka(p.zbyva),
            FormatCastkaKcHal2(p.castka, halere),
            FormatCastka(p.minule),
            FormatCastkaKcHal2(p.castka - p.minule, halere),
            ucet ? p.c_ucet : QString(),
            ucet ? FormatBankaXls(p.c_bankakod) : QString(),
            ucet ? p.c_var_symbol : QString(),
            ucet ? p.c_konst_symbol : QString(),
            ucet ? p.c_spec_symbol : QString(),
            adresa.join(QLatin1Char(',')),
            GetSubString(p.poznamka, 0, QLatin1Char('\n'))};
}

int CBoExportPrehSrazXLS::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    std::vector<CAoPlatbaSkupina> skupiny;
    CDBSestavyPlatby platby(m_data);
    platby.ListPlatbyDruhy(skupiny);
    SetFilePath(QString(), false, 0);
    return ZapisVystup([this, &skupiny, &platby] {
        // Written ahead of the loop so that the file has its captions even when there are no
        // groups; the loop then repeats them before each group but the first.
        WriteRadek(srazXlsHlavicka());
        bool prvni = true;
        for (const CAoPlatbaSkupina& s : skupiny) {
            if (!prvni)
                WriteRadek(srazXlsHlavicka());
            prvni = false;
            // The range includes both ends: first position 5 and count 3 give 5 to 7. A count of 0
            // ends before it begins, and no item line is written.
            const qint32 posledni = s.prvniPozice + s.pocet - 1;
            std::map<qint32, CAoPlatbaRadek> polozky;
            platby.OpenPlatbyRozsah(s.prvniPozice, posledni, QStringLiteral("poz_vse"));
            platby.ReadPlatbyRozsah(polozky, QStringLiteral("poz_vse"));
            platby.ClosePlatbyRozsah();
            // Going by position and not by the items found keeps one line per position; a position
            // without an item becomes an empty line.
            for (qint32 pozice = s.prvniPozice; pozice <= posledni; ++pozice) {
                const auto it = polozky.find(pozice);
                if (it == polozky.end())
                    WriteLine(QString());
                else
                    WriteRadek(Polozka(s.kod, s.zpusob, it->second));
            }
        }
    });
}

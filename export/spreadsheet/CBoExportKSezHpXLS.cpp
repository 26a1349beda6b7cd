/*
 * Writes payment orders as spreadsheet lines in two passes over one CDBSestavyPlatby object. The
 * first pass collects group summaries, each with a payer key, the position of its first item and
 * an item count. The second pass reads each group's items by that range of positions and writes
 * one line per position. Consecutive groups with the same payer share one header line, and a
 * change of payer starts a new one.
 */
#include "export/spreadsheet/CBoExportKSezHpXLS.h"

#include "common/Datum.h"
#include "common/Money.h"
#include "db/CDaoSqlText.h"
#include "export/spreadsheet/CBoExportPrehSrazXLS.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"
#include "reports/RekapKody.h"
#include "db/recordsets/CAoPlatbaRadek.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <map>
#include <vector>

namespace {

constexpr int kHpXlsKontrolniTisk = 6700;
constexpr int kHpXlsSberneMedium = 5586;
constexpr int kHpXlsPoplatky = 5585;

const QStringList& hpXlsHlavicka()
{
    static const QStringList hlavicka{
        QStringLiteral("Splatnost"),  QStringLiteral("Deb.Banka"),    QStringLiteral("Deb.Účet"),
        QStringLiteral("Platba"),     QStringLiteral("Příjemce"),     QStringLiteral("Cred.Banka"),
        QStringLiteral("Cred.Účet"),  QStringLiteral("Konst.symbol"), QStringLiteral("Spec.symbol"),
        QStringLiteral("Var.symbol"), QStringLiteral("Částka")};
    return hlavicka;
}

// Six fields make up one payer's side. Only neighbouring groups are compared, so a payer who
// returns after another one counts as a new order.
bool hpXlsStejnyPlatce(const CAoPlatbaRadek& a, const CAoPlatbaRadek& b)
{
    return a.mena == b.mena && a.priorita == b.priorita && IsDatumEqual(a.splatnost, b.splatnost) &&
           a.d_bankakod == b.d_bankakod && a.d_pred == b.d_pred && a.d_ucet == b.d_ucet;
}

struct HpXlsSkupina
{
    // The key's poradi is the position of the group's first item. With poradi 5 and pocet 3 the
    // group covers positions 5 to 7.
    CAoPlatbaRadek klic;
    qint32 pocet = 0;
};

} // namespace

CBoExportKSezHpXLS::CBoExportKSezHpXLS(const CAoSestParam& param, CDBSestavy& data,
                                       CBoExportTxtInfo& info)
    : CBoExportXLS(param, data, info)
{
    ZvolitXls(QStringLiteral("K_SEZN_HP.XLS"), {6123, 6124, 6125, 6126, 6127}, QString(), 0);
}

int CBoExportKSezHpXLS::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    // The groups are read whole before their items are.
    std::vector<HpXlsSkupina> skupiny;
    CDBSestavyPlatby platby(m_data);
    platby.OpenPlatbyPrikazy(QStringLiteral("poz_kontr_sez"),
                             CDaoSqlText("sbmedium=0 AND (zpusob=2 OR zpusob=100)"));
    for (HpXlsSkupina s; platby.ReadPlatbyPrikaz(s.klic, s.pocet);)
        skupiny.push_back(s);
    // The summary is closed before the same object opens its first range of items.
    platby.CloseSouhrn();

    SetFilePath(QString(), false, 0);
    // The lambda holds the local groups and the reader by reference, so it must run before this
    // method returns.
    return ZapisVystup([this, &skupiny, &platby] {
        WriteRadek(hpXlsHlavicka());
        CAoPlatbaRadek predchozi;
        // An empty currency makes the first group differ from this blank predecessor as soon as it
        // has a currency of its own.
        predchozi.mena.clear();
        bool prvniPrikaz = true;
        for (const HpXlsSkupina& s : skupiny) {
            const bool novy = !hpXlsStejnyPlatce(s.klic, predchozi);
            predchozi = s.klic;
            // The header above the first order is already written, so only later changes of payer
            // write another.
            if (novy && !prvniPrikaz)
                WriteRadek(hpXlsHlavicka());
            prvniPrikaz = prvniPrikaz && !novy;
            const qint32 prvni = s.klic.poradi;
            const qint32 posledni = prvni + s.pocet - 1;
            std::map<qint32, CAoPlatbaRadek> polozky;
            platby.OpenPlatbyRozsah(prvni, posledni, QStringLiteral("poz_kontr_sez"));
            platby.ReadPlatbyRozsah(polozky, QStringLiteral("poz_kontr_sez"));
            platby.ClosePlatbyRozsah();

            // Four cells, blank until filled. They stay blank for the whole group when its first
            // item was not read, and the first three also when the payer continues from the
            // previous group.
            QStringList platce(4);
            if (const auto it = polozky.find(prvni); it != polozky.end()) {
                const CAoPlatbaRadek& p = it->second;
                if (novy) {
                    platce[0] = p.datum.GetStatus() == COleDateTime::valid
                                    ? FormatDatum(p.splatnost)
                                    : platform::tr(kHpXlsKontrolniTisk);
                    platce[1] = FormatBankaXls(p.d_bankakod);
                    platce[2] = p.d_zadany_ucet;
                }
                // The higher limit is tested first, because a code from 20000 up would also pass
                // the second test. Code 10500 gets the second text, while code 350 is looked up
                // among the components and leaves the cell blank if there are none.
                if (p.kod >= 20000)
                    platce[3] = platform::tr(kHpXlsPoplatky);
                else if (p.kod >= 10000)
                    platce[3] = platform::tr(kHpXlsSberneMedium);
                else if (const CBoSlozkyStav* slozky = FindSlozky())
                    platce[3] = FormatRekapKodText(*slozky, p.kod, m_param.obdobiDo.GetRok(), true);
            }
            for (qint32 pozice = prvni; pozice <= posledni; ++pozice) {
                const auto it = polozky.find(pozice);
                // A position without an item still takes an empty line, so the group fills exactly
                // pocet lines.
                if (it == polozky.end()) {
                    WriteLine(QString());
                    continue;
                }
                const CAoPlatbaRadek& p = it->second;
                // The four payer cells and these seven make the eleven columns of the header, and
                // their order must follow it.
                WriteRadek(platce + QStringList{p.uplne_jmeno, FormatBankaXls(p.c_bankakod),
                                                p.c_zadany_ucet, p.c_konst_symbol, p.c_spec_symbol,
                                                p.c_var_symbol,
                                                FormatCastkaKcHal(p.castka, p.poplatky)});
            }
        }
    });
}

/*
 * Feeds the budget list from the period state's budget collection and carries budget rows to and
 * from a text file. For the list, the rows are copied into the data layer's row type and the
 * service fills the sink. Export is two steps: RozpocetSouborRadky builds the lines of one year,
 * RozpocetSouborZapsat encodes and writes them. Import walks the file line by line, lets the
 * budget wizard's class parse and validate each row and stores the good ones through the period
 * state. The collection shown is not reloaded by the import; NacistRozpocet does that.
 */
#include "views/RozpocetSeznam.h"

#include "common/CAoObdobi.h"
#include "common/CAoUzivCiselnik.h"
#include "common/Datum.h"
#include "common/VetaPole.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "db/DataSqlNames.h"
#include "db/StavRows.h"
#include "forms/CAoImportLog.h"
#include "forms/CBoKSRozpocetWiz.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CAoStavRozp.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoStavRozp.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxt.h"
#include "views/ParamImportLog.h"

#include <QIODevice>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstddef>
#include <vector>

std::vector<CDaoStredRozpocetRow> RozpocetRadky(const CBoStavRozp& rozpocet)
{
    std::vector<CDaoStredRozpocetRow> radky;
    // GetIndex gives the display order; the export below iterates the list itself and so gets the
    // key order instead.
    for (const CAoStavRozp* r : rozpocet.GetList().GetIndex()) {
        CDaoStredRozpocetRow radek;
        radek.rozpocet_id = r->key;
        radek.strcinzak_id = r->strcinzak_id;
        radek.strcinzak_druh = r->strcinzak_druh;
        radek.strcinzak_nazev = r->strcinzak_nazev;
        radek.platnost_od = r->platnost_od;
        radek.platnost_do = r->platnost_do;
        radek.rok = r->rok;
        radek.datum = r->datum;
        radek.druh = r->druh;
        radek.zmena_kod = r->zmena_kod;
        // The target array must hold at least as many amounts as the source, as the copy checks no
        // bounds.
        std::copy(r->rozp_data.begin(), r->rozp_data.end(), radek.rozp_data.begin());
        radek.poznamka = r->poznamka;
        radky.push_back(radek);
    }
    return radky;
}

QList<CAoRozpocetSloupec> RozpocetSloupce(const CDaoZulpasDataPracovnik& data)
{
    CAoUzivCiselnikList polozky;
    data.GetUzivCiselnikDruh(kDruhRozpoctoveHodnoty, polozky);
    QList<CAoRozpocetSloupec> sloupce;
    for (const CAoUzivCiselnik& polozka : polozky) {
        const int cislo = polozka.GetCislo();
        // An item has to pass every test to become a column. The kind is tested again here,
        // although the service was asked for that kind alone.
        if (polozka.GetDruh() != kDruhRozpoctoveHodnoty || cislo < 1 ||
            cislo > CDaoStredRozpocetRow::kHodnoty || polozka.GetZruseno() != 0)
            continue;
        sloupce.append({cislo, polozka.GetNazev()});
    }
    // The columns must follow the item numbers whatever order the service returned them in.
    std::sort(
        sloupce.begin(), sloupce.end(),
        [](const CAoRozpocetSloupec& a, const CAoRozpocetSloupec& b) { return a.cislo < b.cislo; });
    return sloupce;
}

QList<CAoRozpocetSloupec> RozpocetSloupce(const CBoFormKontext& kontext)
{
    // The service is requested only when there is a period state; a missing service gives no
    // columns either.
    CDaoZulpasDataPracovnik* data =
        kontext.GetCasovyStav() ? kontext.GetData<CDaoZulpasDataPracovnik>() : nullptr;
    return data ? RozpocetSloupce(*data) : QList<CAoRozpocetSloupec>();
}

void NaplnitRozpocet(const CBoFormKontext& kontext, CListRowSink& radky, const CAoObdobi& obdobi,
                     int mode)
{
    if (kontext.GetCasovyStav() == nullptr || kontext.GetFirmaId() == 0)
        return;
    kontext.GetData<CDaoZulpasDataPracovnik>()->FillRozpocetList(
        &radky, kontext.GetFirmaId(), RozpocetRadky(kontext.GetStavRozp()), obdobi, mode, -1, -1,
        -1, -1, -1);
}

void NacistRozpocet(const CBoFormKontext& kontext)
{
    if (kontext.GetCasovyStav())
        kontext.GetStavRozp().Load();
}

namespace {

// "@300||2024|" splits into "@300", an empty field and "2024", which makes three: the closing
// separator opens no further field.
constexpr int kRozpocetPoliHlavicky = 3;
// The eight fields run from the record number to the note, so a row without any amounts still
// passes this test; a row as exported has 23 fields with its fifteen amounts.
constexpr int kRozpocetMinPoliRadku = 8;
constexpr int kRozpocetCisloSouboru = 12;
constexpr int kRozpocetChybaPoli = 15474;
constexpr int kRozpocetChybaVety = 15475;

// Amounts 1 to 3 are kept in thousandths and written with three decimals and the comma.
QString rozpocetDesetinna(qint32 tisiciny)
{
    // For example 12345 becomes 12.345 and is written as "12,345"; 1500 becomes "1,500", as the
    // three decimals are kept even when they are zeros.
    return QString::number(tisiciny / 1000.0, 'f', 3).replace(u'.', u',');
}

} // namespace

QString RozpocetSouborCesta(const QString& slozka, quint16 rok)
{
    return slozka +
           QStringLiteral("RZ%1%2.TXT").arg(kRozpocetCisloSouboru, 2, 10, QChar(u'0')).arg(rok);
}

QStringList RozpocetSouborRadky(const CBoStavRozp& rozpocet, quint16 rok)
{
    QStringList radky;
    for (const CAoStavRozp& r : rozpocet.GetList()) {
        if (r.rok != rok)
            continue;
        // The header is added with the first matching row, which is why a year without rows gives
        // an empty list and not a lone header.
        if (radky.isEmpty())
            radky << QStringLiteral("@%1||%2|").arg(kRozpocetVetaHlavicka).arg(rok);
        // A date that is not valid is written as an empty field, so the fields after it keep their
        // positions.
        const QString datum =
            r.datum.GetStatus() == COleDateTime::valid ? r.datum.Format(u"%d.%m.%Y") : QString();
        QString radek = QStringLiteral("@%1||%2|").arg(kRozpocetVetaRadek).arg(r.strcinzak_druh);
        // Only the low byte of the change code is the item number: 0x0203 is written as 3. The two
        // texts are escaped, the numbers need no escaping.
        radek += EscapovatPole(r.strcinzak_nazev) + u'|' + datum + u'|' + QString::number(r.druh) +
                 u'|' + QString::number(r.zmena_kod & 0xFF) + u'|' + EscapovatPole(r.poznamka);
        for (int i = 0; i < CAoStavRozp::kHodnoty; ++i) {
            const qint32 hodnota = r.rozp_data[std::size_t(i)];
            radek += u'|' + (i < CBoKSRozpocetWiz::kDesetinnychCastek ? rozpocetDesetinna(hodnota)
                                                                      : QString::number(hodnota));
        }
        radky << radek + u'|';
    }
    return radky;
}

bool RozpocetSouborZapsat(const QString& cesta, const QStringList& radky, CDaoProgress* prubeh)
{
    // The database of an open data set would be replaced under its connection.
    if (!CBoExportTxt::OtevrenaSada(cesta).isEmpty())
        return false;
    platform::PrivateFile soubor(cesta);
    if (!soubor.Open())
        return false;
    if (prubeh)
        prubeh->SetRange(0, int(radky.size()));
    // One encoder serves all lines, so an error in any of them is still known after the loop.
    QStringEncoder koder("windows-1250");
    for (const QString& r : radky) {
        soubor.write(koder.encode(r + QStringLiteral("\r\n")));
        if (prubeh)
            prubeh->StepIt();
    }
    // The order matters: Commit is not called once a line failed to encode, and a file without
    // Commit does not take its place.
    return !koder.hasError() && soubor.Commit();
}

namespace {

// The import's progress line for a year's header: "Import rozpočtu (%d)".
constexpr int kRozpocetTextImportRoku = 5167;

// A valid row is stored at once as a new row, in a transaction of its own: the rows stored
// stay whatever the file's later lines hold, and a stored row of the firm is never changed by
// the file (importing a file again adds its rows again).
void rozpocetUlozitRadek(const CBoFormKontext& kontext, const CAoStavRozp::Hodnoty& radek)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    if (!stav)
        return;
    ZapisVTransakci(*stav, [&] {
        kontext.GetStavRozp().SetRozp(true, 0, radek);
        return true;
    });
}

} // namespace

RozpocetImportVysledek RozpocetSouborImport(QIODevice& vstup, CAoImportLog& log,
                                            const CAoObdobi& obdobi, const CBoFormKontext& kontext,
                                            CDaoProgress* prubeh)
{
    RozpocetImportVysledek vysledek;
    // A copy whose year each header replaces; the rest of the period stays as the caller gave it.
    CAoObdobi obdobiRoku = obdobi;
    vysledek.rok = obdobi.rok;
    QStringDecoder dekoder("windows-1250");
    const QString text = dekoder.decode(vstup.readAll());
    // The wizard object is not shown here. It only parses and validates, and one object serves all
    // rows because InitNew starts each of them afresh.
    CBoKSRozpocetWiz wiz(nullptr, 0, CAoParamKontextDDX({}, kontext));
    const CBoCasovyStav* stav = kontext.GetCasovyStav();
    // A file that ends with a line break gives one more, empty piece: "A\r\nB\r\n" makes three. It
    // counts in the progress range but is skipped below.
    const QStringList radkySouboru = text.split(u'\n');
    if (prubeh)
        prubeh->SetRange(0, int(radkySouboru.size()));
    int cislo = 0;
    for (QString radek : radkySouboru) {
        // Counted before blank lines are skipped, so that the refused numbers match the lines of
        // the file.
        ++cislo;
        if (prubeh)
            prubeh->StepIt();
        if (radek.endsWith(u'\r'))
            radek.chop(1);
        if (radek.isEmpty())
            continue;
        const QStringList pole = RozdelitVetu(radek);
        // A line of separators alone can split into no fields; value(0) then gives an empty text,
        // the kind is 0 and the line is refused as an unknown record.
        const QString prvni = pole.value(0);
        const int druh = prvni.startsWith(u'@') ? ParseInt(QStringView(prvni).mid(1), 0) : 0;
        int kod = 0;
        QString argument;
        if (druh == kRozpocetVetaHlavicka) {
            if (pole.size() != kRozpocetPoliHlavicky) {
                kod = kRozpocetChybaPoli;
                // The message gets the difference from the expected count: a header of five fields
                // gives 2, one of two fields gives -1.
                argument = QString::number(pole.size() - kRozpocetPoliHlavicky);
            }
            // The year is taken also from a header with a wrong field count.
            if (pole.size() >= kRozpocetPoliHlavicky) {
                obdobiRoku.rok = ParseWord(pole[2], 0);
                vysledek.rok = obdobiRoku.rok;
                if (prubeh)
                    prubeh->SetMessage(
                        platform::tr(kRozpocetTextImportRoku)
                            .replace(QStringLiteral("%d"), QString::number(obdobiRoku.rok)));
                // A year before the start of processing refuses the header, unless its field count
                // was already faulted. The year stays set all the same, and the following rows are
                // initialised with it.
                if (kod == 0 && stav && obdobiRoku.rok < stav->GetObdobiZacatekZpracovani().rok)
                    kod = CBoKSRozpocetWiz::kChybaRok;
            }
        } else if (druh == kRozpocetVetaRadek) {
            if (pole.size() < kRozpocetMinPoliRadku) {
                kod = kRozpocetChybaPoli;
                argument = QString::number(pole.size() - kRozpocetMinPoliRadku);
            } else {
                // The order is fixed: InitNew sets the year's period, ReadVeta fills in the
                // fields, Validate judges them, and only after a 0 are the values taken for
                // storing.
                wiz.InitNew(&obdobiRoku, 0);
                wiz.ReadVeta(pole);
                kod = wiz.Validate(0);
                if (kod == 0) {
                    rozpocetUlozitRadek(kontext, wiz.GetHodnoty());
                    ++vysledek.ulozeno;
                }
            }
        } else {
            kod = kRozpocetChybaVety;
        }
        // Every refusal ends here, whichever branch set the code, so each refused line is logged
        // once and listed once.
        if (kod != 0) {
            ZapsatVysledekImportu(log, kod, radek, argument);
            vysledek.problem = true;
            vysledek.odmitnute.append(cislo);
        }
    }
    return vysledek;
}

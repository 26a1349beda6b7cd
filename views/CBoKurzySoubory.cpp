/*
 * Turns the month's currencies or countries into lines of text, stores them as a windows-1250 file
 * and loads such a file again record by record. Export takes two steps: a Radky method collects
 * the lines, with optional progress names matched to them by index, and Zapsat encodes and commits
 * them. Import decodes the whole input first, then puts each line through the record number, field
 * count and date checks, in that order, before a controller validates and saves it. A refused line
 * does not stop the loop, so records saved before it stay.
 */
#include "views/CBoKurzySoubory.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/VetaPole.h"
#include "db/CDaoProgress.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKValutaWiz.h"
#include "forms/CBoKZemeWiz.h"
#include "payroll/base/CAoMesValutyInfo.h"
#include "payroll/base/CAoValutyInfo.h"
#include "payroll/base/CAoZemePKInfo.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoValutyStav.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxt.h"
#include "views/ParamImportLog.h"

#include <QByteArray>
#include <QIODevice>
#include <QLocale>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QStringEncoder>
#include <climits>

namespace {

// "Importuje se - %s (%s)": the currency's abbreviation and name, or the country and capital.
constexpr int kTextImportujeKurzy = 5365;

// The last day of the month as a yyyymmdd number: March 2009 gives 20090000 + 300 + 31 = 20090331.
// Import reads the same number back from the second field.
qint32 datumSouboru(const CAoObdobi& obdobi)
{
    return obdobi.rok * 10000 + obdobi.mesic * 100 + GetPocetDnu(obdobi.mesic, obdobi.rok);
}

// A coefficient as "%.8f" writes it, or, when that would read back as another number, with
// the further decimals it needs: the file brings back the value that is stored.
QString koeficientText(double hodnota)
{
    // 0.123456789 is rounded to 0.12345679 here, fails the comparison and is written again with
    // all nine decimals.
    const QString text = platform::formatPrintf(u"%.8f", {hodnota});
    if (ParseDouble(text, 0.0) == hodnota)
        return text;
    return QString::number(hodnota, 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
}

QString radek(const QStringList& pole)
{
    // An empty field still gets its separator, so {"a", "", "b"} becomes "a||b|" and later fields
    // keep their positions. Fields must arrive escaped, because nothing is escaped here.
    QString text;
    for (const QString& p : pole)
        text += p + u'|';
    return text;
}

// Runs the controller of a record in the import's context: filled, validated, stored when
// valid; the validation result.
template <class Kontroler> int zpracovat(const QStringList& pole, const CBoFormKontext& kontext)
{
    // A new controller for each record keeps the values of one line out of the next. A nonzero
    // validation code returns before Save; 0 means both steps succeeded.
    Kontroler kontroler(nullptr, 0, CAoParamKontextDDX(CAoParamDDX(), kontext));
    kontroler.LoadFromVeta(pole);
    const int kod = kontroler.Validate(0);
    if (kod != 0)
        return kod;
    return kontroler.Save(0);
}

} // namespace

QString CBoKurzySoubory::CestaSouboru(Druh druh, const QString& slozka, const CAoObdobi& obdobi)
{
    // The precision pads a one-digit month with a zero: March 2009 gives PK032009.TXT for
    // coefficients. The folder is prepended as it is.
    return slozka + platform::formatPrintf(druh == kKurzy ? u"KV%2.2d%d.TXT" : u"PK%2.2d%d.TXT",
                                           {qint64(obdobi.mesic), qint64(obdobi.rok)});
}

QStringList CBoKurzySoubory::RadkyKurzu(const CBoValutyStav& valuty, const CAoObdobi& obdobi,
                                        QStringList* popisy)
{
    const quint16 mesic = GetObdobiKod(obdobi);
    const QString datum = QString::number(datumSouboru(obdobi));
    QStringList radky;
    // The 32-bit counter can pass 65535; a 16-bit one would wrap to 0 there and the loop might
    // never end. Numbers without a text leave gaps and give no line.
    for (quint32 cislo = 1; cislo <= valuty.GetMaxValutaCislo(); ++cislo) {
        QString zkratka;
        QString nazev;
        if (!valuty.GetValutaText(quint16(cislo), zkratka, nazev))
            continue;
        CAoValutyInfo info;
        // A currency without rate data still gets a line, with unit code 0 and rate 0.
        const bool maKurzy = valuty.GetValutaInfo(quint16(cislo), info);
        const quint8 jednotky = maKurzy ? info.GetJedn(mesic) : 0;
        const qint32 kurz = maKurzy ? info.GetKurzCislo(mesic) : 0;
        // Seven fields, the exact count Import demands. The empty third one keeps the name at
        // index 3 and the abbreviation at index 5, where Import looks for its progress message.
        radky.append(radek({QStringLiteral("@231"), datum, QString(), EscapovatPole(nazev),
                            QString::number(CAoMesValutyInfo(jednotky, 0).GetPocetJednotek()),
                            EscapovatPole(zkratka), QString::number(kurz)}));
        if (popisy)
            popisy->append(zkratka + QStringLiteral(" (") + nazev + u')');
    }
    return radky;
}

QStringList CBoKurzySoubory::RadkyKoeficientu(const CBoValutyStav& valuty, const CAoObdobi& obdobi,
                                              QStringList* popisy)
{
    const quint16 mesic = GetObdobiKod(obdobi);
    const QString datum = QString::number(datumSouboru(obdobi));
    QStringList radky;
    for (quint32 cislo = 1; cislo <= valuty.GetMaxZemeCislo(); ++cislo) {
        CAoZemePKInfo zeme;
        if (!valuty.FindZeme(quint16(cislo), zeme))
            continue;
        QString zkratka;
        QString nazevValuty;
        // The result is not tested: a country is written even when its currency has no text.
        valuty.GetValutaText(zeme.valuta, zkratka, nazevValuty);
        // Also seven fields, but Import asks for at least six here, so a record without the last
        // value, the GetRelace one, passes the count check.
        radky.append(
            radek({QStringLiteral("@241"), datum, EscapovatPole(zeme.nazev),
                   EscapovatPole(zeme.mesto), EscapovatPole(zkratka),
                   koeficientText(zeme.GetKoef(mesic)), koeficientText(zeme.GetRelace(mesic))}));
        // Appended only together with a line, which keeps both lists in step for Zapsat.
        if (popisy)
            popisy->append(zeme.nazev + QStringLiteral(" (") + zeme.mesto + u')');
    }
    return radky;
}

bool CBoKurzySoubory::Zapsat(const QString& cesta, const QStringList& radky, CDaoProgress* prubeh,
                             const QStringList& popisy)
{
    // The database of an open data set would be replaced under its connection.
    if (!CBoExportTxt::OtevrenaSada(cesta).isEmpty())
        return false;
    platform::PrivateFile soubor(cesta);
    if (!soubor.Open())
        return false;
    if (prubeh)
        prubeh->SetRange(0, int(radky.size()));
    // One encoder serves all lines and remembers an error, so the single test after the loop
    // covers the whole file. A character outside the code page makes the result false and Commit
    // is not called.
    QStringEncoder koder("windows-1250");
    for (qsizetype i = 0; i < radky.size(); ++i) {
        // The names may be fewer than the lines; the remaining lines still step the bar under the
        // last message.
        if (prubeh && i < popisy.size())
            prubeh->SetMessage(popisy[i]);
        soubor.write(koder.encode(radky[i] + QStringLiteral("\r\n")));
        if (prubeh)
            prubeh->StepIt();
    }
    return !koder.hasError() && soubor.Commit();
}

CBoKurzySoubory::Vysledek CBoKurzySoubory::Import(Druh druh, QIODevice& vstup, CAoImportLog& log,
                                                  const COleDateTime& od,
                                                  const COleDateTime& doDatum,
                                                  const CBoFormKontext& kontext,
                                                  CDaoProgress* prubeh)
{
    const int veta = druh == kKurzy ? kVetaKurzu : kVetaKoeficientu;
    const int pocetPoli = druh == kKurzy ? 7 : 6;
    Vysledek vysledek;
    QStringDecoder dekoder("windows-1250");
    const QByteArray obsah = vstup.readAll();
    const QString text = dekoder.decode(obsah);
    const CAoObdobi aktualni = kontext.GetAktualniObdobi();
    // The bar runs over the file's length, one byte a character in its code page, and stands
    // after each record handled where the reading is.
    const qint64 delka = obsah.size();
    qint64 pozice = 0;
    qint64 ukazano = 0;
    // Moves the bar forward only, by the distance from what is already shown: from 40 to 75 is one
    // step of 35. The cap is needed because the last line is counted with a line end it may not
    // have: "ab", LF, "cd" is 5 bytes but counts to 6.
    const auto posunout = [&](qint64 kam) {
        kam = qMin(kam, delka);
        if (!prubeh || kam <= ukazano)
            return;
        prubeh->SetStep(int(kam - ukazano));
        prubeh->StepIt();
        ukazano = kam;
    };
    if (prubeh)
        prubeh->SetRange(0, int(qMin(delka, qint64(INT_MAX))));
    // Fills the bar on every way out. Blank, foreign and wrongly dated lines do not move it
    // themselves, so it could otherwise stop short.
    const auto hotovo = qScopeGuard([&] { posunout(delka); });
    for (QString r : text.split(u'\n')) {
        // Counted before the CR is cut off: 30 characters with CR LF advance the position by 32.
        pozice += r.size() + 1;
        if (r.endsWith(u'\r'))
            r.chop(1);
        QStringList pole = RozdelitVetu(r);
        if (pole.isEmpty())
            continue;
        // Only the fields are trimmed; the log gets the line with its spaces.
        for (QString& p : pole)
            p = p.trimmed();
        // A foreign record and a record of another month are logged; they are not problems
        // of the file that the end of the import reports.
        if (GetVetaCislo(pole) != veta) {
            ZapsatVysledekImportu(log, kChybaTypVety, r);
            continue;
        }
        // "Importuje se - EUR (Euro)", a country by its name and capital.
        if (prubeh)
            prubeh->SetMessage(platform::formatPrintf(
                platform::tr(kTextImportujeKurzy),
                {druh == kKurzy ? pole.value(5) : pole.value(2), pole.value(3)}));
        const bool pocetOk = druh == kKurzy ? pole.size() == pocetPoli : pole.size() >= pocetPoli;
        if (!pocetOk) {
            vysledek.problem = true;
            // The logged difference is signed: a rate record with 5 fields gives -2, one with 9
            // gives 2.
            ZapsatVysledekImportu(log, kChybaPocetPoli, r,
                                  QString::number(pole.size() - pocetPoli));
            posunout(pozice);
            continue;
        }
        // An unreadable date becomes 0 and is left to the date check. The count check has already
        // made sure that the field exists.
        const COleDateTime datum = InitDatumFromInt(ParseLong(pole.value(1), 0));
        if (!JeDatumImportu(datum, aktualni, od, doDatum)) {
            ZapsatVysledekImportu(log, kChybaDatum, r);
            continue;
        }
        ++vysledek.zpracovano;
        const int kod = druh == kKurzy ? zpracovat<CBoKValutaWiz>(pole, kontext)
                                       : zpracovat<CBoKZemeWiz>(pole, kontext);
        // The code returned by the logging call decides, not `kod` itself: 0 counts the record as
        // stored, anything else marks a problem.
        if (ZapsatVysledekImportu(log, kod, r) != 0)
            vysledek.problem = true;
        else
            ++vysledek.prevzato;
        posunout(pozice);
    }
    return vysledek;
}

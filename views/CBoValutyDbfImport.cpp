/*
 * Feeds three lists of DBF records, rates, coefficients and relations in that order, through a
 * date check and then a form controller that validates and saves. Rates go straight to the
 * currency controller, while the other two lists share one path that resolves the record's
 * reference to a unit and from there to countries. Outcomes of all three lists pass through one
 * lambda, which keeps the counters and writes the log. A refused element does not stop the run, so
 * values stored before or after it stay.
 */
#include "views/CBoValutyDbfImport.h"

#include "common/CAoObdobi.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKValutaWiz.h"
#include "forms/CBoKZemeWiz.h"
#include "payroll/base/CAoValutyXDbfStru.h"
#include "payroll/base/CAoZemePKInfo.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/rules/ValutyXDbf.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "views/ParamImportLog.h"

#include <QList>

namespace {

// Formatted with two texts: the reference and iso of a country record, or the iso twice for a
// rate.
constexpr int kTextPrvku = 5365;

} // namespace

CBoValutyDbfImport::Vysledek CBoValutyDbfImport::Import(const ValutyXDbfSeznamy& seznamy,
                                                        CAoImportLog& log, const COleDateTime& od,
                                                        const COleDateTime& doDatum,
                                                        CDaoProgress* prubeh)
{
    Vysledek vysledek;
    const qsizetype kurzu = seznamy.kurzy.size();
    const qsizetype koeficientu = seznamy.koeficienty.size();
    // With 5 rates, 3 coefficients and 2 relations the range is 10. Skipped elements make no step,
    // so the later SetPos calls move the bar to 8 and then 10.
    if (prubeh)
        prubeh->SetRange(0, int(kurzu + koeficientu + seznamy.relace.size()));
    const auto nazvat = [prubeh](const QString& prvni, const QString& druhy) {
        if (prubeh)
            prubeh->SetMessage(platform::formatPrintf(platform::tr(kTextPrvku), {prvni, druhy}));
    };
    const auto krok = [prubeh] {
        if (prubeh)
            prubeh->StepIt();
    };
    const CAoObdobi aktualni = m_kontext.GetAktualniObdobi();
    // Code 0 counts as taken and any other code is logged, but a date outside the import leaves
    // `problem` unset. One stored, one misdated and one refused element give `prevzato` 1, two log
    // entries and `problem` true.
    const auto zapsat = [&](int kod) {
        if (kod == 0) {
            ++vysledek.prevzato;
            return;
        }
        // The log line of a refused element has no input line: a table row has no text.
        ZapsatVysledekImportu(log, kod, QString());
        if (kod != kChybaDatum)
            vysledek.problem = true;
    };

    for (const CAoValutyXDbfStru& kurz : seznamy.kurzy) {
        ++vysledek.zpracovano;
        nazvat(kurz.iso.trimmed(), kurz.iso.trimmed());
        if (!JeDatumImportu(kurz.datVyh, aktualni, od, doDatum)) {
            zapsat(kChybaDatum);
            continue;
        }
        CBoKValutaWiz kontroler(nullptr, 0, CAoParamKontextDDX({}, m_kontext));
        kontroler.LoadFromDbf(kurz);
        int kod = kontroler.Validate(0);
        // Save runs only after a clean Validate, and its own code then takes over, so a failed
        // save is logged like a refused value.
        if (kod == 0)
            kod = kontroler.Save(0);
        krok();
        zapsat(kod);
    }
    const auto zeme = [&](const QList<CAoValutyXDbfStru>& seznam, Hodnota co) {
        for (const CAoValutyXDbfStru& prvek : seznam) {
            nazvat(prvek.refCislo.trimmed(), prvek.iso.trimmed());
            // The date is tested before the unit, so a misdated record is counted and logged even
            // when its reference names no unit.
            if (!JeDatumImportu(prvek.datVyh, aktualni, od, doDatum)) {
                ++vysledek.zpracovano;
                zapsat(kChybaDatum);
                continue;
            }
            // A reference that names no unit of the firm is not this firm's record.
            if (m_data.FindUtvarId(prvek.refCislo.trimmed()) == 0)
                continue;
            ++vysledek.zpracovano;
            const int kod = ulozitZemi(prvek.refCislo.trimmed(), prvek.newk, co);
            krok();
            zapsat(kod);
        }
    };
    zeme(seznamy.koeficienty, Hodnota::kKoeficient);
    // The bar stands at the elements read so far, whatever was skipped.
    if (prubeh)
        prubeh->SetPos(int(kurzu + koeficientu));
    zeme(seznamy.relace, Hodnota::kRelace);
    if (prubeh)
        prubeh->SetPos(int(kurzu + koeficientu + seznamy.relace.size()));
    return vysledek;
}

int CBoValutyDbfImport::ulozitZemi(const QString& reference, double hodnota, Hodnota co)
{
    const qint32 utvar = m_data.FindUtvarId(reference);
    const CBoCasovyStav& stav = *m_kontext.GetCasovyStav();
    const CBoValutyStav& valuty = m_kontext.GetValutyStav();
    CAoZemePKInfo zemeUtvaru;
    if (!valuty.FindZeme(quint16(stav.GetUtvarZeme(utvar)), zemeUtvaru))
        return CBoKZemeWiz::kChybaNazev;
    int vysledek = CBoKZemeWiz::kChybaNazev;
    // Several numbers may carry the same name: if 3 and 7 match, both are written and the code of
    // 7 is returned. The counter is wider than the quint16 number, so it cannot wrap at 65535.
    for (quint32 cislo = 1; cislo <= valuty.GetMaxZemeCislo(); ++cislo) {
        CAoZemePKInfo zeme;
        if (!valuty.FindZeme(quint16(cislo), zeme) || zeme.nazev != zemeUtvaru.nazev)
            continue;
        CBoKZemeWiz kontroler(nullptr, 0, CAoParamKontextDDX({}, m_kontext));
        // Loading the country first lets the import replace just one of the two values.
        kontroler.LoadZeme(quint16(cislo), stav.GetAktualni());
        if (co == Hodnota::kKoeficient)
            kontroler.m_koef = hodnota;
        else
            kontroler.m_relace = hodnota;
        vysledek = kontroler.Validate(0);
        if (vysledek == 0)
            vysledek = kontroler.Save(0);
    }
    return vysledek;
}

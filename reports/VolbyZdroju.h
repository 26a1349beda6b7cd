#pragma once

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <map>
#include <set>
#include <vector>

// The run options of the notices of start or end of employment.
struct CAoVolbyOznamSocp
{
    // The item flags: 0 the end of employment, 1 to 22 personal data, addresses, employment
    // and pension, 23 follows 29, 24 to 30 the foreign insurer, 31 the health insurer's code,
    // 32 and 33 the sickness-insurance bodies.
    static constexpr int kPolozek = 34;
    // The item check boxes of the dialog that set flags: the same order without flag 23.
    static constexpr int kPolozekDialogu = 33;

    quint8 akce = 1; // 1 start, 2 end, 3 change, 5 correction, 6 transfer, 7 to 10, 12 both
    COleDateTime datum = InitDatumNull();
    bool filtr = true;        // only the relations the action concerns
    bool budouci = true;      // later months of the action count too
    std::set<quint16> pomery; // the relations ticked; empty for all
    std::array<bool, kPolozek> polozky{};

    // While a period-processing job runs and without a dialog: start notices with every item
    // but the end of employment.
    static CAoVolbyOznamSocp Vychozi();
    // The flags from the dialog's item boxes: boxes 0 to 22 are flags 0 to 22, boxes 23 to 32
    // flags 24 to 33, and flag 23 equals flag 29.
    void SetPolozkyDialogu(const std::array<bool, kPolozekDialogu>& boxy);
    // Whether the notices know the action (not 0, 4, 11 or above 12); values given without the
    // dialog are checked as the dialog offers them.
    static bool IsPlatnaAkce(quint8 akce);
};

// The run options of the register of insured persons (the form before 2009).
struct CAoVolbyRegistrCSSZ
{
    // The item flags: 0 to 14 personal data and addresses, 15 and 16 the employer's number,
    // 17 to 21 employment and working time, 22 and 23 pension, 24 to 30 the foreign insurer.
    static constexpr int kPolozek = 31;

    quint8 akce = 1; // 1 registration, 2 deregistration, 3 change, 4 collection, 5 correction,
                     // 12 both
    COleDateTime datum = InitDatumNull();
    bool filtr = false;       // only the relations the action concerns
    bool budouci = false;     // later months of the action count too
    std::set<quint16> pomery; // the relations ticked; empty for all
    std::array<bool, kPolozek> polozky{};

    // The dialog's initial choice, kept while a period-processing job runs and without a
    // dialog: registrations of every relation, no optional item.
    static CAoVolbyRegistrCSSZ Vychozi() { return {}; }
    // Whether the register knows the action; values given without the dialog are checked as
    // the dialog offers them.
    static bool IsPlatnaAkce(quint8 akce) { return (akce >= 1 && akce <= 5) || akce == 12; }
};

// The selection of a run of the pension-insurance record sheets of the 2009 form: the months
// offered and the range (in: proposed, out: chosen), the five options, the sheet type, the
// date of issue of a corrected sheet and the relations ticked (empty for every relation).
struct CAoVolbyReldp09
{
    std::vector<CAoObdobi> nabidka;
    CAoObdobi od;
    CAoObdobi po;
    bool filtrTyp = false;      // "Filtrovat pracovníky podle typu ELDP"
    bool oznaceniCSSZ = false;  // "Použít označení poměrů pro ČSSZ (0-9, A-Z)"
    bool rozdelitDruhy = false; // "Rozdělit poměry podle druhů na více ELDP"
    bool filtrUzivatel = false; // "Filtrovat podle uživatelem odeslaných dávek"
    bool filtrVse = false;      // "Filtrovat podle všech dávek"
    quint8 eldp_typ = 0;
    COleDateTime oprava = InitDatumNull();
    std::set<quint16> pomery;
    // The year before, when the months offered are the current year's and the data reach
    // back into it: its sheets are made in its archive ("Archiv Rok"), which the dialog names.
    // 0 otherwise.
    quint16 archivRok = 0;
};

// Where the insurance sources get the options of their run: in the program from their
// dialogs; while a period-processing job runs, and in a run without a provider, a source keeps
// the defaults of its report.
class IVolbyZdroju
{
public:
    virtual ~IVolbyZdroju() = default;

    // The interval of the health-insurer change notices: both dates empty for the whole month
    // of the run. The dates come in empty; false when the user cancels.
    virtual bool ZvolitIntervalZmenZP(COleDateTime& od, COleDateTime& do_) = 0;
    // One of the offered periods (a year: key the year; a quarter: key year x 65536 +
    // quarter) under the caption; returns the chosen key.
    virtual qint32 ZvolitObdobiPrijSSP(const QString& titulek,
                                       const std::map<qint32, QString>& obdobi) = 0;
    // The same for a report that a closed dialog calls off: 0 (no period) unless the user
    // confirms. A provider without a dialog of its own answers as above.
    virtual qint32 ZvolitObdobiPrijSSPPotvrzene(const QString& titulek,
                                                const std::map<qint32, QString>& obdobi)
    {
        return ZvolitObdobiPrijSSP(titulek, obdobi);
    }
    // The options of the notices of start or end of employment for the run's only employee (0
    // for none or several) and the report's months; they come in as the defaults. False when
    // the user cancels. Without a dialog of its own a provider keeps the defaults.
    virtual bool ZvolitOznamSocp(qint32 pracovnik, const CAoObdobi& od, const CAoObdobi& do_,
                                 CAoVolbyOznamSocp& volby)
    {
        Q_UNUSED(pracovnik);
        Q_UNUSED(od);
        Q_UNUSED(do_);
        Q_UNUSED(volby);
        return true;
    }
    // The selection of the 2009 record sheets for the run's only employee (0 for none or
    // several); comes in with the source's values. False when the user cancels.
    virtual bool ZvolitReldp09(qint32 pracovnik, CAoVolbyReldp09& volby)
    {
        Q_UNUSED(pracovnik);
        Q_UNUSED(volby);
        return true;
    }
    // The same selection for the record sheets of the form valid to 2008.
    virtual bool ZvolitEldp04(qint32 pracovnik, CAoVolbyReldp09& volby)
    {
        Q_UNUSED(pracovnik);
        Q_UNUSED(volby);
        return true;
    }
    // The options of the register of insured persons, as for the notices.
    virtual bool ZvolitRegistrCSSZ(qint32 pracovnik, const CAoObdobi& od, const CAoObdobi& do_,
                                   CAoVolbyRegistrCSSZ& volby)
    {
        Q_UNUSED(pracovnik);
        Q_UNUSED(od);
        Q_UNUSED(do_);
        Q_UNUSED(volby);
        return true;
    }
};

// What the interval dialog checks of the chosen dates, for chosen and for given values alike:
// in interval mode at least one date must be valid (false otherwise); two valid dates in the
// wrong order are swapped.
bool UpravitIntervalZmenZP(bool interval, COleDateTime& od, COleDateTime& do_);

// The key a period dialog offers first: the highest one; 0 for an empty list.
qint32 GetVychoziObdobiPrijSSP(const std::map<qint32, QString>& obdobi);

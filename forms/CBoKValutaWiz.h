#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "payroll/base/CAoMesValutyInfo.h"

#include <QString>
#include <QtGlobal>
#include <map>

class CAoValutyXDbfStru;

// The controller of the currency form: one currency of the open firm (code and name) with its
// exchange rate for one month, and the rates of the twelve months before it to compare with.
// Saved through the currency state of the period state, which writes to the database. The same
// controller takes one record of a rate text file or one row of a DBF rate table.
class CBoKValutaWiz : public CAoKontrolaData
{
public:
    static constexpr int kIdJednotky = 2453;
    static constexpr int kMaxKod = 6;
    static constexpr int kMaxNazev = 22;

    // Result codes; each is also the string-table id of its message.
    static constexpr int kChybaKod = 15467;
    static constexpr int kChybaKurz = 15468;
    static constexpr int kChybaKodNazevExistuje = 15469;
    static constexpr int kChybaZapornyKurz = 15470;
    static constexpr int kChybaNazev = 15471;
    static constexpr int kVarovaniKodExistuje = 10116;
    // The stored rate is a 32-bit count of millionths of a crown.
    static constexpr int kChybaKurzVelky = 15990;
    static constexpr int kChybaJednotky = 15991;
    // A rate-file record whose date gives no month.
    static constexpr int kChybaObdobi = 15993;
    // Currency numbers are 16-bit.
    static constexpr int kChybaPlnySeznam = 15992;

    // Periods in time order (the period key wraps at the century).
    struct PredObdobim
    {
        bool operator()(const CAoObdobi& a, const CAoObdobi& b) const { return a.IsBefore(b); }
    };
    using Historie = std::map<CAoObdobi, CAoMesValutyInfo, PredObdobim>;

    CBoKValutaWiz(void*, qint32 id, const CAoParamDDX& param);

    // An existing currency and its rate of the period, with the twelve months before.
    void LoadValuta(quint16 cislo, const CAoObdobi& obdobi);
    // One record of the rate text file.
    void LoadFromVeta(const CAoVeta& veta);
    // One row of a DBF rate table, for the current period.
    void LoadFromDbf(const CAoValutyXDbfStru& radek);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    const Historie& GetHistorie() const { return m_historie; }

    CAoObdobi m_obdobi;
    QString m_kod;
    QString m_nazev;
    QString m_nazevUlozeny;
    double m_kurz = 0.0;
    // The rate is for 10 to this power pieces (0 to 3).
    quint16 m_jednotky = 0;
    QString m_kodUlozeny;
    quint16 m_cislo = 0;

private:
    void NajitValutu();

    Historie m_historie;
};

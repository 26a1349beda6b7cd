#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "payroll/base/CAoMesZemePKInfo.h"

#include <QString>
#include <QtGlobal>
#include <map>

// The controller of the country form: one country of postings abroad (name, capital, its
// currency) with its coefficient and relation of the increased cost of living for one month,
// and the figures of the twelve months before it. Saved through the currency state of the
// period state, which writes to the database. The same controller takes one record of a
// coefficient text file.
class CBoKZemeWiz : public CAoKontrolaData
{
public:
    static constexpr int kIdValuta = 2501;
    static constexpr int kMaxText = 50;

    // Result codes; each is also the string-table id of its message.
    static constexpr int kChybaNazev = 15477;
    static constexpr int kChybaMesto = 15548;
    static constexpr int kChybaValuta = 15478;
    static constexpr int kChybaKoeficient = 15479;
    // A coefficient is kept and compared to millionths, which a 32-bit count holds only up to
    // this value; a larger one is refused where it is typed or imported.
    static constexpr double kNejvetsiKoeficient = 2147.48;
    static constexpr int kChybaKoeficientVelky = 43022;
    static constexpr int kChybaRelace = 15547;
    // A coefficient-file record whose date gives no month.
    static constexpr int kChybaObdobi = 15995;
    // Country numbers are 16-bit.
    static constexpr int kChybaPlnySeznam = 15994;

    struct PredObdobim
    {
        bool operator()(const CAoObdobi& a, const CAoObdobi& b) const { return a.IsBefore(b); }
    };
    using Historie = std::map<CAoObdobi, CAoMesZemePKInfo, PredObdobim>;

    CBoKZemeWiz(void*, qint32 id, const CAoParamDDX& param);

    // An existing country and its figures of the period, with the twelve months before.
    void LoadZeme(quint16 cislo, const CAoObdobi& obdobi);
    // One record of the coefficient text file.
    void LoadFromVeta(const CAoVeta& veta);
    // The relation from the coefficient and the rate of one piece of the country's currency in
    // the month; unchanged when the currency has no rate of the month.
    void SpocitejRelaci(quint16 mesic);
    // The "Výpočet" button.
    int OnVypocet(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    const Historie& GetHistorie() const { return m_historie; }

    CAoObdobi m_obdobi;
    quint16 m_cislo = 0;
    QString m_nazev;
    QString m_mesto;
    quint16 m_valuta = 0;
    double m_koef = 1.0;
    double m_relace = 1.0;

private:
    Historie m_historie;
};

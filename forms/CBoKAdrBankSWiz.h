#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>

class CAoKSrazkaAData;

// The address-and-bank block of a larger form: adapts the block's data, which its host owns,
// to the form framework, and prepares the three controls of the block that need more than a
// value: the house-number-kind button, the state list and the bank list.
class CBoKAdrBankSWiz : public CAoKontrolaData
{
public:
    // The pictures of the house-number-kind button: blank, and the letter E of an evidence
    // number.
    static constexpr int kObrazekPrazdny = 302;
    static constexpr int kObrazekEvidencni = 301;

    CBoKAdrBankSWiz(CAoKSrazkaAData& data, CAoKontrolaData* vlastnik, const CAoParamDDX& param);

    // The control ids of the form; 0 where the form has no such control.
    void SetControlIds(int tlacitko, int statCombo, int bankaCombo);
    void SetAdresaIds(bool adresa, bool banka);
    // The same switches: address in use, bank connection in use.
    void SetUsage(bool adresa, bool banka) { SetAdresaIds(adresa, banka); }
    void LoadAdresa(qint32 org);
    void LoadAdresaFromVeta(const CAoVeta& veta, int prvni);
    void LoadBankFromVeta(const CAoVeta& veta, int prvni);

    int Validate(int mode) override;
    int Save(int mode) override;
    int CheckAdresa(int dosud);
    void SetDefaults() override;
    int ClearResults() override;
    // Chooses the button's picture and reads the chosen bank's address.
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Field callbacks: an emptied street clears the orientation number; a changed bank code
    // drops a bank of another code; a chosen bank brings its code and texts.
    int OnUliceChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUstavChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnBankaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    QString FormatAdresa(bool sStatem) const;
    QString FormatUlice() const;
    QString FormatObec() const;
    QString FormatUcetVS() const;
    QString FormatUcet() const;
    QString FormatSymboly() const;

    CAoKSrazkaAData& GetData() { return m_data; }
    // The picture chosen for the house-number-kind button (0 until the first AfterLoad).
    int GetObrazek() const { return m_nObrazek; }

private:
    int m_nObrazek = 0;
    int m_nTlacitko = 0;
    int m_nStatCombo = 0;
    int m_nBankaCombo = 0;
    CAoKSrazkaAData& m_data;
};

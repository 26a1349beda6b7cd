#pragma once

#include "common/CAoParamDDX.h"
#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "forms/CBoKOrgDataSWiz.h"

#include <QString>
#include <QtGlobal>
#include <memory>

class CAoImportLog;
class CAoKSrazkaSData;
class CBoPracMes;

// The controller of one deduction or advance item and of the employee's payment method: it
// checks and saves through the deduction data object, and embeds the payee's address-and-bank
// block and organisation block. The headless import uses it one record at a time.
class CBoKSrazkaWiz : public CAoKontrolaData
{
public:
    // Refusal of a record with too few fields.
    static constexpr int kChybnyPocetPoli = 15474;

    // On a data object of its own (the import).
    CBoKSrazkaWiz(void*, qint32 id, const CAoParamDDX& param);
    // On the form's data object, which outlives the controller.
    CBoKSrazkaWiz(CAoKSrazkaSData& data, const CAoParamDDX& param);
    ~CBoKSrazkaWiz() override;

    CAoKSrazkaSData& GetData() { return m_data; }
    // A new item of the component in the employee month.
    void InitNew(quint16 kod, CBoPracMes* mesic);
    // A record of the exchange format into the open employee's month: 2 the payment method of
    // the pay-out, 21 a deduction item, 23 the note of a cash deduction.
    void LoadFromVeta(const CAoVeta& veta);
    // Record 22, the month's meal vouchers, which checks and saves its items itself.
    int ImportStravenky(const CAoVeta& veta, CAoImportLog& log);
    void GetMessageText(QString& text, int kod, const QString& argument) const override;

    // The blocks check themselves as the payment method needs, inside Validate.
    int ValidateChildren(int) override { return 0; }
    int SaveChildren(int) override { return 0; }
    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    // The address-and-bank block's controls first, then the payment methods and the cost
    // objects, each only while its box is empty.
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Field callbacks of the payment-method form. A changed payment method loads the blocks
    // from the remembered recipient organisation (methods 4 and 5) or empties them; the bank
    // code, bank and street go to the address-and-bank block; the house-number kind is
    // exchanged only while the payout goes to another address of the employee.
    int OnZpusobChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUstavChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnBankaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUliceChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDruhCislaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    CBoKAdrBankSWiz& GetAdresaWiz() { return m_adresaWiz; }

private:
    std::unique_ptr<CAoKSrazkaSData> m_vlastni;
    CAoKSrazkaSData& m_data;
    CBoKAdrBankSWiz m_adresaWiz;
    CBoKOrgDataSWiz m_organizaceWiz;
    int m_chybaVety = 0;
    bool m_bPreskocit = false;
    QString m_oznaceniVety;
};

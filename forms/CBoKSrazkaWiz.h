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
    // A recipient whose address or account the payment method needs has none.
    static constexpr int kPrijemceBezAdresy = 15299;
    static constexpr int kPrijemceBezUctu = 15300;

    // Controls the controller prepares: the payment method, the house-number-kind button,
    // the state and bank lists, and the four cost-assignment lists.
    static constexpr int kIdZpusob = 4148;
    static constexpr int kIdCisDomTyp = 4130;
    static constexpr int kIdStat = 4170;
    static constexpr int kIdBanka = 4117;
    static constexpr int kIdZdroj = 4139;
    static constexpr int kIdStred = 4140;
    static constexpr int kIdCinnost = 4121;
    static constexpr int kIdZakazka = 4146;
    // Controls of the deduction sheet's pages: the maintenance kind and amount mode (4166 is
    // the foreign amount on the foreign-currency page), the loan type, the month of payment,
    // the currency and "Trvale".
    static constexpr int kIdDruh = 4164;
    static constexpr int kIdTrida = 4166;
    static constexpr int kIdTypPujcky = 4112;
    static constexpr int kIdMesic = 4151;
    static constexpr int kIdMena = 4174;
    static constexpr int kIdTrvale = 4138;
    // The question whether a deduction without a total is a one-off.
    static constexpr int kOtazkaJednorazova = 10092;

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
    // A record 23 that found no cash deduction for its note: nothing to store or to log.
    bool IsPreskocen() const { return m_bPreskocit; }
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

    // Field callbacks of the payment-method form. A changed payment method empties the
    // payee blocks, or, for the recipient methods with a recipient chosen before, fills them
    // from that recipient. The bank code, the bank and the street go to the address-and-bank
    // block; the house-number kind is taken from the form only for another address of the
    // employee (method 2).
    int OnZpusob(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUstav(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnBanka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUlice(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnCisDomTyp(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // Field callbacks of the amount page. "Trvale" is exchanged only; a pay-out date that is
    // not a working day is emptied with 15272; a changed currency or foreign amount is
    // converted into crowns; a changed rate or month of payment recomputes the contribution;
    // the "3%" and "2%" boxes exclude each other and set the rate (the employer's and the
    // employee's contribution bind separate but equal sets); a changed maintenance kind sets
    // the amount mode it implies; choosing the statutory amount empties the monthly amount.
    int OnTrvale(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDatumVyplaty(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnValuta(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSazbaZam(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnProcento3Zam(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnProcento2Zam(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSazbaPrac(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnProcento3Prac(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnProcento2Prac(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDruh(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnTrida(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // Yes to 10092 makes the deduction a one-off: the total to repay becomes the monthly
    // amount. A code that Validate returned is asked the same way.
    int AskResult(int kod, const QString& argument = {}) override;
    int ReportResult(int kod) override;

    // A recipient organisation the clerk picked: for method 4 or 5 the address-and-bank block
    // takes its address and account; 15299 when method 4 finds no address, 15300 when
    // method 5 finds no account, else 0. The form reports the code, then calls
    // PrijmoutPrijemce with whether the report let it stand.
    int ZkusitPrijemce(qint32 org);
    // Accepted: the organisation becomes the recipient. Refused: the blocks return to the
    // recipient chosen before. Either way a recipient method shows its recipient's data.
    void PrijmoutPrijemce(qint32 org, bool prijato);

private:
    // The amount page's lists, each filled once (the amount mode every time, by the kind).
    bool SetupSeznam(CAoKontrolaPrvek& prvek, int controlId);
    int OnSazba(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnProcento(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole,
                   bool tri);
    // The address-and-bank block takes part in the modified flag (not the organisation block).
    void sledovatAdresu();

    std::unique_ptr<CAoKSrazkaSData> m_vlastni;
    CAoKSrazkaSData& m_data;
    CBoKAdrBankSWiz m_adresaWiz;
    CBoKOrgDataSWiz m_organizaceWiz;
    int m_chybaVety = 0;
    bool m_bPreskocit = false;
    QString m_oznaceniVety;
};

#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKSrazkaOData.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "forms/CBoKOrgDataSWiz.h"

#include <QString>
#include <QtGlobal>
#include <map>

// The controller of one organisation of the firm: the ORGANIZACE row with its address
// (ADRESA) and bank connection (BANK_SPOJ). It knows per kind which parts of the record are
// used, gives a new organisation the payment symbols its kind takes from the firm's own
// record, offers the built-in health insurers and the types of social-security office, looks
// tax-office names up in the authorities' file, and writes the three rows in one transaction.
// The organisation forms, the firm's basic-data form and the firm import use it.
class CBoKOrgdataWiz : public CAoKontrolaData
{
public:
    // Organisation kinds whose forms treat them apart.
    static constexpr quint8 kDruhFirma = 1;
    static constexpr quint8 kDruhZdravotniPojistovna = 2;
    static constexpr quint8 kDruhSocialniSprava = 3;
    static constexpr quint8 kDruhFinancniUrad = 4;
    static constexpr quint8 kDruhBanka = 5;
    static constexpr quint8 kDruhPojistovna = 6;
    static constexpr quint8 kDruhJinaFirma = 8;
    static constexpr quint8 kDruhOsoba = 9;
    static constexpr quint8 kDruhUradOzp = 10;
    static constexpr quint8 kDruhZahranicni = 12;
    // The payee of the firm's social fund.
    static constexpr quint8 kDruhPrijemceFksp = 13;

    // Controls the controller prepares itself.
    static constexpr int kIdOkres = 7010;
    static constexpr int kIdSprava = 7005;
    static constexpr int kIdPojistovna = 7007;
    // The payment symbols that insurers' and offices' accounts expect by default.
    static constexpr const char16_t* kKonsymbZdravotni = u"3558";
    static constexpr const char16_t* kKonsymbSocialni = u"7617";
    // The authorities' file of the tax offices.
    static constexpr const char16_t* kSouborFinUradu = u"epoFUFR.xml";

    // The form's controller (the validation map builds it).
    CBoKOrgdataWiz(void*, qint32 id, const CAoParamDDX& param);
    // Embedded in another controller.
    CBoKOrgdataWiz(CAoKontrolaData& vlastnik, const CAoParamDDX& param);

    // The state combo of the organisation (0: none), then the address block's controls: the
    // house-number-kind button, the address state combo and the bank combo.
    void SetControlIds(int statCombo, int tlacitko, int adresaStatCombo, int bankaCombo);
    // A new organisation of the kind, with the payment symbols the kind takes from the firm.
    void InitNew(quint8 druh, const QString& nazev = {});
    // An organisation from exchange record 100 (`index` 7: the record's fields as the firm
    // exchange file lays them out).
    void LoadFromVeta(quint8 druh, const CAoVeta& veta, int index);
    // A stored organisation, shown in the display state (0 editable).
    void LoadOrganizace(qint32 org, qint32 stavZobrazeni);
    // The built-in health insurers, by key.
    void LoadPojistovny();
    // The tax office's name from the authorities' file, by the office number.
    void LoadNazevFU();

    bool IsModified() const override;
    // The parts check themselves in Validate, in the order the organisation needs.
    int ValidateChildren(int) override { return 0; }
    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Field callbacks.
    int OnMisto(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnIco(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSprava(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPojistovna(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnCisloFU(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnCisDomTyp(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUlice(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUstav(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnBanka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The variable symbol of a tax office from the firm's tax number: the part after its
    // first "-" (or all of it), its first 10 characters, from the first character that is
    // neither "C" nor "Z" up to the next "C" or "Z".
    static QString TaxNumberSymbol(const QString& dic);
    // Code and name of a type of social-security office (1 to 5); empty for others.
    static QString GetSpravaKod(int typ);
    static QString GetSpravaNazev(int typ);

    CAoKSrazkaAData& GetAdresa() { return m_adresa; }
    CAoKSrazkaOData& GetOrganizace() { return m_organizace; }
    CBoKAdrBankSWiz& GetAdresaWiz() { return m_adresaWiz; }
    const std::map<quint16, QString>& GetPojistovny() const { return m_pojistovny; }

    qint32 m_statCombo = 0;
    QString m_nazevFU;
    quint16 m_volba = 0;
    qint32 m_stavZobrazeni = 0;
    qint32 m_bBankaPouzita = 1;

private:
    void Init();
    // Kinds whose bank connection is used only when asked for.
    static bool IsBankaVolitelna(quint8 druh);
    // The firm's own organisation: the period state's, else the only one of kind 1.
    qint32 GetOrgFirmy(bool jenPodleDruhu) const;
    // A health insurer's variable symbol: the firm's company number, with the workplace
    // number appended to a number of at most 8 characters, cut to 10.
    void NastavitVarsymbZdravotni(const QString& icoFirmy);
    void NastavitPojistovnu(quint16 klic);
    void NastavitUsage();

    CAoKSrazkaAData m_adresa;
    CBoKAdrBankSWiz m_adresaWiz;
    CAoKSrazkaOData m_organizace;
    CBoKOrgDataSWiz m_organizaceWiz;
    std::map<quint16, QString> m_pojistovny;
};

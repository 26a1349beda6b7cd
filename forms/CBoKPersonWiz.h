#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>

class CBoMzdyStroj;

// The controller of the employee's personnel data beyond the master record: previous surname,
// education with its classification code, telephones, military service, driving-licence
// groups, a personal data file kept outside the database, a note, the temporary address and
// the credit of previous service. It loads from and writes into the employee open in the
// payroll engine; the credit of service is checked and stored by the engine at once.
class CBoKPersonWiz : public CAoKontrolaData
{
public:
    // Controls the controller fills.
    static constexpr int kIdVzdelani = 5138;
    static constexpr int kIdObor = 5152;
    static constexpr int kIdTelefon1Typ = 5140;
    static constexpr int kIdTelefon2Typ = 5142;
    static constexpr int kIdVojak = 5143;
    static constexpr int kIdCisDomTyp = 5124;
    static constexpr int kIdStat = 5153;
    // The classification of education fields, in the program folder.
    static constexpr const char* kSouborKkov = "klasjkov.xml";

    CBoKPersonWiz(void*, qint32 id, const CAoParamDDX& param);

    void LoadFromStroj(CBoMzdyStroj& stroj);
    // Exchange record 3 (fields 3 to 14) over the loaded values: each given field replaces its
    // value, the code-list items found by their exchange codes.
    void LoadFromVeta(const CAoVeta& veta);
    // The text of an education field code in the classification file; empty when not found.
    static QString NajitTextKkov(const QString& cesta, const QString& kod);

    // The address-and-bank sub-controller of the temporary address, which the form makes a
    // child so that the address takes part in the modified flag.
    CBoKAdrBankSWiz& GetAdresaWiz() { return m_adresaWiz; }
    CAoKSrazkaAData& GetAdresa() { return m_adresa; }
    bool IsAdresaVyplnena() const { return m_bVyplnena; }

    // The temporary address is checked only when something of it is filled in.
    int ValidateChildren(int) override { return 0; }
    int SaveChildren(int) override { return 0; }
    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Field callbacks: the education field code refreshes its text; the street of the
    // temporary address; the credit of service counted from the 18th birthday (the button)
    // and the credit typed.
    int OnKodKkov(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUlice(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnZapocetNarozeni(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnZapocet(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The credit from the 18th birthday up to the credit date (31 December of the processed
    // year when none is given); then checked and stored as a typed credit.
    int ZapocetDleNarozeni();
    // The engine's check of the credit; its question asked, and when accepted the credit
    // stored; the four credit fields are then read back from the employee.
    int UlozitZapocet();

    QString m_predchozi;
    quint16 m_vzdelani = 0;
    QString m_kkov;
    QString m_kkovText;
    quint16 m_obor = 0;
    QString m_telefon1;
    quint8 m_telefon1Typ = 0;
    QString m_telefon2;
    quint8 m_telefon2Typ = 0;
    quint8 m_vojak = 0;
    std::array<qint32, 6> m_skupiny{};
    QString m_osdata;
    QString m_poznamka;
    qint32 m_adresaEldp = 0;
    COleDateTime m_zapocetDatum;
    quint32 m_zapocet = 0;
    COleDateTime m_vypocetDatum;
    quint32 m_vypocet = 0;

private:
    void NacistZapocet(const CBoMzdyStroj& stroj);

    CAoKSrazkaAData m_adresa;
    CBoKAdrBankSWiz m_adresaWiz;
    bool m_bVyplnena = false;
};

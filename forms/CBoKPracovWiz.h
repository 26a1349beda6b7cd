#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoImportParam;
class CBoMzdyStroj;

// The controller of the employee's master record: names, birth number and birth data, the
// permanent address, documents, the old-age pension data, health and disability state, the
// department and the cost assignment. It loads the employee open in the payroll engine, checks
// the values through the engine and writes them back into the open employee; the engine stores
// the employee when it is saved or closed.
class CBoKPracovWiz : public CAoKontrolaData
{
public:
    // Controls the controller prepares itself.
    static constexpr int kIdPohlavi = 5430;
    static constexpr int kIdUtvar = 5446;
    static constexpr int kIdStatNarozeni = 5462;
    static constexpr int kIdRodinnyStav = 5433;
    static constexpr int kIdCisDomTyp = 5421;
    static constexpr int kIdAdresaStat = 5469;
    static constexpr int kIdObcanstvi = 5452;
    static constexpr int kIdVypocetVeku = 5466;
    static constexpr int kIdDruhDuchodu = 5458;
    static constexpr int kIdZdravStav = 5459;
    static constexpr int kIdOzp = 5465;
    static constexpr int kIdZdroj = 5435;
    static constexpr int kIdStred = 5436;
    static constexpr int kIdCinnost = 5423;
    static constexpr int kIdZakazka = 5447;

    // Result codes; each is also the id of its message.
    static constexpr int kDuplicitaRodnePrijmeni = 15017;
    static constexpr int kDotazKontrolniCislice = 10000;
    static constexpr int kDotazBezOsobnihoCisla = 10006;
    static constexpr int kDotazDodatecneRodneCislo = 10022;
    static constexpr int kDotazRodneCislo = 10023;
    static constexpr int kDotazOsobniCislo = 10007;
    static constexpr int kDotazPrepocetDuchodu = 10008;
    static constexpr int kDotazSplnilPobira = 10016;
    static constexpr int kDotazSplnilNezadano = 10017;

    CBoKPracovWiz(void*, qint32 id, const CAoParamDDX& param);

    // Every field from the engine's open employee: the master record, the permanent address,
    // the month's department assignment and the cost assignment.
    void LoadFromStroj(CBoMzdyStroj& stroj);
    // A blank employee; the state of birth, the pension computation settings and the holiday
    // flag keep their values.
    void ClearForNew();
    // Exchange record 1 over the loaded values: each field the record gives (and the import
    // switches allow) replaces its value; a given birth number also gives the birth date and
    // sex; the department and cost objects are found by name, code-list items by exchange code.
    void LoadFromVeta(const CAoVeta& veta, const CAoImportParam* param);
    // The credited service of record 1 (fields 16 to 18), which the employee's person form
    // keeps: written into the open employee when given.
    static void ImportZapocet(CBoMzdyStroj& stroj, const CAoVeta& veta);

    int ValidateChildren(int) override { return 0; }
    int SaveChildren(int) override { return 0; }
    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;
    // 15017 names the open firm.
    void GetMessageText(QString& text, int kod, const QString& argument) const override;

    // Field callbacks.
    int OnRodneCislo(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnNemaRodCis(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnNarozeniPohlavi(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnOsobniCislo(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUtvar(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPrijmeni(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUlice(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDuchodNarok(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDuchodUdaje(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDuchodSplnil(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDuchodPobira(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The birth date the pension computation uses: typed, or coded in the birth number.
    COleDateTime GetNarozeni() const;
    CAoKSrazkaAData& GetAdresa() { return m_adresa; }
    // The guided sequence preselects the only department offered.
    void SetKrok(bool krok) { m_krok = krok; }
    // Whether the form shows the second department's box in the department's place and the
    // department beside it: both departments set and different, and the month's assignment
    // item without its layout flag.
    bool IsUtvaryVymenene() const
    {
        return m_utvar != 0 && m_utvar2 != 0 && m_utvar != m_utvar2 && m_utvarRozlozeni == 0;
    }

    QString m_rodneCislo;
    qint32 m_nemaRodCis = 0;
    COleDateTime m_datumNarozeni;
    quint8 m_pohlavi = 0;
    QString m_osobniCislo;
    qint32 m_utvar = 0;
    qint32 m_utvar2 = 0;
    QString m_utvar2Nazev;
    qint32 m_utvarRozlozeni = 0; // layout flag 0x200 of the month's assignment item, 0/1
    QString m_rodnePrijmeni;
    QString m_prijmeni;
    QString m_jmeno;
    QString m_titulPred;
    QString m_titulZa;
    QString m_mistoNarozeni;
    quint16 m_statNarozeni = CAoKSrazkaAData::kStatNezadan;
    quint16 m_rodinnyStav = 0;
    quint16 m_obcanstvi = 0;
    QString m_prukaz;
    QString m_pas;
    QString m_jineRodneCislo;
    COleDateTime m_duchodNarok;
    quint16 m_deti = 0;
    quint8 m_vypocetVeku = 0;
    quint16 m_vekNaroku = 0;
    quint8 m_eldp = 0;
    quint16 m_posun = 0;
    COleDateTime m_duchodSplnil;
    COleDateTime m_duchodPobiraOd;
    COleDateTime m_duchodPobira;
    QString m_identifikator;
    quint16 m_druhDuchodu = 0;
    quint16 m_zdravStav = 0;
    quint16 m_ozp = 0;
    quint8 m_osamely = 0;
    quint8 m_dovolenaOdpr = 0;
    qint32 m_zdroj = 0;
    qint32 m_stred = 0;
    qint32 m_cinnost = 0;
    qint32 m_zakazka = 0;
    // The month has had its first closing but not its final one.
    qint32 m_meziUzaverkami = 0;

private:
    void PrepocitatDuchod(bool zeptat);
    void ClearOsobni();

    CAoKSrazkaAData m_adresa;
    CBoKAdrBankSWiz m_adresaWiz;
    bool m_krok = false;
};

#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaTypy.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoImportParam;
class CBoMzdaS;

// The controller of one tax or insurance item of the open employee's month (a 3xxx code that
// belongs to the month as a whole, not to a relation): taxes entered by hand, corrections of
// tax bases and premiums, foreign tax and premiums in a currency, and the months in which the
// state pays the employee's health insurance. It turns the inputs into the item's values and
// flag word, checks the item and hands it to the payroll engine's employee-month item
// operations, which compute the month again. The same object fills itself from a tax-item
// exchange record.
class CBoKDanpojWiz : public CAoKontrolaData
{
public:
    static constexpr int kChybaKod = 15484;
    static constexpr int kChybaInterval = 15238;

    CBoKDanpojWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    // Converts the foreign amount of the currency methods into crowns at the month's rate.
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    void NewItem(quint16 kod);
    void LoadItem(CBoMzdaS* polozka);
    // A tax-item record (record 16, fields 0 to 2 belong to the reader).
    void ImportVeta(const CAoVeta& veta, const CAoImportParam* param = nullptr);

    // Monthly base of the state-paid health insurance in whole crowns for the month of the
    // date; the second for employers with more than half of their staff disabled.
    static qint32 ZakladStatPojisteni(const COleDateTime& datum);
    static qint32 ZakladStatPojisteniOzp(const COleDateTime& datum);

    // The flag word handed over with the item; also moves the tax amount of methods 104 and
    // 105 into `pocjed` or `pocdal` by its kind.
    quint16 SestavInformace();
    quint8 GetVypocet() const;
    // An interval with a reason whose valid start lies after its valid end.
    static bool IsObracene(qint32 duvod, const COleDateTime& od, const COleDateTime& do_);

    // Callbacks: a date typed past its partner in an interval with a reason moves the partner
    // to the same day; ticking one tax-bonus option clears the other.
    int OnOd1(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDo1(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnOd2(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDo2(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnVyplatit(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnNevyplatit(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    CBoMzdaS* m_pPolozka = nullptr;
    quint16 m_kod = 0;
    quint16 m_cisloObj = 0;
    quint8 m_odkud = 0;
    quint8 m_cislo = 0;
    qint32 m_hodnota = 0;
    qint32 m_pocjed = 0;
    qint32 m_pocdal = 0;
    qint32 m_sazba = 0;
    // Copies of `cislo_zdroj` and `cislo_stred` as loaded; method 119 keeps amounts in them.
    qint32 m_kopieZdroj = 0;
    qint32 m_kopieStred = 0;
    double m_hodnotaD = 0.0;
    double m_pocjedD = 0.0;
    double m_pocdalD = 0.0;
    double m_sazbaD = 0.0;
    double m_ciziOprava = 0.0;
    double m_kurz = 0.0;
    // Code and name of the item's currency ("Kč/Hal" for both when it is unknown).
    QString m_menaKod;
    QString m_menaNazev;
    qint32 m_trvale = 1;
    qint32 m_vyplatitBonus = 0;
    qint32 m_nevyplatitBonus = 0;
    qint32 m_cisloZdroj = 0;
    qint32 m_cisloStred = 0;
    qint32 m_cisloZakazka = 0;
    qint32 m_cisloCinnost = 0;
    quint16 m_mena = 0;
    qint32 m_sazbaMes = 0;
    qint32 m_sazbaHod = 0;
    qint32 m_sazbaExt = 0;
    // Codes 3016 and 3025: bases of the year's earlier months, this month's, the total and
    // the year's maximum.
    qint32 m_zakladDrive = 0;
    qint32 m_zakladMesic = 0;
    qint32 m_zakladCelkem = 0;
    qint32 m_zakladMax = 0;
    // Code 3014: the two intervals and the reasons of the state's payment.
    COleDateTime m_od1;
    COleDateTime m_do1;
    COleDateTime m_od2;
    COleDateTime m_do2;
    qint32 m_duvod1 = 0;
    qint32 m_duvod2 = 0;
    double m_sazbaDane = 0.0;
    qint32 m_danMinula = 1;
    // 0 tax after the relief, 1 tax bonus, 2 supplement to the tax bonus.
    qint32 m_druhDane = 0;
};

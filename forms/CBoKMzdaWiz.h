#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaTypy.h"
#include "payroll/base/Vypocet.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoImportParam;
class CBoMzdaS;
class CBoPomerMes;
class CBoPracMes;

// The controller of one wage item of the open employee's month, identified by its wage-
// component code. The form edits inputs (hours, amount, rate, ...); the component's
// calculation method decides, through the catalogue's field layout, which stored value of the
// item keeps each input. A new item is pre-filled from the component definition; the item is
// checked and handed to the payroll engine, which inserts, changes or removes it and computes
// the month again. The same object fills itself from a wage-item exchange record.
class CBoKMzdaWiz : public CAoKontrolaData
{
public:
    static constexpr int kChybaPomer = 15490;
    static constexpr int kChybaNeniPolozka = 15516;
    static constexpr int kChybaKod = 15553;
    static constexpr int kChybaCtvrtleti = 15488;
    static constexpr int kChybaProcento = 48520;

    // Input codes (those of the calculation methods' description).
    static constexpr quint32 kCtvrtleti = VypocetVstup::Ctvrtleti;
    static constexpr quint32 kDny = VypocetVstup::Dny;
    static constexpr quint32 kHodiny = VypocetVstup::Hodiny;
    static constexpr quint32 kNormohodiny = VypocetVstup::Normohodiny;
    static constexpr quint32 kCastka = VypocetVstup::Castka;
    static constexpr quint32 kProcento = VypocetVstup::Procento;
    static constexpr quint32 kJednotky = VypocetVstup::Jednotky;
    static constexpr quint32 kSmeny = VypocetVstup::Smeny;
    static constexpr quint32 kSazba = VypocetVstup::Sazba;
    static constexpr quint32 kDoklad = VypocetVstup::Doklad;
    static constexpr quint32 kPlatnost = VypocetVstup::Platnost;
    static constexpr quint32 kTarif = VypocetVstup::Tarif;
    static constexpr quint32 kZaklad = VypocetVstup::Zaklad;
    static constexpr quint32 kMena = VypocetVstup::Mena;
    static constexpr quint32 kValutaCastka = VypocetVstup::ValutaCastka;

    // The category box shows user code list 12: its identifier is 12 x 256 + category.
    static constexpr quint16 kKategorieKod = 0x0C00;

    CBoKMzdaWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    // Converts the amount in a foreign currency into crowns at the month's rate.
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // An existing item of the month for editing; the component's calculation method.
    virtual quint8 LoadItem(CBoMzdaS* polozka, qint32 cisloPp, CBoPracMes* mesic);
    // A new item of the code, pre-filled from the component definition.
    virtual void NewItem(quint16 kod, qint32 cisloPp, CBoPracMes* mesic);
    // Fills the controller from a wage-item exchange record (record 19); what cannot be
    // resolved shows in the following Validate.
    void ImportVeta(const CAoVeta& veta, CBoPracMes* mesic, const CAoImportParam* param = nullptr);

    // A wage-item code of this form: 1xxx, 6030, or 2xxx outside the absence codes.
    static bool IsKodMzdy(quint16 kod);

    // Keeps one input in the item value that the method's layout names for it.
    void StoreInput(quint32 vstup, qint32 cislo, double hodnota);
    // Sets one input from a stored value.
    void SetInput(quint32 vstup, qint32 hodnota);
    // Every input of the method from the item values, and the reverse.
    void LoadInputs(quint8 vypocet);
    void ApplyInputs();
    // The flag word handed over with the item; the payer bits only on commit.
    quint16 GetInformace(bool ulozit) const;
    quint8 GetVypocet() const;

    // A table of 7 or more has no classes: class and step 0; below it a class number 0 and a
    // step 0 become 1.
    void NormalizeTarif();
    // The built-in percentage of the additional salary by date, in hundredths of a percent,
    // used when the year's parameters give none.
    static qint32 GetProcDalsiPlat(const COleDateTime& datum);
    // The yearly limit in minutes of the work under agreements to perform a job.
    static qint32 GetLimitDohody(quint16 rok);
    // The month the item belongs to: the period in use, or for an edited item whose origin is
    // not below the period's month the same month of the previous year.
    COleDateTime GetMesicPolozky() const;
    // The year's total of the time that has a yearly limit (this item counted with
    // `tatoPolozka` minutes) and the limit; all 0 for items without a limit.
    void SpoctiRocniSoucty(qint32 tatoPolozka);
    // Normalises the class and step and takes the amount (or the rate of the hourly tariff)
    // from the firm's tariff tables, then keeps the class, the amount and the rate.
    void RefreshTarif();
    // The tariff amount of a tariff method for the table, class, step and the relation's
    // category in the period in use; false for a method that takes none.
    bool GetCastkaTarifu(quint8 vypocet, double& castka) const;
    // The relation month's monthly salaries in hundredths: the base of its additional salary
    // (its own items whose component counts into that base and is paid by a monthly method).
    qint32 GetSumaMesicnichMezd() const;
    // What a monthly rate in crowns (the rate of the full working time) gives for a whole
    // month worked, in whole crowns: the rate times the relation's share of the full working
    // time, as the month's computation prices it; the rate itself for a component whose rate
    // the working time does not reduce.
    qint32 GetCastkaZaMesic(double sazbaKc) const;
    // The component's monthly rate is not reduced by the working time.
    bool IsSazbaBezKraceni() const;

    // Callbacks of the bound controls: the plain exchange, then each keeps its input.
    int OnCastka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnHodiny(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDny(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnCtvrtleti(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnNormohodiny(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnProcento(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnJednotky(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSmeny(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSazba(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDoklad(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPlatnost(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnZaklad(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnValutaCastka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnMena(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPlain(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // Computed automatically: for the holiday pay-outs the hours follow the days again.
    int OnAutomaticky(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The pay-scale table, class and step, and the class and step of the relation: each
    // refreshes the tariff; a changed table or class has its dependent boxes filled anew.
    int OnTabulka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnTrida(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnStupen(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnTridaZPomeru(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // A list bound to an unsigned number (the source and the job order): the list carries its
    // values as signed 32-bit item data.
    int OnBezZnamenka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // Context.
    bool m_novy = true;
    CBoMzdaS* m_pPolozka = nullptr;
    CBoPracMes* m_pMesic = nullptr;
    qint32 m_cisloPp = 0;
    quint16 m_kod = 0;
    quint8 m_odkud = 0;
    // The relation is an agreement to perform a job in the period in use.
    bool m_dohoda = false;
    // The working-time kind and the remuneration kind of the relation month's item 6000.
    quint8 m_uvazekDruh = 0;
    quint8 m_uvazekOdmena = 0;
    // The relation month's share of the full working time (1 without a relation month).
    double m_pomerUvazku = 1.0;
    // The relation's pay-scale category in the month and its code-list identifier.
    quint8 m_kategorie = 0;
    quint16 m_kategorieKod = kKategorieKod;
    // The additional salary: days of entitlement from the half-year's first month.
    qint32 m_narokDny = 0;
    // The item's currency: rate of the month, code and name ("Kč/Hal" when unknown).
    double m_kurz = 0.0;
    QString m_menaKod;
    QString m_menaNazev;
    // The class, category and step boxes are filled anew at their next set-up.
    bool m_obnovitTridy = true;
    bool m_obnovitKategorie = true;
    bool m_obnovitStupne = true;
    // Year sums in minutes: without this item, this item, with it, and the limit.
    qint32 m_rokBez = 0;
    qint32 m_rokPolozka = 0;
    qint32 m_rokCelkem = 0;
    qint32 m_rokLimit = 0;
    // The item is of a kind that has a yearly limit: the hours typed keep its year sums current
    // also in a year whose limit is 0.
    bool m_rokSoucty = false;

    // Item values as stored.
    qint32 m_hodnota = 0;
    qint32 m_sazba = 0;
    qint32 m_pocjed = 0;
    qint32 m_pocdal = 0;
    qint32 m_sazbaMes = 0;
    qint32 m_sazbaHod = 0;
    qint32 m_sazbaExt = 0;
    quint16 m_cisloObj = 0;
    quint32 m_cisloZdroj = 0;
    qint32 m_cisloStred = 0;
    qint32 m_cisloCinnost = 0;
    quint32 m_cisloZakazka = 0;

    // Options.
    qint32 m_trvale = 1;
    qint32 m_tridaZPomeru = 0;
    qint32 m_automaticky = 0;
    qint32 m_zaokrouhlit = 0;
    qint32 m_kontrolaNaroku = 0;
    quint8 m_platce = 0;

    // Inputs.
    quint8 m_ctvrtleti = 0;
    qint16 m_dny = 0;
    qint32 m_hodiny = 0;
    qint32 m_normohodiny = 0;
    double m_castka = 0.0;
    double m_procento = 0.0;
    double m_jednotky = 0.0;
    double m_smeny = 0.0;
    double m_sazbaKc = 0.0;
    qint32 m_doklad = 0;
    quint8 m_platnostOd = 0;
    quint8 m_platnostDo = 0;
    quint8 m_tabulka = 0;
    quint16 m_trida = 0;
    quint8 m_stupen = 0;
    double m_zaklad = 0.0;
    quint16 m_mena = 0;
    double m_valutaCastka = 0.0;

private:
    void nactiKontext();
    CBoPomerMes* pomerMes() const;
    // The employee month lies before the current period.
    bool isMinulyMesic() const;
    void predvyplnit(quint8 vypocet);
    // The additional salary from the monthly salaries, the year's percentage and the
    // half-year's days of entitlement.
    void predvyplnitDalsiPlat();
    // Table, class and step as the relation has them.
    void tarifZPomeru();
    // The holiday days paid out (half days) with the item's own days `sazba` added.
    qint32 dnyDovolene(quint8 vypocet, qint32 sazba) const;
    qint32 hodinyDnu(qint32 dny) const;
    qint32 narokDalsihoPlatu() const;
    // The hourly tariff: one hundredth of the tariff amount.
    double sazbaCasoveho() const;
    void nactiTridu(const CAoVeta& veta, const CAoImportParam* param);
    // The pay-scale class input: class number, step and table packed as the item keeps them.
    qint32 tarifVstup() const;
    qint32* hodnotaRole(quint32 role, int& pulka);
    void nactiVeta(const CAoVeta& veta, const CAoImportParam* param, quint8 vypocet);
    bool chybiProcento(quint8 vypocet) const;
};
